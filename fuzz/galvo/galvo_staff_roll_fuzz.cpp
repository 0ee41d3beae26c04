// GALVO's staff-roll script from the input, run frame by frame until the
// roll ends (or a frame budget runs out). What must hold: the roll reads no
// byte past the script (the position never passes its size), every entry it
// owns is one of 31-399 and visible, entries 0-30 stay as they were, and a
// script runs out (its end mark or its end) within one command for each byte
// and each 24 frames.
#include <cstdint>
#include <cstring>
#include <vector>

#include "games/galvo/engine/battle/ending/ending.h"
#include "games/galvo/engine/text/text_layer.h"
#include "fuzz/support/require.h"

namespace {

using namespace galvo;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly the input's size, so that a read past it is caught.
    std::vector<uint8_t> script(data, data + size);
    for (TextEntry& e : text_entries) e = TextEntry{};
    for (int i = 0; i < kRollFirstEntry; ++i) text_entries[i].code = uint16_t(i + 1);
    ending_text_reset();
    staff_roll.script = nullptr;
    staff_roll_step();  // the set-up takes our script
    staff_roll_script_set(script.empty() ? nullptr : script.data(), script.size());
    const long budget = long(size + 2) * 24 + 4;
    long frame = 0;
    for (; frame < budget && !text_roll_done; ++frame) {
        staff_roll_step();
        require(staff_roll.at <= staff_roll.size, "the position passed the script's end");
        for (int i = 0; i < kTextEntries; ++i) {
            if (!staff_roll.used[i]) continue;
            require(i >= kRollFirstEntry, "the roll took an entry of the flow's");
            require(text_entries[i].page != 0, "an entry of the roll's is hidden");
            require(text_entries[i].y >= kRollHideRow - 1, "an entry rose past its row without being freed");
        }
    }
    require(text_roll_done == 1, "the roll did not end");
    for (int i = 0; i < kRollFirstEntry; ++i) require(text_entries[i].code == uint16_t(i + 1) && text_entries[i].page == 0, "an entry of the flow's changed");
    staff_roll.script = nullptr;
    return 0;
}
