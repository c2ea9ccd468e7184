/*
 * Turns the campaign's map points and the player's progress into a drawn map whose markers can be
 * hit. load sets the pictures, update rebuilds the path, segment lengths and marker states, and
 * render and the hit tests only read them, so update has to run again when progress changes.
 * Drawing and hit testing share fit, which takes a screen point back to map units by the same
 * scale and origin that placed the picture. Without map points the path stays empty, nothing is
 * drawn and no marker is hit.
 */
#include "game/screens/CampaignMapScreen.h"

#include "Common/SpriteRenderer.h"
#include "game/campaign/CampaignProgress.h"
#include "game/campaign/Progress.h"
#include "game/data/Slices.h"
#include "game/render/DrawLayer.h"
#include "game/world/GameGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Vector2 MapSize{800, 600};
// Around this map point the dots swell.
constexpr Vector2 SwellCentre{644, 294};
constexpr float SwellRadius = 40;
constexpr int ChordsPerSegment = 40;

struct Fit {
    float scale;
    Vector2 origin;
};

// The smaller ratio keeps the whole map on screen, and the space left over is split evenly: 1600 x
// 900 gives scale 1.5 and origin (200, 0).
Fit fit(Vector2 screenSize) {
    float const s = std::min(screenSize.x / MapSize.x, screenSize.y / MapSize.y);
    return {s, (screenSize - MapSize * s) * 0.5f};
}

// Frame 0 of a marker: every state's hit area, also where a finished marker draws smaller.
Vector2 markerFrame() {
    Slice const& frame = Slices::legacy::map_level_frame_0;
    return {float(frame.sourceWidth), float(frame.sourceHeight)};
}

void draw(SpriteRenderer& sprites, Slice const* slice, Affine2 const& transform, Layer layer, uint8_t alpha = 255) {
    if (!slice)
        return;
    Sprite sprite;
    sprite.transform = transform;
    sprite.slice = slice;
    // Alpha sits in the top byte, over white in the lower three.
    sprite.color = 0x00ffffffu | (uint32_t(alpha) << 24);
    sprite.layer = layer;
    sprite.anchor = Left | Top;
    sprites.draw(sprite);
}

}

// The four weights add up to 1. At t = 0 only offset -1 counts and at t = 1 only offset 0, so the
// curve passes through its control points; at t = 0.5 the weights are -0.0625, 0.5625, 0.5625 and
// -0.0625.
float splineBasis(int offset, float t) {
    float const t2 = t * t;
    float const t3 = t2 * t;
    switch (offset) {
    case -2:
        return 0.5f * (-t3 + 2 * t2 - t);
    case -1:
        return 0.5f * (3 * t3 - 5 * t2 + 2);
    case 0:
        return 0.5f * (-3 * t3 + 4 * t2 + t);
    case 1:
        return 0.5f * (t3 - t2);
    default:
        return 0;
    }
}

void CampaignMapScreen::load() {
    using namespace Slices::legacy;
    mapSlice = &map_frame_0;
    levelSlices = {&map_level_frame_0, &map_level_frame_1, &map_level_frame_2, &map_level_frame_3};
    flowSlice = &map_flow_frame_0;
    overlaySlice = &map_stuff_frame_0;
    closeSlices = {&map_close_frame_0, &map_close_frame_1};
}

// Segment j runs from path point j + 1 to j + 2, so it ends at marker j, and it also reads points
// j and j + 3, which must exist.
Vector2 CampaignMapScreen::curvePoint(size_t segment, float t) const {
    Vector2 p;
    for (int offset = -2; offset <= 1; ++offset)
        p += pathPoints[size_t(int(segment) + 2 + offset)] * splineBasis(offset, t);
    return p;
}

void CampaignMapScreen::update(Campaign const& campaign, CampaignProgress const& progress) {
    mapLevels = Progress::LevelsForMap(campaign);
    markerScale = campaign.markerScale;
    pathPoints.clear();
    segmentLengths.clear();
    markerStates.clear();
    // A marker needs both a level and a map point, so the longer list is cut: four levels on three
    // points give three markers.
    size_t const n = std::min(mapLevels.size(), campaign.mapPoints.size());
    mapLevels.resize(n);
    if (n == 0)
        return;

    std::vector<Vector2> const& points = campaign.mapPoints;
    // The repeated ends give n + 3 entries, just enough for the last segment to read index n + 2.
    // Points A, B, C become A A A B C C, and segment 0 starts and ends at A.
    pathPoints.assign(3, points[0]);
    pathPoints.insert(pathPoints.end(), points.begin() + 1, points.begin() + std::ptrdiff_t(n));
    pathPoints.push_back(points[n - 1]);

    for (size_t j = 0; j < n; ++j) {
        Vector2 previous = curvePoint(j, 0);
        float length = 0;
        // Straight chords stand in for the curve; render uses the length only to choose the number
        // and pace of the dots.
        for (int k = 1; k <= ChordsPerSegment; ++k) {
            Vector2 const next = curvePoint(j, float(k) / ChordsPerSegment);
            length += GameGeometry::Distance(previous, next);
            previous = next;
        }
        segmentLengths.push_back(length);
    }

    Campaign::Item const* next = Progress::NextOpeningItem(progress, campaign);
    for (Campaign::Item const* level : mapLevels) {
        // Finished is tested first, so a finished level keeps that state even if it is also the
        // next item. The next level is recognised by address, not by name.
        if (progress.hasFinishedLevel(level->level))
            markerStates.push_back(MarkerState::Finished);
        else if (level == next)
            markerStates.push_back(MarkerState::Next);
        else
            markerStates.push_back(MarkerState::Locked);
    }
}

void CampaignMapScreen::render(SpriteRenderer& sprites, Vector2 screenSize, float time) const {
    if (pathPoints.empty())
        return;
    auto const [s, origin] = fit(screenSize);

    draw(sprites, mapSlice, Affine2().translated(origin).scaled(s), DrawLayer::MapPicture);

    if (pathPoints.size() >= 4) {
        // The frame clock counts from start-up: the dots fade in over the first seconds of a run.
        float const fade = time < 2 ? time / 2 : 1;
        for (size_t j = 0; j < segmentLengths.size(); ++j) {
            float const length = segmentLengths[j];
            // About one dot for every 16 map units: a segment 100 long gets 6.
            int const dots = std::clamp(int(std::lround(length / 16)), 1, 32);
            // The phase wraps after one dot spacing, when each dot has reached the place where the
            // one ahead started, so the stream looks unbroken. At 12 map units a second, length
            // 100 with 6 dots wraps about every 1.4 seconds. The floor of 1 avoids dividing by a
            // zero length.
            float const phase = std::fmod(12 * time / std::max(1.0f, length), 1.0f / float(dots));
            for (int d = 0; d < dots; ++d) {
                float const t = float(d) / float(dots) + phase;
                Vector2 const p = curvePoint(j, t);
                // Dots are strongest halfway, at half opacity, and vanish toward both ends, which
                // hides the wrap. At t = 0.25 with the fade done, alpha is 0.25, drawn as 63.
                float const alpha = fade * (0.5f - std::fabs(0.5f - t));
                float const distance = GameGeometry::Distance(p, SwellCentre);
                // A dot is 2.6 times its size at the centre and back to normal at the radius; 20
                // units away it is 1.8 times.
                float const swell = distance < SwellRadius ? 1 + 1.6f * (1 - distance / SwellRadius) : 1;
                Affine2 const transform =
                    Affine2().translated(origin + p * s).scaled(swell * s).translated(FlowHotspot);
                draw(sprites, flowSlice, transform, DrawLayer::MapPath, uint8_t(alpha * 255));
            }
        }
    }

    // The next marker flashes at six frames a second.
    constexpr int NextFrames[4] = {0, 1, 0, 2};
    // The four steps repeat every two thirds of a second; at 0.5 seconds the step is 3, which
    // shows frame 2.
    int const frame = int(time * 6) % 4;
    for (size_t i = 0; i < markerStates.size(); ++i) {
        int f = 0;
        if (markerStates[i] == MarkerState::Finished)
            f = 3;
        else if (markerStates[i] == MarkerState::Next)
            f = NextFrames[frame];
        Affine2 const transform = Affine2()
                                      .translated(origin + markerPoint(int(i)) * s)
                                      .scaled(markerScale * s)
                                      .translated(LevelHotspot[size_t(f)]);
        draw(sprites, levelSlices[size_t(f)], transform, DrawLayer::MapMarkers);
    }

    draw(sprites, overlaySlice, Affine2().translated(origin + Vector2(585, 189) * s).scaled(s), DrawLayer::MapOverlay);
    draw(sprites, closeSlices[closeHovered ? 1 : 0],
         Affine2().translated(origin + Vector2(779, 11) * s).scaled(s).scaled(1, 0.8f), DrawLayer::MapOverlay);
}

bool CampaignMapScreen::closeAt(Vector2 screenSize, Vector2 point) const {
    auto const [s, origin] = fit(screenSize);
    // A screen without area gives scale 0, which must not reach the division below.
    if (!(s > 0))
        return false;
    Vector2 const m = (point - origin) / s;
    // The square reaches past the map's right edge.
    return m.x >= 768 && m.x < 808 && m.y >= 0 && m.y < 40;
}

Box CampaignMapScreen::closeBox(Vector2 screenSize) const {
    auto const [s, origin] = fit(screenSize);
    if (!(s > 0))
        return {};
    // The same square that closeAt tests, 768 to 808 across and 0 to 40 down, in screen units;
    // change both together.
    return {origin.x + 768 * s, origin.y, 40 * s, 40 * s};
}

Box CampaignMapScreen::markerBox(Vector2 screenSize, int i) const {
    auto const [s, origin] = fit(screenSize);
    if (i < 0 || size_t(i) >= markerStates.size() || pathPoints.empty() || !(s > 0))
        return {};
    Box const area = markerArea(i);
    return {origin.x + area.x * s, origin.y + area.y * s, area.w * s, area.h * s};
}

int CampaignMapScreen::markerAt(Vector2 screenSize, Vector2 point) const {
    auto const [s, origin] = fit(screenSize);
    if (pathPoints.empty() || !(s > 0) || markerStates.empty())
        return -1;
    Vector2 const q = (point - origin) / s;
    for (int i = int(markerStates.size()) - 1; i >= 0; --i)
        if (markerArea(i).contains(q))
            return i;
    return -1;
}

std::string_view CampaignMapScreen::currentLevelName() const {
    size_t const n = std::min(markerStates.size(), mapLevels.size());
    for (size_t i = 0; i < n; ++i)
        if (markerStates[i] == MarkerState::Next)
            return mapLevels[i]->level;
    return {};
}

Box CampaignMapScreen::markerArea(int i) const {
    float const m = markerScale;
    Vector2 const frame = markerFrame();
    // Frame 0's hotspot serves every state, so the area stays still while the next marker flashes.
    // At marker scale 0.5 the corner lies 18 left of the point and 27 above it.
    Vector2 const corner = markerPoint(i) + LevelHotspot[0] * m;
    return {corner.x, corner.y, frame.x * m, frame.y * m};
}
