#pragma once

#include "Common/IVector2.h"
#include "Common/platform/Gfx.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

// Loading of the texture-array data files (the sprite atlas and the two font
// textures). A ".lz4" file is one raw LZ4 block of RGBA8 pixels, any other
// file the pixels themselves; every problem with a file is fatal, and so is
// a file whose bytes do not have the content hash its table gives.

// Loads the file and makes one texture-array image of it.
gfx::Image LoadTextureArrayFromFile(std::filesystem::path path, IVector2 size, uint64_t layers, uint64_t fileHash);

// Decodes the LZ4 block of the file into destination, which holds exactly
// expected bytes; ends the program when the block does not decode to that or
// the file's bytes do not hash to fileHash.
void decompressLz4File(std::filesystem::path const& path, void* destination, size_t expected, uint64_t fileHash);

// The device copies the pixels during the call; the caller keeps the buffer.
gfx::Image CreateTextureArrayFromData(IVector2 size, void const* pixels, uint64_t layers);
