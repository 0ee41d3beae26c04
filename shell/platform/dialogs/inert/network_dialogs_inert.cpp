// The network-configuration and game-sharing dialogs of a module without
// network code: no such dialog ever opens. A request is refused as if the
// dialog were busy (game sharing: ignored), every state stays idle, a poll finds
// no dialog, and the results are those of an empty block.
#include "shell/platform/dialogs/system_dialogs.h"

console::NetconfParams netconf_params;
console::GameSharingParams game_sharing_params;

int32_t netconf_start(int32_t, const console::NetconfAdhoc*) { return -1; }
int32_t netconf_request(int32_t, const console::NetconfAdhoc*) { return -1; }
void netconf_step() {}
int32_t netconf_poll() { return 1; }
int32_t netconf_state() { return kDialogStateIdle; }
int32_t netconf_result() { return 0; }
void netconf_close() {}

void game_sharing_request(const char*, const char*) {}
void game_sharing_step() {}
int32_t game_sharing_poll() { return 1; }
int32_t game_sharing_state() { return kDialogStateIdle; }
int32_t game_sharing_result() { return 255; }
void game_sharing_close() {}

int32_t network_code_linked() { return 0; }
