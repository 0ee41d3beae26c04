/*
 * Finds an object's boxes through its frame bytes and tests pairs of them for overlap, on x first
 * and then on y. All tests end in box_test, which leaves centres and overlaps in shared globals,
 * so a caller must read or copy them before the next test. hurt_test builds on this: it tries up
 * to three body boxes, keeps the deepest, and then tries the weak spot without disturbing the
 * result.
 */
#include "games/galvo/engine/hits/box_tests.h"

#include "games/galvo/engine/characters/projectile_fields.h"

namespace galvo {

BoxPoint box_a_centre, box_b_centre;
int16_t overlap_x, overlap_y;
BoxPoint body_centres[3];
int16_t body_depths[3];
uint8_t hit_box;
uint8_t weak_spot_hit;

namespace {

// The record whose box bytes name an object's boxes: its current frame, or a
// projectile's attack record (the projectile pool's class 4; a projectile's
// table-format frames are 8 bytes and carry no box bytes).
constexpr uint8_t kProjectileClass = 4;
const uint8_t* frame_of(const ObjectHead* obj) {
    if (obj->draw_class == kProjectileClass)
        return projectile_fields(static_cast<const EffectObject*>(obj)).attack_data.get();
    return obj->anim.get();
}

// Entry `index` of box table `table` of the object (entry size `size`).
const uint8_t* box_entry(const ObjectHead* obj, int table, uint8_t index, int size) {
    if (index == 0) return nullptr;
    const uint8_t* base = console::Ref32<const uint8_t>::from_raw(obj->box_tables[table]).get();
    return base == nullptr ? nullptr : base + size * index;
}

// With x 100 and offset 20 the centre is 120 for facing 0 and 80 for facing 1.
int32_t mirrored(const ObjectHead* obj, int32_t offset) {
    return obj->facing == 1 ? obj->x_px() - offset : obj->x_px() + offset;
}

// One axis: no overlap unless -w <= d <= w; the signed overlap otherwise.
bool axis(int32_t d, int32_t w, int16_t* overlap) {
    // One unsigned compare checks both ends, as a negative sum wraps to a large value. With w 10,
    // d -4 gives overlap 6, d 4 gives -6, and d -11 wraps to 65535 and is refused. Boxes that just
    // touch (d 10) count as met, with overlap 0.
    if (uint16_t(w + d) > uint16_t(2 * w)) return false;
    *overlap = int16_t(d < 0 ? w + d : d - w);
    return true;
}

}  // namespace

const uint8_t* attack_box_of(const ObjectHead* obj) {
    const uint8_t* frame = frame_of(obj);
    if (frame == nullptr) return nullptr;
    return box_entry(obj, 4, frame[kAttackBoxByte], kAttackBoxSize);
}

const uint8_t* attack_box_in(const ObjectHead* obj, const uint8_t* frame) {
    return frame == nullptr ? nullptr : box_entry(obj, 4, frame[kAttackBoxByte], kAttackBoxSize);
}

const int8_t* plain_box_of(const ObjectHead* obj, int frame_byte) {
    const uint8_t* frame = frame_of(obj);
    if (frame == nullptr) return nullptr;
    // Bytes 8 to 11 give tables 0 to 3 and byte 13 table 5. Byte 12 must not be passed here, since
    // the entries of table 4 are 12 bytes long, not 4.
    const int table = frame_byte - kBodyBoxByte;
    return reinterpret_cast<const int8_t*>(box_entry(obj, table, frame[frame_byte], 4));
}

// A box is centre x, centre y, half width, half height, so the half sizes add up to the reach on
// each axis. When x meets and y does not, overlap_x has already changed while the centres still
// belong to an earlier test.
int32_t box_test(const ObjectHead* a_obj, const int8_t* a, int32_t a_offset, const ObjectHead* b_obj,
                 const int8_t* b) {
    const int32_t ax = mirrored(a_obj, a_offset);
    const int32_t bx = mirrored(b_obj, b[0]);
    if (!axis(ax - bx, a[2] + b[2], &overlap_x)) return 0;
    const int32_t ay = a_obj->y_px() + a[1];
    const int32_t by = b_obj->y_px() + b[1];
    if (!axis(ay - by, a[3] + b[3], &overlap_y)) return 0;
    box_a_centre = {int16_t(ax), int16_t(ay)};
    box_b_centre = {int16_t(bx), int16_t(by)};
    return 1;
}

int32_t attack_box_test(const ObjectHead* attacker, const uint8_t* attack, const ObjectHead* defender,
                        const int8_t* body) {
    const auto* a = reinterpret_cast<const int8_t*>(attack);
    // A byte of 200 reads as -56 and gives offset -200, further than the signed byte a[0] can
    // reach.
    const int32_t offset = a[5] < 0 ? -int32_t(attack[5]) : a[0];
    return box_test(attacker, a, offset, defender, body);
}

int32_t push_box_test(const ObjectHead* a, const ObjectHead* b) {
    const int8_t* pa = plain_box_of(a, kPushBoxByte);
    const int8_t* pb = plain_box_of(b, kPushBoxByte);
    if (pa == nullptr || pb == nullptr) return 0;
    return box_test(a, pa, pa[0], b, pb);
}

int32_t hurt_test(const ObjectHead* attacker, const ObjectHead* defender, const uint8_t* attack) {
    weak_spot_hit = 0;
    // Tells which entries of body_depths are fresh; the others still hold values from earlier
    // calls and must not be compared.
    bool met[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
        const int8_t* body = plain_box_of(defender, kBodyBoxByte + i);
        if (body == nullptr || !attack_box_test(attacker, attack, defender, body)) continue;
        met[i] = true;
        // Copied at once, because the next body box that meets overwrites box_b_centre.
        body_centres[i] = box_b_centre;
        body_depths[i] = int16_t(overlap_y < 0 ? -overlap_y : overlap_y);
    }
    // The deeper of two boxes; on equal depth the lower index.
    auto deeper = [](int i, int j) { return body_depths[j] > body_depths[i] ? j : i; };
    int chosen;
    const int count = int(met[0]) + int(met[1]) + int(met[2]);
    if (count == 0) return 0;
    if (count == 1) {
        chosen = met[0] ? 0 : met[1] ? 1 : 2;
    } else if (count == 2) {
        chosen = !met[0] ? deeper(1, 2) : !met[1] ? deeper(0, 2) : deeper(0, 1);
    } else {
        // With three met, a tie between boxes 0 and 1 goes to 1: depths 6, 6, 4 choose box 1,
        // whereas boxes 0 and 1 met alone at 6 and 6 choose box 0.
        chosen = body_depths[1] < body_depths[0] ? deeper(0, 2) : deeper(1, 2);
    }
    hit_box = uint8_t(chosen);
    box_b_centre = body_centres[chosen];
    const int8_t* weak = plain_box_of(defender, kWeakSpotByte);
    // The weak spot is tried after a body box has been hit, so it cannot make a hit by itself. Its
    // test writes the shared globals, which are put back so that callers see the body hit.
    if (weak != nullptr) {
        const BoxPoint keep_a = box_a_centre, keep_b = box_b_centre;
        const int16_t keep_x = overlap_x, keep_y = overlap_y;
        if (attack_box_test(attacker, attack, defender, weak)) weak_spot_hit = 1;
        box_a_centre = keep_a, box_b_centre = keep_b, overlap_x = keep_x, overlap_y = keep_y;
    }
    return 1;
}

}  // namespace galvo
