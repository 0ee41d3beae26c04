/*
 * Keeps one shared vehicle reference, built on the first call.
 */
#include "games/mira2/objects/pending_m2-transports.h"

namespace mira2 {

console::Ref32<GameObject>& ridden_vehicle_ref() {
    static console::Ref32<GameObject> ref;
    return ref;
}

}  // namespace mira2
