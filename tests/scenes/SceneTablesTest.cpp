#include "game/scenes/ComicLayout.h"
#include "game/scenes/Cutscene.h"
#include "game/scenes/Dialog.h"
#include "game/scenes/Replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

std::map<uint32_t, int> typeCounts(std::vector<ReplayEvent> const& events) {
    std::map<uint32_t, int> counts;
    for (ReplayEvent const& e : events)
        counts[e.type] += 1;
    return counts;
}

float totalDuration(Dialog const& d) {
    float total = 0;
    for (Dialog::Item const& item : d.items)
        total += item.duration;
    return total;
}

}

TEST(SceneTables, LookupsMatchNamesExactly) {
    struct Case {
        char const* name;
        int cutscene; // index, or -1 for none
        int dialog;
        int replay;
    } const cases[] = {
        {"hq-plan9", 76, -1, -1},
        {"HQ-PLAN9", -1, -1, -1},
        {"hq-plan9 ", -1, -1, -1},
        {"", -1, -1, -1},
        {"nag", 84, -1, -1},
        {"nag1", -1, 70, -1},
        {"rosebud", 19, -1, -1},
        {"rosebudbastards", 56, 39, -1},
        {"welcome", 13, 10, -1},
        {" welcome", -1, -1, -1},
        {"Welcome", -1, -1, -1},
        {"hq-greenaimleft.xml", -1, -1, 1},
        {"HQ-GREENAIMLEFT.XML", -1, -1, -1},
        {"hq-greenaimleft", -1, -1, -1},
        {"tutorial2.xml", -1, -1, 3},
    };
    for (Case const& c : cases) {
        Cutscene const* scene = findCutscene(c.name);
        EXPECT_EQ(scene ? scene - cutsceneData.data() : -1, c.cutscene) << '"' << c.name << '"';
        Dialog const* dialog = findDialog(c.name);
        EXPECT_EQ(dialog ? dialog - dialogData.data() : -1, c.dialog) << '"' << c.name << '"';
        Replay const* replay = findReplay(c.name);
        EXPECT_EQ(replay ? replay - replayData.data() : -1, c.replay) << '"' << c.name << '"';
    }
}

TEST(SceneTables, CutscenesHoldTheirEntriesInTimeOrder) {
    ASSERT_EQ(cutsceneData.size(), 85u);
    std::map<uint32_t, int> types;
    std::set<std::string_view> names;
    for (Cutscene const& c : cutsceneData) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        for (size_t i = 0; i < c.items.size(); ++i) {
            Cutscene::Item const& item = c.items[i];
            types[item.type] += 1;
            if (i > 0) {
                EXPECT_GE(item.time, c.items[i - 1].time) << c.name;
            }
            // A caption past the scene's end would never show.
            if (item.type == Cutscene::Caption) {
                EXPECT_LE(item.time + item.captionDuration, c.length) << c.name;
            }
            if (item.type == Cutscene::Replay) {
                EXPECT_NE(findReplay(item.replay), nullptr) << c.name;
            }
        }
    }
    std::map<uint32_t, int> const expected = {{0, 64}, {1, 37}, {2, 9}, {3, 16}, {4, 8}, {5, 1}, {7, 2}, {8, 2}};
    EXPECT_EQ(types, expected);
}

TEST(SceneTables, FlagsTellWhichScenesEndLevelsAndWhichCanBeSkipped) {
    int skippable = 0;
    for (Cutscene const& c : cutsceneData) {
        skippable += c.skippable;
        bool const hq = c.name.starts_with("hq-");
        EXPECT_EQ(c.endsLevel != 0, hq || c.name == "finale") << c.name;
        EXPECT_EQ(c.success != 0, c.name == "finale") << c.name;
        EXPECT_EQ(c.takesControl != 0, hq || c.name == "finale" || c.name == "in-getouttahere") << c.name;
    }
    EXPECT_EQ(skippable, 83);
    EXPECT_FALSE(findCutscene("finale")->skippable);
    EXPECT_FALSE(findCutscene("nag")->skippable);
}

TEST(SceneTables, HeadquartersScenesTurnTwoSpeakersAndCastThemInTheirDialogue) {
    int count = 0;
    for (Cutscene const& c : cutsceneData) {
        if (!c.name.starts_with("hq-"))
            continue;
        count += 1;
        ASSERT_EQ(c.items.size(), 4u) << c.name;
        Cutscene::Item const& camera = c.items[0];
        EXPECT_EQ(camera.type, Cutscene::Camera);
        EXPECT_TRUE(camera.cameraOn);
        uint32_t const first = camera.camera.x == 0 ? 3 : 5;
        EXPECT_EQ(c.items[1].replay, "hq-blueaimright.xml");
        EXPECT_EQ(c.items[1].replayIdentity, first) << c.name;
        EXPECT_EQ(c.items[2].replay, "hq-greenaimleft.xml");
        EXPECT_EQ(c.items[2].replayIdentity, first + 1) << c.name;
        Cutscene::Item const& talk = c.items[3];
        EXPECT_EQ(talk.time, 1);
        EXPECT_TRUE(talk.explicitCast);
        ASSERT_EQ(talk.cast.size(), 2u);
        EXPECT_EQ(talk.cast[0].role, 0);
        EXPECT_EQ(talk.cast[0].identity, first);
        EXPECT_EQ(talk.cast[1].role, 1);
        EXPECT_EQ(talk.cast[1].identity, first + 1);
        Dialog const* dialog = findDialog(talk.dialog);
        ASSERT_NE(dialog, nullptr) << c.name;
        // Every briefing is over by the scene's end, except two that are cut in their last second.
        float const end = talk.time + totalDuration(*dialog);
        if (c.name == "hq-plan9" || c.name == "hq-money1") {
            EXPECT_EQ(end - c.length, 1.0f) << c.name;
        } else {
            EXPECT_LE(end, c.length) << c.name;
        }
    }
    EXPECT_EQ(count, 8);
}

TEST(SceneTables, DialoguesNameTheirRolesAndCarryTextOnlyOnLines) {
    ASSERT_EQ(dialogData.size(), 71u);
    int lines = 0;
    int pauses = 0;
    for (Dialog const& d : dialogData) {
        std::set<int32_t> roles;
        for (Dialog::Item const& item : d.items) {
            if (item.kind == Dialog::Line) {
                lines += 1;
                roles.insert(item.role);
                EXPECT_FALSE(item.text.empty()) << d.name;
                // A speech bubble holds four short lines at most.
                auto split = ComicLayout::splitAtBreaks(item.text);
                EXPECT_LE(split.size(), 4u) << item.text;
                for (std::string const& part : split)
                    EXPECT_LE(part.size(), 30u) << item.text;
            } else {
                pauses += 1;
                EXPECT_EQ(item.kind, Dialog::Pause) << d.name;
                EXPECT_TRUE(item.text.empty()) << d.name;
                EXPECT_EQ(item.role, 0) << d.name;
            }
        }
        EXPECT_EQ(d.roleCount, roles.size()) << d.name;
    }
    EXPECT_EQ(lines, 175);
    EXPECT_EQ(pauses, 67);
    EXPECT_EQ(findDialog("bluelight")->items[0].text, "What's that? ");
    EXPECT_EQ(findDialog("getouttahere")->items[4].text, "\"We gotta get|outta here.\"");
}

TEST(SceneTables, EveryDialogueAScenePlaysExistsButTwo) {
    std::set<std::string_view> missing;
    for (Cutscene const& c : cutsceneData) {
        for (Cutscene::Item const& item : c.items) {
            if (item.type != Cutscene::Dialog)
                continue;
            Dialog const* d = findDialog(item.dialog);
            if (!d) {
                missing.insert(item.dialog);
                continue;
            }
            // A cast gives every speaking role an actor.
            for (Dialog::Item const& line : d->items) {
                if (line.kind != Dialog::Line)
                    continue;
                EXPECT_TRUE(std::any_of(item.cast.begin(), item.cast.end(),
                                        [&](Cutscene::CastEntry const& e) { return e.role == line.role; }))
                    << c.name << " role " << line.role;
            }
        }
    }
    EXPECT_EQ(missing, (std::set<std::string_view>{"nag", "rosebud"}));
}

TEST(SceneTables, ReplaysKeepTheirOutline) {
    struct Case {
        char const* name;
        std::map<uint32_t, int> types;
        ReplayEvent first;
        ReplayEvent last;
        float minX, maxX, minY, maxY;
    } const cases[] = {
        {"hq-blueaimright.xml",
         {{0, 1}},
         {0, 0, 1850.53f, 341.58f},
         {0, 0, 1850.53f, 341.58f},
         1850.53f,
         1850.53f,
         341.58f,
         341.58f},
        {"hq-greenaimleft.xml",
         {{0, 1}},
         {0, 0, 0.53f, 341.58f},
         {0, 0, 0.53f, 341.58f},
         0.53f,
         0.53f,
         341.58f,
         341.58f},
        {"tutorial1.xml",
         {{0, 971}, {1, 7}, {2, 1}, {3, 1}},
         {0, 2.33f, 395.07f, 243.69f},
         {0, 34.317f, 713.25f, 167.56f},
         174.29f,
         719.25f,
         49.66f,
         363.54f},
        {"tutorial2.xml",
         {{0, 173}, {4, 2}},
         {0, 2.748f, 643.16f, 342.26f},
         {0, 12.768f, 402.43f, 133.84f},
         375.17f,
         643.16f,
         133.84f,
         363.26f},
    };
    ASSERT_EQ(replayData.size(), 4u);
    for (Case const& c : cases) {
        Replay const* r = findReplay(c.name);
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(typeCounts(r->events), c.types) << c.name;
        auto same = [](ReplayEvent const& a, ReplayEvent const& b) {
            return a.type == b.type && a.time == b.time && a.x == b.x && a.y == b.y;
        };
        EXPECT_TRUE(same(r->events.front(), c.first)) << c.name;
        EXPECT_TRUE(same(r->events.back(), c.last)) << c.name;
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (size_t i = 0; i < r->events.size(); ++i) {
            ReplayEvent const& e = r->events[i];
            if (i > 0) {
                EXPECT_GE(e.time, r->events[i - 1].time) << c.name << " event " << i;
            }
            if (e.type >= 2) {
                EXPECT_TRUE(e.x == 0 && e.y == 0) << c.name << " event " << i;
            }
            if (e.type != 0)
                continue;
            minX = std::min(minX, e.x);
            maxX = std::max(maxX, e.x);
            minY = std::min(minY, e.y);
            maxY = std::max(maxY, e.y);
        }
        EXPECT_EQ(minX, c.minX) << c.name;
        EXPECT_EQ(maxX, c.maxX) << c.name;
        EXPECT_EQ(minY, c.minY) << c.name;
        EXPECT_EQ(maxY, c.maxY) << c.name;
    }
    // The clicks and key actions of the tutorial tracks keep their places.
    Replay const* t1 = findReplay("tutorial1.xml");
    for (size_t i : {89, 222, 348, 389, 427, 460, 874})
        EXPECT_EQ(t1->events[i].type, 1u) << i;
    EXPECT_EQ(t1->events[596].type, 2u);
    EXPECT_EQ(t1->events[796].type, 3u);
    EXPECT_EQ(t1->events[460].time, 15.591f);
    Replay const* t2 = findReplay("tutorial2.xml");
    EXPECT_EQ(t2->events[11].type, 4u);
    EXPECT_EQ(t2->events[173].type, 4u);
}
