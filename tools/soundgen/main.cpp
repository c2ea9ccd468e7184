// soundgen: synthesises every sound of the game and writes the sound table.
//   soundgen tables GENERATED_DIR   the catalogue and table as C++
//   soundgen banks DATA_DIR         audio_mono.ogg and audio_stereo.ogg
//   soundgen check DATA_DIR         holds the written banks to what a player should hear
#include "tools/soundgen/SoundBanks.h"
#include "tools/soundgen/SoundCheck.h"
#include "tools/soundgen/SoundTables.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen tables|banks|check FOLDER\n");
        return 2;
    }
    std::vector<SoundRow> rows = LayOutSounds();
    std::string_view mode = argv[1];
    if (mode == "tables")
        return WriteSoundTables(rows, argv[2]) ? 0 : 1;
    if (mode == "banks")
        return WriteSoundBanks(rows, argv[2]) ? 0 : 1;
    if (mode == "check")
        return CheckSoundBanks(rows, argv[2]) ? 0 : 1;
    std::fprintf(stderr, "soundgen: unknown mode '%s'\n", argv[1]);
    return 2;
}
