// The credits' fights on the four ending stages.
#include "games/galvo/engine/ending/credits_fights.h"

#include <cstring>

#include "games/galvo/engine/battle/ending/ending.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/battle/planes/bg_planes.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/battle_sound/music_requests.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/ending/ending_objects.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/loaders/buffer_room.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/round_start.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/vitality/projectile_runner.h"

namespace galvo {

// Runs the credits as steps kept in game_flow.sub_step: 0 loads, 1 fights, 2 holds the last
// picture, 3 fades out. During the fights, detail 0 waits for the fade and sets up a stage, and
// detail 1 counts its frames down. All four stages are read at the start into slots of one area,
// and the layers are later built from those slots. credits_area_clear registers and zeroes that
// area, so it has to come before the load.
CreditsState credits_state;

namespace {

constexpr uint32_t kCreditsAreaBytes = 0x2D800;
// The colours take four times 2048 bytes, 0x2000, which just fills the gap up to the slots. Four
// slots of 5888 bytes then end at 0x17C00, inside the area.
constexpr uint32_t kFontAt = 0, kColoursAt = 0x10000, kSlotsAt = 0x12000;
constexpr uint32_t kCellBytes = 768, kMap1Bytes = 4096, kMap2Bytes = 1024;
constexpr uint32_t kSlotBytes = kCellBytes + kMap1Bytes + kMap2Bytes;
constexpr uint32_t kStageColours2k = 2048;
constexpr uint8_t kSlotSets[kCreditsStages] = {5, 7, 6, 4};
// Our credits colours (source palette row 120).
constexpr uint16_t kCreditsColours[16] = {0,      0x8421, 0x8842, 0x8C63, 0x9084, 0x94A5, 0x98C6, 0x9CE7,
                                          0xA108, 0xA529, 0xA94A, 0xAD6B, 0xB18C, 0xB5AD, 0xB9CE, 0xFFFF};

// The alignment lets credits_slot_colours hand out the colour bytes as 16-bit values.
alignas(8) uint8_t credits_area[kCreditsAreaBytes];

// The number wraps at four, so 4 means slot 0 again and no number reaches outside the slots.
uint8_t* slot(int32_t n) { return credits_area + kSlotsAt + kSlotBytes * uint32_t(n & 3); }

void register_area() {
    static bool done = false;
    if (!done) {
        engine_buffer_register(credits_area, sizeof credits_area);
        done = true;
    }
}

// The hit check comes last, so it sees where everything stands after this frame's moves. The pair
// hook is optional.
void fight_runs() {
    players_frame();
    projectiles_run();
    effects_run();
    if (ending_form().credits_pair_run != nullptr) ending_form().credits_pair_run();
    players_hit_check();
}

// A credits fighter starts as a side new to the run: not in play, nothing
// chosen, no character, not joined, not pad-driven; the run's bytes a match
// leaves on a side (its won rounds, its continue mark, its panel's state and
// step) cleared, so that neither the judge nor the panels see the ending's
// sides; and no character last played (255), as a side that never played.
void fighter_reset(FighterRecord& f) {
    f.panel_active = 0;
    f.select_done = 0;
    f.character = 0;
    f.joined = 0;
    f.pad_driven = 0;
    f.chosen = 0;
    f.auto_mark = 0;
    f.rounds_won = 0;
    f.continued = 0;
    f.panel_state = 0;
    f.panel_substep = 0;
    f.last_character = 255;
}

// The stage buffer zeroed before a stage file is read, so that a slot holds
// only what its own stage gives: a short file stores zeros past its end. All
// of the buffer's room, not only the slot's bytes: the block's conversion
// follows the block's own offsets, which a damaged file may point past its
// end, and would read the stage before it there.
void stage_buffer_clear() {
    uint8_t* file = stage_buffer();
    std::memset(file, 0, engine_buffer_room(file));
}

// A layer has to be placed in both buffers, or every other frame would show the old one. The final
// -1 ends the forcing.
void plane_both(void (*place)()) {
    for (int b = 0; b < 2; ++b) {
        plane_buffer_force(b);
        place();
    }
    plane_buffer_force(-1);
}

void credits_load() {
    CreditsState& c = credits_state;
    bg_lists_clear();
    task_sleep(1);
    // The next frame goes to credits_stage_start, as detail is 0 and stage is 0.
    game_flow.sub_step = 1;
    game_flow.detail = 0;
    c.stage = 0;
    ending_text_reset();
    side_mode = 1;
    screen_reset_wait();
    // Comes after the screen reset, because the load itself does not wait for the screen.
    credits_files_load();
    cpu_level_max();
    fight_running = 1;
}

void credits_hold() {
    fight_runs();
    // credits_fight_step sets this to 120, so the 120th call starts the fade; that frame is still
    // run and drawn.
    if (--game_flow.timers[3] <= 0) {
        game_flow.sub_step = 3;
        credits_state.fade_flag = 1;
        palette_fade_start(256, 4);
    }
    frame_draw_scene();
    draw_lists_reset();
}

void credits_fade() {
    fight_runs();
    frame_draw_scene();
    draw_lists_reset();
    // Fighters keep moving until the fade is over. Only then does the game flow go to its next
    // step, with sub_step back at 0.
    if (palette_fade_running) return;
    ++game_flow.step;
    game_flow.sub_step = 0;
    demo_next_flag = 0;
}

}  // namespace

void credits_files_load() {
    side_mode = 1;
    const CreditsFiles& files = credits_files();
    stage_buffer_clear();
    // The font, the colours and the first stage come in one list. The other stages need a list
    // each, because they share one stage buffer.
    const FileListEntry list[] = {
        file_list_entry("host0:galvo\\char\\mojiqz3.psr", credits_area + kFontAt, 0),
        file_list_entry(files.colours, credits_area + kColoursAt, 0),
        file_list_entry(files.stages[0], stage_buffer(), kFileListLast),
    };
    file_list_load(list);
    const ImageListEntry font[] = {
        {int32_t(reinterpret_cast<uintptr_t>(credits_area + kFontAt)), 640, 256, 256, 256, kImageListLast, {}}};
    const ImageListEntry* table[] = {font};
    vram_image_list_load(table, 1, 0);
    // Each stage must be stored before the next one is read over it.
    credits_stage_store(0);
    for (int i = 0; i < 3; ++i) {
        const FileListEntry one[] = {file_list_entry(files.stages[i + 1], stage_buffer(), kFileListLast)};
        stage_buffer_clear();
        file_list_load(one);
        credits_stage_store(i + 1);
    }
}

void credits_area_clear() {
    register_area();
    std::memset(credits_area, 0, sizeof credits_area);
}

void credits_skip_check() {
    for (const PadState& p : pad_states)
        if ((p.pressed & 0xFC) != 0) skip_flag = 1;
}

// The skip check runs in every step, even before the load. The staff roll moves only in step 1 and
// stands still during the hold and the fade.
void credits_fights_frame() {
    credits_skip_check();
    switch (game_flow.sub_step) {
    case 0: credits_load(); break;
    case 1:
        if (game_flow.detail == 0) {
            credits_stage_start();
        } else {
            credits_fight_step();
        }
        staff_roll_step();
        frame_draw_scene();
        draw_lists_reset();
        break;
    case 2: credits_hold(); break;
    default: credits_fade(); break;
    }
}

void credits_stage_store(int32_t n) {
    camera.set_x_px(192), camera.set_y_px(0);
    bg2_scroll.set_x_px(192), bg2_scroll.set_y_px(0);
    // The copy below comes after both set-ups, so the slot holds the buffer as they leave it.
    bg1_setup();
    bg2_setup();
    const uint8_t* file = stage_buffer();
    const uint32_t room = engine_buffer_room(file);
    // With too little room for a whole slot nothing is copied, and the slot keeps what it had.
    if (room < kSlotBytes) return;
    std::memcpy(slot(n), file, kSlotBytes);
}

// Called every frame while detail is 0. It returns early until the running fade has ended, then
// does the whole set-up in one call.
void credits_stage_start() {
    CreditsState& c = credits_state;
    const int32_t s = c.stage & 3;
    if (palette_fade_running) {
        // Counted from 0, this acts on the 45th waiting call.
        if (game_flow.timers[4]++ == 44) plane_enable_mask = 8;
        // Before the first stage no pair has been set up; later the old pair goes on fighting
        // while its picture fades.
        if (c.stage > 0) fight_runs();
        return;
    }
    sound_stop_all();
    game_flow.detail = 1;
    scene_objects_reset();
    ending_form().credits_scene_show(s, kSlotSets[s]);
    const uint8_t character = ending_character % 12;
    // The opponent is drawn once and kept for all four stages. If it equals the ending character
    // the next one is taken, with 11 going round to 0.
    if (c.stage == 0) c.opponent = credits_partner_pick(character);
    if (c.opponent == character) c.opponent = uint8_t((c.opponent + 1) % 12);
    // The ending character stands on the side the player had.
    if (run_state.player_side == 1) {
        credits_fighters_setup(c.opponent, character);
    } else {
        credits_fighters_setup(character, c.opponent);
    }
    if (ending_form().credits_pair_spawn != nullptr) ending_form().credits_pair_spawn();
    // The pair never changes between stages, so its graphics, the screen switch and the music are
    // needed only once.
    if (c.stage == 0) {
        side_graphics_state[0].loaded = side_graphics_state[1].loaded = kNoCharacter;
        fighters_graphics_load();
        draw_buffers_reset();
        plane_enable_mask = 8;
        palette_fade_out_fast();
        // This wait keeps the call from returning until the fade is done, giving up a frame each
        // time round; the music starts only after it.
        while (palette_fade_running) {
            frame_begin_text();
            task_sleep(1);
        }
        text_layer_clear();
        task_sleep(1);
        music_play(ending_form().credits_fight_music);
        plane_order = 0x3120;
        plane_enable_mask = 15;
        menu_hold = 0;
    }
    // The round set-up's start values (side 0's palette 1, side 1's 16) and
    // the run's fight byte cleared: the ending stages have no stage extras.
    fighters[0].palette = 1;
    fighters[1].palette = 16;
    run_state.fight_byte = 0;
    // credits_fight_step counts this down, so the 1128th call ends the stage.
    game_flow.timers[3] = kCreditsStageFrames;
    const bool own_colours = ending_form().credits_fight_colours;
    if (own_colours) {
        // A palette row is 16 colours: this is the last colour of row 106, and the copy below
        // fills row 120. Both are written before the fade-in starts.
        source_palettes[16 * 106 + 15] = 0x0842;
        std::memcpy(source_palettes + 16 * 120, kCreditsColours, sizeof kCreditsColours);
    }
    c.fade_flag = 0;
    // Later stages use the same 252 as the fade-out in credits_fight_step, while the first stage
    // fades in everything.
    if (own_colours && c.stage > 0) {
        palette_fade_in_masked(252, 4);
    } else {
        palette_fade_in(4);
    }
}

// Each layer is cleared, initialised, built and then placed, in that order, since placing uses
// what the build made.
void credits_slot_show(int32_t n, uint8_t stage) {
    palette_set_number = stage;
    bg1_lists_clear();
    bg_layer_init(kLayer1);
    bg1_build(slot(n) + kCellBytes, kLayer1Cells);
    plane_both(bg1_place);
    // The 1024 colours fill rows 32 to 95, so rows 106 and 120, which credits_stage_start writes,
    // are left alone.
    std::memcpy(source_palettes + 16 * 32, credits_area + kColoursAt + kStageColours2k * uint32_t(n & 3),
                kStageColours2k);
    bg2_lists_clear();
    bg_layer_init(kLayer2);
    // The second map lies behind the cells and the first map, 768 + 4096 = 4864 bytes into the
    // slot.
    bg2_build(slot(n) + kCellBytes + kMap1Bytes, kLayer2Cells);
    plane_both(bg2_place);
}

const uint8_t* credits_slot(int32_t n) { return slot(n); }

const uint16_t* credits_slot_colours(int32_t n) {
    return reinterpret_cast<const uint16_t*>(credits_area + kColoursAt + kStageColours2k * uint32_t(n & 3));
}

void credits_fighters_setup(uint8_t a, uint8_t b) {
    // The reset sets the character to 0, so it must come before the characters are given.
    fighter_reset(fighters[0]);
    fighter_reset(fighters[1]);
    fight_running = 1;
    fighters[0].character = a;
    fighters[0].second_character = b;
    fighters[1].character = b;
    fighters[1].second_character = a;
    for (int s = 0; s < 2; ++s) {
        fighters[s].side = uint8_t(s);
        fighters[s].opponent = &fighters[1 - s];
        fighters[s].pad_driven = 0;
    }
    // Last, because sides, characters and opponents have to be in place first.
    round_start_positions();
}

void credits_fight_step() {
    CreditsState& c = credits_state;
    plane_enable_mask = 15;
    if (--game_flow.timers[3] <= 0) {
        ++c.stage;
        // After the fourth stage the code below still runs and starts the same fade, but sub_step
        // 2 keeps credits_stage_start from being called for a fifth.
        if (c.stage >= kCreditsStages) {
            game_flow.sub_step = 2;
            game_flow.timers[3] = 120;
            music_request(6, 2);
        }
        // Sends the next frame to credits_stage_start, which waits there for the fade begun below.
        game_flow.detail = 0;
        demo_next_flag = 1;
        c.fade_flag = 0;
        palette_fade_start(252, 3);
        // Restarts the count of waiting frames that credits_stage_start checks against 44.
        game_flow.timers[4] = 0;
    }
    fight_runs();
}

}  // namespace galvo
