// The tests' log of the object lists' handlers of unhandled types
// (program/lists/object_lists.h): the program's handlers are linked behind
// these tests' forms (ld --wrap, CMakeLists.txt), which note each slot a
// handler frees while a test keeps the log.
#pragma once
#include <cstdint>
#include <vector>

namespace tallowmere {

struct TypeStandinNote {
    char list;
    uint16_t type;
    uint32_t slot;   // host address
    uint16_t frame;  // A5+0x8116
};
// Notes are kept (and cleared) while a test asks for them.
void type_standin_log_keep(bool keep);
const std::vector<TypeStandinNote>& type_standin_log();

}  // namespace tallowmere
