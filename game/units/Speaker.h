#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Vector2.h"

// What dialogue and cutscenes make talk: soldiers and recruit impostors.
// Holders find a speaker by its id and never keep it past actorRemoved.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual uint32_t getSpeakerId() const = 0;
    virtual bool isHidden() const = 0;
    // '|' breaks lines; shows from the current game time for the given seconds.
    virtual void say(std::string_view text, float seconds) = 0;
    virtual void stopSaying() = 0;
    virtual void lookAt(Vector2 point) = 0;
};
