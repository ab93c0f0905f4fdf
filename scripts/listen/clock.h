// What the listening tools share: the clock the game's sound log uses, and
// an end on SIGTERM or SIGINT that lets them close their files.
#include <signal.h>
#include <time.h>

static volatile sig_atomic_t stopping = 0;

static void stop(int sig)
{
    (void)sig;
    stopping = 1;
}

static long long now_us(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}
