/*
 * Turns a level object into its actor, trying sheep first, then weather, then static props; the
 * result is null when none of them takes it.
 */
#include "game/world/ActorBuilders.h"

#include "game/props/StaticProp.h"
#include "game/sheep/Sheep.h"
#include "game/weather/WeatherBuilder.h"
#include "game/world/Actor.h"

std::unique_ptr<Actor> buildPropActor(Game& game, LevelData::Object const& object) {
    if (object.cls == Class::Sheep) {
        auto sheep = std::make_unique<Sheep>(game, object);
        sheep->place();
        return sheep;
    }
    if (auto weather = createWeatherActor(game, object))
        return weather;
    return createStaticProp(game, object);
}
