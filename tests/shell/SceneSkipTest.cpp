#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"
#include "game/shell/SceneItems.h"
#include "game/world/Actor.h"
#include "game/world/ActorKind.h"

#include <gtest/gtest.h>

#include <algorithm>

// Escape during a campaign scene item ends the scene only where the scene
// table marks it skippable; an unskippable scene plays on.
TEST(SceneSkip, EscapeEndsOnlyAScenesItsTableMarksSkippable) {
    struct Case {
        char const* scene;
        bool skipped;
    } const cases[] = {{"hq-plan9", true}, {"hq-mothership", true}, {"finale", false}, {"nag", false}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.scene);
        loadLevel(findLevel("hq"));
        Campaign::Item const item{"hq", c.scene, 1, 1, 0};
        ASSERT_TRUE(startScene(item));
        EXPECT_EQ(sceneSkippable(item), c.skipped);
        skipScene(item);
        game.removeMarkedActors();
        long const scenes = std::count_if(game.actors.begin(), game.actors.end(),
                                          [](auto const& a) { return a->kind() == ActorKind::CutscenePlaybackActor; });
        EXPECT_EQ(scenes, c.skipped ? 0 : 1);
    }
}

// A scene that ends, played out or skipped, starts the level queued behind it,
// even the registry's first; with none queued the map shows.
TEST(SceneEnd, StartsTheQueuedLevelElseShowsTheMap) {
    Campaign::Item const scene{"hq", "hq-plan9", 1, 1, 0};
    playLevel(findLevel("hq"), &scene);
    ASSERT_EQ(currentCampaignItem, &scene);
    queuedLevelIndex = -1;
    queuedCampaignItem = nullptr;
    endSceneItem();
    EXPECT_EQ(appScreen, AppScreen::CampaignMap);
    EXPECT_EQ(currentCampaignItem, nullptr);

    playLevel(findLevel("hq"), &scene);
    queuedLevelIndex = findLevel("snow-little-creatures");
    ASSERT_EQ(queuedLevelIndex, 0);
    endSceneItem();
    EXPECT_EQ(appScreen, AppScreen::Playing);
    EXPECT_EQ(currentLevel.file, "snow-little-creatures.xml");
    EXPECT_EQ(currentCampaignItem, nullptr);
    EXPECT_EQ(queuedLevelIndex, -1);
    game.clear();
}
