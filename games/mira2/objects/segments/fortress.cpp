// The fortress group's segment of the game's routine tables: the handlers,
// script calls, script blocks, spawners and stage events of the stage 3
// fortress and the stage 0 twin-arm boss, by index (an id is
// fortress_id(index); the indexes are named in fortress_ids.h).
#include "games/mira2/objects/segments/fortress_ids.h"

#include "games/mira2/objects/bosses/fortress.h"
#include "games/mira2/objects/bosses/fortress_scripts.h"
#include "games/mira2/objects/bosses/twin_arms.h"
#include "games/mira2/objects/bosses/twin_arms_scripts.h"

namespace mira2 {

namespace {

const HandlerEntry ft_handlers[kFortressHandlers] = {
    {handler<boss3_run>, false},
    {handler<boss3_phase1_hit>, false},
    {handler<boss3_phase2_hit>, false},
    {handler<boss3_final_hit>, false},
    {handler<boss3_gun_timer>, false},
    {handler<boss3_gun_fire_start>, false},
    {handler<boss3_gun_cycle>, false},
    {handler<boss3_shell_run_up>, false},
    {handler<boss3_beam_start>, false},
    {handler<boss3_beam_wait>, false},
    {handler<boss3_beam_fire>, false},
    {handler<boss3_beam_cool>, false},
    {handler<boss3_beam_restart>, false},
    {handler<boss3_beam_base_run>, false},
    {handler<beam_segment_run>, false},
    {handler<beam_segment_follow>, false},
    {handler<beam_segment_hit>, false},
    {handler<boss0_hit>, false},
    {handler<boss0_run>, false},
    {handler<boss0_part_flash>, false},
    {handler<boss0_arm_run>, false},
};

const ScriptRoutine ft_calls[kFortressCalls] = {
    boss3_phase1_start, boss3_next_pattern, boss3_steer_off,   boss3_brake,       boss3_climb,
    boss3_sink,         boss3_steer_to_target, boss3_shell_land, beam_segment_show, boss0_arms_out,
    boss0_armed,        boss0_start,        boss0_shot_impact,
};

const ScriptBlock ft_scripts[kFortressBlocks] = {
    block_of(fortress_scripts.block),
    block_of(twin_arms_scripts.block),
};

const SpawnRoutine ft_spawners[kFortressSpawners] = {boss0_spawn};
const EventRoutine ft_events[kFortressEvents] = {boss3_start};

}  // namespace

const ObjectRoutines fortress_routines = {
    ft_handlers, kFortressHandlers, ft_calls,    kFortressCalls, ft_scripts,
    kFortressBlocks, ft_spawners, kFortressSpawners, ft_events, kFortressEvents,
};

}  // namespace mira2
