/*
 * Puts actors and effects at known world points, renders a frame and searches the sprite queue for
 * the picture, layer, place, opacity and tint that they should leave there. The queue is shared by
 * the actor and effect drawing and keeps growing, so the tests empty it right before a render;
 * otherwise an older sprite could satisfy a check. Actors that name one another by id are added
 * first and linked afterwards, and only then does time run. Four tests pass a table of
 * expectations to expectAll, while the sonic boom test walks the queue itself after every step.
 */
#include "game/data/VariantTable.h"
#include "game/effects/BloodStain.h"
#include "game/effects/BulletHole.h"
#include "game/effects/FX.h"
#include "game/effects/FXList.h"
#include "game/effects/MuzzleFlash.h"
#include "game/enemies/Robot.h"
#include "game/installations/Bulb.h"
#include "game/props/Building.h"
#include "game/props/ExplosionSmudge.h"
#include "game/props/StaticProp.h"
#include "game/render/Animations.h"
#include "game/render/Variants.h"
#include "game/sheep/Sheep.h"
#include "game/squad/CheckpointMark.h"
#include "game/squad/Mark.h"
#include "game/squad/Pickup.h"
#include "game/squad/Tombstone.h"
#include "game/strikes/AirStrike.h"
#include "game/strikes/Rocket.h"
#include "game/strikes/SonicBoom.h"
#include "game/vehicles/FloatingObject.h"
#include "game/vehicles/Teleport.h"
#include "game/weapons/ProjectileAcid.h"
#include "game/weapons/ProjectileBullet.h"
#include "game/weapons/ProjectileLaser.h"
#include "game/weapons/ProjectileLaserBig.h"
#include "game/weather/Rainbow.h"
#include "game/world/ActorBuilders.h"
#include "game/world/GameGeometry.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/world/TestWorld.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// The camera looks at the world from (1000, 1000): a thing at world point p
// is drawn at p - CameraAt on the screen.
constexpr Vector2 CameraAt{1000, 1000};

// A row describes one sprite that has to be in the queue. The alpha is only a lower bound, so a
// row with 155 also accepts an opaque sprite, and upper bounds need a check of their own. The
// default tint ~0u means that the colour is not compared; no real colour can equal it, since
// colours are cut to 24 bits first.
struct Expected {
    std::string what;
    std::vector<Slice const*> slices; // any of these
    Layer layer;
    Vector2 screen;      // where the sprite's transform puts the picture's anchor
    uint32_t alpha = 0;  // at least this alpha byte
    uint32_t tint = ~0u; // the colour bytes, where they are not white
};

class CombatDrawing : public ScreenQueue {
protected:
    // Every sprite queued for the slices at the layer, as "x, y" texts.
    std::string near(Expected const& e) const {
        // Position, alpha and tint are left out of this search on purpose of the failure message:
        // it shows where the picture did go. If the expected point is in the list, the place was
        // right and the alpha or the tint was not.
        std::string found;
        for (Sprite const& s : queued())
            for (Slice const* slice : e.slices)
                if (s.slice == slice && s.layer == e.layer)
                    found += " (" + std::to_string(s.transform.tx) + ", " + std::to_string(s.transform.ty) + ")";
        return found.empty() ? " none" : found;
    }

    // A single sprite has to meet all the conditions at once. Duplicates are not noticed, so a
    // test that cares about the number of sprites counts them itself.
    bool drawn(Expected const& e) const {
        for (Sprite const& s : queued()) {
            // A null candidate is passed over, so a picture missing from the renderer's tables
            // cannot match a queued sprite that has no slice.
            bool slice = false;
            for (Slice const* candidate : e.slices)
                slice = slice || (candidate && s.slice == candidate);
            if (!slice || s.layer != e.layer)
                continue;
            // The hundredth of a unit absorbs float rounding in the transforms, yet is far too
            // small to hide a wrong offset.
            if (std::fabs(s.transform.tx - e.screen.x) > 0.01f || std::fabs(s.transform.ty - e.screen.y) > 0.01f)
                continue;
            // The alpha is the top byte of the colour: 0x99ffffff gives 0x99, or 153.
            if ((s.color >> 24) < e.alpha)
                continue;
            // The alpha byte is masked off before the comparison, because a row states its tint
            // without one.
            if (e.tint != ~0u && (s.color & 0xffffffu) != e.tint)
                continue;
            return true;
        }
        return false;
    }

    // EXPECT rather than ASSERT lets the remaining rows run after a failure, so one run reports
    // everything that is missing.
    void expectAll(std::vector<Expected> const& expected) const {
        for (Expected const& e : expected)
            EXPECT_TRUE(drawn(e)) << e.what << " should be at (" << e.screen.x << ", " << e.screen.y << ") on layer "
                                  << int(e.layer) << "; found:" << near(e);
    }
};

// Subtraction is enough because the tests' view moves the world without scaling or turning it:
// world (1100, 1300) comes out at screen (100, 300).
Vector2 on(Vector2 world) { return world - CameraAt; }

// The four kinds of projectile get the same properties, so differences between their pictures come
// from the kind alone.
ProjectileProperties shot() { return {1, 1000, 600, 0}; }

}

TEST_F(CombatDrawing, AFirefightDrawsShotsMarksAndTheDead) {
    TestWorld w;
    // This must agree with CameraAt, since the expected points are worked out from that constant
    // and not from the view.
    w.game.view = Affine2().translated(-CameraAt.x, -CameraAt.y);
    // The time is read once and used both for the start of the records and for drawing them. No
    // step runs in between, so a record's age when drawn is exactly the one passed to record.
    double const now = w.now();

    // The points lie at least 100 units apart. That matters for the two lasers and the acid, whose
    // shadows use the same slice on the same layer and can be told apart by position only.
    Vector2 const bullet{1100, 1100}, laser{1200, 1100}, bigLaser{1300, 1100}, acid{1400, 1100};
    Vector2 const scorch{1100, 1300}, puddle{1200, 1300}, grave{1300, 1300};
    // Each shot is aimed 500 units to the right, but no step runs before the render, so it is
    // still expected at its starting point.
    w.add(std::make_unique<ProjectileBullet>(w.game, nullptr, bullet, bullet + Vector2(500, 0), shot()));
    w.add(std::make_unique<ProjectileLaser>(w.game, nullptr, laser, laser + Vector2(500, 0), shot()));
    w.add(std::make_unique<ProjectileLaserBig>(w.game, nullptr, bigLaser, bigLaser + Vector2(500, 0), shot()));
    w.add(std::make_unique<ProjectileAcid>(w.game, nullptr, acid, acid + Vector2(500, 0), shot()));
    w.add(std::make_unique<BulletHole>(w.game, BulletHoleType::LaserScorch, scorch));
    w.add(std::make_unique<BulletHole>(w.game, BulletHoleType::AcidPuddle, puddle));
    w.add(std::make_unique<Tombstone>(w.game, grave));
    Vector2 const flash{1100, 1700}, stain{1200, 1700}, rocket{1300, 1700};
    w.add(std::make_unique<MuzzleFlash>(w.game, nullptr, flash));
    w.add(std::make_unique<BloodStain>(w.game, stain, Variants::RedStain1));
    w.add(std::make_unique<Rocket>(w.game, rocket, rocket + Vector2(0, -500)));

    // The record kinds of a burst of fire, each started a moment ago.
    Vector2 const mark{1100, 1500}, spray{1200, 1500}, chip{1300, 1500}, ring{1400, 1500}, dust{1500, 1500},
        splatter{1600, 1500}, bloodSpray{1700, 1500};
    // Records go straight into the effect list, which fixes their kind, age and place without
    // firing a shot. The start lies age seconds before now, so 0.5 makes a record that is already
    // half a second old.
    auto record = [&](FXKind kind, Vector2 p, double age) {
        FX fx;
        fx.kind = kind;
        fx.start = now - age;
        fx.position = p;
        fx.direction = {0, -1};
        // These two fields decide the tints in the table: the bullet spray takes its colour from
        // the grass, and the blood splatter and blood spray take theirs from the red blood.
        fx.material = Material::Grass;
        fx.bloodColor = BloodColor::Red;
        w.game.fx->effects.push_back(fx);
    };
    record(FXKind::BulletMark, mark, 0);
    record(FXKind::BulletSpray, spray, 0);
    record(FXKind::BulletChip, chip, 0); // starts where the bullet struck
    record(FXKind::WaterRing, ring, 0);
    // The only record with an age; its row asks for an alpha of 63, about a quarter of 255.
    record(FXKind::Dust, dust, 0.5);
    record(FXKind::BloodSplatter, splatter, 0);
    record(FXKind::BloodSpray, bloodSpray, 0);

    // Both draw calls below add to this queue, so it is emptied once before the first and not
    // between them. The actors come from render and the records from renderFX.
    queued().clear();
    w.game.render();
    // The records lie within the 800 x 600 given here: the farthest to the right, the blood spray,
    // is at (700, 500) on the screen.
    renderer.renderFX(w.game.fx->effects, now, w.game.view, {800, 600});

    Renderer const& r = renderer;
    // Where an effect has several frames, the whole set is accepted, so the test does not depend
    // on which one is showing.
    std::vector<Slice const*> acidFrames(r.acidSpitFrames.begin(), r.acidSpitFrames.end());
    std::vector<Slice const*> sprayFrames(r.bulletSprayFrames.begin(), r.bulletSprayFrames.end());
    std::vector<Slice const*> splatterFrames(r.bloodSplatterFrames.begin(), r.bloodSplatterFrames.end());
    Slice const* laserShadow = r.shadowBlobs[11].slice;
    std::vector<Slice const*> flashFrames(r.muzzleFlashFrames.begin(), r.muzzleFlashFrames.end());
    // The rocket has a track for each of its 16 directions. Gathering the frames of them all means
    // that the row proves a rocket picture at the right place, but not which way it faces.
    std::vector<Slice const*> rocketFrames;
    for (Animation::Track const& track : Animations::rocket.tracks)
        for (Animation::Frame const& frame : track.frames)
            rocketFrames.push_back(frame.slice);
    // The bullet's shadow falls 40 units below it, whereas the lasers, the acid and the rocket
    // have theirs at their own point. The ring's alpha of 127 is half of 255, rounded down.
    expectAll({
        {"bullet", {r.bullet}, 20, on(bullet), 255},
        {"bullet shadow, 40 below", {r.bulletShadow}, 12, on(bullet) + Vector2(0, 40), 155},
        {"laser shot", {r.laserShot}, 20, on(laser), 255},
        {"laser shadow", {laserShadow}, 12, on(laser), 155},
        {"big laser shadow", {laserShadow}, 12, on(bigLaser), 155},
        {"acid spit", {r.acidSpitProjectile}, 20, on(acid), 255},
        {"acid shadow", {laserShadow}, 12, on(acid), 155},
        {"laser scorch", {r.variantSlices[Variants::LaserHole]}, 9, on(scorch), 255},
        {"acid puddle", acidFrames, 9, on(puddle), 255},
        {"rising tombstone",
         {Animations::tombstone1.tracks[0].frames[0].slice, Animations::tombstone2.tracks[0].frames[0].slice},
         16,
         on(grave),
         255},
        {"tombstone shadow", {r.shadowBlobs[9].slice}, 12, on(grave), 255},
        {"muzzle flash", flashFrames, 16, on(flash), 255},
        {"blood stain", {r.variantSlices[Variants::RedStain1]}, 8, on(stain), 255},
        {"rocket", rocketFrames, 16, on(rocket), 255},
        {"rocket shadow", {r.shadowBlobs[7].slice}, 12, on(rocket), 153},
        {"bullet mark", {r.bulletHole}, 9, on(mark), 255},
        {"bullet spray, 10 below, tinted by the grass", sprayFrames, 15, on(spray) + Vector2(0, 10), 255, 0x00825a},
        {"chip", {r.bulletChip}, 14, on(chip), 255},
        {"ring on water", {r.waterCircle}, 9, on(ring), 127},
        {"dust", {r.whiteSmoke}, 26, on(dust), 63},
        {"blood splatter", splatterFrames, 9, on(splatter), 255, 0x162e94},
        {"blood spray", sprayFrames, 15, on(bloodSpray), 255, 0x162e94},
    });

    // The rocket's shadow is drawn at 0.6 alpha, no darker.
    for (Sprite const& s : queued()) {
        // The table has already demanded a shadow with at least 153, so this loop cannot pass for
        // want of one. It adds the upper bound: 0.6 x 255 = 153, give or take 1.
        if (s.slice == r.shadowBlobs[7].slice && s.layer == 12) {
            EXPECT_NEAR(double(s.color >> 24), 0.6 * 255, 1.0);
        }
    }

    // The big laser is a ball of beads around its path, each within its reach.
    int beads = 0;
    // The plain laser queues the same slice on the same layer, but at screen (200, 100), 100 units
    // from the big laser at (300, 100). The radius of 40 keeps it out of the count.
    for (Sprite const& s : queued())
        if (s.slice == r.laserShot && s.layer == 20 &&
            std::hypot(s.transform.tx - on(bigLaser).x, s.transform.ty - on(bigLaser).y) < 40)
            ++beads;
    // At least two beads are needed, so drawing the big laser as one plain shot would fail.
    EXPECT_GT(beads, 1);
}

TEST_F(CombatDrawing, TheFieldDrawsMarksCarriedThingsSplashesStrikesAndTeleports) {
    TestWorld w;
    w.game.view = Affine2().translated(-CameraAt.x, -CameraAt.y);
    // The clock is moved before any actor is made, so that times taken at creation or at the start
    // of the strike come after it.
    w.game.timer.time = 100; // a strike started at game time 0 would count as not started

    Vector2 const checkpoint{1100, 1100}, carrier{1300, 1100}, wader{1500, 1100}, boom{1100, 1300},
        teleport{1300, 1300}, target{1500, 1450};
    w.add(std::make_unique<CheckpointMark>(w.game, w.object(Class::CheckpointMark, 1, checkpoint)));
    Recruit& porter = w.addRecruit(carrier);
    // The test owns the battery and hands the recruit a plain pointer, so the battery has to stay
    // alive until the frame has been drawn.
    std::unique_ptr<Actor> battery =
        createPickup(w.game, w.object(Class::PickupPortable, 2, carrier, {}, Variants::CarBattery));
    // Without the battery in hand the icon's row would fail for a misleading reason, so the test
    // stops here if it is not taken up.
    ASSERT_TRUE(porter.carry(static_cast<Pickup*>(battery.get())));
    // Half the size is taken off to centre the 200 x 200 pool on the wader. It spans x from 1400
    // to 1600, which leaves the carrier at x 1300 on dry ground.
    w.addWater(wader - Vector2(100, 100), {200, 200}, BodyMaterial::ShallowWater);
    w.addRecruit(wader);
    w.add(std::make_unique<SonicBoom>(w.game, boom));
    w.add(std::make_unique<Teleport>(w.game, w.object(Class::Teleport, 3, teleport)));
    // The mark is added under id 4, and the strike below names it by the text "4" in its Target1
    // property.
    w.add(createMark(w.game, w.object(Class::Mark, 4, target)), 4);
    AirStrike* strike = w.add(std::make_unique<AirStrike>(w.game, w.object(Class::AirStrike, 5, {0, 0},
                                                                           {{LevelData::PropertyKey::Target1, "4"}})),
                              5);
    Vector2 const robot{3000, 3000}, bulb{1500, 1300}, lying{1700, 1100};
    Actor* dropped = w.add(createPickup(w.game, w.object(Class::PickupPortable, 8, lying, {}, Variants::CarBattery)));
    static_cast<Pickup*>(dropped)->link({});
    w.add(std::make_unique<Robot>(w.game, w.object(Class::Robot, 6, robot)));
    w.add(std::make_unique<Bulb>(w.game, w.object(Class::Bulb, 7, bulb)));
    w.add(std::make_unique<Rainbow>(w.game));
    Vector2 const flotsam{1100, 1500};
    w.add(std::make_unique<FloatingObject>(w.game, w.object(Class::FloatingObject, 9, flotsam, {}, Variants::Barrel1)));
    // Linking waits until both the strike and its mark are in the world. The strike is started
    // after that, and the half second gives its planes time to appear.
    w.link();
    strike->startNow();
    w.runFor(0.5f);
    // The first plane is read below, and indexing an empty list would be undefined behaviour.
    ASSERT_FALSE(strike->getPlanes().empty());

    queued().clear();
    w.game.render();

    Renderer const& r = renderer;
    // The plane is moving, so its x is read from the strike instead of being worked out. No step
    // follows the render, so this is still the x it was drawn at.
    AirStrike::Plane const& plane = strike->getPlanes()[0];
    std::vector<Slice const*> checkpointFrames(r.checkpointFrames.begin(), r.checkpointFrames.end());
    std::vector<Slice const*> teleportFrames(r.teleportFrames.begin(), r.teleportFrames.end());
    // The robot has had half a second to act and may be standing or walking, so frames of both
    // animations count, in every direction.
    std::vector<Slice const*> robotFrames;
    for (Animation const* a : {&Animations::robotStand, &Animations::robotWalk})
        for (Animation::Track const& track : a->tracks)
            for (Animation::Frame const& frame : track.frames)
                robotFrames.push_back(frame.slice);
    // The rainbow swings across the level, one period in 2 pi x width / 200 seconds.
    float const width = w.game.map.levelSize.x;
    // The result stays between 0 and width. For a level 2000 wide the sine is taken of time / 10,
    // so the rainbow swings about x 1000 with a period of about 62.8 seconds.
    float const swing = width / 2 + width / 2 * std::sin(w.now() / (width / 200));
    // An alpha of 1 for the splash and the boom asks only that they are visible at all. For the
    // plane, the target's y of 1450 lies in the band from 1400 to 1600, whose middle is 1500, or
    // 500 on the screen.
    expectAll({
        {"checkpoint mark", checkpointFrames, 10, on(checkpoint), 255},
        // It bobs 2 units about a point 42 above the feet.
        {"carried battery icon", {r.variantSlices[Variants::CarBatteryIcon]}, 19, on(carrier) - Vector2(0, 42), 255},
        {"splash of a wading soldier", {r.recruitSplash[0]}, 12, on(wader), 1},
        {"sonic boom", {r.sonicBoom}, 11, on(boom), 1},
        {"teleport", teleportFrames, 10, on(teleport), 255},
        // The plane flies along the middle of the 200-unit band of its target.
        {"plane shadow", {r.shadowBlobs[8].slice}, 27, Vector2(plane.x, 1500) - CameraAt, 255},
        {"robot", robotFrames, 16, on(robot), 255},
        {"robot shadow", {r.shadowBlobs[3].slice}, 12, on(robot), 255},
        {"bulb", {r.bulb[0], r.bulb[1]}, 16, on(bulb), 255},
        {"battery lying on the ground", {r.variantSlices[Variants::CarBattery]}, 16, on(lying), 255},
        {"rainbow from the top of the level", {r.rainbow}, 30, Vector2(swing, 0) - CameraAt, 255},
        {"flotsam on the water, a little see-through", {r.variantSlices[Variants::Barrel1]}, 2, on(flotsam), 203},
    });
}

TEST_F(CombatDrawing, PropsDrawTheirGraphicAtTheirLayerScaleAndOpacity) {
    using Key = LevelData::PropertyKey;
    TestWorld w;
    w.game.view = Affine2().translated(-CameraAt.x, -CameraAt.y);
    Vector2 const fence{1100, 1100}, barrel{1300, 1100}, hut{1500, 1200}, shack{1100, 1400}, decal{1500, 1500},
        scorch{1700, 1100};
    // The prop is made from a level object and owned by the world; the returned pointer is for
    // changing it before the render.
    auto prop = [&](Class cls, uint32_t id, Vector2 p, Variant v,
                    std::vector<std::pair<Key, std::string>> properties = {}) {
        return w.add(createStaticProp(w.game, w.object(cls, id, p, std::move(properties), v)));
    };
    // A barrier with a barrel's variant: the expected picture follows the variant and not the
    // class.
    prop(Class::Barrier, 1, fence, Variants::Barrel2);
    prop(Class::Barrel, 2, barrel, Variants::Barrel1);
    prop(Class::Building, 3, hut, Variants::MetalHut, {{Key::Energy, "2.0"}});
    auto* halfDown = static_cast<Building*>(prop(Class::Building, 4, shack, Variants::Hut, {{Key::Energy, "2.0"}}));
    // The energy is lowered directly, without a shot. The row for this building then expects the
    // slice of variantDestroyed(Hut), while the untouched metal hut keeps its own.
    halfDown->getEnergy()->setValue(0.5f);
    prop(Class::Decal, 5, decal, Variants::LastingExplosionSmudge1, {{Key::Opacity, "0.4"}});
    // There is no add here, unlike for the props: create puts the smudge into the world itself.
    // The last two arguments are the scale and the opacity checked below.
    ExplosionSmudge::create(w.game, scorch, 0.5f, 0.75f);

    queued().clear();
    w.game.render();

    Renderer const& r = renderer;
    std::vector<Slice const*> scorches;
    // Any of the three smudge pictures may be used. The loop relies on their ids being consecutive
    // and includes the last one.
    for (Variant v = Variants::ExplosionSmudge1; v <= Variants::ExplosionSmudge3; ++v)
        scorches.push_back(r.variantSlices[v]);
    expectAll({
        {"barrier", {r.variantSlices[Variants::Barrel2]}, 16, on(fence), 255},
        {"barrel", {r.variantSlices[Variants::Barrel1]}, 16, on(barrel), 255},
        {"standing building", {r.variantSlices[Variants::MetalHut]}, 16, on(hut), 255},
        {"building at half energy looks ruined",
         {r.variantSlices[variantDestroyed(Variants::Hut)]},
         16,
         on(shack),
         255},
        {"level decal", {r.variantSlices[Variants::LastingExplosionSmudge1]}, 5, on(decal), 101},
        {"scorch mark", scorches, 6, on(scorch), 190},
    });
    // Each graphic at its variant's own size, the scorch mark at half of it.
    auto variantOf = [&](Slice const* slice) {
        // Finds the variant from the picture, taking the lowest id where several share one. The
        // search starts at 1 because 0 is the answer for a picture of no variant.
        for (size_t v = 1; v < r.variantSlices.size(); ++v)
            if (r.variantSlices[v] == slice)
                return Variant(v);
        return Variant(0);
    };
    // The table gave lower bounds for position and alpha; this pass adds the upper bounds and the
    // scale. The layer tells the things apart: 5 is the decal, 6 the scorch mark and 16 the
    // standing props.
    for (Sprite const& s : queued()) {
        Variant v = variantOf(s.slice);
        if (s.layer == 5) {
            // An opacity of 0.4 is 102 of 255. With the table's minimum of 101, only 101 to 103
            // pass.
            EXPECT_LE(s.color >> 24, 103u) << "the decal's own opacity";
            EXPECT_NEAR(s.transform.a, variantScale(v), 1e-4f);
        } else if (s.layer == 6) {
            // An opacity of 0.75 is 191.25 of 255, so with the table's 190 the range is 190 to
            // 192.
            EXPECT_LE(s.color >> 24, 192u) << "the scorch mark's opacity";
            EXPECT_NEAR(s.transform.a, 0.5f * variantScale(v), 1e-4f) << "the scorch mark's scale";
        } else if (s.layer == 16 && v != 0) {
            EXPECT_NEAR(s.transform.a, variantScale(v), 1e-4f) << "variant " << int(v);
        }
    }
}

TEST_F(CombatDrawing, SonicBoomsGrowWithinAQuarterSecondAndFadeOnlyInTheirLastTenthsOfASecond) {
    // Thirty booms draw thirty growing and fading times; each is watched at every step.
    TestWorld w;
    w.game.view = Affine2().translated(-CameraAt.x, -CameraAt.y);
    std::vector<float> durations; // the booms go when they end
    // The booms stand 20 units apart so that x identifies them: boom 7 is at world x 1140 and
    // drawn at screen x 140.
    for (int i = 0; i < 30; ++i)
        durations.push_back(w.add(std::make_unique<SonicBoom>(w.game, Vector2{1000.0f + 20 * i, 1200}))->getDuration());
    // No step runs while the booms are added, so they all share this time of birth.
    float const born = w.now();
    for (int stepCount = 0; stepCount < 120; ++stepCount) {
        w.step(1);
        // Without emptying the queue at each step, the sprites of earlier steps would be counted
        // in seen.
        queued().clear();
        w.game.render();
        float const age = w.now() - born;
        for (size_t i = 0; i < durations.size(); ++i) {
            float const rest = durations[i] - age;
            int seen = 0;
            for (Sprite const& s : queued()) {
                if (s.slice != renderer.sonicBoom || std::fabs(s.transform.tx - 20.0f * float(i)) > 0.01f)
                    continue;
                ++seen;
                // Height and width grow together: their ratio stays at 1.4 / 1.8, about 0.78, from
                // the first sprite to the last.
                EXPECT_NEAR(s.transform.d / s.transform.a, 1.4f / 1.8f, 1e-4f);
                // Booms differ in how long they grow, so nothing is asked between 0.1 and 0.25
                // seconds. The extra millisecond keeps rounding at the limits from deciding the
                // result.
                if (age > 0.25f + 1e-3f) {
                    EXPECT_NEAR(s.transform.a, 1.8f, 1e-4f) << "boom " << i << " at " << age;
                }
                if (age < 0.1f - 1e-3f) {
                    EXPECT_LT(s.transform.a, 1.8f) << "boom " << i << " at " << age;
                }
                // The fade is bounded in the same way from the end. A boom lasting 1 second must
                // be opaque before 0.7 and partly faded after 0.9, with either allowed in between.
                if (rest > 0.3f + 1e-3f) {
                    EXPECT_EQ(s.color >> 24, 255u) << "boom " << i << " at " << age;
                }
                if (rest < 0.1f - 1e-3f) {
                    EXPECT_LT(s.color >> 24, 255u) << "boom " << i << " at " << age;
                }
            }
            // The count also gives the checks above their force, since they would pass silently if
            // a live boom drew nothing. A boom past its duration must leave no sprite.
            EXPECT_EQ(seen, rest >= 0 ? 1 : 0) << "boom " << i << " at " << age;
        }
    }
}

TEST_F(CombatDrawing, SheepWalkOrStandFacingTheirWayOnTheirShadow) {
    using Key = LevelData::PropertyKey;
    TestWorld w;
    w.game.view = Affine2().translated(-CameraAt.x, -CameraAt.y);
    // The mark lies 200 units straight below the walker, whose PathMark property names it by its
    // id, 5. The other sheep has no path and stays put.
    w.add(createMark(w.game, w.object(Class::LinkedMark, 5, {1200, 1400})), 5);
    Sheep* walker = static_cast<Sheep*>(
        w.add(buildPropActor(w.game, w.object(Class::Sheep, 1, {1200, 1200}, {{Key::PathMark, "5"}})), 1));
    Sheep* stander = static_cast<Sheep*>(w.add(buildPropActor(w.game, w.object(Class::Sheep, 2, {1500, 1500})), 2));
    w.link();
    w.step(1);

    queued().clear();
    w.game.render();
    auto frames = [](Animation const& a) {
        std::vector<Slice const*> slices;
        for (Animation::Track const& track : a.tracks)
            for (Animation::Frame const& frame : track.frames)
                slices.push_back(frame.slice);
        return slices;
    };
    // The walker heads down the screen, along +y.
    std::vector<Slice const*> walkingDown;
    // Angles are measured from up the screen, so pi is down. Any frame of that one track will do,
    // but a frame of another direction fails.
    for (Animation::Frame const& frame : Animations::sheepWalk.tracks[directionIndex8(float(M_PI))].frames)
        walkingDown.push_back(frame.slice);
    // The stander has never moved: it faces up the screen.
    std::vector<Slice const*> standingUp;
    for (Animation::Frame const& frame : Animations::sheepStand.tracks[directionIndex8(0)].frames)
        standingUp.push_back(frame.slice);
    // Positions are read from the sheep, because the walker may have moved during the step.
    expectAll({
        {"walking sheep", walkingDown, 16, on(walker->getPosition()), 255},
        {"standing sheep", standingUp, 16, on(stander->getPosition()), 255},
        {"walking sheep's shadow", {renderer.shadowBlobs[2].slice}, 12, on(walker->getPosition()), 255},
    });
    // The standing picture of a direction is also the first one of its walk, so this passes only
    // when the walker shows a later frame. The alpha of 0 makes a sprite of any opacity count.
    EXPECT_FALSE(drawn({"", frames(Animations::sheepStand), 16, on(walker->getPosition()), 0}));
    // Each on its blob at the blob's own size.
    int shadows = 0;
    for (Sprite const& s : queued())
        if (s.layer == 12 && s.slice == renderer.shadowBlobs[2].slice) {
            ++shadows;
            EXPECT_NEAR(s.transform.getScale().x, renderer.shadowBlobs[2].scale.x, 1e-5);
            EXPECT_NEAR(s.transform.getScale().y, renderer.shadowBlobs[2].scale.y, 1e-5);
        }
    // Exactly one shadow per sheep; the count also shows that the scale checks above did run.
    EXPECT_EQ(shadows, 2);
}
