// The play sequence's step table and the pieces its steps share.
#include "games/fennimor/program/flow/play_sequence.h"

#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/flow/flow_ram.h"

namespace fennimor {

// Runs one step of the play sequence per call and holds the timer, counter and redraw helpers the
// steps share. Progress lives in Z80 memory, so a handler can return each frame and resume at its
// scene step. z80_scene_tick cannot end its caller, so it leaves the outcome in scene_tick_ended,
// which the caller tests before going on.
uint8_t scene_tick_ended = 0;
int32_t intro_pause = 0;

void z80_play_sequence_step(uint8_t step) {
    switch (step) {
        case 2: z80_stage_intro(); break;
        case 3: z80_stage_back(); break;
        case 4: z80_stage_setup(); break;
        case 6: z80_stage_end(); break;
        case 7:
        case 12:
        case 13:
        case 14:
        case 15: z80_stage_transition(); break;
        case 8: z80_game_over(); break;
        case 9: z80_ranking_setup(); break;
        case 10: z80_ranking_entry(); break;
        case 11: z80_ranking_shown(); break;
        case 16: z80_lesson_step(); break;
        case 17: z80_lesson_done(); break;
        case 18: z80_first_intro(); break;
        case 19: z80_first_setup(); break;
        case 20: z80_remix_opening_wait(); break;
        default: break;  // 0, 1 and 5 are the top level's; others have no handler
    }
}

void z80_scene_tick() {
    scene_tick_ended = 0;
    // The decrement comes before the test, so a stored 0 wraps to 255 and runs for 256 ticks. C
    // must hold the reload value beforehand.
    if (--Z80Memory[kSceneTimer] != 0) return;
    Z80Memory[kSceneTimer] = Z80Regs.C;
    ++Z80Memory[kSceneStep];
    scene_tick_ended = 255;
}

void z80_scene_next() { ++Z80Memory[kSceneStep]; }
void z80_scene_end() { Z80Memory[kSceneStep] = 0xFF; }

void z80_clear_objects() {
    // Zeroing the first byte is enough to free a slot; its other bytes keep stale data.
    for (int i = 0; i < kObjectSlotCount; ++i) Z80Memory[static_cast<uint16_t>(kObjectSlots + kObjectSlotBytes * i)] = 0;
}

void z80_draw_stage_blocks() {
    for (int e = 0; e < kDeckCells; ++e) {
        const uint8_t cell = Z80Memory[static_cast<uint16_t>(kDeckMap + e)];
        if (cell >= 0x10 && cell <= 0xBF) z80_queue_command(17, static_cast<uint8_t>(e));
    }
}

}  // namespace fennimor
