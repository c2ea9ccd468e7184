/*
 * Checks how events from the window system become the game's own input. The helpers build a Screen
 * and AppEvents by hand; translateEvent() then appends records to Input::events and updates the
 * state kept beside them, such as held keys, modifiers, mouse buttons, pointer position and
 * touches. Positions pass through the Screen, which fits an 800 by 600 picture into the window.
 * Keys go from scan code to app key to KeyCode, and those tables are checked without an Input.
 * State builds up within one Input, so the order of calls inside a test matters.
 */
#include "Common/Input.h"

#include "Common/Screen.h"
#include "Common/platform/App.h"
#include "Common/platform/AppEvent.h"
#include "Common/platform/KeyMap.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// The picture keeps its shape and sits centred between bars: a 1200 by 600 window shows it 800
// wide, with 200 pixels on either side.
Screen fitted(Vector2 window) {
    Screen s;
    s.update(window, 1, {});
    return s;
}

// The modifiers are the whole set the event reports as held, not just the key in code. Letting go
// of one Shift while the other is down therefore still passes Shift.
AppEvent key(AppEventType type, uint32_t code, uint32_t modifiers = 0, bool repeat = false) {
    AppEvent e;
    e.type = type;
    e.keyCode = code;
    e.modifiers = modifiers;
    e.keyRepeat = repeat;
    return e;
}

// The movement is given apart from the position, so a single event on a fresh Input can carry a
// delta with no earlier position to compare with.
AppEvent mouse(AppEventType type, float x, float y, float dx = 0, float dy = 0,
               AppMouseButton button = AppMouseButton::Left) {
    AppEvent e;
    e.type = type;
    e.mouseX = x;
    e.mouseY = y;
    e.mouseDx = dx;
    e.mouseDy = dy;
    e.mouseButton = button;
    return e;
}

}

TEST(Input, MapsDesktopKeysToGameKeys) {
    struct Case {
        uint32_t appKey;
        KeyCode key;
    };
    // Several app keys may share one game key, as Enter and keypad Enter do. Letters come in as
    // capitals and go out in lower case, so 'W' (87) becomes 'w' (119). Keys the game has no use
    // for, such as F1, must give None and not their own number.
    Case const cases[] = {
        {AppKey::Space, KeyCode::Space},
        {AppKey::Minus, KeyCode::Minus},
        {AppKey::KpSubtract, KeyCode::Minus},
        {AppKey::KpAdd, KeyCode::Plus},
        {AppKey::Num0, KeyCode::Num0},
        {AppKey::Num9, KeyCode::Num9},
        {AppKey::Equal, KeyCode::Equal},
        {AppKey::Comma, KeyCode::Comma},
        {AppKey::Period, KeyCode::Period},
        {AppKey::A, KeyCode::A},
        {AppKey::Z, KeyCode::Z},
        {'W', KeyCode('w')},
        {AppKey::Escape, KeyCode::Escape},
        {AppKey::Enter, KeyCode::Enter},
        {AppKey::KpEnter, KeyCode::Enter},
        {AppKey::Tab, KeyCode::Tab},
        {AppKey::Backspace, KeyCode::Backspace},
        {AppKey::Left, KeyCode::Left},
        {AppKey::Right, KeyCode::Right},
        {AppKey::Up, KeyCode::Up},
        {AppKey::Down, KeyCode::Down},
        {AppKey::PageDown, KeyCode::PageDown},
        {AppKey::PageUp, KeyCode::PageUp},
        {AppKey::End, KeyCode::End},
        {AppKey::Home, KeyCode::Home},
        {AppKey::RightShift, KeyCode::RightShift},
        {AppKey::RightAlt, KeyCode::RightAlt},
        {AppKey::RightControl, KeyCode::RightControl},
        {AppKey::RightSuper, KeyCode::RightSuper},
        {AppKey::LeftShift, KeyCode::LeftShift},
        {AppKey::LeftAlt, KeyCode::LeftAlt},
        {AppKey::LeftControl, KeyCode::LeftControl},
        {AppKey::LeftSuper, KeyCode::LeftSuper},
        {AppKey::Menu, KeyCode::Menu},
        {AppKey::F1, KeyCode::None},
        {AppKey::Slash, KeyCode::None},
        {AppKey::Kp0, KeyCode::None},
        {AppKey::Invalid, KeyCode::None},
    };
    for (Case const& c : cases)
        EXPECT_EQ(mapKeyCode(c.appKey), c.key) << c.appKey;

    // The numbers the game keys go by: every unmapped key shares key 0.
    std::pair<KeyCode, uint32_t> const numbers[] = {
        {KeyCode::None, 0},         {KeyCode::Backspace, 8},
        {KeyCode::Tab, 9},          {KeyCode::Enter, 13},
        {KeyCode::Escape, 27},      {KeyCode::Space, 32},
        {KeyCode::Plus, 43},        {KeyCode::Comma, 44},
        {KeyCode::Minus, 45},       {KeyCode::Period, 46},
        {KeyCode::Num0, 48},        {KeyCode::Num9, 57},
        {KeyCode::Equal, 61},       {KeyCode::A, 97},
        {KeyCode::Z, 122},          {KeyCode::Left, 140},
        {KeyCode::Right, 141},      {KeyCode::Up, 142},
        {KeyCode::Down, 143},       {KeyCode::PageDown, 144},
        {KeyCode::PageUp, 145},     {KeyCode::End, 146},
        {KeyCode::Home, 147},       {KeyCode::RightShift, 148},
        {KeyCode::RightAlt, 149},   {KeyCode::RightControl, 150},
        {KeyCode::RightSuper, 151}, {KeyCode::LeftShift, 152},
        {KeyCode::LeftAlt, 153},    {KeyCode::LeftControl, 154},
        {KeyCode::LeftSuper, 155},  {KeyCode::Menu, 156},
    };
    // The table above compares names with names, so it would still pass if the enumerators were
    // renumbered. This loop is what holds the values themselves.
    for (auto const& [key, number] : numbers)
        EXPECT_EQ(uint32_t(key), number);
}

TEST(Input, EventTypesKeepTheNumbersTheyGoBy) {
    // The numbers step from 13 to 15. Closing that gap would renumber Suspended and Resumed and
    // fail here.
    std::pair<InputEventType, uint32_t> const numbers[] = {
        {InputEventType::Quit, 1},       {InputEventType::MouseMove, 2},   {InputEventType::MouseDown, 3},
        {InputEventType::MouseUp, 4},    {InputEventType::MouseScroll, 5}, {InputEventType::TouchMoved, 6},
        {InputEventType::TouchBegan, 7}, {InputEventType::TouchEnded, 8},  {InputEventType::TouchCancelled, 9},
        {InputEventType::KeyDown, 10},   {InputEventType::KeyUp, 11},      {InputEventType::Char, 12},
        {InputEventType::Resized, 13},   {InputEventType::Suspended, 15},  {InputEventType::Resumed, 16},
    };
    for (auto const& [type, number] : numbers)
        EXPECT_EQ(uint32_t(type), number);
}

TEST(Input, PhysicalKeysMapByPositionNotByLayout) {
    // USB HID usage ids: the keys under W, A, S, D on any layout, the arrows, the
    // ends of the letter and digit runs and every other key the game names.
    struct Case {
        int scancode;
        KeyCode key;
    };
    // Two steps are checked as one: scan code to app key, then app key to game key. Different
    // positions may meet in one game key: 40 and 88 both give Enter, 45 and 86 give Minus, 101 and
    // 118 give Menu. Equal and Plus stay apart, at 46 and 87.
    Case const cases[] = {
        {26, KeyCode::W},
        {4, KeyCode::A},
        {22, KeyCode::S},
        {7, KeyCode::D},
        {8, KeyCode::E},
        {23, KeyCode::T},
        {30, KeyCode::Num1},
        {39, KeyCode::Num0},
        {41, KeyCode::Escape},
        {40, KeyCode::Enter},
        {44, KeyCode::Space},
        {79, KeyCode::Right},
        {80, KeyCode::Left},
        {81, KeyCode::Down},
        {82, KeyCode::Up},
        {86, KeyCode::Minus},
        {87, KeyCode::Plus},
        {88, KeyCode::Enter},
        {225, KeyCode::LeftShift},
        {229, KeyCode::RightShift},
        {227, KeyCode::LeftSuper},
        {58, KeyCode::None},
        {29, KeyCode::Z},
        {38, KeyCode::Num9},
        {43, KeyCode::Tab},
        {42, KeyCode::Backspace},
        {45, KeyCode::Minus},
        {46, KeyCode::Equal},
        {54, KeyCode::Comma},
        {55, KeyCode::Period},
        {74, KeyCode::Home},
        {75, KeyCode::PageUp},
        {77, KeyCode::End},
        {78, KeyCode::PageDown},
        {224, KeyCode::LeftControl},
        {226, KeyCode::LeftAlt},
        {228, KeyCode::RightControl},
        {230, KeyCode::RightAlt},
        {231, KeyCode::RightSuper},
        {101, KeyCode::Menu},
        {118, KeyCode::Menu},
        {103, KeyCode::None},
    };
    for (Case const& c : cases)
        EXPECT_EQ(mapKeyCode(appKeyFromScancode(c.scancode)), c.key) << c.scancode;
}

TEST(Input, QuitShortcutIsSuperQAlone) {
    struct Case {
        char const* name;
        AppEvent e;
        bool quits;
    };
    // The Q key as the keyboard reports it (scan code 20).
    uint32_t const q = appKeyFromScancode(20);
    // Super has to be the only modifier, so adding Shift turns the shortcut off, and Control does
    // not stand in for it. The release is refused although its key and modifier both match.
    Case const cases[] = {
        {"Cmd+Q", key(AppEventType::KeyDown, q, AppModifier::Super), true},
        {"Cmd+Shift+Q", key(AppEventType::KeyDown, q, AppModifier::Super | AppModifier::Shift), false},
        {"Ctrl+Q", key(AppEventType::KeyDown, q, AppModifier::Control), false},
        {"Q", key(AppEventType::KeyDown, q), false},
        {"Cmd+W", key(AppEventType::KeyDown, 'W', AppModifier::Super), false},
        {"release of Cmd+Q", key(AppEventType::KeyUp, q, AppModifier::Super), false},
    };
    // The modifiers are converted from the event first, so a wrong conversion of Super or Shift
    // would show up here too.
    for (Case const& c : cases)
        EXPECT_EQ(isQuitShortcut(c.e, KeyModifiersFromAppEvent(c.e)), c.quits) << c.name;
}

TEST(Input, KeysAndModifiersFollowKeyEvents) {
    Input in;
    Screen const s = fitted({1024, 768});
    in.modifiers = 0x30; // upper bits are not the modifier keys' business
    // Both Shift keys go down and the right one comes up. The Shift bit must stay, since the left
    // key is still held, while the entries in keys tell the two apart.
    translateEvent(in, key(AppEventType::KeyDown, AppKey::LeftShift, AppModifier::Shift), s, true);
    translateEvent(in, key(AppEventType::KeyDown, AppKey::RightShift, AppModifier::Shift), s, true);
    translateEvent(in, key(AppEventType::KeyUp, AppKey::RightShift, AppModifier::Shift), s, true);
    EXPECT_EQ(in.modifiers, 0x30 | KeyModifier::Shift);
    EXPECT_EQ(in.keys[uint32_t(KeyCode::LeftShift)], 1);
    EXPECT_EQ(in.keys[uint32_t(KeyCode::RightShift)], 0);

    translateEvent(in, key(AppEventType::KeyDown, AppKey::LeftControl, AppModifier::Control | AppModifier::Shift), s,
                   true);
    EXPECT_EQ(in.modifiers, 0x30 | KeyModifier::Shift | KeyModifier::Control);
    // Both releases report no modifiers, so Shift and Control are gone after them. The 0x30 set by
    // hand at the start must survive every one of these events.
    translateEvent(in, key(AppEventType::KeyUp, AppKey::LeftShift), s, true);
    translateEvent(in, key(AppEventType::KeyUp, AppKey::LeftControl), s, true);
    EXPECT_EQ(in.modifiers, 0x30);

    // Holding a key: the first press, then repeats.
    translateEvent(in, key(AppEventType::KeyDown, 'D'), s, true);
    translateEvent(in, key(AppEventType::KeyDown, 'D', 0, true), s, true);
    ASSERT_GE(in.events.size(), 2u);
    // Counted from the end, because the earlier key events may have left records as well. The size
    // is unsigned, so the check before this keeps size() - 2 from wrapping round to a huge index.
    InputEvent const& first = in.events[in.events.size() - 2];
    InputEvent const& second = in.events.back();
    EXPECT_EQ(first.type, InputEventType::KeyDown);
    EXPECT_EQ(first.key, KeyCode::D);
    EXPECT_EQ(first.repeat, 0);
    EXPECT_EQ(second.repeat, 1);
    EXPECT_EQ(in.keys[uint32_t(KeyCode::D)], 1);
}

TEST(Input, MousePositionsMapIntoTheVirtualScreen) {
    struct Case {
        char const* name;
        Vector2 window;
        Vector2 pixel;
        Vector2 expected;
    };
    // At 1200 by 600 the picture starts at x = 200, so pixel 600 becomes 400. Pixel 100 would be
    // -100 and is held at 0; pixel 1150 would be 950 and is held at 800. The 800 by 1200 window
    // has 300 pixels above the picture, so y = 100 is held at 0 too. At 1024 by 768 the scale is
    // 1.28: 512 / 1.28 = 400 and 192 / 1.28 = 150.
    Case const cases[] = {
        {"centre of a 2:1 window", {1200, 600}, {600, 300}, {400, 300}},
        {"inside the left bar", {1200, 600}, {100, 300}, {0, 300}},
        {"inside the right bar", {1200, 600}, {1150, 300}, {800, 300}},
        {"corner of the picture in a 2:1 window", {1200, 600}, {200, 0}, {0, 0}},
        {"inside the top bar of a tall window", {800, 1200}, {400, 100}, {400, 0}},
        {"exact 4:3", {1024, 768}, {512, 192}, {400, 150}},
    };
    for (Case const& c : cases) {
        Input in;
        translateEvent(in, mouse(AppEventType::MouseMove, c.pixel.x, c.pixel.y), fitted(c.window), true);
        ASSERT_EQ(in.events.size(), 1u);
        EXPECT_EQ(in.events[0].type, InputEventType::MouseMove);
        EXPECT_FLOAT_EQ(in.events[0].position.x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(in.events[0].position.y, c.expected.y) << c.name;
        // The position kept in the Input must be the mapped and clamped one, not the raw window
        // pixel.
        EXPECT_EQ(in.mousePosition, in.events[0].position) << c.name;
    }
}

TEST(Input, MouseDeltaDoesNotDependOnTheBars) {
    // Both show the picture 600 pixels high; only the bars differ.
    Vector2 const windows[] = {{800, 600}, {1200, 600}, {2000, 600}};
    for (Vector2 w : windows) {
        Input in;
        // The picture starts at x = 0, 200 and 600 in these windows, so pixel 700 lies on it in
        // all three. The scale is 1 each time and 10 pixels stay 10. The offset of the bars
        // belongs to positions only; taking it from a movement would give a different delta for
        // each window.
        translateEvent(in, mouse(AppEventType::MouseMove, 700, 300, 10, 0), fitted(w), true);
        EXPECT_FLOAT_EQ(in.events[0].delta.x, 10) << w.x;
    }
}

TEST(Input, MouseButtonsSetAndClearTheirBits) {
    Input in;
    Screen const s = fitted({800, 600});
    translateEvent(in, mouse(AppEventType::MouseDown, 1, 1, 0, 0, AppMouseButton::Left), s, true);
    translateEvent(in, mouse(AppEventType::MouseDown, 1, 1, 0, 0, AppMouseButton::Middle), s, true);
    translateEvent(in, mouse(AppEventType::MouseDown, 1, 1, 0, 0, AppMouseButton::Other), s, true);
    // Left is bit 1 and Middle is bit 4. Other has no bit of its own, yet it still leaves a
    // record, with button 0.
    EXPECT_EQ(in.mouseButtons, 1 | 4);
    EXPECT_EQ(in.events[0].button, 1u);
    EXPECT_EQ(in.events[1].button, 4u);
    EXPECT_EQ(in.events[2].button, 0u);

    // While the debug GUI has the focus, releases still get through.
    translateEvent(in, mouse(AppEventType::MouseUp, 1, 1, 0, 0, AppMouseButton::Left), s, false);
    // With the last argument false, this press and the key press after it leave neither a record
    // nor a bit. The release before them did clear Left, taking 1 | 4 down to 4; if it were
    // dropped as well, the button would stay held.
    translateEvent(in, mouse(AppEventType::MouseDown, 1, 1, 0, 0, AppMouseButton::Right), s, false);
    translateEvent(in, key(AppEventType::KeyDown, 'A'), s, false);
    EXPECT_EQ(in.mouseButtons, 4);
    ASSERT_EQ(in.events.size(), 4u);
    EXPECT_EQ(in.events[3].type, InputEventType::MouseUp);
}

TEST(Input, OtherEventsBecomeTheirRecords) {
    Input in;
    Screen const s = fitted({800, 600});
    AppEvent resized;
    resized.type = AppEventType::Resized;
    resized.framebufferWidth = 2048;
    resized.framebufferHeight = 1536;
    resized.windowWidth = 1024;
    resized.windowHeight = 768;
    AppEvent scroll = mouse(AppEventType::MouseScroll, 400, 300);
    scroll.scrollY = -1.5f;
    AppEvent character;
    character.type = AppEventType::Char;
    character.charCode = 0xE9;
    AppEvent quit;
    quit.type = AppEventType::QuitRequested;
    AppEvent enter;
    enter.type = AppEventType::MouseEnter;

    for (AppEvent const& e : {resized, scroll, character, quit, enter})
        translateEvent(in, e, s, true);
    // Five events go in and four records come out, because MouseEnter leaves none. The later
    // indexes rely on the records keeping the order of the events.
    ASSERT_EQ(in.events.size(), 4u);
    EXPECT_EQ(in.events[0].type, InputEventType::Resized);
    // The framebuffer's width comes first in sizes and the window's height last; the two sizes
    // differ here so that a mix-up would show.
    EXPECT_EQ(in.events[0].sizes[0], 2048);
    EXPECT_EQ(in.events[0].sizes[3], 768);
    EXPECT_EQ(in.events[1].type, InputEventType::MouseScroll);
    EXPECT_EQ(in.events[1].scroll, Vector2(0, -1.5f));
    EXPECT_EQ(in.events[2].type, InputEventType::Char);
    EXPECT_EQ(in.events[2].character, 0xE9u);
    EXPECT_EQ(in.events[3].type, InputEventType::Quit);
}

TEST(Input, TouchesReportChangedOnesAndKeepTheFullList) {
    Input in;
    // At this size the picture fills the window at scale 1, so touch positions and deltas come out
    // as they went in.
    Screen const s = fitted({800, 600});
    AppEvent began;
    began.type = AppEventType::TouchesBegan;
    began.numTouches = 1;
    // The fields are the touch's id, its x and y, and whether it changed in this event.
    began.touches[0] = {0, 100, 100, true};
    translateEvent(in, began, s, true);

    AppEvent moved;
    moved.type = AppEventType::TouchesMoved;
    moved.numTouches = 2;
    moved.touches[0] = {0, 110, 90, true};
    moved.touches[1] = {5, 300, 300, true};
    translateEvent(in, moved, s, true);

    AppEvent ended;
    ended.type = AppEventType::TouchesEnded;
    ended.numTouches = 2;
    // Touch 0 is listed but not marked as changed, so only touch 5 gets a TouchEnded record. That
    // makes four records in all: one began, two moved, one ended.
    ended.touches[0] = {0, 110, 90, false};
    ended.touches[1] = {5, 300, 300, true};
    translateEvent(in, ended, s, true);

    ASSERT_EQ(in.events.size(), 4u);
    EXPECT_EQ(in.events[0].type, InputEventType::TouchBegan);
    // Record ids are one above the platform's: touch 0 becomes 1 and touch 5 becomes 6.
    EXPECT_EQ(in.events[0].id, 1u);
    EXPECT_EQ(in.events[0].delta, Vector2(0, 0));
    EXPECT_EQ(in.events[1].type, InputEventType::TouchMoved);
    // Touch 0 went from (100, 100) to (110, 90). Touch 5 first appears in the same event, so it
    // has no earlier position and its delta is zero.
    EXPECT_EQ(in.events[1].delta, Vector2(10, -10));
    EXPECT_EQ(in.events[2].id, 6u);
    EXPECT_EQ(in.events[2].delta, Vector2(0, 0));
    EXPECT_EQ(in.events[3].type, InputEventType::TouchEnded);
    EXPECT_EQ(in.events[3].id, 6u);
    // The list takes in every touch of the latest event, changed or not, so it still holds two
    // after touch 5 has ended.
    ASSERT_EQ(in.touches.size(), 2u);
    EXPECT_EQ(in.touches[0].position, Vector2(110, 90));
}
