// Records the private sound server's null sink for scripts/listen.sh: raw
// 16-bit stereo at 44100 Hz into one file, and beside it, every tenth of a
// second, how many frames have been recorded and when the last of them was
// played (the monotonic clock in microseconds less the recording's latency),
// so that the recording can be lined up with the game's log.
// It also plays silence for the whole recording (a null sink's monitor
// records nothing while no stream plays). "held": the silence asks for a
// latency of 20 ms and the recording for 10 ms, which holds the null sink
// there, as another program on a desktop may; "free": both at the
// library's default buffers, so the output runs at whatever the game asks.
// Usage: recorder <samples file> <times file> held|free; ends on SIGTERM.
#include "clock.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <time.h>

int main(int argc, char **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: recorder <samples file> <times file> held|free\n");
        return 2;
    }
    const int held = argv[3][0] == 'h';
    signal(SIGTERM, stop);
    signal(SIGINT, stop);
    const pa_sample_spec format = {PA_SAMPLE_S16LE, 44100, 2};
    const pa_buffer_attr attr = {(uint32_t)-1, (uint32_t)-1, (uint32_t)-1, (uint32_t)-1, 441 * 4};
    int error = 0;
    pa_simple *in = pa_simple_new(NULL, "listen", PA_STREAM_RECORD, "nullsink.monitor", "record", &format, NULL,
                                  held ? &attr : NULL, &error);
    if (!in) {
        fprintf(stderr, "recorder: %s\n", pa_strerror(error));
        return 1;
    }
    const pa_buffer_attr short_play = {(uint32_t)-1, 441 * 4 * 2, (uint32_t)-1, (uint32_t)-1, (uint32_t)-1};
    pa_simple *out = pa_simple_new(NULL, "listen", PA_STREAM_PLAYBACK, "nullsink", "silence", &format, NULL,
                                   held ? &short_play : NULL, &error);
    if (!out) {
        fprintf(stderr, "recorder: %s\n", pa_strerror(error));
        return 1;
    }
    FILE *samples = fopen(argv[1], "wb");
    FILE *times = fopen(argv[2], "w");
    if (!samples || !times)
        return 1;
    int16_t buffer[441 * 2];
    static const int16_t silence[441 * 2];
    long long frames = 0;
    for (int reads = 0; !stopping; ++reads) {
        if (pa_simple_read(in, buffer, sizeof buffer, &error) < 0
            || pa_simple_write(out, silence, sizeof silence, &error) < 0)
            break;
        const long long at = now_us();
        const pa_usec_t latency = pa_simple_get_latency(in, &error);
        frames += 441;
        fwrite(buffer, sizeof buffer, 1, samples);
        if (reads % 10 == 0)
            fprintf(times, "%lld %lld\n", frames, at - (long long)latency);
    }
    fclose(samples);
    fclose(times);
    pa_simple_free(in);
    pa_simple_free(out);
    return 0;
}
