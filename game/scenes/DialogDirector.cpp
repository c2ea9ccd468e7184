#include "game/scenes/DialogDirector.h"

void DialogDirector::update() {}

void DialogDirector::stop() {}

void DialogDirector::actorRemoved(Actor*) {}
