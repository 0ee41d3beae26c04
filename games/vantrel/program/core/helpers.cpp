/*
 * Keeps the random bytes moving once a frame and does the score bookkeeping of play. Scores hold
 * one decimal digit per byte, highest first, so the arithmetic walks back from the last digit
 * while extend_check compares from the front. The next thresholds stay in next_extend and a bit of
 * player_flags between calls.
 */
#include "games/vantrel/program/core/helpers.h"

#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/frame_task.h"

namespace vantrel {

uint8_t random_pool[kRandomPoolSize];
uint8_t next_extend[2] = {1, 0};

namespace {

constexpr uint8_t kFirstExtendGiven = 0x02;
constexpr uint8_t kExtendEvery80000 = 0x10, kFirstExtendAt20000 = 0x20, kPad2SteersPlayer2 = 0x08;
// Slots 0, 6, 12 and 16 are left out, so the ending, the game flow, the random pool and the frame
// task survive play_tasks_kill.
constexpr int kPlayTaskSlots[] = {1, 2, 3, 4, 5, 7, 8, 11, 13};
constexpr int kEndingSlot = 0;
constexpr int kExtendSound = 8;

// The stir shared by the pool's bytes: a count of plain steps, then one of
// four mixes chosen from the frame counter.
struct Stir {
    uint8_t count = 5;
    uint8_t mode = 0;
};

// The state outlives a pass over the pool, so a run of plain steps can go on into the next frame.
// With frame_counter at 6, a mix sets count to 7 and mode to 3: seven bytes are raised, the eighth
// is complemented.
void stir(Stir& s, uint8_t& b) {
    if (s.count != 0) {
        ++b;
        --s.count;
        return;
    }
    switch (s.mode) {
        case 0: --b; break;
        case 1: b = static_cast<uint8_t>(b << 1 | b >> 7); break;
        case 2: b = static_cast<uint8_t>(b >> 1 | b << 7); break;
        default: b = static_cast<uint8_t>(~b); break;
    }
    s.count = static_cast<uint8_t>((frame_counter & 15) + 1);
    s.mode = static_cast<uint8_t>((s.count >> 1) & 3);
}

}  // namespace

void random_pool_task() {
    Stir s;
    for (;;) {
        task_sleep(1);
        for (uint8_t& b : random_pool) stir(s, b);
        ++frame_counter;
    }
}

void digits_add(uint8_t* a_last, const uint8_t* b_last, int32_t n) {
    int carry = 0;
    for (int32_t i = 0; i < n; ++i) {
        // Digits 7 and 5 sum to 12: 2 is stored and 1 carried.
        int d = *(a_last - i) + *(b_last - i) + carry;
        carry = d >= 10 ? 1 : 0;
        *(a_last - i) = static_cast<uint8_t>(d - 10 * carry);
    }
}

void digits_sub(uint8_t* a_last, const uint8_t* b_last, int32_t n) {
    int borrow = 0;
    for (int32_t i = 0; i < n; ++i) {
        int d = *(a_last - i) - *(b_last - i) - borrow;
        borrow = d < 0 ? 1 : 0;
        *(a_last - i) = static_cast<uint8_t>(d + 10 * borrow);
    }
}

int32_t extend_check() {
    if ((play_flags & kInPlay) == 0) return 0;
    uint8_t* score = player_score[(player_flags & 1) != 0 ? 1 : 0];
    if (score[0] != 0) {
        // Ten million: the score stops there and the ending is asked for.
        score[0] = 1;
        for (int i = 1; i < kScoreDigits; ++i) score[i] = 0;
        draw_scores();
        // Slot 0 has to be free, or task_create changes nothing; the leading 1 stays, so a later
        // call in play asks again.
        task_create(kEndingSlot, ending);
        return 1;
    }
    if (score[1] != 0) return 0;  // no extra lives from a million on
    // One threshold per call: 100000 steps to 180000 and then 260000 with the 80000 option, or to
    // 200000 without it.
    if (score[2] > next_extend[0] || (score[2] == next_extend[0] && score[3] >= next_extend[1])) {
        if ((options_byte & kExtendEvery80000) != 0) {
            next_extend[1] = static_cast<uint8_t>(next_extend[1] + 8);
            if (next_extend[1] >= 10) {
                next_extend[1] = static_cast<uint8_t>(next_extend[1] - 10);
                ++next_extend[0];
            }
        } else {
            ++next_extend[0];
        }
        extend_give();
    }
    const int first = (options_byte & kFirstExtendAt20000) != 0 ? 2 : 3;
    // The flag makes this a single award. It is tested apart from the repeating one, so one call
    // can give both.
    if ((player_flags & kFirstExtendGiven) == 0 && score[2] * 10 + score[3] >= first) {
        player_flags |= kFirstExtendGiven;
        extend_give();
    }
    return 0;
}

void extend_give() {
    ++lives;
    play_sound(kExtendSound);
    draw_lives();
}

uint8_t player_read_input() {
    if ((play_flags & kInPlay) == 0) return demo_next_input();
    const bool second = (options_byte & kPad2SteersPlayer2) != 0 && (current_player & 2) != 0;
    return static_cast<uint8_t>(~input_byte[second ? 1 : 0]);
}

int32_t parity_even(uint8_t value) {
    int bits = 0;
    // Each turn clears the lowest set bit: 0x0B takes three turns, so the answer is 0; a zero byte
    // counts as even.
    for (uint8_t v = value; v != 0; v = static_cast<uint8_t>(v & (v - 1))) ++bits;
    return (bits & 1) == 0 ? 1 : 0;
}

void object_slot_release(uint8_t code) { sprite_slot_used[(code >> 2) & 31] &= 0x7F; }

void play_tasks_kill() {
    for (int slot : kPlayTaskSlots) task_kill(slot);
}

}  // namespace vantrel
