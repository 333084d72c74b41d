// The Cribbage room on the headless platform with the built archives, started from the shell and
// played by injected clicks and drags: the crib tray, the pegging by click and by drop, the
// refusal and the Go button, the muggins and quick-count dialogs, saving and restoring in the
// play, the settings page's answers, the descriptor, and whole games to the standings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Card/cardshell.h"
#include "Card/cribbage/cribbageai.h"
#include "Card/cribbage/cribbageboard.h"
#include "Card/cribbage/cribbagedialogs.h"
#include "Card/cribbage/cribbagedisplay.h"
#include "Card/cribbage/cribbagegame.h"
#include "Card/cribbage/cribbagegamedata.h"
#include "Card/cribbage/cribbageroom.h"
#include "Card/cribbage/cribbageroominterface.h"
#include "Card/cribbage/cribbagescripts.h"
#include "Card/cribbage/cribbagesettingspage.h"
#include "Card/cribbage/cribbagestate.h"
#include "Card/cribbage/cribbagetable.h"
#include "Card/demoroom.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivlistbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardpictures.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/gamesaver.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"
#include "tests/Card/support/hintrecorder.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/shell/savedialogstandin.h"

namespace cribbageroom_tests {

using dravo_test::Headless;

// What StartCribbage writes into the human's stored game data before the room opens. The defaults
// are a one-human game at skill 2 with every variant off. The tests name the fields in braces, so
// a new field must respect the declaration order those initializers rely on.
struct Options {
    int pace = 0;
    int skill = 2;
    bool muggins = false;
    bool quick = false;
    bool match = false;
    // Stored as a uint8_t. A value of 1 makes seat 1 the dealer of the first hand, as the pegging
    // test checks.
    int firstDealer = 0;
    bool twoHumans = false;
};

// Drives the room as a player would. Predicates such as MustDiscard and MustPlay tell when a seat
// has to act, the input helpers click, drag and type, and ActForHumans joins the two, so a test
// can move the game on with "if (!ActForHumans()) Step();" until it meets the state it wants.
class CribbageRoomTest : public dravo_test::CardGameTest {
protected:
    static constexpr int kClickGapFrames = 40;

    CardShell* CreateShell(CardGameList games) override {
        // The settings are written before the shell is constructed, so they are already in place
        // for anything the shell reads while it starts.
        WriteSettings("LogSoundNumbers=1\n");
        return new CardShell(games);
    }

    // Signs in seat 0, stores the options, goes to the game and waits for its table. Seeds are set
    // before this call by the tests that need repeatable deals, because the first hand follows
    // from it without further input.
    void StartCribbage(const Options& options) {
        Player* human = dravo_test::SignInTestHuman(*m_shell, "Sam", "user0.log");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(options.pace);
        CribbageGameData data;
        // The record is read, changed and written back, so fields that Options does not cover keep
        // their values. This has to happen before GoToGame, since the room finds its options in
        // the player's data.
        data.Read(human->GetGameData(CRIBBAGE_GAME_NUMBER), CRIBBAGE_GAME_DATA_SIZE);
        data.m_nSkillLevel = options.skill;
        data.m_bMuggins = options.muggins ? 1 : 0;
        data.m_bQuickCount = options.quick ? 1 : 0;
        data.m_bSevenGameMatch = options.match ? 1 : 0;
        data.m_nFirstDealer = static_cast<uint8_t>(options.firstDealer);
        data.Write(human->GetGameData(CRIBBAGE_GAME_NUMBER), CRIBBAGE_GAME_DATA_SIZE);
        // The second human is not signed in but set up directly in seat 1, with a name and a file
        // name of its own. snprintf with the size of each array cuts a long name and still ends it
        // with a zero.
        if (options.twoHumans) {
            Player* second = m_shell->GetPlayer(1);
            second->Initialize(1, PLAYER_HUMAN);
            std::snprintf(second->m_settings.m_szName, sizeof(second->m_settings.m_szName), "%s", "Kim");
            std::snprintf(second->m_szFileName, sizeof(second->m_szFileName), "%s", "user1.log");
        }
        ASSERT_TRUE(m_shell->GoToGame(CRIBBAGE_GAME_NUMBER, options.twoHumans ? 2 : -1, false));
        // GoToGame does not leave the table open at once, so frames are run until the lookup finds
        // it. Table() dereferences that lookup, so m_room can be taken only afterwards.
        ASSERT_TRUE(RunUntil([] { return FindOpenCribbageTable() != nullptr; }));
        m_room = &Table().GetRoom();
    }

    static CribbageTable& Table() { return *FindOpenCribbageTable(); }
    CribbageState& State() { return Table().GetState(); }
    CribbageDisplay& Display() { return Table().GetDisplay(); }
    // A script counts as busy while it is active and also while its timer is set, since the next
    // step is then still to come. The room may have no script at all, hence the null test before
    // the timer is read.
    bool Busy() {
        return m_room->HasActiveScript() || (m_room->GetScript() && m_room->GetScript()->GetTimer() != 0);
    }

    // The human at `seat` chooses his crib cards: the tray is up and nothing moves.
    bool MustDiscard(int seat = 0) {
        // The stage alone is not enough, because it is shared by both seats. Testing for cards
        // already picked keeps ActForHumans from choosing a second time for a seat that has handed
        // its pair in while the other has not.
        return State().GetStage() == CRIBBAGE_STAGE_DISCARD && State().Player(seat).m_bChoosingCrib &&
               !State().GetPickedCribCards(seat) && !Busy() && Display().GetTray()->IsVisible();
    }
    // True both when the seat may play a card and when it can only say go. The two are told apart
    // afterwards with FirstPlayable, which gives EMPTY_CARD in the second case.
    bool MustPlay(int seat = 0) {
        return State().GetStage() == CRIBBAGE_STAGE_PLAY && State().GetCurrentPlayer() == seat && !Busy() &&
               Display().GetGoButton()->IsVisible() &&
               (State().Player(seat).m_bChoosingPlay || Display().GetGoButton()->IsEnabled());
    }
    CribbageCardDisplay* HandCard(int seat, CardCode card) {
        return Display().GetPlayer(seat)->FindCard(card);
    }
    // Clicks apart in time: two at one place in quick succession make a double click.
    void ClickCard(CribbageCardDisplay* card) {
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->IsVisible());
        // The wait comes before the position is read, so the click goes to where the card lies
        // after those frames and not to where it lay before.
        Step(kClickGapFrames);
        Click(card->GetX() + 8, card->GetY() + 40);
    }
    // Presses the card, drags it by steps to (x, y) and lets go there.
    void DragCard(CribbageCardDisplay* card, int x, int y) {
        ASSERT_NE(card, nullptr);
        // The starting point is fixed before the button goes down, because the card's own position
        // can change while it is dragged.
        const int fromX = card->GetX() + 8, fromY = card->GetY() + 40;
        // The pointer is moved onto the card before the press, as a real mouse would be, and a
        // frame is run so the press is handled before the first drag move.
        Send(plat::WindowMessage::MouseMove, fromX, fromY, false);
        Send(plat::WindowMessage::MouseDown, fromX, fromY, false);
        Step();
        // Five even steps, multiplied before dividing so little is lost to whole numbers. From 100
        // to 330 the pointer passes 146, 192, 238, 284 and 330; the fifth step is exactly the
        // target, where the button is then released.
        for (int k = 1; k <= 5; k++) {
            Send(plat::WindowMessage::MouseMove, fromX + (x - fromX) * k / 5, fromY + (y - fromY) * k / 5,
                 false);
            Step();
        }
        Send(plat::WindowMessage::MouseUp, x, y, false);
        Step();
    }
    // Types text into the dialog's entry, as the keyboard does.
    void Type(const char* text) {
        // Each character is queued as its own message and they are all delivered by one pump. No
        // window is named, so a test clicks the entry first to give it the keyboard.
        for (const char* c = text; *c; c++) {
            plat::WindowMessage message;
            message.kind = plat::WindowMessage::Char;
            message.key = *c;
            Headless().m_display.QueueMessage(message);
        }
        Headless().m_display.PumpEvents(nullptr);
        Step();
    }
    CardCode FirstPlayable(int seat) {
        // Empty slots are skipped and do not end the search, so the position of the gaps in the
        // hand does not matter. EMPTY_CARD as the result means that the seat has to say go.
        const CardCode* hand = State().GetHand(seat);
        for (int i = 0; i < CRIBBAGE_DEAL_SIZE; i++)
            if (hand[i] != EMPTY_CARD && State().CanPlayCard(hand[i])) return hand[i];
        return EMPTY_CARD;
    }
    // One step of a human's part, taken by clicks; false when there was nothing to do.
    bool ActForHumans() {
        // Open dialogs are answered before any card is touched, and each call does at most one
        // thing and then returns true. Callers run a frame only on false and look at the new state
        // before the next call.
        CribbageDisplay& display = Display();
        if (CribbageHandScoreDialog* dialog = display.GetHandScoreDialog()) {
            ClickButton(dialog->GetOkButton());
            return true;
        }
        if (CribbageMugginsScoreDialog* dialog = display.GetMugginsDialog()) {
            // In the crib stage the dealer is counting the crib, and otherwise the current player
            // counts its own hand. The right number is claimed, so muggins gives the opponent
            // nothing.
            const int points = State().GetCurrentPlayer() == State().GetDealer() &&
                                       State().GetStage() == CRIBBAGE_STAGE_COUNTCRIB
                                   ? State().CountCrib()
                                   : State().CountHandOf(State().GetCurrentPlayer());
            dialog->GetEntry()->SetText(std::to_string(points).c_str());
            ClickButton(dialog->GetOkButton());
            return true;
        }
        if (CribbageQuickMugginsScoreDialog* dialog = display.GetQuickMugginsDialog()) {
            // Enters m_nQuickEntry whatever the hand is worth, so this path does not claim the
            // true count as the one above does. The default of 0 makes for slower scoring and a
            // longer game.
            dialog->GetEntry()->SetText(std::to_string(m_nQuickEntry).c_str());
            ClickButton(dialog->GetOkButton());
            return true;
        }
        if (CribbageQuickCountsDialog* dialog = display.GetQuickCountsDialog()) {
            ClickButton(dialog->GetOkButton());
            return true;
        }
        for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
            // The computer's seat is passed over, since the room chooses and plays for it.
            if (!m_shell->IsPlayerHuman(seat)) continue;
            if (MustDiscard(seat)) {
                int index1 = -1, index2 = -1;
                CribbageAI::ChooseCribCards(State().GetHand(seat), State().GetDealer() == seat, 2, &index1,
                                            &index2);
                // Both cards are remembered by code before the first click. That click takes a
                // card out of the hand, after which index2 could point at a different one.
                const CardCode a = State().GetHand(seat)[index1], b = State().GetHand(seat)[index2];
                ClickCard(HandCard(seat, a));
                ClickCard(HandCard(seat, b));
                ClickButton(display.GetTray()->GetOkButton());
                return true;
            }
            if (MustPlay(seat)) {
                const CardCode card = FirstPlayable(seat);
                if (card == EMPTY_CARD)
                    ClickButton(display.GetGoButton());
                else
                    ClickCard(HandCard(seat, card));
                return true;
            }
        }
        return false;
    }
    // Plays on until the standings show; false when they never do.
    bool PlayToStandings(int frames = 400000) {
        // The limit counts passes of the loop, not frames: a pass that clicks a card runs at least
        // the 40 frames of the click gap. The standings are looked for first, so nothing more is
        // clicked once they show.
        for (int frame = 0; frame < frames; frame++) {
            if (Display().GetStandings()->IsShown()) return true;
            if (!ActForHumans()) Step();
        }
        return false;
    }
    // Waits for seat 0 only and clicks nothing on the way. It serves where that seat can reach its
    // discard without another human having to act first.
    bool RunToDiscard() {
        return RunUntil([this] { return MustDiscard(); }, 60000);
    }

    CribbageRoom* m_room = nullptr;
    int m_nQuickEntry = 0;
};

TEST_F(CribbageRoomTest, TrayTakesTwoCardsAndGivesThemBack) {
    m_app.GetRandom()->SetSeed(11);
    StartCribbage({});
    ASSERT_TRUE(RunToDiscard());
    CribbageTrayDisplay* tray = Display().GetTray();
    // This pointer looks into the live state, so it shows each later change to the hand, while the
    // array below is a copy from before the first click.
    const CardCode* hand = State().GetHand(0);
    CardCode sorted[CRIBBAGE_HAND_SLOTS];
    std::memcpy(sorted, hand, sizeof(sorted));
    EXPECT_FALSE(tray->GetOkButton()->IsEnabled());

    // The codes are taken by value here, because the slots they come from are refilled or emptied
    // as cards move to the tray and back.
    const CardCode first = hand[0], second = hand[3], third = hand[5];
    ClickCard(HandCard(0, first));
    EXPECT_FALSE(tray->GetOkButton()->IsEnabled()) << "one card in the tray";
    ClickCard(HandCard(0, second));
    EXPECT_TRUE(tray->GetOkButton()->IsEnabled());
    // Six cards were dealt and two are in the tray. The same number after the third click shows
    // that the full tray took nothing.
    EXPECT_EQ(State().CountHandCards(0), 4);
    ClickCard(HandCard(0, third));
    EXPECT_EQ(State().CountHandCards(0), 4) << "a third click does nothing";
    EXPECT_FALSE(HasCard(State().gameState.m_aCribSelection, 2, third));

    // A tray card clicked goes back to its place in the sorted hand.
    CribbageCardDisplay* slot = tray->FindCard(first);
    ClickCard(slot);
    EXPECT_FALSE(tray->GetOkButton()->IsEnabled());
    // The card came from slot 0 of the sorted hand, so it must return to slot 0 even though
    // another card is still in the tray.
    EXPECT_EQ(hand[0], first);
    // Dragged into the tray and out again.
    DragCard(HandCard(0, first), 330, 260);
    EXPECT_TRUE(HasCard(State().gameState.m_aCribSelection, 2, first));
    DragCard(tray->FindCard(first), 100, 440);
    EXPECT_FALSE(HasCard(State().gameState.m_aCribSelection, 2, first));
    // One card is still in the tray and is passed over, so this looks for the cards first held in
    // slots 0, 1, 2 and 4.
    for (int i = 0; i < 5; i++) {
        if (sorted[i] != second) {
            EXPECT_TRUE(HasCard(hand, CRIBBAGE_DEAL_SIZE, sorted[i]));
        }
    }
    // A card dropped away from the tray snaps back into the hand.
    DragCard(HandCard(0, first), 120, 120);
    EXPECT_TRUE(HasCard(hand, CRIBBAGE_DEAL_SIZE, first));

    // The other card has stayed in the tray since the second click, so one more click completes
    // the pair and enables OK.
    ClickCard(HandCard(0, first));
    ClickButton(tray->GetOkButton());
    // The crib takes two cards from each seat, so its fourth slot is filled only when both
    // discards have arrived.
    ASSERT_TRUE(RunUntil([this] { return State().gameState.m_aCrib[3] != EMPTY_CARD && !Busy(); }, 60000));
    EXPECT_TRUE(HasCard(State().gameState.m_aCrib, CRIBBAGE_CRIB_SLOTS, first));
    EXPECT_TRUE(HasCard(State().gameState.m_aCrib, CRIBBAGE_CRIB_SLOTS, second));
    EXPECT_FALSE(tray->IsVisible());
}

TEST_F(CribbageRoomTest, PeggingByClickAndDropWithRefusalAndGo) {
    m_app.GetRandom()->SetSeed(23);
    StartCribbage({.firstDealer = 1});
    EXPECT_EQ(State().GetDealer(), 1) << "North deals first as the options say";
    bool clicked = false, dropped = false, refused = false, went = false;
    // The loop ends as soon as each of the four events has been seen. They depend on how the cards
    // fall, so it plays on through as many turns and hands as it needs, up to its limit.
    for (int frame = 0; frame < 200000 && !(clicked && dropped && refused && went); frame++) {
        // During the counting the dialogs only need their OK, so that part is left to ActForHumans
        // and the checks below see nothing but the human's turns to peg.
        if (State().GetStage() >= CRIBBAGE_STAGE_COUNTNONDEALER && !Display().GetStandings()->IsShown()) {
            if (!ActForHumans()) Step();
            continue;
        }
        if (!MustPlay()) {
            if (!ActForHumans()) Step();
            continue;
        }
        const CardCode card = FirstPlayable(0);
        if (card == EMPTY_CARD) {
            EXPECT_TRUE(Display().GetGoButton()->IsEnabled());
            ClickButton(Display().GetGoButton());
            went = true;
            continue;
        }
        EXPECT_FALSE(Display().GetGoButton()->IsEnabled()) << "Go waits while a card can be played";
        // A card that would pass 31 is refused with a message.
        const CardCode* hand = State().GetHand(0);
        // Reached only when some other card can be played, so the refusal concerns this card alone
        // and not the turn. It is tried once; afterwards the flag ends the loop at its first test.
        for (int i = 0; i < CRIBBAGE_DEAL_SIZE && !refused; i++) {
            if (hand[i] == EMPTY_CARD || State().CanPlayCard(hand[i])) continue;
            // The headless platform keeps a list of the message boxes shown. Its length before the
            // click is noted, so exactly one new box proves the refusal and the last entry is the
            // one to read.
            const size_t boxes = Headless().m_boxes.GetShown().size();
            const CardCode refusedCard = hand[i];
            ClickCard(HandCard(0, refusedCard));
            ASSERT_EQ(Headless().m_boxes.GetShown().size(), boxes + 1);
            EXPECT_EQ(Headless().m_boxes.GetShown().back().caption, GetString("SID_CRIBBAGE_ILLEGALPLAY"));
            EXPECT_TRUE(HasCard(hand, CRIBBAGE_DEAL_SIZE, refusedCard));
            refused = true;
        }
        const int played = State().CountPlayedCards();
        // The first playable card is dropped on the middle of seat 0's play area and later ones
        // are clicked, so both ways of playing go through the same check below.
        if (!dropped) {
            const CribbageRect area = CribbageTrickDisplay::GetPlayArea(0);
            DragCard(HandCard(0, card), (area.left + area.right) / 2, area.top + 10);
            dropped = true;
        } else {
            ClickCard(HandCard(0, card));
            clicked = true;
        }
        // The end of the play is accepted as well as a larger count, so that the wait does not
        // hang if the card just played was the last one.
        ASSERT_TRUE(
            RunUntil([&] { return State().CountPlayedCards() > played || State().IsPlayOver(); }, 20000));
        EXPECT_TRUE(HasCard(State().gameState.m_aPlayed, CRIBBAGE_PLAY_CARDS, card));
    }
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(went);
}

TEST_F(CribbageRoomTest, MugginsEntryRefusesLettersAndAThirdDigit) {
    m_app.GetRandom()->SetSeed(5);
    StartCribbage({.muggins = true});
    ASSERT_TRUE(RunUntil(
        [this] {
            // The dialog is looked for before ActForHumans is called, which would otherwise fill
            // it in and close it before the test could use it.
            if (Display().GetMugginsDialog()) return true;
            if (!ActForHumans()) Step();
            return false;
        },
        200000));
    CribbageMugginsScoreDialog* dialog = Display().GetMugginsDialog();
    const int before = State().GetScore(0) + State().GetScore(1);
    ClickButton(dialog->GetOkButton());
    EXPECT_EQ(Display().GetMugginsDialog(), dialog) << "OK on an empty entry does nothing";
    EXPECT_EQ(State().GetScore(0) + State().GetScore(1), before);
    kivEditBox* entry = dialog->GetEntry();
    // The entry's position is relative to its dialog, so both are added to get a point on the
    // screen. The click gives the entry the keyboard before Type sends its characters.
    Click(dialog->GetLeft() + entry->GetX() + 5, dialog->GetTop() + entry->GetY() + 5);
    // Of the five characters only the two digits are taken: the letters and the minus sign are
    // dropped one by one, which leaves 12 and not an empty or negative entry.
    Type("a-1x2");
    EXPECT_STREQ(dialog->GetEntry()->GetText(), "12");
    Type("3");
    EXPECT_STREQ(dialog->GetEntry()->GetText(), "12") << "two digits at most";
}

TEST_F(CribbageRoomTest, SavedInThePlayRestoresTheSameRecord) {
    m_app.GetRandom()->SetSeed(31);
    StartCribbage({});
    // On to the human's turn after a go has restarted the count.
    ASSERT_TRUE(RunUntil(
        [this] {
            bool shaded = false;
            for (uint8_t shown : State().gameState.m_aShadeShown) shaded |= shown != 0;
            if (shaded && MustPlay()) return true;
            // From the counting on the predicate clicks nothing. If the seed is changed, the new
            // one has to bring a shaded card and then the human's turn while the cards are still
            // being played.
            if (State().GetStage() >= CRIBBAGE_STAGE_COUNTNONDEALER) return false;
            if (!ActForHumans()) Step();
            return false;
        },
        300000));
    // SaveState is given a buffer without a length, so the size of the record is fixed here and
    // both buffers below are made to match. A change to the record has to change all three numbers
    // together.
    ASSERT_EQ(m_room->GetSaveStateSize(), 884);
    std::vector<uint8_t> saved(884);
    m_room->SaveState(saved.data());
    const int seat = State().GetCurrentPlayer();
    const CardCode played = FirstPlayable(0);
    ASSERT_NE(played, EMPTY_CARD);
    ClickCard(HandCard(0, played));
    // The game is moved past the saved point first, so that the restore has something to undo: the
    // card is on the table and the turn has passed on or the play has ended.
    ASSERT_TRUE(RunUntil([this] { return State().GetCurrentPlayer() != 0 || State().IsPlayOver(); }, 20000));

    m_room->RestoreState(saved.data());
    // Each seat's rear peg moves next, as the stored holes say.
    for (int s = 0; s < CRIBBAGE_NUM_PLAYERS; s++)
        EXPECT_EQ(Display().GetBoard()->GetNextPeg(s),
                  cribbage_board::RearPeg(State().Player(s).m_aPegHoles));
    // Saved again before any frame runs, so the bytes can be compared one for one with nothing
    // having moved in between.
    std::vector<uint8_t> again(884);
    m_room->SaveState(again.data());
    EXPECT_EQ(saved, again);
    Step();
    EXPECT_EQ(State().GetCurrentPlayer(), seat);
    // The shades are displays, not part of the record, so each must have been shown or hidden
    // again from the restored flags.
    for (int i = 0; i < CRIBBAGE_PLAY_CARDS; i++)
        EXPECT_EQ(Display().GetTrick()->GetShade(i)->IsVisible(), State().gameState.m_aShadeShown[i] != 0);
    // The restored game must also go on: the human gets the turn back and still holds the card
    // that was played after the save.
    ASSERT_TRUE(RunUntil([this] { return MustPlay(); }, 20000));
    EXPECT_TRUE(HasCard(State().GetHand(0), CRIBBAGE_DEAL_SIZE, played));
}

TEST_F(CribbageRoomTest, LeavingBeforeTheFirstCutAsksNothing) {
    m_app.GetRandom()->SetSeed(3);
    StartCribbage({});
    ASSERT_TRUE(RunToDiscard());
    const size_t boxes = Headless().m_boxes.GetShown().size();
    // Before the first cut the game counts as over, so the question on leaving is skipped and the
    // number of boxes stays the same. The settings test relies on the opposite once the play has
    // begun.
    EXPECT_TRUE(m_room->IsGameOver());
    EXPECT_TRUE(m_room->ConfirmLeaveGame());
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), boxes);
}

TEST_F(CribbageRoomTest, RewardValueFollowsTheSkill) {
    StartCribbage({.skill = 3});
    RoomInterface* descriptor = m_shell->GetRoomInterface(CRIBBAGE_GAME_NUMBER);
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(descriptor->GetRewardValue(44), 187);
    // The descriptor was fetched before this change, yet it must give the new price: for reward 44
    // it drops from 187 at skill 3 to 112 at skill 1. So it has to look up the skill at each call
    // and not keep it.
    CribbageGameData data = State().ReadGameData();
    data.m_nSkillLevel = 1;
    State().WriteGameData(data);
    EXPECT_EQ(descriptor->GetRewardValue(44), 112);
    EXPECT_EQ(descriptor->GetRewardValue(43), 175);
    EXPECT_EQ(descriptor->GetRewardValue(1), 0);
    EXPECT_EQ(descriptor->GetRewardTriggerCount(), 19);
    EXPECT_TRUE(m_room->SupportsSaving());
}

TEST_F(CribbageRoomTest, TwoHumansEachChooseBehindTheNameBox) {
    m_app.GetRandom()->SetSeed(8);
    StartCribbage({.twoHumans = true});
    ASSERT_TRUE(m_shell->IsPlayerHuman(1));
    const size_t boxes = Headless().m_boxes.GetShown().size();
    // Either seat may be asked first, so the test waits for both and works out the order from the
    // one that is ready.
    ASSERT_TRUE(RunUntil([this] { return MustDiscard(0) || MustDiscard(1); }, 60000));
    const int first = MustDiscard(0) ? 0 : 1;
    EXPECT_GT(Headless().m_boxes.GetShown().size(), boxes) << "the chooser is named first";
    EXPECT_TRUE(State().Player(first).m_bHandFaceUp);
    EXPECT_FALSE(State().Player(1 - first).m_bHandFaceUp) << "the other hand stays hidden";
    // This discards for the first seat. Only then may the other hand be turned up, and the first
    // must be face down again so that neither player sees the other's cards.
    ActForHumans();
    ASSERT_TRUE(RunUntil([&] { return MustDiscard(1 - first); }, 60000));
    EXPECT_TRUE(State().Player(1 - first).m_bHandFaceUp);
    EXPECT_FALSE(State().Player(first).m_bHandFaceUp);
}

TEST_F(CribbageRoomTest, SettingsSwapTheSeatsAndAskForANewGameOnlyWhereTheGameChanges) {
    m_app.GetRandom()->SetSeed(17);
    StartCribbage({});
    ASSERT_TRUE(RunUntil(
        [this] {
            if (State().GetStage() >= CRIBBAGE_STAGE_PLAY) return true;
            if (!ActForHumans()) Step();
            return false;
        },
        60000));
    // A game has to be under way for the restart question to mean anything, and before the first
    // cut it still counts as over.
    ASSERT_FALSE(m_room->IsGameOver());
    struct Case {
        int option;  // 0: a seat's list on the players tab
        int value;   // a radio item, a board, a list item, or 1 to check a box
        int control;
        bool restarts;
    };
    // Each case changes one thing from the starting settings. Choosing the other seat's colour or
    // track is a change to the game, but the last case gives seat 1 track 1, which it already has,
    // so nothing has to restart.
    const Case cases[] = {
        {CRIBBAGE_OPTION_SORTING, 2, 0, false},
        {CRIBBAGE_OPTION_SKILL, 2, 0, false},
        {CRIBBAGE_OPTION_QUICKCOUNT, 1, 0, false},
        {CRIBBAGE_OPTION_BOARD, 3, 0, false},
        {CRIBBAGE_OPTION_FIRSTDEALER, 1, 0, true},
        {CRIBBAGE_OPTION_MUGGINS, 1, 0, true},
        {CRIBBAGE_OPTION_MATCH, 1, 0, true},
        {0, CRIBBAGE_ITEM_COLOR1, CRIBBAGE_SEAT_COLOR_LIST, true},
        {0, CRIBBAGE_ITEM_TRACK1, CRIBBAGE_SEAT_TRACK_LIST, true},
        {0, CRIBBAGE_ITEM_COLOR0, CRIBBAGE_SEAT_COLOR_LIST + 1, true},
        {0, CRIBBAGE_ITEM_TRACK1, CRIBBAGE_SEAT_TRACK_LIST + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("option " + std::to_string(c.option) + " control " + std::to_string(c.control));
        m_room->OpenSettingsDialog(c.option == 0 ? SETTINGS_TAB_PLAYERS : SETTINGS_TAB_SETTINGS, false);
        SettingsDialog* dialog = GetSettingsDialog();
        ASSERT_NE(dialog, nullptr);
        if (c.option == 0) {
            kivDropListButton* list = dialog->GetDropListButton(c.control);
            ASSERT_NE(list, nullptr);
            list->OnMenuItemChosen(c.value, true);
        } else if (c.option == CRIBBAGE_OPTION_BOARD) {
            kivListBox* list = dialog->GetListBox(SettingsDialog::GetControlId(CRIBBAGE_OPTION_BOARD, -1));
            ASSERT_NE(list, nullptr);
            list->SetSelection(c.value, true);
        } else if (c.option == CRIBBAGE_OPTION_QUICKCOUNT || c.option == CRIBBAGE_OPTION_MUGGINS ||
                   c.option == CRIBBAGE_OPTION_MATCH) {
            dialog->CheckCheckBox(c.option);
        } else {
            dialog->SetRadioSelection(c.option, c.value);
        }
        // Asked while the dialog is open, because the answer is read from its controls. The dialog
        // is then closed without ApplySettings, so no case carries over into the next.
        EXPECT_EQ(m_room->SettingsNeedRestart(dialog, SETTINGS_ID_BASE), c.restarts);
        m_room->CloseSettingsDialog();
    }
    // On the players tab South takes North's colour and track: the two swap, and the colours are
    // named for the board chosen on the settings tab.
    m_room->OpenSettingsDialog(SETTINGS_TAB_PLAYERS, false);
    SettingsDialog* dialog = GetSettingsDialog();
    ASSERT_NE(dialog, nullptr);
    kivDropListButton* lists[4];
    for (int i = 0; i < 4; i++) {
        // Four consecutive control numbers: the colour lists of seats 0 and 1, then their track
        // lists. The indexes used below depend on the two groups following each other directly.
        lists[i] = dialog->GetDropListButton(CRIBBAGE_SEAT_COLOR_LIST + i);
        ASSERT_NE(lists[i], nullptr) << i;
        EXPECT_TRUE(lists[i]->IsVisible()) << i;
    }
    EXPECT_EQ(lists[0]->GetSelectedItem(), CRIBBAGE_ITEM_COLOR0);
    EXPECT_EQ(lists[1]->GetSelectedItem(), CRIBBAGE_ITEM_COLOR1);
    EXPECT_EQ(lists[2]->GetSelectedItem(), CRIBBAGE_ITEM_TRACK0);
    EXPECT_EQ(lists[3]->GetSelectedItem(), CRIBBAGE_ITEM_TRACK1);
    EXPECT_STREQ(dialog->GetText(CRIBBAGE_SEAT_COLOR_LABEL)->GetText(),
                 GetString("SID_GENERIC_PIECECOLOR_COLON"));
    EXPECT_STREQ(dialog->GetText(CRIBBAGE_SEAT_TRACK_LABEL + 1)->GetText(),
                 GetString("SID_CRIBBAGE_TRACK_COLON"));
    lists[0]->OnMenuItemChosen(CRIBBAGE_ITEM_COLOR1, true);
    lists[2]->OnMenuItemChosen(CRIBBAGE_ITEM_TRACK1, true);
    EXPECT_EQ(lists[1]->GetSelectedItem(), CRIBBAGE_ITEM_COLOR0) << "North takes South's old colour";
    EXPECT_EQ(lists[3]->GetSelectedItem(), CRIBBAGE_ITEM_TRACK0) << "and its old track";
    kivListBox* boards = dialog->GetListBox(SettingsDialog::GetControlId(CRIBBAGE_OPTION_BOARD, -1));
    ASSERT_NE(boards, nullptr);
    ASSERT_EQ(boards->GetNumItems(), 5);
    EXPECT_TRUE(boards->IsItemSelected(0));
    // The board list can be reached from the players tab too. Choosing a row must update both what
    // the dialog reports and the room's pending edits, while the state itself stays as it was
    // until ApplySettings.
    boards->SelectRow(boards->GetRow(2));
    EXPECT_EQ(CribbageSelectedBoard(dialog), 2);
    EXPECT_EQ(m_room->GetEdits().boardStyle, 2);
    // The colour names belong to the board style, so the lists are relabelled when the tab is
    // entered. Seat 0 now holds colour 1 and therefore shows the second colour of board 2, and
    // seat 1 shows the first.
    m_room->OnPlayersTabSelected();
    EXPECT_STREQ(lists[0]->GetLabel()->GetText(), GetString(cribbage_board::SecondColourKey(2)));
    EXPECT_STREQ(lists[1]->GetLabel()->GetText(), GetString(cribbage_board::FirstColourKey(2)));
    // The help over the lists.
    kivEvent move;
    move.m_nType = 3;
    for (int i = 0; i < 4; i++) {
        move.m_nX = lists[i]->GetX() + 10;
        move.m_nY = lists[i]->GetY() + 8;
        kivText text;
        m_room->ShowPlayersPageHelp(move, &text);
        EXPECT_STREQ(text.GetText(), GetString(i < 2 ? "SID_CRIBBAGE_SETCOLOR" : "SID_CRIBBAGE_SETTRACK"))
            << i;
    }
    // The changes reach the state only here, and while the dialog is still open to be read.
    m_room->ApplySettings(dialog, SETTINGS_ID_BASE);
    m_room->CloseSettingsDialog();
    EXPECT_EQ(State().Player(0).m_nPegColor, 1);
    EXPECT_EQ(State().Player(1).m_nPegColor, 0);
    EXPECT_EQ(State().Player(0).m_nTrack, 1);
    EXPECT_EQ(State().Player(1).m_nTrack, 0);
    EXPECT_EQ(State().gameState.m_nBoardStyle, 2);
    EXPECT_EQ(Display().GetBoard()->GetView(), 3102037);
    // The first argument is the seat. In board style 2 colour 1 is drawn with 3102014 and colour 0
    // with 3102015, so after the swap seat 0's peg has the lower number.
    EXPECT_EQ(Display().GetBoard()->GetPeg(0, 1)->GetView(), 3102014);
    EXPECT_EQ(Display().GetBoard()->GetPeg(1, 0)->GetView(), 3102015);
    // A seat without a player has no lists.
    m_room->OpenSettingsDialog(SETTINGS_TAB_PLAYERS, false);
    // The earlier dialog was closed, so its pointer must not be used again and the new one is
    // fetched. It has to open with the applied board selected.
    dialog = GetSettingsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetListBox(SettingsDialog::GetControlId(CRIBBAGE_OPTION_BOARD, -1))->GetNumItems(), 5);
    EXPECT_TRUE(
        dialog->GetListBox(SettingsDialog::GetControlId(CRIBBAGE_OPTION_BOARD, -1))->IsItemSelected(2));
    // Clearing the seat takes effect on the page when the page is updated. Seat 1's lists and
    // label must then be gone, while those of seat 0 stay.
    dialog->ClearSeat(1);
    dialog->UpdatePlayersPage();
    EXPECT_EQ(dialog->GetDropListButton(CRIBBAGE_SEAT_COLOR_LIST + 1), nullptr);
    EXPECT_EQ(dialog->GetDropListButton(CRIBBAGE_SEAT_TRACK_LIST + 1), nullptr);
    EXPECT_EQ(dialog->GetText(CRIBBAGE_SEAT_TRACK_LABEL + 1), nullptr);
    EXPECT_NE(dialog->GetDropListButton(CRIBBAGE_SEAT_COLOR_LIST), nullptr);
    m_room->CloseSettingsDialog();
}

// The table hints, written down by a room that records them: the hover answers, the message of
// the moment, the pointers and the expert's move shown, and nothing while no human acts; asking
// changes nothing a game goes on from.
TEST_F(CribbageRoomTest, HintsPointAtWhatTheHumanMayDoAndShowTheExpertsMove) {
    using Recording = card_test::HintRecordingRoom<CribbageRoom>;
    // The recording descriptor has to be in place before the game is entered, since it decides
    // which class of room is made. The cast below fails if the usual room was opened instead.
    m_shell->SetRoomInterface(CRIBBAGE_GAME_NUMBER,
                              new card_test::HintRecordingDescriptor<CribbageRoomInterface, CribbageRoom>);
    m_app.GetRandom()->SetSeed(5);
    StartCribbage({});
    auto* recorder = dynamic_cast<Recording*>(m_room);
    ASSERT_NE(recorder, nullptr);
    ASSERT_TRUE(RunToDiscard());
    // Takes out what was recorded on the way here, so that the counts below cover only the
    // requests made by the test.
    recorder->TakeCalls();
    CribbageDisplay& display = Display();
    EXPECT_EQ(m_room->GetHintId(), 1000373);
    EXPECT_EQ(m_room->GetHoverHint(display.GetPlayer(0)->GetCard(0), 0, 0), 1000508);
    EXPECT_EQ(m_room->GetHoverHint(display.GetPlayer(1)->GetCard(0), 0, 0), 0) << "the computer's cards";
    EXPECT_EQ(m_room->GetHoverHint(display.GetTray(), 0, 0), 1000370);
    EXPECT_EQ(m_room->GetHoverHint(display.GetTray()->GetOkButton(), 0, 0), 1000371);
    EXPECT_EQ(m_room->GetHoverHint(nullptr, 0, 0), 0);
    m_room->ShowHint();
    std::vector<card_test::HintCall> calls = recorder->TakeCalls();
    ASSERT_EQ(card_test::CallsOfKind(calls, CARD_HINT_POINTER).size(), 1u);
    EXPECT_EQ(card_test::CallsOfKind(calls, CARD_HINT_POINTER)[0].value, kHintPlacePointer);
    EXPECT_EQ(card_test::Messages(calls), std::vector<int>{1000373});
    // The demonstration clicks a card of the expert's pair, twice over, and then OK.
    CardCode six[CRIBBAGE_DEAL_SIZE];
    // The choice comes back as indexes, which mean something only for the order of the cards
    // given. A sorted copy is used, so the hand in the state is left alone.
    std::copy(State().GetHand(0), State().GetHand(0) + CRIBBAGE_DEAL_SIZE, six);
    std::sort(six, six + CRIBBAGE_DEAL_SIZE);
    int larger = -1, smaller = -1;
    // Skill 3 is passed although the game runs at skill 2: the demonstration shows the expert's
    // pair whatever the computer's level is.
    CribbageAI::ChooseCribCards(six, State().GetDealer() == 0, 3, &larger, &smaller);
    // The card at the smaller index comes first, which is the order in which the demonstration is
    // expected to show them.
    const CardCode pair[2] = {six[smaller], six[larger]};
    // The second round runs with one card already in the tray. The hint must still name the other
    // card of the same pair, so it has to be worked out from all six cards and not from the five
    // left in the hand.
    for (int n = 0; n < 2; n++) {
        m_room->ShowHintPointer();
        calls = recorder->TakeCalls();
        EXPECT_EQ(card_test::Messages(calls), std::vector<int>{1000377});
        const std::vector<card_test::HintCall> moves = card_test::CallsOfKind(calls, CARD_HINT_MOVE);
        ASSERT_EQ(moves.size(), 1u);
        CribbageCardDisplay* shown = HandCard(0, pair[n]);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(moves[0].x, shown->GetX() + 8);
        EXPECT_EQ(moves[0].y, shown->GetY() + 10);
        EXPECT_EQ(card_test::CallsOfKind(calls, CARD_HINT_PRESS).size(), 1u);
        EXPECT_EQ(card_test::CallsOfKind(calls, CARD_HINT_RELEASE).size(), 1u);
        ClickCard(shown);
    }
    // With both cards in the tray the message changes, and the demonstration moves on from the
    // cards to the OK button.
    EXPECT_EQ(m_room->GetHintId(), 1000374);
    m_room->ShowHintPointer();
    calls = recorder->TakeCalls();
    kivButton* ok = display.GetTray()->GetOkButton();
    ASSERT_EQ(card_test::CallsOfKind(calls, CARD_HINT_MOVE).size(), 1u);
    EXPECT_EQ(card_test::CallsOfKind(calls, CARD_HINT_MOVE)[0].x, ok->GetX() + 8);
    ClickButton(ok);
    // In the play: a pointer at each card that fits, or at Go; nothing while the computer plays.
    bool sawPlay = false, sawGo = false, sawQuiet = false;
    for (int frame = 0; frame < 200000 && !(sawPlay && sawGo && sawQuiet); frame++) {
        if (State().GetStage() == CRIBBAGE_STAGE_PLAY && MustPlay()) {
            // Counted here independently of the room. With three cards that fit there must be
            // three pointers and the message for playing; with none, a single pointer at Go and
            // the other message.
            int fits = 0;
            for (int i = 0; i < CRIBBAGE_DEAL_SIZE; i++)
                if (State().GetHand(0)[i] != EMPTY_CARD && State().CanPlayCard(State().GetHand(0)[i])) fits++;
            recorder->TakeCalls();
            // The bytes are taken before the two requests and compared after them, which covers
            // the whole saved record and not just the fields a hint might touch.
            const std::vector<uint8_t> saved = card_test::SavedBytes(*m_room);
            m_room->ShowHint();
            m_room->ShowHintPointer();
            EXPECT_EQ(card_test::SavedBytes(*m_room), saved) << "asking changes nothing";
            calls = recorder->TakeCalls();
            const std::vector<int> messages = card_test::Messages(calls);
            ASSERT_EQ(messages.size(), 2u);
            EXPECT_EQ(messages[0], fits > 0 ? 1000375 : 1000376);
            EXPECT_EQ(messages[1], 1000378);
            const std::vector<card_test::HintCall> pointers =
                card_test::CallsOfKind(calls, CARD_HINT_POINTER);
            EXPECT_EQ(pointers.size(), static_cast<size_t>(fits > 0 ? fits : 1));
            if (fits == 0) {
                EXPECT_EQ(pointers[0].value, kHintPlacePointer);
                EXPECT_EQ(m_room->GetHoverHint(display.GetGoButton(), 0, 0), 1000372);
            }
            (fits > 0 ? sawPlay : sawGo) = true;
        } else if (State().GetStage() == CRIBBAGE_STAGE_PLAY && !m_room->HasActiveScript() &&
                   State().GetCurrentPlayer() == 1) {
            // On the computer's turn there is no message of the moment, and neither request may
            // record a single call.
            recorder->TakeCalls();
            EXPECT_EQ(m_room->GetHintId(), 0);
            m_room->ShowHint();
            m_room->ShowHintPointer();
            EXPECT_TRUE(recorder->TakeCalls().empty());
            sawQuiet = true;
        }
        // The game moves on only after the checks, because a click would change the turn they are
        // about.
        if (!ActForHumans()) Step();
    }
    EXPECT_TRUE(sawPlay);
    EXPECT_TRUE(sawGo);
    EXPECT_TRUE(sawQuiet);
}

TEST_F(CribbageRoomTest, ANewProfileShowsNoGamesAndNoMatchShare) {
    StartCribbage({});
    ASSERT_TRUE(m_shell->GetPlayer(0)->Save());
    m_room->OpenStatisticsDialog();
    StatisticsDialog* dialog = GetStatisticsDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->ShowGame(CRIBBAGE_GAME_NUMBER);
    ASSERT_NE(dialog->GetText(2), nullptr);
    ASSERT_NE(dialog->GetText(4), nullptr);
    EXPECT_STREQ(dialog->GetText(2)->GetText(), "0");
    EXPECT_STREQ(dialog->GetText(4)->GetText(), "0") << "games won without a share";
    // The row may be missing altogether or be there without text; both count as not shown.
    kivText* share = dialog->GetText(14);
    EXPECT_TRUE(share == nullptr || std::string(share->GetText()).empty()) << "no matches, no row 6";
}

TEST_F(CribbageRoomTest, HandScoreAndQuickCountDialogsLayTheirLinesOut) {
    m_app.GetRandom()->SetSeed(2);
    StartCribbage({});
    ASSERT_TRUE(RunToDiscard());
    // A 29 hand: eight fifteens, four of a kind and his nobs.
    CribbageCountParts& parts = State().gameState.m_count;
    parts = CribbageCountParts();
    parts.m_nFifteenPoints = 16;
    parts.m_nPairPoints = 12;
    parts.m_nNobsPoints = 1;
    Display().OpenHandScoreDialog(false);
    CribbageHandScoreDialog* score = Display().GetHandScoreDialog();
    ASSERT_NE(score, nullptr);
    // Sixteen points of fifteens take eight lines of 2, the four of a kind one and nobs one, which
    // makes ten. From eight lines on the dialog has its largest size, 2.
    EXPECT_EQ(score->GetLineCount(), 10);
    EXPECT_EQ(score->GetSize(), 2);
    EXPECT_EQ(score->GetTop(), 124);
    // The last line carries the running total, 16 + 12 + 1.
    EXPECT_NE(std::string(score->GetLine(9)->GetText()).find("29"), std::string::npos);
    Display().CloseHandScoreDialog();

    // Two counts made, the crib not: its row stays empty; a negative count shows 0.
    CribbageQuickInfo& q = State().gameState.quickInfo;
    q.finalScoreCount = 2;
    // Rows follow the order in which the counts were made, not the seats: seat 1 was first here
    // and so fills row 0.
    q.finalScoreSeats[0] = 1;
    q.finalScores[0] = -3;
    q.finalScoreSeats[1] = 0;
    q.finalScores[1] = 12;
    Display().OpenQuickCountsDialog();
    CribbageQuickCountsDialog* counts = Display().GetQuickCountsDialog();
    ASSERT_NE(counts, nullptr);
    EXPECT_STREQ(counts->GetPoints(0)->GetText(), "0");
    EXPECT_STREQ(counts->GetPoints(1)->GetText(), "12");
    EXPECT_STREQ(counts->GetName(2)->GetText(), "");
    EXPECT_STREQ(counts->GetPoints(2)->GetText(), "");
    Display().CloseQuickCountsDialog();
    // The invented counts are cleared, so that they do not stay behind in the live state.
    q = CribbageQuickInfo();
}

// The board's left edge as drawn: the crib's cards and every counting dialog end 4 pixels before
// it, whichever seat deals and however long the count.
TEST_F(CribbageRoomTest, TheCribAndTheCountingDialogsLieLeftOfTheBoard) {
    m_app.GetRandom()->SetSeed(2);
    StartCribbage({});
    ASSERT_TRUE(RunToDiscard());
    CribbageBoardDisplay& board = *Display().GetBoard();
    // The picture does not start at the view's own position, so its offset is added to get the
    // edge the player sees.
    const int boardLeft = board.GetX() + board.GetCelOffsetX();
    ASSERT_GT(boardLeft, 500);
    constexpr int kGap = 4;
    const int dealt = State().GetDealer();
    for (int dealer = 0; dealer < CRIBBAGE_NUM_PLAYERS; dealer++) {
        // The crib lies in a different place for each dealer, so the dealer is set by hand for
        // both positions and the real one is put back after the loop.
        State().gameState.m_nDealer = dealer;
        // Four cards: the last slot stays empty in every position.
        for (int i = 0; i < 4; i++)
            EXPECT_LE(Display().GetCrib()->GetCardPosition(i).x + kCardWidth, boardLeft - kGap)
                << "dealer " << dealer << " crib card " << i;
    }
    State().gameState.m_nDealer = dealt;
    const auto right = [](const kivPlane& dialog) { return dialog.GetLeft() + dialog.GetWidth(); };
    CribbageCountParts& parts = State().gameState.m_count;
    // Each value gives another dialog size: with a line each for the pairs and nobs they make 3, 6
    // and 10 lines, so sizes 0, 1 and 2. The right edge must stay where it is for all three.
    for (int fifteens : {2, 8, 16}) {
        parts = CribbageCountParts();
        parts.m_nFifteenPoints = fifteens;
        parts.m_nPairPoints = 12;
        parts.m_nNobsPoints = 1;
        Display().OpenHandScoreDialog(false);
        ASSERT_NE(Display().GetHandScoreDialog(), nullptr);
        EXPECT_EQ(right(*Display().GetHandScoreDialog()), boardLeft - kGap) << fifteens;
        Display().CloseHandScoreDialog();
    }
    parts = CribbageCountParts();
    Display().OpenMugginsDialog(8, false);
    ASSERT_NE(Display().GetMugginsDialog(), nullptr);
    EXPECT_EQ(right(*Display().GetMugginsDialog()), boardLeft - kGap);
    Display().CloseMugginsDialog();
    Display().OpenQuickMugginsDialog(1, 8, false);
    ASSERT_NE(Display().GetQuickMugginsDialog(), nullptr);
    EXPECT_EQ(right(*Display().GetQuickMugginsDialog()), boardLeft - kGap);
    Display().CloseQuickMugginsDialog();
    Display().OpenQuickCountsDialog();
    ASSERT_NE(Display().GetQuickCountsDialog(), nullptr);
    EXPECT_EQ(right(*Display().GetQuickCountsDialog()), boardLeft - kGap);
    Display().CloseQuickCountsDialog();
}

// The peg points bubble of one, two or three lines stands clear of both rows of played cards
// (four each at most), of the pack and of the Go button, on the scoring seat's side.
TEST_F(CribbageRoomTest, ThePegPointsLieClearOfThePlayedCards) {
    m_app.GetRandom()->SetSeed(2);
    StartCribbage({});
    ASSERT_TRUE(RunToDiscard());
    // Plays both the discard and the first turns as needed until seat 0 may peg, so that the table
    // is laid out as it is during the play.
    for (int frame = 0; frame < 60000 && !MustPlay(); frame++)
        if (!ActForHumans()) Step();
    ASSERT_TRUE(MustPlay());
    struct Box {
        int left, top, right, bottom;
    };
    // The area as drawn, cel offset included, so that the comparison is between what the player
    // sees and not between view positions.
    const auto boxOf = [](kivView& view) {
        const int left = view.GetX() + view.GetCelOffsetX(), top = view.GetY() + view.GetCelOffsetY();
        return Box{left, top, left + view.GetWidth(), top + view.GetHeight()};
    };
    // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at
    // 100 and another starting at 100 are apart.
    const auto overlaps = [](const Box& a, const Box& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    CribbageTrickDisplay& trick = *Display().GetTrick();
    Box rows[CRIBBAGE_NUM_PLAYERS];
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
        const CribbagePoint first = trick.GetNextSlot(seat);
        // Cards in a row step 20 pixels to the right, so a fourth card starts 60 after the first
        // and the row ends one card width later.
        rows[seat] = {first.x, first.y, first.x + 3 * 20 + kCardWidth, first.y + kCardHeight};
    }
    ASSERT_LT(rows[1].top, rows[0].top) << "north's row lies above south's";
    const Box pack = boxOf(*Display().GetStock()), go = boxOf(*Display().GetGoButton());
    CribbagePegParts& peg = State().gameState.m_peg;
    // The points and the current player are overwritten below to force each bubble, so both are
    // kept here and put back at the end.
    const CribbagePegParts kept = peg;
    const int current = State().GetCurrentPlayer();
    // The bubble gives one line to each part that is not zero, so these three entries make one,
    // two and three lines, as the loop checks with n + 1.
    const CribbagePegParts lines[] = {{.m_nPegPairs = 2},
                                      {.m_nPegFifteen = 2, .m_nPegPairs = 2},
                                      {.m_nPegFifteen = 2, .m_nPegRun = 3, .m_nPegLastCard = 1}};
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++)
        for (int n = 0; n < 3; n++) {
            peg = lines[n];
            // The bubble goes to the side of the current player, so setting the seat here is what
            // moves it.
            State().gameState.m_nCurrentPlayer = seat;
            Display().ShowPegPoints(false, false, -1);
            CribbagePegPointsDisplay& bubble = *Display().GetPegPoints();
            ASSERT_TRUE(bubble.IsVisible());
            ASSERT_EQ(bubble.GetLineCount(), n + 1);
            const Box at = boxOf(bubble);
            ASSERT_GT(at.right, at.left);
            for (const Box& row : rows)
                EXPECT_FALSE(overlaps(at, row)) << "seat " << seat << ", lines " << n + 1;
            EXPECT_FALSE(overlaps(at, pack)) << "seat " << seat << ", lines " << n + 1;
            EXPECT_FALSE(overlaps(at, go)) << "seat " << seat << ", lines " << n + 1;
            // Beside the scorer's own row: north's above the middle of the table, south's below.
            EXPECT_EQ(at.bottom <= (rows[1].bottom + rows[0].top) / 2, seat == 1) << "lines " << n + 1;
        }
    peg = kept;
    State().gameState.m_nCurrentPlayer = current;
    Display().HidePegPoints();
}

// Each plaque's tag shows its seat's peg colour, after a game restored through the shell as
// before: the restore seats new characters.
TEST_F(CribbageRoomTest, ThePegTagsUnderThePlaquesComeBackWithARestoredGame) {
    m_app.GetRandom()->SetSeed(5);
    StartCribbage({});
    ASSERT_TRUE(RunToDiscard());
    // Looks the character and plaque up again at each call, since a restore replaces them and kept
    // pointers would be out of date. The tag may be in any slot, and a seat without a character or
    // plaque counts as untagged.
    const auto tagged = [this](int seat) {
        Character* character = m_shell->GetPlayerCharacter(seat);
        Plaque* plaque = character ? character->GetPlaque() : nullptr;
        if (!plaque) return false;
        const int view =
            cribbage_board::TagView(State().gameState.m_nBoardStyle, State().Player(seat).m_nPegColor);
        for (int slot = 0; slot < kPlaqueTagSlots; slot++)
            if (PlaqueTag* tag = plaque->GetTag(slot); tag && tag->GetView() == view) return true;
        return false;
    };
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) ASSERT_TRUE(tagged(seat)) << seat;

    dravo_test::SaveDialogStandIn source("Crib");
    // The saver asks this object for what the save dialog would supply, so it must be set before
    // the file name is sought and the game written.
    GetGameSaver()->SetSource(&source);
    ASSERT_TRUE(m_shell->GetPlayer(0)->Save());
    ASSERT_TRUE(GetGameSaver()->FindFreeFileName(source.m_path));
    ASSERT_TRUE(GetGameSaver()->Write(false));
    EXPECT_TRUE(GetGameSaver()->RestoreSelected());
    // The source is a local object, so the saver is made to let go of it before the test ends.
    GetGameSaver()->SetSource(nullptr);
    Step(5);
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) EXPECT_TRUE(tagged(seat)) << seat;
    // And they stay.
    Step(120);
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) EXPECT_TRUE(tagged(seat)) << seat;
}

// The demonstration's Cribbage step: both seats play by themselves and the counts close alone.
TEST_F(CribbageRoomTest, TheDemonstrationPlaysWithoutAnyone) {
    SignIn("Sam", "user3.log");
    DemoRoomInterface descriptor;
    ASSERT_TRUE(descriptor.HandleMenuCommand(DEMO_MENU_COMMAND, 100029));
    // Straight to the step before Cribbage.
    ASSERT_TRUE(RunUntil([&] { return GetDemoState().step == 0; }, 20000));
    GetDemoState().step = 4;
    ASSERT_TRUE(RunUntil([] { return FindOpenCribbageTable() != nullptr; }, 20000));
    bool trayShown = false;
    // Runs on each frame and keeps the flag once it is set, so a tray shown for a single frame is
    // noticed. It refers to a local variable, so it is taken off again as soon as the run ends.
    m_onFrame = [&] {
        if (CribbageTable* table = FindOpenCribbageTable())
            trayShown |= table->GetDisplay().GetTray()->IsVisible();
    };
    const bool counted = RunUntil(
        [] {
            CribbageTable* table = FindOpenCribbageTable();
            // Hands are numbered on, so reaching the second proves that the first was discarded,
            // pegged and counted without any click.
            return table && table->GetState().gameState.m_nHandNumber >= 2;
        },
        2000);
    m_onFrame = nullptr;
    EXPECT_TRUE(counted) << "a whole hand played and counted";
    EXPECT_FALSE(trayShown);
    StopDemo();
    // The demonstration's state is shared beyond this test, so it is set back to its defaults
    // after the stop.
    GetDemoState() = DemoState();
}

TEST_F(CribbageRoomTest, SlowSeededGamesThroughTheRoomReachTheStandings) {
    // Covers each skill with muggins, quick counts, both together and a match, at two different
    // paces, because each variant sends the counting through other dialogs.
    const Options cases[] = {
        {.pace = 0, .skill = 1},
        {.pace = 6, .skill = 2, .muggins = true},
        {.pace = 0, .skill = 3, .quick = true},
        {.pace = 0, .skill = 2, .muggins = true, .quick = true, .match = true},
        {.pace = 6, .skill = 3, .quick = true, .firstDealer = 2},
    };
    int n = 0;
    for (const Options& options : cases) {
        SCOPED_TRACE("case " + std::to_string(n));
        // Each case gets a fresh shell and profile, so no score, option or statistic is carried
        // over. The old m_room is no longer valid after this, until StartCribbage sets it again.
        TearDown();
        SetUp();
        // The seeds run from 1000 to 1004, so the cases deal different cards and a failing one can
        // be repeated.
        m_app.GetRandom()->SetSeed(1000 + n++);
        StartCribbage(options);
        // The number logged so far is the base, so only asserts raised while the game is played
        // make the comparison below fail.
        const int asserts = CountInLog("Assert: ");
        ASSERT_TRUE(PlayToStandings(2000000));
        EXPECT_TRUE(State().IsGameWon());
        EXPECT_EQ(CountInLog("Assert: "), asserts);
        // The standings' OK deals the next game.
        ClickButton(Display().GetStandings()->GetOkButton());
        // The won game has to give way to a new one, which shows that the standings do not leave
        // the room stuck.
        ASSERT_TRUE(RunUntil([this] { return !State().IsGameWon(); }, 20000));
    }
}

}  // namespace cribbageroom_tests
