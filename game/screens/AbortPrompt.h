#pragma once

#include "Common/Vector2.h"
#include "game/scenes/ComicCaption.h"

class Renderer;

// The pause box over the frozen mission: a caption asking whether to abort,
// answered with Y or N, and under it a box listing the controls.
class AbortPrompt {
public:
    ComicCaption caption;

    void open();
    // 1 yes (abort), 2 no (back to play), 0 neither; yes wins when both come at once.
    int process(bool yes, bool no) const;
    void render(Renderer& renderer, Vector2 screenSize) const;
    void renderKeyHints(Renderer const& renderer, Vector2 screenSize, float top) const;
};
