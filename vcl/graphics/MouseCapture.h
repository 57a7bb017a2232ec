#pragma once
// The mouse capture for controls without a window of their own. While a
// control holds it, every pointer event of the program goes to that control,
// with positions relative to it, wherever the pointer is, also outside the
// window. One control at most holds it.
//
// The capture also ends, without any event, when its control is hidden,
// disabled or destroyed, and when its window is hidden, loses activation or
// is blocked by a modal window: a disabled control hears no pointer at all
// and would keep the whole program deaf to it, a message box must take the
// user's clicks, and another program must get the pointer back.

class TGraphicControl;

// Ends any capture, then gives it to `control`. A control without a parent,
// or one that is not visible, cannot take it. Null only ends the capture.
void SetCaptureControl(TGraphicControl* control);

// The control holding the capture, or null.
TGraphicControl* GetCaptureControl();
