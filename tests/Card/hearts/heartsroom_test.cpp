// The Hearts room driven frame by frame with injected clicks on the headless platform: a whole
// game from the main menu against three computer players, the pass panel's OK, refused plays,
// drops that miss the table, pace 0 without motion, and a game saved and restored mid-trick.
#include "Card/hearts/heartsroom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Card/hearts/heartsstandingsdialog.h"
#include "kivlib/kivlistbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/platform/window.h"
#include "kivlib/stringlookup.h"
#include "shell/card/carddisplay.h"
#include "shell/cardsdialog.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/shelldialogs.h"
#include "tests/Card/hearts/heartsroomfixture.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/program/openhearts.h"

namespace heartsroom_tests {

using dravo_test::Headless;
using hearts_test::HeartsRoomTest;

// Each pass of the main loop asks what the game is waiting for, in a fixed order: a shown
// standings dialog, then South's pass, then South's play, and failing all three it runs one frame
// so that scripts and the computer players can move on. The one-time checks of the fan and the
// refused play ride along in the branches where their situation first comes up, and flags prove
// afterwards that they really ran.
TEST_F(HeartsRoomTest, AWholeGameFromTheMainMenuAgainstThreeComputers) {
    StartHearts(0);
    EXPECT_TRUE(m_shell->IsPlayerAI(1) && m_shell->IsPlayerAI(2) && m_shell->IsPlayerAI(3));
    EXPECT_TRUE(OpenHeartsRoom()->IsGameOver()) << "no game counts as under way before the first pass";
    // Pace 0: no card ever moves.
    bool moved = false;
    // The hook ORs into one flag, so a single motion seen in one frame is still known when the
    // flag is checked after the loop. Both the hand cards and the trick card of each seat are
    // watched.
    m_onFrame = [&] {
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
            HeartsPlayerDisplay* player = OpenHeartsDisplay()->GetPlayer(seat);
            for (int n = 0; n < HEARTS_HAND_SIZE; n++)
                moved |= player->GetHandCard(n)->GetMotion() != nullptr;
            moved |= player->GetTrickCard()->GetMotion() != nullptr;
        }
    };

    bool fanChecked = false, refusalChecked = false, gameOverShown = false;
    int passes = 0, plays = 0, hands = 0;
    // The guard turns a stalled game into a failed gameOverShown check instead of an endless loop.
    // Turns that click count against it as well as turns that step.
    for (int guard = 0; guard < 400000 && !gameOverShown; guard++) {
        HeartsStandingsDialog* standings = OpenHeartsDisplay()->GetStandings();
        // Each showing of the dialog counts as one finished hand. The click on OK has to close it
        // before the next turn of the loop, or the same hand would be counted twice.
        if (standings->IsShown()) {
            hands++;
            const std::string title = standings->GetTitleText()->GetText();
            // A result of 0 means the title starts with the game-over text. A title without it
            // gives npos, which also compares unequal, so an ordinary end of hand leaves the loop
            // running.
            gameOverShown = title.find(GetString("SID_GENERIC_GAMEOVER")) == 0;
            // The finished game must already be in the statistics while the final standings are
            // still up, before OK is clicked; after each earlier hand the count must still be 0.
            EXPECT_EQ(Statistics().m_nGamesPlayed, gameOverShown ? 1 : 0) << title;
            ClickButton(standings->GetOkButton());
            EXPECT_FALSE(standings->IsShown());
            continue;
        }
        if (SouthMustPass()) {
            // Checked at the first pass, before any card is chosen, because choosing takes cards
            // out of the hand and the thirteen positions would no longer be filled.
            if (!fanChecked) {
                // Thirteen cards fanned face up, twenty pixels apart.
                HeartsPlayerDisplay* south = OpenHeartsDisplay()->GetPlayer(HEARTS_SOUTH);
                for (int n = 0; n < HEARTS_HAND_SIZE; n++) {
                    EXPECT_TRUE(south->GetHandCard(n)->IsVisible());
                    EXPECT_NE(south->GetHandCard(n)->m_nCard, FACE_DOWN_CARD);
                    // The first card lies at 242 and the last, n = 12, at 242 + 240 = 482.
                    EXPECT_EQ(south->GetHandCard(n)->GetX(), 242 + 20 * n);
                }
                fanChecked = true;
            }
            PassThreeCards();
            passes++;
            continue;
        }
        if (SouthMustPlay()) {
            int reason = 0;
            // Reason stays 0 when the whole hand is legal. The refusal check then waits for a
            // later turn, since it needs both a refused card and a reason to look up the message
            // text.
            const CardCode illegal = FirstCard(false, &reason);
            if (!refusalChecked && illegal != EMPTY_CARD && reason != 0) {
                // Counting the boxes before the click shows that the refusal adds exactly one. The
                // count is a fatal assertion because the lines after it read the last box.
                const size_t shown = Headless().m_boxes.GetShown().size();
                ClickCard(SouthCard(illegal));
                ASSERT_EQ(Headless().m_boxes.GetShown().size(), shown + 1);
                EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString(GetIllegalReasonKey(reason)));
                EXPECT_EQ(Headless().m_boxes.GetShown().back().caption, GetString("SID_GENERIC_INVALIDPLAY"));
                // A refused play must leave no trace in the state: the hand still begins with a
                // card and South has nothing on the table. South is therefore still to move, and
                // the legal play below completes the same turn.
                EXPECT_TRUE(OpenHeartsState()->GetHand(HEARTS_SOUTH)[0] != EMPTY_CARD);
                EXPECT_EQ(OpenHeartsState()->GetPlayerCardPlayed(HEARTS_SOUTH), EMPTY_CARD);
                refusalChecked = true;
            }
            PlayLegalCard();
            plays++;
            continue;
        }
        // Nothing is asked of South here, so time has to pass: the deal, the computer players and
        // the end of a trick all progress by frames.
        Step();
    }
    EXPECT_TRUE(fanChecked);
    EXPECT_TRUE(refusalChecked);
    EXPECT_GT(passes, 0);
    EXPECT_GT(plays, 0);
    EXPECT_GT(hands, 1);
    EXPECT_FALSE(moved);
    // Reaching the guard limit ends the test here, because the checks below only make sense after
    // a completed game.
    ASSERT_TRUE(gameOverShown);
    ASSERT_EQ(Statistics().m_nGamesPlayed, 1);
    // The next game starts and deals; the statistics are not written again.
    ASSERT_TRUE(RunUntil([&] { return OpenHeartsState()->GetTrickNumber() == 1; }));
    EXPECT_EQ(Statistics().m_nGamesPlayed, 1);
}

// Scores are planted in the state instead of being earned by play, which lets one deal check all
// four plaques. The test then stays in the passing phase, where South is the seat being waited
// for, to watch the flashing.
TEST_F(HeartsRoomTest, ThePlaquesCarryTheScoresTheDealersTagAndTheActiveSeatsFlash) {
    StartHearts(3);
    ASSERT_TRUE(RunUntil([this] { return SouthMustPass(); }));
    const int dealer = OpenHeartsState()->GetDealer();
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        SCOPED_TRACE(seat);
        // The seats get 3, 13, 23 and 33. All four differ, so a plaque that showed another seat's
        // score would fail.
        OpenHeartsState()->Live().m_aPlayers[seat].m_nScore = 10 * seat + 3;
    }
    // The scores were written straight into the live state, past the normal flow of the game, so
    // the display is refreshed before the plaques are read.
    OpenHeartsDisplay()->Refresh();
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        SCOPED_TRACE(seat);
        Character* character = m_shell->GetPlayerCharacter(seat);
        ASSERT_NE(character, nullptr);
        Plaque* plaque = character->GetPlaque();
        ASSERT_NE(plaque, nullptr);
        EXPECT_TRUE(plaque->IsVisible());
        EXPECT_EQ(plaque->GetX(), character->GetX() - 8);
        EXPECT_EQ(plaque->GetY(), character->GetY() + 75);
        // The expected text is built from the game's own format string, so a change of wording in
        // the string table does not break the test.
        const std::string score = FormatText(GetString("SID_HEARTS_SCORE_FORMAT"), {10 * seat + 3});
        EXPECT_STREQ(plaque->GetNumberText()->GetText(), score.c_str());
        EXPECT_TRUE(plaque->GetNumberText()->IsVisible());
        EXPECT_EQ(plaque->GetTag(0) != nullptr, seat == dealer) << "only the dealer's plaque has the tag";
    }
    EXPECT_STREQ(m_shell->GetPlayerCharacter(0)->GetPlaque()->GetNameText()->GetText(), "Sam");

    // South must pass: its plaque changes picture every 500 ms, the others keep theirs.
    Plaque* south = m_shell->GetPlayerCharacter(HEARTS_SOUTH)->GetPlaque();
    Plaque* west = m_shell->GetPlayerCharacter(HEARTS_WEST)->GetPlaque();
    int changes = 0;
    int last = south->GetView();
    const uint64_t start = dravo_test::Headless().m_clock.Milliseconds();
    // Time comes from the headless clock, so the result does not depend on how fast the machine
    // runs. With a change every 500 ms, a window of 1200 ms holds three changes if the first falls
    // within 200 ms (at 150, 650 and 1150) and two if it comes later (at 300 and 800), hence the
    // bounds below.
    while (dravo_test::Headless().m_clock.Milliseconds() - start < 1200) {
        Step();
        if (south->GetView() != last) changes++;
        last = south->GetView();
        EXPECT_EQ(west->GetView(), 2300620);
    }
    EXPECT_GE(changes, 2);
    EXPECT_LE(changes, 3);
}

TEST_F(HeartsRoomTest, ACardDroppedPartlyOverTheTableGoesBackAndAFourthPassCardChangesNothing) {
    StartHearts(0);
    ASSERT_TRUE(RunUntil([&] { return SouthMustPass(); }));
    // The card is remembered by its code, not only by its display, because the checks after the
    // drop ask the state about the card itself.
    const CardCode first = OpenHeartsState()->GetHand(HEARTS_SOUTH)[0];
    HeartsCardDisplay* card = SouthCard(first);
    const int x = card->GetX(), y = card->GetY();
    // Dropped with its lower part outside the drop area (its bottom edge is at 445).
    const size_t shown = Headless().m_boxes.GetShown().size();
    // The card is gripped 5 right of and 40 below its corner, and the release point carries the
    // same offset, so the corner is dropped at (380, 400).
    Drag(x + 5, y + 40, 380 + 5, 400 + 40);
    Step();
    card = SouthCard(first);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetX(), x);
    EXPECT_EQ(card->GetY(), y);
    EXPECT_FALSE(OpenHeartsState()->IsPassCardSelected(HEARTS_SOUTH, first));
    // A drop that misses is not an illegal play: the card returns without a message box.
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), shown);

    // Three chosen; a fourth click plays the sound and changes nothing; a chosen one goes back.
    for (int i = 0; i < 3; i++) ClickCard(SouthCard(OpenHeartsState()->GetHand(HEARTS_SOUTH)[0]));
    Step();
    // Chosen cards leave the hand and the rest close up, so slot 0 now holds a card that has not
    // been chosen. The loop above relies on the same thing to pick three different cards.
    const CardCode fourth = OpenHeartsState()->GetHand(HEARTS_SOUTH)[0];
    ClickCard(SouthCard(fourth));
    Step();
    EXPECT_FALSE(OpenHeartsState()->IsPassCardSelected(HEARTS_SOUTH, fourth));
    // OK must stay enabled after the extra click; with three cards still chosen, the refused
    // fourth may not disturb the selection.
    EXPECT_TRUE(OpenHeartsDisplay()->GetPassDisplay()->GetOkButton()->IsEnabled());
    HeartsCardDisplay* onPanel = OpenHeartsDisplay()->GetPassDisplay()->GetCard(1);
    // Read before the click, because once the card has gone back this panel position no longer has
    // to show it.
    const CardCode back = onPanel->m_nCard;
    RightClick(onPanel->GetX() + 30, onPanel->GetY() + 40);
    Step();
    EXPECT_FALSE(OpenHeartsState()->IsPassCardSelected(HEARTS_SOUTH, back));
    // Two chosen cards are left, one short of a pass, so OK is disabled again.
    EXPECT_FALSE(OpenHeartsDisplay()->GetPassDisplay()->GetOkButton()->IsEnabled());
}

TEST_F(HeartsRoomTest, PlainLeftClicksChoosePassCardsTakeOneBackAndPlayALegalCard) {
    StartHearts(0);
    ASSERT_TRUE(RunUntil([&] { return SouthMustPass(); }));
    // Apart in time, so no two clicks make a double click.
    auto leftClickCard = [&](HeartsCardDisplay* card) {
        // A fatal assertion inside a lambda leaves only the lambda; the test body carries on and
        // reports its own checks after it.
        ASSERT_NE(card, nullptr);
        LeftClick(card->GetX() + 5, card->GetY() + 40);
        Step(40);
    };
    for (int chosen = 0; chosen < 3; chosen++) {
        const CardCode card = OpenHeartsState()->GetHand(HEARTS_SOUTH)[0];
        leftClickCard(SouthCard(card));
        EXPECT_TRUE(OpenHeartsState()->IsPassCardSelected(HEARTS_SOUTH, card)) << chosen;
    }
    kivButton* ok = OpenHeartsDisplay()->GetPassDisplay()->GetOkButton();
    EXPECT_TRUE(ok->IsEnabled());
    // A chosen card on the panel goes back with a click, and comes again with one from the hand.
    HeartsCardDisplay* onPanel = OpenHeartsDisplay()->GetPassDisplay()->GetCard(0);
    const CardCode back = onPanel->m_nCard;
    LeftClick(onPanel->GetX() + 30, onPanel->GetY() + 40);
    Step(40);
    EXPECT_FALSE(OpenHeartsState()->IsPassCardSelected(HEARTS_SOUTH, back));
    // The card is back in the hand, so it can be found there by its code. Choosing it again
    // restores the three cards that OK needs.
    leftClickCard(SouthCard(back));
    EXPECT_TRUE(OpenHeartsState()->IsPassCardSelected(HEARTS_SOUTH, back));
    ClickButton(ok);

    ASSERT_TRUE(RunUntil([&] { return SouthMustPlay(); }));
    const CardCode legal = FirstCard(true);
    ASSERT_NE(legal, EMPTY_CARD);
    leftClickCard(SouthCard(legal));
    // The card counts as played once it is found in none of the thirteen slots. Emptied slots hold
    // EMPTY_CARD, which cannot match, as legal was checked against it above.
    EXPECT_TRUE(RunUntil([&] {
        const CardCode* hand = OpenHeartsState()->GetHand(HEARTS_SOUTH);
        return std::find(hand, hand + HEARTS_HAND_SIZE, legal) == hand + HEARTS_HAND_SIZE;
    }));
}

TEST_F(HeartsRoomTest, TheCardFaceDesignChosenInTheCardsDialogShowsOnTheTable) {
    StartHearts(0);
    ASSERT_TRUE(RunUntil([&] { return SouthMustPass(); }));
    const CardCode first = OpenHeartsState()->GetHand(HEARTS_SOUTH)[0];
    OpenHeartsRoom()->OpenCardsDialog();
    // The cast gives null both when no such dialog exists and when it has another type, and the
    // assertion below stops the test in either case.
    auto* dialog = dynamic_cast<CardsDialog*>(GetShellDialog(SHELL_DIALOG_CARDS));
    ASSERT_NE(dialog, nullptr);
    kivListBox* fronts = dialog->GetListBox(CD_LIST_FRONTS);
    ASSERT_NE(fronts, nullptr);
    // The row is searched by its text so that the order of the list does not matter; -1 survives
    // the loop when the design is missing.
    int halloween = -1;
    for (int i = 0; i < fronts->GetNumItems(); i++)
        if (GetString("SID_CARD_HALLOWEEN") == std::string(fronts->GetItemText(i))) halloween = i;
    ASSERT_GE(halloween, 0);
    fronts->SetSelection(halloween, true);
    // The preview picture is taken while the dialog is still open, after the selection and before
    // OK.
    const int preview = dialog->GetView(CD_PREVIEW_FRONT)->GetView();
    dialog->OnButtonClicked(CD_BUTTON_OK);
    Step(5);
    // South's cards (variant 0) show the very picture the preview showed.
    EXPECT_EQ(preview, kStandardCardFrontPicture + GetCardFrontDesignOffset(2));
    EXPECT_EQ(SouthCard(first)->GetView(), preview);
}

// The round trip has three parts: save in the middle of a trick, play on until the state has
// clearly changed, then restore and compare. Finishing the trick afterwards shows that the
// restored position can also be played, not just read back.
TEST_F(HeartsRoomTest, AGameSavedMidTrickResumesTheSameStepWithTheSameBytes) {
    StartHearts(3);
    // Moving cards: the deal's flying card stays still at this pace, the plays fly.
    bool flew = false;
    // Only the first hand display of the three computer seats is watched; South's cards are left
    // out. The flag gathers over all frames up to the check below.
    m_onFrame = [&] {
        for (int seat = 1; seat < HEARTS_NUM_PLAYERS; seat++)
            flew |= OpenHeartsDisplay()->GetPlayer(seat)->GetHandCard(0)->GetMotion() != nullptr;
    };
    // Play until a trick is half on the table and the room is between steps.
    auto midTrick = [&] {
        // One or two of the four cards lie on the table, from the second trick on, so the position
        // holds an unfinished trick as well as some history. An active script would mean the room
        // is still between two steps.
        const HeartsState& s = *OpenHeartsState();
        int onTable = 0;
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
            onTable += s.GetPlayerCardPlayed(seat) != EMPTY_CARD;
        return s.GetTrickNumber() >= 2 && onTable >= 1 && onTable <= 2 &&
               !OpenHeartsRoom()->HasActiveScript();
    };
    for (int guard = 0; guard < 100000 && !midTrick(); guard++) {
        if (SouthMustPass())
            PassThreeCards();
        else if (SouthMustPlay())
            PlayLegalCard();
        else
            Step();
    }
    ASSERT_TRUE(midTrick());
    EXPECT_TRUE(flew);
    EXPECT_FALSE(OpenHeartsRoom()->IsGameOver());
    // SaveState receives a bare pointer without a length, so a different size must stop the test
    // before the 792-byte buffers are written.
    ASSERT_EQ(OpenHeartsRoom()->GetSaveStateSize(), 792);
    std::vector<uint8_t> saved(792);
    OpenHeartsRoom()->SaveState(saved.data());
    // A restore asks first: the rules take this position, not a damaged or short one.
    EXPECT_TRUE(OpenHeartsRoom()->AcceptsSavedState(saved.data(), 792));
    const std::vector<uint8_t> damaged(792, 0xFF);
    EXPECT_FALSE(OpenHeartsRoom()->AcceptsSavedState(damaged.data(), 792));
    // One byte short is enough for a refusal, even though the bytes themselves are valid.
    EXPECT_FALSE(OpenHeartsRoom()->AcceptsSavedState(saved.data(), 791));
    const int player = OpenHeartsState()->GetCurrentPlayer();
    const int trick = OpenHeartsState()->GetTrickNumber();

    // The game goes on, then the saved one comes back exactly.
    for (int guard = 0; guard < 3000 && OpenHeartsState()->GetTrickNumber() == trick; guard++) {
        if (SouthMustPlay())
            PlayLegalCard();
        else
            Step();
    }
    // Without real progress since the save, the comparison after the restore would prove nothing.
    ASSERT_NE(OpenHeartsState()->GetTrickNumber(), trick);
    OpenHeartsRoom()->RestoreState(saved.data());
    std::vector<uint8_t> again(792);
    OpenHeartsRoom()->SaveState(again.data());
    // Saving again and comparing all the bytes also covers fields that have no getter in this
    // test.
    EXPECT_EQ(again, saved);
    EXPECT_EQ(OpenHeartsState()->GetCurrentPlayer(), player);
    EXPECT_EQ(OpenHeartsState()->GetTrickNumber(), trick);
    // The flow resumes from the restored step: the trick is finished.
    for (int guard = 0; guard < 3000 && OpenHeartsState()->GetTrickNumber() == trick; guard++) {
        if (SouthMustPlay())
            PlayLegalCard();
        else
            Step();
    }
    EXPECT_EQ(OpenHeartsState()->GetTrickNumber(), trick + 1);
}

}  // namespace heartsroom_tests
