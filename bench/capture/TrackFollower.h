#pragma once

#include <cstddef>
#include <vector>

// Follows a movie's sound track through the stream the sound device played,
// piece by piece, for capture_sync: where the track is the device's stream
// resampled smoothly, each piece is found where the last one ended, and a cut
// or a hole shows as a piece found farther on or farther back than that.
struct TrackFollowed {
    bool found = false;   // the track's start was found in the stream
    size_t pieces = 0;    // pieces of the track followed (silent ones are not)
    size_t jumps = 0;     // pieces found apart from where the last one ended
    double largest = 0;   // the largest of those jumps, in frames
    double meanMatch = 0; // how alike the pieces and the stream are, up to 1
};

// Both one channel at the same sample rate, the track from its first packet.
TrackFollowed followTrack(std::vector<float> const& track, std::vector<float> const& stream);
