// The four-stage bunker: a fortification drawn partly in the stage map and
// partly as sprites. An invisible main object in the first of five
// consecutive pool-A slots takes the shots, four turret and gun parts follow
// it, and a flashing marker shows the weak point. It scrolls in with the
// map, becomes a target well inside the screen and falls in four stages of
// 20 hit points, each stage rewriting cells of the map at the main object's
// map position (home_x, home_y) and moving the weak point on.
#pragma once
#include <cstdint>

#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

constexpr int16_t kBunker4MainParam = 570;  // the parts 571-574 follow in slot order
constexpr int16_t kBunker4MarkerParam = 575;
constexpr int kBunker4Parts = 4;
constexpr int kBunker4Slots = 1 + kBunker4Parts;
constexpr uint16_t kBunker4StageHp = 20;
constexpr uint8_t kBunker4Closed = 0x1F;  // not yet tested against shots
constexpr uint8_t kBunker4Armed = 0x07;   // follows the map, kept, never touches players

// The stamps, in the order they are written.
enum Bunker4Stamp : int {
    kB4StampIntact,
    kB4StampDamage1,
    kB4StampDamage2,
    kB4StampDamage3Back,
    kB4StampDamage3Front,
    kB4StampRuin1,
    kB4StampRuin2,
    kB4StampRuin3,
    kBunker4Stamps,
};
extern const MapStampBlock bunker4_stamps[kBunker4Stamps];
// Where each stamp goes from home_x, home_y as they stand when it is written.
extern const OffsetPair bunker4_stamp_offsets[kBunker4Stamps];

extern const ObjectDescriptor bunker4_main_kind;
extern const ObjectDescriptor bunker4_part_kinds[kBunker4Parts];
// The parts' places from the spawn position, slot order.
extern const OffsetPair bunker4_part_offsets[kBunker4Parts];

// The first of six consecutive free pool-A slots among slots 0-39 (five for
// the bunker, room for the marker), or null.
GameObject* bunker4_find_slots();
// The spawn-list routine: the main object, its parts and the marker; with no
// room nothing (its record may spawn the bunker again).
void bunker4_spawn(const uint8_t* record);

// The main object's marker (its first work word), while the slot still
// holds it; null otherwise.
GameObject* bunker4_marker(const GameObject& main);
// Part n (1-4) of the bunker whose main object this is, while its slot
// still holds it; null otherwise.
GameObject* bunker4_part(GameObject& main, int n);

// The main object's run handlers.
int bunker4_run(GameObject& o);
int bunker4_armed_check(GameObject& o);
int bunker4_exit_check(GameObject& o);
// The turret parts' run handler: drawn while within 448 pixels of the left edge.
int bunker4_turret_run(GameObject& o);
// The main object's hit handlers, one a stage.
int bunker4_stage1_hit(GameObject& o);
int bunker4_stage2_hit(GameObject& o);
int bunker4_stage3_hit(GameObject& o);
int bunker4_stage4_hit(GameObject& o);

// The parts' script calls: draw layer 4, and hidden (255); the script goes on.
void scr_layer_4(GameObject& o, ScriptPos pos);
void scr_layer_hide(GameObject& o, ScriptPos pos);

}  // namespace mira2
