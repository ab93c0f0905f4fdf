#pragma once

namespace platform {

// The game's sound effects, by clip number.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;
    virtual void playEffect(int clip) = 0;
};

} // namespace platform
