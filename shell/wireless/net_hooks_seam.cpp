// Placeholders of the wireless play's entry points until the lobby is built:
// no wireless game runs yet, so every query answers "none" and every call does
// nothing; the words exist and stay 0. The lobby's units (session, matching,
// connection, input exchange, network windows) each delete their entry points
// here as they land.
#include "shell/wireless/net_hooks.h"

int32_t net_exchange_words[kNetExchangeWords] = {};
int32_t net_pad_state[kNetPadStates] = {};
int32_t net_hold_flag = 0;

void net_update_hook() {}


