// Stand-in for the port's data-block loader: notes its name in the seam log.
#include "games/morevant/program/scenes/data_block_seam.h"

#include "games/morevant/program/seam_log.h"

namespace morevant {

void load_data_block(int32_t) { seam_note("load_data_block"); }

}  // namespace morevant
