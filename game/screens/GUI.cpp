/*
 * Keeps the hot and active ids consistent, so that a pressed widget holds the others off until a
 * release or reset clears it.
 */
#include "game/screens/GUI.h"

bool GUI::makeHot(int64_t id, uint64_t pointer) {
    if (active != 0 && id != 0 && active != id)
        return false;
    if (hot != id) {
        hot = id;
        data = pointer;
    }
    return true;
}

void GUI::makeActive(int64_t id, uint64_t pointer) {
    if (id != 0 && active != 0)
        return;
    active = id;
    data = pointer;
}

void GUI::reset() {
    hot = 0;
    active = 0;
    data = 0;
}
