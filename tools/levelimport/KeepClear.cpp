/*
 * Condenses the objects of a level into points, boxes and segments once, in the constructor, and
 * then answers whether a piece may stand at a position. Path marks, starts and pickups become
 * points, enter triggers become boxes already widened by their margin, and chained marks become
 * segments to their targets. The point query measures a position against these shapes. The box
 * query runs the point query first and then holds the piece's whole extent to a smaller distance,
 * so a long piece must pass both.
 */
#include "tools/levelimport/KeepClear.h"

#include "game/levels/LevelData.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// How far scenery keeps from a mark, a pickup or the line between two marks.
constexpr float MarkClearance = 40.0f;
constexpr float PathClearance = 32.0f;
// Margin around an enter trigger's box.
constexpr float TriggerMargin = 16.0f;
// Room for a soldier to pass between a mark or a link and a long piece.
constexpr float PassingRoom = 16.0f;

bool isPathMark(Class c) {
    switch (c) {
    case Class::Mark:
    case Class::LinkedMark:
    case Class::RiverMark:
    case Class::CheckpointMark:
    case Class::SheepPenMark:
        return true;
    default:
        return false;
    }
}

bool isStartOrPickup(Class c) {
    switch (c) {
    case Class::PlayerStartMark:
    case Class::PickupGrenades:
    case Class::PickupHint:
    case Class::PickupMoney:
    case Class::PickupPortable:
    case Class::PickupRankBoost:
    case Class::PickupTimeFast:
    case Class::PickupTimeSlow:
        return true;
    default:
        return false;
    }
}

// Each class here is a path mark too, so the start of a link is also kept clear as a point; its
// target is only if its own class asks for it.
bool isChainMark(Class c) { return c == Class::LinkedMark || c == Class::RiverMark || c == Class::CheckpointMark; }

// The first property with the key wins, and the pointer refers into the object's own list.
SourceProperty const* findProperty(SourceObject const& object, LevelData::PropertyKey key) {
    for (SourceProperty const& property : object.properties) {
        if (property.key == static_cast<std::uint32_t>(key)) {
            return &property;
        }
    }
    return nullptr;
}

// A missing property or text that doesn't start with a number gives zero, because from_chars
// leaves the value untouched on failure.
template <class T>
T readNumber(SourceObject const& object, LevelData::PropertyKey key) {
    SourceProperty const* property = findProperty(object, key);
    T value{};
    if (property) {
        std::from_chars(property->value.data(), property->value.data() + property->value.size(), value);
    }
    return value;
}

float distanceToSegment(float px, float py, float ax, float ay, float bx, float by) {
    float const dx = bx - ax;
    float const dy = by - ay;
    float const lengthSquared = dx * dx + dy * dy;
    float t = 0.0f;
    if (lengthSquared > 0.0f) {
        // Clamping keeps the nearest point between the ends: for (5, 3) and a segment from (0, 0)
        // to (10, 0), t is 50 / 100 and the distance 3. A segment of no length keeps t at zero and
        // counts as a point.
        t = std::clamp(((px - ax) * dx + (py - ay) * dy) / lengthSquared, 0.0f, 1.0f);
    }
    float const cx = ax + t * dx - px;
    float const cy = ay + t * dy - py;
    return std::sqrt(cx * cx + cy * cy);
}

// Zero inside or on the edge; for an area from 0 to 10 both ways, (13, 14) gives 3 and 4, so 5.
float distanceToArea(float x, float y, Area const& a) {
    float const dx = std::max({a.x0 - x, 0.0f, x - a.x1});
    float const dy = std::max({a.y0 - y, 0.0f, y - a.y1});
    return std::sqrt(dx * dx + dy * dy);
}

bool segmentsCross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    auto const side = [](float px, float py, float qx, float qy, float rx, float ry) {
        return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    float const d1 = side(cx, cy, dx, dy, ax, ay);
    float const d2 = side(cx, cy, dx, dy, bx, by);
    float const d3 = side(ax, ay, bx, by, cx, cy);
    float const d4 = side(ax, ay, bx, by, dx, dy);
    // Segments cross when each has its ends on different sides of the other. Segments on one
    // straight line give four zeros and don't count as crossing.
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// Zero where the segment runs into the area.
float segmentToArea(float ax, float ay, float bx, float by, Area const& a) {
    // A segment wholly inside the area crosses no edge, so without this test it would get its
    // distance to a corner or edge instead of zero.
    if (distanceToArea(ax, ay, a) == 0.0f || distanceToArea(bx, by, a) == 0.0f) {
        return 0.0f;
    }
    float const corners[4][2] = {{a.x0, a.y0}, {a.x1, a.y0}, {a.x1, a.y1}, {a.x0, a.y1}};
    float nearest = std::min(distanceToArea(ax, ay, a), distanceToArea(bx, by, a));
    for (int i = 0; i < 4; ++i) {
        float const* c = corners[i];
        float const* d = corners[(i + 1) % 4];
        if (segmentsCross(ax, ay, bx, by, c[0], c[1], d[0], d[1])) {
            return 0.0f;
        }
        nearest = std::min(nearest, distanceToSegment(c[0], c[1], ax, ay, bx, by));
    }
    return nearest;
}

} // namespace

KeepClear::KeepClear(SourceLevel const& level) {
    for (SourceObject const& object : level.objects) {
        if (isStartOrPickup(object.cls)) {
            startsAndPickups.push_back({object.x, object.y});
        }
        if (isPathMark(object.cls)) {
            marks.push_back({object.x, object.y});
        }
        if (object.cls == Class::TriggerEnter) {
            float const w = readNumber<float>(object, LevelData::PropertyKey::Width);
            float const h = readNumber<float>(object, LevelData::PropertyKey::Height);
            // The position is the low corner: a 64 by 32 trigger at (100, 50) covers 84 to 180
            // across and 34 to 98 down.
            triggers.push_back({object.x - TriggerMargin, object.y - TriggerMargin, object.x + w + TriggerMargin,
                                object.y + h + TriggerMargin});
        }
        if (isChainMark(object.cls)) {
            auto const id = readNumber<std::uint32_t>(object, LevelData::PropertyKey::NextMark);
            for (SourceObject const& target : level.objects) {
                // Zero means no link. The whole level is searched, so a target may be listed
                // before or after its mark; an id that matches nothing adds no segment.
                if (id != 0 && target.id == id) {
                    links.push_back({{object.x, object.y}, {target.x, target.y}});
                    break;
                }
            }
        }
    }
}

bool KeepClear::allows(float x, float y, Class cls) const {
    auto const near = [x, y](std::vector<Point> const& points) {
        return std::any_of(points.begin(), points.end(), [x, y](Point q) {
            float const dx = x - q.x;
            float const dy = y - q.y;
            return dx * dx + dy * dy < MarkClearance * MarkClearance;
        });
    };
    if (near(startsAndPickups)) {
        return false;
    }
    // Decals may lie on path marks and links, but not near starts and pickups or in a trigger.
    if (cls == Class::Decal) {
        return !insideTrigger(x, y);
    }
    if (near(marks)) {
        return false;
    }
    for (Segment const& s : links) {
        if (distanceToSegment(x, y, s.a.x, s.a.y, s.b.x, s.b.y) < PathClearance) {
            return false;
        }
    }
    return !insideTrigger(x, y);
}

bool KeepClear::allows(std::vector<Area> const& boxes, float x, float y) const {
    // Barrier selects the full set of point rules, triggers included; the boxes below are held
    // only against points and links. With no boxes, this test alone decides.
    if (!allows(x, y, Class::Barrier)) {
        return false;
    }
    return std::all_of(boxes.begin(), boxes.end(), [this](Area const& area) {
        auto const near = [&area](std::vector<Point> const& points) {
            return std::any_of(points.begin(), points.end(),
                               [&area](Point q) { return distanceToArea(q.x, q.y, area) < PassingRoom; });
        };
        return !near(startsAndPickups) && !near(marks) &&
               std::none_of(links.begin(), links.end(), [&area](Segment const& s) {
                   return segmentToArea(s.a.x, s.a.y, s.b.x, s.b.y, area) < PassingRoom;
               });
    });
}

bool KeepClear::insideTrigger(float x, float y) const {
    return std::any_of(triggers.begin(), triggers.end(),
                       [x, y](Area const& b) { return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1; });
}
