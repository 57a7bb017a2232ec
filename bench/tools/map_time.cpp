// Times one start of a program to the moment the X server maps its window.
//
//   map_time TITLE FOLDER PROGRAM [ARGUMENT...]
//
// Listens to the root window's substructure before it starts PROGRAM in
// FOLDER, so that the map of the top-level window named TITLE arrives as an
// event, with no polling; prints "<seconds from the spawn to the map>
// <peak resident memory in kB>" and ends the program. Without a window
// manager the map is the program's own; run it under a bare Xvfb.

#include "XTiming.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

long PeakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

void Stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE FOLDER PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_time: no X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    // A round trip: the server listens before the program starts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, argv[2]);
    pid_t pid = 0;
    const double spawned = Now();
    if (const int error = posix_spawn(&pid, argv[3], &actions, nullptr, argv + 3, environ)) {
        std::fprintf(stderr, "map_time: cannot start %s: %s\n", argv[3], std::strerror(error));
        return 1;
    }
    posix_spawn_file_actions_destroy(&actions);

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const double received = Now();
        const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
        const xcb_window_t window =
            mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
        std::free(event);
        if (!mapped || WindowName(connection, window) != title)
            continue;
        std::printf("%.4f %ld\n", received - spawned, PeakResidentKb(pid));
        Stop(pid);
        xcb_disconnect(connection);
        return 0;
    }
    std::fprintf(stderr, "map_time: the X connection ended before %s was mapped\n", title.c_str());
    Stop(pid);
    return 1;
}
