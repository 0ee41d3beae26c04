// Small helpers the large list-A types share: field access on the object a
// handler runs, routine calls on it, random draws, animation starts and steps,
// sounds and the frame's parity by the runner's slot countdown.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/object_handle.h"
#include "games/tallowmere/program/objects/random_draw.h"
#include "games/tallowmere/program/sound/sound_rings.h"

namespace tallowmere {

// The object being run and the runner's slot countdown it came with. Field
// access, `call`, `anim_set`, `anim_step` and `sound` come from
// `ObjectFields`.
struct ObjectRun : ObjectFields<ObjectRun> {
    uint32_t o = 0;
    uint16_t d7 = 0;

    ObjectRun() = default;
    // The object a handler runs and the runner's slot countdown.
    ObjectRun(uint32_t object, uint16_t countdown) : o(object), d7(countdown) {}

    uint32_t address() const { return o; }
    // The parity of this frame: slot countdown plus the frame counter.
    uint16_t phase() const { return static_cast<uint16_t>(d7 + a5_rw(kModeFrames)); }
    // A routine that takes a word in D0 (a table number or an index).
    void call_d0(M68kRoutine routine, uint16_t d0) const {
        m68k_set_low_w(M68kRegs.D0, d0);
        call(routine);
    }
    // X += the signed pixel amount in 16.16.
    void x_add_long(int32_t delta) const { set_l(obj::x, l(obj::x) + static_cast<uint32_t>(delta)); }
};

// Window tests as the program writes them: (v + half) taken unsigned is at
// most the full width, so both ends belong to the window.
inline bool in_window(int32_t v, uint16_t half) {
    return static_cast<uint16_t>(v + half) <= static_cast<uint16_t>(2 * half);
}

// The player record a stored pointer names, or 0 when it names none of the
// three records.
inline uint32_t player_record_at(uint32_t record) {
    const uint32_t first = a5_address(kPlayerRecord1);
    if (record < first || record >= first + kPlayerCount * kPlayerRecordBytes) return 0;
    if ((record - first) % kPlayerRecordBytes != 0) return 0;
    return record;
}

// A stored object pointer that names a whole slot of the image, or 0.
inline uint32_t object_at(uint32_t address) {
    return address != 0 && image_contains(address, kObjectBytes) ? address : 0;
}

// An owner that counts this object: its living-children word +92 lowered by
// 1 (not below 0) while its slot is live and still holds the type word the
// object recorded.
inline void owner_count_down(uint32_t owner, uint16_t type_word) {
    const uint32_t o = object_at(owner);
    if (o == 0 || obj_b(o, obj::active) == 0 || obj_w(o, obj::type) != type_word) return;
    owner_count_lower_at(o, 92);
}

}  // namespace tallowmere
