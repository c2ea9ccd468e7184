#include "GfxFixture.h"

#include "Common/BackBuffer.h"
#include "Common/Screen.h"
#include "Common/Shaders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(ColorLUT, IdentityTableMapsEachIndexToItsLevel) {
    ColorLUT lut;
    // A fresh table waits for its upload until identity fills and sends it.
    lut.create({1024, 32}, 1);
    EXPECT_TRUE(lut.pending);
    lut.identity();
    EXPECT_EQ(lut.width, 1024);
    EXPECT_EQ(lut.height, 32);
    EXPECT_EQ(lut.upload.size(), 1024u * 32u);
    EXPECT_EQ(lut.texel(0, 0, 0), rgba(0, 0, 0));
    EXPECT_EQ(lut.texel(31, 0, 0), rgba(255, 0, 0));
    EXPECT_EQ(lut.texel(0, 31, 31), rgba(0, 255, 255));
    EXPECT_EQ(lut.texel(15, 16, 1), rgba(123, 132, 8)); // 123.39, 131.61, 8.23 rounded
    EXPECT_FALSE(lut.pending);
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

    BackBuffer backBuffer;
};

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

// With nothing to grade, the pass shows the back buffer through one read: it
// must draw the very bytes the graded pass draws, here on a picture of every
// level and of noise, shown at the window's scale of 1.28.
TEST_F(BackBufferPass, ThePlainPassDrawsWhatGradingDraws) {
    ASSERT_TRUE(backBuffer.plainMatchesGrading); // the software rasteriser grades every level exactly
    backBuffer.resize({125, 100}, 1, {0, 0});
    std::vector<uint8_t> picture(125 * 100 * 4);
    // Every level of each channel in the first 256 pixels, noise after them.
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = uint8_t(i < 256 * 4 ? i / 4 + i % 4 * 64 : i * 2654435761u >> 13);
    gfx::updateImage(backBuffer.image, picture.data(), picture.size());

    auto shown = [&] {
        beginTarget();
        backBuffer.render();
        gfx::endPass();
        std::vector<uint8_t> p(160 * 128 * 4);
        gfx::readPixels(target, 0, 0, 160, 128, p.data());
        return p;
    };
    makeTarget(160, 128);
    ASSERT_TRUE(backBuffer.showsPlain());
    std::vector<uint8_t> const plain = shown();
    backBuffer.plainMatchesGrading = false;
    std::vector<uint8_t> const graded = shown();
    EXPECT_EQ(plain, graded);
}

// The probe that decides on the plain pass catches a pass one level off.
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
    gfx::PipelineDesc pipeline;
    pipeline.shader = shader;
    pipeline.strides[0] = 8;
    pipeline.strides[1] = 8;
    pipeline.attributes[0] = {gfx::VertexFormat::Float2, 0, 0};
    pipeline.attributes[1] = {gfx::VertexFormat::Float2, 1, 0};
    pipeline.primitive = gfx::Primitive::TriangleStrip;
    gfx::Pipeline offByOne = gfx::makePipeline(pipeline);
    EXPECT_FALSE(backBuffer.drawsAsGraded(offByOne));
    EXPECT_TRUE(backBuffer.drawsAsGraded(backBuffer.plainPipeline));
    gfx::destroyPipeline(offByOne);
    gfx::destroyShader(shader);
}
