// The player in runs of stage 0 on our program image, its pad cells set
// by a script each frame: a jump commands $2B as it leaves the ground and
// $2C as it lands, back on the ground where it left; the first jump rises
// for 32 frames (4 pixels a frame, slowed by 1/8); a second jump needs a
// new press while airborne and happens once; a stun holds the player until the shot button is pressed $14F3 + 1
// times; a redirection written during a jump takes effect the next frame
// (the main loop, which falls from there).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "games/morevant/data/writer/objects/player_tables.h"
#include "games/morevant/program/flow/shell_calls.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/tests/player/player_run_fixture.h"

namespace morevant::test {
namespace {

using cells::b;
using cells::w;

TEST_F(PlayerRunTest, AJumpCommandsItsSoundAndTheLandingItsOwn) {
    script() = [](int f) {
        Pad p;
        p.jump_pressed = f == kPress ? 1 : 0;
        p.jump_held = f >= kPress && f < kPress + 10 ? 1 : 0;
        return p;
    };
    run(kPress + 120, load_our_program_image);
    ASSERT_EQ(commands(), (std::vector<int32_t>{0x2B, 0x2C})) << "the jump's, then the landing's";
    const int jumped = sounds()[0].first, landed = sounds()[1].first;
    // Rising 4 pixels a frame, 1/8 less each frame before the move: 32
    // frames up to the top, (4 - 1/8) + (4 - 2/8) + ... + 1/8 = 62 pixels
    // high, as long down to the ground.
    const int rise = static_cast<int>(writer::kPlayerJumpRise / writer::kPlayerGravity);
    int height = 0;  // in 1/256 pixels
    for (int k = 1; k < rise; ++k) height += static_cast<int>(writer::kPlayerJumpRise) - k * writer::kPlayerGravity;
    const uint16_t ground = seen()[jumped - 1].y;
    EXPECT_EQ(ground, 0x00C0);
    uint16_t top = ground;
    for (int f = jumped; f < landed; ++f) top = std::min(top, seen()[f].y);
    EXPECT_EQ(ground - top, height >> 8);
    EXPECT_NEAR(landed - jumped, 2 * rise, 2);
    EXPECT_EQ(seen()[landed].y, ground) << "back on the ground";
    EXPECT_EQ(seen().back().airborne, 0) << "standing again";
    EXPECT_EQ(seen().back().x, seen()[jumped - 1].x) << "no direction held: straight up";
}

TEST_F(PlayerRunTest, ASecondJumpNeedsANewPressAndComesOnce) {
    script() = [](int f) {
        Pad p;
        p.jump_pressed = f == kPress || f == kPress + 10 || f == kPress + 14 ? 1 : 0;
        p.jump_held = f >= kPress && f < kPress + 4 ? 1 : 0;
        return p;
    };
    run(kPress + 160, load_our_program_image);
    EXPECT_EQ(commands(), (std::vector<int32_t>{0x2B, 0x2B, 0x2C})) << "two jumps, one landing";
}

TEST_F(PlayerRunTest, AStunHoldsThePlayerUntilThreeShotPressesWithThreeShakesLeft) {
    script() = [](int f) {
        Pad p;
        p.held = 0x01;  // right held throughout
        p.shot_pressed = f == kPress + 10 || f == kPress + 30 || f == kPress + 50 ? 1 : 0;
        return p;
    };
    poke() = [](int f) {
        if (f == kPress) {
            b(0x14F2) = 1;
            b(0x14F3) = 2;
        }
    };
    run(kPress + 90, load_our_program_image);
    EXPECT_EQ(commands(), (std::vector<int32_t>{0x43})) << "the stun's sound";
    // The player stands still from the stun until the third press's shakes
    // are over, then walks on.
    const uint16_t held_at = seen()[kPress + 2].x;
    for (int f = kPress + 2; f < kPress + 50; ++f) EXPECT_LE(seen()[f].x, held_at + 1) << "frame " << f;
    EXPECT_EQ(b(0x14F2), 0);
    EXPECT_GT(seen().back().x, held_at + 20) << "walking again";
}

TEST_F(PlayerRunTest, ARedirectionDuringAJumpTakesEffectTheNextFrame) {
    script() = [](int f) {
        Pad p;
        p.jump_pressed = f == kPress ? 1 : 0;
        return p;
    };
    poke() = [](int f) {
        if (f == kPress + 10) cells::set_l(0x043E, code_address_of(xr_player_main_loop));
    };
    run(kPress + 60, load_our_program_image);
    const uint16_t y = seen()[kPress + 11].y;
    EXPECT_LT(y, 0x00C0) << "in the air when the loop took over";
    for (int f = kPress + 11; f < kPress + 40; ++f) EXPECT_GE(seen()[f].y, y) << "the jump's rise stopped";
    // The main loop finds no ground under the feet and falls: its landing.
    EXPECT_EQ(commands(), (std::vector<int32_t>{0x2B, 0x2C}));
    EXPECT_EQ(seen().back().y, 0x00C0);
}

// The clock runs out: the time-up death (sound $31), the fade, then game
// mode 6 with the values carried into the next life; in an attract demo
// the same death gives mode 0.
TEST_F(PlayerRunTest, ATimeUpDeathEndsTheLifeInModeSixOrTheDemoInModeZero) {
    for (const uint8_t demo : {0, 2}) {
        sounds().clear();
        seen().clear();
        static uint8_t g_demo;
        g_demo = demo;
        poke() = [](int f) {
            if (f == 1) cells::b(0x1FB9) = g_demo;
            if (f == kPress) {
                b(0x02A7) |= 0x80;
                b(0x14D3) = 0x07;
            }
        };
        run(kPress + 260, load_our_program_image);
        EXPECT_EQ(commands(), (std::vector<int32_t>{0x31})) << "the death's sound";
        EXPECT_EQ(b(0x0278), demo != 0 ? 0 : 6) << "demo " << int(demo);
        EXPECT_EQ(b(0x0279), 0);
        EXPECT_EQ(b(0x02AE), 1);
        EXPECT_EQ(b(0x02AD), 0x06) << "the weapon kept, its power gone";
        EXPECT_EQ(b(0x14D2), 1);
        TearDown();
        SetUp();
    }
}

// A hit that leaves the hit points at 0 costs the armour only: sound $2F,
// the knock-back, the landing's $2C, then form 0 under pad control with 126
// frames of flashing.
TEST_F(PlayerRunTest, AHitThatLeavesHitPointsZeroCostsTheArmourAndFlashes) {
    static int g_landed = -1, g_misses = 0;
    g_landed = -1;
    g_misses = 0;
    flow_shell.note_miss = [] { ++g_misses; };
    poke() = [](int f) {
        if (f == kPress) {
            b(0x14BA) = 1;
            b(0x14DD) = 1;
            obj::at(0x043C, obj::kHitPoints) = 0;
            obj::at(0x043C, obj::kState) = 0x8C;  // hit: the dying routine runs next
        }
        if (g_landed < 0 && f > kPress + 2 && obj::at(0x043C, 0x2E) != 0) g_landed = f;
    };
    run(kPress + 100, load_our_program_image);
    EXPECT_EQ(commands(), (std::vector<int32_t>{0x2F, 0x2C})) << "the armour's, the landing's";
    ASSERT_GT(g_landed, 0);
    EXPECT_EQ(b(0x14BA), 0) << "form 0";
    EXPECT_EQ(b(0x14D1), 0) << "not dying";
    EXPECT_EQ(obj::at(0x043C, obj::kHitCode), 0) << "pad control again";
    EXPECT_NEAR(obj::at(0x043C, 0x2E), 0x7E - (kPress + 100 - g_landed), 2) << "126 frames of flashing, counting";
    EXPECT_EQ(obj::at(0x043C, obj::kDrawFlags) & 0x10, 0x10);
    EXPECT_EQ(seen().back().y, 0x00C0);
    EXPECT_EQ(g_misses, 1) << "the play recorder told of the miss once";
}

// A fall below the view: the pit's control command, then the miss (sound
// $31) and mode 5.
TEST_F(PlayerRunTest, AFallOutOfTheViewEndsTheLifeInModeFive) {
    poke() = [](int f) {
        if (f == kPress) cells::set_w(0x045E, cells::w(0x19E8) + 0x101);
    };
    run(kPress + 200, load_our_program_image);
    EXPECT_EQ(commands(), (std::vector<int32_t>{0xF1, 0x31}));
    EXPECT_EQ(b(0x0278), 5);
}

// The special moves by weapon kind in form 4, started by the request $14E3:
// what each leaves after it (the flag $1F98, the request, the group B
// objects) and how long it poses ($13) before the flashing end.
struct MoveSeen {
    int posed = 0;
    int first_flash = -1;
    uint8_t fast_after = 0xEE, request_after = 0xEE;
    std::vector<uint8_t> group_b_types;
};
MoveSeen& move_seen() {
    static MoveSeen m;
    return m;
}
uint8_t& move_kind() {
    static uint8_t k;
    return k;
}
bool& group_b_full() {
    static bool f;
    return f;
}

void watch_move(int f) {
    if (f == 1) b(0x14BA) = 4;
    if (f == kPress) {
        b(0x14CF) = move_kind();
        b(0x1F98) = 0;
        // After a hit ($14F7) the move keeps group B as it stands: full, or
        // with kind 4's objects out.
        if (group_b_full()) {
            b(0x14F7) = 1;
            for (int i = 0; i < 8; ++i) {
                b(0x0707 + 65 * static_cast<uint32_t>(i)) = 8;
                b(0x0707 + 65 * static_cast<uint32_t>(i) + 6) = 0x30;
            }
            b(0x1447) = 0;
            if (move_kind() == 4) b(0x14E7) = 1;
        }
        b(0x14E3) = 1;
    }
    if (f == kPress + 30 && move_kind() == 2) b(0x14E3) = 0;  // the move's object is done
    if (f > kPress) {
        MoveSeen& m = move_seen();
        if (obj::at(0x043C, obj::kScriptWanted) == 0x13) ++m.posed;
        if (m.first_flash < 0 && obj::at(0x043C, 0x2E) >= 40) m.first_flash = f - kPress;
        m.fast_after = b(0x1F98);
        m.request_after = b(0x14E3);
    }
    if (f == kPress + 5) {
        move_seen().group_b_types.clear();
        for (int i = 0; i < 8; ++i) move_seen().group_b_types.push_back(b(0x0707 + 65 * static_cast<uint32_t>(i) + 6));
    }
}

struct MoveCase {
    uint8_t kind;
    bool full;
    int posed_min, posed_max;
    uint8_t first_types[3];
};

TEST_F(PlayerRunTest, EachSpecialMoveEndsWithTheFlagPutBackAndTheRequestTaken) {
    const MoveCase cases[] = {
        {2, true, 0, 0, {0x30, 0x30, 0x30}},  // no group B slot: no move, no flag left set
        {2, false, 28, 32, {0x14, 0, 0}},  // posed until the request is cleared
        {3, false, 62, 66, {0x17, 0x17, 0}},
        {4, true, 0, 0, {0x30, 0x30, 0x30}},  // its objects out: the end alone
        {4, false, 15, 19, {0, 0, 0}},     // the trio comes after the 16 frames
        {6, false, 62, 66, {0x19, 0, 0}},
    };
    for (const MoveCase& k : cases) {
        move_seen() = MoveSeen{};
        move_kind() = k.kind;
        group_b_full() = k.full;
        poke() = watch_move;
        run(kPress + 110, load_our_program_image);
        const MoveSeen& m = move_seen();
        EXPECT_EQ(m.fast_after, 0) << "kind " << int(k.kind) << (k.full ? " full" : "");
        EXPECT_EQ(m.request_after, 0) << "kind " << int(k.kind);
        EXPECT_GE(m.posed, k.posed_min) << "kind " << int(k.kind);
        EXPECT_LE(m.posed, k.posed_max) << "kind " << int(k.kind);
        EXPECT_GE(m.first_flash, 0) << "kind " << int(k.kind) << ": the end's flashing";
        ASSERT_EQ(m.group_b_types.size(), 8u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(m.group_b_types[static_cast<size_t>(i)], k.first_types[i]) << "kind " << int(k.kind) << " slot " << i;
        TearDown();
        SetUp();
    }
}

// UP held where the map's cells count as a ladder's (the stage's ladder
// range widened to blocks 0-7, the ground's block 8 left out): the player
// takes the ladder's column (x to the middle of its 16 pixels), locks the
// control and climbs a pixel a frame from the frame after; DOWN brings it
// back down onto the ground, where it stands again.
TEST_F(PlayerRunTest, UpAtALadderClimbsAPixelAFrameInTheLaddersColumn) {
    poke() = [](int f) {
        if (f == 0) {
            b(0x0328) = 0;
            b(0x0329) = 8;
        }
    };
    script() = [](int f) {
        Pad p;
        if (f >= kPress && f < kPress + 10) p.held = 0x08;       // up
        if (f >= kPress + 20 && f < kPress + 40) p.held = 0x04;  // down
        return p;
    };
    run(kPress + 60, load_our_program_image);
    const uint16_t x = seen()[kPress - 1].x;
    EXPECT_EQ(seen()[kPress + 2].x, (x & 0xFFF0) | 8) << "the ladder's column";
    const int climbed = seen()[kPress].y - seen()[kPress + 9].y;
    EXPECT_EQ(climbed, 9) << "a pixel a frame";
    EXPECT_EQ(obj::at(0x043C, obj::kScriptWanted), 3) << "standing";
    EXPECT_EQ(seen()[kPress + 15].y, seen()[kPress + 9].y) << "holding on with nothing held";
    EXPECT_EQ(seen().back().y, 0x00C0) << "down to the ground";
    EXPECT_EQ(obj::at(0x043C, obj::kHitCode), 0) << "standing under pad control again";
}

// Forms 5, 6 and 8 entered through the resume reference, then a jump press:
// form 6's and form 8's jumps command $2B twice, form 5's once; form 6's
// second jump answers the B button alone (a jump press does nothing), once;
// none of the forms' landings commands $2C.
struct FormCase {
    uint8_t form;
    TranslatedRoutine enter;
    std::vector<int32_t> sounds;
};
FormCase& form_case() {
    static FormCase c;
    return c;
}

TEST_F(PlayerRunTest, TheFormsJumpsCommandTheirSoundsAndFormSixsSecondJumpTakesB) {
    const FormCase cases[] = {
        {5, xr_player_form5_enter, {0x2B}},
        {6, xr_player_form6_enter, {0x2B, 0x2B, 0x2B}},
        {8, xr_player_form8_enter, {0x2B, 0x2B}},
    };
    for (const FormCase& k : cases) {
        form_case() = k;
        poke() = [](int f) {
            if (f == kPress - 5) {
                b(0x14BA) = form_case().form;
                cells::set_l(0x043E, code_address_of(form_case().enter));
            }
        };
        script() = [](int f) {
            Pad p;
            p.jump_pressed = f == kPress || f == kPress + 6 ? 1 : 0;  // the second: no B
            p.new_high = f == kPress + 10 || f == kPress + 16 ? 0x80 : 0;
            return p;
        };
        run(kPress + 160, load_our_program_image);
        EXPECT_EQ(commands(), k.sounds) << "form " << int(k.form);
        if (k.form == 6 && sounds().size() == 3) {
            EXPECT_GE(sounds()[2].first, kPress + 10) << "the B press's";
        }
        EXPECT_EQ(seen().back().y, 0x00C0) << "form " << int(k.form) << " landed";
        EXPECT_EQ(b(0x14BA), k.form);
        TearDown();
        SetUp();
    }
}

// Form 5 pauses 32 frames after each landing: a jump press then is not
// taken; one after the pause is.
TEST_F(PlayerRunTest, FormFiveTakesNoJumpDuringItsLandingPause) {
    static int g_landed = -1;
    g_landed = -1;
    poke() = [](int f) {
        if (f == kPress - 5) {
            b(0x14BA) = 5;
            cells::set_l(0x043E, code_address_of(xr_player_form5_enter));
        }
        if (g_landed < 0 && f > kPress + 4 && cells::w(0x045E) == 0x00C0) g_landed = f - 1;
        if (g_landed > 0 && (f == g_landed + 10 || f == g_landed + 40)) b(0x02C2) = 1;
    };
    script() = [](int f) {
        Pad p;
        p.jump_pressed = f == kPress ? 1 : 0;
        return p;
    };
    run(kPress + 200, load_our_program_image);
    ASSERT_GT(g_landed, 0);
    ASSERT_EQ(commands().size(), 2u) << "the first jump and the one after the pause";
    EXPECT_GE(sounds()[1].first, g_landed + 40) << "the press in the pause was not taken";
}

}  // namespace
}  // namespace morevant::test
