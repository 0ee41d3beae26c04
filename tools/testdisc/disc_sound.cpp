#include "tools/testdisc/test_disc.h"

namespace testdisc {

// The music and the sound banks, outside the pack.
void write_sound_files(const std::string& out_dir) { (void)out_dir; }

}  // namespace testdisc
