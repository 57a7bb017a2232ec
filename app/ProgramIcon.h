#pragma once
// The program's icon, from its pixels kept unencoded in the program's
// resources: decoding an image file at start-up would first have Qt look
// through its image plug-ins, a few milliseconds before the window shows.
// The pixels are those of packaging/icons/brivane-48.png, which the desktop
// uses; a test keeps the two the same.

#include <QIcon>

QIcon ProgramIcon();
