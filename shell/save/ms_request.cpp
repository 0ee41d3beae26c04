#include "shell/save/ms_request.h"

#include <cstring>

#include "shell/graphics/text/message_manager.h"
#include "shell/platform/power/power_control.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/checkpoint_file.h"
#include "shell/save/checksum16.h"
#include "shell/save/save_content.h"
#include "shell/save/save_slots.h"
#include "shell/save/savedata/savedata_utility.h"
#include "shell/save/system_data.h"

namespace {

constexpr int32_t kStatusTextX = 130, kStatusTextY = 120;
constexpr int32_t kStatusTextLayer = 3;
constexpr uint32_t kRed = 0xFF0000FF;
// The result a request ends with when the shell could not make it, or has
// no way to finish it (the utility's internal-error number).
constexpr int32_t kResultNotMade = 12;

// The texts of the status messages 0x10 to 0x1F.
const char* const kStatusTexts[16] = {
    "NOW SAVING...", "NOW LOADING...", "NOW DELETE...", "SAVE COMPLETE", "LOAD COMPLETE",
    "DELETE COMPLETE", "SAVE ERROR", "LOAD ERROR", "DELETE ERPOR", "OVERWRITE OK?", "NEW CREATE OK?",
    "LOAD OK?", "DELETE OK?", "MEMORY STICK IS NOT INSERTING.", "NO EMPTY CAPACITY IN MEMORY STICK.",
    "NO GAME DATA IN MEMORY STICK.",
};
constexpr int32_t kMsgNoStick = 0x1D;

SystemDataRef& system_data() {
    static SystemDataRef ref;
    return ref;
}

CSharedRef<CPowerControl>& power() {
    static CSharedRef<CPowerControl> ref;
    return ref;
}

CSharedRef<CSaveContent>& content() {
    static CSharedRef<CSaveContent> ref;
    return ref;
}

int32_t ask(int32_t message) { return kSaveAsk | message; }
int32_t tell(int32_t message) { return kSaveTell | message; }

// The request could not be made or finished: a result that says so in place
// of the utility's last one, unless the refusal came from another dialog
// being open (the utility's own number for it stays).
void note_not_made() {
    if (save_util_state.result != 14) save_util_state.result = kResultNotMade;
}

// Merges the checkpoint file read into the SaveDataBuffer with the current
// CheckpointBlock: this title's record, row and block from the file, every
// other title's from the block, packed again behind the header. A file that
// does not hold together leaves the block as it was.
void merge_checkpoint(uint32_t read_bytes, int title) {
    const uint8_t* read = SaveDataBuffer;
    if (!checkpoint_image_whole(read, read_bytes < kCheckpointFileMax ? read_bytes : kCheckpointFileMax, true))
        return;
    uint8_t image[kCheckpointFileMax] = {};
    std::memcpy(image, CheckpointBlock, kCheckpointHeaderSize);
    int32_t total = static_cast<int32_t>(kCheckpointHeaderSize);
    for (int i = 0; i < kCheckpointTitles; ++i) {
        const bool own = i == title;
        const uint8_t* from = own ? read : CheckpointBlock;
        CheckpointRecord r = checkpoint_record(from, i);
        if (own) {
            std::memcpy(image + kCheckpointRecordSize * i, read + kCheckpointRecordSize * i, kCheckpointRecordSize);
            std::memcpy(image + kCheckpointRowsOffset + kCheckpointRowSize * i,
                        read + kCheckpointRowsOffset + kCheckpointRowSize * i, kCheckpointRowSize);
        }
        if (!checkpoint_record_inside(r, kCheckpointFileMax) ||
            total + static_cast<int64_t>(r.size) > static_cast<int64_t>(kCheckpointFileMax)) {
            r.used = 0;
            r.size = 0;
        }
        if (r.size > 0) std::memcpy(image + total, from + r.offset, r.size);
        r.offset = total;
        checkpoint_set_record(image, i, r);
        total += r.size;
    }
    checkpoint_set_total(image, total);
    checkpoint_refresh_checksum(image);
    std::memcpy(CheckpointBlock, image, kCheckpointFileMax);
}

}  // namespace

const char* ms_status_text(int32_t status) {
    const int32_t message = status & 0xFFFF;
    // The progress messages stand alone in the status word; the others come
    // with the question or acknowledgement bit.
    if ((status & (kSaveAsk | kSaveTell)) == 0 && (status & ~0xFFFF) == 0 && message > 0x12) return nullptr;
    if ((status & ~0xFFFF) != 0 && (status & (kSaveAsk | kSaveTell)) == 0) return nullptr;
    if (message < 0x10 || message > 0x1F) return nullptr;
    return kStatusTexts[message - 0x10];
}

void CMsRequest::Rearm(int32_t m) {
    step = 0;
    spare[0] = spare[1] = spare[2] = 0;
    mode = m;
    pendingAnswer = -1;
    delay = 0;
}

int32_t CMsRequest::Step() {
    switch (step) {
        case 0: {
            CSystemData& sd = *system_data();
            // A game-sharing copy saves and loads nothing, nor does a request
            // during or right after wireless play. Such a request ends with
            // the result of no operation, never with the last one's.
            if (sd.gameSharing == 1) return EndWithoutOperation();
            if (content()->busy) return 1;
            if (sd.playMode == 1 || sd.playMode == 2 || (sd.playMode == 3 && mode == 2)) return EndWithoutOperation();
            if (delay > 0) {
                --delay;
                return 1;
            }
            power()->PowerLock();
            Prepare();
            if (step == 0) step = 1;
            if (step == 1) Poll();
            return 1;
        }
        case 1:
            Poll();
            return 1;
        case 2:
            Finish();
            power()->PowerUnLock();
            return 1;
        default:
            step = 0;
            spare[0] = spare[1] = spare[2] = 0;
            return 0;
    }
}

int32_t CMsRequest::EndWithoutOperation() {
    save_util_state.result = kSaveResultNoOperation;
    step = 0;
    spare[0] = spare[1] = spare[2] = 0;
    return 0;
}

void CMsRequest::Prepare() {
    CSaveContent& sc = *content();
    readBytes_ = 0;
    switch (mode) {
        case 0: automatic = 1; requestType = 11; system_save_prepare(); break;
        case 8: automatic = 0; requestType = 11; system_save_prepare(); break;
        case 1: automatic = 1; requestType = 10; system_load_prepare(); break;
        case 9: automatic = 0; requestType = 10; system_load_prepare(); break;
        case 2:
            automatic = 0;
            if (sc.StartSave() == 0) {
                // Declined (an earlier failure not yet cleared, or no room
                // for the block): ends at once, without an operation.
                save_util_state.result = kSaveResultNoOperation;
                power()->PowerUnLock();
                step = 3;
                return;
            }
            requestType = sc.RequestType();
            break;
        case 3: automatic = 1; sc.StartLoad(); requestType = sc.RequestType(); break;
        case 4: automatic = 0; sc.StartDelete(); requestType = sc.RequestType(); break;
        case 5: automatic = 0; requestType = 3; loaded = 0; system_save_prepare(); break;
        case 6: automatic = 0; requestType = 2; loaded = 0; system_load_prepare(); break;
        case 7: automatic = 0; requestType = 7; break;
        case 10: automatic = 1; requestType = 10; checkpoint_load_prepare(); break;
        case 11: automatic = 0; requestType = 2; checkpoint_load_prepare(); break;
        case 12: automatic = 0; requestType = 3; checkpoint_save_prepare(); break;
        case 13: automatic = 1; requestType = 11; checkpoint_save_prepare(); break;
        case 14: automatic = 0; requestType = 8; system_save_prepare_plain(); break;
        case 15: automatic = 0; requestType = 8; checkpoint_save_prepare(); break;
        default:
            save_util_state.result = kSaveResultNoOperation;
            power()->PowerUnLock();
            step = 3;
            return;
    }
    savedata_set_operation(requestType);
    if (savedata_start() == 0) return;
    // The start was refused: the request is released, with a result that
    // tells the flow it was not made (an image too large for the buffer
    // comes this way), and a checkpoint operation of the save content ends.
    note_not_made();
    if (mode >= 2 && mode <= 4 && sc.busy) {
        if (sc.state == kContentDeleting) sc.FinishDelete();
        else if (sc.state == kContentLoading || sc.state == kContentLoadingKept) sc.busy = 0;
        else sc.FinishSave();
        sc.state = kContentIdle;
    }
    power()->PowerUnLock();
    step = 3;
}

void CMsRequest::Poll() {
    const int32_t status = savedata_status();
    const int32_t answer = pendingAnswer;
    const bool yes = automatic || answer == 0;
    const bool no = !automatic && answer == 1;
    const bool ok = automatic || answer == 2;
    switch (requestType) {
        case 3: case 5: case 11:
            if (status == 0) {
                step = 2;
            } else if (status == ask(kSaveMsgOverwrite) || status == ask(kSaveMsgCreate) || status == ask(kMsgNoStick)) {
                if (yes) savedata_answer_yes_no(0);
                else if (no) savedata_answer_yes_no(1);
            } else if (status == ask(kSaveMsgNoSpace)) {
                if (automatic || answer == 0 || answer == 1) savedata_answer_yes_no(0);
            } else if ((status & kSaveTell) != 0) {
                if (ok) savedata_answer_ok();
            }
            break;
        case 2: case 4: case 10:
            if (status == 0) {
                step = 2;
            } else if (status == ask(kMsgNoStick) || status == ask(kSaveMsgNoData)) {
                if (yes) savedata_answer_yes_no(0);
                else if (no) savedata_answer_yes_no(1);
            } else if (status == tell(kSaveMsgLoaded)) {
                if (requestType != 10 || ok) {
                    uint32_t count = 0;
                    const uint8_t* data = savedata_get_data(&count);
                    if (count <= kSaveDataBufferSize) {
                        std::memcpy(SaveDataBuffer, data, count);
                        readBytes_ = count;
                    }
                    if (requestType == 10) savedata_answer_ok();
                }
            } else if (status == tell(kSaveMsgLoadFailed)) {
                if (ok) savedata_answer_ok();
            }
            break;
        case 6: case 7: case 8:
            if (status == 0) step = 2;
            break;
        default:
            step = 3;
            return;
    }
    pendingAnswer = -1;
}

void CMsRequest::Finish() {
    if (savedata_result() == 0 || forceFinish == 1) {
        forceFinish = 0;
        switch (mode) {
            case 1:
            case 6:
                // Taken only when the settings store's checksum matches and
                // the stream reads back whole; else what is in force stays.
                if (system_image_take(readBytes_)) {
                    settings_apply_to_game();
                    loaded = 1;
                }
                break;
            case 5:
                loaded = 1;
                break;
            case 8:
            case 9:
                // The shell has no finish for the asked forms of these
                // operations: they end, and say they did not complete.
                note_not_made();
                break;
            case 10:
                if (checkpoint_image_whole(SaveDataBuffer, readBytes_ < kCheckpointFileMax ? readBytes_ : kCheckpointFileMax,
                                           true))
                    std::memcpy(CheckpointBlock, SaveDataBuffer, kCheckpointBlockSize);
                break;
            case 11:
                merge_checkpoint(readBytes_, system_data()->GetTitleIndex());
                break;
            default:
                break;
        }
    }
    ++step;
    automatic = 0;
}

void CMsRequest::DrawStatus() {
    if (requestType != 10 && requestType != 11) return;
    const char* text = ms_status_text(savedata_status());
    if (text == nullptr) return;
    // The save scene's windows hold the message manager while it shows.
    CMessageManager* mm = CSharedInstance<CMessageManager>::Existing();
    if (mm != nullptr) mm->DrawFormat(kStatusTextX, kStatusTextY, 0, kStatusTextLayer, kRed, "%s", text);
}
