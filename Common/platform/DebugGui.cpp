/*
 * Runs Dear ImGui on the app's SDL window and GL context. The running flag guards the other calls,
 * so they return at once until setup has succeeded. In a frame, events go in through processEvent,
 * newFrame opens the GUI's frame, and render adds the inspector and draws the result. Setup needs
 * the window to exist, and shutdown must come while the GL context still does.
 */
#include "Common/platform/DebugGui.h"

#include "Common/platform/App.h"
#include "Common/platform/Gfx.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

namespace DebugGui {
namespace {

bool running = false;

void inspector() {
    gfx::Stats const& stats = gfx::stats();
    ImGui::SetNextWindowPos(ImVec2(10, 60), ImGuiCond_FirstUseEver);
    ImGui::Begin("Graphics");
    ImGui::Text("draw calls %llu", static_cast<unsigned long long>(stats.draws));
    ImGui::Text("pipelines applied %llu", static_cast<unsigned long long>(stats.pipelines));
    ImGui::Text("buffer writes %llu", static_cast<unsigned long long>(stats.bufferWrites));
    // A frame rate of 0 is replaced by 1, which avoids the division by zero and shows 1000.0 ms; a
    // rate of 50 shows 20.0 ms.
    ImGui::Text("%.1f ms per frame", 1000.0f / (ImGui::GetIO().Framerate > 0 ? ImGui::GetIO().Framerate : 1.0f));
    ImGui::End();
}

}

bool setup(char const* settingsPath) {
    if (running)
        return true;
    auto* window = static_cast<SDL_Window*>(appNativeWindow());
    if (!window)
        return false;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = settingsPath;
    if (!ImGui_ImplSDL2_InitForOpenGL(window, appNativeContext()) || !ImGui_ImplOpenGL3_Init("#version 330")) {
        ImGui::DestroyContext();
        return false;
    }
    running = true;
    return true;
}

void shutdown() {
    if (!running)
        return;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    running = false;
}

bool processEvent(void const* nativeEvent) {
    if (!running || !nativeEvent)
        return false;
    auto const* e = static_cast<SDL_Event const*>(nativeEvent);
    // The GUI sees the event even when the result is false, so its picture of the mouse and keys
    // stays current.
    ImGui_ImplSDL2_ProcessEvent(e);
    ImGuiIO const& io = ImGui::GetIO();
    switch (e->type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        return io.WantCaptureKeyboard;
    default:
        return false;
    }
}

void newFrame() {
    if (!running)
        return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void render() {
    if (!running)
        return;
    // The inspector's window has to be built before ImGui::Render, which closes the frame newFrame
    // opened.
    inspector();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}
