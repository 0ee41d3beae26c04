// MOREVANT's stage object lists: the input is ROM bank 04 from $8000 on (the
// stages' list offsets, the lists: a count byte and entries of type,
// parameter, x and y, in any order, with keys past column 255), then the
// column steps and a camera path (signed steps of layer 1's scroll x). The
// index build, the start and one scroll step a frame write only the
// placement's cells, the entry states, the type counts and the object slots
// they take from the general free list; the free list and the slots 19-49 in
// use always make 31.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/require.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/objects/object_placement.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"

namespace {

using namespace morevant;

constexpr size_t kListBytes = 0x0C00;

int free_entries() {
    const uint8_t top = cells::b(kFreeSlotsTop);
    return (top & 0x80) != 0 ? 0 : top / 2 + 1;
}
int live() {
    int n = 0;
    for (int k = 19; k <= 49; ++k) n += obj::at(obj::slot(k), obj::kState) != 0 ? 1 : 0;
    return n;
}
bool allowed(uint32_t a) {
    return (a >= 0x1B9A && a < 0x1EA2) || (a >= 0x1A9A && a < 0x1B9B) || (a >= obj::slot(19) && a < obj::slot(50)) ||
           (a >= kFreeSlots && a < kFreeSlots + 64) || a == kFreeSlotsTop || a == kScrollAxis || a == kScrollAxis + 1 ||
           a == kListFirstEntry || a == kListFirstEntry + 1 || a == 0x15DD || a == 0x15DE;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    machine_state_attach(true);
    std::memset(cells::bank7e(), 0, kWramBankBytes);
    for (uint8_t bank : {4, 5}) std::memset(emu_at(paged_offset(bank, 0x8000, 0), 0x8000), 0, 0x8000);
    size_t at = 0;
    for (size_t i = 0; i < kListBytes && at < size; ++i) *emu_at(paged_offset(4, 0x8000, static_cast<uint32_t>(i))) = data[at++];
    for (uint32_t i = 0; i < 8 && at < size; ++i) *emu_at(paged_offset(4, kStepPositions, i)) = data[at++];
    cells::b(0x028D) = at < size ? data[at++] % 20 : 0;
    xr_init_object_slots();
    std::vector<uint8_t> before(cells::bank7e(), cells::bank7e() + kWramBankBytes);
    xr_obj_list_start();
    require(free_entries() + live() == 31, "the start lost a slot");
    for (; at < size; ++at) {
        cells::set_w(0x15DD, cells::w(0x15DD) + static_cast<int8_t>(data[at]) * 4);
        xr_obj_list_scroll();
        require(free_entries() + live() == 31, "a step lost a slot");
    }
    const uint8_t* ram = cells::bank7e();
    for (uint32_t a = 0; a < kWramBankBytes; ++a)
        if (ram[a] != before[a]) require(allowed(a), "placement wrote outside its cells");
    return 0;
}
