// The files of the game flow's screens on the test disc: the select file
// (its palettes and screen-object blocks where the select takes them), the
// title and high-score lists, the option screen's font list, the continue
// screen's pattern file and the twelve characters' two portrait lists.
#pragma once
#include <vector>

#include "games/galvo/data/writer/disc_files.h"

namespace galvo::writer {

std::vector<DiscFile> flow_files();

}  // namespace galvo::writer
