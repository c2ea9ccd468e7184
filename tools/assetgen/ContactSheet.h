#pragma once

#include <string>

// Writes every atlas layer and both font textures as PNG files over a
// checkerboard, for looking at the art.
bool writeContactSheets(std::string const& dataDir, std::string const& outDir);
