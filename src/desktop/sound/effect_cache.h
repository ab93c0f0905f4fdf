#pragma once

#include <QByteArray>

#include <cstdint>
#include <map>
#include <string>

struct pa_context;
struct pa_stream;

namespace platform {

// The game's clips in the sound server's sample cache: uploaded once per
// connection, then each effect is one request that the server plays and
// mixes by itself, with no stream to set up and nothing running between
// effects. A new clip cuts off the one still sounding.
// Every call is made with the sound server's lock held.
class EffectCache
{
public:
    EffectCache();
    ~EffectCache();
    EffectCache(const EffectCache &) = delete;
    EffectCache &operator=(const EffectCache &) = delete;

    // Adds a clip from a WAVE image; one that is not plain PCM is left out.
    void add(int clip, const QByteArray &waveImage);

    void upload(pa_context *context);
    void forget(); // the connection has gone, and the uploads with it
    void play(pa_context *context, int clip);

private:
    struct Clip
    {
        std::string name;
        QByteArray samples;
        std::uint8_t format = 0; // a pa_sample_format_t
        std::uint8_t channels = 0;
        std::uint32_t rate = 0;
        pa_stream *upload = nullptr;
        bool cached = false;
        EffectCache *cache = nullptr;
    };
    static void uploadStateChanged(pa_stream *stream, void *clip);
    static void endUpload(Clip &clip);

    void playNow(pa_context *context, const Clip &clip);

    std::map<int, Clip> m_clips;
    // A clip asked for while it was still on its way to the server plays
    // as soon as it arrives.
    int m_waiting = 0;
    // The server's index of the clip sounding last, and the plays asked for
    // and answered, so that a late answer about an earlier clip still cuts
    // that clip off.
    std::uint32_t m_sounding;
    std::uint64_t m_asked = 0;
    std::uint64_t m_answered = 0;
};

} // namespace platform
