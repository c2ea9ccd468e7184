/*
 * Makes requests that the graphics device must refuse and checks that each gives handle 0 and logs
 * exactly one message with the expected words. The messages arrive in errors through the fixture's
 * log callback; the list is emptied before each request, and again after the last because the
 * fixture's TearDown fails on anything left in it. The test then shows that a draw without a
 * pipeline is dropped quietly and that the device can still make an image.
 */
#include "tests/render/GfxFixture.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Asking the graphics device for something it cannot make is reported through
// its log, naming what was asked for, and gives an invalid handle instead of a crash.
TEST_F(GfxFixture, MisuseIsLoggedByNameAndGivesNothing) {
    uint8_t const bytes[16] = {};
    // A valid buffer of 16 bytes, which the oversized write below has to miss by a single byte.
    gfx::Buffer const small =
        gfx::makeBuffer({sizeof bytes, bytes, gfx::BufferType::Vertex, gfx::Usage::Stream, "quads"});
    ASSERT_NE(small.id, 0u);
    // Two by two texels of 4 bytes make 16 bytes, the size that an update of this image has to
    // match.
    gfx::ImageDesc tileDesc;
    tileDesc.width = tileDesc.height = 2;
    tileDesc.dynamic = true;
    tileDesc.label = "tile";
    gfx::Image const tile = gfx::makeImage(tileDesc);
    ASSERT_NE(tile.id, 0u);
    ASSERT_TRUE(errors.empty());

    struct Case {
        char const* what;
        // The update calls give no handle, so their cases return 0 themselves and are judged by
        // the logged message alone.
        std::function<uint32_t()> ask; // the handle it gives, 0 where it gives none
        std::string logged;
    } const cases[] = {
        {"an empty buffer",
         [] {
             return gfx::makeBuffer({0, nullptr, {}, gfx::Usage::Stream, "quads"}).id;
         },
         "buffer 'quads' has size 0"},
        {"an immutable buffer without contents",
         [] {
             return gfx::makeBuffer({64, nullptr, {}, gfx::Usage::Immutable, "quads"}).id;
         },
         "immutable buffer 'quads' has no contents"},
        {"a write one byte past the buffer's end",
         [&] {
             uint8_t const more[17] = {};
             gfx::updateBuffer(small, more, sizeof more);
             return 0u;
         },
         "buffer update of 17 bytes exceeds its size of 16"},
        {"a write to no buffer",
         [&] {
             gfx::updateBuffer({}, bytes, sizeof bytes);
             return 0u;
         },
         "update of an invalid buffer"},
        {"an image of no width",
         [] {
             gfx::ImageDesc desc;
             desc.height = 4;
             desc.label = "atlas";
             return gfx::makeImage(desc).id;
         },
         "image 'atlas' has invalid size 0 x 4 x 1"},
        {"an image of no height",
         [] {
             gfx::ImageDesc desc;
             desc.width = 4;
             desc.label = "atlas";
             return gfx::makeImage(desc).id;
         },
         "image 'atlas' has invalid size 4 x 0 x 1"},
        {"an array image of no layers",
         [] {
             gfx::ImageDesc desc;
             desc.type = gfx::ImageType::Array;
             desc.width = desc.height = 4;
             // Zero has to be set by hand: the image cases that leave the layers alone are logged
             // with a depth of 1.
             desc.layers = 0;
             desc.label = "atlas";
             return gfx::makeImage(desc).id;
         },
         "image 'atlas' has invalid size 4 x 4 x 0"},
        {"a write of one texel short of the image",
         [&] {
             // Three texels of 4 bytes, where the tile holds four. An image update that is too
             // short is refused as well.
             uint8_t const texels[12] = {};
             gfx::updateImage(tile, texels, sizeof texels);
             return 0u;
         },
         "image update of 12 bytes does not match its size"},
        {"a write to no image",
         [&] {
             gfx::updateImage({}, bytes, sizeof bytes);
             return 0u;
         },
         "update of an invalid image"},
        {"a readback of no size", [] { return gfx::makeReadback(0, "capture").id; }, "readback 'capture' has size 0"},
    };
    for (Case const& c : cases) {
        errors.clear();
        EXPECT_EQ(c.ask(), 0u) << c.what;
        // Comparing the whole list also catches a second message for the same request.
        EXPECT_EQ(errors, std::vector<std::string>{c.logged}) << c.what;
    }
    errors.clear();

    // A draw with no pipeline applied issues nothing.
    makeTarget(4, 4);
    beginTarget();
    // The counter is read inside the pass, right before the draw, so nothing else can change it.
    uint64_t const draws = gfx::stats().draws;
    gfx::draw(0, 6, 1);
    gfx::endPass();
    EXPECT_EQ(gfx::stats().draws, draws);

    // The device works on afterwards.
    gfx::ImageDesc good;
    good.width = good.height = 4;
    gfx::Image const image = gfx::makeImage(good);
    EXPECT_NE(image.id, 0u);
    // The list has not been emptied since before the draw, so this also shows that the dropped
    // draw logged nothing.
    EXPECT_TRUE(errors.empty());
    gfx::destroyImage(image);
    gfx::destroyImage(tile);
    gfx::destroyBuffer(small);
}
