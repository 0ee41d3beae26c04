// A family's view of an object's 48-byte work area: each family lays out its
// own fields there as a struct, read and written through this one cast.
#pragma once
#include <cstddef>
#include <type_traits>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// The work struct W over the object's work area. W is plain data of at most
// 48 bytes, aligned no more than the slot; its type is marked may_alias, so
// that one slot may be seen by the families it serves in turn.
template <typename W>
W& family_work(GameObject& o) {
    static_assert(std::is_trivially_copyable_v<W>);
    static_assert(sizeof(W) <= sizeof(GameObject::area));
    static_assert(alignof(W) <= 4 && offsetof(GameObject, area) % 4 == 0);
    return *reinterpret_cast<W*>(o.area);
}

}  // namespace mira2
