#include "game/shell/EntryPoints.h"

#include "Common/File.h"
#include "Common/Realtime.h"
#include "game/diagnostics/LevelCheck.h"
#include "game/shell/Globals.h"

#include <system_error>

void init()
{
    std::error_code ec;
    launchDir = std::filesystem::current_path(ec);
    // Data files are then opened by their bare names.
    if (!parameters.here)
        std::filesystem::current_path(File::bundlePath(), ec);
    doc = File::documentsPath("Quillstone Games", "Brakmoor");
    std::filesystem::create_directories(doc, ec);

    Realtime::init();
    engine.screen.update({float(appWidth()), float(appHeight())}, appDpiScale(), Screen::safeAreaInsets());

    // Headless runs do their work here and quit before the first frame.
    if (parameters.checklevels)
        checkLevels(game);
    if (!parameters.soak.empty() || parameters.checklevels)
        requestQuit();
}

void cleanup()
{
}
