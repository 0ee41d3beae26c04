// The files of the versus screens on the test disc: the versus select's and
// records screen's screen data and its patterns (the three image tables of
// the small pool lie in their first 48 KB, the image list takes the first
// 32 KB as a 256 x 256 4-bit page: the grid's portraits and the handicap
// bar's cell, engine/versus/versus_art.h).
#pragma once
#include <vector>

#include "games/galvo/data/writer/disc_files.h"

namespace galvo::writer {

std::vector<DiscFile> versus_files();

}  // namespace galvo::writer
