// The module's save block: the 304-byte checkpoint record of an arcade run,
// filled from the engine and given back to it; the option part is applied
// when the shell prepares a play with the saved game level, keeping the local
// button masks and sound choice.
#pragma once
#include <cstdint>

#include "games/galvo/engine/interface/save_record.h"
#include "games/galvo/engine/interface/title_form.h"
#include "shell/save/save_block.h"

namespace galvo {

class CSaveBlockImpl : public CSaveBlock {
public:
    explicit CSaveBlockImpl(const TitleForm& title);
    // The GALVO title's form for `edition`.
    explicit CSaveBlockImpl(int edition) : CSaveBlockImpl(title_form_of_edition(edition)) {}
    ~CSaveBlockImpl() override;

    void Init() override;
    int32_t Store() override;
    int32_t Restore() override;
    // The shell's apply and revert slots.
    void Apply() override { ApplyOptions(); }
    void Revert() override { RestoreCpuLevel(); }
    void Release() override;

    void ApplyOptions();
    void RestoreCpuLevel();

    EngineSaveRecord* Record() { return reinterpret_cast<EngineSaveRecord*>(bytes); }

private:
    int edition_;
    int32_t switches_[2];
    uint8_t order_rows_;
};

// A record from outside held to the ranges its fields index (save_record.h),
// the order row index to the title's `order_rows`.
void save_record_bound(EngineSaveRecord& record, uint8_t order_rows = kGalvoTitle.order_rows);

}  // namespace galvo
