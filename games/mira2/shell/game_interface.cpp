// The least of the shell's per-game classes that the program needs to run,
// standing in until the module's game interface, options, save block and
// result evaluator are written: a game interface whose settings live in a
// block of its own (nothing of the shell's stored settings is read or
// written), no option menu and no option category.
#include <cstring>
#include <new>

#include "games/mira2/framework/startup.h"
#include "shell/graphics/option_menu.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"

namespace mira2 {
namespace {

class StandInGameInterface : public CGameInterface {
public:
    void ResetSettings() override { std::memset(&settings_, 0, sizeof settings_); }
    void ResetHighScores(int32_t) override {}
    void ApplySettings() override {}
    void StoreSettings() override {}
    void LoadSettings() override {}
    GameSettings* GetSettings() override { return &settings_; }
    void ResetKeyConfig(int32_t) override {}
    void ApplyKeyConfig(int32_t) override {}
    void ExportHighScores(uint8_t*) override {}
    // The flags option byte (SaveImage byte 0x208).
    int32_t GetSaveStatus() override { return save_image != nullptr ? save_image->flags : 0; }
    int32_t UnlockIndex(int32_t) override { return -1; }
    void SyncUnlocks() override {}

private:
    GameSettings settings_{};
};

StandInGameInterface* g_interface = nullptr;

}  // namespace
}  // namespace mira2

CGameInterface* CreateGameInterface() {
    if (mira2::g_interface == nullptr) mira2::g_interface = new (std::nothrow) mira2::StandInGameInterface();
    return mira2::g_interface;
}

void DestroyGameInterface() {
    delete mira2::g_interface;
    mira2::g_interface = nullptr;
}

int32_t game_title_index() { return SHELF_MODULE_TITLE; }

COptionMenu* game_option_menu_factory() { return nullptr; }
COptionMenu* game_option_menu_take() { return nullptr; }
OptionCategory* game_option_category_create() { return nullptr; }
