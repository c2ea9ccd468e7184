#pragma once

#include "game/scenes/Dialog.h"
#include "game/scenes/DialogDirector.h"
#include "game/units/Speaker.h"
#include "game/units/Speech.h"
#include "tests/world/TestActors.h"
#include "tests/world/TestWorld.h"

#include <memory>
#include <string>
#include <vector>

// What speakers were told, in order, with the game time of each call. It
// lives in the test, so calls can be checked after a speaker has gone.
struct SpeechLog {
    struct Call {
        std::string speaker;
        std::string what; // "say", "stop" or "look"
        std::string text;
        float seconds = 0;
        float time = 0;
        Vector2 point;
    };
    std::vector<Call> calls;

    std::vector<Call> of(std::string const& what) const {
        std::vector<Call> found;
        for (Call const& c : calls)
            if (c.what == what)
                found.push_back(c);
        return found;
    }
};

// A figure that speaks for dialogues and replays and writes down what it is told.
class TestSpeaker : public TestActor, public Speaker {
public:
    TestSpeaker(Game& game, SpeechLog& log, std::string name, uint32_t id)
        : TestActor(game, ActorKind::RecruitImpostor),
          log(log),
          name(std::move(name)),
          id(id) {}

    Speaker* getSpeaker() override { return this; }
    uint32_t getSpeakerId() const override { return id; }
    bool isHidden() const override { return hidden; }
    void say(std::string_view text, float seconds) override {
        log.calls.push_back({name, "say", std::string(text), seconds, game.timer.time, {}});
    }
    void stopSaying() override { log.calls.push_back({name, "stop", {}, 0, game.timer.time, {}}); }
    void lookAt(Vector2 p) override { log.calls.push_back({name, "look", {}, 0, game.timer.time, p}); }

    SpeechLog& log;
    std::string name;
    uint32_t id;
    bool hidden = false;
};

// A world in which speakers talk: a dialogue is started from the think pass
// of the next step, as a scene starts it.
class SceneWorld : public TestWorld {
public:
    TestSpeaker& addSpeaker(std::string name, uint32_t id = 0) {
        return *add(std::make_unique<TestSpeaker>(game, log, std::move(name), id));
    }

    // The dialogue starts in the next step; returns that step's game time.
    float playInNextStep(Dialog const& dialog, DialogDirector::Cast cast) {
        TestActor* cue = add(std::make_unique<TestActor>(game));
        cue->onThink = [this, &dialog, cast] {
            game.dialogDirector->play(&dialog, cast);
            return -1.0f;
        };
        step();
        return now();
    }

    // The game time of the first step at or after t, stepping on to it.
    float stepTo(float t) {
        while (now() < t)
            step();
        return now();
    }

    SpeechLog log;
};

inline Dialog::Item line(float duration, int32_t role, std::string_view text) {
    return {Dialog::Line, duration, role, text};
}
inline Dialog::Item pause(float duration) { return {Dialog::Pause, duration, 0, {}}; }

// Caption or bubble lines joined by '|', the way scenes write them.
inline std::string joined(std::vector<std::string> const& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "|" : "") + lines[i];
    return text;
}

// What a speech bubble shows at game time now; "" while it shows nothing.
inline std::string showing(Speech const& speech, float now) {
    return speech.isShowing(now) ? joined(speech.bubble.lines) : "";
}
