/*
 * Builds every trigger class in the table through the factory, twice with the same level text and
 * once per flag value, then compares the reported line and objective state with the table.
 */
#include "tests/triggers/TriggerWorld.h"

#include <string>

// What the mission objectives screen reads from each trigger of the world:
// its line and whether it is an objective at all.
TEST(TriggerObjectives, EachTriggerGivesItsFixedLineOrTheLevelsOwn) {
    using Key = LevelData::PropertyKey;
    struct Case {
        Class cls;
        char const* text; // null: the object's own text
        // True where the class counts as an objective whatever the level says; false leaves the
        // decision to the level's flag.
        bool fixedObjective;
    } const cases[] = {
        {Class::TriggerKillAllEnemy, "Kill all enemy", true},
        {Class::TriggerStayAlive, "Don't die", true},
        {Class::TriggerSheepAlive, "Protect the sheep", true},
        {Class::TriggerSheepInPen, "Get sheep into pen", true},
        {Class::TriggerRemoveMines, "Remove all landmines", true},
        {Class::TriggerDestroyEnemyGenerators, "Destroy all saucers", true},
        {Class::TriggerCheckpoints, "Collect all the dots", true},
        {Class::TriggerPickup, "Collect pickup", false},
        {Class::TriggerEnter, nullptr, false},
        {Class::TriggerEnergy, nullptr, false},
        {Class::TriggerMoney, nullptr, false},
        {Class::TriggerRunOverCount, nullptr, false},
    };
    for (Case const& c : cases) {
        // With the flag at "0" TriggerEnter must report false and at "1" true, while
        // TriggerStayAlive must report true both times.
        for (bool has : {false, true}) {
            Game world;
            ObjectBuilder o(c.cls, 1);
            // Both properties go to every class, so those with a fixed line also prove that they
            // ignore the level's text.
            o.with(Key::ObjectiveText, "Hold the bridge").with(Key::HasObjective, has ? "1" : "0");
            auto actor = createTrigger(world, o.get());
            ASSERT_NE(actor, nullptr) << ClassName(c.cls);
            Trigger* t = actor->getTrigger();
            ASSERT_NE(t, nullptr) << ClassName(c.cls);
            EXPECT_EQ(t->text(), c.text ? c.text : "Hold the bridge") << ClassName(c.cls);
            EXPECT_EQ(t->isObjective(), c.fixedObjective || has) << ClassName(c.cls) << " has objective " << has;
        }
    }
}
