#include "game/scenes/ComicLayout.h"
#include "game/scenes/Cutscene.h"
#include "game/scenes/Dialog.h"
#include "game/scenes/Replay.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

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

// A scene as the table is written out: its length, flags and entries, each
// entry its type letter, time and what it plays.
std::string described(Cutscene const& c) {
    std::string flags;
    for (auto [set, letter] :
         {std::pair{c.endsLevel, " E"}, {c.success, " S"}, {c.takesControl, " T"}, {c.skippable, " K"}})
        if (set)
            flags += letter;
    std::string text = fmt::format("{} s,{}:", c.length, flags.empty() ? " no flags" : flags);
    for (size_t i = 0; i < c.items.size(); ++i) {
        Cutscene::Item const& item = c.items[i];
        text += i ? "; " : " ";
        switch (item.type) {
        case Cutscene::Dialog: {
            text += fmt::format("D {} \"{}\", {}", item.time, item.dialog, item.explicitCast ? "cast" : "roles");
            for (size_t k = 0; k < item.cast.size(); ++k) {
                Cutscene::CastEntry const& e = item.cast[k];
                text += (k ? ", " : " ") +
                        (item.explicitCast ? fmt::format("{}->{}", e.role, e.identity) : fmt::format("{}", e.role));
            }
            break;
        }
        case Cutscene::Caption:
            text += fmt::format("C {} +{} \"{}\"", item.time, item.captionDuration, item.caption);
            break;
        case Cutscene::Camera:
            text +=
                fmt::format("M {} ({}, {}){}", item.time, item.camera.x, item.camera.y, item.cameraOn ? "" : " off");
            break;
        case Cutscene::Replay:
            text += fmt::format("R {} \"{}\" by {}", item.time, item.replay, item.replayIdentity);
            break;
        default:
            text += fmt::format("X{} {}", item.type, item.time);
        }
    }
    return text;
}

// A dialogue as the table is written out: its roles, then its lines (with
// their text, where asked) and pauses.
std::string described(Dialog const& d, bool withText) {
    std::string text = fmt::format("{} role{}:", d.roleCount, d.roleCount == 1 ? "" : "s");
    for (size_t i = 0; i < d.items.size(); ++i) {
        Dialog::Item const& item = d.items[i];
        text += i ? "; " : " ";
        if (item.kind == Dialog::Pause)
            text += fmt::format("P {}{}", item.duration, item.text.empty() ? "" : " with text");
        else
            text +=
                fmt::format("L {} r{}", item.duration, item.role) + (withText ? fmt::format(" \"{}\"", item.text) : "");
    }
    return text;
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

TEST(SceneTables, LevelScenesShowTheirCaptionsAndStartTheirDialoguesAtTheirTimes) {
    struct Case {
        char const* name;
        char const* entries;
    } const cases[] = {
        {"nowsaucers", R"(9 s, K: C 1 +4 "Nice work."; C 5 +4 "Now destroy the saucers.")"},
        {"in-reflexes", R"(9 s, K: D 0 "reflexes", cast 1->1; C 5 +4 "Get your comrade out of the force field.")"},
        {"tutorial1", R"(25.5 s, K: C 1 +3.5 "Hello there."; C 4.5 +3.5 "A quick tutorial."; )"
                      R"(C 8 +6 "Walk with the arrow keys, or WASD."; C 14 +5 "Aim with the mouse."; )"
                      R"(C 19 +6 "Left click to shoot.")"},
        {"rosebud", R"(6 s, K: D 0 "rosebud", roles 0, 1)"},
        {"tutorial2", R"(9 s, K: C 0.5 +7.5 "Press space to throw a grenade.")"},
        {"in-youfinished", R"(4 s, K: D 0 "youfinished", cast 3->3)"},
        {"in-bomberswaiting",
         R"(13 s, K: C 0 +4 "The bombers are waiting|for your signal."; )"
         R"(C 4 +4 "Activate the red markers|near each saucer."; C 10 +3 "There may be trouble.")"},
        {"in-getouttahere", R"(10 s, T K: D 0 "getouttahere", roles 0, 1)"},
        {"comingin", R"(7 s, K: D 0 "comingin", cast 1->1, 2->2)"},
        {"welcometest", R"(9 s, K: D 0 "welcome", roles 0; X8 3; X7 6)"},
        {"finale", R"(35 s, E S T: X8 0; M 2 (3000, 0); X7 2; D 30 "suckers", cast 0->100)"},
        {"sheep", R"(15 s, K: C 0 +5 "Scare the sheep a little|by shooting near them."; )"
                  R"(C 5 +5 "Then keep right behind them|to drive them home."; )"
                  R"(C 10 +5 "The sheep pen is in the north-west corner")"},
        {"behindcorners", R"(7.5 s, K: D 0 "behindcorners", roles 0, 1)"},
        {"in-couldbeworse", R"(14.5 s, K: D 0 "couldbeworse", roles 0, 1; X5 9; X4 10; X4 11.5; X4 12; )"
                            R"(X4 12.5; X4 13; X4 13.5; X4 14; X4 14.5)"},
        {"in-downtown", R"(14 s, K: D 0 "downtown", roles 0; C 6 +4 "You will get air support."; )"
                        R"(C 10 +4 "Activate the red markers|near each saucer.")"},
        {"nag", R"(13 s, no flags: D 0 "nag", roles 0, 1)"},
    };
    for (Case const& c : cases) {
        Cutscene const* scene = findCutscene(c.name);
        ASSERT_NE(scene, nullptr) << c.name;
        EXPECT_EQ(described(*scene), c.entries) << c.name;
    }
}

TEST(SceneTables, DialoguesSayTheirLinesInTheirRolesForTheirDurations) {
    struct Case {
        char const* name;
        bool withText; // the field chatter's wording is our own choice
        char const* items;
    } const cases[] = {
        {"bastardsparty", true,
         R"(2 roles: L 3 r0 "Those freaks came here|to have a party."; P 2; L 3 r1 "But this is our planet.")"},
        {"shiny", true, R"(1 role: P 0.5; L 2.5 r0 "Shiny!")"},
        {"youfinished", true, R"(1 role: P 1; L 3 r3 "You finished?|Let's go!")"},
        {"comingin", true, R"(2 roles: L 3 r1 "We're coming in."; P 1; L 3 r2 "I feel safer already.")"},
        {"getouttahere", true,
         R"(2 roles: L 2 r0 "Say it."; P 1; L 2 r0 "Say it!!"; P 2; L 3 r1 ""We gotta get|outta here."")"},
        {"bluelight", true,
         R"(2 roles: L 2 r0 "What's that? "; P 0.5; L 2 r1 "It's blue light."; P 0.5; )"
         R"(L 2 r0 "What does it do?"; P 2; L 3 r0 "It turns blue.")"},
        {"behindcorners", true, R"(2 roles: L 4 r0 "They cannot see|behind corners."; P 1.5; L 2 r1 "Idiots.")"},
        {"minedetector2", true, R"(2 roles: L 2 r0 "At ease, soldier."; L 2 r1 "Thank you, sir."; P 1)"},
        {"downtown", true, R"(1 role: L 5 r0 "Let's show those|outer space freaks|how we do things|downtown!")"},
        {"reflexes", true, R"(1 role: L 3 r1 "It's all|in the reflexes.")"},
        {"couldbeworse", true,
         R"(2 roles: L 2 r0 "What a filthy job!"; P 1; L 2 r1 "Could be worse."; P 1; L 2 r0 "How?"; P 2; )"
         R"(L 2 r1 "Could be raining...")"},
        {"ironic", true, R"(1 role: P 2; L 6 r0 "How ironic... those|giant brains have|the most primitive AI.")"},
        {"nag1", true, R"(2 roles: P 2; L 6 r0 "I think I can|never get tired|of this."; P 2; L 3 r1 "Me neither.")"},
        {"noplan", false, "2 roles: L 4 r0; P 1; L 3 r1; P 1; L 4 r0; P 2; L 4 r1"},
        {"surrounding", false, "2 roles: L 2 r0; P 1; L 2 r1; L 4 r1"},
        {"blowaway", false, "2 roles: L 2 r0; P 2; L 2 r1; L 3 r1"},
    };
    for (Case const& c : cases) {
        Dialog const* dialog = findDialog(c.name);
        ASSERT_NE(dialog, nullptr) << c.name;
        EXPECT_EQ(described(*dialog, c.withText), c.items) << c.name;
    }
}
