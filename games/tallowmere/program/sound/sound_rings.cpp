/*
 * Writes the two word rings and empties them; taking words out is left to their readers. Both
 * pushes go through ring_put, which relies on free entries holding -1, so a reset has to fill a
 * ring with that mark before the first push.
 */
#include "games/tallowmere/program/sound/sound_rings.h"

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/records/player_fields.h"

namespace tallowmere {
namespace {

// The push routines' save cells (they are never re-entered).
int32_t g_saved_d5 = 0, g_saved_d6 = 0;
uint32_t g_saved_a0 = 0;

// Steps 2 and 3 of a push: into the entry at the write index when it is free.
void ring_put(const SoundRing& ring, uint16_t word) {
    // The mask keeps the offset even and within 0 to 126, so even a stray index byte stays inside
    // the ring; after 126 the next offset is 128 & 0x7F = 0.
    const uint8_t i = a5_b(ring.write_index) & kRingIndexMask & ~1u;
    const uint16_t cell = static_cast<uint16_t>(ring.entries + i);
    if (a5_rw(cell) != kFreeEntry) return;  // full: dropped
    a5_ww(cell, word);
    a5_wb(ring.write_index, (i + 2) & kRingIndexMask);
}

void ring_clear(const SoundRing& ring) {
    a5_wb(ring.write_index, 0);
    a5_wb(ring.read_index, 0);
    for (int i = 0; i < kRingEntries; ++i) a5_ww(static_cast<uint16_t>(ring.entries + 2 * i), kFreeEntry);
}

}  // namespace

void sound_command_push() {
    g_saved_d5 = M68kRegs.D5;
    g_saved_d6 = M68kRegs.D6;
    g_saved_a0 = M68kRegs.A0;
    m68k_load_a5();
    const uint16_t code = m68k_low_w(M68kRegs.D0);
    // The play byte and the switch are tested at push time, so a silenced code is never queued.
    const bool silent = a5_b(kPlayByte) == 0 && code != kAttractPassCode && (M68kIo.dip_c & kDipCAttractSilent) != 0;
    if (!silent) ring_put(kSoundRing, code);
    M68kRegs.D5 = g_saved_d5;
    M68kRegs.D6 = g_saved_d6;
    M68kRegs.A0 = g_saved_a0;
}

void sound_command_push_f0() {
    m68k_set_low_w(M68kRegs.D0, kStopAllCode);
    sound_command_push();
}

void sound_ring_reset() {
    m68k_load_a5();
    ring_clear(kSoundRing);
    M68kIo.sound_code = kStopAllCode;
    M68kIo.sound_code_high = 0;
    // Award entries minus 4 is A5+0x906C, the first byte after the sound ring's 64 words.
    M68kRegs.A0 = a5_address(kAwardRing.entries - 4);
    m68k_set_low_w(M68kRegs.D0, 0xFFFF);
    M68kRegs.D1 = -1;
}

void score_award_queue_push() {
    g_saved_d6 = M68kRegs.D6;
    g_saved_a0 = M68kRegs.A0;
    m68k_load_a5();
    if (a5_b(kPlayByte) != 0) ring_put(kAwardRing, m68k_low_w(M68kRegs.D0));
    M68kRegs.D6 = g_saved_d6;
    M68kRegs.A0 = g_saved_a0;
}

void score_award_queue_reset() {
    m68k_load_a5();
    ring_clear(kAwardRing);
}

}  // namespace tallowmere
