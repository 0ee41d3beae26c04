// Our bosses on our stages: each of stages 0-8 but 6 ends with its boss (the
// placed object that builds it), put after every other entry of its list at
// the map's end, and on stages 2, 3 and 4, whose goal token starts no
// stage-end window, curtain or sweep, a slide gate that opens once the token
// is taken and so raises the stage-end signal the clear walk waits for. And
// the bosses' part-0 tables in ROM bank 00: the coil guardian's sweep
// lengths, shot gaps, segment offsets, scripts, burst delays, wobble and shot
// speeds ($BFE9-$C085), the three-headed boss's anchors, turns, steps,
// rests, copy tiles and head bits ($C1F7-$C2A3), the segmented boss's hover
// offsets, direction maps and probe points ($C9C3-$CA4F) and its random
// lists, the burrowing creature's moves
// ($D0DB-$D128), the rotating boss's shot heights, motions and facings
// ($D12D-$D15E), the segmented creature's direction maps and frame steps
// ($D32A-$D376), the stage guardian's ranges, walks, pauses, bursts and
// delays and its attacks' delays, scripts and facings ($D433-$D540, leaving
// the scene actors' positions at $D4A0-$D4DB, which the delay rows of levels
// 1-3 and of the second form's levels 0-1 read as they stand), the four-part
// boss's starts, moves, bobs and arm offsets ($D608-$D637). Each byte is
// claimed. And in bank 02's step tables the rotating boss's satellite rings
// (entries 805-868, past the motion tables' groups), which the step group
// words of the satellites' selectors ($A648 + 0x3E, + 0x52) name.
#pragma once
#include <cstdint>
#include <vector>

#include "games/morevant/data/writer/stage_maps.h"

namespace morevant::writer {

constexpr uint32_t kBossStages = 9;
// The placed object of each stage's boss (type, parameter; type 0 none):
// the coil guardian's generator, the segmented boss's spawner (stage 1,
// widened for its arena: its parts keep the player between x 0x1248 and the
// front guard and fly between 0x12B0 and 0x1380, fixed positions that lie
// past a mode-7 plane's 1024 pixels), the rotating-layer boss (stage 2,
// whose scene the renderer draws as the rotated plane once the boss turns
// its layer into mode 7), the three-headed boss's assembler and the
// burrowing creature's spawner (the mode-7 stages; the three-headed boss's
// walk, x 0x0040-0x01C0, lies inside the plane),
// the background-layer boss's spawner, none on stage 6 (the families' stage:
// the pop-up shooters and the edge flyers keep their cells in the boss work
// block), the stage guardian's first form (stage 7, where its own steps set
// the play area's left edge), the four-part boss's assembler.
struct BossPlacement {
    uint8_t type, parameter;
};
constexpr BossPlacement kStageBosses[kBossStages] = {
    {118, 13}, {83, 0}, {0x8C, 0}, {0x87, 0}, {87, 15}, {0xC1, 16}, {0, 0}, {0xA1, 0}, {0xBA, 0},
};
// Where they stand: on a scrolling stage past every other entry of the list
// (the lists are kept in x order), on the ground's top row; on a mode-7
// stage inside the plane the camera reaches, in a 32-pixel column of the
// list that holds no other entry (the placement's index takes a column's
// entries as one run). The gate stands behind the boss in the same way.
// Stage 2's rotating-layer boss, placed well before its camera wait
// (0x1800), waits there for the camera and then for the player; its gate
// stands in the arena the boss holds the view in (x 0x1900-0x1CFF), in
// reach of the placement (0x120 pixels past the view's left edge) once the
// player walks to the goal token (its target in stage_end_tables.h). The
// segmented boss's spawner stands inside its arena, so that the view has
// brought the player past the arena's left wall (x 0x1248) when the boss is
// built and the arm base starts holding him there.
struct BossSpot {
    uint16_t x, y;
};
//
// Stage 5's background-layer boss sets itself at x 0x100 and walks at x
// 0x80-0x180, the map's first screens, as its layer's scroll is the view's
// plus 0x100 less its x: its spawner stands in the first screen, placed with
// the stage's first columns, so that the player meets the boss in view at
// the stage's start (the stage is its arena; its walk out of the stage ends
// past the arena, player_tables.h).
constexpr BossSpot kRotorGateSpot = {0x1B80, 0x00B0};
constexpr BossSpot kSegmentedBossSpot = {0x1360, 0x00B0};
constexpr BossSpot kLayerBossSpot = {0x0100, 0x00B0};
constexpr BossSpot boss_spot(uint32_t stage) {
    if (stage == kSegmentedBossStage) return kSegmentedBossSpot;
    if (stage == kLayerBossStage) return kLayerBossSpot;
    return mode7_stage(stage) ? BossSpot{0x0300, 0x0180} : BossSpot{0x0F40, 0x00B0};
}
constexpr BossSpot gate_spot(uint32_t stage) {
    return mode7_stage(stage) ? BossSpot{0x0380, 0x0180} : stage == kRotorStage ? kRotorGateSpot : BossSpot{0x0FC0, 0x00B0};
}
constexpr uint8_t kSlideGateType = 0x84;
constexpr bool gate_stage(uint32_t stage) { return stage >= 2 && stage <= 4; }

// The rotating boss's satellite rings: the ring pieces and the core (step
// selector 0x3E) 64 pixels from the layer's centre, the outer piece (0x52)
// 96, clear of the player the zoom centres the layer on; 32 directions each.
constexpr uint32_t kRotorRingSelector = 0x3E, kRotorOuterSelector = 0x52;
constexpr uint32_t kRotorRingSteps = 805, kRotorOuterSteps = 837, kRotorRingRadius = 64, kRotorOuterRadius = 96;

// The segmented boss's data beside its tables: the second arc-end turn
// table's length ($CA10), the body's and the crawler's probe points (below
// their middle), and the body's random lists (count 3) at list offset
// kSegmentedListsAt from $DFED, four a level, each named by its directory
// entry.
constexpr uint32_t kArcBTurns = 13;
constexpr uint32_t kBodyProbe = 0xCA1D, kCrawlerProbe = 0xCA21;
constexpr uint16_t kBodyProbeDrop = 0x18, kCrawlerProbeDrop = 0x08;
constexpr uint32_t kPickListsStart = 0xDFED, kSegmentedListsAt = 0x1C0;
struct SegmentedList {
    uint8_t entry, values[3];
};
constexpr SegmentedList kSegmentedBossLists[] = {
    {0x4A, {1, 2, 3}}, {0x4C, {0, 1, 1}}, {0x56, {1, 2, 3}}, {0x2A, {0, 1, 1}},
};
constexpr uint32_t kSegmentedLists = sizeof kSegmentedBossLists / sizeof kSegmentedBossLists[0];

// The entries stage_objects appends to a stage's list.
std::vector<PlacedObject> boss_placements(uint32_t stage);

void put_boss_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
