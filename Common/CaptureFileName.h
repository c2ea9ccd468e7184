#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// The movie file for --capture NAME: NAME relative to the launch folder, with
// the first unused number from 0001 to 9999 between its stem and extension
// ("clip.mp4" gives "clip0001.mp4", then "clip0002.mp4"; a gap is filled).
// A name whose state cannot be told counts as unused. Nothing when all 9999
// are taken.
std::optional<std::filesystem::path> captureFileName(std::filesystem::path const& launchDir, std::string_view argument);
