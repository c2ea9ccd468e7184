/*
 * Draws the grenade counter at a fixed place: a caption frame around the icon and the number. Icon
 * and text are measured first, since the frame's inner size comes from both.
 */
#include "game/render/Renderer.h"

#include "Common/TextureFont.h"
#include "game/render/DrawLayer.h"
#include "game/scenes/ComicCaption.h"

#include <algorithm>
#include <string>

namespace {

constexpr uint32_t OpaqueBlack = 0xff000000;
constexpr float IconHeight = 22;
constexpr float TextSize = 12;
constexpr float Gap = 5;

}

void Renderer::renderGrenadeCount(int count) const {
    if (!grenadeIcon || grenadeIcon->sourceHeight == 0)
        return;
    std::string text = std::to_string(count);
    // Scales the icon to 22 units high and keeps its proportions: a source 44 high gives 0.5. The
    // height check above prevents a division by zero.
    float k = IconHeight / float(grenadeIcon->sourceHeight);
    float iconWidth = float(grenadeIcon->sourceWidth) * k;
    Label label;
    label.text = text;
    label.size = TextSize;
    label.align = Left | Top;
    label.color = OpaqueBlack;
    label.layer = DrawLayer::CaptionText;
    float textWidth = comicFont->width(label);
    float textHeight = comicFont->height(TextSize);
    float boxHeight = std::max(textHeight, IconHeight);
    // The border is 8 units, so a frame at 16 starts its inner area at 24, where the icon begins.
    ComicCaption::renderBox(*this, Affine2(), {16, 16}, {Gap + iconWidth + textWidth, boxHeight}, 1.0f, 1.0f);

    Sprite icon;
    icon.transform = Affine2().translated(24, 24 + (boxHeight - IconHeight) / 2).scaled(k);
    icon.slice = grenadeIcon;
    icon.color = OpaqueBlack;
    icon.layer = DrawLayer::CaptionText;
    icon.anchor = Left | Top;
    sprites->draw(icon);

    label.position = {24 + iconWidth + Gap, 24 + (boxHeight - textHeight) / 2};
    comicFont->draw(label);
}
