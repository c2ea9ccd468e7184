#pragma once

#include "Common/Slice.h"
#include "Common/SpriteRenderer.h"
#include "Common/Vector2.h"
#include "game/levels/LevelData.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

enum class DebrisKind : uint8_t;
class Tilemap;

// The game's drawing vocabulary: the atlas frames, frame lists and hotspots the
// world, its effects and the head-up display draw with. Filled once at start-up
// by load and read-only afterwards.
//
// Hotspots are folded: every slice that has a hotspot gets a private copy whose
// trim offset is shifted by the rounded hotspot, so a sprite of it drawn
// anchored top-left at an object's position puts the hotspot on that position.
// A slice is folded at most once; the first fold fixes its copy.
class Renderer {
public:
    struct ShadowBlob {
        Slice const* slice = nullptr;
        Vector2 scale;
    };

    struct DebrisFrames {
        std::vector<Slice const*> frames;
        std::vector<Vector2> hotspots;
        float scale = 1;
    };

    static constexpr int VariantCount = 193;
    static constexpr int DebrisKindCount = 15;

    std::array<ShadowBlob, 13> shadowBlobs{};
    std::array<DebrisFrames, DebrisKindCount> debris{};
    Slice const* bulletHole = nullptr;
    Slice const* bulletChip = nullptr;
    std::array<Slice const*, 5> explosions{}; // by ExplosionSprite
    Slice const* smoke = nullptr;
    Slice const* whiteSmoke = nullptr;
    Slice const* whiteSquare = nullptr;
    Slice const* waterCircle = nullptr;
    Slice const* laserShot = nullptr;
    Slice const* crate = nullptr;
    Slice const* grenadeIcon = nullptr;
    Slice const* bullet = nullptr;
    Slice const* bulletShadow = nullptr;
    std::array<Slice const*, 4> saucers{}; // normal, wreck, golden, golden wreck
    std::array<Slice const*, 2> recruitSplash{};
    std::array<Slice const*, 16> brainFrames{}; // direction d shows frame (d + 8) mod 16
    Slice const* raft = nullptr;
    std::array<Slice const*, 2> laserTurret{};
    std::array<Slice const*, 2> bulb{};
    Slice const* mineIndicator = nullptr;
    Slice const* rainbow = nullptr;
    Slice const* stillRecruit = nullptr;
    Slice const* board = nullptr;
    std::vector<Slice const*> boardPictures;
    std::vector<Slice const*> teleportFrames;
    std::vector<Vector2> teleportHotspots;
    std::vector<Slice const*> checkpointFrames;
    std::vector<Slice const*> furBallFrames;
    std::vector<Slice const*> muzzleFlashFrames;
    std::vector<Vector2> muzzleFlashHotspots;
    std::vector<Slice const*> rankBadges;
    std::vector<Slice const*> teleportSmokeFrames;
    std::vector<Vector2> teleportSmokeHotspots;
    Slice const* sonicBoom = nullptr;
    Slice const* acidSpitProjectile = nullptr;
    std::vector<Slice const*> acidSpitFrames;
    std::vector<Vector2> acidSpitHotspots;
    std::array<Slice const*, 10> bubbleSet{}; // tail, inside, then the border clockwise from the bottom
    std::array<Slice const*, 9> captionSet{}; // inside, then the border clockwise from the bottom
    std::vector<Slice const*> bulletSprayFrames;
    std::vector<Slice const*> bloodSplatterFrames;
    // Owns the folded copies; a node map, so a copy never moves once handed out.
    std::unordered_map<Slice const*, Slice> foldedSlices;
    std::array<Slice const*, VariantCount> variantSlices{};

    void load();
    void loadDebris();
    void foldHotspots();
    // Returns the folded copy of s (null for null); a later fold of the same slice returns the first copy.
    Slice const* foldHotspot(Slice const* s, Vector2 hotspot);
    // The folded copy of s if it was folded, else s.
    Slice const* folded(Slice const* s) const;
    int debrisFrameCount(DebrisKind kind) const;

    // Queues every tile of the map's ground, one sprite per tile through the view.
    void renderMap(Tilemap const& map, Affine2 const& view, Layer layer) const;
};

// The world renderer, filled at start-up.
extern Renderer renderer;
