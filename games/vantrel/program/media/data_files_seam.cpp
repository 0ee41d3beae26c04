// Placeholders of the data files until they are built.
#include "games/vantrel/program/media/data_files.h"

namespace vantrel {

void startup_images_load() {}

}  // namespace vantrel
