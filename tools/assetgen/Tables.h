#pragma once

#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/FontBaker.h"

#include <cstdint>
#include <string>
#include <vector>

// Writes the generated C++ tables (Slices, VariantTable and Fonts, .h and .cpp) under
// `folder`/game/data, with the content hash of each texture file as written
// (the fonts' in the order of fonts), and the plain-text manifest the check
// mode reads.
bool writeTables(std::string const& folder, Atlas const& atlas, uint64_t atlasHash, std::vector<BakedFont> const& fonts,
                 std::vector<uint64_t> const& fontHashes);
bool writeManifest(std::string const& path, Atlas const& atlas, std::vector<BakedFont> const& fonts);
