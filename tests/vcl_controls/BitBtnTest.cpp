// The bitmap button driven by real input: mouse, access keys, Space and
// Enter; its kinds, its pictures, failures in its handler, screen readers.

#include "ModalDialogs.h"

#include <base/Exception.h>
#include <controls/BitBtn.h>
#include <core/Form.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records when a widget loses the keyboard focus.
class FocusOutLog : public QObject {
public:
    FocusOutLog(QWidget* watched, std::vector<std::string>& log) : log_(log) {
        // The filter sees the widget's events before the widget does.
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            log_.push_back("exit");
        // The event is passed on, so the watched widget still handles its loss of focus as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    // A reference to the test's own log, so focus changes and clicks end up in one list in the
    // order they happened.
    std::vector<std::string>& log_;
};

// A shown, active window with an edit field that holds the focus, and a
// button "&Nettoyer" that logs its clicks.
class ButtonInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 120);
        editor = new QLineEdit(&window);
        editor->setGeometry(10, 10, 100, 20);
        button = new TBitBtn(&window);
        button->SetBounds(10, 50, 100, 30);
        button->SetCaption(QStringLiteral("&Nettoyer"));
        // The entry tells whether the button held the focus at the moment of the click, which is
        // how the tests distinguish a mouse click from an access key.
        button->OnClick = [this](TObject* sender) {
            EXPECT_EQ(sender, button);
            log.push_back(button->hasFocus() ? "click, button focused" : "click");
        };
        focusOut = std::make_unique<FocusOutLog>(editor, log);
        window.show();
        // Keyboard focus needs an active window, so the wait comes before the editor takes the
        // focus.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        editor->setFocus();
        ASSERT_TRUE(editor->hasFocus());
        // Cleared last, so that focus changes during the preparation do not show up in a test's
        // log.
        log.clear();
    }

    // The key goes to the window rather than the button, as the access key has to work while the
    // button is without focus.
    void PressAlt(Qt::Key key) { QTest::keyClick(&window, key, Qt::AltModifier); }

    QWidget window;
    QLineEdit* editor = nullptr;
    TBitBtn* button = nullptr;
    std::vector<std::string> log;
    // Declared last and so destroyed first: the filter is gone before the log it writes to and
    // before the window deletes the editor.
    std::unique_ptr<FocusOutLog> focusOut;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(ButtonInWindow, MouseClickTakesTheFocusBeforeItClicks) {
    QTest::mouseClick(button, Qt::LeftButton);
    // The order matters here: the editor has lost the focus before the handler runs.
    EXPECT_EQ(log, (Log{"exit", "click, button focused"}));
}

TEST_F(ButtonInWindow, AccessKeyClicksAtOnceAndLeavesTheFocus) {
    PressAlt(Qt::Key_N);
    EXPECT_EQ(log, Log{"click"});
    EXPECT_TRUE(editor->hasFocus());
}

TEST_F(ButtonInWindow, AccessKeyFollowsTheCaption) {
    button->SetCaption(QStringLiteral("&Clean"));
    PressAlt(Qt::Key_N);
    EXPECT_EQ(log, Log{});
    PressAlt(Qt::Key_C);
    EXPECT_EQ(log, Log{"click"});

    button->SetCaption(QStringLiteral("Cl&ose"));
    PressAlt(Qt::Key_C);
    PressAlt(Qt::Key_O);
    // The log was not cleared, so exactly two entries mean that Alt+O added one and the former key
    // Alt+C none.
    EXPECT_EQ(log, (Log{"click", "click"}));
}

TEST_F(ButtonInWindow, DisabledButtonIgnoresItsAccessKey) {
    button->SetEnabled(false);
    PressAlt(Qt::Key_N);
    EXPECT_EQ(log, Log{});
}

TEST_F(ButtonInWindow, SpaceAndEnterClickTheFocusedButton) {
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        button->setFocus();
        // In the first round, moving the focus off the editor logs "exit"; clearing after setFocus
        // leaves only what the key does.
        log.clear();
        QTest::keyClick(button, key);
        EXPECT_EQ(log, Log{"click, button focused"}) << QKeySequence(key).toString().toStdString();
    }
}

TEST_F(ButtonInWindow, FailureInTheHandlerIsShownAndInputGoesOn) {
    button->OnClick = [this](TObject*) {
        log.push_back("click");
        throw EInOutError(5);
    };
    // Must exist before the click: the message box runs its own loop inside mouseClick, which
    // returns only once the box has been answered.
    MessageBoxAnswer answer(QStringLiteral("OK"));
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(answer.Seen().has_value());
    EXPECT_EQ(answer.Seen()->caption, QStringLiteral("Brivane"));
    // The message of error 5 with a full stop added; the caption above is the title given to the
    // application in the test program's main.
    EXPECT_EQ(answer.Seen()->text, QStringLiteral("Accès au fichier refusé."));
    EXPECT_EQ(answer.Seen()->icon, QMessageBox::Critical);

    MessageBoxAnswer second(QStringLiteral("OK"));
    // The message box was the active window, so this one is made active again before it gets the
    // key.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    PressAlt(Qt::Key_N);
    EXPECT_TRUE(second.Seen().has_value());
    // A single "exit", since the first click already moved the focus to the button and the access
    // key leaves it there.
    EXPECT_EQ(log, (Log{"exit", "click", "click"}));
}

TEST(BitBtn, CloseKindClosesItsWindowAfterTheHandler) {
    TForm form;
    form.resize(200, 100);
    TBitBtn* button = new TBitBtn(&form);
    button->SetKind(TBitBtnKind::bkClose);
    button->SetBounds(10, 10, 100, 30);
    // Noted from inside the handler, as after the click the window is closed in either case and
    // the order could no longer be told.
    bool visibleInHandler = false;
    button->OnClick = [&](TObject*) { visibleInHandler = form.isVisible(); };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(visibleInHandler);
    EXPECT_FALSE(form.isVisible());
}

TEST(BitBtn, CloseKindWithoutHandlerClosesToo) {
    TForm form;
    TBitBtn* button = new TBitBtn(&form);
    button->SetKind(TBitBtnKind::bkClose);
    form.show();
    // Clicks through the method instead of the mouse, so there is no need to wait until the window
    // is exposed.
    button->click();
    EXPECT_FALSE(form.isVisible());
}

TEST(BitBtn, KindGivesCaptionAndPictureAndTheCaptionCanChange) {
    const struct {
        TBitBtnKind kind;
        const char* caption;
        const char* laterCaption;
    } rows[] = {
        {TBitBtnKind::bkClose, "&Fermer", "Cl&ose"},
        {TBitBtnKind::bkHelp, "&Aide", "&Help"},
    };
    for (const auto& row : rows) {
        TBitBtn button(nullptr);
        button.SetKind(row.kind);
        EXPECT_EQ(button.Caption(), QString::fromUtf8(row.caption));
        EXPECT_FALSE(button.icon().isNull());
        EXPECT_EQ(button.iconSize(), QSize(16, 16));

        button.SetCaption(QString::fromUtf8(row.laterCaption));
        // A new caption changes the text alone: the button keeps its kind and its picture.
        EXPECT_EQ(button.Kind(), row.kind);
        EXPECT_FALSE(button.icon().isNull());
    }
}

TEST(BitBtn, ScreenReadersReadTheCaptionWithoutTheAmpersand) {
    TBitBtn button(nullptr);
    button.SetCaption(QStringLiteral("&Nettoyer"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Nettoyer"));
    button.SetCaption(QStringLiteral("Cl&ose"));
    // The interface obtained before the change is asked again, so the name has to follow the
    // caption rather than be fixed at the first query.
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Close"));
}

namespace {

// A strip of two 16 × 16 frames on fuchsia, the colour of its bottom-left
// pixel: a red square in the normal frame, a blue one in the disabled frame.
QImage TestStrip() {
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(QColor(255, 0, 255));
    QPainter painter(&strip);
    painter.fillRect(4, 4, 8, 8, QColor(255, 0, 0));
    // The second frame starts at x = 16, so 20 puts the blue square at 4 within its frame, the
    // same place as the red one. Both squares span rows 4 to 11 and leave the bottom-left pixel
    // fuchsia.
    painter.fillRect(20, 4, 8, 8, QColor(0, 0, 255));
    return strip;
}

// One pixel of exactly this colour is enough; false means that the whole image was searched.
bool Shows(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(BitBtn, PictureLeavesItsTransparentColourOutAndShowsTheFrameOfItsState) {
    const QColor red(255, 0, 0), blue(0, 0, 255), fuchsia(255, 0, 255);
    TBitBtn button(nullptr);
    button.resize(100, 30);
    button.SetCaption(QStringLiteral("&Nettoyer"));
    button.SetGlyph(TestStrip());
    // Two frames of the 32-pixel strip make each 16 pixels wide.
    button.SetNumGlyphs(2);

    // grab renders the button into a picture without a window on the screen. No blue means that
    // the frame for the disabled state is not drawn beside the normal one.
    QImage shown = button.grab().toImage();
    EXPECT_TRUE(Shows(shown, red));
    EXPECT_FALSE(Shows(shown, blue));
    EXPECT_FALSE(Shows(shown, fuchsia));

    button.SetEnabled(false);
    // The picture has to be taken again, as the earlier one does not follow the button's state.
    shown = button.grab().toImage();
    EXPECT_FALSE(Shows(shown, red));
    EXPECT_TRUE(Shows(shown, blue));
    EXPECT_FALSE(Shows(shown, fuchsia));
}

TEST(BitBtn, OneFramePictureIsShownWhole) {
    TBitBtn button(nullptr);
    button.resize(100, 30);
    // Only the left half of the strip, with the red square. The number of frames is not set, so
    // this covers a new button's own setting.
    button.SetGlyph(TestStrip().copy(0, 0, 16, 16));
    EXPECT_EQ(button.iconSize(), QSize(16, 16));
    const QImage shown = button.grab().toImage();
    EXPECT_TRUE(Shows(shown, QColor(255, 0, 0)));
    // The transparent colour is left out of a single frame as well.
    EXPECT_FALSE(Shows(shown, QColor(255, 0, 255)));
}
