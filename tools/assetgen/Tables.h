#pragma once

#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/FontBaker.h"

#include <string>
#include <vector>

// Writes the generated C++ tables (Slices, VariantTable and Fonts, .h and .cpp) under
// `folder`/game/data, and the plain-text manifest the check mode reads.
bool writeTables(std::string const& folder, Atlas const& atlas, std::vector<BakedFont> const& fonts);
bool writeManifest(std::string const& path, Atlas const& atlas, std::vector<BakedFont> const& fonts);
