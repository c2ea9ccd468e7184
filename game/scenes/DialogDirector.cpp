#include "game/scenes/DialogDirector.h"

#include "game/units/Speaker.h"
#include "game/world/Actor.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"

void DialogDirector::play(Dialog const* dialogue, Cast newCast) {
    dialog = dialogue;
    index = 0;
    itemStart = game.timer.time;
    spoken = false;
    cast = std::move(newCast);
    // A role without an actor is a line nobody says.
    std::erase_if(cast, [](auto const& entry) { return entry.second == nullptr; });
}

void DialogDirector::update() {
    if (!dialog)
        return;
    // A speaker shot dead ends the whole dialogue; energy exactly 0 does not.
    for (auto const& [role, actor] : cast) {
        if (actor->getEnergy()->isBelowZero()) {
            stop();
            return;
        }
    }
    float now = game.timer.time;
    Dialog::Item const& item = dialog->items[size_t(index)];
    if (now - itemStart >= item.duration) {
        if (size_t(index) + 1 >= dialog->items.size()) {
            stop();
            return;
        }
        // The next item is looked at in the next update, one step later.
        index += 1;
        itemStart = now;
        spoken = false;
        return;
    }
    if (item.kind == Dialog::Line && !spoken) {
        speak(item);
        // Not retried while its time runs, even when nobody could say it.
        spoken = true;
    }
}

void DialogDirector::speak(Dialog::Item const& item) {
    auto it = cast.find(item.role);
    if (it == cast.end())
        return;
    Speaker* speaker = it->second->getSpeaker();
    if (!speaker || speaker->isHidden())
        return;
    speaker->say(item.text, item.duration);
}

void DialogDirector::stop() {
    if (dialog && spoken) {
        Dialog::Item const& item = dialog->items[size_t(index)];
        auto it = cast.find(item.role);
        if (item.kind == Dialog::Line && it != cast.end())
            if (Speaker* speaker = it->second->getSpeaker())
                speaker->stopSaying();
    }
    dialog = nullptr;
    cast.clear();
}

void DialogDirector::actorRemoved(Actor* a) {
    for (auto it = cast.begin(); it != cast.end(); ++it) {
        if (it->second == a) {
            // Erased first, so the removed actor is not asked to stop saying.
            cast.erase(it);
            stop();
            return;
        }
    }
}
