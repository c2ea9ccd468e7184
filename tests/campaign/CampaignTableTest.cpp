/*
 * Writes out the expected items of the brakmoor and developer campaigns and compares the built-in
 * data with them position by position. expectRows checks the number of items first and then the
 * level, the scene name and three flags of each, so an item that is moved, missing or added fails.
 * The main campaign is spelled out row by row. The developer list is put together from shorter
 * text, and the flags of its rows follow from the kind of item.
 */
#include "game/campaign/Campaign.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// One expected campaign item. cutscene is empty for a level that is played; the flags are 0 or 1
// and are compared with the item's own flags turned into int.
struct Row {
    std::string level;
    std::string cutscene;
    int isCutscene;
    int playsBeforeNext;
    int showsObjectives;
};

void expectRows(Campaign const& campaign, std::vector<Row> const& rows) {
    // The loop below indexes the campaign's items by the number of rows, so a difference in size
    // has to stop it. ASSERT_EQ leaves just this helper, not the test that called it.
    ASSERT_EQ(campaign.items.size(), rows.size()) << campaign.name;
    for (size_t i = 0; i < rows.size(); ++i) {
        Campaign::Item const& item = campaign.items[i];
        Row const& row = rows[i];
        EXPECT_EQ(item.level, row.level) << campaign.name << " item " << i;
        EXPECT_EQ(item.cutscene, row.cutscene) << campaign.name << " item " << i;
        EXPECT_EQ(int(item.isCutscene), row.isCutscene) << campaign.name << " item " << i;
        EXPECT_EQ(int(item.playsBeforeNext), row.playsBeforeNext) << campaign.name << " item " << i;
        EXPECT_EQ(int(item.showsObjectives), row.showsObjectives) << campaign.name << " item " << i;
    }
}

}

TEST(CampaignTable, MainCampaignPlaysItsLevelsAndScenesInOrderWithTheirFlags) {
    // A scene row names the stage it plays on and the scene, with flags 1, 1, 0. A played level
    // has no scene and 0, 0, 1, apart from the tutorial, whose flags are all 0. The same stage may
    // come back, as hq does, with another scene each time. There are 61 rows, 53 levels and 8
    // scenes, and their positions count: the campaign tests expect the level after the tutorial at
    // index 2.
    std::vector<Row> const rows = {
        {"grass-tutorial", "", 0, 0, 0},
        {"hq", "hq-plan9", 1, 1, 0},
        {"grass-positive-contact", "", 0, 0, 1},
        {"grass-join-the-army", "", 0, 0, 1},
        {"grass-sure-shot", "", 0, 0, 1},
        {"grass-2-02", "", 0, 0, 1},
        {"grass-first-day-in-the-mines", "", 0, 0, 1},
        {"hq", "hq-minedetector", 1, 1, 0},
        {"grass-one-more-mission", "", 0, 0, 1},
        {"grass-pit-stop-boys", "", 0, 0, 1},
        {"grass-2-01", "", 0, 0, 1},
        {"hq", "hq-equipment", 1, 1, 0},
        {"grass-cars-that-go-boom", "", 0, 0, 1},
        {"snow-found-my-rosebud", "", 0, 0, 1},
        {"snow-accept-my-sacrifice", "", 0, 0, 1},
        {"snow-gunz-yo", "", 0, 0, 1},
        {"grass-walk-this-way", "", 0, 0, 1},
        {"hq-money", "hq-money1", 1, 1, 0},
        {"grass-2-03", "", 0, 0, 1},
        {"grass-2-06", "", 0, 0, 1},
        {"grass-2-25", "", 0, 0, 1},
        {"grass-2-22", "", 0, 0, 1},
        {"grass-stayin'-alive", "", 0, 0, 1},
        {"grass-2-24", "", 0, 0, 1},
        {"hq", "hq-captured", 1, 1, 0},
        {"snow-if-i-should-fall-behind", "", 0, 0, 1},
        {"hq", "hq-mutatesheep", 1, 1, 0},
        {"snow-little-creatures", "", 0, 0, 1},
        {"snow-against-robots", "", 0, 0, 1},
        {"hq-weather", "hq-weather", 1, 1, 0},
        {"grass-lay-my-burden-down", "", 0, 0, 1},
        {"grass-2-04", "", 0, 0, 1},
        {"grass-batalla-grande", "", 0, 0, 1},
        {"grass-2-07", "", 0, 0, 1},
        {"grass-2-10", "", 0, 0, 1},
        {"grass-2-11", "", 0, 0, 1},
        {"grass-hold-on-to-your-genre", "", 0, 0, 1},
        {"grass-2-12", "", 0, 0, 1},
        {"grass-2-13", "", 0, 0, 1},
        {"grass-2-08", "", 0, 0, 1},
        {"grass-2-15", "", 0, 0, 1},
        {"sand-we-ate-sand", "", 0, 0, 1},
        {"sand-it's-tricky", "", 0, 0, 1},
        {"sand-boom-boom", "", 0, 0, 1},
        {"sand-desert-skies", "", 0, 0, 1},
        {"sand-dead-road", "", 0, 0, 1},
        {"sand-triple-trouble", "", 0, 0, 1},
        {"grass-2-16", "", 0, 0, 1},
        {"grass-2-17", "", 0, 0, 1},
        {"grass-new-shepherd-in-town", "", 0, 0, 1},
        {"grass-2-05", "", 0, 0, 1},
        {"grass-2-19", "", 0, 0, 1},
        {"grass-2-21", "", 0, 0, 1},
        {"grass-2-14", "", 0, 0, 1},
        {"grass-on-a-gravel-road", "", 0, 0, 1},
        {"grass-2-18", "", 0, 0, 1},
        {"grass-2-23", "", 0, 0, 1},
        {"grass-2-20", "", 0, 0, 1},
        {"grass-2-09", "", 0, 0, 1},
        {"hq-score", "hq-mothership", 1, 1, 0},
        {"grass-take-me-to-your-leader-", "", 0, 0, 1},
    };
    expectRows(*findCampaign("brakmoor"), rows);
}

TEST(CampaignTable, DeveloperCampaignTakesEachItemsFlagsFromItsKind) {
    std::vector<std::string> path = {"menu", "grass-tutorial"};
    // Gives grass-2-01 to grass-2-25: {:02} pads the number to two digits, as the level names have
    // it.
    for (int n = 1; n <= 25; ++n)
        path.push_back(fmt::format("grass-2-{:02}", n));
    // "stage:scene" for a scene item.
    std::istringstream rest(
        "hq:hq-plan9 grass-positive-contact grass-join-the-army grass-sure-shot "
        "grass-first-day-in-the-mines hq:hq-minedetector grass-one-more-mission hq:hq-equipment "
        "grass-cars-that-go-boom grass-pit-stop-boys grass-walk-this-way grass-stayin'-alive "
        "snow-found-my-rosebud snow-accept-my-sacrifice snow-gunz-yo hq:hq-captured "
        "snow-if-i-should-fall-behind hq:hq-mutatesheep snow-little-creatures snow-against-robots "
        "sand-we-ate-sand sand-it's-tricky sand-boom-boom sand-desert-skies sand-dead-road "
        "sand-triple-trouble hq-weather:hq-weather grass-lay-my-burden-down grass-new-shepherd-in-town "
        "grass-hold-on-to-your-genre grass-batalla-grande grass-on-a-gravel-road hq-score:hq-mothership "
        "grass-take-me-to-your-leader-");
    // Reading with >> splits at blanks, so the space at the end of each piece of text above is
    // needed: without it the last item of one piece would run into the first of the next.
    for (std::string item; rest >> item;)
        path.push_back(item);
    std::vector<Row> rows;
    for (std::string const& item : path) {
        // The colon tells the two kinds apart: "hq:hq-plan9" becomes level hq with scene hq-plan9
        // and flags 1, 1, 0, while an item without a colon is a level with no scene.
        size_t const colon = item.find(':');
        if (colon != std::string::npos)
            rows.push_back({item.substr(0, colon), item.substr(colon + 1), 1, 1, 0});
        else
            // The menu backdrop and the tutorial open without a briefing.
            rows.push_back({item, "", 0, 0, item == "menu" || item == "grass-tutorial" ? 0 : 1});
    }
    // These are 61 rows as well, but 54 levels and 7 scenes: the menu is added and the hq-money
    // scene is not in this list.
    expectRows(*findCampaign("developer"), rows);
}
