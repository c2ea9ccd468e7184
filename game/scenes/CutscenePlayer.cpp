#include "game/scenes/CutscenePlayer.h"

#include <algorithm>

#include "game/scenes/ComicCaption.h"
#include "game/scenes/Dialog.h"
#include "game/scenes/DialogDirector.h"
#include "game/squad/Recruit.h"
#include "game/units/PlayerController.h"
#include "game/world/Game.h"
#include "game/world/GameGeometry.h"

namespace {

// The states in which a scene whose items have all played ends at once.
bool missionOver(GameState s) {
    return s == GameState::Completed || s == GameState::CutsceneCompleted || s == GameState::Failed ||
           s == GameState::Cancelled;
}

} // namespace

void CutscenePlayer::update() {
    float const now = game.timer.time;
    if (!begun) {
        begun = true;
        startTime = now;
    }
    float const t = now - startTime;
    if (size_t(nextItem) < cutscene->items.size()) {
        // An item comes due once the clock is past its time, so one at time
        // 0 plays on the second update; items of equal time take a step each.
        Cutscene::Item const& item = cutscene->items[size_t(nextItem)];
        if (t > item.time) {
            play(item);
            nextItem += 1;
        }
    } else if ((t > cutscene->length || missionOver(game.state)) && !done) {
        done = true;
        caption = nullptr;
    }
    for (ActiveReplay& replay : replays)
        replay.update(now);
    if (cameraOn) {
        game.manualCamera.target = camera;
        game.manualCamera.requested = 1;
    }
    if (caption) {
        // The world empties its caption every step, so it shows exactly while written.
        if (t > caption->time + caption->captionDuration)
            caption = nullptr;
        else
            game.hintCaption->setTextWithBreaks(caption->caption);
    }
}

void CutscenePlayer::finish() {
    if (!done) {
        done = true;
        caption = nullptr;
    }
}

void CutscenePlayer::actorRemoved(Actor* removed) {
    for (ActiveReplay& replay : replays)
        replay.actorRemoved(removed);
}

void CutscenePlayer::play(Cutscene::Item const& item) {
    switch (item.type) {
    case Cutscene::Dialog:
        playDialog(item);
        break;
    case Cutscene::Caption:
        caption = &item;
        break;
    case Cutscene::Camera:
        if (item.cameraOn) {
            cameraOn = true;
            camera = item.camera;
        }
        break;
    case Cutscene::Replay:
        playReplay(item);
        break;
    default:
        // Types 4, 5, 7 and 8 take their turn and do nothing.
        break;
    }
}

Actor* CutscenePlayer::findActor(uint32_t speakerId) const {
    for (auto const& actor : game.actors)
        if (Speaker* speaker = actor->getSpeaker())
            if (speaker->getSpeakerId() == speakerId)
                return actor.get();
    return nullptr;
}

void CutscenePlayer::playDialog(Cutscene::Item const& item) {
    Dialog const* dialog = findDialog(item.dialog);
    if (!dialog)
        return;
    DialogDirector::Cast cast;
    if (item.explicitCast) {
        for (Cutscene::CastEntry const& entry : item.cast)
            if (Actor* actor = findActor(entry.identity))
                cast[entry.role] = actor;
    } else {
        // The controlled soldier first, then his column and everyone near him;
        // with nobody controlled, every soldier.
        Recruit* leader = nullptr;
        if (Controllable* unit = game.playerController->getPlayer())
            for (auto const& actor : game.actors)
                if (actor->kind() == ActorKind::Recruit && actor->getControllable() == unit) {
                    leader = static_cast<Recruit*>(actor.get());
                    break;
                }
        std::vector<Actor*> candidates;
        if (leader)
            candidates.push_back(leader);
        for (auto const& actor : game.actors) {
            if (actor->kind() != ActorKind::Recruit || actor.get() == leader)
                continue;
            Recruit& r = static_cast<Recruit&>(*actor);
            if (!leader || r.getTeamColor() == leader->getTeamColor() ||
                GameGeometry::WithinRange(r.getBody()->getPosition(), leader->getBody()->getPosition(), 200))
                candidates.push_back(actor.get());
        }
        if (candidates.size() < item.cast.size())
            return;
        std::vector<int32_t> roles;
        for (Cutscene::CastEntry const& entry : item.cast)
            roles.push_back(entry.role);
        std::sort(roles.begin(), roles.end());
        for (size_t i = 0; i < roles.size(); ++i)
            cast[roles[i]] = candidates[i];
    }
    // Every entry must have found its actor.
    if (cast.size() >= item.cast.size())
        game.dialogDirector->play(dialog, std::move(cast));
}

void CutscenePlayer::playReplay(Cutscene::Item const& item) {
    Replay const* replay = findReplay(item.replay);
    Actor* actor = findActor(item.replayIdentity);
    if (replay && actor)
        replays.push_back({replay, actor, game.timer.time, 0});
}
