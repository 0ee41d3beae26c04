// The players group's segment of the game's routine tables: its handlers, script
// call routines, script blocks, spawners and event routines, by index (an id
// is routine_id(kSegment..., index), engine/routines.h).
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/players/player_frames.h"
#include "games/mira2/objects/players/player_ids.h"
#include "games/mira2/objects/players/players.h"
#include "games/mira2/objects/players/shadows.h"

namespace mira2 {

namespace {

const ScriptRoutine player_calls[kPlayerCallCount] = {
    script_pick_ground_frames,  // kCallPickGroundFrames
    script_player_out,          // kCallPlayerOut
    script_scene_slot_release,  // kCallSceneSlotRelease
    player_shadow_step,         // kCallShadowStep
};

const ScriptBlock player_blocks[kPlayerBlockCount] = {
    {player_script_words, player_script_word_count},       // kBlockPlayerScripts
    {shadow_script_words(), shadow_script_word_count()},  // kBlockShadowScripts
};

}  // namespace

const ObjectRoutines players_routines = {
    nullptr, 0, player_calls, kPlayerCallCount, player_blocks, kPlayerBlockCount, nullptr, 0, nullptr, 0,
};

}  // namespace mira2
