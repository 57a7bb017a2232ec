#pragma once
// The real window driven the way a user drives it, for the trials: the
// file-type selector worked with the arrow keys, a mask typed into the real
// prompt, the window brought back before each trial.

#include "../app/WindowFixture.h"

#include <filectrl/DirectoryListBox.h>
#include <filectrl/FilterComboBox.h>

#include <QLineEdit>
#include <QPushButton>

class WindowDriver : public WindowTest {
protected:
    // The design-time entry holding "*.*", and the last one, which asks.
    static constexpr int kAllFilesEntry = 2;
    static constexpr int kDesignEntries = 6;

    void SetUp() override { OpenWindow(); }

    TFilterComboBox* Selector() const { return window->FFilterComboBox; }

    // Starts a trial the way a user would: the window active (without a
    // window manager an error box can leave it inactive), the focus out of
    // the selector, so that it holds its design-time entries again.
    void ComeBackToTheWindow() {
        if (!window->isActiveWindow()) {
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        }
        window->DirectoryListBox->setFocus();
        Settle();
    }

    // Moves the selection to `entry` with the arrow keys, one step at a time.
    void PickEntry(int entry) {
        Selector()->setFocus();
        while (Selector()->currentIndex() < entry)
            QTest::keyClick(Selector(), Qt::Key_Down);
        while (Selector()->currentIndex() > entry)
            QTest::keyClick(Selector(), Qt::Key_Up);
    }

    // Picks the other-selection entry and types `text` into the prompt.
    void TypeMask(const QString& text) {
        PickEntry(kDesignEntries - 2);
        ModalAnswer answer([text](QWidget* modal) { TypeAndConfirm(modal, text); });
        QTest::keyClick(Selector(), Qt::Key_Down);
        Settle();
        EXPECT_TRUE(answer.Answered()) << "no prompt";
    }

private:
    static void TypeAndConfirm(QWidget* prompt, const QString& text) {
        auto* field = prompt->findChild<QLineEdit*>();
        if (!field) {
            ADD_FAILURE() << "the prompt has no edit field";
            prompt->close();
            return;
        }
        TypeInto(field, text);
        for (auto* button : prompt->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("OK")) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "the prompt has no OK button";
        prompt->close();
    }

    // One key press per character, with the character as the key's text, so
    // that any character can be typed (QTest::keyClicks knows ASCII keys only).
    static void TypeInto(QWidget* field, const QString& text) {
        for (qsizetype at = 0; at < text.size(); ++at) {
            const qsizetype length = text.at(at).isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text.mid(at, length),
                                Qt::NoModifier);
            at += length - 1;
        }
    }
};
