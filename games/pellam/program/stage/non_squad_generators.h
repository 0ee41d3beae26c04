// The four generators that send no ordinary squads: group A kept topped up
// (a first wave of twelve, then one member whenever a sprite slot is free),
// the wall turrets of group I mounted on the walls in view while the scroll
// is held, the three large enemies, and the items put into play after a
// fixed time. The generator pass (stage_script.h) runs them; the stage
// script switches them on and off.
#pragma once
#include <cstdint>

namespace pellam {

// Generator record fields of these four.
namespace gen {
constexpr int kMembersLeft = 8;  // gen_a: members left in the formation
constexpr int kFormation = 20;   // reference: gen_a's next formation entry
constexpr int kSlotMap = 6;      // gen_i: a ground-object index per 32-line band, 0xFF none
constexpr int kSlotBands = 6;    // bands 0..5 are mounted
constexpr int kLargeLeft = 6;    // gen_large: large enemies still to bring in (3, 2, 1)
constexpr int kLargeNext = 16;   // reference: gen_large's next large-enemy record
constexpr int kItemCount = 12;   // gen_items: 16-bit countdown; sequence 0 counts +13 alone
}  // namespace gen

void tr_gen_a();
void tr_gen_i();
void tr_gen_large();
void tr_gen_items();

// The large-enemy heights by gen_large +6 (the first is never used).
extern const uint8_t large_y[4];

// Places a large enemy into the free record in x: at the right edge, at the
// height and in the column of gen_large +6, of the kind of its parameter;
// then its start.
void tr_large_place();

}  // namespace pellam
