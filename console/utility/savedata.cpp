// The save-data dialog: the request's checks, the interactive screens (a test
// script, or confirmed at once), injected results and the request log. The
// request's work runs as the dialog quits (savedata_store.cpp does it).
#include "console/utility/savedata.h"

#include <cstring>
#include <deque>

#include "console/utility/dialogs_internal.h"
#include "console/errors.h"
#include "console/kernel/services.h"
#include "console/utility/savedata_internal.h"

namespace console::internal {

namespace {

// A result forced on a request: mode -1 fits a request of any mode, and the code becomes the
// request's result as it stands.
struct Injected {
    int mode;
    int32_t code;
};

std::deque<Injected> g_injected;
std::deque<SaveDataAnswer> g_answers;
bool g_keep_requests = false;  // for tests, on request
std::vector<SaveDataRequest> g_requests;

// Bounds the walk over the caller's list, which carries no length and could lack its closing empty
// name.
constexpr int kMaxListEntries = 256;

// The requests that use up a queued answer: modes 2 to 7 and 9. Modes 0, 1 and 8 leave the queue
// as it is.
bool interactive(int32_t mode) { return mode >= 2 && mode <= 9 && mode != kSaveModeSizes; }
bool is_save(int32_t mode) { return mode == kSaveModeAutoSave || mode == kSaveModeSave || mode == kSaveModeListSave; }
bool is_load(int32_t mode) { return mode == kSaveModeAutoLoad || mode == kSaveModeLoad || mode == kSaveModeListLoad; }
bool is_list(int32_t mode) {
    return mode == kSaveModeListLoad || mode == kSaveModeListSave || mode == kSaveModeListDelete;
}

// Takes the oldest entry that fits and erases it, so an entry serves one request. With {3, a} then
// {-1, b} queued, a mode 2 request passes over the first and gets b; the first stays for a later
// mode 3 request.
bool take_injected(int32_t mode, int32_t* code) {
    for (auto it = g_injected.begin(); it != g_injected.end(); ++it) {
        if (it->mode != -1 && it->mode != mode) continue;
        *code = it->code;
        g_injected.erase(it);
        return true;
    }
    return false;
}

// The save a list request works on: the chosen entry, or the first usable one
// (any for a save, an existing one otherwise). Empty when there is none.
std::string list_choice(const SaveDataParams& p, int choice) {
    if (!p.save_name_list) return "";
    const std::string game = field_name(p.game_name, sizeof p.game_name, false);
    const SaveName* list = p.save_name_list.get();
    for (int i = 0; i < kMaxListEntries && list[i][0] != '\0'; ++i) {
        const std::string name = field_name(list[i], sizeof(SaveName), false);
        // A scripted index is taken without the slot_exists test: choice 2 passes over entries 0
        // and 1 and returns the third name. An index past the list's end gives an empty string.
        if (choice >= 0) {
            if (i == choice) return name;
            continue;
        }
        if (!name.empty() && (is_save(p.mode) || slot_exists(game, name))) return name;
    }
    return "";
}

int32_t do_request(SaveDataParams& p, const SaveDataAnswer& answer) {
    const int32_t mode = p.mode;
    int32_t injected = 0;
    // An injected code comes before the other checks, so it is returned even with no stick in, and
    // no store function runs.
    if (take_injected(mode, &injected)) return injected;
    MemstickState& ms = memstick();
    // Tested before presence, so a stick pulled while the dialog was open gives the removed code,
    // not the no-stick one.
    if (ms.removed_while_open) return savedata_code(mode, kSaveRemoved);
    if (!ms.present || config().memstick_dir.empty()) return savedata_code(mode, kSaveNoStick);
    if (mode == kSaveModeSizes) return store_sizes(p);
    if (answer.kind == SaveDataAnswer::Cancel) return kSaveResultCancelled;
    if (answer.kind == SaveDataAnswer::Incomplete) {
        p.abort_status = answer.abort_status;
        return kSaveResultIncomplete;
    }
    std::string save_name;
    if (is_list(mode)) {
        save_name = list_choice(p, answer.list_choice);
        // With no usable entry, a save reports a bad parameter and the other modes no data: mode 5
        // returns 0x80110388, mode 4 0x80110307 and mode 6 0x801103C7.
        if (save_name.empty()) return savedata_code(mode, is_save(mode) ? kSaveBadParameter : kSaveNoData);
        // The chosen name goes back into the block, where the request log reads it too. Clearing
        // the field first removes the tail of a longer old name.
        std::memset(p.save_name, 0, sizeof p.save_name);
        std::memcpy(p.save_name, save_name.data(), save_name.size());
    } else {
        save_name = field_name(p.save_name, sizeof p.save_name, false);
        if (save_name.empty()) return savedata_code(mode, kSaveBadParameter);
    }
    if (is_save(mode)) return store_save(p, save_name);
    if (is_load(mode)) return store_load(p, save_name);
    return store_delete(p, save_name);
}

// A field can be full with no closing zero, so the length is bounded by the field's size.
std::string text_of(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

}  // namespace

void savedata_queue(const SaveDataAnswer& answer) { g_answers.push_back(answer); }
void savedata_inject(int mode, int32_t code) { g_injected.push_back({mode, code}); }
std::vector<SaveDataRequest> savedata_requests_kept() { return g_requests; }

void savedata_reset() {
    memstick() = {};
    g_injected.clear();
    g_answers.clear();
    g_requests.clear();
    g_keep_requests = false;
}

void savedata_written(std::vector<std::string>* lines) {
    for (const std::string& save : memstick().saved)
        lines->push_back("the save " + save + " into " + config().memstick_dir + "/PSP/SAVEDATA/" + save);
}

const TestLog kSaveDataRequestLog{"save-data requests",
                                  [](bool on) {
                                      // Turning the log on starts it empty; turning it off keeps
                                      // the entries for reading.
                                      if (on) g_requests.clear();
                                      g_keep_requests = on;
                                  },
                                  [] { return g_requests.size(); }};

}  // namespace console::internal

namespace console {

using namespace internal;

uint32_t savedata_code_group(int32_t mode) {
    if (is_load(mode)) return kSaveGroupLoad;
    if (is_save(mode)) return kSaveGroupSave;
    if (mode == kSaveModeSizes) return kSaveGroupSizes;
    return kSaveGroupDelete;
}

int SavedataInitStart(SaveDataParams* p) {
    if (p == nullptr || p->header.size != sizeof(SaveDataParams) || p->mode < 0 || p->mode > 9)
        return kErrorInvalidArgument;
    // Refused before an answer is taken, so a busy start does not use one up.
    if (open_dialog().kind != DialogKind::None) return kErrorDialogBusy;
    SaveDataAnswer answer;
    if (interactive(p->mode) && !g_answers.empty()) {
        answer = g_answers.front();
        g_answers.pop_front();
    }
    memstick().removed_while_open = false;
    // The work holds the pointer p, not a copy of the block, so the block must stay alive until
    // the update that makes the dialog quit, and its fields are read as they stand then.
    return dialog_open(DialogKind::SaveData, answer.visible_updates, [p, answer] {
        p->abort_status = 0;
        const int32_t result = do_request(*p, answer);
        p->header.result = result;
        if (!g_keep_requests) return;
        g_requests.push_back({p->mode, text_of(p->game_name, sizeof p->game_name),
                              text_of(p->save_name, sizeof p->save_name),
                              text_of(p->file_name, sizeof p->file_name), p->data_size,
                              std::vector<uint8_t>(p->key, p->key + 16), result});
    });
}

int32_t SavedataCheckData(const char* game_name, const char* save_name, const char* file_name, const uint8_t* key,
                          const uint8_t* data, uint32_t size) {
    const auto name = [](const char* text, bool file) {
        return text == nullptr ? std::string() : field_name(text, std::strlen(text) + 1, file);
    };
    // Null data pass only with size 0. The codes here come from the load group, so a null key
    // gives 0x80110308.
    if (key == nullptr || (data == nullptr && size > 0)) return savedata_code(kSaveModeLoad, kSaveBadParameter);
    return check_data(name(game_name, false), name(save_name, false), name(file_name, true), key, data, size);
}

int SavedataGetStatus() { return dialog_get_status(DialogKind::SaveData); }
int SavedataUpdate(int) { return dialog_update(DialogKind::SaveData); }
int SavedataShutdownStart() { return dialog_shutdown_start(DialogKind::SaveData); }

}  // namespace console
