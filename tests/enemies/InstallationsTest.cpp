/*
 * Runs saucers, laser turrets and bulbs in a small world and checks what they do to it: damage
 * taken and dealt, wrecks, smoke, beams, sound and the sprites they queue. The actors come from
 * createStructure, which also registers their bodies in the map, and are then handed to the world.
 * Actors that name others by id need link() once those others exist, and effects show after the
 * world has stepped. Drawing tests share the global renderer and sprite engine, so they open a
 * queue first and clear the passes when done.
 */
#include "EnemyWorld.h"

#include "Common/audio/AudioMixer.h"
#include "game/data/SoundCatalogue.h"
#include "game/data/SoundTable.h"
#include "game/data/VariantTable.h"
#include "game/effects/FXList.h"
#include "game/enemies/EnemyGenerator.h"
#include "game/installations/Bulb.h"
#include "game/installations/LaserTurret.h"
#include "game/installations/Saucer.h"
#include "game/installations/StructureFactory.h"
#include "game/render/Renderer.h"
#include "game/shell/Globals.h"
#include "game/sound/SoundOutput.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/triggers/TriggerFactory.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/ProjectileBullet.h"
#include "game/world/MapBlockingCheck.h"
#include "tests/drawing/SpriteQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Key = LevelData::PropertyKey;

// Energy is passed as level text, so an empty string stands for a saucer given none, which blows
// up in its first step.
Saucer* addSaucer(EnemyWorld& w, int id, Vector2 p, char const* energy, bool golden = false) {
    auto actor = createStructure(w.game, w.object(Class::Saucer, id, p,
                                                  {{Key::Energy, energy}, {Key::Golden, golden ? "true" : "false"}},
                                                  Variants::Saucer));
    // The factory returns a base pointer. Ownership moves from it to a Saucer pointer and then to
    // the world, and the returned raw pointer is a mere observer. The unchecked cast relies on the
    // class requested above.
    return w.add(std::unique_ptr<Saucer>(static_cast<Saucer*>(actor.release())), id);
}

// Game times of the smoke puffs that rise at a point while the world runs on.
std::vector<double> smokePuffsAt(EnemyWorld& w, Vector2 at, float seconds) {
    // A puff stays in the effects list over several steps, so one counts as new only if it starts
    // later than the last one recorded. The position must match exactly.
    std::vector<double> starts;
    float const end = w.game.timer.time + seconds;
    while (w.game.timer.time < end) {
        w.step();
        for (FX const& fx : w.game.fx->effects)
            if (fx.kind == FXKind::Smoke && fx.position == at && (starts.empty() || fx.start > starts.back()))
                starts.push_back(fx.start);
    }
    return starts;
}

// A wreck smokes for good, one puff after each delay drawn between the two bounds.
void expectSmokeEvery(EnemyWorld& w, Vector2 at, float minDelay, float maxDelay) {
    std::vector<double> const starts = smokePuffsAt(w, at, 40);
    // Guarantees enough puffs for the gaps below to mean something: with a longest delay of 1.5 s,
    // 40 / 1.5 cuts to 26, so at least 25 are needed; with 3 s it is 12.
    ASSERT_GE(starts.size(), size_t(40 / maxDelay) - 1);
    double shortest = 1e9, longest = 0;
    for (size_t i = 1; i < starts.size(); ++i) {
        shortest = std::min(shortest, starts[i] - starts[i - 1]);
        longest = std::max(longest, starts[i] - starts[i - 1]);
    }
    EXPECT_GE(shortest, minDelay - 1e-4);
    // A puff can appear only when the world steps, so a gap may overrun the drawn delay by up to
    // one step. The 1e-4 absorbs rounding.
    EXPECT_LE(longest, maxDelay + w.dt() + 1e-4);
    // The draws spread over the whole range.
    EXPECT_LT(shortest, minDelay + 0.25f * (maxDelay - minDelay));
    // For delays of 0.5 to 1.5 s the shortest gap must fall below 0.75 and the longest above 1.25,
    // so a constant delay would fail.
    EXPECT_GT(longest, maxDelay - 0.25f * (maxDelay - minDelay));
}

// Places a grenade explosion in the world. Callers step the world afterwards before they look at
// the damage.
void blast(EnemyWorld& w, Vector2 p) {
    auto explosion = std::make_unique<Explosion>(w.game, p, ExplosionTypeGrenade());
    explosion->place();
    w.add(std::move(explosion));
}

TEST(Saucer, BulletsDoNotHurtItButBlastsDo) {
    EnemyWorld w;
    Saucer* saucer = addSaucer(w, 1, {500, 500}, "3");
    for (int i = 0; i < 20; ++i) {
        auto bullet = std::make_unique<ProjectileBullet>(w.game, nullptr, Vector2{300, 500}, Vector2{500, 500},
                                                         ProjectileProperties{0.7f, 400, 2000, 0});
        bullet->place();
        w.add(std::move(bullet));
        w.step(10);
    }
    EXPECT_FLOAT_EQ(saucer->getEnergy()->getValue(), 3.0f);

    blast(w, {520, 500});
    w.stepUntil(1.0f);
    // One blast takes 2 of the 3, so the saucer survives it. The destruction test below needs two
    // blasts for the same energy.
    EXPECT_FLOAT_EQ(saucer->getEnergy()->getValue(), 1.0f);
    EXPECT_TRUE(w.contains(saucer));
}

// Both armoured installations ignore any single hit of 0.7 or less.
TEST(Saucer, ItAndTheLaserTurretShrugOffHitsUpToSevenTenths) {
    for (Class cls : {Class::Saucer, Class::LaserTurret}) {
        EnemyWorld w;
        auto actor = createStructure(w.game, w.object(cls, 1, {500, 500}, {{Key::Energy, "3"}}, Variants::Saucer));
        Energy* energy = actor->getEnergy();
        energy->damage(0.7f);
        EXPECT_FLOAT_EQ(energy->getValue(), 3.0f) << "class " << int(cls);
        // A hit above the threshold counts in full, not just the part above it: 3 - 0.75 = 2.25.
        energy->damage(0.75f);
        EXPECT_FLOAT_EQ(energy->getValue(), 2.25f) << "class " << int(cls);
        // This actor never joins the world and is freed at the end of the round, so its body must
        // leave the map first.
        w.game.map.remove(actor->getBody());
    }
}

TEST(Saucer, DestroyedSaucerEndsItsGeneratorAndTheObjectiveHolds) {
    EnemyWorld w;
    Saucer* saucer = addSaucer(w, 1, {500, 500}, "3");
    Actor* objective = w.add(createTrigger(w.game, w.object(Class::TriggerDestroyEnemyGenerators, 2, {0, 0})), 2);
    ASSERT_NE(objective, nullptr);
    Trigger* destroyAll = objective->getTrigger();
    w.add(createStructure(w.game, w.object(Class::Bulb, 3, {0, 0}, {{Key::Trigger, "2"}})), 3);
    auto* bulb = static_cast<Bulb*>(w.byId[3]);
    // The saucer serves as both owner and spawn mark. The script loops forever without spawning,
    // so the generator cannot finish by itself and its end must come from losing its owner.
    w.add(std::make_unique<EnemyGenerator>(
              w.game, w.object(Class::EnemyGenerator, 4, {0, 0},
                               {{Key::Owner, "1"}, {Key::SpawnMark, "1"}, {Key::Pattern0, "delay 1, run 0"}})),
          4);
    // Called after all four actors are added, because the bulb and the generator refer to others
    // by id.
    w.link();
    EXPECT_EQ(destroyAll->text(), "Destroy all saucers");

    w.step(2);
    EXPECT_FALSE(bulb->isLit());
    EXPECT_EQ(w.count(ActorKind::EnemyGenerator), 1);

    // Copied now, because the saucer leaves the world before the wreck is compared with it.
    const Vector2 where = saucer->getBody()->getPosition();
    blast(w, {500, 520});
    blast(w, {480, 500});
    w.stepUntil(1.0f);
    EXPECT_FALSE(w.contains(saucer));
    EXPECT_EQ(w.count(ActorKind::EnemyGenerator), 0);
    EXPECT_EQ(w.count(ActorKind::Saucer), 0);
    EXPECT_TRUE(bulb->isLit());
    w.game.evaluator->clear();
    EXPECT_TRUE(w.game.evaluator->eval(destroyAll));

    // The wreck, an obstacle, still blocks where the saucer stood.
    Body* wreck = nullptr;
    // The saucer itself is gone, so its wreck is a different actor and has to be found by its
    // material.
    for (auto const& a : w.game.actors) {
        if (a->getBody() && a->getBody()->material == BodyMaterial::Obstacle) {
            wreck = a->getBody();
        }
    }
    ASSERT_NE(wreck, nullptr);
    EXPECT_EQ(wreck->getPosition(), where);
    EXPECT_TRUE(w.game.map.isRegistered(wreck));
    // The probe uses the middle of the box, as a body's box need not be centred on its position.
    const Box box = wreck->getBoundingBox();
    MapBlockingCheck walker(&w.game.map);
    walker.addBlockingMaterial(BodyMaterial::Obstacle);
    EXPECT_TRUE(walker.isPointBlocked({box.x + box.w / 2, box.y + box.h / 2}));
}

TEST(Saucer, WithoutEnergyItExplodesAtOnce) {
    EnemyWorld w;
    Saucer* saucer = addSaucer(w, 1, {500, 500}, "");
    w.step(1);
    EXPECT_FALSE(w.contains(saucer));
}

TEST(Saucer, ExplodesInTheStepItsEnergyRunsOut) {
    EnemyWorld w;
    Saucer* saucer = addSaucer(w, 1, {500, 500}, "3");
    w.runFor(2.5f);
    ASSERT_TRUE(w.contains(saucer));
    // Takes exactly all of it: 3 - 3 = 0, so zero already counts as run out.
    saucer->getEnergy()->damage(3.0f);
    // A single step must do, even after 2.5 quiet seconds: by its end the saucer is gone and its
    // explosion is in the world.
    w.step();
    EXPECT_FALSE(w.contains(saucer));
    EXPECT_EQ(w.count(ActorKind::Explosion), 1);
}

TEST(Saucer, ItsWreckSmokesJustBelowWhereItStood) {
    EnemyWorld w;
    addSaucer(w, 1, {500, 500}, "");
    // The smoke rises 40 units below the saucer's own position of (500, 500).
    expectSmokeEvery(w, {500, 540}, 0.5f, 1.5f);
}

// A plain saucer's blast hurts what stands near it; a golden one's hurts nothing.
TEST(Saucer, OnlyThePlainSaucersBlastHurts) {
    for (bool golden : {false, true}) {
        EnemyWorld w;
        // Stands 120 units to the right of the saucer, with enough energy to survive the loss of 3
        // that the plain blast causes.
        auto* near = w.add(std::make_unique<TargetDummy>(w.game, Vector2{620, 500}, 10.0f, ActorKind::Recruit));
        w.game.map.add(&near->body);
        addSaucer(w, 1, {500, 500}, "", golden);
        w.stepUntil(1.0f);
        EXPECT_FLOAT_EQ(near->energy.getValue(), golden ? 10.0f : 7.0f) << "golden " << golden;
    }
}

// Two turrets joined by one beam along y = 300, from x = 200 to 200 + length. The beam belongs to
// the left post, whose connection names the right one; the right post names id 0 and has none.
// Linking waits until both posts are in the world.
struct FenceWorld : EnemyWorld {
    explicit FenceWorld(float length = 400) {
        left = add(makeTurret(1, {200, 300}, "2"), 1);
        right = add(makeTurret(2, {200 + length, 300}, "0"), 2);
        link();
    }

    std::unique_ptr<LaserTurret> makeTurret(int id, Vector2 p, char const* other) {
        auto actor =
            createStructure(game, object(Class::LaserTurret, id, p, {{Key::Energy, "5"}, {Key::Connection1, other}}));
        return std::unique_ptr<LaserTurret>(static_cast<LaserTurret*>(actor.release()));
    }

    // Puts a dummy on the line of the beam. With 1.5 energy one touch of the beam, which takes 2,
    // leaves it at -0.5, so a single hit is easy to tell from none or two.
    TargetDummy* standOnBeam(ActorKind k, float x) {
        auto dummy = std::make_unique<TargetDummy>(game, Vector2{x, 300}, 1.5f, k);
        game.map.add(&dummy->body);
        return add(std::move(dummy));
    }

    LaserTurret* left;
    LaserTurret* right;
};

TEST(LaserTurret, FenceKillsTheSquadSideOnContactAndSparesEnemies) {
    FenceWorld w;
    EXPECT_TRUE(w.left->isActive(0));
    EXPECT_FALSE(w.right->isActive(0));
    TargetDummy* sheep = w.standOnBeam(ActorKind::Sheep, 400);
    TargetDummy* alien = w.standOnBeam(ActorKind::Alien, 300);
    TargetDummy* aside = w.standOnBeam(ActorKind::Sheep, 400);
    // Moved 60 units off the line while still between the posts, to show that the beam reaches
    // just what touches it.
    aside->body.setPosition({400, 360});
    struct Stander {
        ActorKind kind;
        bool hurt;
        TargetDummy* dummy = nullptr;
    } others[] = {{ActorKind::Recruit, true}, {ActorKind::Vehicle, true},  {ActorKind::Brain, false},
                  {ActorKind::Robot, false},  {ActorKind::FurBall, false}, {ActorKind::RecruitImpostor, false}};
    float x = 250;
    // x grows before each use, so the six stand at 270, 290 and so on up to 370, well between the
    // posts at 200 and 600.
    for (Stander& o : others)
        o.dummy = w.standOnBeam(o.kind, x += 20);
    w.step(1);
    EXPECT_FLOAT_EQ(sheep->energy.getValue(), -0.5f);
    EXPECT_FLOAT_EQ(alien->energy.getValue(), 1.5f);
    EXPECT_FLOAT_EQ(aside->energy.getValue(), 1.5f);
    for (Stander const& o : others)
        EXPECT_FLOAT_EQ(o.dummy->energy.getValue(), o.hurt ? -0.5f : 1.5f) << "kind " << int(o.kind);
    // The dead are not hurt again.
    w.step(1);
    // The dummy does not leave the world when its energy runs out, so it still stands on the beam
    // here. A second hit would have brought it to -2.5.
    EXPECT_FLOAT_EQ(sheep->energy.getValue(), -0.5f);
}

// A beam is sixteen beads, each sliding between the posts on its own phase;
// for a moment after a hit they jump about.
TEST(LaserTurret, ABeamsSixteenBeadsSlideBetweenItsPostsAndJumpAfterAHit) {
    FenceWorld w;
    LaserTurret::Connection const& beam = w.left->getConnection(0);
    ASSERT_EQ(beam.beads.size(), 16u);
    // Counts the beads that are where their phase and the current time put them. The sine is
    // mapped from -1..1 to 0..400, the length of the default fence: a sine of 0 gives 200, so the
    // bead sits at x = 400, halfway. A fence of another length would need that number changed.
    auto onTheirCurve = [&] {
        int n = 0;
        for (LaserTurret::Connection::Bead const& b : beam.beads) {
            float const d = (std::sin(b.phase * 100 + w.now()) + 1) * 0.5f * 400;
            n += std::abs(b.position.x - (200 + d)) < 0.01f && b.position.y == 300;
        }
        return n;
    };
    w.step(5);
    EXPECT_EQ(onTheirCurve(), 16);
    w.standOnBeam(ActorKind::Sheep, 400);
    w.step();
    float const hit = w.now();
    w.step();
    // A few matches are tolerated because a jumping bead can land on its curve by chance.
    EXPECT_LT(onTheirCurve(), 4);
    // stepUntil takes a duration, so the time already passed since the hit is subtracted. Together
    // with the next check this pins the end of the jumping between 0.175 and 0.21 s after the hit.
    w.stepUntil(hit + 0.175f - w.now());
    EXPECT_LT(onTheirCurve(), 4);
    w.stepUntil(hit + 0.21f - w.now());
    EXPECT_EQ(onTheirCurve(), 16);
}

TEST(LaserTurret, DestroyedTurretDropsTheFenceAndStaysAsAWreck) {
    FenceWorld w;
    w.step(1);
    w.right->getEnergy()->damage(10.0f);
    // Two steps, because the left post drops its beam at its own next update after the right one
    // has gone.
    w.step(2);
    EXPECT_TRUE(w.right->isExploded());
    // Unlike a saucer, a turret stays in the world and becomes its own wreck, so pointers to it
    // remain usable.
    EXPECT_TRUE(w.contains(w.right));
    EXPECT_EQ(w.right->getBody()->material, BodyMaterial::Obstacle);
    // One 50 x 50 box, 26 to the left of the post and below it.
    EXPECT_EQ(w.right->getBody()->getBoundingBox(), (Box{574, 300, 50, 50}));
    EXPECT_FALSE(w.left->isActive(0));
    TargetDummy* sheep = w.standOnBeam(ActorKind::Sheep, 400);
    w.step(3);
    EXPECT_FLOAT_EQ(sheep->energy.getValue(), 1.5f);
}

TEST(LaserTurret, ADestroyedTurretBlowsUpHurtingWhatStandsNearIt) {
    FenceWorld w;
    // Off the beam, 40 units below the right post: within the blast's 90.
    auto near = std::make_unique<TargetDummy>(w.game, Vector2{600, 340}, 10.0f, ActorKind::Alien);
    w.game.map.add(&near->body);
    // An alien is spared by the fence, so the 2 it loses can come only from the explosion.
    TargetDummy* alien = w.add(std::move(near));
    w.step(1);
    w.right->getEnergy()->damage(10.0f);
    w.runFor(1.0f);
    EXPECT_FLOAT_EQ(alien->energy.getValue(), 8.0f);
}

TEST(LaserTurret, ADestroyedTurretsOwnBeamsDropAtOnce) {
    FenceWorld w;
    w.step(1);
    w.left->getEnergy()->damage(10.0f);
    // One step is enough here, as the post that owns the beam is the one destroyed.
    w.step(1);
    EXPECT_TRUE(w.left->isExploded());
    for (int i = 0; i < LaserTurret::Connections; ++i)
        EXPECT_FALSE(w.left->isActive(i)) << "beam " << i;
    TargetDummy* sheep = w.standOnBeam(ActorKind::Sheep, 400);
    w.step(3);
    EXPECT_FLOAT_EQ(sheep->energy.getValue(), 1.5f);
}

TEST(LaserTurret, ABeamDropsWhenItsOtherPostLeavesTheWorldAndOnlyThen) {
    FenceWorld w;
    // Stands at x = 900, beyond the right post at 600, and has no part in the fence. Its removal
    // proves that the turret checks who left instead of dropping its beam whenever an actor goes.
    TargetDummy* passer = w.standOnBeam(ActorKind::Alien, 900);
    w.step(1);
    w.game.removeActor(passer);
    w.step(2);
    EXPECT_TRUE(w.left->isActive(0));
    // Removal without destruction: the post has full energy, so the beam must react to its absence
    // and not to an explosion.
    w.game.removeActor(w.right);
    w.step(1);
    EXPECT_FALSE(w.left->isActive(0));
    TargetDummy* sheep = w.standOnBeam(ActorKind::Sheep, 400);
    w.step(3);
    EXPECT_FLOAT_EQ(sheep->energy.getValue(), 1.5f);
}

// The game's looping voices of the turret hum.
int hums(AudioMixer const& mixer) {
    int n = 0;
    for (size_t i = 0; i < mixer.game.channelCount(); ++i) {
        auto const& c = mixer.game.channel(i);
        n += c.serial != 0 && c.loop && c.bufferID == soundBank.lookup(Assets::Sound::LaserTurretHum);
    }
    return n;
}

TEST(LaserTurret, HumsOnceWhileItsBeamIsUpAndFallsSilentWhenDestroyed) {
    // Declared outside the loop so that it outlives both worlds, whose turrets play through it.
    AudioMixer mixer;
    mixer.wire(&soundBank, false);
    ConnectSounds(&mixer);
    // The beam goes down with its own post or, at its next update, with the far one.
    for (bool ownPost : {true, false}) {
        FenceWorld w;
        w.step(1);
        EXPECT_EQ(hums(mixer), 1) << "only the post with a beam hums";
        w.step(10);
        // Ten more updates must keep the one voice going and not start another on top.
        EXPECT_EQ(hums(mixer), 1);
        (ownPost ? w.left : w.right)->getEnergy()->damage(10.0f);
        w.step(2);
        EXPECT_EQ(hums(mixer), 0) << (ownPost ? "own post" : "far post");
        w.game.clear();
    }
    // The mixer is local to this test, so the sound output must let go of it before it is
    // destroyed.
    ConnectSounds(nullptr);
}

// The longest fence of the levels: drawn, its beads' streaks stop at the
// posts and mostly join into one line of light.
TEST(LaserTurret, BeadsOfALongFenceJoinIntoOneLineBetweenItsPosts) {
    float const length = 1056;
    FenceWorld w(length);
    renderer.load(engine.sprites, engine.fontComic, engine.screen);
    openQueue(engine.sprites);
    // Refers into the pass that openQueue has just set up, so it is valid until the passes are
    // cleared at the end.
    std::vector<Sprite>& queued = engine.sprites.passes[0].sprites;
    // The beads are drawn by their top-left corner: the line of light runs
    // through the middle of the picture.
    float const middle = 0.5f * float(renderer.laserShot->sourceWidth);
    float covered = 0;
    int const frames = 200;
    for (int frame = 0; frame < frames; ++frame) {
        w.step(3);
        // Rendering appends to the queue, so last frame's sprites must go before this frame is
        // measured.
        queued.clear();
        w.left->render();
        std::vector<std::pair<float, float>> streaks;
        for (Sprite const& s : queued) {
            if (s.slice != renderer.laserShot || s.transform.a == 1)
                continue;
            EXPECT_FLOAT_EQ(s.transform.ty, 300 + middle);
            // Undoes the corner offset and measures from the left post, so 0 is that post and
            // length the right one.
            float const centre = s.transform.tx - middle - 200;
            // Half the length of the streak, which grows with the sprite's horizontal scale: a
            // scale of 2 reaches 63 units to either side.
            float const reach = 31.5f * s.transform.a;
            EXPECT_GE(centre - reach, -0.5f);
            EXPECT_LE(centre + reach, length + 0.5f);
            streaks.emplace_back(centre - reach, centre + reach);
        }
        // Sorted by left end, overlapping streaks can be merged in one pass. Each is cut to begin
        // where the light so far ends: 0 to 100 and 60 to 150 add 100 and then 50, not 90.
        std::sort(streaks.begin(), streaks.end());
        float end = 0;
        for (auto [from, to] : streaks) {
            from = std::max(from, end);
            if (to > from) {
                covered += to - from;
                end = to;
            }
        }
    }
    // Each bead casts the laser's shadow blob on the ground.
    queued.clear();
    w.left->render();
    // Checked on one fresh frame, with one blob expected for each bead.
    EXPECT_EQ(std::count_if(queued.begin(), queued.end(),
                            [](Sprite const& s) { return s.slice == renderer.shadowBlobs[11].slice && s.layer == 12; }),
              LaserTurret::Beads);
    engine.sprites.passes.clear();
    // An average over 200 frames, so single gaps may open as the beads slide while nine tenths of
    // the fence stays lit.
    EXPECT_GT(covered / (length * frames), 0.9f);
}

// The post is drawn first, whole or wrecked; each bead of a live beam lies on
// a full laser shadow on the ground.
TEST(LaserTurret, DrawsItsPostThenEachBeadOnAFullShadow) {
    renderer.load(engine.sprites, engine.fontComic, engine.screen);
    openQueue(engine.sprites);
    std::vector<Sprite> const& queued = engine.sprites.passes[0].sprites;
    FenceWorld w;
    w.step(5);
    for (bool wrecked : {false, true}) {
        SCOPED_TRACE(wrecked);
        // Cleared through the engine because queued is a const view of the same vector.
        engine.sprites.passes[0].sprites.clear();
        w.left->render();
        ASSERT_FALSE(queued.empty());
        // The first sprite in the queue is the first drawn, so this index also checks the order.
        Sprite const& post = queued[0];
        EXPECT_EQ(post.slice, renderer.laserTurret[wrecked ? 1 : 0]);
        EXPECT_EQ(post.layer, 16);
        EXPECT_EQ(post.color, 0xffffffffu);
        EXPECT_EQ(post.transform.getScale(), (Vector2{1, 1}));
        EXPECT_EQ(post.transform.getTranslation(), (Vector2{200, 300}));
        int shadows = 0;
        for (Sprite const& s : queued) {
            if (s.slice != renderer.shadowBlobs[11].slice)
                continue;
            ++shadows;
            EXPECT_EQ(s.layer, 12);
            // The top byte of the colour is its opacity; 255 means the shadow is not faded.
            EXPECT_EQ(s.color >> 24, 255u);
            EXPECT_FLOAT_EQ(s.transform.ty, 300);
        }
        EXPECT_EQ(shadows, wrecked ? 0 : LaserTurret::Beads);
        // Wrecks the post for the second round, which then expects the other picture and, with the
        // beam down, no bead shadows.
        w.left->getEnergy()->damage(10.0f);
        w.step();
    }
    engine.sprites.passes.clear();
}

TEST(LaserTurret, WithoutEnergyItExplodesAtOnceAndItsWreckSmokes) {
    EnemyWorld w;
    // No Energy property at all has the same effect as an empty one on a saucer: it is destroyed
    // in the first step.
    auto actor = createStructure(w.game, w.object(Class::LaserTurret, 1, {300, 300}));
    auto* turret = w.add(std::unique_ptr<LaserTurret>(static_cast<LaserTurret*>(actor.release())), 1);
    w.link();
    w.step(1);
    EXPECT_TRUE(turret->isExploded());
    // The wreck smokes at the turret's own position, without the offset a saucer's wreck has.
    expectSmokeEvery(w, {300, 300}, 2.0f, 3.0f);
}

// Connection1 to Connection4 each make a beam; the key after them is not a fifth.
TEST(LaserTurret, BeamsToAtMostFourTurrets) {
    EnemyWorld w;
    // The turret under test stands here with its targets around it. A sheep waits halfway to each:
    // for the post at (1300, 1000) that is (1150, 1000), where just the beam to that post can
    // touch it. The fifth post lies on the diagonal, so its sheep is clear of the other four
    // beams.
    Vector2 const centre{1000, 1000};
    struct Post {
        Key key;
        Vector2 at;
        bool beamed;
    } const posts[] = {{Key::Connection1, {1300, 1000}, true},
                       {Key::Connection2, {700, 1000}, true},
                       {Key::Connection3, {1000, 1300}, true},
                       {Key::Connection4, {1000, 700}, true},
                       {Key(std::uint32_t(Key::Connection4) + 1), {1300, 1300}, false}};
    std::vector<std::pair<Key, std::string>> properties{{Key::Energy, "5"}};
    std::vector<TargetDummy*> sheep;
    // Id 1 is kept for the central turret.
    int id = 2;
    for (Post const& post : posts) {
        properties.emplace_back(post.key, std::to_string(id));
        // The outer posts get no connections of their own, so a hurt sheep must have been hit by a
        // beam of the central turret.
        w.add(createStructure(w.game, w.object(Class::LaserTurret, id, post.at, {{Key::Energy, "5"}})), id);
        ++id;
        auto dummy = std::make_unique<TargetDummy>(w.game, (centre + post.at) * 0.5f, 1.5f, ActorKind::Sheep);
        w.game.map.add(&dummy->body);
        sheep.push_back(w.add(std::move(dummy)));
    }
    w.add(createStructure(w.game, w.object(Class::LaserTurret, 1, centre, properties)), 1);
    w.link();
    w.step(1);
    for (size_t i = 0; i < sheep.size(); ++i)
        EXPECT_FLOAT_EQ(sheep[i]->energy.getValue(), posts[i].beamed ? -0.5f : 1.5f) << "post " << i;
}

TEST(LaserTurret, OnlyTurretsCanBeConnected) {
    EnemyWorld w;
    addSaucer(w, 2, {600, 300}, "5");
    auto actor = createStructure(
        w.game, w.object(Class::LaserTurret, 1, {200, 300}, {{Key::Energy, "5"}, {Key::Connection1, "2"}}));
    auto* turret = w.add(std::unique_ptr<LaserTurret>(static_cast<LaserTurret*>(actor.release())), 1);
    w.link();
    // The id is found but belongs to a saucer, so no beam is made. Nothing has stepped yet: this
    // is settled while linking.
    EXPECT_FALSE(turret->isActive(0));
}

// A bulb shows its trigger, keeps what it showed last once the trigger is gone,
// and without a trigger shows its Lit property for good.
TEST(Bulb, FollowsItsTriggerAndKeepsItsLastStateWhenTheTriggerGoes) {
    EnemyWorld w;
    auto* flag = w.add(std::make_unique<FlagTrigger>(), 1);
    auto* other = w.add(std::make_unique<FlagTrigger>(), 2);
    w.add(createStructure(w.game, w.object(Class::Bulb, 3, {0, 0}, {{Key::Trigger, "1"}})), 3);
    w.add(createStructure(w.game, w.object(Class::Bulb, 4, {0, 0}, {{Key::Lit, "true"}})), 4);
    w.add(createStructure(w.game, w.object(Class::Bulb, 5, {0, 0})), 5);
    auto* bulb = static_cast<Bulb*>(w.byId[3]);
    auto* fixed = static_cast<Bulb*>(w.byId[4]);
    auto* plain = static_cast<Bulb*>(w.byId[5]);
    w.link();
    w.step();
    EXPECT_FALSE(bulb->isLit());
    flag->value = true;
    w.step();
    EXPECT_TRUE(bulb->isLit());
    // Removes a trigger the bulb does not use; the change of flag that follows shows the bulb is
    // still listening to its own.
    w.game.removeActor(other);
    w.step();
    flag->value = false;
    w.step();
    EXPECT_FALSE(bulb->isLit()) << "another actor's removal took the bulb off its trigger";
    // Lit again before the trigger goes, so that keeping the last state can be told apart from
    // falling back to dark.
    flag->value = true;
    w.step();
    w.game.removeActor(flag);
    w.step(3);
    EXPECT_TRUE(bulb->isLit());
    EXPECT_TRUE(fixed->isLit());
    EXPECT_FALSE(plain->isLit()) << "without a Lit property it stays dark";
}

// A bulb is drawn lit or dark where it stands, at full size and opacity.
TEST(Bulb, DrawsItsLitOrDarkPictureAtFullSize) {
    renderer.load(engine.sprites, engine.fontComic, engine.screen);
    openQueue(engine.sprites);
    std::vector<Sprite> const& queued = engine.sprites.passes[0].sprites;
    for (bool lit : {false, true}) {
        SCOPED_TRACE(lit);
        EnemyWorld w;
        auto bulb = createStructure(w.game, w.object(Class::Bulb, 1, {120, 80}, {{Key::Lit, lit ? "1" : "0"}}));
        engine.sprites.passes[0].sprites.clear();
        bulb->render();
        // An assertion that stops the test, as the lines below index the first sprite.
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].slice, renderer.bulb[lit ? 1 : 0]);
        // Without this, a picture that failed to load would match a null slice from the queue.
        ASSERT_NE(queued[0].slice, nullptr);
        EXPECT_EQ(queued[0].layer, 16);
        EXPECT_EQ(queued[0].color, 0xffffffffu);
        EXPECT_EQ(queued[0].transform.getScale(), (Vector2{1, 1}));
        EXPECT_EQ(queued[0].transform.getTranslation(), (Vector2{120, 80}));
        // The bulb is drawn without joining the world and dies with this round, so the map must
        // give up its body first.
        w.game.map.remove(bulb->getBody());
    }
    engine.sprites.passes.clear();
}

TEST(StructureFactory, MakesOnlyItsFourClasses) {
    EnemyWorld w;
    // A class the factory does not make yields null rather than an error.
    EXPECT_EQ(createStructure(w.game, w.object(Class::Car, 1, {0, 0})), nullptr);
    auto bulb = createStructure(w.game, w.object(Class::Bulb, 2, {10, 10}, {{Key::Lit, "1"}}));
    ASSERT_NE(bulb, nullptr);
    EXPECT_EQ(bulb->kind(), ActorKind::Bulb);
    EXPECT_TRUE(static_cast<Bulb&>(*bulb).isLit());
    EXPECT_TRUE(w.game.map.isRegistered(bulb->getBody()));
    auto mine = createStructure(w.game, w.object(Class::Mine, 3, {10, 10}));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->kind(), ActorKind::Mine);
    EXPECT_TRUE(w.game.map.isRegistered(mine->getBody()));
    // Both actors are owned by this test alone, so their bodies leave the map before they are
    // freed.
    w.game.map.remove(bulb->getBody());
    w.game.map.remove(mine->getBody());
}

// Bulbs and mines are moving bodies of the map; turrets and saucers are static.
TEST(StructureFactory, RegistersEachClassInItsListOfTheMap) {
    struct Row {
        Class cls;
        ActorKind kind;
        bool moving;
    } const rows[] = {{Class::Bulb, ActorKind::Bulb, true},
                      {Class::LaserTurret, ActorKind::LaserTurret, false},
                      {Class::Mine, ActorKind::Mine, true},
                      {Class::Saucer, ActorKind::Saucer, false}};
    for (Row const& row : rows) {
        EnemyWorld w;
        auto actor = createStructure(w.game, w.object(row.cls, 1, {300, 300}, {{Key::Energy, "5"}}));
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(actor->kind(), row.kind);
        Body* body = actor->getBody();
        EXPECT_TRUE(w.game.map.isRegistered(body)) << "kind " << int(row.kind);
        // Being registered does not tell the two kinds of body apart, so the list of moving ones
        // is searched as well: a static body must be registered yet missing from it.
        auto const& moving = w.game.map.getMovingBodies();
        EXPECT_EQ(std::find(moving.begin(), moving.end(), body) != moving.end(), row.moving)
            << "kind " << int(row.kind);
        w.game.map.remove(body);
    }
}

} // namespace
