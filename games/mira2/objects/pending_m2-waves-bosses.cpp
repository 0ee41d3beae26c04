// Stand-ins for routines of another group (pending_m2-waves-bosses.h).
#include "games/mira2/objects/pending_m2-waves-bosses.h"

#include "games/mira2/objects/engine/scripts.h"

namespace mira2 {

void scr_set_intangible(GameObject& o, ScriptPos pos) {
    o.flags |= 0x1c;
    obj_script_exec(o, pos + kScriptCommandBytes);
}

}  // namespace mira2
