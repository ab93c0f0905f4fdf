/* What processes cost over a number of seconds:
 *   proc_counts SECONDS PID [PID...]
 * One line a process: "<pid> <cpu %> <voluntary switches/s> <involuntary switches/s>".
 * CPU is the process's own clock: utime + stime of all its threads, those
 * that ended in the window included. A voluntary switch is a thread going
 * to sleep, so a wake-up; involuntary ones come from other load. The
 * kernel counts switches per thread only: they are read every 100 ms, and
 * a thread that ends keeps what it was last seen with. */
#define _POSIX_C_SOURCE 200809L
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>

enum { kMostThreads = 512, kMostProcesses = 8 };

struct Thread
{
    long tid;
    long long voluntary0, involuntary0; /* when first seen; 0 for one born in the window */
    long long voluntary, involuntary;   /* when last seen */
};

struct Process
{
    pid_t pid;
    clockid_t clock;
    double cpu0, cpu; /* at the start, and when last read */
    struct Thread threads[kMostThreads];
    int threadCount;
};

static double seconds(clockid_t clock)
{
    struct timespec t;
    if (clock_gettime(clock, &t) != 0)
        return -1;
    return t.tv_sec + t.tv_nsec / 1e9;
}

static int readSwitches(pid_t pid, long tid, long long *voluntary, long long *involuntary)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/task/%ld/status", (int)pid, tid);
    FILE *file = fopen(path, "r");
    if (!file)
        return 0;
    int found = 0;
    while (fgets(line, sizeof line, file)) {
        if (sscanf(line, "voluntary_ctxt_switches: %lld", voluntary) == 1)
            ++found;
        else if (sscanf(line, "nonvoluntary_ctxt_switches: %lld", involuntary) == 1)
            ++found;
    }
    fclose(file);
    return found == 2;
}

static void sample(struct Process *p, int first)
{
    const double cpu = seconds(p->clock);
    if (cpu >= 0) /* a process that ended keeps its last reading */
        p->cpu = cpu;
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)p->pid);
    DIR *tasks = opendir(path);
    if (!tasks)
        return;
    struct dirent *entry;
    while ((entry = readdir(tasks))) {
        if (entry->d_name[0] == '.')
            continue;
        const long tid = atol(entry->d_name);
        long long voluntary, involuntary;
        if (!readSwitches(p->pid, tid, &voluntary, &involuntary))
            continue;
        struct Thread *t = NULL;
        for (int i = 0; i < p->threadCount; ++i)
            if (p->threads[i].tid == tid)
                t = &p->threads[i];
        if (!t) {
            if (p->threadCount == kMostThreads)
                continue;
            t = &p->threads[p->threadCount++];
            *t = (struct Thread){tid, first ? voluntary : 0, first ? involuntary : 0, 0, 0};
        }
        t->voluntary = voluntary;
        t->involuntary = involuntary;
    }
    closedir(tasks);
}

int main(int argc, char **argv)
{
    if (argc < 3 || argc - 2 > kMostProcesses) {
        fprintf(stderr, "usage: proc_counts SECONDS PID [PID...]\n");
        return 2;
    }
    const double span = atof(argv[1]);
    const int count = argc - 2;
    static struct Process processes[kMostProcesses];
    for (int i = 0; i < count; ++i) {
        struct Process *p = &processes[i];
        p->pid = (pid_t)atol(argv[i + 2]);
        if (clock_getcpuclockid(p->pid, &p->clock) != 0) {
            fprintf(stderr, "proc_counts: no process %d\n", (int)p->pid);
            return 1;
        }
        sample(p, 1);
        p->cpu0 = p->cpu;
    }
    const double start = seconds(CLOCK_MONOTONIC);
    for (;;) {
        const double left = start + span - seconds(CLOCK_MONOTONIC);
        if (left <= 0)
            break;
        const double step = left < 0.1 ? left : 0.1;
        struct timespec pause = {(time_t)step, (long)((step - (time_t)step) * 1e9)};
        nanosleep(&pause, NULL);
        for (int i = 0; i < count; ++i)
            sample(&processes[i], 0);
    }
    const double wall = seconds(CLOCK_MONOTONIC) - start;
    for (int i = 0; i < count; ++i) {
        struct Process *p = &processes[i];
        sample(p, 0);
        const double cpu = p->cpu - p->cpu0;
        long long voluntary = 0, involuntary = 0;
        for (int j = 0; j < p->threadCount; ++j) {
            voluntary += p->threads[j].voluntary - p->threads[j].voluntary0;
            involuntary += p->threads[j].involuntary - p->threads[j].involuntary0;
        }
        printf("%d %.3f %.1f %.1f\n", (int)p->pid, 100 * cpu / wall, voluntary / wall,
               involuntary / wall);
    }
    return 0;
}
