/*
 * Holds the one live game state and the call log, and maps the stored settings onto the shell's
 * settings block. A static object runs reset() at start-up, and tests can call it again to return
 * to the same defaults; region() is left alone by it.
 */
#include <cstring>

#include "shell/platform/static_areas.h"
#include "testing/fake_game/fake_game.h"

namespace fake_game {

static_assert(kRegionOffset + sizeof(Region) <= kSettingsStoreSize);

namespace {

Game g_game;
std::vector<std::string> g_calls;

// The text must have at least kNameUnits characters, hence the padded names below.
void set_name(uint16_t* name, const char* text) {
    for (int i = 0; i < kNameUnits; ++i) name[i] = static_cast<uint16_t>(text[i]);
}

}  // namespace

// Knob state lives with the game interface.
void reset_knobs();

Game& game() { return g_game; }

Region& region() { return *reinterpret_cast<Region*>(&SettingsStoreBlock[kRegionOffset]); }

void default_scores(int32_t mode, HighScore out[kEntries]) {
    static const char* const kNames[kEntries] = {"ACE ", "BOB ", "CAT ", "DOT ", "EVE "};
    for (int i = 0; i < kEntries; ++i) {
        // The first entry is the best: mode 1 starts at 5 * 10000 * 2 = 100000.
        out[i].score = static_cast<uint32_t>((kEntries - i) * 10000 * (mode + 1));
        set_name(out[i].name, kNames[i]);
    }
}

void reset() {
    std::memset(&g_game, 0, sizeof g_game);
    g_game.difficulty = 1;
    g_game.lives = 2;
    for (int mode = 0; mode < kModes; ++mode) default_scores(mode, g_game.scores[mode]);
    g_calls.clear();
    reset_knobs();
    frames_reset();
    play_reset();
}

namespace {
// The game powers on in its default state.
struct PowerOn {
    // Defined after g_calls, which must be constructed before reset() clears it.
    PowerOn() { reset(); }
} g_power_on;
}  // namespace

const std::vector<std::string>& calls() { return g_calls; }
void clear_calls() { g_calls.clear(); }
void log_call(const std::string& call) { g_calls.push_back(call); }

}  // namespace fake_game
