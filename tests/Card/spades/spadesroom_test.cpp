// The Spades room driven frame by frame with injected clicks on the headless platform: started
// from the main menu, the bid panel's double nil and Show hand, plays by right click and by a
// drop, refused plays and drops beside the table, the standings to the end of a game, and a game
// saved and restored in mid-trick and in the bidding.
#include "Card/spades/spadesroom.h"

#include <gtest/gtest.h>

#include "Card/spades/ai/spadesai.h"

#include <cstring>
#include <string>
#include <vector>

#include "Card/cardshell.h"
#include "Card/spades/spadesbiddisplay.h"
#include "Card/spades/spadescarddisplay.h"
#include "Card/spades/spadesdisplay.h"
#include "Card/spades/spadesgamedata.h"
#include "Card/spades/spadesplayerdisplay.h"
#include "Card/spades/spadesstandingsdialog.h"
#include "Card/spades/spadesstate.h"
#include "Card/spades/spadestable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "tests/Card/testsignin.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/program/testplayer.h"

namespace spadesroom_tests {

using dravo_test::Headless;
using plat::WindowMessage;

// Finds the open table on each call and gives null until there is one. StartSpades waits for it;
// the two accessors below and the fixture's helpers use the result without a check.
SpadesTable* Table() {
    return FindOpenSpadesTable();
}
SpadesState& State() {
    return Table()->GetState();
}
SpadesDisplay& Display() {
    return Table()->GetDisplay();
}

class SpadesRoomTest : public dravo_test::SignedInCardGameTest {
protected:
    // Signs a human in at seat 0 with the pace and the winning score, then starts Spades.
    void StartSpades(int pace, int winningScore = 500) {
        // The shell must be at the main menu. The pace is stored with the player's general
        // settings and the winning score in the Spades game data, and both are set before GoToGame
        // so that the game starts with them.
        ASSERT_EQ(m_shell->GetCurrentRoomNum(), SHELL_ROOM_MAIN_MENU);
        Player* human = SignIn("Sam", "user0.log");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        human->GetGameSettings()->m_bSpeech = 0;
        SpadesGameData data;
        // Read, change one field, write back: the player's other Spades settings keep their stored
        // values.
        data.Read(human->GetGameData(SPADES_GAME_NUMBER), SPADES_GAME_DATA_SIZE);
        data.m_nWinningScore = winningScore;
        data.Write(human->GetGameData(SPADES_GAME_NUMBER), SPADES_GAME_DATA_SIZE);
        ASSERT_TRUE(m_shell->GoToGame(SPADES_GAME_NUMBER, -1, false));
        ASSERT_TRUE(RunUntil([] { return Table() != nullptr; }));
    }
    void RightClick(int x, int y) { Click(x, y, true); }
    // The first move puts the pointer over the card before the button goes down. A step follows
    // the press, the second move and the release, so the room handles grabbing, dragging and
    // dropping in separate frames. The card is held at the point where it was grabbed, so callers
    // add the same offset to both ends.
    void Drag(int fromX, int fromY, int toX, int toY) {
        Send(WindowMessage::MouseMove, fromX, fromY, false);
        Send(WindowMessage::MouseDown, fromX, fromY, false);
        Step();
        Send(WindowMessage::MouseMove, toX, toY, false);
        Step();
        Send(WindowMessage::MouseUp, toX, toY, false);
        Step();
    }
    SpadesCardDisplay* SouthCard(CardCode card) {
        return Display().GetPlayer(SPADES_SOUTH)->FindHandCard(card);
    }
    // The 5 pixels keep the click inside the 20 pixel strip that a face-up card shows beside the
    // next one.
    void ClickCard(SpadesCardDisplay* card) { RightClick(card->GetX() + 5, card->GetY() + 40); }

    // A negative bid means that none is made yet, since 0 stands for nil. The panel must be shown
    // and no script may be running, so that a click sent now is taken.
    bool SouthMustBid() {
        return State().GetCurrentPlayer() == SPADES_SOUTH && State().GetBid(SPADES_SOUTH) < 0 &&
               Display().GetBidDisplay()->IsShown() && !Table()->GetRoom().HasActiveScript();
    }
    // True only when South owes a card to the current trick. The trick number is 0 before the deal
    // and 14 after the last trick, so both are excluded by the range.
    bool SouthMustPlay() {
        const SpadesState& s = State();
        return s.IsBiddingOver() && s.GetTrickNumber() >= 1 && s.GetTrickNumber() <= 13 &&
               s.GetCurrentPlayer() == SPADES_SOUTH && s.GetPlayerCardPlayed(SPADES_SOUTH) == EMPTY_CARD &&
               !s.IsTrickComplete() && !Table()->GetRoom().HasActiveScript();
    }
    // Returns the first held card whose legality equals `legal`, so passing false looks for a card
    // that the game must refuse. `reason` is written only when a card is found; EMPTY_CARD means
    // that there is none, which is normal when the whole hand is playable.
    CardCode FirstCard(bool legal, int* reason = nullptr) {
        const CardCode* hand = State().GetHand(SPADES_SOUTH);
        for (int i = 0; i < SPADES_HAND_SIZE; i++) {
            if (hand[i] == EMPTY_CARD) continue;
            int why = 0;
            if (State().IsLegalPlay(SPADES_SOUTH, hand[i], &why, true) == legal) {
                if (reason) *reason = why;
                return hand[i];
            }
        }
        return EMPTY_CARD;
    }
    // Show hand, then a bid of 3.
    void ShowHandAndBid() {
        // The order matters: the number buttons stay disabled until the hand is shown.
        ClickButton(Display().GetBidDisplay()->GetShowHandButton());
        ClickButton(Display().GetBidDisplay()->GetNumberButton(3));
    }
    // Returns void because googletest's fatal assertions need it. Called when South must play, it
    // expects at least one legal card.
    void PlayLegalCard() {
        const CardCode card = FirstCard(true);
        ASSERT_NE(card, EMPTY_CARD);
        SpadesCardDisplay* display = SouthCard(card);
        ASSERT_NE(display, nullptr);
        ClickCard(display);
    }
    // Reads the stored data again on each call, so the result shows what has been recorded up to
    // now.
    SpadesGameData Statistics() {
        SpadesGameData data;
        data.Read(m_shell->GetPlayer(0)->GetGameData(SPADES_GAME_NUMBER), SPADES_GAME_DATA_SIZE);
        return data;
    }
};

TEST_F(SpadesRoomTest, TheBidPanelOffersDoubleNilUntilShowHandThenTheNumbersAndNil) {
    StartSpades(0);
    ASSERT_TRUE(RunUntil([&] { return SouthMustBid(); }));
    SpadesBidDisplay* bid = Display().GetBidDisplay();
    EXPECT_TRUE(bid->GetShowHandButton()->IsEnabled());
    EXPECT_TRUE(bid->GetNilButton()->IsEnabled());
    // One button serves both bids: it reads double nil while the hand is face down and plain nil
    // once it is shown.
    EXPECT_EQ(std::string(bid->GetNilButton()->GetLabel()->GetText()), GetString("SID_SPADES_BIDDOUBLENIL"));
    for (int n = 1; n <= 13; n++) EXPECT_FALSE(bid->GetNumberButton(n)->IsEnabled()) << n;
    // The hand lies face down, centred, eight pixels apart.
    SpadesPlayerDisplay* south = Display().GetPlayer(SPADES_SOUTH);
    for (int n = 0; n < SPADES_HAND_SIZE; n++) {
        EXPECT_EQ(south->GetHandCard(n)->m_nCard, FACE_DOWN_CARD);
        // The thirteen cards run from 320 to 416, packed closely because there is nothing to read
        // on them yet.
        EXPECT_EQ(south->GetHandCard(n)->GetX(), 320 + 8 * n);
        EXPECT_EQ(south->GetHandCard(n)->GetY(), 395);
    }
    // No computer hand shows before its bid, and the indicator waits for the play.
    for (int seat = 1; seat < SPADES_NUM_PLAYERS; seat++) {
        // Seats that bid before South are left out, because the rule holds only up to a seat's own
        // bid.
        if (State().GetBid(seat) < 0) {
            EXPECT_EQ(Display().GetPlayer(seat)->GetHandCard(0)->m_nCard, FACE_DOWN_CARD) << seat;
        }
    }
    EXPECT_TRUE(Display().GetBrokenIndicator()->IsVisible());
    EXPECT_EQ(Display().GetBrokenIndicator()->GetCel(), 0);

    ClickButton(bid->GetShowHandButton());
    EXPECT_FALSE(bid->GetShowHandButton()->IsEnabled());
    EXPECT_EQ(std::string(bid->GetNilButton()->GetLabel()->GetText()), GetString("SID_SPADES_BIDNIL"));
    for (int n = 1; n <= 13; n++) EXPECT_TRUE(bid->GetNumberButton(n)->IsEnabled()) << n;
    for (int n = 0; n < SPADES_HAND_SIZE; n++) {
        EXPECT_NE(south->GetHandCard(n)->m_nCard, FACE_DOWN_CARD);
        // Face up, the row widens to 20 pixels a card and runs from 242 to 482.
        EXPECT_EQ(south->GetHandCard(n)->GetX(), 242 + 20 * n);
    }
    // Descending order: the leftmost card is the highest spade held.
    CardCode highestSpade = EMPTY_CARD;
    // Finds the highest spade from the state rather than from the display, so the check does not
    // depend on the order it is meant to prove.
    for (int i = 0; i < SPADES_HAND_SIZE; i++) {
        const CardCode card = State().GetHand(SPADES_SOUTH)[i];
        if (card != EMPTY_CARD && GetSuit(card) == SPADES &&
            (highestSpade == EMPTY_CARD || GetRank(card) > GetRank(highestSpade)))
            highestSpade = card;
    }
    // A hand without spades starts with another suit, and then there is nothing to compare.
    if (highestSpade != EMPTY_CARD) {
        EXPECT_EQ(south->GetHandCard(0)->m_nCard, highestSpade);
    }
    ClickButton(bid->GetNilButton());
    EXPECT_EQ(State().GetBid(SPADES_SOUTH), 0);
    // The bid is 0 as for double nil; only this flag tells the two apart. Having looked at the
    // hand, South can bid only the plain one.
    EXPECT_FALSE(State().IsDoubleNil(SPADES_SOUTH));
    EXPECT_FALSE(bid->IsShown());
    // The bid line under each name is a line below it (high on the plaque, not over the name).
    Plaque* plaque = m_shell->GetPlayerCharacter(SPADES_SOUTH)->GetPlaque();
    // The text appears some frames after the bid, so its position is checked only once it is
    // filled in.
    ASSERT_TRUE(RunUntil([&] { return plaque->GetNumberText()->GetText()[0] != '\0'; }));
    EXPECT_GE(plaque->GetNumberText()->GetY() - plaque->GetNameText()->GetY(), 14);
}

TEST_F(SpadesRoomTest, DoubleNilKeepsItsFlagAndAPlayGoesByClickDropAndRefusal) {
    StartSpades(0);
    ASSERT_TRUE(RunUntil([&] { return SouthMustBid(); }));
    // Clicked without Show hand first, which makes this 0 a double nil.
    ClickButton(Display().GetBidDisplay()->GetNilButton());
    EXPECT_EQ(State().GetBid(SPADES_SOUTH), 0);
    EXPECT_TRUE(State().IsDoubleNil(SPADES_SOUTH));

    bool refused = false, dropped = false, outside = false, clicked = false;
    // Runs until the four ways of playing have each been seen once. They are tried in a fixed
    // order at South's turns: a refusal, a drop outside, a drop on the table, then a click.
    for (int guard = 0; guard < 20000 && !(refused && dropped && outside && clicked); guard++) {
        if (!SouthMustPlay()) {
            Step();
            continue;
        }
        int reason = 0;
        const CardCode illegal = FirstCard(false, &reason);
        // A refusal needs a card that is illegal at that moment, which depends on the deal, so
        // this is tried at each turn until one turns up.
        if (!refused && illegal != EMPTY_CARD) {
            const size_t shown = Headless().m_boxes.GetShown().size();
            ClickCard(SouthCard(illegal));
            ASSERT_EQ(Headless().m_boxes.GetShown().size(), shown + 1);
            // The rules give the reason and the reason picks the message: spades led before they
            // are broken, or a suit not followed.
            EXPECT_EQ(Headless().m_boxes.GetShown().back().text,
                      GetString(reason == SPADES_ILLEGAL_NOTBROKEN ? "SID_SPADES_SPADESNOTBROKEN"
                                                                   : "SID_SPADES_MUSTFOLLOWSUIT"));
            EXPECT_EQ(State().GetPlayerCardPlayed(SPADES_SOUTH), EMPTY_CARD);
            refused = true;
        }
        const CardCode card = FirstCard(true);
        SpadesCardDisplay* display = SouthCard(card);
        ASSERT_NE(display, nullptr);
        // Remembered before the drag, because the card must come back to exactly this place.
        const int x = display->GetX(), y = display->GetY();
        if (!outside) {
            // The card's lower edge ends below the area's 445: back in place, no message.
            const size_t shown = Headless().m_boxes.GetShown().size();
            Drag(x + 5, y + 40, 380 + 5, 400 + 40);
            // The card is looked up again by its code after the drop instead of trusting the
            // earlier pointer.
            display = SouthCard(card);
            ASSERT_NE(display, nullptr);
            EXPECT_EQ(display->GetX(), x);
            EXPECT_EQ(display->GetY(), y);
            EXPECT_EQ(Headless().m_boxes.GetShown().size(), shown);
            EXPECT_EQ(State().GetPlayerCardPlayed(SPADES_SOUTH), EMPTY_CARD);
            outside = true;
            // Nothing was played, so it is still South's turn and the next pass drops the same
            // card on the table.
            continue;
        }
        if (!dropped) {
            // Grabbed at the offset 5, 40 and released at the same offset, the card has its corner
            // at 330, 220 when it is dropped.
            Drag(x + 5, y + 40, 330 + 5, 220 + 40);
            ASSERT_TRUE(RunUntil([&] { return State().GetPlayerCardPlayed(SPADES_SOUTH) == card; }));
            dropped = true;
            continue;
        }
        ClickCard(display);
        ASSERT_TRUE(RunUntil([&] { return State().GetPlayerCardPlayed(SPADES_SOUTH) == card; }));
        clicked = true;
    }
    // `refused` is left out because a deal may never offer South an illegal card.
    EXPECT_TRUE(dropped && outside && clicked);
    // The flag has to survive the play as well as the bid, as the score depends on it.
    EXPECT_TRUE(State().IsDoubleNil(SPADES_SOUTH));
}

TEST_F(SpadesRoomTest, AWholeGameToItsStandingsWithoutMovingACardAtPaceZero) {
    StartSpades(0, 250);
    bool moved = false;
    // The check runs from the frame hook because a click or a wait can take several frames, and a
    // short movement between two passes of the loop below would go unseen.
    m_onFrame = [&] {
        for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) {
            SpadesPlayerDisplay* player = Display().GetPlayer(seat);
            for (int n = 0; n < SPADES_HAND_SIZE; n++)
                moved |= player->GetHandCard(n)->GetMotion() != nullptr;
            moved |= player->GetPlayedCard()->GetMotion() != nullptr;
        }
        // The indicator is hidden before the deal and after the last trick.
        const int trick = State().GetTrickNumber();
        // Shares `moved` with the cards, so a failure of that flag can also mean that the
        // indicator was visible at the wrong time.
        if (trick == 0 || trick == 14) moved |= Display().GetBrokenIndicator()->IsVisible();
    };
    bool gameOver = false, emptyValueSeen = false;
    int hands = 0;
    for (int guard = 0; guard < 400000 && !gameOver; guard++) {
        SpadesStandingsDialog* standings = Display().GetStandings();
        if (standings->IsShown()) {
            hands++;
            // The twelve rows are two teams of six values: row 8 is value 2 of team 1.
            for (int row = 0; row < 12; row++) {
                const int32_t value = State().Live().m_aanValues[row / 6][row % 6];
                const std::string text = standings->GetValueText(row)->GetText();
                // SPADES_NO_VALUE must leave the field blank, so it can't be mistaken for a real
                // score of 0.
                if (value == SPADES_NO_VALUE) {
                    EXPECT_EQ(text, "");
                    emptyValueSeen = true;
                } else {
                    EXPECT_EQ(text, std::to_string(value));
                }
            }
            const std::string title = standings->GetTitleText()->GetText();
            // Any title other than the plain scores one ends the game. Whether it must name a tie
            // is worked out from the state: neither team is ahead.
            gameOver = title != GetString("SID_SPADES_SCORES");
            if (gameOver) {
                const bool tie = !State().IsTeamAhead(SPADES_SOUTH) && !State().IsTeamAhead(SPADES_WEST);
                EXPECT_EQ(title, GetString(tie ? "SID_SPADES_TIE" : "SID_SPADES_GAMEOVER"));
                EXPECT_EQ(standings->GetWinnerBadge()->IsVisible(), !tie);
                // The finished game is already counted while its standings are on show, before OK
                // is clicked.
                EXPECT_EQ(Statistics().m_nGamesPlayed, 1);
            }
            ClickButton(standings->GetOkButton());
            EXPECT_FALSE(standings->IsShown());
            continue;
        }
        if (SouthMustBid()) {
            ShowHandAndBid();
            continue;
        }
        if (SouthMustPlay()) {
            PlayLegalCard();
            continue;
        }
        Step();
    }
    EXPECT_FALSE(moved);
    // Without this, a game that never had a blank value would pass and leave that branch untested.
    EXPECT_TRUE(emptyValueSeen);
    EXPECT_GE(hands, 1);
    ASSERT_TRUE(gameOver);
    // OK on the final standings deals a new game. Trick 1 is reached by running frames alone,
    // without a bid from South.
    ASSERT_TRUE(RunUntil([&] { return State().GetTrickNumber() == 1; }));
}

TEST_F(SpadesRoomTest, ASaveInMidTrickAndOneInTheBiddingResumeWhereTheyWere) {
    // A pace above 0 makes the cards move, so the saves are taken from a table with animations.
    // `flew` below confirms that it did.
    StartSpades(4);
    ASSERT_TRUE(RunUntil([&] { return SouthMustBid(); }));
    SpadesRoom& room = Table()->GetRoom();
    // Two state blocks of 1916 bytes each make 3832. The second block starts at offset 1916, which
    // the comparison below relies on.
    ASSERT_EQ(room.GetSaveStateSize(), 3832);
    std::vector<uint8_t> bidding(3832);
    room.SaveState(bidding.data());
    // The live block first, then the hand-start block.
    std::vector<uint8_t> live(SPADES_STATE_BLOCK_SIZE);
    State().Live().Write(live.data(), live.size());
    EXPECT_EQ(0, std::memcmp(bidding.data(), live.data(), live.size()));
    std::vector<uint8_t> start(SPADES_STATE_BLOCK_SIZE);
    State().HandStart().Write(start.data(), start.size());
    EXPECT_EQ(0, std::memcmp(bidding.data() + 1916, start.data(), start.size()));

    ShowHandAndBid();
    bool flew = false;
    // Watches the first hand card of the three computer seats; one movement seen on any of them is
    // enough.
    m_onFrame = [&] {
        for (int seat = 1; seat < SPADES_NUM_PLAYERS; seat++)
            flew |= Display().GetPlayer(seat)->GetHandCard(0)->GetMotion() != nullptr;
    };
    // Trick 2 or later with one or two cards down, so that the save holds both a finished trick
    // and an unfinished one. No script may be running, so the position is at rest.
    auto midTrick = [&] {
        int onTable = 0;
        for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++)
            onTable += State().GetPlayerCardPlayed(seat) != EMPTY_CARD;
        return State().GetTrickNumber() >= 2 && onTable >= 1 && onTable <= 2 && !room.HasActiveScript();
    };
    for (int guard = 0; guard < 100000 && !midTrick(); guard++) {
        if (SouthMustPlay())
            PlayLegalCard();
        else
            Step();
    }
    ASSERT_TRUE(midTrick());
    EXPECT_TRUE(flew);
    std::vector<uint8_t> saved(3832);
    room.SaveState(saved.data());
    EXPECT_TRUE(room.AcceptsSavedState(saved.data(), 3832));
    // The size must match exactly: one byte less is refused even though the data is the same.
    EXPECT_FALSE(room.AcceptsSavedState(saved.data(), 3831));
    const int player = State().GetCurrentPlayer();
    const int trick = State().GetTrickNumber();
    CardCode onTable[SPADES_NUM_PLAYERS];
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) onTable[seat] = State().GetPlayerCardPlayed(seat);

    // Plays on into the next trick first, so that the restore has real changes to undo.
    for (int guard = 0; guard < 5000 && State().GetTrickNumber() == trick; guard++) {
        if (SouthMustPlay())
            PlayLegalCard();
        else
            Step();
    }
    ASSERT_NE(State().GetTrickNumber(), trick);
    room.RestoreState(saved.data());
    std::vector<uint8_t> again(3832);
    room.SaveState(again.data());
    // Saving again right after the restore must give the same bytes, which shows that no saved
    // field is lost or changed on the way in or out.
    EXPECT_EQ(again, saved);
    EXPECT_EQ(State().GetCurrentPlayer(), player);
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) {
        // The table has to follow the restored state too: a card played after the save must vanish
        // and those of the saved trick must be back.
        SpadesCardDisplay* shown = Display().GetPlayer(seat)->GetPlayedCard();
        EXPECT_EQ(shown->IsVisible(), onTable[seat] != EMPTY_CARD) << seat;
        if (onTable[seat] != EMPTY_CARD) {
            EXPECT_EQ(shown->m_nCard, onTable[seat]) << seat;
        }
    }
    // A matching position is not enough. The game must also go on by itself from the restored
    // trick, with the computer seats taking their turns.
    for (int guard = 0; guard < 5000 && State().GetTrickNumber() == trick; guard++) {
        if (SouthMustPlay())
            PlayLegalCard();
        else
            Step();
    }
    EXPECT_NE(State().GetTrickNumber(), trick);

    // Back in the bidding: the panel comes back for South.
    room.RestoreState(bidding.data());
    ASSERT_TRUE(RunUntil([&] { return SouthMustBid(); }, 600));
    // South had looked at the hand after this save was made, so the flag also proves that the
    // face-down choice is open again.
    EXPECT_TRUE(State().IsDoubleNil(SPADES_SOUTH));
}

// What on the table differs from the state: a seat's hand count or its played card; empty when
// the table shows the state.
std::string TableDifference() {
    const SpadesState& state = State();
    // While a script runs or a trick is being swept up, the table may lag behind the state, so
    // nothing is compared and no difference is reported.
    if (Table()->GetRoom().HasActiveScript() || state.Live().m_bTrickSweepStarted) return "";
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) {
        SpadesPlayerDisplay* player = Display().GetPlayer(seat);
        int held = 0, shown = 0;
        for (int i = 0; i < SPADES_HAND_SIZE; i++) {
            // Compares the number of cards held and shown, not which cards they are. The played
            // card is compared by its code as well.
            held += state.GetHand(seat)[i] != EMPTY_CARD;
            shown += player->GetHandCard(i)->IsVisible();
        }
        const CardCode played = state.GetPlayerCardPlayed(seat);
        const bool playedShown = player->GetPlayedCard()->IsVisible();
        if (held != shown || playedShown != (played != EMPTY_CARD) ||
            (played != EMPTY_CARD && player->GetPlayedCard()->m_nCard != played))
            return "trick " + std::to_string(state.GetTrickNumber()) + " seat " + std::to_string(seat) +
                   " holds " + std::to_string(held) + " shows " + std::to_string(shown) + " played " +
                   std::to_string(played) + (playedShown ? " shown" : " hidden");
    }
    return "";
}

TEST_F(SpadesRoomTest, SlowSeededGamesWithTheComputerPlayerInEverySeatAtPaceZeroAndSix) {
    for (int pace : {6, 0}) {
        for (int seed = 1; seed <= 2; seed++) {
            SCOPED_TRACE("pace " + std::to_string(pace) + " seed " + std::to_string(seed));
            // Four games run in one test, so the fixture is torn down and set up by hand for each.
            // The first call closes the one googletest prepared, and googletest closes the last.
            TearDown();
            SetUp();
            // Set before the game starts, so the deals depend on it. The seeds are 601 and 602 at
            // pace 6 and 1 and 2 at pace 0, so a failing game can be repeated.
            m_app.GetRandom()->SetSeed(100 * pace + seed);
            StartSpades(pace, 250);
            // The count at the start is the baseline, so only asserts logged during this game make
            // the test fail.
            const int asserts = CountInLog("Assert: ");
            bool mismatch = false;
            std::string firstMismatch;
            m_onFrame = [&] {
                // Keeps the first difference only; later ones usually follow from it and would
                // hide where the trouble began.
                if (mismatch) return;
                firstMismatch = TableDifference();
                mismatch = !firstMismatch.empty();
            };
            bool over = false;
            for (int frame = 0; frame < 600000 && !over; frame++) {
                SpadesStandingsDialog* standings = Display().GetStandings();
                if (standings->IsShown()) {
                    // Read before OK is clicked, because that click moves on to the next hand or a
                    // new game.
                    over = State().IsGameOver();
                    ClickButton(standings->GetOkButton());
                    continue;
                }
                if (SouthMustBid()) {
                    // South bids as the computer player would.
                    const int bid = Table()->GetAI().ChooseBid(SPADES_SOUTH, 3);
                    SpadesBidDisplay* panel = Display().GetBidDisplay();
                    // Double nil can only be bid with the hand still face down, so Show hand is
                    // skipped for it. For a plain nil it is clicked first, which turns the same
                    // button into nil.
                    if (bid != SPADES_BID_DOUBLENIL) ClickButton(panel->GetShowHandButton());
                    ClickButton(bid == 0 || bid == SPADES_BID_DOUBLENIL ? panel->GetNilButton()
                                                                        : panel->GetNumberButton(bid));
                    continue;
                }
                if (SouthMustPlay()) {
                    // South plays the computer player's choice, so the whole game runs on its
                    // decisions, while the card still goes through a real click.
                    SpadesCardDisplay* card = SouthCard(Table()->GetAI().ChooseCard(SPADES_SOUTH, 3));
                    ASSERT_NE(card, nullptr);
                    ClickCard(card);
                    continue;
                }
                Step();
            }
            // The hook refers to variables of this pass by reference, so it is removed before they
            // go out of scope and the fixture is rebuilt.
            m_onFrame = nullptr;
            ASSERT_TRUE(over) << "no hang";
            EXPECT_FALSE(mismatch) << firstMismatch;
            EXPECT_EQ(Statistics().m_nGamesPlayed, 1);
            const std::string log = LogText();
            EXPECT_EQ(CountInLog("Assert: "), asserts) << log.substr(log.find("Assert: "), 300);
        }
    }
}

}  // namespace spadesroom_tests
