/*
 * Hands the weather to the renderer, a flag telling rain from snow.
 */
#include "game/weather/WeatherEffect.h"

#include "game/render/Renderer.h"

void WeatherEffect::render() { renderer.drawWeather(game, type == Rain, int(particleCount)); }
