/*
 * Keeps working copies of the option table and cheat switches beside the system data, and moves
 * whole blocks between them. The load methods fill a copy, the store and commit methods write it
 * back, and a peer's block passes its checks before it enters the same path. The free functions
 * work on short-lived OptionCategory objects that the module creates, while one file-level pointer
 * gives the shell access to the module's menu.
 */
#include "shell/graphics/option_menu.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "shell/platform/settings_store.h"
#include "shell/save/system_data.h"

namespace {

// Borrowed pointer: the module hands the object over for destruction through
// game_option_menu_take.
COptionMenu* g_option_menu = nullptr;
SystemDataRef g_system_data;

void copy_table_out(int32_t* to) { std::memcpy(to, g_system_data->customOptions, kOptionTableBytes); }

void copy_table_in(const int32_t* from) {
    std::memcpy(g_system_data->customOptions, from, kOptionTableBytes);
    // The table and the level are stored together, so the system data's level follows the settings
    // each time a table copy is written back.
    g_system_data->gameLevel = settings_game_level();
}

}  // namespace

// The table copies are raw memcpy calls of kOptionTableBytes, so a change to the layout of
// customOptions has to stop the build here.
static_assert(sizeof(CSystemData::customOptions) == kOptionTableBytes);
static_assert(kOptionCategoryValues == kCustomOptionCount);

// ---- Life and selectors ----------------------------------------------------------

COptionMenu::~COptionMenu() { COptionMenu::ReleaseBuffers(); }

void COptionMenu::Destroy() {
    ReleaseBuffers();
    // The object must come from new, and nothing may touch it after this call.
    delete this;
}

void COptionMenu::ReleaseBuffers() {
    packBuffer_.reset();
    unlockEdit_.reset();
    unlockSaved_.reset();
}

void COptionMenu::SetPlayer(int32_t player) { player_ = player; }
void COptionMenu::SetMode(int32_t mode) { mode_ = mode; }

void COptionMenu::AllocatePackBuffer(int32_t size) {
    // The trailing parentheses zero the new buffer. A size of 0 or less drops the present buffer
    // and leaves none, which makes UnpackPeer refuse every block.
    packBuffer_.reset(size > 0 ? new uint8_t[static_cast<size_t>(size)]() : nullptr);
}

// ---- The option table ------------------------------------------------------------

int32_t COptionMenu::OptionsSize() { return kOptionTableBytes; }

int32_t* COptionMenu::LoadOptions() {
    copy_table_out(optionsB_);
    // The caller gets the member array itself, not a copy: edits to it are what StoreOptions
    // writes, and the next LoadOptions or accepted peer table overwrites it.
    return optionsB_;
}

void COptionMenu::StoreOptions() { copy_table_in(optionsB_); }
void COptionMenu::LoadOptions2() { copy_table_out(optionsA_); }
void COptionMenu::StoreOptions2() { copy_table_in(optionsA_); }

// ---- Cheat switches --------------------------------------------------------------

int32_t COptionMenu::UnlockByte(int32_t position) {
    if (!unlockEdit_ || position < 0 || position >= unlockLength_) return 0;
    // The byte is read as signed, so 0xFF comes back as -1. A missing copy or a position out of
    // range reads as 0.
    return static_cast<int8_t>(unlockEdit_[static_cast<size_t>(position)]);
}

int32_t COptionMenu::UnlockLength() { return unlockLength_; }

uint8_t* COptionMenu::UnlockData() { return unlockEdit_.get(); }

void COptionMenu::CommitUnlocks() {
    if (!unlockEdit_ || !unlockSaved_) return;
    CByteBlock& switches = g_system_data->cheatSwitches;
    const int32_t n = std::min(unlockLength_, switches.Count());
    // Any nonzero byte is stored as 1, so the switches hold only 0 or 1 whatever the edit copy
    // contains.
    for (int32_t i = 0; i < n; ++i) switches[i] = unlockEdit_[static_cast<size_t>(i)] != 0 ? 1 : 0;
}

void COptionMenu::ClearUnlocks() {
    CByteBlock& switches = g_system_data->cheatSwitches;
    if (switches.Count() > 0) std::memset(switches.Data(), 0, static_cast<size_t>(switches.Count()));
    // Only the edit copy is cleared along with the switches; unlockSaved_ keeps its bytes so that
    // CommitUnlocks2 can still put them back.
    if (unlockEdit_ && unlockSaved_) std::memset(unlockEdit_.get(), 0, static_cast<size_t>(unlockLength_));
}

void COptionMenu::LoadUnlocks() {
    const CByteBlock& switches = g_system_data->cheatSwitches;
    // The length is taken from the switches once, while it is still 0. Later calls reuse the
    // buffers and copy no more than the smaller of the two counts.
    if (unlockLength_ == 0) {
        unlockLength_ = switches.Count();
        const size_t n = static_cast<size_t>(std::max(unlockLength_, 0));
        unlockEdit_.reset(new uint8_t[n]());
        unlockSaved_.reset(new uint8_t[n]());
    }
    if (!unlockEdit_ || !unlockSaved_) return;
    const int32_t n = std::min(unlockLength_, switches.Count());
    std::copy(switches.Data(), switches.Data() + n, unlockEdit_.get());
    std::copy(switches.Data(), switches.Data() + n, unlockSaved_.get());
}

// Writes back the switches as the last LoadUnlocks found them, ignoring what was done to the edit
// copy since.
void COptionMenu::CommitUnlocks2() {
    if (!unlockSaved_) return;
    CByteBlock& switches = g_system_data->cheatSwitches;
    const int32_t n = std::min(unlockLength_, switches.Count());
    for (int32_t i = 0; i < n; ++i) switches[i] = unlockSaved_[static_cast<size_t>(i)] != 0 ? 1 : 0;
}

// ---- A peer's blocks ----------------------------------------------------------------

bool COptionMenu::PackValid(const uint8_t*) { return true; }
void* COptionMenu::ScoreRecordBuffer(int32_t) { return nullptr; }
bool COptionMenu::KeyRecordValid(const void*) { return true; }
bool COptionMenu::ScoreRecordValid(const void*) { return true; }

int32_t COptionMenu::UnpackPeer(const uint8_t* block, int32_t size) {
    // The size test comes before PackValid, so the game's check is only given blocks declared to
    // be exactly PackSize bytes long. Unpack runs only after the block has been copied into the
    // pack buffer.
    if (block == nullptr || !packBuffer_ || size != PackSize() || !PackValid(block)) return 0;
    std::memcpy(packBuffer_.get(), block, static_cast<size_t>(size));
    Unpack();
    return 1;
}

int32_t COptionMenu::StorePeerOptions(const void* block, int32_t size) {
    if (block == nullptr || size != OptionsSize()) return 0;
    std::memcpy(optionsB_, block, kOptionTableBytes);
    StoreOptions();
    return 1;
}

int32_t COptionMenu::CommitPeerUnlocks(const uint8_t* block, int32_t size) {
    if (block == nullptr || !unlockEdit_ || !unlockSaved_) return 0;
    // LoadUnlocks has to run first, since it sets both the buffers and the length that the block
    // must match exactly.
    if (size != unlockLength_ || size > kCheatCount) return 0;
    std::memcpy(unlockEdit_.get(), block, static_cast<size_t>(size));
    CommitUnlocks();
    return 1;
}

bool option_settings_in_range(int32_t displayMode, int32_t screenSize, int32_t gameLevel) {
    return displayMode >= 0 && displayMode <= 3 && screenSize >= 0 && screenSize <= 2 && gameLevel >= 0 &&
           gameLevel <= 2;
}

bool option_value_in_range(int32_t index, int32_t value) {
    // The unset marker is accepted before any category object is created.
    if (value == -1) return true;
    std::unique_ptr<OptionCategory> category(game_option_category_create());
    if (category == nullptr) return true;
    const int32_t* mask = category->CategoryMask();
    if (mask == nullptr) return true;
    // Stopping at bit 30 keeps the shift within a positive int32_t.
    for (int32_t bit = 0; bit < 31; ++bit) {
        const int32_t id = 1 << bit;
        if ((*mask & id) == 0) continue;
        int32_t at = -1, count = 0;
        category->Lookup(id, &at, &count);
        // The first offered category found at this index decides: with a count of 3, values 0 to 2
        // pass and 3 is refused.
        if (at == index) return value >= 0 && value < count;
    }
    return true;
}

// ---- The option adjustment and the digits ------------------------------------------------

void option32_step_back() {
    OptionCategory* category = game_option_category_create();
    if (category == nullptr) return;
    category->Load();
    if (category->IsOption32Set() == 1) {
        int32_t index = -1, count = 0;
        category->Lookup(32, &index, &count);
        // A lookup that names no value of the seven changes nothing.
        if (index >= 0 && index < kOptionCategoryValues && count > 0) {
            int32_t& v = category->values[index];
            // Adding count before subtracting keeps the dividend from going negative at 0: with 3
            // values, 0 becomes 2 and 2 becomes 1.
            v = (v + count - 1) % count;
        }
    }
    // The store and the apply below happen even when the option was off and no value moved.
    category->Store(1);
    delete category;
    settings_apply_to_game();
}

// The bytes are digit values, not characters: 0,0,0,0,0,0,4,2 gives 42. Bytes above 9 are not
// rejected but weighted the same way; eight bytes of 255 sum to 2833333305, which still fits the
// unsigned result and turns negative in the returned int32_t.
int32_t digits_to_int(const uint8_t digits[8]) {
    uint32_t result = 0;
    double scale = 10000000.0;
    for (int i = 0; i < 8; ++i) {
        const double sum = static_cast<double>(result) + static_cast<double>(digits[i]) * scale;
        result = static_cast<uint32_t>(static_cast<uint64_t>(sum));
        scale /= 10.0;
    }
    return static_cast<int32_t>(result);
}

// ---- OptionCategory defaults --------------------------------------------------------

void OptionCategory::ApplyPreset(int32_t) {}
// A null mask means the game describes no categories, and option_value_in_range then accepts any
// value.
const int32_t* OptionCategory::CategoryMask() { return nullptr; }
int32_t OptionCategory::GetDifficulty() { return 0; }
int32_t OptionCategory::GetPlayers() { return 0; }
void OptionCategory::GetPlLevel(const char**) {}
void OptionCategory::GetExtend(const char* const**, int32_t*) {}
int32_t OptionCategory::GetTimeLimit() { return 0; }
int32_t OptionCategory::GetStageSelect() { return 0; }

// ---- The shell's pointer ------------------------------------------------------------

void create_option_menu() { g_option_menu = game_option_menu_factory(); }

void destroy_option_menu() {
    // The object is taken from the module rather than from g_option_menu, so it is destroyed even
    // if the shell's pointer was never set. Clearing the pointer afterwards makes get_option_menu
    // return null.
    if (COptionMenu* menu = game_option_menu_take()) menu->Destroy();
    g_option_menu = nullptr;
}

COptionMenu* get_option_menu() { return g_option_menu; }
