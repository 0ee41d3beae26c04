// The special stages: what the three share: the engine bytes their objects and
// the round's judgement read and write, the kill counts of stage 13 and the
// crate table of stage 14, and the type routines of the stages' objects
// (effect types by the edition's type table, the 16-slot pool's by its own).
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Stage 12: the displacement the target's motions leave for it (consumed and
// reset by the target every frame) and its last look reached.
extern int16_t motion_dx, motion_dy;
extern uint8_t target_final;
// Stages 12 and 14: raised with the round's `stage_cleared`; the round's
// judgement ends the round on it.
extern uint8_t scene_event_flag;
// Stage 13: releases still due, creatures not yet finished (shown in the
// clock's digits), the creatures knocked out by each side and the frames
// left of each side's digit flash.
// (`creature_gaps_on` and `creature_table` are the fighter loop's.)
extern int8_t creatures_to_release;
extern uint8_t creatures_remaining;
extern uint8_t kill_count[2];
extern uint8_t kill_flash[2];
// Stage 14: the ten 16-slot records of the stage by address (0-3 the items,
// 4-9 crates 0-5) and the crates not yet removed.
constexpr int kCrateTableEntries = 10;
extern console::Ref32<EffectObject> crate_table[kCrateTableEntries];
extern int8_t crates_left;

// The special stages' bytes back to 0 (a round's start).
void special_state_clear();

// Stage 12: who stands on the target := bits, and a displacement script of
// `motion` (0-6) starts (none when the effect pool is full).
void target_land_event(EffectObject* target, uint8_t bits, uint8_t motion);

// A stage-13 creature knocked out by `side`: its count + 1, its digits flash
// for 60 frames.
void kill_count_add(int32_t side);
// The creature's knock-out mark: set once its side has been credited.
uint8_t& creature_kill_counted(EffectObject* creature);
// The creature's distance to a side's fighter (256 while it waits).
int16_t creature_gap(const EffectObject* creature, uint8_t side);

// Stage 12's debris: the spark point of the last blow (the hit resolution
// writes it) and the debris of the target's destroyed-part count (1-14)
// after a blow that `survived` (1) or destroyed (0) the part struck.
extern int16_t hit_point_x, hit_point_y;
void target_debris_spawn(EffectObject* target, int32_t survived);
// Stage 14: what a blow on a crate throws off (Part of the hit resolution's
// struck routine): its two halves when the blow took its current look and
// the frame's flags' low byte is 2, five pieces otherwise.
void crate_struck(EffectObject* crate);

// Stage 14: a crate's x kept on the stage (below 286 it becomes 285, above
// 610 it becomes 611).
void crate_clamp(EffectObject* crate);

// Stage 13's displays, the edition's forms (program/): a label's start, and
// a kill digit's frame (its start included).
void stage13_label_start(EffectObject* label);
void stage13_digit_step(EffectObject* digit);
// Their shared bodies with the edition's values: the label's layer and
// whether it takes the label palette; whether the digits show every frame.
void stage13_label_start_with(EffectObject* label, uint8_t layer, bool label_palette);
void stage13_digit_step_with(EffectObject* digit, bool always_drawn);

// Effect types.
void target_motion_run();        // 50
void creature_releaser_run();    // 182
void debris_piece_run();         // 26
void creature_piece_run();       // 61
void target_chunk_run();         // 65
void crate_piece_run();          // 68
void item_piece_run();           // 69
void stage13_display_run();      // 22
void result_token_run();         // 63
void bonus_tally_run();          // 64
void crate_stage_manager_run();  // 166
void crate_stage_hook_run();     // 167
// 16-slot pool types.
void crate_item_run();           // 4
void crate_run();                // 5
void special_target_run();       // 6 (the target and its pieces)
void pool16_empty();             // 8, 11 and others without behaviour
void creature_run();             // 9

}  // namespace galvo

namespace galvo {

// A debris burst's parameters (set before each burst): where the pieces
// start (x 0: at the hit point), how many, the animation choice (0 plain, 1
// alternate, -1 either at random per piece), the animation pair and the
// velocity set.
extern int16_t debris_x, debris_y, debris_count;
extern int32_t debris_palette_mode, debris_kind, debris_set;
// Spawns the burst; the last piece, or null when the pool ran out first.
EffectObject* debris_burst();
// The burst of a blow a part survives: three alternate pieces at the hit
// point.
void debris_small();
// A crate's pieces and halves; the item's halves (when it is out of hiding).
void crate_pieces_spawn(EffectObject* crate);
void crate_halves_spawn(EffectObject* crate);
void item_pieces(EffectObject* crate);

// The routine a struck prop runs: its break into debris and pieces.
void effect_struck_routine(EffectObject* prop);

}  // namespace galvo
