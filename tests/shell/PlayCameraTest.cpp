#include "game/shell/PlayCamera.h"
#include "game/render/Camera.h"
#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"

#include <gtest/gtest.h>

// The played frame's cameras, without a window: the world's shake request
// shakes the current camera once, and a scene's camera request holds the
// manual camera only while it lasts.
namespace {

struct PlayCamera : testing::Test {
    void SetUp() override {
        if (cameraSwitcher.cameras.empty())
            createCameras();
        loadLevel(findLevel("grass-2-01"));
        cameraSwitcher.current = targetTrackCamera;
    }
    void TearDown() override {
        game.shake = {};
        game.manualCamera = {};
        cameraSwitcher.current = targetTrackCamera;
        game.clear();
    }
};

}

TEST_F(PlayCamera, TheWorldsShakeRequestShakesTheCurrentCameraOnce) {
    Camera& camera = *cameraSwitcher.getCurrentCamera();
    camera.shakeStart = -1;
    game.shake = {1, 3.5f, 25.0f, 0.8f};
    updatePlayCamera();
    EXPECT_EQ(game.shake.requested, 0) << "the request is taken";
    EXPECT_GE(camera.shakeStart, 0.0f);
    EXPECT_EQ(camera.shakeAmplitude, 3.5f);
    EXPECT_EQ(camera.shakeFrequency, 25.0f);
    EXPECT_EQ(camera.shakeDuration, 0.8f);

    // Taken once: the next frame starts no new shake.
    camera.shakeStart = -1;
    updatePlayCamera();
    EXPECT_EQ(camera.shakeStart, -1.0f);
}

TEST_F(PlayCamera, ASceneHoldsTheManualCameraOnlyWhileItAsks) {
    game.manualCamera = {1, {640, 480}};
    updatePlayCamera();
    EXPECT_EQ(cameraSwitcher.current, manualCamera);
    EXPECT_EQ(game.cameraPosition, cameraSwitcher.getCurrentCamera()->getPosition());

    game.manualCamera.requested = 0;
    updatePlayCamera();
    EXPECT_EQ(cameraSwitcher.current, targetTrackCamera);
    EXPECT_EQ(game.cameraPosition, cameraSwitcher.getCurrentCamera()->getPosition());
}
