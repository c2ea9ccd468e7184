#pragma once

#include <memory>

#include "game/levels/LevelData.h"

class Actor;
class Game;

// The sky actor of a Cloud, Rainbow, Thunderstorm, WeatherEffectRain/Snow or
// Wind object, or null for any other class. None of them goes on the map.
std::unique_ptr<Actor> createWeatherActor(Game& game, LevelData::Object const& object);
