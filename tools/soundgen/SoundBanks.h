#pragma once

#include "tools/soundgen/SoundLayout.h"

#include <filesystem>

// Synthesises every sound and encodes the mono and the stereo bank as one
// Ogg Vorbis stream each, with fixed serial numbers so that every build
// writes the same bytes.
bool WriteSoundBanks(std::vector<SoundRow> const& rows, std::filesystem::path const& folder);
