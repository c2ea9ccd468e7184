/*
 * Lays chains of river marks, hangs a river on them and lets flotsam or rafts drift, checking the
 * legs built, the speed of the current and what the exit and entry areas do. Marks, areas and
 * rivers refer to each other by id, so a test adds them all, calls link and only then steps the
 * world. The helpers use fixed ids: the river is 1, its marks start at 10 and the flotsam is 50.
 */
#include "game/vehicles/River.h"
#include "game/vehicles/FloatingObject.h"
#include "game/vehicles/Raft.h"
#include "game/world/Game.h"
#include "tests/vehicles/VehicleWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Key = LevelData::PropertyKey;

// River marks 10, 11, ... at the given points, each naming the next; the last
// names `closeOn` (0 for an open chain).
void addChain(VehicleWorld& w, std::vector<Vector2> const& points, uint32_t closeOn = 0) {
    for (size_t i = 0; i < points.size(); ++i) {
        // Three points with closeOn 10 give 10 -> 11, 11 -> 12 and 12 -> 10; with closeOn 0 the
        // last mark names 0 and the chain stays open.
        uint32_t next = i + 1 < points.size() ? uint32_t(11 + i) : closeOn;
        w.add(Class::RiverMark, uint32_t(10 + i), points[i], 0, {{Key::NextMark, w.text(std::to_string(next))}});
    }
}

// Starts at mark 10, so it relies on addChain having numbered the marks; an area id left at 0
// gives the river no such area.
River& addRiver(VehicleWorld& w, uint32_t exitArea = 0, uint32_t entryArea = 0) {
    return w.add<River>(Class::River, 1, {0, 0}, 0,
                        {{Key::FirstRiverMark, "10"},
                         {Key::ExitArea, w.text(std::to_string(exitArea))},
                         {Key::EntryArea, w.text(std::to_string(entryArea))}});
}

// The point is the corner with the smallest coordinates, not the centre: {1020, 900} with 100 by
// 200 covers x 1020 to 1120 and y 900 to 1100.
void addArea(VehicleWorld& w, uint32_t id, Vector2 p, float width, float height) {
    w.add(Class::RiverArea, id, p, 0,
          {{Key::Width, w.text(std::to_string(width))}, {Key::Height, w.text(std::to_string(height))}});
}

FloatingObject& addFlotsam(VehicleWorld& w, Vector2 p, bool respawn = false) {
    return w.add<FloatingObject>(Class::FloatingObject, 50, p, 172, {{Key::Respawn, respawn ? "true" : "false"}});
}

}

TEST(River, LegsOfOpenClosedAndLoopingChains) {
    struct Case {
        std::vector<Vector2> marks;
        uint32_t closeOn;
        size_t legs;
    } cases[] = {
        {{{0, 0}}, 0, 0}, // a lone mark: no current
        {{{0, 0}, {100, 0}, {200, 0}}, 0, 2},
        {{{0, 0}, {100, 0}, {100, 100}}, 10, 3}, // closed on the first mark
        {{{0, 0}, {100, 0}, {100, 100}}, 11, 3}, // closed on a middle mark: the walk still ends
    };
    // An open chain has one leg fewer than marks, a closed one as many. Closing on 11 gives 10 ->
    // 11, 11 -> 12 and 12 -> 11, a loop that never returns to the first mark, so waiting for that
    // mark would not end the walk.
    for (Case const& c : cases) {
        VehicleWorld w;
        addChain(w, c.marks, c.closeOn);
        River& river = addRiver(w);
        w.link();
        w.step();
        EXPECT_EQ(river.getSegments().size(), c.legs) << c.marks.size() << " marks closing on " << c.closeOn;
    }
}

TEST(River, FlotsamDriftsWithTheCurrentFadingToNothingAtAHundredUnits) {
    struct Case {
        float offset;
        float speed;
    } cases[] = {{0, 50}, {50, 25}, {100, 0}, {150, 0}};
    // The expected speed falls evenly with the distance from the line: 50 * (1 - 50 / 100) = 25 at
    // offset 50, and it stays at 0 beyond 100 instead of turning negative.
    for (Case c : cases) {
        VehicleWorld w;
        addChain(w, {{0, 1000}, {4000, 1000}});
        addRiver(w);
        FloatingObject& f = addFlotsam(w, {1000, 1000 + c.offset});
        w.link();
        w.step(2); // the river builds its legs at its first think
        Vector2 before = f.getBody()->getPosition();
        w.runFor(1.0f);
        Vector2 after = f.getBody()->getPosition();
        // Time passes in whole steps, so the speed is divided by the steps' real length. The added
        // half step keeps float rounding from losing one: at a dt of 1/60 the quotient is about
        // 60.5, which truncates to 60.
        float seconds = float(int((1.0f + w.dt() / 2) / w.dt())) * w.dt();
        EXPECT_NEAR((after.x - before.x) / seconds, c.speed, 0.5f) << "offset " << c.offset;
        EXPECT_NEAR(after.y, before.y, 1e-3f);
    }
}

TEST(River, ARaftDriftsWithTheCurrentOfEveryRiverUnderIt) {
    // One river, then two laid along the same line: the second doubles the push.
    float drift[2] = {};
    for (int rivers = 1; rivers <= 2; ++rivers) {
        VehicleWorld w;
        for (int k = 0; k < rivers; ++k) {
            // The rivers need separate marks, 10 and 11 for the first and 20 and 21 for the
            // second, which is why addChain with its fixed start at 10 is not used here.
            uint32_t const first = 10 + 10 * uint32_t(k);
            w.add(Class::RiverMark, first, {0, 1000}, 0, {{Key::NextMark, w.text(std::to_string(first + 1))}});
            w.add(Class::RiverMark, first + 1, {4000, 1000}, 0, {{Key::NextMark, "0"}});
            w.add<River>(Class::River, uint32_t(1 + k), {0, 0}, 0,
                         {{Key::FirstRiverMark, w.text(std::to_string(first))}});
        }
        Raft& raft = w.add<Raft>(Class::Raft, 50, {1000, 1000});
        w.link();
        w.runFor(2.0f);
        Vector2 const moved = raft.getBody()->getPosition() - Vector2(1000, 1000);
        // Also makes sure that the ratio below compares real movement.
        EXPECT_GT(moved.x, 1.0f) << rivers << " rivers";
        EXPECT_NEAR(moved.y, 0, 1e-3f) << rivers << " rivers";
        drift[rivers - 1] = moved.x;
    }
    EXPECT_NEAR(drift[1] / drift[0], 2.0f, 0.02f);
}

// At 50 units per second the flotsam needs about 0.4 seconds from x = 1000 to the exit's edge at
// 1020, well inside the second allowed.
TEST(River, ExitAreasTakeFlotsamOutOrBackToTheEntry) {
    for (bool respawn : {false, true}) {
        VehicleWorld w;
        addChain(w, {{0, 1000}, {4000, 1000}});
        addArea(w, 20, {1020, 900}, 100, 200); // exit
        addArea(w, 21, {100, 950}, 60, 100);   // entry
        addRiver(w, 20, 21);
        FloatingObject& f = addFlotsam(w, {1000, 1000}, respawn);
        w.link();
        if (!respawn) {
            w.runFor(1.0f);
            EXPECT_FALSE(w.contains(&f));
            continue;
        }
        // Put back inside the entry's box in the step it reaches the exit.
        ASSERT_TRUE(w.stepUntil(1.0f, [&] { return f.getBody()->getPosition().x < 200; }));
        Vector2 const back = f.getBody()->getPosition();
        // The entry spans x 100 up to but not including 160, and the flotsam may land anywhere in
        // it.
        EXPECT_GE(back.x, 100.0f);
        EXPECT_LT(back.x, 160.0f);
        w.step();
        EXPECT_GT(f.getBody()->getPosition().x, back.x) << "drifting on from the next step";
        // Half a second adds at most 25 units, so from below 160 it must still be short of 200.
        w.runFor(0.5f);
        ASSERT_TRUE(w.contains(&f));
        Vector2 p = f.getBody()->getPosition();
        EXPECT_LT(p.x, 200.0f) << "back near the entry, drifting on";
        EXPECT_GE(p.y, 950.0f);
        EXPECT_LT(p.y, 1050.0f);
    }
}

// A missing width or height is 0: such an area contains no point, even one
// laid right across the flotsam's path.
TEST(River, AnAreaWithoutWidthOrHeightNeverTakesFlotsam) {
    // Each area lies on the path or within half a unit of the start, so even a small default size
    // in place of 0 could take the flotsam.
    struct Case {
        char const* what;
        Vector2 at;
        std::vector<LevelData::Property> size;
    } cases[] = {
        {"width 0", {1020, 900}, {{Key::Width, "0"}, {Key::Height, "200"}}},
        {"no width", {999.5f, 900}, {{Key::Height, "200"}}},
        {"no height", {1020, 999.5f}, {{Key::Width, "100"}}},
    };
    for (Case const& c : cases) {
        VehicleWorld w;
        addChain(w, {{0, 1000}, {4000, 1000}});
        w.add(Class::RiverArea, 20, c.at, 0, c.size);
        addRiver(w, 20);
        FloatingObject& f = addFlotsam(w, {1000, 1000});
        w.link();
        w.runFor(1.0f);
        EXPECT_TRUE(w.contains(&f)) << c.what;
        // Getting past 1040 shows that it really crossed the areas at 1020 and did not just stay
        // in the world by standing still.
        EXPECT_GT(f.getBody()->getPosition().x, 1040.0f) << c.what;
    }
}

// What the loader builds from these classes stands in the map at once.
TEST(River, TheLoaderPutsRaftsFlotsamPadsAndVehiclesIntoTheMap) {
    Class classes[] = {Class::FloatingObject, Class::Raft, Class::Teleport, Class::Car, Class::Tank};
    for (Class cls : classes) {
        // The world is neither linked nor stepped here, so the body has to be registered by the
        // time add returns.
        VehicleWorld w;
        Actor& a = w.add(cls, 50, {1000, 1000}, cls == Class::FloatingObject ? 172 : 0);
        auto const& moving = w.game.map.getMovingBodies();
        EXPECT_NE(std::find(moving.begin(), moving.end(), a.getBody()), moving.end()) << ClassName(cls);
    }
}
