#pragma once
// The real main window, opened on a real temporary folder made the process's
// current directory, with helpers that act through real input events.

#include "ModalDialogs.h"
#include "TempFolder.h"

#include <app/MainF.h>
#include <controls/BitBtn.h>
#include <core/Application.h>
#include <filectrl/FileListBox.h>

#include <QTest>

#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

class WindowTest : public ::testing::Test {
protected:
    // Makes `folder` current and opens the window on it, with the user's
    // locale set to `locale`.
    void OpenWindow(const char* locale = "fr_FR.UTF-8") {
        ASSERT_EQ(::chdir(folder.Path().c_str()), 0);
        OpenWindowHere(locale);
    }

    // Opens the window on whatever the current directory is.
    void OpenWindowHere(const char* locale = "fr_FR.UTF-8") {
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANG", locale, 1);
        window = std::make_unique<TForm1>();
        Application->SetMainForm(window.get());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
    }

    void CloseWindow() {
        Application->SetMainForm(nullptr);
        window.reset();
    }

    void TearDown() override { CloseWindow(); }

    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (int index = 0; index < window->FileListBox->Count(); ++index)
            names.push_back(window->FileListBox->Item(index));
        return names;
    }

    // Clicks the list's item of that name, with Ctrl or Shift if given.
    void ClickItem(const std::string& name, Qt::KeyboardModifiers modifiers = {}) {
        TFileListBox* list = window->FileListBox;
        for (int row = 0; row < list->Count(); ++row) {
            if (list->Item(row) == name) {
                const QModelIndex index = list->model()->index(row, 0);
                list->scrollTo(index);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                                  list->visualRect(index).center());
                return;
            }
        }
        ADD_FAILURE() << "no item " << name;
    }

    // Clicks Clean with the mouse and answers each box that opens with the
    // next of `answers`; returns what the boxes showed.
    std::vector<SeenMessageBox> ClickClean(const QStringList& answers) {
        MessageBoxLog boxes(answers);
        QTest::mouseClick(window->NetBtn, Qt::LeftButton);
        Settle();
        return boxes.Seen();
    }

    // Lets the event loop run, as it does between two user actions: the
    // window gets its activation back after a dialog closed.
    static void Settle() { QCoreApplication::processEvents(); }

    TempFolder folder;
    std::unique_ptr<TForm1> window;
};
