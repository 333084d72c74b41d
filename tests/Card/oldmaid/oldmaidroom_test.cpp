// The Old Maid room driven with injected clicks: choosing and laying pairs, taking a card from
// the previous seat, refused clicks, the tutorial switch, the layout of a short hand and of the
// loser's troll, what the animations show and say, the troll change, saving and restoring, the
// settings page and the descriptor's answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Card/oldmaid/oldmaidanimations.h"
#include "Card/oldmaid/oldmaidpictures.h"
#include "Card/oldmaid/oldmaidroominterface.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "tests/Card/oldmaid/oldmaidroomfixture.h"

namespace oldmaidroom_tests {

using oldmaid_test::Animal;
using oldmaid_test::OldMaidRoomTest;

// Ranks as the cards carry them, counted from 1 in the order of the names below. They also pick an
// animal's sound, as in OLDMAID_SOUND_ANIMAL + kDog.
constexpr int kCat = 1, kCow = 2, kDog = 3, kDuck = 4, kGoat = 5, kPig = 8;
// Indexed by rank - 1, so the order must match the ranks: rank 8 reads entry 7, the pig.
const char* const kNames[] = {"Cat",   "Cow",   "Dog", "Duck",    "Goat",
                              "Horse", "Mouse", "Pig", "Rooster", "Sheep"};

// The settings lines of a debugging deal: South's cards as given, the rest of the deck dealt
// round the other seats; the seat after the dealer moves first.
std::string PresetDeal(const std::vector<std::string>& south, int dealer) {
    // The deck is forty animals, four of each rank, and one troll. Leaving out the ten cards
    // StartWithSouthPair gives South makes thirty, and the troll added last makes thirty-one.
    std::vector<std::string> rest;
    for (int rank = 1; rank <= 10; rank++)
        for (int suit = 1; suit <= 4; suit++) {
            const std::string token = kNames[rank - 1] + std::to_string(suit);
            if (std::find(south.begin(), south.end(), token) == south.end()) rest.push_back(token);
        }
    rest.push_back("Troll1");
    std::string hands[4];
    for (const std::string& token : south) hands[0] += token + " ";
    // Deals to seats 1, 2 and 3 in turn. With thirty-one cards West gets eleven and the others ten
    // each; the troll has index 30, and 30 % 3 is 0, so it goes to West.
    for (size_t i = 0; i < rest.size(); i++) hands[1 + i % 3] += rest[i] + " ";
    // In seat order, because the loop below uses one index for the key and the hand.
    const char* const keys[] = {"OldMaidSouthHand", "OldMaidWestHand", "OldMaidNorthHand", "OldMaidEastHand"};
    std::string lines = "LogSoundNumbers=1\n";
    for (int seat = 0; seat < 4; seat++) {
        // Drops the blank after the last card. Each hand must hold at least one card, as pop_back
        // on an empty string is undefined.
        hands[seat].pop_back();
        lines += std::string(keys[seat]) + "=" + hands[seat] + "\n";
    }
    return lines + "OldMaidDealer=" + std::to_string(dealer) + "\n";
}

// Plays the real room through clicks and frames. Most tests start a game, let it run to South's
// first pick, and then replace the whole table with SetUpPickingTurn to reach a rare position
// quickly. Tests about animations hang a lambda on m_onFrame that looks at the running script
// frame by frame and keeps what it saw in local flags.
class OldMaidTableTest : public OldMaidRoomTest {
protected:
    // South first, with a pair of cats and no other pair.
    void StartWithSouthPair(bool tutorial, int pace = 0) {
        // With East as dealer South moves first, and the ten cards hold one pair, the cats. Once
        // they are laid South has nothing left to do in this round.
        WriteSettings(PresetDeal(
            {"Cat1", "Cat2", "Dog1", "Cow1", "Duck1", "Goat1", "Horse1", "Mouse1", "Pig1", "Rooster1"},
            OLDMAID_EAST));
        StartOldMaid(pace, tutorial);
        ASSERT_TRUE(RunUntil([this] { return SouthWaits(); }));
        ASSERT_TRUE(State().IsPairMatchingPhase());
    }
    // The end of a game set up by hand in a picking turn: the seat to move, its turn, the hands.
    void SetUpPickingTurn(int seat, const std::vector<std::vector<CardCode>>& hands) {
        // Writes past the rules straight into the live block. Call it only while the room waits
        // for South, as all tests here do, so that no running script still works with the old
        // hands. The hands come in seat order from South on, four entries, with an empty one for a
        // seat that is out.
        OldMaidStateBlock& live = State().Live();
        // A turn beyond the first round, so the seat to move has to pick. The pick flag and the
        // selection are cleared with it, or leftovers of the earlier play would count in this
        // turn.
        live.m_nTurnCount = 9;
        live.m_nCurrentPlayer = static_cast<int8_t>(seat);
        live.m_bPickedThisTurn = 0;
        live.m_nSelected1 = live.m_nSelected2 = -1;
        for (int s = 0; s < OLDMAID_NUM_PLAYERS; s++) {
            // All slots are emptied first, since the new hand may be shorter than the old one.
            for (int slot = 0; slot < OLDMAID_HAND_SLOTS; slot++) State().SetCard(s, slot, EMPTY_CARD);
            int slot = 0;
            for (CardCode card : hands[s]) State().SetCard(s, slot++, card);
        }
        // Brings the card views in line with the hands just written; the cue after it makes the
        // room take its next step from the new position.
        Display().Refresh();
        m_room->CueRoomScript(0);
    }
    // The script one level below the room's own, if it is of the asked type; null when the room
    // runs none or another one. The pointer is good only while that script runs, so tests fetch it
    // again in each frame.
    template <class Script>
    Script* Running() {
        kivScript* script = m_room->GetScript();
        return script ? dynamic_cast<Script*>(script->GetScript()) : nullptr;
    }
    int SelectedSlot() { return State().GetFirstSelected(); }
};

TEST_F(OldMaidTableTest, InThePairRoundSouthChoosesAndLaysPairsAndTheChoiceMovesToAnotherAnimal) {
    StartWithSouthPair(false);
    // This is the room's answer about leaving, not the state's: the cards are dealt and the game
    // is open, yet it stays true until South's first click.
    EXPECT_TRUE(m_room->IsGameOver()) << "nothing to lose before the first click";
    // A click on another seat's card is refused with the sound, and counts as the first click.
    const int refused = SoundsPlayed(OLDMAID_SOUND_REFUSED);
    ClickCard(Card(OLDMAID_EAST, 0));
    EXPECT_EQ(SoundsPlayed(OLDMAID_SOUND_REFUSED), refused + 1);
    EXPECT_FALSE(m_room->IsGameOver());
    EXPECT_EQ(SelectedSlot(), -1);

    ClickCard(Card(OLDMAID_SOUTH, 2));  // the dog
    EXPECT_EQ(SelectedSlot(), 2);
    EXPECT_TRUE(Card(OLDMAID_SOUTH, 2)->IsHighlighted());
    EXPECT_EQ(SoundsPlayed(OLDMAID_SOUND_ANIMAL + kDog), 1);
    ClickCard(Card(OLDMAID_SOUTH, 3));  // the cow: the choice moves
    EXPECT_EQ(SelectedSlot(), 3);
    EXPECT_FALSE(State().IsSelected(2));
    EXPECT_FALSE(Card(OLDMAID_SOUTH, 2)->IsHighlighted());
    EXPECT_TRUE(Card(OLDMAID_SOUTH, 3)->IsHighlighted());
    Step(40);                           // not a double click
    ClickCard(Card(OLDMAID_SOUTH, 3));  // the cow again: no choice
    EXPECT_EQ(SelectedSlot(), -1);
    EXPECT_FALSE(Card(OLDMAID_SOUTH, 3)->IsHighlighted());

    // The click on the cow above left nothing selected, so this one starts a new choice and the
    // next one completes it.
    ClickCard(Card(OLDMAID_SOUTH, 0));
    ClickCard(Card(OLDMAID_SOUTH, 1));  // the second cat lays the pair
    ASSERT_NE(Running<OldMaidRemoveSinglePairScript>(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return State().GetCurrentPlayer() != OLDMAID_SOUTH; }));
    // Ten cards less the two cats. The turn passes without another click because no other pair is
    // left.
    EXPECT_EQ(State().CountCards(OLDMAID_SOUTH), 8);
    for (int slot = 0; slot < 8; slot++) EXPECT_NE(GetRank(State().GetCard(OLDMAID_SOUTH, slot)), kCat);
}

// In tutorial mode a card without a partner is passed over silently: no choice, no animal sound,
// no refusal. The click still counts as the first one, so the room no longer calls the game over.
TEST_F(OldMaidTableTest, TutorialModeIgnoresACardWithoutPartnerAndTheSwitchClearsALoneChoice) {
    StartWithSouthPair(true);
    const int refused = SoundsPlayed(OLDMAID_SOUND_REFUSED);
    ClickCard(Card(OLDMAID_SOUTH, 2));  // the dog has no partner
    EXPECT_EQ(SelectedSlot(), -1);
    EXPECT_EQ(SoundsPlayed(OLDMAID_SOUND_ANIMAL + kDog), 0);
    EXPECT_EQ(SoundsPlayed(OLDMAID_SOUND_REFUSED), refused);
    EXPECT_FALSE(m_room->IsGameOver());

    // Off, a lone dog chosen, then on again: the choice goes.
    OldMaidTutorialSwitch* tutorialSwitch = Display().GetTutorialSwitch();
    Click(tutorialSwitch->GetX() + 20, tutorialSwitch->GetY() + 20);
    EXPECT_FALSE(Game().IsTutorialMode());
    EXPECT_EQ(tutorialSwitch->GetCel(), OLDMAID_SWITCH_CEL_OFF);
    // The same click that was ignored before now selects the dog, which gives the switch a lone
    // choice to clear.
    ClickCard(Card(OLDMAID_SOUTH, 2));
    EXPECT_EQ(SelectedSlot(), 2);
    Click(tutorialSwitch->GetX() + 20, tutorialSwitch->GetY() + 20);
    EXPECT_TRUE(Game().IsTutorialMode());
    EXPECT_EQ(SelectedSlot(), -1);
    EXPECT_FALSE(Card(OLDMAID_SOUTH, 2)->IsHighlighted());
}

TEST_F(OldMaidTableTest, TurningTutorialModeOffOnThePageStopsTheBlinkingAtTheNextFrame) {
    StartWithSouthPair(true);
    // The pair's frames blink, every 30 frames.
    bool lit = false;
    // Seventy frames cover more than one full blink of sixty, so both cats must be lit in some
    // frame whatever the phase at the start.
    for (int frame = 0; frame < 70; frame++) {
        Step();
        lit |= Card(OLDMAID_SOUTH, 0)->IsHighlighted() && Card(OLDMAID_SOUTH, 1)->IsHighlighted();
    }
    ASSERT_TRUE(lit);
    m_room->OpenSettingsDialog(3, false);
    SettingsDialog* dialog = GetSettingsDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->GetCheckBox(SETTINGS_ID_BASE), nullptr);
    EXPECT_TRUE(dialog->IsCheckBoxChecked(0));
    dialog->GetCheckBox(SETTINGS_ID_BASE)->Uncheck();
    dialog->OnButtonClicked(SETTINGS_BUTTON_OK);
    ASSERT_EQ(GetSettingsDialog(), nullptr);
    EXPECT_FALSE(Game().IsTutorialMode());
    // Longer than two full blinks, and checked from the first frame on: a highlight left over from
    // before the dialog would fail at once, a blink still running a little later. All of South's
    // slots are looked at, not just the cats.
    for (int frame = 0; frame < 130; frame++) {
        Step();
        for (int slot = 0; slot < OLDMAID_HAND_SLOTS; slot++)
            ASSERT_FALSE(Card(OLDMAID_SOUTH, slot)->IsHighlighted()) << "frame " << frame << " slot " << slot;
    }
    EXPECT_EQ(Display().GetTutorialSwitch()->GetCel(), OLDMAID_SWITCH_CEL_OFF);
}

// The clicked view is the one that flies, but the card that changes hands is drawn at random. The
// test therefore checks the view and the number of cards, never which animal arrives.
TEST_F(OldMaidTableTest, APickTakesARandomCardWhileTheClickedViewFliesFaceUp) {
    StartOldMaid(0, false);
    ASSERT_TRUE(PlayUntil([this] { return SouthPicks(); }));
    const int giver = OldMaidState::PreviousSeat(OLDMAID_SOUTH);
    // Four cards at the giver; the third is clicked.
    SetUpPickingTurn(OLDMAID_SOUTH, {{Animal(kCat)},
                                     {Animal(kPig)},
                                     {Animal(kGoat)},
                                     {Animal(kDog, 1), Animal(kCow, 1), Animal(kDuck, 1), Animal(kCat, 2)}});
    ASSERT_TRUE(PlayUntil([this] { return SouthPicks(); }));
    OldMaidCardDisplay* clicked = Card(giver, 2);
    ClickCard(clicked);
    auto* pick = Running<OldMaidPickCardScript>();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->GetFlyingCard(), clicked);
    // Asks first whether the script is still running, so that a finished one is not read through
    // the old pointer. The next line then makes sure the wait did not end that way.
    ASSERT_TRUE(
        RunUntil([&] { return Running<OldMaidPickCardScript>() == nullptr || pick->GetState() >= 1; }));
    ASSERT_EQ(Running<OldMaidPickCardScript>(), pick);
    EXPECT_NE(clicked->m_nCard, FACE_DOWN_CARD) << "a card taken by the human flies face up";
    EXPECT_EQ(clicked->GetPriority(), 650);
    // The pick flag alone is not enough to go on; the game must also have stopped being busy
    // before the hands are counted.
    ASSERT_TRUE(RunUntil([this] { return State().HasPickedThisTurn() && !Game().IsBusy(); }));
    EXPECT_EQ(State().CountCards(giver), 3);
    EXPECT_EQ(State().CountCards(OLDMAID_SOUTH), 2);
}

TEST_F(OldMaidTableTest, ALoneCardIsCentredAndTheLosersTrollLiesOffsetFaceUpTheOtherWay) {
    StartOldMaid(0, false);
    ASSERT_TRUE(PlayUntil([this] { return SouthPicks(); }));
    SetHand(OLDMAID_SOUTH, {Animal(kDog)});
    EXPECT_EQ(Card(OLDMAID_SOUTH, 0)->GetX(), 268 + 108);
    EXPECT_EQ(Card(OLDMAID_SOUTH, 0)->GetY(), 418);
    EXPECT_FALSE(Card(OLDMAID_SOUTH, 1)->IsVisible());

    // South takes the lone cat from East, lays the last pair and is out: West keeps the troll.
    SetUpPickingTurn(OLDMAID_SOUTH, {{Animal(kCat, 1)}, {OldMaidTroll()}, {}, {Animal(kCat, 2)}});
    // During play West's lone troll already lies the other way, though still face down. Turning it
    // face up comes only after the game has ended.
    EXPECT_EQ(Card(OLDMAID_WEST, 0)->m_nCard, FACE_DOWN_CARD);
    EXPECT_EQ(Card(OLDMAID_WEST, 0)->m_nOrientation, 1) << "a lone troll lies the other way";
    ASSERT_TRUE(PlayUntil([this] { return SouthPicks(); }));
    // Forgets what was said during the opening, so the counts below cover the last moves alone.
    Lines().m_lines.clear();
    ClickCard(Card(OLDMAID_EAST, 0));
    // After taking East's cat South holds a pair and must be waiting for clicks; the two cards
    // show that the pick has been carried out.
    ASSERT_TRUE(RunUntil([this] { return SouthWaits() && State().CountCards(OLDMAID_SOUTH) == 2; }));
    ClickCard(Card(OLDMAID_SOUTH, 0));
    ClickCard(Card(OLDMAID_SOUTH, 1));
    ASSERT_TRUE(RunUntil([this] { return Game().IsStatisticsRecorded(); }));
    // South's last two cards: a computer says South is out; the last pair says nothing more.
    EXPECT_EQ(Lines().CountSituation(4097), 1);
    EXPECT_EQ(Lines().CountSituation(4099), 0);
    for (const LineRequest& line : Lines().m_lines) EXPECT_NE(line.m_nSpeaker, OLDMAID_SOUTH);
    // The troll is looked at once the closing script has reached its state 1, or when no script is
    // active any more, in case that script is already over.
    ASSERT_TRUE(RunUntil([this] {
        auto* done = Running<OldMaidHandDoneScript>();
        return !m_room->HasActiveScript() || (done && done->GetState() >= 1);
    }));
    OldMaidCardDisplay* troll = Card(OLDMAID_WEST, 0);
    EXPECT_EQ(troll->m_nCard, OldMaidTroll());
    EXPECT_EQ(troll->m_nOrientation, 1);
    EXPECT_EQ(troll->GetX(), 127 + 30);
    EXPECT_EQ(troll->GetY(), 160 + 12 * 5);
    EXPECT_EQ(State().GetLoser(), OLDMAID_WEST);
}

// The outcome is certain although picks are random: West takes from South, who has one card, so it
// gets the dog, lays it with its own and keeps the troll.
TEST_F(OldMaidTableTest, AComputersLastPairIsShownFaceUpAndDrawsNoRemark) {
    StartOldMaid(0, false);
    ASSERT_TRUE(PlayUntil([this] { return SouthPicks(); }));
    Lines().m_lines.clear();
    bool pairSeen = false, fromHumanFaceUp = false;
    // Runs on every frame and looks at whichever script is active. Cards are judged from state 1
    // on, and pairSeen proves that such a frame came at all, as the checks inside would otherwise
    // pass without ever running.
    m_onFrame = [&] {
        if (auto* pair = Running<OldMaidRemoveSinglePairScript>(); pair && pair->GetState() >= 1) {
            pairSeen = true;
            EXPECT_NE(pair->GetCard(0)->m_nCard, FACE_DOWN_CARD);
            EXPECT_NE(pair->GetCard(1)->m_nCard, FACE_DOWN_CARD);
        }
        if (auto* pick = Running<OldMaidPickCardScript>(); pick && pick->GetState() >= 1)
            fromHumanFaceUp |= pick->GetFlyingCard()->m_nCard != FACE_DOWN_CARD;
    };
    // West takes South's dog and lays the game's last pair; three cards are left.
    SetUpPickingTurn(OLDMAID_WEST, {{Animal(kDog, 2)}, {Animal(kDog, 1), OldMaidTroll()}, {}, {}});
    ASSERT_TRUE(RunUntil([this] { return Game().IsStatisticsRecorded(); }));
    // The lambda refers to locals of this test, so it is taken off before they go out of scope.
    m_onFrame = nullptr;
    EXPECT_TRUE(pairSeen);
    EXPECT_TRUE(fromHumanFaceUp) << "a card taken from the human flies face up";
    EXPECT_EQ(Lines().CountSituation(4095), 0);
    EXPECT_EQ(Lines().CountSituation(4093), 0);
}

TEST_F(OldMaidTableTest, CardsBetweenComputersFlyFaceDownAndTheQuickDealFliesNothing) {
    bool dealFlew = false, betweenComputersFaceUp = false, pickSeen = false;
    m_onFrame = [&] {
        // The hook is set before the game starts, so frames pass in which there is no room yet.
        if (!m_room) return;
        if (auto* deal = Running<OldMaidDealScript>())
            dealFlew |= deal->GetFlyingCard()->IsVisible() || deal->GetFlyingCard()->GetMotion() != nullptr;
        auto* pick = Running<OldMaidPickCardScript>();
        if (!pick || pick->GetState() < 1) return;
        const int picker = State().GetCurrentPlayer();
        const int giver = OldMaidState::PreviousSeat(picker);
        // A pick with South on either side is shown face up, so only those between two computers
        // count here.
        if (picker == OLDMAID_SOUTH || giver == OLDMAID_SOUTH) return;
        pickSeen = true;
        betweenComputersFaceUp |= pick->GetFlyingCard()->m_nCard != FACE_DOWN_CARD;
    };
    StartOldMaid(4, false);
    ASSERT_TRUE(PlayUntil([this] { return SouthPicks(); }));
    m_onFrame = nullptr;
    EXPECT_FALSE(dealFlew) << "at pace 4 the deal flies nothing";
    // Without a single pick seen, the face-down check after it would prove nothing.
    EXPECT_TRUE(pickSeen);
    EXPECT_FALSE(betweenComputersFaceUp);
}

TEST_F(OldMaidTableTest, AtASlowPaceTheDealFliesAndAPairSparklesAway) {
    bool dealFlew = false, sparkled = false;
    m_onFrame = [&] {
        // Frames also run before the table is open, and Display needs an open one.
        if (!FindOpenOldMaidTable() || !m_room) return;
        if (auto* deal = Running<OldMaidDealScript>())
            dealFlew |= deal->GetFlyingCard()->GetMotion() != nullptr;
        // Both sparkles must be visible in the same frame, one for each card of the pair.
        sparkled |= Display().GetPairEffect(0)->IsVisible() && Display().GetPairEffect(1)->IsVisible();
    };
    StartOldMaid(5, false);
    ASSERT_TRUE(RunUntil([this] { return SouthWaits(); }));
    m_onFrame = nullptr;
    EXPECT_TRUE(dealFlew);
    EXPECT_TRUE(sparkled);
}

// Opens the game by hand instead of through StartOldMaid, because the animation setting has to be
// in the profile before the room starts. The pace is 5, as in the test where pairs do sparkle, so
// the difference comes from the setting.
TEST_F(OldMaidTableTest, WithAnimationsOffAPairVanishesWithoutSparkleOrFade) {
    int pairs = 0;
    bool sparkled = false, faded = false;
    m_onFrame = [&] {
        if (!FindOpenOldMaidTable() || !m_room) return;
        if (auto* pair = Running<OldMaidRemoveSinglePairScript>()) {
            // Counts frames with a pair script running, not pairs; any number above 0 shows that a
            // pair was laid while the hook watched.
            pairs++;
            faded |= pair->GetCard(0)->GetCycle() != nullptr || pair->GetCard(1)->GetCycle() != nullptr;
        }
        sparkled |= Display().GetPairEffect(0)->IsVisible();
    };
    // A fixed seed keeps the deal the same in each run, so a pair is always laid before South has
    // to act.
    m_app.GetRandom()->SetSeed(3);
    Player* human = dravo_test::SignInTestHuman(*m_shell, "Sam", "user0.log");
    human->GetGameSettings()->m_bAnimations = 0;
    human->GetGameSettings()->m_nPace = 5;
    ASSERT_TRUE(m_shell->GoToGame(OLDMAID_GAME_NUMBER, -1, false));
    ASSERT_TRUE(RunUntil([] { return FindOpenOldMaidTable() != nullptr; }));
    // The room pointer is set here because StartOldMaid was not used; until then the hook returns
    // early.
    m_room = &Table().GetRoom();
    ASSERT_TRUE(RunUntil([this] { return SouthWaits(); }));
    m_onFrame = nullptr;
    EXPECT_GT(pairs, 0);
    EXPECT_FALSE(sparkled);
    EXPECT_FALSE(faded);
}

TEST_F(OldMaidTableTest, TheTrollChangeLasts255TicksAndRefusesCharacterClicksMeanwhile) {
    StartOldMaid(0, false);
    ASSERT_TRUE(PlayUntil([this] { return SouthPicks(); }));
    SetUpPickingTurn(OLDMAID_WEST, {{Animal(kDog, 2)}, {Animal(kDog, 1), OldMaidTroll()}, {}, {}});
    ASSERT_TRUE(RunUntil([this] { return m_room->IsTrollChangeRunning(); }));
    // Taken in the first frame in which the change is seen running, and compared with the first
    // frame in which it is not.
    const int32_t start = GetEngineGameTime();
    Character* west = m_shell->GetPlayerCharacter(OLDMAID_WEST);
    EXPECT_FALSE(m_room->CanClickCharacter(west));
    bool figureShown = false;
    ASSERT_TRUE(RunUntil([&] {
        auto* done = Running<OldMaidHandDoneScript>();
        // The change runs below the closing script, one level deeper than Running looks. The
        // figure counts only in a frame where West's own character is hidden, so the two never
        // stand in for each other separately.
        if (auto* change = done ? dynamic_cast<OldMaidChangeToTrollScript*>(done->GetScript()) : nullptr)
            figureShown |= change->GetFigure()->IsVisible() && west->IsHidden();
        return !m_room->IsTrollChangeRunning();
    }));
    const int32_t ticks = GetEngineGameTime() - start;
    EXPECT_GE(ticks, OldMaidChangeToTrollScript::kTicks);
    // The end is noticed between frames, so a few ticks over the nominal length are allowed, but
    // none under it.
    EXPECT_LE(ticks, OldMaidChangeToTrollScript::kTicks + 4);
    EXPECT_TRUE(figureShown);
    EXPECT_TRUE(m_room->CanClickCharacter(west));
    EXPECT_FALSE(west->IsHidden());
    ASSERT_TRUE(RunUntil([this] { return Display().GetStandings()->IsShown(); }));
    EXPECT_EQ(Statistics().m_nGamesPlayed, 1);
    // West kept the troll, so South's record gains a game and no loss.
    EXPECT_EQ(Statistics().m_nGamesLost, 0);
}

// Enter deals the next game from the result box; Esc puts the box away and leaves the finished
// game on the table until the Next Game button deals.
TEST_F(OldMaidTableTest, EnterDealsOnFromTheResultAndEscLeavesItToTheNextGameButton) {
    StartOldMaid(0, false);
    kivButton* next = Display().GetNextGameButton();
    ASSERT_NE(next, nullptr);
    // The second round plays on in the game that the first one dealt, so Enter has to work before
    // Esc is tried.
    for (int key : {13, 27}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(PlayUntil([this] { return SouthPicks(); }));
        SetUpPickingTurn(OLDMAID_WEST, {{Animal(kDog, 2)}, {Animal(kDog, 1), OldMaidTroll()}, {}, {}});
        ASSERT_TRUE(RunUntil([this] { return Display().GetStandings()->IsShown(); }));
        EXPECT_FALSE(next->IsVisible());
        TypeKey(key);
        EXPECT_FALSE(Display().GetStandings()->IsShown());
        if (key == 27) {
            // Long enough for a deal started on its own to show; the finished game must still be
            // there before the button is clicked.
            Step(300);
            EXPECT_TRUE(State().IsGameOver()) << "nothing dealt on by itself";
            ASSERT_TRUE(next->IsVisible());
            ClickButton(next);
        }
        ASSERT_TRUE(RunUntil([this] { return !State().IsGameOver(); }));
        EXPECT_FALSE(next->IsVisible());
    }
}

TEST_F(OldMaidTableTest, ASavedGameRestoresTheSame152BytesHintFlagsIncludedAndPlayGoesOn) {
    StartWithSouthPair(true);
    // The voice prompt asking for pairs has been played; the step after South's pair keeps it.
    EXPECT_EQ(SoundsPlayed(OLDMAID_SOUND_PAIR_HINT), 1);
    ClickCard(Card(OLDMAID_SOUTH, 0));
    ClickCard(Card(OLDMAID_SOUTH, 1));
    // Saves after South's turn has ended, when the pair is gone from the hand and the prompt flag
    // is set. These are the two things looked for after restoring.
    ASSERT_TRUE(RunUntil([this] { return State().GetCurrentPlayer() != OLDMAID_SOUTH; }));
    ASSERT_EQ(m_room->GetSaveStateSize(), 152);
    uint8_t saved[152] = {};
    m_room->SaveState(saved);
    EXPECT_EQ(saved[28], 1) << "the pair hint flag";
    EXPECT_TRUE(m_room->AcceptsSavedState(saved, sizeof saved));
    EXPECT_FALSE(m_room->AcceptsSavedState(saved, 100));

    ASSERT_TRUE(PlayUntil([this] { return SouthPicks(); }));
    // Restored over a game that has moved on to South's pick, so the eight cards and the flag have
    // to come from the saved bytes.
    m_room->RestoreState(saved);
    EXPECT_EQ(State().CountCards(OLDMAID_SOUTH), 8);
    EXPECT_TRUE(State().WasPairHintGiven());
    Step(2);
    uint8_t again[152] = {};
    m_room->SaveState(again);
    // Two frames after restoring, a new save must match byte for byte. A field left out of writing
    // or reading, or changed by the restore itself, would show here.
    EXPECT_EQ(std::memcmp(saved, again, sizeof saved), 0);
    // Play goes on to South's pick, and the pair prompt is not heard again.
    ASSERT_TRUE(PlayUntil([this] { return SouthPicks(); }));
    // The count covers the whole test, so 1 is still the prompt from before the save. Had the flag
    // been lost, the restored game could have played it again.
    EXPECT_EQ(SoundsPlayed(OLDMAID_SOUND_PAIR_HINT), 1);
    ClickCard(Card(OldMaidState::PreviousSeat(OLDMAID_SOUTH), 0));
    ASSERT_TRUE(RunUntil([this] { return State().HasPickedThisTurn(); }));
}

TEST_F(OldMaidTableTest, TheDescriptorsRewardsAndStatistics) {
    StartOldMaid(0, false);
    RoomInterface* game = m_shell->GetRoomInterface(OLDMAID_GAME_NUMBER);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetGameRoomId(), OLDMAID_ROOM_ID);
    // Seven triggers with the ids 121 to 127; 120 and 128 lie just outside on either side and are
    // refused.
    EXPECT_EQ(game->GetRewardTriggerCount(), 7);
    RewardTrigger trigger;
    EXPECT_FALSE(game->GetRewardTrigger(120, &trigger));
    EXPECT_FALSE(game->GetRewardTrigger(128, &trigger));
    ASSERT_TRUE(game->GetRewardTrigger(125, &trigger));
    EXPECT_EQ(trigger.m_nId, 125);
    EXPECT_STREQ(trigger.m_szNameKey, "SID_OLDMAID_REWARDS_TRIGGERNAME7");
    EXPECT_STREQ(trigger.m_szDescKey, "SID_OLDMAID_REWARDS_TRIGGERDESC7");
    EXPECT_EQ(trigger.m_nBaseValue, 300);
    EXPECT_EQ(trigger.m_nFlag, 1);
    EXPECT_EQ(game->GetRewardValue(124), 400);
    // An unknown id is worth 0 rather than an error.
    EXPECT_EQ(game->GetRewardValue(128), 0);

    OldMaidGameData data = Statistics();
    // Two different numbers, so that rows mixed up in the dialog would be noticed.
    data.m_nGamesPlayed = 3;
    data.m_nGamesLost = 1;
    // Written into the profile's block and saved before the dialog opens, so that the page has
    // these figures to show.
    data.Write(m_shell->GetPlayer(0)->GetGameData(OLDMAID_GAME_NUMBER), OLDMAID_GAME_DATA_SIZE);
    ASSERT_TRUE(m_shell->GetPlayer(0)->Save());
    m_room->OpenStatisticsDialog();
    StatisticsDialog* statistics = GetStatisticsDialog();
    ASSERT_NE(statistics, nullptr);
    ASSERT_TRUE(game->SelectStatisticsPage(OLDMAID_ROOM_ID));
    // Texts 1 and 3 are the labels, 2 and 4 their numbers. The last one is checked for null before
    // the four are read.
    ASSERT_NE(statistics->GetText(4), nullptr);
    EXPECT_STREQ(statistics->GetText(1)->GetText(), GetString("SID_GENERIC_GAMESPLAYED_COLON"));
    EXPECT_STREQ(statistics->GetText(2)->GetText(), "3");
    EXPECT_STREQ(statistics->GetText(3)->GetText(), GetString("SID_OLDMAID_GAMESTROLLED_COLON"));
    EXPECT_STREQ(statistics->GetText(4)->GetText(), "1");
    // Each label ends before its number starts.
    for (int label : {1, 3}) {
        kivText* text = statistics->GetText(label);
        EXPECT_LT(text->GetX() + text->GetTextWidth(), statistics->GetText(label + 1)->GetX()) << label;
        // The text must also fit its own field, or its end would be cut off even where it does not
        // reach the number.
        EXPECT_LE(text->GetTextWidth(), text->GetWidth()) << label;
    }
    // An emptied block shows nought in both rows.
    ASSERT_TRUE(game->ShowZeroStatistics(statistics));
    // The 3 and the 1 from above are replaced on the open page, without writing a new block first.
    EXPECT_STREQ(statistics->GetText(2)->GetText(), "0");
    EXPECT_STREQ(statistics->GetText(4)->GetText(), "0");
    m_room->CloseStatisticsDialog();
}

}  // namespace oldmaidroom_tests
