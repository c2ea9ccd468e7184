#pragma once

#include "Common/SpriteRenderer.h"

// Every draw layer of the game, bottom to top: the world, then what is drawn
// over it (bubbles, debug overlays), then the screens around the missions. In
// one flush a higher layer covers a lower one whatever their heights on screen.
namespace DrawLayer {

// The world.
inline constexpr Layer Ground = 1;
inline constexpr Layer Floating = 2;
// Debris that came down in water.
inline constexpr Layer SunkDebris = 3;
inline constexpr Layer Rafts = 4;
inline constexpr Layer Decals = 5;
inline constexpr Layer Scorches = 6;
inline constexpr Layer BloodStains = 8;
// Bullet holes, laser scorches, acid puddles, ripples and blood splatter.
inline constexpr Layer GroundMarks = 9;
inline constexpr Layer TeleportsAndCheckpoints = 10;
inline constexpr Layer SonicBooms = 11;
// Shadows, splashes and bubbles.
inline constexpr Layer Shadows = 12;
inline constexpr Layer LandedDebris = 13;
inline constexpr Layer BulletChips = 14;
inline constexpr Layer HitSprays = 15;
// Units, props, vehicles and what stands among them; fur tufts lie above by their offset.
inline constexpr Layer Actors = 16;
inline constexpr Layer Turrets = 17;
inline constexpr Layer BoardPictures = 18;
inline constexpr Layer CarryIcons = 19;
// Bullets, laser shots, acid and grenades in the air.
inline constexpr Layer Projectiles = 20;
inline constexpr Layer LaserBeads = 21;
inline constexpr Layer FlyingDebris = 25;
inline constexpr Layer Smoke = 26;
// Shadows of planes and clouds.
inline constexpr Layer SkyShadows = 27;
inline constexpr Layer Explosions = 28;
inline constexpr Layer RankBadges = 29;
// Rain, snow and rainbows.
inline constexpr Layer Weather = 30;
inline constexpr Layer Clouds = 31;
inline constexpr Layer ScreenFlash = 32;

// Over the world.
inline constexpr Layer BubbleFrames = 33;
inline constexpr Layer BubbleText = 34;
inline constexpr Layer DebugOverlays = 35;
inline constexpr Layer DebugText = 36;

// The screens.
inline constexpr Layer MapPicture = 41;
inline constexpr Layer MapPath = 42;
inline constexpr Layer MapMarkers = 43;
// The orders beside the map and its close button.
inline constexpr Layer MapOverlay = 44;
// The black of the full-screen pages and the briefing's paper.
inline constexpr Layer Page = 45;
// The main menu's title, filler and row edges.
inline constexpr Layer MenuBands = 46;
// What stands on a page: menu labels, pictures, credit and briefing lines.
inline constexpr Layer PageContent = 47;
inline constexpr Layer CaptionFrames = 48;
// Also the head-up display's count and icon, which sit in a caption box.
inline constexpr Layer CaptionText = 49;

}
