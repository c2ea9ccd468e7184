#pragma once

#include <cstdint>

// The AppKey of a physical key, from its USB HID usage id (the scancode the
// window system reports). Unknown keys give AppKey::Invalid.
uint32_t appKeyFromScancode(int scancode);
