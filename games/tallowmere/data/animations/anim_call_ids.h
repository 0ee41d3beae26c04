// The routine ids our animation tables put after a call record (control
// 0xFD): the record names a routine of the program's call table by id
// (program/objects/anim_calls.h), never by its address.
#pragma once
#include <cstdint>

namespace tallowmere {

enum AnimCall : uint32_t {
    kAnimCallBurst,          // the list-E burst's routine (counts its calls)
    kAnimCallGrappleDecide,  // the grappling boss's breath: its next action
    kAnimCallChainSpawn,     // chain_spawn: the chain of letters, the object as its spawner
    kAnimCalls
};

}  // namespace tallowmere
