#pragma once

#include <string_view>

// The player-facing side of a fatal error: a blocking critical alert.
namespace Error {

// Shows nothing when no window exists yet, or when BRAKMOOR_NO_ALERT=1 is set
// so that automated runs never wait for someone to close the alert.
void showFatal(std::string_view title, std::string_view text);

}
