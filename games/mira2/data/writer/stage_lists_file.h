// Our stage files' lists ("STAGE%d/S_STAGE%d.BIN"): each stage's spawn list
// with its chunk table, its event list and its hint map, in the layout the
// game checks and reads (games/mira2/objects/world/stage_lists.h).
#pragma once
#include <cstdint>
#include <vector>

namespace mira2::writer {

using Bytes = std::vector<uint8_t>;

struct SpawnEntry {
    uint16_t x;
    int16_t y;
    uint8_t tag;    // the spawn-table entry, 0 untracked
    uint8_t flags;  // bit 7 anywhere in range, bits 0-1 the player condition
    uint32_t spawner;  // a routine id of the game's spawners (0: left out)
};

struct EventEntry {
    uint16_t trigger;
    uint32_t event;                  // a routine id of the game's events
    std::vector<int16_t> extension;  // the cursor events' words
};

struct StageContent {
    std::vector<SpawnEntry> spawns;  // sorted by x
    std::vector<EventEntry> events;  // in trigger order
    std::vector<std::vector<uint8_t>> hint_columns;  // 24 cells each
};

// The file of a stage's content: records, end marks, a chunk table long
// enough for the last record's x.
Bytes stage_lists_file(const StageContent& content);

// Our stages' content (stage files 1-7, stage index 0-6, and file 8, the
// title data with the opening's lists).
StageContent stage_content(int stage);
constexpr int kOurStages = 7;
// How long stage file n's map is, in pixels of plane A (0 for a file that is
// not one of our stages).
int stage_length(int stage);
constexpr int kTitleDataStage = 8;

}  // namespace mira2::writer
