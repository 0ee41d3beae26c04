// Our tables of the platforms and stage machinery in bank 00, and where our
// stages place the machinery:
// - the descending platform's debris pick lists (directory entries 0x7A and
//   0x7C of every level): the delays before a piece falls (in frames) and
//   its script choices, 0-3 only;
// - the riding lift's run flags ($D001), crumbling holds by difficulty
//   ($D009), its paths ($D00D: a word by parameter - 6, the entries from
//   $D017: a velocity record offset and a frame count, the end an offset
//   with bit 7 set), its velocity records ($D07F: the x velocity's three
//   bytes, the y velocity's fraction and pixel word), half-widths ($D0BB, a
//   word by parameter) and closing widths ($D0CB);
// - the raft courses' end x by variant ($C8DA);
// - the stage event driver's records ($AB62-$AB6F), which give the rafts'
//   water its surface line;
// - the platforms' sizes ($D545), conveyor speeds ($D54D), the shuttles'
//   speed (the y velocities' offset 0x3F, $A63C);
// - the collapsing bridges' trigger x by variant ($D36D) and their rows: the
//   spawn offsets' entries 0xAE-0xBC, written over the object tables' filler;
// - the point list ($D16A parameters, $D177 points: 13 loaded, 12 made);
// - the lift cages' records ($C7E6, 9 bytes each) and the player's probe
//   points while a lift carries it ($B9E0: the walking ones again);
// - the cart's speed steps by slope class 0-3 ($C2CF);
// - the rotation scenery's two colour blocks (bank 03 $84EC, $850A: 15
//   colours apart, the first's last colour the second's first).
#pragma once
#include <cstdint>
#include <vector>

#include "games/morevant/data/writer/objects/player_tables.h"
#include "games/morevant/data/writer/stage_maps.h"

namespace morevant::writer {

constexpr uint8_t kDebrisDelayEntry = 0x7A, kDebrisScriptEntry = 0x7C;
constexpr uint8_t kDebrisDelays[3] = {24, 40, 56};
constexpr uint8_t kDebrisScripts[3] = {0, 1, 3};

// A velocity record of the riding lift: x and y in 1/256 pixel a frame.
struct RideVelocity {
    int16_t vx, vy;
};
constexpr RideVelocity kRideVelocities[] = {{0x100, 0}, {0, 0x100}, {0, -0x100}, {0x100, -0x100}, {0, 0}, {0x200, 0}};
constexpr uint32_t kRideVelocityRecord = 6;
// A path entry: a velocity (index into kRideVelocities) and its frames; the
// end entry (bit 7) still gives a frame count.
struct RideStep {
    uint8_t velocity;
    uint16_t frames;
};
constexpr uint8_t kRideEnd = 0xFF;
constexpr RideStep kRidePathLow[] = {{0, 64}, {3, 32}, {0, 64}, {kRideEnd, 0x40}};  // variants 3-5 (mirrored)
constexpr RideStep kRidePathHigh[] = {{0, 48}, {2, 48}, {4, 24}, {5, 32}, {kRideEnd, 0x30}};  // variant 6
constexpr RideStep kRidePathLong[] = {{0, 96}, {1, 16}, {kRideEnd, 0x20}};  // variant 7
constexpr uint8_t kRideHolds[4] = {48, 40, 32, 24};
constexpr uint16_t kRideHalfWidths[8] = {24, 24, 24, 16, 16, 16, 16, 16};
constexpr uint8_t kRideClosingWidths[4] = {16, 12, 8, 4};

// The raft courses: the end x of each variant (variant 7 the decoration).
// The bounded rafts (2-6) follow the player from their place to their end.
constexpr uint16_t kRaftEndX[8] = {0x0900, 0x0C00, 0x0E00, 0x0600, 0x0700, 0x0800, 0x0800, 0x0000};

// The stage event driver's records (bank 00 $AB62-$AB6F, by the driver's
// parameter p = 0, 1): the record's address (the slot of system task 3 or 4
// the stage's set-up starts it in: its own), its start word, which the
// driver puts in the record's +0x09 and +0x0B (in task 3's record +0x09 is
// the water's surface line $009F, and the byte +0x0B the lobbers' stage
// byte $00A1), its form (0: it waits for the raft's $006D) and the byte it
// puts in its slot's +0x15. The raft stage's set-up starts the driver with
// p = 0 (as stage 1's does), so that its rafts float at our line, 0x18
// above the water's bottom on stage 9: their decks (24 above the line, less
// 1) at y 0x028F. The line's byte 0xA8 ends the surface lurker's hidden wait
// with the view at the map's lower limit there (stage_maps.h).
struct EventRecord {
    uint16_t record, start, form;
    uint8_t task_byte;
};
constexpr uint16_t kRaftSurfaceLine = 0x02A8;
constexpr EventRecord kEventRecords[2] = {{0x0096, kRaftSurfaceLine, 0, 0}, {0x00AE, kRaftSurfaceLine, 0, 0}};

// The platforms by parameter bit 1: half-width and half-height; the conveyor
// speeds by parameter bit 0 (1/256 pixel a frame; under a pixel, as the
// speed's top byte is its high byte again).
constexpr uint8_t kPlatformSize[2][2] = {{24, 8}, {32, 8}};
constexpr int16_t kConveyorSpeed[2] = {0x00C0, -0x00C0};

// The shuttles' speed (1/256 pixel a frame, down on the first leg): the y
// velocity table's byte offset 0x3F, written over the motion tables' filler.
constexpr uint32_t kShuttleVelocity = 0x3F;
constexpr int32_t kShuttleSpeed = 0x80;

// The bridges' trigger x by variant; the row's blocks (spawn offset
// entries 0xAE + 2 k) 16 pixels apart from the bridge's x rightwards, on its y.
// Variants 0-3: the word a variant 4 would read is the segmented creature's
// two bytes at $D375 (boss_tables.cpp).
constexpr uint16_t kBridgeTriggerX[4] = {0x0620, 0x0620, 0x0A20, 0x0A20};
// The block formations' generator placed on the machinery stage: made when
// the camera reaches it (scroll about 0x0500, past its window), it ends at
// scroll 0x0540 and so sets the bridges' signal before they come into view.
constexpr uint16_t kFormationsEndX = 0x0600;
// The area marker at the machinery stage's end: met there, it takes the
// stage number and part of the area the options name ($1FDD) for the next
// set-up (a miss restarts the player there).
constexpr uint16_t kAreaMarkerX = 0x0F80;
constexpr uint32_t kBridgeRowEntry = 0xAE, kBridgeRowBlocks = 8;
constexpr int16_t kBridgeBlockStep = 16;

// The point list: 13 points loaded, objects made at the first 12.
constexpr uint32_t kPointCount = 13;
struct Point {
    uint8_t parameter;
    uint16_t x, y;
};
constexpr Point point(uint32_t i) {
    return {static_cast<uint8_t>(i % 4), static_cast<uint16_t>(0x0300 + 0x40 * i),
            static_cast<uint16_t>(0x0090 + 8 * (i % 3))};
}

// The lift cages: band left, band width, ceiling line, window left, window
// right (world x).
struct CageRecord {
    uint16_t band_left, band_width;
    uint8_t ceiling;
    uint16_t window_left, window_right;
};
constexpr CageRecord kCages[2] = {{0x0340, 0x0040, 0x50, 0x0330, 0x0390}, {0x0B40, 0x0040, 0x50, 0x0B30, 0x0B90}};

// The player's probe points while a lift carries it (ROM 00:$B9E0, which the
// boarding lift puts in the player's +0x13): those it walks with.
constexpr uint32_t kRidingProbeTable = 0xB9E0;

// The cart's stretch of our machinery stage (stage_maps.h's block 9): a
// slope of class 3 whose surface lies 1 pixel below the cell's top in its
// first half, at the top in the second.
constexpr uint8_t kCartSlopeAttribute = 0x31;
// The cart's speed step by slope class 0-3 (the cart's probe table follows
// at $C2D3; class 7 is level ground).
constexpr uint8_t kCartSteps[4] = {6, 5, 4, 3};

// The rotating stage's switches by order number (they turn with the stage:
// their places are those of the stage's first orientation). The first
// stands right of x 0x1C0, where the scenery's first sequence starts; the
// player on the second is left of x 0x100 when the first two turns bring
// the stage round to angle 0x80, on the third right of x 0x300 (left of
// 0x100 once the stage stands on its head at angle 0x40): the scenery's
// third and fourth sequences. After each turn the next switch stands more
// than its trigger range (0x68) away from the player in x, so that it waits
// for the player to walk onto it.
struct SwitchPlace {
    uint16_t x, y;
};
constexpr SwitchPlace kSwitchLayout[4] = {{0x0200, 0x01B0}, {0x00C0, 0x02C0}, {0x0340, 0x01B0}, {0x0200, 0x02C0}};

// Our stages with machinery: the rotating stage's switches and scenery,
// a raft stretch, and a stage of lifts, carts, platforms, bridges and gates.
constexpr uint32_t kSwitchStage = 3, kRaftStage = kWaterStage, kMachineryStage = 7;
// The machinery our stage `stage` places (appended to its object list).
std::vector<PlacedObject> machinery_stage_objects(uint32_t stage);

void put_machinery_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
