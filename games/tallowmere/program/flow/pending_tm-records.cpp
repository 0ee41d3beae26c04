// Stand-ins that do nothing, until the routines of pending_tm-records.h land.
#include "games/tallowmere/program/flow/pending_tm-records.h"

namespace tallowmere {

GameOptions game_options = {3, 2, 2, 0};
// Empty bodies that let the callers link and run: play_frame() gets no new inputs from
// frame_inputs_update(), and game_over() waits out its high-score time with nothing drawn by
// hiscore_display(). A real definition must replace its line here, or the linker finds two.
void input_ports_register(uint8_t*, uint8_t*, uint8_t*) {}
void input_ports_update() {}
void dip_switches_apply() {}
void net_frame_hook() {}
void sound_command_process() {}
void sound_ring_reset() {}
void score_award_queue_reset() {}
void sound_command_push_f0() {}
void frame_inputs_update() {}
void class_records_clear() {}
void hiscore_display() {}

}  // namespace tallowmere

// The shell's per-game interfaces: stand-ins that keep nothing, until the
// module's own land in interfaces/.
#include <cstring>

#include "shell/graphics/option_menu.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/save/result_evaluator.h"
#include "shell/save/save_block.h"

namespace {

// GetSettings() hands out this one object, so what a caller writes into it lasts while the program
// runs, though StoreSettings() keeps nothing.
GameSettings g_settings;

class CPendingGameInterface : public CGameInterface {
public:
    void ResetSettings() override {}
    void ResetHighScores(int32_t) override {}
    void ApplySettings() override {}
    void StoreSettings() override {}
    void LoadSettings() override {}
    GameSettings* GetSettings() override { return &g_settings; }
    void ResetKeyConfig(int32_t) override {}
    void ApplyKeyConfig(int32_t) override {}
    void ExportHighScores(uint8_t*) override {}
    int32_t GetSaveStatus() override { return 0; }
    int32_t UnlockIndex(int32_t) override { return -1; }
    void SyncUnlocks() override {}
};

// The sizes are all 0 while the pointers are real, so a caller that copies by size copies nothing
// and still holds a non-null address.
class CPendingOptionMenu : public COptionMenu {
public:
    void SelectMode() override {}
    int32_t PackSize() override { return 0; }
    uint8_t* Pack() override { return pack_; }
    void Unpack() override {}
    void* Snapshot() override { return pack_; }
    void Restore() override {}
    int32_t KeyRecordSize() override { return 0; }
    void* KeyRecord(int32_t) override { return pack_; }
    void ApplyKeyRecord(int32_t) override {}
    int32_t ScoreRecordSize() override { return 0; }
    void LoadScoreRecord(int32_t) override {}
    void MergeScores(int32_t) override {}
    void StoreScores() override {}

private:
    // Backs each pointer the menu returns; a size raised above 0 needs a buffer at least as large.
    uint8_t pack_[4] = {};
};

class CPendingOptionCategory : public OptionCategory {
public:
    void Load() override {}
    void Store(int32_t) override {}
    int32_t IsOption32Set() override { return 0; }
    // Reports entry 0 of 1 for any arguments and writes through both pointers without a test, so
    // neither may be null.
    void Lookup(int32_t, int32_t* index, int32_t* count) override { *index = 0, *count = 1; }
};

CPendingGameInterface* g_interface = nullptr;
COptionMenu* g_option_menu = nullptr;

}  // namespace

// Made on first use and then shared; after DestroyGameInterface() the pointer is null again, so
// the next call makes a new one.
CGameInterface* CreateGameInterface() {
    if (g_interface == nullptr) g_interface = new CPendingGameInterface;
    return g_interface;
}
void DestroyGameInterface() {
    delete g_interface;
    g_interface = nullptr;
}
int32_t game_title_index() { return SHELF_MODULE_TITLE; }
CSaveBlock* game_save_block_create() { return new CSaveBlock; }
CResultEvaluator* create_result_evaluator() { return new CResultEvaluator; }
OptionCategory* game_option_category_create() { return new CPendingOptionCategory; }
COptionMenu* game_option_menu_factory() {
    if (g_option_menu == nullptr) g_option_menu = new CPendingOptionMenu;
    return g_option_menu;
}
// Hands the menu over to the caller, who then has to delete it. The result is null if the factory
// has made none since the last take, and the next factory call builds a fresh one.
COptionMenu* game_option_menu_take() {
    COptionMenu* m = g_option_menu;
    g_option_menu = nullptr;
    return m;
}
