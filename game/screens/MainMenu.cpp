/*
 * Lays out, draws and reads the start page. load() gathers the pictures and fits each row's edges
 * around its label; process() then scales the 800 x 600 page to the screen, finds the hovered row,
 * draws, and only then tests the rows for a click. Hover, drawing and click areas take their
 * height from rowPosition(), so the lit row is also the clickable one. The hover of the last frame
 * is kept to sound once on entering a row.
 */
#include "game/screens/MainMenu.h"

#include "Common/Input.h"
#include "Common/SpriteRenderer.h"
#include "game/data/Slices.h"
#include "game/render/DrawLayer.h"
#include "game/screens/Button.h"
#include "game/screens/GUI.h"
#include "game/screens/Layout.h"
#include "game/sound/UISound.h"

#include <algorithm>

namespace {

constexpr float DesignWidth = 800;
constexpr float DesignHeight = 600;
// The title and labels are drawn for a 512-wide page.
constexpr float PageScale = 800.0f / 512.0f;
// Without the layout's first row, the compiled place.
constexpr float DefaultStartY = 142;

MainMenu::Piece piece(Slice const& normal, Slice const& hovered, Vector2 scale, float x) {
    return {{&normal, &hovered}, scale, x};
}

float width(MainMenu::Piece const& p) { return float(p.frames[0]->sourceWidth); }

// The edges overlap the label by one unit on each side and reach the screen's sides.
void fitEdges(MainMenu::Row& row) {
    // For a label at x 275 the left edge spans 0 to 276, and the right edge runs from one unit
    // inside the label's far side to 800. The label must be placed first; frame 0 sets the widths
    // for both frames.
    row.edgeLeft.x = 0;
    row.edgeLeft.scale = {(row.label.x + 1) / width(row.edgeLeft), 1};
    row.edgeRight.x = row.label.x + width(row.label) * row.label.scale.x - 1;
    row.edgeRight.scale = {(DesignWidth - row.edgeRight.x) / width(row.edgeRight), 1};
}

void drawPiece(SpriteRenderer& sprites, MainMenu::Piece const& piece, int frame, Layer layer, Vector2 origin, float s,
               Vector2 p) {
    Slice const* slice = piece.frames[size_t(frame)];
    if (!slice)
        return;
    Sprite sprite;
    // The last factor applies first: the piece is scaled, moved by x in design units, then scaled
    // by s and moved into place. With s 1.5 and origin.x 200, a label at 275 lands at 200 + 412.5
    // = 612.5.
    sprite.transform =
        Affine2().translated(origin + p * s).scaled(s).translated(piece.x, 0).scaled(piece.scale.x, piece.scale.y);
    sprite.slice = slice;
    sprite.layer = layer;
    sprite.anchor = Left | Top;
    sprites.draw(sprite);
}

}

void MainMenu::load() {
    using namespace Slices::legacy;
    Vector2 const labelScale{PageScale, RowHeight / 38};
    title = piece(mainmenu02_title_frame_0, mainmenu02_title_frame_0, {PageScale, PageScale}, 0);
    filler = piece(mainmenu02_padding_frame_0, mainmenu02_padding_frame_0, {50, 30.300032f}, 0);
    rows[0].label = piece(playmenu_play_frame_0, playmenu_play_frame_1, labelScale, 275);
    rows[0].edgeLeft = piece(playmenu_padding_left_frame_0, playmenu_padding_left_frame_1, {1, 1}, 0);
    rows[0].edgeRight = piece(playmenu_padding_right_frame_0, playmenu_padding_right_frame_1, {1, 1}, 0);
    rows[1].label = piece(mainmenu02_credits_frame_0, mainmenu02_credits_frame_1, labelScale, 301.5625f);
    rows[2].label = piece(mainmenu02_quit_frame_0, mainmenu02_quit_frame_1, labelScale, 301.5625f);
    for (int i = 1; i < 3; ++i) {
        rows[size_t(i)].edgeLeft = piece(mainmenu02_padding_left_frame_0, mainmenu02_padding_left_frame_1, {1, 1}, 0);
        rows[size_t(i)].edgeRight =
            piece(mainmenu02_padding_right_frame_0, mainmenu02_padding_right_frame_1, {1, 1}, 0);
    }
    for (Row& row : rows)
        fitEdges(row);
    layout = findLayout("mainmenu02");
}

float MainMenu::startY() const {
    // The rows and the filler hang from this one height, so moving the layout's item moves them
    // together.
    if (layout)
        if (Layout::Item const* item = findLayoutItem(*layout, "StartButton"))
            return item->y;
    return DefaultStartY;
}

Vector2 MainMenu::rowPosition(int row) const { return {0, startY() + RowHeight * float(row)}; }

void MainMenu::enter(GUI& gui) {
    // Lets the hover sound play again when the menu reopens under a pointer resting on the same
    // row.
    previousHovered = -1;
    gui.reset();
}

int MainMenu::process(Vector2 screenSize, Input const& input, GUI& gui, SpriteRenderer& sprites) {
    // A 1600 x 900 screen gives s = min(2, 1.5) = 1.5 and origin (200, 0), leaving 200 pixels free
    // on either side.
    float const s = std::min(screenSize.x / DesignWidth, screenSize.y / DesignHeight);
    if (!(s > 0))
        return 0;
    Vector2 const origin = (screenSize - Vector2(DesignWidth, DesignHeight) * s) * 0.5f;

    Vector2 const m = (input.mousePosition - origin) / s;
    hovered = -1;
    if (m.x >= 0 && m.x < DesignWidth) {
        for (int row = 0; row < 3; ++row) {
            float const y = rowPosition(row).y;
            // Half-open ranges give a shared border to one row: with the default start, y 201
            // belongs to row 1, not row 0.
            if (m.y >= y && m.y < y + RowHeight)
                hovered = row;
        }
    }
    if (hovered != -1 && hovered != previousHovered)
        UISound::hot();
    previousHovered = hovered;

    drawPiece(sprites, title, 0, DrawLayer::MenuBands, origin, s, {0, 0});
    // 177 is three rows of 59, so the filler starts where the last row ends, at 319 by default.
    drawPiece(sprites, filler, 0, DrawLayer::MenuBands, origin, s, {0, startY() + 177});
    for (int row = 0; row < 3; ++row) {
        Row const& r = rows[size_t(row)];
        int const frame = row == hovered ? 1 : 0;
        Vector2 const p = rowPosition(row);
        drawPiece(sprites, r.edgeLeft, frame, DrawLayer::MenuBands, origin, s, p);
        drawPiece(sprites, r.edgeRight, frame, DrawLayer::MenuBands, origin, s, p);
        drawPiece(sprites, r.label, frame, DrawLayer::PageContent, origin, s, p);
    }

    for (int row = 0; row < 3; ++row) {
        Button button;
        button.id = FirstRowId + row;
        button.rect = {origin.x, origin.y + s * rowPosition(row).y, DesignWidth * s, RowHeight * s};
        if (!ProcessButton(gui, input, button))
            continue;
        // Quitting needs no click sound: nothing would be left to hear it.
        if (row != 2)
            UISound::press();
        return row + 1;
    }
    return 0;
}
