#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Common/Vector2.h"

// One scripted scene: a length, four behaviour flags and timed entries that
// start dialogues, show captions, hold the camera or start input replays.
// The table is compiled in and never changes, so callers keep plain pointers
// to its records; it does not play anything itself.
struct Cutscene {
    enum ItemType : uint32_t { Dialog = 0, Caption = 1, Camera = 2, Replay = 3 };

    struct CastEntry {
        int32_t role = 0;
        // A speaker id; read only with an explicit cast.
        uint32_t identity = 0;
    };

    // The fields an entry's type does not use are zero or empty. Entries of
    // types 4, 5, 7 and 8 take their turn and do nothing.
    struct Item {
        uint32_t type = 0;
        // Seconds from the start of the scene; never decreasing along the list.
        float time = 0;
        std::string_view dialog;
        // Set: each role goes to the speaker whose id is the entry's identity.
        // Clear: the roles go to the nearby soldiers, the controlled one first.
        uint8_t explicitCast = 0;
        std::vector<CastEntry> cast;
        // '|' breaks lines.
        std::string_view caption;
        float captionDuration = 0;
        Vector2 camera;
        uint8_t cameraOn = 0;
        // The level file name the replay is found by.
        std::string_view replay;
        uint32_t replayIdentity = 0;
    };

    std::string_view name;
    float length = 0;
    // With takesControl: the end of the scene ends the level.
    uint8_t endsLevel = 0;
    // With endsLevel and takesControl: the level ends won.
    uint8_t success = 0;
    // The player loses control and the world is in the "Cutscene" state while it plays.
    uint8_t takesControl = 0;
    // Escape ends it while it plays as a campaign scene item.
    uint8_t skippable = 0;
    std::vector<Item> items;
};

// The 85 scenes, in table order.
extern std::vector<Cutscene> const cutsceneData;

// The first scene of exactly that name (case and spaces count), or null.
Cutscene const* findCutscene(std::string_view name);
