#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The rows a query gives on a saved file, each row's columns joined by '|',
// read through a connection of its own; a query that fails gives one row
// with the error.
std::vector<std::string> savedRows(std::filesystem::path const& file, char const* sql);
