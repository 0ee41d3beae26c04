/*
 * Carries out a player's crash attack, from the button press to the last shake of the screen. A
 * press that passes the checks fills two shot records, and the script commands here then blast the
 * objects, shift the record and switch its box, each handing the script on to its next command.
 * The blast credits its kills through the owner tag stored at the start. Beside the records, a
 * flash counter in game_state.shots is counted down and then held at 1 while both planes shake.
 */
#include "games/mira2/objects/crash/mega_crash.h"

#include <algorithm>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/framework/common/work_area.h"
#include "games/mira2/objects/items/items.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/tanks/missile_count.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/objects/shots/shot_ids.h"
#include "games/mira2/objects/shots/step_lists.h"
#include "games/mira2/objects/shots/weapons.h"
#include "shell/save/system_data.h"

namespace mira2 {

namespace {

constexpr uint8_t kCrashButton = 0x20;
constexpr int kCheatEndlessCrashes = 7;
constexpr uint16_t kScrollPlaneBits = 12;
constexpr uint8_t kCrashFlashFrames = 5;
constexpr uint8_t kCrashPose = 65, kCrashProtection = 100;
constexpr int32_t kVibrateCrash = 5, kSoundCrash = 52;
constexpr int kRecordOffsetY = 24;
constexpr uint16_t kBlastDamage = 5;
constexpr int kShiftX = 96, kShiftLimit = 384;
constexpr int16_t kHugeBoxW = 100, kHugeBoxH = 120;
constexpr uint8_t kBulletFlags = kObjCountedBullet | kObjUncountedBullet;
constexpr uint8_t kImmuneFlags = kObjNoShotTest | kObjNoCrashTest;

bool any_crash_live() {
    const PlayerShot* r = crash_records();
    return std::any_of(r, r + kCrashRecords, [](const PlayerShot& s) { return s.state != kShotFree; });
}

void crash_record_start(PlayerShot& s, const PlayerState& p, int dy, ScriptPos list) {
    shot_init(s, crash_template);
    s.x = p.head.x;
    // The shift is done unsigned because dy may be negative: -24 becomes 0xFFE80000, which is -24
    // pixels in 16.16. All these fields are written after shot_init, so that the template does not
    // replace them.
    s.y = p.head.y + static_cast<int32_t>(static_cast<uint32_t>(dy) << 16);
    s.step = list;
    s.owner_index = p.player_index;
    s.damage = crash_damage();
}

// A command is given its own position, so the script must resume one command further on or the
// same call would run again.
void go_on(PlayerShot& s, ScriptPos pos) { shot_script_exec(s, pos + kScriptCommandBytes); }

}  // namespace

const ShotTemplate crash_template = {kShotLive, 1, 15, 0, 2, kShotBlast, 0, 0, 0, 0, {0, 0},
                                     shot_handler_id(kShotHandlerAnimStep), shot_handler_id(kShotHandlerAnimStep), 0};

// The words are steps, not positions, and they add up to 0, so the shake leaves both planes where
// it found them. A 0 is a frame without movement, not the end.
const int16_t crash_shake_list[kShakeWords + 1] = {
    2, -4, 0, 4, 0, -4, 0, 4, 0, -4, 0, 4, 0, -2, -1, 2, 0, -2, 0, 2, 0, -2, 0, 2, 0, -2, 0, 1,
    static_cast<int16_t>(kShakeEnd),
};

uint8_t crash_damage() {
    // A count outside 1-3 takes the nearest.
    // A players_in_game outside 1-3 takes the nearest entry of the damage.
    const int players = std::clamp<int>(game_state.flow.players_in_game, 1, 3);
    // Gives 20, 17 and 14 for one, two and three players.
    return static_cast<uint8_t>(20 - 3 * (players - 1));
}

void mega_crash_check(PlayerState& p) {
    if (p.crash_count != 0 && game_state.flow.collisions_off == 0 && p.head.state == kPlayerNormal &&
        (p.pressed & kCrashButton))
        mega_crash_start(p);
}

void mega_crash_start(PlayerState& p) {
    // The records are shared by all players, so one crash at a time can run; a refused start costs
    // no crash.
    if (any_crash_live()) return;
    PlayerShot* r = crash_records();
    crash_record_start(r[0], p, kRecordOffsetY, crash_list_a());
    crash_record_start(r[1], p, -kRecordOffsetY, crash_list_b());
    ShotArea& a = game_state.shots;
    a.crash_owner_tag = shot_tag_of(p.player_index);
    // The count is two decimal digits in a byte, so 0x10 goes down to 0x09. It must not be 0 here,
    // which mega_crash_check sees to.
    if (!(cheat_is_on(kCheatEndlessCrashes) && game_state.flow.play_state != 0))
        p.crash_count = bcd_sub_byte(1, p.crash_count);
    crash_count_show(p);
    crash_flash_start();
    p.crash_pose = kCrashPose;
    p.anim_timer = 1;
    p.direction = 0;
    p.anim_step = 0;
    p.crash_timer = kCrashProtection;
    p.vx = p.vy = 0;
    vibrate_player(&p, 0, kVibrateCrash);
    sound_request(kSoundCrash);
}

int32_t crash_flash_active() { return game_state.shots.crash_flash != 0; }

void crash_flash_start() {
    ShotArea& a = game_state.shots;
    a.crash_flash_flag = -1;
    game_flags_clear(kScrollPlaneBits);
    a.crash_flash = kCrashFlashFrames;
    a.crash_shake = 0;
}

void crash_flash_step() {
    ShotArea& a = game_state.shots;
    if (a.crash_flash == 0) return;
    // From 5, four calls count down to 1 and the fifth begins the shake. The counter then stays at
    // 1 until the end mark, so crash_flash_active holds through the shake as well.
    if (a.crash_flash > 1) {
        --a.crash_flash;
        return;
    }
    game_flags_set(kScrollPlaneBits);
    a.crash_flash_flag = 0;
    // The shake ends at its end mark (a position past the list reads it too).
    const int16_t word = crash_shake_list[std::min<int>(a.crash_shake, kShakeWords)];
    if (static_cast<uint16_t>(word) == kShakeEnd) {
        a.crash_flash = 0;
        return;
    }
    ++a.crash_shake;
    const int32_t dy = static_cast<int32_t>(static_cast<uint32_t>(word) << 16);
    game_state.world.plane_a.y += dy;
    game_state.world.plane_b.y += dy;
}

void crash_blast(PlayerShot& s, ScriptPos pos) {
    ObjectArea& a = game_state.objects;
    for (int i = 0; i < kPoolBSlots; ++i) pool_b(a)[i].head.state = kObjFree;
    a.bullet_count_a = a.bullet_count_b = 0;
    missile_count = 0;
    for (GameObject& o : a.pool_a) {
        if (o.head.state != kObjActive) continue;
        if (o.flags & kBulletFlags) {
            o.head.state = kObjFree;
            continue;
        }
        // Both flags are needed to be passed over; an object with just one of them is still
        // damaged if its boxes are not empty.
        if ((o.flags & kImmuneFlags) == kImmuneFlags) continue;
        if ((o.touch_w == 0 && o.touch_h == 0) || (o.shot_w == 0 && o.shot_h == 0)) continue;
        const uint16_t old_hp = o.hp;
        o.hp = static_cast<uint16_t>(o.hp - kBlastDamage);
        o.hit_x = whole_pixels(s.x);
        o.hit_y = whole_pixels(s.y);
        // Judged by the old value because the subtraction wraps: 3 - 5 gives 65534 in 16 bits.
        // Exactly 5 hit points also means destroyed.
        if (old_hp <= kBlastDamage) {
            o.head.state = kObjDestroyed;
            o.killer = kShotBlast;
            o.hp = 0;
            score_request(kill_award(o, game_state.shots.crash_owner_tag));
        } else {
            o.head.state = kObjHit;
            o.hit_timer = 4;
        }
    }
    go_on(s, pos);
}

void crash_shift(PlayerShot& s, ScriptPos pos) {
    // The cap applies after the shift, so 200 becomes 296 but 300 becomes 384. The fraction of x
    // is kept.
    const int x = std::min(whole_pixels(s.x) + kShiftX, kShiftLimit);
    s.x = static_cast<int32_t>(static_cast<uint32_t>(x) << 16) | (s.x & 0xFFFF);
    go_on(s, pos);
}

void crash_box_on(PlayerShot& s, ScriptPos pos) {
    s.box_w = kHugeBoxW;
    s.box_h = kHugeBoxH;
    go_on(s, pos);
}

void crash_box_off(PlayerShot& s, ScriptPos pos) {
    s.box_w = s.box_h = 0;
    go_on(s, pos);
}

void crash_count_show(const PlayerState& p) {
    const int i = std::min<int>(p.player_index, 2);
    for (int plane = 0; plane < kTextPlanes; ++plane) put_digit_pair(p.crash_count, 0, crash_count_cell(i, plane));
}

}  // namespace mira2
