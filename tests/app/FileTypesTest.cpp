// Choosing a file type, the custom mask typed into the prompt, and what
// leaving the selector gives back; through the real selector and prompt.

#include "WindowFixture.h"

#include <filectrl/DirectoryListBox.h>
#include <filectrl/FilterComboBox.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using Names = std::vector<std::string>;

namespace {

struct SeenPrompt {
    QString caption;
    QString prompt;
    QString initialText;
    int maxLength = 0;
};

// Answers the next prompt: types `text` and presses `button` ("OK" or "Annuler").
class PromptAnswer {
public:
    // The lambda runs later, when a modal window is up, and writes through `this`: the object must
    // stay in place and alive until then. It has to be built before the key that opens the prompt,
    // because the prompt waits for its answer inside its own event loop.
    PromptAnswer(QString text, QString button = QStringLiteral("OK"))
        : answer_([this, text, button](QWidget* modal) {
              seen_.caption = modal->windowTitle();
              if (auto* label = modal->findChild<QLabel*>())
                  seen_.prompt = label->text();
              auto* field = modal->findChild<QLineEdit*>();
              // Each failure path closes the prompt as well as reporting, since a prompt left open
              // would keep its event loop running and hang the test.
              if (!field) {
                  ADD_FAILURE() << "the prompt has no edit field";
                  modal->close();
                  return;
              }
              seen_.initialText = field->text();
              seen_.maxLength = field->maxLength();
              // Real key presses, unlike setText followed by a check, pass through the field as a
              // user's would, so its length limit applies to them.
              QTest::keyClicks(field, text);
              for (auto* pushButton : modal->findChildren<QPushButton*>()) {
                  if (pushButton->text() == button) {
                      QTest::mouseClick(pushButton, Qt::LeftButton);
                      return;
                  }
              }
              ADD_FAILURE() << "the prompt has no button " << button.toStdString();
              modal->close();
          }) {}
    const SeenPrompt& Seen() const { return seen_; }
    bool Answered() const { return answer_.Answered(); }

private:
    // Declared before `answer_`, so it is built before the callback that fills it and outlives it.
    SeenPrompt seen_;
    ModalAnswer answer_;
};

QStringList EntriesOf(TFilterComboBox* selector) {
    QStringList entries;
    for (int index = 0; index < selector->count(); ++index)
        entries << selector->itemText(index);
    return entries;
}

} // namespace

class FileTypes : public WindowTest {
protected:
    void Open(const char* locale = "fr_FR.UTF-8") {
        OpenWindow(locale);
        // The selector belongs to the window just opened. Once that window is reset or closed the
        // pointer dangles, until the next Open sets it again.
        selector = window->IsFrench() ? window->FFilterComboBox : window->EFilterComboBox;
        selector->setFocus();
    }
    // Moves the selection down by `steps` entries with the arrow key.
    void Down(int steps = 1) {
        for (int step = 0; step < steps; ++step)
            QTest::keyClick(selector, Qt::Key_Down);
    }
    // Picks the other-selection entry, the last one, and answers the prompt.
    SeenPrompt PickOther(const QString& typed, const QString& button = QStringLiteral("OK")) {
        PromptAnswer answer(typed, button);
        // The step count is worked out from the present state: with six entries and the first
        // selected it is 6 - 1 - 0 = 5, with seven entries and index 2 it is 4. The entries passed
        // on the way are selected too, and each sets its own mask.
        Down(selector->count() - 1 - selector->currentIndex());
        Settle();
        EXPECT_TRUE(answer.Answered());
        return answer.Seen();
    }
    QString Mask() const { return window->FileListBox->Mask(); }

    TFilterComboBox* selector = nullptr;
};

TEST_F(FileTypes, PickingADesignEntryHandsItsMask) {
    Open();
    const char* masks[] = {"*.BAK", "*.*", "*.EXE", "*.TXT"};
    for (const char* mask : masks) {
        Down();
        EXPECT_EQ(Mask(), QString::fromUtf8(mask));
    }
}

TEST_F(FileTypes, TheOtherSelectionAsksAndBecomesTheFirstEntry) {
    folder.File("unit.pas");
    folder.File("unit.~pa");
    Open();
    const SeenPrompt prompt = PickOther(QStringLiteral("*.pas"));

    EXPECT_EQ(prompt.caption, QStringLiteral("Boite de Saisie de Recherche"));
    EXPECT_EQ(prompt.prompt, QStringLiteral("N'oubliez pas l'extension !"));
    EXPECT_EQ(prompt.initialText, QString());
    EXPECT_EQ(prompt.maxLength, 255);
    // The six design entries plus the custom one put in front of them.
    EXPECT_EQ(selector->count(), 7);
    EXPECT_EQ(selector->currentIndex(), 0);
    EXPECT_EQ(selector->currentText(), QStringLiteral("Votre Choix"));
    EXPECT_EQ(Mask(), QStringLiteral("*.pas"));
    EXPECT_EQ(Listed(), (Names{"unit.pas"}));
}

TEST_F(FileTypes, TheEnglishPromptAndEntry) {
    Open("en_US.UTF-8");
    const SeenPrompt prompt = PickOther(QStringLiteral("*.log"));
    EXPECT_EQ(prompt.caption, QStringLiteral("Find Dialog Box"));
    EXPECT_EQ(prompt.prompt, QStringLiteral("Do not forget the extention !"));
    EXPECT_EQ(selector->currentText(), QStringLiteral("Your Choice"));
    EXPECT_EQ(Mask(), QStringLiteral("*.log"));
    // The selector of the other language keeps its design filter: only the one in use gets the
    // custom entry.
    EXPECT_EQ(window->FFilterComboBox->Filter(), window->SavedFFilter);
}

TEST_F(FileTypes, TypedTextIsTakenAsTyped) {
    folder.File("a.x");
    folder.File("b.y");
    folder.File("noext");
    folder.File("été.txt");
    const struct {
        const char* typed;
        const char* button;
        const char* mask;
        Names listed;
    } rows[] = {
        {"", "OK", "", {}},
        {"*.pas", "Annuler", "", {}},
        {"noext", "OK", "noext", {"noext"}},
        {"*.x;*.y", "OK", "*.x;*.y", {"a.x", "b.y"}},
        {"../*.x", "OK", "../*.x", {}},
        {"ÉTÉ.*", "OK", "ÉTÉ.*", {"été.txt"}},
    };
    for (const auto& row : rows) {
        Open();
        PickOther(QString::fromUtf8(row.typed), QString::fromUtf8(row.button));
        EXPECT_EQ(Mask(), QString::fromUtf8(row.mask)) << row.typed;
        EXPECT_EQ(Listed(), row.listed) << row.typed;
        window.reset();
    }
}

TEST_F(FileTypes, ThePromptHoldsAtMost255Characters) {
    Open();
    // The field takes the first 255 of the 300 key presses and drops the other 45.
    PickOther(QString(300, QLatin1Char('a')));
    EXPECT_EQ(Mask(), QString(255, QLatin1Char('a')));
}

TEST_F(FileTypes, ABarInTheTypedTextShiftsTheLaterFields) {
    Open("en_US.UTF-8");
    PickOther(QStringLiteral("A|B"));
    EXPECT_EQ(
        EntriesOf(selector).mid(0, 3),
        (QStringList{QStringLiteral("Your Choice"), QStringLiteral("B"), QStringLiteral("*.~??")}));
    EXPECT_EQ(selector->itemData(1).toString(), QStringLiteral("Delphi Files *.~"));
    EXPECT_EQ(selector->count(), 7) << "the final ???.??? gets no entry";
    EXPECT_EQ(selector->itemText(6), QStringLiteral("*.TXT"));
    EXPECT_EQ(selector->itemData(6).toString(), QStringLiteral("Other Selection"));
    EXPECT_EQ(Mask(), QStringLiteral("A"));
    window.reset();

    Open("en_US.UTF-8");
    PickOther(QStringLiteral("A|B|C"));
    // Two bars add two fields, so the 16 fields pair up again: B with C makes an entry of its own,
    // and the design entries after it are whole.
    EXPECT_EQ(selector->count(), 8);
    EXPECT_EQ(selector->itemText(1), QStringLiteral("B"));
    EXPECT_EQ(selector->itemData(1).toString(), QStringLiteral("C"));
    EXPECT_EQ(selector->itemText(2), QStringLiteral("Delphi Files *.~"));
}

TEST_F(FileTypes, InTheCustomStateOtherEntriesAndNewAnswersWork) {
    Open();
    PickOther(QStringLiteral("*.one"));
    Down(2);
    EXPECT_EQ(Mask(), QStringLiteral("*.BAK"));
    EXPECT_EQ(selector->count(), 7);

    PickOther(QStringLiteral("*.two"));
    EXPECT_EQ(selector->count(), 7) << "still one custom entry";
    EXPECT_EQ(selector->currentIndex(), 0);
    EXPECT_EQ(Mask(), QStringLiteral("*.two"));
}

TEST_F(FileTypes, TheSameAnswerTwiceLeavesTheOtherSelectionMask) {
    Open();
    PickOther(QStringLiteral("*.pas"));
    // This answer differs from the first only in case and is taken as the same one. The first
    // entry keeps its old spelling, and the selection stays on the last entry, index 6, with that
    // entry's own mask.
    PickOther(QStringLiteral("*.PAS"));
    EXPECT_EQ(selector->currentIndex(), 6);
    EXPECT_EQ(Mask(), QStringLiteral("???.???"));
    EXPECT_EQ(selector->itemData(0).toString(), QStringLiteral("*.pas"));
}

TEST_F(FileTypes, LeavingACustomSelectorBringsTheDesignEntriesBack) {
    Open();
    PickOther(QStringLiteral("*.pas"));
    // The click moves the focus to the tree, and it is this loss of focus that drops the custom
    // entry and selects the first design one.
    QTest::mouseClick(window->DirectoryListBox->viewport(), Qt::LeftButton);
    EXPECT_EQ(selector->count(), 6);
    EXPECT_EQ(selector->currentIndex(), 0);
    EXPECT_EQ(Mask(), QStringLiteral("*.~??"));
}

TEST_F(FileTypes, LeavingADesignSelectorChangesNothing) {
    Open();
    Down();
    // Tab takes the focus away just as a click does, but with no custom entry there is nothing to
    // undo, so index 1 stays selected.
    QTest::keyClick(selector, Qt::Key_Tab);
    EXPECT_EQ(selector->currentIndex(), 1);
    EXPECT_EQ(Mask(), QStringLiteral("*.BAK"));
}

TEST_F(FileTypes, AMouseClickOnCleanResetsACustomMaskButItsAccessKeyKeepsIt) {
    folder.File("a.pas");
    folder.File("b.~pa");
    Open();
    PickOther(QStringLiteral("*.pas"));
    {
        MessageBoxLog boxes({QStringLiteral("&Oui")});
        // The access key presses the button without moving the focus, so the selector is never
        // left and *.pas is still the mask when the cleaning starts: a.pas goes.
        QTest::keyClick(window.get(), Qt::Key_N, Qt::AltModifier);
        Settle();
        EXPECT_EQ(boxes.Seen().size(), 1u);
    }
    EXPECT_EQ(folder.Names(), (Names{"b.~pa"}));
    EXPECT_TRUE(selector->hasFocus());

    folder.File("a.pas");
    PickOther(QStringLiteral("*.pas"));
    ClickClean({QStringLiteral("&Oui")});
    EXPECT_EQ(folder.Names(), (Names{"a.pas"}));
}

TEST_F(FileTypes, ACustomMaskEqualToTheOtherSelectionAsksAgain) {
    Open();
    PickOther(QStringLiteral("???.???"));
    EXPECT_EQ(selector->currentIndex(), 0);
    // The prompt depends on the mask of the entry chosen, not on its position: the custom entry
    // now holds the other selection's mask, so coming back to it asks again. Down comes first
    // because Up at index 0 would change nothing.
    PromptAnswer again(QStringLiteral("*.txt"));
    Down();
    QTest::keyClick(selector, Qt::Key_Up);
    EXPECT_TRUE(again.Answered());
    EXPECT_EQ(Mask(), QStringLiteral("*.txt"));
}

TEST_F(FileTypes, EitherSelectorFiringActsOnTheSelectorOfTheLanguage) {
    Open();
    // The English selector fires in a French window: neither selector gains an entry, and the
    // English filter stays as saved.
    window->EFilterComboBox->OnClick(window->EFilterComboBox);
    EXPECT_EQ(window->FFilterComboBox->count(), 6);
    EXPECT_EQ(window->EFilterComboBox->Filter(), window->SavedEFilter);
}
