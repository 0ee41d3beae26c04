// main, the cycle of play and the way out. main keeps the SaveImage and the
// boot block on its own stack for the whole run and globals point at them;
// the task stacks are the scheduler's console contexts (tasks/tasks.h), so main
// keeps no stack area of its own for them.
#include "games/mira2/framework/startup.h"

#include <cstring>

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/loaders/object_data.h"
#include "games/mira2/framework/loaders/tpage_cache.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/frame/colours.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/prims.h"
#include "games/mira2/framework/screens/screen_texts.h"
#include "games/mira2/framework/screens/title_screen.h"
#include "games/mira2/framework/sound/sound.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/framework/common/work_area.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/gs.h"
#include "shell/platform/draw/loading_screen.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/startup/callback_thread.h"
#include "shell/platform/startup/exits.h"
#include "shell/platform/startup/startup.h"
#include "shell/platform/startup/system_modules.h"
#include "shell/save/save_content.h"

namespace mira2 {

SaveImage* save_image = nullptr;
console::ContextMark main_context;
TaskEntry cycle_root_task = game_root_task;

namespace {

constexpr float kLoadingStep = 0.065f;
constexpr uint16_t kCycleGameFlags = 0x12CE;
constexpr int kStopAllSound = 215;  // effect command: music and every effect voice
constexpr int kNewScoreSound = 12;
constexpr uint32_t kDefaultKeys[kKeyWords] = {16, 32, 16, 0, 0, 0, 0, 0};
constexpr uint8_t kDefaultLevel = 3;
constexpr uint8_t kDefaultJoin = 1;
constexpr uint8_t kDefaultDisplayMode = 1;
constexpr uint8_t kDefaultVolume = 4;
constexpr uint16_t kBrightnessStep = 0x1000;
constexpr uint16_t kBrightnessMask = 0xF000;
constexpr uint16_t kHighScoreBrightness = 0xE000;
constexpr int kFadeSteps = 14;

// The display: a 384 x 240 picture, buffers at y 0 and y 240, origin at the
// centre; a black 16-colour palette at x 16, y 480.
constexpr int32_t kPictureWidth = 384, kPictureHeight = 240, kGraphMode = 4;
constexpr int32_t kBlackClutX = 16, kBlackClutY = 480;

void banks_blank(int first, int count) {
    for (int bank = first; bank < first + count; ++bank) {
        clear_shorts(palette_memory[bank], kBankColours);
        palette_changed[bank] = 1;
    }
}

void screen_clears() {
    sprite_lists_clear();
    text_planes_clear();
    scroll_map_a_clear();
    scroll_map_b_clear();
}

// One cycle's set-up, from the START marks to the root task.
void cycle_setup() {
    clear_words(start_marks, 3);
    for (int player = 0; player < 3; ++player) pad_stick_enable(player, 0);
    game_state_clear();
    game_state.game_flags = kCycleGameFlags;
    request_rings_reset();
    task_stacks_init();
    task_create(0, cycle_root_task);
    display_mode_set(save_image != nullptr ? save_image->display_mode : kDefaultDisplayMode);
}

void run_main_loop(void*) { game_main_loop(); }

}  // namespace

const HighScoreRow kDefaultHighScores[kHighScoreRows] = {
    {{0, 0, 1, 0, 0, 0, 0, 0}, {'R', 'K', 'O', ' ', ' ', ' ', ' ', ' '}},
    {{0, 0, 0, 9, 0, 0, 0, 0}, {'T', 'A', 'N', ' ', ' ', ' ', ' ', ' '}},
    {{0, 0, 0, 8, 0, 0, 0, 0}, {'S', 'E', 'K', ' ', ' ', ' ', ' ', ' '}},
    {{0, 0, 0, 7, 0, 0, 0, 0}, {'M', 'O', 'R', ' ', ' ', ' ', ' ', ' '}},
    {{0, 0, 0, 6, 0, 0, 0, 0}, {'K', 'A', 'I', ' ', ' ', ' ', ' ', ' '}},
    {{0, 0, 0, 5, 0, 0, 0, 0}, {'J', 'U', 'N', ' ', ' ', ' ', ' ', ' '}},
    {{0, 0, 0, 4, 0, 0, 0, 0}, {'H', 'I', 'M', ' ', ' ', ' ', ' ', ' '}},
    {{0, 0, 0, 3, 0, 0, 0, 0}, {'G', 'E', 'N', ' ', ' ', ' ', ' ', ' '}},
    {{0, 0, 0, 2, 0, 0, 0, 0}, {'F', 'U', 'M', ' ', ' ', ' ', ' ', ' '}},
    {{0, 0, 0, 1, 0, 0, 0, 0}, {'E', 'N', 'D', ' ', ' ', ' ', ' ', ' '}},
};

void save_image_defaults(SaveImage& image) {
    std::memcpy(image.high_scores, kDefaultHighScores, sizeof image.high_scores);
    image.game_level = kDefaultLevel;
    image.option_205 = 0;
    image.join_switch = kDefaultJoin;
    image.display_mode = kDefaultDisplayMode;
    image.flags = 0;
    image.vibration = 0;
    image.highest_stage = 0;
    for (auto& keys : image.keys) std::memcpy(keys, kDefaultKeys, sizeof keys);
    image.music_volume = kDefaultVolume;
    image.effect_volume = kDefaultVolume;
}

namespace {

// The globals point at main's blocks while main runs, and back at the
// module's own boot block (and no SaveImage) once it has ended, by a return or
// by the run ending under it.
struct MainBlocks {
    BootBlock* const own_boot = boot_block;
    ~MainBlocks() {
        boot_block = own_boot;
        save_image = nullptr;
    }
};

}  // namespace

int main(int argc, char** argv) {
    SaveImage image;
    BootBlock boot;
    const MainBlocks blocks;
    boot_block = &boot;
    clear_words(boot.words, 10);
    clear_bytes(&image, sizeof image);
    save_image = &image;
    save_image_defaults(image);

    callback_thread_start();
    load_system_modules();
    shell_startup(argc, argv);

    loading_screen_set_step(kLoadingStep);
    loading_screen_step();
    loading_screen_step();
    game_system_init();
    loading_screen_step();
    loading_screen_step();
    save_content_process();
    loading_screen_end();

    // game_main_loop never returns: the call comes back only through
    // game_quit's jump, which abandons every task's context.
    console::context_call_marked(main_context, run_main_loop, nullptr);

    game_shutdown();
    psx_gpu_shutdown();
    unload_system_modules();
    return_to_frontend();
    return 0;
}

void game_system_init() {
    prims_build_all();
    tpage_cache_reset();
    sound_init();
    object_data_load(1);
    object_data_files_check();
    psx_gs_init_graph(kPictureWidth, kPictureHeight, kGraphMode, 0, 0);
    psx_gs_set_display_buffers(0, 0, 0, kPictureHeight);
    psx_gs_center_origin();
    pad_start();
    xa_init();
    static const uint16_t kBlack[16] = {};
    psx_load_clut16(kBlack, kBlackClutX, kBlackClutY);
    object_cells_upload();
    // The shell's scene manager once the platform layer is set up, as every
    // module starts it: the menus' window pieces are loaded (the pause menu
    // would open without them) and pad 0 is held back for its first frames.
    scene_manager_start();
}

void game_main_loop() {
    banks_blank(1, 1);
    palette_convert();
    game_state.leave_flag = 0;
    for (;;) {
        cycle_setup();
        game_state.busy_flag = 1;
        task_scheduler();
        for (PlayerState& player : game_state.players) vibration_player_stop(&player);
        // Only a cycle that the shell's leave request ended (the end-of-frame
        // test set the quit state) leaves the module; the game flow's own
        // restart through the leave flag never does.
        const bool leave_request = boot_block->words[kBootQuitState] != 0;
        if (net_cycle_restart != 0) {
            net_cycle_restart = 0;
        } else if (leave_request && game_state.flow.play_state == kPlayNone && title_active != 0) {
            game_quit(0);
        }
        banks_blank(0, kPaletteBanks);
        palette_convert();
        sound_effect_command(kStopAllSound);
        screen_clears();
    }
}

void end_of_play_task() {
    for (;;) {
        // A player's in-play byte is its continue_state: it stays set (16)
        // through the player's game over and name entry, which run after this
        // task took slot 0, so the new score is in the table before it shows.
        const uint8_t* cs = game_state.flow.continue_state;
        const bool in_play = cs[0] != 0 || cs[1] != 0 || cs[2] != 0;
        if (game_state.flow.play_state == kPlayNone || !in_play) break;
        wait_frame();
    }
    task_kill(13);
    task_kill(1);
    task_kill(5);
    if (game_state.flow.hiscore_changed == kGameTrue) {
        text_planes_clear();
        line_offsets_select(3);
        line_offsets_choose(3, 3, 3);
        wait_frame();
        text16_print(high_score_heading);
        for (const int bank : {0, 2, 3}) {
            for (uint16_t& colour : palette_memory[bank])
                colour = static_cast<uint16_t>((colour & ~kBrightnessMask) | kHighScoreBrightness);
            palette_changed[bank] = 1;
        }
        sound_request(kNewScoreSound);
        wait_frames_30();
        high_score_table_draw();
        wait_frames_300();
    }
    // Not clamped: a colour already at brightness 0 wraps to 15 and counts
    // down again.
    for (int step = 0; step < kFadeSteps; ++step) {
        for (int bank = 0; bank < kPaletteBanks; ++bank) palette_changed[bank] = 1;
        for (auto& bank : palette_memory)
            for (uint16_t& colour : bank) colour = static_cast<uint16_t>(colour - kBrightnessStep);
        wait_frames_2();
    }
    vram_blank_first_tiles();
    screen_clears();
    sound_cmd_240();
    wait_frames_2();
    if (game_state.flow.play_state != kPlayNone) task_replace(0, attract_loop);
    demo_next();
}

void game_quit(int32_t reason) {
    banks_blank(0, kPaletteBanks);
    palette_convert();
    sound_effect_command(kStopAllSound);
    sprite_lists_clear();
    boot_block->words[kBootQuitReason] = reason;
    console::context_exit(main_context, 1);
}

void game_shutdown() {
    // The graphics are set up already, so this installs nothing new. The
    // layer's calls that stop drawing, the pads, the root counters and the
    // callback system do nothing in this module.
    psx_gpu_reset(3);
}

}  // namespace mira2
