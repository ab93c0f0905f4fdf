/* Starts a program and reports, in seconds since its start, when its first
 * top-level window was mapped and when a window whose title contains a given
 * text was mapped; then leaves the program running and prints its pid.
 *   map_watch TITLE_PART TIMEOUT_S PROGRAM [ARGS...]
 * Output: "pid=<n> first=<s> main=<s>" (-1 where nothing was seen). */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>
#include <unistd.h>

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

static int titleHas(Display *display, Window window, const char *part)
{
    char *name = NULL;
    int found = 0;
    if (XFetchName(display, window, &name) && name) {
        found = strstr(name, part) != NULL;
        XFree(name);
    }
    return found;
}

/* A window may be gone by the time its title is asked for. */
static int ignoreErrors(Display *display, XErrorEvent *error)
{
    (void)display;
    (void)error;
    return 0;
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: map_watch TITLE_PART TIMEOUT_S PROGRAM [ARGS...]\n");
        return 2;
    }
    const char *part = argv[1];
    const double timeout = atof(argv[2]);
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "map_watch: no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = now();
    pid_t pid = fork();
    if (pid == 0) {
        /* The program must not hold our output open: whoever reads it waits for its end. */
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        close(quiet);
        close(ConnectionNumber(display));
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    double first = -1, main = -1;
    /* A title can be set after the map: mapped windows are asked again. */
    Window mapped[64];
    int mappedCount = 0;
    const int fd = ConnectionNumber(display);
    while (main < 0 && now() - start < timeout) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root) {
                const double at = now() - start;
                if (first < 0)
                    first = at;
                if (titleHas(display, event.xmap.window, part))
                    main = at;
                else if (mappedCount < 64)
                    mapped[mappedCount++] = event.xmap.window;
            }
        }
        for (int i = 0; i < mappedCount && main < 0; ++i)
            if (titleHas(display, mapped[i], part))
                main = now() - start;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        struct timeval wait = {0, 2000};
        select(fd + 1, &readable, NULL, NULL, &wait);
    }
    printf("pid=%d first=%.4f main=%.4f\n", (int)pid, first, main);
    return 0;
}
