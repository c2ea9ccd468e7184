/*
 * Tests building a world from a level record: ground bodies from tiles, four border bodies and
 * actors for the objects, with counts of made and skipped ones. Small hand-made levels pin exact
 * bodies, positions and trigger links, while the last test runs the registered levels through one
 * reused Game. That reuse keeps to an order: clear, set the level size, create the actors, build
 * the search nodes, then step.
 */
#include <gtest/gtest.h>

#include "game/campaign/CampaignRoster.h"
#include "game/levels/LevelRegistry.h"
#include "game/triggers/TriggerProxy.h"
#include "game/world/LevelLoader.h"
#include "game/world/WaterBody.h"
#include "game/world/WaterCheck.h"
#include "tests/world/TestActors.h"

namespace {

using Key = LevelData::PropertyKey;

// Land and border bodies are WaterBody actors too, so one count serves both. The cast keeps out
// other actors whose body may share the material, and actors without a body are passed over.
size_t countMaterial(Game& game, BodyMaterial m) {
    size_t n = 0;
    for (auto& a : game.actors)
        if (Body* b = a->getBody(); b && b->material == m && dynamic_cast<WaterBody*>(a.get()))
            ++n;
    return n;
}

// Two tiles side by side: tile 18 covers x 0 to 256 and tile 60 covers 256 to 512. The size is
// written by hand and has to agree with the tile counts and tile sizes.
LevelData smallLevel() {
    LevelData level;
    level.file = "small.xml";
    level.width = 2;
    level.height = 1;
    level.tileWidth = 256;
    level.tileHeight = 256;
    level.size = {512, 256};
    level.tiles = {18, 60}; // a shore tile (three lists) and an airfield tile (none)
    return level;
}

}

TEST(LevelLoader, TestLevelBuildsGroundBordersAndObjects) {
    Game game;
    CampaignRoster roster;
    LevelData const& level = getTestLevel();
    LevelActorCounts counts = createLevelActors(game, level, roster);

    EXPECT_EQ(counts.created, game.actors.size());
    EXPECT_EQ(countMaterial(game, BodyMaterial::Land), 81u) << "every tile of the test level is land";
    EXPECT_EQ(countMaterial(game, BodyMaterial::Border), 4u);
    size_t recruits = 0;
    for (auto& a : game.actors)
        recruits += a->kind() == ActorKind::Recruit;
    EXPECT_EQ(game.recruitsAtStart, recruits);
    EXPECT_EQ(counts.created + counts.skipped, 3 + 81 + 4 + recruits) << "each object is made or skipped";
    EXPECT_EQ(roster.assigned.size(), 1u) << "one identity for the one start mark";
    EXPECT_EQ(game.winTrigger, nullptr);
    EXPECT_EQ(counts.packed() >> 32, counts.skipped);
}

TEST(LevelLoader, ShoreTileMakesThreeBodiesAndBordersFrameTheLevel) {
    Game game;
    CampaignRoster roster;
    LevelData level = smallLevel();
    LevelActorCounts counts = createLevelActors(game, level, roster);
    // Tile 18 gives 3 bodies, tile 60 gives none, and the 4 borders bring the sum to 7.
    EXPECT_EQ(counts.created, 3u + 4u);
    EXPECT_EQ(counts.skipped, 0u);
    EXPECT_EQ(roster.assigned.size(), 0u) << "assign(0) still asked";

    // The deep water of tile 18 covers its top half; the right edge carries the border.
    EXPECT_EQ(WaterCheck::at(game.map, {100, 50}), WaterClass::Deep);
    // The deep half of tile 18 ends at y 128, so y 150 is already shallow; x 300 below lies over
    // tile 60, which adds no water.
    EXPECT_EQ(WaterCheck::at(game.map, {100, 150}), WaterClass::Shallow);
    EXPECT_EQ(WaterCheck::at(game.map, {300, 50}), WaterClass::Dry);
    bool border = false;
    for (Body* b : game.map.getAt({505, 100}))
        border |= b->material == BodyMaterial::Border;
    EXPECT_TRUE(border);
}

TEST(LevelLoader, FourBordersFrameEachEdgeInOrderAndSitInTheMap) {
    Game game;
    CampaignRoster roster;
    LevelData level = smallLevel(); // 512 x 256: not square, so a swapped width and height shows
    createLevelActors(game, level, roster);

    struct Band {
        char const* edge;
        Box world;
    };
    // The bands are 20 thick and centred on the level's edges. Top and bottom are 512 + 20 = 532
    // wide and so cover the corners. Left and right begin at y 10, where the top band ends, and
    // run 246 down to y 256, overlapping the bottom band by 10.
    Band const expected[] = {
        {"top", {-10, -10, 532, 20}},
        {"bottom", {-10, 246, 532, 20}},
        {"left", {-10, 10, 20, 246}},
        {"right", {502, 10, 20, 246}},
    };
    // Borders are collected in the order of game.actors and compared by index, so building them in
    // another order fails here even if the frame itself is the same.
    std::vector<Body*> borders;
    for (auto& a : game.actors)
        if (Body* b = a->getBody(); b && b->material == BodyMaterial::Border)
            borders.push_back(b);
    ASSERT_EQ(borders.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        Band const& band = expected[i];
        Body const& body = *borders[i];
        EXPECT_EQ(body.boxes.size(), 1u) << band.edge;
        EXPECT_EQ(body.getPosition(), Vector2(band.world.x, band.world.y)) << band.edge;
        EXPECT_EQ(body.getBoundingBox(), band.world) << band.edge;
        // For the top band this is (256, 0). Asking the map at that point shows that the body is
        // registered there and not merely present as an actor.
        Vector2 middle(band.world.x + band.world.w / 2, band.world.y + band.world.h / 2);
        bool indexed = false;
        for (Body* b : game.map.getAt(middle))
            indexed |= b == &body;
        EXPECT_TRUE(indexed) << band.edge << " border is not in the map";
    }
    // The inside of the level stays free of border.
    for (Vector2 p : {Vector2(11, 11), Vector2(500, 11), Vector2(11, 244), Vector2(500, 244)})
        for (Body* b : game.map.getAt(p))
            EXPECT_NE(b->material, BodyMaterial::Border) << p.x << "," << p.y;
}

TEST(LevelLoader, SkipsClassesWithoutActorsAndLinksByTheLastId) {
    Game game;
    CampaignRoster roster;
    LevelData level = smallLevel();
    // These three make no actor and give the skipped count of 3. The four triggers plus the 7
    // ground and border bodies give the 11 created.
    ObjectBuilder empty(Class::Empty, 1), terrain(Class::Terrain, 2), unknownNumber(Class(200), 3);
    // Both objects under id 10 become actors, but a link by that id can reach only one of them.
    ObjectBuilder first(Class::TriggerKillAllEnemy, 10), second(Class::TriggerStayAlive, 10);
    ObjectBuilder win(Class::TriggerWin, 11);
    win.with(Key::Trigger, "10");
    ObjectBuilder lose(Class::TriggerLose, 12);
    lose.with(Key::Trigger, "3"); // names an object that made nothing
    for (ObjectBuilder* o : {&empty, &terrain, &unknownNumber, &first, &second, &win, &lose})
        level.objects.push_back(o->get());

    LevelActorCounts counts = createLevelActors(game, level, roster);
    EXPECT_EQ(counts.skipped, 3u);
    EXPECT_EQ(counts.created, 4u + 7u);
    EXPECT_EQ(counts.packed(), (uint64_t{3} << 32) | 11u) << "skipped in the high half";
    ASSERT_NE(game.winTrigger, nullptr);
    ASSERT_NE(game.loseTrigger, nullptr);
    auto* winProxy = dynamic_cast<TriggerProxy*>(game.winTrigger);
    ASSERT_NE(winProxy, nullptr);
    EXPECT_EQ(winProxy->linked->getClass(), Class::TriggerStayAlive) << "the later object under id 10";
    // A link to a skipped object leaves linked null while the proxy itself is still made and set
    // as the lose trigger, so code that follows linked has to expect null.
    EXPECT_EQ(dynamic_cast<TriggerProxy*>(game.loseTrigger)->linked, nullptr);
    EXPECT_EQ(game.winTrigger->text(), "Don't die");
}

TEST(LevelLoader, EveryRegisteredLevelLoadsWithoutSkippingAnObjectAndSteps) {
    Game game;
    CampaignRoster roster;
    for (int i = 0; i < getLevelCount(); ++i) {
        LevelData const& level = getLevelData(unsigned(i));
        // One Game serves all levels, so the last level's actors must go first, or created would
        // not match the actor count.
        game.clear();
        game.map.levelSize = level.size;
        LevelActorCounts counts = createLevelActors(game, level, roster);
        EXPECT_EQ(counts.created, game.actors.size()) << level.file;
        EXPECT_EQ(counts.skipped, 0u) << level.file;
        // Search nodes are made around obstacles already in the map, so this has to follow the
        // creation of the actors.
        game.map.buildSearchNodes();
        for (int step = 0; step < 3; ++step)
            game.updateStep();
    }
    // roster is declared after game and is therefore destroyed before it; clearing here drops the
    // actors while both still exist.
    game.clear();
}
