#pragma once

#include "Common/Slice.h"
#include "Common/Vector2.h"
#include "game/campaign/Campaign.h"
#include "game/screens/CampaignMapLayout.h"
#include "game/world/Box.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class CampaignProgress;
class SpriteRenderer;

// The weight of control point offset (-2 to 1) at t on a uniform Catmull-Rom
// segment; 0 for any other offset.
float splineBasis(int offset, float t);

// The painted map between missions: one marker per map level (finished, next
// or locked), a path of moving dots along a smooth curve through the markers,
// an overlay picture and a close button. Positions are in the map's own
// 800 x 600 space, scaled to fit the screen and centred. The shell owns the
// frame handling; this class draws and answers hit tests.
class CampaignMapScreen {
public:
    enum class MarkerState : int32_t { Finished = 0, Next = 1, Locked = 2 };

    static constexpr int64_t CloseId = 0xd1c0110;
    static constexpr int64_t FirstMarkerId = 0xd1c0200;
    static constexpr std::array<Vector2, 4> LevelHotspot = CampaignMapLayout::LevelHotspot;
    static constexpr Vector2 FlowHotspot{-4, -4};

    Slice const* mapSlice = nullptr;
    std::array<Slice const*, 4> levelSlices{};
    Slice const* flowSlice = nullptr;
    Slice const* overlaySlice = nullptr;
    std::array<Slice const*, 2> closeSlices{};
    // Written by the shell every frame.
    bool closeHovered = false;
    // The markers' points with the first one three times and the last twice.
    std::vector<Vector2> pathPoints;
    std::vector<float> segmentLengths;
    // Points into the compiled campaign, which outlives the screen.
    std::vector<Campaign::Item const*> mapLevels;
    std::vector<MarkerState> markerStates;
    float markerScale = 1;

    void load();
    // Rebuilds path, lengths, map levels and marker states as a whole.
    void update(Campaign const& campaign, CampaignProgress const& progress);
    // time is the frame clock in seconds; the dots creep with it.
    void render(SpriteRenderer& sprites, Vector2 screenSize, float time) const;

    bool closeAt(Vector2 screenSize, Vector2 point) const;
    Box closeBox(Vector2 screenSize) const;
    Box markerBox(Vector2 screenSize, int i) const;
    // Where markers overlap the later one wins; -1 for none.
    int markerAt(Vector2 screenSize, Vector2 point) const;
    // The level of the first Next marker; empty when there is none.
    std::string_view currentLevelName() const;

private:
    // Point j + 2 + offset of the path, weighted, for offsets -2 to 1.
    Vector2 curvePoint(size_t segment, float t) const;
    Vector2 markerPoint(int i) const { return pathPoints[size_t(i) + 2]; }
    // Marker i's frame in map units, where markerBox and markerAt both start.
    Box markerArea(int i) const;
};
