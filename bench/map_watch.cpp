// Starts a program and reports how long it took until its first top-level
// window was mapped on the X display, how much processor time it had used by
// then (steadier than the wall clock on a busy machine), and its resident
// memory one second after that.
// It also reports when the window's content first reached the screen: the
// first drawing into the mapped window after the map, seen through the
// X Damage extension on the root window (Qt windows have no background the
// server would paint, so what is drawn there is the program's first paint).
// Output: "<wall milliseconds> <CPU milliseconds> <VmRSS in KiB> <first paint milliseconds>".
// Usage: map_watch PROGRAM [ARGS...]   (needs DISPLAY)
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double now()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

long residentKib(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", int(pid));
    FILE *f = std::fopen(path, "r");
    if (!f)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1)
            break;
    std::fclose(f);
    return kib;
}

// Time on the processor so far, summed over the process's threads.
double cpuMillis(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/task", int(pid));
    DIR *tasks = opendir(path);
    if (!tasks)
        return -1;
    double total = 0;
    while (dirent *entry = readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        char statPath[300];
        std::snprintf(statPath, sizeof statPath, "%s/%s/schedstat", path, entry->d_name);
        if (FILE *f = std::fopen(statPath, "r")) {
            unsigned long long nanos = 0;
            if (std::fscanf(f, "%llu", &nanos) == 1)
                total += nanos / 1e6;
            std::fclose(f);
        }
    }
    closedir(tasks);
    return total;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(20000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_watch PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_watch: cannot open display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // Map requests of top-level windows show up as MapNotify on the root.
    XSelectInput(display, root, SubstructureNotifyMask);
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "map_watch: the X server has no Damage extension\n");
        return 2;
    }
    // Drawing anywhere on the screen is reported here, as rectangles.
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);

    const double start = now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        std::fprintf(stderr, "map_watch: cannot run %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }

    const int fd = ConnectionNumber(display);
    double mapped = -1;
    double painted = -1;
    double cpu = -1;
    Window window = 0;
    while (painted < 0) {
        while (painted < 0 && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (mapped < 0 && event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
                mapped = now();
                cpu = cpuMillis(pid);
                window = event.xmap.window;
            } else if (mapped >= 0 && event.type == damageEvent + XDamageNotify) {
                const auto *damage = reinterpret_cast<const XDamageNotifyEvent *>(&event);
                // Anything drawn after the map inside the window's area.
                XWindowAttributes a;
                if (damage->area.width > 0 && XGetWindowAttributes(display, window, &a)) {
                    int x = 0;
                    int y = 0;
                    Window child;
                    XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
                    const bool inside = damage->area.x < x + a.width && damage->area.x + damage->area.width > x
                                        && damage->area.y < y + a.height && damage->area.y + damage->area.height > y;
                    if (inside)
                        painted = now();
                }
            }
        }
        if (painted >= 0)
            break;
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "map_watch: %s ended before showing a window\n", argv[1]);
            return 1;
        }
        if (now() - start > 30) {
            std::fprintf(stderr, "map_watch: %s showed no window in 30 s\n", argv[1]);
            stop(pid);
            return 1;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 50000};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }

    usleep(1000000);
    const long kib = residentKib(pid);
    stop(pid);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %ld %.1f\n", (mapped - start) * 1000.0, cpu, kib, (painted - start) * 1000.0);
    return 0;
}
