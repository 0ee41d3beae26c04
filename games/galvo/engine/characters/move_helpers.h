// Small helpers the characters' move bodies share: the running frame's
// event code and end, an animation started at a frame of its own, a value
// toward the side the fighter faces, the wall in front, and the ends of a
// move by the fighter's control.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// The current fighter.
FighterRecord& current_fighter();

// The event code of the running frame (low byte of its flag word), and its
// last frame (a negative flag word).
inline uint8_t frame_event(const FighterRecord& f) { return uint8_t(f.frame_flags() & 0xFF); }
inline bool frame_last(const FighterRecord& f) { return f.frame_flags() < 0; }

// The strength of a move, 0 to 2: a computer's attack index past 2 (its
// scripts carry 0 to 31) counts as heavy.
inline uint8_t move_strength(const FighterRecord& f) { return f.strength > 2 ? 2 : f.strength; }

// `v` toward the side the fighter faces (facing 1 faces toward larger x).
inline int32_t toward_facing(const FighterRecord& f, int32_t v) { return f.facing == 1 ? v : -v; }

// Animation (set, variant) of the current fighter started at its frame
// `index` (0 the first).
void player_anim_set_at(uint8_t set, uint8_t variant, int index);

// The screen edge or a solid object touches the fighter on the side it
// faces; `solid` also counts the solid object.
bool wall_ahead(const FighterRecord& f, bool solid);

// The end of a move by the fighter's control: `pad` for a pad-driven
// fighter, else `cpu`.
inline void end_by_control(const FighterRecord& f, void (*pad)(), void (*cpu)()) { (f.pad_driven ? pad : cpu)(); }

// The end of a move back to standing: the pad-driven one, or the
// computer's `player_move_end_stand`.
void move_end_stand(const FighterRecord& f);

// The end of a move by the running frame: the pad-driven fighter's (to
// crouching on a crouching frame, else standing), or the computer's
// `player_move_end`.
void move_end_by_frame(const FighterRecord& f);

// A plain standing or crouching attack: step 0 starts set 32 + 2 x kind +
// button (32 standing punches, 33 kicks, 34 and 35 crouching) with
// `attack_variant`; step 1 steps it, and its last frame ends the move by
// the frame.
void plain_attack_step(FighterRecord& f);

// A pad-driven plain attack that a new press repeats: `ok` set, a button of
// `mask` newly pressed on a frame with an event code takes the way out of
// `ground_recovery_choose` when it picks one, else counts an attack start,
// lets the opponent be hit again and restarts the attack near (`gap` below
// `gap`) or far with the swing sound of `swing`. Step 0 starts it as
// `plain_attack_step`; the last frame ends it by the frame.
struct PadRepeat {
    bool ok;
    uint16_t mask;
    int16_t gap;
    uint8_t near, far;
    int32_t swing;
};
void pad_repeat_attack_step(FighterRecord& f, const PadRepeat& r);

// The attack checks and jump attack of the characters whose crouching and
// jumping attacks take the strength as their variant (plus 3 for a jump
// that moves sideways): a new attack press counts an attack start, and
// the check answers 1; the jump attack starts its animation (36 punches,
// 37 kicks) and swing sound.
uint8_t crouch_attack_check();
int8_t jump_attack_check(uint8_t kind);
void jump_attack_start(FighterRecord& f);

// While `hit_stop` counts: true (the move waits) as long as frames of it
// are left after this frame's count; their number goes into `waiting`.
bool special_hit_stop(FighterRecord& f, uint8_t& waiting);

}  // namespace galvo
