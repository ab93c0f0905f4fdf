#include "desktop/sound/sound_engine.h"

// The sound module's one entry point: the game loads the module when sound
// is first wanted and makes its engine through this. The number in the name
// is the version of AudioOutput it returns.
extern "C" __attribute__((visibility("default"))) platform::AudioOutput *zonkoflarq_make_sound_v2()
{
    return new platform::SoundEngine;
}
