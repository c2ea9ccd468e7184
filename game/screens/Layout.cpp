/*
 * Keeps the screen layouts as constant tables and finds a layout, or an item within one, by exact
 * name. Item names such as Title occur in several layouts, so an item is looked up in a layout
 * found first. Both searches return a pointer into the table, or null when nothing matches.
 */
#include "game/screens/Layout.h"

// Each entry is a name, its items and its properties; credits has properties only, kept as text
// for its reader to parse. Items that list fewer values leave the rest to the item type's
// defaults.
std::vector<Layout> const layoutData = {
    {"mainmenucommon", {{"DemoLabel", "demo-label", 734, 16, 0x72, 50, 110, 0}}, {}},
    {"mainmenu02",
     {
         {"Title", "mainmenu02-title", 0, 0, 0x72},
         {"Padding", "mainmenu02-padding", 0, 378, 0x72},
         {"ButtonPaddingLeft", "mainmenu02-padding-left", 0, 0, 0x73},
         {"ButtonPaddingRight", "mainmenu02-padding-right", 0, 0, 0x73},
         {"StartButton", "mainmenu02-start", 0, 142, 0x72},
         {"LoadButton", "mainmenu02-load", 0, 201, 0x72},
         {"CreditsButton", "mainmenu02-credits", 0, 260, 0x72},
         {"QuitButton", "mainmenu02-quit", 0, 319, 0x72},
     },
     {}},
    {"playmenu",
     {
         {"Title", "mainmenu02-title", 0, 0, 0x72},
         {"Padding", "mainmenu02-padding", 0, 319, 0x71},
         {"ButtonPaddingLeft", "playmenu-padding-left", 0, 0, 0x73},
         {"ButtonPaddingRight", "playmenu-padding-right", 0, 0, 0x73},
         {"PlayButton", "playmenu-play", 0, 142, 0x72},
         {"SaveButton", "playmenu-save", 0, 201, 0x72},
         {"MainMenuButton", "playmenu-mainmenu", 0, 260, 0x72},
     },
     {}},
    {"savedialog",
     {
         {"Title", "mainmenu02-title", 0, 0, 0x71},
         {"Padding", "mainmenu02-padding", 0, 142, 0x71},
         {"YesButton", "save-yes", 180, 200, 0x72},
         {"NoButton", "save-no", 360, 200, 0x72},
     },
     {}},
    {"load_game",
     {
         {"Title", "mainmenu02-title", 0, 0, 0x72},
         {"Background", "load-background", 0, 140, 0x71},
         {"ButtonPaddingLeft", "options-padding-left", 0, 0, 0x73},
         {"ButtonPaddingRight", "options-padding-right", 0, 0, 0x73},
         {"BackButton", "options-back", 0, 542, 0x72},
         {"Slot0", "", 50, 140, 0x72},
         {"Slot1", "", 50, 280, 0x72},
         {"Slot2", "", 50, 420, 0x72},
         {"Slot3", "", 405, 140, 0x72},
         {"Slot4", "", 405, 280, 0x72},
         {"Slot5", "", 405, 420, 0x72},
     },
     {}},
    {"credits", {}, {{"height", "1650"}, {"speed", "26"}, {"sprite", "credits"}}},
};

// Call this only once start-up initialisation is done: the vector is filled at run time, in no
// fixed order relative to other source files.
Layout const* findLayout(std::string_view name) {
    for (Layout const& layout : layoutData)
        if (layout.name == name)
            return &layout;
    return nullptr;
}

// Only the name is compared, so slots with an empty second value are found too; case counts, and
// slot0 does not find Slot0.
Layout::Item const* findLayoutItem(Layout const& layout, std::string_view name) {
    for (Layout::Item const& item : layout.items)
        if (item.name == name)
            return &item;
    return nullptr;
}
