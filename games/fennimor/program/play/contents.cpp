// Score pop-ups and barrel contents.
#include "games/fennimor/program/play/contents.h"

#include "games/fennimor/port/sound.h"
#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/play/play_access.h"

namespace fennimor {

namespace {

// Shows one score pop-up at a time and runs the content records through hopping, resting and
// collected. contents_step counts the pop-up down, then points IX at a record and IY at its
// sprite, and the helpers below it read both registers. A collected record passes its score index
// to score_popup in A, and the two sprites and the timer are shared, so a newer award replaces the
// one on show.
constexpr uint8_t kDoubled = 21;  // an index above 20 stands for index - 21 awarded twice
constexpr uint8_t kPopupTime = 0x3F;

}  // namespace

void score_popup() {
    uint8_t index = Z80Regs.A;
    const bool doubled = index > 20;
    if (doubled) index = static_cast<uint8_t>(index - kDoubled);
    // A table entry is three bytes: upper code, lower code, Y offset. A = 25 gives index 4, so
    // bytes 12 to 14 are read.
    const uint8_t y = static_cast<uint8_t>(spr(kSpriteY) + rom_byte(kRomPopups, 3 * index + 2));
    const uint8_t x = spr(kSpriteX);
    const uint8_t first[4] = {rom_byte(kRomPopups, 3 * index), 0, x, y};
    const uint8_t second[4] = {rom_byte(kRomPopups, 3 * index + 1), 0, x, static_cast<uint8_t>(y + 16)};
    for (int i = 0; i < 4; ++i) {
        mem(kPopupSprite1, i) = first[i];
        mem(kPopupSprite2, i) = second[i];
    }
    z80_queue_command(8, doubled ? static_cast<uint8_t>(index + kDoubled) : index);
    mem(kPopupTimer) = kPopupTime;
    Z80Regs.A = kPopupTime;
}

void popup_timer() {
    // The timer must not be 0 on entry, or it would wrap to 255; contents_step checks this first.
    if (--mem(kPopupTimer) != 0) return;
    mem(kPopupSprite1, kSpriteX) = 0;
    mem(kPopupSprite2, kSpriteX) = 0;
}

void contents_step() {
    if (mem(kPopupTimer) != 0) popup_timer();
    const int count = mem(kHazardsOut) != 0 ? 2 : kContentCount;
    for (int k = 0; k < count; ++k) {
        Z80Regs.IX = static_cast<uint16_t>(kContentRecords + kRecordBytes * k);
        Z80Regs.IY = static_cast<uint16_t>(kContentSprites + 4 * k);
        content_step();
    }
}

void content_step() {
    switch (rec(kContentState)) {
        case 0:
        case 0xFE: break;
        case kContentResting: content_blink(); break;
        case kContentHopping: content_hop(); break;
        default: content_collected(); break;
    }
}

void content_collected() {
    const int kind = rec(kContentValue) >> 4;
    Z80Regs.A = rom_byte(kRomContentScores, kind - 1);
    // This has to come before the sprite's X is cleared, because the pop-up takes its place from
    // that sprite.
    score_popup();
    rec(kContentState) = 0;
    spr(kSpriteX) = 0;
    effect_hook_10();
}

void content_blink() {
    ++rec(kContentBlink);
    spr(kSpriteAttribute) = rec(kContentBlink) & 0x10;
}

void hop_motion() {
    // Sums wrap at 16 bits, so 0xFFF0 acts as -16/256 of a pixel.
    set_rec_hi_lo(kHopXSpeed, static_cast<uint16_t>(rec_hi_lo(kHopXSpeed) + rec_hi_lo(kHopXAccel)));
    add_fixed(spr(kSpriteX), rec(kHopXFraction), rec_hi_lo(kHopXSpeed));
}

void content_land() { rec(kContentState) = kContentResting; }

void content_hop() {
    hop_motion();
    // The last frame of the hop still moves X but leaves Y alone.
    if (--rec(kContentHopTimer) == 0) {
        content_land();
        return;
    }
    add_fixed(spr(kSpriteY), rec(kContentYFraction), rec_hi_lo(kContentYSpeed));
    content_blink();
}

}  // namespace fennimor
