#pragma once
// The application-wide cursor.

enum class TCursor { crDefault, crHourGlass, crHandPoint };

class TScreen {
public:
    TCursor Cursor() const { return cursor_; }
    // crHourGlass shows the hourglass over every window of the application;
    // crDefault gives each window its own cursor back at once.
    void SetCursor(TCursor cursor);

private:
    TCursor cursor_ = TCursor::crDefault;
};

extern TScreen* Screen;
