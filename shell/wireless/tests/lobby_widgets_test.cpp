// The lobby's widgets: the nickname cutter (its width limit, a peer's
// unterminated, overlong or malformed name, surrogate pairs, the real font),
// the box alignment, the caption items, the row bars, the yes/no pair, the
// name plate without its picture, and the communication curtain's steps (a
// missing frame picture touches no other sprite), drawn on screen; the
// captions and answers read back off the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/wireless/lobby_curtain.h"
#include "shell/wireless/lobby_widgets.h"
#include "shell/wireless/tests/lobby_ui_test_support.h"
#include "testing/disc_text/disc_shapes.h"
#include "tools/testdisc/disc_windows.h"
#include "tools/testdisc/disc_wireless.h"

namespace {

using namespace lobbytest;
using window_test::records_of;
using window_test::tex;

// Widths of the fake font: 'a' 10, 'b' 5, 'c' 1, 'z' 0, anything else 7.
int32_t fake_advance(uint16_t c) {
    switch (c) {
        case 'a': return 10;
        case 'b': return 5;
        case 'c': return 1;
        case 'z': return 0;
        default: return c == 0xD83D ? 116 : 7;
    }
}

TEST(LobbyNickname, CutAtTheWidthLimit) {
    struct Case {
        const char* what;
        std::string name;
        std::u16string cut;
    };
    const std::string a11(11, 'a');
    const Case cases[] = {
        {"115 pixels stays whole", a11 + "b", ascii16(a11 + "b")},
        {"116 keeps the crossing character", a11 + "bc" + "aaa", ascii16(a11 + "bc...")},
        {"a character far past the limit stays too", a11 + "aaaa", ascii16(a11 + "a...")},
        {"empty", "", u""},
        {"malformed bytes become replacements", "\xFF\xC3(ab", u"\uFFFD\uFFFD(ab"},
        {"a surrogate pair stays whole at the cut", "\xF0\x9F\x98\x80" "aa", u"\U0001F600..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(u16(lobby_fit_nickname_with(c.name.c_str(), fake_advance)), c.cut) << c.what;
    EXPECT_EQ(u16(lobby_fit_nickname_with(nullptr, fake_advance)), u"");
}

TEST(LobbyNickname, APeersNameIsReadOnlyWithinItsRecord) {
    // 128 zero-width characters and no terminator, then bytes that would cut
    // the name if they were read.
    std::vector<char> record(kLobbyNicknameBytes, 'z');
    record.insert(record.end(), 40, 'a');
    const std::u16string cut = u16(lobby_fit_nickname_with(record.data(), fake_advance));
    EXPECT_EQ(cut, ascii16(std::string(kLobbyNicknameBytes, 'z')));
    // A 4-byte character cut by the record's end: its first byte is the
    // record's last, the rest lies beyond and is not read.
    std::string wide = "ccc";
    std::u16string expect = u"ccc";
    for (int i = 0; i < 31; ++i) wide += "\xF0\x9F\x98\x80", expect += u"\U0001F600";
    wide += "\xF0\x9F\x98\x80";
    ASSERT_EQ(wide.size(), kLobbyNicknameBytes + 3);
    EXPECT_EQ(u16(lobby_fit_nickname_with(wide.c_str(), [](uint16_t) { return 0; })), expect + u"\uFFFD");
}

TEST(LobbyNickname, TheSystemFontsAdvancesAtSize12) {
    with_lobby_screen(0, [] {
        CSharedRef<CSystemFont> font;
        const int32_t w = font->CharWidth('W', 12);
        ASSERT_GT(w, 0);
        const int32_t keep = (kLobbyNicknameLimit + w - 1) / w;  // the first prefix that reaches 116
        EXPECT_EQ(u16(lobby_fit_nickname(std::string(40, 'W').c_str())), ascii16(std::string(keep, 'W') + "..."));
        EXPECT_EQ(u16(lobby_fit_nickname(std::string(keep - 1, 'W').c_str())), ascii16(std::string(keep - 1, 'W')));
    });
}

TEST(LobbyAlign, ModesOfTheBox) {
    struct Case {
        int32_t mode, x, y, bw, bh, w, h;
        LobbyPoint out;
    };
    const Case cases[] = {
        {0x102, 157, 87, 168, 12, 60, 10, {211, 87}},   // centred, top: a nickname in its row
        {0x202, 0, 74, 480, 18, 100, 12, {190, 77}},    // centred, middle
        {0x301, 10, 20, 100, 50, 30, 20, {10, 50}},     // start, end
        {0x203, 10, 20, 100, 50, 30, 21, {80, 35}},     // end, middle of odd sizes rounds down
        {0x000, 10, 20, 100, 50, 30, 20, {-5, -6}},     // no code: both stay
        {0x402, 10, 20, 100, 50, -3, 20, {62, -6}},     // a negative half rounds down; code 4 leaves y
    };
    for (const Case& c : cases) {
        LobbyPoint p{-5, -6};
        align_in_box(&p, c.mode, c.x, c.y, c.bw, c.bh, c.w, c.h);
        EXPECT_EQ(p.x, c.out.x) << std::hex << c.mode;
        EXPECT_EQ(p.y, c.out.y) << std::hex << c.mode;
    }
}

TEST(LobbyWidgets, CaptionItemsTakeTheirStripCentred) {
    for (int32_t kind = 0; kind < kLobbyCaptionKinds; ++kind) {
        CLobbyListItem item;
        item.Set(kind, 5, 240, 52);
        EXPECT_EQ(item.width, lobby_caption_widths[kind]);
        EXPECT_EQ(item.x, 240 - lobby_caption_widths[kind] / 2);
        EXPECT_EQ(item.v, kind * 10);
        EXPECT_EQ(item.height, 10);
        EXPECT_EQ(CLobbyListItem::caption_slot, kTexComMoji);
    }
    CLobbyListItem host, yes;
    host.Set(1, 5, 240, 52);
    yes.Set(14, 5, 218, 154);
    EXPECT_EQ(host.x, 205);
    EXPECT_EQ(host.width, 70);
    EXPECT_EQ(yes.x, 206);
}

TEST(LobbyWidgets, CaptionSlotGoesWithTheLastItem) {
    {
        CLobbyListItem a;
        a.Set(0, 5, 240, 52);
        {
            CLobbyListItem b;
        }
        EXPECT_EQ(CLobbyListItem::caption_slot, kTexComMoji);
    }
    EXPECT_EQ(CLobbyListItem::caption_slot, -1);
}

TEST(LobbyWidgets, RowBarsInThreePieces) {
    struct Case {
        int32_t variant;
        bool selected;
        int32_t u0, v0, texel;  // the left piece's texels
    };
    const Case cases[] = {{-1, false, 164, 104, 12}, {-1, true, 200, 104, 12}, {2, true, 164, 116, 12},
                          {3, false, 200, 116, 12},  {4, false, 164, 128, 14}};
    with_lobby_screen(0, [&] {
        for (const Case& c : cases) {
            CLobbyBar bar(4, 157, 87, 168, c.variant);
            bar.SetSelected(c.selected);
            const auto recs = records_of([&] { bar.Draw(); });
            ASSERT_EQ(recs.size(), 3u);
            const int32_t xs[3] = {157, 169, 313}, ws[3] = {12, 144, 12};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(tex(recs[i]).x, xs[i]);
                EXPECT_EQ(tex(recs[i]).w, ws[i]);
                EXPECT_EQ(tex(recs[i]).h, 12);
                EXPECT_EQ(recs[i]->texture, kTexWindow);
                EXPECT_EQ(tex(recs[i]).uv[0].u, c.u0 + 12 * i) << c.variant;
                EXPECT_EQ(tex(recs[i]).uv[0].v, c.v0);
                EXPECT_EQ(tex(recs[i]).uv[3].u - tex(recs[i]).uv[0].u, c.texel);
            }
        }
    });
}

TEST(LobbyWidgets, YesNoShowsOneLitAnswer) {
    struct Case {
        int32_t select;
        bool yes, yes_lit, no, no_lit;
    };
    const Case cases[] = {{0, true, false, false, true}, {1, false, true, true, false}, {7, false, true, true, false}};
    CLobbyYesNo pair;
    pair.Set(5, 154);
    EXPECT_TRUE(pair.yes.visible && pair.no.visible);
    EXPECT_FALSE(pair.yes_lit.visible || pair.no_lit.visible);
    EXPECT_EQ(pair.yes.x, 206);
    EXPECT_EQ(pair.no.x, 262 - 10);
    for (const Case& c : cases) {
        pair.Select(c.select);
        EXPECT_EQ(pair.yes.visible != 0, c.yes) << c.select;
        EXPECT_EQ(pair.yes_lit.visible != 0, c.yes_lit) << c.select;
        EXPECT_EQ(pair.no.visible != 0, c.no) << c.select;
        EXPECT_EQ(pair.no_lit.visible != 0, c.no_lit) << c.select;
    }
}

// What a player reads: the panels' titles, and the answers of a question
// with the one under the cursor lit (the message panel shows the pair of
// cursor c with Select(!c)).
TEST(LobbyWidgets, TheTitlesAndAnswersReadOnScreen) {
    const std::vector<std::string>& words = testdisc::lobby_captions();
    std::vector<harness::Shape> shapes;
    const int32_t widths[19] = {100, 70, 62, 46, 77, 68, 43, 76, 62, 44, 18, 24, 36, 40, 24, 20, 24, 20, 128};
    for (int kind = 0; kind < 19; ++kind)
        if (!words[size_t(kind)].empty()) shapes.push_back(disc_text::caption_shape(words[size_t(kind)], widths[kind], 10));
    // A box's word, its letters `ink` on `strip`; whether it is lit (its
    // strip's colour at its corner).
    auto read_at = [&](const console::Rgba& pic, int32_t x, int32_t y, int32_t w, uint32_t ink, uint32_t strip) {
        return harness::read_shape(harness::ink_of(pic, x, y, w, 10, harness::nearer_to(ink, strip)), shapes, 12);
    };
    auto lit_at = [](const console::Rgba& pic, int32_t x, int32_t y) {
        return window_test::at(pic, x, y) == gtest_support::as5551(testdisc::kCaptionStripLit);
    };
    const struct {
        int32_t kind;
        const char* word;
    } titles[] = {{0, "WIRELESS PLAY"}, {1, "HOST"}, {2, "JOIN"}, {3, "OPTIONS"}};
    for (const auto& t : titles) {
        SCOPED_TRACE(t.word);
        with_lobby_screen(0, [&] {
            CLobbyListItem caption;
            caption.Set(t.kind, 5, 240, 52);
            caption.Draw();
            const console::Rgba pic = window_test::draw_picture("lobby_title");
            EXPECT_EQ(read_at(pic, caption.x, 52, caption.width, testdisc::kCaptionMark, testdisc::kCaptionStrip),
                      t.word);
        });
    }
    for (int32_t cursor : {0, 1}) {
        SCOPED_TRACE(cursor);
        with_lobby_screen(0, [&] {
            CLobbyYesNo pair;
            pair.Set(5, 154);
            pair.Select(cursor == 0 ? 1 : 0);
            pair.Draw();
            const console::Rgba pic = window_test::draw_picture("lobby_answers");
            // Yes centred on x 218 (24 wide), no on x 262 (20 wide).
            using testdisc::kCaptionMark, testdisc::kCaptionMarkDim, testdisc::kCaptionStrip,
                testdisc::kCaptionStripLit;
            EXPECT_EQ(read_at(pic, 206, 154, 24, cursor == 0 ? kCaptionMark : kCaptionMarkDim,
                              cursor == 0 ? kCaptionStripLit : kCaptionStrip),
                      "YES");
            EXPECT_EQ(read_at(pic, 252, 154, 20, cursor == 1 ? kCaptionMark : kCaptionMarkDim,
                              cursor == 1 ? kCaptionStripLit : kCaptionStrip),
                      "NO");
            EXPECT_EQ(lit_at(pic, 206, 154), cursor == 0);
            EXPECT_EQ(lit_at(pic, 252, 154), cursor == 1);
        });
    }
}

TEST(LobbyWidgets, NamePlateWithoutItsPictureDrawsNothingAndTriesAgain) {
    std::vector<testdisc::PackMember> members = testdisc::window_pack_members();
    gtest_support::with_pack(members, [] {
        CLobbyNamePlate plate;
        plate.Setup(3, 120, 45, 144);
        EXPECT_EQ(CLobbyNamePlate::texture_slot, -1);
        EXPECT_TRUE(records_of([&] { plate.Draw(); }).empty());
    });
    members.push_back({kLobbyNamePlatePicture, testdisc::name_plate_aim()});
    gtest_support::with_pack(members, [] {
        CLobbyNamePlate plate;
        plate.Setup(3, 120, 45, 144);
        EXPECT_GE(CLobbyNamePlate::texture_slot, 10);
        EXPECT_EQ(plate.x, 132);
        EXPECT_EQ(plate.y, 45 + 144 - 10);  // on the window's lower edge
        const auto recs = records_of([&] { plate.Draw(); });
        ASSERT_EQ(recs.size(), 1u);
        EXPECT_EQ(tex(recs[0]).w, 96);
    });
    EXPECT_EQ(CLobbyNamePlate::texture_slot, -1);  // released with the last plate
}

// Which of the curtain's frames are shown: bit i for frame i (1-5), bit 0
// for the base.
int shown(const CLobbyCurtain& c) {
    CSpriteMng* sm = CSharedInstance<CSpriteMng>::Existing();
    int bits = 0;
    for (int i = 0; i < kLobbyCurtainSprites; ++i)
        if (c.sprites[i] >= 0 && !sm->Sprite(c.sprites[i])->hidden) bits |= 1 << i;
    return bits;
}

TEST(LobbyCurtain, StepsEveryEightFramesAndKeepsItsStepWhileHidden) {
    with_lobby_screen(0, [] {
        CLobbyCurtain curtain;
        curtain.Setup(2);
        for (int32_t id : curtain.sprites) {
            ASSERT_GE(id, 0);
            EXPECT_EQ(CSharedInstance<CSpriteMng>::Existing()->Sprite(id)->layer, 2);
        }
        EXPECT_EQ(curtain.step, 1);
        curtain.speed = 8.0f;
        std::vector<int32_t> steps;
        for (int frame = 0; frame < 56; ++frame) {
            curtain.Update();
            if (frame % 8 == 7) steps.push_back(curtain.step);
            EXPECT_EQ(shown(curtain), curtain.step == 6 ? 1 : 1 | 1 << curtain.step) << frame;
        }
        EXPECT_EQ(steps, (std::vector<int32_t>{2, 3, 4, 5, 6, 1, 2}));
        curtain.SetWaiting(false);
        EXPECT_EQ(shown(curtain), 0);
        for (int frame = 0; frame < 20; ++frame) curtain.Update();
        EXPECT_EQ(curtain.step, 2);
        curtain.SetWaiting(true);
        EXPECT_EQ(shown(curtain), 1 | 1 << 2);

        // On screen: the base and frame 2.
        CSharedRef<CSpriteMng> sm;
        const console::Rgba pic = window_test::draw_picture("lobby_curtain");
        using gtest_support::as5551;
        EXPECT_EQ(window_test::at(pic, testdisc::kCurtainBaseX + 2, testdisc::kCurtainBaseY + 2),
                  as5551(testdisc::kCurtainBase));
        EXPECT_EQ(window_test::at(pic, testdisc::curtain_frame_x(2) + 4, testdisc::kCurtainFrameY + 4),
                  as5551(testdisc::curtain_frame_colour(2)));
        EXPECT_EQ(window_test::at(pic, testdisc::curtain_frame_x(3) + 4, testdisc::kCurtainFrameY + 4),
                  as5551(testdisc::kCurtainBase));
    });
}

TEST(LobbyCurtain, AMissingPictureLeavesEveryOtherSpriteAlone) {
    // The pack lacks frame 3: its id stays -1, and hiding the curtain must
    // not hide (or show) sprites that are not the curtain's.
    std::vector<testdisc::PackMember> members;
    for (testdisc::PackMember& m : testdisc::shell_pack_members())
        if (m.path != kLobbyCurtainPictures[3]) members.push_back(std::move(m));
    gtest_support::with_pack(members, [] {
        CSharedRef<CSpriteMng> sm;
        const int32_t other = sm->CreateSprite(kLobbyCurtainPictures[0], 0);
        ASSERT_GE(other, 0);
        sm->Sprite(other)->hidden = 1;
        const uint8_t hold = sm->hold_sprites;
        {
            CLobbyCurtain curtain;
            curtain.Setup(2);
            EXPECT_EQ(curtain.sprites[3], -1);
            curtain.SetWaiting(false);
            curtain.SetWaiting(true);
            curtain.speed = 8.0f;
            for (int frame = 0; frame < 48; ++frame) curtain.Update();
        }
        EXPECT_EQ(sm->Sprite(other)->hidden, 1);
        EXPECT_EQ(sm->Sprite(other)->layer, 2);  // not released with the curtain
        EXPECT_EQ(sm->hold_sprites, hold);
    });
}

TEST(LobbyWidgets, DrawnOnScreen) {
    with_lobby_screen(0, [] {
        CLobbyListItem caption;
        caption.Set(1, 5, 240, 52);
        CLobbyBar bar(4, 157, 87, 168, -1), lit(4, 157, 114, 168, -1);
        lit.SetSelected(true);
        CLobbyNamePlate plate;
        plate.Setup(3, 120, 45, 144);
        caption.Draw();
        bar.Draw();
        lit.Draw();
        plate.Draw();
        const console::Rgba pic = window_test::draw_picture("lobby_widgets");
        using gtest_support::as5551;
        using window_test::at;
        EXPECT_EQ(at(pic, 205, 52), as5551(testdisc::kCaptionStrip));      // caption strip, left edge
        EXPECT_EQ(at(pic, 205 + 70, 52), at(pic, 470, 4));                 // and nothing past its width
        EXPECT_EQ(at(pic, 200, 92), as5551(testdisc::kWinItem));            // plain bar's middle
        EXPECT_EQ(at(pic, 200, 119), as5551(testdisc::kWinItemSelected));   // lit bar's middle
        EXPECT_EQ(at(pic, 160, 92), as5551(testdisc::kWinItemCap));         // left cap
        EXPECT_EQ(at(pic, 140, 185), as5551(testdisc::kPlateBody));         // the plate on the lower edge
    });
}

}  // namespace
