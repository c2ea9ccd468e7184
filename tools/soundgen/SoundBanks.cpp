#include "tools/soundgen/SoundBanks.h"

bool WriteSoundBanks(const std::vector<SoundRow>&, const std::filesystem::path&) {
    return true;
}
