#include "game/campaign/Campaign.h"
#include "game/campaign/Progress.h"
#include "game/data/Slices.h"
#include "tests/drawing/AtlasPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The campaign map picture as the game's atlas holds it.
class MapPicture {
public:
    // Sea, shallows and lakes are blue; every kind of land is not.
    bool isLand(float x, float y) const {
        Slice const& map = Slices::legacy::map_frame_0;
        int px = std::clamp(int(x), 0, map.width - 1), py = std::clamp(int(y), 0, map.height - 1);
        std::array<uint8_t, 4> const rgba = pixels.at(map, px, py);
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
    ASSERT_EQ(Slices::legacy::map_frame_0.width, 800);
    for (Campaign const& c : campaignData) {
        size_t markers = std::min(Progress::LevelsForMap(c).size(), c.mapPoints.size());
        for (size_t i = 0; i < markers; ++i) {
            Vector2 p = c.mapPoints[i];
            // The marker's foot and a ring round it, clear of the shore.
            bool land = picture.isLand(p.x, p.y);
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
        EXPECT_TRUE(p.x >= 27 && p.x <= 757 && p.y >= 41.94f && p.y <= 528)
            << "point " << i << " (" << p.x << ", " << p.y << ")";
    }
}
