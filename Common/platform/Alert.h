#pragma once

#include <string_view>

// A modal critical alert over the app's window, run until it is dismissed.
// Does nothing while no window exists.
void showCriticalAlert(std::string_view title, std::string_view text);
