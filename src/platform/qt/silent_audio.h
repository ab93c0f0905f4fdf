#pragma once

#include "platform/audio_output.h"

namespace platform {

// Sound output that plays nothing, until the game has a player of its own.
class SilentAudio : public AudioOutput
{
public:
    void playEffect(int) override {}
};

} // namespace platform
