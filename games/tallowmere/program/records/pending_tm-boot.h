// What the high-score display needs of the start-up branch until it is
// merged: the object lists' check of the table's names (a fake there until
// the object lists are built).
#pragma once

namespace tallowmere {

void hiscore_names_check();

}  // namespace tallowmere
