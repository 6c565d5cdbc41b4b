// map_timer.cpp: starts a program and times it from its start to the map of its first top-level
// window, as an X event, then reports its memory a moment later and ends it.
//
//   quorvale_map_timer [--settle MS] [--timeout MS] [--log FILE] -- PROGRAM [ARGUMENT...]
//
// Prints one line: "map_ms=… rss_kb=… anon_kb=… pss_kb=…" and exits 0, or says on standard
// error why no window came and exits 1. It watches the root window's children before it starts
// the program, so the map is seen as it happens rather than by polling; a window counts when it
// is not override-redirect (no menu or tooltip) and its _NET_WM_PID is the program's. Without a
// window manager a mapped child of the root is on the screen.
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int settleMs = 1000;
    int timeoutMs = 30000;
    const char* log = "/dev/null";
    char** command = nullptr;
};

[[noreturn]] void usage() {
    std::fputs("usage: quorvale_map_timer [--settle MS] [--timeout MS] [--log FILE] -- PROGRAM "
               "[ARGUMENT...]\n",
               stderr);
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--" && i + 1 < argc) {
            options.command = argv + i + 1;
            return options;
        }
        if (i + 1 >= argc) {
            usage();
        }
        if (arg == "--settle") {
            options.settleMs = std::atoi(argv[++i]);
        } else if (arg == "--timeout") {
            options.timeoutMs = std::atoi(argv[++i]);
        } else if (arg == "--log") {
            options.log = argv[++i];
        } else {
            usage();
        }
    }
    usage();
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The _NET_WM_PID a window carries, or 0.
pid_t windowPid(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom) {
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) < 4) {
        return 0;
    }
    return static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
}

pid_t start(const Options& options) {
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        const int log = open(options.log, O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        execvp(options.command[0], options.command);
        std::perror(options.command[0]);
        _exit(127);
    }
    return pid;
}

// A "Key: value kB" line's value from a /proc file, or -1.
long procField(pid_t pid, const char* file, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size() + 1, key + ":") == 0) {
            return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("quorvale_map_timer: cannot open the display\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = atom(connection, "_NET_WM_PID");
    xcb_flush(connection);

    const Clock::time_point started = Clock::now();
    const pid_t pid = start(options);
    const Clock::time_point deadline = started + std::chrono::milliseconds(options.timeoutMs);
    double mapMs = -1;
    pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (mapMs < 0 && Clock::now() < deadline && waitpid(pid, nullptr, WNOHANG) == 0) {
        poll(&events, 1, 10);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const Clock::time_point seen = Clock::now();
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                if (mapMs < 0 && !map->override_redirect &&
                    windowPid(connection, map->window, pidAtom) == pid) {
                    mapMs = std::chrono::duration<double, std::milli>(seen - started).count();
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection)) {
            break;
        }
    }
    long rss = -1;
    long anon = -1;
    long pss = -1;
    if (mapMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
        rss = procField(pid, "status", "VmRSS");
        anon = procField(pid, "status", "RssAnon");
        pss = procField(pid, "smaps_rollup", "Pss");
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    if (mapMs < 0) {
        std::fprintf(stderr, "quorvale_map_timer: %s mapped no window\n", options.command[0]);
        return 1;
    }
    std::printf("map_ms=%.2f rss_kb=%ld anon_kb=%ld pss_kb=%ld\n", mapMs, rss, anon, pss);
    return 0;
}
