// What the list-D stage objects share: the work-RAM cells they read and
// write, field access on the object being run, random draws, the number of
// active players, calls of the framework's routines with A0 kept, and the
// spawn of a new slot from one of the allocators.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/object_handle.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/objects/random_draw.h"

namespace tallowmere {

// Cells outside the A5 area, in the memory image's free space between the
// spare sprite tables and the stage-timer record.
constexpr uint32_t kImageAmbusherTable = 0x5FF00;  // 4 longs: the wave controller's ambushers
constexpr uint32_t kImageMessageEnded = 0x5FF10;   // word: a message window of message 4 or 6 ended
inline uint32_t ambusher_entry(int i) { return image_address(kImageAmbusherTable + 4u * static_cast<uint32_t>(i)); }
inline uint32_t message_ended_word() { return image_address(kImageMessageEnded); }

// The object being run (A0 on entry). Field access, `call`, `sound`,
// `anim_set` and `anim_step` come from `ObjectFields`.
class StageObject : public ObjectFields<StageObject> {
public:
    explicit StageObject(uint32_t o) : o_(o) {}
    uint32_t address() const { return o_; }
    uint32_t at() const { return o_; }
    // The signal byte +49 and the whole signal word +48.
    uint8_t signal_byte() const { return b(49); }
    uint16_t signal() const { return w(obj::anim_signal); }
    void free_own_half() const;  // obj_free_d
    void free_low() const;       // obj_free_d_low

private:
    uint32_t o_;
};

// The number of active players: `active_players` (player_records.h).
int16_t camera_x();
int16_t camera_y();
// Takes a slot from `first`, else from `second` (may be null): the slot, or 0
// when neither had one. A0 and every register but A1 and the flags are kept.
uint32_t slot_take(M68kRoutine first, M68kRoutine second);
// Integer position words of any slot.
void slot_place(uint32_t o, int16_t x, int16_t y, int16_t z);
// True when [address, address + bytes) can be read (a script pointer a
// damaged slot holds is not followed).
bool readable(uint32_t address, uint32_t bytes);
// True when `pointer` names an active object of type `type` in the image.
bool names_active(uint32_t pointer, uint16_t type);

}  // namespace tallowmere
