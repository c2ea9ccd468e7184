/*
 * Checks the small script language for background sounds and the player that runs it.
 * ParseSoundScape turns a script into a list of commands, with names resolved by
 * FindSoundScapeSound, and describe() writes that list back as text to compare. SoundScapePlayer
 * then steps through the commands as update() is called with rising times, starting sounds through
 * the connected mixer. The player cases build on a fixture that connects a new mixer before each
 * case and disconnects it afterwards.
 */
#include "game/sound/SoundScape.h"
#include "Common/audio/AudioMixer.h"
#include "game/data/SoundCatalogue.h"
#include "game/data/SoundTable.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/SoundOutput.h"
#include "game/sound/SoundScapePlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Op = SoundScapeOp;
namespace S = Assets::Sound;

// The names are indexed by the value of the op, so they must stay in the order of the enumerators.
// Each command ends in a space, the last one too, and std::to_string writes seconds with six
// decimals: 14 becomes "14.000000".
std::string describe(std::vector<SoundScapeCommand> const& commands) {
    char const* names[] = {"play", "loop", "stop", "stopall", "delay", "goto", "keepalive", "wait"};
    std::string s;
    for (SoundScapeCommand const& c : commands) {
        s += names[int(c.op)];
        if (c.op == Op::play || c.op == Op::loop)
            s += "(" + std::to_string(c.sound) + "," + std::to_string(c.channel) + ")";
        else if (c.op == Op::stop || c.op == Op::wait)
            s += "(" + std::to_string(c.channel) + ")";
        else if (c.op == Op::delay)
            s += "(" + std::to_string(c.seconds) + ")";
        s += " ";
    }
    return s;
}

// Lets expected texts follow the catalogue's ids instead of repeating their numbers.
std::string id(uint32_t sound) { return std::to_string(sound); }

} // namespace

TEST(SoundScapeParser, OddScriptsParseAsTheyShould) {
    struct Case {
        std::string script;
        std::string commands;
    };
    // Commas and spaces separate tokens, and a token that is no keyword is skipped where a command
    // should start. Numbers are read from the front of their token, so "0012abc" gives 12. A
    // missing or unreadable number gives 0, and so does a channel beyond 32 bits: 2147483647 is
    // kept, 2147483648 becomes 0.
    const Case cases[] = {
        {"loop SaucerBackground3.wav 1, delay 14, play SaucerNoise3.wav 2, delay 24, play SaucerNoise2.wav 2, "
         "delay 23, play SaucerNoise4.wav 2, goto 1 ",
         "loop(" + id(S::SaucerBackground3) + ",1) delay(14.000000) play(" + id(S::SaucerNoise3) +
             ",2) delay(24.000000) play(" + id(S::SaucerNoise2) + ",2) delay(23.000000) play(" + id(S::SaucerNoise4) +
             ",2) goto "},
        {"", ""},
        {" ,, , ", ""},
        {"play nothing.wav 3", "play(-1,3) "},
        {"play Cricket.wav 1", "play(-1,1) "}, // names are case-sensitive
        {"PLAY cricket.wav 1", ""},            // so are keywords; the rest is stray
        {"delay", "delay(0.000000) "},
        {"delay 1.5e1x", "delay(15.000000) "},
        {"goto play cricket.wav 1", "goto "}, // the keyword is eaten as the number
        {"stop", "stop(0) "},
        {"stop x7", "stop(0) "},
        {"stop -3", "stop(-3) "},
        {"wait 0012abc", "wait(12) "},
        {"wait 10 stop 3050", "wait(10) stop(3050) "}, // zeros inside and after the digits count
        {"stop 2147483647 stop 2147483648 stop -2147483648 stop -2147483649",
         "stop(2147483647) stop(0) stop(-2147483648) stop(0) "},
        {"stop 99999999999999999999", "stop(0) "},
        {"play loop 2", "play(-1,2) "}, // "loop" is taken as the name
        {"loop\tcricket.wav 1", ""},    // a tab is part of the token
        {"stopall,keepalive,stopall", "stopall keepalive stopall "},
        {"averyveryverylongtokenthatisnokeyword wait 4", "wait(4) "},
        {"play", "play(-1,0) "},
        {"delay nan delay -2", "delay(nan) delay(-2.000000) "},
    };
    for (Case const& c : cases)
        EXPECT_EQ(describe(ParseSoundScape(c.script)), c.commands) << '"' << c.script << '"';
}

TEST(SoundScapeParser, FieldsACommandDoesNotUseStayNeutral) {
    // A sound only for play and loop, a channel only for those and stop and wait, seconds only for delay.
    auto commands = ParseSoundScape("delay 3, goto 7, keepalive, stopall, stop 4, wait 5, play cricket.wav 6");
    ASSERT_EQ(commands.size(), 7u);
    for (SoundScapeCommand const& c : commands) {
        // Adds the op's number to a failure message, which otherwise would not tell which command
        // of the loop failed.
        SCOPED_TRACE(int(c.op));
        bool sounds = c.op == Op::play || c.op == Op::loop;
        bool channelled = sounds || c.op == Op::stop || c.op == Op::wait;
        if (!sounds) {
            EXPECT_EQ(c.sound, -1);
        }
        if (!channelled) {
            EXPECT_EQ(c.channel, 0);
        }
        if (c.op != Op::delay) {
            EXPECT_EQ(c.seconds, 0.0f);
        }
    }
}

TEST(SoundScapeParser, NamesAreMatchedExactly) {
    // The result is signed so that -1 can stand for an unknown name; hence the casts of the
    // catalogue's unsigned ids.
    EXPECT_EQ(FindSoundScapeSound("cricket.wav"), int32_t(S::cricket));
    EXPECT_EQ(FindSoundScapeSound("tuckaSilver.wav"), int32_t(S::tuckaSilver));
    EXPECT_EQ(FindSoundScapeSound("AtmoGrass02.wav"), int32_t(S::AtmoGrass02));
    EXPECT_EQ(FindSoundScapeSound("cricket.wa"), -1);
    EXPECT_EQ(FindSoundScapeSound("cricket.wav "), -1);
    EXPECT_EQ(FindSoundScapeSound("Cricket.wav"), -1);
    EXPECT_EQ(FindSoundScapeSound(""), -1);
    // Every one of the 23 recordings a script may name.
    struct Name {
        char const* name;
        uint32_t sound;
    } const names[] = {
        {"AirportTraffic.wav", S::AirportTraffic},
        {"AtmoDesert1.wav", S::AtmoDesert1},
        {"AtmoGrass01.wav", S::AtmoGrass01},
        {"AtmoGrass02.wav", S::AtmoGrass02},
        {"AtmoSnow01.wav", S::AtmoSnow01},
        {"CarRemoteBeep.wav", S::CarRemoteBeep},
        {"cricket.wav", S::cricket},
        {"Finale01.wav", S::Finale01},
        {"rain2.wav", S::rain2},
        {"SaucerBackground1.wav", S::SaucerBackground1},
        {"SaucerBackground2.wav", S::SaucerBackground2},
        {"SaucerBackground3.wav", S::SaucerBackground3},
        {"SaucerBackground4.wav", S::SaucerBackground4},
        {"SaucerNoise1.wav", S::SaucerNoise1},
        {"SaucerNoise2.wav", S::SaucerNoise2},
        {"SaucerNoise3.wav", S::SaucerNoise3},
        {"SaucerNoise4.wav", S::SaucerNoise4},
        {"SaucerNoise5.wav", S::SaucerNoise5},
        {"SaucerNoise6.wav", S::SaucerNoise6},
        {"SaucerNoise7.wav", S::SaucerNoise7},
        {"SaucerNoise8.wav", S::SaucerNoise8},
        {"tuckaGold.wav", S::tuckaGold},
        {"tuckaSilver.wav", S::tuckaSilver},
    };
    // The longer name shows that a match on the beginning is not enough: "rain2.wavx" must not
    // find rain2.
    for (Name const& n : names) {
        EXPECT_EQ(FindSoundScapeSound(n.name), int32_t(n.sound)) << n.name;
        std::string longer = std::string(n.name) + "x";
        EXPECT_EQ(FindSoundScapeSound(longer), -1) << longer;
    }
}

namespace {

// GoogleTest builds a new fixture object for each case, so no sounds are left over from the case
// before.
class SoundScapePlayerTest : public testing::Test {
protected:
    AudioMixer mixer;
    void SetUp() override {
        mixer.wire(&soundBank, false);
        ConnectSounds(&mixer);
    }
    // The connection points at a member of this fixture, so it has to be cut before the fixture is
    // destroyed.
    void TearDown() override { ConnectSounds(nullptr); }
};

} // namespace

TEST_F(SoundScapePlayerTest, TheSaucerScriptPausesBetweenNoisesAndRepeats) {
    // Each call runs one command, and a pause that is over lets the next command run in the same
    // call. The loop starts at 1, the delay at 2 sets its end to 2 + 14 = 16, the call at 10 does
    // nothing, and the one at 16.5 plays the noise.
    SoundScapePlayer p(ParseSoundScape("loop SaucerBackground3.wav 1, delay 14, play SaucerNoise3.wav 2, goto 1"));
    EXPECT_FALSE(p.update(1, {}));
    ASSERT_EQ(p.channels.size(), 1u);
    // A copy of the handle. It keeps referring to this first sound after channel 1 has been given
    // a new one, which is how the restart can be seen below.
    SoundHandle hum = p.channels[0].sound;
    EXPECT_TRUE(hum.playing());
    EXPECT_FALSE(p.update(2, {})); // delay set: ends at 16
    EXPECT_FALSE(p.update(10, {}));
    EXPECT_EQ(p.channels.size(), 1u);
    EXPECT_FALSE(p.update(16.5f, {})); // pause over, the noise plays in the same call
    EXPECT_EQ(p.channels.size(), 2u);
    EXPECT_FALSE(p.update(17, {})); // goto
    EXPECT_FALSE(p.update(18, {})); // the hum restarts
    // Starting a sound on a channel in use ends the old sound, so two hums never overlap.
    EXPECT_FALSE(hum.playing());
    EXPECT_TRUE(p.channels[0].sound.playing());
}

TEST_F(SoundScapePlayerTest, APauseInTheLevelsFirstSecondEndsOnTime) {
    SoundScapePlayer p(ParseSoundScape("delay 0.5, play cricket.wav 1, play rain2.wav 2"));
    EXPECT_FALSE(p.update(0.1f, {})); // the pause ends at 0.6
    EXPECT_FALSE(p.update(0.7f, {})); // over: the cricket plays in the same call
    ASSERT_EQ(p.channels.size(), 1u);
    // Zero stands for no pause. It has to be reset when the pause ends, so that the next call runs
    // its command in the ordinary way.
    EXPECT_EQ(p.delayEnd, 0.0f);
    EXPECT_FALSE(p.update(0.75f, {})); // no pause left: the rain follows at the next call
    EXPECT_EQ(p.channels.size(), 2u);
}

TEST_F(SoundScapePlayerTest, KeepaliveLetsTheOwnerGoWhileSoundsPlayOn) {
    SoundScapePlayer p(ParseSoundScape("loop SaucerBackground1.wav 1, keepalive"));
    EXPECT_FALSE(p.update(1, {}));
    EXPECT_FALSE(p.update(2, {}));
    // The two commands take one call each, and the third call returns true to tell the owner it
    // may go. The looping sound is not stopped by this.
    EXPECT_TRUE(p.update(3, {}));
    EXPECT_TRUE(p.channels[0].sound.playing());

    // Only separators, so there are no commands. Without a keepalive the answer stays false,
    // however often update is called.
    SoundScapePlayer empty(ParseSoundScape(" , "));
    for (float t : {1.0f, 2.0f, 3.0f})
        EXPECT_FALSE(empty.update(t, {}));
}

TEST_F(SoundScapePlayerTest, WaitHoldsOnPlayingSoundsOnly) {
    SoundScapePlayer never(ParseSoundScape("wait 5 stop 1"));
    never.update(1, {});
    never.update(2, {}); // channel 5 never played: no pause
    // next is the index of the command to run next. Both commands ran in two calls, so the wait
    // cost no extra one.
    EXPECT_EQ(never.next, 2);

    SoundScapePlayer looped(ParseSoundScape("loop rain2.wav 1 wait 1 stop 1"));
    for (float t = 1; t < 10; ++t)
        looped.update(t, {});
    // The loop and the wait have been taken, so next is 2, but stop is held back while channel 1
    // plays.
    EXPECT_EQ(looped.next, 2);
    // A looping sound does not end by itself, so it is taken out of the mixer directly. The next
    // call finds it gone and runs stop at once, which moves next to 3.
    mixer.game.removeSound(looped.channels[0].sound.id); // as if it ended
    looped.update(11, {});
    EXPECT_EQ(looped.next, 3);
}

TEST_F(SoundScapePlayerTest, UnknownNamesLeaveTheChannelPlaying) {
    // The second command parses to sound -1 on channel 4. It must be passed over without stopping
    // the cricket or adding a channel.
    SoundScapePlayer p(ParseSoundScape("loop cricket.wav 4 play nothing.wav 4"));
    p.update(1, {});
    p.update(2, {});
    ASSERT_EQ(p.channels.size(), 1u);
    EXPECT_TRUE(p.channels[0].sound.playing());
}

TEST_F(SoundScapePlayerTest, AFullSubmixLeavesAnEmptyHandleThatCountsAsEnded) {
    // Fills the submix, so the player's own sound gets no place in it.
    for (int i = 0; i < 64; ++i)
        mixer.game.playSound(0, {}, {1, 0, 0});
    SoundScapePlayer p(ParseSoundScape("play cricket.wav 1 wait 1 stop 2"));
    p.update(1, {});
    p.update(2, {});
    p.update(3, {});
    // Three calls ran three commands: the wait did not hold, since an empty handle is not playing.
    // Otherwise the script would hang on a sound that never started.
    EXPECT_EQ(p.next, 3);
    EXPECT_TRUE(p.channels[0].sound.empty());
}

TEST_F(SoundScapePlayerTest, MovingTheSourceKeepsEveryChannelAtUnitVolume) {
    // The listener is set outside the fixture's mixer, so it is placed here explicitly; the
    // distance is then exactly 240.
    SetSoundListener({0, 0});
    SoundScapePlayer p(ParseSoundScape("loop SaucerBackground1.wav 1, loop SaucerNoise2.wav 2"));
    p.update(1, {});
    p.update(2, {});
    ASSERT_EQ(p.channels.size(), 2u);
    // One move must reach both channels, although their sounds were started by separate calls.
    p.move({240, 0});
    for (auto const& c : p.channels) {
        ASSERT_TRUE(c.sound.playing());
        // 240 units away at volume 1.0, as a positional sound placed there.
        EXPECT_NEAR(mixer.game.channel(c.sound.id.channel).gain.target, -9.119f, 0.001f);
    }
}
