/*
 * Holds the table of shell functions the game flow calls through; a test may overwrite its
 * entries, and the reset copies the constant set back.
 */
#include "games/morevant/program/flow/shell_calls.h"

#include "shell/save/play_recorder.h"
#include "shell/save/system_update.h"

namespace morevant {

namespace {

constexpr FlowShellCalls kShellsOwn = {recorder_note_miss, recorder_note_score, recorder_note_continue,
                                       shell_request_save, shell_request_save_scene};

}  // namespace

FlowShellCalls flow_shell = kShellsOwn;

void flow_shell_reset() { flow_shell = kShellsOwn; }

}  // namespace morevant
