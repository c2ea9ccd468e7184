/*
 * Makes one timed entry per call, setting type and time through inert() and then the fields that
 * type needs. Texts and names are kept as views, so callers must pass strings that outlive the
 * entry.
 */
#include "game/scenes/CutsceneItems.h"

namespace CutsceneItems {

// The other builders start from it and fill what their type uses.
Cutscene::Item inert(uint32_t type, float time) {
    Cutscene::Item item;
    item.type = type;
    item.time = time;
    return item;
}

Cutscene::Item talk(float time, std::string_view dialog, std::vector<int32_t> roles) {
    Cutscene::Item item = inert(Cutscene::Dialog, time);
    item.dialog = dialog;
    // Identity 0 is only a filler here, as explicitCast stays clear.
    for (int32_t role : roles)
        item.cast.push_back({role, 0});
    return item;
}

Cutscene::Item talkCast(float time, std::string_view dialog, std::vector<Cutscene::CastEntry> cast) {
    Cutscene::Item item = inert(Cutscene::Dialog, time);
    item.dialog = dialog;
    // Without this the player would ignore the identities and cast nearby soldiers.
    item.explicitCast = 1;
    item.cast = std::move(cast);
    return item;
}

Cutscene::Item caption(float time, float duration, std::string_view text) {
    Cutscene::Item item = inert(Cutscene::Caption, time);
    item.caption = text;
    item.captionDuration = duration;
    return item;
}

Cutscene::Item camera(float time, Vector2 point) {
    Cutscene::Item item = inert(Cutscene::Camera, time);
    item.camera = point;
    // The player skips a camera entry whose cameraOn is clear, even with a point set.
    item.cameraOn = 1;
    return item;
}

Cutscene::Item replay(float time, std::string_view name, uint32_t identity) {
    Cutscene::Item item = inert(Cutscene::Replay, time);
    item.replay = name;
    item.replayIdentity = identity;
    return item;
}

}
