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

bool isChainMark(Class c) { return c == Class::LinkedMark || c == Class::RiverMark || c == Class::CheckpointMark; }

SourceProperty const* findProperty(SourceObject const& object, LevelData::PropertyKey key) {
    for (SourceProperty const& property : object.properties) {
        if (property.key == static_cast<std::uint32_t>(key)) {
            return &property;
        }
    }
    return nullptr;
}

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
        t = std::clamp(((px - ax) * dx + (py - ay) * dy) / lengthSquared, 0.0f, 1.0f);
    }
    float const cx = ax + t * dx - px;
    float const cy = ay + t * dy - py;
    return std::sqrt(cx * cx + cy * cy);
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
            triggers.push_back({object.x - TriggerMargin, object.y - TriggerMargin, object.x + w + TriggerMargin,
                                object.y + h + TriggerMargin});
        }
        if (isChainMark(object.cls)) {
            auto const id = readNumber<std::uint32_t>(object, LevelData::PropertyKey::NextMark);
            for (SourceObject const& target : level.objects) {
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

bool KeepClear::insideTrigger(float x, float y) const {
    return std::any_of(triggers.begin(), triggers.end(),
                       [x, y](Box const& b) { return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1; });
}
