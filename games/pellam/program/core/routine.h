// A translated routine: a host function without parameters or result that
// works on the register file and the memory (machine.h). Handler tables are
// tables of them.
#pragma once
#include <cstddef>

namespace pellam {

using Routine = void (*)();

// Runs table[index] when the index lies inside the table; an index outside
// it runs nothing. Every handler table indexed by a state byte goes through
// here, so a state byte damaged in stored data never reaches past a table.
template <size_t N>
inline void tr_dispatch(const Routine (&table)[N], unsigned index) {
    if (index < N) table[index]();
}

}  // namespace pellam
