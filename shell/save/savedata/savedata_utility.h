// The save-data utility: one request block for the console's save-data dialog,
// setters for its fields, the start of a request and its per-frame step (run
// by the system-dialog dispatcher while it holds slot 2), the shell's result
// numbers, and the two interactive flows (auto-save and auto-load) that ask
// the player through the shell's own message boxes. Also the memory-stick
// watch ("memorystick_check").
//
// Status word: 0 idle, 1 request running, else a message number in the low
// bits with one of kSaveAsk (yes/no question), kSaveTell (a message waits for
// acknowledgement) or kSaveSelect (a selection 0-19 is expected).
#pragma once
#include <cstdint>

#include "console/utility/savedata.h"

constexpr int32_t kSaveSelect = 0x10000000;
constexpr int32_t kSaveAsk = 0x20000000;
constexpr int32_t kSaveTell = 0x40000000;

// Message numbers of the status word.
constexpr int32_t kSaveMsgWriting = 16, kSaveMsgReading = 17, kSaveMsgSaved = 0x13,
                  kSaveMsgLoaded = 0x14, kSaveMsgDeleted = 0x15, kSaveMsgSaveFailed = 0x16,
                  kSaveMsgLoadFailed = 0x17, kSaveMsgDeleteFailed = 0x18, kSaveMsgOverwrite = 0x19,
                  kSaveMsgCreate = 0x1A, kSaveMsgNoSpace = 0x1E, kSaveMsgNoData = 0x1F,
                  kSaveMsgSizesChecked = 0x20, kSaveMsgSizesFailed = 0x21;

// Operation types: 0-9 the dialog's own modes, and the shell's own three.
constexpr int32_t kSaveOpInteractiveLoad = 10;
constexpr int32_t kSaveOpInteractiveSave = 11;
constexpr int32_t kSaveOpNone = 12;

constexpr uint32_t kSaveDataBufferBytes = 524288;

// Result numbers (savedata_result) the shell's own code gives.
// kSaveResultNoOperation is what a request ends with when it ran no
// operation at all (as a start with type kSaveOpNone gives).
constexpr int32_t kSaveResultNoOperation = 3;
constexpr int32_t kSaveResultNoSpace = 6;
// A load that found no file in the slot.
constexpr int32_t kSaveResultNoData = 10;

struct SaveUtilState {
    int32_t status;
    int32_t result;
    int32_t answer;
    int32_t type;
    int32_t step;
    int32_t stickFlags;   // bit 7 watching, bit 0 a stick went in while watching
    int32_t sizeRetry;
    int32_t stickPresent;
};

// The request block, the new-data record it points to and the data buffer.
struct SaveDataRequest {
    console::SaveDataParams params;
    console::SaveDataNewData newData;
    uint8_t data[kSaveDataBufferBytes];
};

// The size query's answers and the mode kept while it runs (116 bytes).
struct SaveSizeQueryArea {
    console::SaveDataFreeSpace freeSpace;
    console::SaveDataStickData stickData;
    console::SaveDataUtilityData utilityData;
    int32_t keptMode;
};
static_assert(sizeof(SaveSizeQueryArea) == 116);

extern SaveUtilState save_util_state;
extern SaveDataRequest save_request;
extern SaveSizeQueryArea save_size_query;

void savedata_init();
void savedata_request_reset();
void savedata_finish();

void savedata_set_game_name(const char* text);
void savedata_set_save_name(const char* text);
void savedata_set_file_name(const char* text);
void savedata_set_save_name_list(console::SaveName* list);
void savedata_set_titles(const char* title, const char* savedata_title, const char* detail);
void savedata_set_parental_level(uint8_t level);
void savedata_set_icon0(uint8_t* buffer, uint32_t size);
void savedata_set_icon1(uint8_t* buffer, uint32_t size);
void savedata_set_pic1(uint8_t* buffer, uint32_t size);
void savedata_set_snd0(uint8_t* buffer, uint32_t size);
void savedata_set_new_data(uint8_t* buffer, uint32_t size, const char* title);
void savedata_set_data_buffer(uint8_t* buffer, uint32_t size);
void savedata_set_key(const uint8_t* key);
// Copies the bytes into the data buffer; more than the buffer holds are refused
// (the data size becomes 0, so the next save start fails).
void savedata_set_data(const void* bytes, uint32_t count);
uint8_t* savedata_get_data(uint32_t* count);
void savedata_clear_data_buffer();
void savedata_set_operation(int32_t type);

int32_t savedata_start();
void savedata_step();
int32_t savedata_status();
int32_t savedata_result();
void savedata_await_answer();
int32_t savedata_answer_yes_no(int32_t answer);
int32_t savedata_answer_ok();
int32_t savedata_answer_select(int32_t answer);
int32_t savedata_space_needed();
int32_t savedata_file_exists();

// The shell's result number of a dialog result code.
int32_t savedata_result_number(int32_t code);
// A key counts as set when some byte differs from the byte before it (the byte
// before the first counting as 0): sixteen zero bytes are no key.
bool savedata_key_is_set(const uint8_t* key);

int32_t ms_stick_inserted();
int32_t ms_stick_flag();
void ms_stick_flag_settle();
void ms_stick_watch_on();
void ms_stick_watch_off();
void memorystick_check_register();
