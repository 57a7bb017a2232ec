// Times one cleaning as its user gets it: from the key that confirms it, or
// the spawn of a program that asks nothing, to the kernel's last deletion
// event in the folder.
//
//   clean_time FOLDER COUNT SETUP CONFIRM PROGRAM [ARGUMENT...]
//
// Starts PROGRAM in FOLDER. When SETUP is "-", the clock starts at the spawn.
// Otherwise, once the top-level window "Brivane" maps, SETUP is typed into
// it (keys such as "Tab,Down,alt+n", through the XTEST extension, as a
// keyboard would), the box "Confirmation" is awaited, and the clock starts
// when CONFIRM is typed into it. It stops at the COUNT-th deletion in FOLDER,
// read through inotify, which sees both programs alike. Prints the seconds
// and ends the program. Run it on a bare Xvfb: no window manager moves the
// focus.

#include "XTiming.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "clean_time: %s\n", why.c_str());
    std::exit(1);
}

class TDisplay {
public:
    TDisplay() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            Fail("no X display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        RoundTrip();
    }
    ~TDisplay() { xcb_disconnect(connection_); }

    // Waits for the map of the top-level window named `title`.
    xcb_window_t AwaitMap(const std::string& title) {
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
            const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            const xcb_window_t window =
                mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            std::free(event);
            if (mapped && WindowName(connection_, window) == title)
                return window;
        }
        Fail("the X connection ended before " + title + " was mapped");
    }

    void Focus(xcb_window_t window) {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        RoundTrip();
    }

    // Types keys such as "Tab", "Down", "Return", "o" or "alt+n", one after
    // the other; `pause` between them lets the program take each.
    void Type(const std::string& keys, std::chrono::milliseconds pause) {
        std::stringstream list(keys);
        std::string key;
        while (std::getline(list, key, ',')) {
            const bool alt = key.rfind("alt+", 0) == 0;
            const xcb_keycode_t code = KeyCode(KeySym(alt ? key.substr(4) : key));
            const xcb_keycode_t altCode = KeyCode(0xffe9);
            if (alt)
                Fake(XCB_KEY_PRESS, altCode);
            Fake(XCB_KEY_PRESS, code);
            Fake(XCB_KEY_RELEASE, code);
            if (alt)
                Fake(XCB_KEY_RELEASE, altCode);
            xcb_flush(connection_);
            std::this_thread::sleep_for(pause);
        }
    }

private:
    void RoundTrip() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    static std::uint32_t KeySym(const std::string& name) {
        if (name == "Return")
            return 0xff0d;
        if (name == "Tab")
            return 0xff09;
        if (name == "Down")
            return 0xff54;
        if (name == "space")
            return 0x20;
        if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
            return static_cast<std::uint32_t>(name[0]);
        Fail("unknown key " + name);
    }

    xcb_keycode_t KeyCode(std::uint32_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
            xcb_get_keyboard_mapping_reply(
                connection_,
                xcb_get_keyboard_mapping(connection_, setup->min_keycode,
                                         static_cast<std::uint8_t>(count)),
                nullptr),
            &std::free);
        if (!mapping)
            Fail("no keyboard mapping");
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int perCode = mapping->keysyms_per_keycode;
        for (int code = 0; code < count; ++code) {
            if (syms[code * perCode] == keysym)
                return static_cast<xcb_keycode_t>(setup->min_keycode + code);
        }
        Fail("no key for keysym " + std::to_string(keysym));
    }

    void Fake(std::uint8_t type, xcb_keycode_t code) {
        xcb_test_fake_input(connection_, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
};

pid_t Spawn(const char* folder, char** argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder);
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ))
        Fail(std::string("cannot start ") + argv[0] + ": " + std::strerror(error));
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The moment of the `count`-th deletion in the folder `watch` watches.
double AwaitDeletions(int watch, long count) {
    alignas(inotify_event) char buffer[1 << 16];
    long deleted = 0;
    while (deleted < count) {
        const ssize_t got = ::read(watch, buffer, sizeof buffer);
        if (got <= 0) {
            if (got < 0 && errno == EINTR)
                continue;
            Fail("cannot read the folder's events");
        }
        const double received = Now();
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->mask & IN_Q_OVERFLOW)
                Fail("inotify's queue overflowed: raise /proc/sys/fs/inotify/max_queued_events");
            if (event->mask & IN_DELETE)
                ++deleted;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        if (deleted >= count)
            return received;
    }
    return Now();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s FOLDER COUNT SETUP CONFIRM PROGRAM [ARGUMENT...]\n",
                     argv[0]);
        return 2;
    }
    const char* folder = argv[1];
    const long count = std::strtol(argv[2], nullptr, 10);
    const std::string setup = argv[3];
    const std::string confirm = argv[4];

    const int watch = ::inotify_init1(IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, folder, IN_DELETE) < 0)
        Fail(std::string("cannot watch ") + folder + ": " + std::strerror(errno));

    double started = 0;
    pid_t pid = 0;
    std::optional<TDisplay> display;
    if (setup == "-") {
        started = Now();
        pid = Spawn(folder, argv + 5);
    } else {
        display.emplace();
        pid = Spawn(folder, argv + 5);
        display->Focus(display->AwaitMap("Brivane"));
        // The window maps with its list read; let its first paint go by.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        display->Type(setup, std::chrono::milliseconds(50));
        display->AwaitMap("Confirmation");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        started = Now();
        display->Type(confirm, std::chrono::milliseconds(0));
    }
    const double ended = AwaitDeletions(watch, count);
    std::printf("%.4f\n", ended - started);
    if (setup != "-")
        ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return 0;
}
