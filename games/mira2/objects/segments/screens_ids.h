// The screens group's routine ids: the indexes of its handlers, script call
// routines, script blocks, spawners and event routines in its segment of the
// game's tables (screens.cpp), and their ids.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

enum ScreensHandler : uint32_t {
    kEndingFollowerStep,
    kEndingWaitRoll,
    kEndingWrapDown,
    kEndingPinPair,
    kEndingBobPair,
    kOpeningWalkStep,
    kOpeningPropWait,
    kOpeningParallaxStep,
    kAircraftStep,
    kTailStep,
    kDoorStep,
    kPieceDriftStep,
    kFigureFollowStep,
    kPartVisibilityStep,
    kQuakeWait,
    kQuakeShake,
    kScreensHandlers,
};

enum ScreensCall : uint32_t {
    kEndingActorSpawnProp,
    kEndingSignal,
    kOpeningDropCall1,  // to kOpeningDropCall1 + 7
    kOpeningPoseCall = kOpeningDropCall1 + 8,
    kOpeningLayerCall0,  // to kOpeningLayerCall0 + 5
    kOpeningLayerOffCall = kOpeningLayerCall0 + 6,
    kOpeningDriftOffCall,
    kOpeningDoorOnCall,
    kOpeningDoorOffCall,
    kQuakeEnd,
    kScreensCalls,
};

// One script a block, each from offset 0.
enum ScreensScriptBlock : uint32_t {
    kScriptFigureWalkIn,   // the ending's figures: in from below, then standing
    kScriptFigureWalk,     // walking, for ever (the followers)
    kScriptFigureStand,    // standing, for ever
    kScriptSignalActor,    // actor 753: walks, sets off the prop, lets the scene go on
    kScriptProp,           // the prop it sets up
    kScriptRollWaiting,    // the roll's waiting actors, and their final script
    kScriptRollFinal,
    kScriptRollFalling,    // the five falling actors
    kScriptRollPinned,     // the pinned and the bobbing groups' leaders and companions
    kScriptRollBobbing,
    kScriptCompanion,
    kScriptOpeningActor,   // the story pages' three actors
    kScriptOpeningWalker,
    kScriptOpeningIntro,   // the introduced characters' pairs
    kScriptOpeningProp,    // scenery of the opening's spawn list
    kScriptOpeningParallax,
    kScriptOpeningLogo,    // the four title-logo pieces
    kScriptAircraft,       // the fly-in's aircraft and its pieces
    kScriptAircraftPart,
    kScriptDrift,
    kScriptFigureDrop,     // a player figure dropped from the aircraft
    kScriptQuake,          // the earthquake: a while of shaking, then its end
    kScreensScriptBlocks,
};
// Where the earthquake's script goes on once it shakes.
constexpr uint32_t kQuakeShakeOffset = 16;

enum ScreensSpawner : uint32_t {
    kQuakeSpawn,
    kOpeningPropSpawn1,  // to kOpeningPropSpawn1 + 23
    kOpeningParallaxSpawn1 = kOpeningPropSpawn1 + 24,  // to + 2
    kScreensSpawners = kOpeningParallaxSpawn1 + 3,
};

enum ScreensEvent : uint32_t {
    kOpeningIntroduce,
    kOpeningFinale,
    kOpeningFlagsEvent,
    kOpeningClearEvent,
    kScreensEvents,
};

constexpr uint32_t screens_id(uint32_t index) { return routine_id(kSegmentScreens, index); }

}  // namespace mira2
