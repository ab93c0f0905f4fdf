#pragma once

#include "engine/key_bindings.h"
#include "platform/platform.h"

#include <cstdint>
#include <memory>
#include <vector>

// The shell's dialog windows. Each is made the first time it is needed and
// kept for the rest of the run; showing and hiding keeps what it holds.

// A help page: fixed lines of text and, in a column at its right edge, the
// buttons Prev, Next and Close.
struct HelpPage
{
    // The window first: its controls go before it when the page is torn down.
    std::unique_ptr<platform::Dialog> window;
    std::vector<std::unique_ptr<platform::Label>> lines;
    std::unique_ptr<platform::Button> CommandPrev;
    std::unique_ptr<platform::Button> CommandNext;
    std::unique_ptr<platform::Button> CommandClose;
    // How the page was left: -1 Prev, 0 Close or the close box, 1 Next.
    std::int16_t m_iDir = 0;
    // The keys the Key Control page names.
    KeyBindings keys;
    bool padRows = false; // and the pad's buttons below them
};

struct AboutWindow
{
    std::unique_ptr<platform::Dialog> window;
    std::unique_ptr<platform::Label> LabelVersion;
    std::unique_ptr<platform::ImageView> ImageLogo;
    std::vector<std::unique_ptr<platform::Label>> credits;
    std::unique_ptr<platform::Label> LabelWeb;
    std::unique_ptr<platform::Label> LabelMail;
    std::unique_ptr<platform::Surface> Rule1;
    std::unique_ptr<platform::Surface> Rule2;
    std::unique_ptr<platform::Button> CommandClose;
};

struct SplashWindow
{
    std::unique_ptr<platform::Dialog> window;
    std::unique_ptr<platform::ImageView> ImageLogo;
    std::unique_ptr<platform::Timer> Timer1;
};
