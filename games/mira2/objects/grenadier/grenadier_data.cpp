// The grenadier's kinds and tables: the range classes of a throw, the pose
// calls' boxes, the smoke and body offsets.
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/grenadier/grenadier.h"
#include "games/mira2/objects/grenadier/grenadier_scripts.h"
#include "games/mira2/objects/soldiers/soldier_scripts.h"

namespace mira2 {

namespace {

// Both handlers start as plain animation and class B as 1; the builders below replace what
// differs.
constexpr ObjectKind kind(uint8_t layer, uint8_t flags, ScriptPos script) {
    return ObjectKind(layer, flags, kHandlerAnimStep, kHandlerAnimStep, script).class_b(1);
}

// The variants differ only in their wait script. The boxes given here last until the first pose
// call, at the start of the advance.
constexpr ObjectDescriptor legs(int v) {
    return kind(4, kObjFollowsMap, grenadier_scripts.wait[v]).attack(4).score(7).speed(8).hp(16).boxes(21, 5)
        .touch_at(-4, 0).active(troop_id(kTroopGrenadierStep)).other(troop_id(kTroopGrenadierHit));
}

// The starting script is a placeholder for both variants: the top step runs the pose script that
// grenadier_init chose.
constexpr ObjectDescriptor top() {
    return kind(3, 0x1e, grenadier_scripts.body[0][0]).active(troop_id(kTroopGrenadierTopStep));
}

// The held script lasts until grenade_release_call swaps in an arc.
constexpr ObjectDescriptor grenade() {
    return kind(2, 0x3d, grenade_scripts.held).attack(12).speed(3).touch(20, 20).class_b(kClassBBullet);
}

constexpr ObjectDescriptor debris(int i) {
    return kind(5, 0x1f, grenadier_scripts.debris[i]).speed(8).hp(10);
}

// Works on a copy, so the descriptor passed in keeps its own attack value.
constexpr ObjectDescriptor with_attack(ObjectDescriptor d) {
    d.attack = 4;
    return d;
}

// Range 0 within 64 pixels, one more a 64 pixels on, 5 from 320; out of
// reach from 352 across or 224 down.
constexpr RangeTable range_table() {
    RangeTable t{};
    for (int xc = 0; xc < 12; ++xc)
        for (int yc = 0; yc < 8; ++yc) {
            // The larger distance decides. With dx 100 and dy 40 the cells are 3 and 1, so entry
            // 25 gets class 1; dy 230 falls in cell 7 and gives 255 whatever dx is.
            const int c = (xc > yc ? xc : yc) / 2;
            t[xc * 8 + yc] = static_cast<uint8_t>(xc >= 11 || yc >= 7 ? 255 : c > 5 ? 5 : c);
        }
    return t;
}

}  // namespace

const ObjectDescriptor grenadier_kinds[2] = {legs(0), legs(1)};
const ObjectDescriptor grenadier_top_kind = top();
const ObjectDescriptor grenadier_grenade_kind = grenade();
const ObjectDescriptor grenadier_mark_kind = with_attack(kind(2, 0x1d, grenadier_scripts.mark));
const ObjectDescriptor grenadier_smoke_kind = with_attack(kind(4, 0x1d, grenadier_scripts.smoke));
const ObjectDescriptor grenadier_debris_kinds[4] = {debris(0), debris(1), debris(2), debris(3)};
const RangeTable grenadier_range_table = range_table();

// Rows go in pairs, picture set 0 and then set 1, and their order must match the ids made by
// grenadier_pose_id. Poses 3 and 4 have no row because the throw sets them directly in the work
// block.
const GrenadierPose grenadier_pose_calls[kGrenadierPoseCalls] = {
    {20, 5, 0, 0},  {20, 5, 0, 1},  {10, 8, 1, 0}, {10, 8, 1, 1}, {10, 24, 2, 0}, {10, 16, 2, 1}, {10, 8, 5, 0},
    {10, 8, 5, 1},  {20, 5, 6, 0},  {20, 5, 6, 1}, {10, 8, 7, 0}, {10, 8, 7, 1}, {20, 5, 8, 0},  {20, 5, 8, 1},
};

// Indexed by pose first, unlike the body table below. The second column lies 4 pixels further down
// than the first.
const GrenadierOffset grenadier_smoke_offsets[kGrenadierPoses][2] = {
    {{12, -4}, {12, 0}},  {{10, -10}, {10, -6}}, {{8, -20}, {8, -16}}, {{8, -18}, {8, -14}}, {{10, -16}, {10, -12}},
    {{10, -10}, {10, -6}}, {{12, -4}, {12, 0}},   {{10, -10}, {10, -6}}, {{12, -4}, {12, 0}},
};
// The y values equal those of the smoke table for the same pose and variant, so a puff starts
// level with the body's position, 8 to 12 pixels to its right.
const GrenadierOffset grenadier_body_offsets[2][kGrenadierPoses] = {
    {{0, -4}, {0, -10}, {0, -20}, {0, -18}, {0, -16}, {0, -10}, {0, -4}, {0, -10}, {0, -4}},
    {{0, 0}, {0, -6}, {0, -16}, {0, -14}, {0, -12}, {0, -6}, {0, 0}, {0, -6}, {0, 0}},
};

}  // namespace mira2
