#pragma once

#include <string>

// The game's five sound clips.
namespace makeaudio {

void makeClips(const std::string &folder);

} // namespace makeaudio
