#pragma once
// Answers modal dialogs through the real dialog, the way a user would.

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// What a message box showed when it was answered.
struct SeenMessageBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;   // in the order they stand, left to right
    QString defaultButton; // text of the default button
    QString escapeButton;  // text of the button Escape presses
};

// The next modal widget that opens is handed to `action` (on the GUI thread,
// inside the dialog's own loop). Lives until the dialog has been answered or
// the object is destroyed.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget*)> action);
    ~ModalAnswer();
    bool Answered() const { return answered_; }

private:
    void Poll();
    std::function<void(QWidget*)> action_;
    QTimer timer_;
    bool answered_ = false;
};

// Presses the button with text `buttonText` (with its "&") in the next message
// box by a real mouse click, and records what the box showed.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(QString buttonText);
    const std::optional<SeenMessageBox>& Seen() const { return seen_; }

private:
    std::optional<SeenMessageBox> seen_;
    ModalAnswer answer_;
};

// Answers every message box that opens while it lives, each with the next
// button text of `answers` (by a real mouse click), and keeps what each showed.
// A box beyond the answers given fails the test and is closed.
class MessageBoxLog {
public:
    explicit MessageBoxLog(QStringList answers);
    ~MessageBoxLog();
    const std::vector<SeenMessageBox>& Seen() const { return seen_; }
    // What the cursor was when each box opened (true: the hourglass).
    const std::vector<bool>& WaitCursorShown() const { return waitCursor_; }
    // Runs `meanwhile` with each box's place in the log (0 for the first)
    // while the box is open, just before it is answered.
    void WhileOpen(std::function<void(std::size_t box)> meanwhile) {
        meanwhile_ = std::move(meanwhile);
    }

private:
    void Poll();
    QStringList answers_;
    std::function<void(std::size_t)> meanwhile_;
    std::vector<SeenMessageBox> seen_;
    std::vector<bool> waitCursor_;
    QTimer timer_;
    QWidget* current_ = nullptr;
};

// Presses a key (Qt::Key_Return, Qt::Key_Escape) in the next modal dialog.
class ModalKeyAnswer {
public:
    explicit ModalKeyAnswer(int key);

private:
    ModalAnswer answer_;
};

// Closes any modal dialog left waiting for an answer for several seconds and
// fails the test, so that a dialog nobody answers cannot hang the run. A
// progress box awaits no answer and is left alone.
class ModalWatchdog {
public:
    ModalWatchdog();

private:
    QTimer timer_;
    QWidget* seen_ = nullptr;
    int ticks_ = 0;
};

SeenMessageBox Describe(QMessageBox* box);
