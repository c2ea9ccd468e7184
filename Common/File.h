#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// A data file by path, read by mapping it into memory read-only. Any problem
// with a data file is fatal: the player is told to reinstall and the process
// ends through File::fatal, the one fatal path.
class File {
public:
    // Mapped bytes of a file. Nothing unmaps automatically: the owner calls unload.
    struct Loaded {
        void* data = nullptr;
        size_t size = 0;

        void unload();
    };

    explicit File(std::filesystem::path const& path) : path(path) {}

    // expectedSize 0 maps the whole file. A longer file is accepted and only
    // its first expectedSize bytes are mapped; a shorter one is fatal.
    Loaded load(size_t expectedSize = 0) const;
    // As load(), but gives back what went wrong instead of ending the
    // program: empty when the file is mapped into `loaded`.
    std::string tryLoad(Loaded& loaded, size_t expectedSize = 0) const;

    // Reports on standard error, runs the exit steps (ExitSteps.h), shows an
    // alert, then exits with status 1. Main thread.
    [[noreturn]] static void fatal(std::filesystem::path const& path, std::string_view reason);

    // The data/ folder beside the executable.
    static std::filesystem::path bundlePath();
    // $XDG_DATA_HOME (or ~/.local/share) / organisation / application; not created here.
    static std::filesystem::path documentsPath(std::string_view organisation, std::string_view application);

    std::filesystem::path path;
};
