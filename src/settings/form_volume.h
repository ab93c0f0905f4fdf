#pragma once

#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/label.h"
#include "platform/slider.h"

#include <memory>

// Options > Sound > Volume...: the music's and the effects' levels, 0 to
// 100 %. Each slider is heard as it moves; the effects slider, let go,
// plays a landing click at its level. Made once, kept for the whole run.
struct VolumeWindow
{
    // Declared first, so that its controls go before it.
    std::unique_ptr<platform::Dialog> window;
    std::unique_ptr<platform::Label> LabelMusic;
    std::unique_ptr<platform::Slider> SliderMusic;
    std::unique_ptr<platform::Label> LabelMusicPercent;
    std::unique_ptr<platform::Label> LabelEffects;
    std::unique_ptr<platform::Slider> SliderEffects;
    std::unique_ptr<platform::Label> LabelEffectsPercent;
    std::unique_ptr<platform::Button> CommandClose;
};
