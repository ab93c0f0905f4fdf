// A bare client of the private sound server, for scripts/listen.sh: it
// uploads a short reference sound into the server's sample cache and plays
// it every two seconds, writing "bare <microseconds>" (the monotonic clock
// at each request) to its marks file. The recording's delay of these over
// the requests is the server's own latency, which the game's is measured
// against. The reference is 20 ms of 2 kHz at a third of full scale, with
// a 0.5 ms rise (analyse.cpp makes the same).
// Usage: bare <marks file>; ends on SIGTERM.
#include "clock.h"

#include <pulse/pulseaudio.h>

#include <math.h>
#include <signal.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>

enum { kRate = 44100, kFrames = kRate / 50 };
static pa_threaded_mainloop *loop;
static int16_t reference[kFrames];

static void wake(void *unused)
{
    (void)unused;
    pa_threaded_mainloop_signal(loop, 0);
}

static void context_changed(pa_context *c, void *u)
{
    (void)c;
    wake(u);
}

static void stream_changed(pa_stream *s, void *u)
{
    (void)s;
    wake(u);
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: bare <marks file>\n");
        return 2;
    }
    signal(SIGTERM, stop);
    signal(SIGINT, stop);
    for (int i = 0; i < kFrames; ++i) {
        const double rise = i < kRate / 2000 ? (double)i / (kRate / 2000) : 1.0;
        reference[i] = (int16_t)lround(rise * 10922.0 * sin(2 * M_PI * 2000.0 * i / kRate));
    }
    FILE *marks = fopen(argv[1], "a");
    loop = pa_threaded_mainloop_new();
    pa_context *context = pa_context_new(pa_threaded_mainloop_get_api(loop), "listen bare client");
    if (!marks || !context)
        return 1;
    pa_context_set_state_callback(context, context_changed, NULL);
    pa_threaded_mainloop_lock(loop);
    pa_threaded_mainloop_start(loop);
    pa_context_connect(context, NULL, PA_CONTEXT_NOAUTOSPAWN, NULL);
    while (pa_context_get_state(context) != PA_CONTEXT_READY) {
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) {
            fprintf(stderr, "bare: no server\n");
            return 1;
        }
        pa_threaded_mainloop_wait(loop);
    }
    const pa_sample_spec format = {PA_SAMPLE_S16LE, kRate, 1};
    pa_stream *upload = pa_stream_new(context, "listen-reference", &format, NULL);
    pa_stream_set_state_callback(upload, stream_changed, NULL);
    pa_stream_connect_upload(upload, sizeof reference);
    while (pa_stream_get_state(upload) == PA_STREAM_CREATING)
        pa_threaded_mainloop_wait(loop);
    pa_stream_write(upload, reference, sizeof reference, NULL, 0, PA_SEEK_RELATIVE);
    pa_stream_finish_upload(upload);
    while (pa_stream_get_state(upload) == PA_STREAM_READY)
        pa_threaded_mainloop_wait(loop);
    pa_threaded_mainloop_unlock(loop);

    while (!stopping) {
        usleep(2000000);
        pa_threaded_mainloop_lock(loop);
        const long long at = now_us();
        pa_operation *op = pa_context_play_sample(context, "listen-reference", NULL, PA_VOLUME_NORM, NULL, NULL);
        if (op)
            pa_operation_unref(op);
        pa_threaded_mainloop_unlock(loop);
        fprintf(marks, "bare %lld\n", at);
        fflush(marks);
    }
    pa_threaded_mainloop_stop(loop);
    return 0;
}
