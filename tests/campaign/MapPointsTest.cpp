/*
 * Checks where the campaign maps put their level markers. Marker i stands at mapPoints[i], so the
 * points up to the number of map levels are the ones in use and the rest are spare. One test reads
 * the map picture's pixels to see that each marker is on land, one keeps the main campaign's
 * markers inside a rectangle, and the last pins chosen points by value.
 */
#include "game/campaign/Campaign.h"
#include "game/campaign/Progress.h"
#include "game/data/Slices.h"
#include "tests/drawing/AtlasPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The campaign map picture as the game's atlas holds it.
class MapPicture {
public:
    // Sea, shallows and lakes are blue; every kind of land is not.
    bool isLand(float x, float y) const {
        Slice const& map = Slices::legacy::map_frame_0;
        // Cut to whole pixels and held inside the picture, so a point of the ring that falls
        // beyond the border reads the pixel at the edge.
        int px = std::clamp(int(x), 0, map.width - 1), py = std::clamp(int(y), 0, map.height - 1);
        std::array<uint8_t, 4> const rgba = pixels.at(map, px, py);
        // Land is where blue is less than red plus 40: with red at 100, blue 139 is land and 140
        // is water. The sum is an int, so it does not wrap at 255.
        return rgba[2] < rgba[0] + 40;
    }

    bool decoded() const { return pixels.decoded(); }

private:
    AtlasPixels pixels;
};

}

TEST(MapPoints, EveryMarkerStandsOnLandOfTheMapPicture) {
    MapPicture picture;
    ASSERT_TRUE(picture.decoded());
    // Map points are used as pixel positions without scaling, which holds only for a picture of
    // this width.
    ASSERT_EQ(Slices::legacy::map_frame_0.width, 800);
    for (Campaign const& c : campaignData) {
        // The smaller count keeps both lists from being read past their end.
        size_t markers = std::min(Progress::LevelsForMap(c).size(), c.mapPoints.size());
        for (size_t i = 0; i < markers; ++i) {
            Vector2 p = c.mapPoints[i];
            // The marker's foot and a ring round it, clear of the shore.
            bool land = picture.isLand(p.x, p.y);
            // 0.785 is about an eighth of a turn, so eight steps go once round at 6 pixels'
            // distance. One sample in the water is enough to fail.
            for (int k = 0; k < 8; ++k)
                land = land && picture.isLand(p.x + 6 * std::cos(k * 0.785f), p.y + 6 * std::sin(k * 0.785f));
            EXPECT_TRUE(land) << c.name << " point " << i << " (" << p.x << ", " << p.y << ")";
        }
    }
}

TEST(MapPoints, TheMainCampaignsMarkersLieWithinTheShownRange) {
    Campaign const& c = *findCampaign("brakmoor");
    size_t const markers = Progress::LevelsForMap(c).size();
    ASSERT_LE(markers, c.mapPoints.size());
    for (size_t i = 0; i < markers; ++i) {
        Vector2 const p = c.mapPoints[i];
        // The limits themselves are allowed: point 0 lies on x 27, point 3 on y 41.94 and point 40
        // on x 757.
        EXPECT_TRUE(p.x >= 27 && p.x <= 757 && p.y >= 41.94f && p.y <= 528)
            << "point " << i << " (" << p.x << ", " << p.y << ")";
    }
}

// Each campaign has 58 points; these rows fix where its markers stand.
TEST(MapPoints, EachCampaignKeepsItsFixedRows) {
    struct Row {
        size_t index;
        Vector2 at;
    };
    std::vector<Row> const brakmoor = {
        {0, {27, 53}},          {1, {90, 44}},    {2, {160.35f, 42.93f}},
        {3, {220.26f, 41.94f}}, {11, {456, 253}}, {21, {535.61f, 263.07f}},
        {30, {292, 431}},       {33, {614, 473}}, {34, {611, 151}},
        {38, {676, 43}},        {40, {757, 496}}, {52, {222, 525}},
        {53, {192, 527}},       {54, {274, 528}}, {55, {602, 527}},
        {56, {637, 524}},       {57, {456, 456}},
    };
    std::vector<Row> developer = {
        {0, {32, 36}}, {1, {46, 115}}, {11, {201, 170}}, {22, {652.55f, 40.10f}}, {29, {118.80f, 398.10f}},
    };
    // Points 30 to 57 lie on a diagonal in steps of 8, from (240, 240) at k = 0 to (456, 456) at k
    // = 27.
    for (size_t k = 0; k < 28; ++k)
        developer.push_back({30 + k, {240.0f + 8 * float(k), 240.0f + 8 * float(k)}});
    for (auto const& [name, rows] : {std::pair{"brakmoor", brakmoor}, std::pair{"developer", developer}}) {
        Campaign const& c = *findCampaign(name);
        // The rows reach up to index 57, so the size has to be right before they are used.
        ASSERT_EQ(c.mapPoints.size(), 58u) << name;
        for (Row const& row : rows) {
            EXPECT_FLOAT_EQ(c.mapPoints[row.index].x, row.at.x) << name << " point " << row.index;
            EXPECT_FLOAT_EQ(c.mapPoints[row.index].y, row.at.y) << name << " point " << row.index;
        }
    }
}
