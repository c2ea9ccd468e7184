#include "game/shell/SceneItems.h"

bool startScene(Campaign::Item const&) { return false; }

void skipScene(Campaign::Item const&) {}
