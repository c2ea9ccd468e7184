#pragma once

#include <string>

// Writes every atlas layer and both font textures as PNG files over a
// checkerboard, for looking at the art.
bool writeContactSheets(std::string const& dataDir, std::string const& outDir);

// Writes the atlas slices whose names contain `filter`, enlarged `scale` times
// and laid out in rows in list order, as one PNG.
bool writeSliceSheet(std::string const& dataDir, std::string const& manifest, std::string const& filter, int scale,
                     std::string const& outPath);
