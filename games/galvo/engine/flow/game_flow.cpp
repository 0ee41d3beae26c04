#include "games/galvo/engine/flow/game_flow.h"

namespace galvo {

GameFlowState game_flow{};

}  // namespace galvo
