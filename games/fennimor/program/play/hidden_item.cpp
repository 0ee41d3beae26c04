// The hidden bonus item.
#include "games/fennimor/program/play/hidden_item.h"

#include "games/fennimor/port/sound.h"
#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/play/contents.h"
#include "games/fennimor/program/play/play_access.h"
#include "games/fennimor/program/program_ram.h"
#include "shell/platform/game_interface.h"

namespace fennimor {

namespace {

// Hides one bonus item per stage, shows it if the first barrel picked up came from its cell, and
// pays it out when the hero touches it. item_setup must run at stage start to reset the pick-up
// count and load cell and kind. item_reveal then places the sprite and sets kItemShown, and
// item_step does nothing until that flag is set.
constexpr uint8_t kNoItem = 0xFF;
constexpr uint8_t kBlinkingKind = 2;
constexpr uint8_t kLifeKind = 3;
constexpr uint8_t kEventIndex = 19;  // the award the play-event hook hears of

}  // namespace

void item_setup() {
    mem(kBarrelsPickedUp) = 0;
    mem(kItemShown) = 0;
    const uint8_t stage = mem(kStageIndex);
    // The table covers the first 16 stages; later ones get a cell number meant to match no barrel.
    if (stage < 0x10) {
        mem(kItemCell) = rom_byte(kRomItems, 2 * stage);
        mem(kItemKind) = rom_byte(kRomItems, 2 * stage + 1);
    } else {
        mem(kItemCell) = kNoItem;
    }
}

void item_player_code() { Z80Regs.A = (mem(kCurrentPlayer) & 1) == 0 ? 0xEF : 0xFD; }

void item_blink() {
    if ((mem(kFrameCount) & 1) == 0) {
        Z80Regs.A = 0;
    } else {
        item_player_code();
    }
    mem(kItemSprite, kSpriteCode) = Z80Regs.A;
}

void item_reveal() {
    // The count must go from 0 to 1 to pass, so a wrong first barrel loses the item for the stage.
    if (++mem(kBarrelsPickedUp) != 1) return;
    const uint8_t cell = rec(kBarrelPreviousCell);
    if (mem(kItemCell) != cell) return;
    mem(kItemShown) = 1;
    mem(kItemSprite, kSpriteX) = cell_x(cell);
    mem(kItemSprite, kSpriteY) = cell_y(cell);
    mem(kItemSprite, kSpriteAttribute) = 0;
    const uint8_t kind = mem(kItemKind);
    if (kind == kBlinkingKind) {
        item_player_code();
    } else {
        Z80Regs.A = rom_byte(kRomItemCodes, kind);
    }
    mem(kItemSprite, kSpriteCode) = Z80Regs.A;
}

void item_step() {
    if (mem(kItemShown) == 0) return;
    const uint8_t kind = mem(kItemKind);
    if (kind == kBlinkingKind) item_blink();
    if (!sprites_within(kHeroSprite, kItemSprite, 15, 31)) return;
    if (kind == kLifeKind) {
        ++mem(kLives);
        effect_hook_7();
        z80_queue_command(9, 0);
    } else {
        const uint8_t index = rom_byte(kRomItemScores, kind);
        // score_popup reads the sprite through IY, so the item's X may be cleared only afterwards.
        Z80Regs.IY = kItemSprite;
        Z80Regs.A = index;
        score_popup();
        if (index == kEventIndex) ::game_event_hook(1, 1);
    }
    mem(kItemSprite, kSpriteX) = 0;
    mem(kItemShown) = 0;
}

}  // namespace fennimor
