#pragma once

#include "tools/soundgen/Loudness.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/SoundLayout.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the check measures of one sound, on the ±1 scale.
struct SoundMeasures {
    Loudness loudness;
    float truePeak = 0;    // dBFS
    float mean = 0;        // of the channel furthest from zero
    float first = 0;       // largest magnitude in the first frame
    float last = 0;        // and in the last
    float seamStep = 0;    // loops: the jump from the last frame to the first
    float typicalStep = 0; // loops: root mean square of the steps between frames
};

SoundMeasures MeasureSound(std::span<float const> samples, int channels, Shape shape);

// What is wrong with a sound made by the recipe, one line each; none when it
// is at its class's loudness, peaks under full scale, has no DC and starts
// and ends (or meets itself at its seam) without a step.
std::vector<std::string> SoundProblems(SoundMeasures const& m, SoundRecipe const& recipe);

// The set a sound belongs to: its name but for a number at the end ("Walk7",
// "GibBig_2"), which is how the game names the members of its sets.
std::string SetOf(std::string_view name);

// How alike the takes of a set are: the mean, over every pair, of their
// waveforms' correlation from their starts over the length they share.
float SetLikeness(std::vector<std::span<float const>> const& takes);
// Takes that agree this much on average sound alike.
constexpr float mostSetLikeness = 0.5f;

// Decodes the two banks in the folder the way the game does and holds every
// sound to SoundProblems and every set to mostSetLikeness. Prints a report;
// false when anything fails.
bool CheckSoundBanks(std::vector<SoundRow> const& rows, std::filesystem::path const& folder);
