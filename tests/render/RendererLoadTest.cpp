/*
 * Checks the picture tables that drawing relies on: slices with their hotspot folded in, the
 * lookups by variant id, the animation tracks and the debris frames. Folding yields a separate
 * slice with a shifted trim and leaves the source alone, so the tests compare pointers to tell a
 * folded picture from a plain one. A renderer's tables are filled by load, which has to run before
 * they are read; folding itself and the bullet hole frame counts work without it.
 */
#include "Common/Screen.h"
#include "Common/TextureFont.h"
#include "game/data/Slices.h"
#include "game/render/Animations.h"
#include "game/render/Renderer.h"
#include "game/render/Variants.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(HotspotFolding, FirstFoldWinsAndRoundsHalvesAwayFromZero) {
    Renderer r;
    Slice const* source = &Slices::legacy::alien_frame_8;
    // The hotspot is rounded and added to the trim: -42.5 becomes -43 and 0.5 becomes 1. Rounding
    // halves upwards would give -42 for the first.
    Slice const* first = r.foldHotspot(source, {-42.5f, 0.5f});
    // The source has been folded already, so the new hotspot is ignored and the same slice comes
    // back.
    Slice const* again = r.foldHotspot(source, {-10, -10});
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->trimX, source->trimX - 43);
    EXPECT_EQ(first->trimY, source->trimY + 1);
    // The picture still comes from the same place in the atlas; only where it is drawn has moved.
    EXPECT_EQ(first->atlasX, source->atlasX);
    // Less than half a unit rounds to 0 in both directions, so the trim keeps its values.
    Slice const* small = r.foldHotspot(&Slices::legacy::alien_frame_9, {-0.4f, 0.4f});
    EXPECT_EQ(small->trimX, Slices::legacy::alien_frame_9.trimX);
    EXPECT_EQ(small->trimY, Slices::legacy::alien_frame_9.trimY);
    // A slice that was never folded is returned as it is, so a caller need not know whether a fold
    // exists.
    EXPECT_EQ(r.folded(&Slices::legacy::alien_frame_10), &Slices::legacy::alien_frame_10);
    EXPECT_EQ(r.foldHotspot(nullptr, {1, 1}), nullptr);
}

TEST(RendererLoad, VariantSlicesAreFoldedExceptTheClouds) {
    SpriteRenderer sprites;
    TextureFont font;
    Screen screen;
    Renderer r;
    r.load(sprites, font, screen);
    EXPECT_EQ(r.sprites, &sprites);
    // No variant up to 56 has a picture; the first one is 57, the manor below.
    for (int v = 0; v <= 56; ++v)
        EXPECT_EQ(r.variantSlices[size_t(v)], nullptr) << v;
    // The cloud's entry is the source slice itself, which shows that it was not folded.
    EXPECT_EQ(r.variantSlices[178], &Slices::legacy::cloud_frame_0);
    Slice const* manor = r.variantSlices[57];
    // The table and folded give the same pointer, so the variant uses the shared fold and not a
    // copy of its own.
    EXPECT_EQ(manor, r.folded(&Slices::legacy::manor_frame_0));
    EXPECT_EQ(manor->trimX, Slices::legacy::manor_frame_0.trimX - 256);
    EXPECT_EQ(manor->trimY, Slices::legacy::manor_frame_0.trimY - 224);
    // A shadow blob shares the fold of its variant.
    EXPECT_EQ(r.shadowBlobs[0].slice, r.variantSlices[100]);
    EXPECT_EQ(r.saucers[0], r.variantSlices[66]);
    // These tables point at the variants' slices too, so a change to one of those folds shows in
    // all its users.
    EXPECT_EQ(r.recruitSplash[1], r.variantSlices[130]);
    EXPECT_EQ(r.brainFrames[0], &Slices::legacy::brain_frame_8);
    EXPECT_EQ(r.board->trimX, Slices::legacy::board_frame_0.trimX - 203);
    EXPECT_EQ(r.debris[1].frames.size(), 9u);
    EXPECT_FLOAT_EQ(r.debris[1].scale, 0.3f);
    EXPECT_EQ(r.debrisFrameCount(DebrisKind(14)), 1);
    // An unfolded slice would come back unchanged, so a different pointer proves that load folded
    // it.
    EXPECT_NE(r.folded(&Slices::legacy::pills_frame_2), &Slices::legacy::pills_frame_2);
}

TEST(Variants, LookupsAnswerForEveryId) {
    // Pictures exist for ids from 57 to 192. The ids just outside, 56 and 193, give null and not a
    // neighbour's picture.
    EXPECT_EQ(variantSlice(0), nullptr);
    EXPECT_EQ(variantSlice(56), nullptr);
    EXPECT_EQ(variantSlice(193), nullptr);
    EXPECT_EQ(variantSlice(57), &Slices::legacy::manor_frame_0);
    EXPECT_EQ(variantSlice(192), &Slices::legacy::flagpole_shadow_frame_0);
    EXPECT_EQ(variantHotspot(192), Vector2(0, 0));
    // Hotspots may hold halves; folding this one would move the trim by -8 both ways, since -7.5
    // rounds away from zero.
    EXPECT_EQ(variantHotspot(83), Vector2(-8, -7.5f));
    // An id beyond the last picture still has a usable scale of 1.
    EXPECT_FLOAT_EQ(variantScale(200), 1.0f);
    EXPECT_FLOAT_EQ(variantScale(95), 2.0f);
    EXPECT_FLOAT_EQ(variantScale(171), 0.6f);
    EXPECT_TRUE(variantBoxes(81).empty());
    ASSERT_EQ(variantBoxes(66).size(), 1u);
    EXPECT_EQ(variantBoxes(66)[0], (Box{-191, -82, 385, 248}));
    // Two calls return the same storage, so the boxes are kept and not built anew for each call.
    EXPECT_EQ(variantBoxes(66).data(), variantBoxes(66).data());
    EXPECT_EQ(variantBoxes(64).size(), 8u);
    EXPECT_TRUE(std::ranges::equal(variantBoxes(149), variantBoxes(147)));
    // The count runs over all 256 ids, so boxes gained or lost by any variant show up even where
    // no line here names it.
    int withBoxes = 0;
    for (int v = 0; v < 256; ++v)
        withBoxes += !variantBoxes(Variant(v)).empty();
    EXPECT_EQ(withBoxes, 70);
    EXPECT_EQ(variantDestroyed(65), 188);
    // 0 stands for no such variant: 66 has no destroyed form, and the carry icon 174 has no icon
    // of its own.
    EXPECT_EQ(variantDestroyed(66), 0);
    EXPECT_EQ(variantCarryIcon(173), 174);
    EXPECT_EQ(variantCarryIcon(174), 0);
}

TEST(Animations, TracksFollowTheirDirectionSequences) {
    Animation const& walk = Animations::alienWalk;
    ASSERT_EQ(walk.tracks.size(), 16u);
    ASSERT_EQ(walk.tracks[0].frames.size(), 8u);
    // The sixth frame of this track is picture 56, so a track is not a run of consecutive picture
    // numbers.
    EXPECT_EQ(walk.tracks[0].frames[0].slice, &Slices::legacy::alien_frame_8);
    EXPECT_EQ(walk.tracks[0].frames[0].hotspot, Vector2(-18, -17));
    EXPECT_EQ(walk.tracks[0].frames[5].slice, &Slices::legacy::alien_frame_56);
    EXPECT_FLOAT_EQ(walk.scale, 0.75f);

    // Five pictures make eight frames: the walk goes from 15 through 16 to 17 and back, then
    // through 18 to 19 and back to 18.
    Slice const* robot[] = {&Slices::legacy::Robot_frame_15, &Slices::legacy::Robot_frame_16,
                            &Slices::legacy::Robot_frame_17, &Slices::legacy::Robot_frame_16,
                            &Slices::legacy::Robot_frame_15, &Slices::legacy::Robot_frame_18,
                            &Slices::legacy::Robot_frame_19, &Slices::legacy::Robot_frame_18};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Animations::robotWalk.tracks[7].frames[size_t(i)].slice, robot[i]);

    Animation::Track const& wade = Animations::recruitWade.tracks[6];
    EXPECT_EQ(wade.frameRate, 5);
    EXPECT_EQ(wade.frames[0].slice, &Slices::legacy::recruit_frame_40);
    EXPECT_EQ(wade.frames[6].slice, &Slices::legacy::recruit_frame_44);
    EXPECT_EQ(Animations::recruitWalk.tracks[0].frames[0].hotspot, Vector2(-32, -32));
    EXPECT_EQ(Animations::recruitSwim.tracks[0].frames[0].hotspot, Vector2(-18, -16));

    for (Animation const* single : {&Animations::tombstone1, &Animations::tombstone2, &Animations::grenade}) {
        EXPECT_EQ(single->directions, 1);
        EXPECT_EQ(single->tracks.size(), 1u);
        // These animations play once and stop, and need just one track because they look the same
        // from every direction.
        EXPECT_FALSE(single->tracks[0].loop);
    }
    EXPECT_EQ(Animations::grenade.tracks[0].frames.size(), 25u);
}

TEST(Animations, EveryRecordHasItsDirectionsScaleFramesRateAndLoop) {
    struct Row {
        char const* name;
        // A reference, so the table looks at the animations themselves and copies no tracks.
        Animation const& a;
        uint8_t directions;
        float scale;
        size_t frames;
        int32_t rate;
        bool loop;
    } const rows[] = {
        {"alienStand", Animations::alienStand, 16, 0.75f, 1, 15, true},
        {"alienWalk", Animations::alienWalk, 16, 0.75f, 8, 15, true},
        {"recruitStand", Animations::recruitStand, 8, 0.75f, 1, 10, true},
        {"recruitSwim", Animations::recruitSwim, 8, 0.75f, 1, 10, true},
        {"recruitWade", Animations::recruitWade, 8, 0.75f, 8, 5, true},
        {"recruitWadeStand", Animations::recruitWadeStand, 8, 0.75f, 1, 10, true},
        {"recruitWalk", Animations::recruitWalk, 8, 0.75f, 8, 10, true},
        {"robotStand", Animations::robotStand, 8, 1.0f, 1, 8, true},
        {"robotWalk", Animations::robotWalk, 8, 1.0f, 8, 8, true},
        {"sheepStand", Animations::sheepStand, 8, 1.0f, 1, 8, true},
        {"sheepWalk", Animations::sheepWalk, 8, 1.0f, 8, 8, true},
        {"tombstone1", Animations::tombstone1, 1, 1.0f, 10, 10, false},
        {"tombstone2", Animations::tombstone2, 1, 1.0f, 9, 10, false},
        {"grenade", Animations::grenade, 1, 1.0f, 25, 10, false},
        {"car01", Animations::car01, 16, 1.0f, 1, 1, false},
        {"car02", Animations::car02, 16, 1.0f, 1, 1, false},
        {"tank", Animations::tank, 16, 1.0f, 1, 1, false},
        {"tankTurret", Animations::tankTurret, 16, 1.0f, 1, 1, false},
        {"rocket", Animations::rocket, 16, 1.0f, 1, 1, false},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.a.directions, r.directions);
        EXPECT_FLOAT_EQ(r.a.scale, r.scale);
        // The number of tracks has to equal the directions, because a direction's index picks the
        // track.
        ASSERT_EQ(r.a.tracks.size(), size_t(r.directions));
        // Every direction must have the same number of frames, rate and loop, not just the first.
        for (Animation::Track const& t : r.a.tracks) {
            EXPECT_EQ(t.frames.size(), r.frames);
            EXPECT_EQ(t.frameRate, r.rate);
            EXPECT_EQ(t.loop, r.loop);
        }
    }
    // Standing is the first frame of the walk, direction by direction.
    for (size_t d = 0; d < 8; ++d) {
        // Sharing the picture means that a figure does not jump when it stops on the first frame
        // of its walk.
        EXPECT_EQ(Animations::recruitStand.tracks[d].frames[0].slice,
                  Animations::recruitWalk.tracks[d].frames[0].slice);
        EXPECT_EQ(Animations::recruitWadeStand.tracks[d].frames[0].slice,
                  Animations::recruitWade.tracks[d].frames[0].slice);
        EXPECT_EQ(Animations::robotStand.tracks[d].frames[0].slice, Animations::robotWalk.tracks[d].frames[0].slice);
        EXPECT_EQ(Animations::sheepStand.tracks[d].frames[0].slice, Animations::sheepWalk.tracks[d].frames[0].slice);
    }
}

TEST(RendererLoad, EveryDebrisKindHoldsItsOwnFoldedFramesAndScale) {
    SpriteRenderer sprites;
    TextureFont font;
    Screen screen;
    Renderer r;
    r.load(sprites, font, screen);
    using namespace Slices::legacy;
    // The rows follow the numbers of DebrisKind, since the row's index is used as the kind; a new
    // kind needs its row in the same place.
    struct Row {
        Slice const* first;
        size_t frames;
        float scale;
    } const rows[] = {
        {&alien_gibs_frame_0, 10, 1.0f},         {&brain_gibs_frame_0, 9, 0.3f},
        {&sheep_gibs_frame_0, 8, 1.0f},          {&furball_debris_frame_0, 5, 1.0f},
        {&building_debris_frame_0, 11, 1.0f},    {&car_debris_frame_0, 4, 1.0f},
        {&tank_debris_frame_0, 11, 1.0f},        {&robot_debris_frame_0, 6, 1.0f},
        {&saucer_debris_frame_0, 8, 1.0f},       {&saucer_gold_debris_frame_0, 7, 1.0f},
        {&laser_turret_debris_frame_0, 8, 1.0f}, {&terrain_debris_grass_frame_0, 4, 1.0f},
        {&terrain_debris_sand_frame_0, 4, 1.0f}, {&terrain_debris_snow_frame_0, 4, 1.0f},
        {&water_floating_01_frame_0, 1, 1.0f},
    };
    // Checked first, because the loop uses one index for both arrays and would run past the
    // shorter one.
    ASSERT_EQ(std::size(rows), r.debris.size());
    for (size_t k = 0; k < std::size(rows); ++k) {
        SCOPED_TRACE(k);
        Renderer::DebrisFrames const& kind = r.debris[k];
        EXPECT_EQ(r.debrisFrameCount(DebrisKind(k)), int(rows[k].frames));
        ASSERT_EQ(kind.frames.size(), rows[k].frames);
        // Hotspots are looked up beside the frames, so there has to be one for each.
        EXPECT_EQ(kind.hotspots.size(), rows[k].frames);
        EXPECT_FLOAT_EQ(kind.scale, rows[k].scale);
        // This alone would pass for an unfolded slice too, as folded then returns the source. The
        // next check rules that out.
        EXPECT_EQ(kind.frames[0], r.folded(rows[k].first));
        EXPECT_NE(kind.frames[0], rows[k].first);
    }
}

// A laser scorch is one picture; an acid puddle runs through six.
TEST(RendererLoad, BulletHolesHaveOneFrameOrSixForAcid) {
    // The renderer is never loaded, so these counts do not depend on the frame tables being
    // filled.
    Renderer const r;
    EXPECT_EQ(r.bulletHoleFrames(1), 1);
    EXPECT_EQ(r.bulletHoleFrames(2), 1);
    EXPECT_EQ(r.bulletHoleFrames(3), 6);
}
