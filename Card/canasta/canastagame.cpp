/*
 * Drives a Canasta game from deal to standings over a state it shares with the computer players
 * and the display hooks. Advance looks at the position, takes the first step that is due and
 * returns; flags in the live position carry the progress from one pass to the next, so a pause, an
 * animation or a dialog can lie between them. Animated moves have two halves: StartMove records
 * the move and hands it to the animation, and FinishMove changes the cards. MeldCard and
 * DiscardCard change the state at once instead.
 */
#include "Card/canasta/canastagame.h"

#include <string>

#include "Card/carddebugdeal.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/card/logicaldeck.h"
#include "shell/direction.h"

namespace canasta_game {

const CardTutorialTopic kCanastaTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_CANASTA_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_CANASTA_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_CANASTA_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_CANASTA_TUTORIAL_OPTIONS", 600, -1},
};

// The pack of two decks with their four jokers.
constexpr int kDeckType = 13;
// Every card that is not dealt to a hand. The check of the debugging deal relies on the hands and
// the stock together making up exactly the pack.
constexpr int kStockAfterDeal = CANASTA_MAX_CARDS - CANASTA_NUM_SEATS * CANASTA_DEAL_SIZE;
constexpr int kPileTextSize = 512;
// The sound of a card laid down at once.
constexpr int kMeldSound = 4020;

// Indexed by seat number, so the order has to follow the seats.
const char* const kHandKeys[CANASTA_NUM_SEATS] = {"CanastaSouthHand", "CanastaWestHand", "CanastaNorthHand",
                                                  "CanastaEastHand"};

// Gives each kind of card its own index from 0 to 53, ignoring which of the two decks it came
// from. The two of clubs gives 0, the three of clubs 1, the next suit starts at 13, and the two
// jokers, told apart by their suit, take 52 and 53.
int PackIndex(CardCode card) {
    if (GetRank(card) == JOKER) return 52 + GetSuit(card) - CLUBS;
    return (GetSuit(card) - CLUBS) * 13 + GetRank(card) - TWO;
}

// The first `count` tokens of a card text over the slots; false for a missing token or one that
// is not a Canasta card.
bool ReadDebugCards(const std::string& text, CardCode* cards, int count) {
    for (int n = 0; n < count; n++) {
        int rank = 0;
        int suit = 0;
        ParseCardText(text.c_str(), n, &rank, &suit);
        const CardCode card = MakeCard(rank, suit);
        // The slots before a bad token are already overwritten by now, so a caller that may have
        // to fall back passes a copy.
        if (!IsCanastaCard(card)) return false;
        cards[n] = card;
    }
    return true;
}

}  // namespace canasta_game

// All three pointers are dereferenced here and kept as references, so none may be null and the
// objects must outlive the game.
CanastaGame::CanastaGame(CanastaState* state, CanastaAI* ai, CanastaHooks* hooks)
    : m_state(*state), m_ai(*ai), m_hooks(*hooks) {}

void CanastaGame::Init() {
    m_hooks.SetTutorialContent("SID_CANASTA_CANASTA", canasta_game::kCanastaTutorialTopics);
}

// In the tutorial the flow does not start by itself: the lesson decides when a move is made, so
// the game waits for a cue.
void CanastaGame::NewGame() {
    m_state.NewGame();
    if (m_hooks.IsTutorialRunning())
        m_hooks.WaitForCue();
    else
        Advance();
}

// Splits a computer's move over two passes. The first call sets the flag, cues the script with the
// player's pace and returns false, on which the caller must return without moving. The call on the
// next pass finds the flag, clears it for the next pause and returns true.
bool CanastaGame::PauseDone() {
    CanastaPosition& p = m_state.Live();
    if (!p.m_bAIPauseDone) {
        p.m_bAIPauseDone = 1;
        m_hooks.CueRoomScript(GetPace());
        return false;
    }
    p.m_bAIPauseDone = 0;
    return true;
}

// Takes the first step that is due and returns, so the order of the tests is the order of play:
// deal, replacement draws, red threes, up card, the rest of a taken pile, the end of the hand, and
// only then the current seat's own turn. Moving a test changes which step wins when several are
// due.
void CanastaGame::Advance() {
    CanastaPosition& p = m_state.Live();
    m_hooks.RefreshDisplay();
    const int seat = m_state.GetCurrentPlayer();
    // 1 marks a question just asked and 2 one already announced, so later passes do not raise the
    // event again.
    if (p.m_nGoOutQuestion == 1) {
        p.m_nEvent = CANASTA_EVENT_ASKS;
        p.m_nEventSeat = seat;
        p.m_nGoOutQuestion = 2;
    }
    const bool human = m_state.IsHuman(seat);
    if (human) m_hooks.ResetMeldHighlights();
    m_state.UpdateSavedPosition(human && m_state.Seat(seat).m_bHasDrawn);
    // The seat stays: the hand-end events set by the scoring leave it as it was.
    if (m_hooks.SayPendingRemark(m_ai, p.m_nEvent, p.m_nEventSeat, true)) return;
    // From here no seat is active until a branch below names one, which is how it stays during the
    // deal and the up card.
    p.m_nActiveSeat = -1;
    if (m_state.NeedsDeal()) {
        m_hooks.StartDealAnimation();
        return;
    }
    // Replacements come before anything else in play, and only one card is drawn on each pass, so
    // a seat may come up again.
    const int replacing = m_state.FindReplacementDrawer();
    if (replacing >= 0) {
        if (m_state.GetDrawPileCount() > 0) {
            p.m_nActiveSeat = replacing;
            DrawCard(replacing);
        } else {
            // The debt is dropped although no card can pay it. If it stayed, the next pass would
            // find the same seat again and never reach the end of the hand.
            m_state.Seat(replacing).m_bOwesReplacement = 0;
            EndHandOnEmptyStock();
        }
        return;
    }
    const int redThree = m_state.FindRedThreeHolder();
    if (redThree >= 0) {
        p.m_nActiveSeat = redThree;
        // One red three is laid down per pass, diamonds first. A hand with both lays the three of
        // diamonds now and the three of hearts on a later pass.
        const CardCode diamonds = MakeCard(THREE, DIAMONDS);
        const bool hasDiamonds = HasCard(m_state.GetPlayerHand(redThree), CANASTA_MAX_CARDS, diamonds);
        PlayCard(redThree, hasDiamonds ? diamonds : MakeCard(THREE, HEARTS), CANASTA_ROW_RED_THREES);
        return;
    }
    // Turns one card per pass until the position counts the up card as settled; no seat can draw
    // before that.
    if (!p.m_bUpCardSettled) {
        if (m_state.GetDrawPileCount() > 0)
            DealUpCard(m_state.GetDrawPileTopCard());
        else
            EndHandOnEmptyStock();
        return;
    }
    if (m_state.IsPileTakeComplete(seat)) {
        p.m_nActiveSeat = seat;
        // Undo is closed before the rest of the pile goes into the hand.
        p.m_bCanUndo = 0;
        PickUpDiscardPile(seat);
        return;
    }
    // Tested after the pile take, so that a seat that has completed a take still receives its
    // cards before the hand is scored.
    if (m_state.IsHandOver()) {
        EndOfHand();
        return;
    }
    CanastaSeatRecord& s = m_state.Seat(seat);
    if (!s.m_bHasDrawn) {
        p.m_nActiveSeat = seat;
        // For a human the pass simply ends with the seat active, and the move comes from the
        // player. A computer returns here once for its pause and draws on the pass after it.
        if (human || !PauseDone()) return;
        ComputerDraws(seat);
        return;
    }
    // Only a seat that has drawn gets this far. The question comes before the turn is planned, so
    // the partner's answer is known when PlanTurn runs.
    if (!human && !s.m_bAskedPartner && m_ai.ShouldAskToGoOut(seat, m_state.GetSkillLevel(seat))) {
        p.m_nActiveSeat = seat;
        if (PauseDone()) AskPartnerToGoOut(seat, true);
        return;
    }
    // -1 means that the answer is still open; the turn is held here until SetPartnerAnswer has
    // been called.
    if (s.m_bAskedPartner && s.m_nPartnerAnswer == -1) {
        AnswerFor(seat);
        return;
    }
    p.m_nActiveSeat = seat;
    if (human || !PauseDone()) return;
    // The plan is cleared because PlanTurn fills it through a reference, and it is built right in
    // m_move, so StartMove has nothing to copy.
    m_move.m_plan = CanastaMeldPlan();
    const CardCode discard = m_ai.PlanTurn(seat, m_move.m_plan, m_state.GetSkillLevel(seat));
    PlaySequence(seat, m_move.m_plan, discard);
}

// Draws from the stock or takes the pile, as the AI decides. With an empty stock the pile is the
// only source left, so a refusal ends the hand.
void CanastaGame::ComputerDraws(int seat) {
    const int skill = m_state.GetSkillLevel(seat);
    CanastaMeldPlan& plan = m_move.m_plan;
    plan = CanastaMeldPlan();
    if (m_state.GetDrawPileCount() > 0) {
        if (m_ai.ShouldTakeDiscardPile(seat, plan, skill))
            PlayDiscardTopCardAndLegalize(seat, plan);
        else
            DrawCard(seat);
    } else if (m_ai.ShouldTakeDiscardPileFromEmptyStock(seat, plan, skill)) {
        PlayDiscardTopCardAndLegalize(seat, plan);
    } else {
        EndHandOnEmptyStock();
    }
}

// Settles the question put by the asker. A human partner only becomes the active seat, and the
// answer comes from outside. A computer partner needs two passes: the first shows the question and
// starts the pause, the second answers.
void CanastaGame::AnswerFor(int asker) {
    CanastaPosition& p = m_state.Live();
    const int partner = CanastaState::GetPartnerSeat(asker);
    p.m_nActiveSeat = partner;
    if (m_state.IsHuman(partner)) return;
    // The message boxes stand in for the spoken question and answer, so they appear only while
    // speech is off.
    const bool boxes = !m_hooks.IsSpeechOn();
    // The flag is read directly because the question box must appear on the first pass only,
    // before the pause begins.
    if (!p.m_bAIPauseDone) {
        if (!m_state.IsHuman(asker) && boxes) {
            const std::string caption =
                FormatText(GetString("SID_CANASTA_ASKS_FORMAT2"), {m_hooks.GetPlayerName(asker)});
            m_hooks.ShowMessageBox(GetString("SID_CANASTA_MAYIGOOUT"), caption.c_str(), plat::MB_OK);
        }
        PauseDone();
        return;
    }
    // PauseDone is not called on this second pass, so its flag has to be cleared here or the next
    // computer move would skip its pause.
    p.m_bAIPauseDone = 0;
    const bool answer = m_ai.AnswerGoOut(partner, m_state.GetSkillLevel(asker));
    AnswerGoOutQuestion(partner, answer);
    if (boxes) {
        const std::string caption =
            FormatText(GetString("SID_CANASTA_RESPONDS_FORMAT"), {m_hooks.GetPlayerName(partner)});
        m_hooks.ShowMessageBox(GetString(answer ? "SID_CANASTA_YES" : "SID_CANASTA_NO"), caption.c_str(),
                               plat::MB_OK);
    }
}

// Goes through the end of a hand one stage per pass: scoring, then at the game's end the
// statistics and perhaps a win animation, then the standings, then the next hand or game. The
// three flags in the position tell which stages are done.
bool CanastaGame::EndOfHand() {
    CanastaPosition& p = m_state.Live();
    if (!p.m_bHandScored) {
        // Set before scoring, so a later pass cannot add the same hand to the scores twice.
        p.m_bHandScored = 1;
        m_state.ScoreHand();
        m_hooks.RefreshDisplay();
        Cue();
        return true;
    }
    // The flag keeps a finished game from being counted again when the win animation ends this
    // pass and the standings are left to the next one.
    if (m_state.IsGameOver() && !p.m_bGameRecorded) {
        p.m_bGameRecorded = 1;
        UpdateStatistics();
        if (m_state.GetWinningTeam() == 0) {
            // The wait is set up before the animation starts. If the animation does not run, the
            // pass goes on to the standings.
            m_hooks.WaitForCue();
            if (m_hooks.PlayWinAnimation(0)) return true;
        }
    }
    // The standings have been seen. All three flags are cleared together, so that the next hand's
    // end begins with scoring again.
    if (p.m_bStandingsShown) {
        p.m_bStandingsShown = 0;
        p.m_bGameRecorded = 0;
        p.m_bHandScored = 0;
        if (m_state.IsGameOver())
            m_state.NewGame();
        else
            m_state.NewHand();
        Cue();
        return true;
    }
    p.m_bStandingsShown = 1;
    // The flow stops here until the standings are closed and give the cue.
    m_hooks.WaitForCue();
    m_hooks.ShowStandings(m_state.IsGameOver());
    return true;
}

// The format must take two strings, the direction and then the card. A seat of -1, as for the up
// card, leaves the direction empty.
void CanastaGame::Trace(const char* format, int seat, CardCode card) {
    if (!m_hooks.IsDeveloperBuild()) return;
    char direction[32] = "";
    if (seat >= 0) GetDirectionName(direction, seat);
    const std::string text = CardDebugDeal::CardText(card);
    DebugLog(format, direction, text.c_str());
}

// Records the move and starts its animation without touching the cards; FinishMove does that. With
// a null plan the old one stays in m_move, which does no harm because FinishMove reads a plan only
// for the two kinds that always pass one.
void CanastaGame::StartMove(int kind, int seat, CardCode card, int row, const CanastaMeldPlan* plan) {
    m_move.m_nKind = kind;
    m_move.m_nSeat = seat;
    m_move.m_nCard = card;
    m_move.m_nRow = row;
    // Advance and ComputerDraws pass the plan that already lies in m_move, so copying it onto
    // itself is avoided.
    if (plan && plan != &m_move.m_plan) m_move.m_plan = *plan;
    m_hooks.StartMoveAnimation(m_move);
}

void CanastaGame::PlayCard(int seat, CardCode card, int row) {
    Trace("PLAY: %s: %s\n", seat, card);
    StartMove(CANASTA_MOVE_PLAY_CARD, seat, card, row, nullptr);
}

void CanastaGame::DrawCard(int seat) {
    Trace("DRAW: %s: %s\n", seat, m_state.GetDrawPileTopCard());
    // The card is recorded for the animation only; FinishMove takes the top of the stock itself.
    StartMove(CANASTA_MOVE_DRAW, seat, m_state.GetDrawPileTopCard(), 0, nullptr);
}

void CanastaGame::PlayDiscardTopCard(int seat) {
    const CardCode top = m_state.GetDiscardPileTopCard();
    Trace("PLAY DISCARD: %s: %s\n", seat, top);
    // The top card goes to the row of its own rank, so a nine is melded with the nines.
    StartMove(CANASTA_MOVE_PLAY_DISCARD, seat, top, GetRank(top), nullptr);
}

void CanastaGame::PlayDiscardTopCardAndLegalize(int seat, const CanastaMeldPlan& plan) {
    const CardCode top = m_state.GetDiscardPileTopCard();
    Trace("PLAY DISCARD: %s: %s\n", seat, top);
    StartMove(CANASTA_MOVE_TAKE_AND_MELD, seat, top, GetRank(top), &plan);
}

// An EMPTY_CARD as the discard makes a sequence of melds with nothing thrown away after them.
void CanastaGame::PlaySequence(int seat, const CanastaMeldPlan& plan, CardCode discard) {
    StartMove(CANASTA_MOVE_SEQUENCE, seat, discard, 0, &plan);
}

void CanastaGame::PickUpDiscardPile(int seat) {
    StartMove(CANASTA_MOVE_PICK_UP, seat, EMPTY_CARD, 0, nullptr);
}

void CanastaGame::DealUpCard(CardCode card) {
    Trace("DISCARD: %s: %s\n", -1, card);
    StartMove(CANASTA_MOVE_UP_CARD, -1, card, 0, nullptr);
}

// Changes the state at once, with a sound and a cue in place of the animation that PlayCard
// starts.
void CanastaGame::MeldCard(int seat, CardCode card, int row) {
    m_hooks.PlaySound(canasta_game::kMeldSound, 0);
    m_state.MeldCard(seat, card, row);
    Cue();
    Trace("PLAY: %s: %s\n", seat, card);
}

void CanastaGame::DiscardCard(int seat, CardCode card) {
    m_hooks.PlaySound(canasta_game::kMeldSound, 0);
    m_state.Discard(seat, card);
    Cue();
    Trace("DISCARD: %s: %s\n", seat, card);
}

void CanastaGame::AskPartnerToGoOut(int seat, bool asked) {
    m_state.SetAskedPartner(seat, asked);
    Cue();
}

// Takes the seat that answers, not the seat that asked.
void CanastaGame::AnswerGoOutQuestion(int answeringSeat, bool answer) {
    m_state.SetPartnerAnswer(answeringSeat, answer);
    Cue();
}

void CanastaGame::EndHandOnEmptyStock() {
    // Only the flag is raised here; scoring is left to a later pass through EndOfHand.
    m_state.Live().m_bStockExhausted = 1;
    Cue();
}

// Deals a freshly shuffled pack card by card, starting with the seat after the dealer, and puts
// the rest on the stock. The hands and the stock must be empty beforehand, since AddCard adds to
// what is there.
void CanastaGame::FinishDeal() {
    using namespace canasta_game;
    LogicalDeck deck;
    deck.Build(kDeckType);
    deck.Shuffle(true);
    CanastaPosition& p = m_state.Live();
    int seat = CanastaState::NextSeat(m_state.GetDealer());
    for (int n = 0; n < CANASTA_NUM_SEATS * CANASTA_DEAL_SIZE; n++) {
        AddCard(m_state.Seat(seat).m_aHand, CANASTA_MAX_CARDS, deck.DealCard());
        seat = CanastaState::NextSeat(seat);
    }
    for (int n = 0; n < kStockAfterDeal && !deck.IsEmpty(); n++) p.m_aDrawPile[n] = deck.DealCard();
    // Comes before the sorting because it may replace the hands that were just dealt.
    ApplyDebugDeal();
    for (int s = 0; s < CANASTA_NUM_SEATS; s++)
        CanastaState::SortCards(m_state.Seat(s).m_aHand, CANASTA_DEAL_SIZE);
}

// Lets the debugging settings replace the shuffled deal, then logs the deal that stands. Hands and
// stock that are not named keep their shuffled cards, so naming a single hand usually repeats some
// card and is refused.
void CanastaGame::ApplyDebugDeal() {
    using namespace canasta_game;
    CanastaPosition& p = m_state.Live();
    const CardDebugDeal deal("Canasta");
    if (deal.HasSettings()) {
        CardCode hands[CANASTA_NUM_SEATS][CANASTA_DEAL_SIZE];
        CardCode stock[kStockAfterDeal];
        // The settings are read into copies, so a bad token halfway through a key leaves the real
        // deal as it was.
        for (int s = 0; s < CANASTA_NUM_SEATS; s++)
            CopyCards(hands[s], m_state.Seat(s).m_aHand, CANASTA_DEAL_SIZE);
        CopyCards(stock, p.m_aDrawPile, kStockAfterDeal);
        bool named = false;
        bool usable = true;
        for (int s = 0; s < CANASTA_NUM_SEATS && usable; s++) {
            const std::string text = deal.ReadText(kHandKeys[s]);
            if (text.empty()) continue;
            named = true;
            usable = ReadDebugCards(text, hands[s], CANASTA_DEAL_SIZE);
        }
        const std::string pileText = deal.ReadText("CanastaDrawPile", kPileTextSize);
        if (!pileText.empty() && usable) {
            named = true;
            usable = ReadDebugCards(pileText, stock, kStockAfterDeal);
        }
        // The keys are taken only when the deal they make is the whole pack, each card twice.
        int counts[54] = {};
        // A third copy of a card brings its count to 3 and refuses the deal. Because the number of
        // cards equals the pack, no count above 2 also means that none is missing.
        for (int s = 0; s < CANASTA_NUM_SEATS && usable; s++)
            for (CardCode card : hands[s])
                if (++counts[PackIndex(card)] > 2) usable = false;
        for (int n = 0; n < kStockAfterDeal && usable; n++)
            if (++counts[PackIndex(stock[n])] > 2) usable = false;
        if (named && usable) {
            for (int s = 0; s < CANASTA_NUM_SEATS; s++)
                CopyCards(m_state.Seat(s).m_aHand, hands[s], CANASTA_DEAL_SIZE);
            CopyCards(p.m_aDrawPile, stock, kStockAfterDeal);
        } else if (named) {
            DebugLog("The Canasta debugging deal does not name the whole pack; the shuffled deal stands.\n");
        }
        // The dealer is read even when the named cards were refused, and the first player always
        // follows from it.
        const int dealer = deal.ReadDealer(m_state.GetDealer(), CANASTA_NUM_SEATS);
        p.m_nDealer = static_cast<int8_t>(dealer);
        p.m_nCurrentPlayer = static_cast<int8_t>(CanastaState::NextSeat(dealer));
    }
    DebugLog("SUMMARY: NS SCORE: %d\n", p.m_anScore[0]);
    DebugLog("SUMMARY: EW SCORE: %d\n", p.m_anScore[1]);
    CardDebugDeal::LogTitle();
    for (int s = 0; s < CANASTA_NUM_SEATS; s++)
        deal.LogCards(kHandKeys[s], m_state.GetPlayerHand(s), CANASTA_MAX_CARDS);
    deal.LogCards("CanastaDrawPile", p.m_aDrawPile, CANASTA_MAX_CARDS);
    deal.LogDealer(m_state.GetDealer());
}

// Carries out a recorded move on the state. The observer may be null; it is told of each meld,
// take of the top card and discard before the state changes, so it still sees the card in its old
// place. Draws, pick-ups and the up card are not reported. Nothing here gives a cue.
void CanastaGame::FinishMove(const CanastaMove& move, CanastaPlayObserver* observer) {
    const int seat = move.m_nSeat;
    const auto meld = [&](CardCode card, int row) {
        if (observer) observer->BeforePlay(CANASTA_PLAY_MELD, seat, card, row);
        m_state.MeldCard(seat, card, row);
    };
    const auto takeTop = [&] {
        // The card is read before it is removed, since afterwards the pile's top is another card
        // or none.
        const CardCode top = m_state.GetDiscardPileTopCard();
        if (observer) observer->BeforePlay(CANASTA_PLAY_TAKE_TOP, seat, top, GetRank(top));
        m_state.RemoveDiscardPileTopCard();
        m_state.MeldDiscardTopCard(seat, top, GetRank(top));
    };
    const auto meldPlan = [&] {
        CardCode cards[CANASTA_MAX_CARDS];
        int32_t rows[CANASTA_MAX_CARDS];
        // The whole sequence is fixed before the first meld changes the hand.
        const int count = m_state.BuildMeldSequence(seat, move.m_plan, cards, rows);
        for (int i = 0; i < count; i++) meld(cards[i], rows[i]);
    };
    const auto sortHand = [&] {
        CardCode* hand = m_state.Seat(seat).m_aHand;
        CanastaState::SortCards(hand, CanastaState::CountCards(hand, CANASTA_MAX_CARDS));
    };
    switch (move.m_nKind) {
        case CANASTA_MOVE_PLAY_CARD:
            meld(move.m_nCard, move.m_nRow);
            break;
        case CANASTA_MOVE_DRAW: {
            const CardCode card = m_state.RemoveDrawPileTopCard();
            // With an empty stock the assertion reports the move and the hand stays unchanged.
            if (card == EMPTY_CARD) {
                Assert("false", "canastagame", __LINE__);
                break;
            }
            m_state.DrawCard(seat, card);
            sortHand();
            break;
        }
        case CANASTA_MOVE_PLAY_DISCARD:
            takeTop();
            break;
        case CANASTA_MOVE_TAKE_AND_MELD:
            // The top card must be on its row before the plan's cards follow.
            takeTop();
            meldPlan();
            break;
        case CANASTA_MOVE_SEQUENCE:
            meldPlan();
            if (move.m_nCard != EMPTY_CARD) {
                if (observer) observer->BeforePlay(CANASTA_PLAY_DISCARD, seat, move.m_nCard, 0);
                m_state.Discard(seat, move.m_nCard);
            }
            break;
        case CANASTA_MOVE_PICK_UP:
            m_state.PickUpDiscardPile(seat);
            // The picked-up cards have to be sorted in among those already held.
            sortHand();
            break;
        case CANASTA_MOVE_UP_CARD:
            m_state.AddUpCard(m_state.RemoveDrawPileTopCard());
            break;
        default:
            Assert("false", "canastagame", __LINE__);
            break;
    }
}

// Counts a finished game. Wins may never exceed games played, even once the played count has
// stopped at its limit. With 7 played and 3 won, a win gives 8 and 4, a loss 8 and 3.
void CanastaGame::UpdateStatistics() {
    CanastaSettings settings = m_state.ReadSettings();
    if (settings.m_nGamesPlayed < kStoredCountLimit) settings.m_nGamesPlayed++;
    if (m_state.IsLeading(CANASTA_SOUTH) && settings.m_nGamesWon < settings.m_nGamesPlayed)
        settings.m_nGamesWon++;
    m_state.WriteSettings(settings);
    m_hooks.SaveCurrentPlayer();
}
