// The screens group's animation scripts (our own): the ending's scene and
// roll actors, the opening's actors, the fly-in's aircraft and figures, the
// earthquake. One script a block, from offset 0 (screens_ids.h).
#include <iterator>

#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/screens_ids.h"

namespace mira2 {

namespace {

constexpr int16_t kSize = 0x1100;  // a 2 x 2-tile sprite

constexpr uint32_t at(uint32_t block, uint32_t offset) { return script_pos(screens_id(block), offset); }
constexpr uint32_t call(uint32_t index) { return screens_id(index); }

// Ending: the figures come up from below and stand.
const int16_t figure_walk_in[] = {24, 10, kSize, 0, -256, 24, 11, kSize, 0, -256,
                                  30, 12, kSize, 0, 0,    MIRA2_SCRIPT_GOTO(at(kScriptFigureWalkIn, 20))};
const int16_t figure_walk[] = {8, 10, kSize, 0, 0, 8, 11, kSize, 0, 0, MIRA2_SCRIPT_GOTO(at(kScriptFigureWalk, 0))};
const int16_t figure_stand[] = {30, 12, kSize, 0, 0, MIRA2_SCRIPT_GOTO(at(kScriptFigureStand, 0))};
// Actor 753 walks in from the right, sets up the prop, and lets the scene go on.
const int16_t signal_actor[] = {60, 20, kSize, -256, 0, MIRA2_SCRIPT_CALL(call(kEndingActorSpawnProp)),
                                30, 21, kSize, 0,    0, MIRA2_SCRIPT_CALL(call(kEndingSignal)),
                                30, 22, kSize, 0,    0, MIRA2_SCRIPT_GOTO(at(kScriptSignalActor, 32))};
const int16_t prop[] = {16, 30, kSize, 0, -128, 30, 31, kSize, 0, 0, MIRA2_SCRIPT_GOTO(at(kScriptProp, 10))};
// The staff roll's actors.
const int16_t roll_waiting[] = {20, 40, kSize, 0, 0, 20, 41, kSize, 0, 0, MIRA2_SCRIPT_GOTO(at(kScriptRollWaiting, 0))};
const int16_t roll_final[] = {30, 42, kSize, 256, 0, 30, 43, kSize, 0, 0, MIRA2_SCRIPT_GOTO(at(kScriptRollFinal, 10))};
const int16_t roll_falling[] = {8, 44, kSize, 0, 128, 8, 45, kSize, 0, 128, MIRA2_SCRIPT_GOTO(at(kScriptRollFalling, 0))};
const int16_t roll_pinned[] = {20, 46, kSize, 64, 0, 20, 46, kSize, -64, 0, MIRA2_SCRIPT_GOTO(at(kScriptRollPinned, 0))};
const int16_t roll_bobbing[] = {12, 47, kSize, 0, 0, 12, 48, kSize, 0, 0, MIRA2_SCRIPT_GOTO(at(kScriptRollBobbing, 0))};
const int16_t companion[] = {30, 49, kSize, 0, 0, MIRA2_SCRIPT_GOTO(at(kScriptCompanion, 0))};
// The opening: still actors, the walker's frames (its pairs move it), the
// introduced characters, props, parallax pieces, the logo.
const int16_t opening_actor[] = {60, 1, kSize, 0, 0, MIRA2_SCRIPT_GOTO(at(kScriptOpeningActor, 0))};
const int16_t opening_walker[] = {8, 2, kSize, kScriptVelocityCommand, kVelocityKeep,
                                  8, 3, kSize, kScriptVelocityCommand, kVelocityKeep,
                                  MIRA2_SCRIPT_GOTO(at(kScriptOpeningWalker, 0))};
const int16_t opening_intro[] = {10, 4, kSize, 0, 0, 10, 5, kSize, 0, 0, MIRA2_SCRIPT_GOTO(at(kScriptOpeningIntro, 0))};
const int16_t opening_prop[] = {30, 6, kSize, kScriptVelocityCommand, kVelocityKeep,
                                MIRA2_SCRIPT_GOTO(at(kScriptOpeningProp, 0))};
const int16_t opening_parallax[] = {30, 7, kSize, kScriptVelocityCommand, kVelocityKeep,
                                    MIRA2_SCRIPT_GOTO(at(kScriptOpeningParallax, 0))};
const int16_t opening_logo[] = {255, 8, 0x3300, 0, 0, MIRA2_SCRIPT_GOTO(at(kScriptOpeningLogo, 0))};
// The fly-in: the aircraft and its parts hold their frames (their handlers
// place them); pieces drift; a dropped figure falls, then stands.
// The aircraft: in, the door open, three drops, the door shut, off.
const int16_t aircraft[] = {60, 9,  0x3300, 0, 0, MIRA2_SCRIPT_CALL(call(kOpeningPoseCall)),       // 0, 10
                            30, 10, 0x3300, 0, 0, MIRA2_SCRIPT_CALL(call(kOpeningDoorOnCall)),     // 16, 26
                            10, 9,  0x3300, 0, 0, MIRA2_SCRIPT_CALL(call(kOpeningDropCall1)),      // 32, 42
                            10, 10, 0x3300, 0, 0, MIRA2_SCRIPT_CALL(call(kOpeningDropCall1 + 1)),  // 48, 58
                            10, 9,  0x3300, 0, 0, MIRA2_SCRIPT_CALL(call(kOpeningDropCall1 + 2)),  // 64, 74
                            20, 10, 0x3300, 0, 0, MIRA2_SCRIPT_CALL(call(kOpeningDoorOffCall)),    // 80, 90
                            MIRA2_SCRIPT_CALL(call(kOpeningDriftOffCall)),                         // 96
                            30, 9,  0x3300, 0, 0, MIRA2_SCRIPT_CALL(call(kOpeningPoseCall)),       // 102, 112
                            255, 10, 0x3300, 0, 0, MIRA2_SCRIPT_GOTO(at(kScriptAircraft, 118))};   // 118, 128
const int16_t aircraft_part[] = {255, 11, kSize, 0, 0, MIRA2_SCRIPT_GOTO(at(kScriptAircraftPart, 0))};
const int16_t drift[] = {30, 12, kSize, kScriptVelocityCommand, kVelocityKeep, MIRA2_SCRIPT_GOTO(at(kScriptDrift, 0))};
const int16_t figure_drop[] = {20, 13, kSize, 0, 384, 255, 14, kSize, 0, 0, MIRA2_SCRIPT_GOTO(at(kScriptFigureDrop, 10))};
// The earthquake: held while it waits; from offset 16 (when it starts) 180
// frames of shaking, then its end, which frees it.
const int16_t quake[] = {255, 0, 0, 0, 0, MIRA2_SCRIPT_GOTO(at(kScriptQuake, 0)),
                         180, 0, 0, 0, 0, MIRA2_SCRIPT_CALL(call(kQuakeEnd))};

}  // namespace

extern const ScriptBlock screens_script_blocks[kScreensScriptBlocks];
const ScriptBlock screens_script_blocks[] = {
    {figure_walk_in, std::size(figure_walk_in)},
    {figure_walk, std::size(figure_walk)},
    {figure_stand, std::size(figure_stand)},
    {signal_actor, std::size(signal_actor)},
    {prop, std::size(prop)},
    {roll_waiting, std::size(roll_waiting)},
    {roll_final, std::size(roll_final)},
    {roll_falling, std::size(roll_falling)},
    {roll_pinned, std::size(roll_pinned)},
    {roll_bobbing, std::size(roll_bobbing)},
    {companion, std::size(companion)},
    {opening_actor, std::size(opening_actor)},
    {opening_walker, std::size(opening_walker)},
    {opening_intro, std::size(opening_intro)},
    {opening_prop, std::size(opening_prop)},
    {opening_parallax, std::size(opening_parallax)},
    {opening_logo, std::size(opening_logo)},
    {aircraft, std::size(aircraft)},
    {aircraft_part, std::size(aircraft_part)},
    {drift, std::size(drift)},
    {figure_drop, std::size(figure_drop)},
    {quake, std::size(quake)},
};
static_assert(std::size(screens_script_blocks) == kScreensScriptBlocks);

}  // namespace mira2
