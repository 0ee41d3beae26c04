#include "games/galvo/engine/run/run_state.h"

namespace galvo {

RunState run_state{};
RoundWork round_work{};
RunWork run_work{};
SideRunBytes side_run[2]{};

}  // namespace galvo
