#pragma once

#include "Common/BackBuffer.h"
#include "Common/BoxRenderer.h"
#include "Common/CanvasBackground.h"
#include "Common/Input.h"
#include "Common/Screen.h"
#include "Common/SpriteRenderer.h"
#include "Common/TextureFont.h"
#include "Common/audio/AudioMixer.h"
#include "Common/audio/SteadyAudioOutput.h"
#include "Common/platform/AudioBackend.h"
#include "Common/platform/Gfx.h"
#include "game/campaign/Preferences.h"
#include "game/render/Canvas.h"
#include "game/screens/GUI.h"
#include "game/sound/Music.h"

class SoundBank;

// The per-process services of the shell, bundled in one record. The shell only
// holds and wires them; each member's own class says what it does.
struct Engine {
    SpriteRenderer sprites;
    CanvasBackground canvasBackground;
    BackBuffer backBuffer;
    GUI gui;
    TextureFont fontDin;
    TextureFont fontComic;
    Input input;
    BoxRenderer boxes;
    Screen screen;
    // The saved progress and roster, closed until start-up opens it.
    Preferences preferences;
    Music music;
    SoundBank* soundBank = nullptr;
    AudioMixer mixer;
    AudioBackend audio;
    // Takes the device's place on a steady frame clock.
    SteadyAudioOutput steadyAudio;
    gfx::PassAction swapchainPassAction;
    Canvas canvas;
};
