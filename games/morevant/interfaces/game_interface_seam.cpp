// Stand-in for the module's game interface until the shell hooks land
// (interfaces/README.md): the title index, and an interface whose settings
// are a GameSettings of the settings store with the shell's defaults, so that
// the shell starts the module. The hooks' own Part replaces this file.
#include <cstring>
#include <new>

#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"

namespace {

constexpr size_t kStandInArea = 2048;

GameSettings& settings() { return *reinterpret_cast<GameSettings*>(&SettingsStoreBlock[kStandInArea]); }

class CStandInInterface : public CGameInterface {
public:
    void ResetSettings() override { std::memset(&settings(), 0, sizeof(GameSettings)); }
    void ResetHighScores(int32_t) override {}
    void ApplySettings() override {}
    void StoreSettings() override {}
    void LoadSettings() override {}
    GameSettings* GetSettings() override { return &settings(); }
    void ResetKeyConfig(int32_t) override {}
    void ApplyKeyConfig(int32_t) override {}
    void ExportHighScores(uint8_t*) override {}
    int32_t GetSaveStatus() override { return 0; }
    int32_t UnlockIndex(int32_t) override { return -1; }
    void SyncUnlocks() override {}
};

CStandInInterface* g_interface = nullptr;

}  // namespace

CGameInterface* CreateGameInterface() {
    if (g_interface == nullptr) g_interface = new (std::nothrow) CStandInInterface();
    return g_interface;
}

void DestroyGameInterface() {
    delete g_interface;
    g_interface = nullptr;
}

int32_t game_title_index() { return SHELF_MODULE_TITLE; }
