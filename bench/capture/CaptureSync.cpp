#include "bench/capture/TrackFollower.h"
#include "tests/capture/MovieProbe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numeric>

// Reads a movie of play in which the machine gun was fired now and then, and
// prints how far each gunshot's sound lies from its muzzle flash: a flash is
// a picture with many more near-white pixels than the one before, its sound
// the first millisecond from 60 ms before to 40 ms after it that is four times
// as loud as the 60 ms before that. Then how the track fared: its holes, and
// the offsets at the start, in the middle and at the end; given the stream the
// sound device played (32-bit float stereo, as SDL's disk driver writes it),
// also whether the track follows it without a cut or a hole.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: capture_sync MOVIE [DEVICE_STREAM]\n");
        return 2;
    }
    std::vector<DecodedPicture> pictures = decodePictures(argv[1]);
    DecodedSound sound = decodeSound(argv[1]);
    if (pictures.size() < 2 || sound.left.empty()) {
        std::fprintf(stderr, "capture_sync: no pictures or no sound in '%s'\n", argv[1]);
        return 1;
    }
    // Loudness over one millisecond from time t.
    auto loudness = [&](double t) {
        size_t const width = size_t(sound.sampleRate) / 1000;
        double const at = (t - sound.start) * sound.sampleRate;
        if (at < 0 || size_t(at) + width > sound.left.size())
            return 0.0;
        double sum = 0;
        for (size_t i = size_t(at); i < size_t(at) + width; ++i)
            sum += double(sound.left[i]) * double(sound.left[i]);
        return std::sqrt(sum / double(width));
    };
    std::vector<int> offsets;
    double lastFlash = -1;
    for (size_t i = 1; i < pictures.size(); ++i) {
        double const t = pictures[i].time;
        if (pictures[i].brightPixels < pictures[i - 1].brightPixels + 50 || (lastFlash >= 0 && t - lastFlash < 0.5))
            continue;
        lastFlash = t;
        double before = 0;
        for (int ms = -120; ms < -60; ++ms)
            before += loudness(t + ms / 1000.0) / 60;
        double const threshold = std::max(0.015, 4 * before);
        int onset = -61;
        for (int ms = -60; ms <= 40 && onset < -60; ++ms)
            if (loudness(t + ms / 1000.0) > threshold)
                onset = ms;
        if (onset < -60) {
            std::printf("flash at %.3f s: no sound starts near it\n", t);
            continue;
        }
        offsets.push_back(onset);
        std::printf("flash at %.3f s: sound %+d ms\n", t, onset);
    }
    // Runs of exact zeros after the track's first sound (the game's own
    // stream opens with silence) and before its last packet (the encoder pads
    // it): nothing the game plays is that quiet, so each is a hole.
    size_t firstSound = 1024;
    while (firstSound < sound.left.size() && sound.left[firstSound] == 0.0f)
        ++firstSound;
    size_t const lastPacket = sound.left.size() > 1024 ? sound.left.size() - 1024 : 0;
    ZeroRuns const zeros = zeroRuns(sound.left, firstSound, lastPacket, 8);
    std::printf("%zu runs of 8 or more exact zeros from the first sound at %.3f s to the last packet", zeros.holes,
                sound.start + double(firstSound) / sound.sampleRate);
    if (zeros.holes > 0)
        std::printf(", the longest %.1f ms at %.3f s", double(zeros.longest) * 1000 / sound.sampleRate,
                    sound.start + double(zeros.longestStart) / sound.sampleRate);
    std::printf("\n");
    if (argc == 3) {
        std::ifstream in(argv[2], std::ios::binary);
        std::vector<char> const bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<float> device(bytes.size() / 8);
        for (size_t i = 0; i < device.size(); ++i)
            std::memcpy(&device[i], bytes.data() + 8 * i, sizeof(float));
        std::vector<float> const track(
            sound.left.begin() + std::min<std::ptrdiff_t>(1024, std::ptrdiff_t(sound.left.size())), sound.left.end());
        TrackFollowed const followed = followTrack(track, device);
        if (!followed.found)
            std::printf("the track's start is not in the device's stream\n");
        else
            std::printf("followed through the device's stream: %zu pieces of 1024 frames, %zu cuts or holes "
                        "(the largest %.0f frames), likeness %.3f\n",
                        followed.pieces, followed.jumps, followed.largest, followed.meanMatch);
    }
    double const frame = (pictures.back().time - pictures.front().time) / double(pictures.size() - 1) * 1000;
    if (offsets.empty()) {
        std::printf("no muzzle flash found; pictures every %.1f ms\n", frame);
        return 1;
    }
    // The offsets of the first, middle and last third of the shots.
    char const* const thirds[] = {"start", "middle", "end"};
    for (size_t third = 0; third < 3; ++third) {
        auto const from = offsets.begin() + std::ptrdiff_t(offsets.size() * third / 3);
        auto const to = offsets.begin() + std::ptrdiff_t(offsets.size() * (third + 1) / 3);
        if (from == to)
            continue;
        double const mean = double(std::accumulate(from, to, 0)) / double(to - from);
        auto const within = std::count_if(from, to, [&](int ms) { return std::abs(ms) <= frame; });
        std::printf("%s: %td shots, sound from %+d to %+d ms after its flash, %+.1f ms on average, %td within a "
                    "picture's time\n",
                    thirds[third], to - from, *std::min_element(from, to), *std::max_element(from, to), mean, within);
    }
    std::printf("%zu shots: sound from %+d to %+d ms after its flash; pictures every %.1f ms\n", offsets.size(),
                *std::min_element(offsets.begin(), offsets.end()), *std::max_element(offsets.begin(), offsets.end()),
                frame);
    return 0;
}
