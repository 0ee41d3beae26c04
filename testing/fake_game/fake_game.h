// The fake game module: a small game behind every per-game interface of the
// shell (game interface, option menu and option category, save block, result
// evaluator), so the shell's tests and the host front can run a module before
// any real game exists. Title index 7; its settings region starts at byte 4904
// of the settings store with its GameSettings.
//
// Tests read and set the game's live state through game(), see which slots the
// shell called, in order, through calls(), and bend a few answers with the
// knobs below.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/platform/settings_store.h"

namespace fake_game {

constexpr int32_t kTitleIndex = 7;
constexpr size_t kRegionOffset = 4904;
constexpr int kModes = 3;
constexpr int kEntries = 5;
constexpr int kNameUnits = 4;
constexpr int32_t kCheatIds[2] = {0, 4};      // the module's two cheats
constexpr int32_t kCheatSwitches[2] = {50, 51};  // and their switch bytes
constexpr int32_t kSaveBlockSize = 88;  // game state, then the play record

struct HighScore {
    uint32_t score;
    uint16_t name[kNameUnits];
};

// The game's live variables.
struct Game {
    int32_t difficulty;   // 0..3
    int32_t lives;        // 0..4
    int32_t soundRemix;   // 0..1
    int32_t mode;         // current play mode 0..2
    uint8_t buttonEnable[kSettingsPlayers][8];
    HighScore scores[kModes][kEntries];
    uint32_t playerScore[2];
    int32_t stage;
    int32_t inPlay;
};

// The module's region of the settings store.
struct Region {
    GameSettings settings;
    int32_t difficulty;
    int32_t lives;
    int32_t soundRemix;
    int32_t reserved;
    HighScore scores[kModes][kEntries];
};

Game& game();
Region& region();
// The live defaults of the game (its power-on state).
void reset();
// The default table of one mode, entry 0 the best.
void default_scores(int32_t mode, HighScore out[kEntries]);

// Slot calls of the shell, in order, such as "ResetKeyConfig 1", and the
// program's shutdown steps on its way out ("psx_gpu_shutdown", "sound_api_shutdown").
const std::vector<std::string>& calls();
void clear_calls();
void log_call(const std::string& call);

// The game's frame: the frame counter moves, the scene requests scripted for
// this frame are made (scene_request), then those of the module's menu
// buttons newly pressed (L key configuration, R sound, TRIANGLE display, SELECT
// the play-mode scene; START
// opens the pause menu through the scene manager), then the picture is drawn
// with the pressed buttons; a scene opened in the frame runs inside it, so the
// frame returns when the last scene has closed. Frames count from 1; reset()
// clears the counter, the script and the buttons of the frame before.
void frame_step(uint16_t buttons_pressed);
int32_t frames_run();
void request_scene_at(int32_t frame, int32_t id);
void frames_reset();

// The game's play (fake_play.cpp), stepped once a game frame: a new game
// chosen in the play-mode scene (play_mode_request 0) starts it; it ends after
// a fixed number of frames with the save request and the shell's system
// update. played() holds once a play has started since the last reset().
void play_step();
bool play_running();
bool played();
void play_reset();

// Knobs: UnlockIndex answers `index` for this cheat id (to show what the shell
// does with a mapping outside the switch buffer); the key-configuration layout
// the game reports (or the base's answer).
void set_unlock_index(int32_t cheatId, int32_t index);
void set_key_layout(uint8_t rows, int32_t flags);
void use_base_key_layout(bool on);

}  // namespace fake_game
