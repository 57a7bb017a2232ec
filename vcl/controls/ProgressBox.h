#pragma once
// A small box that tells how far a long task has gone: one line of text under
// the program's title, centred on the screen, with a Stop button under the
// text. It shows application-modal and closes when its owner deletes it at
// the end of the task (see TTaskProgress).
//
// Stop is the box's default and escape button: a click, Space or Enter on it,
// its access key, Enter or Escape anywhere in the box, and a request to close
// the box all press it. A press only says so (StopPressed); the box stays
// until its owner ends the task, and the button, disabled, takes no second
// press. With an empty caption the box has no button and nothing presses
// Stop.

#include <QDialog>

class QLabel;
class TBitBtn;

class TProgressBox : public QDialog {
    Q_OBJECT

public:
    // `stopCaption` is the button's caption, an "&" before its access key.
    TProgressBox(QWidget* owner, const QString& stopCaption);

    QString Text() const;
    void SetText(const QString& text);

    // Escape and a request to close the box come here: they press Stop.
    void reject() override;

signals:
    // Stop was pressed; sent once.
    void StopPressed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* text_;
    TBitBtn* stop_ = nullptr;
};
