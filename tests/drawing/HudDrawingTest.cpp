/*
 * Calls single drawing routines of the renderer with made-up inputs and reads back the sprites
 * they queue, with no game world running. Each test works out position, scale, layer and color
 * from its inputs, so a layout number changed in the renderer has to change here too. Pictures and
 * glyphs wait in separate queues, the engine's and the comic font's, and both have to be emptied
 * between drawings that contain text. Where a figure has a shadow the order counts: the figure is
 * read as the first sprite and the shadow as the second.
 */
#include "game/effects/FX.h"
#include "game/render/Animations.h"
#include "game/scenes/ComicCaption.h"
#include "tests/scenes/ComicFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Alpha is the top byte, as the color >> 24 checks below rely on; the three color bytes are zero.
constexpr uint32_t OpaqueBlack = 0xff000000;

struct HudDrawing : ComicQueue {
    // The sprites queued at one layer, in queue order.
    std::vector<Sprite> at(Layer layer) const {
        // Returns copies, so a result stays valid after the queue is emptied. The grenade counter
        // test needs that: it holds on to the box while the queue is reused for the box it
        // expects.
        std::vector<Sprite> found;
        for (Sprite const& s : frame())
            if (s.layer == layer)
                found.push_back(s);
        return found;
    }
};

}

TEST_F(HudDrawing, GrenadeCounterIsACaptionWithABlackIconAndTheCount) {
    Slice const& icon = *renderer.grenadeIcon;
    ASSERT_GT(icon.sourceHeight, 0);
    // One factor for both directions keeps the icon's proportions: a picture 44 tall and 60 wide
    // would get k = 0.5 and a width of 30. The assertion above keeps the division from meeting
    // zero.
    float k = 22.0f / float(icon.sourceHeight);
    float iconWidth = float(icon.sourceWidth) * k;
    float textHeight = engine.fontComic.height(12);
    // The taller of text and icon sets the height, and the shorter one is centred in it. With text
    // 16 tall the box is 22, the icon sits flush and the text starts 3 lower.
    float boxHeight = std::max(textHeight, 22.0f);
    for (int count : {0, 3, 12}) {
        SCOPED_TRACE(count);
        std::string text = std::to_string(count);
        engine.sprites.passes[0].sprites.clear();
        engine.fontComic.sprites.passes[0].sprites.clear();
        renderer.renderGrenadeCount(count);

        // The caption box in the top-left corner holds the icon, a gap of 5 and the number.
        std::vector<Sprite> box = at(48);
        // The expected box is drawn by the caption routine itself, with the size the counter
        // should have asked for, so this compares the placing and size of the box and not how a
        // caption looks.
        engine.sprites.passes[0].sprites.clear();
        ComicCaption::renderBox(renderer, Affine2(), {16, 16}, {5 + iconWidth + width(text), boxHeight}, 1.0f, 1.0f);
        std::vector<Sprite> wantBox = frame();
        ASSERT_EQ(box.size(), wantBox.size());
        for (size_t i = 0; i < box.size(); ++i) {
            EXPECT_EQ(box[i].slice, wantBox[i].slice) << i;
            EXPECT_EQ(box[i].transform.getTranslation(), wantBox[i].transform.getTranslation()) << i;
            EXPECT_EQ(box[i].transform.getScale(), wantBox[i].transform.getScale()) << i;
        }
        // The comparison box has taken the place of the counter's sprites and both queues must
        // start clean, so the counter is drawn again before its icon and digits are read.
        engine.sprites.passes[0].sprites.clear();
        engine.fontComic.sprites.passes[0].sprites.clear();
        renderer.renderGrenadeCount(count);

        // Only the icon is expected here: the digits are queued with the font's own sprites and
        // are read through glyphs().
        std::vector<Sprite> hud = at(49);
        ASSERT_EQ(hud.size(), 1u);
        EXPECT_EQ(hud[0].slice, &icon);
        EXPECT_EQ(hud[0].color, OpaqueBlack);
        EXPECT_EQ(hud[0].anchor, Left | Top);
        // The content starts 8 units inside the box corner at 16. The second term is 0 unless the
        // text is taller than the icon: text 30 tall would lower the icon by 4.
        EXPECT_EQ(hud[0].transform.getTranslation(), (Vector2{24, 24 + (boxHeight - 22) / 2}));
        EXPECT_FLOAT_EQ(hud[0].transform.getScale().x, k);
        EXPECT_FLOAT_EQ(hud[0].transform.getScale().y, k);
        // The icon is 22 units tall whatever the picture's size.
        EXPECT_FLOAT_EQ(float(icon.sourceHeight) * hud[0].transform.getScale().y, 22.0f);

        // Starts past the icon and the gap of 5, the same sum that went into the box width, so the
        // number ends where the content area ends.
        Vector2 textAt{24 + iconWidth + 5, 24 + (boxHeight - textHeight) / 2};
        std::vector<Sprite> want = label(text, textAt, 12, OpaqueBlack, 49);
        EXPECT_EQ(glyphs().size(), want.size());
        expectSameGlyphs(glyphs(), 0, want);
    }
}

TEST_F(HudDrawing, RankBadgeSitsCentredSeventyUnitsPerScaleAboveTheFeet) {
    ASSERT_EQ(renderer.rankBadges.size(), 7u);
    struct Case {
        uint8_t rank;
        float scale;
    } const cases[] = {{0, 1.0f}, {2, 1.0f}, {6, 1.0f}, {3, 2.0f}, {1, 0.5f}};
    Vector2 feet{300, 400};
    for (Case const& c : cases) {
        SCOPED_TRACE(int(c.rank));
        engine.sprites.passes[0].sprites.clear();
        // The shift by (-100, -50) turns feet at (300, 400) into (200, 350), the numbers expected
        // below. It also shows that the view is applied to the position while the badge's scale
        // depends on c.scale alone.
        renderer.drawRank(Affine2().translated(-100, -50), feet, c.rank, c.scale);
        ASSERT_EQ(frame().size(), 1u);
        Sprite const& s = frame()[0];
        Slice const* badge = renderer.rankBadges[c.rank];
        EXPECT_EQ(s.slice, badge);
        EXPECT_EQ(s.layer, 29);
        EXPECT_EQ(s.color, 0xffffffffu);
        EXPECT_EQ(s.anchor, Left | Top);
        // For rank 3 at scale 2 the badge is shown at 1.4 and its top lies 140 above the feet, at
        // y = 210.
        float shown = 0.7f * c.scale;
        Vector2 t = s.transform.getTranslation();
        // The sprite is anchored at its left edge, so centring means starting half the shown width
        // to the left of the feet.
        EXPECT_NEAR(t.x, 200 - shown * float(badge->sourceWidth) / 2, 1e-3);
        EXPECT_NEAR(t.y, 350 - 70 * c.scale, 1e-3);
        EXPECT_NEAR(s.transform.getScale().x, shown, 1e-6);
        EXPECT_NEAR(s.transform.getScale().y, shown, 1e-6);
        // Centred: the badge's middle column is right above the feet.
        EXPECT_NEAR(s.transform.apply({float(badge->sourceWidth) / 2, 0}).x, 200, 1e-3);
    }
    // Ranks index a table of seven badges, so 6 is the last valid one. 7 is the first beyond the
    // end and 255 the largest a uint8_t holds; such ranks must queue nothing and not read past the
    // table.
    for (uint8_t rank : {7, 8, 255}) {
        engine.sprites.passes[0].sprites.clear();
        renderer.drawRank(Affine2(), feet, rank, 1.0f);
        EXPECT_TRUE(frame().empty()) << int(rank);
    }
}

TEST_F(HudDrawing, GrenadeFliesAboveItsShadowWhichFadesAtTheTopOfTheArc) {
    auto const& frames = Animations::grenade.tracks.at(0).frames;
    // The cases look up frame 3 and frame 1 after a wrap, so the track has to be long enough for
    // them to be different pictures.
    ASSERT_GT(frames.size(), 4u);
    Renderer::ShadowBlob const& blob = renderer.shadowBlobs[10];
    ASSERT_NE(blob.slice, nullptr);
    // The frame is the whole part of time * 15, wrapped at the track's length: 0.21 s gives 3.15
    // and so frame 3. With N frames, (N + 1) / 15 + 0.01 s gives N + 1.15, which wraps to 1; the
    // extra 0.01 keeps rounding from landing one frame early. Shadow alpha is 255 * (1 - arc / 2)
    // cut to a whole number, so an arc of 0.5 gives 191.25 and 191.
    struct Case {
        float arc, time;
        size_t frame;
        Layer layer;
        uint32_t shadowAlpha;
    } const cases[] = {
        {0.0f, 0.3f, 0, 16, 255},                                  // on the ground: frame 0 whatever the time
        {1.0f, 0.0f, 0, 20, 127},                                  // top of the arc: half the shadow
        {1.0f, 0.21f, 3, 20, 127},                                 // 15 frames a second in the air
        {0.5f, 0.0f, 0, 20, 191},                                  // 1 - 0.5 / 2
        {0.5f, float(frames.size() + 1) / 15 + 0.01f, 1, 20, 191}, // loops through the track
    };
    Vector2 p{300, 300};
    float height = 50;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.arc);
        SCOPED_TRACE(c.time);
        engine.sprites.passes[0].sprites.clear();
        renderer.drawGrenade(Affine2(), p, c.arc, height, c.time);
        ASSERT_EQ(frame().size(), 2u);
        Sprite const& grenade = frame()[0];
        EXPECT_EQ(grenade.slice, frames[c.frame].slice);
        EXPECT_EQ(grenade.layer, c.layer);
        EXPECT_EQ(grenade.anchor, CenterX | CenterY);
        EXPECT_EQ(grenade.color, 0xffffffffu);
        // Only the picture is lifted: at arc 0.5 and height 50 it is drawn at y = 275, while the
        // shadow stays at 300.
        EXPECT_EQ(grenade.transform.getTranslation(), (Vector2{300, 300 - c.arc * height}));
        Sprite const& shadow = frame()[1];
        EXPECT_EQ(shadow.slice, blob.slice);
        EXPECT_EQ(shadow.layer, 12);
        EXPECT_EQ(shadow.color >> 24, c.shadowAlpha);
        EXPECT_EQ(shadow.transform.getTranslation(), p);
        EXPECT_EQ(shadow.transform.getScale(), blob.scale);
    }
}

TEST_F(HudDrawing, ScreenFlashCoversTheScreenAndFadesFromFortyPercent) {
    struct Case {
        double age;
        uint32_t alpha;
    } const cases[] = {
        {0.0, 102}, // trunc(0.4 * 255)
        {0.2, 12},  // 0.4 * 0.5^3
        {0.4, 0},   // queued even when spent
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.age);
        engine.sprites.passes[0].sprites.clear();
        FX flash;
        flash.kind = FXKind::Flash;
        flash.start = 10.0;
        flash.position = {5000, 5000}; // screen space: the record's place does not matter
        // The view is shifted far away as well, and the flash must still land at the middle of the
        // 800 by 600 screen, (400, 300).
        renderer.renderFX({flash}, 10.0 + c.age, Affine2().translated(-1000, -1000), {800, 600});
        ASSERT_EQ(frame().size(), 1u);
        Sprite const& s = frame()[0];
        EXPECT_EQ(s.slice, renderer.whiteSquare);
        EXPECT_EQ(s.layer, 32);
        EXPECT_EQ(s.anchor, CenterX | CenterY);
        EXPECT_EQ(s.color & 0xffffffu, 0xffffffu);
        EXPECT_EQ(s.color >> 24, c.alpha);
        EXPECT_EQ(s.transform.getTranslation(), (Vector2{400, 300}));
        // A tenth of the screen's size in each direction, so the flash follows the screen if that
        // changes.
        EXPECT_EQ(s.transform.getScale(), (Vector2{80, 60}));
    }
}

TEST_F(HudDrawing, RecruitShowsItsMovesAnimationAndAShadowOnlyOnDryLand) {
    // The flags are not exclusive: a swimmer is wading too, and swimming then picks the animation.
    // The shadow goes away whenever wading is set.
    struct Case {
        std::string what;
        bool still, wading, swimming, moving;
        Animation const* animation; // null for the still figure
        bool shadow;
    } const cases[] = {
        {"standing", false, false, false, false, &Animations::recruitStand, true},
        {"walking", false, false, false, true, &Animations::recruitWalk, true},
        {"wading", false, true, false, true, &Animations::recruitWade, false},
        {"standing in the shallows", false, true, false, false, &Animations::recruitWadeStand, false},
        {"swimming", false, true, true, true, &Animations::recruitSwim, false},
        {"still figure", true, false, false, false, nullptr, true},
    };
    float const angle = 3.14159265f / 2; // a quarter turn: direction 4 of 16, 2 of 8
    Renderer::ShadowBlob const& blob = renderer.shadowBlobs[0];
    ASSERT_NE(blob.slice, nullptr);
    Vector2 feet{250, 300};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        engine.sprites.passes[0].sprites.clear();
        Renderer::Recruit r;
        r.position = feet;
        r.still = c.still;
        r.wading = c.wading;
        r.swimming = c.swimming;
        r.moving = c.moving;
        r.angle = angle;
        // Frame 2.5 must show frame 2, the whole part; in a track of two frames it wraps to frame
        // 0.
        r.frame = 2.5f;
        renderer.renderRecruit(Affine2(), r);
        ASSERT_EQ(frame().size(), c.shadow ? 2u : 1u);
        Sprite const& body = frame()[0];
        EXPECT_EQ(body.layer, 16);
        EXPECT_EQ(body.color, 0xffffffffu);
        EXPECT_EQ(body.transform.getTranslation(), feet);
        if (c.animation) {
            Animation const& a = *c.animation;
            // An animation has 16 or 8 directions or, failing those, a single track. The same
            // quarter turn is therefore track 4, 2 or 0.
            size_t track = a.directions == 16 ? 4 : a.directions == 8 ? 2 : 0;
            auto const& frames = a.tracks.at(track).frames;
            EXPECT_EQ(body.slice, frames.at(2 % frames.size()).slice);
            EXPECT_EQ(body.transform.getScale(), (Vector2{a.scale, a.scale}));
        } else {
            EXPECT_EQ(body.slice, renderer.stillRecruit);
            EXPECT_NEAR(body.transform.getScale().x, 0.85f, 1e-6);
        }
        if (c.shadow) {
            Sprite const& shadow = frame()[1];
            EXPECT_EQ(shadow.slice, blob.slice);
            EXPECT_EQ(shadow.layer, 12);
            EXPECT_EQ(shadow.color, 0xffffffffu);
            EXPECT_EQ(shadow.transform.getTranslation(), feet);
            EXPECT_EQ(shadow.transform.getScale(), blob.scale);
        }
    }
}
