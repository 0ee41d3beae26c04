// The vehicles group's segment of the game's routine tables: its handlers, script
// call routines, script blocks, spawners and event routines, by index (an id
// is routine_id(kSegment..., index), engine/routines.h; the indices are
// segments/vehicles.h's).
#include "games/mira2/objects/segments/vehicles.h"

#include <iterator>

#include "games/mira2/objects/emitters/emitter_scripts.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/item_boxes/item_box_scripts.h"
#include "games/mira2/objects/item_boxes/item_boxes.h"
#include "games/mira2/objects/vehicles/vehicle_scripts.h"
#include "games/mira2/objects/vehicles/vehicle_shot_scripts.h"

namespace mira2 {

namespace {

const HandlerEntry vehicles_handlers[kVehiclesHandlers] = {
    {blast_emitter_run, false}, {debris_rain_run, false}, {debris_fall_run, false},
    {item_drift, false},        {item_box_hit, false},    {item_slide, false},
};

template <typename Words>
constexpr ScriptBlock block(const Words& words) {
    return {std::data(words), static_cast<uint32_t>(std::size(words))};
}

constexpr ScriptBlock vehicles_scripts[kVehiclesScriptBlocks] = {
    block(emitter_idle_script),
    block(puff_script),
    block(large_burst_script),
    block(small_burst_script),
    block(debris_script),
    block(fragment_script),
    block(box_intact_script),
    block(box_damaged1_script),
    block(box_damaged2_script),
    block(box_damaged3_script),
    block(item_end_script),
    block(score_picture_scripts[0]), block(score_picture_scripts[1]), block(score_picture_scripts[2]),
    block(score_picture_scripts[3]), block(score_picture_scripts[4]),
    block(item_scripts[0]),  block(item_scripts[1]),  block(item_scripts[2]),  block(item_scripts[3]),
    block(item_scripts[4]),  block(item_scripts[5]),  block(item_scripts[6]),  block(item_scripts[7]),
    block(item_scripts[8]),  block(item_scripts[9]),  block(item_scripts[10]), block(item_scripts[11]),
    block(item_scripts[12]), block(item_scripts[13]), block(item_scripts[14]), block(item_scripts[15]),
    block(item_scripts[16]), block(item_scripts[17]), block(item_scripts[18]), block(item_scripts[19]),
    block(item_scripts[20]), block(item_scripts[21]), block(item_scripts[22]),
    block(vehicle_body_script_words),
    block(turret_script_words),
    block(vehicle_wreck_script_words),
    block(shot_fly_script),
    block(shell_blast_script),
    block(shot_spark_script),
    block(rocket_blast_script),
    block(blast_script),
    block(back_blast_script),
    block(rocket_flash_script),
    block(wake_script),
};

const SpawnRoutine vehicles_spawners[kVehiclesSpawners] = {
    item_box_kind1,  item_box_kind2,  item_box_kind3,  item_box_kind4,  item_box_kind22, item_box_kind23,
    item_box_kind5,  item_box_kind6,  item_box_kind7,  item_box_kind8,  item_box_kind9,  item_box_kind10,
    item_box_kind11, item_box_kind12, item_box_kind13, item_box_random,
};

}  // namespace

const ObjectRoutines vehicles_routines = {
    vehicles_handlers, kVehiclesHandlers, nullptr, 0, vehicles_scripts, kVehiclesScriptBlocks,
    vehicles_spawners, kVehiclesSpawners, nullptr,  0,
};

}  // namespace mira2
