#include "games/tallowmere/program/records/pending_tm-boot.h"

namespace tallowmere {

// Stand-in: checks nothing.
void hiscore_names_check() {}

}  // namespace tallowmere
