#include "game/weather/Rainbow.h"

#include <cmath>

#include "game/render/Renderer.h"
#include "game/world/Game.h"

float Rainbow::swingX(float levelWidth, float t) {
    if (levelWidth == 0)
        return 0;
    // Wider levels swing more slowly: one period is 2 pi x width / 200 seconds.
    return levelWidth / 2 + (levelWidth / 2) * std::sin(t / (levelWidth / 200));
}

void Rainbow::render() {
    Vector2 const size = game.map.levelSize;
    renderer.drawRainbow(game.view, {swingX(size.x, game.timer.time), 0}, size.y);
}
