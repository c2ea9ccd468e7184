#pragma once

#include "Common/File.h"
#include "Common/audio/SoundBankEntry.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <thread>

// The game's sounds: a generated table of entries plus the two bank files
// (all mono sounds end to end, all stereo sounds end to end) that open()
// loads and points the entries at. Opened once at start-up, where the
// decoding runs on threads of its own while the rest of start-up goes on;
// after that the table is read-only and shared by the main thread and the
// audio thread.
class SoundBank {
public:
    static constexpr uint32_t notFound = 0xffffffffu;
    static constexpr uint32_t oggFormat = 1;

    struct SoundBankFiles {
        std::filesystem::path mono;
        std::filesystem::path stereo;
    };

    uint32_t format;
    File::Loaded monoFile;
    File::Loaded stereoFile;
    int16_t* monoSamples = nullptr;
    int16_t* stereoSamples = nullptr;
    uint32_t monoBytes;
    uint32_t stereoBytes;
    SoundBankEntry* buffers;
    size_t bufferCount;
    uint32_t const* ids; // ascending, one per entry
    size_t idCount;

    SoundBank(uint32_t format, uint32_t monoBytes, uint32_t stereoBytes, SoundBankEntry* buffers, uint32_t const* ids,
              size_t count)
        : format(format),
          monoBytes(monoBytes),
          stereoBytes(stereoBytes),
          buffers(buffers),
          bufferCount(count),
          ids(ids),
          idCount(count) {}

    // Returns only when both banks are ready; a missing or damaged bank is fatal.
    void open(SoundBankFiles const& files);
    // open() in two halves: maps both files and starts decoding them on
    // threads of their own; then waits for them, points the entries at the
    // samples and reports the first problem, as open() would have, through
    // the fatal path. The mixer may be wired in between; nothing may play.
    void startOpening(SoundBankFiles const& files);
    void finishOpening();
    void close();
    uint32_t lookup(uint32_t id) const;

private:
    static constexpr int decodeParts = 2;
    struct Decode {
        std::thread thread;
        std::string failure; // why the part could not be decoded; read after the join
    };

    void joinDecodes();

    std::filesystem::path monoPath;
    std::filesystem::path stereoPath;
    std::string monoLoadFailure; // why a file could not be mapped, empty when it was
    std::string stereoLoadFailure;
    Decode monoDecodes[decodeParts];
    Decode stereoDecodes[decodeParts];
};

// Decodes one Ogg Vorbis bank into a newly allocated buffer of exactly
// expectedBytes; null on success, otherwise the reason it failed.
char const* decodeOgg(File::Loaded const& file, uint32_t channels, uint32_t expectedBytes, int16_t** samples);
// Decodes frames [firstFrame, endFrame) of such a bank into their place in
// `samples`, which holds the whole bank; several parts may run at once.
char const* decodeOggPart(File::Loaded const& file, uint32_t channels, uint32_t expectedBytes, int16_t* samples,
                          uint64_t firstFrame, uint64_t endFrame);
// Whether every page of an Ogg stream is whole: each where the one before
// ends, in sequence, with its checksum right. Only then is seeking in it safe.
bool pagesAreWhole(File::Loaded const& file);
