#pragma once
// Waiting for the window to take in what another thread changed on disk.

#include <functional>

// Lets the event loop run until `holds` does, two seconds at most; returns
// whether it does.
bool Eventually(const std::function<bool()>& holds);
