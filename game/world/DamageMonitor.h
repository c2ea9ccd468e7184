#pragma once

// Through this record an actor watches the changes made to one energy. It is
// a member beside the energy it is registered with, so the two live and die
// together; it is never unregistered.
struct DamageMonitor {
    float total = 0;           // sum of the changes reported; damage counts negative
    float absorbed = 0;        // damage the threshold swallowed
    float current = 0;         // value of the source at the last report
    float lastDamageValue = 0; // value of the source at the last negative report
    float lastHealValue = 0;   // value of the source at the last positive report
    float const* source = nullptr;
};
