#include "TestBank.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

// The main thread starts, changes, stops and recycles voices while a real
// mixing thread refills as fast as it can. Loops never end by themselves, so a
// loop that stops being valid was killed by the audio thread acting on a
// voice it no longer owned.
TEST(MixerStress, PlayStopAndRecycleAgainstAMixingThread) {
    TestBank sounds;
    AudioMixer mixer;
    mixer.wire(&sounds.bank, false);

    std::atomic<bool> running{true};
    std::atomic<uint64_t> refills{0};
    std::thread audio([&] {
        std::vector<float> buffer(2 * 1024);
        while (running.load(std::memory_order_relaxed)) {
            mixer.refill(buffer.data(), 1024);
            refills.fetch_add(1, std::memory_order_relaxed);
        }
    });

    std::mt19937 random(5);
    std::vector<SoundID> loops, shots;
    // Run at least 400 ms, and on a loaded machine (or under the thread
    // sanitizer) until both threads have done enough work to mean something.
    auto const start = std::chrono::steady_clock::now();
    auto enough = [&](int operations) {
        auto const elapsed = std::chrono::steady_clock::now() - start;
        if (elapsed > std::chrono::seconds(20))
            return true;
        return elapsed >= std::chrono::milliseconds(400) && operations > 1000 && refills.load() > 10;
    };
    int operations = 0, killed = 0;
    while (!enough(operations)) {
        ++operations;
        switch (random() % 8) {
        case 0:
        case 1: {
            SoundID id = mixer.game.playSound(TestBank::Ramp, {}, {});
            if (id.serial)
                shots.push_back(id);
            break;
        }
        case 2: {
            SoundID id = mixer.game.playSound(TestBank::Constant, {}, {1, 0, 0});
            if (id.serial)
                loops.push_back(id);
            break;
        }
        case 3:
            if (!loops.empty()) {
                size_t i = random() % loops.size();
                EXPECT_TRUE(mixer.game.removeSound(loops[i]));
                loops.erase(loops.begin() + std::ptrdiff_t(i));
            }
            break;
        case 4:
            for (SoundID id : shots)
                mixer.game.setSoundGain(id, {-float(random() % 60), random() % 2 == 0, 0.0f});
            for (SoundID id : loops)
                mixer.game.setSoundParameter(id, SoundParameterType::Pan, {float(random() % 3) - 1.0f, false});
            break;
        case 5:
        case 6:
            mixer.recycleFinishedSounds();
            break;
        default:
            if (random() % 50 == 0) {
                mixer.game.stopAllSounds();
                loops.clear();
                shots.clear();
            }
            break;
        }
        for (SoundID id : loops)
            killed += !mixer.game.valid(id);
        if (killed)
            break;
    }
    running = false;
    audio.join();

    EXPECT_EQ(killed, 0);
    EXPECT_GT(refills.load(), 10u);
    EXPECT_GT(operations, 1000);
    mixer.game.stopAllSounds();
    EXPECT_EQ(mixer.game.freeChannelCount(), 64u);
}
