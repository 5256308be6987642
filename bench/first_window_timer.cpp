// Starts a program on the X display and reports the time until it maps its
// first top-level window, and its peak resident memory when it is stopped
// right after that.
//   first_window_timer PROGRAM [ARGS...]   prints "<milliseconds> <peak KiB>"
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_window_timer PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_window_timer: cannot open the X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    const int fd = ConnectionNumber(display);
    bool mapped = false;
    while (!mapped) {
        while (XPending(display) && !mapped) {
            XEvent event;
            XNextEvent(display, &event);
            mapped = event.type == MapNotify;
        }
        if (mapped)
            break;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval timeout{10, 0};
        if (select(fd + 1, &fds, nullptr, nullptr, &timeout) == 0) {
            std::fprintf(stderr, "first_window_timer: no window within 10 s\n");
            kill(child, SIGKILL);
            return 1;
        }
    }
    const auto shown = std::chrono::steady_clock::now();

    // Let the first paint finish before taking the memory figure.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double ms = std::chrono::duration<double, std::milli>(shown - start).count();
    std::printf("%.1f %ld\n", ms, usage.ru_maxrss);
    return 0;
}
