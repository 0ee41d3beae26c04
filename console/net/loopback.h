// Consoles in other processes of this machine: the rendezvous where programs
// started with the same key meet. Each program announces itself in the
// rendezvous folder (its MAC and a loopback port); the programs link to each
// other over host streams on 127.0.0.1 only, which carry their announcements,
// matching events, point-to-point streams and clock reports. From the first
// NetInit of a run to its end, a headless clock does not run ahead of its
// peers' (the window back end keeps host time).
#pragma once
#include <string>

namespace console::net {

struct LoopbackRendezvous {
    std::string key;    // programs with the same key meet; empty: none (the air is this process)
    std::string dir;    // where the rendezvous folders are; empty: the host's temporary folder
    int consoles = 2;   // how many consoles the first NetInit of a run waits for (this one included)
};

// For the rest of the process: every later run meets in this rendezvous.
void set_loopback_rendezvous(const LoopbackRendezvous& rendezvous);

}  // namespace console::net
