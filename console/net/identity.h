// The console's identity on the air: its MAC address, the MAC's text form and
// the wireless switch. The nickname and the ad hoc channel are system
// parameters 1 and 2 (console/utility/sysparam.h).
#pragma once
#include <cstdint>

namespace console::net {

constexpr int kMacLength = 6;
constexpr int kMacTextLength = 18;  // "xx:xx:xx:xx:xx:xx" and its terminator

// Writes the 6-byte MAC of this console; 0, or kErrorInvalidArgument.
int GetLocalEtherAddr(uint8_t* mac);
// Writes the MAC's text form, lower-case hex digits joined by ':'.
void EtherNtostr(const uint8_t* mac, char* text);
// 1 while the wireless switch is on (the default), 0 once it is turned off.
int WlanGetSwitchState();

// The host front's choice of this console's MAC for the rest of the process
// (--mac), in place of the one made from the process id.
void set_console_mac(const uint8_t* mac);
// Reads "xx:xx:xx:xx:xx:xx" (hex digits of either case); false when `text` is
// not that form.
bool parse_mac_text(const char* text, uint8_t* mac);

}  // namespace console::net
