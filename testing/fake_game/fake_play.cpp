// The fake game's play: a new game chosen in the shell's play-mode scene
// starts a short session in which the score rises every frame and the stage
// advances every few frames; the start of its second stage is a checkpoint,
// which the shell saves when the automatic save is on. The game tells the play recorder its score at
// each stage it clears and at the end, and that it reached its end; then, as
// every game does at its end-of-play point, it asks for the save and runs the
// shell's system update, which opens the end-of-play save, the results and
// (with the automatic save on) the save after them.
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_update.h"
#include "testing/fake_game/fake_game.h"

namespace fake_game {
namespace {

constexpr int32_t kPlayFrames = 40;   // game frames from the start to the end of a play
constexpr int32_t kStageFrames = 12;  // a stage is cleared every this many frames
constexpr int32_t kCheckpointFrame = 2 * kStageFrames;  // the play's checkpoint: its second stage clear
constexpr uint32_t kPointsPerFrame = 1230;

int32_t g_play_frame = -1;  // frames of the play so far, -1 while none runs
bool g_played = false;
bool g_back_to_session = false;  // a play has just ended
constexpr int32_t kWordPlayMode = 4;  // the system data's playMode among its play-state words
constexpr int32_t kPlayModeLocal = 0;

}  // namespace

void play_step() {
    Game& g = game();
    if (g_back_to_session) {
        // The end-of-play scenes have closed: the game goes on as the local
        // play of its session, where START opens the pause menu again.
        g_back_to_session = false;
        system_word_set(kWordPlayMode, kPlayModeLocal);
    }
    if (g_play_frame < 0) {
        if (play_mode_request != kPlayRequestNewGame) return;
        play_mode_request = kPlayRequestNone;
        g.playerScore[0] = 0;
        g.inPlay = 1;
        g_play_frame = 0;
        g_played = true;
        return;
    }
    ++g_play_frame;
    g.playerScore[0] += kPointsPerFrame * static_cast<uint32_t>(g.stage + 1);
    if (g_play_frame % kStageFrames == 0) {
        ++g.stage;
        recorder_note_score(0);
        // A checkpoint, as games keep one at the start of some stages: the
        // checkpoint save (when the automatic save is on) stores the game's
        // save block as the title's checkpoint on the stick.
        if (g_play_frame == kCheckpointFrame) shell_request_save_scene();
    }
    if (g_play_frame < kPlayFrames) return;
    recorder_note_score(0);
    recorder_note_game_end();
    g.inPlay = 0;
    g_play_frame = -1;
    g_back_to_session = true;
    shell_request_save();
    shell_system_update();
}

bool play_running() { return g_play_frame >= 0; }
bool played() { return g_played; }

void play_reset() {
    g_play_frame = -1;
    g_back_to_session = false;
    g_played = false;
}

}  // namespace fake_game
