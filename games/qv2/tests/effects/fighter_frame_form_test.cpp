// The first edition's mark after a fighter's frame: an active, attacking
// fighter whose current frame's byte 22 (the move's reaction class) is
// neither 0 nor 255 may be reacted to; GALVO's byte 21 does not count.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/qv2/tests/boot/boot_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

using FighterFrameForm = EngineStateTest;

uint8_t frame_bytes[24];

TEST_F(FighterFrameForm, TheReactableMarkReadsByte22OfTheCurrentFrame) {
    struct Case {
        uint8_t active, attacking, byte21, byte22;
        uint8_t marked;
    } const cases[] = {
        {1, 1, 0, 5, 1},     {1, 1, 7, 0, 0},   {1, 1, 7, 255, 0}, {1, 1, 0, 254, 1},
        {0, 1, 0, 5, 0},     {1, 0, 0, 5, 0},   {1, 1, 9, 1, 1},
    };
    FighterRecord& f = fighters[0];
    for (const Case& c : cases) {
        std::memset(frame_bytes, 0, sizeof frame_bytes);
        frame_bytes[21] = c.byte21;
        frame_bytes[22] = c.byte22;
        f.anim = frame_bytes;
        f.active() = c.active;
        f.attacking = c.attacking;
        f.reactable_move = uint8_t(1 - c.marked);  // the mark is written either way
        fighter_reactable_mark(f);
        EXPECT_EQ(f.reactable_move, c.marked) << "active " << int(c.active) << " attacking " << int(c.attacking)
                                              << " byte 21 " << int(c.byte21) << " byte 22 " << int(c.byte22);
    }
    f.anim = nullptr;
    f.active() = 1, f.attacking = 1;
    fighter_reactable_mark(f);
    EXPECT_EQ(f.reactable_move, 0) << "no frame, no reaction class";
}

}  // namespace
}  // namespace qv2
