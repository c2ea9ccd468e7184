/*
 * Composes the briefing as plain lines and draws them over a page picture scaled to fit the
 * screen. open() rebuilds the lines from the title, the win trigger's text and the squad; render()
 * places each by its index, so empty strings become vertical gaps. load() supplies the background,
 * without which the text is still drawn.
 */
#include "game/screens/MissionObjectivesScreen.h"

#include "Common/SpriteRenderer.h"
#include "Common/TextureFont.h"
#include "game/data/Slices.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/screens/BriefingLayout.h"
#include "game/squad/RecruitRank.h"
#include "game/triggers/Trigger.h"
#include "game/world/Game.h"

#include <algorithm>

namespace {

using namespace BriefingLayout;
constexpr Vector2 PageSize{PageWidth, PageHeight};

}

void MissionObjectivesScreen::load() { background = &Slices::legacy::mission_objectives_background_frame_0; }

void MissionObjectivesScreen::open(Game const& world, std::string_view title,
                                   std::vector<RecruitIdentity> const& squad) {
    lines.clear();
    prompt.setText("Press any key to start.");
    lines.push_back("\"" + std::string(title) + "\"");
    lines.emplace_back();

    std::string objectives = world.winTrigger ? world.winTrigger->text() : std::string();
    if (objectives.empty())
        objectives = "NONE";
    size_t start = 0;
    // Splits at newlines and drops empty pieces: "A\n\nB" gives "* A" and "* B". The last piece
    // ends at size(), which puts start one past it and ends the loop.
    while (start <= objectives.size()) {
        size_t end = objectives.find('\n', start);
        if (end == std::string::npos)
            end = objectives.size();
        if (end > start)
            lines.push_back("* " + objectives.substr(start, end - start));
        start = end + 1;
    }

    lines.emplace_back();
    lines.emplace_back("With");
    lines.emplace_back();
    for (RecruitIdentity const& identity : squad)
        lines.push_back("* " + std::string(RecruitRankAbbreviation(identity.rank)) + ". " + identity.name);
}

void MissionObjectivesScreen::render(Renderer& renderer, Vector2 screenSize) const {
    float const s = std::min(screenSize.x / PageSize.x, screenSize.y / PageSize.y);
    if (!(s > 0))
        return;
    Vector2 const origin = (screenSize - PageSize * s) * 0.5f;
    Affine2 const page = Affine2().translated(origin).scaled(s);

    if (background) {
        Sprite sprite;
        sprite.transform = page;
        sprite.slice = background;
        sprite.layer = DrawLayer::Page;
        sprite.anchor = Left | Top;
        renderer.sprites->draw(sprite);
    }

    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        Label label;
        label.text = lines[i];
        // The label takes no transform, so its position and size are brought to screen pixels here
        // by hand, with the same origin and s that make up page.
        label.position = origin + Vector2(TextLeft, TextTop + LineStep * float(i)) * s;
        label.size = TextSize * s;
        label.align = Left | Top;
        label.color = 0xff000000;
        label.layer = DrawLayer::PageContent;
        renderer.comicFont->draw(label);
    }

    Vector2 const size = prompt.size();
    // Unlike the labels, the prompt is placed in page units and goes through the page transform;
    // half its size is taken off to centre it on the page's width and on PromptCentreY.
    prompt.render(renderer, page, {(PageSize.x - size.x) / 2, PromptCentreY - size.y / 2}, 1, 1);
}
