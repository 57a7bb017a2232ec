// The prompt for one line of text, answered through the real dialog.

#include "ModalDialogs.h"

#include <controls/Dialogs.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// Checks InputBox by answering the dialog it opens. Each test builds a PromptAnswer before it
// calls InputBox, since the call returns only once the dialog has ended. The callback in
// PromptAnswer copies what the dialog shows into a SeenPrompt, types the given text, then runs the
// finishing step, in several tests one made by Press or Key. The test then compares the returned
// string and the copied values, which stay readable after the dialog is gone.
struct SeenPrompt {
    QString caption;
    QString prompt;
    QString initialText;
    QStringList buttons; // left to right
    QString defaultButton;
    QRect geometry;
};

// Compares the whole text, "&" included, and gives null when no button matches, which Press turns
// into a test failure.
QPushButton* ButtonNamed(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Answers the next prompt: types `typed` into its field, then `finish` ends it.
class PromptAnswer {
public:
    // The callback captures `this` and writes to seen_, so the object has to stay where it was
    // built until the prompt has been answered.
    PromptAnswer(QString typed, std::function<void(QWidget*)> finish)
        : answer_([this, typed, finish](QWidget* dialog) {
              seen_.caption = dialog->windowTitle();
              seen_.geometry = dialog->geometry();
              if (auto* label = dialog->findChild<QLabel*>())
                  seen_.prompt = label->text();
              QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
              // findChildren follows the object tree, not the layout, so the buttons are sorted by
              // their left edge on the screen.
              std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
                  return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
              });
              for (QPushButton* button : buttons) {
                  seen_.buttons << button->text();
                  if (button->isDefault())
                      seen_.defaultButton = button->text();
              }
              auto* field = dialog->findChild<QLineEdit*>();
              if (!field) {
                  ADD_FAILURE() << "the prompt has no edit field";
                  // The dialog still has to end here, or the InputBox call under test would go on
                  // waiting.
                  dialog->close();
                  return;
              }
              // Read before typing, which changes the field.
              seen_.initialText = field->text();
              QTest::keyClicks(field, typed);
              finish(dialog);
          }) {}
    const SeenPrompt& Seen() const { return seen_; }

private:
    // Declared before answer_, so it exists before the callback is set up and is destroyed only
    // after it.
    SeenPrompt seen_;
    ModalAnswer answer_;
};

// Keeps only the pointer, so the text must outlive the returned function, as string literals do.
auto Press(const char* buttonText) {
    return [buttonText](QWidget* dialog) {
        QPushButton* button = ButtonNamed(dialog, QString::fromUtf8(buttonText));
        ASSERT_NE(button, nullptr) << buttonText;
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

// Sends the key to the widget that has the focus, as a keyboard would, and not to the dialog
// itself.
auto Key(Qt::Key key) {
    return [key](QWidget* dialog) { QTest::keyClick(dialog->focusWidget(), key); };
}

QString Ask(const QString& defaultText = QString()) {
    return InputBox(QStringLiteral("Boite de Saisie de Recherche"),
                    QStringLiteral("N'oubliez pas l'extension !"), defaultText);
}

} // namespace

TEST(InputBox, ShowsCaptionPromptAndButtonsAndReturnsTheTypedText) {
    PromptAnswer answer(QStringLiteral("*.pas"), Press("OK"));
    EXPECT_EQ(Ask(), QStringLiteral("*.pas"));
    const SeenPrompt& seen = answer.Seen();
    EXPECT_EQ(seen.caption, QStringLiteral("Boite de Saisie de Recherche"));
    EXPECT_EQ(seen.prompt, QStringLiteral("N'oubliez pas l'extension !"));
    EXPECT_EQ(seen.initialText, QString());
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Annuler")}));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("OK"));
}

TEST(InputBox, EachWayOutGivesItsAnswer) {
    const QString start = QStringLiteral("*.BAK");
    const struct {
        const char* what;
        std::function<void(QWidget*)> finish;
        // The typed text for the two accepting ways; the other three must give back the default,
        // although the field already holds "*.log" by then.
        QString result;
    } rows[] = {
        // The field starts with the default text selected, so typing replaces it.
        {"OK", Press("OK"), QStringLiteral("*.log")},
        {"Enter", Key(Qt::Key_Return), QStringLiteral("*.log")},
        {"Annuler", Press("Annuler"), start},
        {"Escape", Key(Qt::Key_Escape), start},
        {"closed", [](QWidget* dialog) { dialog->close(); }, start},
    };
    for (const auto& row : rows) {
        PromptAnswer answer(QStringLiteral("*.log"), row.finish);
        EXPECT_EQ(Ask(start), row.result) << row.what;
        EXPECT_EQ(answer.Seen().initialText, start) << row.what;
    }
}

TEST(InputBox, TakesAtMost255Characters) {
    PromptAnswer answer(QString(300, QLatin1Char('a')), Press("OK"));
    // Of the 300 typed characters the first 255 stay and the other 45 are dropped.
    EXPECT_EQ(Ask(), QString(255, QLatin1Char('a')));
}

TEST(InputBox, ShowsThePromptAsItIs) {
    PromptAnswer answer(QString(), Press("OK"));
    InputBox(QStringLiteral("Find Dialog Box"), QStringLiteral("<b>&Extension</b>"), QString());
    EXPECT_EQ(answer.Seen().prompt, QStringLiteral("<b>&Extension</b>"));
}

TEST(InputBox, StandsInTheMiddleOfTheScreen) {
    PromptAnswer answer(QString(), Press("Annuler"));
    Ask();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // An empty rectangle would mean that no geometry was recorded.
    ASSERT_FALSE(answer.Seen().geometry.isEmpty());
    // Halving whole pixels can shift a centre by one: on a screen 800 wide with centre 399, a
    // dialog 301 wide has its centre at 399 from x 249 and at 400 from x 250.
    EXPECT_LE(std::abs(answer.Seen().geometry.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(answer.Seen().geometry.center().y() - screen.center().y()), 1);
}
