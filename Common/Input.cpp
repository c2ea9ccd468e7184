/*
 * Turns window events into the game's input. translateEvent maps key codes, modifiers and pixel
 * positions, appends an InputEvent for each type it handles and keeps the held keys and buttons in
 * Input up to date. Touch events go on to translateTouches, which compares them with the touch
 * list of the previous touch event to work out movement. Positions and movements pass through
 * mapScreenPosition and mapScreenDelta, which follow the screen's fit mode.
 */
#include "Common/Input.h"

#include "Common/Screen.h"
#include "Common/platform/App.h"
#include "Common/platform/AppEvent.h"

#include <algorithm>

namespace {

bool keyDown(Input const& input, KeyCode key) { return input.keys[uint32_t(key)] != 0; }

// Rebuilds the low four modifier bits from the held keys and keeps the upper four as they were.
// Left and right keys share a bit, so letting go of one Shift while the other is down leaves Shift
// set.
KeyModifiers modifiersFromKeys(Input const& input) {
    KeyModifiers m = input.modifiers & 0xF0;
    if (keyDown(input, KeyCode::LeftShift) || keyDown(input, KeyCode::RightShift))
        m |= KeyModifier::Shift;
    if (keyDown(input, KeyCode::LeftAlt) || keyDown(input, KeyCode::RightAlt))
        m |= KeyModifier::Alt;
    if (keyDown(input, KeyCode::LeftSuper) || keyDown(input, KeyCode::RightSuper))
        m |= KeyModifier::Super;
    if (keyDown(input, KeyCode::LeftControl) || keyDown(input, KeyCode::RightControl))
        m |= KeyModifier::Control;
    return m;
}

// Other buttons give 0, which sets and clears nothing in the held mask; their events are still
// queued, with button 0.
uint32_t buttonBit(AppMouseButton button) {
    switch (button) {
    case AppMouseButton::Left:
        return 1;
    case AppMouseButton::Right:
        return 2;
    case AppMouseButton::Middle:
        return 4;
    default:
        return 0;
    }
}

InputEvent mouseEvent(InputEventType type, AppEvent const& e, Screen const& screen) {
    InputEvent out;
    out.type = type;
    out.position = mapScreenPosition(screen, {e.mouseX, e.mouseY});
    out.delta = mapScreenDelta(screen, {e.mouseDx, e.mouseDy});
    return out;
}

}

KeyModifiers KeyModifiersFromAppEvent(AppEvent const& e) {
    KeyModifiers m = 0;
    if (e.modifiers & AppModifier::Shift)
        m |= KeyModifier::Shift;
    if (e.modifiers & AppModifier::Alt)
        m |= KeyModifier::Alt;
    if (e.modifiers & AppModifier::Super)
        m |= KeyModifier::Super;
    if (e.modifiers & AppModifier::Control)
        m |= KeyModifier::Control;
    return m;
}

// The mask drops modifier bits outside these four before the comparison, so they cannot block the
// shortcut.
bool isQuitShortcut(AppEvent const& e, KeyModifiers m) {
    return e.type == AppEventType::KeyDown && e.keyCode == AppKey::Q &&
           (m & (KeyModifier::Super | KeyModifier::Shift | KeyModifier::Alt | KeyModifier::Control)) ==
               KeyModifier::Super;
}

KeyCode mapKeyCode(uint32_t k) {
    // Digits pass through unchanged, which relies on both numberings giving them the same codes.
    if (k >= AppKey::Num0 && k <= AppKey::Num9)
        return KeyCode(k);
    // Letters keep their distance from A: Q is 16 places on, so it becomes 97 + 16 = 113, the code
    // of a lower-case q.
    if (k >= AppKey::A && k <= AppKey::Z)
        return KeyCode(k - AppKey::A + uint32_t(KeyCode::A));
    switch (k) {
    case AppKey::Space:
        return KeyCode::Space;
    case AppKey::Minus:
    case AppKey::KpSubtract:
        return KeyCode::Minus;
    case AppKey::KpAdd:
        return KeyCode::Plus;
    case AppKey::Equal:
        return KeyCode::Equal;
    case AppKey::Comma:
        return KeyCode::Comma;
    case AppKey::Period:
        return KeyCode::Period;
    case AppKey::Escape:
        return KeyCode::Escape;
    case AppKey::Enter:
    case AppKey::KpEnter:
        return KeyCode::Enter;
    case AppKey::Tab:
        return KeyCode::Tab;
    case AppKey::Backspace:
        return KeyCode::Backspace;
    case AppKey::Left:
        return KeyCode::Left;
    case AppKey::Right:
        return KeyCode::Right;
    case AppKey::Up:
        return KeyCode::Up;
    case AppKey::Down:
        return KeyCode::Down;
    case AppKey::PageDown:
        return KeyCode::PageDown;
    case AppKey::PageUp:
        return KeyCode::PageUp;
    case AppKey::End:
        return KeyCode::End;
    case AppKey::Home:
        return KeyCode::Home;
    case AppKey::RightShift:
        return KeyCode::RightShift;
    case AppKey::RightAlt:
        return KeyCode::RightAlt;
    case AppKey::RightControl:
        return KeyCode::RightControl;
    case AppKey::RightSuper:
        return KeyCode::RightSuper;
    case AppKey::LeftShift:
        return KeyCode::LeftShift;
    case AppKey::LeftAlt:
        return KeyCode::LeftAlt;
    case AppKey::LeftControl:
        return KeyCode::LeftControl;
    case AppKey::LeftSuper:
        return KeyCode::LeftSuper;
    case AppKey::Menu:
        return KeyCode::Menu;
    default:
        return KeyCode::None;
    }
}

Vector2 mapScreenPosition(Screen const& screen, Vector2 p) {
    if (screen.fitMode == 0) {
        // The margin is a fraction of the window on each side. With a 1000 x 600 window, margin
        // {0.1, 0} and design size 800 x 600, the bars are 100 wide and the picture 800, so pixel
        // x 500 becomes (500 - 100) / 800 * 800 = 400.
        Vector2 const bars = screen.margin * screen.windowSize;
        Vector2 const shown = screen.windowSize - bars * 2;
        Vector2 const q = p - bars;
        // A point on the bars is moved to the nearest edge of the picture, so it never maps
        // outside the design size.
        Vector2 const clamped{std::clamp(q.x, 0.0f, shown.x), std::clamp(q.y, 0.0f, shown.y)};
        return clamped / shown * screen.designSize;
    }
    if (screen.fitMode == 1) {
        // One factor, taken from the widths, serves both axes. With a design width of 800 in a
        // window 1600 wide it is 0.5, so pixel (300, 200) becomes (150, 100), then limited to the
        // screen's size.
        float const k = screen.designSize.x / screen.windowSize.x;
        return {std::clamp(p.x * k, 0.0f, screen.size.x), std::clamp(p.y * k, 0.0f, screen.size.y)};
    }
    return p;
}

// Uses the same scale as mapScreenPosition but neither subtracts the bars nor clamps: a movement
// has no origin, and it goes on counting when the position is already held at an edge.
Vector2 mapScreenDelta(Screen const& screen, Vector2 d) {
    if (screen.fitMode == 0) {
        Vector2 const bars = screen.margin * screen.windowSize;
        Vector2 const shown = screen.windowSize - bars * 2;
        return d / shown * screen.designSize;
    }
    if (screen.fitMode == 1)
        return d * (screen.designSize.x / screen.windowSize.x);
    return d;
}

void translateEvent(Input& input, AppEvent const& e, Screen const& screen, bool take) {
    if (!take && e.type != AppEventType::KeyUp && e.type != AppEventType::MouseUp)
        return;

    KeyModifiers const m = KeyModifiersFromAppEvent(e);
    switch (e.type) {
    case AppEventType::KeyDown:
    case AppEventType::KeyUp: {
        bool const down = e.type == AppEventType::KeyDown;
        InputEvent out;
        out.type = down ? InputEventType::KeyDown : InputEventType::KeyUp;
        out.key = mapKeyCode(e.keyCode);
        out.repeat = down && e.keyRepeat ? 1 : 0;
        out.modifiers = m;
        input.events.push_back(out);
        // The key state must change before the next line, which derives the held modifiers from
        // it. The queued event carries the modifiers the window reported instead.
        input.keys[uint32_t(out.key)] = down ? 1 : 0;
        input.modifiers = modifiersFromKeys(input);
        break;
    }
    case AppEventType::Char: {
        InputEvent out;
        out.type = InputEventType::Char;
        out.character = e.charCode;
        out.repeat = e.keyRepeat ? 1 : 0;
        out.modifiers = m;
        input.events.push_back(out);
        // An exact comparison, not a bit test: a further modifier such as Shift prevents the quit.
        if (e.modifiers == AppModifier::Super && e.keyCode == AppKey::Q)
            requestQuit();
        break;
    }
    case AppEventType::MouseDown:
    case AppEventType::MouseUp: {
        bool const down = e.type == AppEventType::MouseDown;
        uint32_t const bit = buttonBit(e.mouseButton);
        if (down)
            input.mouseButtons |= uint8_t(bit);
        else
            input.mouseButtons &= uint8_t(~bit);
        InputEvent out = mouseEvent(down ? InputEventType::MouseDown : InputEventType::MouseUp, e, screen);
        out.button = bit;
        input.events.push_back(out);
        break;
    }
    case AppEventType::MouseScroll: {
        InputEvent out = mouseEvent(InputEventType::MouseScroll, e, screen);
        out.scroll = {e.scrollX, e.scrollY};
        input.events.push_back(out);
        break;
    }
    case AppEventType::MouseMove: {
        InputEvent const out = mouseEvent(InputEventType::MouseMove, e, screen);
        // Only movement updates the stored position; presses and scrolling carry theirs in the
        // event alone.
        input.mousePosition = out.position;
        input.events.push_back(out);
        break;
    }
    case AppEventType::TouchesBegan:
        translateTouches(input, e, screen, InputEventType::TouchBegan);
        break;
    case AppEventType::TouchesMoved:
        translateTouches(input, e, screen, InputEventType::TouchMoved);
        break;
    case AppEventType::TouchesEnded:
        translateTouches(input, e, screen, InputEventType::TouchEnded);
        break;
    case AppEventType::TouchesCancelled:
        translateTouches(input, e, screen, InputEventType::TouchCancelled);
        break;
    case AppEventType::Resized: {
        InputEvent out;
        out.type = InputEventType::Resized;
        out.sizes[0] = float(e.framebufferWidth);
        out.sizes[1] = float(e.framebufferHeight);
        out.sizes[2] = float(e.windowWidth);
        out.sizes[3] = float(e.windowHeight);
        input.events.push_back(out);
        break;
    }
    case AppEventType::Suspended:
        input.events.push_back({.type = InputEventType::Suspended});
        break;
    case AppEventType::Resumed:
        input.events.push_back({.type = InputEventType::Resumed});
        break;
    case AppEventType::QuitRequested:
        input.events.push_back({.type = InputEventType::Quit});
        break;
    default:
        break;
    }
}

void translateTouches(Input& input, AppEvent const& e, Screen const& screen, InputEventType type) {
    // Bounds the reported count to the touch array before it is used as an index limit and a
    // reserve size.
    int const count = std::clamp(e.numTouches, 0, AppEvent::maxTouches);
    std::vector<Input::Touch> now;
    now.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        AppTouch const& t = e.touches[i];
        // Identifiers are shifted by one, so the window's touch 0 gets id 1 and differs from the 0
        // that events without a touch carry.
        Input::Touch const touch{mapScreenPosition(screen, {t.x, t.y}), t.identifier + 1};
        // Added before the check for a change, so a finger that rests while another moves stays in
        // the list.
        now.push_back(touch);
        if (!t.changed)
            continue;
        InputEvent out;
        out.type = type;
        out.position = touch.position;
        out.id = touch.id;
        // input.touches still holds the previous list here. A touch found in it gets the distance
        // moved since then; one that is not, such as a new finger, keeps a delta of zero.
        for (Input::Touch const& before : input.touches) {
            if (before.id == touch.id) {
                out.delta = touch.position - before.position;
                break;
            }
        }
        input.events.push_back(out);
    }
    // Replaced only after the loop, because the deltas above need the old positions.
    input.touches = std::move(now);
}
