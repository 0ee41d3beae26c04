// The engine's stored and working records of the three editions and the
// 768-byte image of them that the earlier edition's memory-card file carries:
// each edition's option block, high-score table and wireless record block,
// the spare option and wireless blocks, the running edition's working copies,
// and the copying between them.
#pragma once
#include <cstdint>

#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/modes/mode_state.h"

namespace galvo {

constexpr int kEditionCount = 3;
constexpr int kScoreTableSize = 6;

// One edition's block as the image holds it (204 bytes).
struct EditionRecords {
    EngineOptionBlock options;
    EngineScoreEntry scores[kScoreTableSize];
    WirelessRecordBlock wireless;
};
static_assert(sizeof(EditionRecords) == 204);

// The image: editions 2, 1 and 0 in that order, then the spare blocks.
struct BackupImage {
    EditionRecords edition[kEditionCount];  // [0] = edition 2, [1] = edition 1, [2] = edition 0
    EngineOptionBlock spare_options;
    WirelessRecordBlock spare_wireless;
};
static_assert(sizeof(BackupImage) == 768);

// The image's block of edition e.
EditionRecords& backup_image_block(BackupImage& image, int edition);

struct EngineRecords {
    EditionRecords stored[kEditionCount];  // indexed by edition
    EngineOptionBlock spare_options;
    WirelessRecordBlock spare_wireless;
    // Working copies of the running edition.
    EngineOptionBlock current_options;
    EngineScoreEntry current_scores[kScoreTableSize];
    WirelessRecordBlock running_wireless;
};

extern EngineRecords engine_records;
extern BackupImage backup_image;
extern uint8_t backup_edition;  // the edition a save or load handles

// Byte places in an option block.
constexpr int kOptionDifficulty = 32;
constexpr int kOptionScreenStyle = 33;
constexpr int kOptionMono = 34;
constexpr int kOptionRemix = 38;
constexpr int kOptionNoted = 39;
constexpr int kOptionScreenX = 40;
constexpr int kOptionScreenY = 41;
constexpr int kOptionVibration = 50;  // the option screen's SHAKE item: vibration on (1) or off

// The module's defaults.
extern const EditionRecords kEditionDefaults;
extern const EngineOptionBlock kSpareOptionDefaults;
extern const WirelessRecordBlock kSpareWirelessDefaults;

// Every stored, spare and working block to its default, the image cleared
// (the module's data as it stands at start).
void engine_records_init();

void edition_records_apply();
void edition_records_save();
void backup_image_store();
void backup_image_restore();
// Defaults into the image and the card record's image area.
void backup_defaults_edition(int edition);
void backup_defaults_spare();
void backup_defaults_apply();

// Brings the option bytes that later index the engine's tables into their
// ranges (difficulty 0-7, screen style and sound remix 0-1, the two levels
// 0-8); the image comes from outside.
void option_block_bound(EngineOptionBlock& block);

}  // namespace galvo
