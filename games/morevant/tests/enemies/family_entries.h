// Which family of the families' stage a placed object stands for: placement
// writes the object's entry number in the list as the image holds it (in
// ascending x) into +0x2C; the families are the first entries of the stage's
// list as our data builds it, one each of writer::kEnemyFamilyList, before
// the stage's other placements.
#pragma once
#include <cstdint>
#include <vector>

#include "games/morevant/data/writer/stage_maps.h"

namespace morevant::test {

// The index into writer::kEnemyFamilyList of the written entry `entry` of
// the families' stage, or -1 for an entry that is none of them.
inline int family_of_entry(uint32_t entry) {
    static const std::vector<writer::PlacedObject> written = writer::stage_list_as_written(writer::kFamiliesStage);
    const std::vector<writer::PlacedObject>& built = writer::stage_objects(writer::kFamiliesStage);
    if (entry >= written.size()) return -1;
    const writer::PlacedObject& o = written[entry];
    for (uint32_t k = 0; k < writer::kEnemyFamilies && k < built.size(); ++k)
        if (built[k].type == o.type && built[k].parameter == o.parameter && built[k].x == o.x && built[k].y == o.y)
            return static_cast<int>(k);
    return -1;
}

}  // namespace morevant::test
