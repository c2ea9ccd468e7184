/*
 * Draws text as a path, outlined first and then filled, so the fill covers the inner half of the
 * stroke and the letters keep their full shape.
 */
#include "tools/assetgen/Paint.h"

void paintText(cairo_t* cr, std::string const& text, double x, double y, double size, Rgb colour, bool bold,
               bool centred) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans Condensed", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Ink starts at the bearing, not at the pen: x 100, width 40 and bearing 2 put the pen at 78
    // and the ink from 80 to 120.
    double tx = centred ? x - e.width / 2 - e.x_bearing : x;
    double ty = centred ? y - e.height / 2 - e.y_bearing : y;
    cairo_move_to(cr, tx, ty);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_width(cr, size / 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, palette::outline);
    cairo_stroke_preserve(cr);
    setColour(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
}
