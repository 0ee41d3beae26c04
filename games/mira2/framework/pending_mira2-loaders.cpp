/*
 * Gives net_loading_begin and net_loading_end empty bodies, so calling them changes nothing.
 */
#include "games/mira2/framework/pending_mira2-loaders.h"

namespace mira2 {

void net_loading_begin() {}
void net_loading_end() {}

}  // namespace mira2
