/*
 * Builds the frame tables for the game's figures, vehicles and projectiles as globals that are
 * filled in by function calls at start-up. Each definition hands make() its slices as nested
 * lists, one inner list per direction; make() turns each list into a track and sends each slice
 * through frame(), which pairs it with its hotspot. The results point into the Slices data and own
 * no pictures. No time or heading is handled here, so the order of tracks and of frames within
 * them is what the drawing code depends on. The table at the end reaches the same objects by
 * index.
 */
#include "game/render/Animations.h"

#include "game/data/Slices.h"

#include <initializer_list>

namespace {

// Every frame carries the hotspot the atlas was drawn with.
Animation::Frame frame(Slice const& slice) {
    // The slice's address goes to the lookup here and is also kept in the frame below, so the
    // argument must be an object that outlives the animation, as the static slices do. A temporary
    // or local copy would leave the frame with a dangling pointer. The call runs while globals are
    // being initialised, so the data it reads has to be ready by then.
    SliceHotspot h = Slices::hotspot(&slice);
    // The braces fill Frame in member order, slice first and hotspot second, so reordering that
    // struct's fields breaks this line. The hotspot is passed on as looked up: the animation's
    // scale is not applied to it, which matters to whoever draws the ones built with 0.75.
    return {&slice, {h.x, h.y}};
}

// Each inner list becomes one track, in the order given, and its position in the outer list is the
// track index. The directions value is stored without being compared to the number of lists, so a
// caller must keep the two equal: 16 goes with sixteen lists, 8 with eight, 1 with one. Rate and
// loop are given once and copied into every track, so the directions of one animation cannot
// differ in timing. The lists may be temporaries, because only the slice pointers in them are
// kept.
Animation make(uint8_t directions, float scale, int32_t frameRate, bool loop,
               std::initializer_list<std::initializer_list<Slice const*>> tracks) {
    Animation animation;
    animation.directions = directions;
    animation.scale = scale;
    // Tracks are appended in list order with no sorting, so swapping two inner lists in a
    // definition swaps the pictures of two directions. An empty inner list would still add a
    // track, one with no frames, which keeps the later indices in step but leaves nothing to draw
    // for that direction.
    for (auto const& slices : tracks) {
        Animation::Track track;
        track.frameRate = frameRate;
        track.loop = loop;
        // Repeated slices are kept as separate frames. The walk cycles depend on this: the first
        // alienWalk track lists eight entries but only five different slices, and it must come out
        // eight frames long for the middle pose to show between the steps. Each pointer is
        // dereferenced, so a null entry is not allowed.
        for (Slice const* s : slices)
            track.frames.push_back(frame(*s));
        // Moving hands the frame vector over without copying it. The emptied track is not used
        // again, since the next pass of the loop declares a fresh one and sets its rate and loop
        // flag anew.
        animation.tracks.push_back(std::move(track));
    }
    return animation;
}

}

namespace Animations {

// Track i shows frame (i + 8) % 16: track 0 has frame 8, track 7 has frame 15, track 8 wraps round
// to frame 0 and track 15 ends on frame 7. The same half-set offset is used by the other
// 16-direction animations here, so one heading gives one index for all of them. These are also the
// opening frames of the alienWalk tracks, which lets a figure stop or start on the same picture.
// With one frame per track, the rate has nothing to advance.
Animation alienStand = make(16, 0.75f, 15, true,
                            {
                                {&Slices::legacy::alien_frame_8},
                                {&Slices::legacy::alien_frame_9},
                                {&Slices::legacy::alien_frame_10},
                                {&Slices::legacy::alien_frame_11},
                                {&Slices::legacy::alien_frame_12},
                                {&Slices::legacy::alien_frame_13},
                                {&Slices::legacy::alien_frame_14},
                                {&Slices::legacy::alien_frame_15},
                                {&Slices::legacy::alien_frame_0},
                                {&Slices::legacy::alien_frame_1},
                                {&Slices::legacy::alien_frame_2},
                                {&Slices::legacy::alien_frame_3},
                                {&Slices::legacy::alien_frame_4},
                                {&Slices::legacy::alien_frame_5},
                                {&Slices::legacy::alien_frame_6},
                                {&Slices::legacy::alien_frame_7},
                            });

// With b = (track + 8) % 16, each track plays b, b+16, b+32, b+16, b, b+48, b+64, b+48. Track 0
// has b = 8 and so runs 8, 24, 40, 24, 8, 56, 72, 56; track 8 has b = 0 and runs 0, 16, 32, 16, 0,
// 48, 64, 48. The atlas frames are thus grouped by pose, sixteen directions to a pose, and five
// poses use up frames 0 to 79. The cycle swings to one side, returns through the neutral pose and
// swings to the other, and the last entry leads back into the first without a jump.
Animation alienWalk =
    make(16, 0.75f, 15, true,
         {
             {&Slices::legacy::alien_frame_8, &Slices::legacy::alien_frame_24, &Slices::legacy::alien_frame_40,
              &Slices::legacy::alien_frame_24, &Slices::legacy::alien_frame_8, &Slices::legacy::alien_frame_56,
              &Slices::legacy::alien_frame_72, &Slices::legacy::alien_frame_56},
             {&Slices::legacy::alien_frame_9, &Slices::legacy::alien_frame_25, &Slices::legacy::alien_frame_41,
              &Slices::legacy::alien_frame_25, &Slices::legacy::alien_frame_9, &Slices::legacy::alien_frame_57,
              &Slices::legacy::alien_frame_73, &Slices::legacy::alien_frame_57},
             {&Slices::legacy::alien_frame_10, &Slices::legacy::alien_frame_26, &Slices::legacy::alien_frame_42,
              &Slices::legacy::alien_frame_26, &Slices::legacy::alien_frame_10, &Slices::legacy::alien_frame_58,
              &Slices::legacy::alien_frame_74, &Slices::legacy::alien_frame_58},
             {&Slices::legacy::alien_frame_11, &Slices::legacy::alien_frame_27, &Slices::legacy::alien_frame_43,
              &Slices::legacy::alien_frame_27, &Slices::legacy::alien_frame_11, &Slices::legacy::alien_frame_59,
              &Slices::legacy::alien_frame_75, &Slices::legacy::alien_frame_59},
             {&Slices::legacy::alien_frame_12, &Slices::legacy::alien_frame_28, &Slices::legacy::alien_frame_44,
              &Slices::legacy::alien_frame_28, &Slices::legacy::alien_frame_12, &Slices::legacy::alien_frame_60,
              &Slices::legacy::alien_frame_76, &Slices::legacy::alien_frame_60},
             {&Slices::legacy::alien_frame_13, &Slices::legacy::alien_frame_29, &Slices::legacy::alien_frame_45,
              &Slices::legacy::alien_frame_29, &Slices::legacy::alien_frame_13, &Slices::legacy::alien_frame_61,
              &Slices::legacy::alien_frame_77, &Slices::legacy::alien_frame_61},
             {&Slices::legacy::alien_frame_14, &Slices::legacy::alien_frame_30, &Slices::legacy::alien_frame_46,
              &Slices::legacy::alien_frame_30, &Slices::legacy::alien_frame_14, &Slices::legacy::alien_frame_62,
              &Slices::legacy::alien_frame_78, &Slices::legacy::alien_frame_62},
             {&Slices::legacy::alien_frame_15, &Slices::legacy::alien_frame_31, &Slices::legacy::alien_frame_47,
              &Slices::legacy::alien_frame_31, &Slices::legacy::alien_frame_15, &Slices::legacy::alien_frame_63,
              &Slices::legacy::alien_frame_79, &Slices::legacy::alien_frame_63},
             {&Slices::legacy::alien_frame_0, &Slices::legacy::alien_frame_16, &Slices::legacy::alien_frame_32,
              &Slices::legacy::alien_frame_16, &Slices::legacy::alien_frame_0, &Slices::legacy::alien_frame_48,
              &Slices::legacy::alien_frame_64, &Slices::legacy::alien_frame_48},
             {&Slices::legacy::alien_frame_1, &Slices::legacy::alien_frame_17, &Slices::legacy::alien_frame_33,
              &Slices::legacy::alien_frame_17, &Slices::legacy::alien_frame_1, &Slices::legacy::alien_frame_49,
              &Slices::legacy::alien_frame_65, &Slices::legacy::alien_frame_49},
             {&Slices::legacy::alien_frame_2, &Slices::legacy::alien_frame_18, &Slices::legacy::alien_frame_34,
              &Slices::legacy::alien_frame_18, &Slices::legacy::alien_frame_2, &Slices::legacy::alien_frame_50,
              &Slices::legacy::alien_frame_66, &Slices::legacy::alien_frame_50},
             {&Slices::legacy::alien_frame_3, &Slices::legacy::alien_frame_19, &Slices::legacy::alien_frame_35,
              &Slices::legacy::alien_frame_19, &Slices::legacy::alien_frame_3, &Slices::legacy::alien_frame_51,
              &Slices::legacy::alien_frame_67, &Slices::legacy::alien_frame_51},
             {&Slices::legacy::alien_frame_4, &Slices::legacy::alien_frame_20, &Slices::legacy::alien_frame_36,
              &Slices::legacy::alien_frame_20, &Slices::legacy::alien_frame_4, &Slices::legacy::alien_frame_52,
              &Slices::legacy::alien_frame_68, &Slices::legacy::alien_frame_52},
             {&Slices::legacy::alien_frame_5, &Slices::legacy::alien_frame_21, &Slices::legacy::alien_frame_37,
              &Slices::legacy::alien_frame_21, &Slices::legacy::alien_frame_5, &Slices::legacy::alien_frame_53,
              &Slices::legacy::alien_frame_69, &Slices::legacy::alien_frame_53},
             {&Slices::legacy::alien_frame_6, &Slices::legacy::alien_frame_22, &Slices::legacy::alien_frame_38,
              &Slices::legacy::alien_frame_22, &Slices::legacy::alien_frame_6, &Slices::legacy::alien_frame_54,
              &Slices::legacy::alien_frame_70, &Slices::legacy::alien_frame_54},
             {&Slices::legacy::alien_frame_7, &Slices::legacy::alien_frame_23, &Slices::legacy::alien_frame_39,
              &Slices::legacy::alien_frame_23, &Slices::legacy::alien_frame_7, &Slices::legacy::alien_frame_55,
              &Slices::legacy::alien_frame_71, &Slices::legacy::alien_frame_55},
         });

// The frame numbers follow no formula across directions, so they cannot be worked out from the
// track index as the alien's can. Each one is the first frame of the same track in recruitWalk:
// track 0 has 14 in both and track 7 has 9 in both. A change to the opening pose there needs the
// same change here, or the figure will jump when it stops.
Animation recruitStand = make(8, 0.75f, 10, true,
                              {
                                  {&Slices::legacy::recruit_frame_14},
                                  {&Slices::legacy::recruit_frame_36},
                                  {&Slices::legacy::recruit_frame_18},
                                  {&Slices::legacy::recruit_frame_22},
                                  {&Slices::legacy::recruit_frame_31},
                                  {&Slices::legacy::recruit_frame_27},
                                  {&Slices::legacy::recruit_frame_0},
                                  {&Slices::legacy::recruit_frame_9},
                              });

// One frame per direction, taken from 80 to 87, with each number used once. The order is again
// irregular, 82 for track 0 and 87 for track 1, but the tracks stand for the same directions as in
// the other recruit animations. A figure can therefore keep its track index when it changes from
// wading to swimming.
Animation recruitSwim = make(8, 0.75f, 10, true,
                             {
                                 {&Slices::legacy::recruit_frame_82},
                                 {&Slices::legacy::recruit_frame_87},
                                 {&Slices::legacy::recruit_frame_83},
                                 {&Slices::legacy::recruit_frame_84},
                                 {&Slices::legacy::recruit_frame_86},
                                 {&Slices::legacy::recruit_frame_85},
                                 {&Slices::legacy::recruit_frame_80},
                                 {&Slices::legacy::recruit_frame_81},
                             });

// Each entry is the recruitWalk entry at the same place plus 40. Track 0 there runs 14, 13, 12,
// 13, 14, 10, 11, 10 and here 54, 53, 52, 53, 54, 50, 51, 50. That makes it quick to check an
// edit: an entry that breaks the offset shows a pose out of step or a wrong direction. The rate is
// 5 against the walk's 10, so the same eight-entry cycle takes twice as long.
Animation recruitWade =
    make(8, 0.75f, 5, true,
         {
             {&Slices::legacy::recruit_frame_54, &Slices::legacy::recruit_frame_53, &Slices::legacy::recruit_frame_52,
              &Slices::legacy::recruit_frame_53, &Slices::legacy::recruit_frame_54, &Slices::legacy::recruit_frame_50,
              &Slices::legacy::recruit_frame_51, &Slices::legacy::recruit_frame_50},
             {&Slices::legacy::recruit_frame_76, &Slices::legacy::recruit_frame_78, &Slices::legacy::recruit_frame_75,
              &Slices::legacy::recruit_frame_78, &Slices::legacy::recruit_frame_76, &Slices::legacy::recruit_frame_79,
              &Slices::legacy::recruit_frame_77, &Slices::legacy::recruit_frame_79},
             {&Slices::legacy::recruit_frame_58, &Slices::legacy::recruit_frame_57, &Slices::legacy::recruit_frame_59,
              &Slices::legacy::recruit_frame_57, &Slices::legacy::recruit_frame_58, &Slices::legacy::recruit_frame_55,
              &Slices::legacy::recruit_frame_56, &Slices::legacy::recruit_frame_55},
             {&Slices::legacy::recruit_frame_62, &Slices::legacy::recruit_frame_60, &Slices::legacy::recruit_frame_63,
              &Slices::legacy::recruit_frame_60, &Slices::legacy::recruit_frame_62, &Slices::legacy::recruit_frame_61,
              &Slices::legacy::recruit_frame_64, &Slices::legacy::recruit_frame_61},
             {&Slices::legacy::recruit_frame_71, &Slices::legacy::recruit_frame_72, &Slices::legacy::recruit_frame_73,
              &Slices::legacy::recruit_frame_72, &Slices::legacy::recruit_frame_71, &Slices::legacy::recruit_frame_74,
              &Slices::legacy::recruit_frame_70, &Slices::legacy::recruit_frame_74},
             {&Slices::legacy::recruit_frame_67, &Slices::legacy::recruit_frame_69, &Slices::legacy::recruit_frame_65,
              &Slices::legacy::recruit_frame_69, &Slices::legacy::recruit_frame_67, &Slices::legacy::recruit_frame_68,
              &Slices::legacy::recruit_frame_66, &Slices::legacy::recruit_frame_68},
             {&Slices::legacy::recruit_frame_40, &Slices::legacy::recruit_frame_41, &Slices::legacy::recruit_frame_42,
              &Slices::legacy::recruit_frame_41, &Slices::legacy::recruit_frame_40, &Slices::legacy::recruit_frame_43,
              &Slices::legacy::recruit_frame_44, &Slices::legacy::recruit_frame_43},
             {&Slices::legacy::recruit_frame_49, &Slices::legacy::recruit_frame_47, &Slices::legacy::recruit_frame_48,
              &Slices::legacy::recruit_frame_47, &Slices::legacy::recruit_frame_49, &Slices::legacy::recruit_frame_45,
              &Slices::legacy::recruit_frame_46, &Slices::legacy::recruit_frame_45},
         });

// These are the opening frames of the recruitWade tracks, which also makes them the recruitStand
// frames plus 40: 14 becomes 54, 36 becomes 76 and 0 becomes 40. The rate of 10 differs from the 5
// used for wading, but that has no bearing on tracks of a single frame.
Animation recruitWadeStand = make(8, 0.75f, 10, true,
                                  {
                                      {&Slices::legacy::recruit_frame_54},
                                      {&Slices::legacy::recruit_frame_76},
                                      {&Slices::legacy::recruit_frame_58},
                                      {&Slices::legacy::recruit_frame_62},
                                      {&Slices::legacy::recruit_frame_71},
                                      {&Slices::legacy::recruit_frame_67},
                                      {&Slices::legacy::recruit_frame_40},
                                      {&Slices::legacy::recruit_frame_49},
                                  });

// Each direction owns a block of five consecutive frames, but the blocks are not in track order:
// tracks 0 to 7 use the blocks starting at 10, 35, 15, 20, 30, 25, 0 and 5. The neutral pose also
// sits at a different place in each block, at 14 in the block from 10 and at 36 in the block from
// 35. The pattern is still neutral, two steps out, back to neutral, then two steps out the other
// way. Take care to keep that pattern when editing, since the numbers alone do not show it.
// recruitStand and recruitWade both depend on this order.
Animation recruitWalk =
    make(8, 0.75f, 10, true,
         {
             {&Slices::legacy::recruit_frame_14, &Slices::legacy::recruit_frame_13, &Slices::legacy::recruit_frame_12,
              &Slices::legacy::recruit_frame_13, &Slices::legacy::recruit_frame_14, &Slices::legacy::recruit_frame_10,
              &Slices::legacy::recruit_frame_11, &Slices::legacy::recruit_frame_10},
             {&Slices::legacy::recruit_frame_36, &Slices::legacy::recruit_frame_38, &Slices::legacy::recruit_frame_35,
              &Slices::legacy::recruit_frame_38, &Slices::legacy::recruit_frame_36, &Slices::legacy::recruit_frame_39,
              &Slices::legacy::recruit_frame_37, &Slices::legacy::recruit_frame_39},
             {&Slices::legacy::recruit_frame_18, &Slices::legacy::recruit_frame_17, &Slices::legacy::recruit_frame_19,
              &Slices::legacy::recruit_frame_17, &Slices::legacy::recruit_frame_18, &Slices::legacy::recruit_frame_15,
              &Slices::legacy::recruit_frame_16, &Slices::legacy::recruit_frame_15},
             {&Slices::legacy::recruit_frame_22, &Slices::legacy::recruit_frame_20, &Slices::legacy::recruit_frame_23,
              &Slices::legacy::recruit_frame_20, &Slices::legacy::recruit_frame_22, &Slices::legacy::recruit_frame_21,
              &Slices::legacy::recruit_frame_24, &Slices::legacy::recruit_frame_21},
             {&Slices::legacy::recruit_frame_31, &Slices::legacy::recruit_frame_32, &Slices::legacy::recruit_frame_33,
              &Slices::legacy::recruit_frame_32, &Slices::legacy::recruit_frame_31, &Slices::legacy::recruit_frame_34,
              &Slices::legacy::recruit_frame_30, &Slices::legacy::recruit_frame_34},
             {&Slices::legacy::recruit_frame_27, &Slices::legacy::recruit_frame_29, &Slices::legacy::recruit_frame_25,
              &Slices::legacy::recruit_frame_29, &Slices::legacy::recruit_frame_27, &Slices::legacy::recruit_frame_28,
              &Slices::legacy::recruit_frame_26, &Slices::legacy::recruit_frame_28},
             {&Slices::legacy::recruit_frame_0, &Slices::legacy::recruit_frame_1, &Slices::legacy::recruit_frame_2,
              &Slices::legacy::recruit_frame_1, &Slices::legacy::recruit_frame_0, &Slices::legacy::recruit_frame_3,
              &Slices::legacy::recruit_frame_4, &Slices::legacy::recruit_frame_3},
             {&Slices::legacy::recruit_frame_9, &Slices::legacy::recruit_frame_7, &Slices::legacy::recruit_frame_8,
              &Slices::legacy::recruit_frame_7, &Slices::legacy::recruit_frame_9, &Slices::legacy::recruit_frame_5,
              &Slices::legacy::recruit_frame_6, &Slices::legacy::recruit_frame_5},
         });

// Track i shows frame 5 * ((i + 4) % 8), the first of that direction's block of five: track 0 has
// 20, track 3 has 35, track 4 wraps to 0 and track 7 has 15. This is the same half-set offset as
// in the 16-direction animations, where the start is 8 of 16 instead of 4 of 8. Each picture also
// opens the matching robotWalk track.
Animation robotStand = make(8, 1.0f, 8, true,
                            {
                                {&Slices::legacy::Robot_frame_20},
                                {&Slices::legacy::Robot_frame_25},
                                {&Slices::legacy::Robot_frame_30},
                                {&Slices::legacy::Robot_frame_35},
                                {&Slices::legacy::Robot_frame_0},
                                {&Slices::legacy::Robot_frame_5},
                                {&Slices::legacy::Robot_frame_10},
                                {&Slices::legacy::Robot_frame_15},
                            });

// With b as the track's robotStand frame, each track plays b, b+1, b+2, b+1, b, b+3, b+4, b+3.
// Track 0 runs 20, 21, 22, 21, 20, 23, 24, 23 and track 4 runs 0, 1, 2, 1, 0, 3, 4, 3. Frames are
// grouped by direction here, five in a row, where the alien's are grouped by pose, so the step
// between poses is 1 and not 16. Eight directions of five poses use up frames 0 to 39.
Animation robotWalk =
    make(8, 1.0f, 8, true,
         {
             {&Slices::legacy::Robot_frame_20, &Slices::legacy::Robot_frame_21, &Slices::legacy::Robot_frame_22,
              &Slices::legacy::Robot_frame_21, &Slices::legacy::Robot_frame_20, &Slices::legacy::Robot_frame_23,
              &Slices::legacy::Robot_frame_24, &Slices::legacy::Robot_frame_23},
             {&Slices::legacy::Robot_frame_25, &Slices::legacy::Robot_frame_26, &Slices::legacy::Robot_frame_27,
              &Slices::legacy::Robot_frame_26, &Slices::legacy::Robot_frame_25, &Slices::legacy::Robot_frame_28,
              &Slices::legacy::Robot_frame_29, &Slices::legacy::Robot_frame_28},
             {&Slices::legacy::Robot_frame_30, &Slices::legacy::Robot_frame_31, &Slices::legacy::Robot_frame_32,
              &Slices::legacy::Robot_frame_31, &Slices::legacy::Robot_frame_30, &Slices::legacy::Robot_frame_33,
              &Slices::legacy::Robot_frame_34, &Slices::legacy::Robot_frame_33},
             {&Slices::legacy::Robot_frame_35, &Slices::legacy::Robot_frame_36, &Slices::legacy::Robot_frame_37,
              &Slices::legacy::Robot_frame_36, &Slices::legacy::Robot_frame_35, &Slices::legacy::Robot_frame_38,
              &Slices::legacy::Robot_frame_39, &Slices::legacy::Robot_frame_38},
             {&Slices::legacy::Robot_frame_0, &Slices::legacy::Robot_frame_1, &Slices::legacy::Robot_frame_2,
              &Slices::legacy::Robot_frame_1, &Slices::legacy::Robot_frame_0, &Slices::legacy::Robot_frame_3,
              &Slices::legacy::Robot_frame_4, &Slices::legacy::Robot_frame_3},
             {&Slices::legacy::Robot_frame_5, &Slices::legacy::Robot_frame_6, &Slices::legacy::Robot_frame_7,
              &Slices::legacy::Robot_frame_6, &Slices::legacy::Robot_frame_5, &Slices::legacy::Robot_frame_8,
              &Slices::legacy::Robot_frame_9, &Slices::legacy::Robot_frame_8},
             {&Slices::legacy::Robot_frame_10, &Slices::legacy::Robot_frame_11, &Slices::legacy::Robot_frame_12,
              &Slices::legacy::Robot_frame_11, &Slices::legacy::Robot_frame_10, &Slices::legacy::Robot_frame_13,
              &Slices::legacy::Robot_frame_14, &Slices::legacy::Robot_frame_13},
             {&Slices::legacy::Robot_frame_15, &Slices::legacy::Robot_frame_16, &Slices::legacy::Robot_frame_17,
              &Slices::legacy::Robot_frame_16, &Slices::legacy::Robot_frame_15, &Slices::legacy::Robot_frame_18,
              &Slices::legacy::Robot_frame_19, &Slices::legacy::Robot_frame_18},
         });

// The numbering is that of robotStand, 5 * ((i + 4) % 8), so track 1 shows frame 25 and track 5
// shows frame 5. Each frame is the neutral pose that opens the same sheepWalk track, and the two
// lists have to be changed together.
Animation sheepStand = make(8, 1.0f, 8, true,
                            {
                                {&Slices::legacy::sheep_frame_20},
                                {&Slices::legacy::sheep_frame_25},
                                {&Slices::legacy::sheep_frame_30},
                                {&Slices::legacy::sheep_frame_35},
                                {&Slices::legacy::sheep_frame_0},
                                {&Slices::legacy::sheep_frame_5},
                                {&Slices::legacy::sheep_frame_10},
                                {&Slices::legacy::sheep_frame_15},
                            });

// The frame numbers, rate and scale match robotWalk entry for entry; only the slices differ. Track
// 7, for example, runs 15, 16, 17, 16, 15, 18, 19, 18. The neutral pose comes first and fifth, so
// each side's swing starts and ends on it, and the final entry, b+3, leads back to b.
Animation sheepWalk =
    make(8, 1.0f, 8, true,
         {
             {&Slices::legacy::sheep_frame_20, &Slices::legacy::sheep_frame_21, &Slices::legacy::sheep_frame_22,
              &Slices::legacy::sheep_frame_21, &Slices::legacy::sheep_frame_20, &Slices::legacy::sheep_frame_23,
              &Slices::legacy::sheep_frame_24, &Slices::legacy::sheep_frame_23},
             {&Slices::legacy::sheep_frame_25, &Slices::legacy::sheep_frame_26, &Slices::legacy::sheep_frame_27,
              &Slices::legacy::sheep_frame_26, &Slices::legacy::sheep_frame_25, &Slices::legacy::sheep_frame_28,
              &Slices::legacy::sheep_frame_29, &Slices::legacy::sheep_frame_28},
             {&Slices::legacy::sheep_frame_30, &Slices::legacy::sheep_frame_31, &Slices::legacy::sheep_frame_32,
              &Slices::legacy::sheep_frame_31, &Slices::legacy::sheep_frame_30, &Slices::legacy::sheep_frame_33,
              &Slices::legacy::sheep_frame_34, &Slices::legacy::sheep_frame_33},
             {&Slices::legacy::sheep_frame_35, &Slices::legacy::sheep_frame_36, &Slices::legacy::sheep_frame_37,
              &Slices::legacy::sheep_frame_36, &Slices::legacy::sheep_frame_35, &Slices::legacy::sheep_frame_38,
              &Slices::legacy::sheep_frame_39, &Slices::legacy::sheep_frame_38},
             {&Slices::legacy::sheep_frame_0, &Slices::legacy::sheep_frame_1, &Slices::legacy::sheep_frame_2,
              &Slices::legacy::sheep_frame_1, &Slices::legacy::sheep_frame_0, &Slices::legacy::sheep_frame_3,
              &Slices::legacy::sheep_frame_4, &Slices::legacy::sheep_frame_3},
             {&Slices::legacy::sheep_frame_5, &Slices::legacy::sheep_frame_6, &Slices::legacy::sheep_frame_7,
              &Slices::legacy::sheep_frame_6, &Slices::legacy::sheep_frame_5, &Slices::legacy::sheep_frame_8,
              &Slices::legacy::sheep_frame_9, &Slices::legacy::sheep_frame_8},
             {&Slices::legacy::sheep_frame_10, &Slices::legacy::sheep_frame_11, &Slices::legacy::sheep_frame_12,
              &Slices::legacy::sheep_frame_11, &Slices::legacy::sheep_frame_10, &Slices::legacy::sheep_frame_13,
              &Slices::legacy::sheep_frame_14, &Slices::legacy::sheep_frame_13},
             {&Slices::legacy::sheep_frame_15, &Slices::legacy::sheep_frame_16, &Slices::legacy::sheep_frame_17,
              &Slices::legacy::sheep_frame_16, &Slices::legacy::sheep_frame_15, &Slices::legacy::sheep_frame_18,
              &Slices::legacy::sheep_frame_19, &Slices::legacy::sheep_frame_18},
         });

// A single track serves whatever the heading, with frames 0 to 9 in rising order. Loop is false,
// so this is a sequence with an end and not a cycle: its last frame, 9, does not lead back to 0.
// What is shown once the time runs past that frame is up to the drawing code.
Animation tombstone1 = make(
    1, 1.0f, 10, false,
    {
        {&Slices::legacy::tombstone_frame_0, &Slices::legacy::tombstone_frame_1, &Slices::legacy::tombstone_frame_2,
         &Slices::legacy::tombstone_frame_3, &Slices::legacy::tombstone_frame_4, &Slices::legacy::tombstone_frame_5,
         &Slices::legacy::tombstone_frame_6, &Slices::legacy::tombstone_frame_7, &Slices::legacy::tombstone_frame_8,
         &Slices::legacy::tombstone_frame_9},
    });

// Continues in the same numbered set where tombstone1 stops, with frames 10 to 18. That is nine
// frames against ten at the same rate, so it ends one frame sooner; code that waits for either to
// finish should go by the track's own frame count and not by a shared constant.
Animation tombstone2 = make(
    1, 1.0f, 10, false,
    {
        {&Slices::legacy::tombstone_frame_10, &Slices::legacy::tombstone_frame_11, &Slices::legacy::tombstone_frame_12,
         &Slices::legacy::tombstone_frame_13, &Slices::legacy::tombstone_frame_14, &Slices::legacy::tombstone_frame_15,
         &Slices::legacy::tombstone_frame_16, &Slices::legacy::tombstone_frame_17, &Slices::legacy::tombstone_frame_18},
    });

// One track of 25 different frames, 0 to 24 in order, played at rate 10 without looping. Unlike
// the walk cycles it has no repeated slices, so the index in the track is also the number of the
// frame. Having one direction, it looks the same whichever way the object is heading.
Animation grenade =
    make(1, 1.0f, 10, false,
         {
             {&Slices::legacy::grenade_frame_0,  &Slices::legacy::grenade_frame_1,  &Slices::legacy::grenade_frame_2,
              &Slices::legacy::grenade_frame_3,  &Slices::legacy::grenade_frame_4,  &Slices::legacy::grenade_frame_5,
              &Slices::legacy::grenade_frame_6,  &Slices::legacy::grenade_frame_7,  &Slices::legacy::grenade_frame_8,
              &Slices::legacy::grenade_frame_9,  &Slices::legacy::grenade_frame_10, &Slices::legacy::grenade_frame_11,
              &Slices::legacy::grenade_frame_12, &Slices::legacy::grenade_frame_13, &Slices::legacy::grenade_frame_14,
              &Slices::legacy::grenade_frame_15, &Slices::legacy::grenade_frame_16, &Slices::legacy::grenade_frame_17,
              &Slices::legacy::grenade_frame_18, &Slices::legacy::grenade_frame_19, &Slices::legacy::grenade_frame_20,
              &Slices::legacy::grenade_frame_21, &Slices::legacy::grenade_frame_22, &Slices::legacy::grenade_frame_23,
              &Slices::legacy::grenade_frame_24},
         });

// Sixteen still pictures, one per direction, in the order used by alienStand: frames 8 to 15 and
// then 0 to 7. Only the track changes the picture, as the heading turns; with one frame in each,
// the rate of 1 and the loop flag have no further frame to reach.
Animation car01 = make(16, 1.0f, 1, false,
                       {
                           {&Slices::legacy::car01_frame_8},
                           {&Slices::legacy::car01_frame_9},
                           {&Slices::legacy::car01_frame_10},
                           {&Slices::legacy::car01_frame_11},
                           {&Slices::legacy::car01_frame_12},
                           {&Slices::legacy::car01_frame_13},
                           {&Slices::legacy::car01_frame_14},
                           {&Slices::legacy::car01_frame_15},
                           {&Slices::legacy::car01_frame_0},
                           {&Slices::legacy::car01_frame_1},
                           {&Slices::legacy::car01_frame_2},
                           {&Slices::legacy::car01_frame_3},
                           {&Slices::legacy::car01_frame_4},
                           {&Slices::legacy::car01_frame_5},
                           {&Slices::legacy::car01_frame_6},
                           {&Slices::legacy::car01_frame_7},
                       });

// Laid out exactly like car01, with the same directions, scale and frame order, so the two can
// stand in for each other without any change to how a track is chosen. Keep them alike if either
// one is edited.
Animation car02 = make(16, 1.0f, 1, false,
                       {
                           {&Slices::legacy::car02_frame_8},
                           {&Slices::legacy::car02_frame_9},
                           {&Slices::legacy::car02_frame_10},
                           {&Slices::legacy::car02_frame_11},
                           {&Slices::legacy::car02_frame_12},
                           {&Slices::legacy::car02_frame_13},
                           {&Slices::legacy::car02_frame_14},
                           {&Slices::legacy::car02_frame_15},
                           {&Slices::legacy::car02_frame_0},
                           {&Slices::legacy::car02_frame_1},
                           {&Slices::legacy::car02_frame_2},
                           {&Slices::legacy::car02_frame_3},
                           {&Slices::legacy::car02_frame_4},
                           {&Slices::legacy::car02_frame_5},
                           {&Slices::legacy::car02_frame_6},
                           {&Slices::legacy::car02_frame_7},
                       });

// Uses the order of the cars, with track i showing frame (i + 8) % 16, so track 4 shows frame 12
// and track 12 shows frame 4. The turret has an animation of its own, and this one must stay in
// step with it track by track.
Animation tank = make(16, 1.0f, 1, false,
                      {
                          {&Slices::legacy::tank_frame_8},
                          {&Slices::legacy::tank_frame_9},
                          {&Slices::legacy::tank_frame_10},
                          {&Slices::legacy::tank_frame_11},
                          {&Slices::legacy::tank_frame_12},
                          {&Slices::legacy::tank_frame_13},
                          {&Slices::legacy::tank_frame_14},
                          {&Slices::legacy::tank_frame_15},
                          {&Slices::legacy::tank_frame_0},
                          {&Slices::legacy::tank_frame_1},
                          {&Slices::legacy::tank_frame_2},
                          {&Slices::legacy::tank_frame_3},
                          {&Slices::legacy::tank_frame_4},
                          {&Slices::legacy::tank_frame_5},
                          {&Slices::legacy::tank_frame_6},
                          {&Slices::legacy::tank_frame_7},
                      });

// Kept apart from tank so that its track can be chosen separately from the hull's. Both lists
// start at frame 8 and wrap after 15, so equal indices belong to equal directions: a turret in
// line with the hull uses the same track number, for instance frame 8 of each for track 0.
// Shifting one list alone would turn the turret away from the hull by a fixed angle.
Animation tankTurret = make(16, 1.0f, 1, false,
                            {
                                {&Slices::legacy::tank_turret_frame_8},
                                {&Slices::legacy::tank_turret_frame_9},
                                {&Slices::legacy::tank_turret_frame_10},
                                {&Slices::legacy::tank_turret_frame_11},
                                {&Slices::legacy::tank_turret_frame_12},
                                {&Slices::legacy::tank_turret_frame_13},
                                {&Slices::legacy::tank_turret_frame_14},
                                {&Slices::legacy::tank_turret_frame_15},
                                {&Slices::legacy::tank_turret_frame_0},
                                {&Slices::legacy::tank_turret_frame_1},
                                {&Slices::legacy::tank_turret_frame_2},
                                {&Slices::legacy::tank_turret_frame_3},
                                {&Slices::legacy::tank_turret_frame_4},
                                {&Slices::legacy::tank_turret_frame_5},
                                {&Slices::legacy::tank_turret_frame_6},
                                {&Slices::legacy::tank_turret_frame_7},
                            });

// The usual 16-direction order again, frames 8 to 15 and then 0 to 7. The picture depends on the
// heading alone, in contrast to the grenade, which has one direction and changes with time.
Animation rocket = make(16, 1.0f, 1, false,
                        {
                            {&Slices::legacy::rocket_frame_8},
                            {&Slices::legacy::rocket_frame_9},
                            {&Slices::legacy::rocket_frame_10},
                            {&Slices::legacy::rocket_frame_11},
                            {&Slices::legacy::rocket_frame_12},
                            {&Slices::legacy::rocket_frame_13},
                            {&Slices::legacy::rocket_frame_14},
                            {&Slices::legacy::rocket_frame_15},
                            {&Slices::legacy::rocket_frame_0},
                            {&Slices::legacy::rocket_frame_1},
                            {&Slices::legacy::rocket_frame_2},
                            {&Slices::legacy::rocket_frame_3},
                            {&Slices::legacy::rocket_frame_4},
                            {&Slices::legacy::rocket_frame_5},
                            {&Slices::legacy::rocket_frame_6},
                            {&Slices::legacy::rocket_frame_7},
                        });

// Lists the animations above in the order they are defined, so the indices run from alienStand at
// 0 through tank at 16 to rocket at 18. Inserting one in the middle shifts all that follow, which
// matters to code that stores an index. The size is written out: an extra entry without raising 19
// fails to compile, while raising it without an entry leaves a null pointer at the end. The
// entries are plain addresses, so the table itself does not depend on the animations having been
// filled in yet.
Animation* const all[19] = {&alienStand,  &alienWalk,  &recruitStand, &recruitSwim, &recruitWade, &recruitWadeStand,
                            &recruitWalk, &robotStand, &robotWalk,    &sheepStand,  &sheepWalk,   &tombstone1,
                            &tombstone2,  &grenade,    &car01,        &car02,       &tank,        &tankTurret,
                            &rocket};

}
