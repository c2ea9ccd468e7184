#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The rows a query gives on a saved file, each row's columns joined by '|'
// and a NULL written as "NULL", read through a connection of its own. A file
// that cannot be opened gives the one row "cannot open"; a query that fails
// gives, after the rows it gave, one row with the error.
std::vector<std::string> savedRows(std::filesystem::path const& file, char const* sql);
