// The saves on the memory stick: one host folder per save under
// "<memory-stick folder>/PSP/SAVEDATA/", named game name + save name. A save
// writes each file as "<name>.NEW", syncs it, and renames it into place only
// once all are written; the side file goes last, so the old side file
// describes the old data until the new data stand, and the folder is synced
// after the renames. A save that fails leaves no ".NEW" file behind.
//
// The stick is write-protected when the stand-in's switch says so, or when a
// host folder on the way to the save is on a read-only file system or has no
// owner write bit (the bits are read, not tried: a process with every right
// would write through them). Its free space is the stand-in's own account,
// and never more than the host file system has.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "console/kernel/services.h"
#include "console/utility/savedata_internal.h"
#include "console/utility/savedata_side_file.h"

namespace fs = std::filesystem;

namespace console::internal {

namespace {

constexpr const char* kAside = ".NEW";

struct OutFile {
    std::string name;
    const uint8_t* bytes;
    uint32_t size;
};

bool name_char(char c, bool file_name) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || (file_name && c == '.');
}

std::optional<std::vector<uint8_t>> read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes a file whole and syncs it to the host's storage: 0, or the errno
// of what failed.
int write_synced(const std::string& path, const uint8_t* bytes, size_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int e = n < 0 ? errno : EIO;
            ::close(fd);
            return e;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int e = errno;
        ::close(fd);
        return e;
    }
    return ::close(fd) == 0 ? 0 : errno;
}

// Syncs a folder's entries (the names a rename or a creation changed).
void sync_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The result kind of a host write that failed.
uint32_t failure_kind(int err) {
    if (err == ENOSPC || err == EDQUOT) return kSaveNoSpace;
    if (err == EROFS || err == EACCES || err == EPERM) return kSaveWriteProtected;
    return kSaveAccessError;
}

// The folders from the memory-stick folder down to a save's folder.
std::vector<std::string> folders_to(const std::string& folder) {
    const std::string root = config().memstick_dir;
    return {root, root + "/PSP", root + "/PSP/SAVEDATA", folder};
}

// Whether the stick is write-protected for a save's folder: the switch, or an
// existing host folder on the way that is read-only (see the top).
bool protected_for(const std::string& folder) {
    if (memstick().write_protected) return true;
    for (const std::string& f : folders_to(folder)) {
        struct stat st {};
        if (::stat(f.c_str(), &st) != 0) continue;
        if ((st.st_mode & S_IWUSR) == 0) return true;
        struct statvfs vs {};
        if (::statvfs(f.c_str(), &vs) == 0 && (vs.f_flag & ST_RDONLY) != 0) return true;
    }
    return false;
}

// The free space of the stick in KB: its account, at most what the host file
// system under the memory-stick folder has free.
uint32_t free_kb_now() {
    const uint32_t account = memstick().free_kb;
    struct statvfs vs {};
    if (::statvfs(config().memstick_dir.c_str(), &vs) != 0) return account;
    const uint64_t host = uint64_t{vs.f_bavail} * vs.f_frsize / 1024;
    return host < account ? static_cast<uint32_t>(host) : account;
}

uint32_t clusters(uint64_t bytes) {
    const uint32_t cs = memstick().cluster_size;
    return static_cast<uint32_t>((bytes + cs - 1) / cs);
}
uint32_t kb_of_clusters(uint32_t n, uint32_t cluster_size) {
    return static_cast<uint32_t>(uint64_t{n} * cluster_size / 1024);
}

// Bytes of the folder's files at the stick's clusters, and at 32 KB ones.
void folder_usage(const std::string& folder, uint32_t* clusters_out, uint32_t* kb_32k) {
    *clusters_out = 0;
    *kb_32k = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        if (!e.is_regular_file(ec)) continue;
        const uint64_t size = e.file_size(ec);
        *clusters_out += clusters(size);
        *kb_32k += static_cast<uint32_t>((size + 32767) / 32768 * 32);
    }
}

// "<n> KB" below 1 MB, else "<n> MB", cut to the 8-byte field.
void size_text(char (&text)[8], uint32_t kb) {
    char full[24];
    if (kb < 1024) std::snprintf(full, sizeof full, "%u KB", kb);
    else std::snprintf(full, sizeof full, "%u MB", (kb + 1023) / 1024);
    std::memset(text, 0, sizeof text);
    std::memcpy(text, full, std::min(std::strlen(full), sizeof text - 1));
}

std::optional<SideRecord> read_side(const std::string& folder) {
    const auto bytes = read_all(folder + "/" + kSideFileName);
    if (!bytes) return std::nullopt;
    return decode_side_record(*bytes);
}

// The files a save writes: the data file, the icons given, the side file last.
std::vector<OutFile> save_files(const SaveDataParams& p, const std::string& file,
                                const std::vector<uint8_t>& side) {
    std::vector<OutFile> files;
    files.push_back({file, static_cast<const uint8_t*>(p.data_buffer.get()), p.data_size});
    const std::pair<const SaveDataFile*, const char*> extras[] = {
        {&p.icon0, "ICON0.PNG"}, {&p.icon1, "ICON1.PMF"}, {&p.pic1, "PIC1.PNG"}, {&p.snd0, "SND0.AT3"}};
    for (const auto& [f, name] : extras)
        if (f->buffer && f->size > 0 && f->size <= f->buffer_size)
            files.push_back({name, static_cast<const uint8_t*>(f->buffer.get()), f->size});
    files.push_back({kSideFileName, side.data(), static_cast<uint32_t>(side.size())});
    return files;
}

// A text into a block field, cut to fit with its terminating zero.
template <size_t N>
void put_field(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

}  // namespace

std::string field_name(const char* field, size_t size, bool file_name) {
    const size_t n = strnlen(field, size);
    if (n == size || n == 0) return "";
    if (field[0] == '.') return "";
    for (size_t i = 0; i < n; ++i)
        if (!name_char(field[i], file_name)) return "";
    return std::string(field, n);
}

std::string slot_folder(const std::string& game_name, const std::string& save_name) {
    return config().memstick_dir + "/PSP/SAVEDATA/" + game_name + save_name;
}

bool slot_exists(const std::string& game_name, const std::string& save_name) {
    std::error_code ec;
    return fs::is_directory(slot_folder(game_name, save_name), ec);
}

int32_t store_save(SaveDataParams& p, const std::string& save_name) {
    const int32_t mode = p.mode;
    const std::string game = field_name(p.game_name, sizeof p.game_name, false);
    const std::string file = field_name(p.file_name, sizeof p.file_name, true);
    if (game.empty() || file.empty() || file == kSideFileName ||
        (p.data_size > 0 && !p.data_buffer) || p.data_size > p.data_buffer_size)
        return savedata_code(mode, kSaveBadParameter);
    MemstickState& ms = memstick();
    const std::string folder = slot_folder(game, save_name);
    if (protected_for(folder)) return savedata_code(mode, kSaveWriteProtected);
    const std::optional<SideRecord> old = read_side(folder);
    if (old && !side_key_matches(*old, p.key)) return savedata_code(mode, kSaveBroken);

    SideRecord side;
    side.title.assign(p.title, strnlen(p.title, sizeof p.title));
    side.savedata_title.assign(p.savedata_title, strnlen(p.savedata_title, sizeof p.savedata_title));
    side.detail.assign(p.detail, strnlen(p.detail, sizeof p.detail));
    side.parental_level = p.parental_level;
    side.secure_version = p.secure_version;
    side_key_digest(p.key, side.key_digest);
    side.data_file = file;
    side_describe_data(side, static_cast<const uint8_t*>(p.data_buffer.get()), p.data_size);
    const std::vector<uint8_t> side_bytes = encode_side_record(side);
    const std::vector<OutFile> files = save_files(p, file, side_bytes);

    // Space: what the new files take against what the files they replace free.
    uint64_t need = 0, freed = 0;
    std::error_code ec;
    for (const OutFile& f : files) {
        need += clusters(f.size);
        const std::string path = folder + "/" + f.name;
        if (fs::is_regular_file(path, ec)) freed += clusters(fs::file_size(path, ec));
    }
    const uint64_t free_clusters = uint64_t{free_kb_now()} * 1024 / ms.cluster_size;
    if (need > free_clusters + freed) return savedata_code(mode, kSaveNoSpace);

    const bool new_folder = !fs::is_directory(folder, ec);
    fs::create_directories(folder, ec);
    if (ec) return savedata_code(mode, failure_kind(ec.value()));
    if (new_folder) sync_folder(fs::path(folder).parent_path().string());
    // On a failure every file written aside goes again, and a folder made for
    // this save with it: the stick is as it was.
    const auto give_up = [&](size_t written, int err) {
        std::error_code ignored;
        for (size_t i = 0; i < written && i < files.size(); ++i) fs::remove(folder + "/" + files[i].name + kAside, ignored);
        if (new_folder) fs::remove(folder, ignored);
        return savedata_code(mode, failure_kind(err));
    };
    for (size_t i = 0; i < files.size(); ++i) {
        const int err = write_synced(folder + "/" + files[i].name + kAside, files[i].bytes, files[i].size);
        if (err != 0) return give_up(i + 1, err);
    }
    if (ms.cut_power_before_rename) {
        ms.cut_power_before_rename = false;
        end_run(RunEnd::Fatal, kExitFatal, "power cut during a save (test): written aside, not renamed");
    }
    for (size_t i = 0; i < files.size(); ++i) {
        fs::rename(folder + "/" + files[i].name + kAside, folder + "/" + files[i].name, ec);
        if (ec) {
            // The files already renamed stay; those not yet renamed go.
            const int err = ec.value();
            std::error_code ignored;
            for (size_t j = i; j < files.size(); ++j) fs::remove(folder + "/" + files[j].name + kAside, ignored);
            sync_folder(folder);
            return savedata_code(mode, failure_kind(err));
        }
    }
    sync_folder(folder);
    const std::string saved = game + save_name;
    if (std::find(ms.saved.begin(), ms.saved.end(), saved) == ms.saved.end()) ms.saved.push_back(saved);
    const int64_t delta = static_cast<int64_t>(kb_of_clusters(static_cast<uint32_t>(need), ms.cluster_size)) -
                          kb_of_clusters(static_cast<uint32_t>(freed), ms.cluster_size);
    ms.free_kb = static_cast<uint32_t>(std::max<int64_t>(0, int64_t{ms.free_kb} - delta));
    return 0;
}

int32_t store_load(SaveDataParams& p, const std::string& save_name) {
    const int32_t mode = p.mode;
    const std::string game = field_name(p.game_name, sizeof p.game_name, false);
    const bool check_only = p.file_name[0] == '\0';
    const std::string file = check_only ? "" : field_name(p.file_name, sizeof p.file_name, true);
    if (game.empty() || (!check_only && file.empty()) || (!check_only && !p.data_buffer))
        return savedata_code(mode, kSaveBadParameter);
    const std::string folder = slot_folder(game, save_name);
    if (!slot_exists(game, save_name)) return savedata_code(mode, kSaveNoData);
    const std::optional<SideRecord> side = read_side(folder);
    if (!side || !side_key_matches(*side, p.key)) return savedata_code(mode, kSaveBroken);
    put_field(p.title, side->title);
    put_field(p.savedata_title, side->savedata_title);
    put_field(p.detail, side->detail);
    p.parental_level = side->parental_level;
    if (check_only) {
        p.data_size = 0;
        return 0;
    }
    if (file != side->data_file) return savedata_code(mode, kSaveNoData);
    const auto bytes = read_all(folder + "/" + file);
    if (!bytes || !side_data_matches(*side, bytes->data(), bytes->size())) return savedata_code(mode, kSaveBroken);
    const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(bytes->size()), p.data_buffer_size);
    if (n > 0) std::memcpy(p.data_buffer.get(), bytes->data(), n);
    p.data_size = n;
    return 0;
}

int32_t check_data(const std::string& game, const std::string& save_name, const std::string& file,
                   const uint8_t key[16], const uint8_t* data, size_t size) {
    if (game.empty() || save_name.empty() || file.empty()) return savedata_code(kSaveModeLoad, kSaveBadParameter);
    if (!slot_exists(game, save_name)) return savedata_code(kSaveModeLoad, kSaveNoData);
    const std::optional<SideRecord> side = read_side(slot_folder(game, save_name));
    if (!side || !side_key_matches(*side, key)) return savedata_code(kSaveModeLoad, kSaveBroken);
    if (file != side->data_file) return savedata_code(kSaveModeLoad, kSaveNoData);
    if (!side_data_matches(*side, data, size)) return savedata_code(kSaveModeLoad, kSaveBroken);
    return 0;
}

int32_t store_delete(SaveDataParams& p, const std::string& save_name) {
    const int32_t mode = p.mode;
    const std::string game = field_name(p.game_name, sizeof p.game_name, false);
    if (game.empty()) return savedata_code(mode, kSaveBadParameter);
    MemstickState& ms = memstick();
    const std::string folder = slot_folder(game, save_name);
    // The deletes have no code of their own for a protected stick.
    if (protected_for(folder)) return savedata_code(mode, kSaveAccessError);
    if (!slot_exists(game, save_name)) return savedata_code(mode, kSaveNoData);
    // Data whose side file is damaged may still be deleted; another key may not.
    const std::optional<SideRecord> side = read_side(folder);
    if (side && !side_key_matches(*side, p.key)) return savedata_code(mode, kSaveBroken);
    uint32_t used = 0, used_32k = 0;
    folder_usage(folder, &used, &used_32k);
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (ec) return savedata_code(mode, kSaveAccessError);
    ms.free_kb += kb_of_clusters(used, ms.cluster_size);
    return 0;
}

int32_t store_sizes(SaveDataParams& p) {
    const MemstickState& ms = memstick();
    const uint32_t cs = ms.cluster_size;
    if (p.free_space) {
        SaveDataFreeSpace& f = *p.free_space;
        f.cluster_size = cs;
        const uint32_t free_kb = free_kb_now();
        f.free_clusters = static_cast<uint32_t>(uint64_t{free_kb} * 1024 / cs);
        f.free_kb = free_kb;
        size_text(f.free_text, free_kb);
    }
    if (p.utility_data) {
        // What the request's data would take once saved, with its side file.
        uint64_t bytes[] = {p.data_size, p.icon0.size, p.icon1.size, p.pic1.size, p.snd0.size,
                            encode_side_record({}).size()};
        uint32_t n = 0, kb_32k = 0;
        for (uint64_t b : bytes) {
            n += clusters(b);
            kb_32k += static_cast<uint32_t>((b + 32767) / 32768 * 32);
        }
        SaveDataUtilityData& u = *p.utility_data;
        u.used_clusters = n;
        u.used_kb = kb_of_clusters(n, cs);
        size_text(u.used_text, u.used_kb);
        u.used_kb_32k = kb_32k;
        size_text(u.used_text_32k, kb_32k);
    }
    if (!p.stick_data) return 0;
    SaveDataStickData& s = *p.stick_data;
    const std::string game = field_name(s.game_name, sizeof s.game_name, false);
    const std::string save = field_name(s.save_name, sizeof s.save_name, false);
    if (game.empty() || save.empty()) return savedata_code(p.mode, kSaveBadParameter);
    s.used_clusters = s.used_kb = s.used_kb_32k = 0;
    size_text(s.used_text, 0);
    size_text(s.used_text_32k, 0);
    if (!slot_exists(game, save)) return savedata_code(p.mode, kSaveNoData);
    folder_usage(slot_folder(game, save), &s.used_clusters, &s.used_kb_32k);
    s.used_kb = kb_of_clusters(s.used_clusters, cs);
    size_text(s.used_text, s.used_kb);
    size_text(s.used_text_32k, s.used_kb_32k);
    return 0;
}

}  // namespace console::internal
