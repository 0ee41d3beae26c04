#include "games/galvo/engine/startup/module_startup.h"

#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "shell/platform/startup/handover.h"
#include "shell/platform/startup/startup.h"
#include "shell/platform/util/singleton.h"

namespace galvo {

void module_startup(int argc, char** argv) {
    return_mark = 0;
    shell_startup_run(argc, argv);
    // A block taken whole (the shell refuses one whose system-data stream does
    // not fill exactly its part, and starts the front end again) tells whether
    // the edition program sent it.
    CSharedRef<CHandoverBuffer> handover;
    if (shell_start_kind() == StartKind::Handover && handover->receiveFailed == 0 &&
        handover->header.titleIndex == kEditionProgramTitle)
        return_mark = 1;
}

}  // namespace galvo

void shell_startup(int argc, char** argv) { galvo::module_startup(argc, argv); }
