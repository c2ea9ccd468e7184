/*
 * Draws two paper pictures, a briefing page and a sheet of orders, from back to front with shared
 * helpers for paper, rules, typing and stamps. Later shapes cover earlier ones, so the order of
 * calls matters. Helpers that turn, clip or dash the context restore it before returning. Scatter
 * comes from Dice with fixed seeds, so repeated runs place the same marks. The page's ruling
 * follows BriefingLayout, while its margin items sit at fixed offsets from the sheet's corner.
 */
#include "tools/assetgen/Papers.h"

#include "game/screens/BriefingLayout.h"
#include "tools/assetgen/Paint.h"

#include <string>

namespace {

constexpr Rgb paperTone = hex(0xf0e6c8);
constexpr Rgb ruleTone = hex(0xc8b890);
constexpr Rgb ink = hex(0x2a2a36);
constexpr Rgb stampRed = hex(0xb0302a);

void sheet(cairo_t* cr, double x, double y, double w, double h) {
    roundedRectPath(cr, x, y, w, h, 6);
    fillOutlined(cr, paperTone, 3);
}

// Leaves its width and colour set in the context, so whatever is stroked next must set its own.
void rule(cairo_t* cr, double x0, double x1, double y, Rgb tone, double width = 1) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    cairo_set_line_width(cr, width);
    setColour(cr, tone);
    cairo_stroke(cr);
}

// Typed words: plain ink without the comic outline, which would clog them.
void typed(cairo_t* cr, std::string const& text, double x, double y, double size, Rgb colour = ink) {
    // Here y is the baseline and x the left edge, unlike paintText, which centres by default.
    // Showing text leaves a current point that the restore does not undo, so the next shape has to
    // begin with a move or a new sub-path.
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    setColour(cr, colour);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

// A rubber stamp, slanted, its ink worn in places.
void stamp(cairo_t* cr, std::string const& word, double cx, double cy, double size, double angle, uint32_t seed) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The stamp is built in a group of its own because the worn spots erase what lies under them;
    // drawn directly, they would punch holes in the paper as well.
    cairo_push_group(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, word.c_str(), &e);
    double w = e.width + size * 0.8, h = size * 1.5;
    roundedRectPath(cr, -w / 2, -h / 2, w, h, 3);
    cairo_set_line_width(cr, size / 6);
    setColour(cr, stampRed);
    cairo_stroke(cr);
    cairo_move_to(cr, -e.width / 2 - e.x_bearing, -e.height / 2 - e.y_bearing);
    cairo_show_text(cr, word.c_str());
    // Worn spots where the stamp did not take.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    Dice dice(seed);
    for (int i = 0; i < 26; ++i) {
        ellipsePath(cr, dice.range(-w / 2, w / 2), dice.range(-h / 2, h / 2), dice.range(1, 3), dice.range(1, 2));
        // With this operator only the alpha counts, not the black: a spot takes away 70 percent of
        // the ink, and the rest is thinned again by the 0.85 below.
        fillOnly(cr, palette::black, 0.7);
    }
    // Popping the group also brings back the operator from before the push, so the paint lays the
    // stamp over the page instead of erasing it.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.85);
    cairo_restore(cr);
}

// A photo taken from the air: fields, a wood and a saucer's shadow over them,
// held on by a paper clip.
void photo(cairo_t* cr, double x, double y, double w, double h, double angle) {
    cairo_save(cr);
    // The origin moves to the photo's centre so that it turns about its middle; everything below
    // is measured from there.
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_rotate(cr, angle);
    cairo_rectangle(cr, -w / 2 + 3, -h / 2 + 4, w, h);
    fillOnly(cr, palette::black, 0.25);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    fillOutlined(cr, palette::white, 1.5);
    // The white border is 7 wide on three sides and 19 at the bottom, where the caption goes: a
    // 176 by 150 photo shows a 162 by 124 picture.
    double px = -w / 2 + 7, py = -h / 2 + 7, pw = w - 14, ph = h - 26;
    cairo_save(cr);
    cairo_rectangle(cr, px, py, pw, ph);
    cairo_clip(cr);
    // cairo_clip used up the path, so the rectangle is traced again to be filled.
    cairo_rectangle(cr, px, py, pw, ph);
    fillOnly(cr, hex(0x8a9078));
    cairo_move_to(cr, px, py + ph * 0.55);
    cairo_line_to(cr, px + pw, py + ph * 0.35);
    cairo_line_to(cr, px + pw, py + ph);
    cairo_line_to(cr, px, py + ph);
    cairo_close_path(cr);
    fillOnly(cr, hex(0x767c66));
    Dice dice(17);
    for (int i = 0; i < 9; ++i) {
        ellipsePath(cr, px + pw * dice.range(0.05, 0.4), py + ph * dice.range(0.1, 0.45), 7, 6);
        fillOnly(cr, hex(0x4a5044));
    }
    ellipsePath(cr, px + pw * 0.62, py + ph * 0.6, pw * 0.2, ph * 0.12);
    fillOnly(cr, hex(0x2a2c28));
    ellipsePath(cr, px + pw * 0.62, py + ph * 0.6, pw * 0.08, ph * 0.05);
    fillOnly(cr, hex(0xd8dcd0));
    // A clip can only be narrowed, so this restore is what lets the caption and the paper clip be
    // drawn outside the picture.
    cairo_restore(cr);
    cairo_rectangle(cr, px, py, pw, ph);
    cairo_set_line_width(cr, 1);
    setColour(cr, palette::outline);
    cairo_stroke(cr);
    typed(cr, "SITE 4 - 06:10", px + 2, py + ph + 13, 9, hex(0x505060));
    // The clip over the top edge.
    roundedRectPath(cr, -w / 2 + 14, -h / 2 - 8, 10, 30, 5);
    strokeOutlined(cr, palette::steel, 3.5, 2);
    cairo_restore(cr);
}

// A sketch map in pencil: a river, woods, the way in as an arrow and the
// target ringed with a cross.
void sketchMap(cairo_t* cr, double x, double y, double w, double h) {
    Rgb const pencil = hex(0x4a4a5a);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, pencil, 0.85);
    cairo_move_to(cr, x + w * 0.1, y);
    cairo_curve_to(cr, x + w * 0.35, y + h * 0.3, x + w * 0.05, y + h * 0.6, x + w * 0.3, y + h);
    // The second bank is the first one moved right by 0.06 of the width, which keeps the river
    // equally wide all along: 12 for a w of 200.
    cairo_move_to(cr, x + w * 0.16, y);
    cairo_curve_to(cr, x + w * 0.41, y + h * 0.3, x + w * 0.11, y + h * 0.6, x + w * 0.36, y + h);
    cairo_stroke(cr);
    Dice dice(23);
    for (int i = 0; i < 7; ++i) {
        double cx = x + w * dice.range(0.5, 0.9), cy = y + h * dice.range(0.05, 0.35);
        // Without a new sub-path the crown would be joined by a line to the trunk of the tree
        // before it. All seven trees gather in one path and are stroked together after the loop.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, 5, M_PI, 2 * M_PI);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx, cy + 5);
    }
    cairo_stroke(cr);
    // The way in, dashed, and the target.
    double dashes[] = {5, 4};
    // The round caps set earlier add 1 to both ends of a dash at width 2, so 5 on and 4 off show
    // as 7 and 2.
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, x + w * 0.05, y + h * 0.85);
    cairo_curve_to(cr, x + w * 0.4, y + h * 0.95, x + w * 0.5, y + h * 0.6, x + w * 0.72, y + h * 0.62);
    cairo_set_line_width(cr, 2);
    setColour(cr, stampRed, 0.9);
    cairo_stroke(cr);
    // Back to a solid line, or the cross and ring would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    // With w 200 the way in ends at x + 144, just short of the ring, whose left side is at x +
    // 147.
    double tx = x + w * 0.8, ty = y + h * 0.62;
    cairo_move_to(cr, tx - 7, ty - 7);
    cairo_line_to(cr, tx + 7, ty + 7);
    cairo_move_to(cr, tx + 7, ty - 7);
    cairo_line_to(cr, tx - 7, ty + 7);
    cairo_new_sub_path(cr);
    cairo_arc(cr, tx, ty, 13, 0, 2 * M_PI);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

void drawBriefingPage(cairo_t* cr, int w, int h) {
    using namespace BriefingLayout;
    cairo_rectangle(cr, 0, 0, w, h);
    fillOnly(cr, hex(0x3a4a2a));
    // Only the backdrop follows w and h. The sheet is fixed at 680 by 520 around (400, 300), the
    // middle of an 800 by 600 picture.
    double const left = 60, top = 40, right = 740, bottom = 560;
    sheet(cr, left, top, right - left, bottom - top);
    // Ruled under each line the screen writes, from the text's left edge on,
    // down to where the prompt stands.
    double const margin = TextLeft - 12;
    // Rules lie 2 below the baselines, one LineStep apart, and end more than 24 above the prompt's
    // centre.
    for (double y = TextTop + Baseline + 2; y < PromptCentreY - 24; y += LineStep)
        rule(cr, margin, right - 26, y, ruleTone);
    cairo_move_to(cr, margin - 4, top + 14);
    cairo_line_to(cr, margin - 4, bottom - 14);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, hex(0xd07060), 0.7);
    cairo_stroke(cr);
    // The margin: what a briefing comes with.
    typed(cr, "BRIEFING", left + 26, top + 46, 18);
    rule(cr, left + 26, margin - 22, top + 54, ink, 1.5);
    photo(cr, left + 34, top + 78, 176, 150, -0.06);
    sketchMap(cr, left + 30, top + 278, 200, 150);
    typed(cr, "Route in, from the river.", left + 30, top + 452, 10, hex(0x4a4a5a));
    // Slanted, the stamp keeps clear of the caption above it and inside the page.
    stamp(cr, "TOP SECRET", left + 130, top + 486, 17, -0.14, 5);
    // The clip that holds the page.
    cairo_rectangle(cr, 340, 24, 120, 36);
    fillOutlined(cr, palette::steel, 3);
    cairo_rectangle(cr, 352, 30, 96, 6);
    fillOnly(cr, palette::white, 0.35);
}

void drawOrders(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, 0.06);
    // The sheet is centred on the moved origin, so it turns about its middle and the heading can
    // be centred at x 0. Here w and h only place it and do not scale it.
    double const x = -95, y = -108, sw = 190, sh = 216;
    sheet(cr, x, y, sw, sh);
    paintText(cr, "ORDERS", 0, -80, 22, hex(0x8a2a20));
    rule(cr, x + 20, x + sw - 20, -64, ink, 1.5);
    // The typeface is monospaced, so three leading spaces line a continuation up with the words
    // after its number.
    char const* const lines[] = {
        "1. Cross the island", "   site by site.",   "2. Clear each flag",
        "   of the invaders.", "3. Bring the squad", "   home alive.",
    };
    double ly = -46;
    for (char const* line : lines) {
        typed(cr, line, x + 18, ly, 11.5);
        ly += 17;
    }
    // Signed off at the bottom, and stamped.
    typed(cr, "- HQ", x + sw - 62, y + sh - 42, 11);
    cairo_move_to(cr, x + sw - 68, y + sh - 30);
    cairo_curve_to(cr, x + sw - 54, y + sh - 40, x + sw - 44, y + sh - 22, x + sw - 26, y + sh - 34);
    cairo_set_line_width(cr, 1.4);
    setColour(cr, hex(0x2a3a8a));
    cairo_stroke(cr);
    stamp(cr, "URGENT", x + 56, y + sh - 34, 14, -0.2, 9);
    cairo_restore(cr);
}
