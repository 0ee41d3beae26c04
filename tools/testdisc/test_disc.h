// The test disc: the folder that stands for "disc0:/PSP_GAME/USRDIR/" when a
// module runs without a disc of the user's. It holds the asset pack DATA.DPC
// with the shell's images of our own, and the folders later data goes into.
#pragma once
#include <string>
#include <vector>

#include "tools/testdisc/pack_writer.h"

namespace testdisc {

// The asset pack's members, in the order they are stored.
std::vector<PackMember> shell_pack_members();

// The folders of the disc that are made empty for the data written later.
std::vector<std::string> disc_folders();

// Writes DATA.DPC and the folders into `out_dir`; throws std::runtime_error
// when the host refuses.
void write_test_disc(const std::string& out_dir);

}  // namespace testdisc
