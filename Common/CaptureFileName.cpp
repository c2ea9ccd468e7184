/*
 * Finds a free numbered name by asking the file system about one candidate after another; it
 * creates nothing, so a second call before the file exists gives the same name.
 */
#include "Common/CaptureFileName.h"

#include <fmt/format.h>

std::optional<std::filesystem::path> captureFileName(std::filesystem::path const& launchDir,
                                                     std::string_view argument) {
    // An absolute argument replaces the launch folder when joined.
    std::filesystem::path const full = launchDir / std::filesystem::path(argument);
    std::filesystem::path const folder = full.parent_path();
    std::string const stem = full.stem().string();
    std::string const extension = full.extension().string();
    for (int n = 1; n <= 9999; ++n) {
        std::filesystem::path candidate = folder / fmt::format("{}{:04}{}", stem, n, extension);
        std::error_code ec;
        std::filesystem::file_status const status = std::filesystem::status(candidate, ec);
        if (ec || status.type() == std::filesystem::file_type::not_found)
            return candidate;
    }
    return std::nullopt;
}
