// The window's title: where it lies among the panel's controls, its
// settings, its caption in each language, and the pointer passing over it.

#include "WindowFixture.h"

#include <controls/Label.h>
#include <controls/Panel.h>
#include <gradient/DfGradient.h>
#include <graphics/MouseCapture.h>
#include <graphics/TextLayout.h>
#include <label3d/Mylabel.h>

#include <QAccessible>
#include <QFontInfo>

namespace {

const QString kFrenchTitle = QStringLiteral("Outil de nettoyage de Fichiers inutilisés");
const QString kEnglishTitle = QStringLiteral("Unused Files Cleaning Tool");

// Gives the name a screen reader would be handed. An object without an accessible interface yields
// an empty string, which equals neither title, so a comparison fails cleanly instead of following
// a null pointer.
QString ReadAloud(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

using Title = WindowTest;

TEST_F(Title, LiesOverTheBackgroundAndUnderTheCaptionsAndControls) {
    OpenWindow();
    std::vector<QWidget*> stacked;
    // Qt keeps child widgets in stacking order in children(), so the collected list runs from the
    // lowest widget to the highest. Children that are not widgets fail the cast and are skipped.
    for (QObject* child : window->Panel1->ClientArea()->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            stacked.push_back(widget);
    // Fatal on purpose: the copy of the first six pointers below would run past the end of a
    // shorter list.
    ASSERT_GE(stacked.size(), 6u);
    const std::vector<QWidget*> lowest = {window->DfGradient1, window->TitreLbl, window->RepLbl,
                                          window->FichLbl,     window->LecLbl,   window->TypeLbl};
    EXPECT_EQ(std::vector<QWidget*>(stacked.begin(), stacked.begin() + 6), lowest)
        << "painted in this order, the first lowest; the windowed controls above";
}

TEST_F(Title, HasTheSettingsOfTheForm) {
    OpenWindow();
    TmyLabel3d* title = window->TitreLbl;
    EXPECT_EQ(title->geometry(), QRect(28, 18, 396, 28));
    EXPECT_EQ(title->Caption(), kFrenchTitle);
    EXPECT_EQ(title->Alignment(), TAlignment::taCenter);
    EXPECT_FALSE(title->AutoSize());
    EXPECT_TRUE(title->Transparent());
    EXPECT_TRUE(title->ShowAccelChar());
    // The height of -24 comes out as 24 pixels once ToQFont has resolved it, as
    // EachCaptionFitsItsBoxOnOneLine checks.
    EXPECT_EQ(title->Font(), (TFont{QStringLiteral("Times New Roman"), -24, clMaroon, true, true}));
    EXPECT_EQ(title->AStyle3D(), T3DEffect::Raised3d);
    EXPECT_FALSE(title->AShadeLTSet());
    EXPECT_EQ(title->AShadeRightBottom(), clGray);
    EXPECT_EQ(title->AShadeLeftTop(), clWhite);
    EXPECT_EQ(title->AHShadeOffSet(), 5);
    EXPECT_EQ(title->AVShadeOffSet(), -5);
    EXPECT_FALSE(title->OnMouseOut);
}

// Two clicks on one button go from French to English and back. The geometry is checked after each,
// because the two captions differ in length and must not resize the label.
TEST_F(Title, FollowsTheLanguageKeepingItsSize) {
    OpenWindow();
    QTest::mouseClick(window->LangBtn, Qt::LeftButton);
    EXPECT_EQ(window->TitreLbl->Caption(), kEnglishTitle);
    EXPECT_EQ(ReadAloud(window->TitreLbl), kEnglishTitle);
    EXPECT_EQ(window->TitreLbl->geometry(), QRect(28, 18, 396, 28));
    QTest::mouseClick(window->LangBtn, Qt::LeftButton);
    EXPECT_EQ(window->TitreLbl->Caption(), kFrenchTitle);
    EXPECT_EQ(ReadAloud(window->TitreLbl), kFrenchTitle);
    EXPECT_EQ(window->TitreLbl->geometry(), QRect(28, 18, 396, 28));
}

TEST_F(Title, StartsInEnglishOnAnotherLocale) {
    // The fixture puts this locale in LANG after unsetting LC_ALL and LC_MESSAGES, which would
    // otherwise take precedence over it.
    OpenWindow("de_DE.UTF-8");
    EXPECT_EQ(window->TitreLbl->Caption(), kEnglishTitle);
}

// Liberation Serif stands in for Times New Roman with the same widths; the
// French title must still fit its box on one line.
TEST_F(Title, EachCaptionFitsItsBoxOnOneLine) {
    OpenWindow();
    const QFont font = ToQFont(window->TitreLbl->Font());
    const QFontInfo resolved(font);
    // The resolved font is checked before anything is measured, since the widths below mean
    // nothing if the system picked another family.
    EXPECT_EQ(resolved.family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(resolved.pixelSize(), 24);
    EXPECT_TRUE(resolved.bold());
    EXPECT_TRUE(resolved.italic());
    for (const QString& caption : {kFrenchTitle, kEnglishTitle}) {
        // The rectangle has the label's size but starts at the origin, as only the extent counts.
        // With DT_WORDBREAK a caption too wide for 396 pixels can wrap, and the line count then
        // exceeds one.
        const TTextLayout layout(caption, font, QRect(0, 0, 396, 28),
                                 DT_CENTER | DT_EXPANDTABS | DT_WORDBREAK);
        EXPECT_EQ(layout.LineCount(), 1) << caption.toStdString();
        EXPECT_LE(layout.Extent().width(), 396) << caption.toStdString();
        EXPECT_LE(layout.Extent().height(), 28) << caption.toStdString();
    }
}

TEST_F(Title, ThePointerPassingOverTakesAndReleasesTheCaptureAndNothingElse) {
    folder.File("a.~pa");
    OpenWindow();
    QWindow* handle = window->windowHandle();
    // The moves are sent to the native window, so the label's corner is first turned into window
    // coordinates.
    const QPoint title = window->TitreLbl->mapTo(window.get(), QPoint(0, 0));
    QTest::mouseMove(handle, title + QPoint(200, 14));
    EXPECT_TRUE(window->TitreLbl->MouseCapture());
    // The label is 396 wide and 28 high: x = 395 is its last column, where the capture must still
    // hold, and y = 28 below is the first row outside, where it must be gone.
    QTest::mouseMove(handle, title + QPoint(395, 14));
    EXPECT_TRUE(window->TitreLbl->MouseCapture());
    QTest::mouseMove(handle, title + QPoint(200, 28));
    EXPECT_FALSE(window->TitreLbl->MouseCapture());
    EXPECT_EQ(GetCaptureControl(), nullptr);

    EXPECT_TRUE(window->IsFrench());
    EXPECT_EQ(window->TitreLbl->Caption(), kFrenchTitle);
    EXPECT_EQ(Listed(), std::vector<std::string>{"a.~pa"});
    EXPECT_TRUE(folder.Exists("a.~pa"));
}
