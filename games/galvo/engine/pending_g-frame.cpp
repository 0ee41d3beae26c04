// Minimal stand-ins for pending_g-frame.h, and for the module's side of the
// shell's game interfaces that the platform layer's frame code reaches (the
// game interface, options, save block, result evaluator, sound tables): the
// tests here run no scene that asks them for anything.
#include "games/galvo/engine/pending_g-frame.h"

#include "shell/graphics/option_menu.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/sound/game_sound_tables.h"
#include "shell/save/result_evaluator.h"
#include "shell/save/save_block.h"

#include "shell/platform/settings_store.h"

namespace {

// The game interface stand-in: the settings block alone, so that the display
// settings can be set and read; everything else does nothing.
class PendingInterface : public CGameInterface {
public:
    void ResetSettings() override { settings_ = GameSettings{}; }
    void ResetHighScores(int32_t) override {}
    void ApplySettings() override {}
    void StoreSettings() override {}
    void LoadSettings() override {}
    GameSettings* GetSettings() override { return &settings_; }
    void ResetKeyConfig(int32_t) override {}
    void ApplyKeyConfig(int32_t) override {}
    void ExportHighScores(uint8_t*) override {}
    int32_t GetSaveStatus() override { return 0; }
    int32_t UnlockIndex(int32_t) override { return 0; }
    void SyncUnlocks() override {}

private:
    GameSettings settings_{};
};

PendingInterface* g_interface = nullptr;

}  // namespace

int32_t game_title_index() { return 15; }
CGameInterface* CreateGameInterface() {
    if (g_interface == nullptr) g_interface = new PendingInterface;
    return g_interface;
}
void DestroyGameInterface() {
    delete g_interface;
    g_interface = nullptr;
}
OptionCategory* game_option_category_create() { return nullptr; }
COptionMenu* game_option_menu_factory() { return nullptr; }
COptionMenu* game_option_menu_take() { return nullptr; }
CResultEvaluator* create_result_evaluator() { return nullptr; }
CSaveBlock* game_save_block_create() { return nullptr; }
const GameSoundTables& game_sound_tables() {
    static const GameSoundTables none{};
    return none;
}

namespace galvo {

namespace pending {
int sound_queue_runs = 0;
int32_t vibration_option = 1;
int attacks = 0;
FighterRecord* attackers[2] = {};
}  // namespace pending

void sound_queue_run() { ++pending::sound_queue_runs; }
uint8_t sound_set_bytes[2] = {};
uint8_t backup_reload_flag = 0;

DrawBuffer draw_buffers[2] = {};
DrawBuffer* draw_buffer = &draw_buffers[0];
uint8_t* prim_next = draw_buffers[0].prims;
uint8_t* stage_ptr = draw_buffers[0].stage;

uint8_t play_kind = 0;
uint8_t play_sub_kind = 0;
uint8_t side_enable_mask = 0;
uint8_t cpu_versus_cpu = 0;
uint8_t ending_flag = 0;

int32_t vibration_option() { return pending::vibration_option; }

FighterRecord fighter_records[2] = {};
uint8_t hit_check_block = 0;
void fighter_attack_check(FighterRecord* attacker, FighterRecord*) {
    if (pending::attacks < 2) pending::attackers[pending::attacks] = attacker;
    ++pending::attacks;
}

}  // namespace galvo
