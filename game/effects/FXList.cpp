/*
 * Turns game events into short-lived effect records and drops the ones whose time is over. The
 * event methods go through add, which fills in kind, start and place and hands back the record for
 * the remaining fields. A record's age comes from its start time and its limit from its kind, so
 * prune needs no per-record timer.
 */
#include "game/effects/FXList.h"

#include <algorithm>

#include "Common/Random.h"

double FX::duration(FXKind kind) {
    switch (kind) {
    case FXKind::BulletMark:
        return 3.0;
    case FXKind::BulletSpray:
        return 0.75;
    case FXKind::BulletChip:
        return 0.8;
    case FXKind::Blast:
        return 1.4;
    case FXKind::Smoke:
        return 4.0;
    case FXKind::ExplosionSmoke:
        return 2.5;
    case FXKind::WhiteSmoke:
        return 1.4;
    case FXKind::WaterRing:
        return 3.0;
    case FXKind::Dust:
        return 1.5;
    case FXKind::BloodSpray:
        return 0.75;
    case FXKind::BloodSplatter:
        return 6.0;
    case FXKind::Bubble:
        return 1.4;
    case FXKind::Flash:
        return 0.4;
    }
    // Reached for a value without an enumerator, such as 11.
    return 0.75;
}

FX& FXList::add(FXKind kind, double t, Vector2 p) {
    FX fx;
    fx.kind = kind;
    fx.start = t;
    fx.position = p;
    effects.push_back(fx);
    // The reference is good until the next add, since growing the vector may move the records.
    return effects.back();
}

void FXList::prune(double now) {
    size_t i = 0;
    while (i < effects.size()) {
        if (now - effects[i].start > FX::duration(effects[i].kind)) {
            // The last record takes the freed place and i stays put, so that record is tested too.
            // A record that starts in the future has a negative age and is kept.
            effects[i] = effects.back();
            effects.pop_back();
        } else {
            ++i;
        }
    }
}

void FXList::step(double t, Vector2 p, Material m) { add(FXKind::Dust, t, p).material = m; }

void FXList::explosion(double t, Vector2 p, ExplosionSprite s) {
    add(FXKind::Blast, t, p).sprite = s;
    // The tenths of y tell the drawing which of the ten puffs a record is.
    for (int i = 0; i < 10; ++i)
        add(FXKind::ExplosionSmoke, t, {p.x, p.y + float(i) / 10});
}

void FXList::smoke(double t, Vector2 p) { add(FXKind::Smoke, t, p); }

void FXList::smokeWhite(double t, Vector2 p) { add(FXKind::WhiteSmoke, t, p); }

void FXList::flash(double t) { add(FXKind::Flash, t, {0, 0}); }

void FXList::grenadeWaterSplash(double t, Vector2 p) { add(FXKind::WaterRing, t, p).material = Material::Water; }

void FXList::bubbles(double t, Vector2 p, float r) {
    // Gives 3 to 5 bubbles, whose starts are spread over 0.6 seconds from t.
    uint32_t n = Random::xorshift128() % 3 + 3;
    for (uint32_t i = 0; i < n; ++i) {
        float u = randomFraction();
        double start = t + double(u) * 0.6;
        float x = p.x + randomInRange(-r, r);
        float y = p.y + randomInRange(-r, r);
        add(FXKind::Bubble, start, {x, y});
    }
}

void FXList::bulletSplash(double t, Vector2 p, BulletType, Material m) {
    add(FXKind::BulletSpray, t, p).material = m;
    if (m == Material::Water) {
        add(FXKind::WaterRing, t, p).material = Material::Water;
        // Water gets a ring in place of the mark and chips.
        return;
    }
    add(FXKind::BulletMark, t, p).material = m;
    for (int i = 0; i < 6; ++i) {
        // Maps the whole 32-bit range to -1 to 1: draw 0 gives -1 and 4294967295 gives 1. The same
        // offset goes to x and y.
        float c = float(double(Random::xorshift128()) / 2147483647.5 - 1);
        add(FXKind::BulletChip, t, {p.x + c, p.y + c}).material = m;
    }
}

void FXList::bulletHit(double t, Vector2 p, Vector2 d, Vector2 off, Material m, BloodColor c, bool big) {
    // Hit materials of creatures (14), sheep (15) and soldiers (16) bleed.
    uint8_t hit = uint8_t(m);
    if ((hit != 14 && hit != 15 && hit != 16) || c == BloodColor::None)
        return;
    auto blood = [&](FXKind kind, Vector2 at, Vector2 direction) {
        FX& fx = add(kind, t, at);
        fx.direction = direction;
        fx.material = m;
        fx.bloodColor = c;
    };
    // One spray goes back against d and one goes on along it, each starting off to its own side of
    // p.
    blood(FXKind::BloodSpray, p - off, -d);
    blood(FXKind::BloodSpray, p + off, d);
    if (big)
        blood(FXKind::BloodSplatter, p + off * 2, d);
}

float FXList::randomInRange(float a, float b) {
    // Equal bounds would divide by zero below; returning here also takes no random draw.
    if (a == b)
        return a;
    float lo = std::min(a, b), hi = std::max(a, b);
    return float(double(lo) + double(Random::xorshift128()) / (4294967295.0 / (double(hi) - double(lo))));
}
