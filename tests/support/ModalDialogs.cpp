/*
 * Answers modal dialogs from timers, because the code that opens one usually blocks in the
 * dialog's own event loop, where timers still fire. One helper acts on a single dialog, with
 * variants that click a button or press a key; another answers a series of message boxes in order
 * and records them; the watchdog closes a dialog left open. A helper must exist before the dialog
 * opens. Failures also dismiss the dialog, so that the blocked caller can return and the test can
 * end.
 */
#include "ModalDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A progress box waits for its task, not for the user: the helpers below
// answer only the boxes that ask something.
bool AwaitsAnAnswer(const QWidget* modal) {
    return modal && modal->isVisible() && modal->objectName() != QStringLiteral("ProgressBox");
}

} // namespace

ModalAnswer::ModalAnswer(std::function<void(QWidget*)> action) : action_(std::move(action)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(10);
}

ModalAnswer::~ModalAnswer() {
    timer_.stop();
}

void ModalAnswer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!AwaitsAnAnswer(modal))
        return;
    // Stopped before the action runs, since the action may run the event loop and the dialog would
    // then be answered a second time.
    timer_.stop();
    answered_ = true;
    action_(modal);
}

SeenMessageBox Describe(QMessageBox* box) {
    SeenMessageBox seen;
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    QList<QAbstractButton*> buttons = box->buttons();
    // Sorted by place on the screen, left to right, because the order of buttons() need not be the
    // order the user sees.
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    for (QAbstractButton* button : buttons)
        seen.buttons << button->text();
    if (box->defaultButton())
        seen.defaultButton = box->defaultButton()->text();
    if (box->escapeButton())
        seen.escapeButton = box->escapeButton()->text();
    return seen;
}

MessageBoxAnswer::MessageBoxAnswer(QString buttonText)
    : answer_([this, buttonText](QWidget* modal) {
          auto* box = qobject_cast<QMessageBox*>(modal);
          if (!box) {
              ADD_FAILURE() << "expected a message box, got " << modal->metaObject()->className();
              if (auto* dialog = qobject_cast<QDialog*>(modal))
                  dialog->reject();
              return;
          }
          // Described before the click, while the box is still open and its buttons have their
          // places.
          seen_ = Describe(box);
          for (QAbstractButton* button : box->buttons()) {
              if (button->text() == buttonText) {
                  QTest::mouseClick(button, Qt::LeftButton);
                  return;
              }
          }
          ADD_FAILURE() << "no button " << buttonText.toStdString() << " in the message box";
          box->reject();
      }) {}

ModalKeyAnswer::ModalKeyAnswer(int key)
    : answer_([key](QWidget* modal) {
          // Keys go to the widget with the focus, as a user's would, or to the dialog itself when
          // none has it.
          QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
          QTest::keyClick(target, static_cast<Qt::Key>(key));
      }) {}

ModalWatchdog::ModalWatchdog() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // A change of dialog, or none at all, starts the count afresh, so only one dialog staying
        // open adds up ticks.
        if (modal != seen_) {
            seen_ = modal;
            ticks_ = 0;
            return;
        }
        // A progress box stays as long as its task does: nobody answers it.
        if (AwaitsAnAnswer(modal) && ++ticks_ >= 50) {
            ADD_FAILURE() << "a modal dialog (" << modal->windowTitle().toStdString()
                          << ") stayed open with nobody to answer it";
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            // Forgotten so that a dialog which survives the closing is counted from the start
            // again instead of failing at every tick.
            seen_ = nullptr;
        }
    });
    timer_.start(100);
}

MessageBoxLog::MessageBoxLog(QStringList answers) : answers_(std::move(answers)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(10);
}

MessageBoxLog::~MessageBoxLog() {
    timer_.stop();
}

void MessageBoxLog::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // The timer keeps running between boxes, so a box already handled but still open is passed
    // over.
    if (!AwaitsAnAnswer(modal) || modal == current_)
        return;
    // Noted before anything below can run the event loop and bring Poll back for the same box.
    current_ = modal;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        ADD_FAILURE() << "expected a message box, got " << modal->metaObject()->className();
        modal->close();
        return;
    }
    seen_.push_back(Describe(box));
    const QCursor* cursor = QGuiApplication::overrideCursor();
    // One entry for each one in seen_, telling whether the wait cursor was showing while that box
    // was open.
    waitCursor_.push_back(cursor && cursor->shape() == Qt::WaitCursor);
    // The box is already in seen_, so with two answers the third box makes 3 > 2 and is refused,
    // yet stays in the log.
    if (seen_.size() > static_cast<std::size_t>(answers_.size())) {
        ADD_FAILURE() << "unexpected message box: " << box->text().toStdString();
        box->reject();
        return;
    }
    // Runs while the box is still open and unanswered, with the box's index counted from 0.
    if (meanwhile_)
        meanwhile_(seen_.size() - 1);
    const QString answer = answers_.at(static_cast<qsizetype>(seen_.size() - 1));
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == answer) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << answer.toStdString() << " in the message box";
    box->reject();
}
