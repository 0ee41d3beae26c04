// The player's ship, shots and escorts: the movement by the input with its
// speeds and limits, the bank and its sprite frames, the shot button held
// and the rapid-shot buttons with and without autofire, the three-shot limit,
// an escort's joining path and its shot near the middle of the screen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"

namespace {

using namespace vantrel;

// Puts the globals that these tests share into a known state: level flight at bank 40, no escorts,
// no shots and a count of 0. Since it overwrites end_state, the escorts and the shot slots, a test
// must call it first and set its own values afterwards. It leaves player_input and the fire
// counters alone, so the tests that depend on those set them themselves.
void ship_at(uint8_t x, uint8_t y) {
    player_x = x;
    player_y = y;
    x_fraction = y_fraction = 0;
    move_flags = 0;
    end_state = 0;
    manoeuvre = 0;
    script_entries = 0;
    takeoff_phase = 0;
    bank = 40;
    escort_left = Escort{};
    escort_right = Escort{};
    std::memset(player_shots, 0, sizeof player_shots);
    live_main_shots = 0;
}

struct MoveCase {
    const char* what;
    uint8_t input;
    uint8_t x, y;
    uint8_t end_state;
    uint8_t escorts;  // bit 0 left, bit 1 right escort beside the ship
    int frames;
    uint8_t x_after, y_after;
};

const MoveCase kMoves[] = {
    {"right at 2 pixels a frame", kInRight, 100, 100, 0, 0, 3, 106, 100},
    {"up at 2 pixels a frame", kInUp, 100, 100, 0, 0, 2, 100, 104},
    {"down and left", kInDown | kInLeft, 100, 100, 0, 0, 2, 97, 97},
    {"a diagonal at 1.5 pixels a frame", kInUp | kInRight, 100, 100, 0, 0, 2, 103, 103},
    {"the approach's speed of 1 pixel", kInRight, 100, 100, 2, 0, 4, 104, 100},
    {"left from 14 still moves", kInLeft, 14, 100, 0, 0, 1, 12, 100},
    {"left stops below 14", kInLeft, 13, 100, 0, 0, 3, 13, 100},
    {"right from 210 still moves", kInRight, 210, 100, 0, 0, 1, 212, 100},
    {"right stops at 211", kInRight, 211, 100, 0, 0, 3, 211, 100},
    {"a left escort stops the ship at 30", kInLeft, 29, 100, 0, 1, 3, 29, 100},
    {"a right escort stops it at 195", kInRight, 195, 100, 0, 2, 3, 195, 100},
    {"up stops at 160", kInUp, 160, 160, 0, 0, 3, 160, 160},
    {"down stops below 29", kInDown, 100, 28, 0, 0, 3, 100, 28},
    {"down from 29 still moves", kInDown, 100, 29, 0, 0, 1, 100, 27},
};

TEST(ShipMove, FollowsTheInputAtItsSpeedsWithinItsLimits) {
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.what);
        ship_at(c.x, c.y);
        end_state = c.end_state;
        if ((c.escorts & 1) != 0) escort_left.flags = kEscortPresent | kEscortAttached;
        if ((c.escorts & 2) != 0) escort_right.flags = kEscortPresent | kEscortAttached | kEscortRight;
        for (int f = 0; f < c.frames; ++f) {
            // Each pass stands for one frame, so the flags and the input are written afresh and
            // nothing from the previous step carries over.
            move_flags = 0;
            player_input = c.input;
            ship_move();
        }
        EXPECT_EQ(player_x, c.x_after);
        EXPECT_EQ(player_y, c.y_after);
        EXPECT_EQ(sprite_table[0].x, c.x_after) << "the ship's sprite follows";
        EXPECT_EQ(sprite_table[0].y, c.y_after);
    }
}

// One call of ship_move from a given bank. The bank runs from 0, full left, through 40, level, to
// 80, full right.
struct BankCase {
    const char* what;
    uint8_t bank;
    uint8_t input;
    uint8_t bank_after;
    uint8_t code_after;
};

// Without input the bank returns by 1 a frame (20 to 21, 60 to 59), but close to level it jumps,
// as from 33 straight to 40. The codes do not rise with the frame number: frames 0 to 6 show as
// 0x8C, 0x88, 0x84, 0x80, 0x82, 0x86 and 0x8A.
TEST(ShipMove, BanksWithTheMovementAndShowsTheBankFrame) {
    const BankCase cases[] = {
        {"left lowers the bank", 40, kInLeft, 39, 0x80},
        {"right raises it", 47, kInRight, 48, 0x82},
        {"no lower than 0", 0, kInLeft, 0, 0x8C},
        {"no higher than 80", 80, kInRight, 80, 0x8A},
        {"near level it snaps to level", 33, 0, 40, 0x80},
        {"banked left it comes back by 1", 20, 0, 21, 0x84},
        {"banked right it comes back by 1", 60, 0, 59, 0x82},
        {"from 1 it rises into frame 1", 1, 0, 2, 0x88},
        {"from 79 it falls in frame 5", 79, 0, 78, 0x86},
    };
    for (const BankCase& c : cases) {
        SCOPED_TRACE(c.what);
        ship_at(100, 100);
        bank = c.bank;
        player_input = c.input;
        ship_move();
        EXPECT_EQ(bank, c.bank_after);
        EXPECT_EQ(sprite_table[0].code, c.code_after);
    }
    // The samples sit on both sides of the steps at 0/1, 15/16 and 79/80: the outermost frames, 0
    // and 6, appear only at the very ends of the range.
    const std::vector<int> frames = {bank_frame(0),  bank_frame(1),  bank_frame(15), bank_frame(16), bank_frame(40),
                                     bank_frame(48), bank_frame(79), bank_frame(80)};
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 2, 3, 4, 5, 6}));
}

// Frames (from 0) on which a shot left, with the input held for `frames`.
std::vector<int> shots_fired(uint8_t input, int frames) {
    // With the counters at zero the button counts as newly pressed, so the first shot is expected
    // on frame 0.
    std::vector<int> fired;
    fire_held = fire_repeat = rapid_count = 0;
    for (int f = 0; f < frames; ++f) {
        player_input = input;
        rapid_buttons();
        fire_button();
        if ((player_shots[0].flags & kShotInFlight) != 0) fired.push_back(f);
        // Emptying the slots every frame makes the next shot land in slot 0 again and keeps the
        // three-shot limit from hiding the rhythm of the button.
        std::memset(player_shots, 0, sizeof player_shots);
        live_main_shots = 0;
    }
    return fired;
}

// The frames expected in `fired` all lie below the 110 that the test runs, so a list stops at the
// last shot before that.
struct FireCase {
    const char* what;
    uint8_t input;
    bool autofire;
    std::vector<int> fired;
};

TEST(ShotButtons, HeldRepeatAfter33FramesThenEvery35AndRapidButtonsFollowAutofire) {
    game_interface_attach();
    ASSERT_NE(game_interface(), nullptr);
    const FireCase cases[] = {
        {"the shot button held", kInShot, false, {0, 33, 68, 103}},
        {"the slow rapid-shot button without autofire", kInRapidSlow, false, {0, 33, 68, 103}},
        {"the slow rapid-shot button with autofire", kInRapidSlow, true, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {"the fast rapid-shot button with autofire", kInRapidFast, true,
         {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105}},
        {"no button", 0, true, {}},
    };
    for (const FireCase& c : cases) {
        SCOPED_TRACE(c.what);
        ship_at(100, 100);
        // Settings are indexed from 0 and current_player from 1, so Player(0) belongs to
        // current_player 1.
        game_interface()->GetSettings()->Player(0)[GameSettings::kAutofire] = c.autofire ? 1 : 0;
        current_player = 1;
        EXPECT_EQ(shots_fired(c.input, 110), c.fired);
    }
    // The setting outlives the loop, so it is switched off again while the interface is still
    // attached.
    game_interface()->GetSettings()->Player(0)[GameSettings::kAutofire] = 0;
    game_interface_detach();
}

TEST(ShotButtons, NoShotLeavesWhileBlocked) {
    struct Case {
        const char* what;
        uint8_t end_state, manoeuvre, script_entries, live_shots;
        bool fires;
    };
    const Case cases[] = {
        {"in play", 0, 0, 0, 0, true},
        {"three shots fly", 0, 0, 0, 3, false},
        {"the approach still fires", 2, 0, 0, 0, true},
        {"waiting for the landing", 3, 0, 0, 0, false},
        {"the landing", 4, 1, 0, 0, false},
        {"the first 14 steps of a loop", 0, 1, 14, 0, false},
        {"past them", 0, 1, 15, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ship_at(100, 100);
        end_state = c.end_state;
        manoeuvre = c.manoeuvre;
        script_entries = c.script_entries;
        // The slots and the count are set together, because the game keeps both and a full count
        // with empty slots would not be a state of play.
        for (int i = 0; i < c.live_shots; ++i) player_shots[i].flags = kShotInFlight;
        live_main_shots = c.live_shots;
        // Cleared for each case, so that the press is a new one and only the blocking state can
        // hold the shot back.
        fire_held = 0;
        player_input = kInShot;
        fire_button();
        EXPECT_EQ(live_main_shots, c.fires ? c.live_shots + 1 : c.live_shots);
    }
}

// The fourth call must neither take a slot nor raise the count.
TEST(MainShots, AFourthWaitsAndTheCountNeverFallsBelowZero) {
    ship_at(100, 100);
    for (int i = 0; i < 4; ++i) fire_main_shot();
    EXPECT_EQ(live_main_shots, 3);
    for (int i = 0; i < 3; ++i) EXPECT_NE(player_shots[i].flags & kShotInFlight, 0);
    // They fly 6 lines a frame and end at the top.
    for (int f = 0; f < 40; ++f)
        for (int i = 0; i < 3; ++i)
            if ((player_shots[i].flags & kShotInFlight) != 0) main_shot_step(i);
    // 40 frames at 6 lines cover 240 lines, enough for all three to have left the screen.
    EXPECT_EQ(live_main_shots, 0);
    // This shot is put in flight without being counted, so ending it with the count already at 0
    // shows that the count is not lowered further.
    player_shots[0].flags = kShotInFlight;
    player_shots[0].kill = 1;
    main_shot_step(0);
    EXPECT_EQ(live_main_shots, 0);
}

struct EscortShotCase {
    const char* what;
    bool right;
    uint8_t ship_x;
    uint8_t shot_x;
    bool right_slot;
};

// Away from the middle the shot leaves at the ship's x minus 13 on the left (40 gives 27) or plus
// 29 on the right (150 gives 179). In the last two cases the same sums give 120, but 118 and 122
// are expected, 2 pixels towards the escort's own side.
TEST(EscortShots, FlyWithTheMainShotOnTheirSideOfTheMiddle) {
    const EscortShotCase cases[] = {
        {"a left escort far left", false, 40, 27, false},
        {"a right escort far right", true, 150, 179, true},
        {"a left escort just right of the middle", false, 133, 118, false},
        {"a right escort just left of the middle", true, 91, 122, true},
    };
    for (const EscortShotCase& c : cases) {
        SCOPED_TRACE(c.what);
        ship_at(c.ship_x, 100);
        Escort& e = c.right ? escort_right : escort_left;
        // The flags are written before escort_x is called, since they are what tells it the side.
        e.flags = static_cast<uint8_t>(kEscortPresent | kEscortAttached | kEscortPlaced | (c.right ? kEscortRight : 0));
        e.x = escort_x(e);
        e.y = 100;
        // ship_at has zeroed the slots, which would make left and right look alike. Distinct
        // values let the check below tell them apart: shot 3 has 72 on the left, shot 6 has 116 on
        // the right.
        for (int k = 3; k < 9; ++k) {
            player_shots[k].slot_left = static_cast<uint8_t>((18 + k - 3) * 4);
            player_shots[k].slot_right = static_cast<uint8_t>((26 + k - 3) * 4);
        }
        fire_main_shot();
        const PlayerShot& s = player_shots[c.right ? 6 : 3];
        EXPECT_NE(s.flags & kShotInFlight, 0);
        EXPECT_EQ(s.x, c.shot_x);
        EXPECT_EQ(s.y, 111);
        EXPECT_EQ(s.sprite_slot, c.right_slot ? s.slot_right : s.slot_left);
        EXPECT_NE(player_shots[0].flags & (c.right ? kShotCarriesRight : kShotCarriesLeft), 0);
    }
}

// The escort starts placed and present but not attached, and escorts_step alone brings it in. The
// limit of 400 frames ends the loop if it never attaches.
TEST(Escorts, AJoiningEscortSettlesThroughBothPathsAndAttaches) {
    ship_at(100, 60);
    escort_left.flags = kEscortPlaced | kEscortPresent;
    escort_left.state = 0;
    escort_left.sprite_slot = 20 * 4;
    std::vector<int> shown;
    int frames = 0;
    // The frames after the one on which it comes within 16 pixels of the ship.
    while ((escort_left.flags & kEscortAttached) == 0 && frames < 400) {
        // Read before the step, which may change the state; a frame counts only if the escort was
        // already on a path when it began and has not attached by its end.
        const bool on_a_path = escort_left.state >= 2;
        escorts_step();
        ++frames;
        if (on_a_path && (escort_left.flags & kEscortAttached) == 0) shown.push_back(y9_get(escort_left) - player_y);
    }
    ASSERT_NE(escort_left.flags & kEscortAttached, 0) << "it attached";
    // This has to stop the test, because the next line reads 11 elements from the start of the
    // list.
    ASSERT_GE(shown.size(), 11u);
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 11), (std::vector<int>{12, 10, 10, 9, 8, 6, 4, 3, 2, 1, 0}));
    for (size_t i = 11; i < shown.size(); ++i) EXPECT_EQ(shown[i], 0) << "it waits at the ship";
    EXPECT_EQ(escort_left.x, static_cast<uint8_t>(player_x - 13));
    EXPECT_EQ(escort_left.anim, 0);
    escort_left = Escort{};
}

}  // namespace
