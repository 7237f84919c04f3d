// SPDX-License-Identifier: MIT
// Starts one program and measures the time from its exec to the X server mapping its first
// window and to the program's first drawing in it, then, once it has settled, its
// resident memory.
// usage: startup_probe [--evict LIST] [--files OUT] PROGRAM
//   --evict LIST  first drop the page cache of the files listed (one path a line) with
//                 posix_fadvise, and say how much of them stayed cached (pages mapped by
//                 other running processes cannot be dropped)
//   --files OUT   write the files the shown program has mapped or open (one path a line)
// Prints: milliseconds to the map, milliseconds to the first drawing, resident kB, and with
// --evict the percentage still cached.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <set>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto mapTimeout = std::chrono::seconds(20);
constexpr auto settleTime = std::chrono::milliseconds(500);

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "startup_probe: %s\n", message.c_str());
    std::exit(1);
}

std::vector<std::string> readLines(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        fail("cannot read " + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

struct Pages {
    long long cached = 0;
    long long total = 0;
};

// Drops what the page cache holds of the file, then counts its pages still cached.
Pages evict(const std::string& path)
{
    Pages pages;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return pages;
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        void* map = mmap(nullptr, st.st_size, PROT_READ, MAP_SHARED, fd, 0);
        if (map != MAP_FAILED) {
            const long pageSize = sysconf(_SC_PAGESIZE);
            std::vector<unsigned char> resident((st.st_size + pageSize - 1) / pageSize);
            if (mincore(map, st.st_size, resident.data()) == 0) {
                pages.total = static_cast<long long>(resident.size());
                for (unsigned char r : resident)
                    pages.cached += r & 1;
            }
            munmap(map, st.st_size);
        }
    }
    close(fd);
    return pages;
}

bool regularFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The files the process has mapped (its binary, libraries, fonts, caches) or open.
std::set<std::string> filesOf(pid_t pid)
{
    std::set<std::string> files;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(" (deleted)") == std::string::npos
            && regularFile(line.substr(slash)))
            files.insert(line.substr(slash));
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && regularFile(target))
            files.insert(target.string());
    }
    return files;
}

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

bool exited(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

void end(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (exited(pid))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char* argv[])
{
    std::string evictList, filesOut, program;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--evict" && i + 1 < argc)
            evictList = argv[++i];
        else if (arg == "--files" && i + 1 < argc)
            filesOut = argv[++i];
        else if (program.empty() && arg.rfind("--", 0) != 0)
            program = arg;
        else
            fail("usage: startup_probe [--evict LIST] [--files OUT] PROGRAM");
    }
    if (program.empty())
        fail("usage: startup_probe [--evict LIST] [--files OUT] PROGRAM");

    Pages left;
    if (!evictList.empty()) {
        for (const std::string& path : readLines(evictList)) {
            const Pages pages = evict(path);
            left.cached += pages.cached;
            left.total += pages.total;
        }
    }

    // Every window mapped on the root is reported, so the program's first one is seen
    // however early it maps.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        fail("cannot open the display");
    // The program's drawing is seen through the Damage extension, on each window it makes.
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present)
        fail("the display has no Damage extension");
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, screen->root, XCB_CW_EVENT_MASK, &mask));
    if (error)
        fail("cannot watch the root window");

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        fail("cannot fork");
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }

    xcb_window_t mapped = XCB_NONE;
    bool painted = false;
    Clock::time_point shown, drawn;
    const int fd = xcb_get_file_descriptor(connection);
    while (!painted) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection);
            } else if (type == XCB_MAP_NOTIFY && mapped == XCB_NONE
                       && !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect) {
                shown = Clock::now();
                mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && mapped != XCB_NONE
                       && reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == mapped) {
                drawn = Clock::now();
                painted = true;
            }
            std::free(event);
        }
        if (painted)
            break;
        if (xcb_connection_has_error(connection))
            fail("lost the display");
        if (exited(pid))
            fail(program + " ended before it showed a window");
        if (Clock::now() - start > mapTimeout) {
            end(pid);
            fail(program + " showed and drew no window in time");
        }
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, 20);
    }

    std::this_thread::sleep_for(settleTime);
    const long resident = residentKilobytes(pid);
    if (!filesOut.empty()) {
        std::ofstream out(filesOut);
        for (const std::string& path : filesOf(pid))
            out << path << '\n';
    }
    end(pid);
    xcb_disconnect(connection);

    const auto milliseconds = [&](Clock::time_point at) {
        return std::chrono::duration<double, std::milli>(at - start).count();
    };
    std::printf("%.1f %.1f %ld", milliseconds(shown), milliseconds(drawn), resident);
    if (!evictList.empty())
        std::printf(" %.1f", left.total ? 100.0 * left.cached / left.total : 0.0);
    std::printf("\n");
    return 0;
}
