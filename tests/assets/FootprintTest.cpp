/*
 * Paints rectangles onto an empty alpha grid and checks what footprintFaults says of them against
 * given collision boxes. Patches and boxes share one coordinate system with the anchor at (0, 0)
 * and y growing to the south, so a box's y1 is where the foot should end. Good pictures must give
 * no faults, and bad ones a text that contains the expected words.
 */
#include "tools/assetgen/Footprint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// x1 and y1 are exclusive: y0 -10 and y1 40 paint rows -10 to 39. Coordinates must stay within
// -100 to 100, since paint() doesn't clip them.
struct Patch {
    int x0, y0, x1, y1; // around the anchor
    uint8_t alpha = 255;
};

// A 200 x 200 picture whose anchor lies in its middle, painted with patches.
AlphaGrid paint(std::vector<Patch> const& patches) {
    AlphaGrid grid;
    // The anchor falls on column 100 of row 100, which is index 100 * 200 + 100 = 20100.
    grid.originX = grid.originY = -100;
    grid.width = grid.height = 200;
    grid.alpha.assign(200 * 200, 0);
    // Later patches replace earlier ones, even with a lower alpha. The shadow in the first
    // accepted case thus overwrites the trunk's columns 0 to 8 in rows 30 to 39, leaving its
    // western half to stand on the box.
    for (Patch const& p : patches)
        for (int y = p.y0; y < p.y1; ++y)
            for (int x = p.x0; x < p.x1; ++x)
                grid.alpha[size_t(y + 100) * 200 + x + 100] = p.alpha;
    return grid;
}

// No faults give an empty text, in which no expected words can be found.
std::string joined(std::vector<std::string> const& faults) {
    std::string text;
    for (std::string const& f : faults)
        text += f + "\n";
    return text;
}

} // namespace

TEST(Footprint, AcceptsNaturalOutlinesThatStandOnTheirBoxes) {
    std::vector<FootBox> trunk = {{-10, 0, 10, 40}};
    Patch shadow{0, 30, 60, 55, 90}; // translucent: lies on the ground, south of the foot
    struct Case {
        char const* what;
        std::vector<Patch> patches;
    } const cases[] = {
        {"a trunk on its box under a crown that starts above the position",
         {{-9, -10, 9, 40}, {-50, -80, 50, 0}, shadow}},
        {"a slim trunk in a wide box", {{-3, -20, 3, 40}}},
        {"a stone leaning off its box above the position", {{-9, 10, 9, 40}, {-30, -20, 0, 0}}},
    };
    for (Case const& c : cases) {
        std::vector<std::string> faults = footprintFaults(paint(c.patches), trunk, 4);
        EXPECT_TRUE(faults.empty()) << c.what << ":\n" << joined(faults);
    }
}

// The crown over the branches here reaches y 20, where the accepted one stops at the position, y
// 0. The shadow's alpha of 100 is too faint to count as something drawn.
TEST(Footprint, RejectsPicturesThatDoNotStandWhereTheyCollide) {
    std::vector<FootBox> trunk = {{-10, 0, 10, 40}};
    struct Case {
        char const* what;
        std::vector<Patch> patches;
        char const* fault;
    } const cases[] = {
        {"a crown seen straight from above, centred on the position", {{-50, -50, 50, 50}}, "further south"},
        {"a trunk that ends above the ground", {{-9, -60, 9, 30}}, "the foot is drawn at y 30"},
        {"a trunk off to the side of its box", {{20, -60, 38, 40}}, "nothing stands on the box"},
        {"branches hanging beside the trunk below the position",
         {{-9, -10, 9, 40}, {-50, -80, 50, 20}},
         "drawn beside its boxes from x -50 to 50, down to y 20"},
        {"roots spread beside the foot",
         {{-9, -60, 9, 40}, {-24, 30, 24, 40}},
         "drawn beside its boxes from x -24 to 24"},
        {"nothing but a shadow", {{-20, 0, 20, 40, 100}}, "nothing is drawn inside"},
    };
    for (Case const& c : cases) {
        std::string faults = joined(footprintFaults(paint(c.patches), trunk, 4));
        // Only part of the text is matched, so a picture may have further faults as well.
        EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ":\n" << faults;
    }
}

TEST(Footprint, HoldsEachWingOfAStaggeredFrontToItsOwnBox) {
    // A house whose porch stands out in front of its main wing.
    std::vector<FootBox> wings = {{-40, -20, 40, 10}, {-15, 10, 15, 35}};
    // Each wing's art ends at the y1 of its own box, 10 and 35.
    std::vector<Patch> house = {{-40, -60, 40, 10}, {-15, -10, 15, 35}};
    std::vector<std::string> faults = footprintFaults(paint(house), wings, 4);
    EXPECT_TRUE(faults.empty()) << joined(faults);

    // The full width now runs down to 35, which suits the porch but is 25 past the end of the main
    // wing's box.
    std::vector<Patch> flatFront = {{-40, -60, 40, 35}};
    std::string text = joined(footprintFaults(paint(flatFront), wings, 4));
    // The message names a box by its x0 and y0.
    EXPECT_NE(text.find("the foot is drawn at y 35, the box (-40, -20) ends at 10"), std::string::npos) << text;
    EXPECT_NE(text.find("further south"), std::string::npos) << text;
}
