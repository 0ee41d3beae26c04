// Edition set-up and reload, the edition screen set and the way out to the
// edition program.
#include <cstring>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/boot/overlay_files.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/video/vram.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "games/galvo/engine/text/font_pages.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/startup/exits.h"
#include "shell/save/system_update.h"

namespace galvo {

uint8_t edition_byte = 0;
uint8_t edition_tail[2] = {};
uint8_t rules_edition[3] = {2, 2, 2};
int8_t front_mode = 0;
uint8_t return_mark = 0;
uint8_t booted_once = 0;
uint8_t first_reset_flag = 0;
uint8_t backup_reload_flag = 0;
const uint8_t* edition_screen_data[3] = {};

namespace {

// The rules value and file rows of one edition. palette_row goes to palette_file_load, the other
// three to overlay_file_load.
struct EditionFiles {
    uint8_t rules;
    int palette_row;
    int demonstration_row, game_row, second_game_row;
};
// By edition byte: GALVO, WEXA, QZ3.
constexpr EditionFiles kEditionFiles[3] = {
    {2, 1, 6, 3, 13},
    {1, 2, 7, 4, 14},
    {0, 3, 8, 5, 15},
};

// Guards the table lookups: a byte of 3 or more would index past kEditionFiles.
bool edition_known() { return edition_byte < 3; }

constexpr int kScreenSetImages = 3;
constexpr uint32_t kScreenSetImageBytes = 0x8000;  // 256 x 256 4-bit texels
constexpr int32_t kScreenSetX = 768, kScreenSetY = 256, kScreenSetStep = 64, kScreenSetSize = 256;

}  // namespace

void edition_backup_load() {
    // Rows 10, 11 and 12, one per edition.
    if (edition_known()) overlay_file_load(10 + edition_byte);
}

// Uploads three pictures that lie one after another in the backup buffer, at offsets 0, 0x8000 and
// 0x10000, to x 768, 832 and 896. The step is 64 because 256 four-bit texels fill 64 sixteen-bit
// words of video memory.
void edition_screens_load() {
    for (int i = 0; i < kScreenSetImages; ++i) {
        const uint8_t* image = overlay_buffers.backup + i * kScreenSetImageBytes;
        tpage_load(image, 0, 0, kScreenSetX + i * kScreenSetStep, kScreenSetY, kScreenSetSize, kScreenSetSize);
        // Points into the buffer rather than at a copy, so it shows whatever that buffer holds
        // later.
        edition_screen_data[i] = image;
    }
    draw_sync(0);
    screen_layers_reset(2);
}

void edition_setup() {
    draw_ofs_y2_set(-8);
    text_picture_slot_set(1);
    uint8_t& remix = engine_records.current_options.bytes[kOptionRemix];
    const uint8_t remix_kept = remix;
    // The option is 0 only while sound_bank_refresh runs, then gets its old value back, so the
    // player's setting survives.
    remix = 0;
    sound_bank_refresh();
    remix = remix_kept;
    common_font_load();
    edition_screens_load();
    font_pages_upload();
    edition_backup_load();
    // Only a front mode of 2 is promoted, and only then is title_next_flag cleared; demo_next_flag
    // is cleared either way.
    if (front_mode == 2) {
        front_mode = 16;
        title_next_flag = 0;
    }
    demo_next_flag = 0;
    // An unknown edition keeps the rules and files already in place, but the records are still
    // applied and the game task still restarts.
    if (edition_known()) {
        const EditionFiles& e = kEditionFiles[edition_byte];
        std::memset(rules_edition, e.rules, sizeof rules_edition);
        palette_file_load(e.palette_row);
        overlay_file_load(e.demonstration_row);
        overlay_file_load(e.game_row);
        overlay_file_load(e.second_game_row);
    }
    text_picture_slot_set(0);
    edition_records_apply();
    game_task_restart();
}

// A lighter change than edition_setup: of the three overlay rows only the demonstration's is
// loaded, and the fonts and screen pictures are left alone. A front mode of 16 is kept; any other
// becomes 1.
void edition_reload() {
    draw_ofs_y2_set(-8);
    title_next_flag = 0;
    demo_next_flag = 0;
    if (front_mode != 16) front_mode = 1;
    scene_set_menu_lock(0, -1);
    shell_request_save();
    menu_hold = 0;
    // Stops thread 2 before the overlay and the current records are replaced; game_task_restart
    // comes last, once both are in place.
    game_thread_kill(2);
    if (!edition_known()) return;
    const EditionFiles& e = kEditionFiles[edition_byte];
    // Only the two sides change; the third entry keeps its value, unlike in edition_setup, which
    // fills all three.
    rules_edition[0] = rules_edition[1] = e.rules;
    overlay_file_load(e.demonstration_row);
    EngineRecords& r = engine_records;
    // The edition's stored options, wireless data and scores become the current ones, overwriting
    // those in use.
    const EditionRecords& stored = r.stored[edition_byte];
    r.current_options = stored.options;
    r.running_wireless = stored.wireless;
    std::memcpy(r.current_scores, stored.scores, sizeof r.current_scores);
    shell_system_update();
    game_task_restart();
}

void boot_task_restart_loading(int32_t game_row, int32_t second_game_row) {
    draw_ofs_y2_set(0);
    overlay_file_load(game_row);
    overlay_file_load(second_game_row);
    title_next_flag = 0;
    demo_next_flag = 0;
    // Started last, so both game files are loaded before the new boot task can run.
    game_thread_start(boot_task);
}

void switch_to_deluxe() {
    psx_gpu_list_begin();
    shell_exit_with_path(kEditionProgram);
}

void deluxe_exit() {
    psx_pad_stop();
    switch_to_deluxe();
}

}  // namespace galvo
