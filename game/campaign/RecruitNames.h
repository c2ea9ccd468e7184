#pragma once

#include <array>
#include <string>
#include <string_view>

// The generated names of new recruits: a nickname and a second word, a first
// name or a surname, drawn from the names' own random source so that the
// sequence of names does not move when the simulation draws differently.
// Main thread only.

// Not in byte order, and "Mac" stands twice so it comes up twice as often.
extern std::array<std::string_view, 104> const recruitNicknames;
// In byte order: the same-initial draw takes a run of equal first letters.
extern std::array<std::string_view, 55> const recruitFirstNames;
// Capitalised words of 2 to 11 ASCII letters, in byte order, each once.
extern std::array<std::string_view, 999> const recruitSurnames;

// The next name of the sequence: "Baby Face Lachlan", "Maniac Marlon", ...
std::string randomRecruitName();

// The part after the last blank: the whole name without one, empty when the
// name ends in a blank.
std::string_view lastWord(std::string_view name);
