#pragma once

#include "tools/soundgen/SoundLayout.h"

#include <filesystem>

// Writes game/data/SoundCatalogue.h, SoundTable.h and SoundTable.cpp under
// the given folder; files whose text is unchanged are left alone so that the
// game is not rebuilt for nothing.
bool WriteSoundTables(std::vector<SoundRow> const& rows, std::filesystem::path const& folder);
