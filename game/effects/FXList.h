#pragma once

#include <vector>

#include "game/effects/FX.h"

// The world's list of effect records. The simulation only appends and prunes;
// records are unordered (pruning swaps the last record in). Every random draw
// comes from Random::xorshift128 in the order written, so replays match.
class FXList {
public:
    // Drops every record older than its kind's lifetime.
    void prune(double now);
    void clear() { effects.clear(); }

    void step(double t, Vector2 p, Material m);
    void explosion(double t, Vector2 p, ExplosionSprite s);
    void smoke(double t, Vector2 p);
    void smokeWhite(double t, Vector2 p);
    void flash(double t);
    void grenadeWaterSplash(double t, Vector2 p);
    void bubbles(double t, Vector2 p, float r);
    void bulletSplash(double t, Vector2 p, BulletType type, Material m);
    void bulletHit(double t, Vector2 p, Vector2 d, Vector2 off, Material m, BloodColor c, bool big);

    static float randomInRange(float a, float b);

    std::vector<FX> effects;

private:
    FX& add(FXKind kind, double t, Vector2 p);
};
