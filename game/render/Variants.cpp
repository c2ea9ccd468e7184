/*
 * Answers every lookup with a field of one table record, chosen by art(). Ids past the table share
 * an empty record, so no caller has to check the range.
 */
#include "game/render/Variants.h"

#include "game/data/VariantTable.h"

namespace {

VariantArt const& art(Variant v) {
    // Ids past the table have no picture, as the table's own ids without one.
    static constexpr VariantArt none{nullptr, {0, 0}, 1, 0, 0, 0, 0};
    return v < Variants::count ? Variants::table[v] : none;
}

}

Slice const* variantSlice(Variant v) { return art(v).slice; }

Vector2 variantHotspot(Variant v) { return {art(v).hotspot.x, art(v).hotspot.y}; }

float variantScale(Variant v) { return art(v).scale; }

std::span<Box const> variantBoxes(Variant v) {
    VariantArt const& a = art(v);
    // A view into the shared box table, not a copy: firstBox 10 and boxCount 2 give entries 10 and
    // 11.
    return {Variants::boxes + a.firstBox, a.boxCount};
}

Variant variantDestroyed(Variant v) { return art(v).destroyed; }

Variant variantCarryIcon(Variant v) { return art(v).carryIcon; }
