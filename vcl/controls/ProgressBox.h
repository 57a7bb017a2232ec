#pragma once
// A small box that tells how far a long task has gone: one line of text under
// the program's title, centred on the screen, with no button. It shows
// application-modal; its owner keeps the user from closing it (see
// TTaskProgress) and closes it when the task ends.

#include <QDialog>

class QLabel;

class TProgressBox : public QDialog {
    Q_OBJECT

public:
    explicit TProgressBox(QWidget* owner);

    QString Text() const;
    void SetText(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* text_;
};
