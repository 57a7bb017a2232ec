#pragma once
// A small box that tells how far a long task has gone: one line of text under
// the program's title, centred on the screen, with no button. It shows
// application-modal and closes when its owner deletes it at the end of the
// task (see TTaskProgress): neither Escape nor a request to close it does.

#include <QDialog>

class QLabel;

class TProgressBox : public QDialog {
    Q_OBJECT

public:
    explicit TProgressBox(QWidget* owner);

    QString Text() const;
    void SetText(const QString& text);

    // Escape and a request to close the box come here.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* text_;
};
