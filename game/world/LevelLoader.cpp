/*
 * Fills a world from a level record in a fixed sequence of passes: placed objects, tile bodies,
 * borders, recruits, then linking and Game::initialize. Whatever gets built is handed over through
 * Game::addActor, while the created and skipped counts are kept on the side. Linking waits until
 * the other passes are done, so an object may refer to one that stands later in the record.
 */
#include "game/world/LevelLoader.h"

#include <memory>
#include <span>
#include <vector>

#include "game/campaign/CampaignRoster.h"
#include "game/triggers/DestroyGoldenSaucer.h"
#include "game/triggers/KillAllEnemy.h"
#include "game/triggers/TriggerFactory.h"
#include "game/world/ActorBuilders.h"
#include "game/world/Game.h"
#include "game/world/TileWaterBoxes.h"
#include "game/world/WaterBody.h"

namespace {

// The trigger factory is asked first and the switch runs only when it returns null. A null result
// from here makes the caller count the object as skipped.
std::unique_ptr<Actor> buildObject(Game& game, LevelData::Object const& o) {
    if (auto trigger = createTrigger(game, o))
        return trigger;
    switch (o.cls) {
    case Class::DestroyGoldenSaucer:
        return std::make_unique<DestroyGoldenSaucer>(game, o);
    case Class::KillAllEnemy:
        return std::make_unique<KillAllEnemy>(game, o);

    // A PlayerStartMark is built here like the other marks; createLevelActors comes back to the
    // same object later to make its recruit.
    case Class::CheckpointMark:
    case Class::LinkedMark:
    case Class::Mark:
    case Class::PlayerStartMark:
    case Class::RiverMark:
    case Class::SheepPenMark:
    case Class::PickupGrenades:
    case Class::PickupHint:
    case Class::PickupMoney:
    case Class::PickupPortable:
    case Class::PickupRankBoost:
    case Class::PickupTimeFast:
    case Class::PickupTimeSlow:
    case Class::Mine:
    case Class::RecruitImpostor:
        return buildSquadActor(game, o);

    case Class::Alien:
    case Class::Brain:
    case Class::FurBall:
    case Class::Robot:
    case Class::EnemyGenerator:
    case Class::Bulb:
    case Class::LaserTurret:
    case Class::Saucer:
    case Class::AirStrike:
        return buildEnemyActor(game, o);

    case Class::Car:
    case Class::Tank:
    case Class::Raft:
    case Class::River:
    case Class::RiverArea:
    case Class::FloatingObject:
    case Class::Teleport:
        return buildVehicleActor(game, o);

    case Class::Barrel:
    case Class::Barrier:
    case Class::Building:
    case Class::Decal:
    case Class::Cloud:
    case Class::Rainbow:
    case Class::Thunderstorm:
    case Class::WeatherEffectRain:
    case Class::WeatherEffectSnow:
    case Class::Wind:
    case Class::Sheep:
        return buildPropActor(game, o);

    case Class::AmbientSound:
    case Class::SoundScapePlaybackActor:
        return buildSoundActor(game, o);

    case Class::Board:
    case Class::BoardPlaybackActor:
    case Class::CutscenePlaybackActor:
        return buildSceneActor(game, o);

    // Empty, Unknown, Enemy, LevelMusicTheme, the Rule* classes, Terrain and
    // numbers past the last class make nothing.
    default:
        return nullptr;
    }
}

// Also serves land and border bodies, not just water. The boxes are offsets from origin and go in
// before place(), because Map::addStatic files a body by the boxes it has at that moment and
// ignores one that has none.
void addWaterBody(Game& game, Vector2 origin, BodyMaterial material, std::span<Box const> boxes,
                  LevelActorCounts& counts) {
    auto water = std::make_unique<WaterBody>(game, origin, material);
    for (Box const& b : boxes)
        water->body.addBox(b);
    water->place();
    game.addActor(std::move(water));
    ++counts.created;
}

}

LevelActorCounts createLevelActors(Game& game, LevelData const& level, CampaignRoster& roster) {
    LevelActorCounts counts;
    // Ordered by id: the link pass visits actors in id order.
    ActorIdMap byId;

    for (LevelData::Object const& o : level.objects) {
        std::unique_ptr<Actor> actor = buildObject(game, o);
        // Null covers both a class without a builder and a builder that returned nothing.
        if (!actor) {
            ++counts.skipped;
            continue;
        }
        // A later object with the same id replaces the earlier entry.
        byId[int(o.id)] = game.addActor(std::move(actor));
        ++counts.created;
    }

    // A record whose tile list is shorter than its size says gets no bodies for the missing tiles.
    for (int row = 0; row < level.height; ++row)
        for (int col = 0; col < level.width; ++col) {
            // Tiles are row-major: with a width of 10, row 2 and column 3 give index 23. The break
            // below leaves only the column loop, but later rows start at still higher indices and
            // stop at once.
            size_t index = size_t(row) * size_t(level.width) + size_t(col);
            if (index >= level.tiles.size())
                break;
            // One tile can yield up to three bodies, one per material, all sharing the tile's
            // top-left corner as origin. With tiles 64 wide, column 3 starts at x = 192.
            TileWaterBoxes const& boxes = tileWaterBoxes(level.tiles[index]);
            Vector2 origin(float(col * level.tileWidth), float(row * level.tileHeight));
            if (!boxes.deep.empty())
                addWaterBody(game, origin, BodyMaterial::DeepWater, boxes.deep, counts);
            if (!boxes.shallow.empty())
                addWaterBody(game, origin, BodyMaterial::ShallowWater, boxes.shallow, counts);
            if (!boxes.land.empty())
                addWaterBody(game, origin, BodyMaterial::Land, boxes.land, counts);
        }

    float w = level.size.x, h = level.size.y;
    // The strips are 20 thick and straddle the level edge, 10 inside and 10 outside. For a 1000 x
    // 800 level, across is 1020 x 20 and covers y from -10 to 10 at the top and 790 to 810 at the
    // bottom; down is 20 x 790 and runs from y = 10 to 800.
    Box const across{0, 0, w + 20, 20}, down{0, 0, 20, h - 10};
    addWaterBody(game, {-10, -10}, BodyMaterial::Border, {&across, 1}, counts);
    addWaterBody(game, {-10, h - 10}, BodyMaterial::Border, {&across, 1}, counts);
    addWaterBody(game, {-10, 10}, BodyMaterial::Border, {&down, 1}, counts);
    addWaterBody(game, {w - 10, 10}, BodyMaterial::Border, {&down, 1}, counts);

    // The roster hands out identities for the whole squad in one call, so the marks are counted
    // before the first recruit is built.
    int starts = 0;
    for (LevelData::Object const& o : level.objects)
        if (o.cls == Class::PlayerStartMark)
            ++starts;
    std::vector<RecruitIdentity> identities = roster.assign(starts);
    size_t i = 0;
    for (LevelData::Object const& o : level.objects) {
        if (o.cls != Class::PlayerStartMark)
            continue;
        // With fewer identities than marks, the remaining recruits get a default identity. The
        // index advances even when buildRecruit returns null, which keeps identities matched to
        // marks by order.
        RecruitIdentity identity = i < identities.size() ? identities[i] : RecruitIdentity{};
        ++i;
        int castId = o.getInt(LevelData::PropertyKey::RecruitCastId, 0);
        bool still = o.getBool(LevelData::PropertyKey::StillFigure, false);
        // Recruits are not entered in byId, so the link pass below neither calls link on them nor
        // lets others find them by id.
        if (auto recruit = buildRecruit(game, o.position, castId, identity, still)) {
            game.addActor(std::move(recruit));
            ++counts.created;
        }
    }

    // Counted from the actors themselves rather than from the marks, since a mark whose
    // buildRecruit returned null has no recruit.
    uint32_t recruits = 0;
    for (auto& a : game.actors)
        if (a->kind() == ActorKind::Recruit)
            ++recruits;
    game.recruitsAtStart = recruits;
    // The clock runs on across levels, so the start time is stored to measure from.
    game.levelStartTime = game.timer.time;

    // An actor whose id was taken over by a later object is no longer in the map and is not
    // linked.
    for (auto const& [id, actor] : byId)
        actor->link(byId);

    game.initialize();
    return counts;
}
