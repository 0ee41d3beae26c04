// The sprite manager: layers and runs drawn in order, sprites before packets
// before runs, the hold flags, uv flags, offset groups, sprites from picture
// files with their flags visible in the picture, and the limits refused
// instead of overrun.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "shell/graphics/sprites/palette_helpers.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/tests/graphics_test_support.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/util/singleton.h"
#include "tools/testdisc/aim_writer.h"
#include "tools/testdisc/disc_graphics.h"
#include "tools/testdisc/le_bytes.h"

namespace {

using namespace gtest_support;

// Opaque colours that survive the 5551 target unchanged.
constexpr uint32_t kColours[] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF, 0xFF00FFFF, 0xFFFF00FF};

// Blending is switched off because the header defaults to alpha blend, and the tests compare exact
// colours.
SprRectFlat flat(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
    SprRectFlat r{};
    r.head = spr_header(kSprRectFlat, -1);
    r.head.blend = kSprBlendOff;
    r.x = x, r.y = y, r.w = w, r.h = h;
    r.color = colour;
    return r;
}

// Appends one run of flat rectangles to a layer.
void add_run(CSpriteMng& m, int32_t layer, const std::vector<SprRectFlat>& records) {
    // Records must lie back to back from the cursor. The end passed on is one past the last
    // record, and SetPrimBuffer moves the cursor behind it, so the next call continues there.
    auto* at = static_cast<SprRectFlat*>(m.GetPrimCursor());
    for (size_t i = 0; i < records.size(); ++i) at[i] = records[i];
    m.SetPrimBuffer(&layer, at + records.size(), static_cast<int32_t>(records.size()));
}

// Rectangles k = 0, 1, ... start at x = 10k and all end at x = 100, so the
// stripe [10k, 10k + 10) shows rectangle k only if k was drawn after every
// rectangle before it: the picture spells the drawing order.
SprRectFlat order_rect(int k) { return flat(10 * k, 0, 100 - 10 * k, 10, kColours[k]); }
void expect_order(int count) {
    // Each stripe is sampled in its middle. At x = 15 both rectangle 0 (from 0) and rectangle 1
    // (from 10) cover the pixel, so colour 1 there proves that 1 was drawn later.
    for (int k = 0; k < count; ++k) EXPECT_EQ(pixel(10 * k + 5, 5), kColours[k]) << "stripe " << k;
}

// The manager's reference is taken inside the pack's scope and dropped before it closes. The body
// starts with a target already begun and only has to fill and draw.
void run_drawing(const std::function<void(CSpriteMng&)>& body) {
    with_pack({}, [&] {
        CSharedRef<CSpriteMng> m;
        begin_target();
        body(*m);
    });
}

TEST(SpriteManager, RunsDrawByLayerThenInLinkOrder) {
    run_drawing([](CSpriteMng& m) {
        // Linked: layer 3 (drawn 2nd), layer 3 (3rd), layer 1 (1st), layer 3 (4th).
        add_run(m, 3, {order_rect(1)});
        // Two runs on the same layer show that link order is kept within a layer; the run on layer
        // 1, linked after them, shows that the layer counts first.
        add_run(m, 3, {order_rect(2)});
        add_run(m, 1, {order_rect(0)});
        add_run(m, 3, {order_rect(3)});
        // Tags count runs, not records or layers.
        EXPECT_EQ(m.TagCount(), 4);
        m.DrawAll();
        expect_order(4);
        m.ResetTags();
        EXPECT_EQ(m.TagCount(), 0);
        // An empty buffer still begins with one link word, the one the first run is linked
        // through, so the cursor starts just behind it.
        EXPECT_EQ(static_cast<uint8_t*>(m.GetPrimCursor()), m.Buffer() + sizeof(SprLinkWord));
    });
}

TEST(SpriteManager, WithinALayerSpritesThenPacketsThenRuns) {
    // Each row is one setting of the three hold flags: none held, runs held, sprites held.
    const struct { uint8_t hold_sprites, hold_packets, hold_tags; } holds[] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    for (const auto& h : holds) {
        SCOPED_TRACE(std::to_string(h.hold_sprites) + std::to_string(h.hold_packets) + std::to_string(h.hold_tags));
        run_drawing([&](CSpriteMng& m) {
            CSprSprite* s = m.Sprite(0);
            // Setting the layer by hand takes sprite 0 without a picture or a texture.
            s->layer = 5;
            s->hidden = 1;
            s->prim.head = spr_header(kSprRectFlat, -1);
            // The flat record fits in the sprite's textured one, being the same up to the colour
            // and lacking only the uvs. The type in its header decides how it is drawn.
            auto* fs = reinterpret_cast<SprRectFlat*>(&s->prim);
            *fs = order_rect(0);
            void* block = nullptr;
            // Index 0 is expected in every round, which relies on ReleaseAllObjects at the end of
            // the one before.
            ASSERT_EQ(m.CreatePacket(5, &block, sizeof(SprRectFlat)), 0);
            *static_cast<SprRectFlat*>(block) = order_rect(1);
            add_run(m, 5, {order_rect(2)});
            m.DrawAll();  // hidden sprite: stripe 0 stays empty
            EXPECT_EQ(pixel(5, 5), 0u);
            // A new target removes the first picture. The run is still linked, because DrawAll
            // does not empty the buffer, so the second DrawAll draws it again.
            begin_target();
            s->hidden = 0;
            m.hold_sprites = h.hold_sprites, m.hold_packets = h.hold_packets, m.hold_tags = h.hold_tags;
            m.DrawAll();
            // Only the sprite's rectangle reaches x below 10, so holding sprites leaves this
            // stripe empty.
            EXPECT_EQ(pixel(5, 5), h.hold_sprites ? 0u : kColours[0]);
            EXPECT_EQ(pixel(15, 5), kColours[1]);
            // With runs held, the packet's rectangle, which spans x 10 to 100, shows through where
            // rectangle 2 would have covered it.
            EXPECT_EQ(pixel(25, 5), h.hold_tags ? kColours[1] : kColours[2]);
            m.ReleaseAllObjects();
        });
    }
}

TEST(SpriteManager, UvFlagsMirrorThenTurn) {
    // The coordinates serve as names for the four corners, so each expected row says which
    // original corner ends up at top-left, top-right, bottom-left and bottom-right.
    const SprUv A{0, 0}, B{1, 0}, C{0, 1}, D{1, 1};
    auto same = [](SprUv a, SprUv b) { return a.u == b.u && a.v == b.v; };
    const struct { uint8_t flags; SprUv want[4]; } cases[] = {
        {0, {A, B, C, D}},
        {kUvMirrorX, {B, A, D, C}},
        {kUvMirrorY, {C, D, A, B}},
        {kUvMirrorX | kUvMirrorY, {B, A, D, C}},  // bit 1 only without bit 0
        {kUvTurnRight, {C, A, D, B}},
        {kUvTurnHalf, {D, C, B, A}},
        {kUvTurnLeft, {B, D, A, C}},
        {kUvTurnRight | kUvTurnLeft, {C, A, D, B}},
        {kUvMirrorX | kUvTurnRight, {D, B, C, A}},  // mirrored first, then turned
    };
    for (const auto& c : cases) {
        SprUv uv[4] = {A, B, C, D};
        // The function works in place, so every case starts from a fresh set of corners.
        spr_apply_uv_flags(c.flags, uv);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(same(uv[i], c.want[i])) << int(c.flags) << " corner " << i;
    }
}

TEST(SpriteManager, GroupOffsetsMoveQuadsInPlaceAndIgnoreZ) {
    run_drawing([](CSpriteMng& m) {
        // Three groups are made so that the quad can use index 2, which a lookup stuck at group 0
        // would fail.
        for (int i = 0; i < 3; ++i) ASSERT_EQ(m.CreateGroup(), i);
        CSprGroup* g = m.Group(2);
        g->x = 10, g->y = 20, g->z = 30;
        auto* q = static_cast<SprQuadFlat*>(m.GetPrimCursor());
        q->head = spr_header(kSprQuadFlat, -1);
        q->head.group = 2;
        q->head.blend = kSprBlendOff;
        q->v[0] = {0, 0, 5}, q->v[1] = {8, 0, 5}, q->v[2] = {0, 8, 5}, q->v[3] = {8, 8, 5};
        q->color = kColours[1];
        const int32_t layer = 0;
        m.SetPrimBuffer(&layer, q + 1, 1);
        m.DrawAll();
        // The 8 x 8 quad at the origin moves by (10, 20) and covers x 10 to 18 and y 20 to 28. Its
        // old place stays empty.
        EXPECT_EQ(pixel(14, 24), kColours[1]);
        EXPECT_EQ(pixel(4, 4), 0u);
        // The offset is written into the record itself: 0 + 10 for x and 8 + 20 = 28 for y, while
        // z stays 5 although the group has z 30. Drawing the same record again would start from
        // the moved values.
        EXPECT_EQ(q->v[0].x, 10.0f);
        EXPECT_EQ(q->v[3].y, 28.0f);
        EXPECT_EQ(q->v[0].z, 5.0f);
        // A group number that names no group moves nothing.
        begin_target();
        SprRectFlat r = flat(0, 0, 4, 4, kColours[0]);
        // Groups end at 254, so 300 is out of range and the rectangle must be drawn where it
        // stands.
        r.head.group = 300;
        m.DrawPrim(reinterpret_cast<uint8_t*>(&r));
        EXPECT_EQ(pixel(1, 1), kColours[0]);
        m.ReleaseGroup(kSprGroups);
        // With all groups released, the search finds index 0 first again.
        EXPECT_EQ(m.CreateGroup(), 0);
    });
}

// A 16 x 8 picture, left half red, right half blue, placed at (100, 50).
std::vector<uint8_t> half_picture() {
    testdisc::AimDesc d;
    d.format = testdisc::AimFormat::k8888;
    d.width = 16, d.height = 8;
    std::vector<uint32_t> px(16 * 8);
    // Columns 0 to 7 are red and 8 to 15 blue, so a mirror or a turn shows up as a change of
    // colour at a fixed pixel.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) px[y * 16 + x] = x < 8 ? kColours[0] : kColours[2];
    d.data = testdisc::pack_pixels(d.format, px);
    return testdisc::bg_picture(100, 50, 16, 8, testdisc::build_aim(d));
}

TEST(SpriteManager, PictureSpritesShowTheirFlags) {
    const std::vector<uint8_t> pic = half_picture();
    with_pack({{"DATA/TEST/HALF.BG", pic}}, [&] {
        CSharedRef<CSpriteMng> m;
        const int32_t s = m->CreateSprite("DATA/TEST/HALF.BG", 0);
        ASSERT_EQ(s, 0);
        CSprSprite* sp = m->Sprite(s);
        EXPECT_EQ(sp->layer, 2);
        // Nearest filtering keeps red and blue from mixing, so exact colours can be compared.
        sp->prim.head.min_filter = sp->prim.head.mag_filter = kSprFilterNearest;
        begin_target();
        m->DrawAll();
        // The picture covers x 100 to 115: pixel 102 is column 2, red, and pixel 113 is column 13,
        // blue.
        EXPECT_EQ(pixel(102, 52), kColours[0]);
        EXPECT_EQ(pixel(113, 52), kColours[2]);
        begin_target();
        // Changing the sprite's own record is enough; the next DrawAll shows it without the sprite
        // being made again.
        sp->prim.head.uv_flags = kUvMirrorX;
        m->DrawAll();
        EXPECT_EQ(pixel(102, 52), kColours[2]);
        EXPECT_EQ(pixel(113, 52), kColours[0]);

        // The rotated display: placed at rotate(100, 58) = (422, 100), 8 x 16,
        // the picture's left edge along the top.
        const int32_t r = m->CreateSpriteFromMemory(pic.data(), pic.size(), 1);
        // Sprite 0 is still taken, hidden or not, so the second picture gets index 1.
        ASSERT_EQ(r, 1);
        sp->hidden = 1;
        CSprSprite* rp = m->Sprite(r);
        EXPECT_EQ(rp->prim.x, 422);
        EXPECT_EQ(rp->prim.y, 100);
        EXPECT_EQ(rp->prim.w, 8);
        EXPECT_EQ(rp->prim.h, 16);
        rp->prim.head.min_filter = rp->prim.head.mag_filter = kSprFilterNearest;
        begin_target();
        m->DrawAll();
        // Picture columns now run downwards from y = 100: y 103 is column 3, red, and y 113 is
        // column 13, blue.
        EXPECT_EQ(pixel(425, 103), kColours[0]);
        EXPECT_EQ(pixel(425, 113), kColours[2]);

        // The texture slot is noted before the release so that its state can be looked up
        // afterwards.
        const int32_t slot = rp->prim.head.texture;
        m->ReleaseSprite(kSprSprites);
        EXPECT_EQ(m->Sprite(r)->layer, -1);
        EXPECT_EQ(m->Sprite(r)->rotation_mode, 2);
        // Format -1 marks a free texture slot, so this shows that the sprite gave its texture
        // back.
        EXPECT_EQ(CSharedInstance<CTextureMng>::Existing()->Slot(slot)->format, -1);
    });
}

TEST(SpriteManager, SpriteCreationFailsWithoutTakingAnything) {
    std::vector<uint8_t> damaged = half_picture();
    // The header stays whole and only the image loses its last 100 bytes, so the failure has to
    // come from the image load and not from the 8-byte check.
    damaged.resize(damaged.size() - 100);
    const std::vector<uint8_t> pic = half_picture();
    with_pack({{"DATA/TEST/HALF.BG", pic}, {"DATA/TEST/BAD.BG", damaged}}, [&] {
        CSharedRef<CSpriteMng> m;
        CTextureMng* tm = CSharedInstance<CTextureMng>::Existing();
        EXPECT_EQ(m->CreateSprite("DATA/TEST/NONE.BG", 0), -1);
        EXPECT_EQ(m->CreateSprite("DATA/TEST/BAD.BG", 0), -1);
        EXPECT_EQ(m->CreateSpriteFromMemory(damaged.data(), damaged.size(), 0), -1);
        EXPECT_EQ(tm->Slot(10)->format, -1);
        // Writing the layers fills the table without loading 48 textures.
        for (int32_t i = 0; i < kSprSprites; ++i) m->Sprite(i)->layer = 4;
        EXPECT_EQ(m->CreateSprite("DATA/TEST/HALF.BG", 0), -1);
        EXPECT_EQ(tm->Slot(10)->format, -1);
        // The layers are put back by hand as well, not through ReleaseSprite, because these slots
        // never owned a texture.
        for (int32_t i = 0; i < kSprSprites; ++i) m->Sprite(i)->layer = -1;
        // The caller may pass null for the block pointer when it does not need the address.
        for (int32_t i = 0; i < kSprPackets; ++i) ASSERT_EQ(m->CreatePacket(0, nullptr, 16), i);
        EXPECT_EQ(m->CreatePacket(0, nullptr, 16), -1);
        m->ReleasePacket(7);
        // The freed slot is the only one left, so the new packet must land in it.
        EXPECT_EQ(m->CreatePacket(0, nullptr, 16), 7);
        m->ReleasePacket(kSprPackets);
        for (int32_t i = 0; i < kSprGroups; ++i) ASSERT_EQ(m->CreateGroup(), i);
        EXPECT_EQ(m->CreateGroup(), -1);
    });
}

TEST(SpriteManager, LimitsAreRefusedInsteadOfOverrun) {
    run_drawing([](CSpriteMng& m) {
        // A run that would leave the buffer is not linked; the cursor stays.
        void* cursor = m.GetPrimCursor();
        // Layers run from 0 to 10, so 11 is the first number outside.
        const int32_t layer = 0, bad_layer = 11;
        // A run that ends exactly at the buffer's end leaves no room for the link word that has to
        // follow it.
        m.SetPrimBuffer(&layer, m.Buffer() + kSprPrimBufferSize, 1);
        EXPECT_EQ(m.GetPrimCursor(), cursor);
        EXPECT_EQ(m.TagCount(), 0);
        // The end is valid this time, so the layer alone causes the refusal.
        m.SetPrimBuffer(&bad_layer, static_cast<uint8_t*>(cursor) + sizeof(SprRectFlat), 1);
        EXPECT_EQ(m.TagCount(), 0);
        // 256 runs a frame; the 257th is refused.
        for (int i = 0; i < kSprTags; ++i) add_run(m, 0, {flat(0, 0, 1, 1, kColours[0])});
        EXPECT_EQ(m.TagCount(), kSprTags);
        cursor = m.GetPrimCursor();
        // The record is written behind the cursor but not linked, so it is not drawn and the next
        // writer overwrites it.
        add_run(m, 0, {flat(0, 0, 1, 1, kColours[0])});
        EXPECT_EQ(m.TagCount(), kSprTags);
        EXPECT_EQ(m.GetPrimCursor(), cursor);
        m.ResetTags();
        // An unknown record type ends its run: nothing after it is drawn.
        auto* at = static_cast<SprRectFlat*>(m.GetPrimCursor());
        at[0] = order_rect(0);
        at[1] = order_rect(1);
        // Type 9 has no known size, so the walk cannot tell where the record after it begins.
        at[1].head.type = 9;
        at[2] = order_rect(2);
        m.SetPrimBuffer(&layer, at + 3, 3);
        m.DrawAll();
        EXPECT_EQ(pixel(5, 5), kColours[0]);
        // Rectangle 0 reaches to x = 100, so its colour in the third stripe shows that neither
        // record 1 nor record 2 was drawn.
        EXPECT_EQ(pixel(25, 5), kColours[0]);
        // Three records are in use; the allowance of a fourth covers the link words around them.
        EXPECT_GE(m.PrimRoom(), kSprPrimBufferSize - 4 * sizeof(SprRectFlat));
    });
}

TEST(SpriteManager, RotatePoint) {
    // The last case takes the far corner of the screen: x becomes 480 - 272 = 208 and y becomes
    // the old x, 480.
    const struct { int32_t x, y, rx, ry; } cases[] = {{0, 0, 480, 0}, {100, 50, 430, 100}, {480, 272, 208, 480}};
    for (const auto& c : cases) {
        // The points are changed in place, so each overload gets its own copy and both must give
        // the same result.
        int32_t x = c.x, y = c.y;
        rotate_point_90(&x, &y);
        EXPECT_EQ(x, c.rx);
        EXPECT_EQ(y, c.ry);
        float fx = static_cast<float>(c.x), fy = static_cast<float>(c.y);
        rotate_point_90(&fx, &fy);
        EXPECT_EQ(fx, static_cast<float>(c.rx));
        EXPECT_EQ(fy, static_cast<float>(c.ry));
    }
}

TEST(PaletteHelpers, GreyAddAndHue) {
    // Red is the lowest byte. In the second hue case red is 0x80, green 0x40 and blue 0x20, so the
    // hue is 60 x 32 / 96 = 20. At 140 green is the largest and blue lies in between, again 0x20 +
    // 96 x 20 / 60 = 0x40.
    const struct { const char* op; uint32_t in, out; } cases[] = {
        {"grey", 0x80FF0000, 0x801C1C1C},  // 0.11 x 255 = 28, alpha kept
        {"grey", 0xFF00FF00, 0xFF969696},  // 0.59 x 255 = 150
        {"add", 0xFFF01008, 0xFFE00018},   // red +16, green and blue -16, green clamped at 0
        {"hue", 0xFF0000FF, 0xFF00FF00},   // red +120 = green
        {"hue", 0xFF204080, 0xFF408020},   // hue 20 -> 140, extremes 0x20 and 0x80 kept
        {"hue", 0xFF555555, 0xFF555555},   // grey has no hue
    };
    // An operation other than "grey" and "add" is run as a hue shift of 120 degrees.
    for (const auto& c : cases) {
        uint32_t e = c.in;
        if (std::string(c.op) == "grey") palette_to_grey(&e, 1);
        else if (std::string(c.op) == "add") palette_add_rgb(&e, 1, 16, -16, -16);
        else palette_shift_hue(&e, 1, 120.0f);
        EXPECT_EQ(e, c.out) << c.op << " " << std::hex << c.in;
    }
}

}  // namespace
