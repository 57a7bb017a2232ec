#pragma once
// A D-Bus session bus that has hung (its daemon stopped, or a stale socket
// whose server no longer reads) would hold the program at start for good:
// Qt's accessibility bridge connects to the bus while the first window is
// built, and the connection waits for the bus's answer without a time limit.
// The program therefore asks the bus first, the way every D-Bus connection
// begins, and goes on without D-Bus when it stays silent.

#include <chrono>
#include <string>
#include <string_view>

enum class TBusAnswer {
    Answers, // it answered the first line of the handshake
    Silent,  // it took the connection and said nothing in time
    Unknown, // nothing to ask: no socket to reach, or a kind of address not tried
};

// Asks the bus at `address` (the syntax of DBUS_SESSION_BUS_ADDRESS: entries
// "unix:path=..." or "unix:abstract=..." separated by ";", values
// %-escaped) as a client would: the first entry whose socket takes the
// connection is asked, within `timeout`. Other kinds of entry are skipped.
TBusAnswer AskSessionBus(std::string_view address, std::chrono::milliseconds timeout);

// Before the application object is made: when the session bus stays silent
// for `timeout`, points DBUS_SESSION_BUS_ADDRESS at no bus (so Qt gives up
// at once and screen readers cannot reach the program) and returns a line
// for the user saying so; returns nothing otherwise.
std::string
LeaveASilentSessionBusAside(std::chrono::milliseconds timeout = std::chrono::milliseconds(1500));
