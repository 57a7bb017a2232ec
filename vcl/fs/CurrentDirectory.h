#pragma once
// The process's current directory.

#include "RawName.h"

// Its absolute, canonical path; empty, with errno set, when it has none any
// more (removed while we were in it) or it cannot be read.
RawName CurrentDirectory();
