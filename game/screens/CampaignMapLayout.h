#pragma once

#include "Common/Vector2.h"

#include <array>

// Where each marker's picture has its corner, from the point on the map's
// path it stands for: the screen draws frame i there and the picture is
// painted round the point, so both read this.
namespace CampaignMapLayout {
constexpr std::array<Vector2, 4> LevelHotspot{{{-36, -54}, {-35, -52}, {-40, -59}, {-13, -60}}};
} // namespace CampaignMapLayout
