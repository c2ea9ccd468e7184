/*
 * Turns SDL events into AppEvents and hands them synchronously to the caller's callback. dispatch
 * picks the type and fills in the fields for it, and deliver adds the window sizes and the
 * original event just before the call. Pointer positions are sent in framebuffer pixels, so SDL's
 * window coordinates are scaled on the way. Two things outlast a single event: the list of fingers
 * now down, since a touch event reports them all, and the repeat flag of the last key press, which
 * text input borrows.
 */
#include "Common/platform/SdlEvents.h"

#include "Common/platform/App.h"
#include "Common/platform/KeyMap.h"

namespace {

// SDL's KMOD masks used here cover the left and right key together, so either side sets the flag.
uint32_t modifiersFromSdl(uint16_t mod) {
    uint32_t m = 0;
    if (mod & KMOD_SHIFT)
        m |= AppModifier::Shift;
    if (mod & KMOD_CTRL)
        m |= AppModifier::Control;
    if (mod & KMOD_ALT)
        m |= AppModifier::Alt;
    if (mod & KMOD_GUI)
        m |= AppModifier::Super;
    return m;
}

uint32_t currentModifiers() { return modifiersFromSdl(uint16_t(SDL_GetModState())); }

// Ratio of drawable pixels to window units, taken from the widths and used for both axes: a window
// 800 wide with a drawable of 1600 gives 2. A width of zero gives 1 instead of a division by zero.
float pixelsPerPoint(SDL_Window* window) {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    return w > 0 ? float(pw) / float(w) : 1.0f;
}

AppMouseButton buttonFromSdl(uint8_t button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return AppMouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return AppMouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return AppMouseButton::Middle;
    default:
        return AppMouseButton::Other;
    }
}

// Decodes one code point of UTF-8 text; returns the bytes used (0 at the end).
int decodeUtf8(char const* s, uint32_t& codePoint) {
    auto const* u = reinterpret_cast<unsigned char const*>(s);
    if (u[0] == 0)
        return 0;
    int length = 1;
    uint32_t cp = u[0];
    // The lead byte tells the length and keeps its low bits; each following byte adds six more. E2
    // 82 AC starts as 2, becomes 0x82, then 0x20AC, and returns 3.
    if (u[0] >= 0xF0) {
        length = 4;
        cp = u[0] & 0x07;
    } else if (u[0] >= 0xE0) {
        length = 3;
        cp = u[0] & 0x0F;
    } else if (u[0] >= 0xC0) {
        length = 2;
        cp = u[0] & 0x1F;
    }
    for (int i = 1; i < length; ++i) {
        // A broken sequence ends at the first byte that does not continue it.
        if ((u[i] & 0xC0) != 0x80) {
            // The byte that broke the sequence is not consumed, so it is decoded afresh on the
            // next call. The closing zero also fails the test, which keeps a cut-off sequence from
            // reading past the end. As i is at least 1, the caller's loop still moves on.
            codePoint = 0xFFFD;
            return i;
        }
        cp = (cp << 6) | (u[i] & 0x3F);
    }
    codePoint = cp;
    return length;
}

void deliver(AppEvent& e, SDL_Event const& sdl, SDL_Window* window, void (*event)(AppEvent const&)) {
    // Points at the caller's event without copying it, so the callback should not keep the pointer
    // beyond the call.
    e.native = &sdl;
    SDL_GetWindowSize(window, &e.windowWidth, &e.windowHeight);
    SDL_GL_GetDrawableSize(window, &e.framebufferWidth, &e.framebufferHeight);
    event(e);
}

}

void SdlEvents::dispatchTouch(SDL_Event const& sdl, SDL_Window* window, AppEventType type,
                              void (*event)(AppEvent const&)) {
    SDL_TouchFingerEvent const& f = sdl.tfinger;
    int pw = 0, ph = 0;
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    // SDL gives finger positions as fractions of the window: 0.5 across a drawable 1600 wide
    // becomes 800.
    AppTouch const touch{uint64_t(f.fingerId), f.x * float(pw), f.y * float(ph), true};

    bool known = false;
    // Clears the changed mark on every held finger, so that only the one this event is about
    // carries it.
    for (AppTouch& t : fingers) {
        t.changed = false;
        if (t.identifier == touch.identifier) {
            t = touch;
            known = true;
        }
    }
    // Keeps the list, and with it numTouches, within maxTouches. A finger beyond that is not
    // stored, and the event then lists only the others.
    if (!known && int(fingers.size()) < AppEvent::maxTouches)
        fingers.push_back(touch);

    AppEvent e;
    e.type = type;
    e.modifiers = currentModifiers();
    e.numTouches = int(fingers.size());
    for (size_t i = 0; i < fingers.size(); ++i)
        e.touches[i] = fingers[i];
    deliver(e, sdl, window, event);

    // Removed only after delivery, so the callback still finds the lifted finger in the list, at
    // its last position and marked as changed.
    if (type == AppEventType::TouchesEnded || type == AppEventType::TouchesCancelled)
        std::erase_if(fingers, [&](AppTouch const& t) { return t.identifier == touch.identifier; });
}

void SdlEvents::dispatch(SDL_Event const& sdl, SDL_Window* window, void (*event)(AppEvent const&)) {
    AppEvent e;
    float const scale = pixelsPerPoint(window);
    switch (sdl.type) {
    case SDL_QUIT:
        e.type = AppEventType::QuitRequested;
        deliver(e, sdl, window, event);
        // Comes after delivery, so the callback has handled QuitRequested by the time the quit is
        // requested.
        requestQuit();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        e.type = sdl.type == SDL_KEYDOWN ? AppEventType::KeyDown : AppEventType::KeyUp;
        e.keyCode = appKeyFromScancode(sdl.key.keysym.scancode);
        e.keyRepeat = sdl.key.repeat != 0;
        e.modifiers = modifiersFromSdl(sdl.key.keysym.mod);
        // SDL's text events carry no repeat flag, so the one from the latest press is kept for the
        // Char events that follow. Releases leave it alone.
        if (e.type == AppEventType::KeyDown)
            lastKeyRepeat = e.keyRepeat;
        deliver(e, sdl, window, event);
        break;
    case SDL_TEXTINPUT: {
        char const* text = sdl.text.text;
        uint32_t codePoint = 0;
        // One text event may hold several characters; each code point goes out as its own Char
        // event, until decodeUtf8 returns 0 at the terminator.
        while (int used = decodeUtf8(text, codePoint)) {
            text += used;
            AppEvent c;
            c.type = AppEventType::Char;
            c.charCode = codePoint;
            c.keyRepeat = lastKeyRepeat;
            c.modifiers = currentModifiers();
            deliver(c, sdl, window, event);
        }
        break;
    }
    case SDL_MOUSEMOTION:
        e.type = AppEventType::MouseMove;
        e.mouseX = float(sdl.motion.x) * scale;
        e.mouseY = float(sdl.motion.y) * scale;
        e.mouseDx = float(sdl.motion.xrel) * scale;
        e.mouseDy = float(sdl.motion.yrel) * scale;
        e.modifiers = currentModifiers();
        deliver(e, sdl, window, event);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        e.type = sdl.type == SDL_MOUSEBUTTONDOWN ? AppEventType::MouseDown : AppEventType::MouseUp;
        e.mouseButton = buttonFromSdl(sdl.button.button);
        e.mouseX = float(sdl.button.x) * scale;
        e.mouseY = float(sdl.button.y) * scale;
        e.modifiers = currentModifiers();
        deliver(e, sdl, window, event);
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        // The position is asked for separately, in window units, and scaled like that of the other
        // mouse events.
        SDL_GetMouseState(&x, &y);
        e.type = AppEventType::MouseScroll;
        e.mouseX = float(x) * scale;
        e.mouseY = float(y) * scale;
        // SDL reports a flipped wheel with its signs reversed; multiplying by -1 turns them back,
        // so 1.5 arrives as -1.5.
        float const flip = sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        e.scrollX = sdl.wheel.preciseX * flip;
        e.scrollY = sdl.wheel.preciseY * flip;
        e.modifiers = currentModifiers();
        deliver(e, sdl, window, event);
        break;
    }
    case SDL_FINGERDOWN:
        dispatchTouch(sdl, window, AppEventType::TouchesBegan, event);
        break;
    case SDL_FINGERMOTION:
        dispatchTouch(sdl, window, AppEventType::TouchesMoved, event);
        break;
    case SDL_FINGERUP:
        dispatchTouch(sdl, window, AppEventType::TouchesEnded, event);
        break;
    case SDL_WINDOWEVENT:
        switch (sdl.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            e.type = AppEventType::Resized;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            e.type = AppEventType::Iconified;
            break;
        case SDL_WINDOWEVENT_RESTORED:
            e.type = AppEventType::Restored;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            e.type = AppEventType::Focused;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            e.type = AppEventType::Unfocused;
            break;
        case SDL_WINDOWEVENT_ENTER:
            e.type = AppEventType::MouseEnter;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            e.type = AppEventType::MouseLeave;
            break;
        default:
            // Leaves without delivering, since e.type has not been set for the other window
            // events.
            return;
        }
        deliver(e, sdl, window, event);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        e.type = AppEventType::Suspended;
        deliver(e, sdl, window, event);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        e.type = AppEventType::Resumed;
        deliver(e, sdl, window, event);
        break;
    default:
        break;
    }
}
