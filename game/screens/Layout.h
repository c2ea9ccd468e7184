#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// A compiled menu layout: named items placed in design units of the 800 x 600
// screen, and key/value properties whose numbers are stored as text. The
// screens read only the main menu's first row and the credits' scroll; the
// rest is carried as data that no code interprets.
struct Layout {
    struct Item {
        std::string_view name;
        std::string_view sprite; // an atlas frame group name
        float x = 0;
        float y = 0;
        uint32_t flags = 0;
        float value1 = 0;
        float value2 = 0;
        uint32_t value3 = 0;
    };
    struct Property {
        std::string_view key;
        std::string_view value;
    };

    std::string_view name;
    std::vector<Item> items;
    std::vector<Property> properties;
};

// The six compiled layouts, in table order; they live for the whole run.
extern std::vector<Layout> const layoutData;

// Exact, case-sensitive lookups; null when nothing matches.
Layout const* findLayout(std::string_view name);
Layout::Item const* findLayoutItem(Layout const& layout, std::string_view name);
