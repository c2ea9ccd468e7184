/*
 * Pushes hand-made SDL events into SDL's queue and checks what they turn into in the global
 * engine's input. The fixture opens a hidden window, gives the engine's screen the same size and
 * empties the queue. Its deliver() then pushes a batch, polls the queue dry, passes each event
 * through the translator to the game's entry point and returns the input events recorded. Held
 * buttons, keys and touches carry over from one deliver() to the next within a test, so the order
 * of calls matters. Setup and teardown both reset the input so that nothing leaks between tests.
 */
#include "Common/platform/SdlEvents.h"
#include "Common/Input.h"
#include "Common/platform/App.h"
#include "game/shell/EntryPoints.h"
#include "game/shell/Globals.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A hidden window twice as wide as it is high: the 800 x 600 screen fills
// its middle at scale 0.75 between two bars of 300 pixels.
constexpr int WindowWidth = 1200, WindowHeight = 450;

// Real SDL events go through SDL's own queue, the platform layer's
// translation and the game's event entry point into the game's input.
class SdlEvents_ : public ::testing::Test {
protected:
    // gtest runs TearDown even when this skips or fails part way, which is why TearDown checks the
    // window for null.
    void SetUp() override {
        char const* display = std::getenv("DISPLAY");
        if (!display || !*display)
            GTEST_SKIP() << "no display (run under xvfb-run)";
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        window = SDL_CreateWindow("events", 0, 0, WindowWidth, WindowHeight, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        engine.input = Input();
        // Expected positions are in the 800 x 600 screen's units, so the screen must know the
        // window's size before the first event arrives.
        engine.screen.update({float(WindowWidth), float(WindowHeight)}, 1, {});
        // Opening a window can queue events of its own. Pumping first brings them into the queue,
        // so the flush removes them and the tests count only what they push.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void TearDown() override {
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
        // The engine is global and outlives the fixture, so a button or finger still held here
        // would show up in the next test.
        engine.input = Input();
    }

    // Queues the events, then delivers what SDL hands back as the app loop does.
    std::vector<InputEvent> deliver(std::vector<SDL_Event> events) {
        // Clears the event list only. Buttons, keys and touches from earlier calls stay, and the
        // touch test builds on that.
        engine.input.events.clear();
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on error, so only 1 will do.
        for (SDL_Event& e : events)
            EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            translator.dispatch(e, window, event);
        // Returned by value, so a test can keep one batch's result after the next call clears the
        // list.
        return engine.input.events;
    }

    // The coordinates are window pixels, as SDL reports them for the mouse, not screen units.
    static SDL_Event button(bool down, uint8_t which, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = which;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        return e;
    }

    // Only the scancode is filled in and keysym.sym stays zero, so the key code a test expects has
    // to come from the scancode.
    static SDL_Event key(bool down, SDL_Scancode code, uint16_t mod = 0, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        return e;
    }

    static SDL_Event text(char const* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The copy stops one byte short of the buffer, and the event was zeroed, so the text stays
        // terminated even when it is cut.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        return e;
    }

    // SDL gives finger positions as fractions of the window, not pixels: x = 0.5 is pixel 600 of
    // 1200. The dx and dy fields stay zero.
    static SDL_Event finger(uint32_t type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    SDL_Window* window = nullptr;
    SdlEvents translator;
};

}

// Screen position is (x - 300) / 0.75 and y / 0.75, so pixel (600, 225) becomes (400, 300).
// Positions in a bar are clamped to the screen's edge: x = 60 works out at -320 and is expected as
// 0. A button without a bit of its own still gives an event, with button 0.
TEST_F(SdlEvents_, MouseButtonsReachTheGameAsButtonBitsAtScreenPositions) {
    struct Case {
        uint8_t sdlButton;
        uint32_t bit;
        int x, y;
        Vector2 position;
    } const cases[] = {
        {SDL_BUTTON_LEFT, 1, 600, 225, {400, 300}}, // the window's centre
        {SDL_BUTTON_RIGHT, 2, 300, 0, {0, 0}},      // the screen's top-left corner
        {SDL_BUTTON_MIDDLE, 4, 900, 450, {800, 600}},
        {SDL_BUTTON_X1, 0, 60, 225, {0, 300}}, // inside the left bar
    };
    for (Case const& c : cases) {
        std::vector<InputEvent> const down = deliver({button(true, c.sdlButton, c.x, c.y)});
        ASSERT_EQ(down.size(), 1u) << int(c.sdlButton);
        EXPECT_EQ(down[0].type, InputEventType::MouseDown);
        EXPECT_EQ(down[0].button, c.bit);
        EXPECT_NEAR(down[0].position.x, c.position.x, 1e-3f) << int(c.sdlButton);
        EXPECT_NEAR(down[0].position.y, c.position.y, 1e-3f) << int(c.sdlButton);
        EXPECT_EQ(engine.input.mouseButtons, c.bit);

        // The release has to come before the next case, because mouseButtons is compared with a
        // single button's bit.
        std::vector<InputEvent> const up = deliver({button(false, c.sdlButton, c.x, c.y)});
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(up[0].type, InputEventType::MouseUp);
        EXPECT_EQ(up[0].button, c.bit);
        EXPECT_EQ(engine.input.mouseButtons, 0);
    }

    // The position loses the bar's offset and the delta doesn't: x is (450 - 300) / 0.75 = 200,
    // while the movement is 30 / 0.75 = 40 and -15 / 0.75 = -20.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 450;
    move.motion.y = 75;
    move.motion.xrel = 30;
    move.motion.yrel = -15;
    std::vector<InputEvent> const moved = deliver({move});
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].type, InputEventType::MouseMove);
    EXPECT_NEAR(moved[0].position.x, 200, 1e-3f);
    EXPECT_NEAR(moved[0].position.y, 100, 1e-3f);
    EXPECT_NEAR(moved[0].delta.x, 40, 1e-3f);
    EXPECT_NEAR(moved[0].delta.y, -20, 1e-3f);
    EXPECT_EQ(engine.input.mousePosition, moved[0].position);

    // A flipped wheel reports its amounts with the opposite sign, so both axes are expected
    // negated. The integer x and y stay zero, so the half step can only come from the precise
    // fields.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseX = 0.5f;
    wheel.wheel.preciseY = 2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    std::vector<InputEvent> const scrolled = deliver({wheel});
    ASSERT_EQ(scrolled.size(), 1u);
    EXPECT_EQ(scrolled[0].type, InputEventType::MouseScroll);
    EXPECT_EQ(scrolled[0].scroll, Vector2(-0.5f, -2));
}

// Each code point gives one Char event: C3 A9 decodes to (3 << 6) | 0x29 = 0xE9. A malformed
// sequence gives a single U+FFFD, and the byte that broke it is decoded again on its own, so the
// bracket after C3 is not lost.
TEST_F(SdlEvents_, TypedTextBecomesOneCharacterPerCodePoint) {
    struct Case {
        char const* text;
        std::vector<uint32_t> characters;
    } const cases[] = {
        {"a", {'a'}},
        {"\xC3\xA9\xE2\x82\xAC", {0xE9, 0x20AC}}, // two and three bytes
        {"\xF0\x9F\x98\x80z", {0x1F600, 'z'}},    // four bytes
        {"\xC3(", {0xFFFD, '('}},                 // a broken sequence ends early
        {"x\xE2\x82", {'x', 0xFFFD}},             // cut short by the end of the text
    };
    for (Case const& c : cases) {
        std::vector<InputEvent> const events = deliver({text(c.text)});
        std::vector<uint32_t> characters;
        for (InputEvent const& e : events) {
            EXPECT_EQ(e.type, InputEventType::Char);
            characters.push_back(e.character);
        }
        EXPECT_EQ(characters, c.characters) << c.text;
    }

    // Text takes the repeat flag of the key press that typed it.
    std::vector<InputEvent> const held = deliver({key(true, SDL_SCANCODE_B, 0, true), text("b")});
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0].type, InputEventType::KeyDown);
    EXPECT_EQ(held[0].repeat, 1);
    EXPECT_EQ(held[1].type, InputEventType::Char);
    EXPECT_EQ(held[1].repeat, 1);
    // A fresh press in the same test shows that the repeat flag left by the held B does not stick
    // to later text.
    std::vector<InputEvent> const fresh = deliver({key(true, SDL_SCANCODE_C), text("c")});
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(fresh[1].repeat, 0);
}

// Left and right modifier keys share one bit, and the keypad's minus gives the same code as the
// main one. Shift changes only the modifiers: Q with shift is still KeyCode('q').
TEST_F(SdlEvents_, KeysCarryTheirCodeAndModifiers) {
    struct Case {
        SDL_Scancode code;
        uint16_t mod;
        KeyCode key;
        KeyModifiers modifiers;
    } const cases[] = {
        {SDL_SCANCODE_A, 0, KeyCode::A, 0},
        {SDL_SCANCODE_Q, KMOD_LSHIFT, KeyCode('q'), KeyModifier::Shift},
        {SDL_SCANCODE_ESCAPE, KMOD_RCTRL, KeyCode::Escape, KeyModifier::Control},
        {SDL_SCANCODE_KP_MINUS, KMOD_LALT, KeyCode::Minus, KeyModifier::Alt},
        {SDL_SCANCODE_RETURN, KMOD_LGUI | KMOD_RSHIFT, KeyCode::Enter, KeyModifier::Super | KeyModifier::Shift},
    };
    for (Case const& c : cases) {
        // Press and release travel in one batch, so both events are seen and the key's state must
        // be back at 0 afterwards.
        std::vector<InputEvent> const events = deliver({key(true, c.code, c.mod), key(false, c.code, c.mod)});
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].type, InputEventType::KeyDown);
        EXPECT_EQ(events[1].type, InputEventType::KeyUp);
        for (InputEvent const& e : events) {
            EXPECT_EQ(e.key, c.key) << int(c.code);
            EXPECT_EQ(e.modifiers, c.modifiers) << int(c.code);
        }
        EXPECT_EQ(engine.input.keys[uint8_t(c.key)], 0);
    }
}

// The steps build on each other: finger 4 goes down, finger 9 joins it, 4 moves and lifts, then 9
// moves alone. Fractions go to pixels and then to screen units: 0.5 of 1200 is 600, and (600 -
// 300) / 0.75 = 400.
TEST_F(SdlEvents_, FingersBecomeTouchesWithTheirOwnIdsAndDeltas) {
    std::vector<InputEvent> const first = deliver({finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f)});
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].type, InputEventType::TouchBegan);
    EXPECT_EQ(first[0].id, 5u); // the window system's id plus one
    EXPECT_NEAR(first[0].position.x, 400, 1e-3f);
    EXPECT_NEAR(first[0].position.y, 300, 1e-3f);

    // Only the finger that changed gets an event; the state lists both.
    std::vector<InputEvent> const second = deliver({finger(SDL_FINGERDOWN, 9, 0.375f, 0.5f)});
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].id, 10u);
    // 0.375 of 1200 is pixel 450, which is 150 pixels into the screen, or 200 units.
    EXPECT_NEAR(second[0].position.x, 200, 1e-3f);
    ASSERT_EQ(engine.input.touches.size(), 2u);

    // 0.625 of 1200 pixels is 750, 450 pixels into the screen: 600 units.
    std::vector<InputEvent> const moved = deliver({finger(SDL_FINGERMOTION, 4, 0.625f, 0.5f)});
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].type, InputEventType::TouchMoved);
    EXPECT_EQ(moved[0].id, 5u);
    EXPECT_NEAR(moved[0].position.x, 600, 1e-3f);
    // The pushed event carries no movement of its own, so the delta has to come from the finger's
    // remembered position: 600 - 400 = 200.
    EXPECT_NEAR(moved[0].delta.x, 200, 1e-3f);
    EXPECT_NEAR(moved[0].delta.y, 0, 1e-3f);

    std::vector<InputEvent> const lifted = deliver({finger(SDL_FINGERUP, 4, 0.625f, 0.5f)});
    ASSERT_EQ(lifted.size(), 1u);
    EXPECT_EQ(lifted[0].type, InputEventType::TouchEnded);
    EXPECT_EQ(lifted[0].id, 5u);

    // The lifted finger is gone from the next touch event.
    std::vector<InputEvent> const last = deliver({finger(SDL_FINGERMOTION, 9, 0.375f, 0.25f)});
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].id, 10u);
    // Checked only after another finger's event. The test makes no claim about the list at the
    // moment of the lift itself.
    ASSERT_EQ(engine.input.touches.size(), 1u);
    EXPECT_EQ(engine.input.touches[0].id, 10u);
}

TEST_F(SdlEvents_, WindowAndAppEventsReachTheGame) {
    // The event's own size fields stay zero, so the sizes expected below have to come from the
    // window.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.windowID = SDL_GetWindowID(window);
    SDL_Event focus = resized;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    std::vector<InputEvent> const events = deliver({resized, focus, background, foreground});
    ASSERT_EQ(events.size(), 3u) << "focus changes give the game nothing";
    EXPECT_EQ(events[0].type, InputEventType::Resized);
    // The event holds two pairs of width and height, and both equal the window's size here.
    float const sizes[4] = {WindowWidth, WindowHeight, WindowWidth, WindowHeight};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(events[0].sizes[i], sizes[i]) << i;
    EXPECT_EQ(events[1].type, InputEventType::Suspended);
    EXPECT_EQ(events[2].type, InputEventType::Resumed);

    // Shows that none of the events above asked to quit, so the flag found set below is the work
    // of SDL_QUIT.
    ASSERT_FALSE(quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    std::vector<InputEvent> const closing = deliver({quit});
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_EQ(closing[0].type, InputEventType::Quit);
    EXPECT_TRUE(quitRequested());
}
