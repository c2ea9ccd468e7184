/*
 * Builds the scene table from rows that each pass through scene(), with their entries made by the
 * CutsceneItems builders, and finds a record by its name. A level object's scene name ends up in
 * findCutscene, and the record it returns then steers a CutscenePlayer and its
 * CutscenePlaybackActor. The table is filled by dynamic initialization, so static initializers in
 * other source files cannot count on it being ready. Once filled it is never resized, which keeps
 * pointers to its records and to their entries valid during play.
 */
#include "game/scenes/Cutscene.h"

#include "game/scenes/CutsceneItems.h"

#include <algorithm>

using namespace CutsceneItems;

namespace {

// One bit each, so a row can join them with |. They exist only to keep the rows short: scene()
// unpacks them into the record's separate 0 or 1 fields. EndsLevel | TakesControl | Skippable is 1
// + 4 + 8 = 13, and a plain 0 leaves all four fields clear.
enum Flags : uint8_t { EndsLevel = 1, Success = 2, TakesControl = 4, Skippable = 8 };

// Takes flags as an int because joining two of the enum's values with | yields an int, not a
// Flags. The entries are stored in the order given, with no sorting or checking. The player walks
// them by index and looks only at the next one, so an entry listed after a later one would wait
// for it: with times 5 and then 2, the second would start only after the first has been played.
Cutscene scene(std::string_view name, float length, int flags, std::vector<Cutscene::Item> items) {
    Cutscene c;
    // Only a view is stored, so the characters must live as long as the table. String literals do;
    // a name put together in a temporary string would not.
    c.name = name;
    // The shortest time the scene runs, in seconds. The player checks it only once every entry has
    // been played, so an entry timed later than the length still gets its turn and delays the end.
    // Ending also drops the current caption, so the length should reach the last caption's end:
    // "nowsaucers" has one starting at 5 for 4 seconds and a length of 9.
    c.length = length;
    // CutscenePlaybackActor::destroy() reads these fields together. A row with flags 1 + 2 + 4
    // leaves the world Completed, one with 1 + 4 + 8 leaves it CutsceneCompleted, and one with 4 +
    // 8 returns it to Playing. Without TakesControl the state is left alone, whatever the other
    // bits say.
    c.endsLevel = (flags & EndsLevel) ? 1 : 0;
    c.success = (flags & Success) ? 1 : 0;
    c.takesControl = (flags & TakesControl) ? 1 : 0;
    c.skippable = (flags & Skippable) ? 1 : 0;
    c.items = std::move(items);
    return c;
}

}

// The player holds one caption at a time, so a new one replaces the old. In "tutorial1" they meet
// end to end: 1 + 3.5 = 4.5, 4.5 + 3.5 = 8, 8 + 6 = 14, 14 + 5 = 19. In the "hq-" rows the camera
// point and the speaker ids belong together: {0, 0} goes with 3 and 4, {830, 0} with 5 and 6, and
// the replays use the same ids as the cast. A talk() entry with roles {0, 1} needs two soldiers;
// with fewer, its turn passes and no dialogue starts.
std::vector<Cutscene> const cutsceneData = {
    scene("hq-equipment", 43, EndsLevel | TakesControl | Skippable,
          {camera(0, {0, 0}), replay(0, "hq-blueaimright.xml", 3), replay(0, "hq-greenaimleft.xml", 4),
           talkCast(1, "equipment", {{0, 3}, {1, 4}})}),
    scene("nowsaucers", 9, Skippable, {caption(1, 4, "Nice work."), caption(5, 4, "Now destroy the saucers.")}),
    scene("bastardsparty", 8, Skippable, {talk(0, "bastardsparty", {0, 1})}),
    scene("in-virir", 3, Skippable, {talk(0, "virir", {0})}),
    scene("hq-minedetector", 52, EndsLevel | TakesControl | Skippable,
          {camera(0, {0, 0}), replay(0, "hq-blueaimright.xml", 3), replay(0, "hq-greenaimleft.xml", 4),
           talkCast(1, "minedetector", {{0, 3}, {1, 4}})}),
    scene("tab", 4, Skippable, {caption(0, 4, "Hold TAB to see the mission objectives")}),
    scene("hq-mothership", 23, EndsLevel | TakesControl | Skippable,
          {camera(0, {830, 0}), replay(0, "hq-blueaimright.xml", 5), replay(0, "hq-greenaimleft.xml", 6),
           talkCast(1, "mothership", {{0, 5}, {1, 6}})}),
    scene("ssh", 3, Skippable, {talk(0, "ssh", {0})}),
    scene("stayinside", 3, Skippable, {caption(0, 3, "Stay inside the pen!")}),
    scene("hq-mutatesheep", 24, EndsLevel | TakesControl | Skippable,
          {camera(0, {830, 0}), replay(0, "hq-blueaimright.xml", 5), replay(0, "hq-greenaimleft.xml", 6),
           talkCast(1, "mutatesheep", {{0, 5}, {1, 6}})}),
    scene("conserve", 5, Skippable,
          {caption(0, 5, "You will need to destroy more things|at once with a single grenade.")}),
    scene("in-reflexes", 9, Skippable,
          {talkCast(0, "reflexes", {{1, 1}}), caption(5, 4, "Get your comrade out of the force field.")}),
    scene("in-nohills", 8, Skippable, {talkCast(0, "nohills", {{0, 3}, {1, 4}})}),
    scene("welcome", 3, Skippable, {talk(0, "welcome", {0})}),
    scene("gonnabefun", 3, Skippable, {talk(0, "gonnabefun", {0})}),
    scene("shiny", 3, Skippable, {talk(0, "shiny", {0})}),
    scene("tutorial1", 25.5, Skippable,
          {caption(1, 3.5, "Hello there."), caption(4.5, 3.5, "A quick tutorial."),
           caption(8, 6, "Walk with the arrow keys, or WASD."), caption(14, 5, "Aim with the mouse."),
           caption(19, 6, "Left click to shoot.")}),
    scene("in-bursts", 3, Skippable, {talk(0, "bursts", {0})}),
    scene("in-drivingnexttime", 5, Skippable, {talk(0, "drivingnexttime", {0, 1})}),
    scene("rosebud", 6, Skippable, {talk(0, "rosebud", {0, 1})}),
    scene("tutorial3", 4, Skippable, {caption(0, 4, "Destroy the hut to finish.")}),
    scene("in-ifitbleeds", 3, Skippable, {talk(0, "ifitbleeds", {0})}),
    scene("hq-money1", 35, EndsLevel | TakesControl | Skippable,
          {camera(0, {830, 0}), replay(0, "hq-blueaimright.xml", 5), replay(0, "hq-greenaimleft.xml", 6),
           talkCast(1, "hqmoney1", {{0, 5}, {1, 6}})}),
    scene("tutorial2", 9, Skippable, {caption(0.5, 7.5, "Press space to throw a grenade.")}),
    scene("in-bring", 2, Skippable, {talk(0, "bring", {0})}),
    scene("resist", 4, Skippable, {caption(0, 4, "Resist the attack and protect the sheep.")}),
    scene("in-youfinished", 4, Skippable, {talkCast(0, "youfinished", {{3, 3}})}),
    scene("in-bomberswaiting", 13, Skippable,
          {caption(0, 4, "The bombers are waiting|for your signal."),
           caption(4, 4, "Activate the red markers|near each saucer."), caption(10, 3, "There may be trouble.")}),
    scene("noplan", 19, Skippable, {talk(0, "noplan", {0, 1})}),
    scene("youmuststayinside", 3, Skippable, {caption(0, 3, "You must stay inside the pen!")}),
    scene("someenemies", 6, Skippable,
          {caption(0, 4, "Some enemies|are bulletproof."), caption(4, 2, "Try grenades.")}),
    scene("badges", 12, Skippable,
          {caption(0, 4, "Collect the golden badges to improve skills."),
           caption(4, 4, "Your skills also improve after each mission."), caption(8, 3, "If you survive.")}),
    scene("in-getouttahere", 10, TakesControl | Skippable, {talk(0, "getouttahere", {0, 1})}),
    scene("sweet", 2, Skippable, {talk(0, "sweet", {0})}),
    scene("gohide", 6, Skippable, {caption(0, 2, "Good!"), caption(2, 4, "Now hide behind the trees on the right!")}),
    scene("resisthere", 4, Skippable, {caption(0, 4, "Here they come!")}),
    scene("noparking", 3, Skippable, {talk(0, "noparking", {0})}),
    scene("in-shotguns", 5, Skippable, {talk(0, "shotguns", {0})}),
    scene("in-comegetsome", 3, Skippable, {talk(0, "comegetsome", {0})}),
    scene("in-party", 3, Skippable, {talk(0, "party", {0})}),
    scene("runover", 4, Skippable, {caption(0, 4, "Take the car and run over some of those freaks")}),
    scene("hq-captured", 28, EndsLevel | TakesControl | Skippable,
          {camera(0, {0, 0}), replay(0, "hq-blueaimright.xml", 3), replay(0, "hq-greenaimleft.xml", 4),
           talkCast(1, "captured", {{0, 3}, {1, 4}})}),
    scene("comingin", 7, Skippable, {talkCast(0, "comingin", {{1, 1}, {2, 2}})}),
    scene("shit", 2, Skippable, {talk(0, "shit", {0})}),
    scene("gosoutheast", 3, Skippable, {caption(0, 3, "Now hide in the south-east corner. Quick!")}),
    scene("beenhere", 3, Skippable, {talk(0, "beenhere", {0})}),
    scene("in-pacman", 4, Skippable, {talk(0, "pacman", {0})}),
    scene("in-where", 3, Skippable, {talk(0, "where", {0})}),
    scene("in-bythebook", 7, Skippable, {talk(0, "bythebook", {0, 1})}),
    scene("welcometest", 9, Skippable, {talk(0, "welcome", {0}), inert(8, 3), inert(7, 6)}),
    scene("hatethattrack", 3, Skippable, {talk(0, "hatethattrack", {0})}),
    scene("hardware", 3, Skippable, {talk(0, "hardware", {0})}),
    scene("smooth", 5, Skippable, {talk(0, "smooth", {0})}),
    scene("needbattery", 4, Skippable, {caption(0, 4, "You need to find|the battery first.")}),
    scene("in-paybacktime", 2, Skippable, {talk(0, "paybacktime", {0})}),
    scene("in-final", 4, Skippable, {talk(0, "final", {0})}),
    scene("rosebudbastards", 6, Skippable, {talk(0, "rosebudbastards", {0})}),
    scene("finale", 35, EndsLevel | Success | TakesControl,
          {inert(8, 0), camera(2, {3000, 0}), inert(7, 2), talkCast(30, "suckers", {{0, 100}})}),
    scene("goodstuff", 3, Skippable, {talk(0, "goodstuff", {0})}),
    scene("in-surrounding", 9, Skippable, {talk(0, "surrounding", {0, 1})}),
    scene("bluelight", 12, Skippable, {talk(0, "bluelight", {0, 1})}),
    scene("sheep", 15, Skippable,
          {caption(0, 5, "Scare the sheep a little|by shooting near them."),
           caption(5, 5, "Then keep right behind them|to drive them home."),
           caption(10, 5, "The sheep pen is in the north-west corner")}),
    scene("sucka", 4, Skippable, {talk(0, "sucka", {0})}),
    scene("behindcorners", 7.5, Skippable, {talk(0, "behindcorners", {0, 1})}),
    scene("in-somuchfun", 6, Skippable, {talk(0, "somuchfun", {0})}),
    scene("protectsheep", 3, Skippable, {caption(0, 3, "Protect the sheep!")}),
    scene("kitty", 3, Skippable, {talk(0, "kitty", {0})}),
    scene("crowded", 6, Skippable, {talk(0, "crowded", {0, 1})}),
    scene("resistgetready", 4, Skippable, {caption(0, 4, "Get ready!")}),
    scene("moneyinoil", 4, Skippable, {talk(0, "moneyinoil", {0})}),
    scene("hq-weather", 36, EndsLevel | TakesControl | Skippable,
          {camera(0, {830, 0}), replay(0, "hq-blueaimright.xml", 5), replay(0, "hq-greenaimleft.xml", 6),
           talkCast(1, "weather", {{0, 5}, {1, 6}})}),
    scene("killremaining", 3, Skippable, {caption(0, 3, "Kill the remaining enemies.")}),
    scene("yummy", 3, Skippable, {talk(0, "yummy", {0})}),
    scene("coveryourears", 3, Skippable, {talk(0, "coveryourears", {0})}),
    scene("in-couldbeworse", 14.5, Skippable,
          {talk(0, "couldbeworse", {0, 1}), inert(5, 9), inert(4, 10), inert(4, 11.5), inert(4, 12), inert(4, 12.5),
           inert(4, 13), inert(4, 13.5), inert(4, 14), inert(4, 14.5)}),
    scene("in-blowaway", 9, Skippable, {talk(0, "blowaway", {0, 1})}),
    scene("hq-plan9", 87, EndsLevel | TakesControl | Skippable,
          {camera(0, {0, 0}), replay(0, "hq-blueaimright.xml", 3), replay(0, "hq-greenaimleft.xml", 4),
           talkCast(1, "plan9", {{0, 3}, {1, 4}})}),
    scene("great", 2, Skippable, {talk(0, "great", {0})}),
    scene("onlyinvideogame", 4, Skippable, {talk(0, "onlyinvideogame", {0})}),
    scene("sawitfirst", 4, Skippable, {talk(0, "sawitfirst", {0})}),
    scene("in-smellsomething", 5, Skippable, {talk(0, "smellsomething", {0})}),
    scene("wtf", 3, Skippable, {talk(0, "wtf", {0})}),
    scene("in-downtown", 14, Skippable,
          {talk(0, "downtown", {0}), caption(6, 4, "You will get air support."),
           caption(10, 4, "Activate the red markers|near each saucer.")}),
    scene("ironic", 8, Skippable, {talk(0, "ironic", {0})}),
    scene("nag", 13, 0, {talk(0, "nag", {0, 1})}),
};

// Scans the table from the front, so a second row with a name already in use would never be found.
// A level object without a Cutscene property asks with an empty name, which matches no row. The
// null it gets makes its CutscenePlaybackActor leave the world on its first think.
Cutscene const* findCutscene(std::string_view name) {
    auto it =
        std::find_if(cutsceneData.begin(), cutsceneData.end(), [name](Cutscene const& c) { return c.name == name; });
    // The end iterator must not be dereferenced, hence the test first. Otherwise &*it turns the
    // iterator into a plain pointer to the record inside the table, not to a copy, so callers may
    // keep it but never delete it.
    return it == cutsceneData.end() ? nullptr : &*it;
}
