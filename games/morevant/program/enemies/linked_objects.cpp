/*
 * Shares a position between the parts of an assembly and sets up new parts in a chain. There is
 * one published position, so a later publisher replaces it, and a part that takes it before its
 * carrier publishes gets the older one.
 */
#include "games/morevant/program/enemies/linked_objects.h"

#include "games/morevant/program/enemies/enemy_steps.h"

namespace morevant {

namespace {

constexpr uint32_t kPositionBytes = 6;

void start_linked(uint32_t s) {
    obj::at(s, obj::kType) = *reg_a.b;
    obj::at(s, obj::kState) = kObjFirstStart;
    obj::at(s, obj::kParameter) = obj::f(obj::kParameter);
}

}  // namespace

void xr_obj_publish_position() {
    for (uint32_t i = 0; i < kPositionBytes; ++i) cells::b(kPublishedPosition + i) = obj::f(obj::kPosX + i);
}

void xr_obj_take_published_position() {
    for (uint32_t i = 0; i < kPositionBytes; ++i) obj::f(obj::kPosX + i) = cells::b(kPublishedPosition + i);
}

void xr_obj_copy_linked_position() {
    const uint32_t link = obj::w(0x2D);
    obj::set_w(obj::kX, obj::at_w(link, obj::kX));
    obj::set_w(obj::kY, obj::at_w(link, obj::kY));
}

// Y counts from the previous entry here, but from the next entry in the back variant. For a slot
// listed at $13F5, this one needs Y = 2 and the other Y = 6; both then link $13F3 and $13F7.
void xr_init_linked_object() {
    const uint32_t s = *reg_x.w, y = *reg_y.w;
    start_linked(s);
    obj::at(s, obj::kHitCode) = obj::f(obj::kHitCode);
    obj::set_at_w(s, 0x2F, cells::w(enemy::kFreeListBase + y));
    obj::set_at_w(s, 0x2D, cells::w(enemy::kFreeListBase + 4 + y));
}

void xr_init_linked_object_back() {
    const uint32_t s = *reg_x.w, y = *reg_y.w;
    start_linked(s);
    obj::set_at_w(s, 0x2F, cells::w(enemy::kFreeListBase - 4 + y));
    const uint16_t next = cells::w(enemy::kFreeListBase + y);
    obj::set_at_w(s, 0x2D, next);
    *reg_a.w = next & 0xFF;
}

}  // namespace morevant
