#include "games/morevant/data/writer/objects/machinery_tables.h"

#include "games/morevant/data/writer/rom_writes.h"
#include "games/morevant/data/writer/rule_tables.h"

namespace morevant::writer {

namespace {

// Two lists a level after the levels' own (4 bytes each: a count and three
// values), and each level's directory entries naming them.
constexpr uint32_t kListsStart = 0xDFED, kOurLists = 4 * 4 * kListsPerLevel;

void put_list(std::vector<uint8_t>& image, uint32_t o, const uint8_t (&values)[3]) {
    rom_claim8(image, 0, kListsStart + o, 3, "machinery pick lists");
    for (uint32_t v = 0; v < 3; ++v) rom_put8(image, 0, kListsStart + o + 1 + v, values[v]);
}

}  // namespace

void put_machinery_tables(std::vector<uint8_t>& image) {
    for (uint32_t d = 0; d < 4; ++d) {
        const uint32_t delays = kOurLists + 8 * d, scripts = delays + 4;
        put_list(image, delays, kDebrisDelays);
        put_list(image, scripts, kDebrisScripts);
        const uint32_t directory = kLevelDirectories + 0xC0 * d;
        rom_put16(image, 0, directory + kDebrisDelayEntry, delays);
        rom_put16(image, 0, directory + kDebrisScriptEntry, scripts);
    }
}

}  // namespace morevant::writer
