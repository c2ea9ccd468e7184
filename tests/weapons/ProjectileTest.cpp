#include "game/effects/BulletHole.h"
#include "game/effects/FXList.h"
#include "game/weapons/ProjectileAcid.h"
#include "game/weapons/ProjectileBullet.h"
#include "game/weapons/ProjectileLaser.h"
#include "game/weapons/ProjectileLaserBig.h"
#include "tests/drawing/SpriteQueue.h"
#include "tests/squad/SquadWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

template <class P, class... Extra>
P& shoot(TestWorld& w, Actor* shooter, Vector2 from, Vector2 to, ProjectileProperties props, Extra... extra) {
    auto p = std::make_unique<P>(w.game, shooter, from, to, props, extra...);
    p->place();
    return static_cast<P&>(*w.game.addActor(std::move(p)));
}

constexpr ProjectileProperties bullet{0.22f, 300, 420, ProjectileProperties::FullRange};
constexpr ProjectileProperties alienLaser{0.1f, 230, 400, 0};

// Steps until the shot is gone; returns how far it got from its origin.
float flightOf(TestWorld& w, Projectile* p, Vector2 from) {
    Vector2 last = p->getPosition();
    while (w.contains(p)) {
        last = p->getPosition();
        w.step();
    }
    return std::sqrt((last - from).lengthSquared());
}

}

TEST(Projectile, ABulletFliesItsWholeRangeAndALaserStopsAtItsAim) {
    TestWorld w;
    Vector2 from(100, 100), aim(200, 100);
    // The flight ends within the last step's travel (7 units) of its length.
    EXPECT_NEAR(flightOf(w, &shoot<ProjectileBullet>(w, nullptr, from, aim, bullet), from), 300, 7.5f);
    size_t marks = w.game.fx->effects.size();
    EXPECT_EQ(marks, 8u); // spray, mark and six chips on dry ground
    EXPECT_NEAR(flightOf(w, &shoot<ProjectileLaser>(w, nullptr, from, aim, alienLaser), from), 100, 7.5f);
    EXPECT_EQ(w.all<BulletHole>().size(), 1u);
}

// A laser leaves its scorch, and acid its puddle, only with no water within 10 units of where it ends.
TEST(Projectile, ALaserOrAcidEndingNearWaterLeavesNoMark) {
    struct Case {
        bool acid;
        float water; // from where the shot ends to the nearest water
        bool mark;
    } const cases[] = {{false, 9.5f, false}, {false, 10.5f, true}, {true, 9.5f, false}, {true, 10.5f, true}};
    // The marks the shot leaves, fired at the same aim in a world with water `water` units past `end`.
    auto marksOf = [](bool acid, Vector2 end, float water) {
        TestWorld w;
        if (water > 0)
            w.addWater({end.x + water, 0}, {200, 200}, BodyMaterial::ShallowWater);
        Vector2 const from(100, 100), aim(200, 100);
        if (acid)
            shoot<ProjectileAcid>(w, nullptr, from, aim, ProjectileProperties{0.15f, 160, 400, 0});
        else
            shoot<ProjectileLaser>(w, nullptr, from, aim, alienLaser, BulletHoleType::LaserScorch);
        w.runFor(1);
        std::vector<std::pair<BulletHoleType, Vector2>> marks;
        for (BulletHole* h : w.all<BulletHole>())
            marks.push_back({h->getType(), h->getBody()->getPosition()});
        return marks;
    };
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << (c.acid ? "acid" : "laser") << ", water " << c.water);
        // Where the shot ends on dry ground, within its last step of the aim.
        auto const dry = marksOf(c.acid, {}, 0);
        ASSERT_EQ(dry.size(), 1u);
        auto const marks = marksOf(c.acid, dry[0].second, c.water);
        ASSERT_EQ(marks.size(), c.mark ? 1u : 0u);
        if (c.mark) {
            EXPECT_EQ(marks[0].first, c.acid ? BulletHoleType::AcidPuddle : BulletHoleType::LaserScorch);
        }
    }
}

TEST(Projectile, KinSpareKinButFurBallsAreHitByEveryone) {
    struct Case {
        ActorKind shooter, target;
        bool hit;
    } cases[] = {
        {ActorKind::Recruit, ActorKind::Recruit, false}, {ActorKind::Alien, ActorKind::Brain, false},
        {ActorKind::Brain, ActorKind::Alien, false},     {ActorKind::Robot, ActorKind::Robot, false},
        {ActorKind::Recruit, ActorKind::Alien, true},    {ActorKind::Alien, ActorKind::Recruit, true},
        {ActorKind::Robot, ActorKind::FurBall, true},    {ActorKind::Alien, ActorKind::FurBall, true},
        {ActorKind::None, ActorKind::Recruit, true},
    };
    for (Case const& c : cases) {
        TestWorld w;
        Dummy& shooter = addDummy(w, c.shooter, {0, 0});
        Dummy& target = addDummy(w, c.target, {200, 100}, 1.0f);
        shoot<ProjectileBullet>(w, c.shooter == ActorKind::None ? nullptr : &shooter, {100, 100}, {300, 100}, bullet);
        w.runFor(1);
        EXPECT_EQ(target.energy.getValue() < 1.0f, c.hit) << int(c.shooter) << " -> " << int(c.target);
    }
}

TEST(Projectile, AHitOnDryGroundSpraysAndSplattersBlood) {
    TestWorld w;
    Dummy& alien = addDummy(w, ActorKind::Alien, {200, 100}, 1.0f);
    shoot<ProjectileBullet>(w, nullptr, {100, 100}, {300, 100}, bullet);
    w.runFor(0.5f);
    EXPECT_FLOAT_EQ(alien.energy.getValue(), 0.78f);
    int sprays = 0, splatters = 0;
    for (FX const& fx : w.game.fx->effects) {
        sprays += fx.kind == FXKind::BloodSpray;
        splatters += fx.kind == FXKind::BloodSplatter;
    }
    EXPECT_EQ(sprays, 2);
    EXPECT_EQ(splatters, 1);
}

TEST(ProjectileLaserBig, BurstsIntoTenLasersOnABuildingWithoutDamage) {
    TestWorld w;
    // The lasers' 0.1 is absorbed by the threshold; the ball's 0.65 would not be.
    Dummy& hut = addDummy(w, ActorKind::None, {200, 100}, 1.0f, 0.1f);
    hut.body.material = BodyMaterial::Building;
    auto* ball =
        &shoot<ProjectileLaserBig>(w, nullptr, {100, 100}, {300, 100}, ProjectileProperties{0.65f, 450, 500, 0});
    while (w.contains(ball))
        w.step();
    EXPECT_EQ(w.all<ProjectileLaser>().size(), 10u);
    w.runFor(1);
    EXPECT_FLOAT_EQ(hut.energy.getValue(), 1.0f);
}

TEST(ProjectileLaserBig, ItsBurstLasersFlyAtTheAlienLasersSpeedAndDamage) {
    TestWorld w;
    Dummy& hut = addDummy(w, ActorKind::None, {200, 100}, 1.0f);
    hut.body.material = BodyMaterial::Building;
    auto* ball =
        &shoot<ProjectileLaserBig>(w, nullptr, {100, 100}, {300, 100}, ProjectileProperties{0.65f, 450, 500, 0});
    while (w.contains(ball))
        w.step();
    std::vector<ProjectileLaser*> lasers = w.all<ProjectileLaser>();
    ASSERT_EQ(lasers.size(), 10u);
    std::vector<Vector2> starts;
    for (ProjectileLaser* l : lasers)
        starts.push_back(l->getPosition());
    w.step();
    // Each laser flies 160 to 200 units, far more than one step at 400.
    for (size_t i = 0; i < lasers.size(); ++i) {
        if (w.contains(lasers[i]) && !lasers[i]->isDone()) {
            EXPECT_NEAR(std::sqrt((lasers[i]->getPosition() - starts[i]).lengthSquared()), 400 * w.dt(), 0.01f);
        }
    }
    // Whatever lasers struck the hut took 0.1 each.
    w.runFor(1);
    float taken = 1.0f - hut.energy.getValue();
    EXPECT_GT(taken, 0.05f);
    EXPECT_NEAR(std::fmod(taken + 0.001f, 0.1f), 0.001f, 0.0005f);
}

// A burst starts its ten lasers within 17.5 units of the spot in each axis
// and sends them out to every side, at most 100 units off in each axis.
TEST(ProjectileLaserBig, ItsBurstStartsItsLasersAroundTheSpotAndSendsThemEveryWay) {
    TestWorld w;
    ProjectileLaserBig ball(w.game, nullptr, {100, 100}, {300, 100}, ProjectileProperties{0.65f, 450, 500, 0});
    Vector2 const c(500, 500);
    ball.splash(c);
    std::vector<ProjectileLaser*> lasers = w.all<ProjectileLaser>();
    ASSERT_EQ(lasers.size(), 10u);
    struct Spread {
        Vector2 lowest{1e9f, 1e9f}, highest{-1e9f, -1e9f};
        void add(Vector2 d) {
            lowest = {std::min(lowest.x, d.x), std::min(lowest.y, d.y)};
            highest = {std::max(highest.x, d.x), std::max(highest.y, d.y)};
        }
        void expectAround(float reach) const {
            EXPECT_LT(lowest.x, 0);
            EXPECT_GT(highest.x, 0);
            EXPECT_LT(lowest.y, 0);
            EXPECT_GT(highest.y, 0);
            EXPECT_GE(lowest.x, -reach);
            EXPECT_GE(lowest.y, -reach);
            EXPECT_LE(highest.x, reach);
            EXPECT_LE(highest.y, reach);
        }
    } starts, ends;
    std::vector<Vector2> last;
    for (ProjectileLaser* l : lasers) {
        starts.add(l->getPosition() - c);
        last.push_back(l->getPosition());
    }
    starts.expectAround(17.5f);
    // Nothing is in their way: each flies to its target point, which lies
    // (r - 0.5) times 160 to 200 units from the spot.
    while (!w.all<ProjectileLaser>().empty()) {
        for (size_t i = 0; i < lasers.size(); ++i)
            if (w.contains(lasers[i]))
                last[i] = lasers[i]->getPosition();
        w.step();
    }
    for (Vector2 p : last)
        ends.add(p - c);
    ends.expectAround(100 + 7);
}

// The ball's ten beads lie on a sphere of radius 12 seen from above, around a
// point 12 units up and left of the ball, over a shadow of alpha 155.
TEST(ProjectileLaserBig, DrawsTenBeadsOnItsBallOfRadiusTwelveAboveItsShadow) {
    renderer.load(engine.sprites, engine.fontComic, engine.screen);
    openQueue(engine.sprites);
    std::vector<Sprite> const& queued = engine.sprites.passes[0].sprites;
    TestWorld w;
    Vector2 const p(300, 300);
    ProjectileLaserBig ball(w.game, nullptr, p, {600, 300}, ProjectileProperties{0.65f, 450, 500, 0});
    ball.render();
    ASSERT_EQ(queued.size(), 11u);
    float farthest = 0;
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(queued[i].slice, renderer.laserShot);
        Vector2 d = queued[i].transform.getTranslation() - (p - Vector2(12, 12));
        float off = std::sqrt(d.lengthSquared());
        EXPECT_LE(off, 12.001f) << i;
        farthest = std::max(farthest, off);
    }
    EXPECT_GT(farthest, 6.0f) << "the beads spread over the ball";
    Sprite const& shadow = queued[10];
    EXPECT_EQ(shadow.layer, 12);
    EXPECT_EQ(shadow.transform.getTranslation(), p);
    EXPECT_EQ(shadow.color >> 24, 155u);
    engine.sprites.passes.clear();
}
