// Item boxes: boxes that the stage's spawn list places and that must be shot
// open in four stages of four hit points; on the fourth the box bursts and
// becomes its item, which slides out to the right, comes back to the left
// and then stands on the map until a player collects it or it leaves the
// screen on the left.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// The box's work area (GameObject::area); the item keeps it.
struct BoxWork {
    ScriptPos score_script;  // the score picture of a score item (read by the pick-up)
    ScriptPos item_script;   // the item's script: the slide's record, then the idle loop
    uint8_t box_rounds;      // damage stages taken, 0-3
    uint8_t item_kind;       // 1-23, the kind that becomes is_item
};
static_assert(sizeof(BoxWork) <= sizeof(GameObject::area));
BoxWork& box_work(GameObject& o);

constexpr uint16_t kBoxStageHp = 4;
constexpr int kBoxLastRound = 3;
constexpr int16_t kBoxBurstParam = 646;
constexpr int16_t kItemSlideSpeed = 768;  // 3 pixels a frame
constexpr int16_t kItemSlideBrake = 32;

extern const ObjectDescriptor item_box_descriptor;
extern const ObjectDescriptor box_burst_descriptor;

// The item script of a kind (1-23) and, for the score kinds 4, 5, 6, 7 and
// 22, its score picture (0 for the others).
ScriptPos item_script_of(int kind);
ScriptPos score_script_of(int kind);

// The handlers.
int item_drift(GameObject& o);
int item_box_hit(GameObject& o);
int item_slide(GameObject& o);

// The spawn routines (the spawn list's records).
void item_box_kind1(const uint8_t* record);
void item_box_kind2(const uint8_t* record);
void item_box_kind3(const uint8_t* record);
void item_box_kind4(const uint8_t* record);
void item_box_kind22(const uint8_t* record);
void item_box_kind23(const uint8_t* record);
void item_box_kind5(const uint8_t* record);
void item_box_kind6(const uint8_t* record);
void item_box_kind7(const uint8_t* record);
void item_box_kind8(const uint8_t* record);
void item_box_kind9(const uint8_t* record);
void item_box_kind10(const uint8_t* record);
void item_box_kind11(const uint8_t* record);
void item_box_kind12(const uint8_t* record);
void item_box_kind13(const uint8_t* record);
void item_box_random(const uint8_t* record);

}  // namespace mira2
