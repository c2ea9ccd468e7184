#pragma once

#include <cairo.h>

// The papers the screens write on or show: the briefing page, ruled at the
// step of the text the briefing screen writes on it, with a photo, a stamp and
// a sketch map in its margin; and the orders pinned beside the campaign map.
// Both are drawn at their screens' sizes; neither carries the screens' text.
void drawBriefingPage(cairo_t* cr, int w, int h);
void drawOrders(cairo_t* cr, int w, int h);
