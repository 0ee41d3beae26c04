// The game interface: the one object through which the shell reaches the game
// of its module (options, key configuration, high scores, cheat switches,
// per-player settings). The module creates it through its factory; the shell
// keeps one module-wide pointer to it, null until game_interface_attach and
// again after game_interface_detach.
#pragma once
#include <cstdint>

struct GameSettings;

constexpr int kHighScoreExportSize = 420;  // 3 play modes x 5 entries x 28 bytes
constexpr int kHighScoreEntrySize = 28;
constexpr int kKeyLayoutStickOption = 4;   // bit of GetKeyConfigLayout's int: stick directions offered

class CGameInterface {
public:
    virtual ~CGameInterface() = default;
    // Options and the game's settings region to their defaults.
    virtual void ResetSettings() = 0;
    // The high-score table of one play mode (0, 1, 2) to its defaults.
    virtual void ResetHighScores(int32_t mode) = 0;
    // The game takes over the options it has just loaded (called after LoadSettings).
    virtual void ApplySettings() = 0;
    // Live options, key settings and records into the settings region.
    virtual void StoreSettings() = 0;
    // The settings region into the game's live variables.
    virtual void LoadSettings() = 0;
    // The game's GameSettings inside the settings store; never null.
    virtual GameSettings* GetSettings() = 0;
    virtual void ResetKeyConfig(int32_t player) = 0;
    // One player's key assignment from GameSettings into the game.
    virtual void ApplyKeyConfig(int32_t player) = 0;
    // Fills the 420-byte buffer (cleared by the shell) with the high-score table.
    virtual void ExportHighScores(uint8_t* buffer) = 0;
    // The same for the table's second form (longer names); the base has none.
    virtual void ExportHighScores2(uint8_t* buffer);
    // Non-zero when the game has state worth saving.
    virtual int32_t GetSaveStatus() = 0;
    // Index of the cheat's byte in the system data's cheat switches, or a
    // negative value when the module has no switch for it.
    virtual int32_t UnlockIndex(int32_t cheatId) = 0;
    // Reconciles the unlock and cheat-switch buffers with what the game allows.
    virtual void SyncUnlocks() = 0;
    // Describes the key-configuration screen: a label byte per action row
    // (room for ten), the layout bits, and the number of action rows as the
    // result; the base writes 0 to the int, leaves the bytes and returns 0.
    virtual int32_t GetKeyConfigLayout(uint8_t* rows, int32_t* flags);
    // Full reset: settings, the three players' keys, game level 0, display
    // defaults, wallpaper set 0, the three high-score tables.
    virtual void ResetAll();
    // Display mode 3, screen size 2.
    virtual void ResetDisplay();
};

// The members every module's game interface defines (in its own
// game_interface.cpp), declared in the public part of its class:
//
//   class CGameInterfaceImpl : public CGameInterface {
//   public:
//       SHELL_GAME_INTERFACE_MEMBERS
//   };
#define SHELL_GAME_INTERFACE_MEMBERS                             \
    void ResetSettings() override;                               \
    void ResetHighScores(int32_t mode) override;                 \
    void ApplySettings() override;                               \
    void StoreSettings() override;                               \
    void LoadSettings() override;                                \
    GameSettings* GetSettings() override;                        \
    void ResetKeyConfig(int32_t player) override;                \
    void ApplyKeyConfig(int32_t player) override;                \
    void ExportHighScores(uint8_t* buffer) override;             \
    int32_t GetSaveStatus() override;                            \
    int32_t UnlockIndex(int32_t cheatId) override;               \
    void SyncUnlocks() override;                                 \
    int32_t GetKeyConfigLayout(uint8_t* rows, int32_t* flags) override;

// The debug score page's view of the game's scores. The base reads 0 and keeps
// nothing; a module may hand out its own subclass.
class CDebugScoreSource {
public:
    virtual ~CDebugScoreSource() = default;
    virtual int32_t GetScore(int32_t player);
    virtual void SetScore(int32_t player, int32_t score);
    virtual void Release();
};

// The module-wide pointer (null while none is attached).
CGameInterface* game_interface();
void game_interface_attach();
void game_interface_detach();

// Defined by the module.
CGameInterface* CreateGameInterface();
void DestroyGameInterface();
// The module's row in the shell's 19-title tables.
int32_t game_title_index();

// Hooks with empty defaults; a module may define its own.
void game_system_hook(int32_t value);
void game_event_hook(int32_t event, int32_t value);
void game_loop_hook();
int32_t game_quit_query();
// A new score source for the debug score page; null when memory is short.
CDebugScoreSource* debug_score_source_create();
