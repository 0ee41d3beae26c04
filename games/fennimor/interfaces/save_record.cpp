/*
 * Moves the game's lasting state between one fixed record and the port's words and Z80 memory.
 * Storing ends with the check value; applying never reads it, so a caller may change a field
 * first.
 */
#include "games/fennimor/interfaces/save_record.h"

#include <cstring>

#include "games/fennimor/port/display_records.h"
#include "games/fennimor/port/game_flow.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

SaveRecord save_record = {};

uint16_t save_record_checksum(const SaveRecord& record) {
    const auto* p = reinterpret_cast<const uint8_t*>(&record);
    uint32_t sum = 0;
    // The check field lies past the summed bytes, so it does not affect its own value. The largest
    // sum, 140 * 255 = 35700, fits in 16 bits.
    for (int i = 0; i < kSaveRecordSumBytes; ++i) sum += p[i];
    return static_cast<uint16_t>(sum);
}

int32_t save_record_load(SaveRecord&) { return 0; }

// Nothing a save holds indexes past the game's tables: a volume level above 8
// is taken as 4, a lives setting outside 0-3 as 3.
void save_record_apply(const SaveRecord& record) {
    music_level = record.music_level < kVolumeLevels ? record.music_level : kVolumeLevelFallback;
    effect_level = record.effect_level < kVolumeLevels ? record.effect_level : kVolumeLevelFallback;
    lives_setting = record.lives_setting < kLivesSettings ? record.lives_setting : kLivesSettings - 1;
    remix = static_cast<uint8_t>(record.remix);
    score_flag = static_cast<uint8_t>(record.score_flag);
    vibration_on = record.vibration_on;
    std::memcpy(&Z80Memory.bytes[kHighScoreTable], record.high_scores, kHighScoreAreaBytes);
    // Both calls read the table in Z80 memory, so they must follow the copy into it.
    derive_top_score();
    high_scores_keep();
    screen_origin_init();
}

void save_record_store(SaveRecord& record) {
    record.music_level = music_level;
    record.effect_level = effect_level;
    record.lives_setting = lives_setting;
    record.remix = remix;
    record.score_flag = score_flag;
    record.vibration_on = vibration_on;
    std::memcpy(record.high_scores, &Z80Memory.bytes[kHighScoreTable], kHighScoreAreaBytes);
    // Comes last, since the sum covers the fields written above.
    record.check = save_record_checksum(record);
}

}  // namespace fennimor
