// What the ordering-table draw and the frame end call of engine parts that
// are not in the tree yet, with the names and arguments their parts give them
// and minimal stand-ins in pending_g-frame.cpp. Each goes when its part lands.
#pragma once
#include <cstdint>

namespace galvo {

// Game sound and music requests: plays the queued effects once a frame; the
// two sound-set bytes (slot 0, slot 1).
void sound_queue_run();
extern uint8_t sound_set_bytes[2];

// Editions and the boot task: 1 asks the next reset to reload the backup.
extern uint8_t backup_reload_flag;

// Draw lists and draw buffers: the two draw buffers, the current one, the
// next free primitive byte and the cell staging pointer.
constexpr int kDrawOtSlots = 13;
struct DrawBuffer {
    uint32_t ot[kDrawOtSlots];
    uint8_t prims[1024];
    uint8_t stage[1024];
};
extern DrawBuffer draw_buffers[2];
extern DrawBuffer* draw_buffer;
extern uint8_t* prim_next;
extern uint8_t* stage_ptr;

// Game modes: the play kind (0 arcade, 1 versus, 2, 3 training) and its
// sub-kind; the side-enable mask (bit 0 side 0, bit 1 side 1); the flow's
// computer-versus-computer byte; the ending flag of the match state.
extern uint8_t play_kind;
extern uint8_t play_sub_kind;
extern uint8_t side_enable_mask;
extern uint8_t cpu_versus_cpu;
extern uint8_t ending_flag;

// Option store: the vibration option of the current option block (1 on).
int32_t vibration_option();

// Battle engine: the fields of each side's fighter record the frame end
// reads, the hit-check block byte and the attack check.
struct FighterRecord {
    int16_t vitality;
    uint8_t active;
    uint8_t human_active;
    uint8_t hit_timer;
};
extern FighterRecord fighter_records[2];
extern uint8_t hit_check_block;
void fighter_attack_check(FighterRecord* attacker, FighterRecord* defender);

// What the stand-ins were asked, for the tests of their callers.
namespace pending {
extern int sound_queue_runs;
extern int32_t vibration_option;
extern int attacks;                 // calls of fighter_attack_check
extern FighterRecord* attackers[2]; // the first two attackers in order
}  // namespace pending

}  // namespace galvo
