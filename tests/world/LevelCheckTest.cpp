/*
 * Checks the level diagnostics: the count of trigger proxies whose link id matches no object, the
 * report of one line per registered level on stderr, and the listing printed when a soak level
 * name is unknown. The two printing tests capture stderr and split it into lines before comparing
 * it with the registry.
 */
#include <gtest/gtest.h>

#include "game/campaign/CampaignRoster.h"
#include "game/diagnostics/LevelCheck.h"
#include "game/levels/LevelRegistry.h"
#include "game/world/LevelLoader.h"
#include "tests/common/TextLines.h"
#include "tests/world/TestActors.h"

TEST(LevelCheck, CountsProxiesWhoseLinkNamesNothing) {
    using Key = LevelData::PropertyKey;
    LevelData level;
    level.size = {256, 256};
    ObjectBuilder target(Class::TriggerStayAlive, 1), win(Class::TriggerWin, 2), lose(Class::TriggerLose, 3),
        delay(Class::TriggerDelay, 4), unlinked(Class::TriggerLogicalNot, 5), random(Class::TriggerDelayRandom, 6);
    // win names id 1, which exists, while lose and delay name 40 and 41, which do not; these two
    // make the expected count of 2. The object without a Trigger property adds nothing.
    win.with(Key::Trigger, "1");
    lose.with(Key::Trigger, "40");
    delay.with(Key::Trigger, "41");
    random.with(Key::Trigger, "42"); // not one of the counted classes
    for (ObjectBuilder* o : {&target, &win, &lose, &delay, &unlinked, &random})
        level.objects.push_back(o->get());
    Game game;
    CampaignRoster roster;
    createLevelActors(game, level, roster);
    EXPECT_EQ(unresolvedTriggerLinks(game), 2u);
    EXPECT_EQ(unresolvedText(2), " 2 UNRESOLVED");
    EXPECT_EQ(unresolvedText(0), "");
}

TEST(LevelCheck, PrintsEveryLevelInRegistryOrderAndLeavesTheWorldCleared) {
    Game game;
    testing::internal::CaptureStderr();
    checkLevels(game);
    auto out = lines(testing::internal::GetCapturedStderr());
    ASSERT_EQ(out.size(), size_t(getLevelCount()));
    for (int i = 0; i < getLevelCount(); ++i)
        EXPECT_EQ(out[size_t(i)].rfind(getLevelData(unsigned(i)).file, 0), 0u) << out[size_t(i)];
    EXPECT_TRUE(game.actors.empty());
}

TEST(LevelCheck, MissingSoakLevelListsTheLevels) {
    testing::internal::CaptureStderr();
    printSoakLevelMissing("nowhere");
    auto out = lines(testing::internal::GetCapturedStderr());
    // A heading comes before the levels, so level i stands at out[i + 1]: level 57 is read from
    // out[58].
    ASSERT_EQ(out.size(), size_t(getLevelCount()) + 1);
    EXPECT_EQ(out[0], "No level named 'nowhere'. Levels are:");
    EXPECT_EQ(out[1], "   0  snow-little-creatures.xml");
    EXPECT_EQ(out[58], "  57  hq.xml");
}
