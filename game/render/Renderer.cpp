/*
 * Gathers pointers to the atlas slices the game draws and replaces many of them with copies whose
 * trim already contains the hotspot. load fills the single slices and frame lists with source
 * slices, lets loadDebris build the debris sets, and ends with foldHotspots, which makes the
 * copies. They live in foldedSlices, keyed by the source slice, so one source has one copy however
 * many lists use it. folded finds such a copy later for code that has only the source pointer.
 */
#include "game/render/Renderer.h"

#include "game/data/Slices.h"
#include "game/data/VariantTable.h"
#include "game/render/Variants.h"

#include <cmath>

Renderer renderer;

namespace {

struct DebrisTable {
    std::vector<Slice const*> frames;
    float scale;
};

// Rounds half away from zero, as the art's hotspots were measured.
int32_t roundHotspot(float h) { return int32_t(std::trunc(h + std::copysign(0.49999997f, h))); }

// N is deduced from the array, so no count has to be kept beside a list. The vector is a copy,
// which lets folding replace its entries while the static list keeps the sources.
template <size_t N>
std::vector<Slice const*> frames(Slice const* const (&list)[N]) {
    return std::vector<Slice const*>(list, list + N);
}

// The hotspot the atlas drew the slice with.
Vector2 drawnHotspot(Slice const* s) {
    SliceHotspot h = Slices::hotspot(s);
    return {h.x, h.y};
}

// Gives one hotspot per frame in the same order, so index i means the same frame in both lists.
// Call it while the list still holds source slices, before folding replaces them.
std::vector<Vector2> drawnHotspots(std::vector<Slice const*> const& frames) {
    std::vector<Vector2> hotspots;
    for (Slice const* s : frames)
        hotspots.push_back(drawnHotspot(s));
    return hotspots;
}

}

// The three arguments are kept by address and not owned, so they must outlive the drawing that
// uses them. A repeated call starts again from the source slices; foldHotspots then finds their
// copies in foldedSlices and reuses them instead of adding the hotspots twice.
void Renderer::load(SpriteRenderer& spriteBatcher, TextureFont& font, Screen const& screenFit) {
    using namespace Slices;
    sprites = &spriteBatcher;
    comicFont = &font;
    screen = &screenFit;
    bulletHole = &fx::bullet_hole_1;
    bulletChip = &fx::bullet_debris_1;
    explosions = {&fx::explosion_01_boom, &fx::explosion_02_crash, &fx::explosion_03_bang, &fx::explosion_04_destroy,
                  &fx::explosion_05_splat};
    smoke = &fx::smoke04;
    whiteSmoke = &fx::smoke04white;
    whiteSquare = &ui::white16;
    waterCircle = &fx::water_circle_1;
    laserShot = &legacy::laser_shot_frame_0;
    crate = &legacy::crate_frame_0;
    grenadeIcon = &redo::icon_grenade;
    bullet = &redo::bullet;
    bulletShadow = &redo::bullet_blob;
    saucers = {&legacy::saucer_frame_0, &legacy::saucer_wreck_frame_0, &legacy::saucer_gold_frame_0,
               &legacy::saucer_gold_wreck_frame_0};
    raft = &legacy::raft_frame_0;
    laserTurret = {&legacy::laser_turret_frame_0, &legacy::laser_turret_frame_1};
    bulb = {&legacy::bulb_frame_0, &legacy::bulb_frame_1};
    mineIndicator = &legacy::mine_indicator_frame_0;
    stillRecruit = &legacy::recruit_blue_frame_0;
    board = &legacy::board_frame_0;
    sonicBoom = &legacy::sonic_boom_frame_0;
    acidSpitProjectile = &legacy::acid_spit_projectile_frame_0;

    static Slice const* const teleports[] = {
        &legacy::teleport_frame_0, &legacy::teleport_frame_1, &legacy::teleport_frame_2,  &legacy::teleport_frame_3,
        &legacy::teleport_frame_4, &legacy::teleport_frame_5, &legacy::teleport_frame_6,  &legacy::teleport_frame_7,
        &legacy::teleport_frame_8, &legacy::teleport_frame_9, &legacy::teleport_frame_10, &legacy::teleport_frame_11,
        &legacy::teleport_frame_12};
    teleportFrames = frames(teleports);
    // foldHotspots takes the offset for teleportFrames[i] from entry i. These values stay
    // unrounded, while the fold adds them rounded to whole numbers.
    teleportHotspots = drawnHotspots(teleportFrames);
    static Slice const* const checkpoints[] = {
        &legacy::pathmark_frame_0,  &legacy::pathmark_frame_1, &legacy::pathmark_frame_2,  &legacy::pathmark_frame_3,
        &legacy::pathmark_frame_4,  &legacy::pathmark_frame_5, &legacy::pathmark_frame_6,  &legacy::pathmark_frame_7,
        &legacy::pathmark_frame_8,  &legacy::pathmark_frame_9, &legacy::pathmark_frame_10, &legacy::pathmark_frame_11,
        &legacy::pathmark_frame_12, &legacy::pathmark_frame_13};
    checkpointFrames = frames(checkpoints);
    static Slice const* const furBalls[] = {&legacy::furball_frame_0, &legacy::furball_frame_1,
                                            &legacy::furball_frame_2, &legacy::furball_frame_3};
    furBallFrames = frames(furBalls);
    static Slice const* const flashes[] = {&legacy::muzzle_flash_frame_0, &legacy::muzzle_flash_frame_1,
                                           &legacy::muzzle_flash_frame_2, &legacy::muzzle_flash_frame_3};
    muzzleFlashFrames = frames(flashes);
    muzzleFlashHotspots = drawnHotspots(muzzleFlashFrames);
    static Slice const* const ranks[] = {&legacy::ranks_frame_0, &legacy::ranks_frame_1, &legacy::ranks_frame_2,
                                         &legacy::ranks_frame_3, &legacy::ranks_frame_4, &legacy::ranks_frame_5,
                                         &legacy::ranks_frame_6};
    rankBadges = frames(ranks);

    shadowBlobs = {{{&legacy::blob_recruit_frame_0, {1.5f, 1.5f}},
                    {&legacy::blob_alien_frame_0, {1.2f, 1.1f}},
                    {&legacy::blob_sheep_frame_0, {1.5f, 1.5f}},
                    {&legacy::blob_robot_frame_0, {2.0f, 2.0f}},
                    {&legacy::blob_brain_frame_0, {1.0f, 1.0f}},
                    {&legacy::blob_vehicle_frame_0, {1.8f, 1.9f}},
                    {&legacy::blob_tank_frame_0, {1.7f, 2.6f}},
                    {&legacy::blob_rocket_frame_0, {1.0f, 1.0f}},
                    {&legacy::blob_plane_frame_0, {1.0f, 1.0f}},
                    {&legacy::blob_tombstone_frame_0, {1.5f, 1.5f}},
                    {&legacy::blob_grenade_frame_0, {1.0f, 1.0f}},
                    {&legacy::blob_laser_frame_0, {0.6f, 0.6f}},
                    {&legacy::blob_debris_frame_0, {0.7f, 0.9f}}}};
    loadDebris();
    recruitSplash = {&legacy::water_splash_recruit_frame_0, &legacy::water_splash_recruit_frame_1};
    Slice const* const brains[] = {
        &legacy::brain_frame_0,  &legacy::brain_frame_1,  &legacy::brain_frame_2,  &legacy::brain_frame_3,
        &legacy::brain_frame_4,  &legacy::brain_frame_5,  &legacy::brain_frame_6,  &legacy::brain_frame_7,
        &legacy::brain_frame_8,  &legacy::brain_frame_9,  &legacy::brain_frame_10, &legacy::brain_frame_11,
        &legacy::brain_frame_12, &legacy::brain_frame_13, &legacy::brain_frame_14, &legacy::brain_frame_15};
    // Shifts the list by half its length: index 0 takes frame 8, index 7 takes frame 15, and index
    // 8 wraps round to frame 0.
    for (int d = 0; d < 16; ++d)
        brainFrames[size_t(d)] = brains[(d + 8) % 16];
    bubbleSet = {&legacy::bubble_out_frame_0,    &legacy::bubble_inside_frame_0,
                 &legacy::bubble_bottom_frame_0, &legacy::bubble_left_bottom_frame_0,
                 &legacy::bubble_left_frame_0,   &legacy::bubble_left_top_frame_0,
                 &legacy::bubble_top_frame_0,    &legacy::bubble_right_top_frame_0,
                 &legacy::bubble_right_frame_0,  &legacy::bubble_right_bottom_frame_0};
    // Like bubbleSet, this goes by position: the inside, then edges and corners clockwise from the
    // bottom. It has no outline slice, so each piece sits one place earlier: the bottom edge is
    // entry 1 here and entry 2 there.
    captionSet = {
        &legacy::caption_inside_frame_0,    &legacy::caption_bottom_frame_0,   &legacy::caption_left_bottom_frame_0,
        &legacy::caption_left_frame_0,      &legacy::caption_left_top_frame_0, &legacy::caption_top_frame_0,
        &legacy::caption_right_top_frame_0, &legacy::caption_right_frame_0,    &legacy::caption_right_bottom_frame_0};
    bulletSprayFrames = {&fx::bullet_spray_1, &fx::bullet_spray_2, &fx::bullet_spray_3, &fx::bullet_spray_4};
    bloodSplatterFrames = {&fx::blood_splatter_big_1, &fx::blood_splatter_big_2, &fx::blood_splatter_big_3,
                           &fx::blood_splatter_big_4, &fx::blood_splatter_big_5, &fx::blood_splatter_big_6,
                           &fx::blood_splatter_big_7};
    // Comes last because it reads the pointers set above, debris included, and overwrites them
    // with copies. Lists it does not touch, such as brainFrames and rankBadges, keep their source
    // slices.
    foldHotspots();
}

// Fills debris so that the DebrisKind value is the index; the numbers after the rows are those
// values. Nothing but its position ties a row to its kind, so the rows can't be reordered alone.
void Renderer::loadDebris() {
    // Built on the first call and reused by later ones. A row left out at the end would become an
    // empty frame list with scale 0.
    static DebrisTable const tables[DebrisKindCount] = {
        {{&Slices::legacy::alien_gibs_frame_0, &Slices::legacy::alien_gibs_frame_1, &Slices::legacy::alien_gibs_frame_2,
          &Slices::legacy::alien_gibs_frame_3, &Slices::legacy::alien_gibs_frame_4, &Slices::legacy::alien_gibs_frame_5,
          &Slices::legacy::alien_gibs_frame_6, &Slices::legacy::alien_gibs_frame_7, &Slices::legacy::alien_gibs_frame_8,
          &Slices::legacy::alien_gibs_frame_9},
         1.0f}, // 0 alien_gibs
        {{&Slices::legacy::brain_gibs_frame_0, &Slices::legacy::brain_gibs_frame_1, &Slices::legacy::brain_gibs_frame_2,
          &Slices::legacy::brain_gibs_frame_3, &Slices::legacy::brain_gibs_frame_4, &Slices::legacy::brain_gibs_frame_5,
          &Slices::legacy::brain_gibs_frame_6, &Slices::legacy::brain_gibs_frame_7,
          &Slices::legacy::brain_gibs_frame_8},
         0.3f}, // 1 brain_gibs
        {{&Slices::legacy::sheep_gibs_frame_0, &Slices::legacy::sheep_gibs_frame_1, &Slices::legacy::sheep_gibs_frame_2,
          &Slices::legacy::sheep_gibs_frame_3, &Slices::legacy::sheep_gibs_frame_4, &Slices::legacy::sheep_gibs_frame_5,
          &Slices::legacy::sheep_gibs_frame_6, &Slices::legacy::sheep_gibs_frame_7},
         1.0f}, // 2 sheep_gibs
        {{&Slices::legacy::furball_debris_frame_0, &Slices::legacy::furball_debris_frame_1,
          &Slices::legacy::furball_debris_frame_2, &Slices::legacy::furball_debris_frame_3,
          &Slices::legacy::furball_debris_frame_4},
         1.0f}, // 3 furball_debris
        {{&Slices::legacy::building_debris_frame_0, &Slices::legacy::building_debris_frame_1,
          &Slices::legacy::building_debris_frame_2, &Slices::legacy::building_debris_frame_3,
          &Slices::legacy::building_debris_frame_4, &Slices::legacy::building_debris_frame_5,
          &Slices::legacy::building_debris_frame_6, &Slices::legacy::building_debris_frame_7,
          &Slices::legacy::building_debris_frame_8, &Slices::legacy::building_debris_frame_9,
          &Slices::legacy::building_debris_frame_10},
         1.0f}, // 4 building_debris
        {{&Slices::legacy::car_debris_frame_0, &Slices::legacy::car_debris_frame_1, &Slices::legacy::car_debris_frame_2,
          &Slices::legacy::car_debris_frame_3},
         1.0f}, // 5 car_debris
        {{&Slices::legacy::tank_debris_frame_0, &Slices::legacy::tank_debris_frame_1,
          &Slices::legacy::tank_debris_frame_2, &Slices::legacy::tank_debris_frame_3,
          &Slices::legacy::tank_debris_frame_4, &Slices::legacy::tank_debris_frame_5,
          &Slices::legacy::tank_debris_frame_6, &Slices::legacy::tank_debris_frame_7,
          &Slices::legacy::tank_debris_frame_8, &Slices::legacy::tank_debris_frame_9,
          &Slices::legacy::tank_debris_frame_10},
         1.0f}, // 6 tank_debris
        {{&Slices::legacy::robot_debris_frame_0, &Slices::legacy::robot_debris_frame_1,
          &Slices::legacy::robot_debris_frame_2, &Slices::legacy::robot_debris_frame_3,
          &Slices::legacy::robot_debris_frame_4, &Slices::legacy::robot_debris_frame_5},
         1.0f}, // 7 robot_debris
        {{&Slices::legacy::saucer_debris_frame_0, &Slices::legacy::saucer_debris_frame_1,
          &Slices::legacy::saucer_debris_frame_2, &Slices::legacy::saucer_debris_frame_3,
          &Slices::legacy::saucer_debris_frame_4, &Slices::legacy::saucer_debris_frame_5,
          &Slices::legacy::saucer_debris_frame_6, &Slices::legacy::saucer_debris_frame_7},
         1.0f}, // 8 saucer_debris
        {{&Slices::legacy::saucer_gold_debris_frame_0, &Slices::legacy::saucer_gold_debris_frame_1,
          &Slices::legacy::saucer_gold_debris_frame_2, &Slices::legacy::saucer_gold_debris_frame_3,
          &Slices::legacy::saucer_gold_debris_frame_4, &Slices::legacy::saucer_gold_debris_frame_5,
          &Slices::legacy::saucer_gold_debris_frame_6},
         1.0f}, // 9 saucer_gold_debris
        {{&Slices::legacy::laser_turret_debris_frame_0, &Slices::legacy::laser_turret_debris_frame_1,
          &Slices::legacy::laser_turret_debris_frame_2, &Slices::legacy::laser_turret_debris_frame_3,
          &Slices::legacy::laser_turret_debris_frame_4, &Slices::legacy::laser_turret_debris_frame_5,
          &Slices::legacy::laser_turret_debris_frame_6, &Slices::legacy::laser_turret_debris_frame_7},
         1.0f}, // 10 laser_turret_debris
        {{&Slices::legacy::terrain_debris_grass_frame_0, &Slices::legacy::terrain_debris_grass_frame_1,
          &Slices::legacy::terrain_debris_grass_frame_2, &Slices::legacy::terrain_debris_grass_frame_3},
         1.0f}, // 11 terrain_debris_grass
        {{&Slices::legacy::terrain_debris_sand_frame_0, &Slices::legacy::terrain_debris_sand_frame_1,
          &Slices::legacy::terrain_debris_sand_frame_2, &Slices::legacy::terrain_debris_sand_frame_3},
         1.0f}, // 12 terrain_debris_sand
        {{&Slices::legacy::terrain_debris_snow_frame_0, &Slices::legacy::terrain_debris_snow_frame_1,
          &Slices::legacy::terrain_debris_snow_frame_2, &Slices::legacy::terrain_debris_snow_frame_3},
         1.0f},                                               // 13 terrain_debris_snow
        {{&Slices::legacy::water_floating_01_frame_0}, 1.0f}, // 14 water_floating_01
    };
    // Each kind gets its own copy of the frame list, so folding leaves the table's source slices
    // alone. The scale is 1 for all kinds but brain_gibs, which has 0.3.
    for (int k = 0; k < DebrisKindCount; ++k)
        debris[size_t(k)] = {tables[k].frames, drawnHotspots(tables[k].frames), tables[k].scale};
}

// The variant loop must run first: it puts its slices into foldedSlices, where the shadow, saucer
// and splash loops only look them up. Run this once per load, because a second run alone would
// pass the teleport copies in as new sources and add their hotspots again.
void Renderer::foldHotspots() {
    using namespace Slices;
    for (int v = 0; v < VariantCount; ++v) {
        Slice const* s = variantSlice(Variant(v));
        // The two clouds are drawn centred, not by their hotspot.
        if (v != Variants::Cloud1 && v != Variants::Cloud2)
            s = foldHotspot(s, variantHotspot(Variant(v)));
        variantSlices[size_t(v)] = s;
    }
    // The lookup adds nothing: a blob that has no copy by now keeps its source slice.
    for (ShadowBlob& blob : shadowBlobs)
        blob.slice = folded(blob.slice);
    for (Slice const*& s : saucers)
        s = folded(s);
    for (Slice const*& s : recruitSplash)
        s = folded(s);
    // Steps through frames and hotspots together; loadDebris made them equally long, so i is valid
    // in both. The length differs per kind, from 1 for water_floating_01 to 11 for building_debris
    // and tank_debris.
    for (DebrisFrames& kind : debris)
        for (size_t i = 0; i < kind.frames.size(); ++i)
            kind.frames[i] = foldHotspot(kind.frames[i], kind.hotspots[i]);
    for (size_t i = 0; i < teleportFrames.size(); ++i)
        teleportFrames[i] = foldHotspot(teleportFrames[i], teleportHotspots[i]);
    for (size_t i = 0; i < muzzleFlashFrames.size(); ++i)
        muzzleFlashFrames[i] = foldHotspot(muzzleFlashFrames[i], muzzleFlashHotspots[i]);
    // For slices folded by the hotspot the atlas gives them. Pass source slices only: a copy has
    // another address and would be entered as a new slice.
    auto fold = [this](Slice const* s) { return foldHotspot(s, drawnHotspot(s)); };
    for (Slice const*& s : checkpointFrames)
        s = fold(s);

    static Slice const* const pictures[] = {
        &legacy::board_pictures_frame_0, &legacy::board_pictures_frame_1, &legacy::board_pictures_frame_2,
        &legacy::board_pictures_frame_3, &legacy::board_pictures_frame_4, &legacy::board_pictures_frame_5,
        &legacy::board_pictures_frame_6, &legacy::board_pictures_frame_7, &legacy::board_pictures_frame_8,
        &legacy::board_pictures_frame_9, &legacy::board_pictures_frame_10};
    // The list grows by push_back, so without the clear a second load would leave 22 pictures in
    // place of 11.
    boardPictures.clear();
    for (Slice const* s : pictures)
        boardPictures.push_back(fold(s));

    static Slice const* const smokes[] = {&legacy::teleport_smoke_frame_0, &legacy::teleport_smoke_frame_1,
                                          &legacy::teleport_smoke_frame_2};
    teleportSmokeFrames = frames(smokes);
    // Taken before the loop below puts copies into the list. The loop replaces entries in place,
    // so hotspot i still belongs to frame i afterwards.
    teleportSmokeHotspots = drawnHotspots(teleportSmokeFrames);
    for (Slice const*& s : teleportSmokeFrames)
        s = fold(s);

    static Slice const* const spits[] = {&legacy::acid_spit_frame_0, &legacy::acid_spit_frame_1,
                                         &legacy::acid_spit_frame_2, &legacy::acid_spit_frame_3,
                                         &legacy::acid_spit_frame_4, &legacy::acid_spit_frame_5};
    acidSpitFrames = frames(spits);
    acidSpitHotspots = drawnHotspots(acidSpitFrames);
    for (Slice const*& s : acidSpitFrames)
        s = fold(s);

    // load has just set these single slices to their sources, so each is folded from a source
    // pointer. The two frames of laserTurret and of bulb are folded separately, each by its own
    // hotspot.
    sonicBoom = fold(sonicBoom);
    board = fold(board);
    stillRecruit = fold(stillRecruit);
    laserTurret[0] = fold(laserTurret[0]);
    laserTurret[1] = fold(laserTurret[1]);
    bulb[0] = fold(bulb[0]);
    bulb[1] = fold(bulb[1]);
    raft = fold(raft);
    mineIndicator = fold(mineIndicator);
    rainbow = fold(&legacy::rainbow_frame_0);
    crate = fold(crate);

    // Pickups look their pictures up with folded when they are created.
    for (Slice const* s :
         {&legacy::money_frame_0, &legacy::hint_frame_0, &legacy::rank_boost_frame_0, &legacy::pills_frame_0,
          &legacy::pills_frame_1, &legacy::pills_frame_2, &legacy::pills_frame_3})
        fold(s);
}

// Makes the copy on the first request for a slice and hands back the same copy after that. The
// first hotspot wins: once a variant's slice was folded with variantHotspot, a later call with the
// drawn hotspot changes nothing.
Slice const* Renderer::foldHotspot(Slice const* s, Vector2 hotspot) {
    if (!s)
        return nullptr;
    auto [entry, inserted] = foldedSlices.try_emplace(s, *s);
    if (inserted) {
        // Adds to the trim the slice already has: trimX 4 with a hotspot of 12.5 becomes 4 + 13 =
        // 17. Outside the inserted branch this would move the picture further on each call.
        entry->second.trimX += roundHotspot(hotspot.x);
        entry->second.trimY += roundHotspot(hotspot.y);
    }
    // Lists and members keep this pointer, so foldedSlices must hold its elements at fixed
    // addresses and may not be cleared while they are in use.
    return &entry->second;
}

// Looks up without making a copy, so it is useful only after foldHotspots. A slice that has none
// comes back unchanged, and so does null, which foldHotspot never enters as a key.
Slice const* Renderer::folded(Slice const* s) const {
    auto found = foldedSlices.find(s);
    return found == foldedSlices.end() ? s : &found->second;
}

int Renderer::debrisFrameCount(DebrisKind kind) const {
    size_t k = size_t(kind);
    // A kind outside the table counts as having no frames. The cast turns a negative value into a
    // huge index, so this one comparison covers both ends.
    return k < debris.size() ? int(debris[k].frames.size()) : 0;
}
