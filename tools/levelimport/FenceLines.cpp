#include "tools/levelimport/FenceLines.h"
#include "tools/levelimport/LevelGround.h"
#include "tools/levelimport/Shares.h"

#include <algorithm>
#include <cmath>

namespace {

// Pieces whose lines lie this close stand on one line: a level's rows step
// by a few units where their pieces meet.
constexpr float LineTolerance = 10.0f;
// How far a piece of a line may reach over the next where they meet. A fence
// piece runs its rails on into the next piece's post by itself, so no more
// than the rounding of a position; a wall's end stones may lie over the next
// wall's.
constexpr float FenceJoinSlack = 2.0f;
constexpr float WallJoinSlack = 20.0f;
// A stretch this much longer than the pieces laid in it is left open at a
// gate rather than closed by a piece lying over its neighbour: it reads as
// the gap a gate swings in.
constexpr float LeftOpen = 24.0f;
// A piece may close a stretch this much shorter than itself, reaching a
// little further over what stands at its ends.
constexpr float ShortBy = 8.0f;
// How far a gate or corner may move along its line to find a free spot.
constexpr float SpotStep = 8.0f;
constexpr int SpotSteps = 12;
// The ground under a piece is looked at this often along its length.
constexpr float GroundStep = 4.0f;

// Whether `test` holds anywhere along the foot of a line piece: the bottom
// edge of a piece that runs across, the middle of one that runs down.
template <class Test>
bool anywhereAlongFoot(int variant, float x, float y, Test test) {
    Area const a = PieceShape::footprint(variant, x, y);
    bool const down = PieceShape::isVerticalPiece(variant);
    float const length = down ? a.y1 - a.y0 : a.x1 - a.x0;
    for (float t = 0.0f; t <= length; t += GroundStep) {
        if (test(down ? (a.x0 + a.x1) / 2 : a.x0 + t, down ? a.y0 + t : a.y1 - 0.5f)) {
            return true;
        }
    }
    return false;
}

float joinSlack(int variant) { return PieceShape::isWall(variant) ? WallJoinSlack : FenceJoinSlack; }

bool inside(Area const& a, float x, float y) { return x >= a.x0 && x < a.x1 && y >= a.y0 && y < a.y1; }

// Whether a line piece drawn after a tree (standing further down) still
// covers its crown from behind: its picture reaches over the crown while
// some of its foot lies north of the tree's. A row in front of the trunk
// may hide the trunk's foot; nothing may be drawn over the crown from behind.
bool coversCrown(int variant, float x, float y, int tree, float tx, float ty) {
    if (y <= ty) {
        return false;
    }
    Area const crown = PieceShape::crown(tree, tx, ty);
    Area const own = PieceShape::footprint(variant, x, y);
    float const northFoot = PieceShape::isVerticalPiece(variant) ? own.y0 : own.y1;
    return northFoot < crown.y1 && overlaps(PieceShape::picture(variant, x, y), crown);
}

bool isObstacle(Class c) {
    return c == Class::Barrier || c == Class::Building || c == Class::Barrel || c == Class::Car || c == Class::Tank;
}

} // namespace

FenceLines::FenceLines(SourceLevel const& level, KeepClear const& keepClear) : level(level), keepClear(keepClear) {
    for (SourceObject const& object : level.objects) {
        add(object.cls, object.variant, object.x, object.y);
    }
}

void FenceLines::add(Class cls, int variant, float x, float y) {
    if (cls == Class::Barrier && PieceShape::isLinePiece(variant)) {
        pieces.push_back({variant, x, y});
    } else if (isObstacle(cls)) {
        obstacles.push_back({variant, x, y});
    }
}

std::vector<FenceLines::Position> FenceLines::place(DecorGroup const& group, int count) {
    if (!PieceShape::isLinePiece(group.variant) || count <= 0) {
        return {};
    }
    return PieceShape::isRunPiece(group.variant) ? placeRuns(group, count) : placeSpots(group, count);
}

bool FenceLines::allows(int variant, float x, float y) const {
    auto const own = PieceShape::boxes(variant, x, y);
    auto const within = [&own](float fx, float fy) {
        return std::any_of(own.begin(), own.end(), [fx, fy](Area const& b) { return inside(b, fx, fy); });
    };
    return std::none_of(pieces.begin(), pieces.end(), [&](Piece const& p) {
        return anywhereAlongFoot(p.variant, p.x, p.y, within) || coversCrown(p.variant, p.x, p.y, variant, x, y);
    });
}

// Each line is filled end to end between the pieces already standing on it
// (gates, corners, pieces with an exact position), each stretch between two
// of them closed piece after piece (see slotsAlong). Spots that do not fit
// are left open; which spots are filled goes from the ends of each line
// inward.
std::vector<FenceLines::Position> FenceLines::placeRuns(DecorGroup const& group, int count) {
    std::vector<std::vector<Position>> lines;
    std::size_t total = 0;
    for (auto const& line : linesOf(group)) {
        std::vector<Position> free;
        for (Position const& slot : slotsAlong(group, line)) {
            if (fits(group.variant, slot.first, slot.second, false)) {
                free.push_back(slot);
            }
        }
        total += free.size();
        lines.push_back(std::move(free));
    }
    if (total == 0) {
        return {};
    }
    std::vector<double> spots;
    for (auto const& free : lines) {
        spots.push_back(static_cast<double>(free.size()));
    }
    std::vector<int> const share = sharesOf(spots, std::min<int>(count, static_cast<int>(total)), false);
    std::vector<Position> chosen;
    for (std::size_t j = 0; j < lines.size(); ++j) {
        auto const& free = lines[j];
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < free.size(); ++i) {
            order.push_back(i % 2 == 0 ? i / 2 : free.size() - 1 - i / 2);
        }
        std::vector<std::size_t> taken(order.begin(), order.begin() + share[j]);
        std::sort(taken.begin(), taken.end());
        for (std::size_t i : taken) {
            chosen.push_back(free[i]);
        }
    }
    // More pieces than the lines hold: the rest lie on those already there.
    for (std::size_t i = 0; static_cast<int>(chosen.size()) < count; ++i) {
        chosen.push_back(chosen[i]);
    }
    for (Position const& p : chosen) {
        pieces.push_back({group.variant, p.first, p.second});
    }
    return chosen;
}

// Gates, corners and wall ends share the pieces of the group over its
// lines by length and stand evenly along each, both ends included, each
// moving along its line to the nearest spot that fits.
std::vector<FenceLines::Position> FenceLines::placeSpots(DecorGroup const& group, int count) {
    auto const lines = linesOf(group);
    if (lines.empty()) {
        return {};
    }
    std::vector<float> length(lines.size(), 0.0f);
    for (std::size_t j = 0; j < lines.size(); ++j) {
        length[j] = std::hypot(lines[j][2] - lines[j][0], lines[j][3] - lines[j][1]);
    }
    std::vector<int> const share = sharesOf(length, count, true);
    std::vector<Position> chosen;
    for (std::size_t j = 0; j < lines.size(); ++j) {
        auto const& l = lines[j];
        float const dx = length[j] > 0.0f ? (l[2] - l[0]) / length[j] : 1.0f;
        float const dy = length[j] > 0.0f ? (l[3] - l[1]) / length[j] : 0.0f;
        for (int i = 0; i < share[j]; ++i) {
            float const t = share[j] == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(share[j] - 1);
            float const x = l[0] + (l[2] - l[0]) * t;
            float const y = l[1] + (l[3] - l[1]) * t;
            for (int step = 0; step <= 2 * SpotSteps; ++step) {
                float const shift = SpotStep * static_cast<float>((step + 1) / 2) * (step % 2 == 0 ? -1.0f : 1.0f);
                Position const p = snapped(group, x + dx * shift, y + dy * shift);
                if (fits(group.variant, p.first, p.second, true)) {
                    chosen.push_back(p);
                    pieces.push_back({group.variant, p.first, p.second});
                    break;
                }
            }
        }
    }
    return chosen;
}

// The group's own lines; a group without any runs along the sides of its
// area, rows on the top and bottom and columns on the left and right.
std::vector<std::array<float, 4>> FenceLines::linesOf(DecorGroup const& group) const {
    if (!group.lines.empty() || !group.hasArea) {
        return group.lines;
    }
    float const* a = group.area;
    if (PieceShape::isVerticalPiece(group.variant)) {
        if (a[0] == a[2]) {
            return {{a[0], a[1], a[0], a[3]}};
        }
        return {{a[0], a[1], a[0], a[3]}, {a[2], a[1], a[2], a[3]}};
    }
    if (a[1] == a[3]) {
        return {{a[0], a[1], a[2], a[1]}};
    }
    return {{a[0], a[1], a[2], a[1]}, {a[0], a[3], a[2], a[3]}};
}

std::vector<FenceLines::Position> FenceLines::slotsAlong(DecorGroup const& group,
                                                         std::array<float, 4> const& line) const {
    bool const column = PieceShape::isVerticalPiece(group.variant);
    auto const [e0, e1] = PieceShape::span(group.variant);
    float const length = e1 - e0;
    float const from = column ? line[1] : line[0];
    float const to = column ? line[3] : line[2];
    auto const across = [&](float along) {
        float const t = to != from ? (along - from) / (to - from) : 0.0f;
        return column ? line[0] + (line[2] - line[0]) * t : line[1] + (line[3] - line[1]) * t;
    };
    auto const at = [&](float along) {
        return column ? snapped(group, across(along), along) : snapped(group, along, across(along));
    };

    // The stretches of the line that no piece on it covers yet. The line's
    // own ends are where its end pieces stand; the ends of what stands on
    // it may be reached over a little.
    float const low = std::min(from, to) + e0;
    float const high = std::max(from, to) + e1;
    std::vector<std::pair<float, float>> taken;
    for (Piece const& p : pieces) {
        if (PieceShape::isVerticalPiece(p.variant) != column) {
            continue;
        }
        auto const [p0, p1] = PieceShape::span(p.variant);
        float const along = column ? p.y : p.x;
        float const start = along + p0 + joinSlack(p.variant);
        float const end = along + p1 - joinSlack(p.variant);
        Position const mid = at((start + end) / 2 - (e0 + e1) / 2);
        if (std::min(high, end) > std::max(low, start) && onSameLine(p, group.variant, mid.first, mid.second)) {
            taken.emplace_back(start, end);
        }
    }
    std::sort(taken.begin(), taken.end());
    struct Stretch {
        float start, end;
        bool firmStart, firmEnd; // a line end rather than a piece on the line
    };
    std::vector<Stretch> stretches;
    float cursor = low;
    bool firm = true;
    for (auto const& [start, end] : taken) {
        if (start > cursor) {
            stretches.push_back({cursor, start, firm, false});
        }
        if (end > cursor) {
            cursor = end;
            firm = false;
        }
    }
    if (high > cursor) {
        stretches.push_back({cursor, high, firm, true});
    }

    // Piece after piece from a line end where the stretch has one, from its
    // first end otherwise; the last lies against the far end where that is
    // a line end, or where leaving it open would leave more than a gate's
    // gap, over its neighbour if need be.
    bool const forward = to >= from;
    if (!forward) {
        std::reverse(stretches.begin(), stretches.end());
    }
    std::vector<Position> slots;
    for (Stretch const& s : stretches) {
        float const gap = s.end - s.start;
        bool const fromStart = forward ? (s.firmStart || !s.firmEnd) : (s.firmStart && !s.firmEnd);
        bool const farFirm = fromStart ? s.firmEnd : s.firmStart;
        int n = static_cast<int>(std::floor((gap + ShortBy) / length));
        if (n == 0) {
            continue;
        }
        float const rest = gap - length * static_cast<float>(n);
        if (rest > LeftOpen) {
            ++n;
        }
        bool const tight = length * static_cast<float>(n) >= gap || farFirm;
        std::vector<float> along;
        for (int i = 0; i < n; ++i) {
            float const step = length * static_cast<float>(i);
            bool const last = i == n - 1 && tight;
            along.push_back(fromStart ? (last ? s.end - e1 : s.start - e0 + step)
                                      : (last ? s.start - e0 : s.end - e1 - step));
        }
        if (n == 1 && !s.firmStart && !s.firmEnd && gap < length) {
            along = {(s.start + s.end) / 2 - (e0 + e1) / 2};
        }
        if (fromStart != forward) {
            std::reverse(along.begin(), along.end());
        }
        for (float a : along) {
            slots.push_back(at(a));
        }
    }
    return slots;
}

// Whether a line piece may stand here: clear of the keep-clear zones, its
// foot on dry ground and through no obstacle all along, over no crown of a
// tree behind it and beside no piece of another line of its direction. A
// gate or a corner (`alone`) also keeps off the pieces of its own line.
bool FenceLines::fits(int variant, float x, float y, bool alone) const {
    Area const own = PieceShape::footprint(variant, x, y);
    auto const boxes = PieceShape::boxes(variant, x, y);
    if (!keepClear.allows(boxes, x, y) ||
        anywhereAlongFoot(variant, x, y, [this](float fx, float fy) { return isWaterAt(level, fx, fy); })) {
        return false;
    }
    for (Piece const& o : obstacles) {
        auto const blocked = PieceShape::boxes(o.variant, o.x, o.y);
        auto const within = [&blocked](float fx, float fy) {
            return std::any_of(blocked.begin(), blocked.end(), [fx, fy](Area const& b) { return inside(b, fx, fy); });
        };
        if (anywhereAlongFoot(variant, x, y, within) || coversCrown(variant, x, y, o.variant, o.x, o.y)) {
            return false;
        }
    }
    bool const vertical = PieceShape::isVerticalPiece(variant);
    for (Piece const& p : pieces) {
        Area const other = PieceShape::footprint(p.variant, p.x, p.y);
        if (PieceShape::isVerticalPiece(p.variant) != vertical || PieceShape::isCorner(p.variant) ||
            PieceShape::isCorner(variant) || !overlaps(own, other, 0.5f)) {
            continue;
        }
        if (!onSameLine(p, variant, x, y)) {
            return false;
        }
        auto const [own0, own1] = PieceShape::span(variant);
        auto const [other0, other1] = PieceShape::span(p.variant);
        float const at = vertical ? y : x, otherAt = vertical ? p.y : p.x;
        float const along = std::min(at + own1, otherAt + other1) - std::max(at + own0, otherAt + other0);
        if (alone && along > joinSlack(variant)) {
            return false;
        }
    }
    return true;
}

bool FenceLines::onSameLine(Piece const& piece, int variant, float x, float y) const {
    return PieceShape::isVerticalPiece(piece.variant) == PieceShape::isVerticalPiece(variant) &&
           std::abs(PieceShape::lineOf(piece.variant, piece.x, piece.y) - PieceShape::lineOf(variant, x, y)) <=
               LineTolerance;
}

// Pieces sit on tenths of a unit, as the level listings give them, and
// never outside their area.
FenceLines::Position FenceLines::snapped(DecorGroup const& group, float x, float y) const {
    auto const snap = [](float value, float lowest, float highest) {
        return std::clamp(std::round(value * 10.0f) / 10.0f, lowest, highest);
    };
    if (!group.hasArea) {
        return {x, y};
    }
    return {snap(x, group.area[0], group.area[2]), snap(y, group.area[1], group.area[3])};
}
