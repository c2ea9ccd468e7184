#pragma once

#include <string>

// Verifies the written texture files against the manifest of the same run:
// every listed slice present, fixed sizes and hotspots kept, slices inside
// their layers and apart, padding and colour bleed in place, and each file
// decoding to exactly its byte count. Prints each fault; true when none.
bool checkAssets(std::string const& sliceList, std::string const& dataDir, std::string const& manifest);
