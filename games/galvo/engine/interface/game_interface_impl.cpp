/*
 * Moves options, wireless counters and one level's score table between the interface block and the
 * stored records of the edition chosen at construction. StoreSettings fills the block from the
 * engine; LoadSettings goes the other way and also refreshes the engine's current and spare
 * copies. The reset methods change the block alone, so their values reach the engine with a later
 * LoadSettings or, for button words, ApplyKeyConfig. Which score table moves depends on the
 * block's game-level byte at the time of the call.
 */
#include "games/galvo/engine/interface/game_interface_impl.h"

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/interface/cheat_switches.h"
#include "games/galvo/engine/interface/interface_block.h"
#include "games/galvo/engine/interface/key_config.h"
#include "games/galvo/engine/interface/score_export.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/scores/scores.h"

namespace galvo {

namespace {

// The engine holds button masks for two players; the shell's third player has
// no row (its option bytes follow the second).
constexpr int kMaskPlayers = 2;
constexpr uint8_t kKeyLabels[8] = {16, 17, 18, 13, 14, 15, 19, 20};

EditionRecords& edition_records(int edition) { return engine_records.stored[edition]; }

void copy_table(EngineScoreEntry* to, const EngineScoreEntry* from) {
    for (int i = 0; i < kScoreEntries; ++i) to[i] = from[i];
}

}  // namespace

// An edition outside the table becomes 0 here, so the later lookups in the stored records need no
// check of their own.
CGameInterfaceImpl::CGameInterfaceImpl(const TitleForm& title)
    : edition_(title.edition >= 0 && title.edition < kEditionCount ? title.edition : 0),
      switches_{title.cheat_switches[0], title.cheat_switches[1]} {}

void CGameInterfaceImpl::ResetSettings() { interface_block().options = kOptionResetTemplate; }

void CGameInterfaceImpl::ResetHighScores(int32_t level) {
    GameInterfaceBlock& b = interface_block();
    // The level guards the score table alone; the wireless counters are reset even for a level
    // that has no table.
    if (level >= 0 && level < kGameLevels) copy_table(b.high_scores[level], kEditionDefaults.scores);
    b.wireless = kEditionDefaults.wireless;
}

void CGameInterfaceImpl::ApplySettings() {}

void CGameInterfaceImpl::StoreSettings() {
    GameInterfaceBlock& b = interface_block();
    const EditionRecords& e = edition_records(edition_);
    b.options = e.options;
    b.wireless = e.wireless;
    // With a level byte of 3 or more the options and counters have still been copied, and the
    // block's score tables stay as they were.
    const int level = interface_level(b);
    if (level >= 0) copy_table(b.high_scores[level], e.scores);
}

void CGameInterfaceImpl::LoadSettings() {
    GameInterfaceBlock& b = interface_block();
    EditionRecords& e = edition_records(edition_);
    e.options = b.options;
    option_block_bound(e.options);  // the block comes from the saved settings
    e.wireless = b.wireless;
    const int level = interface_level(b);
    if (level >= 0) {
        copy_table(e.scores, b.high_scores[level]);
        copy_table(engine_records.current_scores, b.high_scores[level]);
    }
    // These copies come from the record after it was bounded, not from the block, so all three
    // option copies hold the same corrected values.
    engine_records.spare_options = e.options;
    engine_records.current_options = e.options;
    engine_records.running_wireless = e.wireless;
    high_score = engine_records.current_scores[0].score;
}

GameSettings* CGameInterfaceImpl::GetSettings() { return &interface_block().settings; }

void CGameInterfaceImpl::ResetKeyConfig(int32_t player) {
    if (player < 0 || player >= kSettingsPlayers) return;
    settings_player_keys_default(interface_block().settings, player, kResetButtonWords);
}

void CGameInterfaceImpl::ApplyKeyConfig(int32_t player) {
    // The masks have no third row: player 2 would start at byte 16 * 2 = 32 and overwrite the
    // difficulty and the options after it.
    if (player < 0 || player >= kMaskPlayers) return;
    EngineOptionBlock& options = edition_records(edition_).options;
    key_masks_from_words(options, player, interface_block().settings.Player(player) + GameSettings::kMainButtons);
    // Only the mask bytes are copied, so the other current options keep their values while the
    // buttons change.
    for (int i = 0; i < kMaskBytes; ++i) engine_records.current_options.bytes[i] = options.bytes[i];
}

void CGameInterfaceImpl::ExportHighScores(uint8_t* buffer) {
    const GameInterfaceBlock& b = interface_block();
    for (int level = 0; level < kGameLevels; ++level)
        score_table_export(b.high_scores[level], buffer + level * kExportLevelBytes);
}

int32_t CGameInterfaceImpl::GetSaveStatus() { return interface_block().options.bytes[kOptionRemix]; }

int32_t CGameInterfaceImpl::UnlockIndex(int32_t id) {
    if (id == 0) return switches_[0];
    if (id == 4) return switches_[1];
    return -1;
}

void CGameInterfaceImpl::SyncUnlocks() { cheat_switches_sync(switches_); }

int32_t CGameInterfaceImpl::GetKeyConfigLayout(uint8_t* list, int32_t* flags) {
    for (int i = 0; i < 8; ++i) list[i] = kKeyLabels[i];
    *flags = 0;
    return 8;
}

}  // namespace galvo
