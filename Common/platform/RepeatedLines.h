#pragma once

#include <cstdio>
#include <set>
#include <string>

// Keeps a message that repeats from going out again: between begin and end,
// standard error goes to a scratch file, and at end only the lines not shown
// before go on to it. For the libraries under SDL, which say the same on
// every attempt to reach a display that does not answer yet.
class RepeatedLines {
public:
    RepeatedLines() = default;
    RepeatedLines(RepeatedLines const&) = delete;
    RepeatedLines& operator=(RepeatedLines const&) = delete;
    ~RepeatedLines() { end(); }

    void begin();
    void end();

private:
    std::set<std::string> shown;
    std::FILE* scratch = nullptr;
    int saved = -1; // standard error while it is redirected
};
