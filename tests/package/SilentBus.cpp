// Stands for a D-Bus session that has hung: listens on the Unix socket named
// by its argument, takes every connection and never answers, until killed.

#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: silent_bus SOCKET_PATH\n");
        return 2;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(argv[1]) >= sizeof address.sun_path) {
        std::fprintf(stderr, "silent_bus: socket path too long\n");
        return 2;
    }
    std::strcpy(address.sun_path, argv[1]);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (listener < 0 ||
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 64) != 0) {
        std::perror("silent_bus");
        return 1;
    }
    std::vector<int> held; // open and unanswered, as a hung bus leaves them
    for (;;) {
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection >= 0)
            held.push_back(connection);
    }
}
