#pragma once

#include <cstdint>
#include <map>

#include "game/scenes/Dialog.h"

class Actor;
class Game;

// Plays one dialogue at a time in a world: walks its timed items and makes
// the actor cast in each line's role say it through its Speaker. The world
// owns one, updates it once a step after the think pass and the removals,
// tells it of every removed actor and stops it when cleared. It never keeps
// an actor past actorRemoved; cutscenes start its dialogues.
class DialogDirector {
public:
    // Role -> speaking actor; ordered by role.
    using Cast = std::map<int32_t, Actor*>;

    explicit DialogDirector(Game& game) : game(game) {}

    // Starts the dialogue now, dropping one that plays (its bubble runs out by itself).
    void play(Dialog const* dialogue, Cast cast);
    void update();
    // Cuts the current line's bubble short and goes idle.
    void stop();
    void actorRemoved(Actor* a);

    bool isPlaying() const { return dialog != nullptr; }
    Dialog const* getDialog() const { return dialog; }

private:
    void speak(Dialog::Item const& item);

    Game& game;
    Dialog const* dialog = nullptr;
    int32_t index = 0;
    float itemStart = 0;
    // The current item has been handled: said, or found unsayable.
    bool spoken = false;
    Cast cast;
};
