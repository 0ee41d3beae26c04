// The roll call's objects: the actor (its wait, its character's script of
// steps and its closing pose, which reports the vignette's end), the thrown
// object, the caption, the backdrops and the portrait.
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/object_frames.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/screen/screen_anims.h"
#include "games/galvo/engine/ending/roll_bank.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/ending/ending_scenes.h"
#include "games/galvo/engine/ending/roll_call.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/screen_text/screen_text.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

namespace {

// A frame of our roll-call frame lists: the table frame's head, then bytes
// these objects do not read.
struct RollFrame {
    AnimFrame8 head;
    uint8_t rest[16];
};
static_assert(sizeof(RollFrame) == 24);

// Our frame lists (every character's acts share them): a key frame, a frame
// of 256 that strikes (attack box 1 of the character's table: frame byte 12),
// and an end frame whose attribute is negative (and below -32512), which
// jumps back to the key frame. The idle list loops.
constexpr int16_t kEndAttribute = -32768;
constexpr RollFrame kIdle[2] = {{{8, 0, 0, 0}, {}}, {{8, -1, 1, -1}, {}}};
constexpr RollFrame kAct[5] = {{{8, 0, 2, 0}, {}},
                               {{8, 1, 3, 0}, {}},
                               {{8, 0, 4, 0}, {}},
                               {{8, 0x100, 5, 0}, {0, 0, 0, 0, 1}},
                               {{8, kEndAttribute, 6, -3}, {}}};
// The closing poses: a key frame whose low byte plays as a sound, a frame of
// 256, the end, which stays.
constexpr RollFrame kPoseA[4] = {
    {{20, 0, 7, 0}, {}}, {{20, 0x10, 8, 0}, {}}, {{20, 0x100, 9, 0}, {}}, {{255, kEndAttribute, 10, 0}, {}}};
constexpr RollFrame kPoseB[4] = {
    {{16, 0, 11, 0}, {}}, {{24, 0x12, 12, 0}, {}}, {{24, 0x100, 13, 0}, {}}, {{255, kEndAttribute, 14, 0}, {}}};

constexpr int16_t kStartX[12] = {64, 96, 96, 64, 72, 96, 96, 96, 96, 96, 96, 96};
constexpr uint16_t kFirstColour[12] = {256, 272, 288, 304, 320, 336, 352, 368, 128, 400, 416, 432};
constexpr uint16_t kSecondColour[12] = {0, 16, 496, 48, 64, 80, 96, 448, 384, 144, 464, 176};
constexpr int16_t kPortraitX[12] = {80, 80, 78, 80, 86, 79, 80, 80, 84, 80, 80, 80};
constexpr uint8_t kPortraitIndex[12] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10};
constexpr uint8_t kCaptionSubType[12] = {0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1, 2};
constexpr uint8_t kRandomWaits[32] = {60, 20, 40, 60, 20, 40, 60, 20, 40, 60, 20, 40, 60, 20, 40, 60,
                                      20, 40, 60, 20, 40, 60, 20, 40, 60, 20, 40, 60, 20, 40, 60, 20};
// The wave of character 7's second pose (entry x 256 into y).
constexpr int16_t kWave[32] = {224,  219,  206,  186,  158,  124,  85,   43,   0,    -43,  -85,
                               -124, -158, -186, -206, -219, -224, -219, -206, -186, -158, -124,
                               -85,  -43,  0,    43,   85,   124,  158,  186,  206,  219};

// Side 0's body bank, drawn as a composite (its parts first and last).
constexpr uint8_t kActorBank = 133;

// The roll call's motion table (8.8 pixels a frame): entry 11 is character
// 7's slow fall.
constexpr MotionStep kRollMotion[16] = {{0, 0},     {256, 0},   {-256, 0}, {0, 256},   {0, -256}, {512, 0},
                                        {-512, 0},  {0, 512},   {0, -512}, {256, 256}, {-256, 256}, {192, -640},
                                        {-192, -640}, {0, -768}, {384, 0}, {-384, 0}};

// The script steps.
enum Op : uint8_t {
    kEnd,
    kWait,       // a: frames, animating
    kWaitStill,  // a: frames, not animating
    kWaitRandom, // the random-wait table's entry, animating
    kList,       // start the act's frame list
    kUntil,      // a: condition, animating (and moving while airborne)
    kVelocity,   // a, b, c, d: vx, vy, ax, ay (airborne from here)
    kLand,       // until the airborne move has landed
    kMove,       // a: frames moving right by b (8.8), animating; c: a sound on negative frames
    kSound,      // a: the code
    kSpawn,      // a: the thrown object's sub-type
    kFace,       // a: facing
    kFlip,       // facing reversed
    kEdge,       // a: margin; the airborne move with the edge clamp, to an edge
    kFallBelow,  // a: height; animating until falling below it
    kStopX,      // the airborne move until vx turns negative, then vx = ax = 0
    kLandFrozen, // kLand, the animation held on key frames (a: only while falling)
    kRise,       // a: 1 frozen; the airborne move while rising, then grounded
    kTable,      // a: the motion table's entry; the move follows it from here
    kTableLand,  // the motion table's move until it lands
    kHover,      // a: 1 frozen; the airborne move while rising, then vy = ay = 0 (still airborne)
    kAirFrames,  // a: frames of the airborne move, animating
    kGravity,    // a: ay
};
enum Cond : int16_t { kNegative, kLowNonZero, kLowZero, kNonZero, kAtLeast256, kBelow32512 };
struct Step {
    Op op;
    int16_t a = 0, b = 0, c = 0, d = 0;
};

// The characters' scripts, step by step.
const Step kScript0[] = {{kWait, 60}, {kList}, {kUntil, kNegative}, {kSpawn, 0}, {kWaitStill, 40}, {kEnd}};
const Step kScript1[] = {{kWait, 60},       {kList}, {kUntil, kLowNonZero}, {kMove, 55, 288, 71},
                         {kList},           {kUntil, kBelow32512}, {kEnd}};
const Step kScript2[] = {{kWaitStill, 60}, {kList}, {kMove, 45, 576}, {kList}, {kUntil, kNonZero}, {kEnd}};
const Step kScript3[] = {{kWait, 60},     {kList},         {kUntil, kLowZero},  {kVelocity, 896, 1728, 5, 72},
                         {kLand},         {kSound, 47},    {kList},             {kWaitStill, 7},
                         {kList},         {kVelocity, 384, 2304, 0, 96}, {kSound, 45}, {kUntil, kLowNonZero},
                         {kLandFrozen, 1},         {kSound, 47},    {kUntil, kNegative}, {kList},
                         {kUntil, kLowZero}, {kVelocity, -1024, 1792, -5, 72}, {kLand}, {kSound, 47},
                         {kList},         {kWaitStill, 7}, {kEnd}};
const Step kScript4[] = {{kWait, 60},        {kList},        {kUntil, kLowZero}, {kVelocity, 896, 1792, 5, 80},
                         {kLand},            {kSound, 47},   {kList},            {kWaitStill, 7},
                         {kSound, 106},      {kList},        {kVelocity, 2816, 2304, 128, 96}, {kUntil, kLowZero},
                         {kStopX},           {kLandFrozen},  {kSound, 47},   {kUntil, kNegative}, {kList},
                         {kVelocity, -1024, 1792, -5, 72}, {kUntil, kLowZero}, {kLand}, {kSound, 47},
                         {kList},            {kWaitStill, 7}, {kEnd}};
const Step kScript5[] = {{kWait, 60},   {kList},       {kUntil, kLowZero}, {kVelocity, -1056, 2560, -5, 112},
                         {kEdge, 32},   {kSound, 47},  {kFace, 0},         {kList},
                         {kWaitStill, 6}, {kVelocity, 1024, 1536, 5, 72}, {kFlip}, {kList},
                         {kFallBelow, 136}, {kList}, {kSound, 38},
                         {kLand},       {kSound, 47},  {kList},            {kWait, 1},
                         {kList},       {kUntil, kLowZero}, {kVelocity, 1056, 2560, 5, 112}, {kEdge, 32},
                         {kSound, 47},  {kFace, 1},    {kList},            {kWaitStill, 6},
                         {kVelocity, -1024, 1536, -5, 72}, {kFlip}, {kList}, {kLand},
                         {kFace, 1},    {kSound, 47},  {kList},            {kWaitStill, 7}, {kEnd}};
const Step kScript6[] = {{kWait, 60}, {kList}, {kSound, 71}, {kMove, 70, 384, -60}, {kList}, {kEnd}};
const Step kScript7[] = {{kWait, 60},  {kList},      {kUntil, kLowZero}, {kVelocity, 0, 1536, 0, 48},
                         {kRise},      {kTable, 11}, {kList},            {kTableLand},
                         {kSound, 47}, {kList},      {kWaitStill, 7},    {kEnd}};
const Step kScript8[] = {{kWait, 60},        {kList},         {kUntil, kNegative}, {kVelocity, 2304, 1024, 0, 192},
                         {kList},            {kHover, 1},     {kList},             {kAirFrames, 16},
                         {kGravity, 192},    {kList},         {kLand},             {kUntil, kNegative},
                         {kList},            {kVelocity, -1280, 2304, -5, 96}, {kUntil, kLowZero}, {kLand},
                         {kSound, 47},       {kList},         {kWaitStill, 7},     {kEnd}};
const Step kScript9[] = {{kWait, 60}, {kList}, {kUntil, kNegative}, {kSpawn, 2}, {kWaitStill, 40}, {kEnd}};
const Step kScript10[] = {{kWait, 60}, {kList}, {kWaitRandom}, {kUntil, kLowNonZero},
                          {kVelocity, 2560, 0, 96, 0}, {kUntil, kNegative}, {kEnd}};
const Step kScript11[] = {{kWait, 60},         {kList},      {kVelocity, 1280, 2048, 0, 256}, {kUntil, kLowZero},
                          {kSound, 39},        {kLand},      {kUntil, kAtLeast256}, {kEnd}};
const Step* const kScripts[12] = {kScript0, kScript1, kScript2, kScript3, kScript4,  kScript5,
                                  kScript6, kScript7, kScript8, kScript9, kScript10, kScript11};

struct ActorWork {
    uint32_t boxes;    // the body-box table (six box-table words)
    int16_t countdown;
    uint8_t pc;        // the script step
    uint8_t started;   // the step's first frame has run
    uint8_t airborne;
    uint8_t pose_flag;
    uint8_t once;
    uint8_t wave;
    uint8_t edge;      // roll_edge_clamp: 0 none, 1 the left edge, 2 the right
};
ActorWork& actor_work(EffectObject* o) { return effect_work<ActorWork>(o); }

const RollFrame* frame_of(const EffectObject* o) { return reinterpret_cast<const RollFrame*>(o->anim.get()); }

void roll_anim_set(EffectObject* o, const RollFrame* list) {
    o->anim = reinterpret_cast<const uint8_t*>(list);
    o->timer = list->head.duration;
    o->attr = list->head.attribute;
    o->image = list->head.image;
    o->new_image = 1;
}

// The fifth word of the body-box table into the fifth of the object's box
// words, as every animation step of the actor does.
void copy_fifth_box(EffectObject* o, uint32_t boxes) {
    if (const uint32_t* table = console::Ref32<const uint32_t>::from_raw(boxes).get()) o->box_tables[4] = table[4];
}

void roll_anim_step(EffectObject* o) {
    const RollFrame* fr = frame_of(o);
    if (fr == nullptr) return;
    if (--o->timer == 0) roll_anim_set(o, o->attr < 0 ? fr + fr->head.jump : fr + 1);
    copy_fifth_box(o, actor_work(o).boxes);
}

// Keeps the object inside the screen's scroll x s: raised to s + margin, or
// lowered to s + 384 - margin; the edge flag says which (0 neither).
void roll_edge_clamp(EffectObject* o, int16_t margin) {
    const ScrollRecord* r = scroll_layer_record(o->scroll_layer);
    const int16_t s = r != nullptr ? r->x_px() : 0;
    uint8_t& edge = actor_work(o).edge;
    edge = 0;
    if (o->x_px() < s + margin) {
        o->set_x_px(s + margin);
        edge = 1;
    } else if (o->x_px() > s + 384 - margin) {
        o->set_x_px(s + 384 - margin);
        edge = 2;
    }
}

bool roll_land(EffectObject* o) {
    if (o->y_px() >= 40) return false;
    o->set_y_px(40);
    return true;
}

bool condition(const EffectObject* o, int16_t c) {
    const int16_t a = o->attr;
    switch (c) {
    case kNegative: return a < 0;
    case kLowNonZero: return (a & 0xFF) != 0;
    case kLowZero: return (a & 0xFF) == 0;
    case kNonZero: return a != 0;
    case kAtLeast256: return a >= 256;
    default: return a < -32512;
    }
}

void play(EffectObject* o, int32_t code) { sound_play(int32_t(o->x_px()), code, 0); }

void throw_spawn(EffectObject* actor, uint8_t sub_type) {
    EffectObject* p = ending_spawn(81, sub_type, actor->x_px(), actor->y_px());
    if (p == nullptr) return;
    p->facing = actor->facing;
    p->owner = actor->owner;
    play(actor, sub_type == 0 ? 116 : 118);
}

// The actor's companions of characters 1, 8 and 11: an overlay, a part of
// its own composite, an attachment.
void actor_extras(EffectObject* o, int c) {
    FighterRecord* self = reinterpret_cast<FighterRecord*>(o);
    if (c == 11) {
        if (EffectObject* a = ending_spawn(195, 1, o->x_px(), o->y_px())) {
            a->facing = o->facing;
            a->bank = kActorBank;
            a->own_palette = 0;
            a->owner = self;
        }
    } else if (c == 8) {
        if (SmallRecord* part = obj_alloc_small()) {
            part->owner = self;
            part->in_use = 1;
            part->palette = 19;
            o->parts[0] = part;
        }
    } else if (c == 1) {
        if (EffectObject* a = ending_spawn(193, 0, o->x_px(), o->y_px(), 1)) {
            a->owner = self;
            // The overlay's variant form: its palette and layer need no
            // fighter's side, which the actor does not have.
            effect_fields(a).variant = 1;
        }
    }
}

void actor_init(EffectObject* o) {
    const int c = o->sub_type % 12;
    o->state = 1;
    o->sub_state = 0;
    o->bank = kActorBank;
    o->set_x_px(kStartX[c]);
    o->set_y_px(40);
    o->facing = 1;
    o->layer = c == 11 ? 6 : 7;
    o->own_palette = 1;
    o->palette = 1;
    actor_work(o) = ActorWork{};
    actor_work(o).boxes = console::Ref32<const uint32_t>(roll_body_boxes(c)).raw();
    // The vignette's colours: set 7's 96-127 from set 2 at the character's
    // two indices, set 6's 144-175 from set 0's 96-111 and 224-239.
    for (int i = 0; i < 16; ++i) {
        source_palettes[7 * 256 + 96 + i] = source_palettes[(2 * 256 + kFirstColour[c] + i) % kPaletteColours];
        source_palettes[7 * 256 + 112 + i] = source_palettes[(2 * 256 + kSecondColour[c] + i) % kPaletteColours];
        source_palettes[6 * 256 + 144 + i] = source_palettes[96 + i];
        source_palettes[6 * 256 + 160 + i] = source_palettes[224 + i];
    }
    roll_anim_set(o, kIdle);
    actor_extras(o, c);
}

// One frame of the character's script.
void actor_script(EffectObject* o) {
    ActorWork& w = actor_work(o);
    const Step* script = kScripts[o->sub_type % 12];
    if (w.airborne) {
        obj_move_accel(o);
        if (o->vy < 0 && roll_land(o)) w.airborne = 0;
    }
    // Steps that take no frame run on into the next one.
    for (int guard = 0; guard < 8; ++guard) {
        const Step& s = script[w.pc];
        const bool first = !w.started;
        w.started = 1;
        const auto next = [&] {
            ++w.pc;
            w.started = 0;
        };
        switch (s.op) {
        case kEnd:
            o->state = 2;
            o->sub_state = 0;
            o->step = 0;
            return;
        case kWait:
        case kWaitStill:
        case kWaitRandom:
            if (first) w.countdown = s.op == kWaitRandom ? kRandomWaits[random_byte() & 31] : s.a;
            if (s.op != kWaitStill) roll_anim_step(o);
            if (--w.countdown <= 0) next();
            return;
        case kList:
            roll_anim_set(o, kAct);
            next();
            continue;
        case kUntil:
            if (!first) roll_anim_step(o);
            if (condition(o, s.a)) next();
            return;
        case kVelocity:
            o->vx = s.a, o->vy = s.b, o->ax = s.c, o->ay = s.d;
            w.airborne = 1;
            next();
            continue;
        case kLand:
            roll_anim_step(o);
            if (!w.airborne) next();
            return;
        case kMove:
            if (first) w.countdown = s.a;
            o->x += int32_t(s.b) << 8;
            roll_anim_step(o);
            if (s.c > 0 && o->attr < 0) play(o, s.c);
            if (s.c < 0) {
                game_flow.frame_count &= 15;
                if (game_flow.frame_count == 0) play(o, -s.c);
            }
            if (--w.countdown <= 0) next();
            return;
        case kSound:
            play(o, s.a);
            next();
            continue;
        case kSpawn:
            throw_spawn(o, uint8_t(s.a));
            next();
            continue;
        case kFace:
            o->facing = uint8_t(s.a);
            next();
            continue;
        case kFlip:
            o->facing ^= 1;
            next();
            continue;
        case kEdge:
            roll_anim_step(o);
            roll_edge_clamp(o, s.a);
            // At the edge the jump ends there (the next steps hold it until
            // the jump away); one that lands short of the edge ends too.
            if (w.edge != 0) w.airborne = 0;
            if (w.edge != 0 || !w.airborne) next();
            return;
        case kFallBelow:
            roll_anim_step(o);
            if ((o->vy < 0 && o->y_px() < s.a) || !w.airborne) next();
            return;
        case kStopX:
            roll_anim_step(o);
            if (o->vx < 0 || !w.airborne) {
                o->vx = 0, o->ax = 0;
                next();
            }
            return;
        case kLandFrozen:
            if ((o->attr & 0xFF) == 0 || (s.a != 0 && o->vy >= 0)) roll_anim_step(o);
            if (!w.airborne) next();
            return;
        case kRise:
            if (s.a == 0) roll_anim_step(o);
            if (o->vy < 0 || !w.airborne) {
                w.airborne = 0;
                next();
            }
            return;
        case kHover:
            if (s.a == 0) roll_anim_step(o);
            if (o->vy < 0 || !w.airborne) {
                o->vy = 0, o->ay = 0;
                next();
            }
            return;
        case kAirFrames:
            if (first) w.countdown = s.a;
            roll_anim_step(o);
            if (--w.countdown <= 0) next();
            return;
        case kGravity:
            o->ay = s.a;
            next();
            continue;
        case kTable:
            o->motion = kRollMotion;
            o->index = uint8_t(s.a);
            next();
            continue;
        case kTableLand:
            obj_move_table(o);
            roll_anim_step(o);
            if (roll_land(o)) next();
            return;
        }
    }
}

// The closing pose's handler of each character.
void roll_finish(EffectObject* o) {
    ActorWork& w = actor_work(o);
    const int c = o->sub_type % 12;
    roll_anim_step(o);
    const int low = o->attr & 0xFF;
    if (o->attr < 0) {
        if (!w.once) roll_call.done = -1;
        w.once = 1;
        return;
    }
    switch (c) {
    case 1: case 2: case 3: case 6: case 11:
        if (low != 0) play(o, low);
        break;
    case 5:
        if (low != 0 && low < 128) play(o, low);
        break;
    case 7:
        if (w.pose_flag == 1 && o->attr >= 256) {
            o->y += int32_t(kWave[w.wave]) * 256;
            w.wave = uint8_t((w.wave + 1) & 31);
        } else if (w.pose_flag == 0 && low != 0) {
            o->facing ^= 1;
        }
        break;
    case 9:
        if (w.pose_flag == 1) {
            play(o, 74);
            w.pose_flag = 2;
        }
        break;
    case 10:
        if (w.pose_flag == 0 && low != 0) {
            for (uint8_t s : {1, 0})
                // The pieces take the actor's facing; the actor is no
                // fighter, so it is not their owner (a piece reads its
                // owner's side and sound source as a fighter's).
                if (EffectObject* p = ending_spawn(194, s, o->x_px(), o->y_px())) p->facing = o->facing;
            w.pose_flag = 1;
        }
        break;
    default: break;
    }
}

void actor_closing(EffectObject* o) {
    ActorWork& w = actor_work(o);
    if (o->sub_state == 0) {
        if (o->step == 0) {
            o->step = 1;
            w.countdown = 45;
            roll_anim_set(o, kIdle);
            return;
        }
        roll_anim_step(o);
        if (--w.countdown > 0) return;
        o->sub_state = 1;
        w.once = 0;
        if ((random_byte() & 31) % 2 == 0) {
            roll_anim_set(o, kPoseB);
            w.pose_flag = 1;
        } else {
            roll_anim_set(o, kPoseA);
            w.pose_flag = 0;
        }
        return;
    }
    roll_finish(o);
}

void drawn(EffectObject* o, uint8_t bank, uint8_t layer, int16_t x, int16_t y) {
    if (o->state == 0) {
        o->bank = bank;
        o->layer = layer;
        o->set_x_px(x);
        o->set_y_px(y);
        o->state = 1;
    }
    obj_draw_register(o);
}

// The caption's rise: 6 pixels a frame; from 158 on its next state.
void roll_rise(EffectObject* o) {
    o->set_y_px(o->y_px() + 6);
    if (o->y_px() < 158) return;
    ++o->state;
    o->sub_state = 0;
    o->index = 0;
    o->zoom = 0;
    o->angle = 0;
}

// Our caption texts, one a vignette position.
const char* const kCaptionTexts[12] = {"FIRST", "SECOND", "THIRD", "FOURTH", "FIFTH", "SIXTH",
                                       "SEVENTH", "EIGHTH", "NINTH", "TENTH", "ELEVENTH", "LAST"};
constexpr int kCaptionEntry = 60;
// The caption animation table (our data): entry piece + 3 position, one still
// picture each, from this image of the roll call's bank 2.
constexpr uint16_t kCaptionImages = kRollCaptionImages;

}  // namespace

// Our body-box tables: six box-table words a character. Words 0-3 and 5 name
// plain boxes of the character's own (entries of four bytes, entry 0 unused),
// word 4 its attack boxes (entries of twelve bytes: x, y, half width, half
// height, then the attack's bytes, sound at 6 and spark at 8). Attack box 1
// is the act's strike: it reaches the companion standing at x 288 from
// anywhere the actor acts, except for the two characters who throw (0 and 9),
// whose thrown object strikes it in their stead; their strike reaches no
// further than their arm.
struct RollBoxes {
    int8_t plain[5][2][4];
    int8_t attack[2][12];
};
const uint32_t* roll_body_boxes(int c) {
    static RollBoxes boxes[12];
    static uint32_t tables[12][6];
    static bool made = false;
    if (!made) {
        for (int i = 0; i < 12; ++i) {
            RollBoxes& b = boxes[i];
            for (auto& p : b.plain) p[1][0] = 0, p[1][1] = 48, p[1][2] = 16, p[1][3] = 40;
            const bool thrower = i == 0 || i == 9;
            int8_t* a = b.attack[1];
            a[0] = int8_t(thrower ? -24 : -120), a[1] = 40, a[2] = int8_t(thrower ? 16 : 127), a[3] = 127;
            a[6] = 0, a[8] = 0;
            for (int w = 0; w < 6; ++w) {
                const void* at = w == 4 ? static_cast<const void*>(b.attack) : static_cast<const void*>(b.plain[w < 4 ? w : 4]);
                tables[i][w] = console::Ref32<const uint8_t>(static_cast<const uint8_t*>(at)).raw();
            }
        }
        made = true;
    }
    return tables[(c % 12 + 12) % 12];
}

// The animation-set table of each character: its idle list, its act, its two
// closing poses.
const uint32_t* roll_anim_sets(int c) {
    static uint32_t tables[12][4];
    static bool made = false;
    if (!made) {
        const RollFrame* lists[4] = {kIdle, kAct, kPoseA, kPoseB};
        for (auto& t : tables)
            for (int w = 0; w < 4; ++w) t[w] = console::Ref32<const RollFrame>(lists[w]).raw();
        made = true;
    }
    return tables[(c % 12 + 12) % 12];
}

void roll_actor() {
    EffectObject* o = current_effect();
    switch (o->state) {
    case 0: actor_init(o); break;
    case 1:
        if (o->freeze != 0) {
            --o->freeze;
        } else {
            actor_script(o);
        }
        break;
    default: actor_closing(o); break;
    }
    obj_draw_register(o);
}

namespace {

// The thrown objects' six box words (our own boxes, one set for sub-type 0
// and one for the others: word 4 their attack boxes, the others a body box)
// and their two-entry motion tables: entry 0 toward larger x, entry 1 toward
// smaller, 4 or 5 pixels a frame.
struct ThrownBoxes {
    int8_t plain[2][4];
    int8_t attack[2][12];
};
const uint32_t* projectile_boxes(bool first) {
    static ThrownBoxes boxes[2];
    static uint32_t words[2][6];
    static bool made = false;
    if (!made) {
        for (int t = 0; t < 2; ++t) {
            ThrownBoxes& b = boxes[t];
            b.plain[1][2] = 12, b.plain[1][3] = 12;
            b.attack[1][2] = int8_t(t == 0 ? 12 : 16), b.attack[1][3] = int8_t(t == 0 ? 12 : 16);
            for (int w = 0; w < 6; ++w)
                words[t][w] = console::Ref32<const int8_t>(w == 4 ? &b.attack[0][0] : &b.plain[0][0]).raw();
        }
        made = true;
    }
    return words[first ? 0 : 1];
}
constexpr MotionStep kProjectileMotion[2][2] = {{{1024, 0}, {-1024, 0}}, {{1280, 0}, {-1280, 0}}};

// The thrown objects' table animations (18-byte frames whose byte 12 names
// attack box 1): sub-type 0 a two-frame spin, the others a three-frame one,
// looping; their images in the side's effect bank.
constexpr uint16_t kThrownImages = 0xE20;
constexpr ObjectFrame kThrownFirst[2] = {{{4, 0, kThrownImages, 0}, {}, 0, 1, 0, {}},
                                         {{4, -1, kThrownImages + 1, -1}, {}, 0, 1, 0, {}}};
constexpr ObjectFrame kThrownOther[3] = {{{3, 0, kThrownImages + 4, 0}, {}, 0, 1, 0, {}},
                                         {{3, 0, kThrownImages + 5, 0}, {}, 0, 1, 0, {}},
                                         {{3, -1, kThrownImages + 6, -2}, {}, 0, 1, 0, {}}};

}  // namespace

void roll_projectile() {
    EffectObject* o = current_effect();
    EffectFields& f = effect_fields(o);
    const bool first = o->sub_type == 0;
    if (o->state == 0) {
        o->state = 1;
        o->bank = 131;
        // The spawn parameter 1: what it strikes takes no spark and marks it
        // struck (its counter -1).
        o->param = 1;
        f.variant = 1;
        // The companion that owns it takes it as its own owner.
        if (auto* companion = reinterpret_cast<EffectObject*>(o->owner.get()))
            companion->owner = reinterpret_cast<FighterRecord*>(o);
        for (int w = 0; w < 6; ++w) o->box_tables[w] = projectile_boxes(first)[w];
        o->index = uint8_t(o->facing ^ 1);
        o->visible = 1;
        o->vitality = 256;
        o->set_y_px(o->y_px() + (first ? 56 : 38));
        o->set_x_px(o->x_px() + (o->facing ? 1 : -1) * (first ? 80 : 104));
        o->own_palette = 1;
        o->palette = first ? 15 : 3;
        o->motion = kProjectileMotion[first ? 0 : 1];
        obj_frames_set(o, first ? kThrownFirst : kThrownOther);
    }
    if (o->vitality >= 0 && o->visible) {
        obj_move_table(o);
        obj_frames_step(o);
        o->box_tables[4] = projectile_boxes(first)[4];
        obj_draw_register(o);
        return;
    }
    if (o->vitality == -1)
        if (EffectObject* burst = ending_spawn(32, 4, o->x_px(), o->y_px())) burst->facing = o->facing;
    obj_free(o);
}

void roll_caption() {
    EffectObject* o = current_effect();
    EffectFields& f = effect_fields(o);
    switch (o->state) {
    case 0:
        o->zoom = 0;
        o->angle = 0;
        o->bank = 2;
        o->scroll_layer = 0xff;
        o->own_palette = 0;
        o->layer = 3;
        f.timer = 10;
        obj_anim_set(screen_anim(uint16_t(kCaptionImages + (o->sub_type % 3 + 3 * (roll_call.position % 12))), 1, 1,
                                 false),
                     o);
        o->sub_type = kCaptionSubType[roll_call.position % 12];
        o->sub_state = 0;
        o->state = 1;
        return;
    case 1:
        if (f.timer > 0) {
            --f.timer;
            return;
        }
        if (o->sub_state == 0) {
            if (o->sub_type != 1) o->zoom = -16;
            if (o->sub_type != 0) o->angle = 16;
            o->sub_state = 1;
        } else {
            if (o->zoom != 0 && o->sub_type != 1) ++o->zoom;
            if (o->angle != 0 && o->sub_type != 0) o->angle = uint16_t((o->angle + 16) & 0xF0);
            roll_rise(o);
        }
        obj_draw_register(o);
        return;
    case 2:
        o->layer = 1;
        screen_text_put(kCaptionEntry, 12, 120, 72, 0, kCaptionTexts[roll_call.position % 12]);
        f.timer = 30;
        o->state = 3;
        obj_draw_register(o);
        return;
    default:
        frame_begin_text();
        if (f.timer > 0 && --f.timer == 0) roll_call.done = 1;
        obj_draw_register(o);
        return;
    }
}

// The backdrops' and the portrait's animations (our data): one still
// picture each of the roll call's bank 2.
void still(EffectObject* o, uint16_t image) {
    if (o->state == 0) obj_anim_set(screen_anim(image, 1, 1, false), o);
}

void roll_backdrop() {
    EffectObject* o = current_effect();
    if (o->sub_type == 0) {
        still(o, kRollFixedBackdrop);
        drawn(o, 2, 3, 16, 144);
    } else {
        o->own_palette = 1;
        o->palette = int16_t(o->sub_type + 21);
        still(o, uint16_t(kRollBackdropImages + 2 * (roll_call.character % 12) + (o->sub_type - 1) % 2));
        drawn(o, 2, 3, 80, 128);
    }
}

void roll_portrait() {
    EffectObject* o = current_effect();
    const int index = kPortraitIndex[roll_call.position % 12];
    still(o, uint16_t(kRollPortraitImages + index));
    drawn(o, 2, 3, kPortraitX[index], 107);
}

}  // namespace galvo
