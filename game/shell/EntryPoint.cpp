#include "game/shell/EntryPoints.h"

#include "Common/Device.h"
#include "Common/Realtime.h"
#include "game/shell/Globals.h"
#include "game/shell/Screenshot.h"

#include <cstdio>
#include <cstdlib>

AppDescription brakmoorMain(int argc, char** argv) {
    // The level report and the capture's progress must appear line by line.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);

    parseParameters(parameters, argc, const_cast<char const**>(argv));
    if (char const* refusal = parametersConflict(parameters)) {
        std::fprintf(stderr, "%s\n", refusal);
        std::exit(1);
    }
    // 0, a negative number or text that is no number leave the default scale.
    if (parameters.speed > 0)
        game.timeScale = double(parameters.speed);
    Screenshot::setupClock();

    // Gives a debugger time to attach its breakpoints before the window opens.
    if (Device::info().debuggerAttached)
        Realtime::sleep(700);

    AppDescription app;
    app.init = init;
    app.frame = frame;
    app.event = event;
    app.cleanup = cleanup;
    app.width = int(engine.screen.designSize.x * 1.28f);
    app.height = int(engine.screen.designSize.y * 1.28f);
    app.highDpi = true;
    app.title = "Brakmoor";
    app.headless = !parameters.soak.empty() || parameters.checklevels;
    return app;
}
