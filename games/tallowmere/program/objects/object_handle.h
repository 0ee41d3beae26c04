// The object a routine works on: the calls of the program's routines with
// A0 = the object (A0 = the object again after each), its animation start and
// step, a sound pushed from it, and the field access a handler's own object
// type mixes in (`ObjectFields`).
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/objects/game_object.h"

namespace tallowmere {

// Keeps A0 and D7 for the runner while a handler runs: they are put back
// when the handler returns.
class HandlerFrame {
public:
    HandlerFrame() : a0_(M68kRegs.A0), d7_(M68kRegs.D7) {}
    ~HandlerFrame() {
        M68kRegs.A0 = a0_;
        M68kRegs.D7 = d7_;
    }
    HandlerFrame(const HandlerFrame&) = delete;
    HandlerFrame& operator=(const HandlerFrame&) = delete;
    uint32_t slot() const { return a0_; }
    int32_t d7() const { return d7_; }

private:
    uint32_t a0_;
    int32_t d7_;
};

// Runs `routine` with A0 = the object; A0 holds it again afterwards.
void on_object(uint32_t o, M68kRoutine routine);
// Starts sequence `seq` (a signed byte) of the animation table at `table`.
void anim_start(uint32_t o, uint32_t table, int seq);
// One animation step; true when the sequence has ended.
bool anim_step(uint32_t o);
// Sound code `code` pushed with A0 = the object.
void object_sound(uint32_t o, uint16_t code);

// The owner's live-count word at `field` lowered by 1, never below 0. The
// caller has checked that the owner is still the object that counts.
void owner_count_lower_at(uint32_t owner, uint32_t field);

// Field access and the calls above on the object that `Self::address()`
// names, for the handle types of the object code.
template <class Self>
class ObjectFields {
public:
    uint8_t b(uint32_t f) const { return obj_b(at(), f); }
    uint16_t w(uint32_t f) const { return obj_w(at(), f); }
    int16_t ws(uint32_t f) const { return obj_ws(at(), f); }
    uint32_t l(uint32_t f) const { return obj_l(at(), f); }
    void set_b(uint32_t f, uint32_t v) const { obj_set_b(at(), f, v); }
    void set_w(uint32_t f, uint32_t v) const { obj_set_w(at(), f, v); }
    void set_l(uint32_t f, uint32_t v) const { obj_set_l(at(), f, v); }
    int16_t x() const { return ws(obj::x_pixel); }
    int16_t y() const { return ws(obj::y_pixel); }
    int16_t z() const { return ws(obj::z_pixel); }

    // Calls a routine with A0 = the object, and A0 = the object again after it.
    void call(M68kRoutine routine) const { on_object(at(), routine); }
    // Sequence `sequence` of the animation table at host address `table`.
    void anim_set(uint32_t table, int sequence) const { anim_start(at(), table, sequence); }
    // One tick; true when the sequence reached its end.
    bool anim_step() const { return ::tallowmere::anim_step(at()); }
    void sound(uint16_t code) const { object_sound(at(), code); }

private:
    uint32_t at() const { return static_cast<const Self&>(*this).address(); }
};

}  // namespace tallowmere
