/*
 * Runs the two dialogues that lead the player through saving to the memory stick, each a state
 * machine advanced one step at a time. A size query comes first; its result picks either the save
 * itself or a prompt, and a save that fails picks a prompt in turn. Both flows drive a single
 * rearmable request, which the start creates, so a flow must be started before it is stepped.
 * Between steps the caller shows the prompt kind and message of the current state and leaves the
 * player's reply in the answer field. The state numbers index the kind and message tables, so
 * states and tables have to change together.
 */
#include "shell/save/save_flow.h"

#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/savedata/savedata_utility.h"
#include "shell/save/system_data.h"

namespace {

// The flow's request modes.
constexpr int32_t kModeSystemSave = 0;
constexpr int32_t kModeCheckpointSaveAuto = 13;
constexpr int32_t kModeCheckpointSave = 12;
constexpr int32_t kModeSystemSaveAsked = 5;
constexpr int32_t kModeDelete = 7;
// States 3 and 4 consult savedata_space_needed only while the request carries this mode or the
// next one.
constexpr int32_t kModeSystemSizes = 14;
constexpr int32_t kModeCheckpointSizes = 15;

// Prompt kinds and message numbers by state.
constexpr int32_t kKinds[19] = {0, 0, 2, 1, 1, 1, 2, 1, 1, 2, 1, 1, 1, 2, 1, 0, 4, 4, 3};
// -1 stands for no message. State 5, for example, shows message 12, while state 16, which only
// waits for the request, shows none.
constexpr int32_t kMessages[19] = {-1, 30, 1, 6, 7, 12, 13, 14, 15, 16, 17, 34, 34, 35, 32, -1, -1, -1, -1};
// In both kind tables a 1 marks a state that waits for yes or no and a 2 one that waits for an
// acknowledgement. An entry that disagrees with Handle would leave the prompt unable to give the
// answer its state waits for.
constexpr int32_t kKinds2[16] = {0, 0, 2, 1, 1, 1, 2, 1, 1, 2, 1, 2, 2, 0, 4, 4};
constexpr int32_t kMessages2[17] = {-1, 30, 1, 21, 22, 23, 13, 24, 25, 16, 17, 27, 19, -1, -1, -1, -1};

// Built on first use rather than at program start, then held until the program ends.
SystemDataRef& system_data() {
    static SystemDataRef ref;
    return ref;
}

bool stick_present() { return ms_stick_inserted() == 1; }

}  // namespace

CSaveFlow::~CSaveFlow() { ReleaseRequest(); }

void CSaveFlow::Arm(int32_t mode) { request->Rearm(mode); }

// Advances the request by one step; true once it has ended. Callers return while it is false, so
// the state stays put and one operation spreads over many steps.
bool CSaveFlow::Run() { return request->Step() == 0; }

// Returns 1 when no stick is in, 0 otherwise. The request is kept from an earlier start if there
// is one and only rearmed. The message file is chosen here alone, so a display mode changed during
// the flow has no effect on it.
int32_t CSaveFlow::StartWith(int32_t mode) {
    if (request == nullptr) request = new CMsRequest();
    Arm(mode);
    messageFile = system_data()->GetDisplayMode() == 2 ? 3 : 2;
    const int32_t missing = stick_present() ? 0 : 1;
    state = missing ? 14 : 0;
    answer = kAnswerNone;
    return missing;
}

int32_t CSaveFlow::Start() {
    const int32_t missing = StartWith(kModeSystemSizes);
    retryCount = 0;
    return missing;
}

// An answer lives for one step: it is cleared even when the state did not look at it, so a reply
// given while a request runs cannot answer the next prompt.
void CSaveFlow::Step() {
    if (state == kFlowFinished) return;
    Handle();
    answer = kAnswerNone;
}

int32_t CSaveFlow::PromptKind() const { return state >= 0 && state <= 18 ? kKinds[state] : kPromptBusy; }

// Either pointer may be null. A state outside the table gives -1, as a state without a message
// does.
void CSaveFlow::StateMessage(int32_t* file, int32_t* number, const int32_t* numbers, int32_t count) const {
    if (file != nullptr) *file = messageFile;
    if (number != nullptr) *number = state >= 0 && state < count ? numbers[state] : -1;
}

void CSaveFlow::Message(int32_t* file, int32_t* number) const { StateMessage(file, number, kMessages, 19); }

// May be called more than once, since deleting a null request does nothing; the next start makes a
// new one.
void CSaveFlow::ReleaseRequest() {
    messageFile = -1;
    delete request;
    request = nullptr;
}

// The state that tells a failed save's result: 4 no stick, 5 removed, 6 no
// space, 7 write-protected, 8 access error, anything else broken data.
int32_t CSaveFlow::FaultState(int32_t result) {
    // Result 6, for example, gives state 5, where yes deletes data to make room; result 7 gives
    // state 9, which can only be acknowledged and then leads to 10.
    switch (result) {
        case 4: return 2;
        case 5: return 7;
        case 6: return 5;
        case 7: return 9;
        case 8: return 6;
        default: return 8;
    }
}

void CSaveFlow::Handle() {
    switch (state) {
        case 0: {
            // Noted on every step because the query takes several and the stick may change during
            // any of them.
            if (ms_stick_flag()) stickMissing = 1;
            if (!Run()) return;
            const int32_t r = savedata_result();
            int32_t next;
            switch (r) {
                case 2: Arm(kModeSystemSizes); next = 0; break;
                case 4: case 5: next = 2; break;
                case 8: next = 6; break;
                case 9: next = 4; break;
                case 10: next = 3; break;
                // Results without a case of their own also go on to the save, whose own result
                // then tells any fault.
                default: Arm(kModeSystemSave); next = 1; break;
            }
            // Counts finished queries, the first included: a flow that saves at once ends with 1.
            ++retryCount;
            // Overrides whatever the query found. If the system save was already armed above, it
            // never starts: every way on from state 14 either arms the size query again or ends
            // the flow.
            if (stickMissing) {
                stickMissing = 0;
                next = 14;
            }
            state = next;
            return;
        }
        case 1: {
            if (!Run()) return;
            const int32_t r = savedata_result();
            if (r == 0) {
                ms_stick_flag_settle();
                state = kFlowFinished;
            } else {
                state = FaultState(r);
            }
            return;
        }
        case 2: case 6: case 9:
            if (answer == kAnswerAcknowledged) state = 10;
            return;
        case 3: case 4:
            // Remembered until the answer, so a stick pulled out and put back while the prompt is
            // up is still noticed; the query's finding may not hold for the stick now present.
            if (!stick_present()) stickMissing = 1;
            if (answer == kAnswerYes) {
                if (stickMissing) {
                    if (stick_present()) {
                        state = 14;
                    } else {
                        Arm(kModeSystemSizes);
                        state = 0;
                    }
                } else if ((request->mode == kModeSystemSizes || request->mode == kModeCheckpointSizes) &&
                           savedata_space_needed() != 0) {
                    state = 5;
                } else {
                    state = 15;
                }
                stickMissing = 0;
            } else if (answer == kAnswerNo) {
                state = 10;
                stickMissing = 0;
            }
            return;
        case 5:
            if (answer == kAnswerYes) { Arm(kModeDelete); state = 17; }
            else if (answer == kAnswerNo) state = 10;
            return;
        case 7:
            if (answer == kAnswerYes) { Arm(kModeSystemSizes); state = 0; }
            else if (answer == kAnswerNo) state = 10;
            return;
        case 8: case 10:
            // Yes leads towards going on without saving, confirmed once more in state 12; no
            // measures the stick again and retries.
            if (answer == kAnswerYes) state = 12;
            else if (answer == kAnswerNo) { Arm(kModeSystemSizes); state = 0; }
            return;
        case 11: case 12:
            if (answer == kAnswerYes) state = 13;
            else if (answer == kAnswerNo) state = 10;
            return;
        case 13:
            if (answer == kAnswerAcknowledged) {
                // The only end of this flow without a successful save, and it switches auto save
                // off.
                state = kFlowFinished;
                ms_stick_flag_settle();
                settings_set_auto_save(0);
            }
            return;
        case 14:
            // The flag is settled before the query starts, otherwise state 0 would see the same
            // stick change again and return here.
            if (answer == kAnswerYes) { ms_stick_flag_settle(); Arm(kModeSystemSizes); state = 0; }
            else if (answer == kAnswerNo) { ms_stick_flag_settle(); state = 11; }
            return;
        case 15:
            Arm(kModeSystemSaveAsked);
            state = 16;
            return;
        case 16: {
            // Making the new data failed: the stick's fault is told as the
            // overwrite's would be (protected, full, broken), and the player
            // retries or goes on without saving from there. Going back to the
            // size query would find no data again and ask to create them again,
            // for ever, on a stick that can never take them.
            if (!Run()) return;
            const int32_t r = savedata_result();
            // A missing stick is told apart before FaultState, which would turn result 4 into
            // state 2, a mere acknowledgement; state 14 lets the player insert one and start over.
            if (r == 0) { ms_stick_flag_settle(); state = kFlowFinished; }
            else if (r == 4 || !stick_present()) state = 14;
            else state = FaultState(r);
            return;
        }
        case 17:
            if (!Run()) return;
            // Result 1 asks whether to go on without saving; any other, success included, measures
            // the stick again, as the space has to be judged afresh.
            if (savedata_result() == 1) state = 10;
            else { Arm(kModeSystemSizes); state = 0; }
            return;
        default:
            return;
    }
}

// ---- The second flow ------------------------------------------------------------------

int32_t CSaveFlow2::Start() { return StartWith(kModeCheckpointSizes); }

void CSaveFlow2::Step() {
    if (state == kFlowFinished) return;
    Handle();
    answer = kAnswerNone;
}

// Unlike the first flow's, this reports the finished state by a kind of its own, before the table
// is consulted.
int32_t CSaveFlow2::PromptKind() const {
    if (state == kFlowFinished) return kPromptFinished;
    return state >= 0 && state < 16 ? kKinds2[state] : kPromptBusy;
}

void CSaveFlow2::Message(int32_t* file, int32_t* number) const { StateMessage(file, number, kMessages2, 17); }

// States up to 10 largely match the first flow's, but from 11 on the numbers mean other things,
// and a stick change during the query or a prompt is not tracked here.
void CSaveFlow2::Handle() {
    switch (state) {
        case 0: {
            if (!Run()) return;
            switch (savedata_result()) {
                // The state stays 0, so the next step runs the query again.
                case 2: Arm(kModeCheckpointSizes); break;
                case 4: state = 2; break;
                case 8: state = 6; break;
                case 9: state = 4; break;
                case 10: state = 3; break;
                default: Arm(kModeCheckpointSaveAuto); state = 1; break;
            }
            ++retryCount;
            return;
        }
        case 1: {
            if (!Run()) return;
            switch (savedata_result()) {
                case 0: ms_stick_flag_settle(); state = kFlowFinished; break;
                case 4: state = 2; break;
                case 5: state = 7; break;
                case 6: state = 5; break;
                case 7: state = 9; break;
                case 8: state = 6; break;
                default: state = 8; break;
            }
            return;
        }
        case 2: case 6: case 9:
            if (answer == kAnswerAcknowledged) state = 10;
            return;
        case 3: case 4:
            if (answer == kAnswerYes) {
                state = (request->mode == kModeSystemSizes || request->mode == kModeCheckpointSizes) &&
                                savedata_space_needed() != 0
                            ? 5
                            : 15;
            } else if (answer == kAnswerNo) {
                state = 10;
            }
            return;
        case 5:
            if (answer == kAnswerYes) { Arm(kModeDelete); state = 15; }
            else if (answer == kAnswerNo) state = 10;
            return;
        case 7:
            if (answer == kAnswerYes) { Arm(kModeCheckpointSizes); state = 0; }
            else if (answer == kAnswerNo) state = 10;
            return;
        case 8: case 10:
            if (answer == kAnswerYes) state = 13;
            else if (answer == kAnswerNo) { Arm(kModeCheckpointSizes); state = 0; }
            return;
        case 11: case 12:
            if (answer == kAnswerAcknowledged) {
                state = kFlowFinished;
                ms_stick_flag_settle();
                settings_set_auto_save(0);
            }
            return;
        case 13:
            Arm(kModeCheckpointSave);
            state = 14;
            return;
        case 14:
            // The result is not read here; the fresh size query decides what follows. A start
            // without a stick also enters at this state, with the size query armed instead of the
            // save.
            if (!Run()) return;
            Arm(kModeCheckpointSizes);
            state = 0;
            return;
        case 15:
            if (!Run()) return;
            if (savedata_result() == 1) state = 10;
            else { Arm(kModeCheckpointSizes); state = 0; }
            return;
        default:
            return;
    }
}
