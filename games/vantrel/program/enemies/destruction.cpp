// The destruction of an enemy: the explosion of a small plane or a two-sprite
// bomber, the 200-kill count that asks for a bonus plane, the group bonus
// and the item a completed group leaves; the bombers' own sequences and the
// bonus plane's fall are their families'.
#include "games/vantrel/data/enemy_looks.h"
#include "games/vantrel/program/enemies/bonus_plane.h"
#include "games/vantrel/program/enemies/collisions.h"
#include "games/vantrel/program/enemies/formation.h"
#include "games/vantrel/program/enemies/giant_bomber.h"
#include "games/vantrel/program/enemies/large_bomber.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "games/vantrel/program/stage/spawner.h"

namespace vantrel {

namespace {

constexpr uint8_t kExplosionCode = 216;
constexpr uint8_t kPlaneDelay = 2;   // frames before the first step
constexpr uint8_t kPlaneStep = 4;    // frames a step
constexpr uint8_t kBomberDelay = 3;
constexpr uint8_t kBomberStep = 5;
constexpr uint8_t kBomberScoreFrames = 20;
constexpr uint8_t kKillsPerBonusPlane = 200;

// The counters of the sequence: the frames to the next step and the step.
uint8_t& delay_of(EnemyObject& o) { return o.c29; }
uint8_t& frame_of(EnemyObject& o) { return o.c30; }

void plane_start(EnemyObject& o) {
    if (stage_index != 0 && --bonus_plane_countdown == 0) {
        bonus_plane_countdown = kKillsPerBonusPlane;
        ++bonus_plane_count;
        bonus_plane_request |= 1;
    }
    o.sprite.code = kExplosionCode;
    o.sprite.attr = static_cast<uint8_t>((o.sprite.attr & kAttrY8) | 14);
    sprite_put(o.sprite);
    delay_of(o) = kPlaneDelay;
}

void bomber_start(EnemyObject& o) {
    o.sprite.code = kBigExplosionPairs[0][1];
    o.sprite2.code = kBigExplosionPairs[0][0];
    o.sprite2.x = o.sprite.x;
    o.sprite.attr = static_cast<uint8_t>((o.sprite.attr & 0x50) + o.colour + 38);
    o.sprite2.attr = static_cast<uint8_t>((o.sprite2.attr & 0x50) + o.colour + 38);
    sprite_put(o.sprite);
    sprite_put(o.sprite2);
    delay_of(o) = kBomberDelay;
}

// The last frame of a group member's explosion: the group record counts it;
// the last one to be shot pays the group bonus and leaves the item.
void group_member_done(int row, EnemyObject& o) {
    uint8_t* group = const_cast<uint8_t*>(o.script.get());
    if (--group[0] == 0) {
        --group[1];
        const bool small = o.group < 96;
        o.sprite.code = small ? 178 : 176;
        o.sprite.attr = 78;
        uint8_t bonus[8];
        points_to_digits(small ? 500 : 1000, bonus);
        pay(bonus);
        group_item_drop(row, group_item_effect(o));
        return;
    }
    if (--group[1] == 0) group_gone = 1;
    object_free(o);
}

void plane_run(int row, EnemyObject& o) {
    if (--delay_of(o) != 0) return;
    delay_of(o) = kPlaneStep;
    if (++frame_of(o) <= 5) {
        o.sprite.code = static_cast<uint8_t>(kExplosionCode + frame_of(o));
        sprite_put(o.sprite);
        return;
    }
    if (o.group >= 32) {
        group_member_done(row, o);
        return;
    }
    if ((o.family & kFormationFlyer) != 0) formation_gone();
    object_free(o);
}

void bomber_run(EnemyObject& o) {
    if (--delay_of(o) != 0) return;
    if (frame_of(o) == 9) {  // the score has been shown
        object_free_second_sprite(o);
        object_free(o);
        return;
    }
    delay_of(o) = kBomberStep;
    if (++frame_of(o) < 9) {
        o.sprite2.code = kBigExplosionPairs[frame_of(o)][0];
        o.sprite.code = kBigExplosionPairs[frame_of(o)][1];
    } else {
        o.sprite.code = 176;
        o.sprite2.code = (o.score_class & 3) != 0 ? 215 : 177;
        o.sprite.attr = static_cast<uint8_t>((o.sprite.attr & 0xF0) | 14);
        o.sprite2.attr = o.sprite.attr;
        o.sprite2.x = static_cast<uint8_t>(o.sprite.x + 16);
        o.sprite2.y = o.sprite.y;
        delay_of(o) = kBomberScoreFrames;
    }
    sprite_put(o.sprite);
    sprite_put(o.sprite2);
}

}  // namespace

uint8_t group_item_effect(const EnemyObject& o) {
    const uint8_t kind = o.motion & 15;
    if (o.group >= 96) return kind == 5 ? 5 : 6;
    switch (kind) {
    case 4: return 0x84;  // the extra ship, marked as the group's
    case 2: return (powerup_taken & 1) != 0 ? 6 : 2;
    case 1: return (powerup_taken & 2) != 0 ? 6 : 1;
    default: return kind;
    }
}

void group_item_drop(int row, uint8_t effect) {
    EnemyObject& o = enemy_objects[row];
    o.motion = effect;
    o.c24 = kItemPictures[effect & 7];
    squadron_members = 0;
    o.state = 0;
    o.c23 = 20;
    o.status = 0x81;
    sprite_put(o.sprite);
}

void destruction_step(int row) {
    EnemyObject& o = enemy_objects[row];
    const int kind = object_kind(o);
    if ((o.status & kObjDestroying) == 0) {
        o.status |= kObjDestroying | kObjFlag4;
        frame_of(o) = 0;
        if (kind == kKindLargeBomber) {
            if ((o.family & kGiantBomber) != 0)
                giant_destroy_start(o);
            else
                large_bomber_destroy_start(o);
            return;
        }
        if (kind == kKindBonusPlane) {
            bonus_plane_shot_down(o);
            return;
        }
        if (kind != kKindPlane) return;  // items are never hit
        if (object_family(o) == kFamilyBomber)
            bomber_start(o);
        else
            plane_start(o);
        if (player_dying == 0) play_sound(4);
        return;
    }
    if (kind == kKindLargeBomber) {
        if ((o.family & kGiantBomber) != 0)
            giant_destroy_run(o);
        else
            large_bomber_destroy_run(o);
        return;
    }
    if (object_family(o) == kFamilyBomber)
        bomber_run(o);
    else
        plane_run(row, o);
}

}  // namespace vantrel
