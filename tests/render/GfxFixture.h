#pragma once

#include "Common/platform/Gfx.h"
#include "Common/platform/HeadlessContext.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A hidden GL context with the graphics device set up, and an offscreen
// target to draw into and read back. Graphics errors fail the test.
class GfxFixture : public ::testing::Test {
protected:
    static inline std::vector<std::string> errors;

    static void log(char const*, uint32_t level, uint32_t, char const* message, uint32_t, char const*, void*) {
        if (level <= gfx::Error)
            errors.push_back(message ? message : "null");
    }

    void SetUp() override {
        errors.clear();
        if (!context.open(64, 64))
            GTEST_SKIP() << "no display (run under xvfb-run)";
        ASSERT_TRUE(gfx::setup({log, nullptr}));
    }

    void TearDown() override {
        if (target.id)
            gfx::destroyAttachments(target);
        if (targetImage.id)
            gfx::destroyImage(targetImage);
        gfx::shutdown();
        context.close();
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    void makeTarget(int width, int height) {
        gfx::ImageDesc desc;
        desc.width = width;
        desc.height = height;
        desc.renderTarget = true;
        targetImage = gfx::makeImage(desc);
        target = gfx::makeAttachments(targetImage, "test target");
    }

    void beginTarget(float r = 0, float g = 0, float b = 0) {
        gfx::PassDesc pass;
        pass.action.clear[0] = r;
        pass.action.clear[1] = g;
        pass.action.clear[2] = b;
        pass.attachments = target;
        gfx::beginPass(pass);
    }

    // Pixel bytes red, green, blue, alpha; y counts from the top.
    std::array<uint8_t, 4> pixel(int x, int y) {
        std::array<uint8_t, 4> rgba{};
        gfx::readPixels(target, x, y, 1, 1, rgba.data());
        return rgba;
    }

    HeadlessContext context;
    gfx::Image targetImage;
    gfx::Attachments target;
};

// An RGBA8 colour with bytes red, green, blue, alpha in memory order.
constexpr uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 255) { return r | g << 8 | b << 16 | a << 24; }
