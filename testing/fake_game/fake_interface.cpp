// The fake module's game interface and its factories.
#include <cstring>
#include <new>
#include <string>

#include "shell/platform/game_interface.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"

namespace fake_game {

namespace {

struct UnlockOverride {
    int32_t cheatId;
    int32_t index;
    bool used;
};
// Slots fill from the front and are only ever cleared all together, so no used slot sits behind a
// free one. The search in set_unlock_index depends on this to find an id's earlier entry before it
// reaches a free slot.
UnlockOverride g_overrides[4] = {};
uint8_t g_layout_rows = 2;
int32_t g_layout_flags = kKeyLayoutStickOption;
bool g_base_layout = false;

constexpr int32_t kDefaultKeys[8] = {1, 2, 3, 4, 5, 6, 0, 0};

// Stores raw digit values 0..9, not characters, most significant first: 1234 becomes 0 0 0 0 1 2 3
// 4. Digits beyond the eighth are dropped.
void store_digits(uint8_t* entry, uint32_t score) {
    for (int k = 7; k >= 0; --k) {
        entry[k] = static_cast<uint8_t>(score % 10);
        score /= 10;
    }
}

// Writes the low byte first whatever the host's byte order, so 0x0041 is stored as 41 00.
void store_unit(uint8_t* p, uint16_t unit) {
    p[0] = static_cast<uint8_t>(unit);
    p[1] = static_cast<uint8_t>(unit >> 8);
}

class CFakeGameInterface : public CGameInterface {
public:
    void ResetSettings() override {
        log_call("ResetSettings");
        Region& r = region();
        // The stored key words are zeroed along with the rest; ResetKeyConfig is what puts default
        // keys there. The live score tables are not touched here, so a later StoreSettings copies
        // them over the defaults written below.
        std::memset(&r, 0, sizeof r);
        r.difficulty = 1;
        r.lives = 2;
        for (int mode = 0; mode < kModes; ++mode) default_scores(mode, r.scores[mode]);
        game().difficulty = 1;
        game().lives = 2;
        game().soundRemix = 0;
    }
    // Changes only the live table; region() keeps its old scores until StoreSettings runs. A mode
    // out of range is logged and otherwise ignored.
    void ResetHighScores(int32_t mode) override {
        log_call("ResetHighScores " + std::to_string(mode));
        if (mode >= 0 && mode < kModes) default_scores(mode, game().scores[mode]);
    }
    void ApplySettings() override { log_call("ApplySettings"); }
    // Copies live values into region(), and LoadSettings copies the same four fields back, so a
    // field added to one belongs in the other too. Key words are not part of either copy.
    void StoreSettings() override {
        log_call("StoreSettings");
        Region& r = region();
        r.difficulty = game().difficulty;
        r.lives = game().lives;
        r.soundRemix = game().soundRemix;
        std::memcpy(r.scores, game().scores, sizeof r.scores);
    }
    void LoadSettings() override {
        log_call("LoadSettings");
        const Region& r = region();
        game().difficulty = r.difficulty;
        game().lives = r.lives;
        game().soundRemix = r.soundRemix;
        std::memcpy(game().scores, r.scores, sizeof r.scores);
    }
    // Points into region() itself: what a caller writes through it is at once the stored setting
    // that ApplyKeyConfig reads.
    GameSettings* GetSettings() override { return &region().settings; }
    void ResetKeyConfig(int32_t player) override {
        log_call("ResetKeyConfig " + std::to_string(player));
        if (player < 0 || player >= kSettingsPlayers) return;
        std::memcpy(region().settings.Player(player), kDefaultKeys, sizeof kDefaultKeys);
        // The enables stay 0 until ApplyKeyConfig derives them from the key words again.
        std::memset(game().buttonEnable[player], 0, 8);
    }
    void ApplyKeyConfig(int32_t player) override {
        log_call("ApplyKeyConfig " + std::to_string(player));
        if (player < 0 || player >= kSettingsPlayers) return;
        const int32_t* words = region().settings.Player(player);
        // Any nonzero word enables its button: the default keys 1 2 3 4 5 6 0 0 give 1 1 1 1 1 1 0
        // 0.
        for (int i = 0; i < 8; ++i) game().buttonEnable[player][i] = words[i] != 0 ? 1 : 0;
    }
    // Each entry: 8 score digits, 4 name units and a 0 unit; the rest of the
    // 28 bytes is left as the shell cleared it.
    void ExportHighScores(uint8_t* buffer) override {
        log_call("ExportHighScores");
        for (int mode = 0; mode < kModes; ++mode)
            for (int i = 0; i < kEntries; ++i) {
                // Modes follow one another without a gap. With five entries of 28 bytes, mode 1's
                // entry 2 starts at (1 * 5 + 2) * 28 = 196.
                uint8_t* entry = buffer + (mode * kEntries + i) * kHighScoreEntrySize;
                const HighScore& h = game().scores[mode][i];
                store_digits(entry, h.score);
                for (int u = 0; u < kNameUnits; ++u) store_unit(entry + 8 + 2 * u, h.name[u]);
                store_unit(entry + 8 + 2 * kNameUnits, 0);
            }
    }
    int32_t GetSaveStatus() override {
        log_call("GetSaveStatus");
        return game().inPlay;
    }
    int32_t UnlockIndex(int32_t cheatId) override {
        log_call("UnlockIndex " + std::to_string(cheatId));
        // Overrides are searched first, so a test can replace the index of a built-in cheat as
        // well as add an id; an id found in neither place gives -1.
        for (const UnlockOverride& o : g_overrides)
            if (o.used && o.cheatId == cheatId) return o.index;
        for (int i = 0; i < 2; ++i)
            if (kCheatIds[i] == cheatId) return kCheatSwitches[i];
        return -1;
    }
    // A switch stays on only while its cheat is unlocked.
    void SyncUnlocks() override {
        log_call("SyncUnlocks");
        SystemDataRef sd;
        for (int i = 0; i < 2; ++i) {
            const size_t id = static_cast<size_t>(kCheatIds[i]);
            // An id beyond the unlock list counts as locked. The cast turns a negative id into a
            // huge one, which the same size test rejects.
            const bool unlocked = id < sd->cheatUnlocks.size() && sd->cheatUnlocks[id] != 0;
            if (!unlocked && kCheatSwitches[i] < sd->cheatSwitches.Count()) sd->cheatSwitches[kCheatSwitches[i]] = 0;
        }
    }
    int32_t GetKeyConfigLayout(uint8_t* rows, int32_t* flags) override {
        log_call("GetKeyConfigLayout");
        if (g_base_layout) return CGameInterface::GetKeyConfigLayout(rows, flags);
        *rows = g_layout_rows;
        *flags = g_layout_flags;
        return 1;
    }
    void ResetDisplay() override {
        log_call("ResetDisplay");
        CGameInterface::ResetDisplay();
    }
};

CFakeGameInterface* g_interface = nullptr;

}  // namespace

void reset_knobs() {
    for (UnlockOverride& o : g_overrides) o = {};
    g_layout_rows = 2;
    g_layout_flags = kKeyLayoutStickOption;
    g_base_layout = false;
}

void set_unlock_index(int32_t cheatId, int32_t index) {
    // Setting an id again overwrites its slot. Once four other ids hold the slots, a further id
    // changes nothing.
    for (UnlockOverride& o : g_overrides)
        if (!o.used || o.cheatId == cheatId) {
            o = {cheatId, index, true};
            return;
        }
}

void set_key_layout(uint8_t rows, int32_t flags) {
    g_layout_rows = rows;
    g_layout_flags = flags;
}

void use_base_key_layout(bool on) { g_base_layout = on; }

}  // namespace fake_game

CGameInterface* CreateGameInterface() {
    using fake_game::g_interface;
    // One instance is shared by all callers. A failed allocation returns null and leaves the
    // pointer null, so the next call tries again.
    if (g_interface == nullptr) g_interface = new (std::nothrow) fake_game::CFakeGameInterface();
    return g_interface;
}

void DestroyGameInterface() {
    delete fake_game::g_interface;
    // Clearing the pointer lets CreateGameInterface build a new instance and makes a second
    // destroy harmless.
    fake_game::g_interface = nullptr;
}

int32_t game_title_index() { return fake_game::kTitleIndex; }
