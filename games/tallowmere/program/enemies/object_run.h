// Small helpers the large list-A types share: field access on the object a
// handler runs, routine calls on it, random draws, animation starts and steps,
// sounds and the frame's parity by the runner's slot countdown.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/random_draw.h"
#include "games/tallowmere/program/sound/sound_rings.h"

namespace tallowmere {

// The object being run and the runner's slot countdown it came with.
struct ObjectRun {
    uint32_t o = 0;
    uint16_t d7 = 0;

    uint8_t b(uint32_t f) const { return obj_b(o, f); }
    uint16_t w(uint32_t f) const { return obj_w(o, f); }
    int16_t ws(uint32_t f) const { return obj_ws(o, f); }
    uint32_t l(uint32_t f) const { return obj_l(o, f); }
    void set_b(uint32_t f, uint32_t v) const { obj_set_b(o, f, v); }
    void set_w(uint32_t f, uint32_t v) const { obj_set_w(o, f, v); }
    void set_l(uint32_t f, uint32_t v) const { obj_set_l(o, f, v); }
    int16_t x() const { return ws(obj::x_pixel); }
    int16_t y() const { return ws(obj::y_pixel); }
    int16_t z() const { return ws(obj::z_pixel); }

    // Calls a routine on the object (A0 = the object again after it).
    void call(M68kRoutine routine) const {
        M68kRegs.A0 = o;
        routine();
        M68kRegs.A0 = o;
    }
    // The parity of this frame: slot countdown plus the frame counter.
    uint16_t phase() const { return static_cast<uint16_t>(d7 + a5_rw(0x8118)); }
    void anim_set(uint32_t table, int sequence) const {
        M68kRegs.A4 = table;
        m68k_set_low_b(M68kRegs.D0, static_cast<uint8_t>(sequence));
        call(obj_anim_set);
    }
    // One tick; true when the sequence reached its end.
    bool anim_step() const {
        call(obj_anim_step);
        return m68k_cs();
    }
    void sound(uint16_t code) const {
        m68k_set_low_w(M68kRegs.D0, code);
        call(sound_command_push);
    }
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
    const uint16_t n = obj_w(o, 92);
    if (n != 0) obj_set_w(o, 92, n - 1u);
}

}  // namespace tallowmere
