#include "desktop/sound/sound_server.h"

#include "desktop/sound/sound_logging.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace platform {

namespace {

// The first retry soon after a loss, then less often: a server restarting
// is back within a few seconds, one that is gone costs a wake-up a second.
constexpr int kFirstRetryMs = 100;
constexpr int kLongestRetryMs = 1000;

} // namespace

SoundServer::Locked::Locked(SoundServer &server) : m_loop(server.m_loop)
{
    if (m_loop)
        pa_threaded_mainloop_lock(m_loop);
}

SoundServer::Locked::~Locked()
{
    if (m_loop)
        pa_threaded_mainloop_unlock(m_loop);
}

SoundServer::SoundServer(Listener listener) : m_listener(std::move(listener))
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return;
    pa_threaded_mainloop_set_name(m_loop, "zonko-sound");
    Locked lock(*this);
    if (pa_threaded_mainloop_start(m_loop) < 0) {
        qCWarning(lcSound) << "the sound thread could not start";
        return;
    }
    connect();
}

SoundServer::~SoundServer()
{
    if (!m_loop)
        return;
    {
        Locked lock(*this);
        if (m_retry)
            api()->time_free(m_retry);
        m_retry = nullptr;
        dropContext();
    }
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

pa_context *SoundServer::readyContext() const
{
    return m_ready ? m_context : nullptr;
}

pa_mainloop_api *SoundServer::api() const
{
    // No loop (the library could not make one): no sound, and nothing to time.
    return m_loop ? pa_threaded_mainloop_get_api(m_loop) : nullptr;
}

void SoundServer::connect()
{
    m_context = pa_context_new(api(), "Zonko Flarq");
    if (!m_context) {
        qCWarning(lcSound) << "no connection to the sound server could be made";
        retryLater();
        return;
    }
    pa_context_set_state_callback(
        m_context, [](pa_context *, void *self) { static_cast<SoundServer *>(self)->stateChanged(); }, this);
    // The desktop's server or none: a server is never started for the game.
    // A refusal may already have been reported through the state.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 && m_context)
        stateChanged();
}

void SoundServer::stateChanged()
{
    const pa_context_state_t state = pa_context_get_state(m_context);
    if (state == PA_CONTEXT_READY) {
        m_ready = true;
        m_retryDelayMs = 0;
        qCDebug(lcSound) << "connected to the sound server";
        if (!m_answered)
            askForOutput();
        if (m_listener.ready)
            m_listener.ready(m_context);
        return;
    }
    if (PA_CONTEXT_IS_GOOD(state))
        return;
    const bool wasReady = m_ready;
    m_ready = false;
    qCDebug(lcSound) << "no connection to the sound server:" << pa_strerror(pa_context_errno(m_context));
    dropContext();
    if (wasReady && m_listener.lost)
        m_listener.lost();
    if (!m_answered) {
        m_answered = true;
        if (m_listener.firstAnswer)
            m_listener.firstAnswer(false);
    }
    // The engine is made only when a server's socket is there: a server that
    // is not answering yet, or one that went, is looked for again.
    retryLater();
}

void SoundServer::askForOutput()
{
    pa_operation *op = pa_context_get_server_info(
        m_context,
        [](pa_context *, const pa_server_info *info, void *self) {
            auto *server = static_cast<SoundServer *>(self);
            if (server->m_answered)
                return;
            server->m_answered = true;
            const bool present = info && info->default_sink_name && *info->default_sink_name;
            if (server->m_listener.firstAnswer)
                server->m_listener.firstAnswer(present);
        },
        this);
    if (op)
        pa_operation_unref(op);
}

void SoundServer::retryLater()
{
    m_retryDelayMs = std::clamp(m_retryDelayMs * 2, kFirstRetryMs, kLongestRetryMs);
    timeval when;
    pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(m_retryDelayMs) * PA_USEC_PER_MSEC);
    m_retry = api()->time_new(
        api(), &when,
        [](pa_mainloop_api *api, pa_time_event *event, const timeval *, void *self) {
            auto *server = static_cast<SoundServer *>(self);
            api->time_free(event);
            server->m_retry = nullptr;
            server->connect();
        },
        this);
}

void SoundServer::dropContext()
{
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
    m_ready = false;
}

} // namespace platform
