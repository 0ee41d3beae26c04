// What every player handler shares (player_common.h).
#include "games/tallowmere/program/players/player_common.h"

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/object_handle.h"
#include "games/tallowmere/program/camera/playfield.h"
#include "games/tallowmere/program/players/player_tables.h"
#include "games/tallowmere/program/sound/sound_rings.h"

namespace tallowmere {

namespace {

// Lets the player handlers call the shared object, animation and sound services with a plain
// record address. The wrappers pass the record in A0 through with_record and turn what the service
// leaves in D0 or in the record into a return value.
constexpr uint16_t kPlayerRandomStep = 0x4A63;
constexpr uint16_t kVoiceSound = 123;

}  // namespace

void with_record(uint32_t p, M68kRoutine routine) { on_object(p, routine); }

void player_anim(uint32_t p, int set, int seq) {
    anim_start(p, player_anim_table(set, player_class(p), pb(p, pl::kWeapon) & 7), seq);
}

bool player_anim_step(uint32_t p) { return anim_step(p); }

void player_sound(uint16_t code) {
    m68k_set_low_w(M68kRegs.D0, code);
    // Handlers keep their record in A0, so it is saved around the sound call.
    const uint32_t a0 = M68kRegs.A0;
    sound_command_push();
    M68kRegs.A0 = a0;
}

void player_voice(uint32_t p) {
    if (pb(p, pl::kVoicePending) == 0) return;
    if (pw(p, pl::kFrameNumber) != kVoiceFrame[player_class(p)]) return;
    // Cleared before the sound is queued, so the voice plays once even if the frame number stays
    // the same for several calls.
    set_pb(p, pl::kVoicePending, 0);
    player_sound(static_cast<uint16_t>(kVoiceSound + player_number(p)));
}

uint16_t player_random() {
    const uint16_t old = a5_rw(kRandom1E);
    // The sum wraps at 16 bits: 0xC000 steps to 0x0A63.
    a5_ww(kRandom1E, old + kPlayerRandomStep);
    return old;
}

void player_move_xy(uint32_t p) { with_record(p, obj_move_xy); }
void player_move_xz(uint32_t p) { with_record(p, obj_move_xz); }

bool player_keep_in_window(uint32_t p) {
    with_record(p, obj_keep_in_window);
    return M68kRegs.D0 != 0;
}

uint8_t player_map_collide(uint32_t p) {
    with_record(p, obj_map_collide);
    return pb(p, obj::map_attr);
}

}  // namespace tallowmere
