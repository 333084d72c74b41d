// The Tarot turn flow against a stand-in room: the passed-out deal, the petit sec, the garde
// sans, the poignee's Cancel, the claim, the scoring and the game's end handled once, the
// statistics and rewards, and the replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "Card/tarot/tarotgame.h"
#include "Card/tarot/tarotrandomplayer.h"
#include "kivlib/platform/platform.h"
#include "tests/Card/tarot/tarottesttable.h"
#include "tests/support/apptestfixture.h"

namespace tarotgame_tests {

using namespace tarot_test;

// Stands in for the room without a clock or screen. Requests to be called back pile up in cues,
// and nothing runs until a test calls Advance itself. The animation hooks that have a matching
// Finish method call it at once, so the cards have already moved when the hook returns. The
// remaining hooks record their calls in counters and vectors for the tests to compare.
class TestHooks : public TarotHooks {
public:
    // The block's own initializer zeroes it before this body runs, so the default game data
    // written here is what the first read finds.
    TestHooks() { TarotGameData().Write(block, sizeof block); }

    uint8_t* GetGameData() override { return block; }
    bool IsPlayerHuman(int seat) override { return seat == 0; }
    bool IsPlayerAI(int seat) override { return seat > 0 && seat < 4; }
    bool IsDemoRunning() override { return demo; }
    bool IsSaveBlocked() override { return saveBlocked; }
    void SetSaveBlocked(bool blocked) override { saveBlocked = blocked; }
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }
    bool AreRewardsEnabled() override { return true; }
    void AwardReward(int seat, int id) override { rewards.push_back(id); }
    void SaveCurrentPlayer() override { saves++; }
    // Records the style rather than the text, so a test can tell a question from a notice. A
    // Yes/No box gets the answer the test has set, No by default, and other boxes get OK.
    int ShowMessageBox(const char*, const char*, unsigned style) override {
        messages.push_back(static_cast<int>(style));
        return style == plat::MB_YESNO ? answer : plat::IDOK;
    }
    // Notes the phase at each redraw, which lets a test see phases that come and go within one
    // run. The state pointer is null until SetUp fills it in.
    void RefreshDisplay() override {
        if (state) phases.push_back(state->GetPhase());
    }

    void CueRoomScript(int ticks) override { cues.push_back(ticks); }
    // The deal is finished before the cue is pushed, so the Advance that answers the cue finds the
    // cards dealt. The card and chien animations below keep the same order. They use the game
    // pointer unchecked, so it must be set before the flow starts.
    void StartDealAnimation() override {
        game->FinishDeal();
        cues.push_back(0);
    }
    void StartPlayCardAnimation(int seat, CardCode card) override {
        game->FinishPlayCard(seat, card);
        cues.push_back(0);
    }
    // Has no Finish call to make, so the cue alone carries the flow on.
    void StartSweepAnimation(int) override { cues.push_back(0); }
    void StartChienInAnimation(int) override {
        chienIn++;
        game->FinishChienIn();
        cues.push_back(0);
    }
    void StartChienOutAnimation(int) override {
        game->FinishChien();
        cues.push_back(0);
    }
    void ShowBidDialog(int seat) override { bidDialogs.push_back(seat); }
    void ShowDeclarationsDialog(int seat) override { declarationDialogs.push_back(seat); }
    void ShowTrickReview(bool full, bool keep) override { reviews++; }
    void ShowStandings(bool gameOver) override { standings.push_back(gameOver); }
    bool PlayWinAnimation(int) override {
        winAnimations++;
        cues.push_back(0);
        return true;
    }

    uint8_t block[TAROT_GAME_DATA_SIZE] = {};
    bool demo = false;
    bool saveBlocked = false;
    // No by default, so a claim is declined unless a test asks for it.
    int answer = plat::IDNO;
    TarotGame* game = nullptr;
    const TarotState* state = nullptr;
    std::vector<int> cues, bidDialogs, declarationDialogs, rewards, messages, phases;
    std::vector<bool> standings;
    int saves = 0, chienIn = 0, reviews = 0, winAnimations = 0;
};

// Bids set by the test (-2: the stand-in's); everything else from the stand-in.
class ScriptedPlayer : public TarotPlayer {
public:
    explicit ScriptedPlayer(const TarotState& state) : random(state, 99) {}
    // The value -2 hands the choice to the random player. Any other value is returned as it
    // stands, without a check that it beats the bids before it. A test that gives three seats the
    // same bid therefore relies on the game to deal with the later ones.
    int ChooseBid(int seat, int skill) override {
        return bids[seat] == -2 ? random.ChooseBid(seat, skill) : bids[seat];
    }
    void ChooseDiscards(int seat, int skill, CardCode discards[TAROT_CHIEN_SIZE]) override {
        random.ChooseDiscards(seat, skill, discards);
    }
    TarotDeclaration Declare(int seat, int skill) override { return random.Declare(seat, skill); }
    CardCode ChooseCard(int seat, int skill) override { return random.ChooseCard(seat, skill); }
    bool ChooseLine(int, LineRequest&) override { return false; }

    // Indexed by seat. Left at 0 these act as passes, which the passed-out deal test relies on.
    // South's entry does not matter while South bids through AnswerBid.
    int bids[4] = {0, 0, 0, 0};
    TarotRandomPlayer random;
};

class TarotGameTest : public dravo_test::AppSandboxTest {
protected:
    // The hooks are built before the game and the state, so they get their pointers here, before a
    // test can start an animation or a redraw.
    void SetUp() override {
        AppSandboxTest::SetUp();
        m_hooks.game = &m_game;
        m_hooks.state = &m_state;
        m_state.Init();
    }
    TarotStateBlock& Live() { return m_state.Live(); }
    TarotGameData Data() const { return m_state.ReadGameData(); }
    // Runs cued steps, answering the panels' OKs, until the flow waits for the human or the
    // standings.
    void RunToWait(int n = 5000) {
        // The limit keeps a flow that goes on cueing itself from hanging the test. Reaching it
        // returns silently, and the expectations after the call have to notice.
        for (int i = 0; i < n; i++) {
            if (!m_hooks.cues.empty()) {
                // Cleared before Advance, not after, because Advance pushes the next cue and
                // clearing later would lose it and stop the run. Several cues waiting together
                // count as one step.
                m_hooks.cues.clear();
                m_game.Advance();
            } else if (!PressOk()) {
                return;
            }
        }
    }
    // Returns false when no panel is waiting for an OK. With the cues empty as well, that tells
    // RunToWait that the flow has come to rest.
    bool PressOk() {
        switch (m_state.GetPhase()) {
            case TAROT_PHASE_CHIENSHOWN:
                m_game.ConfirmChienShown();
                return true;
            case TAROT_PHASE_TRUMPSSHOWN:
                m_game.ConfirmTrumpsShown();
                return true;
            case TAROT_PHASE_POIGNEE:
                // South's own poignee is left open, since the tests decide whether to confirm it,
                // cancel it or change its cards. Those of the other seats are simply acknowledged.
                if (Live().m_nPoigneeSeat == TAROT_SOUTH) return false;
                m_game.ConfirmPoignee();
                return true;
        }
        return false;
    }
    // South's turn answered by the stand-in: a pass, no declaration, a random discard and card.
    bool MoveSouth() {
        if (Live().m_nActiveSeat != TAROT_SOUTH) return false;
        switch (m_state.GetPhase()) {
            case TAROT_PHASE_BIDDING:
                m_game.AnswerBid(TAROT_SOUTH, TAROT_BID_PASS, false);
                return true;
            case TAROT_PHASE_DISCARD: {
                CardCode discards[TAROT_CHIEN_SIZE];
                // All the discards are chosen before the first one moves, so the choice is made
                // from the whole hand and not from one that is shrinking.
                m_player.random.ChooseDiscards(TAROT_SOUTH, 2, discards);
                for (CardCode card : discards) m_game.TransferChienCard(card, true);
                m_game.ConfirmDiscard(false);
                return true;
            }
            case TAROT_PHASE_DECLARATIONS:
                m_game.AnswerDeclarations(TAROT_SOUTH, 0, false);
                return true;
            case TAROT_PHASE_PLAY:
                // Being the active seat is not enough during play. South must also be the next to
                // play to the trick.
                if (m_state.GetNextPlayer() != TAROT_SOUTH) return false;
                m_game.PlayCard(TAROT_SOUTH, m_player.random.ChooseCard(TAROT_SOUTH, 2));
                return true;
        }
        return false;
    }
    // Plays until the hand's standings are up.
    void PlayHand() {
        // Compares with the count at the start, so the method also works for a second hand or a
        // replay in the same test, when earlier standings are already recorded.
        const size_t shown = m_hooks.standings.size();
        for (int i = 0; i < 500 && m_hooks.standings.size() == shown; i++) {
            RunToWait();
            if (m_hooks.standings.size() == shown && !MoveSouth()) break;
        }
    }
    // A hand at trick 19 with North the taker of a made garde, nothing scored yet.
    void FinishedHand(int handNumber) {
        // Sets up the base position first, then overrides the hand number, bid, taker, won cards
        // and trick. Trick 19 is one past the last of 18, which makes the next Advance score the
        // hand.
        StartHand(m_state, TAROT_EAST);
        Live().m_nHandNumber = handNumber;
        m_state.SetBid(TAROT_NORTH, TAROT_BID_GARDE);
        m_state.SetTaker(TAROT_NORTH);
        // Eighteen cards with two oudlers. By the usual count the oudlers give 9 points, the kings
        // 18, the queens 14 and the eight low cards 4. That is 45, over the 41 needed with two
        // oudlers.
        SetWon(m_state, TAROT_NORTH, "1T 21T RC RD RH RS DC DD DH DS 2C 3C 4C 5C 6C 7C 8C 9C");
        Live().m_nTrickNumber = TAROT_NUM_TRICKS + 1;
        // Cleared last, so that no pending event stands between the test and the scoring.
        Live().m_nEvent = TAROT_EVENT_NONE;
    }

    // The order of these members matters: each is built from the addresses of those above it, and
    // they are destroyed in reverse.
    TestHooks m_hooks;
    TarotState m_state{&m_hooks};
    ScriptedPlayer m_player{m_state};
    TarotGame m_game{&m_state, &m_player, &m_hooks};
};

// The other three seats pass through their default bids, so the dialog for South is the one stop
// in the auction.
TEST_F(TarotGameTest, FourPassesShowTheChienAndDealAgainWithoutCountingTheHand) {
    m_game.NewGame();
    RunToWait();
    ASSERT_EQ(m_hooks.bidDialogs.size(), 1u);
    EXPECT_EQ(m_hooks.bidDialogs[0], m_state.FindNextBidder());
    EXPECT_EQ(m_state.FindNextBidder(), TAROT_SOUTH);
    m_game.AnswerBid(TAROT_SOUTH, TAROT_BID_PASS, false);
    // The trick number is 1 during the auction and falls back to 0 when the deal is thrown in, so
    // the loop stops right there. Since cues is emptied before each Advance, what is left
    // afterwards comes from the last step alone.
    for (int i = 0; i < 100 && m_state.GetTrickNumber() != 0; i++) {
        m_hooks.cues.clear();
        m_game.Advance();
    }
    EXPECT_EQ(m_hooks.cues, (std::vector<int>{TAROT_PASSED_OUT_TICKS}));
    EXPECT_EQ(m_hooks.phases.back(), TAROT_PHASE_CHIENSHOWN);
    EXPECT_EQ(m_state.GetHandNumber(), 1);
    EXPECT_EQ(m_state.GetTrickNumber(), 0);
    // The bids are wiped too, so South's pass does not carry over into the next deal.
    EXPECT_EQ(m_state.GetBid(TAROT_SOUTH), TAROT_BID_NONE);
}

TEST_F(TarotGameTest, APetitSecIsDealtAgainUncountedExceptInTheDemonstration) {
    // The 1 of trumps is the one trump in these eighteen cards and the excuse is absent, which
    // makes it a petit sec. The setting must be written before the deal that is to use it.
    WriteSettings("TarotNorthHand=1T 2C 3C 4C 5C 6C 7C 8C 9C 10C VC CC DC RC 2D 3D 4D 5D\n");
    m_game.NewGame();
    m_hooks.cues.clear();
    m_game.Advance();
    EXPECT_EQ(m_hooks.messages, (std::vector<int>{plat::MB_OK}));
    EXPECT_EQ(m_state.GetHandNumber(), 1);
    EXPECT_EQ(m_state.GetTrickNumber(), 0);
    // North holds the petit sec here, and the reward is for South's.
    EXPECT_TRUE(m_hooks.rewards.empty());

    // South's petit sec earns its reward; in the demonstration the hand is played as dealt.
    WriteSettings("TarotSouthHand=1T 2C 3C 4C 5C 6C 7C 8C 9C 10C VC CC DC RC 2D 3D 4D 5D\n");
    // A deal after the first takes two steps here, against one after NewGame: the hand is dealt,
    // then the petit sec is dealt with.
    m_hooks.cues.clear();
    m_game.Advance();
    m_hooks.cues.clear();
    m_game.Advance();
    EXPECT_EQ(m_hooks.rewards, (std::vector<int>{315}));
    // Switched on after the reward check, with the same hand still set for South, so the
    // demonstration flag is what makes the difference.
    m_hooks.demo = true;
    m_hooks.cues.clear();
    m_game.Advance();
    m_hooks.cues.clear();
    m_game.Advance();
    EXPECT_EQ(m_state.GetPetitSecSeat(), TAROT_SOUTH);
    EXPECT_EQ(m_state.GetTrickNumber(), 1);
    EXPECT_EQ(m_state.GetPhase(), TAROT_PHASE_BIDDING);
}

TEST_F(TarotGameTest, AGardeSansGoesStraightToTheDeclarationsWithTheChienUnseen) {
    // All three computer seats would bid the highest they are given here, so the test does not
    // depend on which seat opens the auction.
    m_player.bids[1] = m_player.bids[2] = m_player.bids[3] = TAROT_BID_GARDESANS;
    m_game.NewGame();
    RunToWait();
    // Whoever bids first takes it at a garde sans; South, asked after, passes.
    if (m_state.FindNextBidder() == TAROT_SOUTH) m_game.AnswerBid(TAROT_SOUTH, TAROT_BID_PASS, false);
    // Copied before the taker is settled, to be compared with the chien once the declarations are
    // under way.
    CardCode chien[TAROT_CHIEN_SIZE];
    CopyCards(chien, m_state.GetChien(), TAROT_CHIEN_SIZE);
    // Advances one step at a time and stops as soon as there is a taker, so the phase that
    // directly follows the auction can be checked. RunToWait could carry the flow beyond it.
    for (int i = 0; i < 100 && m_state.GetTaker() == -1; i++) {
        if (m_hooks.cues.empty()) MoveSouth();
        m_hooks.cues.clear();
        m_game.Advance();
    }
    ASSERT_NE(m_state.GetTaker(), -1);
    EXPECT_EQ(m_state.GetTakerBid(), TAROT_BID_GARDESANS);
    EXPECT_EQ(m_state.GetPhase(), TAROT_PHASE_DECLARATIONS);
    RunToWait();
    EXPECT_EQ(m_hooks.chienIn, 0);
    // The phases noted at each redraw would betray a chien that was shown briefly, even though the
    // final phase no longer tells.
    for (int phase : m_hooks.phases) EXPECT_NE(phase, TAROT_PHASE_CHIENSHOWN);
    for (int i = 0; i < TAROT_CHIEN_SIZE; i++) EXPECT_EQ(m_state.GetChien()[i], chien[i]);
}

TEST_F(TarotGameTest, CancellingAPoigneeAsksTheSameSeatAgainAndItCountsOnceShown) {
    m_state.SetDeclareBeforePlaying(true);
    // Ten trumps, 2 to 11, and eight clubs: exactly enough for a single poignee, so one card taken
    // back makes it too short.
    WriteSettings("TarotSouthHand=2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 2C 3C 4C 5C 6C 7C 8C 9C\n");
    // A garde sans by another seat leaves the chien alone, so South comes to its declarations with
    // the eighteen cards set above.
    m_player.bids[1] = m_player.bids[2] = m_player.bids[3] = TAROT_BID_GARDESANS;
    m_game.NewGame();
    for (int i = 0; i < 50 && m_hooks.declarationDialogs.empty(); i++) {
        RunToWait();
        if (m_hooks.declarationDialogs.empty() && !MoveSouth()) break;
    }
    ASSERT_EQ(m_hooks.declarationDialogs, (std::vector<int>{TAROT_SOUTH}));
    m_game.AnswerDeclarations(TAROT_SOUTH, 1, false);
    EXPECT_EQ(m_state.GetPhase(), TAROT_PHASE_POIGNEE);
    EXPECT_EQ(CountPackedCards(m_state.GetPoigneeCards(TAROT_SOUTH), TAROT_POIGNEE_SLOTS), 10);
    // The ten cards are laid out but the poignee still reads -1, not yet settled. That is what
    // allows the cancel below to ask again.
    EXPECT_EQ(m_state.GetPoignee(TAROT_SOUTH), -1);
    RunToWait();
    m_game.CancelPoignee();
    // Cancelling puts the ten cards back: 8 left in the hand and 10 returned make 18.
    EXPECT_EQ(CountPackedCards(m_state.GetHand(TAROT_SOUTH), TAROT_HAND_SLOTS), 18);
    RunToWait();
    EXPECT_EQ(m_hooks.declarationDialogs, (std::vector<int>{TAROT_SOUTH, TAROT_SOUTH}));

    m_game.AnswerDeclarations(TAROT_SOUTH, 1, false);
    // A card taken back leaves the poignee short of its ten.
    m_game.TransferPoigneeCard(CardOf("11T"));
    m_game.ConfirmPoignee();
    EXPECT_EQ(m_state.GetPhase(), TAROT_PHASE_POIGNEE);
    m_game.TransferPoigneeCard(CardOf("11T"));
    m_game.ConfirmPoignee();
    EXPECT_EQ(m_state.GetPoignee(TAROT_SOUTH), 1);
    EXPECT_EQ(m_state.GetPhase(), TAROT_PHASE_DECLARATIONS);
    // Showing a poignee does not use up its cards. All ten are back in the hand for play.
    EXPECT_EQ(CountPackedCards(m_state.GetHand(TAROT_SOUTH), TAROT_HAND_SLOTS), 18);
    // One poignee and one reward, although the dialog was answered twice: the cancelled showing
    // counted for nothing.
    EXPECT_EQ(Data().m_nPoigneesDeclared, 1);
    EXPECT_EQ(m_hooks.rewards, (std::vector<int>{307}));
}

// South's misere is granted once a hand, when its declarations are settled, however often a
// poignee's Cancel brings the dialog back; a misere dropped in the last answer earns nothing.
TEST_F(TarotGameTest, AMisereIsRewardedOnceAHandThroughCancelledPoignees) {
    struct Answer {
        int poignee;
        bool misere;
    };
    struct Case {
        std::vector<Answer> answers;  // each but the last cancelled when it shows a poignee
        int granted;
    };
    // The last answer decides. In the third case misere goes yes, no, yes and earns one reward; in
    // the last it goes yes, no and earns none.
    const Case cases[] = {
        {{{0, true}}, 1},
        {{{1, true}, {1, true}, {1, true}}, 1},
        {{{1, true}, {1, false}, {1, true}}, 1},
        {{{1, true}, {1, true}, {0, true}}, 1},
        {{{1, true}, {0, false}}, 0},
    };
    m_state.SetDeclareBeforePlaying(true);
    m_state.SetAllowMisere(true);
    // Nine trumps and the excuse, no face card: a single poignee and misere.
    WriteSettings("TarotSouthHand=1E 1T 2T 3T 4T 5T 6T 7T 8T 9T 2C 3C 4C 5C 6C 7C 8C 9C\n");
    m_player.bids[1] = m_player.bids[2] = m_player.bids[3] = TAROT_BID_GARDESANS;
    for (size_t c = 0; c < std::size(cases); c++) {
        SCOPED_TRACE(c);
        // The fixture lasts through all the cases, so what the previous one recorded is cleared
        // before the new game. Otherwise the old dialog would end the wait below at once.
        m_hooks.rewards.clear();
        m_hooks.declarationDialogs.clear();
        m_hooks.cues.clear();
        m_game.NewGame();
        for (int i = 0; i < 50 && m_hooks.declarationDialogs.empty(); i++) {
            RunToWait();
            if (m_hooks.declarationDialogs.empty() && !MoveSouth()) break;
        }
        ASSERT_EQ(m_hooks.declarationDialogs.size(), 1u);
        const std::vector<Answer>& answers = cases[c].answers;
        for (size_t n = 0; n < answers.size(); n++) {
            m_game.AnswerDeclarations(TAROT_SOUTH, answers[n].poignee, answers[n].misere);
            RunToWait();
            // Without a poignee no cards are shown, so there is nothing to cancel or confirm and
            // the answer stands as given.
            if (answers[n].poignee == 0) continue;
            if (n + 1 < answers.size()) {
                m_game.CancelPoignee();
                RunToWait();
                // The dialog had appeared once before the first answer, so cancelling answer n
                // brings the total to n + 2: two after the first, three after the second.
                EXPECT_EQ(m_hooks.declarationDialogs.size(), n + 2);
            } else {
                m_game.ConfirmPoignee();
            }
        }
        EXPECT_EQ(m_state.GetMisere(TAROT_SOUTH), answers.back().misere);
        // Counts this one id, because a confirmed poignee adds a reward of its own to the same
        // list.
        EXPECT_EQ(std::count(m_hooks.rewards.begin(), m_hooks.rewards.end(), 306), cases[c].granted);
    }
}

TEST_F(TarotGameTest, TheClaimIsOfferedOnceAHand) {
    m_state.SetFinishEarly(true);
    StartHand(m_state, TAROT_WEST);
    m_state.SetBid(TAROT_SOUTH, TAROT_BID_GARDE);
    m_state.SetTaker(TAROT_SOUTH);
    // Settles the poignees for all four seats, so the flow does not stop to ask for declarations.
    for (int seat = 0; seat < 4; seat++) m_state.SetPoignee(seat, 0);
    Live().m_nPhase = TAROT_PHASE_PLAY;
    Live().m_nEvent = TAROT_EVENT_NONE;
    Live().m_nTrickNumber = 17;
    // South holds the two highest trumps, the others have only hearts, and the excuse and the 1 of
    // trumps are already won. South is therefore sure of both remaining tricks.
    SetHand(m_state, TAROT_SOUTH, "21T 20T");
    SetHand(m_state, TAROT_EAST, "2H 3H");
    SetHand(m_state, TAROT_NORTH, "4H 5H");
    SetHand(m_state, TAROT_WEST, "6H 7H");
    SetWon(m_state, TAROT_EAST, "1E 1T");
    m_game.Advance();
    EXPECT_EQ(m_hooks.messages, (std::vector<int>{plat::MB_YESNO}));
    // After a No nothing is cued: the flow waits for South to play, and the next Advance must not
    // ask again.
    EXPECT_TRUE(m_hooks.cues.empty());
    m_game.Advance();
    EXPECT_EQ(m_hooks.messages.size(), 1u);
    EXPECT_EQ(m_state.GetTrickNumber(), 17);

    // Yes: the rest of the hand is taken and it ends after 300 ticks.
    Live().m_bClaimOffered = 0;
    m_hooks.answer = plat::IDYES;
    m_game.Advance();
    // Tricks 17 and 18 are taken together, which leaves the number one past the last.
    EXPECT_EQ(m_state.GetTrickNumber(), 19);
    EXPECT_EQ(m_hooks.cues, (std::vector<int>{TAROT_CLAIM_TICKS}));
}

TEST_F(TarotGameTest, AHandIsScoredOnceAndItsStatisticsCountedWithTheScoring) {
    FinishedHand(1);
    // Turns the prepared hand over to South. North's taking is undone and its bid made a pass
    // before South becomes the taker, with a chelem announced that 18 won cards cannot fulfil.
    m_state.SetTaker(-1);
    m_state.SetBid(TAROT_NORTH, TAROT_BID_PASS);
    m_state.SetBid(TAROT_SOUTH, TAROT_BID_GARDE);
    m_state.SetChelem(TAROT_SOUTH, true);
    m_state.SetTaker(TAROT_SOUTH);
    SetWon(m_state, TAROT_SOUTH, "1T 21T RC RD RH RS DC DD DH DS 2C 3C 4C 5C 6C 7C 8C 9C");
    Live().m_nEvent = TAROT_EVENT_NONE;
    // This step scores the hand and shows no standings yet, which is why four Advance calls in all
    // give three standings below.
    m_game.Advance();
    EXPECT_TRUE(Live().m_bHandScored);
    const int score = m_state.GetScore(TAROT_SOUTH);
    EXPECT_EQ(Data().m_nSlamsBid, 1);
    // The standings, shown again as after a restore, change nothing.
    for (int i = 0; i < 3; i++) {
        // Clearing the event makes Advance go through the finished hand again. The scored mark in
        // the state is what keeps the score and the statistics from being added twice.
        Live().m_nEvent = TAROT_EVENT_NONE;
        m_game.Advance();
    }
    EXPECT_EQ(m_hooks.standings, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(m_state.GetScore(TAROT_SOUTH), score);
    EXPECT_EQ(Data().m_nSlamsBid, 1);
    // Hand 1 does not end the game, so the game count stays as it was.
    EXPECT_EQ(Data().m_nGamesPlayed, 0);
    // South made its garde: that reward once, and none for a chelem it did not make.
    EXPECT_EQ(m_hooks.rewards, (std::vector<int>{298}));
}

TEST_F(TarotGameTest, TheGameEndIsHandledOnceEvenWhenTheStandingsComeBack) {
    FinishedHand(8);
    // South leads the scores: the win celebration, then the standings.
    Live().m_aSeats[TAROT_SOUTH].m_nScore = 900;
    m_game.Advance();
    // Five Advance calls in all give one win animation and three standings. The repeats must leave
    // the games played, the games won and the reward at one.
    for (int i = 0; i < 4; i++) {
        Live().m_nEvent = TAROT_EVENT_NONE;
        m_game.Advance();
    }
    EXPECT_EQ(m_hooks.winAnimations, 1);
    EXPECT_EQ(Data().m_nGamesPlayed, 1);
    EXPECT_EQ(Data().m_nGamesWon, 1);
    EXPECT_EQ(m_hooks.standings, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(std::count(m_hooks.rewards.begin(), m_hooks.rewards.end(), 296), 1);
    // The standings' OK starts a new game.
    m_game.CloseStandings();
    EXPECT_EQ(m_state.GetHandNumber(), 1);
    // The mark is cleared with the new game, so that the end of that one is handled in its turn.
    EXPECT_EQ(Live().m_bGameOverHandled, 0);
}

TEST_F(TarotGameTest, AReplayCountsNothingAndItsPassedOutAuctionEndsIt) {
    m_state.SetDeclareBeforePlaying(true);
    // The computer seats bid as the random player chooses while South passes. If all pass, the
    // hand is dealt again and PlayHand goes on until one is played out.
    m_player.bids[1] = m_player.bids[2] = m_player.bids[3] = -2;
    m_game.NewGame();
    PlayHand();
    ASSERT_EQ(m_hooks.standings.size(), 1u);
    ASSERT_GT(m_state.GetTrickNumber(), TAROT_NUM_TRICKS);
    // The whole state is written out as bytes, so the comparison after the replay covers all that
    // the block stores and not just a few chosen fields.
    std::vector<uint8_t> before(TAROT_STATE_BLOCK_SIZE);
    ASSERT_TRUE(Live().Write(before.data(), before.size()));
    const std::vector<uint8_t> profile(m_hooks.block, m_hooks.block + TAROT_GAME_DATA_SIZE);
    const size_t rewards = m_hooks.rewards.size();

    // Replayed from trick 5 to its end: scored in the replay, counted nowhere.
    m_game.StartReplay(5, false);
    EXPECT_TRUE(m_hooks.saveBlocked);
    EXPECT_EQ(m_state.GetTrickNumber(), 5);
    PlayHand();
    ASSERT_EQ(m_hooks.standings.size(), 2u);
    // Closing the replay's standings ends the replay: saving is allowed again, the trick review
    // opens, and the original hand's standings appear as the third set.
    m_game.CloseStandings();
    EXPECT_FALSE(m_hooks.saveBlocked);
    EXPECT_EQ(m_hooks.standings.size(), 3u);
    EXPECT_EQ(m_hooks.reviews, 1);
    std::vector<uint8_t> after(TAROT_STATE_BLOCK_SIZE);
    ASSERT_TRUE(Live().Write(after.data(), after.size()));
    EXPECT_EQ(after, before);
    EXPECT_EQ(std::vector<uint8_t>(m_hooks.block, m_hooks.block + TAROT_GAME_DATA_SIZE), profile);
    EXPECT_EQ(m_hooks.rewards.size(), rewards);

    // Bid again from the deal, everybody passes: the replay ends and the hand's results return.
    m_player.bids[1] = m_player.bids[2] = m_player.bids[3] = TAROT_BID_PASS;
    m_game.StartReplay(1, true);
    EXPECT_EQ(m_state.GetTaker(), -1);
    // The save block is set for as long as the replay runs, so its release marks the end. No
    // CloseStandings is needed this time, since the passed-out auction ends the replay by itself.
    for (int i = 0; i < 50 && m_hooks.saveBlocked; i++) {
        RunToWait();
        if (m_hooks.saveBlocked && !MoveSouth()) break;
    }
    EXPECT_FALSE(m_hooks.saveBlocked);
    EXPECT_EQ(m_hooks.standings.size(), 4u);
    EXPECT_EQ(m_hooks.reviews, 2);
    ASSERT_TRUE(Live().Write(after.data(), after.size()));
    EXPECT_EQ(after, before);
    EXPECT_EQ(std::vector<uint8_t>(m_hooks.block, m_hooks.block + TAROT_GAME_DATA_SIZE), profile);
}

}  // namespace tarotgame_tests
