#pragma once

#include <string>
#include <vector>

// The names of the atlas slices, "group::frame", in the list's order. Returns
// false (with a message on standard error) when the file cannot be read or a
// line is malformed.
bool readSliceList(std::string const& path, std::vector<std::string>& names);
