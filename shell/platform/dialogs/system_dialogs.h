// The console's system dialogs run beside the game, one at a time, each stepped
// once per frame until it closes. The dispatcher keeps the active dialog's
// index (0 none, 2 save data, 4 network configuration, 5 game sharing, 6
// message) and calls its step from the frame presentation. The message,
// network-configuration and game-sharing wrappers keep one parameter block
// each and a state word: -1 idle, 2 start requested, 0 running, 1 finished.
#pragma once
#include <cstdint>

#include "console/utility/dialogs.h"

constexpr int32_t kDialogSlotSaveData = 2;
constexpr int32_t kDialogSlotNetconf = 4;
constexpr int32_t kDialogSlotGameSharing = 5;
constexpr int32_t kDialogSlotMessage = 6;

constexpr int32_t kDialogStateIdle = -1;
constexpr int32_t kDialogStateRunning = 0;
constexpr int32_t kDialogStateFinished = 1;
constexpr int32_t kDialogStateRequested = 2;

// Dispatcher.
using UtilityDialogStep = void (*)();
// The per-frame step of a slot whose wrapper lives outside this folder: the
// save-data utility (shell/save/savedata) gives its step before it claims slot
// 2. The other slots' steps are this folder's wrappers.
void utility_dialog_set_step(int32_t index, UtilityDialogStep step);
void utility_dialog_claim(int32_t index);
void utility_dialog_release();
int32_t utility_dialog_active();
void utility_dialog_update();

// Message dialog: kind 0 shows the text, 1 the error code (the other is unused).
constexpr int32_t kMsgKindText = 0;
constexpr int32_t kMsgKindErrorCode = 1;
int32_t msg_dialog_start(int32_t kind, const char* text, uint32_t error_code, uint32_t options);
int32_t msg_dialog_request(int32_t kind, const char* text, uint32_t error_code, uint32_t options);
void msg_dialog_step();
int32_t msg_dialog_poll();
int32_t msg_dialog_state();
int32_t msg_dialog_result();
void msg_dialog_close();

// The network dialogs: network configuration and game sharing. Defined by the
// library shell_netdialogs (netconf_dialog.cpp, sharing_dialog.cpp) in the
// configurations with network code, by its inert form (inert/) without: there
// no such dialog opens, requests are refused or ignored, states stay idle.
//
// Network configuration.
int32_t netconf_start(int32_t action, const console::NetconfAdhoc* adhoc);
int32_t netconf_request(int32_t action, const console::NetconfAdhoc* adhoc);
void netconf_step();
int32_t netconf_poll();
int32_t netconf_state();
int32_t netconf_result();
void netconf_close();

// Game sharing.
void game_sharing_request(const char* file_path, const char* name);
void game_sharing_step();
int32_t game_sharing_poll();
int32_t game_sharing_state();
int32_t game_sharing_result();
void game_sharing_close();

// 1 in a program with network code (the network dialogs, and with them the
// lobby's configuration), 0 in the configuration without network code, whose
// shell calls no wireless code at all.
int32_t network_code_linked();

// The blocks (static, console addresses).
extern console::MsgDialogParams msg_dialog_params;
extern console::NetconfParams netconf_params;
extern console::GameSharingParams game_sharing_params;
