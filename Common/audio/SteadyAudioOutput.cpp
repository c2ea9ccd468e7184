#include "Common/audio/SteadyAudioOutput.h"

#include <algorithm>
#include <cmath>

void SteadyAudioOutput::advanceTo(double now) {
    if (!source || now <= 0)
        return;
    // Rounded, not truncated: sixty steps of 1/60 s add up to a hair under or
    // over a second, and the frames must not drift from the clock.
    auto const due = uint64_t(std::llround(now * double(sampleRate)));
    piece.resize(2 * pieceFrames);
    while (taken < due) {
        uint64_t const count = std::min(pieceFrames, due - taken);
        source->refill(piece.data(), count);
        taken += count;
    }
}
