// The published position and the linked-object helpers: the carrier of a
// multi-part assembly publishes its position (fractions included) in the six
// bytes at $7E:1EBF ($1EBF x fraction, $1EC0 x pixel word, $1EC2 y fraction,
// $1EC3 y pixel word), its parts take it; an object copies the pixel
// position of the slot its link +0x2D names; and a slot the caller took from
// the free-slot list is set up as a linked part. None of them waits, spawns
// or deletes, and none changes a register or a status bit unless named.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kPublishedPosition = 0x1EBF;  // six bytes

void xr_obj_publish_position();
void xr_obj_take_published_position();
// The pixel words of the slot in +0x2D into the object's; the fractions kept.
void xr_obj_copy_linked_position();
// A = type, X = the new slot, Y = a byte offset into the free-slot list: +6,
// +0 = 12, +0x0F and +7 the current object's, +0x2F = the word at $13F1 + Y,
// +0x2D = the word at $13F5 + Y.
void xr_init_linked_object();
// The same without +0x0F, the links from $13ED + Y (+0x2F) and $13F1 + Y
// (+0x2D); A = the low byte of the +0x2D word.
void xr_init_linked_object_back();

}  // namespace morevant
