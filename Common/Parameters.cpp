/*
 * Fills Parameters from the command line in one pass and tells whether the chosen options
 * contradict each other. Parsing does not check for conflicts itself, so the caller has to ask
 * parametersConflict afterwards.
 */
#include "Common/Parameters.h"

#include <cstdlib>
#include <cstring>

void parseParameters(Parameters& p, int argc, char const** argv) {
    struct Flag {
        char const* name;
        // A pointer to a member, so one loop can set whichever field belongs to the matched name;
        // a new switch needs just a row in the table.
        uint8_t Parameters::*member;
    };
    static constexpr Flag flags[] = {
        {"--mute", &Parameters::mute},
        {"--here", &Parameters::here},
        {"--debug", &Parameters::debug},
        {"--overlays", &Parameters::overlays},
        {"--checklevels", &Parameters::checklevels},
        {"--report", &Parameters::report},
        {"--test", &Parameters::test},
    };

    for (int i = 1; i < argc; ++i) {
        char const* arg = argv[i];
        bool matched = false;
        for (Flag const& flag : flags) {
            if (std::strcmp(arg, flag.name) == 0) {
                p.*flag.member = 1;
                matched = true;
                break;
            }
        }
        if (matched)
            continue;

        bool const capture = std::strcmp(arg, "--capture") == 0;
        bool const level = std::strcmp(arg, "--level") == 0;
        bool const soak = std::strcmp(arg, "--soak") == 0;
        bool const speed = std::strcmp(arg, "--speed") == 0;
        if (!(capture || level || soak || speed))
            continue;
        // A value option with nothing after it has no value.
        if (i + 1 >= argc)
            break;
        // Moves past the value so that it is not read as an option: "--level --mute" asks for a
        // level named "--mute" and leaves the sound on. A speed that is not a number becomes 0
        // through atof.
        char const* value = argv[++i];
        if (capture)
            p.capture = value;
        else if (level)
            p.level = value;
        else if (soak)
            p.soak = value;
        else
            p.speed = float(std::atof(value));
    }
}

char const* parametersConflict(Parameters const& p) {
    if (p.mute && p.capture)
        return "--mute and --capture cannot be combined: the recording is the mix on its way to the speakers, "
               "so muting it records silence.";
    return nullptr;
}
