#include "Card/tarot/tarotselfplay.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "kivlib/platform/platform.h"

namespace tarot_selfplay {

// Far more flow steps than a game of Tarot needs; reaching it means the flow loops.
const int kMaxSteps = 400000;

// The process's processor time: a decision's cost without the time other processes took.
double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace tarot_selfplay

// Keeps the settings only. Build makes a new state, players and flow for each run, so one object
// can play several games in turn.
TarotSelfPlay::TarotSelfPlay(const TarotGameData& options, bool humanSouth, bool standIn)
    : m_options(options), m_bHumanSouth(humanSouth), m_bStandIn(standIn) {}

// Computer seats ask the computer player, the stand-in human the random stand-in.
int TarotSelfPlay::CheckedPlayer::ChooseBid(int seat, int skill) {
    const bool human = IsStandIn(seat);
    const int bid = human ? m_owner.m_pRandom->ChooseBid(seat, skill) : m_owner.m_pAI->ChooseBid(seat, skill);
    // The bid has not been entered yet, so GetHighestBid is still the one to beat. A pass is
    // exempt.
    if (bid != TAROT_BID_PASS && bid <= m_owner.m_pState->GetHighestBid())
        m_owner.Fail("a bid not above the highest");
    // Tag, seat and bid share one number without overlapping: seat 2 bidding 3 records 0xB1D23.
    m_owner.Record(0xB1D00u | static_cast<uint64_t>(seat) << 4 | static_cast<uint64_t>(bid));
    return bid;
}

void TarotSelfPlay::CheckedPlayer::ChooseDiscards(int seat, int skill, CardCode discards[TAROT_CHIEN_SIZE]) {
    if (IsStandIn(seat)) {
        m_owner.m_pRandom->ChooseDiscards(seat, skill, discards);
    } else {
        const CardCode* hand = m_owner.m_pState->GetHand(seat);
        // Counts the cards that can be discarded without touching trumps, for the check on forced
        // trumps below. The hand is packed, so the count stops at the first empty slot.
        int plain = 0;
        for (int i = 0; i < TAROT_HAND_SLOTS && hand[i] != EMPTY_CARD; i++)
            if (TarotState::IsPlainDiscard(hand[i])) plain++;
        // Untimed runs measure 0, which leaves the slowest time unchanged.
        const bool timed = m_owner.m_bTimeDecisions;
        const double start = timed ? tarot_selfplay::ProcessorSeconds() : 0;
        m_owner.m_pAI->ChooseDiscards(seat, skill, discards);
        const double seconds = timed ? tarot_selfplay::ProcessorSeconds() - start : 0;
        m_owner.m_result.slowestDiscard = std::max(m_owner.m_result.slowestDiscard, seconds);
        int trumps = 0;
        for (int i = 0; i < TAROT_CHIEN_SIZE; i++) {
            if (discards[i] == EMPTY_CARD) m_owner.Fail("a computer discard is short");
            if (TarotState::IsBout(discards[i]) || TarotState::IsRoi(discards[i]))
                m_owner.Fail("a computer discard holds a bout or a roi");
            if (GetSuit(discards[i]) == TAROT_TRUMPS) trumps++;
        }
        // Trumps may only fill what the plain cards cannot. For a chien of six and four plain
        // cards exactly two trumps pass; with six or more plain cards a single trump already
        // fails.
        if (trumps > 0 && trumps != TAROT_CHIEN_SIZE - plain)
            m_owner.Fail("a computer discarded a trump unforced");
        m_owner.CheckFallbacks();
    }
    // Recorded for both kinds of player, though the checks above apply to the computer's discard
    // alone.
    for (int i = 0; i < TAROT_CHIEN_SIZE; i++) m_owner.Record(0xD15C0000u | discards[i]);
}

TarotDeclaration TarotSelfPlay::CheckedPlayer::Declare(int seat, int skill) {
    const TarotDeclaration declared =
        IsStandIn(seat) ? m_owner.m_pRandom->Declare(seat, skill) : m_owner.m_pAI->Declare(seat, skill);
    // Counted per answer, so a human who takes a poignee back and declares it again counts twice.
    if (declared.poignee > 0) m_owner.m_result.poignees++;
    if (declared.misere) m_owner.m_result.miseres++;
    // The tag's low bits leave room for the seat: seat 1 with poignee level 2 and a misere records
    // 0xDED05.
    m_owner.Record(0xDEC00u | static_cast<uint64_t>(seat) << 8 |
                   static_cast<uint64_t>(declared.poignee) << 1 | (declared.misere ? 1u : 0u));
    return declared;
}

// Only the computer's choice is checked here. Nothing is recorded, because StartPlayCardAnimation
// records and checks the card of every seat when it is played.
CardCode TarotSelfPlay::CheckedPlayer::ChooseCard(int seat, int skill) {
    if (IsStandIn(seat)) return m_owner.m_pRandom->ChooseCard(seat, skill);
    const bool timed = m_owner.m_bTimeDecisions;
    const double start = timed ? tarot_selfplay::ProcessorSeconds() : 0;
    const CardCode card = m_owner.m_pAI->ChooseCard(seat, skill);
    const double seconds = timed ? tarot_selfplay::ProcessorSeconds() - start : 0;
    m_owner.m_result.slowestCard = std::max(m_owner.m_result.slowestCard, seconds);
    int reason = 0;
    // An empty card and one not in the hand are ruled out first, so IsLegalPlay is asked only
    // about a card the seat holds.
    if (card == EMPTY_CARD || !HasCard(m_owner.m_pState->GetHand(seat), TAROT_HAND_SLOTS, card) ||
        !m_owner.m_pState->IsLegalPlay(seat, card, &reason))
        m_owner.Fail("the computer player named a card the rules refuse");
    m_owner.CheckFallbacks();
    return card;
}

bool TarotSelfPlay::CheckedPlayer::ChooseLine(int event, LineRequest& line) {
    if (m_owner.m_bStandIn) {
        // A remark on every event, by the seat it concerns.
        line.m_nSpeaker = m_owner.m_pState->Live().m_nEventSeat;
        line.m_nSituation = event;
        return true;
    }
    return m_owner.m_pAI->ChooseLine(event, line);
}

// Run after the computer's discards and cards. A fallback gives a legal card, so the legality
// checks alone would not notice it.
void TarotSelfPlay::CheckFallbacks() {
    if (m_pAI->GetFallbackCount() > 0) Fail("the computer player fell back on the first legal card");
}

// Empty until Build has made a state, as there is no position to describe before that.
std::string TarotSelfPlay::FailContext() const {
    if (!m_pState) return {};
    const TarotStateBlock& live = m_pState->Live();
    return " (step " + std::to_string(m_nSteps) + ", hand " + std::to_string(live.m_nHandNumber) +
           ", trick " + std::to_string(live.m_nTrickNumber) + ", phase " + std::to_string(live.m_nPhase) +
           ")";
}

// The order matters: the options must be in m_block before anything is set up, the players refer
// to the state, and the flow takes raw pointers to state and player. The state's Init comes before
// the flow's.
void TarotSelfPlay::Build(int32_t seed) {
    StartRun(seed);
    m_bSaveBlocked = false;
    m_options.Write(m_block, sizeof m_block);
    m_pState = std::make_unique<TarotState>(this);
    // The seed goes through uint32_t so that a negative one is not sign-extended: -1 counts as
    // 4294967295. The added 1 keeps the stream from starting at 0 for seed 0.
    m_pRandom = std::make_unique<TarotRandomPlayer>(
        *m_pState, static_cast<uint64_t>(static_cast<uint32_t>(seed)) * 2654435761u + 1);
    m_pAI = std::make_unique<TarotAI>(*m_pState);
    m_pPlayer = std::make_unique<CheckedPlayer>(*this);
    m_pGame = std::make_unique<TarotGame>(m_pState.get(), m_pPlayer.get(), this);
    m_pState->Init();
    m_pGame->Init();
}

// A negative saveStep saves nothing. Otherwise the result also carries the saved game and the
// random stream at that moment, the two things ResumeGame needs to play the rest again.
TarotSelfPlayResult TarotSelfPlay::PlayGame(int32_t seed, int saveStep, int32_t restSeed) {
    Build(seed);
    m_pGame->NewGame();
    Run(saveStep, restSeed);
    return m_result;
}

// Builds a fresh table but does not call NewGame, since the position comes from the saved bytes.
// They are checked against the options just written to m_block, so the options must be those the
// game was saved under.
TarotSelfPlayResult TarotSelfPlay::ResumeGame(const std::vector<uint8_t>& saved, uint64_t stream,
                                              int32_t restSeed) {
    Build(restSeed);
    // As the room restores: the saved game passes its check first.
    if (!TarotSavedGame::AcceptsWithOptions(saved.data(), saved.size(), m_block, sizeof m_block)) {
        Fail("the saved game was refused");
        return m_result;
    }
    const auto restored = [&] {
        CheckSavesAgain(*m_pState, saved, TAROT_SAVED_GAME_SIZE);
        m_pRandom->SetStream(stream);
    };
    return ResumeSaved(*m_pState, saved, restSeed, restored, [&] { Run(-1, restSeed); });
}

void TarotSelfPlay::Run(int saveStep, int32_t restSeed) {
    // Saves once, at the first step from saveStep on that is outside a replay: if step 200 falls
    // in a replayed hand, the save waits until the replay is over.
    const auto advance = [&] {
        // As in the room, nothing is saved while a hand is replayed.
        if (saveStep >= 0 && m_nSteps >= saveStep && m_result.saved.empty() && !m_bSaveBlocked) {
            // Stream and position are both taken before Advance, which could draw from the one and
            // change the other.
            m_result.savedStream = m_pRandom->GetStream();
            SaveGame(*m_pState, TAROT_SAVED_GAME_SIZE, restSeed);
        }
        m_pGame->Advance();
        CheckPack();
    };
    // The position is checked again only when MoveHuman changed something.
    RunFlow(tarot_selfplay::kMaxSteps, advance, [&] {
        const bool moved = MoveHuman();
        if (moved) CheckPack();
        return moved;
    });
    m_result.steps = m_nSteps;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) m_result.scores[seat] = m_pState->GetScore(seat);
    m_result.statistics.Read(m_block, sizeof m_block);
}

// The stand-in human's answer, or the OK of a panel on show, when the flow waits; false when it
// waits for nothing this table can give.
bool TarotSelfPlay::MoveHuman() {
    TarotState& state = *m_pState;
    TarotRandomPlayer& random = *m_pRandom;
    const int phase = state.GetPhase();
    const int skill = state.GetSkillLevel();
    // A replay is not started from within a replay or after the game's end; in those cases, and in
    // most others, the standings are simply closed.
    if (phase == TAROT_PHASE_HANDOVER && state.Live().m_bHandScored) {
        // The standings are up. Now and then South replays the hand from a trick.
        if (m_bHumanSouth && !m_bSaveBlocked && !state.IsGameOver() && random.Draw(6) == 0) {
            const int trick = 1 + random.Draw(TAROT_NUM_TRICKS);
            const bool rebid = random.Draw(2) == 0;
            // Trick 5 with new bidding records 0x4E900B: the trick is shifted one bit to make room
            // for the flag.
            Record(0x4E9000u | static_cast<uint64_t>(trick) << 1 | (rebid ? 1u : 0u));
            m_pGame->StartReplay(trick, rebid);
            return true;
        }
        m_pGame->CloseStandings();
        return true;
    }
    // These panels wait for an OK whoever is playing, so they come before the test for a human
    // South; a table of computer players would otherwise stop here.
    switch (phase) {
        case TAROT_PHASE_CHIENSHOWN:
            m_pGame->ConfirmChienShown();
            return true;
        case TAROT_PHASE_TRUMPSSHOWN:
            m_pGame->ConfirmTrumpsShown();
            return true;
        case TAROT_PHASE_POIGNEE:
            // A human may take a poignee back and be asked again.
            if (IsPlayerHuman(state.Live().m_nPoigneeSeat) && random.Draw(4) == 0)
                m_pGame->CancelPoignee();
            else
                m_pGame->ConfirmPoignee();
            return true;
    }
    // From here on only South can answer. The bidding and play cases also ask the state whose turn
    // it is, as the active seat alone does not settle that.
    if (!m_bHumanSouth || state.Live().m_nActiveSeat != TAROT_SOUTH) return false;
    switch (phase) {
        case TAROT_PHASE_BIDDING: {
            if (state.FindNextBidder() != TAROT_SOUTH) return false;
            const int bid = m_pPlayer->ChooseBid(TAROT_SOUTH, skill);
            // A chelem may be announced with the two highest bids only.
            const bool chelem = bid >= TAROT_BID_GARDESANS && random.Draw(4) == 0;
            m_pGame->AnswerBid(TAROT_SOUTH, bid, chelem);
            return true;
        }
        case TAROT_PHASE_DISCARD: {
            CardCode discards[TAROT_CHIEN_SIZE];
            // Asked through the checked player like any computer seat, so that South's choices are
            // recorded too.
            m_pPlayer->ChooseDiscards(TAROT_SOUTH, skill, discards);
            for (CardCode card : discards)
                if (card != EMPTY_CARD) m_pGame->TransferChienCard(card, true);
            m_pGame->ConfirmDiscard(random.Draw(8) == 0);
            // An accepted discard moves the flow out of this phase at once, so still being in it
            // means that the cards were refused.
            if (state.GetPhase() == TAROT_PHASE_DISCARD) Fail("a discard was refused");
            return true;
        }
        case TAROT_PHASE_DECLARATIONS: {
            const TarotDeclaration declared = m_pPlayer->Declare(TAROT_SOUTH, skill);
            m_pGame->AnswerDeclarations(TAROT_SOUTH, declared.poignee, declared.misere);
            return true;
        }
        case TAROT_PHASE_PLAY: {
            if (state.GetNextPlayer() != TAROT_SOUTH) return false;
            const CardCode card = m_pPlayer->ChooseCard(TAROT_SOUTH, skill);
            // With no card to play, false tells Run that nothing moved.
            if (card == EMPTY_CARD) return false;
            m_pGame->PlayCard(TAROT_SOUTH, card);
            return true;
        }
    }
    return false;
}

int TarotSelfPlay::ShowMessageBox(const char*, const char*, unsigned style) {
    // Counted for each box shown while the state names such a seat, whatever the box asks.
    if (m_pState->GetPetitSecSeat() != -1) m_result.petitSecs++;
    if (style != plat::MB_YESNO) return plat::IDOK;
    // The claim question: South claims or plays on.
    const bool yes = m_pRandom->Draw(2) == 0;
    // The answer changes how the hand goes on, so it is recorded like a bid or a card.
    Record(yes ? 0xC1A1u : 0xC1A0u);
    return yes ? plat::IDYES : plat::IDNO;
}

bool TarotSelfPlay::SayLine(const LineRequest& request, kivScript*, int) {
    m_result.remarks++;
    // Four bits are kept for the speaker, so a seat of -1 becomes 15; unmasked, it would set every
    // higher bit and wipe out the tag and the situation.
    Record(0x5A1D0000u | static_cast<uint64_t>(request.m_nSituation) << 4 |
           static_cast<uint64_t>(request.m_nSpeaker & 0xF));
    Cue();
    return true;
}

void TarotSelfPlay::CueRoomScript(int) {
    Cue();
}

void TarotSelfPlay::StartDealAnimation() {
    m_pGame->FinishDeal();
    // Comes after FinishDeal, so the number holds the dealer and the first card of seat 0 as the
    // finished deal leaves them.
    Record(0xDEA1u ^ static_cast<uint64_t>(m_pState->GetDealer()) << 20 ^ m_pState->GetHand(0)[0]);
    Cue();
}

void TarotSelfPlay::StartPlayCardAnimation(int seat, CardCode card) {
    int reason = 0;
    // Must come before FinishPlayCard: the rules can judge the card only while the state does not
    // yet count it as played.
    if (!m_pState->IsLegalPlay(seat, card, &reason)) Fail("an illegal card was played");
    Record(static_cast<uint64_t>(seat) << 16 | card);
    m_result.cardsPlayed++;
    m_pGame->FinishPlayCard(seat, card);
    Cue();
}

void TarotSelfPlay::StartSweepAnimation(int) {
    Cue();
}

void TarotSelfPlay::StartChienInAnimation(int) {
    m_pGame->FinishChienIn();
    Cue();
}

void TarotSelfPlay::StartChienOutAnimation(int) {
    // Checked before FinishChien moves the flow on: every slot of the chien must hold a card again
    // once the discard is made.
    if (CountTarotCardsOfSuit(m_pState->GetChien(), TAROT_CHIEN_SIZE, ANY_SUIT) != TAROT_CHIEN_SIZE)
        Fail("a discard was refused");
    m_pGame->FinishChien();
    Cue();
}

bool TarotSelfPlay::PlayWinAnimation(int) {
    Cue();
    return true;
}

// What one side wins the others lose, so both the hand's scores and the running scores must add up
// to 0, in a replayed hand as well.
void TarotSelfPlay::ShowStandings(bool gameOver) {
    int sum = 0;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) sum += m_pState->GetHandScore(seat);
    if (sum != 0) Fail("a hand's scores do not sum to zero");
    int total = 0;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) total += m_pState->GetScore(seat);
    if (total != 0) Fail("the scores do not sum to zero");
    // A replayed hand is left out of the counts, or the same deal would weigh twice in the share
    // of contracts made.
    if (!m_bSaveBlocked) {
        m_result.hands++;
        const int taker = m_pState->GetTaker();
        // Measures the computer player only: hands passed out and hands taken by a human do not
        // count. The points needed depend on the bouts the taker's side holds.
        if (taker != -1 && IsPlayerAI(taker)) {
            m_result.takerHands++;
            const int bouts = m_pState->CountBouts(TAROT_ROLE_TAKER);
            if (m_pState->GetTakerPoints() >= TarotState::GetPointsNeeded(bouts)) m_result.takerMade++;
        }
    }
    // A game end reached within a replay does not finish the run. The hand count is compared only
    // in games of a fixed number of hands, since a game to a score has no set length.
    if (gameOver && !m_bSaveBlocked) {
        if (m_pState->GetEndOfGameType() == TAROT_END_HANDS &&
            m_pState->GetHandNumber() != m_pState->GetNumberOfHands())
            Fail("the game ended after another number of hands");
        m_bDone = true;
    }
}

// Every position of the flow is one a saved game may hold: it passes the check the room's
// restore runs (TarotState::IsSavedPosition), under the game's options. Nothing is saved while
// a hand is replayed.
void TarotSelfPlay::CheckPack() {
    // Stops after the first error, as a broken position would go on failing at every later step.
    if (!m_result.error.empty() || m_bSaveBlocked) return;
    // The pack test only picks the message: it tells lost or doubled cards from a position that is
    // refused for another reason.
    if (!TarotState::IsSavedPosition(m_pState->Live(), m_pState->HandStart(), m_options))
        Fail(TarotStateBlock::HoldsWholePack(m_pState->Live()) ? "a position a saved game refuses"
                                                               : "the 78 cards are not all there");
}
