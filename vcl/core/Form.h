#pragma once
// A top-level window: borderless when asked, of a fixed client size, centred
// on the screen when first shown (also with no window manager to place it).
// The application's main form, once closed (its Close button, the window
// manager's close, any other way), ends the program.

#include "Control.h"

#include <QString>

enum class TFormBorderStyle { bsNone, bsSizeable };
enum class TPosition { poDesigned, poScreenCenter };

class TForm : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    QString Caption() const { return this->windowTitle(); }
    void SetCaption(const QString& caption);

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);

    void SetClientSize(int width, int height);

    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }

    TNotifyEvent OnCreate;

    // Chains the tab order of every control of the window by TabOrder, in
    // creation order among equals; hidden controls are skipped by Qt.
    void ApplyTabOrder();

protected:
    // Runs OnCreate through the event dispatch: a failure is reported and
    // creation goes on. Called by the form's builder once every control exists.
    void DoCreate();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TPosition position_ = TPosition::poDesigned;
    bool shownOnce_ = false;
};
