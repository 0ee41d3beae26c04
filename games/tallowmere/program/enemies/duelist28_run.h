// What the duelist's two sources share (duelist28.cpp: the set-up, the
// decisions, the actions and the removal; duelist28_hits.cpp: the hit test,
// the dodge and the reactions with the death): the slot being run and the
// small steps both use.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/tallowmere/data/animations/brute_animations.h"
#include "games/tallowmere/program/enemies/duelist28.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/enemy_slot.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere::duelist_steps {

using namespace duelist;

constexpr uint16_t kAmbushSpawnerType = 16, kCompanionType = 0, kSparkType = 148;
constexpr uint8_t kFacingRight = 32;
constexpr uint16_t kSoundGrowl = 51, kSoundHit = 99, kSoundDodge = 34;
constexpr uint16_t kListBSlotCount = 16;

// The slot duelist_run is running.
inline EnemySlot me{0};

inline const DuelistVariant& variant_row() {
    const uint8_t v = me.b(variant);
    return kDuelistVariants[v == 2 ? 1 : v == 4 ? 2 : 0];
}
inline size_t variant_index() {
    const uint8_t v = me.b(variant);
    return v == 2 ? 1 : v == 4 ? 2 : 0;
}

inline uint32_t target_of() { return player_record_checked(me.l(target)); }
inline uint32_t hitter_of() { return player_record_checked(me.l(hitter)); }
inline int16_t px(uint32_t p) { return obj_ws(p, obj::x_pixel); }
inline bool facing() { return me.b(obj::flip) != 0; }
inline bool hitter_right() { return static_cast<int16_t>(me.x() - px(hitter_of())) < 0; }

inline void anim(int table, int sequence) { me.anim_set(duelist_anim_table(table), sequence); }
inline uint8_t timer_down() {
    const uint8_t left = static_cast<uint8_t>(me.b(timer) - 1);
    me.set_b(timer, left);
    return left;
}
inline void step(uint8_t s) { me.set_b(obj::sub_state, s); }
inline void flags_plain() {
    me.set_b(obj::hit_flags, 3);
    me.set_b(obj::hit_reaction, 0);
}
// On the frames whose word has a non-zero low byte the blow hurts.
inline void flags_by_frame() {
    flags_plain();
    if ((me.w(obj::anim_signal) & 0xFF) == 0) return;
    me.set_b(obj::hit_flags, 7);
    me.set_b(obj::hit_reaction, 4);
}

inline void dust(int16_t dx, uint16_t parameter) {
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(me.x() + dx));
    m68k_set_low_w(M68kRegs.D1, me.w(obj::y_pixel));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(me.z() - 1));
    m68k_set_low_w(M68kRegs.D3, parameter);
    me.call(spawn_f_type20);
}
inline void dust_front() { facing() ? dust(16, 1) : dust(-16, 129); }
inline void dust_back() { facing() ? dust(-16, 129) : dust(16, 1); }
inline void dust_settle() {
    const uint16_t bit = static_cast<uint16_t>(a5_rw(kRandom22) & 1);
    a5_ww(kRandom22, static_cast<uint16_t>(a5_rw(kRandom22) - 30791));
    dust(0, static_cast<uint16_t>(bit + (facing() ? 128 : 0)));
}

// The companion named by +124, while that slot is still a list-B type-0
// object that names this duelist (0 otherwise).
inline uint32_t companion_of() {
    const uint32_t c = me.l(companion);
    if (c == 0) return 0;
    const uint32_t first = a5_address(kListBSlots);
    if (c < first || c >= first + kListBSlotCount * kObjectBytes || (c - first) % kObjectBytes != 0) return 0;
    if (obj_b(c, obj::active) == 0 || obj_w(c, obj::type) != kCompanionType ||
        obj_l(c, companion_owner) != me.address())
        return 0;
    return c;
}
inline void companion_routine(uint8_t r) {
    if (me.b(variant) == 0) return;
    if (const uint32_t c = companion_of()) obj_set_b(c, obj::routine, r);
}

inline void companion_make() {
    const uint32_t o = me.address();
    obj_alloc_b();
    M68kRegs.A0 = o;
    if (!m68k_cc()) {
        me.set_l(companion, 0);
        return;
    }
    const uint32_t c = M68kRegs.A1;
    obj_set_b(c, obj::active, 1);
    obj_set_w(c, obj::type, kCompanionType);
    obj_set_l(c, companion_owner, o);
    me.set_l(companion, c);
}


// duelist28.cpp: the choice of the next action.
void decide();

// duelist28_hits.cpp: the hit test, the countdowns of the hit flash and the
// dodge bar, the reactions (routine 4).
void hit_test();
bool flash_countdown();
void dodge_bar_countdown();
void reaction();

}  // namespace tallowmere::duelist_steps
