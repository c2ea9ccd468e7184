#pragma once

class Actor;
class Game;

// Plays dialogues through the world's speakers. The world owns one and calls
// the three operations below; until dialogues come with the scenes it stays
// idle, which is what a world without a running dialogue does.
class DialogDirector {
public:
    explicit DialogDirector(Game& game) : game(game) {}

    // Once per world step, after the win and lose test.
    void update();
    void stop();
    void actorRemoved(Actor* a);

    bool isPlaying() const { return false; }

private:
    [[maybe_unused]] Game& game;
};
