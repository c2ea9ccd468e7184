/*
 * Takes the wind's velocity from two properties of its level object.
 */
#include "game/weather/Wind.h"

Wind::Wind(LevelData::Object const& object)
    : velocity(object.getFloat(LevelData::PropertyKey::WindX, 0), object.getFloat(LevelData::PropertyKey::WindY, 0)) {}
