/*
 * Runs the screen that follows a versus match in four steps kept in game_flow.step, dispatched at
 * the end. Set-up loads the picture for screen style 0, draws the table and stores the running
 * records; the next step greys palette rows of set 8 and starts the fade in. The frame step then
 * repeats, blinking each side's last row, until the wireless status gives a code to leave on. Code
 * 12 clears the game flow and reloads the edition; another non-zero code goes on to the leave
 * step, which returns to phase 0 with stage and side mode kept.
 */
#include "games/galvo/engine/versus/versus_records.h"

#include <cstdio>

#include "games/galvo/engine/screens/screen_forms.h"
#include "shell/platform/debug_print.h"
#include <cstring>
#include <vector>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/battle/selects/selects.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/battle/planes/bg_planes.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/battle_sound/music_requests.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/run/round_start.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scores/text_items.h"
#include "games/galvo/engine/screen_text/screen_text.h"
#include "games/galvo/engine/scripts/spawn_lists.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/versus/versus_round_steps.h"
#include "games/galvo/engine/versus/versus_select.h"
#include "games/galvo/engine/wireless/net_play_hooks.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_session.h"

namespace galvo {

const uint8_t kDesaturateSteps[16] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3};
const uint8_t kRecordRowHeight[12] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
// Runs from 1 to 20 and round again while frames are drawn; 0 stands only from set-up to the first
// blink.
uint8_t records_blink = 0;
const uint8_t* records_faces[3] = {};

namespace {

constexpr uint16_t kStartOrConfirm = 0x0840;
constexpr int32_t kStatusQuit = 12;
constexpr int32_t kConfirmSound = 34;
constexpr int32_t kScrollFrames = 20;
constexpr int kOptionRounds = 39;
constexpr int32_t kGreyPasses = 40;
// Rows 3 and 7 of set 8 are passed over and keep their colours; rows 2 and 6, one of which takes
// the winner's colours, are in the list.
constexpr int kGreyRows[6] = {0, 1, 2, 4, 5, 6};
// Both places lie in side 0's graphics area. The faces have 0x8000 bytes before the images begin,
// and the highest face offset below, 0x5C00, falls inside them.
constexpr uint32_t kFacesAt = 0x40000, kFaceImagesAt = 0x48000;
// Per character the two offsets into the loaded faces (our data).
constexpr uint32_t kFaceOffsetA[12] = {0, 0x400, 0x800, 0xC00, 0x1000, 0x1400,
                                       0x1800, 0x1C00, 0x2000, 0x2400, 0x2800, 0x2C00};
constexpr uint32_t kFaceOffsetB[12] = {0x3000, 0x3400, 0x3800, 0x3C00, 0x4000, 0x4400,
                                       0x4800, 0x4C00, 0x5000, 0x5400, 0x5800, 0x5C00};
constexpr int32_t kColumnX[2][3] = {{44, 88, 128}, {252, 296, 336}};
constexpr int32_t kTotalX[2][3] = {{36, 80, 120}, {244, 288, 328}};
// The rows' numbers fill the text entries below this: 12 characters x 2 digits x 6 columns = 144.
// The totals take six runs of 3 from here, 144-161, and the captions start at 162, so a wider
// number or another column means moving all three.
constexpr int32_t kTotalEntry = 144;

bool screen_style1() { return engine_records.current_options.bytes[kOptionScreenStyle] == 1; }

// The module's colours of the screen (our data).
uint16_t records_colour(int i) { return uint16_t(0x8000 | ((i * 29 + 7) & 0x7FFF)); }

std::vector<uint8_t> captions(uint8_t attribute) {
    return text_script_of(162, {{144, 216, attribute, "RECORDS"}, {36, 200, attribute, "WIN LOSE DRAW"},
                                {244, 200, attribute, "WIN LOSE DRAW"}, {150, 20, attribute, "TOTAL"}});
}
const std::vector<uint8_t> kCaptions[2] = {captions(46), captions(47)};

// The portraits (type 176): the match's two sides, one pair by the side-mode
// byte, and the pair of a broken-off match.
std::vector<uint8_t> portrait_pair(int16_t x0, int16_t x1, uint8_t param) {
    // The list starts zeroed, so the descriptor bytes not set below stay 0.
    std::vector<uint8_t> list(2 * kSpawnDescriptorBytes, 0);
    const int16_t xs[2] = {x0, x1};
    for (int i = 0; i < 2; ++i) {
        uint8_t* d = &list[i * kSpawnDescriptorBytes];
        // Only the second descriptor carries the end mark, so the list must stay in this order.
        d[0] = uint8_t(i == 1 ? kSpawnLast : 0);
        d[1] = 176;
        // Gives 2 for the first portrait and 6 for the second, the same numbers as the rows of set
        // 8 that the winner's colours are copied to.
        d[2] = uint8_t(2 + 4 * i);
        d[3] = 0xFF;
        d[4] = param;
        // The x place is stored low byte first: 327 is 0x147, so byte 8 gets 0x47 and byte 9 gets
        // 0x01.
        d[8] = uint8_t(xs[i] & 0xFF);
        d[9] = uint8_t(xs[i] >> 8);
        d[10] = 120;
    }
    return list;
}
const std::vector<uint8_t> kPortraitPairs[2] = {portrait_pair(73, 327, 4), portrait_pair(327, 73, 4)};
const std::vector<uint8_t> kAbortPortraits = portrait_pair(96, 288, 5);

void winner_faces_load() {
    // A winner character outside 0-11 falls back to 0, which keeps both offset tables in range and
    // the file name to one hex digit: character 10 loads g_cf1a.
    const uint8_t n = match_state.winner_character < 12 ? match_state.winner_character : 0;
    char pat[40], rom[40];
    std::snprintf(pat, sizeof pat, "host0:galvo\\char\\g_cf1%x.pat", n);
    std::snprintf(rom, sizeof rom, "host0:galvo\\char\\g_cf1%x.rom", n);
    uint8_t* const area = side_graphics[0];
    const FileListEntry list[] = {file_list_entry(pat, area + kFacesAt, 0),
                                  file_list_entry(rom, area + kFaceImagesAt, kFileListLast)};
    file_list_load(list);
    side_graphics_forget();
    records_faces[0] = area + kFacesAt;
    records_faces[1] = area + kFacesAt + kFaceOffsetA[n];
    records_faces[2] = area + kFacesAt + kFaceOffsetB[n];
}

// The winner's portrait shows the winner's own colours: the first 16 of its
// character and colour into its portrait's row of set 8 (rows 2 and 6, by
// the list's order, which the side-mode byte swaps).
void winner_colours_copy() {
    const int side = match_state.winner_side & 1;
    // Side 0 with side mode 0 gives 0 and row 2; with a non-zero side mode it gives 1 and row 6,
    // because the portrait pair then has its places swapped and the first descriptor stands on the
    // right.
    const int at = (side ^ (side_mode ? 1 : 0)) == 0 ? 2 : 6;
    for (int i = 0; i < 16; ++i)
        source_palettes[8 * kPaletteSetColours + 16 * at + i] =
            versus_portrait_colour(match_state.winner_character, fighters[side].colour, i);
}

void setup_style0() {
    run_screen_words[0] = 17;
    camera.set_x_px(8), camera.set_y_px(-8);
    bg2_scroll.set_x_px(8), bg2_scroll.set_y_px(8);
    screen_file_load(2);
    screen_file_load(1);
    versus_screen_files_load();
    winner_faces_load();
    vram_image_list_load(versus_image_lists, 1, 0);  // our screen files carry this one list
    bg2_setup();
    for (int i = 0; i < 32; ++i) source_palettes[6 * kPaletteSetColours + 16 + i] = records_colour(i);
    palette_apply_level(kPaletteSetsShown, 225);
    // A match broken off gets its own pair of portraits and no winner's colours, so the winner
    // fields are not used for the palette on this path.
    if (match_result_byte & kWirelessAbortBit) {
        effect_spawn_list_palette(kAbortPortraits.data());
    } else {
        effect_spawn_list_palette(kPortraitPairs[side_mode ? 1 : 0].data());
        winner_colours_copy();
    }
    palette7_load();
    text_slot = 12;
}

// The running records into the GALVO edition's stored copies.
void records_store() {
    // Done at set-up and again when a wireless game leaves with code 12, so the stored copy holds
    // the running values of that moment.
    engine_records.stored[0].wireless = engine_records.running_wireless;
    engine_records.stored[0].options.bytes[kOptionRounds] = rounds_to_win;
}

void scroll_frames() {
    // This loop draws and sleeps by itself, so the caller does not get control back until 20
    // frames have passed and the background has moved 20 pixels.
    for (int i = 0; i < kScrollFrames; ++i) {
        bg2_scroll.set_y_px(bg2_scroll.y_px() + 1);
        if (screen_style1()) {
            bg2_scroll_update_wrap();
        } else {
            bg2_place_wrapped();
        }
        effects_run();
        frame_draw_and_reset();
        task_sleep(1);
    }
}

// The character must be 0-11, since it indexes the row heights and sets the offset into the
// record. Character 11 on side 1 stands at y 164 - 110 = 54, and its drawn count uses entry 22 +
// 24 * 5 = 142.
void record_row_put(int32_t side, int32_t character, uint8_t attribute) {
    const int32_t y = 164 - kRecordRowHeight[character];
    const int32_t offsets[3] = {kRecordWonBy, kRecordLostBy, kRecordDrawnBy};
    for (int i = 0; i < 3; ++i) {
        const uint8_t count = versus_record8(side, offsets[i] + character);
        // The column has two digits, so a count above 99 shows as 99; the record itself is not
        // changed.
        number_put(kColumnX[side][i], y, 2 * character + 24 * (3 * side + i), 2, count > 99 ? 99 : count, attribute);
    }
}

}  // namespace

// Repeated passes bring a colour to grey. Components 15, 3, 9 become 13, 4, 8: the 3 rises to 4,
// the distances are then 11 and 5, and the steps for them are 2 and 1.
void palette_row_desaturate(uint16_t* colours) {
    for (int i = 0; i < 16; ++i) {
        const uint16_t c = colours[i];
        uint8_t part[3] = {uint8_t((c >> 11) & 15), uint8_t((c >> 6) & 15), uint8_t((c >> 1) & 15)};
        // A colour already grey keeps its level, so passes beyond the needed number change nothing
        // more. It also means the lowest component is below 15 further on, so raising it cannot
        // overflow 4 bits.
        if (!(part[0] == part[1] && part[1] == part[2])) {
            int low = 0;
            // With equal lowest components the first is raised and the other is then one below it,
            // which is why only positive distances are stepped. So 5, 5, 8 goes to 6, 5, 7 and on
            // the next pass to 6, 6, 6.
            for (int k = 1; k < 3; ++k)
                if (part[k] < part[low]) low = k;
            ++part[low];
            for (int k = 0; k < 3; ++k) {
                if (k == low) continue;
                const int d = part[k] - part[low];
                if (d > 0) part[k] = uint8_t(part[k] - kDesaturateSteps[d]);
            }
        }
        colours[i] = uint16_t((part[0] & 15) << 11 | (part[1] & 15) << 6 | (part[2] & 15) << 1);
    }
}

void versus_records_table_draw() {
    text_layer_put(kCaptions[screen_style1() ? 1 : 0].data(), 1);
    // The blink writes these same attributes over the last character's row, so the two places have
    // to change together.
    const uint8_t row_attribute = screen_style1() ? 47 : 46;
    for (int32_t b = 0; b < 12; ++b)
        for (int32_t side = 0; side < 2; ++side) record_row_put(side, b, row_attribute);
    const uint8_t total_attribute = screen_style1() ? 46 : 0;
    const int32_t offsets[3] = {kRecordWon, kRecordLost, kRecordDrawn};
    for (int32_t side = 0; side < 2; ++side)
        for (int i = 0; i < 3; ++i) {
            const uint16_t count = versus_record16(side, offsets[i]);
            // Three digits are given to each total, so it is capped at 999, and the entries go up
            // by 3 instead of 2.
            number_put(kTotalX[side][i], 20, kTotalEntry + 3 * (3 * side + i), 3, count > 999 ? 999 : count,
                       total_attribute);
        }
}

// One round is 20 frames: 10-19 draw the row in its normal attribute, 20 draws it in that of the
// totals, and 1-9 write nothing, so the marked row stands for ten frames and the normal one for
// ten. In the first round the row stays as set-up drew it until frame 20.
void versus_records_blink() {
    if (++records_blink > 20) records_blink = 1;
    uint8_t attribute;
    if (records_blink >= 10 && records_blink <= 19) {
        attribute = screen_style1() ? 47 : 46;
    } else if (records_blink == 20) {
        attribute = screen_style1() ? 46 : 0;
    } else {
        return;
    }
    for (int32_t side = 0; side < 2; ++side) {
        // A stored character outside 0-11 is shown as row 0, since the row heights have only 12
        // places.
        const uint8_t last = versus_record8(side, kRecordLastCharacter);
        record_row_put(side, last < 12 ? last : 0, attribute);
    }
}

void versus_records_setup() {
    // The step is moved on before the work, which sleeps for a frame further down; the next call
    // of the dispatcher then finds the grey step.
    ++game_flow.step;
    loaded_select = 1;
    text_layer_clear();
    scene_reset();
    sound_stop_all();
    if (!screen_style1()) screen_reset_wait();
    sound_bank_refresh();
    for (VersusSideSelect& s : versus_sides) s.confirm_delay = s.chosen = 0;
    run_screen_words[1] = 1;
    scene_set_menu_lock(-1, -1);
    if (screen_style1()) {
        screen_layers_reset(1);
        music_stop();
    } else {
        setup_style0();
    }
    text_layer_clear();
    frame_begin_text();
    task_sleep(1);
    frame_begin_text();
    records_blink = 0;
    versus_records_table_draw();
    // The fighters' characters are replaced by those of the records, the same ones the blink
    // marks. The winner's portrait is already set up by now and took its character from the match
    // state.
    for (int32_t side = 0; side < 2; ++side) fighters[side].character = versus_record8(side, kRecordLastCharacter);
    if (!screen_style1())
        for (int i = 0; i < 16; ++i) source_palettes[4 * kPaletteSetColours + i] = 0x5000;
    for (int i = 0; i < 512; ++i) source_palettes[6 * kPaletteSetColours + i] = records_colour(64 + i);
    // Written after the run of 512 that starts at set 6, so the first 192 colours of set 7 hold
    // these values even where that run reaches them.
    for (int i = 0; i < 192; ++i) source_palettes[7 * kPaletteSetColours + i] = records_colour(600 + i);
    records_store();
    menu_hold = 0;
}

void versus_records_grey() {
    effects_run();
    effects_run();
    // All 40 passes over the six rows, 240 in all, happen in this one call and change the source
    // colours in place, before the fade in is started.
    for (int32_t pass = 0; pass < kGreyPasses; ++pass)
        for (int row : kGreyRows) palette_row_desaturate(&source_palettes[8 * kPaletteSetColours + 16 * row]);
    // Set 6 was filled in the source palettes at set-up; it is copied to the working ones here and
    // the dirty count raised for it.
    std::memcpy(&working_palettes[6 * kPaletteSetColours], &source_palettes[6 * kPaletteSetColours],
                kPaletteSetColours * sizeof(uint16_t));
    ++palette_dirty_count;
    ++game_flow.step;
    plane_order = 0x3012;
    palette_fade_in_fast();
    net_exchange_release();
    net_player_slot_reset(0);
    net_player_slot_reset(1);
}

// While the fade runs no pad or status is looked at and the frame is only drawn. After that the
// status code alone decides on leaving, in local play too; a press in a wireless game starts the
// net check and releases the exchange but does not leave by itself.
void versus_records_frame() {
    if (!palette_fade_running) {
        if (wireless_game() && ((pad_states[0].pressed | pad_states[1].pressed) & kStartOrConfirm)) {
            net_check_start(0);
            net_check_start(1);
            net_exchange_release();
        }
        const int32_t code = wireless_status0();
        // Code 12 has to wait until the lobby's check gives non-zero, and the screen goes on
        // drawing meanwhile; another non-zero code leaves at once.
        const bool ready = code == kStatusQuit ? net_lobby_end_check() != 0 : code != 0;
        if (ready) {
            if (wireless_game()) {
                if (code == kStatusQuit) {
                    records_store();
                    net_player_quit(0);
                    net_player_quit(1);
                    net_lobby_display_words_set(kStatusQuit);
                    game_flow.step = 2;
                } else {
                    // Pairs with the release in the grey step: a wireless game that goes on holds
                    // the exchange again before the screen scrolls out.
                    net_exchange_hold();
                }
            }
            if (!wireless_game()) sound_play(0, kConfirmSound, 0);
            scroll_frames();
            debug_printf("versus: the records screen is left with status %d\n", int(code));
            if (code == kStatusQuit) {
                continue_over = 0;
                // All levels of the flow are cleared only after the scroll, whose frames sleep,
                // and before the fade out and the reload.
                game_flow.mode = game_flow.phase = game_flow.step = game_flow.sub_step = game_flow.detail = 0;
                frame_draw_and_reset();
                palette_fade_out_wait(1);
                hot_state().boot_state = 1;
                recorder_note_score(0);
                recorder_note_score(1);
                scene_set_menu_lock(-1, 0);
                edition_reload();
                return;
            }
            // Step 3 is the leave step, run on the next call once the fade out here has finished.
            ++game_flow.step;
            frame_draw_and_reset();
            palette_fade_out_wait(1);
            scene_set_menu_lock(-1, 0);
            return;
        }
    }
    versus_records_blink();
    // Style 1 moves its background a pixel a frame; style 0 keeps it in place and runs the
    // effects, its portraits among them.
    if (screen_style1()) {
        bg2_scroll.set_y_px(bg2_scroll.y_px() + 1);
        bg2_scroll_update_wrap();
    } else {
        bg2_place_wrapped();
        effects_run();
    }
    frame_draw_and_reset();
}

void versus_records_leave() {
    game_flow.phase = game_flow.step = game_flow.sub_step = 0;
    // Stage and side mode are read before the two resets and put back after them, so the players'
    // choice survives whatever these clear. The last side mode is set equal to it as well.
    const int32_t stage = versus_stage_choice;
    const uint8_t mode = side_mode;
    scene_objects_reset();
    run_start_clear();
    versus_stage_choice = stage;
    side_mode = mode;
    last_side_mode = mode;
}

void versus_records() {
    switch (game_flow.step) {
    case 0: versus_records_setup(); break;
    case 1: versus_records_grey(); break;
    case 2: versus_records_frame(); break;
    default: versus_records_leave(); break;
    }
}

}  // namespace galvo
