// The stage objects' tables that no file gives, a small set of our own: the
// wave scripts (placing crates as the camera advances), the ambush scripts,
// the section rows, the stage banners and title windows, the message
// windows' descriptors and texts, the palette scripts, and the animation
// tables of the crates, the scenery, the low-time indicator and the enemy
// with random tactics.
//
// Records are stored as the program reads them: words in host order, bytes in
// place. Stage 2 uses the stage objects' list-D types: its spawn script
// starts the banner, a palette script, a scenery piece, the wave script, the
// ambush spawners of ambushes 1 and 3, the side spawner and the timed wave
// controller (stage_tables.cpp); the wave script places crates of every kind,
// the contact lock and the section transition; ambush 1 releases a crate, a
// scenery piece, a palette script, an empty type, message window 1 and the
// enemy with random tactics; ambush 3 locks the camera over a releasing
// container and a grappler; the stage timer brings the low-time indicator.
// The wave controller (type 40) is not placed in this set: its quota phase
// would hold the camera until its edge enemies (list-A type 88) report their
// defeats.
#pragma once
#include <cstdint>

namespace tallowmere {

// Wave script of pointer-table entry (stage & 15) x 4 + variant: 32-byte
// records (trigger X, then three entries of kind, content, X offset, Z and an
// unused word for one, two and three players), ended by a negative trigger.
uint32_t wave_script(int entry);
// The byte offset into a wave script for parameter row (+72 - 1) and variant
// (a row outside the table gives 0).
int16_t wave_script_offset(int row, int variant);
constexpr int kWaveOffsetRows = 2;

// Ambush script of ambush number n, player count - 1 and difficulty & 0xC
// (the entry 4 bytes a step: 0, 4, 8, 12): 18-byte records of nine words
// (list, type, parameter, +72, X offset, Y, Z offset, delay, limit), ended by
// a negative list word. The trigger X of an ambush number. A number outside
// the table takes ambush 0.
constexpr int kAmbushes = 4;
uint32_t ambush_script(int number, int players_minus_1, int difficulty_c);
int16_t ambush_trigger(int number);

// Section row 0-2: 11 words (three players' X, Z; camera X, camera Y, the
// words A5+0x930A and A5+0x930E; the section number).
uint32_t section_row(int row);

// The stage banner and title window of stage 0-15: the box descriptor
// (column, row, attribute word, width word), the two word texts, the clearing
// rectangle (column, row, width, height); the title window descriptor
// (column, row, width, height) and its byte text.
uint32_t banner_box(int stage);
uint32_t banner_text(int stage, int which);
uint32_t banner_clear(int stage);
uint32_t title_window(int stage);
uint32_t title_text(int stage);

// Message windows 0-13 (7-13 the second set): the opening descriptor (column,
// row, width, height), the typed text (column, row, attribute word, delay
// word, tile words ending 0x4040), the closing descriptor (column, top row,
// bottom row, width, steps) and the clearing rectangle.
constexpr int kMessageEntries = 14;
uint32_t message_opening(int entry);
uint32_t message_text(int entry);
uint32_t message_closing(int entry);
uint32_t message_clear(int entry);

// Palette script n: a header of four words (bank offset, bank, colour words
// per step - 1, frames per step), the steps, then 1 (end) or 0 (repeat).
// Script 0 repeats, script 1 ends after two steps, as do 2-17 and a number
// past the table; 18 and 19 are the route map's repeating colour cycles.
constexpr int kPaletteScripts = 20;
uint32_t palette_script(int n);

// Animation tables (8-byte records of player_animations.h).
// The crate of kind 0-9: 0-8 share one table (sequence 0: the standing frame,
// then the opening frames, the middle ones marked, and the end); kind 9's
// sequence 0 falls for 16 ticks and lands on a marked frame.
uint32_t crate_anim_table(int kind);
// The dropped crate's opening: sequence 0 one unmarked frame, then marked
// frames looping.
uint32_t crate_opening_anim_table();
// The scenery pieces: sequences 0-3, one frame each.
uint32_t scenery_anim_table();
// The low-time indicator and its time-over sequence (one looping sequence 0 each).
uint32_t low_time_anim_table();
uint32_t time_over_anim_table();
// The enemy with random tactics: its eight tables.
enum TacticsAnim : int {
    kTacticsWalk,    // a loop
    kTacticsWait,
    kTacticsThrow,   // a loop, every fourth frame marked
    kTacticsLunge,   // the middle two frames marked (high byte)
    kTacticsJump,    // a loop, the second frame marked
    kTacticsHurt,    // one frame, then a marked frame
    kTacticsDodge,   // four frames and the end (25 ticks)
    kTacticsDie,     // three frames, then a marked one
    kTacticsAnims
};
uint32_t tactics_anim_table(int which);

}  // namespace tallowmere
