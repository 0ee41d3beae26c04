// TEMPORARY weak stand-ins until the file and drive services land.
#include "console/internal.h"
namespace console::internal {
__attribute__((weak)) void io_reset() {}
__attribute__((weak)) void io_teardown() {}
__attribute__((weak)) void umd_reset() {}
}
