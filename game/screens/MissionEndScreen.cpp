/*
 * Turns the state of a finished mission into rows of text and shows them in a caption box. open()
 * counts the squad and fixes the rows once, so later changes in the world do not alter them;
 * process() then decides when input may dismiss the box, and render() sizes it to its rows on each
 * call.
 */
#include "game/screens/MissionEndScreen.h"

#include "game/scenes/ComicCaption.h"
#include "game/world/Actor.h"
#include "game/world/ActorKind.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Between a label and its value on the widest row.
constexpr float ValueGap = 24;

float textWidth(std::string const& text) { return text.empty() ? 0 : ComicCaption::textWidth(text); }

}

void MissionEndScreen::open(Game const& world, bool won, std::string_view title, float now) {
    success = won;
    openTime = now;
    uint32_t alive = 0;
    for (auto const& actor : world.actors) {
        Energy* energy = actor->kind() == ActorKind::Recruit ? actor->getEnergy() : nullptr;
        if (energy && energy->isAlive())
            ++alive;
    }
    // More alive than placed (a soldier added later) shows no negative loss.
    uint32_t const lost = world.recruitsAtStart > alive ? world.recruitsAtStart - alive : 0;
    // The fraction is cut off: 125.9 seconds of world time become 125 and show as 2:05.
    auto const seconds = int64_t(world.timer.time - world.levelStartTime);

    rows.clear();
    rows.push_back({won ? "MISSION COMPLETE" : "MISSION FAILED", ""});
    rows.push_back({"\"" + std::string(title) + "\"", ""});
    rows.push_back({});
    rows.push_back({"squad alive", fmt::format("{}", alive)});
    rows.push_back({"squad lost", fmt::format("{}", lost)});
    rows.push_back({"time", fmt::format("{}:{:02}", seconds / 60, seconds % 60)});
    rows.push_back({});
    rows.push_back({won ? "Press any key to continue" : "Press any key to try again", ""});
    rows.push_back({"ESC = exit", ""});
}

bool MissionEndScreen::process(bool anyKey, bool clicked, float now) const {
    // now must come from the same clock as the one given to open(). Opened at 10.0, the screen
    // ignores input until 10.4.
    return (anyKey || clicked) && now - openTime >= InputDelay;
}

void MissionEndScreen::render(Renderer& renderer, Vector2 screenSize) const {
    if (rows.empty())
        return;
    float const step = ComicCaption::lineStep();
    float width = 0;
    for (Row const& row : rows) {
        float w = textWidth(row.label);
        if (!row.value.empty())
            w += ValueGap + textWidth(row.value);
        width = std::max(width, w);
    }
    float const height = float(rows.size()) * step;
    // The 16 is 8 units of padding on each side. A width of 300 on an 800-wide screen puts the box
    // at 242 and the text from 250 to 550. Dividing by 2.6 instead of 2 sets the box above the
    // middle.
    Vector2 const corner{(screenSize.x - (width + 16)) / 2, (screenSize.y - (height + 16)) / 2.6f};
    ComicCaption::renderBox(renderer, Affine2(), corner, {width, height}, 1, 1);

    float const left = corner.x + 8;
    float const right = corner.x + 8 + width;
    float y = corner.y + 8;
    for (Row const& row : rows) {
        if (!row.label.empty())
            ComicCaption::drawText(row.label, {left, y});
        if (!row.value.empty())
            ComicCaption::drawText(row.value, {right - textWidth(row.value), y});
        // Blank rows advance too, which makes the gaps between the groups.
        y += step;
    }
}
