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

// What each area of the shell adds to the pack, one file each:
std::vector<PackMember> window_pack_members();    // disc_windows.cpp: window images, tiles, logo
std::vector<PackMember> graphics_pack_members();  // disc_graphics.cpp: wallpapers, pictures
std::vector<PackMember> message_pack_members();   // disc_messages.cpp: fonts, message files
// Files outside the pack: disc_sound.cpp (music and sound banks).
void write_sound_files(const std::string& out_dir);

// The folders of the disc that are made empty for the data written later.
std::vector<std::string> disc_folders();

// Writes DATA.DPC and the folders into `out_dir`; throws std::runtime_error
// when the host refuses.
void write_test_disc(const std::string& out_dir);

}  // namespace testdisc
