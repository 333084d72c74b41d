// Spite and Malice in the real SDL window on an X server with xdotool: entered from the main
// menu's wheel by a click, then the human plays by clicks (to the first center that takes the
// card) and drags (Kings, some center plays and every discard), is saved and restored mid-hand,
// and plays the hand to its results, whose OK deals the next; then the table full screen on a
// screen of its own size. Screenshots in the build folder: spite_*_xvfb.tga. Skips where
// xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "Card/spite/spitecarddisplay.h"
#include "Card/spite/spitedisplay.h"
#include "Card/spite/spitegamedata.h"
#include "Card/spite/spiteinput.h"
#include "Card/spite/spitepiledisplay.h"
#include "Card/spite/spiteroom.h"
#include "Card/spite/spitestandingsdialog.h"
#include "Card/spite/spitestate.h"
#include "Card/spite/spitetable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivscript.h"
#include "shell/player.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/xvfb.h"

namespace spite_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_SPITE_XVFB_CHILD";

SpiteTable& Table() {
    return *FindOpenSpiteTable();
}

std::vector<uint8_t> LiveBytes() {
    std::vector<uint8_t> bytes(SPITE_BLOCK_SIZE);
    EXPECT_TRUE(Table().GetState().Live().Write(bytes.data(), bytes.size()));
    return bytes;
}

// What the human does next: a play from `from` to `to`, by a click or a drag.
struct SpitePlay {
    int from = -1;
    int to = -1;
    bool drag = false;
};

class SpiteXvfb : public CardTableWindowTest {
protected:
    // Signs Sam in for single games, waits for the main menu and turns its wheel to the game.
    void OpenMenu(bool fullScreen) {
        EnterFromWheel(
            fullScreen, 2026, SPITE_ROOM_ID, fullScreen ? nullptr : "spite_wheel_xvfb.tga",
            [](Player& human) {
                SpiteGameData options;
                ASSERT_TRUE(options.Write(human.GetGameData(SPITE_GAME_NUMBER), SPITE_GAME_DATA_SIZE));
            });
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run([] { return FindOpenSpiteTable() != nullptr; }, 20000));
    }

    static bool ResultsShown() {
        SpiteTable* table = FindOpenSpiteTable();
        return table && table->GetDisplay().GetStandingsDialog()->IsShown();
    }
    static bool SouthWaits() {
        SpiteTable* table = FindOpenSpiteTable();
        if (!table) return false;
        const SpiteState& state = table->GetState();
        SpiteRoom& room = table->GetRoom();
        return state.GetSeatToMove() == 0 && !state.NeedsDeal() && !state.IsHandOver() &&
               !room.HasActiveScript() && room.GetScript() && room.GetScript()->GetTimer() == 0;
    }

    // The payoff card first, then hand and hold cards to a center; else a hand card to the
    // emptiest hold pile with room. Every third center play, and every King, is dragged.
    SpitePlay ChoosePlay() {
        const SpiteState& state = Table().GetState();
        int sources[1 + SPITE_HAND_SLOTS + SPITE_HOLD_PILES];
        int n = 0;
        sources[n++] = SpitePayoffPile(0);
        for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++) sources[n++] = SpiteHandPile(0, slot);
        for (int hold = 1; hold <= SPITE_HOLD_PILES; hold++) sources[n++] = SpiteHoldPile(0, hold);
        for (int from : sources)
            for (int center = 1; center <= state.GetCenterPileCount(); center++)
                if (state.IsLegalMove(0, from, SpiteCenterPile(center)))
                    return {from, SpiteCenterPile(center),
                            state.Pile(from).IsTopKing() || ++m_nCenterPlays % 3 == 0};
        SpitePlay discard;
        for (int slot = 1; slot <= SPITE_HAND_SLOTS && discard.from < 0; slot++)
            if (!state.Pile(SpiteHandPile(0, slot)).IsEmpty()) discard.from = SpiteHandPile(0, slot);
        for (int hold = 1; hold <= SPITE_HOLD_PILES; hold++) {
            const int pile = SpiteHoldPile(0, hold);
            if (state.IsLegalMove(0, discard.from, pile) &&
                (discard.to < 0 || state.Pile(pile).Count() < state.Pile(discard.to).Count()))
                discard.to = pile;
        }
        discard.drag = true;
        return discard;
    }

    // Plays it in the window and waits until the table has taken it.
    void Play(const SpitePlay& play) {
        SpiteDisplay& display = Table().GetDisplay();
        SpiteCardDisplay* card = display.GetPile(play.from)->GetTopCardDisplay();
        ASSERT_NE(card, nullptr);
        const bool hand = Table().GetState().Pile(play.from).m_nKind == PILE_HAND;
        const int grabX = card->GetX() + (hand ? 8 : 35), grabY = card->GetY() + 48;
        const std::vector<uint8_t> before = LiveBytes();
        if (play.drag) {
            const SpitePoint at = display.GetPile(play.to)->GetNextCardPosition();
            DragTo(card, grabX, grabY, at.x + grabX - card->GetX(), at.y + grabY - card->GetY());
            m_nDrags++;
        } else {
            ClickAt(grabX, grabY, 1);
            m_nClicks++;
        }
        ASSERT_TRUE(Run([&] { return LiveBytes() != before; }, 10000)) << play.from << " to " << play.to;
        ASSERT_TRUE(Run(
            [] { return SouthWaits() || Table().GetState().GetSeatToMove() == 1 || ResultsShown(); }, 60000));
    }

    int m_nCenterPlays = 0;
    int m_nClicks = 0;
    int m_nDrags = 0;
};

TEST_F(SpiteXvfb, AHandFromTheMainMenuByClicksAndDragsSavedAndRestored) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false);
    ASSERT_TRUE(Run([] { return SouthWaits(); }, 60000));
    Screenshot("spite_start_xvfb.tga");
    EXPECT_EQ(Table().GetState().Pile(SpitePayoffPile(0)).Count(), 20);

    // A few plays, then the table is saved; a discard later it is restored.
    std::vector<uint8_t> saved(SPITE_BLOCK_SIZE);
    bool restored = false;
    int plays = 0, discards = 0, hand = Table().GetState().Live().m_nHandNumber;
    // Most of each payoff pile goes under the stock, so that the hand ends soon.
    SpiteState& state = Table().GetState();
    for (int seat = 0; seat < SPITE_NUM_PLAYERS; seat++) {
        SpitePile& payoff = state.Pile(SpitePayoffPile(seat));
        CardCode kept[3];
        for (CardCode& card : kept) card = payoff.PopTop();
        while (!payoff.IsEmpty()) {
            SpitePile& stock = state.Pile(SPITE_STOCK);
            const CardCode under = payoff.PopTop();
            // Under the stock: the stock's cards move up one place.
            const int count = stock.Count();
            for (int i = count; i > 0; i--) stock.m_pCards[i] = stock.m_pCards[i - 1];
            stock.m_pCards[0] = under;
        }
        for (int i = 2; i >= 0; i--) payoff.Push(kept[i]);
    }
    Table().GetDisplay().Refresh();

    while (plays < 400 && !ResultsShown()) {
        if (!SouthWaits()) {
            ASSERT_TRUE(Run([] { return SouthWaits() || ResultsShown(); }, 60000)) << "play " << plays;
            continue;
        }
        if (plays == 4 && !restored) {
            Table().GetRoom().SaveState(saved.data());
            Screenshot("spite_saved_xvfb.tga");
        }
        const SpitePlay play = ChoosePlay();
        ASSERT_GE(play.to, 0) << "the human always has a play";
        const bool discard = Table().GetState().Pile(play.to).m_nKind == PILE_HOLD;
        Play(play);
        if (HasFatalFailure()) return;
        plays++;
        if (discard) discards++;
        if (plays > 4 && discard && !restored && !ResultsShown()) {
            ASSERT_TRUE(Run([] { return SouthWaits() || ResultsShown(); }, 60000));
            if (ResultsShown()) break;
            Table().GetRoom().RestoreState(saved.data());
            EXPECT_EQ(LiveBytes(), saved);
            ASSERT_TRUE(Run([] { return SouthWaits(); }, 20000)) << "the human moves again";
            Screenshot("spite_restored_xvfb.tga");
            restored = true;
        }
    }
    ASSERT_TRUE(ResultsShown()) << plays << " plays";
    Screenshot("spite_results_xvfb.tga");
    EXPECT_TRUE(Table().GetState().IsHandOver());
    EXPECT_TRUE(restored);
    EXPECT_GT(m_nClicks, 0);
    EXPECT_GT(m_nDrags, 0);
    EXPECT_GT(discards, 0);
    ClickButton(Table().GetDisplay().GetStandingsDialog()->GetButton(SpiteStandingsDialog::kOkButton));
    ASSERT_TRUE(Run([&] { return Table().GetState().Live().m_nHandNumber != hand || SouthWaits(); }, 60000));
    ASSERT_TRUE(Run([] { return SouthWaits() || Table().GetState().GetSeatToMove() == 1; }, 60000));
    EXPECT_FALSE(ResultsShown());
    Screenshot("spite_nexthand_xvfb.tga");
}

// A King in the hand goes by a click to an empty center pile, as Getting Started says.
TEST_F(SpiteXvfb, AClickPlaysAKingFromTheHandToAnEmptyCenterPile) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false);
    ASSERT_TRUE(Run([] { return SouthWaits(); }, 60000));
    // The first hand card changes place with a King of the stock.
    SpiteState& state = Table().GetState();
    const int from = SpiteHandPile(0, 1);
    SpitePile& stock = state.Pile(SPITE_STOCK);
    CardCode& held = state.Pile(from).m_pCards[0];
    ASSERT_NE(held, EMPTY_CARD);
    bool swapped = GetRank(held) == KING;
    for (int i = 0; i < stock.Count() && !swapped; i++)
        if (GetRank(stock.m_pCards[i]) == KING) {
            std::swap(held, stock.m_pCards[i]);
            swapped = true;
        }
    ASSERT_TRUE(swapped);
    Table().GetDisplay().Refresh();
    const int to = FindSpiteClickPile(state, from);
    ASSERT_GE(to, 0);
    ASSERT_TRUE(state.Pile(to).IsEmpty());
    const CardCode king = held;
    Play({from, to, false});
    if (HasFatalFailure()) return;
    EXPECT_EQ(state.Pile(to).Count(), 1);
    EXPECT_EQ(state.Pile(to).GetTopCard(), king);
    Screenshot("spite_king_xvfb.tga");
}

// On a screen of the table's size the room runs full screen.
TEST_F(SpiteXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    OpenMenu(true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run([] { return SouthWaits(); }, 60000));
    Play(ChoosePlay());
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Run([] { return SouthWaits() || ResultsShown(); }, 60000));
    Screenshot("spite_fullscreen_xvfb.tga");
}

}  // namespace spite_xvfb_tests
