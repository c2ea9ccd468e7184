#pragma once

#include <cstdint>

// The menus' feedback sounds, played once on the interface submix, centred.
namespace UISound {

void hot();   // the pointer entered a button
void press(); // a button was pressed
void play(uint32_t sound);

}
