#include "SessionBus.h"

#include <base/FileDescriptor.h>
#include <base/HexDigit.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A value of an address entry with its %XX escapes undone; nothing when an
// escape is malformed.
std::optional<std::string> Unescaped(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            text += value[i];
            continue;
        }
        if (i + 2 >= value.size())
            return std::nullopt;
        const int high = HexDigitValue(value[i + 1]);
        const int low = HexDigitValue(value[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        text += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return text;
}

// The socket address of a "unix:path=" or "unix:abstract=" entry.
std::optional<std::pair<sockaddr_un, socklen_t>> UnixSocketOf(std::string_view entry) {
    constexpr std::string_view prefix = "unix:";
    if (entry.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    entry.remove_prefix(prefix.size());
    while (!entry.empty()) {
        const std::size_t comma = entry.find(',');
        const std::string_view pair = entry.substr(0, comma);
        entry = comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = pair.substr(0, equals);
        if (key != "path" && key != "abstract")
            continue;
        const std::optional<std::string> name = Unescaped(pair.substr(equals + 1));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const bool abstract = key == "abstract";
        // A path needs its terminating nul, an abstract name its leading one.
        const std::size_t room = sizeof address.sun_path - 1;
        if (!name || name->empty() || name->size() > room)
            return std::nullopt;
        std::memcpy(address.sun_path + (abstract ? 1 : 0), name->data(), name->size());
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + (abstract ? 1 : 0) +
                                   name->size() + (abstract ? 0 : 1));
        return std::make_pair(address, length);
    }
    return std::nullopt;
}

// Waits for `events` on `fd` for at most `timeout`; false when the time ran out.
bool WaitFor(int fd, short events, std::chrono::milliseconds timeout) {
    pollfd watched{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, static_cast<int>(timeout.count()));
        if (ready >= 0)
            return ready > 0;
        if (errno != EINTR)
            return true; // let the read or write below report the trouble
    }
}

std::optional<TBusAnswer> Ask(const sockaddr_un& address, socklen_t length,
                              std::chrono::milliseconds timeout) {
    const TFileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.Get() < 0)
        return std::nullopt;
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        if (errno != EAGAIN && errno != EINPROGRESS)
            return std::nullopt; // nothing listens there: a client tries the next entry
        if (!WaitFor(socket.Get(), POLLOUT, timeout))
            return TBusAnswer::Silent;
        int failure = 0;
        socklen_t size = sizeof failure;
        if (::getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &failure, &size) != 0 || failure != 0)
            return std::nullopt;
    }
    // A client opens with one nul byte, then its first line; a bus answers an
    // AUTH without a mechanism with the list of those it accepts.
    static constexpr char opening[] = "\0AUTH\r\n";
    if (::send(socket.Get(), opening, sizeof opening - 1, MSG_NOSIGNAL) != sizeof opening - 1)
        return TBusAnswer::Unknown;
    if (!WaitFor(socket.Get(), POLLIN, timeout))
        return TBusAnswer::Silent;
    char answer[64];
    return ::recv(socket.Get(), answer, sizeof answer, 0) > 0 ? TBusAnswer::Answers
                                                              : TBusAnswer::Unknown;
}

} // namespace

TBusAnswer AskSessionBus(std::string_view address, std::chrono::milliseconds timeout) {
    while (!address.empty()) {
        const std::size_t semicolon = address.find(';');
        const std::string_view entry = address.substr(0, semicolon);
        address = semicolon == std::string_view::npos ? std::string_view()
                                                      : address.substr(semicolon + 1);
        const auto socket = UnixSocketOf(entry);
        if (!socket)
            continue;
        if (const std::optional<TBusAnswer> answer = Ask(socket->first, socket->second, timeout))
            return *answer;
    }
    return TBusAnswer::Unknown;
}

std::string LeaveASilentSessionBusAside(std::chrono::milliseconds timeout) {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || AskSessionBus(address, timeout) != TBusAnswer::Silent)
        return {};
    // An address of no known kind: D-Bus refuses it at once.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    return "The D-Bus session bus does not answer: Brivane goes on without it, "
           "out of reach of screen readers.";
}
