// Routines of other subjects the parrying boss calls that are not built yet:
// each with its name and register use, and the least stand-in that keeps the
// callers sound until the real one lands (then this file goes).
#pragma once

namespace tallowmere::pending_parry {

// A0 = the calling object. Up to two list-A objects of type 80 (index 1,
// then 0), each from the upper half of list A or else the lower half,
// stopping when both are full: +0 = 1, type word 80, byte +54 = the index,
// long +88 = A0. A0 kept. Until their handler lands the list's stand-in
// frees them.
void spawn_a_type80_pair();

// D0 = text number; A0 = an object whose +68 names the hitting player. The
// stand-in shows nothing (the class texts are not built yet); A0, A1 kept.
void player_class_text();

}  // namespace tallowmere::pending_parry
