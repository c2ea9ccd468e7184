/*
 * Checks the exact float scale of the campaign map's markers, the box that follows from it, and
 * which marker a point hits where boxes overlap. Both tests get their map from mapOf, which loads
 * the screen and then updates it from a campaign with empty progress.
 */
#include "game/campaign/Campaign.h"
#include "game/campaign/CampaignProgress.h"
#include "game/screens/CampaignMapScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

namespace {

CampaignMapScreen mapOf(Campaign const& campaign) {
    CampaignMapScreen map;
    map.load();
    map.update(campaign, CampaignProgress{});
    return map;
}

}

TEST(MapMarkers, ScaleLiesOneOrTwoFloatStepsBelowThreeQuarters) {
    float const oneBelow = std::nextafter(0.75f, 0.0f);
    float const twoBelow = std::nextafter(oneBelow, 0.0f);
    // gtest rounds floats to 0.75 when it prints them.
    auto const digits = std::setprecision(10);
    EXPECT_EQ(findCampaign("brakmoor")->markerScale, twoBelow) << digits << findCampaign("brakmoor")->markerScale;
    EXPECT_EQ(findCampaign("developer")->markerScale, oneBelow) << digits << findCampaign("developer")->markerScale;

    // Marker 0 of the main map at scale 1, as the scale just below 0.75 places it.
    CampaignMapScreen const map = mapOf(*findCampaign("brakmoor"));
    EXPECT_EQ(map.markerScale, twoBelow) << digits << map.markerScale;
    Box const box = map.markerBox({800, 600}, 0);
    EXPECT_NEAR(box.x, 0.0000038f, 5e-7f);
    EXPECT_NEAR(box.y, 12.500008f, 2e-6f);
    // Floats near 64.5 lie about 0.0000076 apart, so this is the next one below it, and the
    // tolerance is tight enough to reject 64.5 itself.
    EXPECT_NEAR(box.w, 64.499992f, 2e-6f);
    EXPECT_NEAR(box.h, 69.749992f, 2e-6f);
}

TEST(MapMarkers, WhereMarkersOverlapTheLaterOneIsHit) {
    // The main map's first two markers overlap between x 63 and 64.5.
    CampaignMapScreen const main = mapOf(*findCampaign("brakmoor"));
    struct Case {
        Vector2 point;
        int marker;
    } const cases[] = {{{64, 40}, 1}, {{62, 40}, 0}, {{64, 80}, 0}, {{66, 8}, 1}};
    for (Case const& c : cases)
        EXPECT_EQ(main.markerAt({800, 600}, c.point), c.marker) << c.point.x << ", " << c.point.y;

    // All three markers share one place, so only their order can decide, and the last index wins.
    Campaign const stacked{"stacked", {{"a"}, {"b"}, {"c"}}, 1, {{300, 300}, {300, 300}, {300, 300}}};
    EXPECT_EQ(mapOf(stacked).markerAt({800, 600}, {300, 300}), 2);
}
