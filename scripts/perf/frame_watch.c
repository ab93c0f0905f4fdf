/* Starts a program and reports, in seconds since its start, when the first
 * frame was drawn in its first top-level window and in a window whose title
 * contains a given text: the window mapped and its contents put on it (the
 * X server's DAMAGE extension tells when). Then it leaves the program
 * running and prints its pid.
 *   frame_watch TITLE_PART TIMEOUT_S PROGRAM [ARGS...]
 * Output: "pid=<n> first=<s> main=<s>" (-1 where nothing was seen). */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>
#include <unistd.h>

enum { kMostWindows = 256 };

struct Watched
{
    Window window;
    double mapped; /* -1 until mapped */
    double drawn;  /* the first contents after the map, -1 until then */
};

static struct Watched watched[kMostWindows];
static int watchedCount;

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

static struct Watched *find(Window window)
{
    for (int i = 0; i < watchedCount; ++i)
        if (watched[i].window == window)
            return &watched[i];
    return NULL;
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

/* A window may be gone by the time it is asked about. */
static int ignoreErrors(Display *display, XErrorEvent *error)
{
    (void)display;
    (void)error;
    return 0;
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: frame_watch TITLE_PART TIMEOUT_S PROGRAM [ARGS...]\n");
        return 2;
    }
    const char *part = argv[1];
    const double timeout = atof(argv[2]);
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "frame_watch: no display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        fprintf(stderr, "frame_watch: the X server has no DAMAGE extension\n");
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
    Window firstMapped = None;
    const int fd = ConnectionNumber(display);
    while (main < 0 && now() - start < timeout) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const double at = now() - start;
            if (event.type == CreateNotify && event.xcreatewindow.parent == root
                && watchedCount < kMostWindows) {
                /* Watched from its creation, so that no drawing comes before the watch. */
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
                watched[watchedCount++] = (struct Watched){event.xcreatewindow.window, -1, -1};
            } else if (event.type == MapNotify && event.xmap.event == root) {
                struct Watched *w = find(event.xmap.window);
                if (w && w->mapped < 0)
                    w->mapped = at;
                if (firstMapped == None)
                    firstMapped = event.xmap.window;
            } else if (event.type == damageEvent + XDamageNotify) {
                const XDamageNotifyEvent *damage = (const XDamageNotifyEvent *)&event;
                struct Watched *w = find(damage->drawable);
                if (w && w->mapped >= 0 && w->drawn < 0)
                    w->drawn = at;
                XDamageSubtract(display, damage->damage, None, None);
            }
        }
        for (int i = 0; i < watchedCount; ++i) {
            if (watched[i].drawn < 0)
                continue;
            if (watched[i].window == firstMapped)
                first = watched[i].drawn;
            if (main < 0 && titleHas(display, watched[i].window, part))
                main = watched[i].drawn;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        struct timeval wait = {0, 2000};
        select(fd + 1, &readable, NULL, NULL, &wait);
    }
    printf("pid=%d first=%.4f main=%.4f\n", (int)pid, first, main);
    return 0;
}
