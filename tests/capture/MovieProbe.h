#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// What FFmpeg's own demuxer and decoders find in a movie file, for tests that
// check what the capture wrote.
struct MovieProbe {
    bool opened = false;
    std::string majorBrand; // "isom" for MPEG-4, "qt  " for QuickTime

    std::string videoCodec;
    std::string videoProfile;
    int width = 0;
    int height = 0;
    int videoDelay = -1; // frames the decoder holds back for reordering
    uint64_t videoPackets = 0;
    bool everyPtsIsDts = true;        // no packet is shown out of the order it is stored in
    uint64_t longestKeyGap = 0;       // most packets from one key frame to the next (or the end)
    double frameRate = 0;             // pictures a second, from their times
    int64_t videoBitRate = 0;         // bits a second, from what was stored
    std::vector<double> pictureTimes; // seconds, in file order

    std::string audioCodec;
    int channels = 0;
    int sampleRate = 0;
    int64_t audioBitRate = 0; // bits a second, from what was stored
    uint64_t audioPackets = 0;
};

MovieProbe probeMovie(std::filesystem::path const& file);

// The decoded audio's left channel and the time of its first sample.
struct DecodedSound {
    double start = 0;
    int sampleRate = 0;
    std::vector<float> left;
};
DecodedSound decodeSound(std::filesystem::path const& file);

// The runs of exact zeros among samples[from, to): how many reach `hole`
// samples, and the longest with the index of its first zero.
struct ZeroRuns {
    size_t holes = 0;
    size_t longest = 0;
    size_t longestStart = 0;
};
ZeroRuns zeroRuns(std::vector<float> const& samples, size_t from, size_t to, size_t hole);

// Each decoded picture's time, mean brightness (0 to 255), how many of its
// pixels are near white, and how far its mean colour leans to red and to blue
// (the mean colour differences, from -128 to 127).
struct DecodedPicture {
    double time = 0;
    double brightness = 0;
    uint64_t brightPixels = 0;
    double redness = 0;
    double blueness = 0;
};
std::vector<DecodedPicture> decodePictures(std::filesystem::path const& file);
