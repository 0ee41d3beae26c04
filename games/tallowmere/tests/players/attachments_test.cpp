// The players' attachment sprites: made on the first frame its player is
// active, placed and flipped by the pose entry of the player's +48 word,
// hidden (not cleared) by a pose without one, animated by the class's
// variant, and cleared on the first frame after its player has left.
#include "games/tallowmere/data/attachment_tables.h"
#include "games/tallowmere/program/players/attachments.h"
#include "games/tallowmere/tests/players/players_fixture.h"

namespace tallowmere_test {
namespace {

using Attachments = PlayersTest;

uint32_t attachment(int n) { return a5_address(static_cast<uint16_t>(kPlayerAttachments + 128 * n)); }
// Our table's pose entry p of class c.
const AttachmentPose& pose(int c, int p) {
    const uint32_t entry = attachment_table() + 8u * static_cast<uint32_t>(c);
    return *reinterpret_cast<const AttachmentPose*>(m68k_host(m68k_read_l(entry) + 8u * static_cast<uint32_t>(p)));
}

TEST_F(Attachments, APoseEntryPlacesTheAttachmentMirroredWithThePlayer) {
    struct Case {
        int c, pose;
        uint8_t facing;
    };
    for (const Case k : {Case{0, 1, 0}, Case{0, 1, 0x20}, Case{3, 6, 0}, Case{4, 17, 0x20}}) {
        const uint32_t p = player(1, k.c);
        set_pw(p, pl::kXPixel, 200);
        set_pw(p, pl::kYPixel, 10);
        set_pw(p, pl::kZPixel, 90);
        set_pw(p, pl::kFrameNumber, static_cast<uint16_t>(k.pose));
        set_pb(p, pl::kFacing, k.facing);
        set_pb(p, pl::kVisible, 1);
        set_pb(p, obj::draw_flags, 1);  // the hit flash
        attachments_run();
        const uint32_t o = attachment(1);
        const AttachmentPose& e = pose(k.c, k.pose);
        ASSERT_NE(e.link, 0);
        EXPECT_EQ(obj_b(o, obj::active), 1);
        EXPECT_EQ(obj_b(o, 2), 1) << "the player's number";
        EXPECT_EQ(pb(p, obj::draw_link), e.link);
        EXPECT_EQ(plong(p, obj::linked), o);
        EXPECT_EQ(obj_ws(o, obj::x_pixel), 200 + (k.facing != 0 ? -e.dx : e.dx)) << "class " << k.c;
        EXPECT_EQ(obj_ws(o, obj::y_pixel), 10 + e.dy);
        EXPECT_EQ(obj_ws(o, obj::z_pixel), 90);
        EXPECT_EQ(obj_b(o, obj::flip), k.facing);
        EXPECT_EQ(obj_b(o, obj::draw_flags), 1 | e.flip_bits);
        EXPECT_EQ(obj_b(o, obj::on_screen), 1);
        for (int n : {0, 2}) EXPECT_EQ(obj_b(attachment(n), obj::active), 0);
    }
}

TEST_F(Attachments, APoseWithoutAnAttachmentHidesItWithoutClearingIt) {
    const uint32_t p = player(0, 2);
    set_pw(p, pl::kXPixel, 100);
    set_pw(p, pl::kFrameNumber, 3);
    attachments_run();
    const uint32_t o = attachment(0);
    const int16_t x = obj_ws(o, obj::x_pixel);
    set_pw(p, pl::kFrameNumber, 8);  // a rest pose: no attachment
    ASSERT_EQ(pose(2, 8).link, 0);
    set_pw(p, pl::kXPixel, 150);
    attachments_run();
    EXPECT_EQ(pb(p, obj::draw_link), 0);
    EXPECT_EQ(obj_b(o, obj::active), 1);
    EXPECT_EQ(obj_ws(o, obj::x_pixel), x) << "not moved while hidden";
}

TEST_F(Attachments, TheVariantIsTheWeaponForClassOneAndTheOtherByteForTheRest) {
    struct Case {
        int c;
        uint8_t b73, b74;
        int variant;
    };
    for (const Case k : {Case{1, 5, 2, 5}, Case{0, 5, 2, 2}, Case{3, 1, 7, 7}, Case{1, 200, 0, 7}}) {
        const uint32_t p = player(0, k.c);
        set_pb(p, 73, k.b73);
        set_pb(p, 74, k.b74);
        set_pw(p, pl::kFrameNumber, 5);
        attachments_run();
        // Our variant tables show the variant's number in every pose.
        EXPECT_EQ(obj_w(attachment(0), obj::anim_signal), k.variant) << "class " << k.c;
    }
    const uint32_t p = player(0, 1);
    set_pw(p, pl::kFrameNumber, 400);  // past our poses: the last one
    attachments_run();
    EXPECT_EQ(pb(p, obj::draw_link), pose(1, kAttachmentPoses - 1).link);
}

TEST_F(Attachments, APlayerWhoLeftHasItsAttachmentClearedNextFrameAlone) {
    uint32_t p[3];
    for (int n = 0; n < 3; ++n) {
        p[n] = player(n, n + 1);
        set_pw(p[n], pl::kFrameNumber, 1);
    }
    attachments_run();
    set_pb(p[1], pl::kActive, 0);
    attachments_run();
    for (int n = 0; n < 3; ++n) EXPECT_EQ(obj_b(attachment(n), obj::active), n == 1 ? 0 : 1) << "player " << n;
    const uint8_t* slot = m68k_host(attachment(1));
    EXPECT_TRUE(std::all_of(slot, slot + 128, [](uint8_t b) { return b == 0; })) << "all 128 bytes";
    attachments_run();
    EXPECT_EQ(obj_b(attachment(1), obj::active), 0) << "nothing is made for an inactive player";
}

}  // namespace
}  // namespace tallowmere_test
