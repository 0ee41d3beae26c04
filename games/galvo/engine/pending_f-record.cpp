#include "games/galvo/engine/pending_f-record.h"

#include "console/kernel/memory.h"

namespace galvo {

uint8_t scripted_scene;
uint8_t run_complete;
uint8_t fighters_frozen;
int16_t overlap_x;

namespace pending {
void (*fighter_routine_hook)(int which);
}  // namespace pending

namespace {
void hook(int which) {
    if (pending::fighter_routine_hook) pending::fighter_routine_hook(which);
}

// A plain box: x offset (for facing 0), y offset, half width, half height.
const int8_t* push_box(const FighterRecord* f) {
    const uint8_t index = reinterpret_cast<const uint8_t*>(f->anim.get())[13];
    return console::Ref32<const int8_t>::from_raw(f->box_tables[5]).get() + 4 * index;
}

int32_t centre_x(const FighterRecord* f, const int8_t* box) {
    return f->facing == 1 ? f->x_px() - box[0] : f->x_px() + box[0];
}
}  // namespace

void fighter_routine_pad() { hook(0); }
void fighter_routine_cpu() { hook(1); }
void fighter_clamp_to_screen() { hook(2); }

int32_t push_box_test(const FighterRecord* a, const FighterRecord* b) {
    const int8_t* ba = push_box(a);
    const int8_t* bb = push_box(b);
    const int32_t w = ba[2] + bb[2];
    const int32_t d = centre_x(a, ba) - centre_x(b, bb);
    if (uint16_t(w + d) > uint32_t(2 * w)) return 0;
    const int32_t h = ba[3] + bb[3];
    const int32_t e = (a->y_px() + ba[1]) - (b->y_px() + bb[1]);
    if (e < -h || e > h) return 0;
    overlap_x = int16_t(d < 0 ? w + d : d - w);
    return 1;
}

int16_t obstacle_gap(const EffectObject* obstacle, uint8_t side) {
    const uint8_t* p = obstacle->battle + 2 * side;
    return int16_t(p[0] | p[1] << 8);
}

}  // namespace galvo
