#include "GfxFixture.h"

#include "Common/BackBuffer.h"
#include "Common/ColorPassProbe.h"
#include "Common/Screen.h"
#include "Common/Shaders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

TEST(ColorLUT, IdentityTableMapsEachIndexToItsLevel) {
    ColorLUT lut;
    // A fresh table waits for its upload until identity fills and sends it.
    lut.create({1024, 32}, 1);
    EXPECT_TRUE(lut.pending);
    EXPECT_FALSE(lut.isIdentity());
    lut.identity();
    EXPECT_TRUE(lut.isIdentity());
    EXPECT_EQ(lut.width, 1024);
    EXPECT_EQ(lut.height, 32);
    EXPECT_EQ(lut.upload.size(), 1024u * 32u);
    EXPECT_EQ(lut.texel(0, 0, 0), rgba(0, 0, 0));
    EXPECT_EQ(lut.texel(31, 0, 0), rgba(255, 0, 0));
    EXPECT_EQ(lut.texel(0, 31, 31), rgba(0, 255, 255));
    EXPECT_EQ(lut.texel(15, 16, 1), rgba(123, 132, 8)); // 123.39, 131.61, 8.23 rounded
    EXPECT_FALSE(lut.pending);
    // A table made again no longer counts as the identity until it is filled so.
    lut.create({1024, 32}, 1);
    EXPECT_FALSE(lut.isIdentity());
}

// The colour pass drawing a 200 × 150 back buffer into a 200 × 150 target.
class BackBufferPass : public GfxFixture {
protected:
    void SetUp() override {
        GfxFixture::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        backBuffer.init();
        makeTarget(200, 150);
    }

    // Fills the back buffer with one colour, then shows it in the target.
    void present(float r, float g, float b, Vector2 margin = {0, 0}) {
        backBuffer.resize({200, 150}, 1, margin);
        gfx::PassDesc fill = backBuffer.offscreenPass();
        fill.action.clear[0] = r;
        fill.action.clear[1] = g;
        fill.action.clear[2] = b;
        gfx::beginPass(fill);
        gfx::endPass();
        beginTarget(0, 0, 1); // blue shows where the pass drew nothing
        backBuffer.render();
        gfx::endPass();
    }

    // The picture the drawing leaves in a new width x height target cleared
    // to opaque black.
    static std::vector<uint8_t> drawnInto(int width, int height, std::function<void()> const& draw) {
        gfx::ImageDesc desc;
        desc.width = width;
        desc.height = height;
        desc.renderTarget = true;
        gfx::Image image = gfx::makeImage(desc);
        gfx::Attachments attachments = gfx::makeAttachments(image, "drawn target");
        gfx::PassDesc pass;
        pass.attachments = attachments;
        gfx::beginPass(pass);
        draw();
        gfx::endPass();
        std::vector<uint8_t> picture = readAll(attachments, width, height);
        gfx::destroyAttachments(attachments);
        gfx::destroyImage(image);
        return picture;
    }

    static std::vector<uint8_t> readAll(gfx::Attachments attachments, int width, int height) {
        std::vector<uint8_t> picture(size_t(width) * size_t(height) * 4);
        gfx::readPixels(attachments, 0, 0, width, height, picture.data());
        return picture;
    }

    // A back buffer of width x height holding every level of each channel in
    // its first 256 pixels and noise after them.
    void fillWithLevelsAndNoise(int width, int height, Vector2 margin = {0, 0}) {
        backBuffer.resize({float(width), float(height)}, 1, margin);
        std::vector<uint8_t> picture(size_t(width) * size_t(height) * 4);
        for (size_t i = 0; i < picture.size(); ++i)
            picture[i] = uint8_t(i < 256 * 4 ? i / 4 + i % 4 * 64 : i * 2654435761u >> 13);
        gfx::updateImage(backBuffer.image, picture.data(), picture.size());
    }

    BackBuffer backBuffer;
};

namespace {

void drawNeutral(gfx::Pipeline pipeline, gfx::Bindings const& bindings) {
    gfx::applyPipeline(pipeline);
    gfx::applyBindings(bindings);
    float const neutral[4] = {1, 1, 0, 0}; // brightness, saturation, crop
    gfx::applyUniforms(0, neutral, sizeof neutral);
    gfx::draw(0, 4, 1);
}

}

TEST_F(BackBufferPass, IdentityTableReproducesColours) {
    present(1, 0, 0);
    EXPECT_EQ(pixel(100, 75), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    present(0.5f, 0.5f, 0.5f);
    auto grey = pixel(100, 75);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(grey[i], 128, 1);
    present(0.8f, 0.4f, 0.2f);
    auto mixed = pixel(10, 10);
    EXPECT_NEAR(mixed[0], 204, 2);
    EXPECT_NEAR(mixed[1], 102, 2);
    EXPECT_NEAR(mixed[2], 51, 2);
}

TEST_F(BackBufferPass, MarginsLeaveTheTargetUntouched) {
    present(1, 1, 1); // no margin: fills the target
    EXPECT_EQ(pixel(0, 0)[2], 255);
    EXPECT_EQ(pixel(0, 0)[0], 255);
    EXPECT_EQ(pixel(199, 149)[0], 255);
    present(1, 1, 1, {0.1f, 0});
    EXPECT_EQ(pixel(19, 75), (std::array<uint8_t, 4>{0, 0, 255, 255}));
    EXPECT_EQ(pixel(20, 75)[0], 255);
    EXPECT_EQ(pixel(179, 75)[0], 255);
    EXPECT_EQ(pixel(180, 75), (std::array<uint8_t, 4>{0, 0, 255, 255}));
    present(1, 1, 1, {0, 0.2f});
    EXPECT_EQ(pixel(100, 29)[0], 0);
    EXPECT_EQ(pixel(100, 30)[0], 255);
    EXPECT_EQ(pixel(100, 120)[0], 0);
}

TEST_F(BackBufferPass, CropBlacksOutTopAndBottom) {
    backBuffer.crop = 0.1f;
    present(1, 1, 1);
    EXPECT_EQ(pixel(100, 5), (std::array<uint8_t, 4>{0, 0, 0, 255}));
    EXPECT_EQ(pixel(100, 145), (std::array<uint8_t, 4>{0, 0, 0, 255}));
    EXPECT_EQ(pixel(100, 75)[0], 255);
}

TEST_F(BackBufferPass, SaturationZeroGivesWeightedGrey) {
    backBuffer.saturation = 0;
    present(1, 0, 0);
    auto grey = pixel(100, 75);
    int expected = int(std::lround(0.3086 * 255));
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(grey[i], expected, 1);
}

TEST_F(BackBufferPass, BrightnessScalesColourAndAlpha) {
    backBuffer.brightness = 0.5f;
    present(1, 1, 1);
    auto dim = pixel(100, 75);
    EXPECT_NEAR(dim[0], 128, 1);
    EXPECT_NEAR(dim[3], 128, 1);
}

TEST_F(BackBufferPass, ResizeMakesTheScaledImageAndCornersUploadOnce) {
    backBuffer.resize({1024, 768}, 2, {0, 0});
    int32_t width = 0, height = 0;
    gfx::imageSize(backBuffer.image, &width, &height);
    EXPECT_EQ(width, 2048);
    EXPECT_EQ(height, 1536);
    uint64_t writes = gfx::stats().bufferWrites;
    for (int i = 0; i < 2; ++i) {
        beginTarget();
        backBuffer.render();
        gfx::endPass();
    }
    EXPECT_EQ(gfx::stats().bufferWrites, writes + 1);
}

TEST_F(BackBufferPass, LetterboxedWindowShowsEqualBars) {
    // A window twice as wide as high: the virtual screen sits between two bars.
    Screen screen;
    screen.update({300, 150}, 1, Screen::safeAreaInsets());
    makeTarget(300, 150);
    backBuffer.resize(screen.viewportSize, screen.dpiScale, screen.margin);
    gfx::PassDesc fill = backBuffer.offscreenPass();
    fill.action.clear[0] = 1;
    gfx::beginPass(fill);
    gfx::endPass();
    beginTarget(0, 0, 1);
    backBuffer.render();
    gfx::endPass();
    // 4:3 of 150 rows is 200 columns, leaving 50 on each side.
    EXPECT_EQ(pixel(49, 75)[2], 255);
    EXPECT_EQ(pixel(50, 75)[0], 255);
    EXPECT_EQ(pixel(249, 75)[0], 255);
    EXPECT_EQ(pixel(250, 75)[2], 255);
}

// The window's pass copies the capture's picture instead of running the colour
// pass again: the copy must hold the very bytes the colour pass draws.
TEST_F(BackBufferPass, ACopyOfTheCapturedPictureIsTheColourPassByteForByte) {
    backBuffer.resize({160, 120}, 1, {0, 0});
    // A picture of many colours, which the table grades unevenly.
    std::vector<uint8_t> ramp(160 * 120 * 4);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = uint8_t(i * 37 + i / 640 * 11);
    gfx::updateImage(backBuffer.image, ramp.data(), ramp.size());

    auto picture = [](gfx::Attachments a) {
        std::vector<uint8_t> p(200 * 150 * 4);
        gfx::readPixels(a, 0, 0, 200, 150, p.data());
        return p;
    };
    beginTarget();
    backBuffer.render();
    gfx::endPass();
    std::vector<uint8_t> const graded = picture(target);

    gfx::ImageDesc desc;
    desc.width = 200;
    desc.height = 150;
    desc.renderTarget = true;
    gfx::Image copyImage = gfx::makeImage(desc);
    gfx::Attachments copy = gfx::makeAttachments(copyImage, "copy");
    gfx::PassDesc pass;
    pass.attachments = copy;
    pass.action.covered = true;
    uint64_t const skipped = gfx::stats().clearsSkipped;
    gfx::beginPass(pass);
    gfx::copyIntoPass(target);
    gfx::endPass();
    EXPECT_EQ(gfx::stats().clearsSkipped, skipped + 1);
    EXPECT_EQ(picture(copy), graded);
    gfx::destroyAttachments(copy);
    gfx::destroyImage(copyImage);
}

// With nothing to grade, the pass may show the back buffer through one read.
// It takes that plain pass exactly where, on this device, it draws the bytes
// that grading through the identity table (read with linear filtering) draws,
// and keeps the grading elsewhere (as on softpipe): either way the target
// shows what grading draws. The picture holds every level and noise, shown
// texel for texel and at the window's scale of 1.28.
TEST_F(BackBufferPass, ThePlainPassIsTakenExactlyWhereItDrawsWhatGradingDraws) {
    fillWithLevelsAndNoise(125, 100);
    gfx::Shader plainShader = gfx::makeShader(*fsq_plain_shader_desc(gfx::queryBackend()));
    gfx::Pipeline plain = BackBuffer::passPipeline(plainShader, "test plain pipeline");
    gfx::Bindings grading = backBuffer.bindings;
    grading.samplers[1] = gfx::makeSampler({gfx::Filter::Linear, "test lut sampler"});
    bool plainDrawsGrading = true;
    for (auto [width, height] : {std::pair{125, 100}, std::pair{160, 128}}) {
        std::vector<uint8_t> const shown = drawnInto(width, height, [&] { backBuffer.render(); });
        std::vector<uint8_t> const graded =
            drawnInto(width, height, [&] { drawNeutral(backBuffer.pipeline, grading); });
        EXPECT_EQ(shown, graded) << width << " x " << height;
        plainDrawsGrading =
            plainDrawsGrading && drawnInto(width, height, [&] { drawNeutral(plain, backBuffer.bindings); }) == graded;
    }
    EXPECT_EQ(backBuffer.showsPlain(), plainDrawsGrading)
        << "the plain pass draws " << (plainDrawsGrading ? "the same bytes" : "other bytes") << " on this device";
    gfx::destroySampler(grading.samplers[1]);
    gfx::destroyPipeline(plain);
    gfx::destroyShader(plainShader);
}

// The probe that decides on the plain pass catches a pass one level off, and
// finds the grading like itself.
TEST_F(BackBufferPass, APassThatMissesOneLevelIsNotTakenForTheGrading) {
    gfx::ShaderDesc desc = *fsq_plain_shader_desc(gfx::queryBackend());
    desc.fragmentSource = R"(#version 330
uniform sampler2D fsq_tex;
in vec2 uv;
out vec4 frag_color;
void main() {
    frag_color = texture(fsq_tex, uv);
    if (abs(frag_color.b * 255.0 - 90.0) < 0.5)
        frag_color.b = 89.0 / 255.0;
})";
    gfx::Shader shader = gfx::makeShader(desc);
    gfx::Pipeline offByOne = BackBuffer::passPipeline(shader, "test off-by-one pipeline");
    EXPECT_FALSE(drawsAlike(offByOne, backBuffer.pipeline, backBuffer.bindings));
    EXPECT_TRUE(drawsAlike(backBuffer.pipeline, backBuffer.pipeline, backBuffer.bindings));
    gfx::destroyPipeline(offByOne);
    gfx::destroyShader(shader);
}

// Presenting the window after the capture: it copies the capture's picture
// only where that is this frame's, drawn the same way and of the window's
// size, and otherwise runs the colour pass itself. Either way the window
// shows what the colour pass draws, its bars cleared, whatever it held before.
TEST_F(BackBufferPass, TheWindowCopiesTheCapturedPictureOnlyWhereItIsThisFramesAtItsSize) {
    struct Case {
        char const* what;
        int captureWidth;
        Vector2 margin;
        float captureClearRed; // the capture pass's clear colour is (this, 0, 0)
        bool released;         // the capture's target is let go after its pass
        bool redrawn;          // the back buffer is drawn again after the capture's pass
        bool copied;
    };
    Case const cases[] = {
        {"a capture of the window's size", 200, {0, 0}, 0, false, false, true},
        {"the same with bars", 200, {0.1f, 0}, 0, false, false, true},
        {"a capture two pixels narrower, with bars", 198, {0.1f, 0}, 0, false, false, false},
        {"a capture released after its pass", 200, {0, 0}, 0, true, false, false},
        {"a capture of the frame before", 200, {0, 0}, 0, false, true, false},
        {"a capture with bars of another colour", 200, {0.1f, 0}, 1, false, false, false},
    };
    for (Case const& c : cases) {
        fillWithLevelsAndNoise(160, 120, c.margin);
        gfx::ImageDesc desc;
        desc.width = c.captureWidth;
        desc.height = 150;
        desc.renderTarget = true;
        gfx::Image captureImage = gfx::makeImage(desc);
        gfx::Attachments capture = gfx::makeAttachments(captureImage, "capture");
        // The window holds something else from before.
        beginTarget(1, 0, 1);
        gfx::endPass();

        std::vector<uint8_t> const expected = drawnInto(c.captureWidth, 150, [&] { backBuffer.render(); });
        gfx::PassDesc pass;
        pass.attachments = capture;
        pass.action.clear[0] = c.captureClearRed;
        backBuffer.presentInto(pass);
        gfx::endPass();
        if (c.captureClearRed == 0) {
            EXPECT_EQ(readAll(capture, c.captureWidth, 150), expected) << c.what;
        }
        if (c.released) {
            gfx::destroyAttachments(capture);
            gfx::destroyImage(captureImage);
        }
        if (c.redrawn) {
            gfx::PassDesc fill = backBuffer.offscreenPass();
            fill.action.clear[1] = 1;
            gfx::beginPass(fill);
            gfx::endPass();
        }

        std::vector<uint8_t> const shown = drawnInto(200, 150, [&] { backBuffer.render(); });
        uint64_t const copies = gfx::stats().copies;
        pass = {};
        pass.attachments = target;
        backBuffer.presentInto(pass, capture);
        gfx::endPass();
        EXPECT_EQ(gfx::stats().copies - copies, c.copied ? 1u : 0u) << c.what;
        EXPECT_EQ(readAll(target, 200, 150), shown) << c.what;
        if (!c.released) {
            gfx::destroyAttachments(capture);
            gfx::destroyImage(captureImage);
        }
    }
}
