/*
 * Turns a level object into the weather actor for its class and hands ownership to the caller.
 * Clouds and thunderstorms come back without their wind or trigger, which link() must find once
 * the actors are known by id.
 */
#include "game/weather/WeatherBuilder.h"

#include "game/weather/Cloud.h"
#include "game/weather/Rainbow.h"
#include "game/weather/Thunderstorm.h"
#include "game/weather/WeatherEffect.h"
#include "game/weather/Wind.h"

std::unique_ptr<Actor> createWeatherActor(Game& game, LevelData::Object const& object) {
    switch (object.cls) {
    case Class::Cloud:
        return std::make_unique<Cloud>(game, object);
    case Class::Rainbow:
        return std::make_unique<Rainbow>(game);
    case Class::Thunderstorm:
        return std::make_unique<Thunderstorm>(game, object);
    case Class::WeatherEffectRain:
        return std::make_unique<WeatherEffect>(game, WeatherEffect::Rain);
    case Class::WeatherEffectSnow:
        return std::make_unique<WeatherEffect>(game, WeatherEffect::Snow);
    case Class::Wind:
        return std::make_unique<Wind>(object);
    default:
        // Null tells the caller that the class is not one handled here.
        return nullptr;
    }
}
