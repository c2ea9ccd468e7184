#pragma once

#include <cstdint>
#include <string>

// The command-line options. Everything is off, empty or zero until
// parseParameters fills it; configuration is by these options only.
struct Parameters {
    uint8_t mute = 0;              // --mute: the master submix starts muted
    uint8_t here = 0;              // --here: data files from the current folder
    uint8_t debug = 0;             // --debug: debug interface, keys and status lines
    uint8_t overlays = 0;          // --overlays: collision boxes and camera target drawn
    uint8_t checklevels = 0;       // --checklevels: load every level, then quit
    uint8_t report = 0;            // --report: print the main campaign's level report
    char const* capture = nullptr; // --capture file: record a numbered movie; points into argv
    uint8_t test = 0;              // --test: play the built-in test level
    std::string level;             // --level name: play that level at once
    std::string soak;              // --soak name: run that level headless, then quit
    float speed = 0;               // --speed number: replaces the world's time scale when above 0
};

// Options are matched exactly and in order; a value option takes the next
// argument whatever it looks like and is ignored when it is last; a repeat
// overrides; anything else is skipped.
void parseParameters(Parameters& parameters, int argc, char const** argv);

// The refusal of --mute with --capture, or null when the options are fine.
char const* parametersConflict(Parameters const& parameters);
