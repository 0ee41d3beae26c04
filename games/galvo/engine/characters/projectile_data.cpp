#include "games/galvo/engine/characters/projectile_data.h"

#include "games/galvo/engine/characters/projectile_table.h"

namespace galvo {

namespace {

constexpr ProjectileKind kKinds[kProjectileTypes] = {
    {80, 56, {3, 4, 5}, 0, 4},   // 0, character 0
    {56, 40, {3, 4, 5}, 0, 5},   // 1, character 7
    {72, 30, {0, 0, 0}, 1, -1},  // 2, character 7, attached
    {64, 50, {3, 4, 5}, 0, 4},   // 3, character 3
    {104, 78, {3, 5, 7}, 0, 5},  // 4, character 9
    {80, 56, {3, 4, 5}, 0, 4},   // 5, character 4
    {40, 56, {3, 4, 5}, 0, 4},   // 6, character 5
};

// Entry 0 toward larger x, entry 1 toward smaller x, by type and strength.
struct MotionPair {
    MotionStep entries[2];
};
constexpr MotionPair pair(int pixels) { return {{{int16_t(pixels * 256), 0}, {int16_t(-pixels * 256), 0}}}; }
constexpr MotionPair kMotion[kProjectileTypes][3] = {
    {pair(3), pair(4), pair(5)}, {pair(3), pair(4), pair(5)}, {pair(0), pair(0), pair(0)},
    {pair(3), pair(4), pair(5)}, {pair(3), pair(5), pair(7)}, {pair(3), pair(4), pair(5)},
    {pair(3), pair(4), pair(5)},
};

// Our boxes. A projectile has no body boxes: table 4 holds its attack box
// (12-byte entries: x, y, half width, half height, attribute, id, hit sound,
// level, strength, damage rows high and low, hit type) and table 5 its push
// box (signed bytes x, y, half width, half height), by which two projectiles
// meet. Entry 0 of each table is no box. A small ball, a larger one for the
// strong throws of type 6, and type 2's tall column.
struct AttackTable {
    uint8_t entries[2][12];
};
struct PushTable {
    int8_t boxes[2][4];
};
constexpr AttackTable attack_table(uint8_t half, uint8_t sound, uint8_t strength) {
    return {{{}, {0, 0, half, half, 0, 1, sound, 3, strength, 0, 0, 0}}};
}
struct TypeBoxes {
    AttackTable attack;
    PushTable push;
};
constexpr TypeBoxes kBall = {attack_table(12, 41, 1), {{{0, 0, 0, 0}, {0, 0, 12, 12}}}};
constexpr TypeBoxes kBigBall = {attack_table(18, 42, 2), {{{0, 0, 0, 0}, {0, 0, 18, 18}}}};
constexpr TypeBoxes kColumn = {attack_table(10, 42, 2), {{{0, 0, 0, 0}, {0, 20, 10, 30}}}};

BoxSet box_set(const TypeBoxes& b) {
    BoxSet s{};
    s.tables[4] = console::Ref32<const AttackTable>(&b.attack).raw();
    s.tables[5] = console::Ref32<const PushTable>(&b.push).raw();
    return s;
}
struct BoxSets {
    BoxSet ball, big_ball, column;
};
const BoxSets& box_sets() {
    static const BoxSets sets = {box_set(kBall), box_set(kBigBall), box_set(kColumn)};
    return sets;
}

// Our attack records, in a fighter frame's layout for the hit resolution:
// bytes 8 to 10 (body boxes) and 11 (weak spot) name none, byte 12 the attack
// box and byte 13 the push box, entry 1 of their tables.
struct AttackRecord {
    uint8_t bytes[kProjectileAttackBytes];
};
constexpr AttackRecord kAttack = [] {
    AttackRecord r{};
    r.bytes[12] = 1;
    r.bytes[13] = 1;
    return r;
}();

// Type 2 sits 72 pixels behind its owner, 30 up; the owner's frames with
// event codes 1 to 4 carry it higher.
struct AttachTable {
    AttachPoint points[256];
};
constexpr AttachTable make_attach() {
    AttachTable t{};
    for (int i = 0; i < 256; ++i) t.points[i] = {72, 30};
    for (int i = 1; i <= 4; ++i) t.points[i] = {72 - 4 * i, 30 + 8 * i};
    return t;
}
constexpr AttachTable kAttach = make_attach();

constexpr ItemPoint kItems[kItemPoints] = {
    {0, 0, 0}, {-6, 60, 900}, {-8, 58, 901}, {-4, 62, 902}, {-10, 40, 903}, {-6, 30, 904}, {0, 64, 905}, {4, 56, 906},
};

constexpr AnimFrameLinked kKnockedItem[2] = {
    {6, 0, 910, {0, 0}, {}},
    {6, 0, 911, {0, 0}, {}},
};
const AnimFrameLinked* knocked_frames() {
    static AnimFrameLinked frames[2] = {kKnockedItem[0], kKnockedItem[1]};
    frames[0].next = &frames[1];
    frames[1].next = &frames[0];
    return frames;
}

uint8_t clamp_strength(uint8_t strength) { return strength > 2 ? 2 : strength; }
uint8_t clamp_type(uint8_t type) { return type < kProjectileTypes ? type : 0; }

}  // namespace

const ProjectileKind& projectile_kind(uint8_t type) { return kKinds[clamp_type(type)]; }

const MotionStep* projectile_motion(uint8_t type, uint8_t strength) {
    return kMotion[clamp_type(type)][clamp_strength(strength)].entries;
}

const BoxSet* projectile_box_set(uint8_t type, uint8_t strength) {
    const BoxSets& s = box_sets();
    if (type == 2) return &s.column;
    if (type == 6) return clamp_strength(strength) == 0 ? &s.ball : &s.big_ball;
    return &s.ball;
}

const uint8_t* projectile_attack_record(uint8_t) { return kAttack.bytes; }

const AttachPoint& projectile2_attach_point(uint8_t event_code) { return kAttach.points[event_code]; }

const ItemPoint* item_point(uint8_t index) {
    if (index == 0 || index >= kItemPoints) return nullptr;
    return &kItems[index];
}

const AnimFrameLinked* knocked_item_anim() { return knocked_frames(); }

}  // namespace galvo
