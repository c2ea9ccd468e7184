/*
 * Checks how the cameras turn a target, the mouse and the clock into the corner of the world shown
 * on screen. A test sets the view and world sizes, runs updatePosition where movement matters,
 * then updateProjectedPosition to work out the clamped and shaken corner that getPosition returns.
 * The switcher tests drive several cameras through one Map and hand the current one's corner to a
 * Canvas. CameraTargetTrack::mouseMoved is static and outlives a test, so the tests that feed that
 * camera a mouse set the flag first.
 */
#include "Common/Input.h"
#include "game/render/CameraFreeLook.h"
#include "game/render/CameraManual.h"
#include "game/render/CameraSwitcher.h"
#include "game/render/CameraTargetTrack.h"
#include "game/render/Canvas.h"
#include "game/world/Map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr Vector2 View{800, 600};

// Both sizes must be set before anything is projected or aimed, because the clamp limits are
// worked out from them.
CameraManual manualIn(Vector2 world) {
    CameraManual c;
    c.viewSize = View;
    c.worldSize = world;
    return c;
}

}

// The shown corner stays between 0 and world minus view on each axis. For a 2000 x 2000 world that
// is 2000 - 800 = 1200 across and 2000 - 600 = 1400 down, so {1500, 1500} is pulled back to {1200,
// 1400}, while {-5, 10} changes only in x. A 600 x 400 world gives negative limits, 600 - 800 =
// -200 and 400 - 600 = -200.
TEST(Camera, ProjectionIsClampedToTheWorldPerAxis) {
    struct Case {
        Vector2 position, world, projected;
    } const cases[] = {
        {{-5, 10}, {2000, 2000}, {0, 10}},
        {{1500, 1500}, {2000, 2000}, {1200, 1400}},
        // A world smaller than the view: the upper rule wins.
        {{0, 0}, {600, 400}, {-200, -200}},
        {{300, 300}, {800, 600}, {0, 0}},
    };
    for (Case const& c : cases) {
        CameraManual camera = manualIn(c.world);
        camera.position = c.position;
        camera.updateProjectedPosition();
        EXPECT_EQ(camera.projected, c.projected) << c.position.x << "," << c.position.y;
        // getPosition gives the projected corner, not the raw position: the first case returns x =
        // 0 although position.x was set to -5.
        EXPECT_EQ(camera.getPosition(), c.projected);
    }
}

// With the flag at 0 both ends are let go: -5 lies below the lower limit of 0, and 1900 lies
// beyond the upper limit of 1400.
TEST(Camera, WithoutClampingTheProjectionIsThePosition) {
    CameraManual camera = manualIn({2000, 2000});
    camera.clampToWorld = 0;
    camera.position = {-5, 1900};
    camera.updateProjectedPosition();
    EXPECT_EQ(camera.projected, (Vector2{-5, 1900}));
}

TEST(Camera, ShakeMovesBothAxesEquallyFadesOutAndNeverMovesThePosition) {
    // The world is large enough that an offset of up to 10 around {1000, 1000} never reaches a
    // clamp limit, so projected minus position is the shake alone.
    CameraManual camera = manualIn({4000, 4000});
    camera.position = {1000, 1000};
    // The clock has to be set before shake is called, since the shake takes its start from it.
    camera.time = 10.0f;
    camera.shake(1.0f, 40.0f, 0.6f);
    bool moved = false;
    for (float t = 10.0f; t < 11.0f; t += 1.0f / 60) {
        camera.time = t;
        camera.updateProjectedPosition();
        Vector2 o = camera.projected - camera.position;
        EXPECT_FLOAT_EQ(o.x, o.y);
        EXPECT_LE(std::abs(o.x), 10.0f + 1e-3f);
        if (o.x != 0)
            moved = true;
        // The shake ends at 10 + 0.6 = 10.6. The small margin keeps rounding in the summed float
        // steps from testing a frame right on the end.
        if (t >= 10.6f + 1e-4f) {
            EXPECT_EQ(o.x, 0.0f) << t;
        }
        EXPECT_EQ(camera.position, (Vector2{1000, 1000}));
    }
    EXPECT_TRUE(moved);
    // The envelope decays: late in the shake the offset is small.
    camera.time = 10.58f;
    camera.updateProjectedPosition();
    // The bound is the fade itself: 0.58 / 0.6 of a quarter turn leaves a cosine of about 0.052,
    // so at most about 0.52 of the full 10 remains.
    EXPECT_LT(std::abs(camera.projected.x - 1000), 10.0f * std::cos(0.58f / 0.6f * 1.5707964f) + 1e-3f);
}

// Half a second into a 0.6 second shake the second call overwrites all four values. Nothing of the
// first is added or kept, even though it is still running.
TEST(Camera, ANewShakeReplacesTheRunningOne) {
    CameraManual camera = manualIn({4000, 4000});
    camera.time = 1;
    camera.shake(1, 40, 0.6f);
    camera.time = 1.5f;
    camera.shake(2, 20, 1.0f);
    EXPECT_EQ(camera.shakeStart, 1.5f);
    EXPECT_EQ(camera.shakeAmplitude, 2.0f);
    EXPECT_EQ(camera.shakeFrequency, 20.0f);
    EXPECT_EQ(camera.shakeDuration, 1.0f);
}

TEST(Camera, ScreenToGameAddsTheShownCorner) {
    CameraManual camera = manualIn({2000, 2000});
    camera.position = {300, 250};
    camera.updateProjectedPosition();
    // The corner is {300, 250}, so the screen's centre maps to 300 + 400 = 700 and 250 + 300 =
    // 550.
    EXPECT_EQ(camera.screenToGame({400, 300}), (Vector2{700, 550}));
}

// The target is a point to centre on, so it is held half a view away from the edges: {10, 10}
// becomes {400, 300}, and {1990, 1990} becomes {2000 - 400, 2000 - 300}. The position is the
// corner, which is the target minus half the view. With the snap flag it changes at once; without
// it, only updatePosition moves it.
TEST(CameraManual, SnapClampsTheTargetAndJumps) {
    CameraManual camera = manualIn({2000, 2000});
    camera.setTargetPosition({10, 10}, true);
    EXPECT_EQ(camera.target, (Vector2{400, 300}));
    EXPECT_EQ(camera.position, (Vector2{0, 0}));
    camera.setTargetPosition({1990, 1990}, false);
    EXPECT_EQ(camera.target, (Vector2{1600, 1700}));
    EXPECT_EQ(camera.position, (Vector2{0, 0}));
    // One pass covers a third of the way from {0, 0} to the goal corner {1200, 1400}, giving 400
    // and about 466.67.
    camera.updatePosition();
    EXPECT_NEAR(camera.position.x, 400, 1e-3);
    EXPECT_NEAR(camera.position.y, 1400.0f / 3, 1e-3);
}

TEST(CameraTargetTrack, RestsBeforeTheMouseMovesThenLeansTowardsIt) {
    CameraTargetTrack::mouseMoved = false;
    Input input;
    CameraTargetTrack camera(&input);
    camera.viewSize = View;
    camera.worldSize = {4000, 4000};
    camera.position = {1000, 1000};
    camera.updateProjectedPosition();
    // This target is already the centre of the view, {1000 + 400, 1000 + 300}, so any movement
    // below can come only from the mouse.
    camera.setTargetPosition({1400, 1300}, false);
    input.mousePosition = {0, 0}; // not moved yet: ignored
    camera.updatePosition();
    EXPECT_EQ(camera.position, (Vector2{1000, 1000}));

    // The camera takes up the mouse only once a move event has been queued; a changed
    // mousePosition alone is not enough.
    InputEvent move;
    move.type = InputEventType::MouseMove;
    input.events.push_back(move);
    input.mousePosition = {800, 600};
    camera.updatePosition();
    EXPECT_GT(camera.position.x, 1000.0f);
    EXPECT_GT(camera.position.y, 1000.0f);
    // The flag is shared by every CameraTargetTrack, so it is put back for whatever test runs
    // next.
    CameraTargetTrack::mouseMoved = false;
}

// Here the position itself is held inside the level, not just the projection, so switching
// clampToWorld off makes no difference. The target lies beyond the left and bottom edges, and the
// limits are 0 and 2000 - 600 = 1400. No input is given, so the target alone steers.
TEST(CameraTargetTrack, StaysInsideTheLevelWhateverTheClampFlag) {
    CameraTargetTrack::mouseMoved = false;
    CameraTargetTrack camera(nullptr);
    camera.clampToWorld = 0;
    camera.viewSize = View;
    camera.worldSize = {2000, 2000};
    camera.setTargetPosition({-500, 5000}, false);
    for (int i = 0; i < 200; ++i) {
        camera.updatePosition();
        camera.updateProjectedPosition();
        EXPECT_GE(camera.position.x, 0.0f);
        EXPECT_LE(camera.position.y, 1400.0f);
    }
    // Exact comparison: the camera must come to rest on the edge, not merely close to it.
    EXPECT_EQ(camera.position.x, 0.0f);
    EXPECT_EQ(camera.position.y, 1400.0f);
}

// The mouse's place on screen picks the place in the level. At the bottom right corner of the view
// the camera heads for the last full view, {2400 - 800, 1800 - 600} = {1600, 1200}. It gets there
// gradually, hence the repeated passes and the tolerance.
TEST(CameraFreeLook, MouseEdgesShowLevelEdges) {
    Input input;
    CameraFreeLook camera(&input);
    camera.viewSize = View;
    camera.worldSize = {2400, 1800};
    input.mousePosition = {800, 600};
    for (int i = 0; i < 100; ++i)
        camera.updatePosition();
    EXPECT_NEAR(camera.position.x, 1600, 0.01);
    EXPECT_NEAR(camera.position.y, 1200, 0.01);
}

TEST(CameraSwitcher, AddsSettlesCyclesAndWritesTheCanvas) {
    CameraTargetTrack::mouseMoved = false;
    Map map;
    map.levelSize = {3000, 2000};
    CameraSwitcher switcher(&map);
    Canvas canvas;
    EXPECT_EQ(switcher.getCurrentCamera(), nullptr);
    switcher.applyToCanvas(canvas); // nothing to apply
    EXPECT_EQ(canvas.offset, (Vector2{0, 0}));

    // addCamera returns the new camera's index and gives it the map's level size. Adding more
    // cameras leaves the first one current.
    EXPECT_EQ(switcher.addCamera(std::make_unique<CameraTargetTrack>(nullptr), View), 0);
    EXPECT_EQ(switcher.addCamera(std::make_unique<CameraManual>(), View), 1);
    EXPECT_EQ(switcher.addCamera(std::make_unique<CameraFreeLook>(nullptr), View), 2);
    EXPECT_EQ(switcher.current, 0);
    EXPECT_EQ(switcher.cameras[0]->worldSize, map.levelSize);

    switcher.setTarget({1500, 1000});
    // Settling runs the cameras until they rest, so the view starts on its target instead of
    // gliding there: {1500 - 400, 1000 - 300} = {1100, 700}.
    switcher.settle(5.0f, View);
    Camera& track = *switcher.cameras[0];
    EXPECT_NEAR(track.position.x, 1100, 0.1);
    EXPECT_NEAR(track.position.y, 700, 0.1);
    switcher.applyToCanvas(canvas);
    // The canvas offset is the negated corner, because drawing shifts the world against the
    // camera's movement.
    EXPECT_EQ(canvas.offset, Vector2{} - track.getPosition());
    EXPECT_EQ(canvas.scale, (Vector2{1, 1}));

    switcher.next();
    EXPECT_EQ(switcher.current, 1);
    switcher.next();
    EXPECT_EQ(switcher.current, 2);
    // Stepping past the last of the three cameras wraps round to the first.
    switcher.next();
    EXPECT_EQ(switcher.current, 0);
}

TEST(CameraSwitcher, SettleGivesUpAfter240Passes) {
    // A camera that never stops moving.
    struct Runaway : Camera {
        int passes = 0;
        void setTargetPosition(Vector2, bool) override {}
        void updatePosition() override {
            passes += 1;
            // It still moves a whole unit on each pass, so settle never finds it at rest and has
            // to stop at its own limit.
            position.x += 1;
        }
    };
    Map map;
    // An edge this far away cannot stop the camera within 240 steps of one unit.
    map.levelSize = {1e6f, 1e6f};
    CameraSwitcher switcher(&map);
    switcher.addCamera(std::make_unique<Runaway>(), View);
    auto& runaway = static_cast<Runaway&>(*switcher.cameras[0]);
    // Clears any passes made while the camera was being added, so the count covers settle alone.
    runaway.passes = 0;
    switcher.settle(0, View);
    EXPECT_EQ(runaway.passes, 240);
}

// Camera 0 is current, yet camera 1 must also receive the target, the time and a movement pass;
// otherwise switching to it would show a stale view.
TEST(CameraSwitcher, UpdateMovesEveryCameraNotOnlyTheCurrentOne) {
    Map map;
    map.levelSize = {3000, 2000};
    CameraSwitcher switcher(&map);
    switcher.addCamera(std::make_unique<CameraTargetTrack>(nullptr), View);
    switcher.addCamera(std::make_unique<CameraManual>(), View);
    switcher.setTarget({2000, 1500});
    switcher.updateCameras(1.0f, View);
    EXPECT_GT(switcher.cameras[1]->position.x, 0.0f);
    EXPECT_EQ(switcher.cameras[1]->time, 1.0f);
}

TEST(Canvas, ToScreenAndFromScreenAreInverse) {
    Canvas canvas;
    canvas.offset = {-1200, -700};
    // With the zoom untouched only the offset counts: 1600 - 1200 = 400 and 1000 - 700 = 300.
    Affine2 view = canvas.toScreen(View);
    EXPECT_EQ(view.apply({1600, 1000}), (Vector2{400, 300}));
    EXPECT_EQ(canvas.fromScreen(View, {400, 300}), (Vector2{1600, 1000}));
    // Zoom scales about the centre of the screen.
    canvas.offset = {};
    canvas.zoom = 2;
    EXPECT_EQ(canvas.toScreen(View).apply({400, 300}), (Vector2{0, 0}));
    Vector2 back = canvas.fromScreen(View, {0, 0});
    EXPECT_NEAR(back.x, 400, 1e-3);
    EXPECT_NEAR(back.y, 300, 1e-3);
}

TEST(Camera, ShakeOffsetIsTenTimesTheAmplitudeOnTheRealClockFadedByAQuarterCosine) {
    // sin runs on the absolute time, the fade on the time since the shake began.
    float const pi = 3.14159265f;
    struct Case {
        float start, time, amplitude, frequency, duration, offset;
    } const cases[] = {
        {0.25f, 0.25f, 1.0f, 2 * pi, 0.5f, 10.0f},                  // sin(pi / 2) = 1, no fade yet
        {0.25f, 0.5f, 2.0f, pi, 0.5f, 20.0f * 0.70710678f},         // halfway: cos(pi / 4)
        {1.0f, 1.25f, 1.5f, 2 * pi / 5, 1.0f, 15.0f * 0.92387953f}, // sin(pi / 2) on the clock, cos(pi / 8)
        {0.25f, 0.75f, 1.0f, pi, 0.5f, 0.0f},                       // over: the duration has run
    };
    // Each case starts the shake at one time and reads it at another, so the clock that drives the
    // sine and the age that drives the fade are told apart.
    for (Case const& c : cases) {
        CameraManual camera = manualIn({4000, 4000});
        camera.position = {1000, 1000};
        camera.time = c.start;
        camera.shake(c.amplitude, c.frequency, c.duration);
        camera.time = c.time;
        camera.updateProjectedPosition();
        EXPECT_NEAR(camera.projected.x - 1000, c.offset, 1e-3) << c.time;
        EXPECT_NEAR(camera.projected.y - 1000, c.offset, 1e-3) << c.time;
    }
}

// The goal centre is (2.4 x target + mouse in the world) / 3.4, and one pass covers a third of the
// way. With the mouse at {800, 600} its world x is 1800, so the centre is (2.4 x 1400 + 1800) /
// 3.4, about 1517.6. That is 117.6 right of the present centre, and a third of it moves the camera
// about 39.2.
TEST(CameraTargetTrack, MixesTheTargetAndTheMouseTwoPointFourToOneAndMovesAThird) {
    struct Case {
        Vector2 target, mouse, position;
    } const cases[] = {
        // Target in the middle of the view, mouse in the middle: at rest.
        {{1400, 1300}, {400, 300}, {1000, 1000}},
        // Mouse in the bottom-right corner: leans (800 - 400) / 3.4 / 3 right.
        {{1400, 1300}, {800, 600}, {1000 + 400 / 3.4f / 3, 1000 + 300 / 3.4f / 3}},
        // Mouse at the top-left corner leans the other way.
        {{1400, 1300}, {0, 0}, {1000 - 400 / 3.4f / 3, 1000 - 300 / 3.4f / 3}},
        // Target 340 right of the centre, mouse centred: 2.4 * 340 / 3.4 / 3.
        {{1740, 1300}, {400, 300}, {1000 + 2.4f * 340 / 3.4f / 3, 1000}},
    };
    for (Case const& c : cases) {
        CameraTargetTrack::mouseMoved = true;
        Input input;
        input.mousePosition = c.mouse;
        CameraTargetTrack camera(&input);
        camera.viewSize = View;
        camera.worldSize = {4000, 4000};
        camera.position = {1000, 1000};
        // Brings the shown corner, which turning a screen point into a world point adds, in line
        // with the position set above.
        camera.updateProjectedPosition();
        camera.setTargetPosition(c.target, false);
        camera.updatePosition();
        EXPECT_NEAR(camera.position.x, c.position.x, 1e-3) << c.mouse.x << "," << c.target.x;
        EXPECT_NEAR(camera.position.y, c.position.y, 1e-3) << c.mouse.y << "," << c.target.y;
    }
    CameraTargetTrack::mouseMoved = false;
}
