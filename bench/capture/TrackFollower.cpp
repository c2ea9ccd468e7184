#include "bench/capture/TrackFollower.h"

#include "Common/platform/SampleRate.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The track is followed a piece at a time, each compared with the stream over
// itself and the piece after it.
constexpr size_t Piece = 1024;
constexpr size_t Window = 2 * Piece;
// How far from where it should be a piece is looked for, in frames. The
// capture's stretch changes by at most about a hundredth from one piece to
// the next, which moves a piece by up to a dozen frames, and a loud shot
// blurs where it fits by as much again: more than 1.5 ms is a jump.
constexpr int Search = 96;
constexpr double JumpFrames = 64;
// A piece that fits nowhere near is looked for this far either way (0.1 s),
// and taken there when it fits this well.
constexpr double Wide = SampleRate / 10.0;
constexpr double Lost = SampleRate;
constexpr double Sure = 0.85;
// Paces tried for a piece that fits badly: up to 6 % either way.
constexpr int PaceSteps = 6;
constexpr double PaceStep = 0.01;
// Quieter windows than this are silence, which matches anything.
constexpr double Quiet = 1e-4;
// Where the track's second look is taken to learn the stream's pace, in
// frames after the first, near enough that the next shot of a burst of
// gunfire is not within reach; the pace is looked for this much either way.
constexpr size_t PaceSpan = SampleRate;
constexpr double PaceLeeway = 0.15;

double sampleAt(std::vector<float> const& stream, double x) {
    if (x < 0 || x + 1 >= double(stream.size()))
        return 0;
    size_t const i = size_t(x);
    double const f = x - double(i);
    return stream[i] * (1 - f) + stream[i + 1] * f;
}

// How alike the track's window from frame j and the stream's from x are,
// the stream taken `pace` frames for each of the track's; every `stride`-th
// frame counts.
double match(std::vector<float> const& track, size_t j, std::vector<float> const& stream, double x, double pace,
             size_t stride = 1) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < Window; i += stride) {
        double const a = track[j + i];
        double const b = sampleAt(stream, x + pace * double(i));
        ab += a * b;
        aa += a * a;
        bb += b * b;
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

bool quiet(std::vector<float> const& track, size_t j) {
    double sum = 0;
    for (size_t i = 0; i < Window; ++i)
        sum += double(track[j + i]) * track[j + i];
    return std::sqrt(sum / Window) < Quiet;
}

// The best place for the track's window from j in the stream between from
// and to: coarsely on every fourth frame, then frame by frame around it.
double findIn(std::vector<float> const& track, size_t j, std::vector<float> const& stream, double from, double to,
              double pace, double* how = nullptr) {
    double best = from;
    double bestMatch = -2;
    for (double x = std::max(from, 0.0); x <= to; x += 4) {
        double const m = match(track, j, stream, x, pace, 4);
        if (m > bestMatch) {
            bestMatch = m;
            best = x;
        }
    }
    double const around = best;
    for (double x = around - 4; x <= around + 4; x += 1) {
        double const m = match(track, j, stream, x, pace);
        if (x == around - 4 || m > bestMatch) {
            bestMatch = m;
            best = x;
        }
    }
    if (how)
        *how = bestMatch;
    return best;
}

// How well the track's window from j fits the stream near `expected`: the
// best frame within the search, but `expected` itself when that fits as
// well (a tone repeats within the search), to a fraction of a frame.
struct Fit {
    double offset = 0;
    double match = 0;
    double atExpected = 0;
    double pace = 1;
};

Fit fitNear(std::vector<float> const& track, size_t j, std::vector<float> const& stream, double expected, double pace) {
    double around[2 * Search + 1];
    int best = 0;
    for (int d = -Search; d <= Search; ++d) {
        around[d + Search] = match(track, j, stream, expected + d, pace);
        if (around[d + Search] > around[best + Search])
            best = d;
    }
    Fit fit{double(best), around[best + Search], around[Search], pace};
    if (fit.match - fit.atExpected < 0.01)
        return {0, fit.atExpected, fit.atExpected, pace};
    if (best > -Search && best < Search) {
        double const l = around[best - 1 + Search], c = around[best + Search], r = around[best + 1 + Search];
        if (l - 2 * c + r < 0)
            fit.offset += 0.5 * (l - r) / (l - 2 * c + r);
    }
    return fit;
}

} // namespace

TrackFollowed followTrack(std::vector<float> const& track, std::vector<float> const& stream) {
    TrackFollowed followed;
    size_t first = 0;
    while (first + Window <= track.size() && quiet(track, first))
        first += Piece;
    if (first + Window > track.size() || stream.size() < Window)
        return followed;
    // The track begins a few seconds into the stream at most, at a pace of
    // a tenth either way.
    double fit = 0;
    double x = 0;
    double start = 1;
    for (double tried : {0.9, 0.95, 1.0, 1.05, 1.1}) {
        double how = 0;
        double const at =
            findIn(track, first, stream, 0, std::min(double(stream.size()), 10.0 * SampleRate), tried, &how);
        if (how > fit) {
            fit = how;
            x = at;
            start = tried;
        }
    }
    if (fit < 0.5)
        return followed;
    followed.found = true;
    // The stream's pace against the track's, from a second look farther on.
    double pace = start;
    size_t later = first + PaceSpan;
    while (later + Window <= track.size() && quiet(track, later))
        later += Piece;
    if (later + Window <= track.size()) {
        double const span = double(later - first);
        double const at = findIn(track, later, stream, x + span * (1 - PaceLeeway), x + span * (1 + PaceLeeway), start);
        pace = (at - x) / span;
    }
    double matched = 0;
    std::vector<std::pair<double, double>> recent; // where pieces were found: track frame, stream frame
    int lost = 0;                                  // pieces in a row that fit nowhere
    for (size_t j = first + Piece; j + Window <= track.size(); j += Piece) {
        double const expected = x + pace * Piece;
        if (quiet(track, j)) {
            x = expected;
            continue;
        }
        Fit fit = fitNear(track, j, stream, expected, pace);
        double const atExpected = fit.atExpected;
        // A piece that fits badly may be stretched otherwise than the pace
        // so far says, or lie farther away: a cut or a hole.
        for (int k = -PaceSteps; k <= PaceSteps && fit.match < Sure; ++k) {
            Fit other = fitNear(track, j, stream, expected, pace * (1 + k * PaceStep));
            if (other.match > fit.match + 0.05)
                fit = other;
        }
        if (fit.match < Sure) {
            // Lost for a while: a jump beyond the wide search, looked for a
            // second either way now and then.
            double const reach = lost >= 8 && lost % 8 == 0 ? Lost : Wide;
            double far = 0;
            double const at = findIn(track, j, stream, expected - reach, expected + reach, fit.pace, &far);
            if (far > Sure && far > fit.match + 0.1)
                fit = {at - expected, far, atExpected, fit.pace};
        }
        lost = fit.match < 0.5 ? lost + 1 : 0;
        // A jump is a piece that fits well elsewhere and badly where it
        // should, and the next piece goes on from there, not from before:
        // a burst of gunfire repeats itself.
        bool jumped = std::abs(fit.offset) > JumpFrames && fit.match > Sure && atExpected < fit.match - 0.2;
        if (jumped && j + Piece + Window <= track.size()) {
            auto const near = [&](double at) {
                double most = -1;
                for (int d = -3; d <= 3; ++d)
                    most = std::max(most, match(track, j + Piece, stream, at + d, fit.pace));
                return most;
            };
            jumped = near(expected + fit.offset + fit.pace * Piece) > near(expected + pace * Piece) + 0.1;
        }
        if (std::abs(fit.offset) > JumpFrames && !jumped)
            fit.offset = 0;
        x = expected + fit.offset;
        if (jumped) {
            ++followed.jumps;
            followed.largest = std::max(followed.largest, std::abs(fit.offset));
            recent.clear();
        } else if (fit.pace != pace && fit.match > Sure) {
            // The stretch changed: the pace that fitted goes on.
            pace = fit.pace;
            recent.assign(1, {double(j), x});
        } else if (fit.match > 0.8) {
            // The pace over the last few pieces that matched well, so that one
            // piece's scatter does not swing it.
            recent.push_back({double(j), x});
            if (recent.size() > 8)
                recent.erase(recent.begin());
            if (recent.size() >= 4)
                pace = (recent.back().second - recent.front().second) / (recent.back().first - recent.front().first);
        }
        matched += fit.match;
        ++followed.pieces;
    }
    followed.meanMatch = followed.pieces > 0 ? matched / double(followed.pieces) : 0;
    return followed;
}
