// GALVO's reaction points of the computer's common states, under the
// engine's names: at a state's point the opportunity pair first, then the
// threat pair; at a recovery's end the opportunity check of the recovery.
#include "games/galvo/engine/cpu/cpu_fighter.h"
#include "games/galvo/engine/cpu/reactions.h"

namespace galvo {

bool cpu_reaction_point() {
    if (const int r = ai_opp_decide()) return ai_opp_start(r), true;
    if (const int r = ai_threat_decide()) return ai_threat_start(r), true;
    return false;
}

bool cpu_recovery_reaction_point() { return ai_opp_check_recovery() != 0; }

}  // namespace galvo
