#pragma once
// The one place where events reach the program's handlers. A failure that
// leaves a handler is shown by the application's error box and the event loop
// goes on; Qt never sees an exception. With no application object, the
// failure is written to the standard error instead.

#include "Types.h"

void DispatchEvent(const TNotifyEvent& handler, TObject* sender);

// Runs any piece of program code under the same guard.
void DispatchGuarded(const std::function<void()>& action);

// The same guard for code that runs where no box may open (inside a paint):
// the failure is shown once control is back in the event loop.
void DispatchGuardedReportLater(const std::function<void()>& action);
