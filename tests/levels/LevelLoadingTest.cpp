#include "game/campaign/CampaignRoster.h"
#include "game/levels/LevelRegistry.h"
#include "game/world/Game.h"
#include "game/world/LevelLoader.h"

#include <gtest/gtest.h>

namespace {

LevelActorCounts load(char const* file) {
    int const index = findLevelFile(file);
    EXPECT_GE(index, 0) << file;
    Game game;
    CampaignRoster roster;
    const LevelActorCounts counts = createLevelActors(game, getLevelData(static_cast<unsigned>(index)), roster);
    EXPECT_EQ(counts.created, game.actors.size()) << file;
    return counts;
}

// Every object is either made or skipped, so the made and the skipped
// together are the level's figure: its objects, a soldier per start mark,
// the water and land bodies of its tiles and the four borders. (That none
// is skipped waits on the builders of every actor class.)
TEST(LevelLoading, TutorialAndCarsThatGoBoomAccountForTheirActors) {
    const LevelActorCounts tutorial = load("grass-tutorial.xml");
    EXPECT_EQ(tutorial.created + tutorial.skipped, 42u);
    const LevelActorCounts cars = load("grass-cars-that-go-boom.xml");
    EXPECT_EQ(cars.created + cars.skipped, 376u);
}

} // namespace
