/*
 * Builds the 21 rows over repeated LoadStep calls, then walks through them with one index,
 * current, and a bar. LoadStep hands each step to BuildRow, and once that sets loaded, Link hooks
 * the rows and the bar into rows_list; Update, Draw and FastForward return at once before that.
 * Each Update steps the linked objects first, then reveals the current row when the bar is at rest
 * and sends the bar on when the row is no longer busy. After row 20 has counted, Update keeps
 * stepping it by hand for its flight and fade.
 */
#include "shell/save/results/result_list.h"

#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/windows/widget.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/play_recorder.h"
#include "shell/save/results/result_coin_panels.h"
#include "shell/save/results/result_sound.h"
#include "shell/save/system_data.h"

namespace {

constexpr int32_t kBarLayer = 2;
constexpr int32_t kFrameLayer = 3;
constexpr int32_t kBarMoveFrames = 3;
constexpr int32_t kPortraitWidth = 272, kPortraitHeight = 480;

#define RESULT_CAPTION(name) "DATA/RESULT/USA/" name ".BG"

// The source unit keeps its references on the menus' sound player and the
// system data for the module's lifetime.
CSharedRef<CMenuSe> g_menu_se;
CSharedRef<CSystemData> g_system_data;
[[maybe_unused]] CMenuSe* const g_menu_se_held = g_menu_se.get();
[[maybe_unused]] CSystemData* const g_system_data_held = g_system_data.get();

uint32_t award(const CPlayRecorder& r, int32_t k) { return r.coins[k]; }

}  // namespace

// ---- The bar --------------------------------------------------------------------

void CResultCursor::Update() {
    if (frames == 0) return;
    // The remaining way is divided by the remaining frames after the decrement. From 0 to 30 with
    // frames at 3, x goes to 15, then 30, and the third update sets the exact target and leaves
    // the update pass.
    if (--frames > 0) {
        x += (target_x - x) / static_cast<float>(frames);
        y += (target_y - y) / static_cast<float>(frames);
        z += (target_z - z) / static_cast<float>(frames);
        return;
    }
    x = target_x, y = target_y, z = target_z;
    flags &= ~kListUpdatePass;
}

void CResultCursor::Draw() {
    CRecordRun run;
    run.Flat(-1, static_cast<int32_t>(x), static_cast<int32_t>(y), width, height, kResultBarColour, true);
    run.Finish(layer);
}

// Leaves frames and the target alone, so it suits a bar at rest; a move under way would go on to
// its old target.
void CResultCursor::Place(int32_t px, int32_t py, int32_t w, int32_t h, int32_t l) {
    x = static_cast<float>(px), y = static_cast<float>(py), z = 0.0f;
    width = w, height = h, layer = l;
}

void CResultCursor::MoveTo(int32_t px, int32_t py) {
    target_x = static_cast<float>(px), target_y = static_cast<float>(py), target_z = 0.0f;
    frames = kBarMoveFrames;
    // Update drops this flag on arrival, so each move has to raise it again.
    flags |= kListUpdatePass;
}

void CResultCursor::SetSize(int32_t w, int32_t h) { width = w, height = h; }

// ---- Building -------------------------------------------------------------------

CResultList::~CResultList() { Release(); }

bool CResultList::Alternative(int32_t title, int32_t play_mode) {
    return title >= 13 && title <= 15 && play_mode == 1;
}

const char* CResultList::BandCaption(int32_t band) {
    if (band == 0) return RESULT_CAPTION("r_time_01");
    if (band == 1) return RESULT_CAPTION("r_time_02");
    return RESULT_CAPTION("r_time_00");
}

void CResultList::LoadStep() {
    if (loaded != 0) return;
    BuildRow(step);
    // BuildRow sets loaded in step 22, so linking happens in that same call and step stays at 22.
    if (loaded != 0)
        Link();
    else
        ++step;
}

// Steps do not follow row order: step 0 builds row 2 and step 8 builds row 0. A row is stored
// without freeing a previous one, so a step must run once.
void CResultList::BuildRow(int32_t s) {
    PlayRecorderRef recorder;
    const CPlayRecorder& r = *recorder;
    CSystemData& sd = *g_system_data;
    const int32_t title = sd.GetTitleIndex();
    const bool alt = Alternative(title, r.playModeAtStart);
    switch (s) {
        case 0:
            rows[2] = new CResultRankPanel(RESULT_CAPTION("r_highscore"), r.place, award(r, kCoinPlace));
            break;
        case 1:
            rows[3] = new CResultLevelPanel(RESULT_CAPTION("r_mode"), r.gameLevel, award(r, kCoinLevel));
            break;
        case 2:
            rows[4] = new CResultTimePanel(RESULT_CAPTION("r_playtime"), r.playTime, award(r, kCoinPlayTime));
            break;
        case 3:
            rows[5] = new CResultFlagPanel(RESULT_CAPTION("r_gameclear"), r.cleared, award(r, kCoinCleared));
            break;
        case 4: {
            // A title index outside the table has no best time of its own.
            const uint64_t best = (title >= 0 && title < kTitleCount) ? r.stats.bestClearTime[title] : 0;
            rows[6] = new CResultTimePanel(RESULT_CAPTION("r_toptime"), best, award(r, kCoinBestClearTime));
            break;
        }
        case 5:
            rows[9] = new CResultCountPanel(RESULT_CAPTION("r_botannyuuryokusu"), static_cast<int32_t>(r.presses),
                                            award(r, kCoinPresses));
            break;
        case 6:
            rows[10] = new CResultCountPanel(RESULT_CAPTION("r_titlerelay"), r.carry.relayCount, award(r, kCoinRelay));
            break;
        case 7:
            rows[11] = new CResultCountPanel(RESULT_CAPTION("r_mainiti"), sd.playDays, award(r, kCoinPlayDays));
            break;
        case 8:
            rows[0] = new CResultCountPanel(alt ? RESULT_CAPTION("r_syourisu") : RESULT_CAPTION("r_score"), r.bestScore,
                                            award(r, kCoinScore));
            break;
        case 9:
            rows[1] = new CResultFlagPanel(alt ? RESULT_CAPTION("r_kiribansyourisu") : RESULT_CAPTION("r_kiriban"),
                                           r.milestoneNumber != 0, award(r, kCoinMilestone));
            break;
        case 10:
            // The row changes its type with the title: a count in the alternative mode, otherwise
            // a flag that also needs a clear, so noContinue with cleared at 0 stays unmarked. The
            // award comes from the same slot either way. Row 8 works alike.
            if (alt)
                rows[7] = new CResultCountPanel(RESULT_CAPTION("r_nodown"), r.noDownCount, award(r, kCoinNoContinue));
            else
                rows[7] = new CResultFlagPanel(RESULT_CAPTION("r_nocontinue"), r.cleared != 0 && r.noContinue != 0,
                                               award(r, kCoinNoContinue));
            break;
        case 11:
            if (alt)
                rows[8] = new CResultCountPanel(RESULT_CAPTION("r_nodamage"), r.noDamageCount, award(r, kCoinNoMiss));
            else
                rows[8] = new CResultFlagPanel(RESULT_CAPTION("r_nomiss"), r.cleared != 0 && r.noMiss != 0,
                                               award(r, kCoinNoMiss));
            break;
        case 12:
            rows[12] = new CResultTimeBandPanel(RESULT_CAPTION("r_jikantai"), BandCaption(r.timeBand),
                                                award(r, kCoinTimeBand));
            break;
        case 14:
            rows[13] = new CResultCountPanel(RESULT_CAPTION("r_gameplay"), static_cast<int32_t>(r.stats.playCount),
                                             award(r, kCoinPlays));
            break;
        case 15:
            rows[14] = new CResultCountPanel(RESULT_CAPTION("r_continue"),
                                             static_cast<int32_t>(r.stats.continueCount), award(r, kCoinContinues));
            break;
        case 16:
            rows[15] = new CResultCountPanel(RESULT_CAPTION("r_gameclear2"), static_cast<int32_t>(r.stats.clearCount),
                                             award(r, kCoinClears));
            break;
        case 17:
            rows[16] = new CResultCountPanel(RESULT_CAPTION("r_tusin"), static_cast<int32_t>(r.stats.wirelessCount),
                                             award(r, kCoinWireless));
            break;
        case 19: {
            const uint32_t a = award(r, kCoinAllTopRank);
            rows[17] = new CResultBonusPanel(a != 0 ? RESULT_CAPTION("r_allhiscore_01") : RESULT_CAPTION("r_allhiscore_00"), a);
            break;
        }
        case 20: {
            const uint32_t a = award(r, kCoinAllCleared);
            rows[18] = new CResultBonusPanel(a != 0 ? RESULT_CAPTION("r_allclear_01") : RESULT_CAPTION("r_allclear_00"), a);
            break;
        }
        case 21:
            rows[kResultEarnedRow] = new CResultEarnedPanel(RESULT_CAPTION("r_kakutokucoin"), r.EarnedCoins());
            break;
        case 22: {
            uint64_t old_total = 0;
            // CreditCoins changes the system data as well as returning the new total, so it must
            // run once per list. Setting loaded below ensures this, since LoadStep then returns
            // early.
            const uint64_t new_total = r.CreditCoins(sd, &old_total);
            rows[kResultHeldRow] = new CResultHeldPanel(RESULT_CAPTION("r_syojicoin"), static_cast<int64_t>(old_total),
                                                        static_cast<int64_t>(new_total));
            loaded = 1;
            break;
        }
        default:  // steps 13 and 18 build nothing
            break;
    }
}

void CResultList::Link() {
    {
        CSharedRef<CTextureMng> tm;
        frame_texture = tm->Load(kResultFramePicture);
        if (frame_texture >= 0) tm->Upload(frame_texture);
    }
    current = 0;
    rows[0]->revealed = 1;
    bar = new CResultCursor;
    bar->Place(0, rows[0]->CaptionY() - 4, kPortraitWidth, 18, kBarLayer);
    for (CResultPanel* row : rows) {
        row->flags |= kListUpdatePass | kListDrawPass | kListAlive;
        rows_list.Append(row);
    }
    bar->flags |= kListDrawPass | kListAlive;
    rows_list.Append(bar);
    flags |= kListUpdatePass | kListDrawPass;
}

// ---- Running --------------------------------------------------------------------

void CResultList::Update() {
    if (loaded == 0) return;
    rows_list.UpdateAll();
    if (bar->frames == 0 && current != kResultRows) {
        CResultPanel* row = rows[current];
        // Set after UpdateAll, so the row's first counting step comes with the next Update.
        row->revealed = 1;
        if (row->IsBusy()) return;
        const int32_t was = current++;
        // After row 20 current is 21, past the end of rows, so the lookup below must not run. Row
        // 20 does not hold things up here, as its count runs on total and not on coins, which
        // IsBusy reads.
        if (was == kResultHeldRow) return;
        int32_t y = rows[current]->CaptionY();
        switch (current) {
            case 17:
            case 18:
                bar->SetSize(kPortraitWidth, 18);
                y -= 2;
                break;
            // The taller bar of row 19 is why the next case has to set 18 again.
            case kResultEarnedRow:
                bar->SetSize(kPortraitWidth, 21);
                y -= 8;
                break;
            case kResultHeldRow:
                bar->SetSize(kPortraitWidth, 18);
                y -= 6;
                // The roll to 0 starts with the bar's move, while row 20 is revealed once the bar
                // arrives, so the earned sum starts three updates before the total.
                rows[kResultEarnedRow]->coins.Set(30, 0.0);
                break;
            default:
                y -= 4;
                break;
        }
        bar->MoveTo(0, y);
        result_se_play(kResultSeBar, kResultVoiceBar);
        return;
    }
    // Reached while the bar moves or after the last row. Row 20 has left the update pass by the
    // time HeldIdle is true, so UpdateAll passes it by and this call steps its flight, trails and
    // fade.
    if (HeldIdle()) rows[kResultHeldRow]->Update();
}

void CResultList::Draw() {
    if (loaded == 0) return;
    rows_list.DrawAll();
    CRecordRun run;
    run.Tex(frame_texture, -1, 0, 0, kPortraitWidth, kPortraitHeight, TexRect{0, 0, kPortraitWidth, kPortraitHeight},
            true);
    run.Finish(kFrameLayer);
}

void CResultList::FastForward() {
    if (loaded == 0) return;
    // With the rows' voice marked busy, their sounds are refused while many updates run within one
    // call.
    g_menu_se->reserved_busy[kResultVoiceRows] = 1;
    while (current < kResultEarnedRow) Update();
    // The loop ends as the bar sets off towards row 19, so the mark is gone before that row is
    // revealed and its zoom and sound play as usual.
    g_menu_se->reserved_busy[kResultVoiceRows] = 0;
}

bool CResultList::HeldIdle() const {
    const CResultPanel* held = rows[kResultHeldRow];
    return loaded != 0 && held != nullptr && (held->flags & kListUpdatePass) == 0;
}

void CResultList::FlyHeld() {
    // The cast relies on BuildRow putting a CResultHeldPanel in slot 20; with a null slot nothing
    // happens.
    if (auto* held = static_cast<CResultHeldPanel*>(rows[kResultHeldRow])) held->FlyToCentre();
}

void CResultList::FadeHeld() {
    if (auto* held = static_cast<CResultHeldPanel*>(rows[kResultHeldRow])) held->FadeOut();
}

void CResultList::Release() {
    // Pointers are nulled and the texture is set to -1, so the destructor can repeat this after a
    // call by hand. Loaded stays set, so a released list neither builds nor credits again.
    delete bar;
    bar = nullptr;
    for (CResultPanel*& row : rows) {
        delete row;
        row = nullptr;
    }
    CSharedRef<CTextureMng> tm;
    if (frame_texture >= 0) tm->Release(frame_texture);
    frame_texture = -1;
    CSharedRef<CSpriteMng> sm;
    // kSprSprites as an index asks for every sprite at once, not just the captions of these rows.
    sm->ReleaseSprite(kSprSprites);
}
