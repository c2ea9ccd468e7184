#pragma once

#include "Common/Slice.h"
#include "Common/Vector2.h"

#include <cstdint>

class SpriteRenderer;

// A single picture on black, shown instead of the debriefing once the
// campaign's last mission is won; it leads on to the credits.
class CampaignCompletedScreen {
public:
    static constexpr int64_t PageId = 0xd1c0102;
    // Before this the page takes no key or click, only Escape.
    static constexpr float QuietTime = 3.0f;

    Slice const* picture = nullptr;
    // Frame time at which the screen opened; written and read by the shell.
    float openTime = 0;

    void load();
    void render(SpriteRenderer& sprites, Vector2 screenSize) const;
};
