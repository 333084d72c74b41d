// Tarot in the real SDL window on an X server with xdotool: entered from the main menu's wheel by
// a click, the deal to South's turn to bid, the game saved there and restored, South's pass from
// the bid dialog, then four computer players through a whole hand to the next deal, the last
// trick reviewed on the way. Then South's own hand on the settings' debugging deal: its garde,
// the chien shown and taken, the discard by a drag and by clicks, a poignee shown, the tricks
// by clicks, the standings and the review with the original chien held. Then the table full
// screen on a screen of its own size. Screenshots in the build folder: tarot_*_xvfb.tga. Skips
// where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Card/demoroom.h"
#include "Card/tarot/tarotbiddialog.h"
#include "Card/tarot/tarotcarddisplay.h"
#include "Card/tarot/tarotchiendisplay.h"
#include "Card/tarot/tarotdeclarationsdialog.h"
#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotgamedata.h"
#include "Card/tarot/tarotplayerdisplay.h"
#include "Card/tarot/tarotpoigneecheckbox.h"
#include "Card/tarot/tarotpoigneedisplay.h"
#include "Card/tarot/tarotreviewtricksdialog.h"
#include "Card/tarot/tarotroom.h"
#include "Card/tarot/tarotstandingsdialog.h"
#include "Card/tarot/tarotstate.h"
#include "Card/tarot/tarottable.h"
#include "Card/trick/trickholdbutton.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/platform/application.h"
#include "tests/support/program/tablewindowsteps.h"
#include "tests/support/xvfb.h"

namespace tarot_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_TAROT_XVFB_CHILD";

TarotTable& Table() {
    return *FindOpenTarotTable();
}
TarotState& State() {
    return Table().GetState();
}

class TarotXvfb : public TableWindowStepsTest {
protected:
    static bool Open() { return FindOpenTarotTable() != nullptr; }
    void OpenFromMenu(bool fullScreen) {
        EnterTable(fullScreen, 2031, TAROT_ROOM_ID, "tarot_wheel_xvfb.tga", Open);
    }
    // With the settings' debugging deal: West deals, so South bids first and leads, holding the
    // three bouts, eleven trumps in all with the excuse and the four rois; the chien's six low
    // cards go back out in South's discard.
    void OpenDealtFromMenu() {
        EnterTable(false, 2031, TAROT_ROOM_ID, nullptr, Open, [&](Player&) {
            char path[] = "/tmp/tarot_xvfb_XXXXXX";
            const int file = mkstemp(path);
            ASSERT_GE(file, 0);
            const std::string lines =
                "[Settings]\nTarotSouthHand=1E 1T 21T 20T 19T 18T 17T 16T 15T 14T 13T 12T RH RC RD RS DH DC\n"
                "TarotChien=2H 3H 4H 5C 6C 7C\nTarotDealer=1\nTarotLeader=0\n";
            ASSERT_EQ(write(file, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
            close(file);
            m_settingsPath = path;
            ASSERT_TRUE(pApp->InitSettings(path));
        });
    }
    void TearDown() override {
        TableWindowStepsTest::TearDown();
        if (!m_settingsPath.empty()) std::remove(m_settingsPath.c_str());
    }
    static bool Quiet() { return !Table().GetRoom().HasActiveScript(); }
    static bool SouthMustBid() {
        TarotTable* table = FindOpenTarotTable();
        return table && State().GetPhase() == TAROT_PHASE_BIDDING &&
               State().Live().m_nActiveSeat == TAROT_SOUTH && !table->GetRoom().HasActiveScript();
    }
    static bool SouthMustPlay() {
        return State().GetPhase() == TAROT_PHASE_PLAY && State().Live().m_nActiveSeat == TAROT_SOUTH &&
               State().GetNextPlayer() == TAROT_SOUTH && !State().IsTrickComplete() && Quiet();
    }
    static TarotCardDisplay* SouthCard(const char* text) {
        int rank = 0, suit = 0;
        ParseCardText(text, 0, &rank, &suit);
        return Table().GetDisplay().GetPlayer(TAROT_SOUTH)->FindHandCard(MakeCard(rank, suit));
    }
    // A card's visible strip, clear of the card laid over it.
    void ClickCard(TarotCardDisplay* card) { ClickAt(card->GetX() + 5, card->GetY() + 40, 1); }

    // No card of South's hand, as drawn, lies on the top-left index of a card under it: a
    // trump's two digits read whole.
    static void ExpectSouthsIndicesWhole(int count) {
        constexpr int kIndexWidth = 23, kIndexHeight = 27;
        TarotPlayerDisplay* south = Table().GetDisplay().GetPlayer(TAROT_SOUTH);
        for (int n = 0; n < count; n++) {
            TarotCardDisplay* under = south->GetHandCard(n);
            ASSERT_TRUE(under->IsVisible()) << n;
            for (int m = 0; m < count; m++) {
                TarotCardDisplay* over = south->GetHandCard(m);
                if (over->GetPriority() <= under->GetPriority()) continue;
                const bool covers = over->GetX() < under->GetX() + kIndexWidth &&
                                    under->GetX() < over->GetX() + over->GetWidth() &&
                                    over->GetY() < under->GetY() + kIndexHeight &&
                                    under->GetY() < over->GetY() + over->GetHeight();
                EXPECT_FALSE(covers) << "card " << m << " on card " << n << "'s index";
            }
        }
    }

    std::string m_settingsPath;
};

TEST_F(TarotXvfb, FromTheMainMenuADealSavedAndRestoredThenFourComputersPlayAHand) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenFromMenu(false);
    ASSERT_TRUE(Run(SouthMustBid, 30000));
    RunUntilQuiet(*m_shell, 300);
    Screenshot("tarot_deal_xvfb.tga");
    // Saved at South's bid and restored there, the same bytes.
    std::vector<uint8_t> saved(TAROT_SAVED_GAME_SIZE);
    Table().GetRoom().SaveState(saved.data());
    Table().GetRoom().RestoreState(saved.data());
    ASSERT_TRUE(Run(SouthMustBid, 10000));
    std::vector<uint8_t> again(TAROT_SAVED_GAME_SIZE);
    Table().GetRoom().SaveState(again.data());
    EXPECT_EQ(again, saved);
    // South passes from the bid dialog.
    TarotBidDialog* bid = Table().GetDisplay().GetBidDialog();
    ASSERT_TRUE(Run([&] { return bid->IsShown(); }));
    ClickButton(bid->GetOkButton());
    ASSERT_TRUE(Run([] { return State().GetBid(TAROT_SOUTH) == TAROT_BID_PASS; }));

    // Four computers from here on.
    m_shell->SetDemoRunning(true);
    GetDemoState().nextStepTime = 1 << 30;
    Table().GetRoom().CueRoomScript(0);
    ASSERT_TRUE(Run([] { return State().GetTrickNumber() >= 4 && State().IsTrickStarted(); }, 120000))
        << "phase " << State().GetPhase();
    Screenshot("tarot_trick_xvfb.tga");
    // The last trick, from the table's button, with the computers paused.
    m_shell->SetDemoRunning(false);
    ASSERT_TRUE(Run([] { return !Table().GetRoom().HasActiveScript(); }));
    TarotReviewTricksDialog* review = Table().GetDisplay().GetReviewDialog();
    ClickButton(Table().GetDisplay().GetReviewTrickButton());
    ASSERT_TRUE(Run([&] { return review->IsShown(); }));
    EXPECT_EQ(review->GetShownTrick(), State().GetTrickNumber() - 1);
    RunUntilQuiet(*m_shell, 300);
    Screenshot("tarot_lasttrick_xvfb.tga");
    ClickButton(review->GetButton(TRICK_REVIEW_DONE));
    ASSERT_TRUE(Run([&] { return !review->IsShown(); }));
    m_shell->SetDemoRunning(true);
    Table().GetRoom().CueRoomScript(0);
    ASSERT_TRUE(
        Run([] { return State().GetHandNumber() >= 2 && State().GetPhase() == TAROT_PHASE_BIDDING; }, 240000))
        << "phase " << State().GetPhase() << " trick " << State().GetTrickNumber();
    m_shell->SetDemoRunning(false);
}

// South's own hand on the debugging deal, by clicks and a drag from the bid to the review.
TEST_F(TarotXvfb, SouthTakesDiscardsShowsAPoigneeAndReviewsTheHandWithTheChienAsDealt) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenDealtFromMenu();
    ASSERT_TRUE(Run(SouthMustBid, 30000));
    TarotDisplay& display = Table().GetDisplay();
    TarotBidDialog* bid = display.GetBidDialog();
    ASSERT_TRUE(Run([&] { return bid->IsShown(); }));
    ClickButton(bid->GetRadioButton(TAROT_BID_GARDE, 0));
    ASSERT_TRUE(Run([&] { return bid->GetBids()->GetSelectedId() == TAROT_BID_GARDE; }));
    RunUntilQuiet(*m_shell, 300);
    Screenshot("tarot_bid_xvfb.tga");
    ClickButton(bid->GetOkButton());
    ASSERT_TRUE(Run([] { return State().GetBid(TAROT_SOUTH) == TAROT_BID_GARDE; }));

    // The chien on show, then in South's hand.
    TarotChienDisplay* chien = display.GetChienDisplay();
    ASSERT_TRUE(Run(
        [&] {
            return State().GetPhase() == TAROT_PHASE_CHIENSHOWN && chien->GetOkButton()->IsVisible() &&
                   Quiet();
        },
        60000))
        << "phase " << State().GetPhase() << " taker " << State().GetTaker();
    ASSERT_EQ(State().GetTaker(), TAROT_SOUTH);
    RunUntilQuiet(*m_shell, 300);
    Screenshot("tarot_chien_xvfb.tga");
    ClickButton(chien->GetOkButton());
    ASSERT_TRUE(Run([] { return State().GetPhase() == TAROT_PHASE_DISCARD && Quiet(); }, 20000));
    RunUntilQuiet(*m_shell, 300);
    Screenshot("tarot_takenchien_xvfb.tga");
    ExpectSouthsIndicesWhole(TAROT_HAND_SLOTS);

    // One card dragged up into the chien, five clicked.
    TarotCardDisplay* first = SouthCard("2H");
    ASSERT_NE(first, nullptr);
    const int grabX = first->GetX() + 5, grabY = first->GetY() + 40;
    DragTo(first, grabX, grabY, grabX + 40, grabY - (first->GetY() - 230));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Run([] { return CountPackedCards(State().GetChien(), TAROT_CHIEN_SIZE) == 1; }));
    for (const char* text : {"3H", "4H", "5C", "6C", "7C"}) {
        RunUntilQuiet(*m_shell, 200);
        TarotCardDisplay* card = SouthCard(text);
        ASSERT_NE(card, nullptr) << text;
        const CardCode code = card->m_nCard;
        ClickCard(card);
        ASSERT_TRUE(Run([&] { return HasCard(State().GetChien(), TAROT_CHIEN_SIZE, code); })) << text;
    }
    RunUntilQuiet(*m_shell, 300);
    Screenshot("tarot_discard_xvfb.tga");
    ClickButton(chien->GetOkButton());
    ASSERT_TRUE(Run([] { return State().GetPhase() >= TAROT_PHASE_DECLARATIONS; }));

    // South leads: its declarations come first, a single poignee goes to the panel.
    TarotDeclarationsDialog* declarations = display.GetDeclarationsDialog();
    ASSERT_TRUE(Run([&] { return declarations->IsShown() && Quiet(); }, 20000))
        << "phase " << State().GetPhase();
    EXPECT_TRUE(declarations->GetPoigneeBox(1)->IsEnabled());
    EXPECT_FALSE(declarations->GetPoigneeBox(2)->IsEnabled());
    ClickButton(declarations->GetPoigneeBox(1));
    ASSERT_TRUE(Run([&] { return declarations->GetPoigneeBox(1)->IsChecked(); }));
    ClickButton(declarations->GetOkButton());
    TarotPoigneeDisplay* poignee = display.GetPoigneeDisplay();
    ASSERT_TRUE(Run([&] { return !poignee->IsHidden() && Quiet(); }));
    EXPECT_EQ(CountPackedCards(State().GetPoigneeCards(TAROT_SOUTH), TAROT_POIGNEE_SLOTS), 10);
    RunUntilQuiet(*m_shell, 300);
    Screenshot("tarot_poignee_xvfb.tga");
    ClickButton(poignee->GetOkButton());
    ASSERT_TRUE(Run([] { return State().GetPoignee(TAROT_SOUTH) == 1; }));

    // Every trick: South's first legal card, clicked.
    TarotStandingsDialog* standings = display.GetStandings();
    bool trickShot = false;
    while (!(standings->IsShown() && Quiet())) {
        ASSERT_TRUE(Run([&] { return SouthMustPlay() || (standings->IsShown() && Quiet()); }, 60000))
            << "trick " << State().GetTrickNumber() << " phase " << State().GetPhase();
        if (standings->IsShown()) break;
        if (!trickShot && State().GetTrickNumber() >= 3) {
            RunUntilQuiet(*m_shell, 300);
            Screenshot("tarot_play_xvfb.tga");
            trickShot = true;
        }
        RunUntilQuiet(*m_shell, 200);
        const CardCode* hand = State().GetHand(TAROT_SOUTH);
        CardCode card = EMPTY_CARD;
        for (int i = 0; i < TAROT_HAND_SLOTS && hand[i] != EMPTY_CARD && card == EMPTY_CARD; i++) {
            int reason = 0;
            if (State().IsLegalPlay(TAROT_SOUTH, hand[i], &reason)) card = hand[i];
        }
        ASSERT_NE(card, EMPTY_CARD);
        TarotCardDisplay* shown = Table().GetDisplay().GetPlayer(TAROT_SOUTH)->FindHandCard(card);
        ASSERT_NE(shown, nullptr);
        ClickCard(shown);
        ASSERT_TRUE(Run([&] { return !HasCard(State().GetHand(TAROT_SOUTH), TAROT_HAND_SLOTS, card); }))
            << "trick " << State().GetTrickNumber();
    }
    RunUntilQuiet(*m_shell, 300);
    Screenshot("tarot_standings_xvfb.tga");

    // The review of the hand; held down, the original-chien button shows the chien as dealt.
    ClickButton(standings->GetReviewButton());
    TarotReviewTricksDialog* review = display.GetReviewDialog();
    ASSERT_TRUE(Run([&] { return review->IsShown(); }));
    EXPECT_FALSE(review->IsLastTrickOnly());
    kivButton* original = review->GetOriginalChienButton();
    const int x = review->GetLeft() + original->GetX() + original->GetWidth() / 2;
    const int y = review->GetTop() + original->GetY() + original->GetHeight() / 2;
    Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y)});
    RunUntilQuiet(*m_shell, 300);
    Xdotool({"mousedown", "1"});
    ASSERT_TRUE(Run([&] { return review->IsShowingOriginal(); }));
    for (int n = 0; n < TAROT_CHIEN_SIZE; n++)
        EXPECT_EQ(review->GetChienCard(n)->m_nCard, State().Live().m_awOriginalChien[n]) << n;
    RunUntilQuiet(*m_shell, 200);
    Screenshot("tarot_originalchien_xvfb.tga");
    Xdotool({"mouseup", "1"});
    ASSERT_TRUE(Run([&] { return !review->IsShowingOriginal(); }));
    RunUntilQuiet(*m_shell, 200);
    Screenshot("tarot_review_xvfb.tga");
    ClickButton(review->GetButton(TRICK_REVIEW_DONE));
    ASSERT_TRUE(Run([&] { return !review->IsShown(); }));
    // The standings' OK deals the next hand.
    CloseStandings(standings->GetOkButton(),
                   [] { return State().GetHandNumber() == 2 && State().GetPhase() == TAROT_PHASE_BIDDING; });
}

// On a screen of the table's size the room runs full screen.
TEST_F(TarotXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    UseTableSizedScreen();
    OpenFromMenu(true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run(SouthMustBid, 30000));
    RunUntilQuiet(*m_shell, 300);
    Screenshot("tarot_fullscreen_xvfb.tga");
}

}  // namespace tarot_xvfb_tests
