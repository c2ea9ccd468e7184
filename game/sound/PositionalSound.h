#pragma once

#include "Common/Vector2.h"
#include "Common/audio/SoundFlags.h"
#include "game/sound/SoundHandle.h"
#include "game/sound/SoundSet.h"

// How the world's actors make sound: one random member of a set, placed
// against the listener (120 world units to a distance unit, level 0.7 within
// one unit, falling as 1 / distance) and started on the game submix. Every
// play of a non-empty set draws exactly one Random::xorshift128 number, heard
// or not. Main thread.

// The point positional sounds are heard from; the shell sets it each time it
// draws the played world.
void SetSoundListener(Vector2 position);
Vector2 SoundListener();

void PlaySound(SoundSet set, Vector2 position, float volume);
// Centred and without distance attenuation.
void PlaySound(SoundSet set, float volume);

// Like the positional PlaySound; the handle is empty when nothing started.
SoundHandle StartSound(SoundSet set, bool loop, Vector2 position, float volume);
SoundHandle StartSound(SoundSet set, Vector2 position, float volume, SoundFlags flags);

// Re-places a playing voice: the gain glides, the pan follows at once.
void MoveSound(SoundHandle handle, Vector2 position, float volume);
