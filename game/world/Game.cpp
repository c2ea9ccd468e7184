/*
 * Runs the world of a level by turning real time into fixed steps. Each step advances the clock,
 * lets due actors think, removes marked actors, runs the second pass, judges the win and lose
 * triggers, and then updates the dialogue and drops memoised trigger results. Removal is deferred
 * through a list of marks, so actors can be marked during a pass without being destroyed under it.
 * After loading, initialize() must run for the mission to be decided, and clear() empties the
 * world for the next level.
 */
#include "game/world/Game.h"

#include <algorithm>

#include "Common/Realtime.h"
#include "game/effects/FXList.h"
#include "game/scenes/ComicCaption.h"
#include "game/scenes/DialogDirector.h"
#include "game/sound/SoundOutput.h"
#include "game/squad/TeamList.h"
#include "game/triggers/Trigger.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/units/Controllable.h"
#include "game/units/PlayerController.h"
#include "game/world/Actor.h"
#include "game/world/Tileset.h"

Game::Game()
    : tilemap(tileset1),
      fx(std::make_unique<FXList>()),
      dialogDirector(std::make_unique<DialogDirector>(*this)),
      hintCaption(std::make_unique<ComicCaption>()),
      teamList(std::make_unique<TeamList>()),
      playerController(std::make_unique<PlayerController>()),
      evaluator(std::make_unique<TriggerEvaluator>()) {}

Game::~Game() {
    // Back to front, as clear() does: later actors may point at earlier ones.
    while (!actors.empty())
        actors.pop_back();
}

Actor* Game::addActor(std::unique_ptr<Actor> actor) {
    Actor* raw = actor.get();
    raw->serial = nextSerial++;
    actors.push_back(std::move(actor));
    return raw;
}

// Only records the mark, so the actor stays valid and keeps its place until removeMarkedActors()
// runs.
void Game::removeActor(Actor* actor) {
    if (actor)
        marked.push_back({actor, actor->serial});
}

void Game::setState(GameState s) {
    state = s;
    if (s == GameState::Completed)
        speechHidden = 1;
    stateChangeTime = float(Realtime::now);
}

void Game::update() { update(Realtime::now); }

void Game::update(double now) {
    // The cap keeps a long pause from causing a burst of steps. At a scale of 1.35, a frame of
    // 1/60 s adds 1.35 steps: one runs and 0.35 is carried over. A pause of one second adds only 8
    // steps.
    if (started)
        accumulator += std::min(double(maxSteps) * stepLength, (now - lastRealTime) * timeScale);
    lastRealTime = now;
    started = 1;
    // Within a part in a thousand million of a whole step counts as a whole step.
    while (accumulator >= stepLength * 0.999999999) {
        updateStep();
        // A step accepted through the tolerance may leave slightly less than nothing, hence the
        // floor at 0.
        accumulator = accumulator > stepLength ? accumulator - stepLength : 0;
    }
}

void Game::updateStep() {
    // A larger speed factor makes each step cover less game time: at 2, a step advances the clock
    // by half as much.
    timer.time = timer.time + 1.0f / (timer.stepsPerSecond * timer.speedFactor);
    float t = timer.time;

    hintCaption->clear();
    if (hintExpiry > t)
        hintCaption->setTextWithBreaks(hintText);

    // Actors added during the pass wait for the next step.
    size_t n = actors.size();
    // Walked by index because think() may add actors and reallocate the vector, which would
    // invalidate iterators.
    for (size_t i = 0; i < n; ++i) {
        Actor* a = actors[i].get();
        if (a->nextThinkTime != -1 && t >= a->nextThinkTime) {
            float r = a->think();
            // A result of 0 makes the actor due again at the next step.
            a->nextThinkTime = r == -1 ? -1 : t + r;
        }
    }

    // Placed between the passes, so actors marked while thinking get no postThink() in this step.
    removeMarkedActors();

    // Length re-read each time: actors added here are visited too.
    for (size_t i = 0; i < actors.size(); ++i) {
        Actor* a = actors[i].get();
        if (a->nextPostThinkTime != -1 && t > a->nextPostThinkTime) {
            float r = a->postThink();
            a->nextPostThinkTime = r == -1 ? -1 : t + r;
        }
    }

    if (state == GameState::Playing) {
        bool fired = false;
        // The win is tested first, so it prevails when both triggers hold in the same step. Once
        // the state has left Playing, neither is evaluated here again.
        if (evaluator->eval(winTrigger)) {
            state = GameState::Completed;
            speechHidden = 1;
            fired = true;
        } else if (evaluator->eval(loseTrigger)) {
            state = GameState::Failed;
            fired = true;
        }
        if (fired)
            stateChangeTime = float(Realtime::now);
    }

    dialogDirector->update();
    evaluator->clear();
    fx->prune(double(t));
}

void Game::render() {
    for (auto& a : actors)
        a->render();
}

bool Game::contains(Actor const* actor) const {
    return std::any_of(actors.begin(), actors.end(), [actor](auto const& a) { return a.get() == actor; });
}

void Game::removeMarkedActors() {
    while (!marked.empty()) {
        // Marks made while removing collect for the next round.
        std::vector<Mark> taken;
        // Swapping leaves the member list empty for new marks, so the loop below never walks a
        // vector that is growing.
        taken.swap(marked);
        for (Mark const& m : taken) {
            // The serial tells a removed actor from a new one at the same address.
            auto it = std::find_if(actors.begin(), actors.end(),
                                   [&](auto const& a) { return a.get() == m.actor && a->serial == m.serial; });
            // A second mark for the same actor ends here, as the first has already erased it.
            if (it == actors.end())
                continue;
            Actor* a = it->get();
            map.remove(a->getBody());
            a->destroy();
            // Must come before the erase, as it still asks the actor for its controllable and its
            // trigger.
            forgetActor(a);
            // Indexed, with the size read anew, because actorRemoved() may add actors.
            for (size_t i = 0; i < actors.size(); ++i)
                if (actors[i].get() != a)
                    actors[i]->actorRemoved(a);
            // Found again: destroy and actorRemoved may have added actors.
            auto at = std::find_if(actors.begin(), actors.end(), [a](auto const& p) { return p.get() == a; });
            actors.erase(at);
        }
    }
}

void Game::forgetActor(Actor* a) {
    Controllable* unit = playerController->getPlayer();
    if (unit && unit == a->getControllable())
        playerController->setPlayer(nullptr);
    dialogDirector->actorRemoved(a);
    Trigger* t = a->getTrigger();
    if (t && t == winTrigger)
        winTrigger = nullptr;
    if (t && t == loseTrigger)
        loseTrigger = nullptr;
}

void Game::initialize() {
    winTrigger = nullptr;
    loseTrigger = nullptr;
    // The first trigger of each class in creation order is used; later ones are ignored.
    for (auto& a : actors) {
        Trigger* t = a->getTrigger();
        if (!t)
            continue;
        if (!winTrigger && t->getClass() == Class::TriggerWin)
            winTrigger = t;
        if (!loseTrigger && t->getClass() == Class::TriggerLose)
            loseTrigger = t;
    }
}

void Game::showHint(std::string_view text, float duration) {
    hintText = std::string(text);
    hintExpiry = timer.time + duration;
}

// Lets go of the player's unit and the dialogue before the actors they may refer to are destroyed.
// Actors go without destroy() or actorRemoved() being called here.
void Game::clear() {
    playerController->setPlayer(nullptr);
    dialogDirector->stop();
    hintCaption->clear();
    hintText.clear();
    hintExpiry = 0;
    vehicleHintShown = 0;
    recruitsAtStart = 0;
    speechHidden = 0;
    // The next update() then only notes the time, so the time spent loading is not simulated.
    started = 0;
    accumulator = 0;
    // A time pill's effect ends with its level, even within its 600 steps.
    timer.speedFactor = 1.0f;
    manualCamera = {};
    state = GameState::Playing;
    stateChangeTime = float(Realtime::now);
    StopAllGameSounds();
    // The marks hold raw pointers to actors about to be freed.
    marked.clear();
    while (!actors.empty())
        actors.pop_back();
    map.clear();
    fx->clear();
    evaluator->clear();
    winTrigger = nullptr;
    loseTrigger = nullptr;
    teamList->clear();
}
