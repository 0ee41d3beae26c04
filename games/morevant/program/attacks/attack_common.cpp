/*
 * Small steps shared by attacks: object slots, the screen effect, rumble and the player's waits.
 * Slot 0 means that none was free, and new_attack_object writes without testing for it, so the
 * caller has to.
 */
#include "games/morevant/program/attacks/attack_common.h"

#include "games/morevant/port/video/frame/rumble.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/player/player_motion.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_sequences.h"

namespace morevant {

uint32_t take_attack_slot() {
    xr_attack_slot_alloc();
    // The flag is tested directly after the allocation, before other code can change it.
    if (cells::flag(kFlagN)) return 0;
    return *reg_x.w;
}

void new_attack_object(uint32_t slot, uint8_t type) {
    obj::at(slot, obj::kState) = kObjFirstStart;
    // Only state and type are set; other fields keep their old contents.
    obj::at(slot, obj::kType) = type;
}

void start_screen_effect() {
    cells::b(kEffectCountdown) = kScreenEffectFrames;
    // The slot is fixed, so a second start restarts the same effect.
    const uint32_t slot = obj::slot(kScreenEffectSlot);
    obj::at(slot, obj::kState) = kObjFirstStart;
    obj::at(slot, obj::kParameter) = 0;
    obj::at(slot, obj::kType) = kScreenEffectType;
    obj::at(slot, obj::kDrawFlags) = 0;
}

void request_feedback(int16_t pattern) { rumble_request(pattern); }

bool feedback_idle() { return video.rumble_countdown == 0; }

void attack_wait_probing() {
    player_wait();
    xr_player_ground_probe();
}

void attack_finish() {
    player_count_down(kAttackEndFrames);
    xr_player_special_move_end();
}

}  // namespace morevant
