/*
 * Binds character 0 to the shared motion moves: the functions here pass on the fighter, with the
 * work area or the move profile where a motion routine takes one, and add no rules of their own.
 */
#include "games/galvo/engine/characters/char0/char0_moves.h"

#include "games/galvo/engine/characters/motion_commands.h"
#include "games/galvo/engine/core/hot_state.h"

namespace galvo {

const MotionProfile& char0_profile() {
    static const MotionProfile p = {char0_command_patterns, char0_command_windows[0], 0, {0x40000, 0x60000, 0x80000},
                                    false};
    return p;
}

// The work area is char_work's own bytes seen as a Char0Work, so a write through this reference
// changes the fighter record.
Char0Work& char0_work(FighterRecord& f) { return *reinterpret_cast<Char0Work*>(f.char_work); }

FighterRecord& char0_fighter() { return *hot_state().current_fighter.get(); }

uint8_t char0_stand_variant(const FighterRecord& f) { return motion_stand_variant(f); }

void char0_special_start(FighterRecord& f, uint8_t kind, uint8_t strength) {
    motion_special_start(f, char0_work(f), kind, strength);
}

bool char0_air_gate(const FighterRecord& f) { return motion_air_gate(f); }

void char0_throw_body(FighterRecord& f) { motion_close_throw(f); }

void char0_special_body(FighterRecord& f) { motion_special_body(f, char0_work(f), char0_profile()); }

}  // namespace galvo
