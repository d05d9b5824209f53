// Start-up to the first frame, without screenshots: starts a command and reads one pixel of
// the X screen every millisecond until it has the colour looked for, then prints the
// milliseconds since the start and leaves the command running. The X server answers a one-pixel
// read in microseconds, so the reading costs next to nothing beside a screenshot.
// Usage: first_frame <x> <y> <RRGGBB> <command> [arguments…]   (prints "<ms> <pid>")
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

long NowUs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000L + t.tv_nsec / 1000;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: first_frame <x> <y> <RRGGBB> <command> [arguments…]\n");
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const unsigned long want = std::strtoul(argv[3], nullptr, 16);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;
    const Window root = DefaultRootWindow(display);
    const long started = NowUs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    for (long waited = 0; waited < 30000000; waited = NowUs() - started) {
        XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
        const unsigned long pixel = image ? XGetPixel(image, 0, 0) & 0xFFFFFF : 0;
        if (image) XDestroyImage(image);
        if (pixel == want) {
            std::printf("%ld %d\n", (NowUs() - started) / 1000, int(pid));
            return 0;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) return 1;
        usleep(1000);
    }
    return 1;
}
