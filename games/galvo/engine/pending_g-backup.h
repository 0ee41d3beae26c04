// What the backup records, the random numbers and the small engine helpers
// call of engine parts that are not in the tree yet: each name and signature
// as its owner gives it, with a minimal stand-in in pending_g-backup.cpp that
// goes when the owner lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Game interface and checkpoint record: the engine's option, high-score and
// wireless-record blocks, moved whole as their stored bytes.
struct EngineOptionBlock {
    uint8_t bytes[52];
};
struct EngineScoreEntry {
    int32_t score;
    uint8_t initials[3];  // ASCII code + 64
    uint8_t zero;
};
struct WirelessRecordBlock {
    uint8_t bytes[104];  // player 1 half, then player 2 half
};
static_assert(sizeof(EngineOptionBlock) == 52);
static_assert(sizeof(EngineScoreEntry) == 8);
static_assert(sizeof(WirelessRecordBlock) == 104);

// Editions, overlay files and the boot task.
extern uint8_t edition_byte;  // 0 GALVO, 1 WEXA, 2 QZ3
void game_mode_restore();

// Frame end, display buffers and borders.
void screen_border_set(int32_t row);

// Title and high-score screens: the table the high-score display shows.
extern const EngineScoreEntry* high_score_display;

// Memory-card backup: the screen's state and its frame wait (which steps the
// scrolling background while the screen is shown).
extern uint8_t backup_state;
void backup_wait(int32_t frames);


// Battle engine: spawns one object per 12-byte descriptor of a spawn list.
EffectObject* effect_spawn_list_pools(const uint8_t* list);

// Frame end: the display buffer being built (0 or 1).
int32_t display_buffer_current();

// What the stand-ins were asked, for the tests of their callers.
namespace pending {
extern int game_mode_restores;
extern int border_rows_set;  // calls of screen_border_set
extern int border_row;       // its last row
extern int frames_waited;    // frames of backup_wait
extern void (*on_wait)();    // called by backup_wait when set
extern const uint8_t* spawn_list;  // last list given to effect_spawn_list_pools
extern int32_t display_buffer;     // what display_buffer_current returns
}  // namespace pending

}  // namespace galvo
