/*
 * Reads the manifest back into one Sheet per texture file and compares its numbers with the slice
 * list and the fixed lists. After that it goes sheet by sheet through the layout and the decoded
 * pixels. Unless an input cannot be read at all, a problem is counted in one shared Faults and the
 * run goes on, so a single pass can show many of them. The atlas is sheet 0 and the fonts follow;
 * names, hotspots, sizes and collision boxes are tested on the atlas alone.
 */
#include "tools/assetgen/Check.h"

#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/DataFile.h"
#include "tools/assetgen/FixedArt.h"
#include "tools/assetgen/FontBaker.h"
#include "tools/assetgen/Footprint.h"
#include "tools/assetgen/SheetFiles.h"
#include "tools/assetgen/SliceList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace {

struct Sheet {
    std::string file;
    int layers = 0, size = 0;
    std::vector<PlacedSlice> slices;
};

// The manifest is a run of sections: a line starting with "atlas" opens a sheet, and the lines
// after it are that sheet's slices. A slice line before the first header, or one with a field
// missing, ends the read with false; so does a blank line, which holds no numbers.
bool readManifest(std::string const& path, std::vector<Sheet>& sheets) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "check: cannot read manifest %s\n", path.c_str());
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "atlas") {
            Sheet sheet;
            size_t count = 0;
            words >> sheet.file >> sheet.layers >> sheet.size >> count;
            sheets.push_back(sheet);
            continue;
        }
        if (sheets.empty())
            return false;
        PlacedSlice s;
        s.name = first;
        int extrude = 0;
        std::string hx, hy;
        words >> s.sourceWidth >> s.sourceHeight >> s.trimX >> s.trimY >> s.atlasX >> s.atlasY >> s.width >> s.height >>
            s.page >> hx >> hy >> extrude;
        if (!words)
            return false;
        s.hotX = std::stof(hx);
        s.hotY = std::stof(hy);
        s.extrude = extrude != 0;
        sheets.back().slices.push_back(s);
    }
    // Holding exactly one section per sheet file is what lets checkAssets index `sheets` by the
    // position in sheetFiles.
    return sheets.size() == std::size(sheetFiles);
}

struct Faults {
    int count = 0;
    // The arguments pass on to fprintf, so strings must come in as char pointers and the types
    // must match the format.
    template <typename... Args>
    void report(char const* format, Args... args) {
        // Faults past the fortieth are still counted, only not printed, so the total at the end
        // and the result stay right.
        if (++count <= 40) {
            std::fprintf(stderr, "check: ");
            std::fprintf(stderr, format, args...);
            std::fprintf(stderr, "\n");
        }
    }
};

void checkLayout(Sheet const& sheet, Faults& faults) {
    for (PlacedSlice const& s : sheet.slices) {
        char const* n = s.name.c_str();
        if (s.width < 0 || s.height < 0 || s.page < 0 || s.page >= sheet.layers)
            faults.report("%s: %s has a bad size or layer", sheet.file.c_str(), n);
        // An empty slice, such as the space glyph, takes no room, so its place and trim are not
        // tested.
        if (s.width == 0 && s.height == 0)
            continue;
        if (s.atlasX < 0 || s.atlasY < 0 || s.atlasX + s.width > sheet.size || s.atlasY + s.height > sheet.size)
            faults.report("%s: %s lies outside its layer", sheet.file.c_str(), n);
        if (s.trimX < 0 || s.trimY < 0 || s.trimX + s.width > s.sourceWidth || s.trimY + s.height > s.sourceHeight)
            faults.report("%s: %s is trimmed outside its frame", sheet.file.c_str(), n);
    }
    // Padded rectangles must be apart: sort by layer and left edge, sweep.
    std::vector<PlacedSlice const*> order;
    // Slices without area are left out of the sweep, since they cannot overlap anything.
    for (PlacedSlice const& s : sheet.slices)
        if (s.width > 0 && s.height > 0)
            order.push_back(&s);
    // The sweep relies on this order: slices of a layer lie side by side in the list, and their
    // left edges only grow.
    std::sort(order.begin(), order.end(),
              [](auto a, auto b) { return std::tie(a->page, a->atlasX) < std::tie(b->page, b->atlasX); });
    // Both rectangles grow by the padding, so neighbours need twice that between them. With a
    // padding of 2, a slice at x 10 that is 20 wide ends at 30, and the next on the same rows may
    // start at 34.
    int p = slicePadding;
    for (size_t i = 0; i < order.size(); ++i)
        for (size_t j = i + 1; j < order.size() && order[j]->page == order[i]->page; ++j) {
            PlacedSlice const& a = *order[i];
            PlacedSlice const& b = *order[j];
            // Later slices start at least as far right as b, so once b is clear of a, the rest of
            // the layer is too.
            if (b.atlasX - p >= a.atlasX + a.width + p)
                break;
            bool apart = b.atlasY - p >= a.atlasY + a.height + p || a.atlasY - p >= b.atlasY + b.height + p;
            if (!apart)
                faults.report("%s: %s and %s overlap or share padding", sheet.file.c_str(), a.name.c_str(),
                              b.name.c_str());
        }
}

// Expects `pixels` to hold all layers of the sheet one after the other, four bytes a pixel with
// alpha last. Bad pixels are tallied per slice, so a slice gives at most one message of each kind
// however many pixels fail.
void checkPixels(Sheet const& sheet, std::vector<uint8_t> const& pixels, Faults& faults) {
    auto at = [&](int page, int x, int y) { return &pixels[((size_t(page) * sheet.size + y) * sheet.size + x) * 4]; };
    for (PlacedSlice const& s : sheet.slices) {
        if (s.width == 0 || s.height == 0)
            continue;
        // The window is the slice with its padding, cut off at the layer's border: a slice at x 1
        // with a padding of 2 starts at 0, not at -1.
        int x0 = std::max(0, s.atlasX - slicePadding), y0 = std::max(0, s.atlasY - slicePadding);
        int x1 = std::min(sheet.size, s.atlasX + s.width + slicePadding),
            y1 = std::min(sheet.size, s.atlasY + s.height + slicePadding);
        bool visible = false;
        int badPadding = 0, badBleed = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint8_t const* c = at(s.page, x, y);
                bool inside = x >= s.atlasX && y >= s.atlasY && x < s.atlasX + s.width && y < s.atlasY + s.height;
                if (inside && c[3] != 0)
                    visible = true;
                if (s.extrude) {
                    // Clamping finds the slice's pixel nearest to a padding pixel, and the two
                    // must match in all four channels. For a slice at x 10 that is 8 wide, x 8 is
                    // held against 10 and x 19 against 17. Extruded slices skip the bleed test
                    // below.
                    int ex = std::clamp(x, s.atlasX, s.atlasX + s.width - 1),
                        ey = std::clamp(y, s.atlasY, s.atlasY + s.height - 1);
                    if (!inside && !std::equal(c, c + 4, at(s.page, ex, ey)))
                        ++badPadding;
                    continue;
                }
                // Without extrusion the padding must be fully transparent. Its colour still
                // matters, so a clear padding pixel goes on to the bleed test.
                if (!inside && c[3] != 0)
                    ++badPadding;
                if (c[3] != 0)
                    continue;
                // A transparent pixel beside a visible one must carry a colour
                // close to one of its visible neighbours.
                int best = 1000;
                bool nextToVisible = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        // Only pixels of the slice itself count as neighbours, so the outermost
                        // ones also set the colour wanted in the padding next to them.
                        if (nx < s.atlasX || ny < s.atlasY || nx >= s.atlasX + s.width || ny >= s.atlasY + s.height)
                            continue;
                        uint8_t const* n = at(s.page, nx, ny);
                        if (n[3] == 0)
                            continue;
                        nextToVisible = true;
                        // The distance is the largest difference in one channel, and the nearest
                        // neighbour decides. A clear pixel with red 100 beside visible reds of 200
                        // and 150 has distances 100 and 50; it passes with 50, but beside the 200
                        // alone it would fail the limit of 96.
                        int d = std::max({std::abs(n[0] - c[0]), std::abs(n[1] - c[1]), std::abs(n[2] - c[2])});
                        best = std::min(best, d);
                    }
                if (nextToVisible && best > 96)
                    ++badBleed;
            }
        if (!visible)
            faults.report("%s: %s has no visible pixel", sheet.file.c_str(), s.name.c_str());
        if (badPadding)
            faults.report("%s: %s has %d padding pixels that are not clear", sheet.file.c_str(), s.name.c_str(),
                          badPadding);
        if (badBleed)
            faults.report("%s: %s has %d edge pixels without bled colour", sheet.file.c_str(), s.name.c_str(),
                          badBleed);
    }
}

// How far, in world units, the drawn foot may stray from the boxes' edges:
// an outline's width and a little antialiasing.
constexpr double footTolerance = 4;

// Every picture with collision boxes stands where it collides.
void checkBoxes(Sheet const& sheet, std::vector<uint8_t> const& pixels,
                std::map<std::string, PlacedSlice const*> const& byName, Faults& faults) {
    for (FixedBoxes const& fixed : fixedBoxes()) {
        auto it = byName.find(fixed.name);
        if (it == byName.end())
            continue;
        PlacedSlice const& s = *it->second;
        AlphaGrid grid;
        // The hotspot is the frame's corner seen from the anchor, so adding the trim gives the
        // first stored pixel from there. A 64 wide frame with hotspot -32 and trim 5 starts at
        // -27.
        grid.originX = s.trimX + int(std::lround(s.hotX));
        grid.originY = s.trimY + int(std::lround(s.hotY));
        grid.width = s.width;
        grid.height = s.height;
        grid.alpha.resize(size_t(s.width) * s.height);
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                grid.alpha[size_t(y) * s.width + x] =
                    pixels[((size_t(s.page) * sheet.size + s.atlasY + y) * sheet.size + s.atlasX + x) * 4 + 3];
        // The boxes are world units; the picture is drawn at its size factor.
        for (std::string const& fault : footprintFaults(grid, pictureBoxes(fixed.name), footTolerance / fixed.scale))
            faults.report("%s: %s", fixed.name.c_str(), fault.c_str());
    }
}

} // namespace

bool checkAssets(std::string const& sliceList, std::string const& dataDir, std::string const& manifest) {
    Faults faults;
    std::vector<std::string> names;
    std::vector<Sheet> sheets;
    if (!readSliceList(sliceList, names) || !readManifest(manifest, sheets)) {
        std::fprintf(stderr, "check: cannot read the slice list or the manifest\n");
        return false;
    }
    // A slice per atlas picture, a slice per glyph of each font.
    size_t const glyphs = fontGlyphOrder().size();
    for (size_t i = 0; i < std::size(sheetFiles); ++i) {
        SheetFile const& file = sheetFiles[i];
        // The atlas needs one slice per listed name, each font one per glyph of the shared order.
        size_t slices = i == 0 ? names.size() : glyphs;
        if (sheets[i].file != file.name || sheets[i].layers != file.layers || sheets[i].size != file.size ||
            sheets[i].slices.size() != slices)
            faults.report("%s: the manifest describes %zu slices on %d layers of %d", file.name,
                          sheets[i].slices.size(), sheets[i].layers, sheets[i].size);
    }

    // The map points into sheets[0].slices, so that vector must not change while the map is in
    // use. A repeated name keeps its last slice.
    std::map<std::string, PlacedSlice const*> byName;
    for (PlacedSlice const& s : sheets[0].slices)
        byName[s.name] = &s;
    for (std::string const& name : names)
        if (!byName.count(name))
            faults.report("%s: slice %s is missing", atlasFile.name, name.c_str());
    // Hotspots are compared exactly, with no tolerance. Fixed entries whose name the manifest
    // lacks are passed over here and in the loop below.
    for (FixedHotspot const& h : fixedHotspots()) {
        auto it = byName.find(h.name);
        if (it != byName.end() && (it->second->hotX != h.x || it->second->hotY != h.y))
            faults.report("%s: hotspot (%g, %g) where (%g, %g) is fixed", h.name.c_str(), it->second->hotX,
                          it->second->hotY, h.x, h.y);
    }
    for (FixedSize const& f : fixedSizes()) {
        auto it = byName.find(f.name);
        if (it == byName.end())
            continue;
        PlacedSlice const& s = *it->second;
        // A fixed width of 0 means that only the frame's size is fixed; the trim is then free.
        if (s.sourceWidth != f.sourceWidth || s.sourceHeight != f.sourceHeight ||
            (f.width && (s.trimX != f.trimX || s.trimY != f.trimY || s.width != f.width || s.height != f.height)))
            faults.report("%s: frame %dx%d trim (%d, %d) %dx%d differs from the fixed size", f.name.c_str(),
                          s.sourceWidth, s.sourceHeight, s.trimX, s.trimY, s.width, s.height);
    }
    // With one operand a temporary, this makes a copy whose life the reference extends, so it
    // stays valid even when the font has no slices.
    PlacedSlice const& space = sheets[1].slices.empty() ? PlacedSlice{} : sheets[1].slices[0];
    if (space.width != 0 || space.height != 0 || space.atlasX != 1 || space.atlasY != 1)
        faults.report("%s: the space glyph is not the empty slice at (1, 1)", dinFontFile.name);

    for (Sheet const& sheet : sheets) {
        checkLayout(sheet, faults);
        std::vector<uint8_t> pixels;
        long long decoded = 0;
        // The size_t comes first so that the whole product is worked out in that type: two layers
        // of 2048 make 2048 * 2048 * 2 * 4 = 33554432 bytes.
        size_t bytes = size_t(sheet.size) * sheet.size * sheet.layers * 4;
        // The pixel tests index by the sheet's size, so a file that does not decode to its full
        // length must not reach them.
        if (!readLz4File(dataDir + "/" + sheet.file, bytes, pixels, decoded)) {
            faults.report("%s decodes to %lld bytes where %zu were expected", sheet.file.c_str(), decoded, bytes);
            continue;
        }
        checkPixels(sheet, pixels, faults);
        // The address tells the atlas from the fonts, which works because the loop takes `sheet`
        // by reference. byName knows the atlas slices only.
        if (&sheet == &sheets[0])
            checkBoxes(sheet, pixels, byName, faults);
    }
    if (faults.count)
        std::fprintf(stderr, "check: %d faults\n", faults.count);
    else
        std::printf("check: %zu atlas slices and 2 fonts are in order\n", names.size());
    return faults.count == 0;
}
