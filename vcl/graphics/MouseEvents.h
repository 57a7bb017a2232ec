#pragma once
// The mouse events a control raises, with the button and the keys and buttons
// held, positions in the control's client area.

#include <core/Types.h>

#include <functional>

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Keys and mouse buttons held during a mouse event; Double marks the press of
// a double click.
struct TShiftState {
    bool Shift = false;
    bool Alt = false;
    bool Ctrl = false;
    bool Left = false;
    bool Right = false;
    bool Middle = false;
    bool Double = false;
    friend bool operator==(const TShiftState&, const TShiftState&) = default;
};

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
