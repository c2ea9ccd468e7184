#include "Common/audio/SoundBank.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace {

std::filesystem::path withExtension(std::filesystem::path path, char const* extension) {
    return path.replace_extension(extension);
}

} // namespace

char const* decodeOgg(File::Loaded const& file, uint32_t channels, uint32_t expectedBytes, int16_t** samples) {
    *samples = nullptr;
    int error = 0;
    stb_vorbis* decoder =
        stb_vorbis_open_memory(static_cast<unsigned char const*>(file.data), int(file.size), &error, nullptr);
    if (!decoder)
        return "cannot be decoded";
    uint64_t expectedSamples = expectedBytes / 2;
    stb_vorbis_info info = stb_vorbis_get_info(decoder);
    if (uint32_t(info.channels) != channels ||
        uint64_t(stb_vorbis_stream_length_in_samples(decoder)) * channels != expectedSamples) {
        stb_vorbis_close(decoder);
        return "does not match the generated code";
    }
    *samples = static_cast<int16_t*>(std::malloc(std::max<size_t>(expectedBytes, 1)));
    uint64_t done = 0;
    while (done < expectedSamples) {
        int frames = stb_vorbis_get_samples_short_interleaved(decoder, int(channels), *samples + done,
                                                              int(expectedSamples - done));
        if (frames <= 0) {
            stb_vorbis_close(decoder);
            return "is truncated or corrupt";
        }
        done += uint64_t(frames) * channels;
    }
    stb_vorbis_close(decoder);
    return nullptr;
}

void SoundBank::open(SoundBankFiles const& files) {
    startOpening(files);
    finishOpening();
}

void SoundBank::startOpening(SoundBankFiles const& files) {
    char const* extension = format == oggFormat ? ".ogg" : ".raw";
    monoPath = withExtension(files.mono, extension);
    stereoPath = withExtension(files.stereo, extension);
    // A raw bank shorter than the table is refused by the loader's size check.
    bool ogg = format == oggFormat;
    monoLoadFailure = File(monoPath).tryLoad(monoFile, ogg ? 0 : monoBytes);
    stereoLoadFailure = File(stereoPath).tryLoad(stereoFile, ogg ? 0 : stereoBytes);
    if (!ogg)
        return;
    if (monoLoadFailure.empty())
        monoDecoder = std::thread([this] {
            if (char const* reason = decodeOgg(monoFile, 1, monoBytes, &monoSamples))
                monoFailure = reason;
        });
    if (stereoLoadFailure.empty())
        stereoDecoder = std::thread([this] {
            if (char const* reason = decodeOgg(stereoFile, 2, stereoBytes, &stereoSamples))
                stereoFailure = reason;
        });
}

void SoundBank::finishOpening() {
    joinDecodes();
    // As open() always has: a file that cannot be mapped before any decoding
    // problem, the mono bank before the stereo bank.
    if (!monoLoadFailure.empty())
        File::fatal(monoPath, monoLoadFailure);
    if (!stereoLoadFailure.empty())
        File::fatal(stereoPath, stereoLoadFailure);
    if (!monoFailure.empty())
        File::fatal(monoPath, monoFailure);
    if (!stereoFailure.empty())
        File::fatal(stereoPath, stereoFailure);
    uint8_t const* monoBase;
    uint8_t const* stereoBase;
    if (format == oggFormat) {
        monoFile.unload();
        stereoFile.unload();
        monoBase = reinterpret_cast<uint8_t const*>(monoSamples);
        stereoBase = reinterpret_cast<uint8_t const*>(stereoSamples);
    } else {
        monoBase = static_cast<uint8_t const*>(monoFile.data);
        stereoBase = static_cast<uint8_t const*>(stereoFile.data);
    }
    for (size_t i = 0; i < bufferCount; ++i) {
        SoundBankEntry& entry = buffers[i];
        uint8_t const* base = entry.channels == 1 ? monoBase : stereoBase;
        entry.samples = reinterpret_cast<int16_t const*>(base + entry.byteOffset);
    }
}

void SoundBank::joinDecodes() {
    if (monoDecoder.joinable())
        monoDecoder.join();
    if (stereoDecoder.joinable())
        stereoDecoder.join();
}

void SoundBank::close() {
    joinDecodes();
    monoFile.unload();
    stereoFile.unload();
    std::free(monoSamples);
    std::free(stereoSamples);
    monoSamples = nullptr;
    stereoSamples = nullptr;
    for (size_t i = 0; i < bufferCount; ++i)
        buffers[i].samples = nullptr;
}

uint32_t SoundBank::lookup(uint32_t id) const {
    uint32_t const* end = ids + idCount;
    uint32_t const* found = std::lower_bound(ids, end, id);
    return found != end && *found == id ? uint32_t(found - ids) : notFound;
}
