// The Crook room headless, started from the shell: the human's clicks and the table buttons,
// the table row's spread and raised selection, and saving during a pending take.
#include <gtest/gtest.h>

#include <vector>

#include "Card/crook/crookcarddisplay.h"
#include "Card/crook/crookdisplay.h"
#include "Card/crook/crookgame.h"
#include "Card/crook/crookgamedata.h"
#include "Card/crook/crookroom.h"
#include "Card/crook/crookroominterface.h"
#include "Card/crook/crookscripts.h"
#include "Card/crook/crookstandingsdialog.h"
#include "Card/crook/crookstate.h"
#include "Card/crook/crooktable.h"
#include "Card/memorymatch/memorygamedata.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pinochle/pinochleroominterface.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/roominterface.h"
#include "shell/roommenus.h"
#include "tests/Card/crook/crooktesthost.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/testplatform.h"

namespace crookroom_tests {

using namespace crook_test;

// Plays Crook through the real shell and room with simulated clicks, then checks the state, what
// the display shows and the bytes that are saved. StartCrook signs in, opens the game and waits
// for south's turn, and it must run before the helpers that use m_room. Lay then replaces the
// dealt position with a chosen one and refreshes the display. Changes reach the screen through
// scripts that need time to run, so the tests wait on conditions with RunUntil instead of checking
// at once.
class CrookRoomTest : public dravo_test::CardGameTest {
protected:
    // Signs Sam in and starts the variation from the shell; waits for south's first turn.
    void StartCrook(int variation) {
        // Seeded before the game opens, so the deal and the computers' moves leading up to south's
        // first turn repeat from run to run.
        m_app.GetRandom()->SetSeed(4242);
        SignIn("Sam", "user0.log");
        ASSERT_TRUE(m_shell->GoToGame(CROOK_GAME_NUMBER, variation, false));
        ASSERT_TRUE(RunUntil([] { return FindOpenCrookTable() != nullptr; }));
        m_room = &Table().GetRoom();
        ASSERT_TRUE(RunUntil([this] { return SouthWaits(); }));
    }
    // Looked up afresh on each call and not kept, because starting another variation can replace
    // the table. It may be used only while a table is open, as the result is dereferenced
    // unchecked.
    static CrookTable& Table() { return *FindOpenCrookTable(); }
    CrookState& State() { return Table().GetState(); }
    CrookDisplay& Display() { return Table().GetDisplay(); }
    bool SouthWaits() {
        // South's turn alone is not enough: a running child script or a pending timer could still
        // change the table after a test starts clicking. The order of the tests also guards the
        // pointers, since the table is checked before the state and the script before its timer.
        return FindOpenCrookTable() && State().GetGameState() == CROOK_GS_PICK_A_CARD &&
               State().GetCurrentPlayer() == 0 && !m_room->HasActiveScript() && m_room->GetScript() &&
               m_room->GetScript()->GetTimer() == 0;
    }
    // South's hand and the table as listed, shown.
    void Lay(const std::vector<CardCode>& hand, const std::vector<CardCode>& table) {
        // Read before the position is replaced, so the new one keeps the number of seats the room
        // was started with.
        const int seats = State().GetPlayerCount();
        SetPosition(State(), 0, hand, table, seats);
        State().Live().m_nVariation = CROOK_QUICK_PLAY;
        // The other seats keep a card each, so the hand goes on.
        for (int seat = 1; seat < seats; seat++) State().SetHandCard(seat, 0, MakeCard(10, 1 + seat));
        // The state was written directly, without the game's own moves, so the display has to be
        // told to catch up before cards can be clicked.
        Display().Refresh();
    }
    void ClickCard(CrookCardDisplay* card) {
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->IsVisible());
        Click(card->GetX() + 10, card->GetY() + 40);
    }
    CrookCardDisplay* HandCard(int i) { return Display().GetPlayer(0)->GetCard(i); }
    // The cards of the pack nowhere on the table go to the seat's taken pile, so that the pack is
    // whole as a save needs it.
    void TakeTheRest(int seat) {
        // Works on the live record by reference. The lookup therefore sees cards added a moment
        // ago, and running over all 40 cards leaves each one in exactly one place, provided the
        // position held no duplicates.
        CrookRecord& r = State().Live();
        const auto has = [&](CardCode card) {
            for (const CrookSeatRecord& s : r.m_aSeats)
                if (HasCard(s.m_aHand, CROOK_HAND_SIZE, card) || HasCard(s.m_aTaken, CROOK_DECK_SIZE, card))
                    return true;
            return HasCard(r.m_aTable, CROOK_DECK_SIZE, card) || HasCard(r.m_aStock, CROOK_DECK_SIZE, card);
        };
        for (int suit = CLUBS; suit <= SPADES; suit++)
            for (int rank = 1; rank <= CROOK_MAX_VALUE; rank++)
                if (!has(MakeCard(rank, suit)))
                    AddCard(r.m_aSeats[seat].m_aTaken, CROOK_DECK_SIZE, MakeCard(rank, suit));
    }
    // South's 5 has taken the 5 and must take the 2 and 3 too; south to play again.
    void StartPendingTake() {
        StartCrook(CROOK_QUICK_PLAY);
        Lay({MakeCard(5, SPADES), MakeCard(9, SPADES)},
            {MakeCard(2, CLUBS), MakeCard(3, CLUBS), MakeCard(5, HEARTS)});
        // Done before the first click, so the pack is already whole when the match is made and the
        // game can be saved while the take is pending.
        TakeTheRest(1);
        ClickCard(HandCard(0));
        ClickCard(Display().GetTableCard(2));
        // The 5 of spades takes the 5 of hearts. The 2 and 3 left on the table add up to 5 as
        // well, which keeps the take open.
        ClickButton(Display().GetButton(CROOK_BUTTON_MATCH));
        ASSERT_TRUE(State().IsTakePending());
        ASSERT_TRUE(RunUntil([this] { return SouthWaits(); }));
    }
    bool Enabled(int id) { return Display().GetButton(id)->IsEnabled(); }
    std::vector<uint8_t> Saved() {
        // Zeroed first, so two saves can be compared whole even if some byte of the block is not
        // written.
        std::vector<uint8_t> block(CROOK_RECORD_SIZE, 0);
        m_room->SaveState(block.data());
        return block;
    }

    // Null until StartCrook sets it, and set again by the pace test, which enters the game twice.
    CrookRoom* m_room = nullptr;
};

TEST_F(CrookRoomTest, TheGameStartsDealtWithSouthToPlay) {
    StartCrook(CROOK_TOURNAMENT);
    EXPECT_EQ(State().GetVariation(), CROOK_TOURNAMENT);
    EXPECT_EQ(State().GetPlayerCount(), m_shell->CountOccupiedPlayers());
    EXPECT_EQ(State().CountHandCards(0), 4);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(HandCard(i)->m_nCard, State().GetHandCard(0, i)) << "south's faces show";
    // The first card stands for the hand: the other seats' cards must be shown face down although
    // the state knows their ranks.
    for (int seat = 1; seat < State().GetPlayerCount(); seat++)
        EXPECT_EQ(Display().GetPlayer(seat)->GetCard(0)->m_nCard, FACE_DOWN_CARD) << seat;
    CrookGameData data;
    data.Read(m_shell->GetGameSpecificSettings(CROOK_GAME_NUMBER), CROOK_GAME_DATA_SIZE);
    EXPECT_EQ(data.m_nVariation, CROOK_TOURNAMENT) << "the variation is kept in the profile";
}

TEST_F(CrookRoomTest, ClicksAndButtonsFollowTheRules) {
    StartCrook(CROOK_QUICK_PLAY);
    // The position offers one build and one match: 2 on the 3 makes the 5 that south holds, and 7
    // takes 3 + 4. The 9 on the table fits neither.
    Lay({MakeCard(2, SPADES), MakeCard(5, SPADES), MakeCard(7, SPADES)},
        {MakeCard(3, CLUBS), MakeCard(4, HEARTS), MakeCard(9, CLUBS)});
    for (int id : {CROOK_BUTTON_MATCH, CROOK_BUTTON_BUILD, CROOK_BUTTON_DISCARD})
        EXPECT_FALSE(Enabled(id)) << id;
    // A table card before a hand card does nothing.
    ClickCard(Display().GetTableCard(0));
    EXPECT_EQ(State().CountSelectedTableCards(), 0);
    EXPECT_EQ(Display().GetTableCard(0)->GetY(), CROOK_TABLE_Y);

    ClickCard(HandCard(0));  // the 2
    EXPECT_EQ(State().GetSelectedHandIndex(), 0);
    EXPECT_EQ(HandCard(0)->GetY(), 420 - 10) << "the selected card moves toward the table";
    ClickCard(Display().GetTableCard(0));  // the 3: a build to 5
    EXPECT_EQ(Display().GetTableCard(0)->GetY(), CROOK_TABLE_SELECTED_Y);
    EXPECT_TRUE(Enabled(CROOK_BUTTON_BUILD));
    EXPECT_FALSE(Enabled(CROOK_BUTTON_MATCH));
    EXPECT_FALSE(Enabled(CROOK_BUTTON_DISCARD)) << "no discard while a match or build exists";
    // A disabled button is drawn so: its faded cel and caption, not the enabled ones.
    for (int id : {CROOK_BUTTON_MATCH, CROOK_BUTTON_DISCARD}) {
        kivButton* button = Display().GetButton(id);
        // The picture must be the disabled one, and that one must differ from the normal picture;
        // without the second check a button using the same picture for both states would pass.
        EXPECT_EQ(button->GetCel(), button->GetStateCel(BUTTON_DISABLED)) << id;
        EXPECT_NE(button->GetStateCel(BUTTON_DISABLED), button->GetStateCel(BUTTON_NORMAL)) << id;
        EXPECT_NE(button->GetCurrentLabelFont(), button->GetLabelFont(BUTTON_NORMAL)) << id;
    }

    // Match with a sum that is not 2 changes nothing.
    const CrookRecord before = State().Live();
    // Calls the handler directly first, which bypasses the disabled button, then clicks the button
    // itself. Neither the rules nor the button may let the match through.
    Display().OnButtonClicked(CROOK_BUTTON_MATCH);
    ClickButton(Display().GetButton(CROOK_BUTTON_MATCH));
    std::vector<uint8_t> a(CROOK_RECORD_SIZE), b(CROOK_RECORD_SIZE);
    before.Write(a.data(), a.size());
    State().Live().Write(b.data(), b.size());
    EXPECT_EQ(a, b);

    ClickCard(HandCard(2));  // the 7 = 3 + 4
    EXPECT_EQ(State().CountSelectedTableCards(), 0) << "a new hand card clears the table selection";
    ClickCard(Display().GetTableCard(0));
    ClickCard(Display().GetTableCard(1));
    ASSERT_TRUE(Enabled(CROOK_BUTTON_MATCH));
    ClickButton(Display().GetButton(CROOK_BUTTON_MATCH));
    // The 7 with the 3 and the 4. The 9 is the one card left on the table.
    EXPECT_EQ(State().CountTakenCards(0), 3);
    EXPECT_EQ(State().CountTableCards(), 1);
    EXPECT_NE(State().GetCurrentPlayer(), 0);
}

// A click on a greyed button leaves the game as it was and says why under the buttons; the
// reason goes with the next change on the table.
TEST_F(CrookRoomTest, AClickOnAGreyedButtonSaysWhy) {
    StartCrook(CROOK_QUICK_PLAY);
    Lay({MakeCard(2, SPADES), MakeCard(5, SPADES), MakeCard(7, SPADES)},
        {MakeCard(3, CLUBS), MakeCard(4, HEARTS), MakeCard(9, CLUBS)});
    kivText& reason = *Display().GetReasonText();
    EXPECT_FALSE(reason.IsVisible());
    // Presses a disabled button and expects two things: the record is the same byte for byte, and
    // the reason text is visible with the string for the given key. The key is also the failure
    // message, which tells the calls apart.
    const auto says = [&](int id, const char* key) {
        std::vector<uint8_t> before(CROOK_RECORD_SIZE), after(CROOK_RECORD_SIZE);
        State().Live().Write(before.data(), before.size());
        ASSERT_FALSE(Enabled(id)) << key;
        ClickButton(Display().GetButton(id));
        State().Live().Write(after.data(), after.size());
        EXPECT_EQ(before, after) << key;
        EXPECT_TRUE(reason.IsVisible()) << key;
        EXPECT_STREQ(reason.GetText(), GetString(key));
    };
    says(CROOK_BUTTON_MATCH, "SID_CROOK_WHY_PICK_HAND");
    ClickCard(HandCard(0));  // the 2
    EXPECT_FALSE(reason.IsVisible()) << "a change on the table takes the reason away";
    says(CROOK_BUTTON_MATCH, "SID_CROOK_WHY_MATCH_PICK");
    // A discard is refused because a play exists: the 2 builds on the 3 to the 5 in hand.
    says(CROOK_BUTTON_DISCARD, "SID_CROOK_WHY_DISCARD");
    ClickCard(Display().GetTableCard(0));  // the 3: a build to 5, no match
    says(CROOK_BUTTON_MATCH, "SID_CROOK_WHY_MATCH_SUM");
    ClickCard(Display().GetTableCard(1));
    // The 3 and the 4 are both marked now, and the reason given changes from a wrong sum to a
    // wrong pick.
    says(CROOK_BUTTON_BUILD, "SID_CROOK_WHY_BUILD_PICK");
    ClickCard(HandCard(2));  // the 7 on the 9 is past ten
    ClickCard(Display().GetTableCard(2));
    // 7 on 9 would make 16. Choosing the 7 had cleared the earlier marks, so the 9 is the only
    // table card selected.
    says(CROOK_BUTTON_BUILD, "SID_CROOK_WHY_BUILD_TOTAL");
    // An enabled button still plays: the 7 takes the 3 and the 4, and the turn passes.
    ClickCard(Display().GetTableCard(2));  // the 9 back down
    ClickCard(Display().GetTableCard(0));
    ClickCard(Display().GetTableCard(1));
    ClickButton(Display().GetButton(CROOK_BUTTON_MATCH));
    EXPECT_EQ(State().CountTakenCards(0), 3);
    // The turn has passed, so the key is asked for directly instead of clicking a button that may
    // change while the computers play.
    EXPECT_STREQ(CrookDisplay::GetDisabledReasonKey(State(), CROOK_BUTTON_MATCH),
                 "SID_CROOK_WHY_NOT_YOUR_TURN");
}

TEST_F(CrookRoomTest, AGreyedBuildOrDiscardDuringATakeSaysToTakeFirst) {
    StartPendingTake();
    // The assertions in StartPendingTake end only that helper, so the test must stop itself before
    // it works on a position that was not reached.
    if (HasFatalFailure()) return;
    for (int id : {CROOK_BUTTON_BUILD, CROOK_BUTTON_DISCARD}) {
        ClickButton(Display().GetButton(id));
        EXPECT_TRUE(Display().GetReasonText()->IsVisible()) << id;
        EXPECT_STREQ(Display().GetReasonText()->GetText(), GetString("SID_CROOK_WHY_TAKE_FIRST")) << id;
    }
    EXPECT_TRUE(State().IsTakePending());
}

TEST_F(CrookRoomTest, ACrowdedTableSpreadsOverTheRow) {
    StartCrook(CROOK_QUICK_PLAY);
    for (int n : {4, 9, 10, 16}) {
        std::vector<CardCode> table;
        // Ranks run 1 to 10 in one suit and continue in the next, so the 16 cards are distinct and
        // none is the 10 of spades in south's hand.
        for (int i = 0; i < n; i++) table.push_back(MakeCard(1 + i % 10, 1 + i / 10));
        Lay({MakeCard(10, SPADES)}, table);
        // Up to nine cards are centred on x = 400 with a step of 80: four start at 240 and nine at
        // 40. From ten on the row starts at 20 and the step shrinks with whole-number division, to
        // 76 for ten cards and 47 for sixteen, which puts the last one at 725.
        const int left = n >= 10 ? 20 : 400 - 40 * n;
        const int step = n >= 10 ? 760 / n : 80;
        for (int i = 0; i < n; i++) {
            ASSERT_NE(Display().GetTableCard(i), nullptr) << n;
            EXPECT_EQ(Display().GetTableCard(i)->GetX(), left + step * i) << n << " cards, card " << i;
        }
    }
}

TEST_F(CrookRoomTest, SavingDuringAPendingTakeRestoresTheSameSeatTakingAgain) {
    StartPendingTake();
    if (HasFatalFailure()) return;
    const std::vector<uint8_t> saved = Saved();
    ASSERT_EQ(saved[441], 1) << "the saved game holds the pending take";

    // Finishes the take first, so the restore below has to bring back cards, marks and turn that
    // have really changed.
    ClickCard(Display().GetTableCard(0));
    ClickCard(Display().GetTableCard(1));
    ClickButton(Display().GetButton(CROOK_BUTTON_MATCH));
    ASSERT_FALSE(State().IsTakePending());

    m_room->RestoreState(saved.data());
    ASSERT_TRUE(RunUntil([this] { return SouthWaits(); }));
    // Saving the restored game must give the same block, which covers the whole record and not
    // just the fields checked below.
    EXPECT_EQ(Saved(), saved);
    EXPECT_TRUE(State().IsTakePending());
    // The 5 is still the chosen card after the restore, so south goes on with the 2 and 3 without
    // picking a hand card again.
    EXPECT_EQ(State().GetSelectedHandCard(), MakeCard(5, SPADES));
    EXPECT_EQ(State().CountTableCards(), 2);
    EXPECT_FALSE(Enabled(CROOK_BUTTON_DISCARD));
    ClickCard(Display().GetTableCard(0));
    ClickCard(Display().GetTableCard(1));
    EXPECT_TRUE(Enabled(CROOK_BUTTON_MATCH));
    ClickButton(Display().GetButton(CROOK_BUTTON_MATCH));
    // Both 5s, the 2 and the 3: the count includes the card taken before the save.
    EXPECT_EQ(State().CountTakenCards(0), 4);
}

TEST_F(CrookRoomTest, ANewGameDuringTheDealStopsItFirst) {
    StartCrook(CROOK_QUICK_PLAY);
    m_room->NewGame(false);
    ASSERT_TRUE(m_room->HasActiveScript()) << "the new deal runs";
    // Lets the deal get partly done, so the next call interrupts it with cards already handed out.
    Step(3);
    m_room->NewGame(false);
    ASSERT_TRUE(RunUntil([this] { return State().GetGameState() == CROOK_GS_PICK_A_CARD; }));
    EXPECT_EQ(CountAllCards(State()), 40);
    // Each seat must hold exactly four cards, so with four seats 24 remain and with three 28.
    // Cards dealt by the interrupted deal would upset this even with the pack still at 40.
    EXPECT_EQ(State().CountTableCards() + State().CountStockCards(), 40 - 4 * State().GetPlayerCount());
}

TEST_F(CrookRoomTest, TheDescriptorsVariationsMenusAndRewards) {
    SignIn("Sam", "user0.log");
    RoomInterface* descriptor = m_shell->GetRoomInterface(CROOK_GAME_NUMBER);
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(descriptor->GetGameRoomId(), CROOK_ROOM_ID);
    EXPECT_EQ(descriptor->GetGameDataSize(), CROOK_GAME_DATA_SIZE);
    EXPECT_EQ(descriptor->GetRewardTriggerCount(), 8);
    // Pairs of a reward trigger and its value. The eight triggers run from 273 to 280, so 281 lies
    // just past the end and is worth 0.
    const int values[][2] = {{273, 143}, {274, 74}, {279, 327}, {280, 36}, {281, 0}};
    for (const auto& value : values) EXPECT_EQ(descriptor->GetRewardValue(value[0]), value[1]) << value[0];
    RewardTrigger trigger;
    ASSERT_TRUE(descriptor->GetRewardTrigger(280, &trigger));
    EXPECT_STREQ(trigger.m_szNameKey, "SID_CROOK_REWARDS_TRIGGERNAME_RED_TAKE");

    // The wheel's entry asks for the variation; cancelling starts nothing.
    ASSERT_TRUE(descriptor->ChooseVariation());
    ASSERT_NE(GetCrookVariationDialog(), nullptr);
    const int room = m_shell->GetCurrentRoomNum();
    // Button 2 cancels. The steps that follow give a wrongly started room change time to happen
    // before the room number is compared.
    GetCrookVariationDialog()->OnButtonClicked(2);
    EXPECT_EQ(GetCrookVariationDialog(), nullptr);
    Step(3);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), room);

    // The game menu's Tournament leaves a Quick Play game for a new one.
    ASSERT_TRUE(descriptor->HandleMenuCommand(CROOK_CMD_QUICK_PLAY, CROOK_ROOM_ID));
    ASSERT_TRUE(RunUntil([] { return FindOpenCrookTable() != nullptr; }));
    EXPECT_EQ(State().GetVariation(), CROOK_QUICK_PLAY);
    ASSERT_TRUE(descriptor->HandleMenuCommand(CROOK_CMD_TOURNAMENT, CROOK_ROOM_ID));
    // The Quick Play table is still open when the command returns, so waiting for just an open
    // table would succeed too early; the variation must be checked as well.
    ASSERT_TRUE(RunUntil(
        [] { return FindOpenCrookTable() && Table().GetState().GetVariation() == CROOK_TOURNAMENT; }));
    CrookGameData data;
    data.Read(m_shell->GetGameSpecificSettings(CROOK_GAME_NUMBER), CROOK_GAME_DATA_SIZE);
    EXPECT_EQ(data.m_nVariation, CROOK_TOURNAMENT);
    EXPECT_EQ(data.m_nGamesPlayed, 0) << "a game left unfinished is not counted";
}

// From a game under way, the Games menu's Pinochle (its Four players item), Crook and Memory Match
// ask "Leave Game?" before anything else: No keeps the table with no question asked; Yes then asks
// Crook's variation, and the choice enters the game without asking to leave again.
TEST_F(CrookRoomTest, EnteringAGameWithAQuestionOfItsOwnAsksToLeaveFirst) {
    StartCrook(CROOK_QUICK_PLAY);
    ASSERT_FALSE(m_room->IsGameOver());
    const int room = m_shell->GetCurrentRoomNum();
    for (int entry : {PINOCHLE_CMD_FOUR_PLAYERS, CROOK_ROOM_ID, MEMORY_ROOM_ID}) {
        SCOPED_TRACE(entry);
        // Clears the boxes of the previous round, so that the count of one below belongs to this
        // entry alone, and lines up the answer before the command that asks.
        dravo_test::Headless().m_boxes.Clear();
        dravo_test::Headless().m_boxes.QueueAnswer(plat::IDNO);
        // The Pinochle item arrives under Pinochle's own menu, while the other two are entries of
        // the Games menu, so the second argument differs.
        m_room->DoMenuCommand(entry, entry == PINOCHLE_CMD_FOUR_PLAYERS ? PINOCHLE_ROOM_ID : MENU_GAMES_GAME);
        ASSERT_EQ(dravo_test::Headless().m_boxes.GetShown().size(), 1u);
        EXPECT_EQ(dravo_test::Headless().m_boxes.GetShown()[0].caption, GetString("SID_SHELL_LEAVING"));
        EXPECT_EQ(m_shell->GetModalPlane(), nullptr) << "no question of the new game";
        Step(3);
        EXPECT_EQ(m_shell->GetCurrentRoomNum(), room);
    }
    dravo_test::Headless().m_boxes.Clear();
    dravo_test::Headless().m_boxes.QueueAnswer(plat::IDYES);
    m_room->DoMenuCommand(CROOK_ROOM_ID, MENU_GAMES_GAME);
    ASSERT_EQ(dravo_test::Headless().m_boxes.GetShown().size(), 1u);
    ASSERT_NE(GetCrookVariationDialog(), nullptr);
    EXPECT_EQ(m_shell->GetModalPlane(), GetCrookVariationDialog());
    kivButton* tournament = GetCrookVariationDialog()->GetButton(1);
    ASSERT_NE(tournament, nullptr);
    Step(3);
    // Works out the middle of the button on the screen: the dialog plane's origin, the button's
    // place in it, the offset of its picture and half its size.
    Click(tournament->GetPlane()->GetLeft() + tournament->GetX() + tournament->GetCelOffsetX() +
              tournament->GetWidth() / 2,
          tournament->GetPlane()->GetTop() + tournament->GetY() + tournament->GetCelOffsetY() +
              tournament->GetHeight() / 2);
    ASSERT_TRUE(RunUntil(
        [] { return FindOpenCrookTable() && Table().GetState().GetVariation() == CROOK_TOURNAMENT; }));
    // The earlier box is still counted, so a total of one shows that choosing the variation did
    // not ask about leaving a second time.
    EXPECT_EQ(dravo_test::Headless().m_boxes.GetShown().size(), 1u) << "leaving was asked once";
}

TEST_F(CrookRoomTest, TheStandingsMarkTheLeaderAndNoOneOnATie) {
    StartCrook(CROOK_QUICK_PLAY);
    const int seats = State().GetPlayerCount();
    // No hands and no table cards mean the game is over once the scores are in; the number of
    // seats stays as it was at the start.
    SetPosition(State(), 0, {}, {}, seats);
    State().SetScore(0, 20);
    State().SetScore(1, 31);
    ASSERT_TRUE(State().IsGameOver());
    CrookStandingsDialog* dialog = Display().GetStandingsDialog();
    Display().ShowGameResults(false);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(dialog->GetWinnerMark()->IsVisible());
    // Rows are 30 apart from 63 down, so the mark beside seat 1 stands at 93.
    EXPECT_EQ(dialog->GetWinnerMark()->GetY(), 30 * 1 + 63);
    EXPECT_STREQ(dialog->GetText(111)->GetText(), "31");
    // How many seats are filled depends on the shell's players, so the empty row can be checked
    // only when there are fewer than four.
    if (seats < 4) {
        EXPECT_STREQ(dialog->GetText(105)->GetText(), "") << "a seat not in play has an empty row";
    }
    State().SetScore(0, 31);
    Display().ShowGameResults(false);
    EXPECT_FALSE(dialog->GetWinnerMark()->IsVisible()) << "a tie has no winner";
    EXPECT_STREQ(dialog->GetText(101)->GetText(), GetString("SID_CROOK_TIE"));
    ClickButton(dialog->GetButton(CROOK_STANDINGS_OK));
    EXPECT_FALSE(dialog->IsShown());
}

// At a pace above 4 each dealt card flies from the dealer to its hand; slower paces show the
// cards in the hands step by step without a flight.
TEST_F(CrookRoomTest, DealtCardsFlyOnlyAtTheFasterPaces) {
    Player* human = SignIn("Sam", "user0.log");
    for (int pace : {6, 2}) {
        // Set before the game is entered, so that the opening deal already runs at this pace.
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        ASSERT_TRUE(m_shell->GoToGame(CROOK_GAME_NUMBER, CROOK_QUICK_PLAY, false));
        ASSERT_TRUE(RunUntil([] { return FindOpenCrookTable() != nullptr; }));
        m_room = &Table().GetRoom();
        bool flew = false;
        ASSERT_TRUE(RunUntil([&] {
            // The deal runs as a child of the room's script. The cast gives null for other
            // scripts, and for no script at all, so those moments are passed over.
            kivScript* child = m_room->GetScript() ? m_room->GetScript()->GetScript() : nullptr;
            if (auto* deal = dynamic_cast<CrookDealScript*>(child);
                deal && deal->GetMovingCard()->IsVisible())
                flew = true;
            return State().GetGameState() == CROOK_GS_PICK_A_CARD;
        }));
        // The flag stays set once a moving card has been seen, so a flight that shows in a single
        // poll is enough; at pace 2 no poll may see one.
        EXPECT_EQ(flew, pace > 4) << pace;
        EXPECT_EQ(State().CountHandCards(0), 4);
        // Leaves for the main menu and waits to arrive, so that the second round opens a new table
        // and does not find the first one still there.
        m_shell->GoToRoom(SHELL_ROOM_MAIN_MENU, false);
        ASSERT_TRUE(RunUntil([this] { return m_shell->GetCurrentRoomNum() == SHELL_ROOM_MAIN_MENU; }));
    }
}

}  // namespace crookroom_tests
