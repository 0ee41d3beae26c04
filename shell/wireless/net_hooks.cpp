// The words of net_hooks.h the lobby's units share, and the per-update hook,
// which has nothing to do with the lobby either (as in the inert form).
#include "shell/wireless/net_hooks.h"

int32_t net_exchange_words[kNetExchangeWords] = {};
int32_t net_pad_state[kNetPadStates] = {};
int32_t net_hold_flag = 0;

void net_update_hook() {}
