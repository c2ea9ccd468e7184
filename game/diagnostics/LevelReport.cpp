/*
 * Checks one campaign against the level registry and prints a table to standard output.
 * printLevelReport walks the campaign items, looks up each one's level by file name and hands
 * those that are no scenes to levelReportLine, which tallies the objects in one pass and then
 * gathers notes on missing essentials. The helpers work out two of those notes, on saucers and on
 * links, by searching the object list by id. No game world is run, so the saucer note is an
 * estimate from the positions in the level data.
 */
#include "game/diagnostics/LevelReport.h"

#include "game/campaign/Campaign.h"
#include "game/data/VariantTable.h"
#include "game/levels/LevelRegistry.h"
#include "game/render/Variants.h"
#include "game/weapons/ExplosionType.h"
#include "game/world/GameGeometry.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Key = LevelData::PropertyKey;
using Object = LevelData::Object;

// blastPositions adds 0 to 9 to Target1, so the ten target keys must be consecutive in
// PropertyKey.
constexpr uint32_t AirStrikeTargets = 10;

void printLine(std::string const& line) { std::fputs((line + "\n").c_str(), stdout); }

// Counts are easier to scan with the zeros blanked out.
std::string count(uint32_t n) { return n == 0 ? "-" : std::to_string(n); }

Object const* objectWithId(LevelData const& level, uint32_t id) {
    for (Object const& o : level.objects)
        if (o.id == id)
            return &o;
    return nullptr;
}

// One grenade's blast stands for every blast a level can set off.
ExplosionType const& grenadeBlast() {
    static ExplosionType const blast = ExplosionTypeGrenade();
    return blast;
}

// The non-golden saucers the level's generators belong to, once per generator.
std::vector<Object const*> saucersToDestroy(LevelData const& level) {
    std::vector<Object const*> saucers;
    for (Object const& o : level.objects) {
        if (o.cls != Class::EnemyGenerator)
            continue;
        // A generator without an owner yields -1, which becomes 4294967295 and normally matches no
        // object, so it adds no saucer.
        Object const* owner = objectWithId(level, uint32_t(o.getInt(Key::Owner, -1)));
        if (owner && owner->cls == Class::Saucer && !owner->getBool(Key::Golden, false))
            saucers.push_back(owner);
    }
    return saucers;
}

std::vector<Vector2> blastPositions(LevelData const& level) {
    std::vector<Vector2> blasts;
    for (Object const& o : level.objects) {
        if (o.cls == Class::Mine || o.cls == Class::Barrel) {
            blasts.push_back(o.position);
        } else if (o.cls == Class::AirStrike) {
            for (uint32_t k = 0; k < AirStrikeTargets; ++k) {
                // The sum goes through uint32_t: k = 3 reads the key three after Target1. A target
                // that names no object adds no blast.
                int target = o.getInt(Key(uint32_t(Key::Target1) + k), -1);
                if (Object const* t = objectWithId(level, uint32_t(target)))
                    blasts.push_back(t->position);
            }
        }
    }
    return blasts;
}

bool blastReaches(Vector2 blast, Object const& saucer) {
    ExplosionType const& grenade = grenadeBlast();
    // Blasts are judged singly and never added up: a saucer with more energy than one grenade's
    // damage counts as out of reach. Equal values pass.
    if (grenade.damage < saucer.getFloat(Key::Energy, 0))
        return false;
    // Each box is a copy, so shifting it to the saucer's position leaves the variant's own boxes
    // unchanged.
    for (Box box : variantBoxes(Variants::Saucer)) {
        box.x += saucer.position.x;
        box.y += saucer.position.y;
        if (GameGeometry::CircleIntersectingBox(blast.x, blast.y, grenade.radius, box))
            return true;
    }
    return false;
}

// Whether a level without grenade crates still lets the squad destroy the
// saucers its generators need destroyed; empty when it does not matter.
std::string crateNote(LevelData const& level, bool hasVehicle) {
    std::vector<Object const*> saucers = saucersToDestroy(level);
    if (saucers.empty())
        return "";
    if (hasVehicle)
        return "no crate, a vehicle can be driven at the saucers";
    std::vector<Vector2> blasts = blastPositions(level);
    // Every saucer needs at least one blast in reach, so the first one without settles the note. A
    // saucer listed twice for two generators is merely tested twice.
    for (Object const* saucer : saucers) {
        bool reached = false;
        for (Vector2 blast : blasts)
            if ((reached = blastReaches(blast, *saucer)))
                break;
        if (!reached)
            return "NO CRATE AND NO BLAST IN REACH";
    }
    return "no crate, blasts reach the saucers";
}

uint32_t unresolvedLinks(LevelData const& level) {
    uint32_t unresolved = 0;
    for (Object const& o : level.objects) {
        for (LevelData::Property const& p : o.properties) {
            if (!LevelData::isLinkKey(p.key))
                continue;
            // Digits from the first byte on: a sign, a space or no digit make no link.
            int32_t id = 0;
            // Reading stops at the first non-digit and end is not looked at, so "12x" counts as id
            // 12. "-3" parses but fails the test on id, and a number too large for int32_t sets
            // error; neither is counted as unresolved.
            auto [end, error] = std::from_chars(p.value.data(), p.value.data() + p.value.size(), id);
            if (error != std::errc() || id <= 0)
                continue;
            if (!objectWithId(level, uint32_t(id)))
                ++unresolved;
        }
    }
    return unresolved;
}

} // namespace

std::string levelReportLine(uint32_t number, int index, LevelData const& level) {
    uint32_t starts = 0, generators = 0, saucers = 0, vehicles = 0, teleports = 0, mines = 0, crates = 0;
    bool win = false, lose = false, destroyGenerators = false;
    for (Object const& o : level.objects) {
        switch (o.cls) {
        case Class::PlayerStartMark:
            ++starts;
            break;
        case Class::EnemyGenerator:
            ++generators;
            break;
        case Class::Saucer:
            ++saucers;
            break;
        case Class::Car:
        case Class::Tank:
            ++vehicles;
            break;
        case Class::Teleport:
            ++teleports;
            break;
        case Class::Mine:
            ++mines;
            break;
        case Class::PickupGrenades:
            ++crates;
            break;
        case Class::TriggerWin:
            win = true;
            break;
        case Class::TriggerLose:
            lose = true;
            break;
        case Class::TriggerDestroyEnemyGenerators:
            destroyGenerators = true;
            break;
        default:
            break;
        }
    }
    std::vector<std::string> notes;
    if (starts == 0)
        notes.push_back("NO START MARK");
    if (!win)
        notes.push_back("NO WIN");
    if (!lose)
        notes.push_back("NO LOSE");
    // Crates matter only when the level has a trigger for destroying the generators; crateNote may
    // still return an empty text, and then nothing is added.
    if (crates == 0 && destroyGenerators)
        if (std::string note = crateNote(level, vehicles > 0); !note.empty())
            notes.push_back(note);
    if (uint32_t links = unresolvedLinks(level))
        notes.push_back(fmt::format("{} unresolved link{}", links, links == 1 ? "" : "s"));
    // The widths must match the heading in printLevelReport: the file column is 33 wide in both,
    // and a longer name pushes the rest of its line right.
    return fmt::format(" {:2}  {:<33}  {:<24}  {:>6}  {:>3}  {:>3}  {:>3}  {:>3}  {:>4}  {:>4}  {:>5}  {}", number,
                       level.file, level.title, index, count(starts), count(generators), count(saucers),
                       count(vehicles), count(teleports), count(mines), count(crates), fmt::join(notes, ", "));
}

void printLevelReport(std::string_view key) {
    Campaign const* campaign = findCampaign(key);
    if (!campaign) {
        printLine(fmt::format("level report: no campaign named '{}'", key));
        return;
    }
    size_t levels = 0, scenes = 0;
    for (Campaign::Item const& item : campaign->items) {
        levels += item.isCutscene == 0;
        scenes += item.isCutscene == 1;
    }
    int const levelCount = getLevelCount();
    printLine(fmt::format("level report: campaign '{}' plays {} levels and {} scenes, of {} levels imported", key,
                          levels, scenes, levelCount));
    printLine(
        "  #  file                               title                     import  sqd  gen  sau  veh  tele  mine  "
        "crate  notes");

    // Both are indexed by registry position, so a level used by several items is marked once;
    // played decides the closing list, stage only adds a remark there.
    std::vector<uint8_t> played(size_t(levelCount), 0);
    std::vector<uint8_t> stage(size_t(levelCount), 0);
    uint32_t number = 0;
    for (Campaign::Item const& item : campaign->items) {
        std::string const file = std::string(item.level) + ".xml";
        int const index = findLevelFile(file);
        if (index < 0) {
            printLine(fmt::format("      {:<33}  NOT IMPORTED", item.level));
            continue;
        }
        LevelData const& level = getLevelData(unsigned(index));
        if (item.isCutscene == 1) {
            // Serving as a scene's stage does not count as being played, so such a level still
            // shows up in the closing list unless a level item plays it too.
            stage[size_t(index)] = 1;
            printLine(fmt::format("      {:<33}  scene '{}'{}", level.file, item.cutscene,
                                  item.playsBeforeNext ? ", opening" : ""));
            continue;
        }
        played[size_t(index)] = 1;
        // number advances only here, so scenes and levels not imported leave no gap in the running
        // numbers.
        printLine(levelReportLine(++number, index, level));
    }

    std::vector<std::string> unplayed;
    for (int i = 0; i < levelCount; ++i)
        if (!played[size_t(i)])
            unplayed.push_back(getLevelData(unsigned(i)).file + (stage[size_t(i)] ? " (scene stage)" : ""));
    if (!unplayed.empty())
        printLine(fmt::format("  the campaign never plays: {}", fmt::join(unplayed, ", ")));
}
