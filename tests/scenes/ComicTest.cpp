/*
 * Checks the text, size and drawing of comic captions and speech bubbles. Text is split into lines
 * at bars, then rendered into sprite queues that the fixture exposes: frame pieces in one, glyphs
 * in the other. Expected places are computed from the text width, the line step and the scale, and
 * expected glyphs come from the fixture's second copy of the font. Where a test renders several
 * cases, it calls SetUp() again to begin each with empty queues.
 */
#include "ComicFixture.h"

#include "game/data/Slices.h"
#include "game/scenes/ComicBubble.h"
#include "game/scenes/ComicCaption.h"

#include <algorithm>

using namespace Slices::legacy;

// Each bar separates two lines, so n bars give n + 1 lines, and empty lines and trailing spaces
// are kept. Even an empty text is one line, which differs from a caption that was given no text at
// all.
TEST(ComicText, BarsSplitTheTextIntoLines) {
    struct Case {
        char const* text;
        std::vector<std::string> lines;
    } const cases[] = {
        {"A|B", {"A", "B"}},
        {"A|", {"A", ""}},
        {"||", {"", "", ""}},
        {"", {""}},
        {"no break", {"no break"}},
        {"|lead", {"", "lead"}},
        {"What's that? ", {"What's that? "}},
    };
    for (Case const& c : cases) {
        ComicCaption caption;
        caption.setTextWithBreaks(c.text);
        EXPECT_EQ(caption.lines, c.lines) << c.text;
        ComicBubble bubble;
        // The earlier line shows that new text replaces the old lines and is not appended to them.
        bubble.lines = {"old"};
        bubble.setTextWithBreaks(c.text);
        EXPECT_EQ(bubble.lines, c.lines) << c.text;
    }
    ComicCaption whole;
    // Without the breaks variant a bar is an ordinary character.
    whole.setText("A|B");
    EXPECT_EQ(whole.lines, std::vector<std::string>{"A|B"});
}

TEST_F(ComicQueue, CaptionSizeIsTheWidestLineAndItsLineStepsInsideTheFrame) {
    ComicCaption caption;
    EXPECT_EQ(caption.size(), Vector2(0, 0));
    struct Case {
        char const* text;
        float width;
        int lines;
    } const cases[] = {
        {"", 0, 1},
        {"A|", width("A"), 2},
        {"Hello there.|A quick tutorial.", std::max(width("Hello there."), width("A quick tutorial.")), 2},
    };
    for (Case const& c : cases) {
        caption.setTextWithBreaks(c.text);
        // The frame adds 8 on each side, hence 16. The comic font is 12 high at size 12, so a line
        // step is 14.4: one empty line gives 16 x 30.4, and two lines are 44.8 high.
        EXPECT_EQ(caption.size(), Vector2(c.width + 16, float(c.lines) * lineStep() + 16)) << c.text;
    }
}

TEST_F(ComicQueue, CaptionFramesItsTextAtScaleAndAlpha) {
    ComicCaption caption;
    // With no lines set there is neither frame nor text.
    caption.render(renderer, Affine2(), {100, 50}, 2, 0.5f);
    EXPECT_TRUE(frame().empty());
    EXPECT_TRUE(glyphs().empty());

    caption.setTextWithBreaks("Hello there.|Aim");
    caption.render(renderer, Affine2().translated(5, 7), {100, 50}, 2, 0.5f);
    float const w = width("Hello there.");
    float const h = 2 * lineStep();
    ASSERT_EQ(frame().size(), 9u);
    EXPECT_EQ(frame()[0].slice, &caption_left_top_frame_0);
    EXPECT_EQ(frame()[0].transform.getTranslation(), Vector2(105, 57));
    // Outer box (w + 16, h + 16) x scale: the last corner sits at its inner bottom-right.
    EXPECT_EQ(frame()[8].slice, &caption_right_bottom_frame_0);
    // The frame's corner pieces take 8 x 2 = 16, and the inner size is doubled as well.
    EXPECT_EQ(frame()[8].transform.getTranslation(), Vector2(105 + 16 + 2 * w, 57 + 16 + 2 * h));
    for (Sprite const& s : frame()) {
        EXPECT_EQ(s.layer, 48);
        EXPECT_EQ(s.color, 0x7fffffffu);
    }
    // Lines start 8 x scale inside, one line step x scale apart, at size 24.
    auto first = label("Hello there.", {121, 73}, 24, 0x7f000000, 49);
    auto second = label("Aim", {121, 73 + 2 * lineStep()}, 24, 0x7f000000, 49);
    ASSERT_EQ(glyphs().size(), first.size() + second.size());
    expectSameGlyphs(glyphs(), 0, first);
    expectSameGlyphs(glyphs(), first.size(), second);
}

TEST_F(ComicQueue, EmptyTextStillGetsItsFrame) {
    ComicCaption caption;
    caption.setTextWithBreaks("");
    caption.render(renderer, Affine2(), {0, 0}, 1, 1);
    ASSERT_EQ(frame().size(), 9u);
    // The inner width is 0 but one line of height remains, so the last corner sits at (8, 22.4).
    EXPECT_EQ(frame()[8].transform.getTranslation(), Vector2(8, 8 + lineStep()));
    EXPECT_TRUE(glyphs().empty());
}

TEST_F(ComicQueue, BubblePiecesSitAroundTheTextAboveTheSpeaker) {
    struct Case {
        char const* text;
        float scale;
        float textWidth; // the widest line
        int lines;
    } const cases[] = {
        {"Hi", 1, width("Hi"), 1}, // narrower than the tail: 51 wide
        {"Those freaks came here|to have a party.", 1,
         std::max(width("Those freaks came here"), width("to have a party.")), 2},
        {"A|", 2, width("A"), 2},
    };
    // These two checks keep the cases meaningful if the font changes: the first text must be
    // narrower than the 51-unit minimum and the second wider.
    ASSERT_LT(cases[0].textWidth, 51.0f);
    ASSERT_GT(cases[1].textWidth, 51.0f);
    Vector2 const speaker = {300, 400};
    for (Case const& c : cases) {
        SetUp();
        ComicBubble bubble;
        bubble.setTextWithBreaks(c.text);
        bubble.render(renderer, Affine2(), speaker, c.scale, 1);
        float const s = c.scale;
        float const w = std::max(c.textWidth, 51.0f);
        float const h = float(c.lines) * lineStep();
        // The origin is the bottom left of the text area, 14 right of the speaker and 73 above,
        // both scaled. Further lines extend the bubble upwards from there: at scale 2 the origin
        // is (328, 254) however many lines there are.
        float const ox = speaker.x + 14 * s;
        float const oy = speaker.y - 73 * s;
        // Pieces are listed in drawing order. A stretched piece's factor is the length to cover
        // divided by the length of its picture: 24 for the fill and top, 16 for the sides, 8 for
        // the bottom. The bottom piece covers only what lies beyond the first 51 units, so for
        // "Hi" its factor is 0, yet it is still queued.
        struct Piece {
            Slice const* slice;
            Vector2 at;
            Vector2 factors;
        } const want[10] = {
            {&bubble_out_frame_0, {ox, oy}, {s, s}},
            {&bubble_inside_frame_0, {ox, oy - h * s}, {w * s / 24, h * s / 24}},
            {&bubble_bottom_frame_0, {ox + 51 * s, oy}, {(w - 51) * s / 8, s}},
            {&bubble_left_bottom_frame_0, {ox - 24 * s, oy}, {s, s}},
            {&bubble_left_frame_0, {ox - 24 * s, oy - h * s}, {s, h * s / 16}},
            {&bubble_left_top_frame_0, {ox - 24 * s, oy - (h + 24) * s}, {s, s}},
            {&bubble_top_frame_0, {ox, oy - (h + 24) * s}, {w * s / 24, s}},
            {&bubble_right_top_frame_0, {ox + w * s, oy - (h + 24) * s}, {s, s}},
            {&bubble_right_frame_0, {ox + w * s, oy - h * s}, {s, h * s / 16}},
            {&bubble_right_bottom_frame_0, {ox + w * s, oy}, {s, s}},
        };
        ASSERT_EQ(frame().size(), 10u) << c.text;
        for (size_t i = 0; i < 10; ++i) {
            Sprite const& got = frame()[i];
            EXPECT_EQ(got.slice, want[i].slice) << c.text << " piece " << i;
            EXPECT_FLOAT_EQ(got.transform.getTranslation().x, want[i].at.x) << c.text << " piece " << i;
            EXPECT_FLOAT_EQ(got.transform.getTranslation().y, want[i].at.y) << c.text << " piece " << i;
            EXPECT_FLOAT_EQ(got.transform.getScale().x, want[i].factors.x) << c.text << " piece " << i;
            EXPECT_FLOAT_EQ(got.transform.getScale().y, want[i].factors.y) << c.text << " piece " << i;
            EXPECT_EQ(got.layer, 33);
            EXPECT_EQ(got.anchor, Left | Top);
        }
        // The first line starts at the top left of the inner area, one layer above the frame.
        auto first = label(bubble.lines[0], {ox, oy - h * s}, 12 * s, 0xff000000, 34);
        expectSameGlyphs(glyphs(), 0, first);
    }
}

TEST_F(ComicQueue, AlphaBecomesTheTopByteOfFrameAndText) {
    struct Case {
        float alpha;
        uint32_t byte;
    } const cases[] = {{1, 0xff}, {0.5f, 0x7f}, {0.999f, 0xfe}, {0, 0}};
    for (Case const& c : cases) {
        SetUp();
        ComicBubble bubble;
        bubble.setTextWithBreaks("Shiny!");
        bubble.render(renderer, Affine2(), {0, 0}, 1, c.alpha);
        ASSERT_FALSE(frame().empty());
        ASSERT_FALSE(glyphs().empty());
        EXPECT_EQ(frame()[0].color, (c.byte << 24) | 0xffffffu) << c.alpha;
        EXPECT_EQ(glyphs()[0].color, c.byte << 24) << c.alpha;
    }
}

TEST_F(ComicQueue, APieceTheRendererLacksIsSkippedAlone) {
    // Entry 2 is the bottom piece, in the same order as the pieces of the test above.
    Slice const* kept = renderer.bubbleSet[2];
    renderer.bubbleSet[2] = nullptr;
    ComicBubble bubble;
    bubble.setTextWithBreaks("Shiny!");
    bubble.render(renderer, Affine2(), {0, 0}, 1, 1);
    // The piece is put back before the checks, so a failing one cannot leave the renderer without
    // it.
    renderer.bubbleSet[2] = kept;
    EXPECT_EQ(frame().size(), 9u);
    EXPECT_TRUE(std::none_of(frame().begin(), frame().end(),
                             [](Sprite const& s) { return s.slice == &bubble_bottom_frame_0; }));
    EXPECT_FALSE(glyphs().empty());
}

TEST_F(ComicQueue, CaptionFrameStretchesItsEdgesAndFillOverTheInnerSize) {
    // Inner size (40, 12) at scale 2 from (100, 50), under a transform that moves by (5, 7).
    ComicCaption::renderBox(renderer, Affine2().translated(5, 7), {100, 50}, {40, 12}, 2, 1);
    struct Piece {
        Slice const* slice;
        Vector2 corner;
        Vector2 factors;
    } const want[9] = {
        {&caption_left_top_frame_0, {105, 57}, {2, 2}},     {&caption_top_frame_0, {121, 57}, {10, 2}},
        {&caption_right_top_frame_0, {201, 57}, {2, 2}},    {&caption_left_frame_0, {105, 73}, {2, 6}},
        {&caption_inside_frame_0, {121, 73}, {10, 3}},      {&caption_right_frame_0, {201, 73}, {2, 6}},
        {&caption_left_bottom_frame_0, {105, 97}, {2, 2}},  {&caption_bottom_frame_0, {121, 97}, {10, 2}},
        {&caption_right_bottom_frame_0, {201, 97}, {2, 2}},
    };
    ASSERT_EQ(frame().size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        Sprite const& got = frame()[i];
        EXPECT_EQ(got.slice, want[i].slice) << "piece " << i;
        Vector2 const corner = got.transform.getTranslation();
        Vector2 const factors = got.transform.getScale();
        // Exact comparison works here because the sums involve only small whole numbers, which a
        // float holds without rounding.
        EXPECT_TRUE(corner == want[i].corner && factors == want[i].factors)
            << "piece " << i << " at " << corner.x << ", " << corner.y << " scaled " << factors.x << ", " << factors.y;
        EXPECT_EQ(got.anchor, Left | Top) << "piece " << i;
    }
}
