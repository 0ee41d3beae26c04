// Leaving the attract sequence when a game starts (the start check runs it,
// or its last two steps when the first credit comes in).
#include <cstring>

#include "games/tallowmere/port/sound_commands.h"
#include "games/tallowmere/program/attract/attract_steps.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/text_layer.h"
#include "games/tallowmere/program/video/video_setup.h"

namespace tallowmere {
namespace {

constexpr uint16_t kCameraWords[6] = {0x920A, 0x920E, 0x928A, 0x928E, 0x930A, 0x930E};
constexpr uint16_t kTitleSpriteStep = 10330;
constexpr uint32_t kTitleSpriteEntries = kSpriteTableBytes / 8;

// One of the four title arrangements by the old random word 0's low 2 bits
// (the word then steps on): its entries up to the end mark, at most a
// table's worth, into the second spare sprite table, which the renderer then
// draws; every bank at full brightness.
void title_sprites_show() {
    const uint16_t word = a5_rw(kRandom16);
    a5_ww(kRandom16, static_cast<uint16_t>(word + kTitleSpriteStep));
    const uint16_t* list = kAttractTitleSprites[word & 3];
    uint8_t* table = image_ptr(kImageSpareSprites1);
    std::memset(table, 0, kSpriteTableBytes);
    uint32_t n = 0;
    while (n < kTitleSpriteEntries && list[4 * n] != 0xFFFF) ++n;
    std::memcpy(table, list, 8 * n);
    a5_wl(kSpriteTableDone, image_address(kImageSpareSprites1));
    a5_wb(kFadeMask, 15);
    palette_bright_full();
}

}  // namespace

void attract_leave() {
    m68k_load_a5();
    a5_ww(kSlideOffset, 0);
    a5_ww(kVideoControlCopy, a5_rw(kVideoControlCopy) & ~1u);
    M68kRegs.D0 = a5_b(kFadeBlock + 1) + 1;
    task_sleep();
    sound_output.se_stop_all();
    sound_output.bgm_stop();
    sound_command_push_f0();
    attract_leave_cleanup();
}

void attract_leave_cleanup() {
    m68k_load_a5();
    M68kRegs.D0 = kTypewriterSlot;
    task_kill();
    std::memset(a5_ptr(kAttractRecord), 0, kAttractRecordBytes);
    for (uint16_t w : kCameraWords) a5_ww(w, 0);
    text_planes_clear();
    a5_ww(kSlideOffset, 0);
    if (attract_first_time == 0) title_sprites_show();
}

}  // namespace tallowmere
