// The message box answered through the real box: what it shows, which
// answer each key and button gives, and where it stands.

#include "ModalDialogs.h"

#include <controls/Dialogs.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Checks MessageDlg by answering the box it opens. Each test first builds an object that will
// press a button or key, or run a callback on the box, because MessageDlg returns only when the
// box has ended. The test then compares the returned value, and often what was recorded while the
// box stood open. Most tests ask this question through AskToErase; those on other kinds, markup
// and wrapping call MessageDlg with texts of their own.
const QString kQuestion =
    QStringLiteral("Voulez-vous effacer définitivement ce ou ces fichier(s) ?");

// Offers no Cancel button, so Escape and closing the box have to come out as one of the two
// answers; the tests expect No.
TModalResult AskToErase() {
    return MessageDlg(kQuestion, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                      0);
}

} // namespace

TEST(MessageDlg, ConfirmationAsksWithOuiThenNon) {
    MessageBoxAnswer answer(QStringLiteral("&Oui"));
    EXPECT_EQ(AskToErase(), TModalResult::mrYes);
    // Stops the test when no box was seen, since the next line reads the recorded value.
    ASSERT_TRUE(answer.Seen().has_value());
    const SeenMessageBox& seen = *answer.Seen();
    EXPECT_EQ(seen.caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.text, kQuestion);
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("&Oui"), QStringLiteral("&Non")}));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("&Oui"));
    // The button Escape stands for, which differs from the default one, so that Enter and Escape
    // give opposite answers.
    EXPECT_EQ(seen.escapeButton, QStringLiteral("&Non"));
}

TEST(MessageDlg, NonAnswersNo) {
    MessageBoxAnswer answer(QStringLiteral("&Non"));
    EXPECT_EQ(AskToErase(), TModalResult::mrNo);
}

TEST(MessageDlg, EnterAnswersYesAndEscapeNo) {
    const struct {
        Qt::Key key;
        TModalResult result;
    } rows[] = {{Qt::Key_Return, TModalResult::mrYes}, {Qt::Key_Escape, TModalResult::mrNo}};
    for (const auto& row : rows) {
        ModalKeyAnswer answer(row.key);
        EXPECT_EQ(AskToErase(), row.result) << QKeySequence(row.key).toString().toStdString();
    }
}

// An access key answers as it is taken, with or without Alt: the box has
// closed by the time the key press returns, with no button shown pressed
// for a while first.
TEST(MessageDlg, AccessKeysAnswerAtOnce) {
    // The letters come from the "&" in "&Oui" and "&Non"; each is tried alone and with Alt.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TModalResult result;
    } rows[] = {{Qt::Key_O, Qt::NoModifier, TModalResult::mrYes},
                {Qt::Key_O, Qt::AltModifier, TModalResult::mrYes},
                {Qt::Key_N, Qt::NoModifier, TModalResult::mrNo},
                {Qt::Key_N, Qt::AltModifier, TModalResult::mrNo}};
    for (const auto& row : rows) {
        // Gives names such as "Alt+O", which tell the rows apart in a failure.
        const std::string name = QKeySequence(row.key | row.modifiers).toString().toStdString();
        bool closedAtOnce = false;
        ModalAnswer press([&](QWidget* box) {
            QTest::keyClick(box, row.key, row.modifiers);
            // Has to be read here, straight after the key press: once MessageDlg has returned the
            // box is closed in any case, and the check would show nothing.
            closedAtOnce = !box->isVisible();
        });
        EXPECT_EQ(AskToErase(), row.result) << name;
        EXPECT_TRUE(closedAtOnce) << name;
    }
}

TEST(MessageDlg, ClosingWithoutAnAnswerIsNotYes) {
    ModalAnswer close([](QWidget* box) { box->close(); });
    EXPECT_EQ(AskToErase(), TModalResult::mrNo);
    // Shows that the box was really there and closed by the callback, so the answer above came
    // from that.
    EXPECT_TRUE(close.Answered());
}

TEST(MessageDlg, StandsInTheMiddleOfTheScreen) {
    QRect shownAt;
    ModalAnswer look([&](QWidget* box) {
        // Taken before the click below, which ends the box.
        shownAt = box->geometry();
        // The escape button is "&Non" for this question, and a click on it lets MessageDlg return.
        qobject_cast<QMessageBox*>(box)->escapeButton()->click();
    });
    AskToErase();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Still empty if the callback never ran, which would make the centre checks meaningless.
    ASSERT_FALSE(shownAt.isEmpty());
    EXPECT_LE(std::abs(shownAt.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(shownAt.center().y() - screen.center().y()), 1);
}

TEST(MessageDlg, OtherKindsTakeTheirCaptionIconAndButtons) {
    const struct {
        TMsgDlgType type;
        // The buttons asked for. The information row lists Cancel before Yes yet expects "&Oui"
        // first, so the order shown does not follow the order given; the custom row asks for none
        // and still gets OK.
        TMsgDlgButtons buttons;
        const char* caption;
        QMessageBox::Icon icon;
        QStringList shown;
        const char* press;
        TModalResult result;
    } rows[] = {
        {TMsgDlgType::mtWarning,
         {TMsgDlgBtn::mbOK},
         "Avertissement",
         QMessageBox::Warning,
         {"OK"},
         "OK",
         TModalResult::mrOk},
        {TMsgDlgType::mtError,
         {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel},
         "Erreur",
         QMessageBox::Critical,
         {"OK", "Annuler"},
         "Annuler",
         TModalResult::mrCancel},
        {TMsgDlgType::mtInformation,
         {TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbYes},
         "Information",
         QMessageBox::Information,
         {"&Oui", "Annuler"},
         "&Oui",
         TModalResult::mrYes},
        {TMsgDlgType::mtCustom,
         {},
         "Brivane",
         QMessageBox::NoIcon,
         {"OK"},
         "OK",
         TModalResult::mrOk},
    };
    for (const auto& row : rows) {
        // Built anew for each row, as every row opens a box of its own and presses a different
        // button.
        MessageBoxAnswer answer(QString::fromUtf8(row.press));
        EXPECT_EQ(MessageDlg(QStringLiteral("Disque plein"), row.type, row.buttons, 0), row.result)
            << row.caption;
        // A failure here ends the whole test, so the rows after it do not run.
        ASSERT_TRUE(answer.Seen().has_value());
        EXPECT_EQ(answer.Seen()->caption, QString::fromUtf8(row.caption));
        EXPECT_EQ(answer.Seen()->icon, row.icon) << row.caption;
        EXPECT_EQ(answer.Seen()->buttons, row.shown) << row.caption;
    }
}

TEST(MessageDlg, ShowsMarkupAsPlainText) {
    MessageBoxAnswer answer(QStringLiteral("OK"));
    MessageDlg(QStringLiteral("<b>a&b</b>"), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, 0);
    ASSERT_TRUE(answer.Seen().has_value());
    // The tags and the "&" must arrive unchanged, neither interpreted nor escaped.
    EXPECT_EQ(answer.Seen()->text, QStringLiteral("<b>a&b</b>"));
}

TEST(MessageDlg, WrapsALongTextWithinHalfTheScreen) {
    int shownWidth = 0;
    ModalAnswer look([&](QWidget* box) {
        shownWidth = box->width();
        qobject_cast<QMessageBox*>(box)->escapeButton()->click();
    });
    QString text;
    // Sixty times 11 characters make 660, with a space after each word where a line can break.
    for (int word = 0; word < 60; ++word)
        text += QStringLiteral("fichier(s) ");
    MessageDlg(text, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0);
    // A width of 0 would mean the callback never ran, and would pass the check below.
    ASSERT_GT(shownWidth, 0);
    // On a screen 800 wide the box may be at most 400 wide.
    EXPECT_LE(shownWidth, QGuiApplication::primaryScreen()->geometry().width() / 2);
}
