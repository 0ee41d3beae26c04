#include "tools/testdisc/test_disc.h"

namespace testdisc {

// The fonts and message files of the message manager.
std::vector<PackMember> message_pack_members() { return {}; }

}  // namespace testdisc
