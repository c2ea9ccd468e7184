#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// One conversation: timed lines, each spoken by a role, and pauses. Roles
// are numbers chosen by the scene; the cutscene entry that starts the
// dialogue says which actor speaks for each. The table is compiled in and
// never changes; the world's DialogDirector plays its records.
struct Dialog {
    enum Kind : uint32_t { Line = 0, Pause = 1 };

    struct Item {
        uint32_t kind = Line;
        // Seconds of game time before the next item; for a line, also how
        // long its speech bubble shows.
        float duration = 0;
        // Pauses carry role 0.
        int32_t role = 0;
        // '|' breaks the bubble's lines; empty for pauses.
        std::string_view text;
    };

    std::string_view name;
    // How many different roles speak; playback takes its cast from the scene.
    uint32_t roleCount = 0;
    std::vector<Item> items;
};

// The 71 dialogues, in table order.
extern std::vector<Dialog> const dialogData;

// The first dialogue of exactly that name (case and spaces count), or null.
Dialog const* findDialog(std::string_view name);
