#include "game/campaign/Campaign.h"
#include "game/campaign/Progress.h"
#include "game/data/Slices.h"

#include <gtest/gtest.h>
#include <lz4.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The campaign map picture as the game's atlas holds it.
class MapPicture {
public:
    MapPicture() {
        std::ifstream in(std::filesystem::path(std::getenv("BRAKMOOR_DATA_DIR")) / "textures.lz4", std::ios::binary);
        std::vector<char> block{std::istreambuf_iterator<char>(in), {}};
        size_t const layer = size_t(atlas.textureSize.x) * size_t(atlas.textureSize.y) * 4;
        pixels.resize(layer * size_t(atlas.textureCount));
        decoded = LZ4_decompress_safe(block.data(), pixels.data(), int(block.size()), int(pixels.size())) ==
                  int(pixels.size());
    }

    // Sea, shallows and lakes are blue; every kind of land is not.
    bool isLand(float x, float y) const {
        Slice const& map = Slices::legacy::map_frame_0;
        int px = std::clamp(int(x), 0, map.width - 1), py = std::clamp(int(y), 0, map.height - 1);
        size_t offset =
            ((size_t(map.page) * size_t(atlas.textureSize.y) + size_t(map.atlasY + py)) * size_t(atlas.textureSize.x) +
             size_t(map.atlasX + px)) *
            4;
        auto r = uint8_t(pixels[offset]), b = uint8_t(pixels[offset + 2]);
        return b < r + 40;
    }

    bool decoded = false;

private:
    std::vector<char> pixels;
};

}

TEST(MapPoints, EveryMarkerStandsOnLandOfTheMapPicture) {
    MapPicture picture;
    ASSERT_TRUE(picture.decoded);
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
