/*
 * Tests the rules that turn a campaign's items and a player's finished levels into what the map
 * shows and opens next. LevelsForMap leaves the scenes out, NextOpeningItem goes to the map level
 * after the furthest one finished, and IsFinalLevel recognises the last. Names are matched exactly
 * throughout. The built-in campaigns serve as data, and the last test ties their items to the
 * level registry.
 */
#include "game/campaign/Campaign.h"
#include "game/campaign/Progress.h"

#include "game/levels/LevelRegistry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

Campaign const& mainCampaign() { return *findCampaign("brakmoor"); }
Campaign const& developerCampaign() { return *findCampaign("developer"); }

// Passes the names through finishLevel in the order given, so a case can finish a late level
// before an early one.
CampaignProgress progressOf(std::initializer_list<char const*> levels) {
    CampaignProgress p;
    for (char const* level : levels)
        p.finishLevel(level);
    return p;
}

// The item's index in its campaign, or -1 for none.
int indexOf(Campaign const& c, Campaign::Item const* item) { return item ? int(item - c.items.data()) : -1; }

}

TEST(Campaign, FindsCampaignsByExactName) {
    ASSERT_NE(findCampaign("brakmoor"), nullptr);
    ASSERT_NE(findCampaign("developer"), nullptr);
    // The result points into campaignData itself and is not a copy.
    EXPECT_EQ(findCampaign("brakmoor"), &campaignData[0]);
    EXPECT_EQ(findCampaign("Brakmoor"), nullptr);
    EXPECT_EQ(findCampaign(""), nullptr);
    EXPECT_EQ(findCampaign("brakmoor "), nullptr);
}

TEST(Campaign, MapLevelsAreTheItemsThatAreNoScenesEachWithAPoint) {
    for (Campaign const& c : campaignData) {
        std::vector<Campaign::Item const*> levels = Progress::LevelsForMap(c);
        // A set drops repeats, so its size equals that of the list only if no level occurs twice.
        std::set<std::string_view> names;
        for (Campaign::Item const* item : levels) {
            EXPECT_FALSE(item->isCutscene);
            EXPECT_TRUE(item->cutscene.empty()) << item->level;
            names.insert(item->level);
        }
        EXPECT_EQ(names.size(), levels.size()) << c.name << ": a map level stands once";
        EXPECT_LE(levels.size(), c.mapPoints.size()) << c.name << ": every marker has its point";
        // This covers the spare points too, beyond those that have a marker.
        for (Vector2 p : c.mapPoints)
            EXPECT_TRUE(p.x >= 0 && p.x <= 800 && p.y >= 0 && p.y <= 600) << c.name << " " << p.x << "," << p.y;
    }
    // Both campaigns have 61 items, of which 8 are scenes here and 7 in the developer campaign.
    EXPECT_EQ(Progress::LevelsForMap(mainCampaign()).size(), 53u);
    EXPECT_EQ(Progress::LevelsForMap(developerCampaign()).size(), 54u);
}

TEST(Campaign, NextOpeningItemFollowsTheLastFinishedMapLevel) {
    // next counts all the items, scenes included, and is -1 when no level follows.
    struct Case {
        char const* campaign;
        std::initializer_list<char const*> finished;
        int next;
    };
    // grass-2-09 is item 58 and item 59 is a scene, so finishing it leads to 60, whether the
    // tutorial was finished before or after it.
    Case const cases[] = {
        {"brakmoor", {}, 0},
        {"developer", {}, 0},
        // The scene between them is skipped.
        {"brakmoor", {"grass-tutorial"}, 2},
        {"brakmoor", {"grass-take-me-to-your-leader-"}, -1},
        // Earlier gaps stay open: the last finished level decides.
        {"brakmoor", {"grass-tutorial", "grass-2-09"}, 60},
        {"brakmoor", {"grass-2-09", "grass-tutorial"}, 60},
        // A stage level or another campaign's level is no finished map level.
        {"brakmoor", {"hq"}, 0},
        {"brakmoor", {"menu"}, 0},
        {"developer", {"menu", "grass-tutorial"}, 2},
        {"brakmoor", {"Grass-tutorial"}, 0},
    };
    for (Case const& c : cases) {
        Campaign const& campaign = *findCampaign(c.campaign);
        CampaignProgress progress = progressOf(c.finished);
        EXPECT_EQ(indexOf(campaign, Progress::NextOpeningItem(progress, campaign)), c.next)
            << c.campaign << " with " << progress.finished.size() << " finished";
    }
    EXPECT_EQ(Progress::NextOpeningItem({}, mainCampaign())->level, "grass-tutorial");
    EXPECT_EQ(Progress::NextOpeningItem({}, developerCampaign())->level, "menu");
}

TEST(Campaign, OnlyTheLastMapLevelIsFinal) {
    Campaign const& c = mainCampaign();
    EXPECT_TRUE(Progress::IsFinalLevel(c, "grass-take-me-to-your-leader-"));
    // The dash at the end belongs to the level's name, so the name without it does not match.
    EXPECT_FALSE(Progress::IsFinalLevel(c, "grass-take-me-to-your-leader"));
    int finals = 0;
    for (Campaign::Item const& item : c.items)
        finals += Progress::IsFinalLevel(c, item.level);
    EXPECT_EQ(finals, 1) << "no scene stage or other level counts";
    // With one scene and no map level there is neither a final level nor an item to open.
    Campaign scenesOnly{"scenes", {{"hq", "hq-plan9", 1, 1, 0}}, 1, {}};
    EXPECT_FALSE(Progress::IsFinalLevel(scenesOnly, "hq"));
    EXPECT_EQ(Progress::NextOpeningItem({}, scenesOnly), nullptr);
}

TEST(CampaignProgress, FinishLevelKeepsEachNameOnceCaseSensitively) {
    CampaignProgress p;
    p.finishLevel("grass-2-01");
    p.finishLevel("grass-2-01");
    p.finishLevel("Grass-2-01");
    // The repeated name is dropped, while the capital G makes a level of its own.
    EXPECT_EQ(p.finished, (std::vector<std::string>{"grass-2-01", "Grass-2-01"}));
    EXPECT_TRUE(p.hasFinishedLevel("grass-2-01"));
    // The beginning of a finished name does not count as that level.
    EXPECT_FALSE(p.hasFinishedLevel("grass-2-0"));
}

TEST(Campaign, EveryItemPlaysARegisteredLevel) {
    // The registry lists file names and the items leave out the ending, so ".xml" is added to an
    // item's level before it is looked up.
    std::set<std::string> files;
    for (int i = 0; i < getLevelCount(); ++i)
        files.insert(getLevelData(unsigned(i)).file);
    for (Campaign const& c : campaignData)
        for (Campaign::Item const& item : c.items)
            EXPECT_TRUE(files.count(std::string(item.level) + ".xml")) << c.name << ": " << item.level;
}
