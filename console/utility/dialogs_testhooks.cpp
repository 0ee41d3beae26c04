/*
 * Passes the tests' outcomes, status-call counts and log reads on to the shared dialog slot's
 * internals, keeping no state of its own.
 */
#include "console/utility/dialogs_testhooks.h"

#include "console/utility/dialogs_internal.h"

namespace console::test {

void queue_dialog_outcome(Dialog dialog, const DialogOutcome& o) {
    using internal::DialogKind;
    const DialogKind kind = dialog == Dialog::Message   ? DialogKind::Message
                            : dialog == Dialog::Netconf ? DialogKind::Netconf
                                                        : DialogKind::GameSharing;
    // The values are matched by position, so this order must follow the internal DialogOutcome's
    // fields; two swapped int32_t values would still compile.
    internal::dialog_queue_outcome(
        kind, {o.start_error, o.result, o.button, o.own_result, o.visible_updates, o.status_error});
}

void dialog_polls(int starting_polls, int finishing_polls) {
    internal::dialog_timing().starting_polls = starting_polls;
    internal::dialog_timing().finishing_polls = finishing_polls;
}

std::vector<std::string> dialog_log() { return internal::dialog_log_kept(); }

}  // namespace console::test
