// The ending of a cleared run: its phase machine (the epilogue on the battle
// screen, the character's picture scenes, the closing picture, the credits,
// the leave to the attract cycle), the loading of the ending data and the
// words the other screens read of it.
#pragma once
#include <cstdint>

#include "games/galvo/engine/loaders/loaders.h"

namespace galvo {

// The character whose ending plays (0-11).
extern uint8_t ending_character;
// 1 while a text script runs (the scenes wait on it).
extern uint8_t ending_text_running;
// Raised by the training's closing screen while it shows.
extern uint8_t ending_mode;
// Raised when the credits' fights run; cleared as the ending leaves.
extern uint8_t fight_running;
// Set when the run began with no player side or a player joined during it:
// the closing picture then leads straight to the end (no credits).
extern uint8_t ending_join_flag;

// The ending's own bytes.
struct EndingFlowState {
    uint8_t remembered_side_mode;  // the side-mode byte as the ending began
    uint16_t open;                 // phase 0's first frame has run
    uint32_t epilogue_frames;
    uint8_t credits_open;          // phase 3's first frame has run
};
extern EndingFlowState ending_flow_state;

// Once a frame while the ending runs (the all clear's and the training's
// ending phase call it): the camera's ending byte, the running text, then
// the routine of the ending phase (the flow's step word, 0-5).
void ending_frame();

// The flow's step that enters the ending: on its first call the clear marks,
// the events and the ending's files; every call `ending_frame`. Each edition's
// program gives it (GALVO's in games/galvo/program/ending/).
void ending_start();

// What an edition's clear records: the clearing character's bit goes into
// mark 0 always, into mark 1 when `second` holds and into mark 2 when
// `third` holds; the events are reported with them (-1: none).
struct ClearRecord {
    int edition;  // whose stored option block takes the marks
    bool second, third;
    int32_t cleared_events[2];  // with mark 0
    int32_t second_event;       // with mark 1
    int32_t third_event;        // with mark 2
};
// The shared body of `ending_start`: on the first call (`ending_started`
// clear) screen files 5 and 6, the clear marks and events of `rules()`, the
// recorder's game end, the marks into the option block, the ending's
// character, the closing picture's side, the join flag and the text stopped;
// every call `ending_frame`.
void ending_start_with(ClearRecord (*rules)());

// The ending's values each edition's program gives (GALVO's in
// games/galvo/program/ending/): the hold's wait before the fade; whether a
// continue was used in the run (null: never), which raises
// `ending_continue_flag` and writes the continue text as that wait begins;
// whether the shared ending's object types 75, 78, 115 and 116 run; the
// walk-in waiter's frames before it walks; whether the walkers and the
// walk-ins upload their colours at once; whether the scroll of the first
// scene (layer 1 up 24 pixels, a pixel a frame) lifts layer 2 with it, to
// end at 256; the music of the credits' fights; the source palette row the
// second walker (scene entry 23) takes its colours into; the riser's draw
// layer; the routine of object type 45 (null: the engine's rider); whether
// a credits' fight's set-up adds the credits' colours (colour 15 of row 106,
// row 120) and fades the later stages in masked, where without them the
// stage's colours are the scene store's alone and every stage fades in
// whole; how a credits' fight shows slot n of the scene store with its
// stage number (GALVO's `credits_slot_show`); what a credits' fight's
// set-up spawns for its pair once both fighters stand, and what runs of it
// each fight frame (GALVO's: nothing, null); the screen set-up of the
// opening picture of character 0's ending, once its layers are built and its
// text started (null: the engine's picture set-up places the layers, fades
// in and moves to the next step).
struct EndingForm {
    int16_t before_fade_frames;
    bool (*continue_used)();
    bool shared_types;
    int16_t waiter_frames;
    bool walk_in_uploads;
    bool scroll_lifts_layer2;
    int32_t credits_fight_music;
    int16_t second_walker_row;
    uint8_t riser_layer;
    void (*type45_routine)();
    bool credits_fight_colours;
    void (*credits_scene_show)(int32_t n, uint8_t stage);
    void (*credits_pair_spawn)();
    void (*credits_pair_run)();
    void (*opening_screen_setup)();
};
const EndingForm& ending_form();
extern uint8_t ending_continue_flag;
// The continue text's entries (16 from 384) and line.
constexpr int32_t kContinueTextEntry = 384;
constexpr int32_t kContinueTextEntries = 16;

// ---- The ending data --------------------------------------------------------------

// The background work area is the two side buffers as one (0xE0000 bytes);
// the ending data lie from 0x70000 on.
constexpr uint32_t kWorkAreaBytes = 2 * kSideBufferBytes;
constexpr uint32_t kEndingDataOffset = 0x70000;
constexpr uint32_t kComputerPlaceShift = 0x50000;
uint8_t* work_area();

// Per character: the template file list (at most four records) and the
// working copy the loads use; the sizes of the object file's image data and
// sprite blocks A and B; the palette set (18 or 19); the music at phase 0.
constexpr int kEndingListMax = 4;
struct EndingFileList {
    FileListEntry entries[kEndingListMax];
};
extern EndingFileList ending_working[12];
struct EndingSizes {
    uint32_t image, block_a, block_b, unused;
};
extern const EndingSizes ending_sizes[12];
extern const uint8_t ending_palette_set[12];
extern const uint8_t ending_music[12];
// File n (0 the object file) of a character's list, and where the template
// places it in the work area.
const char* ending_file_name(int32_t character, int32_t n);
const uint8_t* ending_file_address(int32_t character, int32_t n);

// The ending's palette sets (18 and 19) and the credits' ones: four sources
// of 1024 bytes (512 colours) each; set n's sources are copied into the
// source palettes by `palette_set_load` for the set `palette_set_number`
// selects.
constexpr int kEndingPaletteSets = 20;
extern const uint16_t* palette_set_sources[kEndingPaletteSets][4];
extern uint8_t palette_set_number;
alignas(8) extern uint8_t ending_palette_block[4096];
// Loads set 18's or 19's palette file into the block and points the set's
// sources at its four parts (3, 0, 1, 2 for sources 0-3).
void ending_palette_file_load(int32_t set);

void ending_data_load();
// Moves every record of a working list that lands in the work area 0x50000
// lower when side 0 is not pad-driven; the ending data area's address (or
// the one 0x50000 below it).
uint8_t* ending_file_list_place(EndingFileList& list);
// The template's destinations back into the working copy.
void ending_file_list_restore(int32_t character);
// `count` bytes from `source` to `destination` (the source 0x50000 lower
// when side 0 is not pad-driven); both bounded by the work area.
void ending_map_copy(uint8_t* destination, const uint8_t* source, uint32_t count);
void ending_vram_upload(int32_t column_code, int32_t row, int32_t count, const uint8_t* source);

// ---- The phases --------------------------------------------------------------------

void ending_phase_open();
void ending_phase_scenes();
void ending_phase_after();
void ending_phase_credits();
void ending_phase_finish();
void ending_leave();

}  // namespace galvo
