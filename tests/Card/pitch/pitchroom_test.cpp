// The Pitch room driven frame by frame with injected clicks on the headless platform: started
// from the main menu, the bid dialog's offers, plays by click and by drop with refusals and
// drops beside the table, the deal and the sweep, the standings grid, the trick review with its
// replays, the options' restart rule, a game saved and restored in the bidding, and seeded
// games with the computer player in every seat.
#include "Card/pitch/pitchroom.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Card/pitch/pitchai.h"
#include "Card/pitch/pitchanimations.h"
#include "Card/pitch/pitchbiddialog.h"
#include "Card/pitch/pitchcarddisplay.h"
#include "Card/pitch/pitchdisplay.h"
#include "Card/pitch/pitchgame.h"
#include "Card/pitch/pitchgamedata.h"
#include "Card/pitch/pitchplayerdisplay.h"
#include "Card/pitch/pitchreviewtricksdialog.h"
#include "Card/pitch/pitchreviewtricksplayer.h"
#include "Card/pitch/pitchsettingspage.h"
#include "Card/pitch/pitchstandingsdialog.h"
#include "Card/pitch/pitchstate.h"
#include "Card/pitch/pitchtable.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/platform/window.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "tests/Card/testsignin.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/program/testplayer.h"
#include "tests/support/textfit.h"

namespace pitchroom_tests {

using dravo_test::Headless;
using plat::WindowMessage;

// Null while no Pitch table is open, which is what StartPitch waits on. The table is looked up on
// each call, so these helpers stay right after a test has torn the program down and set it up
// again.
PitchTable* Table() {
    return FindOpenPitchTable();
}
// Usable only once StartPitch has succeeded, since the table is dereferenced without a check.
PitchState& State() {
    return Table()->GetState();
}
PitchDisplay& Display() {
    return Table()->GetDisplay();
}

// Drives the real room through mouse input and reads the results from the state and the displays.
// SouthMustBid and SouthMustPlay tell when the room waits for South, and PlayUntil uses them to
// play on until a test's condition holds. The fixture signs nobody in by itself: a test calls
// StartPitch first.
class PitchRoomTest : public dravo_test::SignedInCardGameTest {
protected:
    // Signs a human in at seat 0 with the pace and the winning score, then starts Pitch.
    void StartPitch(int pace, int winningScore = 11) {
        ASSERT_EQ(m_shell->GetCurrentRoomNum(), SHELL_ROOM_MAIN_MENU);
        Player* human = SignIn("Sam", "user0.log");
        // The pace, the speech setting and the winning score are written before GoToGame, so the
        // table opens with them.
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        human->GetGameSettings()->m_bSpeech = 0;
        PitchGameData data;
        // The game data is a byte block in the player's record. It is read, changed in one field
        // and written back, so the other settings and the statistics stay as they were.
        data.Read(human->GetGameData(PITCH_GAME_NUMBER), PITCH_GAME_DATA_SIZE);
        data.m_cWinningScore = static_cast<int8_t>(winningScore);
        data.Write(human->GetGameData(PITCH_GAME_NUMBER), PITCH_GAME_DATA_SIZE);
        ASSERT_TRUE(m_shell->GoToGame(PITCH_GAME_NUMBER, -1, false));
        ASSERT_TRUE(RunUntil([] { return Table() != nullptr; }));
    }
    // A press half a second after the last click is no double click.
    void Drag(int fromX, int fromY, int toX, int toY) {
        // Both ends are pointer positions, not card corners. Callers grab a card 5 to the right
        // and 40 below its corner and add the same to the target: a drop at 345, 240 puts the
        // corner at 340, 200.
        Step(30);
        Send(WindowMessage::MouseMove, fromX, fromY, false);
        Send(WindowMessage::MouseDown, fromX, fromY, false);
        // The press gets a frame of its own before the pointer moves, and the move gets one before
        // the release, so the room sees a drag and not a click.
        Step();
        Send(WindowMessage::MouseMove, toX, toY, false);
        Step();
        Send(WindowMessage::MouseUp, toX, toY, false);
        Step();
    }
    PitchCardDisplay* SouthCard(CardCode card) {
        return Display().GetPlayer(PITCH_SOUTH)->FindHandCard(card);
    }
    // Hand cards stand 20 pixels apart, so a point 5 pixels in from the left still lies on this
    // card's own strip.
    void ClickCard(PitchCardDisplay* card) { Click(card->GetX() + 5, card->GetY() + 40, true); }

    bool SouthMustBid() {
        // A bid below 0 has not been made, while 0 is a pass. The dialog must be up and no script
        // running, or the click would come too early.
        return State().GetCurrentPlayer() == PITCH_SOUTH && State().GetBid(PITCH_SOUTH) < 0 &&
               Display().GetBidDialog()->IsShown() && !Table()->GetRoom().HasActiveScript();
    }
    bool SouthMustPlay() {
        const PitchState& s = State();
        // An all-pass hand also counts as bidding over, so it is ruled out by itself. Trick
        // numbers run from 1 to 6 during play; 7 means the hand is finished. South must have no
        // card on the table yet, and a full trick has to be cleared first.
        return s.IsBiddingOver() && !s.AllPassed() && s.GetTrickNumber() >= 1 && s.GetTrickNumber() <= 6 &&
               s.GetCurrentPlayer() == PITCH_SOUTH && s.GetPlayerCardPlayed(PITCH_SOUTH) == EMPTY_CARD &&
               !s.IsTrickComplete() && !Table()->GetRoom().HasActiveScript();
    }
    CardCode FirstCard(bool legal, int* reason = nullptr) {
        const CardCode* hand = State().GetHand(PITCH_SOUTH);
        // Finds the first card whose legality equals the argument, so false looks for a card the
        // rules refuse. The reason is written only on a match, and EMPTY_CARD comes back when
        // there is none, as when South may play anything.
        for (int i = 0; i < PITCH_HAND_SIZE; i++) {
            if (hand[i] == EMPTY_CARD) continue;
            int why = 0;
            if (State().IsLegalPlay(PITCH_SOUTH, hand[i], &why) == legal) {
                if (reason) *reason = why;
                return hand[i];
            }
        }
        return EMPTY_CARD;
    }
    void PlayLegalCard() {
        PitchCardDisplay* display = SouthCard(FirstCard(true));
        ASSERT_NE(display, nullptr);
        ClickCard(display);
    }
    // South bids as the computer player would; the standings are closed; until done().
    bool PlayUntil(const std::function<bool()>& done, int frames = 100000) {
        // The condition is tested before anything is done in a pass. A test that waits for the
        // standings therefore finds them still open, because the OK click comes only when the
        // condition is false. Each action goes back to that test, and the count bounds the passes
        // through the loop.
        for (int frame = 0; frame < frames; frame++) {
            if (done()) return true;
            if (Display().GetStandings()->IsShown()) {
                ClickButton(Display().GetStandings()->GetOkButton());
                continue;
            }
            if (SouthMustBid()) {
                // The computer player chooses for South, and its answer is turned into a button: 0
                // is Pass, PITCH_BID_SMUDGE has its own button, and 2 to 4 pick the button of that
                // number.
                const int bid = Table()->GetAI().ChooseBid(PITCH_SOUTH, 3);
                PitchBidDialog* dialog = Display().GetBidDialog();
                ClickButton(bid == 0                  ? dialog->GetPassButton()
                            : bid == PITCH_BID_SMUDGE ? dialog->GetSmudgeButton()
                                                      : dialog->GetBidButton(bid));
                continue;
            }
            if (SouthMustPlay()) {
                PitchCardDisplay* card = SouthCard(Table()->GetAI().ChooseCard(PITCH_SOUTH, 3));
                // This function returns a value, so gtest's ASSERT macros, which return nothing,
                // cannot be used here. A card without a display is reported as false.
                if (!card) return false;
                ClickCard(card);
                continue;
            }
            Step();
        }
        return done();
    }
    std::string Plaque(int seat) {
        Character* character = m_shell->GetPlayerCharacter(seat);
        // A missing character, plaque or text comes back as an empty string, so a comparison fails
        // instead of crashing.
        const char* text = character && character->GetPlaque()
                               ? character->GetPlaque()->GetNumberText()->GetText()
                               : nullptr;
        return text ? text : "";
    }
    PitchGameData Statistics() {
        PitchGameData data;
        // Decoded afresh from the player's record on each call, so it shows what the room has
        // written there so far.
        data.Read(m_shell->GetPlayer(0)->GetGameData(PITCH_GAME_NUMBER), PITCH_GAME_DATA_SIZE);
        return data;
    }
};

TEST_F(PitchRoomTest, TheBidDialogOffersOnlyWhatTheRulesAllowSouth) {
    StartPitch(0);
    ASSERT_TRUE(RunUntil([&] { return SouthMustBid(); }));
    struct Case {
        const char* name;
        int dealer;
        int bids[4];  // -1 for south and anyone after it
        bool mayMatch, mustBid;
        bool two, three, four, smudge, pass;
    };
    // The bids stand in seat order from South, and bidding starts left of the dealer. With West
    // dealing, north and east have bid before South, so a 3 from north leaves only 4, the smudge
    // and the pass. With South dealing and allowed to match, the same 3 leaves the 3 open too.
    const Case cases[] = {
        {"nothing bid", PITCH_EAST, {-1, -1, -1, -1}, false, false, true, true, true, true, true},
        {"only passes", PITCH_WEST, {-1, -1, 0, 0}, false, false, true, true, true, true, true},
        {"a 3 stands", PITCH_WEST, {-1, -1, 3, 0}, false, false, false, false, true, true, true},
        {"a smudge stands",
         PITCH_WEST,
         {-1, -1, PITCH_BID_SMUDGE, 0},
         false,
         false,
         false,
         false,
         false,
         false,
         true},
        {"matching dealer over 3", PITCH_SOUTH, {-1, 3, 0, 0}, true, false, false, true, true, true, true},
        {"matching dealer over a smudge",
         PITCH_SOUTH,
         {-1, PITCH_BID_SMUDGE, 0, 0},
         true,
         false,
         false,
         false,
         false,
         true,
         true},
        {"dealer who must bid", PITCH_SOUTH, {-1, 0, 0, 0}, false, true, true, true, true, true, false},
        {"must bid, not the dealer", PITCH_WEST, {-1, -1, 0, 0}, false, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PitchStateBlock& live = State().Live();
        // The cases are written straight into the live state while the room waits for South.
        // South's own bid stays at -1 in each, which keeps South the current player, as the
        // assertion below requires.
        live.m_cDealer = static_cast<int8_t>(c.dealer);
        for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
            live.m_aSeat[seat].m_cBid = static_cast<int8_t>(c.bids[seat]);
        State().SetDealerMayMatch(c.mayMatch);
        State().SetDealerMustBid(c.mustBid);
        ASSERT_EQ(State().GetCurrentPlayer(), PITCH_SOUTH);
        PitchBidDialog* dialog = Display().GetBidDialog();
        // Works the buttons out again from the changed state; the dialog had been opened for the
        // bids of the real deal.
        dialog->ShowOffers();
        EXPECT_EQ(dialog->GetBidButton(2)->IsEnabled(), c.two);
        EXPECT_EQ(dialog->GetBidButton(3)->IsEnabled(), c.three);
        EXPECT_EQ(dialog->GetBidButton(4)->IsEnabled(), c.four);
        EXPECT_EQ(dialog->GetSmudgeButton()->IsEnabled(), c.smudge);
        EXPECT_EQ(dialog->GetPassButton()->IsEnabled(), c.pass);
        // What the dialog offers the rules accept.
        EXPECT_EQ(State().IsLegalBid(0), c.pass);
        EXPECT_EQ(State().IsLegalBid(PITCH_BID_SMUDGE), c.smudge);
    }
    // Both rules go back to off after the table, as the last case leaves the dealer bound to bid.
    State().SetDealerMayMatch(false);
    State().SetDealerMustBid(false);
    // The row of bids keeps clear of the box's rim and of each other.
    PitchBidDialog* dialog = Display().GetBidDialog();
    constexpr int kRim = 5;
    kivButton* row[] = {dialog->GetBidButton(2), dialog->GetBidButton(3), dialog->GetBidButton(4),
                        dialog->GetSmudgeButton()};
    for (int i = 0; i < 4; i++) {
        EXPECT_GE(row[i]->GetX(), kRim) << i;
        EXPECT_LE(row[i]->GetX() + row[i]->GetWidth(), dialog->GetWidth() - kRim) << i;
        // The first button has no left neighbour. For the others, touching is allowed but
        // overlapping is not.
        if (i > 0) {
            EXPECT_LE(row[i - 1]->GetX() + row[i - 1]->GetWidth(), row[i]->GetX()) << i;
        }
    }
}

TEST_F(PitchRoomTest, TheSmudgeButtonBidsFiveAndEndsTheBidding) {
    StartPitch(0);
    ASSERT_TRUE(RunUntil([&] { return SouthMustBid(); }));
    // Face up, laid out from 310 while the dialog waits; the cards take no clicks.
    PitchPlayerDisplay* south = Display().GetPlayer(PITCH_SOUTH);
    for (int n = 0; n < PITCH_HAND_SIZE; n++) {
        // The six cards stand at 310, 330 and so on up to 410.
        EXPECT_EQ(south->GetHandCard(n)->GetX(), 310 + 20 * n);
        EXPECT_NE(south->GetHandCard(n)->m_nCard, FACE_DOWN_CARD);
        EXPECT_FALSE(south->GetHandCard(n)->IsSelectable());
    }
    for (int seat = 1; seat < PITCH_NUM_PLAYERS; seat++) {
        EXPECT_EQ(Display().GetPlayer(seat)->GetHandCard(0)->m_nCard, FACE_DOWN_CARD);
        // Seats 1, 2 and 3 show variants 3, 0 and 1 while face down. A card turned up in play
        // carries its own seat as the variant instead.
        EXPECT_EQ(Display().GetPlayer(seat)->GetHandCard(0)->m_nVariant, (seat + 2) % 4);
    }
    ClickButton(Display().GetBidDialog()->GetSmudgeButton());
    EXPECT_EQ(State().GetBid(PITCH_SOUTH), PITCH_BID_SMUDGE);
    EXPECT_TRUE(State().IsBiddingOver());
    EXPECT_FALSE(Display().GetBidDialog()->IsShown());
    // A smudge ends the bidding at once, and even the seats that were not asked any more hold a
    // bid of at least 0 afterwards, not the -1 of an open one.
    for (int seat = 1; seat < PITCH_NUM_PLAYERS; seat++) EXPECT_GE(State().GetBid(seat), 0);
    // Once trump is named the plaques add the tricks taken, the smudger's in its own words.
    ASSERT_TRUE(PlayUntil([] { return State().GetTrump() != 0; }));
    // Trump is named by the first lead, before any trick is taken, so the count is still 0.
    // South's plaque joins the bid of 5 and its tricks; West, who did not win the bidding, shows
    // only the tricks.
    EXPECT_EQ(Plaque(PITCH_SOUTH), FormatText(GetString("SID_PITCH_BID_FORMAT"), {5}) +
                                       FormatText(GetString("SID_PITCH_SSTAKEN_FORMAT"), {0}));
    EXPECT_EQ(Plaque(PITCH_WEST), FormatText(GetString("SID_PITCH_TAKEN_FORMAT"), {0}));
    ASSERT_TRUE(Display().GetTrumpView()->IsVisible());
    // Trump numbers start at 1, with 0 for none, so the first suit shows view 3100000.
    EXPECT_EQ(Display().GetTrumpView()->GetView(), 3100000 + State().GetTrump() - 1);
}

TEST_F(PitchRoomTest, ACardPlaysByClickAndDropAndRefusesWhenItMayNot) {
    StartPitch(0);
    ASSERT_TRUE(RunUntil([&] { return SouthMustBid(); }));
    ClickButton(Display().GetBidDialog()->GetPassButton());
    EXPECT_EQ(State().GetBid(PITCH_SOUTH), 0);

    // While a script runs or four cards lie on the table, South's cards take nothing.
    int busyFrames = 0, fourDown = 0;
    // The check runs on every frame, also on those inside RunUntil and the clicks. It holds
    // references to the counters above, so it is taken off again at the end of the test.
    m_onFrame = [&] {
        const bool busy = Table()->GetRoom().HasActiveScript();
        const bool full =
            State().IsBiddingOver() && State().GetTrickNumber() >= 1 && State().IsTrickComplete();
        // Frames where South could act are left out; the test is about the cards refusing clicks
        // in the others. The two counters prove later that both kinds of frame did occur.
        if (!busy && !full) return;
        for (int n = 0; n < State().GetHandSize(PITCH_SOUTH); n++)
            EXPECT_FALSE(Display().GetPlayer(PITCH_SOUTH)->GetHandCard(n)->IsSelectable());
        (busy ? busyFrames : fourDown)++;
    };
    bool refused = false, dropped = false, outside = false, clicked = false, afterPlay = false;
    // The five situations depend on the cards dealt, so the loop plays on over as many hands as it
    // takes until each has been seen once. The guard ends it if one never comes up.
    for (int guard = 0; guard < 60000 && !(refused && dropped && outside && clicked && afterPlay); guard++) {
        if (Display().GetStandings()->IsShown()) {
            ClickButton(Display().GetStandings()->GetOkButton());
            continue;
        }
        if (SouthMustBid()) {
            // South always passes. If the others pass too, the hand ends in the standings, which
            // are closed above, and the next deal follows.
            ClickButton(Display().GetBidDialog()->GetPassButton());
            continue;
        }
        // Played or four down: no card of South's takes a click.
        const PitchState& s = State();
        if (!afterPlay && s.GetPlayerCardPlayed(PITCH_SOUTH) != EMPTY_CARD &&
            s.GetHandSize(PITCH_SOUTH) > 0 && !Table()->GetRoom().HasActiveScript()) {
            EXPECT_FALSE(Display().GetPlayer(PITCH_SOUTH)->GetHandCard(0)->IsSelectable());
            afterPlay = true;
        }
        if (!SouthMustPlay()) {
            Step();
            continue;
        }
        int reason = 0;
        // There is a refused card only when South has to follow and also holds something else. On
        // other turns this part is skipped and tried again later.
        const CardCode illegal = FirstCard(false, &reason);
        if (!refused && illegal != EMPTY_CARD) {
            const size_t shown = Headless().m_boxes.GetShown().size();
            PitchCardDisplay* display = SouthCard(illegal);
            const int x = display->GetX(), y = display->GetY();
            // Dropped inside but refused: the reason shows and the card goes back.
            Drag(x + 5, y + 40, 340 + 5, 200 + 40);
            ASSERT_EQ(Headless().m_boxes.GetShown().size(), shown + 1);
            const char* key = reason == PITCH_ILLEGAL_FOLLOWSUITORTRUMP ? "SID_PITCH_MUSTFOLLOWSUITORTRUMP"
                              : reason == PITCH_ILLEGAL_FOLLOWTRUMP     ? "SID_PITCH_MUSTFOLLOWTRUMP"
                                                                        : "SID_PITCH_MUSTFOLLOWSUIT";
            EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString(key));
            // The card is back at its old place and nothing is played, so the same turn goes on
            // below with a legal card.
            EXPECT_EQ(display->GetX(), x);
            EXPECT_EQ(display->GetY(), y);
            EXPECT_EQ(State().GetPlayerCardPlayed(PITCH_SOUTH), EMPTY_CARD);
            refused = true;
        }
        const CardCode card = FirstCard(true);
        PitchCardDisplay* display = SouthCard(card);
        ASSERT_NE(display, nullptr);
        const int x = display->GetX(), y = display->GetY();
        if (!outside) {
            // The card's lower edge one pixel below the area's 445: back in place, no message.
            const size_t shown = Headless().m_boxes.GetShown().size();
            // With the added pixel the lower edge comes to 446 whatever the card's height: a card
            // 100 high would have its top at 346.
            const int top = 445 - display->GetHeight() + 1;
            Drag(x + 5, y + 40, 380 + 5, top + 40);
            EXPECT_EQ(display->GetX(), x);
            EXPECT_EQ(display->GetY(), y);
            EXPECT_EQ(Headless().m_boxes.GetShown().size(), shown);
            EXPECT_EQ(State().GetPlayerCardPlayed(PITCH_SOUTH), EMPTY_CARD);
            outside = true;
            // South's turn is still open, since nothing was played, and the next pass uses it for
            // the good drop.
            continue;
        }
        if (!dropped) {
            Drag(x + 5, y + 40, 330 + 5, 220 + 40);
            // The play runs as a script after the drop, so the state takes the card some frames
            // later.
            ASSERT_TRUE(RunUntil([&] { return State().GetPlayerCardPlayed(PITCH_SOUTH) == card; }));
            dropped = true;
            continue;
        }
        // Reached only on a turn after the drop has worked, so dropping and clicking are tried
        // with different cards.
        ClickCard(display);
        ASSERT_TRUE(RunUntil([&] { return State().GetPlayerCardPlayed(PITCH_SOUTH) == card; }));
        clicked = true;
    }
    // The lambda refers to locals of this test and must not outlive them.
    m_onFrame = nullptr;
    EXPECT_TRUE(refused && dropped && outside && clicked && afterPlay);
    EXPECT_GT(busyFrames, 0);
    EXPECT_GT(fourDown, 0);
}

TEST_F(PitchRoomTest, TheDealGoesInThreesAndOnlyAFastPaceFliesItsCard) {
    for (int pace : {4, 6}) {
        SCOPED_TRACE("pace " + std::to_string(pace));
        // The fixture has already been set up once when the test starts, so each round tears down
        // first. The last round leaves the program standing for gtest's own TearDown.
        TearDown();
        SetUp();
        StartPitch(pace);
        std::vector<int> order;
        int sizes[PITCH_NUM_PLAYERS] = {};
        bool flew = false;
        m_onFrame = [&] {
            for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
                const int size = State().GetHandSize(seat);
                // Records the seat once for each card it gained since the last frame, so the order
                // stays complete even when a frame brings several. A hand that shrinks adds
                // nothing.
                if (size > sizes[seat]) order.insert(order.end(), size - sizes[seat], seat);
                sizes[seat] = size;
            }
            if (Table()->GetRoom().GetScript() && Table()->GetRoom().GetScript()->GetScript()) {
                // The room's script holds another script inside it, and either may be absent. The
                // cast gives null for a script that is not the deal.
                auto* deal = dynamic_cast<PitchDealScript*>(Table()->GetRoom().GetScript()->GetScript());
                if (deal && deal->GetFlyingCard()->IsVisible()) flew = true;
            }
        };
        ASSERT_TRUE(
            RunUntil([&] { return order.size() == 24 && !Table()->GetRoom().HasActiveScript(); }, 40000));
        m_onFrame = nullptr;
        // Pace 4 is the last one without the flying card and 6 is above it, so the two rounds
        // stand on both sides of the limit.
        EXPECT_EQ(flew, pace > 4);
        const int first = PitchState::NextSeat(State().GetDealer());
        // Dividing by 3 gives the packet and the remainder by 4 its seat. If East (3) deals, cards
        // 0 to 2 go to seat 0, 3 to 5 to seat 1, and 12 to 14 to seat 0 again.
        for (int n = 0; n < 24; n++) EXPECT_EQ(order[n], (first + n / 3) % 4) << n;
    }
}

TEST_F(PitchRoomTest, AtPaceZeroNothingMovesAndTheFlowReachesTheStandings) {
    StartPitch(0);
    bool moved = false;
    m_onFrame = [&] {
        for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
            PitchPlayerDisplay* player = Display().GetPlayer(seat);
            // Gathers over all frames: a single motion on a hand or trick card at any time leaves
            // the flag set.
            for (int n = 0; n < PITCH_HAND_SIZE; n++) moved |= player->GetHandCard(n)->GetMotion() != nullptr;
            moved |= player->GetTrickCard()->GetMotion() != nullptr;
        }
    };
    ASSERT_TRUE(PlayUntil([] { return Display().GetStandings()->IsShown(); }));
    m_onFrame = nullptr;
    EXPECT_FALSE(moved);
    // The taken piles show once the hand is over, as the state orders them.
    const PitchState& state = State();
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
        CardCode sorted[PITCH_TAKEN_SIZE];
        std::memcpy(sorted, state.GetTaken(seat), sizeof sorted);
        // A copy is sorted and compared with the original, so equality means that the state
        // already holds the pile in trump order.
        SortCardsWithTrump(sorted, PITCH_TAKEN_SIZE, state.GetTrump());
        EXPECT_EQ(0, std::memcmp(sorted, state.GetTaken(seat), sizeof sorted)) << seat;
        const int count = state.GetTakenCardCount(seat);
        // When all have passed no trick was taken, and the piles are not looked at.
        if (!state.AllPassed()) {
            for (int j = 0; j < PITCH_TAKEN_SIZE; j++)
                EXPECT_EQ(Display().GetPlayer(seat)->GetTakenCard(j)->IsVisible(), j < count)
                    << seat << " " << j;
        }
    }
}

TEST_F(PitchRoomTest, TheSweepGoesOnWhenTheCardOppositeTheWinnerArrives) {
    StartPitch(6);
    ASSERT_TRUE(PlayUntil([] {
        return State().Live().m_bTrickSwept && Table()->GetRoom().HasActiveScript() &&
               State().GetTrickNumber() >= 1;
    }));
    // Once the trick is marked as swept, the leader is the seat that won it.
    const int winner = State().GetLeader();
    CardDisplay* across = Display().GetPlayer(PitchState::AcrossSeat(winner))->GetTrickCard();
    Character* figure = m_shell->GetPlayerCharacter(winner);
    ASSERT_NE(figure, nullptr);
    // The card opposite has the longest way; once it is there the trick is cleared at once.
    ASSERT_TRUE(
        RunUntil([&] { return across->GetX() == figure->GetX() && across->GetY() == figure->GetY(); }, 2000));
    const int trick = State().GetTrickNumber();
    // The number is read just before, and the step to the next trick must come within five frames,
    // without waiting out any further pause.
    ASSERT_TRUE(RunUntil([&] { return State().GetTrickNumber() == trick + 1; }, 5));
}

TEST_F(PitchRoomTest, AComputerCardShowsItsFaceAsItLeavesTheHand) {
    StartPitch(6);
    bool checked = false;
    ASSERT_TRUE(PlayUntil([&] {
        // Returning false lets PlayUntil go on. The condition first asks for an active script,
        // because the nested script is fetched from it without another check.
        if (!Table()->GetRoom().HasActiveScript()) return false;
        auto* play = dynamic_cast<PitchPlayCardScript*>(Table()->GetRoom().GetScript()->GetScript());
        if (!play) return false;
        const int seat = State().GetCurrentPlayer();
        if (seat == PITCH_SOUTH) return false;
        // The computer's card leaves from the first place of its displayed hand, and only while it
        // is in motion is there something to check.
        PitchCardDisplay* moving = Display().GetPlayer(seat)->GetHandCard(0);
        if (!moving->GetMotion()) return false;
        EXPECT_NE(moving->m_nCard, FACE_DOWN_CARD);
        // The state still has the card in the hand during the flight, so the rules can be asked
        // about it as a play to come.
        EXPECT_TRUE(State().IsLegalPlay(seat, moving->m_nCard, nullptr));
        EXPECT_EQ(moving->m_nVariant, seat);
        checked = true;
        return true;
    }));
    EXPECT_TRUE(checked);
}

// A finished hand built in the state: south bid 2 and the point winners and scores are set.
void SetFinishedHand(int high, int low, int jack, int game, const int scores[4], int winningScore) {
    PitchState& state = State();
    state.SetWinningScore(winningScore);
    PitchStateBlock& live = state.Live();
    live.m_cDealer = PITCH_EAST;
    // Trick 7 stands for a hand whose six tricks are done. The hands and the table are emptied
    // below to agree with it.
    live.m_cTrickNumber = 7;
    live.m_cTrump = HEARTS;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
        live.m_aSeat[seat].m_cBid = seat == PITCH_SOUTH ? 2 : 0;
        live.m_aSeat[seat].m_cScore = static_cast<int8_t>(scores[seat]);
        for (CardCode& card : live.m_aSeat[seat].m_awHand) card = EMPTY_CARD;
        live.m_aSeat[seat].m_wTrickCard = EMPTY_CARD;
    }
    // Each winner is a seat number, with -1 for a point nobody won.
    live.m_nHighWinner = high;
    live.m_nLowWinner = low;
    live.m_nJackWinner = jack;
    live.m_nGameWinner = game;
}

TEST_F(PitchRoomTest, TheStandingsGridMarksThePointsAndShadesWhatWentUnscored) {
    StartPitch(0);
    ASSERT_TRUE(RunUntil([&] { return SouthMustBid(); }));
    Table()->GetRoom().CueRoomScript(-1);
    PitchStandingsDialog* standings = Display().GetStandings();
    // Against the winning score of 7 used below, the first set leaves the game open and the second
    // has South at the goal.
    const int running[4] = {3, 1, 2, 0};
    const int won[4] = {7, 1, 2, 0};
    struct Case {
        const char* name;
        int high, low, jack, game;
        const int* scores;
        int gameX;
        bool shaded;
        int shadeLeft, shadeRight;
        const char* titleKey;
    };
    // The Game cells stand at 224 when somebody won that point, leaving room for the marker at
    // 214, and at 214 when nobody did. The game that ends on High leaves the later points
    // unscored, so they are shaded; where Game was scored there is nothing to shade.
    const Case cases[] = {
        {"all four won", 0, 1, 0, 2, running, 224, false, 0, 0, "SID_PITCH_SCORES"},
        {"game tied", 0, 1, -1, -1, running, 214, false, 0, 0, "SID_PITCH_SCORES"},
        {"game over on High", 0, -1, -1, -1, won, 214, true, 149, 263, "SID_PITCH_WINS_FORMAT"},
        {"game over with Game scored", 0, -1, -1, 0, won, 224, false, 0, 0, "SID_PITCH_WINS_FORMAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFinishedHand(c.high, c.low, c.jack, c.game, c.scores, 7);
        standings->ShowResults();
        ASSERT_TRUE(standings->IsShown());
        for (int row = 1; row <= PITCH_NUM_PLAYERS; row++)
            EXPECT_EQ(standings->GetCell(row, PITCH_COLUMN_GAME)->GetX(), c.gameX);
        EXPECT_EQ(standings->GetHighlight()->IsVisible(), c.shaded);
        if (c.shaded) {
            EXPECT_EQ(standings->GetHighlight()->GetX(), c.shadeLeft);
            // The right edge is inclusive: a strip from 149 to 263 is 115 wide, hence the 1 taken
            // off.
            EXPECT_EQ(standings->GetHighlight()->GetX() + standings->GetHighlight()->GetWidth() - 1,
                      c.shadeRight);
        }
        const int points[4] = {c.high, c.low, c.jack, c.game};
        for (int point = 0; point < PITCH_POINT_COUNT; point++) {
            EXPECT_EQ(standings->GetPointMarker(point)->IsVisible(), points[point] >= 0) << point;
            if (points[point] >= 0) {
                // Row 0 is the heading, so a seat's row is its number plus 1. The band of a row
                // starts 3 above its text and is 25 high, and the marker has to stay within it.
                const int top = standings->GetCell(points[point] + 1, 0)->GetY() - 3;
                kivView* marker = standings->GetPointMarker(point);
                EXPECT_GE(marker->GetY(), top);
                EXPECT_LE(marker->GetY() + marker->GetHeight(), top + 25);
                if (point < 3) {
                    // High, Low and Jack have columns 32 wide: 116 to 148, 148 to 180 and 180 to
                    // 212. Game has a fixed place of its own.
                    EXPECT_GE(marker->GetX(), 116 + 32 * point);
                    EXPECT_LE(marker->GetX() + marker->GetWidth(), 116 + 32 * (point + 1));
                } else {
                    EXPECT_EQ(marker->GetX(), 214);
                }
            }
        }
        std::string title = GetString(c.titleKey);
        if (std::string(c.titleKey) == "SID_PITCH_WINS_FORMAT")
            title = FormatText(title.c_str(), {m_shell->GetPlayerName(0)});
        EXPECT_EQ(std::string(standings->GetTitleText()->GetText()), title);
        // Compares the array's address, not its numbers: it asks whether the case uses the winning
        // set of scores.
        EXPECT_EQ(standings->GetWinnerBadge()->IsVisible(), c.scores == won);
        EXPECT_EQ(std::string(standings->GetCell(1, PITCH_COLUMN_BID)->GetText()), "2");
        // West passed. In a hand that was played a pass shows as an empty cell, while an all-pass
        // hand shows a 0 in each row.
        EXPECT_EQ(std::string(standings->GetCell(2, PITCH_COLUMN_BID)->GetText()), "");
        standings->Hide();
    }

    // In a replay OK ends it, left of where it stands otherwise, and the review is not offered.
    Table()->GetRoom().SetSaveBlocked(true);
    SetFinishedHand(0, 1, 0, 2, running, 11);
    standings->ShowResults();
    EXPECT_EQ(std::string(standings->GetOkButton()->GetLabel()->GetText()), GetString("SID_CARD_ENDREPLAY"));
    EXPECT_EQ(standings->GetOkButton()->GetX(), 123);
    EXPECT_EQ(standings->GetOkButton()->GetY(), 181);
    EXPECT_FALSE(standings->GetReviewButton()->IsVisible());
    EXPECT_EQ(std::string(standings->GetTitleText()->GetText()), GetString("SID_CARD_REPLAYHANDRESULTS"));
    standings->Hide();
    Table()->GetRoom().SetSaveBlocked(false);
}

// A name wider than its column ends in an ellipsis, never cut mid-letter; one that fits shows
// whole.
TEST_F(PitchRoomTest, TheStandingsGridShowsEachNameWholeOrWithAnEllipsis) {
    StartPitch(0);
    ASSERT_TRUE(RunUntil([&] { return SouthMustBid(); }));
    Table()->GetRoom().CueRoomScript(-1);
    PitchStandingsDialog* standings = Display().GetStandings();
    char* name = m_shell->GetPlayer(PITCH_WEST)->GetGameSettings()->m_szName;
    // A copy, because the pointer leads into the player's own settings and the cases write over
    // that text.
    const std::string saved = name;
    const int running[4] = {3, 1, 2, 0};
    struct Case {
        const char* given;
        bool whole;
    };
    for (const Case& c :
         {Case{"Sam", true}, Case{"Sam Newcombes", false}, Case{"Bartholomew Newcombe", false}}) {
        const std::string given = c.given;
        SCOPED_TRACE(given);
        // The bound of 52 keeps the copy within the field and always ends it with a zero.
        std::snprintf(name, 52, "%s", c.given);
        SetFinishedHand(0, 1, 0, 2, running, 7);
        standings->ShowResults();
        kivText* cell = standings->GetCell(PITCH_WEST + 1, PITCH_COLUMN_NAME);
        const std::string shown = cell->GetText();
        // Holds for whole and shortened names alike: the text must be narrower than its cell, so
        // the cell itself cuts nothing.
        EXPECT_LT(cell->GetTextWidth(), cell->GetWidth());
        if (c.whole) {
            EXPECT_EQ(shown, given);
        } else {
            // The ellipsis may be three dots or the single character 0x85 of the Windows code
            // page. The value is the number of characters to take off, and 0 means that the name
            // was cut without a mark.
            const size_t mark = shown.ends_with("...") ? 3 : shown.ends_with("\x85") ? 1 : 0;
            ASSERT_GT(mark, 0u) << shown;
            // Searching backwards from position 0 matches only at the start, so this checks that
            // what stands before the ellipsis is the beginning of the given name.
            EXPECT_EQ(given.rfind(shown.substr(0, shown.size() - mark), 0), 0u) << shown;
        }
        standings->Hide();
    }
    std::snprintf(name, 52, "%s", saved.c_str());
}

TEST_F(PitchRoomTest, AnAllPassHandShowsBidsOfNothingAndReviewsTheDealToBidItAgain) {
    StartPitch(0);
    ASSERT_TRUE(RunUntil([&] { return SouthMustBid(); }));
    // Everyone else passes with South.
    PitchStateBlock& live = State().Live();
    for (int seat = 1; seat < PITCH_NUM_PLAYERS; seat++)
        if (live.m_aSeat[seat].m_cBid < 0) live.m_aSeat[seat].m_cBid = 0;
    ClickButton(Display().GetBidDialog()->GetPassButton());
    ASSERT_TRUE(State().AllPassed());
    CardCode dealt[PITCH_NUM_PLAYERS][PITCH_HAND_SIZE];
    // The hands are kept for the end of the test, where the replay must deal them again card for
    // card.
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        std::memcpy(dealt[seat], State().GetHand(seat), sizeof dealt[seat]);
    PitchStandingsDialog* standings = Display().GetStandings();
    ASSERT_TRUE(RunUntil([&] { return standings->IsShown(); }));
    const std::string zero = FormatText(GetString("SID_PITCH_BID_FORMAT"), {0});
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) EXPECT_EQ(Plaque(seat), zero) << seat;
    EXPECT_EQ(std::string(standings->GetTitleText()->GetText()), GetString("SID_PITCH_NOBIDS"));
    EXPECT_EQ(std::string(standings->GetReviewButton()->GetLabel()->GetText()),
              GetString("SID_PITCH_REVIEWHAND"));
    for (int row = 1; row <= PITCH_NUM_PLAYERS; row++) {
        // With no winning bid the passes are written out as 0, and the points of the hand are 0
        // for each seat.
        EXPECT_EQ(std::string(standings->GetCell(row, PITCH_COLUMN_BID)->GetText()), "0");
        EXPECT_EQ(std::string(standings->GetCell(row, PITCH_COLUMN_HAND)->GetText()), "0");
    }
    for (int point = 0; point < PITCH_POINT_COUNT; point++)
        EXPECT_FALSE(standings->GetPointMarker(point)->IsVisible());

    ClickButton(standings->GetReviewButton());
    PitchReviewTricksDialog* review = Display().GetReviewDialog();
    ASSERT_TRUE(review->IsShown());
    // Trick 0 stands for the deal itself. No trick was played, so the area for one is hidden and
    // no card has a marker.
    EXPECT_EQ(review->GetHandTrick(), 0);
    EXPECT_FALSE(review->GetTrickArea()->IsVisible());
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        for (int i = 0; i < PITCH_HAND_SIZE; i++) {
            EXPECT_TRUE(review->GetReviewPlayer(seat)->GetHandCard(i)->IsVisible());
            EXPECT_FALSE(review->GetReviewPlayer(seat)->GetMarker(i)->IsVisible());
        }
    kivButton* replay = review->GetButton(TRICK_REVIEW_REPLAY);
    // The button's place is relative to the dialog, so the dialog's corner is added to get the
    // pointer position on the screen.
    MoveTo(review->GetLeft() + replay->GetX() + 5, review->GetTop() + replay->GetY() + 5);
    ASSERT_TRUE(review->GetReplayHelp()->IsVisible());
    EXPECT_EQ(std::string(review->GetReplayHelp()->GetText()), GetString("SID_PITCH_REBIDINSTRUCTIONS"));
    const size_t boxes = Headless().m_boxes.GetShown().size();
    ClickButton(replay);
    // No question is asked here: with no bids to keep, bidding again is the only way to replay
    // this hand.
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), boxes);
    // The same deal is bid again, in replay mode.
    EXPECT_TRUE(Table()->GetRoom().IsSaveBlocked());
    // Either South is asked again or already has a bid; both show that the new bidding has got as
    // far as South.
    ASSERT_TRUE(RunUntil([&] { return SouthMustBid() || State().GetBid(PITCH_SOUTH) >= 0; }, 2000));
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        EXPECT_EQ(0, std::memcmp(dealt[seat], State().GetHand(seat), sizeof dealt[seat])) << seat;
}

TEST_F(PitchRoomTest, TheReviewShowsTheLastTrickAndStepsAndReplaysTheHand) {
    StartPitch(0);
    ASSERT_TRUE(PlayUntil([] {
        // Stops between tricks: number 4 has come up but has no card yet, so trick 3 is the last
        // one complete. All-pass hands are played past, since they have no tricks.
        return State().GetTrickNumber() == 4 && !State().IsTrickStarted() && !State().AllPassed() &&
               !Table()->GetRoom().HasActiveScript();
    }));
    PitchReviewTricksDialog* review = Display().GetReviewDialog();
    ASSERT_TRUE(Display().GetReviewTrickButton()->IsVisible());
    ClickButton(Display().GetReviewTrickButton());
    ASSERT_TRUE(review->IsShown());
    EXPECT_TRUE(review->IsLastTrickOnly());
    EXPECT_EQ(review->GetShownTrick(), 3);
    // During the hand only the last trick may be seen, and a replay is not offered from there.
    EXPECT_FALSE(review->GetButton(TRICK_REVIEW_REPLAY)->IsVisible());
    ClickButton(review->GetButton(TRICK_REVIEW_DONE));
    EXPECT_FALSE(review->IsShown());

    PitchStandingsDialog* standings = Display().GetStandings();
    ASSERT_TRUE(PlayUntil([&] { return standings->IsShown(); }));
    CardCode played[PITCH_NUM_PLAYERS][PITCH_NUM_TRICKS];
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        for (int t = 1; t <= PITCH_NUM_TRICKS; t++) played[seat][t - 1] = State().GetPlayerCard(seat, t);
    ClickButton(standings->GetReviewButton());
    ASSERT_TRUE(review->IsShown());
    EXPECT_FALSE(review->IsLastTrickOnly());
    EXPECT_EQ(review->GetHandTrick(), 1);
    EXPECT_FALSE(review->GetButton(TRICK_REVIEW_PREVIOUS)->IsEnabled());
    // Five clicks lead from trick 1 to trick 6, where Next goes dead.
    for (int t = 2; t <= PITCH_NUM_TRICKS; t++) ClickButton(review->GetButton(TRICK_REVIEW_NEXT));
    EXPECT_EQ(review->GetHandTrick(), 6);
    EXPECT_FALSE(review->GetButton(TRICK_REVIEW_NEXT)->IsEnabled());
    EXPECT_TRUE(review->GetButton(TRICK_REVIEW_PREVIOUS)->IsEnabled());
    // Each trick card carries its points.
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
        // Index 5 is trick 6, the one on show. A value of exactly 1 takes the singular text; 0 and
        // the others take the plural.
        const int points = PitchState::GetZazoRuvoPoints(played[seat][5]);
        EXPECT_EQ(
            std::string(review->GetPlayer(seat)->GetPointsText()->GetText()),
            FormatText(GetString(points == 1 ? "SID_PITCH_CARDPOINT_FORMAT" : "SID_PITCH_CARDPOINTS_FORMAT"),
                       {points}));
    }
    // A click on a card of a hand goes to its trick.
    review->GoToTrick(review->GetTrickOfCard(played[PITCH_WEST][1]));
    EXPECT_EQ(review->GetHandTrick(), 2);

    // From trick 1 the rebid is asked; No keeps the bids.
    ClickButton(review->GetButton(TRICK_REVIEW_PREVIOUS));
    ASSERT_EQ(review->GetHandTrick(), 1);
    int bids[PITCH_NUM_PLAYERS];
    // Noted before the replay, which sets the bids again in the same state.
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) bids[seat] = State().GetBid(seat);
    const size_t boxes = Headless().m_boxes.GetShown().size();
    // The answer is queued before the click, because the question is put and answered while the
    // click is handled.
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    ClickButton(review->GetButton(TRICK_REVIEW_REPLAY));
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), boxes + 1);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_CARD_ASKREPLAYREBID"));
    EXPECT_TRUE(Table()->GetRoom().IsSaveBlocked());
    EXPECT_EQ(State().GetTrickNumber(), 1);
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        EXPECT_EQ(State().GetBid(seat), bids[seat] < 0 ? 0 : bids[seat]);
    // The button may need a few frames to appear. The second half runs only if it is not there at
    // once.
    EXPECT_TRUE(Display().GetEndReplayButton()->IsVisible() ||
                RunUntil([] { return Display().GetEndReplayButton()->IsVisible(); }, 5));

    // End the replay: the game as it was, its standings and the full review.
    ClickButton(Display().GetEndReplayButton());
    EXPECT_FALSE(Table()->GetRoom().IsSaveBlocked());
    EXPECT_TRUE(standings->IsShown());
    ASSERT_TRUE(review->IsShown());
    // Trick 7 is the finished hand again, so the replay's trick 1 has left no trace in the game.
    EXPECT_EQ(State().GetTrickNumber(), 7);

    // From trick 4 the bids and three tricks are played again at once.
    for (int t = review->GetHandTrick(); t < 4; t++) ClickButton(review->GetButton(TRICK_REVIEW_NEXT));
    ASSERT_EQ(review->GetHandTrick(), 4);
    const size_t before = Headless().m_boxes.GetShown().size();
    ClickButton(review->GetButton(TRICK_REVIEW_REPLAY));
    // Beginning past trick 1 means that the bids must stand, so no question about bidding again
    // comes up.
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), before);
    EXPECT_EQ(State().GetTrickNumber(), 4);
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        for (int t = 1; t <= 3; t++) EXPECT_EQ(State().GetPlayerCard(seat, t), played[seat][t - 1]);
    EXPECT_TRUE(State().IsBiddingOver());
    // The replay runs to its own standings, whose OK ends it.
    ASSERT_TRUE(PlayUntil([&] { return standings->IsShown(); }));
    EXPECT_EQ(std::string(standings->GetTitleText()->GetText()), GetString("SID_CARD_REPLAYHANDRESULTS"));
    ClickButton(standings->GetOkButton());
    EXPECT_FALSE(Table()->GetRoom().IsSaveBlocked());
    EXPECT_TRUE(standings->IsShown());
    EXPECT_TRUE(review->IsShown());
}

// While the first hand is bid again in a replay the real game is kept aside: leaving asks first,
// and the end of the replay brings the game back as it was.
TEST_F(PitchRoomTest, LeavingAReplayOfTheFirstHandAsksFirstAndTheRealGameComesBack) {
    StartPitch(0);
    PitchStandingsDialog* standings = Display().GetStandings();
    ASSERT_TRUE(PlayUntil([&] { return standings->IsShown(); }));
    // The first hand matters: bidding it again looks just like a game that has not begun, which
    // the room must not confuse with this one.
    ASSERT_EQ(State().GetHandNumber(), 1);
    std::vector<uint8_t> real(PITCH_STATE_BLOCK_SIZE), now(PITCH_STATE_BLOCK_SIZE);
    // The whole live state is kept as bytes, so the comparison at the end covers each field that
    // is saved and not just a few chosen ones.
    State().Live().Write(real.data(), real.size());
    PitchRoom& room = Table()->GetRoom();
    EXPECT_FALSE(room.IsGameOver());

    ClickButton(standings->GetReviewButton());
    PitchReviewTricksDialog* review = Display().GetReviewDialog();
    ASSERT_TRUE(review->IsShown());
    // From the first trick, or the deal after an all-pass hand, the hand is bid again.
    while (review->GetHandTrick() > 1) ClickButton(review->GetButton(TRICK_REVIEW_PREVIOUS));
    // After an all-pass hand no question is asked. An answer queued then would be left over for
    // the question about leaving further down.
    if (!State().AllPassed()) Headless().m_boxes.QueueAnswer(plat::IDYES);
    ClickButton(review->GetButton(TRICK_REVIEW_REPLAY));
    ASSERT_TRUE(room.IsSaveBlocked());
    ASSERT_TRUE(RunUntil([&] { return SouthMustBid(); }, 2000));
    // Before South's first bid in hand 1 the room normally says that no game is under way. In a
    // replay the real game is waiting behind it, so the answer has to be no.
    EXPECT_FALSE(room.IsGameOver());

    const size_t boxes = Headless().m_boxes.GetShown().size();
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    // The No is taken as staying: the call returns false after exactly one box, and the replay
    // goes on.
    EXPECT_FALSE(room.ConfirmLeaveGame());
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), boxes + 1);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().caption, GetString("SID_SHELL_LEAVING"));

    ASSERT_TRUE(RunUntil([] { return Display().GetEndReplayButton()->IsVisible(); }, 50));
    ClickButton(Display().GetEndReplayButton());
    EXPECT_FALSE(room.IsSaveBlocked());
    // Taken before any further frame runs, so that the restored state is compared and not one that
    // the flow has already moved on.
    State().Live().Write(now.data(), now.size());
    EXPECT_EQ(now, real);
    EXPECT_TRUE(standings->IsShown());
}

TEST_F(PitchRoomTest, ASaveInTheBiddingRestoresWithTheBidDialogAgain) {
    StartPitch(4);
    ASSERT_TRUE(RunUntil([&] { return SouthMustBid(); }));
    PitchRoom& room = Table()->GetRoom();
    // The save is made of two blocks: the live state at 0 and the state at the start of the hand
    // at 384, 768 bytes in all.
    ASSERT_EQ(room.GetSaveStateSize(), 768);
    std::vector<uint8_t> saved(768);
    room.SaveState(saved.data());
    std::vector<uint8_t> block(PITCH_STATE_BLOCK_SIZE);
    State().Live().Write(block.data(), block.size());
    EXPECT_EQ(0, std::memcmp(saved.data(), block.data(), block.size()));
    State().HandStart().Write(block.data(), block.size());
    EXPECT_EQ(0, std::memcmp(saved.data() + 384, block.data(), block.size()));
    EXPECT_TRUE(room.AcceptsSavedState(saved.data(), 768));
    // The length must match exactly; one byte less is turned down.
    EXPECT_FALSE(room.AcceptsSavedState(saved.data(), 767));

    ClickButton(Display().GetBidDialog()->GetBidButton(2));
    // Plays well past the saved point, so that the restore has a different trick, hand and dialog
    // to undo.
    ASSERT_TRUE(PlayUntil([] { return State().GetTrickNumber() >= 2; }));
    room.RestoreState(saved.data());
    // The restore itself closes or leaves closed the dialog. The flow then runs up to South's bid
    // by its own steps and opens it again.
    EXPECT_FALSE(Display().GetBidDialog()->IsShown());
    ASSERT_TRUE(RunUntil([&] { return SouthMustBid(); }, 600));
    std::vector<uint8_t> again(768);
    room.SaveState(again.data());
    // Going through the steps up to the dialog a second time leaves both blocks byte for byte as
    // they were saved.
    EXPECT_EQ(again, saved);
}

TEST_F(PitchRoomTest, OnlyTheWinningScoreNeedsARestartAndItsNoteComesOnlyInAGame) {
    StartPitch(0);
    ASSERT_TRUE(RunUntil([&] { return SouthMustBid(); }));
    PitchRoom& room = Table()->GetRoom();
    // Before South's first bid no game is under way.
    EXPECT_TRUE(room.IsGameOver());
    for (int entry = 0; entry < PITCH_OPTION_HELP_COUNT; entry++)
        EXPECT_FALSE(PitchSettingsHelpText::NeedsRestartNote(entry)) << entry;
    // A pass is enough to start the game: it is South's first bid, whatever its value.
    ClickButton(Display().GetBidDialog()->GetPassButton());
    EXPECT_FALSE(room.IsGameOver());
    room.OpenSettingsDialog(SETTINGS_TAB_SETTINGS, false);
    SettingsDialog* dialog = GetSettingsDialog();
    ASSERT_NE(dialog, nullptr);
    // Only the entries from 5 on carry the note once a game is running; those below apply at once.
    for (int entry = 0; entry < PITCH_OPTION_HELP_COUNT; entry++)
        EXPECT_EQ(PitchSettingsHelpText::NeedsRestartNote(entry), entry >= 5) << entry;
    // Card order and skill never ask for a new game, and apply at once; the winning score does.
    dialog->SetRadioSelection(1, 0);
    dialog->SetRadioSelection(2, 2);
    EXPECT_FALSE(room.SettingsNeedRestart(dialog, SETTINGS_ID_BASE));
    room.ApplySettings(dialog, SETTINGS_ID_BASE);
    EXPECT_TRUE(State().GetSortAscending());
    EXPECT_EQ(State().GetSkillLevel(), 3);
    // The winning score was not touched in the dialog, so applying the other two must leave it at
    // 11.
    EXPECT_EQ(State().GetWinningScore(), 11);
    dialog->SetRadioSelection(3, 2);
    // Asked before the change is applied, while the dialog and the running game still differ.
    // Choice 2 in this group is a score of 21.
    EXPECT_TRUE(room.SettingsNeedRestart(dialog, SETTINGS_ID_BASE));
    room.ApplySettings(dialog, SETTINGS_ID_BASE);
    EXPECT_EQ(State().GetWinningScore(), 21);
}

TEST_F(PitchRoomTest, GettingStartedTellsTheBiddingAndThePlayEachWhole) {
    StartPitch(0);
    Step(3);
    GettingStartedDialog dialog(false);
    // The room fills a dialog made by the test itself, so the texts can be measured without
    // opening it from the menu.
    Table()->GetRoom().BuildGettingStarted(&dialog);
    for (int n = 0; n < 2; ++n) {
        kivText* text = dialog.GetText(n);
        ASSERT_NE(text, nullptr) << n;
        // More than 40 characters means a real paragraph and not an empty or leftover short text;
        // the next check makes sure that none of it is cut off.
        EXPECT_GT(std::string(text->GetText()).size(), 40u) << n;
        EXPECT_TRUE(dravo_test::ShowsWhole(text)) << n;
    }
}

TEST_F(PitchRoomTest, StatisticsShowTheWinShareOnlyAfterAGame) {
    StartPitch(0);
    Player* human = m_shell->GetPlayer(0);
    PitchGameData data = Statistics();
    // Only the smudges change. The games played stay at 0, which is the case where no share of
    // wins can be worked out.
    data.m_nSmudgesBid = 2;
    data.m_nSmudgesMade = 1;
    // The data goes into the player's record and is saved before the dialog opens, so the dialog
    // finds the new numbers whichever of the two it reads.
    ASSERT_TRUE(data.Write(human->GetGameData(PITCH_GAME_NUMBER), PITCH_GAME_DATA_SIZE));
    ASSERT_TRUE(human->Save());
    Table()->GetRoom().OpenStatisticsDialog();
    StatisticsDialog* dialog = GetStatisticsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->GetText(2)->GetText(), "0");
    // The games won show as a bare 0 with no share beside it, because there are no games to divide
    // by.
    EXPECT_STREQ(dialog->GetText(4)->GetText(), "0");
    EXPECT_STREQ(dialog->GetText(6)->GetText(), "2");
    EXPECT_STREQ(dialog->GetText(8)->GetText(), "1");
}

TEST_F(PitchRoomTest, SlowSeededGamesWithTheComputerPlayerInEverySeatAtPaceZeroAndSix) {
    for (int pace : {6, 0}) {
        for (int seed = 1; seed <= 4; seed++) {
            SCOPED_TRACE("pace " + std::to_string(pace) + " seed " + std::to_string(seed));
            TearDown();
            SetUp();
            // Set before the game starts, so that the first deal already depends on it. The seeds
            // are 601 to 604 for pace 6 and 1 to 4 for pace 0, so no two rounds share one.
            m_app.GetRandom()->SetSeed(100 * pace + seed);
            // A goal of 7 instead of 11 keeps each game short.
            StartPitch(pace, 7);
            // The log may hold such entries from starting up, so the count is compared with this
            // value and not with 0.
            const int asserts = CountInLog("Assert: ");
            bool over = false;
            // Written out instead of using PlayUntil, because the end of the game has to be read
            // while the standings are open, before OK starts the next game. The bound turns a
            // stuck flow into a failure.
            for (int frame = 0; frame < 600000 && !over; frame++) {
                PitchStandingsDialog* standings = Display().GetStandings();
                if (standings->IsShown()) {
                    // True only at the standings of the last hand. After the others the loop
                    // clicks OK and plays on.
                    over = State().IsGameOver();
                    ClickButton(standings->GetOkButton());
                    continue;
                }
                if (SouthMustBid()) {
                    const int bid = Table()->GetAI().ChooseBid(PITCH_SOUTH, 3);
                    PitchBidDialog* dialog = Display().GetBidDialog();
                    ClickButton(bid == 0                  ? dialog->GetPassButton()
                                : bid == PITCH_BID_SMUDGE ? dialog->GetSmudgeButton()
                                                          : dialog->GetBidButton(bid));
                    continue;
                }
                if (SouthMustPlay()) {
                    PitchCardDisplay* card = SouthCard(Table()->GetAI().ChooseCard(PITCH_SOUTH, 3));
                    ASSERT_NE(card, nullptr);
                    ClickCard(card);
                    continue;
                }
                Step();
            }
            ASSERT_TRUE(over) << "no hang";
            // Each round starts from a new setup, so exactly the one finished game is counted.
            EXPECT_EQ(Statistics().m_nGamesPlayed, 1);
            EXPECT_EQ(CountInLog("Assert: "), asserts);
        }
    }
}

}  // namespace pitchroom_tests
