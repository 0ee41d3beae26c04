// What a stage's enemies count and hand out, read from work RAM at one
// moment: the generators' counts (the segmented flyers $1AD7, the flapping
// flyers $1B12, the swoopers and shooters $1AF8, the edge flyers $1EBE, the
// surface lurkers and formations $1AEF, the hoppers $1B2E, the edge-flyer
// spawners $1B13), the live count of every object type ($1A9A + type), the
// free-slot lists (the general list's slots and top $1443, group A's slots
// and top $1445, group B's count $1447) and the objects alive in slots
// 19-49.
//
// `family_count_faults` compares a reading taken at a stage's start with
// one taken once the stage is done, both with no member of the counted
// populations alive (`population_alive`): the generators' counts are the
// same; the count of every type the stage's list places is the same but for
// the objects of that type alive (the placement counts each one up, its
// release down); every slot of 19-49 is free or alive, the same slots as at
// the start, the list's top naming as many; and group A's list and group B's
// count are the same (type 105's count takes in the lobbed shots, which are
// of the lobber's type). One placed type is left out: type 58, whose cell
// is the swarm-over counter ($1AD4, raised for good by every swarm spawner
// that ends outside stage 1).
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "games/morevant/data/writer/stage_maps.h"

namespace morevant::test {

constexpr uint32_t kGeneratorCounts[] = {0x1AD7, 0x1B12, 0x1AF8, 0x1EBE, 0x1AEF, 0x1B2E, 0x1B13};
constexpr uint32_t kTypeCounts = 0x1A9A, kTypes = 198;
constexpr uint32_t kGeneralList = 0x13F1, kGeneralTop = 0x1443, kGroupAList = 0x142F, kGroupATop = 0x1445,
                   kGroupBCount = 0x1447;
constexpr uint32_t kGeneralSlotFirst = 0x043C + 19 * 0x41, kSlotBytes = 0x41;
constexpr uint8_t kSwarmOverCellType = 58;

struct FamilyCounts {
    std::vector<uint8_t> generators;
    std::vector<uint8_t> types;
    std::vector<int> alive;  // by type, in slots 19-49
    std::set<uint16_t> general, group_a, in_use;
    uint8_t general_top = 0, group_a_top = 0, group_b = 0;
};

// The reading, through `byte` (a work-RAM byte at $7E:address).
inline FamilyCounts read_family_counts(const std::function<uint8_t(uint32_t)>& byte) {
    FamilyCounts c;
    for (uint32_t a : kGeneratorCounts) c.generators.push_back(byte(a));
    for (uint32_t t = 0; t < kTypes; ++t) c.types.push_back(byte(kTypeCounts + t));
    c.alive.assign(256, 0);
    for (uint32_t k = 0; k < 31; ++k) {
        const uint32_t slot = kGeneralSlotFirst + k * kSlotBytes;
        if (byte(slot) == 0) continue;
        ++c.alive[byte(slot + 6)];
        c.in_use.insert(static_cast<uint16_t>(slot));
    }
    auto list = [&byte](uint32_t base, uint8_t top, std::set<uint16_t>& into) {
        if ((top & 0x80) != 0) return;
        for (uint32_t i = 0; i <= top; i += 2) into.insert(static_cast<uint16_t>(byte(base + i) | byte(base + i + 1) << 8));
    };
    c.general_top = byte(kGeneralTop);
    c.group_a_top = byte(kGroupATop);
    c.group_b = byte(kGroupBCount);
    list(kGeneralList, c.general_top, c.general);
    list(kGroupAList, c.group_a_top, c.group_a);
    return c;
}

// The objects the generators' counts count: segmented flyers (61),
// flapping flyers (120), swoopers (94) and pop-up shooters (58), edge
// flyers (122) and their spawners (121), surface lurkers (85) and block
// formations (81), hoppers (0x94), and the swarm flyers (95) that turn into
// swoopers. None alive: the counts are at rest.
constexpr uint8_t kPopulationTypes[] = {61, 120, 94, 58, 122, 121, 85, 81, 0x94, 95};
inline int population_alive(const FamilyCounts& c) {
    int n = 0;
    for (uint8_t t : kPopulationTypes) n += c.alive[t];
    return n;
}

inline size_t listed_entries(uint8_t top) { return (top & 0x80) != 0 ? 0 : top / 2u + 1; }

// What differs between the reading at the start and the one after; empty
// when nothing does.
inline std::string family_count_faults(const FamilyCounts& start, const FamilyCounts& after) {
    std::string faults;
    char line[120];
    for (size_t i = 0; i < start.generators.size(); ++i)
        if (start.generators[i] != after.generators[i]) {
            std::snprintf(line, sizeof line, "$%04X %u -> %u; ", kGeneratorCounts[i], start.generators[i],
                          after.generators[i]);
            faults += line;
        }
    std::set<uint8_t> placed;
    for (const writer::EnemyFamily& f : writer::kEnemyFamilyList)
        if (f.type != kSwarmOverCellType) placed.insert(f.type);
    for (uint8_t t : placed) {
        const int want = start.types[t] + after.alive[t] - start.alive[t];
        if (static_cast<uint8_t>(want) != after.types[t]) {
            std::snprintf(line, sizeof line, "type 0x%02X's count %u -> %u with %d alive; ", t, start.types[t],
                          after.types[t], after.alive[t]);
            faults += line;
        }
    }
    std::set<uint16_t> before = start.general, now = after.general;
    before.insert(start.in_use.begin(), start.in_use.end());
    now.insert(after.in_use.begin(), after.in_use.end());
    if (before != now || listed_entries(after.general_top) != after.general.size() ||
        after.general.size() + after.in_use.size() != 31)
        faults += "the general list holds " + std::to_string(after.general.size()) + " slots with " +
                  std::to_string(after.in_use.size()) + " alive, not the slots of the start; ";
    if (start.group_a != after.group_a || start.group_a_top != after.group_a_top)
        faults += "group A's list " + std::to_string(start.group_a.size()) + " -> " +
                  std::to_string(after.group_a.size()) + " slots; ";
    if (start.group_b != after.group_b)
        faults += "group B's count " + std::to_string(start.group_b) + " -> " + std::to_string(after.group_b) + "; ";
    return faults;
}

}  // namespace morevant::test
