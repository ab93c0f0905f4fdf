#!/usr/bin/env bash
# Rebuilds the game's sound clips (assets/sounds) and music tracks (music/)
# with the generator in tools/audio. Needs g++ and lame (Debian: lame); the
# game's build needs neither, because the results are kept in the repository.
# Optional argument: one track's file name, to remake only that track.
set -euo pipefail
cd "$(dirname "$0")/../.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
g++ -std=c++20 -O2 -Wall -Wextra -o "$scratch/make_audio" tools/audio/*.cpp
mkdir -p assets/sounds music
"$scratch/make_audio" assets/sounds music "$scratch" "$@"
