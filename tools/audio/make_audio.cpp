// Makes the game's own audio: the five sound clips (assets/sounds/*.wav) and
// the nine looping music tracks (music/*.mp3), all synthesised here from
// nothing but arithmetic. Run through tools/audio/make_audio.sh, which builds
// these files and hands the tracks to lame for encoding.
//
// Every track is rendered as one exact loop of whole bars into a circular
// buffer, so notes and echoes that ring past the end come round to the start:
// the loop is periodic to the sample. The WAVE handed to the encoder is that
// loop with a short piece of its own tail before it and of its head after it,
// and the finished MP3 carries an ID3 note "LOOPSTART"/"LOOPLENGTH" in
// samples at the rate "LOOPRATE". Whatever delay the decoder adds, any stretch of LOOPLENGTH samples
// from the middle of that periodic signal repeats without a seam.

#include "clips.h"
#include "songs.h"
#include "writer.h"

#include <iostream>
#include <string>

using namespace makeaudio;

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::cerr << "usage: make_audio <sounds folder> <music folder> <scratch folder> [track file name]\n";
        return 2;
    }
    makeClips(argv[1]);
    for (const Song &s : songs())
        if (argc < 5 || std::string(argv[4]) == s.file)
            makeTrack(s, argv[2], argv[3]);
    return 0;
}
