#pragma once

#include <memory>

#include "Common/Vector2.h"
#include "game/levels/LevelData.h"

class Actor;
class Game;
struct RecruitIdentity;

// The level loader asks each family for the actors of its classes. Every
// builder constructs the actor, places its body in the map where it has one,
// and returns it; null means the object is skipped (counted by the loader).
// The definitions live with their families:
//   game/squad/SquadBuilders.cpp     marks, pickups, mines, impostors, soldiers
//   game/enemies/EnemyBuilders.cpp   aliens, brains, fur balls, robots, generators,
//                                    bulbs, laser turrets, saucers, air strikes
//   game/vehicles/VehicleBuilders.cpp cars, tanks, rafts, rivers, floating objects, teleports
//   game/props/PropBuilders.cpp      static props, weather, sheep
//   game/sound/SoundBuilders.cpp     ambient sound, soundscapes
//   game/scenes/SceneBuilders.cpp    boards, board and cutscene players
std::unique_ptr<Actor> buildSquadActor(Game& game, LevelData::Object const& object);
std::unique_ptr<Actor> buildEnemyActor(Game& game, LevelData::Object const& object);
std::unique_ptr<Actor> buildVehicleActor(Game& game, LevelData::Object const& object);
std::unique_ptr<Actor> buildPropActor(Game& game, LevelData::Object const& object);
std::unique_ptr<Actor> buildSoundActor(Game& game, LevelData::Object const& object);
std::unique_ptr<Actor> buildSceneActor(Game& game, LevelData::Object const& object);

// The soldier of a player-start mark, placed; null while soldiers cannot be built.
std::unique_ptr<Actor> buildRecruit(Game& game, Vector2 position, int castId, RecruitIdentity const& identity,
                                    bool stillFigure);
