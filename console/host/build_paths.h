// The host front's default disc: the test disc of the build that made the program. Defined in
// a small source the build writes (shelf_build_paths, cmake/ConsoleImage.cmake), so that no other
// object holds a path of the build.
#pragma once

namespace console::host {

extern const char default_disc[];

}  // namespace console::host
