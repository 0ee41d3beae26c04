// Stand-ins for what pending_g-draw.h lists.
#include "games/galvo/engine/pending_g-draw.h"

namespace galvo {

namespace pending {
}  // namespace pending

PsxPrim* stage_extra_node[2] = {nullptr, nullptr};
uint32_t scene_table2[kSceneTable2Slots];

uint8_t& object_fix_byte(const ObjectHead&) {
    static uint8_t fix = 0;
    return fix;
}

}  // namespace galvo
