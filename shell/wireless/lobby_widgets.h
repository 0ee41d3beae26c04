// The lobby's small drawing widgets: caption items cut from the caption
// texture, three-piece row bars from the window texture, the name plate, the
// yes/no answer pair, the nickname cutter and the box alignment the
// system-font texts use. Every widget writes its records into the sprite
// manager's buffer on "user_main".
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "shell/platform/util/object_list.h"

// Caption kinds: 19 captions of the caption texture, each 10 pixels high in
// texture row v = kind x 10 from u 0.
constexpr int32_t kLobbyCaptionKinds = 19;
extern const int32_t lobby_caption_widths[kLobbyCaptionKinds];
constexpr int32_t kLobbyCaptionModeTitle = 0, kLobbyCaptionHostTitle = 1, kLobbyCaptionJoinTitle = 2,
                  kLobbyCaptionOptionTitle = 3, kLobbyCaptionYes = 14, kLobbyCaptionNo = 15, kLobbyCaptionYesLit = 16,
                  kLobbyCaptionNoLit = 17;

// The lobby's pictures.
constexpr const char* kLobbyNamePlatePicture = "DATA/WINDOW/COM_WINDOW.AIM";
constexpr const char* kLobbyCaptionPicture = "DATA/WIRELESS/USA/COM_MOJI.AIM";

// A caption item; also the second base of the list panels.
class CLobbyListItem {
public:
    CLobbyListItem();
    virtual ~CLobbyListItem();
    CLobbyListItem(const CLobbyListItem&) = delete;
    CLobbyListItem& operator=(const CLobbyListItem&) = delete;

    // The caption of `kind` (0-18) centred on cx, top at y, visible.
    void Set(int32_t kind, int32_t layer, int32_t cx, int32_t y);
    void Draw() const;

    int32_t layer = 0, x = 0, y = 0, width = 0, height = 0, u = 0, v = 0;
    uint8_t visible = 0;

    // Live items, and the caption texture's slot (-1 while none is set).
    static int32_t live_count;
    static int32_t caption_slot;
};

// A row bar: left cap, stretched middle, right cap from the window texture.
struct LobbyBarPiece {
    int32_t w, h, u, v;  // texel size and corner
};
constexpr int32_t kLobbyBarVariants = 5;
extern const LobbyBarPiece lobby_bar_pieces[kLobbyBarVariants][3];

class CLobbyBar : public CListObject {
public:
    // Variant -1 follows the selection (1 selected, 0 not).
    CLobbyBar(int32_t layer, int32_t x, int32_t y, int32_t width, int32_t variant);
    void SetSelected(bool on) { selected = on ? 1 : 0; }
    void Update() override {}
    void Draw() override;

    int32_t x, y, width;
    uint8_t selected = 0;
    int32_t layer, variant;
};

// The name plate: the whole COM_WINDOW picture on a window's lower edge.
class CLobbyNamePlate {
public:
    CLobbyNamePlate();
    virtual ~CLobbyNamePlate();
    CLobbyNamePlate(const CLobbyNamePlate&) = delete;
    CLobbyNamePlate& operator=(const CLobbyNamePlate&) = delete;

    void Setup(int32_t layer, int32_t window_x, int32_t window_y, int32_t window_height);
    // Nothing when the picture did not load (the plate has no size then).
    void Draw() const;
    static void ReleaseTexture();

    int32_t x = 0, y = 0, width = 0, height = 0, window_height = 0, layer = 0;

    static int32_t live_count;
    static int32_t texture_slot;
};

// The yes/no pair: the plain and the lit look of each answer.
class CLobbyYesNo {
public:
    CLobbyYesNo();
    ~CLobbyYesNo() = default;
    CLobbyYesNo(const CLobbyYesNo&) = delete;
    CLobbyYesNo& operator=(const CLobbyYesNo&) = delete;

    void Set(int32_t layer, int32_t y);
    // n 0 lights "no", any other n lights "yes" (the panel passes !cursor).
    void Select(int32_t n);
    void Draw() const;

    uint8_t shown = 1;
    CLobbyListItem yes, yes_lit, no, no_lit;
};

// The cut nickname: units of UTF-16 the buffer holds, enough for the longest
// nickname (128 bytes of UTF-8, at most 128 characters), three dots and the
// terminator.
constexpr size_t kLobbyNicknameBytes = 128;
constexpr size_t kLobbyNicknameUnits = kLobbyNicknameBytes + 3 + 1;
// The row width a nickname must stay below, in pixels at size 12.
constexpr int32_t kLobbyNicknameLimit = 116;

// Cuts a nickname (UTF-8, read up to its first 0 byte and never past 128
// bytes, so that a peer's unterminated or overlong name stays inside its
// record) to the shortest prefix at least 116 pixels wide followed by "...",
// or keeps it whole when narrower. Malformed bytes become the replacement
// character. Returns the process-wide buffer, valid until the next call.
const uint16_t* lobby_fit_nickname(const char* nickname);
// The same with the advance of each character given (what the cutter uses is
// the system font's advance at size 12).
const uint16_t* lobby_fit_nickname_with(const char* nickname, const std::function<int32_t(uint16_t)>& advance);

struct LobbyPoint {
    int32_t x, y;
};
// Aligns a width x height rectangle in the box at (x, y): mode low byte for x,
// next byte for y: 1 start, 2 centre, 3 end; any other code leaves that
// coordinate of `out` as it is.
void align_in_box(LobbyPoint* out, int32_t mode, int32_t x, int32_t y, int32_t box_width, int32_t box_height,
                  int32_t width, int32_t height);
