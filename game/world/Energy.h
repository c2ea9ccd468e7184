#pragma once

#include <vector>

#include "game/world/DamageMonitor.h"

struct GameTimer;

// An actor's hit points. An actor is alive while its energy is above 0; most
// things are destroyed only once it falls below 0, so a value of exactly 0 is
// neither (an alien at 0 walks on, a soldier at 0 dies). Damage at or below
// the threshold is absorbed and only reported to monitors.
class Energy {
public:
    virtual ~Energy() = default;
    virtual void damage(float amount) = 0;
    // Tells no monitor.
    virtual void setValue(float v) = 0;
    virtual float getValue() const = 0;
    virtual float think(GameTimer const& timer) = 0;

    bool isAlive() const { return getValue() > 0; }
    bool isBelowZero() const { return getValue() < 0; }

    // Reports a change to every registered monitor, in registration order.
    void monitorDamage(float change);
    void addMonitor(DamageMonitor* monitor) { monitors.push_back(monitor); }

    std::vector<DamageMonitor*> monitors;
    float value = 0;
    float threshold = 0;
};

class EnergyNormal : public Energy {
public:
    explicit EnergyNormal(float v = 0, float damageThreshold = 0) {
        value = v;
        threshold = damageThreshold;
    }

    void damage(float amount) override;
    void setValue(float v) override { value = v; }
    float getValue() const override { return value; }
    float think(GameTimer const&) override { return -1; }
};

// The one shared energy of everything that cannot be hurt: always 1.0.
class EnergyInfinite : public Energy {
public:
    static Energy* instance();

    void damage(float) override {}
    void setValue(float) override {}
    float getValue() const override { return 1.0f; }
    float think(GameTimer const&) override { return -1; }
};

// The soldier's energy. Its heal rule lives in think, which nothing in play
// calls, so in play it behaves as normal energy.
class EnergyReplenishing : public EnergyNormal {
public:
    EnergyReplenishing() : EnergyNormal(1.0f, 0) {}

    float think(GameTimer const& timer) override;

    float healAmount = 0.1f;
    float seenValue = 0;
    float lastChangeTime = 0;
    float lastHealTime = 0;
    float maximum = 1.0f;
};
