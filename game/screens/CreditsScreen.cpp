/*
 * Shows a picture and lines of text that climb the screen with time. load cuts the built-in text
 * at its bars and lets the layout replace speed and height. render keeps no state: it works the
 * position out from the time since startTime, which therefore has to be set when the page opens.
 */
#include "game/screens/CreditsScreen.h"

#include "Common/SpriteRenderer.h"
#include "Common/TextureFont.h"
#include "game/data/Slices.h"
#include "game/render/DrawLayer.h"
#include "game/screens/Layout.h"
#include "game/screens/PageBackdrop.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

// Four blocks of role, names and a blank line, then a blank line and the studio's address.
constexpr std::string_view creditsText = "Design, code, sound & graphics|Ilse Varnholm||"
                                         "Additional sound design|Teodor Brask (braskaudio.example)||"
                                         "Music|Wenna Threlkeld||"
                                         "Testing|Odile Farrant and Piet Vonderhaar||"
                                         "|www.quillstone-games.example";

constexpr float TextSize = 32;
constexpr float LineStep = 42;

// A layout value, read the same whatever the locale; a changed layout that
// would stop or reverse the scroll counts as no value.
std::optional<float> positiveNumber(std::string_view text) {
    float value = 0;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one finite number above 0: 26 passes, while 26px, -3 and an empty
    // text do not.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || !(value > 0))
        return std::nullopt;
    return value;
}

}

void CreditsScreen::load() {
    picture = &Slices::legacy::credits_frame_0;
    // Cleared so that loading again does not double the lines.
    lines.clear();
    size_t start = 0;
    while (true) {
        size_t const bar = creditsText.find('|', start);
        // The last piece has no bar after it and takes the rest of the text; two bars in a row
        // give an empty line.
        lines.emplace_back(creditsText.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    if (Layout const* layout = findLayout("credits"))
        readLayout(*layout);
}

void CreditsScreen::readLayout(Layout const& layout) {
    // Keys other than these two, such as sprite, are passed over.
    for (Layout::Property const& property : layout.properties) {
        if (property.key == "speed")
            speed = positiveNumber(property.value).value_or(speed);
        else if (property.key == "height")
            height = positiveNumber(property.value).value_or(height);
    }
}

void CreditsScreen::render(SpriteRenderer& sprites, TextureFont& font, Vector2 screenSize, float now) const {
    drawPageBackdrop(sprites, screenSize);
    // The scroll starts over at height, which must not be 0. With speed 26 and height 1650 that is
    // after about 63 seconds; at 70 seconds the scroll is 1820 - 1650 = 170.
    float const scroll = std::fmod((now - startTime) * speed, height);
    // At scroll 0 the picture's top edge is at the bottom of the screen, so each round begins with
    // an empty page.
    float const top = screenSize.y - scroll;
    float pictureHeight = 0;
    if (picture) {
        Sprite sprite;
        sprite.transform = Affine2().translated((screenSize.x - float(picture->sourceWidth)) / 2, top);
        sprite.slice = picture;
        sprite.layer = DrawLayer::PageContent;
        sprite.anchor = Left | Top;
        sprites.draw(sprite);
        pictureHeight = float(picture->sourceHeight);
    }
    float y = top + pictureHeight + LineStep;
    for (std::string const& line : lines) {
        if (!line.empty()) {
            Label label;
            label.text = line;
            label.size = TextSize;
            label.align = Left | Top;
            label.color = 0xffffffff;
            label.layer = DrawLayer::PageContent;
            label.position = {(screenSize.x - font.width(label)) / 2, y};
            font.draw(label);
        }
        // Outside the test, so that a blank line still takes up its 42 units.
        y += LineStep;
    }
}
