// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and reports how long after its start a top-level window
// of each title given was mapped.
//   map_timer [--resident-after MS] TITLE... -- PROGRAM [ARGUMENTS...]
// Prints one line per title, "MILLISECONDS TITLE", in the order the windows
// came; with --resident-after, MS milliseconds after the last of them the
// program's resident memory, "KB kB resident"; then ends the program. It watches the root window's children, so it
// wants an X server without a window manager, which would map frames instead.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto GiveUpAfter = std::chrono::seconds(30);

xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    const auto cookie = xcb_intern_atom(x, 0, uint16_t(std::char_traits<char>::length(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(xcb_intern_atom_reply(x, cookie, nullptr), free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window's title as the program set it (UTF-8), or its plain name.
std::string title(xcb_connection_t* x, xcb_window_t window, xcb_atom_t netName, xcb_atom_t utf8)
{
    const std::pair<xcb_atom_t, xcb_atom_t> names[] = {{netName, utf8}, {XCB_ATOM_WM_NAME, XCB_ATOM_STRING}};
    for (const auto& [property, type] : names) {
        const auto cookie = xcb_get_property(x, 0, window, property, type, 0, 1024);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(xcb_get_property_reply(x, cookie, nullptr), free);
        if (reply && xcb_get_property_value_length(reply.get()) > 0)
            return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                    size_t(xcb_get_property_value_length(reply.get()))};
    }
    return {};
}

// The process's resident memory in kB (VmRSS), or -1.
long residentKb(pid_t process)
{
    std::unique_ptr<FILE, decltype(&fclose)> status(
        std::fopen(("/proc/" + std::to_string(process) + "/status").c_str(), "r"), fclose);
    char line[256];
    while (status && std::fgets(line, sizeof line, status.get())) {
        long kb = 0;
        if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1)
            return kb;
    }
    return -1;
}
}

int main(int argc, char** argv)
{
    std::vector<std::string> wanted;
    int program = 1;
    long residentAfterMs = -1;
    if (argc > 2 && std::string(argv[1]) == "--resident-after") {
        residentAfterMs = std::atol(argv[2]);
        program = 3;
    }
    for (; program < argc && std::string(argv[program]) != "--"; ++program)
        wanted.emplace_back(argv[program]);
    if (wanted.empty() || program + 1 >= argc) {
        std::fprintf(stderr, "usage: map_timer [--resident-after MS] TITLE... -- PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));
    const xcb_atom_t netName = atom(x, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(x, "UTF8_STRING");

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[program + 1], argv + program + 1);
        std::perror("map_timer: cannot start the program");
        _exit(127);
    }

    int status = 0;
    while (!wanted.empty() && Clock::now() - start < GiveUpAfter && waitpid(child, &status, WNOHANG) == 0) {
        pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
        poll(&fd, 1, 100);
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const Clock::time_point seen = Clock::now();
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                const std::string name = title(x, map->window, netName, utf8);
                for (auto it = wanted.begin(); it != wanted.end(); ++it) {
                    if (*it == name) {
                        std::printf("%.1f %s\n", std::chrono::duration<double, std::milli>(seen - start).count(),
                                    name.c_str());
                        wanted.erase(it);
                        break;
                    }
                }
            }
            free(event);
        }
    }
    if (wanted.empty() && residentAfterMs >= 0) {
        usleep(useconds_t(residentAfterMs * 1000));
        const long kb = residentKb(child);
        if (kb < 0)
            std::fprintf(stderr, "map_timer: the program's memory cannot be read\n");
        else
            std::printf("%ld kB resident\n", kb);
    }
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
    xcb_disconnect(x);
    for (const std::string& name : wanted)
        std::fprintf(stderr, "map_timer: no window \"%s\" was mapped\n", name.c_str());
    return wanted.empty() ? 0 : 1;
}
