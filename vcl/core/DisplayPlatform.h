#pragma once
// The display platform the program asks Qt for. Its window places itself in
// the middle of the screen, takes the focus as it appears and lets its title
// capture the mouse: X11 allows all three, a Wayland compositor none. So on a
// Wayland session that offers an X server (Xwayland, named by DISPLAY) the
// program runs through it, and as a native Wayland client only where no X
// server answers. A platform the user names in QT_QPA_PLATFORM wins.

#include <optional>
#include <string>

// The platforms to ask for, given QT_QPA_PLATFORM and DISPLAY (null when
// unset): "xcb;wayland", X first and Wayland should X fail, when the user
// named none and DISPLAY is set; otherwise nothing, leaving Qt its choice.
std::optional<std::string> DisplayPlatformFor(const char* userPlatform, const char* display);

// Sets QT_QPA_PLATFORM as DisplayPlatformFor says. Called before the Qt
// application is made.
void ChooseDisplayPlatform();

// Whether the platform Qt will take has a display to open a window on, given
// QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY (null when unset): a platform
// the user names that needs no display (offscreen, minimal, vnc, linuxfb,
// eglfs: anything but xcb and wayland) has one, and so does a session where
// DISPLAY or WAYLAND_DISPLAY is set. Without any, Qt would abort the process.
bool HasDisplayFor(const char* userPlatform, const char* display, const char* waylandDisplay);
