// The player's scripted sequences and forms 7 and 8 in runs of stage 0:
// the stage-clear walk (sound $6C, the walk a pixel a frame once the
// scene's signal comes, to x $0FD0, then mode 2 with the next stage and a
// checkpoint save except into stages 4 and 5; stage 8 goes on only with
// the final flag and weapon kind 7; stage 1 keeps sequence $0E); the
// transformation (two frames, then 36 frozen ones, then the main loop);
// the ending walk (to $40 from the camera's x, the walker of type $B3 at
// $C0, then up to $0D before it and its two signals 126 frames apart);
// the drop, the held pose and the fixed pose by form; form 7 at an edge
// and form 8's crouch; the boss's send out of the stage, which is that walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/morevant/data/writer/objects/player_tables.h"
#include "games/morevant/program/flow/shell_calls.h"
#include "games/morevant/program/player/player_leave_stage.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/player/player_setup.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/tests/player/player_run_fixture.h"

namespace morevant::test {
namespace {

using cells::b;
using cells::w;

constexpr uint32_t kSequenceWanted = 0x043C + obj::kScriptWanted;
constexpr uint32_t kLock = 0x044B, kX = 0x045B, kY = 0x045E;

void resume_at(TranslatedRoutine r) { cells::set_l(0x043E, code_address_of(r)); }
// Form `form` taken through its entry (none: the normal form as it is).
void enter_form(uint8_t form, TranslatedRoutine enter) {
    if (enter == nullptr) return;
    b(0x14BA) = form;
    resume_at(enter);
}

// What a run kept frame by frame beyond x and y.
struct Kept {
    std::vector<uint8_t> sequence, lock, freeze, mode;
};
Kept& kept() {
    static Kept k;
    return k;
}
void keep_cells() {
    kept().sequence.push_back(b(kSequenceWanted));
    kept().lock.push_back(b(kLock));
    kept().freeze.push_back(b(0x1F95));
    kept().mode.push_back(b(0x0278));
}

int& saves_asked() {
    static int n;
    return n;
}

class PlayerSequencesRunTest : public PlayerRunTest {
protected:
    void SetUp() override {
        PlayerRunTest::SetUp();
        kept() = Kept{};
        saves_asked() = 0;
        flow_shell.request_save_scene = [] { ++saves_asked(); };
    }
    void again() {
        TearDown();
        SetUp();
    }
};

// The stage-clear walk, begun as the stage's trigger begins it, 16 pixels
// before the walk's end; the scene's end-of-walk signal comes 10 frames
// later.
struct ClearCase {
    uint8_t stage, final_flag, weapon;
    bool walks;
    uint8_t walk_sequence;
    int saves;
};
ClearCase& clear_case() {
    static ClearCase c;
    return c;
}

TEST_F(PlayerSequencesRunTest, TheStageClearWalkLeavesForTheNextStageAndAsksForTheCheckpoint) {
    const ClearCase cases[] = {
        {0, 0, 0x00, true, 0, 1},
        {1, 0, 0x00, true, 0x0E, 1},  // stage 1 keeps the walk's sequence
        {3, 0, 0x00, true, 0, 0},     // into stage 4: no checkpoint (on the plane, its walk
        {4, 0, 0x00, true, 0, 0},     // end at x 0x3D0); into stage 5: none either
        {8, 0, 0x0E, false, 3, 0},    // the final stage without its flag
        {8, 1, 0x0C, false, 3, 0},    // nor with another weapon kind
        {8, 1, 0x0E, true, 0, 1},
    };
    // The walk starts 16 pixels before the stage's walk end.
    auto from = [](uint32_t stage) { return static_cast<uint16_t>(writer::player_walk_end(stage) - 16); };
    for (const ClearCase& k : cases) {
        const uint16_t start = from(k.stage);
        clear_case() = k;
        poke() = [](int f) {
            if (f == kPress) {
                b(0x028D) = clear_case().stage;
                b(0x0291) = clear_case().final_flag;
                b(0x14D3) = clear_case().weapon;
                b(0x14BA) = 0;
                b(0x1F9F) = 0;
                cells::set_w(kX, static_cast<uint16_t>(writer::player_walk_end(clear_case().stage) - 16));
                xr_player_begin_stage_clear();
            }
            if (f == kPress + 10) b(0x1F9F) = 1;
            keep_cells();
        };
        run(kPress + 160, load_our_program_image);
        const char* what = "stage";
        ASSERT_FALSE(commands().empty());
        EXPECT_EQ(commands()[0], 0x6C) << what << " " << int(k.stage);
        EXPECT_EQ(b(0x19EC), 0xFF) << "the camera stopped";
        EXPECT_EQ(b(0x044E), 0) << "facing right";
        EXPECT_EQ(kept().lock[kPress + 5], 0xFF) << "no pad control";
        // Waiting for the scene's signal, then a pixel a frame.
        EXPECT_EQ(seen()[kPress + 9].x, start) << what << " " << int(k.stage);
        EXPECT_EQ(kept().sequence[kPress + 14], k.walk_sequence) << what << " " << int(k.stage);
        if (k.walks) {
            EXPECT_EQ(seen()[kPress + 14].x, start + 5) << what << " " << int(k.stage);
            EXPECT_EQ(seen().back().x, writer::player_walk_end(k.stage) + 1) << "walked past the end";
            EXPECT_EQ(b(0x0278), 2) << what << " " << int(k.stage);
            EXPECT_EQ(b(0x028D), k.stage + 1);
            EXPECT_EQ(b(0x028F), 0);
            EXPECT_EQ(b(0x14BA), 1) << "leaves armoured";
            EXPECT_EQ(b(0x044A), 1);
        } else {
            EXPECT_EQ(seen().back().x, start) << "stays";
            EXPECT_NE(b(0x0278), 2);
            EXPECT_EQ(b(0x028D), k.stage);
        }
        EXPECT_EQ(saves_asked(), k.saves) << what << " " << int(k.stage);
        again();
    }
}

// A boss's end sends the player's task to the walk out of the stage: the
// same walk, begun by the send (the player locked), to the next stage.
TEST_F(PlayerSequencesRunTest, TheSendOutOfTheStageWalksToTheNextStage) {
    constexpr uint16_t kFrom = writer::kPlayerWalkEnd - 16;
    poke() = [](int f) {
        if (f == kPress) {
            b(0x028D) = 2;
            b(0x1F9F) = 0;
            cells::set_w(kX, kFrom);
            xr_send_player_to(xr_player_leave_stage);
        }
        if (f == kPress + 10) b(0x1F9F) = 1;
        keep_cells();
    };
    run(kPress + 160, load_our_program_image);
    ASSERT_FALSE(commands().empty());
    EXPECT_EQ(commands()[0], 0x6C);
    EXPECT_EQ(seen()[kPress + 9].x, kFrom) << "waiting for the scene's signal";
    EXPECT_EQ(seen().back().x, writer::kPlayerWalkEnd + 1);
    EXPECT_EQ(b(0x0278), 2);
    EXPECT_EQ(b(0x028D), 3);
}

// The transformation holds the player two frames, freezes the others for
// 36, then gives the pad back: the player walks on with right held.
TEST_F(PlayerSequencesRunTest, TheTransformationFreezesThirtySixFramesThenTheMainLoopTakesOver) {
    poke() = [](int f) {
        if (f == kPress) {
            b(0x14BA) = 2;
            resume_at(xr_player_transform);
        }
        keep_cells();
    };
    script() = [](int) {
        Pad p;
        p.held = 0x01;
        return p;
    };
    run(kPress + 90, load_our_program_image);
    const auto& frozen = kept().freeze;
    const auto first = std::find(frozen.begin(), frozen.end(), 1);
    ASSERT_NE(first, frozen.end());
    const int from = static_cast<int>(first - frozen.begin());
    EXPECT_EQ(from, kPress + 3) << "two frames after it began (seen before the next frame)";
    EXPECT_EQ(std::count(frozen.begin(), frozen.end(), 1), 36);
    EXPECT_EQ(frozen.back(), 0);
    for (int f = kPress + 2; f < from + 36; ++f) EXPECT_EQ(seen()[f].x, seen()[kPress + 1].x) << "frame " << f;
    EXPECT_EQ(kept().lock.back(), 0) << "pad control again";
    EXPECT_GT(seen().back().x, seen()[from + 36].x + 20) << "walking again";
    EXPECT_EQ(b(0x14BA), 2);
}

// The ending walk begun through the redirect 128 pixels right of the
// camera's x: sound $16, 2 pixels a frame to the left while 64 or more
// from the camera (so it stops at $3E); 31 frames later the walker ($B3)
// at $C0 from the camera; once it signals, the player walks right while
// 13 or more pixels short of it (stopping at $B4), then gives the walker
// its first signal and, 126 frames later, its second.
struct EndingSeen {
    int spawned = -1, reached = -1, first = -1, second = -1;
    uint16_t walker = 0, walker_x = 0;  // the walker's x when it appeared
};
EndingSeen& ending_seen() {
    static EndingSeen e;
    return e;
}

TEST_F(PlayerSequencesRunTest, TheEndingWalkMeetsTheWalkerAndSignalsItTwice) {
    static uint16_t g_camera;
    poke() = [](int f) {
        EndingSeen& e = ending_seen();
        if (f == kPress) {
            g_camera = cells::w(0x15DD);
            cells::set_w(kX, g_camera + 0x80u);
            xr_player_redirect(code_address_of(xr_player_ending_walk));
        }
        if (f > kPress && e.spawned < 0 && cells::w(0x043C + 0x35) != 0) {
            e.spawned = f;
            e.walker = cells::w(0x043C + 0x35);
            e.walker_x = cells::w(e.walker + obj::kX);
        }
        if (e.spawned > 0 && f == e.spawned + 5) b(0x1EB7) = 1;
        if (e.walker != 0) {
            const uint8_t signals = b(e.walker + 0x2D);
            if (signals == 1 && e.first < 0) e.first = f;
            if (signals == 2 && e.second < 0) e.second = f;
        }
        keep_cells();
    };
    ending_seen() = EndingSeen{};
    run(kPress + 330, load_our_program_image);
    const EndingSeen& e = ending_seen();
    ASSERT_FALSE(commands().empty());
    EXPECT_EQ(commands()[0], 0x16);
    EXPECT_EQ(b(0x19EC), 0xFF) << "the camera stopped";
    EXPECT_EQ(seen()[kPress + 1].x, g_camera + 0x7E) << "two pixels left a frame";
    // 0x80 - 2k < 0x40 first at k = 33.
    EXPECT_EQ(seen()[kPress + 33].x, g_camera + 0x3E);
    EXPECT_EQ(seen()[kPress + 40].x, g_camera + 0x3E) << "stopped";
    EXPECT_EQ(kept().sequence[kPress + 40], 3);
    ASSERT_GT(e.spawned, 0) << "the walker";
    EXPECT_EQ(e.spawned, kPress + 33 + 31 + 1);
    EXPECT_EQ(b(e.walker + 6), 0xB3);
    EXPECT_EQ(e.walker_x, g_camera + 0xC0) << "where it appeared (it walks on by its own role)";
    // From $3E right in steps of 2 to the first x 12 or fewer short of $C0.
    ASSERT_GT(e.first, 0) << "the first signal";
    EXPECT_EQ(seen()[static_cast<size_t>(e.first) - 1].x, g_camera + 0xB4);
    EXPECT_EQ(seen().back().x, g_camera + 0xB4) << "stays there";
    EXPECT_EQ(kept().sequence.back(), 3);
    ASSERT_GT(e.second, 0) << "the second signal";
    EXPECT_EQ(e.second - e.first, 126);
    EXPECT_EQ(b(e.walker + 0x2D), 2) << "no more";
}

// A drop from 64 pixels above the ground in each kind of form: the drop's
// sequence by form while falling, then the form's own standing (the normal
// forms through the landing and its $2C), whose jump a press then starts.
struct DropCase {
    uint8_t form;
    TranslatedRoutine enter;
    uint8_t fall_sequence;
    std::vector<int32_t> sounds;
};
DropCase& drop_case() {
    static DropCase c;
    return c;
}

TEST_F(PlayerSequencesRunTest, ADropFallsWithItsSequenceAndStandsInTheFormsOwnLoop) {
    const DropCase cases[] = {
        {0, nullptr, writer::kPlayerDropSequence, {0x2C, 0x2B, 0x2C}},
        {5, xr_player_form5_enter, writer::kPlayerFormDropSequence, {0x2B}},
        {7, xr_player_form7_enter, writer::kPlayerFormDropSequence, {0x2B}},
        {8, xr_player_form8_enter, writer::kPlayerFormDropSequence, {0x2B, 0x2B}},
    };
    for (const DropCase& k : cases) {
        drop_case() = k;
        poke() = [](int f) {
            if (f == kPress - 10) enter_form(drop_case().form, drop_case().enter);
            if (f == kPress) {
                cells::set_w(kY, 0x0080);
                resume_at(xr_player_drop);
            }
            keep_cells();
        };
        script() = [](int f) {
            Pad p;
            p.jump_pressed = f == kPress + 100 ? 1 : 0;
            return p;
        };
        run(kPress + 200, load_our_program_image);
        const int form = k.form;
        EXPECT_EQ(kept().sequence[kPress + 5], k.fall_sequence) << "form " << form;
        EXPECT_EQ(kept().lock[kPress + 5], 0xFF) << "form " << form;
        EXPECT_LT(seen()[kPress + 5].y, 0x00C0) << "form " << form << " falling";
        EXPECT_EQ(seen()[kPress + 95].y, 0x00C0) << "form " << form << " landed";
        EXPECT_EQ(kept().lock[kPress + 95], 0) << "form " << form << ": pad control again";
        EXPECT_EQ(commands(), k.sounds) << "form " << form << ": the landing's, then the jump's";
        EXPECT_EQ(b(0x14BA), k.form);
        again();
    }
}

// The held pose: the holder's request keeps the player still (right held
// all along) and out of pad control until the request is dropped, or at
// once when nothing holds the player up.
struct HeldCase {
    uint8_t form;
    TranslatedRoutine enter;
    bool in_the_air;
    uint8_t sequence;
};
HeldCase& held_case() {
    static HeldCase c;
    return c;
}
uint16_t g_count_held = 0;

TEST_F(PlayerSequencesRunTest, TheHeldPoseLastsWhileTheHolderAsksAndTheGroundHoldsThePlayer) {
    const HeldCase cases[] = {
        {0, nullptr, false, writer::kPlayerHeldSequence},
        {8, xr_player_form8_enter, false, writer::kPlayerFormHeldSequence},
        {0, nullptr, true, writer::kPlayerHeldSequence},
    };
    for (const HeldCase& k : cases) {
        held_case() = k;
        poke() = [](int f) {
            if (f == kPress - 10) enter_form(held_case().form, held_case().enter);
            if (f == kPress) {
                b(0x14EF) = 1;
                if (held_case().in_the_air) cells::set_w(kY, 0x0080);
                resume_at(xr_player_held);
                b(0x14DD) = b(0x14BA);
                cells::set_w(0x14DE, 0x0100);  // a timed form's count, stopped while held
            }
            if (f == kPress + 30) {
                g_count_held = cells::w(0x14DE);
                b(0x14EF) = 0;
            }
            keep_cells();
        };
        script() = [](int) {
            Pad p;
            p.held = 0x01;
            return p;
        };
        run(kPress + 60, load_our_program_image);
        const int form = k.form;
        EXPECT_EQ(kept().sequence[kPress + 1], k.sequence) << "form " << form;
        if (k.in_the_air) {
            EXPECT_EQ(kept().lock[kPress + 4], 0) << "let go at once";
            EXPECT_EQ(b(0x14EF), 0);
        } else {
            EXPECT_EQ(kept().lock[kPress + 20], 0xFF) << "form " << form;
            EXPECT_EQ(b(0x14F5), 0) << "form " << form;
            for (int f = kPress + 2; f <= kPress + 30; ++f) EXPECT_EQ(seen()[f].x, seen()[kPress + 1].x) << "frame " << f;
            EXPECT_EQ(kept().lock.back(), 0) << "form " << form;
            EXPECT_GT(seen().back().x, seen()[kPress + 31].x + 10) << "form " << form << " walks on";
            // The task takes the hold before the frame handler runs: no count at all.
            EXPECT_EQ(g_count_held, 0x0100) << "form " << form;
            EXPECT_LT(w(0x14DE), 0x0100 - 20) << "counting again";
        }
        EXPECT_EQ(b(0x14F5), 0);
        EXPECT_EQ(b(0x14BA), k.form);
        again();
    }
}

// The fixed pose: its sequence by form, the facing by the pad, no walk,
// no end.
TEST_F(PlayerSequencesRunTest, TheFixedPoseFacesByThePadAndNeverEnds) {
    script() = [](int f) {
        Pad p;
        p.held = f < kPress + 40 ? 0x02 : 0x01;  // left, then right
        p.jump_pressed = f == kPress + 50 ? 1 : 0;
        return p;
    };
    static uint8_t g_facing_left = 0xEE;
    poke() = [](int f) {
        if (f == kPress) resume_at(xr_player_pose);
        if (f == kPress + 39) g_facing_left = b(0x044E);
        keep_cells();
    };
    run(kPress + 100, load_our_program_image);
    EXPECT_EQ(kept().sequence[kPress + 5], writer::kPlayerPoseSequence);
    EXPECT_EQ(g_facing_left, 1) << "facing left";
    EXPECT_EQ(b(0x044E), 0) << "facing right";
    ASSERT_GT(seen().size(), static_cast<size_t>(kPress + 60));
    for (size_t f = kPress + 2; f < seen().size(); ++f) EXPECT_EQ(seen()[f].x, seen()[kPress + 1].x) << "frame " << f;
    EXPECT_TRUE(commands().empty()) << "no jump";
    EXPECT_EQ(kept().sequence.back(), writer::kPlayerPoseSequence);
}

// Form 7 walking right when the ground goes from under it (the player put
// 64 pixels up): each step is put back, the player stays where it was and
// does not fall; letting go, the standing loop finds no ground and jumps
// ($2B), back down onto the ground.
TEST_F(PlayerSequencesRunTest, FormSevenNeverWalksOffAnEdgeButJumpsWhenTheGroundGoesWhileStanding) {
    poke() = [](int f) {
        if (f == kPress - 10) enter_form(7, xr_player_form7_enter);
        if (f == kPress) cells::set_w(kY, 0x0080);
    };
    script() = [](int f) {
        Pad p;
        p.held = f < kPress + 30 ? 0x01 : 0;
        return p;
    };
    run(kPress + 120, load_our_program_image);
    EXPECT_GT(seen()[kPress - 1].x, seen()[kPress - 8].x) << "walking on the ground";
    for (int f = kPress + 1; f < kPress + 30; ++f) {
        EXPECT_EQ(seen()[f].x, seen()[kPress].x) << "frame " << f;
        EXPECT_EQ(seen()[f].y, 0x0080) << "frame " << f;
    }
    EXPECT_EQ(commands(), (std::vector<int32_t>{0x2B})) << "the jump the lost ground started";
    ASSERT_FALSE(sounds().empty());
    EXPECT_GE(sounds()[0].first, kPress + 30);
    EXPECT_EQ(seen().back().y, 0x00C0);
    EXPECT_EQ(b(0x14BA), 7);
}

// Form 8 crouches while down is held (sequence 2), reading no jump then,
// and stands again (sequence 0) when down is let go; a jump press after
// is taken.
TEST_F(PlayerSequencesRunTest, FormEightCrouchesWhileDownIsHeldAndTakesNoJumpThen) {
    poke() = [](int f) {
        if (f == kPress - 10) enter_form(8, xr_player_form8_enter);
        keep_cells();
    };
    script() = [](int f) {
        Pad p;
        p.held = f >= kPress && f < kPress + 30 ? 0x04 : 0;
        p.jump_pressed = f == kPress + 10 || f == kPress + 50 ? 1 : 0;
        return p;
    };
    run(kPress + 120, load_our_program_image);
    for (int f = kPress + 2; f < kPress + 30; ++f) EXPECT_EQ(kept().sequence[f], 2) << "frame " << f;
    EXPECT_EQ(kept().sequence[kPress + 40], 0) << "standing";
    ASSERT_EQ(commands(), (std::vector<int32_t>{0x2B, 0x2B})) << "one jump, after the crouch";
    EXPECT_GE(sounds()[0].first, kPress + 50);
    for (int f = kPress; f < kPress + 50; ++f) EXPECT_EQ(seen()[f].y, 0x00C0) << "frame " << f;
    EXPECT_EQ(seen().back().y, 0x00C0);
}

}  // namespace
}  // namespace morevant::test
