// Calls of the stage loaders into parts not written yet; stand-ins in
// pending_mira2-loaders.cpp until their owners' definitions come.
#pragma once

namespace mira2 {

// The wireless play's netplay block: its loading word 1 and back to 0 around
// a stage load, so that a partner console waits.
void net_loading_begin();
void net_loading_end();

}  // namespace mira2
