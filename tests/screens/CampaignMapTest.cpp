/*
 * Checks the campaign map: which markers count as finished, next or locked, where markers and the
 * close button take clicks, and what is drawn over time. A map is loaded and then updated from a
 * campaign and its progress, and the states, boxes and sprites all follow from that update. Hit
 * tests and drawing both fit an 800 by 600 map into the screen, scaled evenly and centred, so the
 * expected numbers are map units times a scale plus an origin.
 */
#include "game/campaign/Campaign.h"
#include "game/campaign/CampaignProgress.h"
#include "game/data/Slices.h"
#include "game/render/DrawLayer.h"
#include "game/screens/CampaignMapScreen.h"
#include "tests/screens/ScreenFixture.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using State = CampaignMapScreen::MarkerState;

// Builds a map as play would leave it once the given levels are won. The campaign must exist, as
// the lookup's result is dereferenced unchecked.
CampaignMapScreen mapWith(std::vector<std::string> const& finished) {
    CampaignProgress progress;
    for (std::string const& level : finished)
        progress.finishLevel(level);
    CampaignMapScreen map;
    map.load();
    map.update(*findCampaign("brakmoor"), progress);
    return map;
}

}

TEST(CampaignMapScreen, MarksFinishedNextAndLockedLevels) {
    // The third case finishes one late level alone and expects the last marker, 52, as next, with
    // every earlier one still locked. In the fourth, the finished name moves nothing on: the first
    // level stays next.
    struct Case {
        std::vector<std::string> finished;
        int next; // -1: none
        char const* current;
    } const cases[] = {
        {{}, 0, "grass-tutorial"},
        {{"grass-tutorial"}, 1, "grass-positive-contact"},
        // Gaps stay open: the next level follows the last finished one.
        {{"grass-2-09"}, 52, "grass-take-me-to-your-leader-"},
        {{"hq"}, 0, "grass-tutorial"},
    };
    for (Case const& c : cases) {
        CampaignMapScreen map = mapWith(c.finished);
        ASSERT_EQ(map.markerStates.size(), 53u);
        for (size_t i = 0; i < map.markerStates.size(); ++i) {
            bool finished = false;
            for (std::string const& f : c.finished)
                finished = finished || map.mapLevels[i]->level == f;
            // Finished is asked first, then next. With the tutorial won, marker 0 is Finished, 1
            // is Next and 2 to 52 are Locked.
            State const expected = finished ? State::Finished : int(i) == c.next ? State::Next : State::Locked;
            EXPECT_EQ(map.markerStates[i], expected) << "marker " << i;
        }
        EXPECT_EQ(map.currentLevelName(), c.current);
    }

    // Cutscenes are left out, since markers stand for levels. With all of those won there is no
    // next level, so the current name is empty.
    std::vector<std::string> all;
    for (Campaign::Item const& item : findCampaign("brakmoor")->items)
        if (!item.isCutscene)
            all.emplace_back(item.level);
    CampaignMapScreen done = mapWith(all);
    for (State s : done.markerStates)
        EXPECT_EQ(s, State::Finished);
    EXPECT_EQ(done.currentLevelName(), "");
}

// At 800 by 600 the scale is 1, so the box shows the marker's own size: 86 by 93 at marker scale
// 0.75 is 64.5 by 69.75.
TEST(CampaignMapScreen, HitTestsFollowTheFittedMap) {
    CampaignMapScreen map = mapWith({});
    Box const marker = map.markerBox({800, 600}, 0);
    EXPECT_NEAR(marker.x, 0, 1e-4f);
    EXPECT_NEAR(marker.y, 12.5f, 1e-4f);
    EXPECT_NEAR(marker.w, 64.5f, 1e-4f);
    EXPECT_NEAR(marker.h, 69.75f, 1e-4f);
    EXPECT_EQ(map.markerAt({800, 600}, {marker.x + 1, marker.y + 1}), 0);
    // Wider screens centre the map between bars.
    Box const wide = map.markerBox({1600, 600}, 0);
    EXPECT_NEAR(wide.x, 400, 1e-3f);
    EXPECT_EQ(map.markerAt({1600, 600}, {wide.x + 1, wide.y + 1}), 0);
    // The place that hit marker 0 on the narrow screen now lies in the left bar, 400 units wide.
    EXPECT_EQ(map.markerAt({1600, 600}, {marker.x + 1, marker.y + 1}), -1);
    // Every marker's box stands on its map point, moved by frame 0's hotspot.
    std::vector<Vector2> const& points = findCampaign("brakmoor")->mapPoints;
    float const m = map.markerScale;
    for (auto [screen, s, origin] : {std::tuple{Vector2{1024, 768}, 1.28f, Vector2{0, 0}},
                                     std::tuple{Vector2{1600, 600}, 1.0f, Vector2{400, 0}}}) {
        for (int i : {1, 26, 52}) {
            Box const box = map.markerBox(screen, i);
            // The hotspot offset shrinks with the marker, then the whole is scaled to the screen.
            // At marker scale 0.75 the offset is (-27, -40.5), so marker 0's corner at (0, 12.5)
            // belongs to the map point (27, 53).
            Vector2 const corner = origin + (points[size_t(i)] + Vector2(-36, -54) * m) * s;
            EXPECT_NEAR(box.x, corner.x, 1e-3f) << i << " on " << screen.x;
            EXPECT_NEAR(box.y, corner.y, 1e-3f) << i << " on " << screen.x;
            EXPECT_NEAR(box.w, 86 * m * s, 1e-3f) << i << " on " << screen.x;
            EXPECT_NEAR(box.h, 93 * m * s, 1e-3f) << i << " on " << screen.x;
        }
    }

    // The close area runs from 768 up to 808 across and from 0 up to 40 down, without its far
    // edges. It reaches 8 units past the map's right side, so 807.9 still hits on a screen 800
    // wide.
    struct Case {
        Vector2 point;
        bool close;
    } const cases[] = {
        {{768, 0}, true}, {{807.9f, 39.9f}, true}, {{808, 10}, false}, {{767.9f, 10}, false}, {{790, 40}, false}};
    for (Case const& c : cases)
        EXPECT_EQ(map.closeAt({800, 600}, c.point), c.close) << c.point.x << ", " << c.point.y;

    // A screen with no width or no height gives empty boxes and no hits.
    for (Vector2 empty : {Vector2{0, 600}, Vector2{800, 0}}) {
        EXPECT_FALSE(map.closeAt(empty, {1, 1}));
        EXPECT_EQ(map.markerAt(empty, {1, 1}), -1);
        EXPECT_EQ(map.closeBox(empty), Box{});
        EXPECT_EQ(map.markerBox(empty, 0), Box{});
    }
    // Markers run from 0 to 52, so 53 is the first index past the end.
    EXPECT_EQ(map.markerBox({800, 600}, 53), Box{});
    // This point is inside marker 0's box on a loaded map; a map never loaded or updated has no
    // marker to hit.
    EXPECT_EQ(CampaignMapScreen().markerAt({800, 600}, {30, 50}), -1);
}

TEST_F(ScreenQueue, TheMapsDotsFadeInAndTheNextMarkerFlashes) {
    CampaignMapScreen map = mapWith({});
    auto dots = [&] {
        std::vector<Sprite> found;
        for (Sprite const& s : queued())
            if (s.slice == &Slices::legacy::map_flow_frame_0)
                found.push_back(s);
        return found;
    };
    map.render(engine.sprites, {800, 600}, 0);
    // The loop below would pass with no dots at all, so their presence is checked first. At time 0
    // they are queued but wholly transparent, with 0 in the colour's top byte.
    ASSERT_FALSE(dots().empty());
    for (Sprite const& s : dots())
        EXPECT_EQ(s.color >> 24, 0u);

    // The next marker changes picture in steps of a sixth of a second; the extra 0.01 keeps the
    // samples clear of the moment of change.
    struct Case {
        float time;
        Slice const* next;
    } const frames[] = {{0, &Slices::legacy::map_level_frame_0},
                        {1.0f / 6 + 0.01f, &Slices::legacy::map_level_frame_1},
                        {3.0f / 6 + 0.01f, &Slices::legacy::map_level_frame_2}};
    for (Case const& c : frames) {
        queued().clear();
        map.render(engine.sprites, {800, 600}, c.time);
        std::vector<Sprite> markers;
        for (Sprite const& s : queued())
            if (s.layer == DrawLayer::MapMarkers)
                markers.push_back(s);
        ASSERT_EQ(markers.size(), 53u);
        EXPECT_EQ(markers[0].slice, c.next) << c.time;
        // Marker 1 is locked and must keep its first picture while marker 0 flashes.
        EXPECT_EQ(markers[1].slice, &Slices::legacy::map_level_frame_0);
    }
}

TEST_F(ScreenQueue, TheCloseButtonLightsUpOverTheMapsTopRightCorner) {
    CampaignMapScreen map = mapWith({});
    for (bool hovered : {false, true}) {
        queued().clear();
        map.closeHovered = hovered;
        map.render(engine.sprites, {1600, 1200}, 3);
        ASSERT_GE(queued().size(), 2u);
        // The overlay and the close button are queued last, in that order, so they are found from
        // the end whatever the number of dots and markers.
        Sprite const& overlay = queued()[queued().size() - 2];
        EXPECT_EQ(overlay.slice, &Slices::legacy::map_stuff_frame_0);
        EXPECT_EQ(overlay.transform.getTranslation(), (Vector2{585 * 2, 189 * 2}));
        Sprite const& close = queued().back();
        EXPECT_EQ(close.slice, hovered ? &Slices::legacy::map_close_frame_1 : &Slices::legacy::map_close_frame_0);
        EXPECT_EQ(close.layer, DrawLayer::MapOverlay);
        // The screen is twice the map's size, which doubles each place. The picture starts 11
        // units right of and below the corner of the area that takes the click, (768, 0), so the
        // two are separate numbers.
        EXPECT_EQ(close.transform.getTranslation(), (Vector2{779 * 2, 11 * 2}));
        // The button's picture is squeezed in height alone: 2 * 0.8 = 1.6 against 2 across.
        EXPECT_EQ(close.transform.getScale(), (Vector2{2, 2 * 0.8f}));
    }
}
