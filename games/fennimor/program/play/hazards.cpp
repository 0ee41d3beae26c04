// The four hazards and the corner hatches.
#include "games/fennimor/program/play/hazards.h"

#include "games/fennimor/port/music.h"
#include "games/fennimor/program/flow/vibration.h"
#include "games/fennimor/program/play/deck.h"
#include "games/fennimor/program/play/play_access.h"
#include "games/fennimor/program/program_ram.h"

namespace fennimor {

namespace {

// Drives four hazards through a wait, a short rise, four edge runs and a way back, after which
// each record is freed. hazards_setup loads the starting values from ROM and raises kHazardsOut,
// which also makes the contents code keep to its first two records. each_hazard sets IX and IY for
// every step, and hazard_next_phase is the one place where the phase advances. Touching the hero
// marks him caught, and hazards_step then stands still until he is in play again.
constexpr uint8_t kHazardWaitTime = 0xB4;
constexpr uint8_t kHazardStepTime = 8;
constexpr uint8_t kHazardCode = 0xD7;
constexpr uint16_t kHatchCorners[4] = {0xD080, 0xD09E, 0xD380, 0xD39E};

void each_hazard(void (*step)()) {
    for (int i = 0; i < kHazardCount; ++i) {
        Z80Regs.IX = static_cast<uint16_t>(kHazardRecords + kRecordBytes * i);
        Z80Regs.IY = static_cast<uint16_t>(kHazardSprites + 4 * i);
        step();
    }
}

}  // namespace

void hazards_setup() {
    each_hazard([] {
        // The step gets no index, so it is worked out from IX: the third record gives 2 and reads
        // bytes 8 to 11.
        const int start = 4 * ((Z80Regs.IX - kHazardRecords) / kRecordBytes);
        rec(kHazardRise) = rom_byte(kRomHazardStarts, start);
        rec(kHazardDirection) = rom_byte(kRomHazardStarts, start + 1);
        spr(kSpriteY) = rom_byte(kRomHazardStarts, start + 2);
        spr(kSpriteX) = rom_byte(kRomHazardStarts, start + 3);
        rec(kHazardUse) = 1;
        rec(kHazardTimer) = kHazardWaitTime;
        rec(kHazardPhase) = 0;
    });
    mem(kHazardsOut) = 1;
    music_hook_q();
}

void hazards_step() {
    if (mem(kHazardsOut) == 0 || mem(kHeroRecord) != kHeroInPlay) return;
    each_hazard(hazard_step);
    // The record at index 3 alone decides the end. A hazard still running at that moment would
    // stop where it is, so the start table must not let another outlast this one.
    if (mem(kHazardRecords, kRecordBytes * 3 + kHazardUse) == 0) {
        mem(kHazardsOut) = 0;
        hatches_close();
    }
}

void hazard_step() {
    switch (rec(kHazardPhase)) {
        case 0: hazard_wait(); break;
        case 1:
        case 6: hazard_rise(); break;
        case 2:
        case 3:
        case 4:
        case 5: hazard_run(); break;
        case 7: hazard_free(); break;
        default: break;  // no phase of that number
    }
}

void hazard_free() {
    rec(kHazardUse) = 0;
    spr(kSpriteX) = 0;
}

void hazard_wait() {
    if (--rec(kHazardTimer) == 0) {
        hazard_next_phase();
    } else {
        hazard_draw_and_touch();
    }
}

void hazard_rise() {
    // With a timer of 8 the hazard moves on seven frames, and the eighth changes the phase.
    if (--rec(kHazardTimer) == 0) {
        hazard_next_phase();
        return;
    }
    const int entry = rec(kHazardRise) & 3;
    // The table bytes are added modulo 256, so 0xFF moves the sprite back by one pixel.
    spr(kSpriteY) = static_cast<uint8_t>(spr(kSpriteY) + rom_byte(kRomHazardRise, 2 * entry));
    spr(kSpriteX) = static_cast<uint8_t>(spr(kSpriteX) + rom_byte(kRomHazardRise, 2 * entry + 1));
    hazard_draw_and_touch();
}

void hazard_run() {
    // Along one edge of the deck until its end, then the next phase.
    struct Run {
        int field;
        int step;
        uint8_t limit;
    };
    static constexpr Run kRuns[4] = {{kSpriteY, 1, 0xE8}, {kSpriteX, -1, 0x28}, {kSpriteY, -1, 0x08}, {kSpriteX, 1, 0xD8}};
    const Run& run = kRuns[rec(kHazardDirection) & 3];
    // The end is tested by equality before the step, which works because the sprite moves one
    // pixel at a time; a start beyond the limit would wrap right round the byte.
    if (spr(run.field) == run.limit) {
        hazard_next_phase();
        return;
    }
    spr(run.field) = static_cast<uint8_t>(spr(run.field) + run.step);
    hazard_draw_and_touch();
}

void hazard_next_phase() {
    rec(kHazardTimer) = kHazardStepTime;
    const uint8_t phase = ++rec(kHazardPhase);
    if (phase == 6) {
        // Adding 2 modulo 4 picks the opposite rise entry: 1 becomes 3, stored as 7, and
        // hazard_rise masks the added 4 off.
        rec(kHazardRise) = static_cast<uint8_t>(((rec(kHazardRise) + 2) & 3) + 4);  // back down
    } else if (phase >= 3 && phase <= 5) {
        // Phase 2 runs in the starting direction, and the three turns on entering phases 3, 4 and
        // 5 complete the four edges.
        ++rec(kHazardDirection);
    }
}

void hazard_draw_and_touch() {
    spr(kSpriteCode) = kHazardCode;
    // Even stage indices give attributes 10 and 11, odd ones 8 and 9, alternating every 16 frames.
    spr(kSpriteAttribute) = static_cast<uint8_t>(8 + 2 * (1 - (mem(kStageIndex) & 1)) + ((mem(kFrameCount) >> 4) & 1));
    // A waiting hazard is drawn but cannot catch the hero.
    if (rec(kHazardPhase) == 0) return;
    if (sprites_within(Z80Regs.IY, kHeroSprite, 14, 29)) {
        mem(kHeroRecord) = kHeroCaught;
        z80_vib_caught();
    }
}

void hatches_open() {
    Z80Regs.A = 0x90;
    Z80Regs.C = 1;
    for (uint16_t corner : kHatchCorners) {
        Z80Regs.IY = corner;
        draw_block();
    }
}

void hatch_draw() {
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            const uint16_t cell = static_cast<uint16_t>(Z80Regs.HL + 0x20 * row + column);
            const uint16_t byte = static_cast<uint16_t>(Z80Regs.IY + 2 * row + column);
            mem(cell) = mem(byte);
            // Four corners of four codes fill 16 bytes, so the attributes follow at +16. The third
            // corner has codes at 8 to 11 and attributes at 24 to 27.
            mem(cell, kCellAttributeOffset) = mem(byte, 16);
        }
    }
}

void hatches_close() {
    Z80Regs.IY = rom_word(kRomHatchPictures, mem(kStageIndex) & 1);
    for (uint16_t corner : kHatchCorners) {
        Z80Regs.HL = corner;
        hatch_draw();
        Z80Regs.IY = static_cast<uint16_t>(Z80Regs.IY + 4);
    }
}

}  // namespace fennimor
