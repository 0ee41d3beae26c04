// The machine the translated program runs on: the register file of the
// arcade processor (two 8-bit accumulators forming a 16-bit one, index
// registers, a carry, a word stack and a byte stack) and the memory areas that
// stand for the arcade machine's RAM, video RAM, switches and input ports.
//
// Every translated routine is a host function without parameters or result
// that works on `cpu` and `mem`. Index registers are host pointers; a
// reference kept in memory (a reference cell or a reference field of a record)
// is 4 bytes wide and holds a 32-bit console address (console::Ref32), so that
// record layouts keep the arcade program's sizes. Multi-byte numbers in memory
// are big-endian, high byte first, as the arcade machine stores them.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>

#include "console/kernel/memory.h"

namespace pellam {

static_assert(std::endian::native == std::endian::little,
              "the accumulator pair relies on b being the low byte of d");

// ---------------------------------------------------------------------------
// Registers

constexpr int kStackDepth = 16;  // entries of each stack; 16 = empty

struct Cpu8Regs {
    // Accumulator D; A is its high byte, B its low byte, all three views of
    // the same 16 bits.
    union {
        uint16_t d;
        struct {
            uint8_t b;
            uint8_t a;
        };
    };
    uint16_t count1, count2, count3;  // index registers used as counters
    uint8_t* x;                       // the record the current routine works on
    uint8_t* y;
    uint8_t* u;
    uint8_t* w;                       // start of a table or record being read
    uint8_t carry;                    // 0 clear, any other value set
    int32_t sp;                       // word-stack depth index, 16 = empty
    uint32_t stack[kStackDepth];      // pushed references and 16-bit values
    int32_t bsp;                      // byte-stack depth index, 16 = empty
    uint8_t bstack[kStackDepth];      // pushed accumulators
};

// ---------------------------------------------------------------------------
// Memory areas: sizes

constexpr int kTileColumns = 32;
constexpr int kTileRows = 32;
constexpr int kTileCells = kTileColumns * kTileRows;  // 1024
constexpr uint8_t kBlankTile = 0x10;

constexpr int kSpriteEntries = 24;                 // entries the renderer shows
constexpr int kSpriteEntryBytes = 4;               // y, attributes, code, x
// The sprite area: the 24 entries and the 48 bytes behind them that the
// sprite clears also set. One size for the area and for every clear of it.
constexpr int kSpriteRamBytes = 144;
constexpr uint8_t kSpriteHidden = 0xF8;            // y of an empty entry

constexpr int kWorkRamBytes = 4096;

constexpr int kObjectRecordSize = 52;
constexpr int kCraftRecordSize = 48;
constexpr int kCraftCompanionSize = 10;
constexpr int kLargeEnemyRecordSize = 56;
constexpr int kGroundRecordSize = 10;
constexpr int kReleaseRecordSize = 8;
constexpr int kGeneratorRecordSize = 28;
constexpr int kGeneratorPitch = 32;
// Terrain ring: 32 map columns of 4 bytes; byte k of a column holds rows
// 8k..8k+7, bit 7 the topmost.
constexpr int kTerrainRingColumns = 32;
constexpr int kTerrainRingBytes = kTerrainRingColumns * 4;

constexpr int kShotsPerPlayer = 2;
constexpr int kWaveA = 16, kWaveB = 6, kWaveC = 4, kWaveD = 2, kWaveE = 6, kWaveF = 6,
              kWaveG = 4, kWaveH = 4, kWaveI = 6;
constexpr int kItems = 3;
constexpr int kLargeShots = 4;
constexpr int kLargeEnemies = 3;
constexpr int kGroundObjects = 20;
constexpr int kGenerators = 13;

constexpr int kInputPorts = 5;      // 0, 1 kept 0; 2 system; 3 player 1; 4 player 2
constexpr int kInputSystem = 2;
constexpr int kInputPlayer1 = 3;
constexpr int kInputPlayer2 = 4;
// Bits of the player input bytes (active low: a clear bit is pressed).
constexpr uint8_t kInputFire = 0x01, kInputLeft = 0x04, kInputRight = 0x08, kInputUp = 0x10,
                  kInputDown = 0x20;
// Bits of the system input byte (active low): the two start buttons.
constexpr uint8_t kInputStart1 = 0x01, kInputStart2 = 0x02;

constexpr int kCommandEntries = 32;  // command queue entries of 2 bytes
constexpr uint16_t kCommandFree = 0xFFFF;

constexpr int kColumnListBytes = 64;  // 27 codes at 0..26, their colours at 32..58
constexpr int kColumnCells = 27;      // tile rows 5 to 31
constexpr int kUserStackBytes = 64;
constexpr int kSystemStackBytes = 128;

constexpr int kRankTableBytes = 40;
constexpr int kPairTableBytes = 60;
constexpr int kScoreBlockBytes = 10;

// ---------------------------------------------------------------------------
// Memory

// The demo and game timers kept behind the credit count; cleared together.
struct FlowTimers {
    uint8_t demo_play_timer[2];  // 64-frame ticks left in the demo game
    uint8_t game_over_timer;
    uint8_t result_timer;
    uint8_t more[4];
};

struct Emu8Memory {
    // Tile RAM: codes of 32 x 32 cells (offset 32 r + c), then their colours;
    // a cell's colour is its code's place + 1024 (tile_codes(), tile_colours()).
    uint8_t tile_memory[2 * kTileCells];
    uint8_t sprite_ram[kSpriteRamBytes];
    uint8_t work_ram[kWorkRamBytes];

    // Object record arrays (52-byte records).
    uint8_t shots_p1[kShotsPerPlayer * kObjectRecordSize];
    uint8_t shots_p2[kShotsPerPlayer * kObjectRecordSize];
    uint8_t wave_a[kWaveA * kObjectRecordSize];
    uint8_t wave_b[kWaveB * kObjectRecordSize];
    uint8_t wave_c[kWaveC * kObjectRecordSize];
    uint8_t wave_d[kWaveD * kObjectRecordSize];
    uint8_t wave_e[kWaveE * kObjectRecordSize];
    uint8_t wave_f[kWaveF * kObjectRecordSize];
    uint8_t wave_g[kWaveG * kObjectRecordSize];
    uint8_t wave_h[kWaveH * kObjectRecordSize];
    uint8_t wave_i[kWaveI * kObjectRecordSize];
    uint8_t items[kItems * kObjectRecordSize];
    uint8_t large_shots[kLargeShots * kObjectRecordSize];
    uint8_t special_carrier[kObjectRecordSize];

    // Other records.
    uint8_t craft_p1[kCraftRecordSize];
    uint8_t craft_p2[kCraftRecordSize];
    uint8_t craft_p1_companion[kCraftCompanionSize];
    uint8_t craft_p2_companion[kCraftCompanionSize];
    uint8_t ground_objects[kGroundObjects * kGroundRecordSize];
    uint8_t release_a[kReleaseRecordSize];  // item release requests: slot 0, slot 1
    uint8_t release_b[kReleaseRecordSize];
    uint8_t large_enemies[kLargeEnemies * kLargeEnemyRecordSize];
    uint8_t generators[kGenerators * kGeneratorPitch];  // 28-byte records, 32 apart

    // Switches: as the program reads them (active high) and the port images.
    uint8_t switches_a, switches_b;
    uint8_t switches_a_port, switches_b_port;

    // Input ports, active low.
    uint8_t input_ports[kInputPorts];

    // Video cells.
    uint8_t scroll_x;         // scroll of tile rows 5 to 31, pixels
    uint8_t video_reg_a;      // the two video latches beside scroll_x
    uint8_t video_reg_b;

    uint8_t frame_count[2];   // big-endian

    // Command queue: entries {command, argument}; 0xFFFF = free.
    uint8_t command_queue[kCommandEntries * 2];
    console::Ref32<uint8_t> command_read;
    console::Ref32<uint8_t> command_write;

    // Stack areas of the arcade program and the reference cells that the
    // reset routine points at their ends.
    uint8_t system_stack_area[kSystemStackBytes];
    uint8_t user_stack_area[kUserStackBytes];
    console::Ref32<uint8_t> user_stack_ref_a;
    console::Ref32<uint8_t> user_stack_ref_b;
    console::Ref32<uint8_t> system_stack_ref;

    // Game flow.
    uint8_t game_mode;      // 0 power-on, 1 attract, 2 game
    uint8_t game_phase;
    uint8_t game_state;
    uint8_t game_substate;
    uint8_t game_step;
    uint8_t screen_busy;
    uint8_t phase_timer[2];  // big-endian
    uint8_t boot_frame_flag;
    uint8_t in_play;
    uint8_t player_out[2];

    // Scroll, pending background column, the game's video latch values.
    uint8_t scroll_position;
    uint8_t column_pending;
    console::Ref32<uint8_t> column_cell;  // bottom cell of the column in the tile codes
    uint8_t column_list[kColumnListBytes];
    uint8_t video_latch_a;
    uint8_t video_latch_b;

    uint8_t input_latch[3];  // complements of the system, player 1, player 2 bytes

    // The players' input bytes as the craft routines read them (1 = pressed):
    // player 1 now, player 2 now, player 1 previous, player 2 previous; and
    // the recorded scripts that feed them outside play.
    uint8_t game_input[4];
    console::Ref32<const uint8_t> demo_script_p1;
    console::Ref32<const uint8_t> demo_script_p2;
    uint8_t demo_hold_p1;
    uint8_t demo_hold_p2;

    // Credits, start, random numbers.
    uint8_t credits[2];        // big-endian
    FlowTimers timers;         // the eight bytes behind the credits
    uint8_t credits_shown[2];  // big-endian
    uint8_t free_play;
    uint8_t two_players;
    uint8_t text_variant_flag;
    uint8_t random_state[2];   // high byte, low byte
    uint8_t random_out;

    // Settings from the switches and the saved options.
    uint8_t lives_option;      // 0..4
    uint8_t difficulty_option; // 0..3
    uint8_t lives_setting;
    uint8_t bonus_flag;
    uint8_t extend_mode;
    console::Ref32<const uint8_t> extend_table;
    uint8_t difficulty_value;

    // Saved options and records held by the program.
    uint8_t music_source;
    uint8_t rank_table[kRankTableBytes];
    uint8_t pair_table[kPairTableBytes];
    // Name entry: entry marks, places, time-out; the names being entered
    // (player 1's then player 2's, adjacent) and the two cursors.
    uint8_t entry_flags[9];
    uint8_t name_p1[4];
    uint8_t name_p2[4];
    uint8_t cursor_p1[12];
    uint8_t cursor_p2[12];
    int32_t entry_player;
    uint8_t top_score[4];
    uint8_t saved_top_score[4];
    uint8_t award_flag;
    uint8_t vibration_switch;
    uint8_t music_level;
    uint8_t effect_level;

    // Scores: the two players' score blocks and the pair score.
    uint8_t score_p1[kScoreBlockBytes];
    uint8_t score_p2[kScoreBlockBytes];
    uint8_t pair_score[4];

    // Collision pass.
    uint8_t work[4];           // scratch bytes of the scans
    uint8_t pass_player_bit;   // 0x00 player 1, 0x80 player 2
    uint8_t aggression[2];     // big-endian difficulty counter
    uint8_t camera_x[2];       // big-endian world X of the screen's left edge
    uint8_t camera_x_frac;     // 1/256 pixel below camera_x

    // Craft contacts, items and ground bonuses.
    uint8_t items_since_special;  // items since the last special item, 0..7
    uint8_t special_level;     // special items taken, counting 1, 2, 3, 0, ...
    uint8_t ground_taken;      // tally bonuses collected in the current group of six
    uint8_t ground_tally;      // sum of their tally values

    // Player craft: 1 or 2 while player 1's or player 2's craft is updated.
    uint8_t event_player;

    // Stage scroll, map columns and sections.
    uint8_t scroll_mode;       // 0 scrolling, 1 held, 2 stage end
    uint8_t column_phase;      // 0 or 8: bit 3 of the scroll that starts the next column
    uint8_t map_column;        // next map column, 0..31 of the current block
    console::Ref32<const uint8_t> stage_layout;   // next column pair of the section's map block
    console::Ref32<const uint8_t> terrain_ptr;    // next column of its terrain block
    console::Ref32<const uint8_t> terrain_start;
    uint8_t terrain_ring[kTerrainRingBytes];      // collision bits of the last 32 map columns
    uint8_t stage_number;      // current section, 0..25
    uint8_t stage_flag;        // kind of the current section
    uint8_t stage_sections_left;
    uint8_t hold_timer;        // 64-frame units
    uint8_t next_hold_timer;
    uint8_t stage_level;       // 0..28
    uint8_t stage_scroll_start[2];  // big-endian camera_x at the section's start
    uint8_t release_count;     // 0..6
    uint8_t kind10_level;      // 0..7
    uint8_t tile_seq_on, tile_seq_step, tile_seq_left, tile_seq_frame;
    console::Ref32<const uint8_t> ground_read;    // next ground-list record to copy
    console::Ref32<uint8_t> ground_write;         // next ground_objects record to overwrite
    uint8_t stage_end_player;  // 1 or 2: who took the stage-end item; 0 none

    // Play sequence.
    uint8_t two_player_flag;   // non-zero while a two-player game runs
    uint8_t loop_bonus[4];     // BCD
    uint8_t loop_count;        // completed passes through all sections
    uint8_t lives_lock;        // non-zero: a lost craft costs no life

    // Stage script and generators (the records are in `generators`).
    uint8_t script_delay;      // 64-frame periods before the script and the groups run
    uint8_t live_a, live_b, live_c, live_d, live_e, live_f, live_g, live_h;  // members in play
    uint8_t live_i;            // wall turrets in play
    uint8_t squad_left_b, squad_left_c, squad_left_e, squad_left_f, squad_left_g, squad_left_h;

    // Stage music.
    uint8_t music_state;       // 0 stage, 1 wall music waiting, 2 held, 3 stage end

    // Score commands.
    uint8_t text_colour;
    uint8_t top_owner;         // 0 player 1, 1 player 2 last took the top score
    uint8_t score_spare_a[4], score_spare_b[4], score_spare_c[4];

    // Sprite list.
    uint8_t sprite_budget;

    // Enemy groups and the shared object movement.
    uint8_t clear_request;     // non-zero for one frame: every enemy in view is destroyed
    uint8_t aim_quadrant, aim_dy, aim_dx, aim_remainder, aim_class;  // tr_aim_classify
    uint8_t destroyed_variant; // display variant of the next destroyed enemy
    uint8_t target_available[2];  // tr_pick_target's scratch: craft 1, craft 2 available

    // Item release requests: the item slot of the request being run and the
    // container pattern it draws.
    uint8_t release_item;
    console::Ref32<const uint8_t> release_pattern;
};

// ---------------------------------------------------------------------------
// Cells shared with the port layer (module-global, zero at load unless said).

struct PortCells {
    // 255 after start-up and a reset; 1: the frame loop runs the shell's
    // end-of-play update once and sets 0; 2 after the flow's restart.
    int32_t frame_shell_request;
    int16_t se_volume_left, se_volume_right;
    int16_t music_volume_left, music_volume_right;
    int16_t music_level_volume[2];
    int16_t screen_x, screen_y;       // where the picture lies: 6 and 8
    int16_t display_offset[2];        // the two offsets after screen_y
    uint16_t tile_layer_params_a[2];  // x, y parameter of the scrolled layer
    uint16_t tile_layer_params_b[2];  // x, y parameter of the fixed layer
};

extern Cpu8Regs cpu;
extern Emu8Memory mem;
extern PortCells port;

inline uint8_t* tile_codes() { return mem.tile_memory; }
inline uint8_t* tile_colours() { return mem.tile_memory + kTileCells; }

// ---------------------------------------------------------------------------
// Big-endian memory words and reference fields

inline uint16_t be16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
inline void set_be16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}
// A 4-byte reference field inside a record.
uint8_t* ref_field(const uint8_t* field);
void set_ref_field(uint8_t* field, const uint8_t* target);

// ---------------------------------------------------------------------------
// Shared operations

inline void tr_set_carry() { cpu.carry = 1; }
inline void tr_clear_carry() { cpu.carry = 0; }
// Decimal adjust of a after a BCD addition.
void tr_decimal_adjust();
// 10 bytes from x to y, both advanced.
void tr_copy10();
// Stack operations; a push beyond 16 entries or a pull from an empty stack
// stops the program with a diagnostic.
void tr_push_word(uint32_t v);
uint32_t tr_pull_word();
void tr_push_ref(const uint8_t* p);
uint8_t* tr_pull_ref();
void tr_push_byte(uint8_t v);
uint8_t tr_pull_byte();
// Runs the command-queue entry at x; the caller has loaded it into d and
// found bit 7 of a clear. Frees the entry, moves the read reference on and
// runs the command (a command outside the table is ignored).
void tr_command_dispatch();
// The port's drain of one command-queue entry: x = read reference, d = the
// entry, carry = bit 7 of a; runs tr_command_dispatch when that bit is clear.
void tr_command_drain_one();

// The program's reset routine (stacks, video, tile RAM, work RAM, stack
// references, command queue, pending column, sprites, switches).
void tr_reset();

// Empties the command queue: every entry free, both references on the first.
void tr_command_queue_clear();

}  // namespace pellam
