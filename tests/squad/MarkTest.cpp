/*
 * Builds marks, checkpoints and impostors from hand-written level objects and checks how they find
 * each other by id and what they do once the world steps. Actors are first added to the game and
 * entered in an ActorIdMap, and only then linked, because link() looks up the ids in that map. The
 * impostor tests then follow a walk along the linked marks, with and without a trigger.
 */
#include "game/squad/Mark.h"
#include "game/squad/CheckpointMark.h"
#include "game/squad/LinkedMark.h"
#include "game/squad/RecruitImpostor.h"
#include "tests/enemies/EnemyWorld.h"
#include "tests/squad/SquadWorld.h"

#include <gtest/gtest.h>

namespace {

// The game takes ownership, and the map and the caller keep plain pointers to the actor. Linking
// is left to the caller, so an object may name an id that is added after it.
Actor* addObject(TestWorld& w, ActorIdMap& ids, LevelData::Object const& object) {
    auto actor = createMark(w.game, object);
    Actor* a = w.game.addActor(std::move(actor));
    ids[int(object.id)] = a;
    return a;
}

// An impostor at (100, 100), placed and linked like a loaded level's.
RecruitImpostor* addImpostor(TestWorld& w, ActorIdMap& ids, std::vector<LevelData::Property> properties) {
    // Every impostor has id 10 but is not entered in ids, so two can share a world. It is linked
    // at once, so its path mark and trigger must already be in the map.
    LevelData::Object const object{Class::RecruitImpostor, 10, Vector2{100, 100}, 0, 0, std::move(properties)};
    auto impostor = std::make_unique<RecruitImpostor>(w.game, object);
    impostor->place();
    auto* i = static_cast<RecruitImpostor*>(w.game.addActor(std::move(impostor)));
    i->link(ids);
    return i;
}

}

TEST(Marks, LinkedMarksChainOnlyToMarks) {
    TestWorld w;
    ActorIdMap ids;
    auto* first = static_cast<LinkedMark*>(
        addObject(w, ids, {Class::LinkedMark, 1, Vector2{0, 0}, 0, 0, {{LevelData::PropertyKey::NextMark, "2"}}}));
    addObject(w, ids, {Class::Mark, 2, Vector2{100, 0}, 0, 0, {}});
    auto* toCheckpoint = static_cast<LinkedMark*>(
        addObject(w, ids, {Class::LinkedMark, 3, Vector2{0, 0}, 0, 0, {{LevelData::PropertyKey::NextMark, "4"}}}));
    addObject(w, ids, {Class::CheckpointMark, 4, Vector2{300, 0}, 0, 0, {}});
    auto* missing = static_cast<LinkedMark*>(
        addObject(w, ids, {Class::LinkedMark, 5, Vector2{0, 0}, 0, 0, {{LevelData::PropertyKey::NextMark, "junk"}}}));
    // Linking waits until all five exist, since mark 1 names mark 2, which was added after it.
    for (auto const& [id, a] : ids)
        a->link(ids);
    EXPECT_EQ(first->next, ids[2]);
    EXPECT_EQ(toCheckpoint->next, nullptr);
    EXPECT_EQ(missing->next, nullptr);
    // A class that is no mark gives a null pointer instead of an actor.
    EXPECT_EQ(createMark(w.game, {Class::Alien, 9, Vector2{0, 0}, 0, 0, {}}), nullptr);
}

TEST(Marks, OnlyThePlayersUnitCollectsACheckpoint) {
    TestWorld w;
    ActorIdMap ids;
    auto* dot =
        static_cast<CheckpointMark*>(addObject(w, ids, {Class::CheckpointMark, 1, Vector2{500, 500}, 0, 0, {}}));
    dot->link(ids);
    EXPECT_FALSE(dot->waiting);
    Recruit& other = w.addRecruit({500, 510});
    Recruit& player = w.addRecruit({900, 900});
    w.control(player);
    // The other soldier stands 10 units from the dot for these steps while the controlled one is
    // far away, so being close is not enough.
    w.step(3);
    EXPECT_FALSE(dot->reached);
    player.getBody()->setPosition({520, 500});
    w.step();
    EXPECT_TRUE(dot->reached);
    w.step();
    // The dot leaves the world one step after it was reached. From then on the test uses its
    // pointer only for comparison.
    EXPECT_FALSE(w.contains(dot));
    (void)other;
}

TEST(RecruitImpostor, WalksItsPathOnceItsTriggerIsSetAndOnlyWithSpeed) {
    TestWorld w;
    ActorIdMap ids;
    addObject(w, ids, {Class::LinkedMark, 1, Vector2{200, 100}, 0, 0, {{LevelData::PropertyKey::NextMark, "2"}}});
    addObject(w, ids, {Class::Mark, 2, Vector2{200, 300}, 0, 0, {}});
    ids[1]->link(ids);
    auto make = [&](char const* speed) {
        return addImpostor(w, ids,
                           {{LevelData::PropertyKey::PathMark, "1"},
                            {LevelData::PropertyKey::Speed, speed},
                            {LevelData::PropertyKey::CastId, "4"}});
    };
    RecruitImpostor* walker = make("200");
    RecruitImpostor* still = make("0");
    EXPECT_EQ(walker->getSpeakerId(), 4u);
    EXPECT_TRUE(walker->isWalking());
    // The path runs 100 units to mark 1 and 200 more to mark 2, which has no next mark. At speed
    // 200 that takes 1.5 s, so the walker has arrived before the 2 s are over.
    w.runFor(2);
    EXPECT_EQ(walker->getBody()->getPosition(), Vector2(200, 300));
    EXPECT_FALSE(walker->isWalking());
    EXPECT_TRUE(still->isWalking()); // speed 0: walking, but never arriving
    EXPECT_EQ(still->getBody()->getPosition(), Vector2(100, 100));
    float facing = still->getFacing();
    // Its own position gives no direction to turn to, so the facing must stay as it was.
    still->lookAt(still->getBody()->getPosition());
    EXPECT_EQ(still->getFacing(), facing);
}

TEST(RecruitImpostor, WithATriggerItStandsUntilTheTriggerAndWalksOnlyOnce) {
    TestWorld w;
    ActorIdMap ids;
    addObject(w, ids, {Class::Mark, 1, Vector2{200, 300}, 0, 0, {}});
    FlagTrigger* flag = w.add(std::make_unique<FlagTrigger>());
    // The trigger must be in the map before make() runs, because addImpostor links right away.
    ids[20] = flag;
    auto make = [&](char const* pathMark) {
        return addImpostor(w, ids,
                           {{LevelData::PropertyKey::PathMark, pathMark},
                            {LevelData::PropertyKey::Speed, "200"},
                            {LevelData::PropertyKey::Trigger, "20"}});
    };
    RecruitImpostor* walker = make("1");
    RecruitImpostor* pathless = make("0");
    w.step(10);
    EXPECT_FALSE(walker->isWalking()) << "waits for its trigger";
    EXPECT_EQ(walker->getBody()->getPosition(), Vector2(100, 100));
    flag->value = true;
    w.step();
    EXPECT_TRUE(walker->isWalking());
    EXPECT_FALSE(pathless->isWalking()) << "without a path mark it never walks";
    // The straight way from (100, 100) to (200, 300) is about 224 units, or 1.1 s at speed 200.
    w.runFor(2);
    EXPECT_EQ(walker->getBody()->getPosition(), Vector2(200, 300));
    // Lowering and raising the flag gives a second change from false to true, which must not
    // restart the finished walk.
    flag->value = false;
    w.step();
    flag->value = true;
    w.step(3);
    EXPECT_FALSE(walker->isWalking()) << "the trigger starts the walk only once";
    EXPECT_EQ(pathless->getBody()->getPosition(), Vector2(100, 100));
}
