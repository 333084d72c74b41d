// Poker in the real SDL window on an X server with xdotool: entered from the main menu's wheel by
// a click, then whole hands played by clicks: the ante, a bet built with chip buttons, discards
// marked, the showdown; saved between hands and restored; at a table of two and of eight. Then a hand full
// screen on a screen of the table's size. Screenshots in the build folder: poker_*_xvfb.tga. Skips where
// xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Card/poker/baseballmatchdialog.h"
#include "Card/poker/pokerantedialog.h"
#include "Card/poker/pokerbetdialog.h"
#include "Card/poker/pokercardactor.h"
#include "Card/poker/pokerdealerschoicedialog.h"
#include "Card/poker/pokerdeclarehilodialog.h"
#include "Card/poker/pokerdiscarddialog.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokermakeplaydialog.h"
#include "Card/poker/pokerroom.h"
#include "Card/poker/pokersaveblock.h"
#include "Card/poker/pokerseatdisplay.h"
#include "Card/poker/pokersimpledeclaredialog.h"
#include "Card/poker/pokertabledisplay.h"
#include "Card/poker/pokertournamentdialog.h"
#include "Card/poker/trashdiscarddialog.h"
#include "Card/poker/trashpassdialog.h"
#include "Shared/mainnavigation.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "shell/player.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/shell/dialogtitles.h"
#include "tests/support/xvfb.h"

namespace poker_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_POKER_XVFB_CHILD";

RoomPoker& Room() {
    return *FindPokerRoom();
}

bool Shown(const kivPlane* dialog) {
    return dialog && dialog->IsShown();
}

bool AnteUp() {
    return FindPokerRoom() && FindOpenPokerTable() && Shown(Room().GetAnteDialog());
}

// The human's cards on the table: each one's index corner, where rank and suit read.
std::vector<Rect> HumanCardIndices() {
    std::vector<Rect> corners;
    const int cardsY = FindOpenPokerTable()->GetDisplay().GetSeat(0).GetCardsY();
    kivList& cast = GetShell()->GetMainPlane()->GetCast();
    for (int i = 0; i < cast.Size(); ++i) {
        auto* card = dynamic_cast<PokerCardActor*>(cast.At(i));
        if (card && card->IsVisible() && card->GetY() == cardsY)
            corners.push_back({card->GetX(), card->GetY(), card->GetX() + 20, card->GetY() + 34});
    }
    return corners;
}

// No open dialog lies on an index of the human's cards.
void ExpectHumanIndicesShown(const kivPlane& dialog, const std::string& what) {
    const Rect box{dialog.GetLeft(), dialog.GetTop(), dialog.GetLeft() + dialog.GetWidth(),
                   dialog.GetTop() + dialog.GetHeight()};
    for (const Rect& corner : HumanCardIndices()) {
        Rect both;
        EXPECT_FALSE(IntersectRects(both, box, corner))
            << what << " at (" << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom
            << ") over the index at (" << corner.left << ", " << corner.top << ")";
    }
}

class PokerXvfb : public CardTableWindowTest {
protected:
    // Signs Sam in with the seats, waits for the main menu and enters Poker from its wheel.
    void OpenMenu(bool fullScreen, int seats) {
        EnterFromWheel(fullScreen, 2027, POKER_ROOM_ID,
                       !fullScreen && seats == 2 ? "poker_wheel_xvfb.tga" : nullptr, [&](Player& human) {
                           human.m_settings.m_anGamePlayers[POKER_GAME_NUMBER] = static_cast<int8_t>(seats);
                       });
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run([] { return AnteUp(); }, 30000));
    }

    // A button by what it covers: a chip's sprite places it by its own offset.
    void ClickCovered(kivButton* button) {
        kivPlane* plane = button->GetPlane();
        const Rect& r = button->GetRect();
        ClickAt(plane->GetLeft() + (r.left + r.right) / 2, plane->GetTop() + (r.top + r.bottom) / 2, 1);
    }
    template <class Test>
    bool Await(Test test, int ms = 30000) {
        return Run([&] { return test(); }, ms);
    }
    static bool DialogUp() {
        RoomPoker& room = Room();
        return AnteUp() || Shown(room.GetMakePlayDialog()) || Shown(room.GetBetDialog()) ||
               Shown(room.GetDiscardDialog());
    }

    // One hand from the ante to the next ante dialog: a bet of two 25 chips when the human may
    // open, the two leftmost cards discarded, calls and checks after. Screenshots by `tag`.
    void PlayHand(const std::string& tag) {
        ASSERT_TRUE(AnteUp());
        const int hands = FindOpenPokerTable()->nHandsPlayed;
        ClickButton(Room().GetAnteDialog()->GetAnteButton());
        bool betMade = false, discarded = false, shotTable = false;
        for (int answers = 0; answers < 60; ++answers) {
            ASSERT_TRUE(Await([] { return DialogUp(); }, 60000)) << tag;
            RoomPoker& room = Room();
            if (AnteUp()) break;
            if (Shown(room.GetMakePlayDialog())) {
                MakePlayDialog& play = *room.GetMakePlayDialog();
                // The human bets seeing his own cards.
                ExpectHumanIndicesShown(play, tag + " betting dialog");
                if (!shotTable) {
                    Screenshot(("poker_" + tag + "_betting_xvfb.tga").c_str());
                    EXPECT_GT(ExpectDialogTitlesCentred(m_shell->GetPlanes(), tag + " betting", true), 0);
                    shotTable = true;
                }
                if (!betMade && play.GetRaiseOpenButton()->IsEnabled() && play.IsCheckLayout()) {
                    ClickButton(play.GetRaiseOpenButton());
                    ASSERT_TRUE(Await([&] { return Shown(room.GetBetDialog()); })) << tag;
                    BetDialog& bet = *room.GetBetDialog();
                    ExpectHumanIndicesShown(bet, tag + " chip dialog");
                    ClickCovered(bet.GetChipButton(2));
                    ClickCovered(bet.GetChipButton(2));
                    ASSERT_TRUE(Await([&] { return bet.GetAmount() > 0; })) << tag;
                    Screenshot(("poker_" + tag + "_bet_xvfb.tga").c_str());
                    EXPECT_GT(ExpectDialogTitlesCentred(m_shell->GetPlanes(), tag + " bet", true), 0);
                    ClickButton(bet.GetOKButton());
                    betMade = true;
                } else {
                    ClickButton(play.GetCallCheckButton());
                }
            } else if (Shown(room.GetBetDialog())) {
                ClickButton(room.GetBetDialog()->GetOKButton());
            } else if (Shown(room.GetDiscardDialog())) {
                DiscardDialog& discard = *room.GetDiscardDialog();
                ClickButton(discard.GetCardButton(4));
                ClickButton(discard.GetCardButton(3));
                ASSERT_TRUE(Await([&] { return discard.GetMarkedCount() == 2; })) << tag;
                Screenshot(("poker_" + tag + "_discard_xvfb.tga").c_str());
                ClickButton(discard.GetOKButton());
                discarded = true;
            }
            ASSERT_TRUE(Await([] { return !DialogUp() || AnteUp(); }, 10000)) << tag;
        }
        ASSERT_TRUE(Await([] { return AnteUp(); }, 60000)) << tag;
        EXPECT_EQ(FindOpenPokerTable()->nHandsPlayed, hands + 1) << tag;
        // The pot's winner is marked, at a showdown or a fold: a marker shows, and only on a
        // seat still in the hand.
        int marked = 0;
        for (int seat = 0; seat < 8; ++seat) {
            PokerPlayer* player = FindOpenPokerTable()->GetPlayer(seat);
            kivView* marker = FindOpenPokerTable()->GetDisplay().GetSeat(seat).GetWinnerMarker();
            if (!player || !marker || !marker->IsVisible()) continue;
            ++marked;
            EXPECT_NE(player->GetPlayerStatus(), PokerPlayer::FOLDED) << tag << " seat " << seat;
        }
        EXPECT_GT(marked, 0) << tag;
        // The next ante starts clean: no pot left from the hand before.
        kivText* pot = FindOpenPokerTable()->GetDisplay().GetPotTextFeature();
        EXPECT_TRUE(!pot->IsVisible() || *pot->GetText() == 0) << tag << ": " << pot->GetText();
        Screenshot(("poker_" + tag + "_showdown_xvfb.tga").c_str());
        // A hand the human folds in or loses every chip of may end before the bet or the draw.
        (void)discarded;
    }
};

TEST_F(PokerXvfb, HandsAtATableOfTwoWithASaveBetween) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false, 2);
    EXPECT_EQ(FindOpenPokerTable()->CountOccupiedSeats(), 2);
    Screenshot("poker_two_ante_xvfb.tga");
    PlayHand("two");
    // Saved between hands, played on, then restored.
    std::vector<uint8_t> saved(POKER_SAVE_BLOCK_SIZE);
    Room().SaveState(saved.data());
    PlayHand("two_more");
    Room().RestoreState(saved.data());
    ASSERT_TRUE(AnteUp());
    std::vector<uint8_t> again(POKER_SAVE_BLOCK_SIZE);
    Room().SaveState(again.data());
    EXPECT_EQ(again, saved);
    Screenshot("poker_two_restored_xvfb.tga");
    PlayHand("two_after_restore");
}

// Eight seats: seven computer characters, each a different one.
TEST_F(PokerXvfb, AHandWithEightSeatsChosen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false, 8);
    EXPECT_EQ(FindOpenPokerTable()->CountOccupiedSeats(), 8);
    EXPECT_EQ(m_shell->CountOccupiedPlayers(), 8);
    Screenshot("poker_many_ante_xvfb.tga");
    PlayHand("many");
}

// A widow cross dealt into the middle of a full table with the chips of a widow game beside it,
// and a stud row at the human's seat with its hole cards tagged, set up without a hand.
TEST_F(PokerXvfb, AWidowCrossAndATaggedStudRow) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false, 8);
    Room().bAnteDialogWanted = false;
    Room().GetAnteDialog()->Hide();
    PokerTable& table = *FindOpenPokerTable();
    table.SetVariation(7);
    PokerPlayer& widow = *table.GetWidow();
    for (int k = 0; k < PokerGame::kWidowCards; ++k) table.DealToWidow(&widow, nullptr);
    for (int dollars : {5, 25, 100, 500, 1000, 25, 5, 100}) table.UpdatePotDisplay(dollars);

    PokerPlayer& human = *table.GetPlayer(0);
    for (int k = 0; k < 7; ++k) table.DealCards(&human, 1, false, nullptr);
    auto settled = [&] {
        for (int i = 0; i < PokerDeck::kCardCount; ++i)
            if (PokerCardActor* actor = table.GetDeck().GetCard(i)->actor; actor && actor->GetMotion())
                return false;
        return true;
    };
    ASSERT_TRUE(Await(settled));
    PokerSeatDisplay& seat = table.GetDisplay().GetSeat(0);
    seat.LayOutStudCards(human, true, false);
    PokerHand pair;
    pair.AddCard(PokerPlayer::CopyCard(*static_cast<PokerCard*>(human.hand->At(3))));
    pair.AddCard(PokerPlayer::CopyCard(*static_cast<PokerCard*>(human.hand->At(4))));
    seat.ShowTags(human, pair, 0);
    ASSERT_TRUE(Await([&] { return seat.GetTag(0)->IsVisible() && seat.GetTag(6)->IsVisible(); }));
    Screenshot("poker_widow_cross_xvfb.tga");
}

// On a screen of the table's size the room runs full screen.
TEST_F(PokerXvfb, AHandFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    OpenMenu(true, 6);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    PlayHand("fullscreen");
}

// The variation dialogs the table's draw game does not open, each opened over the table, clicked
// through and closed in the real window.
TEST_F(PokerXvfb, TheVariationDialogsByClicks) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false, 4);
    RoomPoker& room = Room();
    room.GetAnteDialog()->Hide();
    FindOpenPokerTable()->GetPlayer(0)->SetBankroll(30000);

    PokerTournamentDialog& tournament = room.GetTournamentDialog();
    tournament.Open();
    ClickButton(tournament.GetRightButton());
    ASSERT_TRUE(Await([&] { return tournament.GetChosenVariation() == 7; }));
    ClickButton(tournament.GetLevelButton(1));
    ASSERT_TRUE(Await([&] { return tournament.GetLevel() == 2; }));
    Screenshot("poker_tournament_dialog_xvfb.tga");
    ClickButton(tournament.GetCancelButton());
    ASSERT_TRUE(Await([&] { return !tournament.IsShown(); }));
    EXPECT_FALSE(FindOpenPokerTable()->IsCasinoTournamentInProgress());

    PokerDealersChoiceDialog& choice = room.GetDealersChoiceDialog();
    choice.Open();
    ClickButton(choice.GetChoiceButton(6));
    ASSERT_TRUE(Await([&] { return choice.GetChoice() == 6; }));
    Screenshot("poker_dealers_choice_xvfb.tga");
    ClickButton(choice.GetOKButton());
    ASSERT_TRUE(Await([&] { return !choice.IsShown(); }));

    PokerDeclareHiLoDialog& declare = room.GetDeclareDialog();
    const PokerHandValue values[PokerDeclareHiLoDialog::kValues] = {};
    declare.Open(3, 3, false, 0, values);
    ClickButton(declare.GetSplitButton(2));
    ASSERT_TRUE(Await([&] { return declare.GetSplit() == 2; }));
    Screenshot("poker_declare_xvfb.tga");
    ClickButton(declare.GetOKButton());
    ASSERT_TRUE(Await([&] { return !declare.IsShown(); }));

    PokerSimpleDeclareHiLoDialog& simple = room.GetSimpleDeclareDialog();
    simple.Open(1);
    ClickButton(simple.GetLowButton());
    ASSERT_TRUE(Await([&] { return simple.GetDeclare() == 2; }));
    ClickButton(simple.GetOKButton());
    ASSERT_TRUE(Await([&] { return !simple.IsShown(); }));

    BaseballMatchDialog& match = room.GetBaseballMatchDialog();
    match.Open(1);
    Screenshot("poker_baseball_xvfb.tga");
    ClickButton(match.GetMatchButton());
    ASSERT_TRUE(Await([&] { return !match.IsShown(); }));
    EXPECT_EQ(room.GetHooks().anDialogResult[PokerRoomHooks::BASEBALL_MATCH_DIALOG], 1);

    TrashPassDialog& pass = room.GetTrashPassDialog();
    pass.Open(nullptr);
    for (int card : {1, 3, 5}) ClickButton(pass.GetCardButton(card));
    ASSERT_TRUE(Await([&] { return pass.GetPassCount() == 3; }));
    Screenshot("poker_trash_pass_xvfb.tga");
    ClickButton(pass.GetOKButton());
    ASSERT_TRUE(Await([&] { return !pass.IsShown(); }));

    TrashDiscardDialog& discard = room.GetTrashDiscardDialog();
    discard.Open(nullptr, nullptr);
    ClickButton(discard.GetCardButton(0));
    ClickButton(discard.GetCardButton(6));
    ASSERT_TRUE(Await([&] { return discard.GetNextButton()->IsEnabled(); }));
    ClickButton(discard.GetNextButton());
    ASSERT_TRUE(Await([&] { return !discard.IsDiscarding(); }));
    for (int card : {3, 1, 2}) ClickButton(discard.GetCardButton(card));
    ASSERT_TRUE(Await([&] { return discard.GetCurrentOrder() == 3; }));
    Screenshot("poker_trash_order_xvfb.tga");
    for (int card : {5, 4}) ClickButton(discard.GetCardButton(card));
    ASSERT_TRUE(Await([&] { return discard.GetNextButton()->IsEnabled(); }));
    ClickButton(discard.GetNextButton());
    ASSERT_TRUE(Await([&] { return !discard.IsShown(); }));
}

}  // namespace poker_xvfb_tests
