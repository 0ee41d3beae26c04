// The shell calls of the game flow (the play recorder's notes, the save
// requests), through one table so that a test can log them in order; the
// table holds the shell's own functions otherwise.
#pragma once
#include <cstdint>

namespace morevant {

struct FlowShellCalls {
    void (*note_miss)();
    void (*note_score)(int32_t player);
    void (*note_continue)(int32_t player);
    void (*request_save)();
    void (*request_save_scene)();
};

extern FlowShellCalls flow_shell;
// The shell's own functions back in the table.
void flow_shell_reset();

}  // namespace morevant
