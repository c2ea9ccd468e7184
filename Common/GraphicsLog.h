#pragma once

#include <cstdint>

// The graphics layer's logger. Panics and errors go to standard error, warnings
// and information are dropped, and a panic stops the program.
// Levels: 0 panic, 1 error, 2 warning, 3 info. Null texts print as "null".
void GraphicsLog(char const* tag, uint32_t logLevel, uint32_t item, char const* message, uint32_t line,
                 char const* fileName, void* userData);
