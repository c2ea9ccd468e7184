#include "game/shell/EntryPoints.h"

#include "Common/CaptureFileName.h"
#include "Common/ExitSteps.h"
#include "Common/File.h"
#include "Common/GraphicsLog.h"
#include "Common/Realtime.h"
#include "Common/Shaders.h"
#include "Common/TextureArray.h"
#include "Common/VideoCapture.h"
#include "Common/platform/DebugGui.h"
#include "game/data/Fonts.h"
#include "game/data/Slices.h"
#include "game/data/SoundTable.h"
#include "game/diagnostics/LevelCheck.h"
#include "game/diagnostics/LevelReport.h"
#include "game/diagnostics/SoakRun.h"
#include "game/levels/LevelRegistry.h"
#include "game/render/Animations.h"
#include "game/render/Renderer.h"
#include "game/shell/Frame.h"
#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"
#include "game/shell/StepTrace.h"
#include "game/sound/SoundOutput.h"

#include <fmt/format.h>

#include <cstdio>
#include <system_error>

namespace {

char const* const defaultLevel = "grass-2-01";

// The font's glyphs get their own batcher over the font texture.
void createFont(TextureFont& font, TextureFontDesc const& desc, char const* file) {
    // Absolute, so a fatal message names the full path.
    font = CreateTextureFont(desc, std::filesystem::absolute(file));
    font.sprites.init(sdf_shader_desc(gfx::queryBackend()), {2000});
}

void startCapture(char const* argument) {
    std::optional<std::filesystem::path> file = captureFileName(launchDir, argument);
    if (!file) {
        std::fputs(fmt::format("Video capture: no unused number left for '{}'.\n", argument).c_str(), stderr);
        return;
    }
    StartVideoCapture(videoCapture, file->string(), uint32_t(engine.screen.windowSize.x),
                      uint32_t(engine.screen.windowSize.y), uint32_t(engine.mixer.sampleRate));
}

// The audio thread pulls from the mixer into the capture's tap, and the
// movie is only playable once finished: both stop before anything they use
// goes, at a quit and on every other way out of the process.
void stopSoundAndCapture() {
    traceStep("audio output");
    engine.audio.connect(nullptr);
    engine.audio.close();
    engine.steadyAudio.source = nullptr;
    engine.mixer.tap.exchange(nullptr);
    if (videoCapture.state) {
        traceStep("movie capture");
        StopVideoCapture(videoCapture);
    }
}

void loadSavedGame() {
    traceStep("progress database");
    engine.preferences.open(doc / "Progress.db");
    Campaign const* campaign = findCampaign(MainCampaignName);
    if (!campaign)
        return;
    traceStep("progress and roster");
    engine.preferences.loadProgress(MainCampaignName, campaignProgress);
    engine.preferences.loadRoster(MainCampaignName, campaignRoster);
    campaignMapScreen.update(*campaign, campaignProgress);
    debugProgress = int32_t(campaignProgress.finished.size());
}

void chooseWhatRuns() {
    // Headless runs do their work here and quit before the first frame.
    if (!parameters.soak.empty()) {
        createCameras();
        int32_t index = findLevel(parameters.soak);
        if (index == -1) {
            printSoakLevelMissing(parameters.soak);
            requestQuit(1);
            return;
        }
        // Whether a sound still plays depends on how far the audio thread
        // got, and actors draw random numbers on it: detached, two runs agree.
        ConnectSounds(nullptr);
        loadLevel(index);
        runSoak(game, playerControls);
        ConnectSounds(&engine.mixer);
        requestQuit();
        return;
    }
    if (parameters.checklevels) {
        checkLevels(game);
        requestQuit();
        return;
    }
    createCameras();
    if (parameters.test) {
        loadTestLevel();
        appScreen = AppScreen::Playing;
        return;
    }
    std::string name = parameters.level.empty() ? defaultLevel : parameters.level;
    int32_t index = findLevel(name);
    if (index == -1) {
        index = 0;
        std::fputs(
            fmt::format("\n*** No level named '{}'. Loading '{}' instead. Levels are:\n", name, getLevelData(0).file)
                .c_str(),
            stderr);
        printLevels();
    }
    loadLevel(index);
    appScreen = parameters.level.empty() ? AppScreen::MainMenu : AppScreen::Playing;
}

}

std::filesystem::path const& imguiIniPath() {
    static std::filesystem::path const path = doc / "imgui.ini";
    return path;
}

void init() {
    ExitSteps::set(stopSoundAndCapture);
    std::error_code ec;
    traceStep("folders");
    launchDir = std::filesystem::current_path(ec);
    // Data files are then opened by their bare names.
    if (!parameters.here)
        std::filesystem::current_path(File::bundlePath(), ec);
    doc = File::documentsPath("Quillstone Games", "Brakmoor");
    std::filesystem::create_directories(doc, ec);

    traceStep("graphics");
    gfx::setup({GraphicsLog, nullptr});
    Realtime::init();
    if (parameters.debug) {
        traceStep("debug interface");
        static std::string const settings = imguiIniPath().string();
        DebugGui::setup(settings.c_str());
    }
    engine.swapchainPassAction = gfx::PassAction{{0, 0, 0, 1}};

    traceStep("back buffer");
    engine.backBuffer.init();
    engine.backBuffer.saturation = 1;
    resizeScreen(engine.screen);

    // The banks decode on their own threads while the atlas uploads and the
    // level loads; the audio output opens once they are done.
    traceStep("sound bank");
    engine.soundBank = &soundBank;
    soundBank.startOpening({"audio_mono", "audio_stereo"});

    gfx::Backend backend = gfx::queryBackend();
    traceStep("atlas");
    gfx::Image image = LoadTextureArrayFromFile(std::filesystem::absolute("textures.lz4"), atlas.textureSize,
                                                uint64_t(atlas.textureCount), atlasFileHash);
    engine.sprites.atlas = {atlas.textureCount, atlas.textureSize, image};
    engine.sprites.init(sprite_shader_desc(backend), {10000, 100, 100});
    traceStep("box and canvas renderers");
    engine.boxes.init(box_shader_desc(backend));
    engine.canvasBackground.init(canvas_shader_desc(backend));

    traceStep("fonts");
    createFont(engine.fontDin, font_din50, "font_din.lz4");
    createFont(engine.fontComic, font_comic50, "font_comic.lz4");

    traceStep("world renderer");
    renderer.load(engine.sprites, engine.fontComic, engine.screen);

    if (parameters.capture) {
        traceStep("movie capture");
        startCapture(parameters.capture);
    }

    traceStep("mixer");
    engine.music.submix = &engine.mixer.music;
    engine.mixer.wire(engine.soundBank, parameters.mute);
    if (videoCapture.state)
        engine.mixer.tap.exchange(&videoCapture.tap);
    ConnectSounds(&engine.mixer);

    traceStep("animations");
    for (Animation* animation : Animations::all)
        resolveAnimation(*animation);

    traceStep("screens");
    campaignMapScreen.load();
    mainMenu.load();
    creditsScreen.load();
    campaignCompletedScreen.load();
    missionObjectivesScreen.load();
    // Headless runs give the same trace whatever the save folder holds: they
    // neither read nor write it, and their squads are new recruits.
    if (parameters.soak.empty() && !parameters.checklevels)
        loadSavedGame();

    if (parameters.report) {
        traceStep("level report");
        printLevelReport(MainCampaignName);
    }

    // A headless run's work ends in its printout: a damaged bank is told
    // before it, not after.
    bool const headless = !parameters.soak.empty() || parameters.checklevels;
    if (headless) {
        traceStep("sound bank decoded");
        soundBank.finishOpening();
    }
    traceStep("what runs");
    chooseWhatRuns();

    traceStep("audio output");
    if (!headless)
        soundBank.finishOpening();
    // On a steady clock a device's pace would decide at which frame each
    // sound ends; the frames themselves take the mix instead, unheard.
    if (Realtime::steadyStep > 0) {
        engine.steadyAudio.source = &engine.mixer;
        return;
    }
    engine.audio.connect(&engine.mixer);
    engine.audio.open();
}

void cleanup() {
    // stopSoundAndCapture, unless another way out of the process ran it.
    ExitSteps::run();
    traceStep("sound bank");
    soundBank.close();
    traceStep("renderers and fonts");
    engine.sprites.destroy();
    engine.canvasBackground.destroy();
    engine.fontDin.destroy();
    engine.fontComic.destroy();
    engine.boxes.destroy();
    if (parameters.debug) {
        traceStep("debug interface");
        DebugGui::shutdown();
    }
    traceStep("graphics");
    gfx::shutdown();
}
