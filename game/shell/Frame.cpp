/*
 * Runs one display frame from start to finish. The clock and audio advance first, then window
 * events are handled, the music is chosen, keys are applied, the current screen runs and the back
 * buffer is shown. The global appScreen steers all of this: music, Escape and the screen to run
 * are each picked by a switch on it. Input events gather between frames in engine.input and are
 * cleared once the frame has used them. The screens draw between beginScreenPass and
 * endScreenPass, which must come as a pair before present opens its own passes.
 */
#include "game/shell/Frame.h"

#include "Common/KeyCode.h"
#include "Common/Realtime.h"
#include "Common/VideoCapture.h"
#include "Common/platform/DebugGui.h"
#include "game/data/SoundCatalogue.h"
#include "game/effects/FXList.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/shell/DebugKeys.h"
#include "game/shell/EntryPoints.h"
#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"
#include "game/shell/MenuFrames.h"
#include "game/shell/PlayFrame.h"
#include "game/shell/SceneItems.h"
#include "game/shell/Screenshot.h"
#include "game/sound/PositionalSound.h"
#include "game/world/Actor.h"
#include "game/world/ActorKind.h"
#include "game/world/Body.h"

namespace {

void playMusic(uint32_t sound, bool loop) { engine.music.play({sound, 0.5f, loop}); }

// Called once a frame, so the same track is requested again for as long as a screen stays. It runs
// before the keys are handled, so a screen opened by a key gets its music one frame later.
void chooseMusic() {
    using namespace Assets::Sound;
    switch (appScreen) {
    case AppScreen::MainMenu:
    case AppScreen::CampaignMap:
    case AppScreen::Credits:
        playMusic(music_theme, true);
        break;
    case AppScreen::Playing:
        // The winning music starts while the level is still on screen, and a won MissionEnd then
        // asks for the same track.
        if (game.state == GameState::Completed || game.state == GameState::CutsceneCompleted)
            playMusic(music_misevyhrana, false);
        else
            engine.music.stop();
        break;
    case AppScreen::AbortPrompt:
        engine.music.stop();
        break;
    case AppScreen::CampaignCompleted:
        playMusic(music_misevyhrana, false);
        break;
    case AppScreen::MissionObjectives:
        playMusic(music_predmisi, false);
        break;
    case AppScreen::MissionEnd:
        playMusic(missionEndScreen.success ? music_misevyhrana : music_miseprohrana, false);
        break;
    }
    engine.music.update();
}

// Escape moves back one screen.
void handleEscape() {
    switch (appScreen) {
    case AppScreen::MainMenu:
        break;
    case AppScreen::CampaignMap:
    case AppScreen::Credits:
        appScreen = AppScreen::MainMenu;
        mainMenu.enter(engine.gui);
        break;
    case AppScreen::Playing:
        // A scene is skipped rather than paused, so no abort prompt opens; skipScene decides what
        // comes next.
        if (currentCampaignItem && currentCampaignItem->isCutscene) {
            skipScene(*currentCampaignItem);
            break;
        }
        appScreen = AppScreen::AbortPrompt;
        abortPrompt.open();
        pauseMission(true);
        break;
    case AppScreen::AbortPrompt:
        appScreen = AppScreen::Playing;
        // The time spent in the prompt must not be simulated, so the frame timing is reset before
        // the mission is unpaused.
        resumePlay();
        pauseMission(false);
        break;
    case AppScreen::CampaignCompleted:
        appScreen = AppScreen::Credits;
        creditsScreen.startTime = float(Realtime::now);
        break;
    case AppScreen::MissionObjectives:
    case AppScreen::MissionEnd:
        appScreen = AppScreen::CampaignMap;
        break;
    }
}

// Repeats count here: a held Escape or debug key acts on every repeat.
void handleKeys() {
    // Each key sees the screen left by the one before it. Two Escapes in one frame while a level
    // is played open the abort prompt and close it again, and a debug key after a single Escape is
    // ignored.
    for (InputEvent const& e : engine.input.events) {
        if (e.type != InputEventType::KeyDown)
            continue;
        if (e.key == KeyCode::Escape)
            handleEscape();
        else if (parameters.debug && appScreen == AppScreen::Playing)
            handleDebugKey(e.key);
    }
}

void runScreen() {
    switch (appScreen) {
    case AppScreen::MainMenu:
    case AppScreen::CampaignMap:
        runMenus();
        break;
    case AppScreen::Playing:
        runPlaying();
        break;
    case AppScreen::AbortPrompt:
        runAbortPrompt();
        break;
    case AppScreen::Credits:
        runCredits();
        break;
    case AppScreen::CampaignCompleted:
        runCampaignCompleted();
        break;
    case AppScreen::MissionObjectives:
        runMissionObjectives();
        break;
    case AppScreen::MissionEnd:
        runMissionEnd();
        break;
    }
}

// Collision boxes (green for soldiers, red for the rest, water left out), each
// body's position as a yellow dot, and crosshairs at the camera target.
void renderOverlays() {
    // The bytes are alpha, blue, green, red from the top: 0x5a5050ff has alpha 0x5a and full red,
    // so the boxes let the picture show through, while the yellow dot is opaque.
    constexpr uint32_t Green = 0x5a50ff50;
    constexpr uint32_t Red = 0x5a5050ff;
    constexpr uint32_t Yellow = 0xff00ffff;
    renderer.renderCrosshairs(game.view, cameraTarget, 12.0f);
    for (auto const& actor : game.actors) {
        Body* body = actor->getBody();
        if (!body || body->boxes.empty())
            continue;
        if (body->material == BodyMaterial::DeepWater || body->material == BodyMaterial::ShallowWater)
            continue;
        Vector2 const p = body->getPosition();
        uint32_t const color = actor->kind() == ActorKind::Recruit ? Green : Red;
        for (Box const& box : body->boxes)
            renderer.drawDebugBox(game.view, p, box, color);
        // The offset of -2 centres the 4 by 4 dot on the body's position.
        renderer.drawDebugBox(game.view, p, {-2, -2, 4, 4}, Yellow);
    }
}

}

void beginScreenPass() {
    // Text is queued only where the pass shows it, so a line that runs off
    // the screen leaves room for everything drawn after it.
    engine.fontDin.targetSize = engine.screen.size;
    engine.fontComic.targetSize = engine.screen.size;
    gfx::beginPass(engine.backBuffer.offscreenPass());
}

void endScreenPass() {
    Vector2 const s = engine.screen.size;
    engine.sprites.render(s, Affine2(), 0);
    engine.fontDin.sprites.render(s, Affine2(), 0);
    engine.fontComic.sprites.render(s, Affine2(), 0);
    gfx::endPass();
}

void resizeScreen(Screen& screen) {
    // The screen must be updated first, because the back buffer takes its size, scale and margin
    // from the result.
    screen.update({float(appWidth()), float(appHeight())}, appDpiScale(), Screen::safeAreaInsets());
    engine.backBuffer.resize(screen.viewportSize, screen.dpiScale, screen.margin);
}

void renderGame() {
    Vector2 const s = engine.screen.size;
    // The view is set before anything is drawn, since the map, the effects and the overlays all
    // use it. The listener is put at the world point shown in the middle of the screen.
    game.view = engine.canvas.toScreen(s);
    SetSoundListener(engine.canvas.fromScreen(s, s * 0.5f));
    renderer.renderMap(game.tilemap, game.view, DrawLayer::Ground);
    game.render();
    if (parameters.overlays)
        renderOverlays();
    renderer.renderFX(game.fx->effects, game.timer.time, game.view, s);
}

void present() {
    gfx::Attachments const captured = BeginVideoCaptureFrame(videoCapture);
    // A zero id means that no capture frame is wanted, and the picture then goes to the window
    // alone.
    if (captured.id) {
        gfx::PassDesc capture;
        capture.action = engine.swapchainPassAction;
        capture.attachments = captured;
        capture.label = "video capture pass";
        engine.backBuffer.presentInto(capture);
        gfx::endPass();
        EndVideoCaptureFrame(videoCapture);
    }
    gfx::PassDesc window;
    window.action = engine.swapchainPassAction;
    window.width = appWidth();
    window.height = appHeight();
    window.label = "swapchain pass";
    engine.backBuffer.presentInto(window, captured);
    // Drawn in the window's pass only, so the debug GUI does not appear in the captured video.
    if (parameters.debug)
        DebugGui::render();
    gfx::endPass();
    gfx::commit();
    Screenshot::afterPresent(engine.backBuffer);
    engine.input.events.clear();
}

void frame() {
    Realtime::update();
    engine.steadyAudio.advanceTo(Realtime::now);
    PumpVideoCaptureAudio(videoCapture);
    // Quit and resize are handled before the size check below, so they still work while the window
    // has no area.
    for (InputEvent const& e : engine.input.events) {
        if (e.type == InputEventType::Quit)
            requestQuit();
        else if (e.type == InputEventType::Resized)
            resizeScreen(engine.screen);
    }
    // With no drawable area nothing is run or shown. The events are dropped here because present,
    // which normally clears them, is not reached; otherwise they would be handled again next
    // frame.
    if (appWidth() <= 0 || appHeight() <= 0) {
        engine.input.events.clear();
        return;
    }
    if (parameters.debug)
        DebugGui::newFrame();
    engine.sprites.pass = 0;
    engine.mixer.recycleFinishedSounds();
    chooseMusic();

    handleKeys();
    // Catches changes made by the keys just now as well as those made by the last frame's screen,
    // so the new screen starts with a reset GUI.
    if (appScreen != previousScreen) {
        engine.gui.reset();
        previousScreen = appScreen;
    }
    game.speechHidden = appScreen == AppScreen::AbortPrompt || appScreen == AppScreen::MissionEnd;
    runScreen();
    present();
}
