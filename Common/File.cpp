#include "Common/File.h"

#include "Common/Error.h"
#include "Common/ExitSteps.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::string_view fatalTitle = "Missing or damaged data files";

}

void File::Loaded::unload() {
    if (data)
        munmap(data, size);
    data = nullptr;
    size = 0;
}

File::Loaded File::load(size_t expectedSize) const {
    Loaded loaded;
    std::string reason = tryLoad(loaded, expectedSize);
    if (!reason.empty())
        fatal(path, reason);
    return loaded;
}

std::string File::tryLoad(Loaded& loaded, size_t expectedSize) const {
    loaded = {};
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return "cannot be opened";
    // A folder opens fine but has no size to seek to.
    long fileSize = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        fileSize = std::ftell(f);
    if (fileSize < 0) {
        std::fclose(f);
        return "cannot be opened";
    }
    size_t const have = size_t(fileSize);
    size_t const n = expectedSize != 0 ? expectedSize : have;
    if (have < n) {
        std::fclose(f);
        return fmt::format("is {} bytes where {} were expected, so it is truncated or corrupt", have, n);
    }
    void* mapped = n == 0 ? MAP_FAILED : mmap(nullptr, n, PROT_READ, MAP_SHARED, fileno(f), 0);
    std::fclose(f);
    if (mapped == MAP_FAILED)
        return "cannot be mapped into memory";
    loaded = {mapped, n};
    return {};
}

void File::fatal(std::filesystem::path const& path, std::string_view reason) {
    std::string const message =
        fmt::format("{} {}.\n\n{}. Try reinstalling.", path.filename().string(), reason, fatalTitle);
    // Files are opened by bare name from the resource folder; say where that was.
    std::error_code ec;
    std::filesystem::path const full = std::filesystem::absolute(path, ec);
    std::string const line = fmt::format("{} ({})\n", message, (ec ? path : full).string());
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // Before the alert, which waits for the player: a movie being recorded is
    // complete by the time it shows.
    ExitSteps::run();
    Error::showFatal(fatalTitle, message);
    // _exit, not exit: the sound bank's decoders may still run, and static
    // destructors must not free what they write into.
    std::fflush(nullptr);
    _exit(1);
}

std::filesystem::path File::bundlePath() {
    std::error_code ec;
    std::filesystem::path const exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "data";
    return exe.parent_path() / "data";
}

std::filesystem::path File::documentsPath(std::string_view organisation, std::string_view application) {
    std::filesystem::path base;
    char const* xdg = std::getenv("XDG_DATA_HOME");
    // An empty or relative value is invalid and must be ignored.
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        char const* home = std::getenv("HOME");
        base = std::filesystem::path(home && home[0] ? home : ".") / ".local" / "share";
    }
    return base / organisation / application;
}
