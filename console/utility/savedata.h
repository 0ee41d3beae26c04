// The console's save-data dialog. It keeps each save in its own folder on the
// memory stick, "ms0:PSP/SAVEDATA/<game name><save name>/", holding the data
// file, the icons given and a side file with the titles, detail, parental
// level, key and a check of the data file. A save writes every file aside and
// then renames it into place, so a save cut short leaves the old files whole.
// A load with a key other than the stored one fails as broken data.
//
// The dialog shares the one system-dialog slot with the dialogs of dialogs.h
// and goes through the same statuses (InitStart, GetStatus, Update,
// ShutdownStart); its work is done as it quits, and the result lands in the
// block's header.
//
// Result codes: 0 done, 1 cancelled by the player, 2 ended without completing
// (abort_status says why), else 0x801103xx. The group of a code follows the
// kind of request: 0x8011030x the loads (modes 0, 2, 4), 0x8011034x the size
// query (8), 0x8011038x the saves (1, 3, 5), 0x801103Cx the deletes (6, 7, 9).
#pragma once
#include <cstdint>

#include "console/utility/dialogs.h"
#include "console/kernel/memory.h"

namespace console {

enum SaveDataMode : int32_t {
    kSaveModeAutoLoad = 0,
    kSaveModeAutoSave = 1,
    kSaveModeLoad = 2,
    kSaveModeSave = 3,
    kSaveModeListLoad = 4,
    kSaveModeListSave = 5,
    kSaveModeListDelete = 6,
    kSaveModeDelete = 7,
    kSaveModeSizes = 8,
    kSaveModeAutoDelete = 9,
};

// Result codes by group; add the group base for the code of a mode.
constexpr uint32_t kSaveGroupLoad = 0x80110300;
constexpr uint32_t kSaveGroupSizes = 0x80110340;
constexpr uint32_t kSaveGroupSave = 0x80110380;
constexpr uint32_t kSaveGroupDelete = 0x801103C0;
constexpr uint32_t kSaveNoStick = 0x01, kSaveRemoved = 0x02, kSaveNoSpace = 0x03,
                   kSaveWriteProtected = 0x04, kSaveAccessError = 0x05, kSaveBroken = 0x06,
                   kSaveNoData = 0x07, kSaveBadParameter = 0x08, kSaveInternal = 0x0B;
constexpr int32_t kSaveResultCancelled = 1;
constexpr int32_t kSaveResultIncomplete = 2;
// The group base of a mode's result codes.
uint32_t savedata_code_group(int32_t mode);
inline int32_t savedata_code(int32_t mode, uint32_t kind) {
    return static_cast<int32_t>(savedata_code_group(mode) + kind);
}

// One file of a save: its buffer, the buffer's size and the bytes used.
struct SaveDataFile {
    Ref32<uint8_t> buffer;
    uint32_t buffer_size;
    uint32_t size;
    uint32_t reserved;
};
static_assert(sizeof(SaveDataFile) == 16);

// What the list shows for data not yet saved.
struct SaveDataNewData {
    SaveDataFile icon0;
    Ref32<const char> title;
};

// Answers of the size query.
struct SaveDataFreeSpace {
    uint32_t cluster_size;
    uint32_t free_clusters;
    uint32_t free_kb;
    char free_text[8];
};
static_assert(sizeof(SaveDataFreeSpace) == 20);

struct SaveDataStickData {
    char game_name[13];
    char pad[3];
    char save_name[20];
    uint32_t used_clusters;
    uint32_t used_kb;
    char used_text[8];
    uint32_t used_kb_32k;     // the same data at 32 KB clusters
    char used_text_32k[8];
};
static_assert(sizeof(SaveDataStickData) == 64);

// The space the request's data take once saved.
struct SaveDataUtilityData {
    uint32_t used_clusters;
    uint32_t used_kb;
    char used_text[8];
    uint32_t used_kb_32k;
    char used_text_32k[8];
};
static_assert(sizeof(SaveDataUtilityData) == 28);

using SaveName = char[20];

struct SaveDataFields {
    UtilityDialogHeader header;
    int32_t mode;
    int32_t reserved0;
    int32_t overwrite;
    char game_name[13];
    char pad0[3];
    char save_name[20];
    Ref32<SaveName> save_name_list;  // ends at an empty name
    char file_name[13];
    char pad1[3];
    Ref32<uint8_t> data_buffer;
    uint32_t data_buffer_size;
    uint32_t data_size;
    char title[128];
    char savedata_title[128];
    char detail[1024];
    uint8_t parental_level;
    uint8_t pad2[3];
    SaveDataFile icon0, icon1, pic1, snd0;
    Ref32<SaveDataNewData> new_data;
    int32_t focus;
    int32_t abort_status;
    Ref32<SaveDataFreeSpace> free_space;
    Ref32<SaveDataStickData> stick_data;
    Ref32<SaveDataUtilityData> utility_data;
    uint8_t key[16];
    uint32_t secure_version;
};

// The parameter block: 1536 bytes.
struct SaveDataParams : SaveDataFields {
    uint8_t reserved[1536 - sizeof(SaveDataFields)];
};
static_assert(sizeof(SaveDataParams) == 1536);

int SavedataInitStart(SaveDataParams* params);
int SavedataGetStatus();
int SavedataUpdate(int n);
int SavedataShutdownStart();

// Whether `data` are the data file that the dialog last saved as `file_name`
// in the save of `game_name` and `save_name`, as its load checks them with
// `key` (a 16-byte key): 0; the load's code for no data when there is no such
// save or it holds another file; its code for broken data when the save's side
// file is missing or damaged, was saved with another key, or describes other
// bytes (another size or digest: a file damaged, cut, longer, or another's);
// its code for a bad parameter when a name is empty. Reads nothing but the
// side file: the caller has the bytes, as they came from the stick. The front
// end's stand-in checks the stick's files with it before it hands them over.
int32_t SavedataCheckData(const char* game_name, const char* save_name, const char* file_name, const uint8_t* key,
                          const uint8_t* data, uint32_t size);

// Device control of "fatms0:": whether a memory stick is in (4-byte answer, 1
// when present), and the registration of a callback for insertion (event 1)
// and removal (event 2) (4-byte argument: the callback id).
constexpr uint32_t kDevctlMemstickPresent = 0x02425823;
constexpr uint32_t kDevctlMemstickRegisterCallback = 0x02415821;
constexpr int kMemstickInserted = 1;
constexpr int kMemstickRemoved = 2;

}  // namespace console
