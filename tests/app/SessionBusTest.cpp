// Asking the session bus before start, against real sockets: one that answers
// as a bus does, one that takes the connection and says nothing, none at all.

#include "TempFolder.h"

#include <app/SessionBus.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A listening socket at `path` (or an abstract name when it starts with
// "@"); when `answers`, each connection is read once and answered the way a
// bus answers an AUTH without mechanism.
class FakeBus {
public:
    // The socket is bound and listening before the constructor returns, so a test can connect at
    // once. The thread starts last, when listener_ is already set.
    FakeBus(const std::string& path, bool answers) : answers_(answers) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socklen_t length = 0;
        if (path[0] == '@') {
            // An abstract name starts with a zero byte, which the cleared address already has in
            // place of the "@". The length must be exact, because each byte within it belongs to
            // the name: "@ab" counts as three bytes.
            std::memcpy(address.sun_path + 1, path.data() + 1, path.size() - 1);
            length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
        } else {
            std::strcpy(address.sun_path, path.c_str());
            length = sizeof address;
        }
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), length), 0);
        // The kernel completes connections up to this backlog without an accept. That is how a
        // silent bus takes a connection and says nothing.
        EXPECT_EQ(::listen(listener_, 8), 0);
        if (answers_)
            server_ = std::thread([this] { Serve(); });
    }
    // The shutdown ends an accept that is still waiting, so the join can return. The socket is
    // closed after the thread is done with it.
    ~FakeBus() {
        ::shutdown(listener_, SHUT_RDWR);
        if (server_.joinable())
            server_.join();
        ::close(listener_);
    }

private:
    // Serves a single connection and then ends, so a test can ask an answering bus once.
    void Serve() {
        const int connection = ::accept(listener_, nullptr, nullptr);
        // Reached when the destructor shuts the listener down before anyone has connected.
        if (connection < 0)
            return;
        char line[64];
        if (::recv(connection, line, sizeof line, 0) > 0) {
            // The size less one leaves out the closing zero byte, which is not part of the reply.
            static constexpr char reply[] = "REJECTED EXTERNAL\r\n";
            ::send(connection, reply, sizeof reply - 1, MSG_NOSIGNAL);
        }
        ::close(connection);
    }

    bool answers_;
    int listener_ = -1;
    std::thread server_;
};

class SessionBus : public ::testing::Test {
protected:
    std::string SocketPath(const char* name) const { return folder_.Path() + "/" + name; }
    TempFolder folder_;
};

} // namespace

TEST_F(SessionBus, ABusIsAskedThroughTheFirstEntryThatTakesTheConnection) {
    const FakeBus answering(SocketPath("answering"), true);
    const FakeBus silent(SocketPath("silent"), false);
    const std::string absent = "unix:path=" + SocketPath("absent");
    struct Case {
        std::string address;
        TBusAnswer expected;
    };
    // Entries are tried from left to right, and those that cannot be connected to are passed over:
    // absent, then silent gives Silent. Unknown means no entry took the connection, as with a "%"
    // that starts no full escape, a path longer than a socket address holds, or no path at all.
    const Case cases[] = {
        {"unix:path=" + SocketPath("answering"), TBusAnswer::Answers},
        {"unix:path=" + SocketPath("silent") + ",guid=0123", TBusAnswer::Silent},
        {absent, TBusAnswer::Unknown},
        {absent + ";unix:path=" + SocketPath("silent"), TBusAnswer::Silent},
        {"tcp:host=localhost,port=1;unix:path=" + SocketPath("silent"), TBusAnswer::Silent},
        {"tcp:host=localhost,port=1", TBusAnswer::Unknown},
        {"unix:path=" + SocketPath("%73ilent"), TBusAnswer::Silent}, // "%73" is "s"
        {"unix:path=" + SocketPath("silent%"), TBusAnswer::Unknown},
        {"unix:path=/" + std::string(200, 'x'), TBusAnswer::Unknown},
        {"", TBusAnswer::Unknown},
        {"unix:", TBusAnswer::Unknown},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.address);
        EXPECT_EQ(AskSessionBus(row.address, 200ms), row.expected);
    }
}

TEST_F(SessionBus, AnAbstractSocketIsAskedToo) {
    // Abstract names live outside the file system, so the temporary folder cannot keep two runs
    // apart; the process id does.
    const std::string name = "brivane-test-bus-" + std::to_string(::getpid());
    const FakeBus silent("@" + name, false);
    EXPECT_EQ(AskSessionBus("unix:abstract=" + name, 200ms), TBusAnswer::Silent);
}

TEST_F(SessionBus, OnlyASilentBusIsSetAside) {
    const FakeBus answering(SocketPath("answering"), true);
    const FakeBus silent(SocketPath("silent"), false);
    const char* before = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied, because the setenv calls below may overwrite the text that getenv points to.
    const std::string saved = before ? before : "";

    for (const std::string& address :
         {"unix:path=" + SocketPath("answering"), "unix:path=" + SocketPath("absent")}) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        // An empty result goes with an unchanged variable, both for a bus that answers and for one
        // that is absent.
        EXPECT_EQ(LeaveASilentSessionBusAside(200ms), "");
        EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), address);
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + SocketPath("silent")).c_str(), 1);
    EXPECT_NE(LeaveASilentSessionBusAside(200ms), "");
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");

    // A variable that was not set must be removed again, since an empty value is not the same as
    // none.
    if (before)
        ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    else
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}
