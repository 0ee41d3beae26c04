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

// The enum fixes the size of this table, so an extra entry fails to compile, while a short list
// would compile and leave zeroed entries at the end. Extend the enum and the list together.
const HandlerEntry vehicles_handlers[kVehiclesHandlers] = {
    {blast_emitter_run, false}, {debris_rain_run, false}, {debris_fall_run, false},
    {item_drift, false},        {item_box_hit, false},    {item_slide, false},
};

// The order must follow VehiclesScriptBlock, whose ranges are found by addition. The five score
// pictures take 11 to 15 and the item scripts 16 to 38, so the script of item kind 7 is block 16 +
// 6 = 22, item_scripts[6]. Adding an item script means widening the + 23 in the enum as well, or
// the vehicle body and all blocks after it are misnumbered.
constexpr ScriptBlock vehicles_scripts[kVehiclesScriptBlocks] = {
    block_of(emitter_idle_script),
    block_of(puff_script),
    block_of(large_burst_script),
    block_of(small_burst_script),
    block_of(debris_script),
    block_of(fragment_script),
    block_of(box_intact_script),
    block_of(box_damaged1_script),
    block_of(box_damaged2_script),
    block_of(box_damaged3_script),
    block_of(item_end_script),
    block_of(score_picture_scripts[0]), block_of(score_picture_scripts[1]), block_of(score_picture_scripts[2]),
    block_of(score_picture_scripts[3]), block_of(score_picture_scripts[4]),
    block_of(item_scripts[0]),  block_of(item_scripts[1]),  block_of(item_scripts[2]),  block_of(item_scripts[3]),
    block_of(item_scripts[4]),  block_of(item_scripts[5]),  block_of(item_scripts[6]),  block_of(item_scripts[7]),
    block_of(item_scripts[8]),  block_of(item_scripts[9]),  block_of(item_scripts[10]), block_of(item_scripts[11]),
    block_of(item_scripts[12]), block_of(item_scripts[13]), block_of(item_scripts[14]), block_of(item_scripts[15]),
    block_of(item_scripts[16]), block_of(item_scripts[17]), block_of(item_scripts[18]), block_of(item_scripts[19]),
    block_of(item_scripts[20]), block_of(item_scripts[21]), block_of(item_scripts[22]),
    block_of(vehicle_body_script_words),
    block_of(turret_script_words),
    block_of(vehicle_wreck_script_words),
    block_of(shot_fly_script),
    block_of(shell_blast_script),
    block_of(shot_spark_script),
    block_of(rocket_blast_script),
    block_of(blast_script),
    block_of(back_blast_script),
    block_of(rocket_flash_script),
    block_of(wake_script),
};

// The index is not the item kind less one: kinds 22 and 23 sit at 4 and 5, between kinds 4 and 5.
// Kind 5 is therefore at index 6 and kind 13 at 14, with the random box last at 15.
const SpawnRoutine vehicles_spawners[kVehiclesSpawners] = {
    item_box_kind1,  item_box_kind2,  item_box_kind3,  item_box_kind4,  item_box_kind22, item_box_kind23,
    item_box_kind5,  item_box_kind6,  item_box_kind7,  item_box_kind8,  item_box_kind9,  item_box_kind10,
    item_box_kind11, item_box_kind12, item_box_kind13, item_box_random,
};

}  // namespace

// The null pairs stand for script calls and events. The VehiclesShotHandler and VehiclesShotCall
// values number a separate set from 0 again, so they must not be used as indices into this
// segment.
const ObjectRoutines vehicles_routines = {
    vehicles_handlers, kVehiclesHandlers, nullptr, 0, vehicles_scripts, kVehiclesScriptBlocks,
    vehicles_spawners, kVehiclesSpawners, nullptr,  0,
};

}  // namespace mira2
