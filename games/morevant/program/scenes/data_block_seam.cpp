// Stand-in for the port's data-block loader: notes its name and the block's
// number in the seam log.
#include "games/morevant/program/scenes/data_block_seam.h"

#include <string>

#include "games/morevant/program/seam_log.h"

namespace morevant {

void load_data_block(int32_t block) {
    if (seam_log_kept()) seam_note(("load_data_block " + std::to_string(block)).c_str());
}

}  // namespace morevant
