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
constexpr int kGeneratorRecordSize = 28;
constexpr int kGeneratorPitch = 32;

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

    // Sprite list.
    uint8_t sprite_budget;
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
