#pragma once

#include "Common/Slice.h"
#include "Common/Vector2.h"

#include <array>
#include <cstdint>

struct GUI;
struct Input;
struct Layout;
class SpriteRenderer;

// The start page: a title picture, three rows (Start, Credits, Quit) that
// light up under the mouse, and a filler under them, drawn over the menu
// backdrop in design units of an 800 x 600 page scaled to fit the screen.
class MainMenu {
public:
    // One drawable part; frame 1 shows while its row is hovered.
    struct Piece {
        std::array<Slice const*, 2> frames{};
        Vector2 scale{1, 1};
        float x = 0;
    };
    struct Row {
        Piece label;
        Piece edgeLeft;
        Piece edgeRight;
    };

    static constexpr int64_t FirstRowId = 0xd1c0001;
    static constexpr float RowHeight = 59;

    Piece title;
    Piece filler;
    std::array<Row, 3> rows;
    Layout const* layout = nullptr;
    int32_t hovered = -1;
    int32_t previousHovered = -1;

    void load();
    // The top-left corner of a row in design units.
    Vector2 rowPosition(int row) const;
    // Called whenever the menu opens: forgets the hover and resets the GUI.
    void enter(GUI& gui);
    // Hover, drawing and clicks of one frame: 0 nothing, 1 Start, 2 Credits, 3 Quit.
    int process(Vector2 screenSize, Input const& input, GUI& gui, SpriteRenderer& sprites);

private:
    float startY() const;
};
