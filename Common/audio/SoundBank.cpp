/*
 * Loads the mono and stereo bank files and points the table's entries at their 16-bit samples. Raw
 * banks are used where they are loaded; Ogg banks are first checked page by page, then decoded in
 * two halves into one allocated buffer. The decoding threads leave their results in sample buffers
 * and failure strings that are read only after joinDecodes, so startOpening must be followed by
 * finishOpening before an entry is used.
 */
#include "Common/audio/SoundBank.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <thread>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace {

std::filesystem::path withExtension(std::filesystem::path path, char const* extension) {
    return path.replace_extension(extension);
}

// The checksum of an Ogg page: CRC-32 of polynomial 0x04c11db7, unreflected,
// starting from zero.
std::array<uint32_t, 256> const& crcTable() {
    // A function-local static is initialised once even when the checking threads of both banks
    // arrive here together.
    static std::array<uint32_t, 256> const table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            // Entry i is the remainder of byte i shifted through the polynomial: 1 reaches the top
            // bit after seven shifts and the eighth leaves 0x04c11db7.
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                r = r & 0x80000000u ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    return table;
}

uint32_t readLittle32(uint8_t const* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Only picks the message for a bank whose pages already failed the check. stb_vorbis_close accepts
// null, so a failed open needs no branch.
bool opensAsVorbis(File::Loaded const& file) {
    int error = 0;
    stb_vorbis* decoder =
        stb_vorbis_open_memory(static_cast<unsigned char const*>(file.data), int(file.size), &error, nullptr);
    stb_vorbis_close(decoder);
    return decoder != nullptr;
}

} // namespace

bool pagesAreWhole(File::Loaded const& file) {
    auto const* bytes = static_cast<uint8_t const*>(file.data);
    std::array<uint32_t, 256> const& table = crcTable();
    size_t at = 0;
    uint32_t sequence = 0;
    while (at < file.size) {
        constexpr size_t headerSize = 27;
        if (file.size - at < headerSize || std::memcmp(bytes + at, "OggS", 4) != 0)
            return false;
        // The last header byte counts the entries of the segment table that follows it, so the
        // table needs a bounds check of its own before it is read.
        size_t segments = bytes[at + 26];
        if (file.size - at < headerSize + segments)
            return false;
        size_t size = headerSize + segments;
        // The table's bytes add up to the body length: entries 255, 255 and 10 make a page of 27 +
        // 3 + 520 = 550 bytes.
        for (size_t i = 0; i < segments; ++i)
            size += bytes[at + headerSize + i];
        // The first page must carry number 0, and each later one the next number, so a lost or
        // repeated page is noticed even when its checksum is right.
        if (file.size - at < size || readLittle32(bytes + at + 18) != sequence++)
            return false;
        uint32_t crc = 0;
        for (size_t i = 0; i < size; ++i) {
            uint8_t b = i >= 22 && i < 26 ? 0 : bytes[at + i]; // the checksum counts as zero
            crc = (crc << 8) ^ table[(crc >> 24) ^ b];
        }
        if (crc != readLittle32(bytes + at + 22))
            return false;
        at += size;
    }
    // An empty file has no bad page but is refused too.
    return at > 0;
}

char const* decodeOgg(File::Loaded const& file, uint32_t channels, uint32_t expectedBytes, int16_t** samples) {
    *samples = static_cast<int16_t*>(std::malloc(std::max<size_t>(expectedBytes, 1)));
    // Bytes to frames: 8 bytes of stereo are 4 samples, or 2 frames. The buffer belongs to the
    // caller even when decoding fails, and is released with std::free.
    uint64_t frames = expectedBytes / 2 / std::max<uint32_t>(channels, 1);
    return decodeOggPart(file, channels, expectedBytes, *samples, 0, frames);
}

char const* decodeOggPart(File::Loaded const& file, uint32_t channels, uint32_t expectedBytes, int16_t* samples,
                          uint64_t firstFrame, uint64_t endFrame) {
    int error = 0;
    // Every call opens its own decoder, so parts running at once share only the input bytes and
    // write to separate ranges.
    stb_vorbis* decoder =
        stb_vorbis_open_memory(static_cast<unsigned char const*>(file.data), int(file.size), &error, nullptr);
    if (!decoder)
        return "cannot be decoded";
    uint64_t expectedSamples = expectedBytes / 2;
    stb_vorbis_info info = stb_vorbis_get_info(decoder);
    // The stream length is in frames, so it is multiplied by the channels: 4000 bytes of stereo
    // must report 1000 frames. Checking before decoding keeps a bank that disagrees with the table
    // from filling the buffer.
    if (uint32_t(info.channels) != channels ||
        uint64_t(stb_vorbis_stream_length_in_samples(decoder)) * channels != expectedSamples) {
        stb_vorbis_close(decoder);
        return "does not match the generated code";
    }
    // The decoder seeks exactly: it decodes the frame before and overlaps it.
    if (firstFrame > 0 && !stb_vorbis_seek(decoder, unsigned(firstFrame))) {
        stb_vorbis_close(decoder);
        return "is truncated or corrupt";
    }
    // From here positions count single samples: stereo frames 500 to 1000 are samples 1000 to
    // 2000.
    uint64_t done = firstFrame * channels, end = endFrame * channels;
    while (done < end) {
        // The limit passed is in samples, which keeps this part out of the next one's range, but
        // the result is in frames. Zero before the end means the stream ran out early.
        int frames = stb_vorbis_get_samples_short_interleaved(decoder, int(channels), samples + done, int(end - done));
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
    // The table knows only the decoded size, which says nothing about the size of a compressed
    // file, so it is passed for raw banks alone.
    monoLoadFailure = File(monoPath).tryLoad(monoFile, ogg ? 0 : monoBytes);
    stereoLoadFailure = File(stereoPath).tryLoad(stereoFile, ogg ? 0 : stereoBytes);
    if (!ogg)
        return;
    // A bank whose pages are whole decodes as two halves at once, the second
    // seeking to its start. Any other is damaged, even where the decoder would
    // play through it, and whatever its headers claim. The pages are checked
    // on the first half's thread, which starts the second.
    auto start = [](Decode* parts, File::Loaded const& file, uint32_t channels, uint32_t bytes, int16_t* samples) {
        uint64_t frames = bytes / 2 / channels;
        auto decode = [&file, channels, bytes, samples](Decode& part, uint64_t first, uint64_t end) {
            if (char const* reason = decodeOggPart(file, channels, bytes, samples, first, end))
                part.failure = reason;
        };
        // The thread takes its own copy of decode because start returns while it is still running.
        // The file is held by reference, so the bank must stay in place until the join.
        parts[0].thread = std::thread([parts, frames, decode, &file] {
            if (!pagesAreWhole(file)) {
                parts[0].failure = opensAsVorbis(file) ? "is truncated or corrupt" : "cannot be decoded";
                return;
            }
            // With 1001 frames the parts are [0, 500) and [500, 1001); the odd frame goes to the
            // second.
            uint64_t const half = frames / 2;
            parts[1].thread = std::thread(decode, std::ref(parts[1]), half, frames);
            decode(parts[0], 0, half);
        });
    };
    // A bank that failed to load starts no thread; its message waits for finishOpening.
    if (monoLoadFailure.empty()) {
        monoSamples = static_cast<int16_t*>(std::malloc(std::max<size_t>(monoBytes, 1)));
        start(monoDecodes, monoFile, 1, monoBytes, monoSamples);
    }
    if (stereoLoadFailure.empty()) {
        stereoSamples = static_cast<int16_t*>(std::malloc(std::max<size_t>(stereoBytes, 1)));
        start(stereoDecodes, stereoFile, 2, stereoBytes, stereoSamples);
    }
}

void SoundBank::finishOpening() {
    joinDecodes();
    // As open() always has: a file that cannot be mapped before any decoding
    // problem, the mono bank before the stereo bank.
    if (!monoLoadFailure.empty())
        File::fatal(monoPath, monoLoadFailure);
    if (!stereoLoadFailure.empty())
        File::fatal(stereoPath, stereoLoadFailure);
    for (Decode const& part : monoDecodes)
        if (!part.failure.empty())
            File::fatal(monoPath, part.failure);
    for (Decode const& part : stereoDecodes)
        if (!part.failure.empty())
            File::fatal(stereoPath, part.failure);
    uint8_t const* monoBase;
    uint8_t const* stereoBase;
    // Decoded samples no longer need the compressed files. Raw entries point into the loaded files
    // themselves, which therefore stay loaded until close().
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
        // byteOffset counts bytes within the bank of the entry's channel count, hence the byte
        // pointer: offset 200 is sample 100.
        uint8_t const* base = entry.channels == 1 ? monoBase : stereoBase;
        entry.samples = reinterpret_cast<int16_t const*>(base + entry.byteOffset);
    }
}

// May be called again, as close() does after finishOpening: a joined thread is no longer joinable,
// nor is one that never started.
void SoundBank::joinDecodes() {
    // The first half's thread starts the second: joined first, it has.
    for (Decode* parts : {monoDecodes, stereoDecodes})
        for (int p = 0; p < decodeParts; ++p)
            if (parts[p].thread.joinable())
                parts[p].thread.join();
}

// The join comes first because the threads read the loaded files and write the buffers released
// here. Cleared pointers make a second call free only null.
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

// The position in ids is also the index into buffers. With ids 3, 7, 9, looking up 7 gives 1; 8
// stops at the 9 and gives notFound, and 10 reaches the end, which is tested before reading.
uint32_t SoundBank::lookup(uint32_t id) const {
    uint32_t const* end = ids + idCount;
    uint32_t const* found = std::lower_bound(ids, end, id);
    return found != end && *found == id ? uint32_t(found - ids) : notFound;
}
