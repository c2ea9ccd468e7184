#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The game's texture files: one raw LZ4 block of RGBA8 pixels each. Gives
// the content hash of the bytes written, which the game checks them against.
bool writeLz4File(std::string const& path, std::vector<uint8_t> const& pixels, uint64_t& fileHash);
// Decodes a file to exactly `expected` bytes; returns the decoder's count
// (negative for a malformed block) through `decoded`.
bool readLz4File(std::string const& path, size_t expected, std::vector<uint8_t>& pixels, long long& decoded);
