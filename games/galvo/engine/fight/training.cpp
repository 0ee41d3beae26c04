/*
 * Runs the training match's dummy and the input recording, one step per frame. The step hands
 * actions 1 and 2 to the recorder, which stores input and plays it back through one shared path;
 * under other actions it refills the dummy's vitality after a quiet spell. It then looks for a new
 * blow and runs the guard that follows one, and the stance applies only when neither is going on.
 * The guard countdown, the idle count and the last seen hit carry over from frame to frame.
 */
#include "games/galvo/engine/fight/training.h"

#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/pad_latch.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/text_place.h"

namespace galvo {

uint8_t training_dummy_action;
uint8_t training_dummy_stance;
uint8_t training_player_side;
uint16_t training_buffer[kTrainingBufferEntries];
uint16_t training_count;
int16_t training_guard_countdown;
uint8_t training_idle_count;
uint8_t training_seen_hit[2];
uint8_t guard_marks[2];
int16_t guard_heights[2];

namespace {

constexpr uint16_t kStart = 0x0800;
constexpr uint16_t kLeft = 0x8000, kRight = 0x2000, kDown = 0x4000, kUp = 0x1000;
constexpr int16_t kGuardHeightLimit = 224;

// The labels of the two actions and the text entries they take.
const char* const kActionLabels[2] = {"RECORD", "PLAY"};
constexpr int32_t kLabelEntry = 384;
constexpr int32_t kLabelEntries = 8;
constexpr int32_t kLabelStep = 8;

constexpr int8_t kHighAttack = 32;

// Both values are set together, so a refill does not look like a blow to the vitality tests in the
// dummy's step.
void full_vitality(FighterRecord& f) { f.vitality = f.vitality_seen = kFullVitality; }

// The held directions go in facing-relative: Left and Right swapped when the
// side stands left of its opponent.
uint16_t as_facing(const FighterRecord& f, uint16_t bits) {
    return f.x_px() < f.opponent->x_px() ? facing_swap(bits) : bits;
}

void label_show(int32_t player_side) {
    const int32_t x = player_side == 0 ? 56 : training_dummy_action == 1 ? 220 : 256;
    text_put_at(x, 232, &text_entries[kLabelEntry], kLabelEntries, 0, 0, kActionLabels[training_dummy_action == 1 ? 0 : 1],
                kLabelStep);
}

}  // namespace

bool low_attack_coming(const FighterRecord& f) {
    const uint8_t* frame = f.anim.get();
    if (frame == nullptr) return false;
    const auto* head = reinterpret_cast<const AnimFrame8*>(frame);
    // A negative attr marks the record that jumps: its jump counts whole records from the current
    // one. Otherwise the next record is looked at.
    const int32_t steps = f.attr < 0 ? head->jump : 1;
    const uint8_t* box = attack_box_in(&f, frame + steps * kFighterFrameSize);
    // The height is read as signed, so a byte of 224 is -32 and counts as low; 32 itself does not.
    return box != nullptr && int8_t(box[1]) < kHighAttack;
}

int32_t training_dummy_side() { return training_player_side ? 1 : 0; }

void training_record_step() {
    const int32_t player = 1 - training_dummy_side();
    FighterRecord& f = fighters[player];
    label_show(player);
    // The label is already placed, so it still shows when the buffer is full. The last entry goes
    // to 4222 and its end mark to 4223, the final slot.
    if (training_count > kTrainingRecordLimit) return;
    const PadState& pad = pad_states[player];
    if (training_dummy_action == 1 && !round_intro_active) {
        // The mask clears bits 8 to 11, Start among them, so a stored entry can never equal the
        // end mark 0xffff. The entry is read straight back below, which makes recording and
        // playback set the buttons by the same code.
        training_buffer[training_count] = f.buttons & 0xf0ff;
        training_buffer[training_count + 1] = kTrainingEnd;
    }
    const uint16_t entry = training_buffer[training_count];
    if (entry != kTrainingEnd) {
        const uint16_t before = training_count ? training_buffer[training_count - 1] : 0;
        ++training_count;
        const uint16_t held = entry | (pad.held & kStart);
        // The earlier entry is turned by the present facing too, so a direction held while the
        // fighters change sides is not taken as newly pressed.
        const uint16_t previous = (before == kTrainingEnd ? 0 : before) | (pad.previous_held & kStart);
        f.buttons_dir = as_facing(f, held) & 0xf900;
        f.buttons = as_facing(f, held);
        f.buttons_prev = as_facing(f, previous);
        f.buttons_new = f.buttons & uint16_t(~f.buttons_prev);
        f.buttons_released = f.buttons_prev & uint16_t(~f.buttons);
        return;
    }
    // At the end mark the count stays put, so later frames come here as well.
    f.buttons &= kStart;
    f.buttons_prev &= kStart;
    uint16_t map[kButtonMapEntries];
    button_map_of(player, map);
    pad_map_buttons(map, f);
}

void training_dummy_step() {
    if (play_kind != 3) return;
    FighterRecord& dummy = fighters[training_dummy_side()];
    FighterRecord& other = fighters[1 - training_dummy_side()];
    if (training_dummy_action == 1 || training_dummy_action == 2) {
        training_record_step();
    } else {
        if (dummy.phase() == 2) {
            dummy.phase() = 1;
            full_vitality(dummy);
        }
        if (dummy.hit_toggle == training_seen_hit[0] && dummy.last_hit_id == training_seen_hit[1]) {
            if (++training_idle_count >= kTrainingIdleFrames) {
                full_vitality(dummy);
                training_idle_count = 0;
            }
        } else {
            training_idle_count = 0;
        }
    }
    // Must be worked out before the next line overwrites the seen values.
    const bool struck = dummy.hit_toggle != training_seen_hit[0] || dummy.last_hit_id != training_seen_hit[1];
    training_seen_hit[0] = dummy.hit_toggle, training_seen_hit[1] = dummy.last_hit_id;

    if (training_guard_countdown) {
        guard_marks[other.side & 1] = 1;
        for (int16_t& h : guard_heights)
            if (h > kGuardHeightLimit) h = kGuardHeightLimit;
        if (struck || dummy.vitality != dummy.vitality_seen) training_guard_countdown = kTrainingGuardFrames;
        // The countdown stands still while the dummy attacks. A value of 60 gives 59 frames of
        // held guard: the step that reaches 0 writes no buttons.
        if (!dummy.attacking) {
            --training_guard_countdown;
            if (training_guard_countdown) {
                uint16_t held = dummy.facing ? kLeft : kRight;
                if (low_attack_coming(other)) held |= kDown;
                dummy.buttons = held;
            }
        }
        return;
    }
    if (dummy.vitality != dummy.vitality_seen) {
        // Only the stance action starts a guard. This frame's buttons stay as they are; the guard
        // input begins with the next step.
        if (training_dummy_action == 0) {
            training_guard_countdown = kTrainingGuardFrames;
            training_idle_count = 0;
        }
        return;
    }
    // A stance above 2 leaves the buttons untouched.
    switch (training_dummy_stance) {
    case 0: dummy.buttons = 0; break;
    case 1: dummy.buttons = kDown; break;
    case 2: dummy.buttons = kUp; break;
    default: break;
    }
}

}  // namespace galvo
