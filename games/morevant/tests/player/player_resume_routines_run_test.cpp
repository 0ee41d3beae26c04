// The routines the stage machinery sends the player's task to, in runs of
// stage 0: the rotation's hold keeps the player still in its form's pose
// (right held, a jump pressed: no step, no jump) until the state's routine
// is written, which gives the pad back in the form's own loop (the main
// loop's landing commands $2C, the forms' landings none); the exit lift's
// routine takes a player out of the air back to its form's loop (landing
// as that loop lands).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/morevant/data/writer/objects/player_tables.h"
#include "games/morevant/program/player/player_resume_routines.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/tests/player/player_run_fixture.h"

namespace morevant::test {
namespace {

using cells::b;

constexpr uint32_t kSequenceWanted = 0x043C + obj::kScriptWanted, kY = 0x045E;
constexpr int kHeld = kPress + 30, kJump = kPress + 80;

void resume_at(TranslatedRoutine r) { cells::set_l(0x043E, code_address_of(r)); }

struct StateCase {
    uint8_t form;
    TranslatedRoutine enter, state_routine;
    uint8_t pose;
};
StateCase& state_case() {
    static StateCase c;
    return c;
}
// The case's form taken (through its entry) ten frames before the press.
void enter_the_cases_form(int f) {
    if (f != kPress - 10) return;
    b(0x14BA) = state_case().form;
    if (state_case().enter != nullptr) resume_at(state_case().enter);
}
std::vector<uint8_t>& sequences() {
    static std::vector<uint8_t> v;
    return v;
}

class ResumeRoutinesRunTest : public PlayerRunTest {
protected:
    void SetUp() override {
        PlayerRunTest::SetUp();
        sequences().clear();
    }
    void again() {
        TearDown();
        SetUp();
    }
};

TEST_F(ResumeRoutinesRunTest, TheRotationHoldKeepsThePoseAndTheStateRoutineGivesThePadBack) {
    const StateCase cases[] = {
        {0, nullptr, xr_player_state_ground, writer::kPlayerPoseSequence},
        {3, nullptr, xr_player_state_ground, writer::kPlayerPoseSequence},
        {5, xr_player_form5_enter, xr_player_state_5, writer::kPlayerFormPoseSequence},
        {6, xr_player_form6_enter, xr_player_state_6, writer::kPlayerFormPoseSequence},
        {7, xr_player_form7_enter, xr_player_state_7, writer::kPlayerFormPoseSequence},
        {8, xr_player_form8_enter, xr_player_state_8, writer::kPlayerFormPoseSequence},
    };
    for (const StateCase& k : cases) {
        state_case() = k;
        poke() = [](int f) {
            enter_the_cases_form(f);
            if (f == kPress) resume_at(xr_player_hold_for_rotation);
            if (f == kHeld) resume_at(state_case().state_routine);
            sequences().push_back(b(kSequenceWanted));
        };
        script() = [](int f) {
            Pad p;
            p.held = f >= kPress && f < kJump ? 0x01 : 0;
            p.jump_pressed = f == kPress + 10 || f == kJump ? 1 : 0;
            return p;
        };
        run(kJump + 100, load_our_program_image);
        const int form = k.form;
        EXPECT_EQ(sequences()[kPress + 5], k.pose) << "form " << form;
        for (int f = kPress + 2; f <= kHeld; ++f) {
            EXPECT_EQ(seen()[f].x, seen()[kPress + 1].x) << "form " << form << " frame " << f;
            EXPECT_EQ(seen()[f].y, 0x00C0) << "form " << form << " frame " << f;
        }
        EXPECT_GT(seen()[kJump - 1].x, seen()[kHeld].x + 10) << "form " << form << " walks again";
        const std::vector<int32_t> heard = commands();
        ASSERT_FALSE(heard.empty()) << "form " << form;
        EXPECT_GE(sounds().front().first, kJump) << "form " << form << ": nothing while held";
        EXPECT_EQ(heard.front(), 0x2B) << "form " << form << " jumps";
        const bool landing_sound = std::find(heard.begin(), heard.end(), 0x2C) != heard.end();
        EXPECT_EQ(landing_sound, form < 5) << "form " << form << ": the main loop's landing, or the form's";
        EXPECT_EQ(seen().back().y, 0x00C0) << "form " << form << " landed";
        EXPECT_EQ(b(0x14BA), k.form);
        again();
    }
}

TEST_F(ResumeRoutinesRunTest, TheExitLiftsRoutineTakesThePlayerBackToItsFormsLoop) {
    const StateCase cases[] = {
        {0, nullptr, nullptr, 0},
        {5, xr_player_form5_enter, nullptr, 0},
        {8, xr_player_form8_enter, nullptr, 0},
    };
    for (const StateCase& k : cases) {
        state_case() = k;
        poke() = [](int f) {
            enter_the_cases_form(f);
            if (f == kPress) {
                cells::set_w(kY, 0x0080);
                resume_at(xr_player_lift_exit_entry);
            }
        };
        script() = [](int f) {
            Pad p;
            p.held = f >= kPress + 60 ? 0x01 : 0;
            return p;
        };
        run(kPress + 120, load_our_program_image);
        const int form = k.form;
        EXPECT_EQ(seen()[kPress + 55].y, 0x00C0) << "form " << form << " came down";
        EXPECT_GT(seen().back().x, seen()[kPress + 60].x + 10) << "form " << form << " walks";
        const std::vector<int32_t> heard = commands();
        const bool landing_sound = std::find(heard.begin(), heard.end(), 0x2C) != heard.end();
        EXPECT_EQ(landing_sound, form < 5) << "form " << form << ": the main loop's landing, or the form's";
        EXPECT_EQ(b(0x14BA), k.form);
        again();
    }
}

}  // namespace
}  // namespace morevant::test
