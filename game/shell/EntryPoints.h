#pragma once

#include "Common/platform/App.h"

#include <filesystem>

// The program's entry: brakmoorMain reads the command line and describes the
// app; the app layer then calls the four entry points on the main thread.
AppDescription brakmoorMain(int argc, char** argv);

// Start-up, once, after the window exists and before the first frame.
void init();
// Once per display refresh.
void frame();
// Once per input event, between frames.
void event(AppEvent const& e);
// Shutdown, once, after the last frame.
void cleanup();

// The debug GUI's settings file in the save folder, built on first use.
std::filesystem::path const& imguiIniPath();
