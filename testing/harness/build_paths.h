// The paths of this checkout and build that test programs and benchmarks name: the programs
// they run, the tree's files they read. Each program that names one gets its definition from
// a small source its build writes (shelf_build_paths, cmake/ConsoleImage.cmake), so no other
// object holds a path of the checkout and a clone in another folder reuses the compiled
// objects of an earlier clone. A program that uses a constant its build does not write fails
// to link.
#pragma once

namespace build_paths {

extern const char source_dir[];      // the checkout's root
extern const char build_dir[];       // the build's folder
extern const char test_disc[];       // the test disc the build writes
extern const char module_program[];  // a module's tests: the module's program
extern const char fakegame[];        // the fake module's program
extern const char pellam[];          // PELLAM's program
extern const char fennimor[];        // FENNIMOR's program
extern const char vantrel[];         // VANTREL's program
extern const char mira2[];           // MIRA2's program
extern const char galvo[];           // GALVO's program
extern const char qv2[];             // QV2's program
extern const char tallowmere[];      // TALLOWMERE's program
extern const char morevant[];        // MOREVANT's program
extern const char include_rules[];   // the include-rule checker
extern const char cmake[];           // the cmake program that configured the build
extern const char program_links[];   // the check of what the programs link

}  // namespace build_paths
