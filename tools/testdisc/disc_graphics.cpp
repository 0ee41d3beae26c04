#include "tools/testdisc/test_disc.h"

namespace testdisc {

// The pictures the platform layer and the sprite manager load by name.
std::vector<PackMember> graphics_pack_members() { return {}; }

}  // namespace testdisc
