#include "game/world/ActorBuilders.h"

#include "game/sound/AmbientSound.h"
#include "game/sound/SoundScapePlaybackActor.h"

// Neither actor has a body: they only need adding to the world and linking.
std::unique_ptr<Actor> buildSoundActor(Game& game, LevelData::Object const& object) {
    switch (object.cls) {
    case Class::AmbientSound:
        return std::make_unique<AmbientSound>(game, object);
    case Class::SoundScapePlaybackActor:
        return std::make_unique<SoundScapePlaybackActor>(game, object);
    default:
        return nullptr;
    }
}
