#pragma once

// The debug interface of --debug: the immediate-mode GUI over the window, with
// a graphics-resource inspector. Main thread only; every call is harmless
// while the interface is not set up.
namespace DebugGui {

// The settings file path must outlive the interface.
bool setup(char const* settingsPath);
void shutdown();

// Gives the GUI the window system's event (AppEvent::native); true when the
// GUI takes it, so the game should not see it.
bool processEvent(void const* nativeEvent);

void newFrame();
// Draws the inspector and the GUI's lists into the current (window) pass.
void render();

}
