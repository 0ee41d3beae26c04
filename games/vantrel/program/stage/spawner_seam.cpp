// Placeholders of the stage script and the wave spawner until they are built:
// the limits and flags, and the sprite-entry allocator (which the enemy fire
// needs as it is).
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/stage/spawner.h"

namespace vantrel {

uint8_t max_live_shots = 0;
uint8_t stream_count = 0;
uint8_t stream_target = 0;
uint8_t stream_pending = 0;
uint8_t formation_type = 0;
uint8_t bonus_plane_request = 0;
uint8_t extra_life_shown = 0;
uint8_t large_bomber_mark = 0;
uint8_t group_gone = 0;
uint8_t squadron_members = 0;

namespace {
int take_first_free(int first, int last, uint8_t* entry) {
    for (int e = first; e <= last; ++e) {
        if ((sprite_slot_used[e] & 0x80) == 0) {
            sprite_slot_used[e] |= 0x80;
            *entry = static_cast<uint8_t>(e);
            return 0;
        }
    }
    return 1;
}
}  // namespace

int sprite_slot_alloc(int range, uint8_t* entry) {
    if (range == 1 && take_first_free(24, 25, entry) == 0) return 0;
    if (range == 2 && take_first_free(16, 17, entry) == 0) return 0;
    return take_first_free(4, 15, entry);
}

}  // namespace vantrel
