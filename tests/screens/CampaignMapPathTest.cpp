#include "game/campaign/Campaign.h"
#include "game/campaign/CampaignProgress.h"
#include "game/data/Slices.h"
#include "game/screens/CampaignMapScreen.h"
#include "tests/screens/ScreenFixture.h"

#include <vector>

TEST(CampaignMapPath, SplineWeightsAreTheUniformCatmullRomOnes) {
    // The weights of offsets -2, -1, 0 and 1, worked out by hand; t = 0.25
    // and 0.75 tell apart weights that sum to 1 but sit on the wrong points.
    struct Case {
        float t;
        float weights[4];
    } const cases[] = {
        {0, {0, 1, 0, 0}},
        {0.25f, {-0.0703125f, 0.8671875f, 0.2265625f, -0.0234375f}},
        {0.5f, {-0.0625f, 0.5625f, 0.5625f, -0.0625f}},
        {0.75f, {-0.0234375f, 0.2265625f, 0.8671875f, -0.0703125f}},
        {1, {0, 0, 1, 0}},
    };
    for (Case const& c : cases)
        for (int o = -2; o <= 1; ++o)
            EXPECT_NEAR(splineBasis(o, c.t), c.weights[o + 2], 1e-6f) << "offset " << o << " at " << c.t;
    for (int o : {-3, 2})
        EXPECT_EQ(splineBasis(o, 0.5f), 0) << o;
}

TEST_F(ScreenQueue, EachPathSegmentGetsOneDotPerSixteenUnitsFromOneToThirtyTwo) {
    // Map points on one horizontal line, so every segment's length follows
    // from the curve by hand. The first segment leaves the first marker and
    // comes back, 0.148 times the distance to the next marker.
    struct Case {
        char const* name;
        std::vector<Vector2> points;
        size_t dots;
    } const cases[] = {
        // 88.9 units (6 dots), then 600 (37.5, capped at 32).
        {"far apart", {{100, 300}, {700, 300}}, 6 + 32},
        // 7.1 units (0, raised to 1), then three of 48 (3 each).
        {"close together", {{100, 300}, {148, 300}, {196, 300}, {244, 300}}, 1 + 3 * 3},
    };
    for (Case const& c : cases) {
        Campaign campaign;
        campaign.name = "path";
        campaign.markerScale = 0.75f;
        campaign.mapPoints = c.points;
        for (size_t i = 0; i < c.points.size(); ++i)
            campaign.items.push_back({i == 0 ? "first" : "later"});
        CampaignMapScreen map;
        map.load();
        // A later update, as after every win, measures the path anew.
        for (int update = 0; update < 2; ++update) {
            map.update(campaign, CampaignProgress());
            queued().clear();
            map.render(engine.sprites, {800, 600}, 3);
            size_t dots = 0;
            for (Sprite const& s : queued())
                dots += s.slice == &Slices::legacy::map_flow_frame_0;
            EXPECT_EQ(dots, c.dots) << c.name << ", update " << update;
        }
    }
}
