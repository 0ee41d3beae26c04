// item_pickup and the effect table's routines but boarding (boarding.cpp).
#include <iterator>

#include "games/mira2/framework/flow/flow_texts.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/common/work_area.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/item_boxes/item_boxes.h"
#include "games/mira2/objects/items/items.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "shell/platform/game_interface.h"
#include "shell/save/system_data.h"

namespace mira2 {

namespace {

using Effect = int (*)(int, GameObject&, PlayerState&);

// By kind - 1.
constexpr Effect kEffects[kItemKinds] = {
    item_max_health, item_health,    item_shield,     item_score_14,   item_score_10,   item_score_7,
    item_score_8,    item_weapon_0,  item_weapon_1,   item_weapon_2,   item_weapon_3,   item_crash_0,
    item_crash_1,    board_vehicle_a, board_vehicle_b, board_carrier,  board_carrier_b, board_vehicle_c,
    board_carrier_b, board_carrier_b, board_vehicle_d, item_score_12,  item_weapon_level,
};

constexpr uint8_t kScorePictureFlags = kObjFollowsMap | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;

// The player bits of a score award: 0, 64, 128 for players 1-3.
uint8_t award_bits(int number) { return static_cast<uint8_t>(((number - 1) & 3) << 6); }

// The sum is made in int, so it can pass 255 without wrapping before the cap is applied. With
// health 40 and max_health 48, an amount of 20 gives 60 and is stored as 48.
void heal(PlayerState& p, int amount) {
    const int h = p.health + amount;
    p.health = static_cast<uint8_t>(h > p.max_health ? p.max_health : h);
}

// The common ending of the kinds that are used up: the 1 travels back through item_pickup and
// tells its caller to free the object. item_score plays the same sound itself because it has to
// return 0.
int picked(PlayerState&) {
    sound_request(kItemSound);
    return 1;
}

int weapon(PlayerState& p, uint8_t type) {
    p.weapon_type = type;
    return picked(p);
}

// The new kind replaces the old one for the whole stock, since there is one crash_kind beside one
// count. The count is packed BCD, so 0x09 is followed by 0x10, and a bcd_add_byte result of 0 is
// taken as running past 99 and pins the count at 0x99.
int crash(PlayerState& p, uint8_t kind) {
    p.crash_kind = kind;
    // With the cheat on during a stage the count is set, not raised, so it stays at 3 however many
    // items are taken and reaches neither threshold below.
    if (cheat_is_on(kCheatIdCrashStock) != 0 && game_state.flow.play_state != 0)
        p.crash_count = kCrashCheatCount;
    else if (bcd_add_byte(1, &p.crash_count) == 0)
        p.crash_count = 0x99;
    // The limits are BCD too: 0x10 means ten. The higher one must be tested first, as a count of
    // ten or more also passes the test for five. The hook runs on each pick-up at or over a limit,
    // not just on the one that reaches it.
    if (p.crash_count >= 0x10)
        game_event_hook(1, 1);
    else if (p.crash_count >= 0x05)
        game_event_hook(0, 1);
    // The panel is redrawn here, icon first and then the digits in each text plane, so a change to
    // crash_kind or crash_count made elsewhere needs its own redraw.
    const int index = p.player_index % 3;
    text_print(crash_icon_item(kind, index));
    for (int plane = 0; plane < kTextPlanes; ++plane) put_digit_pair(p.crash_count, 0, crash_count_cell(index, plane));
    return picked(p);
}

}  // namespace

int item_pickup(int number, GameObject& object, PlayerState& player) {
    // The record is finished whatever the kind does (a tag of 0 names no record).
    if (object.spawn_tag != 0) game_state.objects.spawn_table[object.spawn_tag][1] = kSpawnFinished;
    const int kind = object.is_item;
    // A kind outside 1-23 does nothing.
    if (kind < 1 || kind > kItemKinds) return 0;
    // Kinds count from 1 and the table from 0, so kind 2 runs entry 1, item_health. The range test
    // above is what keeps this index inside the table.
    return kEffects[kind - 1](number, object, player);
}

int item_max_health(int, GameObject&, PlayerState& p) {
    // The test is for equality, so the cap relies on max_health moving in steps of 4 that land on
    // 48: 44 becomes 48 and then stays. The maximum is raised before the heal so that a full
    // player gains too: 40 of 40 becomes 44 of 44.
    if (p.max_health != kMaxHealthCap) p.max_health = static_cast<uint8_t>(p.max_health + 4);
    heal(p, 4);
    return picked(p);
}

int item_health(int, GameObject&, PlayerState& p) {
    heal(p, 20);
    return picked(p);
}

int item_shield(int, GameObject&, PlayerState& p) {
    // The shield is refilled to 3 and not added to, so a second item on a full shield gains
    // nothing but is still used up.
    p.shield = 3;
    return picked(p);
}

// The object is not freed but turned into its own score picture, hence the 0 returned. The award
// kind shares a byte-sized code with the player bits and must stay below 64: kind 14 for player 2
// is 14 | 64 = 78. The object must carry item box work, because the picture's script is read from
// there.
int item_score(int award_kind, int number, GameObject& o, PlayerState& p) {
    score_request(award_kind | award_bits(number));
    heal(p, 3);
    o.flags = kScorePictureFlags;
    // Clearing the kind and the touch box keeps the picture from being picked up again:
    // item_pickup does nothing for kind 0.
    o.is_item = 0;
    o.touch_w = o.touch_h = 0;
    o.layer = 0;
    o.anim_timer = 1;
    o.script = box_work(o).score_script;
    o.handler_active = kHandlerAnimStep;
    sound_request(kItemSound);
    return 0;
}

int item_score_14(int n, GameObject& o, PlayerState& p) { return item_score(14, n, o, p); }
int item_score_10(int n, GameObject& o, PlayerState& p) { return item_score(10, n, o, p); }
int item_score_7(int n, GameObject& o, PlayerState& p) { return item_score(7, n, o, p); }
int item_score_8(int n, GameObject& o, PlayerState& p) { return item_score(8, n, o, p); }
int item_score_12(int n, GameObject& o, PlayerState& p) { return item_score(12, n, o, p); }

int item_weapon_0(int, GameObject&, PlayerState& p) { return weapon(p, 0); }
int item_weapon_1(int, GameObject&, PlayerState& p) {
    p.flame_on = 0;
    return weapon(p, 1);
}
int item_weapon_2(int, GameObject&, PlayerState& p) { return weapon(p, 2); }
int item_weapon_3(int, GameObject&, PlayerState& p) { return weapon(p, 3); }

int item_crash_0(int, GameObject&, PlayerState& p) { return crash(p, 0); }
int item_crash_1(int, GameObject&, PlayerState& p) { return crash(p, 1); }

int item_weapon_level(int, GameObject&, PlayerState& p) {
    // The level stops at 9, but the item is used up and sounds even then.
    if (p.weapon_level != 9) ++p.weapon_level;
    return picked(p);
}

// Our crash icons, one a kind, before each player's count in the panel.
const uint8_t* crash_icon_item(int kind, int player_index) { return item_crash_icon[kind & 1][player_index % 3]; }

TextCursor crash_count_cell(int player_index, int plane) {
    const CellPlace place = place_crash_count[player_index % 3];
    return text_cell_address(place.column, place.row, plane);
}

}  // namespace mira2
