/*
 * Runs one frame of a mission: input, world step, end check, camera, drawing, in that order. The
 * end check comes before the camera and the picture because it can change appScreen, and then
 * nothing more of the mission may be drawn. The abort prompt draws the same world without calling
 * game.update(), which is what freezes it. Both share appScreen and the globals that hold the
 * world and its captions.
 */
#include "game/shell/PlayFrame.h"

#include "Common/Realtime.h"
#include "game/render/Renderer.h"
#include "game/shell/DebugKeys.h"
#include "game/shell/Frame.h"
#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"
#include "game/shell/PlayCamera.h"
#include "game/shell/SceneItems.h"
#include "game/shell/ScreenKeys.h"
#include "game/triggers/Trigger.h"

namespace {

// Real time from the world's win or loss to the debriefing.
constexpr float WonWait = 4.2f;
constexpr float LostWait = 1.5f;
constexpr uint8_t LeftButton = 1;

bool isWon(GameState s) { return s == GameState::Completed || s == GameState::CutsceneCompleted; }
bool isLost(GameState s) { return s == GameState::Failed || s == GameState::Cancelled; }

// Decides from the world's state whether the mission is over; runPlaying calls it after each world
// step. A scene item ends as soon as its state counts as won and never reaches the waits below.
// The test level reloads at once on a win or a loss. Any other level goes to finishMission after
// its wait.
void checkLevelEnd() {
    GameState const state = game.state;
    if (currentCampaignItem && currentCampaignItem->isCutscene) {
        if (isWon(state))
            endSceneItem();
        return;
    }
    if (!isWon(state) && !isLost(state))
        return;
    if (testLevelActive) {
        loadTestLevel();
        resumePlay();
        return;
    }
    bool const won = isWon(state);
    // The world keeps running during the wait. With a state change at 100.0, a loss is finished
    // from 101.5 and a win from 104.2; at 103.0 the win has waited 3.0 and returns here.
    if (float(Realtime::now) - game.stateChangeTime < (won ? WonWait : LostWait))
        return;
    finishMission(won);
}

// Tab (without Alt or Cmd) shows the mission's objectives; the caption is
// rebuilt only when their text changes.
void drawObjectives(Vector2 s) {
    constexpr KeyModifiers AltOrCmd = KeyModifier::Alt | KeyModifier::Super;
    if (!engine.input.keys[uint32_t(KeyCode::Tab)] || (engine.input.modifiers & AltOrCmd))
        return;
    if (game.state != GameState::Playing || !game.winTrigger || !game.winTrigger->isObjective())
        return;
    std::string const text = game.winTrigger->text();
    if (!text.empty() && text != objectivesText) {
        objectivesText = text;
        objectivesCaption.lines.clear();
        size_t start = 0;
        // Each newline closes one caption line, and the rest after the last newline is pushed
        // below the loop: "a\nb" gives "a" here and "b" there, and a text without newlines becomes
        // a single line.
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            objectivesCaption.lines.push_back(text.substr(start, end - start));
        objectivesCaption.lines.push_back(text.substr(start));
    }
    Vector2 const size = objectivesCaption.size();
    objectivesCaption.render(renderer, Affine2(), {s.x - size.x - 16, 16}, 1, 1);
}

void drawPlayed() {
    beginScreenPass();
    renderGame();
    if (cameraSwitcher.getCurrentCamera())
        drawPlayedCaptions(engine.screen.size);
    endScreenPass();
}

}

void drawPlayedCaptions(Vector2 s) {
    keysHintCaption.render(renderer, Affine2(), {20, 70}, 1, 1);
    Vector2 const hint = game.hintCaption->size();
    // Dividing by 2.6 instead of 2 puts the hint above the middle: a hint 200 high on a screen 720
    // high starts at 520 / 2.6 = 200, where centring would give 260.
    game.hintCaption->render(renderer, Affine2(), {(s.x - hint.x) / 2, (s.y - hint.y) / 2.6f}, 1, 1);
    if (game.state != GameState::Cutscene) {
        renderer.renderGrenadeCount(game.grenades);
        drawObjectives(s);
    } else if (currentCampaignItem && currentCampaignItem->isCutscene && sceneSkippable(*currentCampaignItem)) {
        if (skipCaption.lines.empty())
            skipCaption.setText("Press ESC to skip.");
        Vector2 const size = skipCaption.size();
        skipCaption.render(renderer, Affine2(), {(s.x - size.x) / 2, s.y - size.y - 24}, 1, 1);
    }
    if (parameters.debug)
        drawStatusLines();
}

void pauseMission(bool paused) {
    engine.mixer.paused = paused ? 1 : 0;
    engine.mixer.music.paused = paused ? 1 : 0;
}

void runPlaying() {
    // The click that closed the previous screen holds back playerControls.update until the left
    // button is up, so it gives the squad no order.
    if (waitForMouseRelease && !(engine.input.mouseButtons & LeftButton))
        waitForMouseRelease = 0;
    if (game.state != GameState::Cutscene) {
        playerControls.updateController(game, *game.playerController);
        Camera const* camera = cameraSwitcher.getCurrentCamera();
        if (camera && !waitForMouseRelease) {
            playerControls.update(
                game, *game.playerController, engine.input, [camera](Vector2 p) { return camera->screenToGame(p); },
                Realtime::now);
        }
    }
    // The input above was mapped through the camera as the last frame left it, which is the view
    // the player was pointing at; the camera moves only after this step.
    game.update();
    checkLevelEnd();
    if (appScreen != AppScreen::Playing)
        return;
    updatePlayCamera();
    drawPlayed();
}

void runAbortPrompt() {
    int const answer = abortPrompt.process(keyPressed(engine.input, KeyCode::Y), keyPressed(engine.input, KeyCode::N));
    if (answer != 0) {
        // Yes abandons the mission: nothing is recorded, and the level stays loaded but unplayed.
        resumePlay();
        // Needed for both answers, since the map would otherwise open with the mix still paused.
        pauseMission(false);
        appScreen = answer == 1 ? AppScreen::CampaignMap : AppScreen::Playing;
        return;
    }
    beginScreenPass();
    renderGame();
    abortPrompt.render(renderer, engine.screen.size);
    endScreenPass();
}
