/*
 * Fills in the layer and the properties that the source leaves out, one object at a time, and puts
 * the keys in their stored order. For each object the layer is settled first, then the implied
 * keys are collected, then they are merged with the listed ones; the level's index picks which of
 * two sets of conventions applies. The first object that fails ends the run, with the objects
 * before it already changed. A completed object carries the derived keys and is refused if
 * completed again.
 */
#include "tools/levelimport/RecordConventions.h"

#include "game/levels/LevelData.h"

#include <algorithm>
#include <charconv>

namespace {

using Key = LevelData::PropertyKey;

constexpr std::uint32_t key(Key k) { return static_cast<std::uint32_t>(k); }

// A class not named here falls to layer 3, so a new class that belongs elsewhere needs its own
// case.
int firstSetLayer(Class c) {
    switch (c) {
    case Class::Decal:
        return 1;
    case Class::Cloud:
        return 4;
    case Class::Barrel:
    case Class::Barrier:
    case Class::Building:
    case Class::Car:
    case Class::Tank:
    case Class::Raft:
    case Class::FloatingObject:
    case Class::Alien:
    case Class::Brain:
    case Class::FurBall:
    case Class::Robot:
    case Class::Sheep:
    case Class::Saucer:
    case Class::PickupGrenades:
    case Class::PickupMoney:
    case Class::PickupPortable:
    case Class::SoundScapePlaybackActor:
        return 2;
    default:
        return 3;
    }
}

bool carriesVariantName(Class c, bool firstSet) {
    switch (c) {
    case Class::Barrel:
    case Class::Barrier:
    case Class::Building:
    case Class::Car:
    case Class::Cloud:
    case Class::Decal:
        return true;
    case Class::FloatingObject:
    case Class::PickupPortable:
    case Class::Tank:
        return firstSet;
    default:
        return false;
    }
}

// Stands for `count` keys numbered consecutively from `first`, each stored with the same `value`.
struct ListKeys {
    Class cls;
    Key first;
    std::uint32_t count;
    char const* value;
};

// Lists whose every key is stored although the tables give only the
// entries that differ from the default.
constexpr ListKeys defaultLists[] = {
    {Class::TriggerLogicalAnd, Key::Input1, 10, "0"}, {Class::TriggerLogicalOr, Key::Input1, 10, "0"},
    {Class::LaserTurret, Key::Connection1, 4, "0"},   {Class::AirStrike, Key::Target1, 10, "0"},
    {Class::EnemyGenerator, Key::Pattern0, 10, ""},
};

bool hasKey(std::vector<SourceProperty> const& properties, std::uint32_t k) {
    return std::any_of(properties.begin(), properties.end(), [k](SourceProperty const& p) { return p.key == k; });
}

std::string objectLabel(SourceLevel const& level, SourceObject const& object) {
    return level.path + ": object id " + std::to_string(object.id) + " (" + std::string(ClassName(object.cls)) + ")";
}

} // namespace

// Only a reference is kept, so the map must outlive this object.
RecordConventions::RecordConventions(std::map<int, std::string> const& variantNames) : variantNames(variantNames) {}

std::string RecordConventions::positionText(float value, bool wholeWithPoint) {
    char buffer[64];
    // A float in fixed form needs fewer than 64 characters even at its largest or smallest. With
    // `wholeWithPoint`, 12 becomes "12.0"; 12.5 stays as it is either way.
    auto const [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text(buffer, error == std::errc() ? end : buffer);
    if (wholeWithPoint && text.find('.') == std::string::npos) {
        text += ".0";
    }
    return text;
}

bool RecordConventions::apply(SourceLevel& level, std::string& error) const {
    for (SourceObject& object : level.objects) {
        if (!complete(level, object, error)) {
            return false;
        }
    }
    return true;
}

bool RecordConventions::complete(SourceLevel const& level, SourceObject& object, std::string& error) const {
    bool const firstSet = level.index < FirstSetCount;
    if (firstSet) {
        int const layer = firstSetLayer(object.cls);
        // In the first set a listed layer is only a cross-check: it may be absent or equal to the
        // class's own, nothing else.
        if (object.layer != -1 && object.layer != layer) {
            error = objectLabel(level, object) + ": layer " + std::to_string(object.layer) +
                    " differs from its class's " + std::to_string(layer);
            return false;
        }
        object.layer = layer;
    } else if (object.layer == -1) {
        error = objectLabel(level, object) + ": has no layer";
        return false;
    }

    // The merge below does not drop duplicates, so a listed copy of one of these keys would end up
    // in the record twice.
    for (std::uint32_t k : {key(Key::Layer), key(Key::X), key(Key::Y), key(Key::VariantName)}) {
        if (hasKey(object.properties, k)) {
            error = objectLabel(level, object) + ": gives key " + std::to_string(k) + ", which the importer derives";
            return false;
        }
    }

    std::vector<SourceProperty> implied;
    implied.push_back({key(Key::Layer), std::to_string(object.layer)});
    if (carriesVariantName(object.cls, firstSet)) {
        std::string name = object.variantName;
        // A name given by the object wins, even an empty one; the table is asked only when there
        // is none.
        if (!object.hasVariantName) {
            auto const it = variantNames.find(object.variant);
            if (it == variantNames.end()) {
                error = objectLabel(level, object) + ": variant " + std::to_string(object.variant) + " has no name";
                return false;
            }
            name = it->second;
        }
        implied.push_back({key(Key::VariantName), name});
    }
    implied.push_back({key(Key::X), positionText(object.x, firstSet)});
    implied.push_back({key(Key::Y), positionText(object.y, firstSet)});
    if (!firstSet) {
        for (ListKeys const& list : defaultLists) {
            if (list.cls != object.cls) {
                continue;
            }
            for (std::uint32_t i = 0; i < list.count; ++i) {
                const std::uint32_t k = key(list.first) + i;
                // A listed entry keeps its own value: if one of ten keys is listed, the other nine
                // are added with the default.
                if (!hasKey(object.properties, k)) {
                    implied.push_back({k, list.value});
                }
            }
        }
    }
    // The merge for later levels walks this list once with a single index and needs it ascending.
    std::stable_sort(implied.begin(), implied.end(),
                     [](SourceProperty const& a, SourceProperty const& b) { return a.key < b.key; });

    std::vector<SourceProperty> merged;
    if (firstSet) {
        merged = object.properties;
        merged.insert(merged.end(), implied.begin(), implied.end());
        std::stable_sort(merged.begin(), merged.end(),
                         [](SourceProperty const& a, SourceProperty const& b) { return a.key < b.key; });
    } else {
        // The listed order is kept; each added key goes before the first
        // listed key above it, which is plain ascending order wherever the
        // listing is ascending.
        std::size_t next = 0;
        // Listed keys 9, 5 with implied 4, 7 come out as 4, 7, 9, 5: both implied keys go before
        // the 9, and the 5 stays behind it.
        for (SourceProperty const& listed : object.properties) {
            while (next < implied.size() && implied[next].key < listed.key) {
                merged.push_back(implied[next++]);
            }
            merged.push_back(listed);
        }
        // What is left lies above all the listed keys, or there were none, so it goes at the end.
        merged.insert(merged.end(), implied.begin() + static_cast<std::ptrdiff_t>(next), implied.end());
    }
    object.properties = std::move(merged);
    return true;
}
