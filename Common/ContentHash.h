#pragma once

#include <cstddef>
#include <cstdint>

// A 64-bit hash of a data file's bytes. The generators write it beside the
// file's description and the loaders compare, so that damage anywhere in a
// file is caught even where its decoder would take it. It is no defence
// against a file made to match on purpose.
uint64_t contentHash(void const* data, size_t size);
