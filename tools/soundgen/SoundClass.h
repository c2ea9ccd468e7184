#pragma once

#include "tools/soundgen/Loudness.h"

#include <string_view>

// How a sound is laid out in time: played once, or looped by the game.
enum class Shape {
    OneShot,
    Loop,        // synthesised past its end; the overlap is folded back over the start
    WrappedLoop, // the recipe wraps what runs past the end onto the start itself
};

// Which loudness a class is mastered to: over the whole sound (beds, loops,
// music) or over its loudest 400 ms (a shot, a cry).
enum class Measure { Integrated, Momentary };

// A kind of sound mastered to one loudness, in LUFS as the mixer plays it at
// full gain (a mono sound on both speakers), before the distance and submix
// gains. The generator masters every sound of a class to its level and the
// check holds the decoded banks to it.
struct SoundClass {
    std::string_view name;
    Measure measure;
    float lufs;

    // How loud a sound of this class is, measured its way.
    float loudnessOf(Loudness const& l) const { return measure == Measure::Integrated ? l.integrated : l.maxMomentary; }
};

// The chain in play takes 15 dB off a world sound at the listener (0.7, then
// -6 dB at the game submix and -6 dB at the root) and 18 dB off the music
// (0.5, then the same two submixes): the classes are set against that.
namespace SoundClasses {

inline constexpr SoundClass music{"music", Measure::Integrated, -8.0f};
inline constexpr SoundClass ambience{"ambience", Measure::Integrated, -7.0f};
inline constexpr SoundClass drone{"drone", Measure::Integrated, -12.0f};
inline constexpr SoundClass engine{"engine", Measure::Integrated, -12.0f};
inline constexpr SoundClass engineChange{"engine change", Measure::Momentary, -12.0f};
inline constexpr SoundClass explosion{"explosion", Measure::Momentary, -8.0f};
inline constexpr SoundClass gunfire{"gunfire", Measure::Momentary, -12.0f};
inline constexpr SoundClass impact{"impact", Measure::Momentary, -11.0f};
inline constexpr SoundClass voice{"voice", Measure::Momentary, -13.0f};
inline constexpr SoundClass signal{"signal", Measure::Momentary, -13.0f};
inline constexpr SoundClass foley{"foley", Measure::Momentary, -16.0f};
inline constexpr SoundClass interface { "interface", Measure::Momentary, -12.0f };

inline constexpr SoundClass const* all[] = {&music,   &ambience, &drone, &engine, &engineChange, &explosion,
                                            &gunfire, &impact,   &voice, &signal, &foley,        &interface};

} // namespace SoundClasses
