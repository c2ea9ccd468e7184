/*
 * Times the processor's share of sprite drawing on made-up data. battle builds the sprites once,
 * outside the timed loop; the loop then copies them into a queue and has buildVertices order them
 * and fill the vertices.
 */
#include "Common/SpriteRenderer.h"
#include "Common/platform/HeadlessContext.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// A spread of layers, positions, rotations and anchors like a busy battle.
std::vector<Sprite> battle(int count) {
    // Static because the returned sprites keep a pointer to it.
    static Slice const slice{34, 68, 0, 2, 2012, 1, 32, 64, 0};
    std::vector<Sprite> sprites;
    // A fixed seed gives the same sprites on each run. It must not be zero, or the shifts and xors
    // would yield zero forever.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return seed;
    };
    for (int i = 0; i < count; ++i) {
        Sprite s;
        s.slice = &slice;
        // Gives layers 1 to 36.
        s.layer = Layer(1 + next() % 36);
        s.transform = Affine2()
                          .translated(float(next() % 4000), float(next() % 4000))
                          .rotatedRad(float(next() % 628) / 100)
                          .scaled(0.75f);
        s.anchor = uint8_t(i % 3 == 0 ? (CenterX | CenterY) : (Left | Top));
        s.color = 0xffffffff;
        sprites.push_back(s);
    }
    return sprites;
}

}

// The CPU side of one frame for 20,000 sprites: queue, sort, build the vertices.
static void QueueSortBuild20000(benchmark::State& state) {
    std::vector<Sprite> const source = battle(20000);
    std::vector<Sprite> queue;
    std::vector<uint64_t> order;
    std::vector<uint64_t> scratch;
    std::vector<SpriteVertex> vertices;
    queue.reserve(source.size());
    order.reserve(source.size());
    scratch.reserve(source.size());
    // Four corners a sprite. Reserving up front keeps the queue's growth out of the timing, and
    // clear keeps the capacity.
    vertices.reserve(source.size() * 4);
    for (auto _ : state) {
        queue.clear();
        for (Sprite const& s : source)
            queue.push_back(s);
        SpriteRenderer::buildVertices(queue, order, scratch, vertices);
        benchmark::DoNotOptimize(vertices.data());
    }
}
BENCHMARK(QueueSortBuild20000)->Unit(benchmark::kMillisecond);
