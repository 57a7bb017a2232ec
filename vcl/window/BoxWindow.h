#pragma once
// The window of a box (a message box, an error box, a prompt): a title and a
// close button, no minimise or maximise button; modal to the window that
// owns it; centred on the screen each time it is shown.

#include "ScreenCentre.h"

#include <QShowEvent>

class QDialog;

// Asks for the frame and the modality; called before the box is shown.
void MakeBoxWindow(QDialog* box);

// A box that stands in the middle of the screen, placed once its own show
// handling has given it its size (a message box sizes itself then).
template <class Box> class TCentredBox : public Box {
public:
    using Box::Box;

protected:
    void showEvent(QShowEvent* event) override {
        Box::showEvent(event);
        MoveToScreenCentre(this);
    }
};
