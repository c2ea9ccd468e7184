/*
 * Builds a recruit's name from word lists: a nickname, then a first name or a surname.
 * randomRecruitName prefers a first name with the nickname's initial and otherwise flips a coin
 * between the two lists, taking each decision from Random::xorshift96 in a fixed order; lastWord
 * cuts the second word back out.
 */
#include "game/campaign/RecruitNames.h"

#include "Common/Random.h"

#include <fmt/format.h>

// Entries must not be empty, since their first letter is read; adding or moving one changes which
// name a given draw yields.
std::array<std::string_view, 104> const recruitNicknames = {
    "Ace",         "Acid Bath", "Action",        "AK-47",       "Alligator",   "Apocalypse",
    "Apostle",     "Baby Face", "Bacon",         "Bad",         "Badass",      "Barbecue",
    "Barbwire",    "Bastard",   "Big",           "Blackout",    "Bomber",      "Boom Boom",
    "Boombox",     "Brouhaha",  "Buckshot",      "Bulldog",     "Bulldozer",   "Butcher",
    "Butthead",    "Cabbage",   "Carcass Maker", "Catchphrase", "Cavalry",     "Chainsaw",
    "Chief",       "Chopper",   "Cool Hand",     "Cousin",      "Cowboy",      "Crazy",
    "Dangerous",   "Deadly",    "Decimator",     "Digger",      "Dirty",       "Disaster",
    "DJ",          "Double",    "Dynamite",      "Earthquake",  "El Scorpio",  "EZ Killer",
    "Fighting",    "Genuine",   "Goliath",       "Guts",        "Half Savage", "Hammer",
    "Handsome",    "Hit Me",    "Homerun",       "Humdinger",   "Jackal",      "Junior",
    "Kickass",     "Kid",       "Left Hook",     "Lightning",   "Mac",         "Machinegun",
    "Mad",         "Magnetic",  "Maniac",        "Mac",         "MC",          "Meatgrinder",
    "Mega",        "Metal",     "Microwave",     "Monster",     "Motorhead",   "Nasty",
    "Pacman",      "Perfect",   "Pew Pew",       "Pinball",     "Punch",       "Rampage",
    "Rattlesnake", "Reaper",    "Red Eye",       "Renegade",    "Savage",      "Scumbag",
    "Shotgun",     "Spaghetti", "Stormin'",      "Suckit'",     "Supermac",    "Terminator",
    "TNT",         "Total",     "Trash Trasher", "Triple XXX",  "Try It",      "Uncle",
    "Wild",        "Wrong Way",
};

std::array<std::string_view, 55> const recruitFirstNames = {
    "Adrian",  "Alejandro", "Alex",  "Alvaro", "Ben",      "Benjamin", "Bill",   "Callum",  "Cameron", "Carlos",
    "Connor",  "Dave",      "Dylan", "Ethan",  "Hugo",     "Jack",     "Jacob",  "James",   "Jamie",   "Javier",
    "Jeffrey", "Jeremy",    "Joel",  "John",   "Jonathan", "Joshua",   "Julian", "Julio",   "Kyle",    "Lachlan",
    "Lewis",   "Liam",      "Logan", "Lucas",  "Luis",     "Magnus",   "Marlon", "Matthew", "Miguel",  "Mike",
    "Noel",    "Oliver",    "Pablo", "Pedro",  "Richie",   "Rodrigo",  "Ron",    "Ryan",    "Sam",     "Samuel",
    "Sergio",  "Thomas",    "Tom",   "Tyler",  "Victor",
};

namespace {

template <size_t N>
std::string_view pick(std::array<std::string_view, N> const& list, uint32_t r) {
    // The remainder keeps every r inside the list: 57 in a list of 55 picks entry 2, "Alex" among
    // the first names.
    return list[r % N];
}

}

std::string randomRecruitName() {
    std::string_view nickname = pick(recruitNicknames, Random::xorshift96());
    // Three names in four try for a first name with the nickname's initial.
    if ((Random::xorshift96() & 3) != 0) {
        auto first = recruitFirstNames.begin();
        while (first != recruitFirstNames.end() && (*first)[0] != nickname[0])
            ++first;
        if (first != recruitFirstNames.end()) {
            auto end = first;
            // Counts on equal initials standing together: a name placed outside its run would
            // never be found here.
            while (end != recruitFirstNames.end() && (*end)[0] == nickname[0])
                ++end;
            // For "DJ" the run is Dave and Dylan, so a draw of 5 takes entry 1, Dylan. The run is
            // never 0, as end starts on a match.
            uint32_t run = uint32_t(end - first);
            return fmt::format("{} {}", nickname, first[Random::xorshift96() % run]);
        }
    }
    // Also reached when no first name has the initial, as with "Wild". This way takes four draws
    // in all, the matched way three.
    bool firstName = (Random::xorshift96() & 1) != 0;
    uint32_t r = Random::xorshift96();
    return fmt::format("{} {}", nickname, firstName ? pick(recruitFirstNames, r) : pick(recruitSurnames, r));
}

std::string_view lastWord(std::string_view name) {
    // In "Baby Face Lachlan" the last blank is at 9, so the view starts at 10; it points into the
    // caller's text and must not outlive it.
    size_t blank = name.rfind(' ');
    return blank == std::string_view::npos ? name : name.substr(blank + 1);
}
