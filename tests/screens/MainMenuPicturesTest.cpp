#include "Common/Input.h"
#include "Common/Shaders.h"
#include "Common/SpriteRenderer.h"
#include "Common/TextureArray.h"
#include "game/data/Slices.h"
#include "game/screens/GUI.h"
#include "game/screens/MainMenu.h"
#include "tests/render/GfxFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// The main menu's pieces drawn with the game's atlas and sprite renderer over
// flat ground, at the back buffer sizes of common windows. Where two pieces
// overlap (a row's edges a unit over each end of its label, the title over
// the top of the first row) the picture must show no line of its own, over
// dark ground and light, whichever row is lit; and where one band lies on
// both sides it runs on without a step.
namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    std::array<int, 3> at(int x, int y) const {
        size_t const i = (size_t(y) * size_t(width) + size_t(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

// One overlap along one axis, [from, to) in design units, crossed at a fixed
// place on the other axis. Where the pieces on both sides show one band (a
// lit row's edges and label; the title and the first row's label) the band
// also runs on across it without a step.
struct Overlap {
    enum Kind { RowEnd, TitleOverLabel, TitleOverEdge };
    std::string name;
    Kind kind;
    int row;
    bool acrossX;
    float at;
    float from, to;

    bool runsOn(int lit) const { return kind == RowEnd ? row == lit : kind == TitleOverLabel && lit != 0; }
};

class MainMenuPictures : public GfxFixture {
protected:
    void SetUp() override {
        GfxFixture::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        std::filesystem::path const data = std::getenv("BRAKMOOR_DATA_DIR");
        gfx::Image image = LoadTextureArrayFromFile(data / "textures.lz4", atlas.textureSize,
                                                    uint64_t(atlas.textureCount), atlasFileHash);
        sprites.atlas = {atlas.textureCount, atlas.textureSize, image};
        sprites.init(sprite_shader_desc(gfx::queryBackend()), {100});
        menu.load();
        menu.enter(gui);
    }

    void TearDown() override {
        if (sprites.shader)
            sprites.destroy();
        GfxFixture::TearDown();
    }

    // The menu drawn at the size of a back buffer over ground of one grey,
    // with the mouse on the given row (-1: over the title).
    Picture draw(int width, int height, float ground, int row) {
        Input input;
        input.mousePosition = {400, row < 0 ? 50 : menu.rowPosition(row).y + 30};
        menu.process({800, 600}, input, gui, sprites);
        gfx::ImageDesc desc;
        desc.width = width;
        desc.height = height;
        desc.renderTarget = true;
        gfx::Image image = gfx::makeImage(desc);
        gfx::Attachments attachments = gfx::makeAttachments(image, "menu picture");
        gfx::PassDesc pass;
        pass.action.clear[0] = pass.action.clear[1] = pass.action.clear[2] = ground;
        pass.attachments = attachments;
        gfx::beginPass(pass);
        sprites.render({800, 600}, Affine2(), 0);
        gfx::endPass();
        Picture p{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
        gfx::readPixels(attachments, 0, 0, width, height, p.rgba.data());
        gfx::destroyAttachments(attachments);
        gfx::destroyImage(image);
        return p;
    }

    std::vector<Overlap> overlaps() const {
        std::vector<Overlap> list;
        for (int r = 0; r < 3; ++r) {
            MainMenu::Row const& row = menu.rows[size_t(r)];
            float const left = row.label.x;
            float const right = left + float(row.label.frames[0]->sourceWidth) * row.label.scale.x;
            float const leftEdgeEnd = float(row.edgeLeft.frames[0]->sourceWidth) * row.edgeLeft.scale.x;
            // Near the row's top and bottom, clear of the label's text.
            for (float down : {4.0f, 50.0f}) {
                float const y = menu.rowPosition(r).y + down;
                std::string const where = "row " + std::to_string(r) + " at " + std::to_string(int(down));
                list.push_back({where + " left", Overlap::RowEnd, r, true, y, left, leftEdgeEnd});
                list.push_back({where + " right", Overlap::RowEnd, r, true, y, row.edgeRight.x, right});
            }
        }
        float const titleFoot = float(menu.title.frames[0]->sourceHeight) * menu.title.scale.y;
        for (float x : {20.0f, 400.0f, 780.0f})
            list.push_back({"title over row 0 at " + std::to_string(int(x)),
                            x == 400 ? Overlap::TitleOverLabel : Overlap::TitleOverEdge, 0, false, x,
                            menu.rowPosition(0).y, titleFoot});
        return list;
    }

    SpriteRenderer sprites;
    MainMenu menu;
    GUI gui;
};

// Whether any pixel whose centre lies within a unit of the overlap has a
// channel more than 2 levels outside the range of the first pixels beyond
// that stretch on either side (a line of the overlap's own), or, where the
// band runs on, those two pixels differ by more than 2 levels (a step).
std::string flawAt(Picture const& p, float s, Overlap const& o, int lit) {
    int const fixed = int(o.at * s);
    int const first = int(std::ceil((o.from - 1) * s - 0.5f));
    int const last = int(std::ceil((o.to + 1) * s - 0.5f)) - 1;
    auto colour = [&](int i) { return o.acrossX ? p.at(i, fixed) : p.at(fixed, i); };
    std::array<int, 3> const before = colour(first - 1), after = colour(last + 1);
    if (o.runsOn(lit))
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(before[c] - after[c]) > 2)
                return "a step in channel " + std::to_string(c) + " from " + std::to_string(before[c]) + " to " +
                       std::to_string(after[c]);
    for (int i = first; i <= last; ++i)
        for (size_t c = 0; c < 3; ++c) {
            int const v = colour(i)[c];
            if (v < std::min(before[c], after[c]) - 2 || v > std::max(before[c], after[c]) + 2)
                return "pixel " + std::to_string(i) + " channel " + std::to_string(c) + " is " + std::to_string(v) +
                       " between " + std::to_string(before[c]) + " and " + std::to_string(after[c]);
        }
    return "";
}

}

TEST_F(MainMenuPictures, OverlapsShowNoLineAndBandsRunOnAcrossThem) {
    // Back buffers of 4:3 windows, 1280 x 720, 1366 x 768, 1600 x 900,
    // 1280 x 1024 and 1920 x 1080: each lays the overlaps over its pixels
    // differently, with one pixel or two or none covered by both pieces.
    struct Size {
        int width, height;
    } const sizes[] = {{800, 600}, {960, 720}, {1024, 768}, {1200, 900}, {1280, 960}, {1440, 1080}};
    std::vector<Overlap> const list = overlaps();
    for (Size const& size : sizes)
        for (float ground : {0.0f, 1.0f})
            for (int row = -1; row < 3; ++row) {
                Picture const p = draw(size.width, size.height, ground, row);
                for (Overlap const& o : list) {
                    SCOPED_TRACE(o.name + ", " + std::to_string(size.width) + " wide, ground " +
                                 std::to_string(int(ground)) + ", lit row " + std::to_string(row));
                    EXPECT_EQ(flawAt(p, float(size.height) / 600, o, row), "");
                }
            }
}
