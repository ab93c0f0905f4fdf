#pragma once

#include <functional>

struct pa_context;
struct pa_mainloop_api;
struct pa_threaded_mainloop;
struct pa_time_event;

namespace platform {

// One connection to the desktop's sound server, run on the client
// library's own thread. It connects in the background and, once a working
// connection is lost, tries again with a growing delay. Nothing here ever
// waits for the server: a server that stops answering only means that
// nothing sounds until it answers again.
class SoundServer
{
public:
    // Holds the library's lock. It is only ever held briefly by the
    // library's thread, never while the server is being waited for.
    class Locked
    {
    public:
        explicit Locked(SoundServer &server);
        ~Locked();
        Locked(const Locked &) = delete;
        Locked &operator=(const Locked &) = delete;

    private:
        pa_threaded_mainloop *m_loop;
    };

    // Called on the library's thread with the lock held: a connection is
    // ready to play; it has been lost; the first attempt has an answer,
    // whether there is a server with an output to play on.
    struct Listener
    {
        std::function<void(pa_context *)> ready;
        std::function<void()> lost;
        std::function<void(bool present)> firstAnswer;
    };

    // Starts connecting at once.
    explicit SoundServer(Listener listener);
    ~SoundServer();
    SoundServer(const SoundServer &) = delete;
    SoundServer &operator=(const SoundServer &) = delete;

    // With the lock held: the connection when it is ready, else null.
    pa_context *readyContext() const;
    pa_mainloop_api *api() const;

private:
    void connect();
    void stateChanged();
    void askForOutput();
    void retryLater();
    void dropContext();

    Listener m_listener;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_time_event *m_retry = nullptr;
    bool m_answered = false;    // the first answer has been given
    bool m_ready = false;
    int m_retryDelayMs = 0;
};

} // namespace platform
