// Stand-ins for what pending_g-draw.h lists.
#include "games/galvo/engine/pending_g-draw.h"

#include "games/galvo/engine/objects/pools.h"

namespace galvo {

namespace pending {
}  // namespace pending

PsxPrim* stage_extra_node[2] = {nullptr, nullptr};
uint32_t scene_table2[kSceneTable2Slots];

namespace {
uint8_t airborne[2], overlay_off[2], graphics_loaded[2];
int side_of(const FighterRecord& f) { return &f == &fighters[1] ? 1 : 0; }
}  // namespace

uint8_t& fighter_airborne(const FighterRecord& f) { return airborne[side_of(f)]; }
uint8_t& fighter_overlay_off(const FighterRecord& f) { return overlay_off[side_of(f)]; }
uint8_t& fighter_graphics_loaded(const FighterRecord& f) { return graphics_loaded[side_of(f)]; }

uint8_t& object_fix_byte(const ObjectHead&) {
    static uint8_t fix = 0;
    return fix;
}

}  // namespace galvo
