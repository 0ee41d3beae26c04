// The score table's initials check (initials_check.h).
#include "games/tallowmere/program/items/initials_check.h"

#include "games/tallowmere/data/animations/item_animations.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/text_writers.h"

namespace tallowmere {

namespace {

// The check is all or nothing: one mismatch returns before any write. On a match the initials are
// overwritten first, then the message is drawn, faded in, held by a sleep, faded out and its cells
// cleared. The caller must be a task that may sleep, since the whole sequence runs inside this one
// call.
constexpr int kEntries = 5, kEntryBytes = 8;
constexpr uint8_t kFadeBanks = 2;
constexpr uint8_t kShowFrames = 120;

uint16_t initial(int entry, int letter) { return static_cast<uint16_t>(kScoreInitials + kEntryBytes * entry + letter); }

void fade_set() {
    a5_ww(kFadeFrames, 1);
    a5_wb(kFadeMask, kFadeBanks);
}

}  // namespace

void score_initials_check() {
    if (a5_b(kGameMode) != kInitialsModeScores) return;
    // The stored sequence is matched back to front: entry 0's middle initial against its last
    // letter, entry 4's against its first.
    for (int k = 0; k < kEntries; ++k)
        if (a5_b(initial(k, 1)) != kHiddenInitials[kEntries - 1 - k]) return;
    for (int k = 0; k < kEntries; ++k)
        for (int letter = 0; letter < 3; ++letter) a5_wb(initial(k, letter), kBlankedInitial);
    M68kRegs.A4 = m68k_address(hidden_initials_message());
    words_draw();
    fade_set();
    palette_fade_in16();
    M68kRegs.D0 = kShowFrames;
    task_sleep();
    fade_set();
    palette_fade_out16();
    // The message's layer cleared: every cell blank (0xC020, attribute 0).
    for (uint32_t c = 0; c < kTileMapBytes; c += 4) m68k_write_l(image_address(kImageScroll1Map + c), 0x0000C020u);
}

}  // namespace tallowmere
