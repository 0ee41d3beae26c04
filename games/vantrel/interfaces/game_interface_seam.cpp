// Placeholders of the shell's per-game interfaces until VANTREL's game
// interface, save block and score parser are built: an interface that keeps
// the shell's settings words and does nothing else, and no option menu,
// option category, save block or result evaluator (the shell goes without).
#include <new>

#include "shell/graphics/option_menu.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/save/result_evaluator.h"
#include "shell/save/save_block.h"

namespace {

class CPlaceholderInterface : public CGameInterface {
public:
    CPlaceholderInterface() { ResetSettings(); }
    void ResetSettings() override {
        settings_ = GameSettings{};
        ResetDisplay();
    }
    void ResetHighScores(int32_t) override {}
    void ApplySettings() override {}
    void StoreSettings() override {}
    void LoadSettings() override {}
    GameSettings* GetSettings() override { return &settings_; }
    void ResetKeyConfig(int32_t) override {}
    void ApplyKeyConfig(int32_t) override {}
    void ExportHighScores(uint8_t*) override {}
    int32_t GetSaveStatus() override { return 0; }
    int32_t UnlockIndex(int32_t) override { return -1; }
    void SyncUnlocks() override {}

private:
    GameSettings settings_{};
};

CPlaceholderInterface* g_interface = nullptr;

}  // namespace

CGameInterface* CreateGameInterface() {
    if (g_interface == nullptr) g_interface = new (std::nothrow) CPlaceholderInterface();
    return g_interface;
}

void DestroyGameInterface() {
    delete g_interface;
    g_interface = nullptr;
}

int32_t game_title_index() { return SHELF_MODULE_TITLE; }

COptionMenu* game_option_menu_factory() { return nullptr; }
COptionMenu* game_option_menu_take() { return nullptr; }
OptionCategory* game_option_category_create() { return nullptr; }
CSaveBlock* game_save_block_create() { return nullptr; }
CResultEvaluator* create_result_evaluator() { return nullptr; }
