#pragma once

class AudioMixer;

// The mixer that the world's and the menus' sounds go to, set by start-up once
// the mixer is wired. Until then (and in headless runs) nothing is heard, but
// every play still draws its random number, so the simulation does not change.
void ConnectSounds(AudioMixer* mixer);
AudioMixer* SoundMixer();

// Ends every sound of the game submix at once (the world calls it when it is
// cleared); nothing without a mixer.
void StopAllGameSounds();
