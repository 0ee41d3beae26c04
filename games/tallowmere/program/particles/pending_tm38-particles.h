// A routine of the framework that the attached effects call and that is not
// built yet: a least stand-in until it lands.
#pragma once

namespace tallowmere {

// D0 = entry number: the four tile-group control words of the scroll layers
// from that entry of the groups table. The stand-in notes the call in the
// seam log (later_seam.h) and changes nothing.
void layer_groups_load();

}  // namespace tallowmere
