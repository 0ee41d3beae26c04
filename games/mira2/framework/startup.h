// The module's outer frame: main and the blocks it keeps on its stack for the
// whole run (the SaveImage with the player's options and records, the boot
// block), the one-time set-up, the endless cycle of play, the task that closes
// every game, and the way out (game_quit back into main, the shutdown, the
// hand-over to the front end).
#pragma once
#include <cstddef>
#include <cstdint>

#include "console/kernel/contexts.h"
#include "games/mira2/framework/state/game_state.h"

namespace mira2 {

constexpr int kKeyWords = 8;
constexpr int kHighScoreRows = 10;
constexpr int kScoreDigits = 8;
constexpr int kNameChars = 8;

struct HighScoreRow {
    uint8_t score[kScoreDigits];  // one decimal digit a byte, most significant first
    char name[kNameChars];        // ASCII, blank-padded
};

// The player's options and records (1664 bytes), laid out as the earlier
// edition's card file; multi-byte fields little-endian.
struct SaveImage {
    uint8_t card_header[512];  // never written or read here
    uint8_t reserved_200;
    int8_t picture_x;  // pixels added to the layers' positions
    int8_t picture_y;
    uint8_t reserved_203;
    uint8_t game_level;   // 0x204
    uint8_t option_205;   // kept and saved with the others
    uint8_t join_switch;  // non-zero: players join a running game freely
    uint8_t display_mode;
    uint8_t flags;           // bit 0 the music variant, bit 7 a score reached 70000
    uint8_t vibration;       // 0 off
    uint8_t highest_stage;   // 0x20a
    uint8_t reserved_20b;
    uint32_t keys[3][kKeyWords];  // 0x20c: players 1, 2, 3
    HighScoreRow high_scores[kHighScoreRows];  // 0x26c, best first
    uint8_t music_volume;   // 0x30c, 0-8
    uint8_t effect_volume;  // 0-8
    uint8_t reserved_30e[882];
};
static_assert(sizeof(SaveImage) == 1664);
static_assert(offsetof(SaveImage, game_level) == 0x204);
static_assert(offsetof(SaveImage, keys) == 0x20c);
static_assert(offsetof(SaveImage, high_scores) == 0x26c);
static_assert(offsetof(SaveImage, music_volume) == 0x30c);

// The block main keeps (null until main runs).
extern SaveImage* save_image;
// main's jump context, where game_quit comes back to.
extern console::ContextMark main_context;
// The root task every cycle of play starts in slot 0: the game flow's entry
// (the game flow's game_root_task; tests may put their own task there).
extern TaskEntry cycle_root_task;

// The defaults main fills in: high-score table, bytes 0x204-0x20a, the key
// assignments, the volumes (every other byte as it was).
void save_image_defaults(SaveImage& image);
// The game's default high-score table, best first.
extern const HighScoreRow kDefaultHighScores[kHighScoreRows];

// The module's entry on "user_main". Returns 0 only when the front end could
// not be started.
int main(int argc, char** argv);
// The one-time set-up of graphics, pads, sound and the first object data.
void game_system_init();
// The endless cycle of play.
[[noreturn]] void game_main_loop();
// Slot 0's task at the end of a game or a demonstration.
[[noreturn]] void end_of_play_task();
// Stops the sound, blanks the palettes and goes back into main with the
// reason in the boot block's word 9.
[[noreturn]] void game_quit(int32_t reason);
// The game's part of the shutdown.
void game_shutdown();

}  // namespace mira2
