// Marks a shell function that some module replaces with a version of its own:
// the shell's definition is a weak default, and the module's strong definition
// with the same name takes its place at link time. A module's game is linked as
// object files (cmake/ShelfModule.cmake), so its version is always in the
// program. games/README.md lists the marked functions and who replaces them;
// mark nothing else.
#pragma once

#define SHELL_REPLACEABLE __attribute__((weak))
