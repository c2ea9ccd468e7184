#include "Common/platform/App.h"

#include "Common/platform/Clock.h"
#include "Common/platform/KeyMap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {

// Written by the signal handler, so lock-free and nothing else.
std::atomic<bool> quitFlag{false};
static_assert(std::atomic<bool>::is_always_lock_free);

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

// The fingers down now, in the order they touched; events report them all.
std::vector<AppTouch> fingers;
bool lastKeyRepeat = false;

void onTerminate(int)
{
    quitFlag.store(true);
}

void installSignalHandlers()
{
    struct sigaction action {};
    action.sa_handler = onTerminate;
    // Interrupted calls inside the window system's libraries must carry on.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Keeps the GL driver that the context loaded in memory until the process ends.
// Unloaded at shutdown, it takes with it the statics that point at its own
// one-time allocations, which leak checkers then report as ours.
void pinGraphicsDriver()
{
    dl_iterate_phdr([](dl_phdr_info* info, size_t, void*) {
        char const* name = info->dlpi_name;
        if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libgallium")))
            dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    }, nullptr);
}

uint32_t modifiersFromSdl(uint16_t mod)
{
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

float pixelsPerPoint()
{
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    return w > 0 ? float(pw) / float(w) : 1.0f;
}

void fillSizes(AppEvent& e)
{
    SDL_GetWindowSize(window, &e.windowWidth, &e.windowHeight);
    SDL_GL_GetDrawableSize(window, &e.framebufferWidth, &e.framebufferHeight);
}

AppMouseButton buttonFromSdl(uint8_t button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return AppMouseButton::Left;
    case SDL_BUTTON_RIGHT: return AppMouseButton::Right;
    case SDL_BUTTON_MIDDLE: return AppMouseButton::Middle;
    default: return AppMouseButton::Other;
    }
}

// Decodes one code point of UTF-8 text; returns the bytes used (0 at the end).
int decodeUtf8(char const* s, uint32_t& codePoint)
{
    auto const* u = reinterpret_cast<unsigned char const*>(s);
    if (u[0] == 0)
        return 0;
    int length = 1;
    uint32_t cp = u[0];
    if (u[0] >= 0xF0) { length = 4; cp = u[0] & 0x07; }
    else if (u[0] >= 0xE0) { length = 3; cp = u[0] & 0x0F; }
    else if (u[0] >= 0xC0) { length = 2; cp = u[0] & 0x1F; }
    for (int i = 1; i < length; ++i) {
        // A broken sequence ends at the first byte that does not continue it.
        if ((u[i] & 0xC0) != 0x80) {
            codePoint = 0xFFFD;
            return i;
        }
        cp = (cp << 6) | (u[i] & 0x3F);
    }
    codePoint = cp;
    return length;
}

void deliverTouch(AppDescription const& app, SDL_Event const& sdl, AppEventType type)
{
    SDL_TouchFingerEvent const& f = sdl.tfinger;
    int pw = 0, ph = 0;
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    AppTouch touch{uint64_t(f.fingerId), f.x * float(pw), f.y * float(ph), true};

    bool known = false;
    for (AppTouch& t : fingers) {
        t.changed = false;
        if (t.identifier == touch.identifier) {
            t = touch;
            known = true;
        }
    }
    if (!known && int(fingers.size()) < AppEvent::maxTouches)
        fingers.push_back(touch);

    AppEvent e;
    e.type = type;
    e.native = &sdl;
    e.modifiers = modifiersFromSdl(uint16_t(SDL_GetModState()));
    fillSizes(e);
    e.numTouches = int(fingers.size());
    for (size_t i = 0; i < fingers.size(); ++i)
        e.touches[i] = fingers[i];
    app.event(e);

    if (type == AppEventType::TouchesEnded || type == AppEventType::TouchesCancelled)
        std::erase_if(fingers, [&](AppTouch const& t) { return t.identifier == touch.identifier; });
}

void deliver(AppDescription const& app, AppEvent& e, SDL_Event const& sdl)
{
    e.native = &sdl;
    fillSizes(e);
    app.event(e);
}

void dispatch(AppDescription const& app, SDL_Event const& sdl)
{
    AppEvent e;
    float const scale = pixelsPerPoint();
    switch (sdl.type) {
    case SDL_QUIT:
        e.type = AppEventType::QuitRequested;
        deliver(app, e, sdl);
        requestQuit();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        e.type = sdl.type == SDL_KEYDOWN ? AppEventType::KeyDown : AppEventType::KeyUp;
        e.keyCode = appKeyFromScancode(sdl.key.keysym.scancode);
        e.keyRepeat = sdl.key.repeat != 0;
        e.modifiers = modifiersFromSdl(sdl.key.keysym.mod);
        if (e.type == AppEventType::KeyDown)
            lastKeyRepeat = e.keyRepeat;
        deliver(app, e, sdl);
        break;
    case SDL_TEXTINPUT: {
        char const* text = sdl.text.text;
        uint32_t codePoint = 0;
        while (int used = decodeUtf8(text, codePoint)) {
            text += used;
            AppEvent c;
            c.type = AppEventType::Char;
            c.charCode = codePoint;
            c.keyRepeat = lastKeyRepeat;
            c.modifiers = modifiersFromSdl(uint16_t(SDL_GetModState()));
            deliver(app, c, sdl);
        }
        break;
    }
    case SDL_MOUSEMOTION:
        e.type = AppEventType::MouseMove;
        e.mouseX = float(sdl.motion.x) * scale;
        e.mouseY = float(sdl.motion.y) * scale;
        e.mouseDx = float(sdl.motion.xrel) * scale;
        e.mouseDy = float(sdl.motion.yrel) * scale;
        e.modifiers = modifiersFromSdl(uint16_t(SDL_GetModState()));
        deliver(app, e, sdl);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        e.type = sdl.type == SDL_MOUSEBUTTONDOWN ? AppEventType::MouseDown : AppEventType::MouseUp;
        e.mouseButton = buttonFromSdl(sdl.button.button);
        e.mouseX = float(sdl.button.x) * scale;
        e.mouseY = float(sdl.button.y) * scale;
        e.modifiers = modifiersFromSdl(uint16_t(SDL_GetModState()));
        deliver(app, e, sdl);
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        e.type = AppEventType::MouseScroll;
        e.mouseX = float(x) * scale;
        e.mouseY = float(y) * scale;
        float const flip = sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        e.scrollX = sdl.wheel.preciseX * flip;
        e.scrollY = sdl.wheel.preciseY * flip;
        e.modifiers = modifiersFromSdl(uint16_t(SDL_GetModState()));
        deliver(app, e, sdl);
        break;
    }
    case SDL_FINGERDOWN: deliverTouch(app, sdl, AppEventType::TouchesBegan); break;
    case SDL_FINGERMOTION: deliverTouch(app, sdl, AppEventType::TouchesMoved); break;
    case SDL_FINGERUP: deliverTouch(app, sdl, AppEventType::TouchesEnded); break;
    case SDL_WINDOWEVENT:
        switch (sdl.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: e.type = AppEventType::Resized; break;
        case SDL_WINDOWEVENT_MINIMIZED: e.type = AppEventType::Iconified; break;
        case SDL_WINDOWEVENT_RESTORED: e.type = AppEventType::Restored; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: e.type = AppEventType::Focused; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: e.type = AppEventType::Unfocused; break;
        case SDL_WINDOWEVENT_ENTER: e.type = AppEventType::MouseEnter; break;
        case SDL_WINDOWEVENT_LEAVE: e.type = AppEventType::MouseLeave; break;
        default: return;
        }
        deliver(app, e, sdl);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        e.type = AppEventType::Suspended;
        deliver(app, e, sdl);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        e.type = AppEventType::Resumed;
        deliver(app, e, sdl);
        break;
    default: break;
    }
}

// Sleeps out the rest of the refresh period when swapping does not wait for
// the display, so that frames never run faster than the display shows them.
class FrameLimiter {
public:
    void start(bool vsync)
    {
        SDL_DisplayMode mode{};
        int const display = SDL_GetWindowDisplayIndex(window);
        int const hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
            ? mode.refresh_rate : 60;
        periodNs = 1000000000ull / uint64_t(hz);
        active = !vsync;
        last = clockNanoseconds();
    }

    void endFrame()
    {
        uint64_t now = clockNanoseconds();
        if (!active) {
            // A swap interval may be accepted and still not wait (no display
            // refresh under a virtual X server): notice frames that come too fast.
            fastFrames = now - last < periodNs / 2 ? fastFrames + 1 : 0;
            if (fastFrames >= 10)
                active = true;
        } else if (now - last < periodNs) {
            SDL_Delay(uint32_t((periodNs - (now - last)) / 1000000));
            now = clockNanoseconds();
        }
        last = now;
    }

private:
    uint64_t periodNs = 16666667;
    uint64_t last = 0;
    int fastFrames = 0;
    bool active = false;
};

}

// Leak-checking builds: the system libraries under the window keep a few
// allocations to the end of the process that are theirs to free, not ours.
extern "C" char const* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libX11.so\n";
}

extern "C" char const* __lsan_default_options()
{
    return "print_suppressions=0";
}

void requestQuit()
{
    quitFlag.store(true);
}

bool quitRequested()
{
    return quitFlag.load();
}

bool appRunning()
{
    return window != nullptr;
}

int appWidth()
{
    int w = 0, h = 0;
    if (window)
        SDL_GL_GetDrawableSize(window, &w, &h);
    return w;
}

int appHeight()
{
    int w = 0, h = 0;
    if (window)
        SDL_GL_GetDrawableSize(window, &w, &h);
    return h;
}

float appDpiScale()
{
    return window ? pixelsPerPoint() : 1.0f;
}

int appWindowWidth()
{
    int w = 0, h = 0;
    if (window)
        SDL_GetWindowSize(window, &w, &h);
    return w;
}

int appWindowHeight()
{
    int w = 0, h = 0;
    if (window)
        SDL_GetWindowSize(window, &w, &h);
    return h;
}

void* appNativeWindow()
{
    return window;
}

void* appNativeContext()
{
    return context;
}

void appClearWindow(float r, float g, float b, float a)
{
    if (!context)
        return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    glViewport(0, 0, w, h);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

int runApp(AppDescription const& app)
{
    installSignalHandlers();
    // Our own handlers turn SIGTERM and SIGINT into a quit request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "Cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (app.highDpi)
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(app.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, app.width, app.height, flags);
    if (!window) {
        std::fprintf(stderr, "Cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        std::fprintf(stderr, "Cannot create an OpenGL 3.3 core context: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        window = nullptr;
        SDL_Quit();
        return 1;
    }
    SDL_GL_MakeCurrent(window, context);
    pinGraphicsDriver();
    bool const vsync = SDL_GL_SetSwapInterval(1) == 0;
    SDL_StartTextInput();

    FrameLimiter limiter;
    limiter.start(vsync);
    app.init();
    while (!quitRequested()) {
        SDL_Event sdl;
        while (SDL_PollEvent(&sdl))
            dispatch(app, sdl);
        if (quitRequested())
            break;
        // Minimised: nothing to draw into.
        if (appWidth() <= 0 || appHeight() <= 0) {
            SDL_Delay(16);
            continue;
        }
        app.frame();
        SDL_GL_SwapWindow(window);
        limiter.endFrame();
    }
    app.cleanup();

    SDL_StopTextInput();
    SDL_GL_DeleteContext(context);
    context = nullptr;
    SDL_DestroyWindow(window);
    window = nullptr;
    SDL_Quit();
    return 0;
}
