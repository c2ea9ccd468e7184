#include "game/shell/EntryPoints.h"

#include "Common/KeyCode.h"
#include "Common/Realtime.h"
#include "Common/VideoCapture.h"
#include "Common/platform/DebugGui.h"
#include "game/data/SoundCatalogue.h"
#include "game/render/Renderer.h"
#include "game/shell/Frame.h"
#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"
#include "game/shell/Screenshot.h"
#include "game/sound/PositionalSound.h"
#include "game/squad/Recruit.h"
#include "game/squad/RecruitRank.h"
#include "game/triggers/Trigger.h"
#include "game/units/Controllable.h"
#include "game/world/ActorKind.h"
#include "game/world/Body.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr uint32_t LeftButton = 1;
constexpr float WonWait = 4.2f;
constexpr float LostWait = 1.5f;

char const* const keyHelp =
    "WASD/arrows walk   left mouse fire   right mouse or space grenade   E enter/exit vehicle   G +1 grenade   "
    "M mine detector   R rank boost   U talk   Y hint   O overlays   L line walk   , . level";
char const* const talkLines[4] = {"Those morons are|having a party.", "Let's kill them.", "Ssssh!",
                                  "One of your comrades has|been captured by aliens.|We should do something."};
char const* const keysHint =
    "WASD or the arrows walk.|Left click fires, right click or space throws.|E gets you in and out of vehicles.";

Vector2 screenSize() { return engine.screen.size; }

float realTime() { return float(Realtime::now); }

bool keyDown(InputEvent const& e, KeyCode key) { return e.type == InputEventType::KeyDown && e.key == key; }

// A fresh key-down that is not a repeat of a held key, for "y" and "n".
bool pressedOnce(KeyCode key) {
    for (InputEvent const& e : engine.input.events)
        if (keyDown(e, key) && !e.repeat)
            return true;
    return false;
}

// Time spent on other screens must not be simulated when play resumes.
void resume() {
    game.started = 0;
    game.accumulator = 0;
}

// Whether the mission that the mission end screen shows was won.
bool missionWon = false;

void playMusic(uint32_t sound, bool loop) { engine.music.play({sound, 0.5f, loop}); }

void chooseMusic() {
    using namespace Assets::Sound;
    switch (appScreen) {
    case AppScreen::MainMenu:
    case AppScreen::CampaignMap:
    case AppScreen::Credits:
        playMusic(music_theme, true);
        break;
    case AppScreen::Playing:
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
        playMusic(missionWon ? music_misevyhrana : music_miseprohrana, false);
        break;
    }
    engine.music.update();
}

void setPaused(uint8_t paused) {
    engine.mixer.paused = paused;
    engine.mixer.music.paused = paused;
}

void handleEscape() {
    switch (appScreen) {
    case AppScreen::MainMenu:
        break;
    case AppScreen::CampaignMap:
    case AppScreen::Credits:
        appScreen = AppScreen::MainMenu;
        break;
    case AppScreen::Playing:
        appScreen = AppScreen::AbortPrompt;
        setPaused(1);
        break;
    case AppScreen::AbortPrompt:
        appScreen = AppScreen::Playing;
        resume();
        setPaused(0);
        break;
    case AppScreen::CampaignCompleted:
        appScreen = AppScreen::Credits;
        break;
    case AppScreen::MissionObjectives:
    case AppScreen::MissionEnd:
        appScreen = AppScreen::CampaignMap;
        break;
    }
}

void handleDebugKey(KeyCode key) {
    switch (key) {
    case KeyCode::Comma:
        loadLevel(currentLevelIndex - 1);
        break;
    case KeyCode::Period:
        loadLevel(currentLevelIndex + 1);
        break;
    case KeyCode::C:
        cameraSwitcher.next();
        break;
    case KeyCode::G:
        game.grenades += 1;
        break;
    case KeyCode::K:
        if (Camera* camera = cameraSwitcher.getCurrentCamera())
            camera->shake(1.0f, 40.0f, 0.6f);
        break;
    case KeyCode::L:
        game.map.lineWalk = game.map.lineWalk == Map::LineWalk::Fixed ? Map::LineWalk::Original : Map::LineWalk::Fixed;
        break;
    case KeyCode::M:
        game.mineDetector = game.mineDetector ? 0 : 1;
        // The held unit picks the detector up when it is taken over again.
        if (Controllable* unit = game.playerController.getPlayer()) {
            unit->stopControlling();
            unit->startControlling();
        }
        break;
    case KeyCode::O:
        parameters.overlays = parameters.overlays ? 0 : 1;
        break;
    case KeyCode::P:
        appScreen = AppScreen::CampaignMap;
        break;
    case KeyCode::R:
        for (auto const& actor : game.actors) {
            if (actor->kind() != ActorKind::Recruit || !actor->isAlive())
                continue;
            RecruitIdentity& identity = static_cast<Recruit&>(*actor).getIdentity();
            identity.rank = NextRank(identity.rank);
        }
        break;
    case KeyCode::U:
        // Only soldiers speak.
        if (Controllable* unit = game.playerController.getPlayer()) {
            for (auto const& actor : game.actors) {
                if (actor->kind() != ActorKind::Recruit || actor->getControllable() != unit)
                    continue;
                static_cast<Recruit&>(*actor).say(talkLines[talkLineIndex % 4], 3.0f);
                talkLineIndex += 1;
                break;
            }
        }
        break;
    case KeyCode::Y:
        if (keysHintCaption.lines.empty())
            keysHintCaption.setTextWithBreaks(keysHint);
        else
            keysHintCaption.clear();
        break;
    default:
        break;
    }
}

void handleKeys() {
    for (InputEvent const& e : engine.input.events) {
        if (e.type != InputEventType::KeyDown)
            continue;
        if (e.key == KeyCode::Escape)
            handleEscape();
        else if (parameters.debug && appScreen == AppScreen::Playing)
            handleDebugKey(e.key);
    }
}

void updateCamera() {
    Vector2 s = screenSize();
    float now = realTime();
    Vector2 target;
    if (playerControls.getCameraTarget(game.playerController, target)) {
        cameraTarget = target;
        cameraSwitcher.setTarget(target);
        if (!cameraSettled) {
            cameraSwitcher.settle(now, s);
            cameraSettled = 1;
        }
    }
    if (game.manualCamera.requested) {
        if (cameraSwitcher.current != manualCamera && manualCamera != -1)
            cameraSwitcher.current = manualCamera;
        if (Camera* camera = cameraSwitcher.getCurrentCamera())
            camera->setTargetPosition(game.manualCamera.target, true);
    } else if (cameraSwitcher.current == manualCamera && manualCamera != -1) {
        cameraSwitcher.current = targetTrackCamera;
    }
    if (game.shake.requested) {
        game.shake.requested = 0;
        if (Camera* camera = cameraSwitcher.getCurrentCamera())
            camera->shake(game.shake.amplitude, game.shake.frequency, game.shake.duration);
    }
    cameraSwitcher.updateCameras(now, s);
    if (Camera* camera = cameraSwitcher.getCurrentCamera())
        game.cameraPosition = camera->getPosition();
    cameraSwitcher.applyToCanvas(engine.canvas);
}

// Collision boxes (green for soldiers, red for the rest, water left out), each
// body's position as a yellow dot, and crosshairs at the camera target.
void renderOverlays() {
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
        Vector2 p = body->getPosition();
        uint32_t color = actor->kind() == ActorKind::Recruit ? Green : Red;
        for (Box const& box : body->boxes)
            renderer.drawDebugBox(game.view, p, box, color);
        renderer.drawDebugBox(game.view, p, {-2, -2, 4, 4}, Yellow);
    }
}

char const* cameraName() {
    int32_t current = cameraSwitcher.current;
    if (current == -1)
        return "?";
    if (current == targetTrackCamera)
        return "TargetTrack";
    if (current == manualCamera)
        return "Manual";
    if (current == freeLookCamera)
        return "FreeLook";
    return "?";
}

// While Tab is held (without Alt or Cmd) in play, the mission's objective
// text fills its caption; the lines are rebuilt only when the text changes.
// Whether the caption shows this frame.
bool updateObjectives() {
    constexpr KeyModifiers AltOrCmd = KeyModifier::Alt | KeyModifier::Super;
    if (!engine.input.keys[uint32_t(KeyCode::Tab)] || (engine.input.modifiers & AltOrCmd))
        return false;
    if (game.state != GameState::Playing || !game.winTrigger || !game.winTrigger->isObjective())
        return false;
    std::string text = game.winTrigger->text();
    if (text.empty() || text == objectivesText)
        return true;
    objectivesText = text;
    objectivesCaption.lines.clear();
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        objectivesCaption.lines.push_back(text.substr(start, end - start));
    objectivesCaption.lines.push_back(text.substr(start));
    return true;
}

// Over the played world: the keys hint, the world's hint centred a little
// above the middle and, while the player has control, the grenade counter
// and the objectives in the top-right corner.
void drawCaptions() {
    Vector2 s = screenSize();
    keysHintCaption.render(renderer, Affine2(), {20, 70}, 1, 1);
    Vector2 hint = game.hintCaption.size();
    game.hintCaption.render(renderer, Affine2(), {(s.x - hint.x) / 2, (s.y - hint.y) / 2.6f}, 1, 1);
    if (game.state == GameState::Cutscene)
        return;
    renderer.renderGrenadeCount(game.grenades);
    if (updateObjectives()) {
        Vector2 size = objectivesCaption.size();
        objectivesCaption.render(renderer, Affine2(), {s.x - size.x - 16, 16}, 1, 1);
    }
}

void drawStatusLines() {
    auto line = [](std::string const& text, Vector2 position) {
        Label label;
        label.text = text;
        label.position = position;
        label.size = 15;
        label.align = Left | Top;
        label.color = 0xffffffff;
        label.layer = 36;
        engine.fontDin.draw(label);
    };
    line(keyHelp, {16, 38});
    std::string status = fmt::format("{}  |  camera {}  |  {} actors, state {}  |  grenades {}  |  sight {}",
                                     currentLevel.file, cameraName(), game.actors.size(), GameStateName(game.state),
                                     game.grenades, game.map.lineWalk == Map::LineWalk::Fixed ? "fixed" : "original");
    line(status, {16, 16});
}

// Flushes the frame's sprites, then each font's text over them.
void flushBatches() {
    Vector2 s = screenSize();
    engine.sprites.render(s, Affine2(), 0);
    engine.fontDin.sprites.render(s, Affine2(), 0);
    engine.fontComic.sprites.render(s, Affine2(), 0);
}

void beginOffscreen() { gfx::beginPass(engine.backBuffer.offscreenPass()); }

void endOffscreen() {
    flushBatches();
    gfx::endPass();
}

void finishLevel() {
    bool testPlay = testLevelActive;
    GameState state = game.state;
    bool won = state == GameState::Completed || state == GameState::CutsceneCompleted;
    bool lost = state == GameState::Failed || state == GameState::Cancelled;
    if (!won && !lost)
        return;
    if (testPlay) {
        loadTestLevel();
        resume();
        return;
    }
    if (realTime() - game.stateChangeTime < (won ? WonWait : LostWait))
        return;
    updateRoster(won);
    missionWon = won;
    appScreen = AppScreen::MissionEnd;
}

void runPlaying() {
    if (waitForMouseRelease && !(engine.input.mouseButtons & LeftButton))
        waitForMouseRelease = 0;
    if (game.state != GameState::Cutscene) {
        playerControls.updateController(game, game.playerController);
        Camera const* camera = cameraSwitcher.getCurrentCamera();
        if (camera && !waitForMouseRelease) {
            playerControls.update(
                game, game.playerController, engine.input, [camera](Vector2 p) { return camera->screenToGame(p); },
                Realtime::now);
        }
    }
    game.update();
    finishLevel();
    if (appScreen != AppScreen::Playing)
        return;

    updateCamera();
    beginOffscreen();
    renderGame();
    if (cameraSwitcher.getCurrentCamera()) {
        drawCaptions();
        if (parameters.debug)
            drawStatusLines();
    }
    endOffscreen();
}

void runAbortPrompt() {
    if (pressedOnce(KeyCode::Y)) {
        resume();
        setPaused(0);
        appScreen = AppScreen::CampaignMap;
        return;
    }
    if (pressedOnce(KeyCode::N)) {
        resume();
        setPaused(0);
        appScreen = AppScreen::Playing;
        return;
    }
    beginOffscreen();
    renderGame();
    endOffscreen();
}

void runMissionEnd() {
    beginOffscreen();
    renderGame();
    endOffscreen();
}

// Screens whose pictures come with the menus: an empty frame until then.
void runBlankScreen() {
    beginOffscreen();
    endOffscreen();
}

}

void resizeScreen(Screen& screen) {
    screen.update({float(appWidth()), float(appHeight())}, appDpiScale(), Screen::safeAreaInsets());
    engine.backBuffer.resize(screen.viewportSize, screen.dpiScale, screen.margin);
}

void renderGame() {
    Vector2 s = screenSize();
    game.view = engine.canvas.toScreen(s);
    SetSoundListener(engine.canvas.fromScreen(s, s * 0.5f));
    renderer.renderMap(game.tilemap, game.view, 1);
    game.render();
    if (parameters.overlays)
        renderOverlays();
    renderer.renderFX(game.fx.effects, game.timer.time, game.view, s);
}

void present() {
    if (gfx::Attachments target = BeginVideoCaptureFrame(videoCapture); target.id) {
        gfx::PassDesc capture;
        capture.action = engine.swapchainPassAction;
        capture.attachments = target;
        capture.label = "video capture pass";
        gfx::beginPass(capture);
        engine.backBuffer.render();
        gfx::endPass();
        EndVideoCaptureFrame(videoCapture);
    }
    gfx::PassDesc window;
    window.action = engine.swapchainPassAction;
    window.width = appWidth();
    window.height = appHeight();
    window.label = "swapchain pass";
    gfx::beginPass(window);
    engine.backBuffer.render();
    if (parameters.debug)
        DebugGui::render();
    gfx::endPass();
    gfx::commit();
    Screenshot::afterPresent(engine.backBuffer);
    engine.input.events.clear();
}

void frame() {
    Realtime::update();
    PumpVideoCaptureAudio(videoCapture);
    for (InputEvent const& e : engine.input.events) {
        if (e.type == InputEventType::Quit)
            requestQuit();
        else if (e.type == InputEventType::Resized)
            resizeScreen(engine.screen);
    }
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
    if (appScreen != previousScreen)
        previousScreen = appScreen;
    game.speechHidden = appScreen == AppScreen::AbortPrompt || appScreen == AppScreen::MissionEnd;

    switch (appScreen) {
    case AppScreen::Playing:
        runPlaying();
        break;
    case AppScreen::AbortPrompt:
        runAbortPrompt();
        break;
    case AppScreen::MissionEnd:
        runMissionEnd();
        break;
    case AppScreen::MainMenu:
    case AppScreen::CampaignMap:
    case AppScreen::Credits:
    case AppScreen::CampaignCompleted:
    case AppScreen::MissionObjectives:
        runBlankScreen();
        break;
    }
    present();
}
