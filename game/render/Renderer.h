#pragma once

#include "Common/Slice.h"
#include "Common/SpriteRenderer.h"
#include "Common/Vector2.h"
#include "game/data/VariantTable.h"
#include "game/levels/LevelData.h"
#include "game/render/Animation.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

enum class DebrisKind : uint8_t;
class Game;
struct Screen;
class TextureFont;
class Tilemap;
struct Box;
struct FX;

// The game's drawing vocabulary: the atlas frames, frame lists and hotspots the
// world, its effects and the head-up display draw with. Filled once at start-up
// by load, which also gives it the sprite batcher, font and screen it draws
// with, and read-only afterwards.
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

    static constexpr int VariantCount = Variants::count;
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
    // What the drawing operations queue on and measure with.
    SpriteRenderer* sprites = nullptr;
    TextureFont* comicFont = nullptr;
    Screen const* screen = nullptr;

    void load(SpriteRenderer& sprites, TextureFont& comicFont, Screen const& screen);
    void loadDebris();
    void foldHotspots();
    // Returns the folded copy of s (null for null); a later fold of the same slice returns the first copy.
    Slice const* foldHotspot(Slice const* s, Vector2 hotspot);
    // The folded copy of s if it was folded, else s.
    Slice const* folded(Slice const* s) const;
    int debrisFrameCount(DebrisKind kind) const;

    // Queues every tile of the map's ground, one sprite per tile through the view.
    void renderMap(Tilemap const& map, Affine2 const& view, Layer layer) const;

    // Actor drawing (RendererActors.cpp): each queues sprites through the view
    // at a world position; nothing is drawn for a missing slice or frame.
    struct Recruit {
        Vector2 position;
        uint8_t still = 0;
        uint8_t wading = 0;
        uint8_t swimming = 0;
        uint8_t moving = 0;
        float angle = 0;
        // Seconds of the animation times the track's frame rate.
        float frame = 0;
    };

    Animation::Frame const* pickFrame(Animation const& a, float angle, float f) const;
    void drawStaticSprite(Affine2 const& view, Vector2 p, Slice const* s, Layer l, float scale, float alpha,
                          Vector2 offset) const;
    void drawAnimatedSprite(Affine2 const& view, Vector2 p, Animation const& a, float angle, float f, Layer l,
                            float alpha) const;
    void drawVariantSprite(Affine2 const& view, Vector2 p, Variant v, Layer l, float scale, float alpha) const;
    void drawShadowBlob(Affine2 const& view, Vector2 p, ShadowBlob const& b, float alpha, float scale, Layer l) const;
    void drawDebris(Affine2 const& view, Vector2 p, DebrisKind k, int frame, float scale, Layer l, float alpha) const;
    Animation const& pickPlayerAnimation(bool wading, bool swimming, bool moving) const;
    void renderRecruit(Affine2 const& view, Recruit const& r) const;
    void drawRank(Affine2 const& view, Vector2 p, uint8_t rank, float scale) const;
    void drawCarryIcon(Affine2 const& view, Vector2 p, Variant v, float time) const;
    void drawWaterSplash(Affine2 const& view, Vector2 p, bool second, float alpha) const;
    // Type 0 a bullet, 1 a laser shot.
    void drawBullet(Affine2 const& view, Vector2 p, uint8_t type, float time) const;
    void drawLaserBead(Affine2 const& view, Vector2 p, float time) const;
    // A bead of a laser fence with a streak of its light up to reach units
    // either way along the beam, so the beads of a long beam join into one line.
    void drawFenceBead(Affine2 const& view, Vector2 p, Vector2 direction, float reach) const;
    void drawAcidSpit(Affine2 const& view, Vector2 p) const;
    // Types 1 and 2 a laser scorch, 3 an acid puddle.
    int bulletHoleFrames(uint8_t type) const;
    void drawBulletHole(Affine2 const& view, Vector2 p, uint8_t type, int frame, float alpha) const;
    void drawGrenade(Affine2 const& view, Vector2 p, float arc, float height, float time) const;
    void drawTombstone(Affine2 const& view, Vector2 p, uint32_t type, float age) const;
    void drawCheckpointMark(Affine2 const& view, Vector2 p, int frame) const;

    // Effects drawing (RendererEffects.cpp): every live record of the world's
    // effect list, by its kind and age; the flash in screen space.
    void renderFX(std::vector<FX> const& effects, double now, Affine2 const& view, Vector2 screenSize) const;
    void drawScreenFlash(Vector2 screenSize, float alpha) const;

    // Head-up display (RendererHud.cpp), in screen space.
    void renderGrenadeCount(int count) const;

    // Debug overlays (RendererDebug.cpp). Colours are bytes red, green, blue, alpha from the low byte up.
    void renderCrosshairs(Affine2 const& view, Vector2 p, float gap) const;
    void drawDebugBox(Affine2 const& view, Vector2 p, Box const& b, uint32_t color) const;

    // Enemy drawing (RendererEnemies.cpp).
    void drawSonicBoom(Affine2 const& view, Vector2 p, float scale, float alpha) const;
    void drawSaucer(Affine2 const& view, Vector2 p, bool golden, bool wrecked) const;
    void drawFurBallTuft(Affine2 const& view, Vector2 p, int frame, float scale, int layerOffset) const;
    void drawBrain(Affine2 const& view, Vector2 p, float angle, float scale) const;
    void drawPlaneShadow(Affine2 const& view, Vector2 p, float scale) const;

    // Vehicle-family drawing (RendererVehicles.cpp).
    void drawTeleport(Affine2 const& view, Vector2 p, int frame, float scale) const;

    // Sky drawing (RendererWeather.cpp).
    void drawCloud(Affine2 const& view, Vector2 p, Variant v, float altitude, float alpha) const;
    void drawRainbow(Affine2 const& view, Vector2 p, float height) const;
    // Rain or snow over the whole screen, fixed to the world as the camera moves.
    void drawWeather(Game const& g, bool rain, int count) const;

private:
    // The anchors the drawing operations queue with.
    static constexpr uint8_t TopLeft = Left | Top;
    static constexpr uint8_t Centred = CenterX | CenterY;
    static constexpr uint8_t BottomCentre = Bottom | CenterX;

    // White with the alpha, clamped into 0 to 1, as the top byte.
    static uint32_t white(float alpha);
    // Queues one sprite on the batcher; nothing for a missing slice.
    void queue(Affine2 const& transform, Slice const* slice, uint32_t color, Layer layer, uint8_t anchor) const;

    // One effect record of renderFX each, chosen by its kind in renderFX alone.
    void drawBulletMarkFX(FX const& fx, double age, double life, Affine2 const& view) const;
    void drawBloodSplatterFX(FX const& fx, double age, double life, Affine2 const& view) const;
    void drawBulletChipFX(FX const& fx, double age, double life, Affine2 const& view) const;
    // Bullet sprays take the hit material's tint, blood sprays the blood's and its direction.
    void drawSprayFX(FX const& fx, double age, double life, Affine2 const& view, bool blood) const;
    void drawBlastFX(FX const& fx, double age, double life, Affine2 const& view, Vector2 screenSize) const;
    void drawSmokeFX(FX const& fx, double age, double life, Affine2 const& view) const;
    void drawExplosionSmokeFX(FX const& fx, double age, double life, Affine2 const& view) const;
    void drawWhiteSmokeFX(FX const& fx, double age, double life, Affine2 const& view) const;
    void drawDustFX(FX const& fx, double age, double life, Affine2 const& view) const;
    void drawWaterRingFX(FX const& fx, double age, double life, Affine2 const& view) const;
    void drawBubbleFX(FX const& fx, double age, double life, Affine2 const& view) const;
};

// The world renderer, filled at start-up.
extern Renderer renderer;
