/*
 * Drives energy objects through damage, healing and think calls, and reads back the value and what
 * attached DamageMonitor objects recorded. A monitor takes its time through a pointer to a clock
 * float owned by the test, so that float has to outlive the hits. The replenishing kind takes its
 * time from the GameTimer passed to think, which the test sets by hand.
 */
#include <gtest/gtest.h>

#include "game/world/Energy.h"
#include "game/world/GameTimer.h"

TEST(Energy, ThresholdAbsorbsSmallHitsAndReportsLargeOnes) {
    float clock = 12.0f;
    EnergyNormal energy(2.0f, 0.7f);
    DamageMonitor monitor;
    monitor.source = &clock;
    energy.addMonitor(&monitor);

    // A hit equal to the threshold is absorbed whole. One just above it counts in full: 0.71 takes
    // 2 down to 1.29, with nothing deducted for the threshold.
    energy.damage(0.7f);
    EXPECT_FLOAT_EQ(energy.getValue(), 2.0f);
    EXPECT_FLOAT_EQ(monitor.absorbed, 0.7f);
    EXPECT_EQ(monitor.total, 0);

    energy.damage(0.71f);
    EXPECT_FLOAT_EQ(energy.getValue(), 1.29f);
    EXPECT_FLOAT_EQ(monitor.total, -0.71f);
    EXPECT_FLOAT_EQ(monitor.lastDamageValue, 12.0f) << "the game time of the hit";
    EXPECT_FLOAT_EQ(monitor.current, 12.0f);

    energy.damage(5);
    EXPECT_LT(energy.getValue(), 0) << "damage may drive the value below 0";
    // Damage is reported as a negative change, so the total is -0.71 - 5 = -5.71, and raising the
    // value to 1 here adds nothing to it.
    energy.setValue(1);
    EXPECT_FLOAT_EQ(monitor.total, -5.71f) << "setValue tells no monitor";
}

TEST(Energy, AReportMarksTheTimeOfDamageOrHealByItsSign) {
    struct Case {
        float change;
        float lastDamage, lastHeal; // with the clock at 7 and both marks at 1 before
    };
    Case const cases[] = {{-0.5f, 7, 1}, {0.5f, 1, 7}, {0.0f, 1, 1}, {-2.0f, 7, 1}, {2.0f, 1, 7}};
    for (Case const& c : cases) {
        float clock = 7.0f;
        EnergyNormal energy(1.0f);
        DamageMonitor first, second;
        for (DamageMonitor* m : {&first, &second}) {
            m->source = &clock;
            // Both marks start at 1, so a mark that must stay put can be told from one set to the
            // clock's 7.
            m->lastDamageValue = m->lastHealValue = 1;
            energy.addMonitor(m);
        }
        energy.monitorDamage(c.change);
        for (DamageMonitor* m : {&first, &second}) {
            EXPECT_FLOAT_EQ(m->total, c.change) << c.change;
            EXPECT_FLOAT_EQ(m->current, 7) << c.change;
            EXPECT_FLOAT_EQ(m->lastDamageValue, c.lastDamage) << c.change;
            EXPECT_FLOAT_EQ(m->lastHealValue, c.lastHeal) << c.change;
        }
    }
}

TEST(Energy, InfiniteIsSharedAndAlwaysOne) {
    Energy* e = EnergyInfinite::instance();
    EXPECT_EQ(e, EnergyInfinite::instance());
    e->damage(100);
    e->setValue(-3);
    EXPECT_EQ(e->getValue(), 1.0f);
}

TEST(Energy, MonitorWithoutSourceSamplesZero) {
    EnergyNormal energy(1.0f);
    DamageMonitor monitor;
    // The 9 shows that the hit really writes the mark: without a source, the time written is 0.
    monitor.lastDamageValue = 9;
    energy.addMonitor(&monitor);
    energy.damage(0.5f);
    EXPECT_EQ(monitor.current, 0);
    EXPECT_EQ(monitor.lastDamageValue, 0);
}

TEST(Energy, ReplenishingHealsAfterFourQuietSeconds) {
    EnergyReplenishing energy;
    GameTimer timer;
    energy.think(timer);
    energy.damage(0.5f);
    timer.time = 1;
    energy.think(timer); // sees the change
    // The change was seen at 1, so at 5.0 exactly 4 s have passed. At 5.1 it is more than 4, which
    // brings the first portion of 0.1.
    timer.time = 5.0f;
    energy.think(timer);
    EXPECT_FLOAT_EQ(energy.getValue(), 0.5f) << "not yet more than 4 s";
    timer.time = 5.1f;
    energy.think(timer);
    EXPECT_FLOAT_EQ(energy.getValue(), 0.6f);
    timer.time = 5.5f;
    energy.think(timer);
    EXPECT_FLOAT_EQ(energy.getValue(), 0.6f) << "one portion per second";
    EXPECT_EQ(energy.think(timer), 0);
}

TEST(Energy, ExactlyZeroIsNeitherAliveNorBelowZero) {
    struct Case {
        float value;
        bool alive;
        bool belowZero;
    } cases[] = {{1.0f, true, false}, {0.01f, true, false}, {0.0f, false, false}, {-0.01f, false, true}};
    for (Case c : cases) {
        EnergyNormal energy(c.value);
        EXPECT_EQ(energy.isAlive(), c.alive) << c.value;
        EXPECT_EQ(energy.isBelowZero(), c.belowZero) << c.value;
    }
    EXPECT_TRUE(EnergyInfinite::instance()->isAlive());
}
