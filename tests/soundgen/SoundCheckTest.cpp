/*
 * Synthesizes sounds by name, measures them and checks which problems are reported against the
 * recipe of the same name. Sounds straight from the generator must give none, while copies damaged
 * on purpose must give one that contains an expected word. The last test compares the takes of one
 * set with each other and needs no recipe.
 */
#include "tools/soundgen/SoundCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Returned by value, since the table it is found in is local to the call.
SoundRow rowOf(std::string_view name) {
    std::vector<SoundRow> rows = LayOutSounds();
    auto row = std::find_if(rows.begin(), rows.end(), [&](SoundRow const& r) { return r.name == name; });
    EXPECT_NE(row, rows.end()) << name;
    return *row;
}

// The channel count comes from the sound's row and the shape from its recipe, so the samples must
// be laid out as that named sound is.
std::vector<std::string> problemsOf(std::vector<float> const& samples, std::string_view name) {
    SoundRecipe const& recipe = RecipeFor(name);
    return SoundProblems(MeasureSound(samples, rowOf(name).channels, recipe.shape), recipe);
}

bool mentions(std::vector<std::string> const& problems, std::string_view word) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](std::string const& p) { return p.find(word) != std::string::npos; });
}

} // namespace

TEST(SoundCheck, SoundsAsTheGeneratorMakesThemPass) {
    for (char const* name : {"MachineGun2", "Walk5", "grenadeExplode_1", "CarEngineLoop", "AtmoGrass01"}) {
        std::vector<float> made = SynthesizeSound(rowOf(name));
        std::vector<std::string> problems = problemsOf(made, name);
        EXPECT_TRUE(problems.empty()) << name << ": " << (problems.empty() ? "" : problems[0]);
    }
}

TEST(SoundCheck, FindsWhatAPlayerWouldHear) {
    std::vector<float> shot = SynthesizeSound(rowOf("MachineGun2"));
    std::vector<float> loop = SynthesizeSound(rowOf("CarEngineLoop"));
    struct Case {
        char const* what;
        char const* name;
        std::vector<float> samples;
        char const* mentioned;
    };
    std::vector<Case> cases;
    // Takes the samples by value, so shot and loop stay unchanged for the cases that follow.
    auto changed = [](std::vector<float> s, auto change) {
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = change(s[i], i, s.size());
        return s;
    };
    cases.push_back(
        {"an offset", "MachineGun2", changed(shot, [](float x, size_t, size_t) { return x + 0.02f; }), "DC"});
    // A factor of 0.3 lowers the level by about 10.5 dB.
    cases.push_back({"too quiet for its class", "MachineGun2",
                     changed(shot, [](float x, size_t, size_t) { return x * 0.3f; }), "LUFS"});
    cases.push_back({"clipping", "MachineGun2",
                     changed(shot, [](float x, size_t, size_t) { return std::clamp(x * 2.0f, -1.0f, 1.0f); }),
                     "true peak"});
    // The condition holds for the last 49 samples: with n = 1000, from index 951 to 999.
    cases.push_back({"cut off loud", "MachineGun2",
                     changed(shot, [](float x, size_t i, size_t n) { return i + 50 > n ? 0.2f : x; }), "ends at"});
    // A slow drift leaves the loop's end far from its start.
    cases.push_back({"a loop that does not meet itself", "CarEngineLoop",
                     changed(loop, [](float x, size_t i, size_t n) { return x + 0.1f * float(i) / float(n) - 0.05f; }),
                     "seam"});
    for (Case const& c : cases)
        EXPECT_TRUE(mentions(problemsOf(c.samples, c.name), c.mentioned)) << c.what;
}

TEST(SoundCheck, TakesOfASetMustNotSoundAlike) {
    std::vector<std::vector<float>> steps;
    for (char const* name : {"Walk1", "Walk2", "Walk3", "Walk4"})
        steps.push_back(SynthesizeSound(rowOf(name)));
    // The spans only view the vectors in steps, which must outlive them and not be resized
    // meanwhile.
    std::vector<std::span<float const>> takes(steps.begin(), steps.end());
    EXPECT_LT(SetLikeness(takes), mostSetLikeness);
    // The same take three times, once upside down, is one take.
    std::vector<float> inverted = steps[0];
    for (float& x : inverted)
        x = -x;
    EXPECT_NEAR(SetLikeness({steps[0], steps[0], inverted}), 1.0f, 1e-4f);
}
