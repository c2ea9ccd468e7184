/*
 * Applies damage and healing to an energy value and keeps its monitors informed of damage.
 */
#include "game/world/Energy.h"

#include <algorithm>

#include "game/world/GameTimer.h"

void Energy::monitorDamage(float change) {
    for (DamageMonitor* m : monitors) {
        m->total += change;
        m->current = m->source ? *m->source : 0.0f;
        if (change < 0)
            m->lastDamageValue = m->current;
        if (change > 0)
            m->lastHealValue = m->current;
    }
}

void EnergyNormal::damage(float amount) {
    // With a threshold of 5, a hit of 5 is only counted as absorbed, while a hit of 6 takes the
    // full 6.
    if (amount > threshold) {
        monitorDamage(-amount);
        value -= amount;
        return;
    }
    for (DamageMonitor* m : monitors)
        m->absorbed += amount;
}

Energy* EnergyInfinite::instance() {
    static EnergyInfinite shared;
    return &shared;
}

float EnergyReplenishing::think(GameTimer const& timer) {
    float v = value;
    float t = timer.time;
    if (v > 0) {
        if (v != seenValue) {
            lastChangeTime = t;
            lastHealTime = 0;
        } else if (t > lastChangeTime + 4.0f && (lastHealTime == 0 || t > lastHealTime + 1.0f)) {
            value = std::min(v + healAmount, maximum);
            lastHealTime = t;
        }
    }
    // Taken after the heal, so that healing does not pass for a change and restart the 4-second
    // wait.
    seenValue = value;
    return 0;
}
