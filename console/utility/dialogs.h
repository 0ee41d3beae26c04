// The console's system dialogs: the message dialog, the network-configuration
// dialog and the game-sharing dialog (the save-data dialog is in savedata.h).
// They run beside the program and share one slot: only one system dialog of
// any kind is open at a time. Each goes through the same statuses:
// InitStart -> 1 starting -> 2 visible (the caller calls Update every frame)
// -> 3 quit (the caller calls ShutdownStart) -> 4 finished -> 0 none.
// Nothing is drawn; what the player does is a test script (testhooks_dialogs.h).
#pragma once
#include <cstdint>

#include "console/errors.h"
#include "console/kernel/memory.h"

namespace console {

constexpr int kDialogNone = 0;
constexpr int kDialogStarting = 1;
constexpr int kDialogVisible = 2;
constexpr int kDialogQuit = 3;
constexpr int kDialogFinished = 4;

// Codes of our own: a dialog start while another system dialog is open, and
// a status or update call with no dialog of that kind open.
constexpr int32_t kErrorDialogBusy = code(0x80110001);
constexpr int32_t kErrorDialogNotOpen = code(0x80110002);

// The header every dialog's parameter block starts with (48 bytes).
struct UtilityDialogHeader {
    uint32_t size;            // the block's size in bytes
    int32_t language;
    int32_t confirm_button;   // button assignment: 0 circle, 1 cross
    int32_t graphics_thread;  // priorities of the dialog's threads
    int32_t access_thread;
    int32_t font_thread;
    int32_t sound_thread;
    int32_t result;           // written by the dialog
    int32_t reserved[4];
};
static_assert(sizeof(UtilityDialogHeader) == 48);

// Message dialog (580 bytes).
constexpr int kMsgDialogModeError = 0;  // shows an error code
constexpr int kMsgDialogModeText = 1;   // shows a text
constexpr int kMsgDialogButtonYes = 1, kMsgDialogButtonNo = 2, kMsgDialogButtonBack = 3;

struct MsgDialogParams {
    UtilityDialogHeader header;
    int32_t start_error;      // written by the caller when its start failed
    int32_t mode;
    uint32_t error_code;
    char text[512];
    uint32_t options;
    int32_t button_pressed;   // written by the dialog
};
static_assert(sizeof(MsgDialogParams) == 580);

// Network configuration (64 bytes), with its ad hoc record (12 bytes).
struct NetconfAdhoc {
    char group_name[8];
    uint32_t timeout;
};
static_assert(sizeof(NetconfAdhoc) == 12);

struct NetconfParams {
    UtilityDialogHeader header;
    int32_t action;
    Ref32<NetconfAdhoc> adhoc;
    int32_t reserved[2];
};
static_assert(sizeof(NetconfParams) == 64);

// Game sharing (100 bytes): sends a file of the program to another console.
struct GameSharingParams {
    UtilityDialogHeader header;
    char name[8];
    Ref32<const char> file_path;
    int32_t mode;
    int32_t data_type;
    Ref32<uint8_t> data;
    uint32_t data_size;
    int32_t result;           // the dialog's own result, written by the dialog
    int32_t reserved[5];
};
static_assert(sizeof(GameSharingParams) == 100);

int MsgDialogInitStart(MsgDialogParams* params);
int MsgDialogGetStatus();
int MsgDialogUpdate(int n);
int MsgDialogShutdownStart();

int NetconfInitStart(NetconfParams* params);
int NetconfGetStatus();
int NetconfUpdate(int n);
int NetconfShutdownStart();

int GameSharingInitStart(GameSharingParams* params);
int GameSharingGetStatus();
int GameSharingUpdate(int n);
int GameSharingShutdownStart();

}  // namespace console
