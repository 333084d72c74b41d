// The Bridge room driven frame by frame on the headless platform: computer seats playing whole
// rubbers at two paces, the table's layout, the dummy's pause after the opening lead, saving
// and restoring mid-auction and mid-trick, and a damaged save refused whole by the shell.
#include "Card/bridge/bridgeroom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "Card/bridge/ai/bridgeaitrialcache.h"
#include "Card/bridge/table/bridgeauctiondialog.h"
#include "Card/bridge/table/bridgecalldialog.h"
#include "Card/bridge/table/bridgeplaysummarydialog.h"
#include "Card/bridge/table/bridgerubberscoredialog.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/files.h"
#include "kivlib/stringlookup.h"
#include "shell/gamesaver.h"
#include "tests/Card/bridge/bridgeroomfixture.h"
#include "tests/support/shell/savedialogstandin.h"

namespace bridgeroom_tests {

using bridge_test::BridgeRoomTest;
using dravo_test::Headless;

std::vector<uint8_t> Save() {
    std::vector<uint8_t> block(BRIDGE_SAVED_GAME_SIZE);
    FindOpenBridgeTable()->GetRoom().SaveState(block.data());
    return block;
}

class BridgeRubbersTest : public BridgeRoomTest, public testing::WithParamInterface<int> {
protected:
    std::string AssertLines() const {
        std::string out;
        const std::string log = LogText();
        for (size_t at = log.find("Assert: "); at != std::string::npos; at = log.find("Assert: ", at + 1))
            out += log.substr(at, log.find('\n', at) - at) + "\n";
        return out;
    }
};

TEST_P(BridgeRubbersTest, ComputersPlayWholeRubbersWithoutHangOrAssertion) {
    StartBridge(GetParam());
    EXPECT_EQ(Room().GetSaveStateSize(), 3536);
    PlayAllSeats();
    const int rubbers = GetParam() == 0 ? 3 : 1;
    int hands = 0, lastHand = 0;
    bool tableShown = true, moved = false;
    m_onFrame = [&] {
        BridgeTable* table = FindOpenBridgeTable();
        if (!table) return;
        BridgeState& s = table->GetState();
        // At pace 0 played and swept cards jump to their places.
        for (int seat = 0; seat < BRIDGE_NUM_PLAYERS && GetParam() == 0; seat++) {
            BridgePlayerDisplay* player = table->GetDisplay().GetPlayer(seat);
            moved |= player->GetTrickCard()->GetMotion() != nullptr;
            for (int n = 0; n < BRIDGE_NUM_TRICKS; n++)
                moved |= player->GetHandCard(n)->GetMotion() != nullptr;
        }
        if (s.GetHandNumber() != lastHand) {
            hands++;
            lastHand = s.GetHandNumber();
        }
        // Between the deals the next hand's first step shows the table afresh.
        if (table->GetRoom().HasActiveScript() || s.GetTrickNumber() == 0) return;
        // At rest the table shows every held card, face up or down.
        for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) {
            const int n = s.CountCardsInHand(seat);
            BridgePlayerDisplay* player = table->GetDisplay().GetPlayer(seat);
            tableShown &= n == 0 || player->GetHandCard(n - 1)->IsVisible();
            tableShown &= n == BRIDGE_NUM_TRICKS || !player->GetHandCard(n)->IsVisible();
        }
    };
    const int first = State().Live().rubberCount;
    ASSERT_TRUE(RunUntil([&] { return State().Live().rubberCount >= first + rubbers; }, 2000000))
        << "rubber " << State().Live().rubberCount << " hand " << State().GetHandNumber() << " trick "
        << State().GetTrickNumber();
    EXPECT_GE(hands, 2 * rubbers);
    EXPECT_TRUE(tableShown);
    EXPECT_FALSE(moved);
    EXPECT_EQ(CountInLog("Assert: "), 0) << AssertLines();
}

INSTANTIATE_TEST_SUITE_P(Paces, BridgeRubbersTest, testing::Values(0, 3));

TEST(BridgeLayoutTest, FansLieWhereEachSeatSeesThem) {
    struct Case {
        const char* what;
        int position, n, size;
        bool faceUp, facing, dummy;
        int x, y;
    };
    // clang-format off
    const Case cases[] = {
        {"South face up, first", SOUTH, 0, 13, true, false, false, 242, 395},
        {"South face up, last", SOUTH, 12, 13, true, false, false, 482, 395},
        {"South with five left", SOUTH, 0, 5, true, false, false, 322, 395},
        {"South with five left, last", SOUTH, 4, 5, true, false, false, 402, 395},
        {"West face down, first", WEST, 0, 13, false, true, false, 121, 234},
        {"West face down, last", WEST, 12, 13, false, true, false, 121, 330},
        {"North dummy, first", NORTH, 0, 13, true, true, true, 318, 3},
        {"North dummy, last", NORTH, 12, 13, true, true, true, 558, 3},
        {"North dummy with five left", NORTH, 4, 5, true, true, true, 398, 3},
        {"East dummy, first", EAST, 0, 13, true, true, true, 595, 110},
        {"East dummy, last", EAST, 12, 13, true, true, true, 595, 350},
        {"West dummy reversed, first", WEST, 0, 13, true, true, true, 133, 396},
        {"West dummy reversed, last", WEST, 12, 13, true, true, true, 133, 156},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BridgePoint at =
            c.dummy ? BridgeDisplay::GetDummyCardPosition(c.position, c.n, c.size, c.facing)
                    : BridgeDisplay::GetHandCardPosition(c.position, c.n, c.size, c.faceUp, c.facing);
        EXPECT_EQ(at.x, c.x);
        EXPECT_EQ(at.y, c.y);
    }
    // A dummy's lower card lies on the one above it: the strips show the upright corners.
    EXPECT_EQ(BridgeDisplay::GetDummyCardOrder(WEST, 0, 13, true), 12);
    EXPECT_EQ(BridgeDisplay::GetDummyCardOrder(WEST, 12, 13, true), 0);
    EXPECT_EQ(BridgeDisplay::GetDummyCardOrder(EAST, 0, 13, true), 0);
    EXPECT_EQ(BridgeDisplay::GetDummyCardOrder(NORTH, 12, 13, true), 12);
    // Face up in order from 10; face down the other way round.
    EXPECT_EQ(BridgeDisplay::GetHandCardPriority(SOUTH, 3, 13, true, false), 3);
    EXPECT_EQ(BridgeDisplay::GetHandCardPriority(WEST, 0, 13, false, true), 12);
}

// The computer players' trial caches are made with the table, before the first card, and go
// with it: the next room does not carry them.
TEST_F(BridgeRoomTest, TheTableMakesTheTrialCachesBeforeAnyDecisionAndTakesThemAlong) {
    StartBridge(0);
    EXPECT_EQ(State().Live().callCount, 0);
    for (int cache = 0; cache < 3; cache++) EXPECT_NE(PeekTrialCache(cache), nullptr);
    m_shell->GoToRoom(SHELL_ROOM_MAIN_MENU, false);
    ASSERT_TRUE(RunUntil([this] { return m_shell->GetCurrentRoomNum() == SHELL_ROOM_MAIN_MENU; }));
    EXPECT_EQ(TrialCacheBytes(), 0u);
    EXPECT_EQ(PeekTrialCache(0), nullptr);
}

TEST_F(BridgeRoomTest, SouthsHandFansFaceUpAndTheComputersFaceDown) {
    StartBridge(0);
    PlayAllSeats();
    m_shell->SetDemoRunning(false);
    ASSERT_TRUE(RunUntil([] { return State().CountCardsInHand(WEST) == 13 && !Room().HasActiveScript(); }));
    BridgePlayerDisplay* south = Display().GetPlayer(SOUTH);
    BridgePlayerDisplay* west = Display().GetPlayer(WEST);
    for (int n = 0; n < BRIDGE_NUM_TRICKS; n++) {
        EXPECT_NE(south->GetHandCard(n)->m_nCard, FACE_DOWN_CARD);
        EXPECT_EQ(south->GetHandCard(n)->GetX(), 242 + 20 * n);
        EXPECT_EQ(south->GetHandCard(n)->GetPriority(), 10 + n);
        EXPECT_EQ(west->GetHandCard(n)->m_nCard, FACE_DOWN_CARD);
        EXPECT_EQ(west->GetHandCard(n)->GetY(), 234 + 8 * n);
        EXPECT_EQ(west->GetHandCard(n)->GetPriority(), 22 - n);
    }
}

// The opening lead lands, and the dummy is laid out after pace kind 3 ticks: 45 at pace 3, 90
// at pace 6.
class BridgeDummyPauseTest : public BridgeRoomTest, public testing::WithParamInterface<int> {};

TEST_P(BridgeDummyPauseTest, TheDummyGoesDownAPauseAfterTheOpeningLead) {
    StartBridge(GetParam());
    PlayAllSeats();
    int64_t ledAt = -1, exposedAt = -1;
    m_onFrame = [&] {
        BridgeTable* table = FindOpenBridgeTable();
        if (!table) return;
        BridgeState& s = table->GetState();
        const bool led = s.IsAuctionOver() && s.GetTrickNumber() == 1 &&
                         s.GetDeclarer() < BRIDGE_NUM_PLAYERS &&
                         s.GetPlayerCardPlayed(BridgeState::GetNextSeat(s.GetDeclarer())) != EMPTY_CARD;
        const int64_t now = static_cast<int64_t>(Headless().m_clock.Milliseconds());
        if (led && ledAt < 0) ledAt = now;
        if (ledAt >= 0 && exposedAt < 0 && s.Live().playStarted) exposedAt = now;
    };
    ASSERT_TRUE(RunUntil([&] { return exposedAt >= 0; }, 400000));
    const int64_t ticks = (exposedAt - ledAt) * 3 / 50;
    const int expected = GetParam() == 3 ? 45 : 90;
    EXPECT_GE(ticks, expected - 1);
    EXPECT_LE(ticks, expected + 3);
}

INSTANTIATE_TEST_SUITE_P(Paces, BridgeDummyPauseTest, testing::Values(3, 6));

// The bidding box's, the contract panel's and the score sheet's titles are centred in their dialogs' title
// bands, as every dialog's is; in the auction grid each call's suit sits in the middle of its cell, between
// the grid's rules, as the call's figure does.
TEST_F(BridgeRoomTest, DialogTitlesAreCentredAndTheAuctionsSuitsSitInTheirCells) {
    StartBridge(0);
    struct Titled {
        const char* name;
        kivPlane* dialog;
        kivText* title;
    };
    const Titled titled[] = {
        {"bidding box", Display().GetCallDialog(), Display().GetCallDialog()->GetText(0)},
        {"score sheet", Display().GetRubberScoreDialog(), Display().GetRubberScoreDialog()->GetTitle()},
        {"contract panel", Display().GetPlaySummary(), Display().GetPlaySummary()->GetText(0)},
    };
    for (const Titled& t : titled) {
        ASSERT_NE(t.title, nullptr) << t.name;
        EXPECT_EQ(t.title->GetAlignment() & ALIGN_HCENTER, ALIGN_HCENTER) << t.name;
        EXPECT_EQ(t.title->GetX() * 2 + t.title->GetWidth(), t.dialog->GetWidth()) << t.name;
    }
    for (BridgeAuctionDialog* auction : {Display().GetAuctionDialog(), Display().GetAuctionReviewDialog()})
        for (int row = 0; row < auction->GetRowCount(); row++) {
            kivText* call = auction->GetCallText(row, 0);
            kivView* suit = auction->GetSuitView(row, 0);
            const int cellMiddle = call->GetY() * 2 + call->GetHeight();
            const int suitMiddle = (suit->GetY() + suit->GetCelOffsetY()) * 2 + suit->GetHeight();
            EXPECT_LE(std::abs(cellMiddle - suitMiddle), 2) << "row " << row;
            // The rules lie 17 pixels apart from the top of the first cell, one above it.
            EXPECT_GT(suit->GetY() + suit->GetCelOffsetY(), call->GetY() - 1) << "row " << row;
            EXPECT_LE(suit->GetY() + suit->GetCelOffsetY() + suit->GetHeight(), call->GetY() - 1 + 17)
                << "row " << row;
        }
}

TEST_F(BridgeRoomTest, SavedMidAuctionAndMidTrickTheSameSeatActsAndPlayGoesOn) {
    StartBridge(0);
    PlayAllSeats();
    // Mid-auction: a few calls made, the flow at rest.
    ASSERT_TRUE(RunUntil(
        [] {
            return State().Live().callCount >= 2 && !State().IsAuctionOver() && !Room().HasActiveScript() &&
                   !State().Live().callRemarkPending;
        },
        200000));
    const std::vector<uint8_t> auction = Save();
    const int caller = State().GetCurrentCaller();
    const int calls = State().Live().callCount;
    ASSERT_TRUE(RunUntil([&] { return State().Live().callCount > calls + 1 || State().IsAuctionOver(); }));
    Room().RestoreState(auction.data());
    EXPECT_EQ(Save(), auction) << "the restored game saves the same bytes";
    EXPECT_EQ(State().GetCurrentCaller(), caller);
    EXPECT_EQ(State().Live().callCount, calls);
    ASSERT_TRUE(RunUntil([&] { return State().Live().callCount > calls; }));

    // Mid-trick: one card on the table in the third trick.
    ASSERT_TRUE(RunUntil(
        [] {
            BridgeState& s = State();
            int played = 0;
            for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++)
                played += s.GetPlayerCardPlayed(seat) != EMPTY_CARD;
            return s.GetTrickNumber() == 3 && played == 1 && !Room().HasActiveScript();
        },
        400000));
    const std::vector<uint8_t> trick = Save();
    const int next = State().GetNextToPlay();
    const auto trialsHeld = [] {
        for (int cache = 0; cache < 3; cache++)
            if (PeekTrialCache(cache) && PeekTrialCache(cache)->m_bValid) return true;
        return false;
    };
    // Restored where it stands, the computer players keep their trial deals of this hand; restored
    // to a card gone by, they drop them.
    ASSERT_TRUE(trialsHeld());
    Room().RestoreState(trick.data());
    EXPECT_TRUE(trialsHeld());
    ASSERT_TRUE(RunUntil([] { return State().GetTrickNumber() == 4; }, 200000));
    Room().RestoreState(trick.data());
    EXPECT_FALSE(trialsHeld());
    EXPECT_EQ(Save(), trick);
    EXPECT_EQ(State().GetTrickNumber(), 3);
    EXPECT_EQ(State().GetNextToPlay(), next);
    EXPECT_NE(Display().GetPlayer(next)->GetHandCard(0)->IsVisible(), false);
    ASSERT_TRUE(RunUntil([] { return State().GetTrickNumber() == 4; }, 200000));
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// Through the shell's restore: a block the rules refuse is refused whole before anything
// changes (the table, the players, the profile's Bridge block), with one message; the good
// save restores all of them as saved.
TEST_F(BridgeRoomTest, ADamagedSaveIsRefusedWholeThroughTheShell) {
    StartBridge(0);
    PlayAllSeats();
    ASSERT_TRUE(RunUntil([] { return State().GetTrickNumber() >= 2 && !Room().HasActiveScript(); }, 400000));
    const std::vector<uint8_t> good = Save();
    EXPECT_TRUE(Room().AcceptsSavedState(good.data(), static_cast<int>(good.size())));
    EXPECT_FALSE(Room().AcceptsSavedState(good.data(), static_cast<int>(good.size()) - 1));

    // The shell's restore dialog as the saver sees it: one save, named and selected.
    dravo_test::SaveDialogStandIn source("Rubber");
    GetGameSaver()->SetSource(&source);
    // The player's profile on disk: the save's human is not a deleted one.
    ASSERT_TRUE(m_shell->GetPlayer(0)->Save());
    ASSERT_TRUE(GetGameSaver()->FindFreeFileName(source.m_path));
    ASSERT_TRUE(GetGameSaver()->Write(false));
    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadWholeFile(source.m_path, file, size_t(1) << 24));
    const std::vector<uint8_t> goodFile = file;
    ASSERT_GT(file.size(), good.size() + 4 + BRIDGE_GAME_DATA_SIZE);
    const size_t state = file.size() - good.size();
    const size_t options = state - 4 - BRIDGE_GAME_DATA_SIZE;
    // A seat number no table has; the file's options differ from the profile's.
    file[state + 16] = 9;
    file[options] ^= 0x5A;
    ASSERT_TRUE(WriteFileAtomically(source.m_path.c_str(), file.data(), file.size()));

    Player* human = m_shell->GetPlayer(0);
    const uint8_t* profile = human->GetGameData(BRIDGE_GAME_NUMBER);
    const std::vector<uint8_t> profileBefore(profile, profile + BRIDGE_GAME_DATA_SIZE);
    std::vector<int> charactersBefore;
    for (int slot = 0; slot < BRIDGE_NUM_PLAYERS; slot++)
        charactersBefore.push_back(m_shell->GetPlayer(slot)->GetCharacterId());
    const int rubber = State().Live().rubberCount;
    const size_t shown = Headless().m_boxes.GetShown().size();
    EXPECT_FALSE(GetGameSaver()->RestoreSelected());
    GetGameSaver()->SetSource(nullptr);

    // The confirmation, then the one refusal.
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), shown + 2);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_SHELL_RESTOREDAMAGED"));
    EXPECT_EQ(Save(), good);
    EXPECT_EQ(State().Live().rubberCount, rubber);
    const uint8_t* profileAfter = human->GetGameData(BRIDGE_GAME_NUMBER);
    EXPECT_EQ(std::vector<uint8_t>(profileAfter, profileAfter + BRIDGE_GAME_DATA_SIZE), profileBefore);
    for (int slot = 0; slot < BRIDGE_NUM_PLAYERS; slot++)
        EXPECT_EQ(m_shell->GetPlayer(slot)->GetCharacterId(), charactersBefore[static_cast<size_t>(slot)]);

    // Given to the room directly, the block leaves the game as it was.
    std::vector<uint8_t> damaged = good;
    damaged[16] = 9;
    EXPECT_FALSE(Room().AcceptsSavedState(damaged.data(), static_cast<int>(damaged.size())));
    Room().RestoreState(damaged.data());
    EXPECT_EQ(Save(), good);
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), shown + 2);
    // Two seats' hands blanked in the play: the seat to play would hold no card.
    BridgeState blanked;
    ASSERT_TRUE(blanked.ReadSavedGame(good.data(), good.size()));
    for (int seat : {2, 3})
        std::fill(std::begin(blanked.Live().players[seat].hand), std::end(blanked.Live().players[seat].hand),
                  EMPTY_CARD);
    std::vector<uint8_t> emptyHands(good.size());
    ASSERT_TRUE(blanked.WriteSavedGame(emptyHands.data(), emptyHands.size()));
    EXPECT_FALSE(Room().AcceptsSavedState(emptyHands.data(), static_cast<int>(emptyHands.size())));
    Room().RestoreState(emptyHands.data());
    EXPECT_EQ(Save(), good);

    // Once play has gone on, the good save restores the game and the options as saved.
    const int trick = State().GetTrickNumber();
    ASSERT_TRUE(
        RunUntil([&] { return State().GetTrickNumber() > trick && !Room().HasActiveScript(); }, 400000));
    ASSERT_TRUE(WriteFileAtomically(source.m_path.c_str(), goodFile.data(), goodFile.size()));
    GetGameSaver()->SetSource(&source);
    EXPECT_TRUE(GetGameSaver()->RestoreSelected());
    GetGameSaver()->SetSource(nullptr);
    EXPECT_EQ(Save(), good);
    const uint8_t* restored = human->GetGameData(BRIDGE_GAME_NUMBER);
    EXPECT_EQ(std::vector<uint8_t>(restored, restored + BRIDGE_GAME_DATA_SIZE), profileBefore);
    for (int slot = 0; slot < BRIDGE_NUM_PLAYERS; slot++)
        EXPECT_EQ(m_shell->GetPlayer(slot)->GetCharacterId(), charactersBefore[static_cast<size_t>(slot)]);
    EXPECT_EQ(CountInLog("Assert: "), 0) << LogText();
}

}  // namespace bridgeroom_tests
