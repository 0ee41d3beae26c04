// The save-data utility's state, its request block and setters, the start of
// a request, the player's answers and the shell's result numbers.
#include "shell/save/savedata/savedata_utility.h"

#include <cstdio>
#include <cstring>

#include "console/errors.h"
#include "console/io/io.h"
#include "console/utility/sysparam.h"
#include "shell/platform/dialogs/system_dialogs.h"

// In the answer field -1 means that a reply is awaited; the -2 here means that none is, so early
// answers are refused.
SaveUtilState save_util_state = {0, 0, -2, kSaveOpNone, -1, 0, 0, 0};
SaveDataRequest save_request;
SaveSizeQueryArea save_size_query;

namespace {

console::SaveDataParams& block() { return save_request.params; }

template <size_t N>
void copy_text(char (&field)[N], const char* text) {
    // A null text keeps what the field already holds. Other texts are cut to N - 1 characters, and
    // the clearing beforehand guarantees the closing zero.
    if (text == nullptr) return;
    std::memset(field, 0, N);
    std::strncpy(field, text, N - 1);
}

void set_file(console::SaveDataFile& f, uint8_t* buffer, uint32_t size) {
    f.buffer = buffer;
    f.buffer_size = size;
    f.size = size;
}

bool is_save_type(int32_t t) { return t == 1 || t == 3 || t == 5 || t == kSaveOpInteractiveSave; }
bool is_load_type(int32_t t) { return t == 0 || t == 2 || t == 4 || t == kSaveOpInteractiveLoad; }

// Accepted only while the answer waits and the status shows this kind of question.
int32_t answer_if(int32_t kind_bit, int32_t value) {
    // The first accepted reply overwrites the -1, so a second one is refused until
    // savedata_await_answer arms the field again.
    if (save_util_state.answer != -1 || (save_util_state.status & kind_bit) == 0) return -1;
    save_util_state.answer = value;
    return 0;
}

}  // namespace

// The exact codes are tested first because the switch would give some of them another number:
// 0x80110384 has low bits 4 and would end as -1 instead of 7.
int32_t savedata_result_number(int32_t code) {
    const uint32_t c = static_cast<uint32_t>(code);
    if (c == 0 || c == 1 || c == 2) return code;
    if (c == 0x80110300) return 3;
    if (c == 0x80110309) return 13;
    if (c == 0x80110383) return 6;
    if (c == 0x80110344 || c == 0x80110384) return 7;
    if ((c & 0xFFFFFF00) != 0x80110300) return -1;
    const uint32_t group = c & 0xC0;  // 0x00, 0x40, 0x80 or 0xC0
    // The low six bits choose the number whatever the group, apart from two exceptions: 0x80110305
    // and 0x80110345 both give 8, but 0x80110306 gives 9 and 0x80110346 gives -1.
    switch (c & 0x3F) {
        case 0x01: return 4;
        case 0x02: return 5;
        case 0x05: return 8;
        case 0x06: return group == 0x40 ? -1 : 9;
        case 0x07: return group == 0x80 ? -1 : 10;
        case 0x08: return 11;
        case 0x0B: return 12;
        default: return -1;
    }
}

bool savedata_key_is_set(const uint8_t* key) {
    uint8_t before = 0;
    for (int i = 0; i < 16; ++i) {
        if (key[i] != before) return true;
        before = key[i];
    }
    return false;
}

// Wipes names, texts, key and file entries, so the setters must run after it. The bytes in the
// data buffer survive; only the pointer and capacity are set again.
void savedata_request_reset() {
    console::SaveDataParams& p = block();
    p = console::SaveDataParams{};
    save_request.newData = console::SaveDataNewData{};
    p.header.size = sizeof p;
    p.header.language = 1;
    int button = 0;
    if (console::UtilityGetSystemParamInt(console::kParamConfirmButton, &button) == 0)
        p.header.confirm_button = button;
    p.header.graphics_thread = 67;
    p.header.access_thread = 69;
    p.header.font_thread = 68;
    p.header.sound_thread = 66;
    p.secure_version = 0;
    p.data_buffer = save_request.data;
    p.data_buffer_size = kSaveDataBufferBytes;
}

void savedata_init() {
    savedata_clear_data_buffer();
    savedata_request_reset();
    save_util_state.status = 0;
    save_util_state.result = 0;
    save_util_state.answer = -2;
    save_util_state.type = kSaveOpNone;
    save_util_state.step = -1;
    // The watch goes on before the settling, which does nothing while the watching bit is clear.
    ms_stick_watch_on();
    ms_stick_flag_settle();
    save_util_state.sizeRetry = 0;
    save_util_state.stickPresent = ms_stick_inserted();
}

// Leaves result, answer and type in place, so the caller can still read how the request ended.
void savedata_finish() {
    save_util_state.status = 0;
    if (utility_dialog_active() == kDialogSlotSaveData) utility_dialog_release();
    savedata_request_reset();
    save_util_state.step = -1;
    save_util_state.sizeRetry = 0;
    // After a failure the inserted bit is kept, so a stick that went in meanwhile can still be
    // noticed.
    if (save_util_state.result == 0) ms_stick_flag_settle();
}

void savedata_set_game_name(const char* text) { copy_text(block().game_name, text); }
void savedata_set_save_name(const char* text) { copy_text(block().save_name, text); }
void savedata_set_file_name(const char* text) { copy_text(block().file_name, text); }
void savedata_set_save_name_list(console::SaveName* list) { block().save_name_list = list; }

void savedata_set_titles(const char* title, const char* savedata_title, const char* detail) {
    copy_text(block().title, title);
    copy_text(block().savedata_title, savedata_title);
    copy_text(block().detail, detail);
}

void savedata_set_parental_level(uint8_t level) { block().parental_level = level; }

void savedata_set_icon0(uint8_t* buffer, uint32_t size) {
    set_file(block().icon0, buffer, size);
    set_file(save_request.newData.icon0, buffer, size);
}
void savedata_set_icon1(uint8_t* buffer, uint32_t size) { set_file(block().icon1, buffer, size); }
void savedata_set_pic1(uint8_t* buffer, uint32_t size) { set_file(block().pic1, buffer, size); }
void savedata_set_snd0(uint8_t* buffer, uint32_t size) { set_file(block().snd0, buffer, size); }

// Also links the new-data record into the request block. A reset replaces both, so this call has
// to be repeated after one.
void savedata_set_new_data(uint8_t* buffer, uint32_t size, const char* title) {
    set_file(save_request.newData.icon0, buffer, size);
    save_request.newData.title = title;
    block().new_data = &save_request.newData;
}

void savedata_set_data_buffer(uint8_t* buffer, uint32_t size) {
    block().data_buffer = buffer;
    block().data_buffer_size = size;
}

void savedata_set_key(const uint8_t* key) {
    if (key != nullptr) std::memcpy(block().key, key, sizeof block().key);
}

void savedata_set_data(const void* bytes, uint32_t count) {
    // Refusing by a size of 0 leaves the old bytes in the buffer, but savedata_validate then stops
    // a save.
    if (count > kSaveDataBufferBytes || (bytes == nullptr && count > 0)) {
        block().data_size = 0;
        return;
    }
    if (count > 0) std::memcpy(save_request.data, bytes, count);
    block().data_size = count;
}

uint8_t* savedata_get_data(uint32_t* count) {
    if (count != nullptr) *count = block().data_size;
    return save_request.data;
}

void savedata_clear_data_buffer() { std::memset(save_request.data, 0, sizeof save_request.data); }

void savedata_set_operation(int32_t type) {
    if (type < 0 || type > kSaveOpNone) return;
    save_util_state.type = type;
    if (type == kSaveOpNone) return;
    // The shell's interactive types run on the dialog's plain modes: 11 becomes 1 and 10 becomes
    // 0, while 0 to 9 pass unchanged.
    block().mode = type == kSaveOpInteractiveSave ? 1 : type == kSaveOpInteractiveLoad ? 0 : type;
}

// The checks before a request of the current type: true when it may start.
bool savedata_validate(int32_t type) {
    const console::SaveDataParams& p = block();
    if (is_save_type(type)) {
        if (p.game_name[0] == 0 || p.save_name[0] == 0 || p.file_name[0] == 0) return false;
        if (type == 5 && !p.save_name_list) return false;
        if (p.data_size == 0 || !p.data_buffer || p.data_buffer_size == 0) return false;
        if (!p.icon0.buffer) return false;
        return savedata_key_is_set(p.key);
    }
    if (is_load_type(type)) {
        // The data buffer is cleared first.
        if (p.data_buffer) std::memset(p.data_buffer.get(), 0, p.data_buffer_size);
        // The clearing has already happened here, so even a load refused for a missing name or key
        // loses the buffer's old content.
        if (p.game_name[0] == 0 || p.save_name[0] == 0) return false;
        if (type == 4 && !p.save_name_list) return false;
        if (!p.data_buffer || p.data_buffer_size == 0) return false;
        return savedata_key_is_set(p.key);
    }
    // Types that are neither save nor load pass unchecked, kSaveOpNone among them; savedata_start
    // catches that one itself.
    return true;
}

// A request starts only when no system dialog is active. A refusal by savedata_validate leaves the
// result number as it was, so the return value is what tells the caller.
int32_t savedata_start() {
    if (utility_dialog_active() != 0) {
        save_util_state.result = 14;
        return -1;
    }
    if (!savedata_validate(save_util_state.type)) return -1;
    if (save_util_state.type == kSaveOpNone) {
        save_util_state.result = kSaveResultNoOperation;
        return -1;
    }
    save_util_state.status = 1;
    save_util_state.result = 0;
    save_util_state.step = 0;
    // The step is registered before the slot is claimed, so it is in place once the dispatcher
    // finds the slot held.
    utility_dialog_set_step(kDialogSlotSaveData, savedata_step);
    utility_dialog_claim(kDialogSlotSaveData);
    return 0;
}

int32_t savedata_status() { return save_util_state.status; }
int32_t savedata_result() { return save_util_state.result; }
void savedata_await_answer() { save_util_state.answer = -1; }

int32_t savedata_answer_yes_no(int32_t answer) {
    if (answer != 0 && answer != 1) return -1;
    return answer_if(kSaveAsk, answer);
}
int32_t savedata_answer_ok() { return answer_if(kSaveTell, 2); }
int32_t savedata_answer_select(int32_t answer) {
    if (answer != -2 && (answer < 0 || answer > 19)) return -1;
    return answer_if(kSaveSelect, answer);
}

// Gives the whole need, not the shortfall: with 320 needed and 100 free it returns 320, with 320
// free it returns 0. The figures come from the last size query, and results other than 9 and 10
// give 0.
int32_t savedata_space_needed() {
    const int32_t r = save_util_state.result;
    if (r != 9 && r != 10) return 0;
    const uint32_t need = save_size_query.utilityData.used_kb;
    return save_size_query.freeSpace.free_kb < need ? static_cast<int32_t>(need) : 0;
}

// Needs the three names set beforehand; game and save name join without a separator, as in
// "ms0:PSP/SAVEDATA/ULUS47206U000/SAVE.DAT".
int32_t savedata_file_exists() {
    const console::SaveDataParams& p = block();
    char path[128];
    std::snprintf(path, sizeof path, "%s/%s%s/%s", "ms0:PSP/SAVEDATA", p.game_name, p.save_name, p.file_name);
    console::io::Stat st;
    const int r = console::io::Getstat(path, &st);
    if (r >= 0) return 1;
    return r == console::kErrorFileNotFound ? 0 : -1;
}
