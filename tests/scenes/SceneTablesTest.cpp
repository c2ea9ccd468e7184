/*
 * Guards the tables of cutscenes, dialogues and replays against unwanted changes. Some tests check
 * rules that hold across a table, such as time order, unique names and roles that are all cast;
 * others compare entries with a written copy. For those, the two described() functions turn an
 * entry into one line of text. The tables refer to each other by name: a scene's items name
 * dialogues and replays, which findDialog and findReplay look up. An intended change to a table
 * usually needs its counts and written copies here changed too.
 */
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

// operator[] starts a missing type at zero, so types that do not occur are absent from the map.
// The comparison with the expected map then also fails on a type nobody listed.
std::map<uint32_t, int> typeCounts(std::vector<ReplayEvent> const& events) {
    std::map<uint32_t, int> counts;
    for (ReplayEvent const& e : events)
        counts[e.type] += 1;
    return counts;
}

// Pauses count as well as lines, so this is the time from the dialogue's start to its end.
// "drivingnexttime" gives 2 + 1 + 2 = 5 s.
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
    // The letters come in the fixed order E, S, T, K, each with its own leading blank, so a scene
    // that ends the level, takes control and can be skipped gives " E T K". The written copies
    // depend on this order.
    for (auto [set, letter] :
         {std::pair{c.endsLevel, " E"}, {c.success, " S"}, {c.takesControl, " T"}, {c.skippable, " K"}})
        if (set)
            flags += letter;
    // The format prints the shortest form of a float: 9 and not 9.0, but 25.5 where there is a
    // fraction. A scene with no flag set says so in words, so that a lost flag stands out.
    std::string text = fmt::format("{} s,{}:", c.length, flags.empty() ? " no flags" : flags);
    for (size_t i = 0; i < c.items.size(); ++i) {
        Cutscene::Item const& item = c.items[i];
        // The first entry follows the colon after a blank and later ones are parted by semicolons.
        // The dialogue text below is joined in the same way.
        text += i ? "; " : " ";
        switch (item.type) {
        case Cutscene::Dialog: {
            // An explicit cast is written as role->identity pairs, such as "cast 0->3, 1->4".
            // Otherwise the roles alone are listed, as in "roles 0, 1", because the actors are
            // chosen when the scene runs.
            text += fmt::format("D {} \"{}\", {}", item.time, item.dialog, item.explicitCast ? "cast" : "roles");
            for (size_t k = 0; k < item.cast.size(); ++k) {
                Cutscene::CastEntry const& e = item.cast[k];
                text += (k ? ", " : " ") +
                        (item.explicitCast ? fmt::format("{}->{}", e.role, e.identity) : fmt::format("{}", e.role));
            }
            break;
        }
        case Cutscene::Caption:
            // The number after the plus sign is how long the caption stays, not when it ends: "C 5
            // +4" shows from 5 s to 9 s.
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
            // Types without a case of their own keep their raw number and time, so "X8 3" is an
            // entry of type 8 at 3 s. They are still compared, though nothing else in them is.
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
        // Pauses are expected to carry no text. One that does is marked, which makes the
        // comparison fail without printing the text.
        if (item.kind == Dialog::Pause)
            text += fmt::format("P {}{}", item.duration, item.text.empty() ? "" : " with text");
        else
            text +=
                fmt::format("L {} r{}", item.duration, item.role) + (withText ? fmt::format(" \"{}\"", item.text) : "");
    }
    return text;
}

}

// A found entry is turned into its index by subtracting the table's start, and -1 stands for no
// match. An entry inserted or removed ahead of one of these shifts its index and fails the test.
// Each kind has its own names: "rosebudbastards" is both a scene and a dialogue, while "nag" is a
// scene only. Replay names include their ending, so "hq-greenaimleft" finds nothing.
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
        // insert() reports false for a name already in the set, which makes a duplicate fail. With
        // two scenes of one name, a lookup that returns a single scene could not reach both.
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        for (size_t i = 0; i < c.items.size(); ++i) {
            Cutscene::Item const& item = c.items[i];
            types[item.type] += 1;
            // Equal times are allowed; a headquarters scene has its camera and both replays at 0.
            // The player starts one due item per update, so among equal times the order in the
            // list is the order of play.
            if (i > 0) {
                EXPECT_GE(item.time, c.items[i - 1].time) << c.name;
            }
            // A caption past the scene's end would never show.
            if (item.type == Cutscene::Caption) {
                // Ending exactly with the scene is fine: the second caption of "nowsaucers" runs
                // from 5 s for 4 s in a scene of 9 s.
                EXPECT_LE(item.time + item.captionDuration, c.length) << c.name;
            }
            if (item.type == Cutscene::Replay) {
                EXPECT_NE(findReplay(item.replay), nullptr) << c.name;
            }
        }
    }
    // The counts can be checked against the written scenes below. The nine camera entries, type 2,
    // are one for each of the eight headquarters scenes and one in the finale; the sixteen
    // replays, type 3, are two for each headquarters scene. Type 6 does not occur, so it must not
    // be in the map.
    std::map<uint32_t, int> const expected = {{0, 64}, {1, 37}, {2, 9}, {3, 16}, {4, 8}, {5, 1}, {7, 2}, {8, 2}};
    EXPECT_EQ(types, expected);
}

TEST(SceneTables, FlagsTellWhichScenesEndLevelsAndWhichCanBeSkipped) {
    int skippable = 0;
    for (Cutscene const& c : cutsceneData) {
        // Adds the flag itself, so the total is a count of scenes as long as a set flag is stored
        // as 1.
        skippable += c.skippable;
        bool const hq = c.name.starts_with("hq-");
        // Nine scenes end their level: the eight whose names start with "hq-" and the finale. As
        // the next check allows success for the finale alone, the headquarters scenes end as
        // finished scenes and not as won levels.
        EXPECT_EQ(c.endsLevel != 0, hq || c.name == "finale") << c.name;
        EXPECT_EQ(c.success != 0, c.name == "finale") << c.name;
        // "in-getouttahere" is the exception that takes control without ending its level, so play
        // has to resume after it.
        EXPECT_EQ(c.takesControl != 0, hq || c.name == "finale" || c.name == "in-getouttahere") << c.name;
    }
    // 85 scenes less the two named below.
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
        // The checks that follow go by position: camera, first replay, second replay, dialogue.
        // ASSERT leaves the test here if the number of items is wrong, before an index could run
        // past the end.
        ASSERT_EQ(c.items.size(), 4u) << c.name;
        Cutscene::Item const& camera = c.items[0];
        EXPECT_EQ(camera.type, Cutscene::Camera);
        EXPECT_TRUE(camera.cameraOn);
        // The stage holds two pairs, and the camera tells which one the scene uses: at x = 0
        // speakers 3 and 4, at x = 830 speakers 5 and 6. The first of the pair gets the right-hand
        // aim and role 0, the second the left-hand aim and role 1.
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
        // ASSERT is used because the dialogue is dereferenced below; a missing one would crash the
        // test instead of failing it.
        ASSERT_NE(dialog, nullptr) << c.name;
        // Every briefing is over by the scene's end, except two that are cut in their last second.
        float const end = talk.time + totalDuration(*dialog);
        if (c.name == "hq-plan9" || c.name == "hq-money1") {
            // For "hq-plan9" the dialogue lasts 87 s, so it ends at 1 + 87 = 88 in a scene of 87
            // s; for "hq-money1" it is 1 + 35 = 36 against 35. These are whole seconds, which a
            // float holds exactly, so plain equality works.
            EXPECT_EQ(end - c.length, 1.0f) << c.name;
        } else {
            // "hq-equipment" for example talks for 40 s, ends at 41 and leaves 2 s of its 43.
            EXPECT_LE(end, c.length) << c.name;
        }
    }
    // Without this count the test would pass with nothing checked if no name began with "hq-" any
    // more.
    EXPECT_EQ(count, 8);
}

TEST(SceneTables, DialoguesNameTheirRolesAndCarryTextOnlyOnLines) {
    ASSERT_EQ(dialogData.size(), 71u);
    int lines = 0;
    int pauses = 0;
    for (Dialog const& d : dialogData) {
        // Collects each role that has a line once, however often it speaks, for the comparison
        // with roleCount below.
        std::set<int32_t> roles;
        for (Dialog::Item const& item : d.items) {
            if (item.kind == Dialog::Line) {
                lines += 1;
                roles.insert(item.role);
                EXPECT_FALSE(item.text.empty()) << d.name;
                // A speech bubble holds four short lines at most.
                auto split = ComicLayout::splitAtBreaks(item.text);
                EXPECT_LE(split.size(), 4u) << item.text;
                // The limit applies to each part between the bars, not to the whole text.
                // "However, you have permission" has 28 characters and fits.
                for (std::string const& part : split)
                    EXPECT_LE(part.size(), 30u) << item.text;
            } else {
                pauses += 1;
                EXPECT_EQ(item.kind, Dialog::Pause) << d.name;
                EXPECT_TRUE(item.text.empty()) << d.name;
                // A pause has no speaker, so its role is left at 0. It must not go into the set of
                // roles, or a dialogue such as "youfinished", where role 3 alone speaks, would
                // count two.
                EXPECT_EQ(item.role, 0) << d.name;
            }
        }
        // roleCount is the number of different speaking roles, not the highest role plus one:
        // "comingin" has roles 1 and 2 and a count of 2, and "youfinished" has a count of 1
        // although its role is 3.
        EXPECT_EQ(d.roleCount, roles.size()) << d.name;
    }
    // The totals catch an item lost or added in a dialogue that is not spelled out further below.
    EXPECT_EQ(lines, 175);
    EXPECT_EQ(pauses, 67);
    // The blank at the end belongs to the text, so trimming the table would fail here.
    EXPECT_EQ(findDialog("bluelight")->items[0].text, "What's that? ");
    // The quotation marks are part of what is said. In the written copy below, the line therefore
    // appears with two marks at each end, one from the text and one from described().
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
                // The names are collected and compared as a whole at the end. The test thus fails
                // when another dialogue goes missing, and also when one of the two known gaps is
                // filled and the list has to be shortened.
                missing.insert(item.dialog);
                continue;
            }
            // A cast gives every speaking role an actor.
            for (Dialog::Item const& line : d->items) {
                // Pauses are passed over because their role of 0 means nothing. Otherwise
                // "in-youfinished", which casts role 3 alone and opens with a pause, would fail
                // for lacking role 0.
                if (line.kind != Dialog::Line)
                    continue;
                // Holds for both kinds of cast, since the role is filled in either way. A role
                // that is missing here would have no actor, and its line would pass in silence.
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
        // How many events of each type the track has; added up they give its length. For
        // "tutorial1.xml" that is 971 + 7 + 1 + 1 = 980 events, and for "tutorial2.xml" 173 + 2 =
        // 175.
        std::map<uint32_t, int> types;
        ReplayEvent first;
        ReplayEvent last;
        // The box around the points the figure looks at, taken from the events of type 0 alone.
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
        // Floats are compared exactly on purpose: the table must hold the very values written
        // here, and a rounded copy would be a change.
        auto same = [](ReplayEvent const& a, ReplayEvent const& b) {
            return a.type == b.type && a.time == b.time && a.x == b.x && a.y == b.y;
        };
        EXPECT_TRUE(same(r->events.front(), c.first)) << c.name;
        EXPECT_TRUE(same(r->events.back(), c.last)) << c.name;
        // The starting values lie far outside any position in the tracks, so the first point
        // replaces all four.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (size_t i = 0; i < r->events.size(); ++i) {
            ReplayEvent const& e = r->events[i];
            if (i > 0) {
                EXPECT_GE(e.time, r->events[i - 1].time) << c.name << " event " << i;
            }
            // From type 2 on, an event carries no position and both coordinates must be zero.
            if (e.type >= 2) {
                EXPECT_TRUE(e.x == 0 && e.y == 0) << c.name << " event " << i;
            }
            // Keeps other events out of the box. The zeros of a key action would pull both
            // minimums down to 0, where "tutorial1.xml" expects 174.29 and 49.66.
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
    // Seven places for the seven events of type 1 counted above, so none of them can sit
    // elsewhere. The same goes for the single events of types 2 and 3 below.
    for (size_t i : {89, 222, 348, 389, 427, 460, 874})
        EXPECT_EQ(t1->events[i].type, 1u) << i;
    EXPECT_EQ(t1->events[596].type, 2u);
    EXPECT_EQ(t1->events[796].type, 3u);
    EXPECT_EQ(t1->events[460].time, 15.591f);
    Replay const* t2 = findReplay("tutorial2.xml");
    EXPECT_EQ(t2->events[11].type, 4u);
    // The track has 175 events, so index 173 is the last but one; the final event is a point
    // again, as its outline says.
    EXPECT_EQ(t2->events[173].type, 4u);
}

// Compares scenes with their written form as made by described(), so one string covers length,
// flags, order, times, texts and casts. A scene that is not in the list is not noticed here; the
// total of 85 and the counts by type are checked above.
TEST(SceneTables, LevelScenesShowTheirCaptionsAndStartTheirDialoguesAtTheirTimes) {
    struct Case {
        char const* name;
        // To read one: "43 s, E T K: M 0 (0, 0); R 0 ... by 3; R 0 ... by 4; D 1 "equipment", cast
        // 0->3, 1->4" is a scene of 43 s that ends the level, takes control and can be skipped. At
        // 0 s it places the camera and starts a replay for figures 3 and 4; at 1 s the dialogue
        // begins, with role 0 spoken by id 3. Raw strings keep the quotes readable, and
        // neighbouring ones are joined into a single text.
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
        {"hq-equipment",
         R"(43 s, E T K: M 0 (0, 0); R 0 "hq-blueaimright.xml" by 3; R 0 "hq-greenaimleft.xml" by 4; D 1 "equipment", cast 0->3, 1->4)"},
        {"bastardsparty", R"(8 s, K: D 0 "bastardsparty", roles 0, 1)"},
        {"in-virir", R"(3 s, K: D 0 "virir", roles 0)"},
        {"hq-minedetector",
         R"(52 s, E T K: M 0 (0, 0); R 0 "hq-blueaimright.xml" by 3; R 0 "hq-greenaimleft.xml" by 4; D 1 "minedetector", cast 0->3, 1->4)"},
        {"tab", R"(4 s, K: C 0 +4 "Hold TAB to see the mission objectives")"},
        {"hq-mothership",
         R"(23 s, E T K: M 0 (830, 0); R 0 "hq-blueaimright.xml" by 5; R 0 "hq-greenaimleft.xml" by 6; D 1 "mothership", cast 0->5, 1->6)"},
        {"ssh", R"(3 s, K: D 0 "ssh", roles 0)"},
        {"stayinside", R"(3 s, K: C 0 +3 "Stay inside the pen!")"},
        {"hq-mutatesheep",
         R"(24 s, E T K: M 0 (830, 0); R 0 "hq-blueaimright.xml" by 5; R 0 "hq-greenaimleft.xml" by 6; D 1 "mutatesheep", cast 0->5, 1->6)"},
        {"conserve", R"(5 s, K: C 0 +5 "You will need to destroy more things|at once with a single grenade.")"},
        {"in-nohills", R"(8 s, K: D 0 "nohills", cast 0->3, 1->4)"},
        {"welcome", R"(3 s, K: D 0 "welcome", roles 0)"},
        {"gonnabefun", R"(3 s, K: D 0 "gonnabefun", roles 0)"},
        {"shiny", R"(3 s, K: D 0 "shiny", roles 0)"},
        {"in-bursts", R"(3 s, K: D 0 "bursts", roles 0)"},
        {"in-drivingnexttime", R"(5 s, K: D 0 "drivingnexttime", roles 0, 1)"},
        {"tutorial3", R"(4 s, K: C 0 +4 "Destroy the hut to finish.")"},
        {"in-ifitbleeds", R"(3 s, K: D 0 "ifitbleeds", roles 0)"},
        {"hq-money1",
         R"(35 s, E T K: M 0 (830, 0); R 0 "hq-blueaimright.xml" by 5; R 0 "hq-greenaimleft.xml" by 6; D 1 "hqmoney1", cast 0->5, 1->6)"},
        {"in-bring", R"(2 s, K: D 0 "bring", roles 0)"},
        {"resist", R"(4 s, K: C 0 +4 "Resist the attack and protect the sheep.")"},
        {"noplan", R"(19 s, K: D 0 "noplan", roles 0, 1)"},
        {"youmuststayinside", R"(3 s, K: C 0 +3 "You must stay inside the pen!")"},
        {"someenemies", R"(6 s, K: C 0 +4 "Some enemies|are bulletproof."; C 4 +2 "Try grenades.")"},
        {"badges",
         R"(12 s, K: C 0 +4 "Collect the golden badges to improve skills."; C 4 +4 "Your skills also improve after each mission."; C 8 +3 "If you survive.")"},
        {"sweet", R"(2 s, K: D 0 "sweet", roles 0)"},
        {"gohide", R"(6 s, K: C 0 +2 "Good!"; C 2 +4 "Now hide behind the trees on the right!")"},
        {"resisthere", R"(4 s, K: C 0 +4 "Here they come!")"},
        {"noparking", R"(3 s, K: D 0 "noparking", roles 0)"},
        {"in-shotguns", R"(5 s, K: D 0 "shotguns", roles 0)"},
        {"in-comegetsome", R"(3 s, K: D 0 "comegetsome", roles 0)"},
        {"in-party", R"(3 s, K: D 0 "party", roles 0)"},
        {"runover", R"(4 s, K: C 0 +4 "Take the car and run over some of those freaks")"},
        {"hq-captured",
         R"(28 s, E T K: M 0 (0, 0); R 0 "hq-blueaimright.xml" by 3; R 0 "hq-greenaimleft.xml" by 4; D 1 "captured", cast 0->3, 1->4)"},
        {"shit", R"(2 s, K: D 0 "shit", roles 0)"},
        {"gosoutheast", R"(3 s, K: C 0 +3 "Now hide in the south-east corner. Quick!")"},
        {"beenhere", R"(3 s, K: D 0 "beenhere", roles 0)"},
        {"in-pacman", R"(4 s, K: D 0 "pacman", roles 0)"},
        {"in-where", R"(3 s, K: D 0 "where", roles 0)"},
        {"in-bythebook", R"(7 s, K: D 0 "bythebook", roles 0, 1)"},
        {"hatethattrack", R"(3 s, K: D 0 "hatethattrack", roles 0)"},
        {"hardware", R"(3 s, K: D 0 "hardware", roles 0)"},
        {"smooth", R"(5 s, K: D 0 "smooth", roles 0)"},
        {"needbattery", R"(4 s, K: C 0 +4 "You need to find|the battery first.")"},
        {"in-paybacktime", R"(2 s, K: D 0 "paybacktime", roles 0)"},
        {"in-final", R"(4 s, K: D 0 "final", roles 0)"},
        {"rosebudbastards", R"(6 s, K: D 0 "rosebudbastards", roles 0)"},
        {"goodstuff", R"(3 s, K: D 0 "goodstuff", roles 0)"},
        {"in-surrounding", R"(9 s, K: D 0 "surrounding", roles 0, 1)"},
        {"bluelight", R"(12 s, K: D 0 "bluelight", roles 0, 1)"},
        {"sucka", R"(4 s, K: D 0 "sucka", roles 0)"},
        {"in-somuchfun", R"(6 s, K: D 0 "somuchfun", roles 0)"},
        {"protectsheep", R"(3 s, K: C 0 +3 "Protect the sheep!")"},
        {"kitty", R"(3 s, K: D 0 "kitty", roles 0)"},
        {"crowded", R"(6 s, K: D 0 "crowded", roles 0, 1)"},
        {"resistgetready", R"(4 s, K: C 0 +4 "Get ready!")"},
        {"moneyinoil", R"(4 s, K: D 0 "moneyinoil", roles 0)"},
        {"hq-weather",
         R"(36 s, E T K: M 0 (830, 0); R 0 "hq-blueaimright.xml" by 5; R 0 "hq-greenaimleft.xml" by 6; D 1 "weather", cast 0->5, 1->6)"},
        {"killremaining", R"(3 s, K: C 0 +3 "Kill the remaining enemies.")"},
        {"yummy", R"(3 s, K: D 0 "yummy", roles 0)"},
        {"coveryourears", R"(3 s, K: D 0 "coveryourears", roles 0)"},
        {"in-blowaway", R"(9 s, K: D 0 "blowaway", roles 0, 1)"},
        {"hq-plan9",
         R"(87 s, E T K: M 0 (0, 0); R 0 "hq-blueaimright.xml" by 3; R 0 "hq-greenaimleft.xml" by 4; D 1 "plan9", cast 0->3, 1->4)"},
        {"great", R"(2 s, K: D 0 "great", roles 0)"},
        {"onlyinvideogame", R"(4 s, K: D 0 "onlyinvideogame", roles 0)"},
        {"sawitfirst", R"(4 s, K: D 0 "sawitfirst", roles 0)"},
        {"in-smellsomething", R"(5 s, K: D 0 "smellsomething", roles 0)"},
        {"wtf", R"(3 s, K: D 0 "wtf", roles 0)"},
        {"ironic", R"(8 s, K: D 0 "ironic", roles 0)"},
    };
    for (Case const& c : cases) {
        Cutscene const* scene = findCutscene(c.name);
        // Leaves the test at the first name that is not found, since the next line dereferences
        // the scene; the entries after it are then not compared.
        ASSERT_NE(scene, nullptr) << c.name;
        EXPECT_EQ(described(*scene), c.entries) << c.name;
    }
}

// Does for dialogues what the test above does for scenes. The durations here explain many scene
// lengths: "youfinished" is a pause of 1 s and a line of 3 s, which fills the 4 s of
// "in-youfinished", and "getouttahere" adds up to 2 + 1 + 2 + 2 + 3 = 10 s, the length of its
// scene.
TEST(SceneTables, DialoguesSayTheirLinesInTheirRolesForTheirDurations) {
    struct Case {
        char const* name;
        // Where this is false the words are left out of the comparison, but the roles, the
        // durations and the order of lines and pauses still have to match.
        bool withText; // the field chatter's wording is our own choice
        // "L 3 r1" is a line of 3 s spoken by role 1 and "P 2" a pause of 2 s. The number of roles
        // comes first. Bars in the text are line breaks and are compared as they stand, so moving
        // a break fails as well.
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
        {"captured", false, R"(2 roles: L 4 r0; P 2; L 3 r1; P 2; L 4 r0; L 4 r0; L 4 r0; L 2 r0)"},
        {"equipment", true,
         R"(2 roles: L 3 r1 "Sir, can we get|some more equipment?"; P 1; L 2 r0 "Like what?"; P 1; L 3 r1 "Like tanks, helicopters,|bazookas, that kind|of stuff."; P 3; L 2 r0 "No."; P 2; L 4 r0 "We still have|all the regular wars|going on, you know."; L 4 r0 "This alien invasion|thing didn't come|at a very good time."; L 4 r0 "However, you have permission|to use any vehicles|you happen to find."; P 2; L 3 r1 "How about some|grenades, sir?"; P 2; L 4 r0 "We don't even have|enough grenades for|you. Economise a bit.")"},
        {"bring", true, R"(1 role: L 2 r0 "Bring 'em on!")"},
        {"party", true, R"(1 role: L 3 r0 "The party has just begun.")"},
        {"where", true, R"(1 role: L 3 r0 "Look man! I only need|to know one thing:|where they are.")"},
        {"ssh", true, R"(1 role: L 3 r0 "Ssssh!")"},
        {"pissed", true, R"(1 role: L 3 r0 "This thing is|really pissed off!")"},
        {"touchdown", true, R"(1 role: L 3 r0 "Touchdown. Crowd goes wild.")"},
        {"weather", false,
         R"(2 roles: L 6 r0; L 4 r0; L 2 r0; P 2; L 3 r1; P 2; L 4 r0; P 2; L 2 r1; L 2 r1; P 2; L 2 r0)"},
        {"welcome", true, R"(1 role: L 3 r0 "Welcome to Earth!")"},
        {"suckers", true, R"(1 role: L 3 r0 "The party is over,|suckers!")"},
        {"gonnabefun", true, R"(1 role: L 3 r0 "This is|gonna be fun.")"},
        {"plan9", false,
         R"(2 roles: L 2 r0; L 2 r1; P 1; L 4 r0; P 1; L 2 r1; P 1; L 4 r0; L 2 r1; L 2 r0; L 2 r1; P 1; L 6 r0; L 2 r1; L 4 r0; L 1 r1; L 2 r1; P 1; L 6 r0; P 1; L 4 r1; L 2 r0; P 2; L 8 r1; P 1; L 4 r0; L 2 r1; L 4 r0; L 4 r0; L 4 r0; P 1; L 4 r1)"},
        {"mothership", false, R"(2 roles: L 4 r0; L 4 r0; P 2; L 3 r1; P 2; L 4 r0)"},
        {"bythebook", true, R"(2 roles: L 4 r0 "We're going to do this|by the book."; P 1; L 2 r1 "There it is!")"},
        {"final", true, R"(1 role: L 4 r0 "Let this be|our final battle.")"},
        {"phaserguns", true,
         R"(2 roles: L 3 r0 "This is the future.|Where the phaser guns?"; P 2; L 3 r1 "This is r.e.a.l.i.t.y, man!")"},
        {"lovedrivin", true, R"(1 role: L 4 r0 "I loooove drivin'")"},
        {"mutatesheep", false, R"(2 roles: L 6 r0; P 2; L 3 r1; P 1; L 3 r0; P 3; L 3 r0)"},
        {"sweet", true, R"(1 role: L 2 r0 "Sweet!")"},
        {"onebit", true, R"(1 role: L 2 r0 "I don't like this|one bit."; L 2 r0 "Not one bit.")"},
        {"jokes", true, R"(2 roles: L 2 r0 "Know any jokes?"; P 2; L 2 r1 "No.")"},
        {"virir", true, R"(1 role: L 3 r0 "I hope they|bring back Virir.")"},
        {"noparking", true, R"(1 role: L 3 r0 "No parking here|at any time.")"},
        {"bursts", true, R"(1 role: L 3 r0 "Remember: short,|controlled bursts.")"},
        {"comegetsome", true, R"(1 role: L 3 r0 "Come get some.")"},
        {"shit", true, R"(1 role: L 2 r0 "Shit.")"},
        {"beenhere", true, R"(1 role: L 3 r0 "Have we been here before?")"},
        {"paybacktime", true, R"(1 role: L 2 r0 "Payback time!")"},
        {"hatethattrack", true, R"(1 role: L 3 r0 "I hate that track.")"},
        {"smooth", true, R"(1 role: L 2 r0 "Smooth"; L 3 r0 "That's how|we do it.")"},
        {"nohills", true,
         R"(2 roles: L 3 r0 "Not a single hill|around here.|What a pity..."; P 2; L 3 r1 "Maybe Brakmoor 2|will have hills.")"},
        {"hardware", true, R"(1 role: L 3 r0 "New hardware found!")"},
        {"rosebudbastards", true, R"(1 role: L 3 r0 "Rosebud!"; L 3 r0 "Noooooooo!!!")"},
        {"shepherd", true, R"(1 role: L 3 r0 "Looks like there's|a new shepherd in town.")"},
        {"goodstuff", true, R"(1 role: L 3 r0 "Yeah, that's|the good stuff!")"},
        {"smellsomething", true, R"(1 role: L 2 r0 "Listen!"; L 3 r0 "You smell something?")"},
        {"minedetector", false,
         R"(2 roles: L 4 r0; P 1; L 2 r1; L 2 r1; P 2; L 2 r0; L 6 r0; P 1; L 2 r0; P 4; L 3 r1; P 2; L 2 r0; L 6 r0; L 3 r0; P 1; L 3 r1; P 1; L 2 r0)"},
        {"sucka", true, R"(1 role: L 4 r0 "Take us to your|leader, sucka!")"},
        {"kitty", true, R"(1 role: L 3 r0 "Here, kitty,|kitty, kitty!")"},
        {"crowded", true, R"(2 roles: L 3 r0 "It's a bit|crowded here"; P 1; L 2 r1 "I'm hungry")"},
        {"hqmoney1", false,
         R"(2 roles: L 2 r0; L 2 r1; P 1; L 4 r0; P 1; L 2 r1; P 2; L 2 r0; P 1; L 2 r1; P 1; L 3 r0; L 4 r0; L 4 r0; L 4 r0)"},
        {"moneyinoil", true, R"(1 role: L 4 r0 "I knew there was some|serious money in oil.")"},
        {"coolname", false, R"(2 roles: L 4 r0; L 4 r0; L 3 r0; P 2; L 3 r1; L 2 r1)"},
        {"shotguns", true, R"(1 role: L 5 r0 "We should have|shotguns for this|kind of deal.")"},
        {"coveryourears", true, R"(1 role: L 3 r0 "Cover your ears!")"},
        {"yummy", true, R"(1 role: L 3 r0 "Yummy!")"},
        {"somuchfun", true, R"(1 role: L 3 r0 "DA! DA DADA DA..."; L 3 r0 "...so much fun!")"},
        {"great", true, R"(1 role: L 2 r0 "Great.")"},
        {"onlyinvideogame", true, R"(1 role: L 4 r0 "This can only happen|in a video game.")"},
        {"pacman", true, R"(1 role: L 4 r0 "Where's pacman|when you need him?")"},
        {"sawitfirst", true, R"(1 role: L 2 r0 "Woooo!"; L 2 r0 "I saw it first!")"},
        {"drivingnexttime", true, R"(2 roles: L 2 r1 "I'm driving."; P 1; L 2 r0 "Maybe next time.")"},
        {"ifitbleeds", true, R"(1 role: L 3 r0 "If it bleeds,|we can kill it.")"},
        {"wtf", true, R"(1 role: L 3 r0 "What the..?!")"},
    };
    for (Case const& c : cases) {
        Dialog const* dialog = findDialog(c.name);
        ASSERT_NE(dialog, nullptr) << c.name;
        // The comparison is by whole strings, so a failure prints both forms and shows the item
        // that differs.
        EXPECT_EQ(described(*dialog, c.withText), c.items) << c.name;
    }
}
