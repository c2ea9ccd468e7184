#pragma once

#include "tools/soundgen/SoundClass.h"
#include "tools/soundgen/SoundLayout.h"
#include "tools/soundgen/Synth.h"

#include <string_view>
#include <vector>

// One sound being made: the recipe writes `frames` frames (interleaved when
// stereo) into `samples`, which arrive zeroed.
struct Take {
    SoundRow const& row;
    int variant;     // the number in the name, 0 without one
    uint64_t frames; // includes the overlap that a loop folds back
    int channels;
    synth::Noise noise;
    std::vector<float> samples;

    float time(uint64_t i) const { return float(i) / synth::rate; }
    float seconds() const { return float(frames) / synth::rate; }
    void add(uint64_t i, float left, float right) {
        if (i >= frames)
            return;
        if (channels == 1)
            samples[i] += 0.5f * (left + right);
        else {
            samples[2 * i] += left;
            samples[2 * i + 1] += right;
        }
    }
    void add(uint64_t i, float x) { add(i, x, x); }
    // For parts placed around a loop: wraps past the loop's end and repeats
    // into the overlap that is folded back, so the seam is not heard.
    void addWrapped(uint64_t i, float left, float right) {
        if (i >= row.frames)
            i %= row.frames;
        add(i, left, right);
        if (i + row.frames < frames)
            add(i + row.frames, left, right);
    }
    void addWrapped(uint64_t i, float x) { addWrapped(i, x, x); }
};

using Recipe = void (*)(Take&);

// Families of recipes, one file each.
void Gunshot(Take&);
void Ricochet(Take&);
void MetalHit(Take&);
void MetalHitRic(Take&);
void FleshHit(Take&);
void AcidSpit(Take&);
void Gibs(Take&);
void GrenadeHitGround(Take&);
void Splash(Take&);
void Whoosh(Take&);
void Footstep(Take&);
void EmptyClick(Take&);

void Explosion(Take&);
void Thunder(Take&);
void SonicBoom(Take&);

void LaserShot(Take&);
void LaserHit(Take&);
void LaserBigHit(Take&);
void LaserFizzle(Take&);
void LaserHum(Take&);
void EngineLoop(Take&);
void EngineStart(Take&);
void EngineStop(Take&);
void RocketLoop(Take&);
void RocketStart(Take&);
void RobotMotor(Take&);
void RobotIdle(Take&);
void RobotWalk(Take&);
void CarCrash(Take&);
void CarDoorShut(Take&);
void Beeps(Take&);
void Teleport(Take&);
void FurBallRolling(Take&);
void FurBallPop(Take&);

void AlienVoice(Take&);
void BrainVoice(Take&);
void Sheep(Take&);
void SheepBell(Take&);
void Crickets(Take&);

void Wind(Take&);
void Rain(Take&);
void AirportTraffic(Take&);
void SaucerDrone(Take&);
void SaucerNoise(Take&);
void ChimeLoop(Take&);

void MenuBlip(Take&);
void MenuClick(Take&);
void Pickup(Take&);
void Chime(Take&);
void Pad(Take&);

void MusicTheme(Take&);
void MusicJingle(Take&);

// How the sounds whose names start with `prefix` are made and mastered.
struct SoundRecipe {
    std::string_view prefix;
    Recipe make;
    Shape shape;
    SoundClass soundClass;
};

// The recipe of the longest prefix of the name; the ids without a name get a soft pad.
SoundRecipe const& RecipeFor(std::string_view name);

// The samples of one sound, mastered for its class, interleaved when stereo,
// on the ±1 scale.
std::vector<float> SynthesizeSound(SoundRow const& row);
