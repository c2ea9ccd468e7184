/*
 * Picks where the world is looked at for one frame and hands that view to the canvas. The player's
 * target is fed in first, then a scene's request may override which camera is current, and a shake
 * goes to whichever camera won. Only then are the cameras advanced, so the position the game reads
 * and the canvas view belong to this frame.
 */
#include "game/shell/PlayCamera.h"

#include "Common/Realtime.h"
#include "game/shell/Globals.h"

void updatePlayCamera() {
    Vector2 const s = engine.screen.size;
    float const now = float(Realtime::now);
    Vector2 target;
    if (playerControls.getCameraTarget(*game.playerController, target)) {
        cameraTarget = target;
        cameraSwitcher.setTarget(target);
        if (!cameraSettled) {
            cameraSwitcher.settle(now, s);
            cameraSettled = 1;
        }
    }
    if (game.manualCamera.requested) {
        // With manualCamera at -1 the switch is skipped and the request steers the camera that is
        // already current.
        if (cameraSwitcher.current != manualCamera && manualCamera != -1)
            cameraSwitcher.current = manualCamera;
        if (Camera* camera = cameraSwitcher.getCurrentCamera())
            camera->setTargetPosition(game.manualCamera.target, true);
    } else if (cameraSwitcher.current == manualCamera && manualCamera != -1) {
        cameraSwitcher.current = targetTrackCamera;
    }
    if (game.shake.requested) {
        // Cleared before the camera is looked up, so one request shakes once and is dropped when
        // no camera is current.
        game.shake.requested = 0;
        if (Camera* camera = cameraSwitcher.getCurrentCamera())
            camera->shake(game.shake.amplitude, game.shake.frequency, game.shake.duration);
    }
    cameraSwitcher.updateCameras(now, s);
    if (Camera* camera = cameraSwitcher.getCurrentCamera())
        game.cameraPosition = camera->getPosition();
    cameraSwitcher.applyToCanvas(engine.canvas);
}
