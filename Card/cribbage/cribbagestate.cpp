/*
 * Holds the rules and running state of a two-seat cribbage game in one block, gameState, which can
 * be written out, read back and checked before use. NewMatch runs into NewGame and NewGame into
 * NewHand, which leaves an empty table at the deal stage. In the play, PlayCard moves a card,
 * ScorePlay works out its points, AfterPlayScored pegs them and AfterPlay or Go settles whose turn
 * it is. Steps record what comes next in m_nStage and then hand over to the room through the
 * hooks, by a cue or a peg animation. AddScore can overrule the stage when a seat wins, so most
 * steps set the stage before they add points.
 */
#include "Card/cribbage/cribbagestate.h"

#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

// A macro rather than a function, so that __LINE__ gives the line of the failed check.
#define CRIBBAGE_ASSERT(text) Assert(text, "cribbagestate", __LINE__)

namespace cribbage_block {

// Seat is a template parameter so that one walk over the fields can take a const seat as well as
// one to be filled; reading and writing then cannot disagree about the order.
template <class IO, class Seat>
void TransferSeat(IO& io, Seat& p) {
    io.Field(p.m_bHandFaceUp);
    io.Field(p.m_bSaidGo);
    io.Field(p.m_bPickedCribCards);
    io.Field(p.m_bChoosingCrib);
    io.Field(p.m_bChoosingPlay);
    io.Pad(3);
    io.Field(p.m_nScore);
    for (auto& hole : p.m_aPegHoles) io.Field(hole);
    for (auto& event : p.m_aLineEvents) io.Field(event);
    io.Field(p.lineEventCount);
    io.Field(p.m_nReserved68);
    io.Field(p.m_nReserved72);
    for (auto& rank : p.m_aCribRanks) io.Field(rank);
    io.Pad(4);
    io.Field(p.m_nTrack);
    io.Field(p.m_nPegColor);
    io.Pad(4);
    io.Field(p.m_nGamesWonCopy);
    io.Field(p.m_nGamesWon);
    io.Field(p.m_nOpponentMinValue);
    io.Field(p.m_nLastPoints);
    io.Field(p.m_bScoredLastCard);
    for (auto& card : p.m_aHand) io.Field(card);
    // Ten reserved card slots, cleared at every new hand.
    io.Pad(20);
    io.Field(p.m_bHandMugginsDone);
    io.Pad(3);
}

// Whole arrays are passed whatever finalScoreCount says, so the size of the block does not depend
// on how far the quick count has come.
template <class IO, class Quick>
void TransferQuick(IO& io, Quick& q) {
    for (auto& card : q.crib) io.Field(card);
    for (auto& hand : q.hands)
        for (auto& card : hand) io.Field(card);
    io.Pad(2);
    for (auto& score : q.startScores) io.Field(score);
    io.Field(q.m_nReserved);
    io.Pad(3);
    for (auto& seat : q.finalScoreSeats) io.Field(seat);
    for (auto& score : q.finalScores) io.Field(score);
    io.Field(q.finalScoreCount);
    io.Field(q.savedPlayer);
    io.Pad(3);
    for (auto& kind : q.entryPoints)
        for (auto& points : kind) io.Field(points);
    for (auto& entry : q.entries) io.Field(entry);
    io.Field(q.curGuess);
}

using CribbagePack = CardPackCount<CRIBBAGE_DECK_SIZE>;

// An empty slot passes; a card outside the pack or taken before does not.
bool TakeSlot(CardCode card, CribbagePack& pack, int& cards) {
    if (card == EMPTY_CARD) return true;
    // Counted before the pack is asked, so `cards` is the number of filled slots; IsUsable needs
    // it to be 0 before the deal.
    cards++;
    return pack.Take(StandardCardIndex(card));
}

// Some flags are used as numbers later, as in 2 * m_bPickedCribCards, so a byte such as 2 must be
// refused and not just read as true.
bool IsFlag(uint8_t flag) {
    return flag <= 1;
}

// The most points one count or one play scores: a hand or crib of 29.
constexpr int kMostPoints = 29;

// The stage numbers have gaps: 3, 4, 7, 8, 22 and 23 are refused. A stage added to the game must
// be added here too, or a block saved in it will not load.
bool IsStage(int32_t stage) {
    for (int s : {0, 1, 2, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 24, 25, 26})
        if (stage == s) return true;
    return false;
}

// The seat dealt the card; -1 none.
int DealtSeat(const CribbageGameState& b, CardCode card) {
    // Works like GetCardOwner but on a block that is still being checked. The empty code is ruled
    // out first because unfilled deal slots hold the same code.
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++)
        if (card != EMPTY_CARD && HasCard(b.m_aDealtHands[seat], CRIBBAGE_DEAL_SIZE, card)) return seat;
    return -1;
}

// Dealt, the deck keeps the forty cards not dealt, packed from the front, and each seat's six lie
// in its own hand, the crib tray while it lays its crib, the crib (two, once laid) and the played
// cards. Nothing is played before the starter is turned, and from the cut on both seats have laid
// their crib.
bool IsDealWhole(const CribbageGameState& b) {
    constexpr int kDealt = CRIBBAGE_NUM_PLAYERS * CRIBBAGE_DEAL_SIZE;
    constexpr int kUndealt = CRIBBAGE_DECK_SIZE - kDealt;
    // Turning the starter only copies the deck's first card, so the deck still counts forty cards
    // after the cut.
    if (CountPackedCards(b.m_aDeck, CRIBBAGE_DECK_SIZE) != kUndealt ||
        !AreSlotsEmpty(b.m_aDeck + kUndealt, CRIBBAGE_DECK_SIZE - kUndealt))
        return false;
    int placed[CRIBBAGE_NUM_PLAYERS] = {};
    int laid[CRIBBAGE_NUM_PLAYERS] = {};
    int played = 0;
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
        // The dealt hands are the record of who got which card, so they must stay full even when
        // the seats have played their cards.
        if (CountPackedCards(b.m_aDealtHands[seat], CRIBBAGE_DEAL_SIZE) != CRIBBAGE_DEAL_SIZE) return false;
        for (CardCode card : b.players[seat].m_aHand) {
            if (card == EMPTY_CARD) continue;
            // A card in a hand must have been dealt to that very seat. Crib and played cards carry
            // no seat of their own, so for them DealtSeat finds whose total they belong to.
            if (DealtSeat(b, card) != seat) return false;
            placed[seat]++;
        }
    }
    for (CardCode card : b.m_aCribSelection) {
        if (card == EMPTY_CARD) continue;
        const int seat = DealtSeat(b, card);
        // The tray serves only a seat that has not laid yet; once its flag is set its two cards
        // must be in the crib.
        if (seat < 0 || b.players[seat].m_bPickedCribCards) return false;
        placed[seat]++;
    }
    for (int i = 0; i < 4; i++) {
        if (b.m_aCrib[i] == EMPTY_CARD) continue;
        const int seat = DealtSeat(b, b.m_aCrib[i]);
        if (seat < 0) return false;
        placed[seat]++;
        laid[seat]++;
    }
    for (CardCode card : b.m_aPlayed) {
        if (card == EMPTY_CARD) continue;
        const int seat = DealtSeat(b, card);
        if (seat < 0) return false;
        placed[seat]++;
        played++;
    }
    // Each seat's six must all be found. A seat with two cards in the crib and one played must
    // still hold three, 3 + 2 + 1 = 6; before it lays, its hand and tray make up the six and its
    // share of the crib is 0.
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++)
        if (placed[seat] != CRIBBAGE_DEAL_SIZE || laid[seat] != 2 * b.players[seat].m_bPickedCribCards)
            return false;
    // The starter is turned at the cut.
    const bool beforeCut = b.m_nStage == CRIBBAGE_STAGE_DISCARD;
    // The two early stages share one rule, no played card and no starter; every later stage needs
    // a starter but may still have no card played.
    const bool beforePlay = beforeCut || b.m_nStage == CRIBBAGE_STAGE_CUT;
    if ((beforePlay && (played != 0 || b.m_nStarter != EMPTY_CARD)) ||
        (!beforePlay && b.m_nStarter == EMPTY_CARD))
        return false;
    return beforeCut || (b.players[0].m_bPickedCribCards && b.players[1].m_bPickedCribCards);
}

}  // namespace cribbage_block

// The order of the calls and the pads between them are the layout of the block. Moving, adding or
// dropping a field shifts all that follows it, so a change here must keep the total at
// CRIBBAGE_STATE_SIZE and makes blocks written earlier unreadable.
template <class IO, class Block>
void CribbageGameState::Transfer(IO& io, Block& b) {
    io.Field(b.m_nMatchNumber);
    io.Field(b.m_nGameNumber);
    io.Field(b.m_nHandNumber);
    io.Field(b.m_nRound);
    io.Field(b.m_nDealer);
    io.Field(b.m_nCurrentPlayer);
    io.Field(b.m_nReserved24);
    io.Field(b.m_bMatchEndShown);
    io.Pad(1);
    io.Field(b.m_nReserved27);
    io.Field(b.m_bComputerReady);
    io.Pad(3);
    io.Field(b.m_nHandsThisGame);
    io.Field(b.m_nReserved36);
    io.Pad(1);
    io.Field(b.m_nStarter);
    for (auto& hand : b.m_aDealtHands)
        for (auto& card : hand) io.Field(card);
    for (auto& card : b.m_aDeck) io.Field(card);
    for (auto& card : b.m_aCrib) io.Field(card);
    for (auto& card : b.m_aPlayed) io.Field(card);
    io.Pad(2);
    io.Field(b.m_nSequenceCards);
    io.Field(b.count);
    for (auto& rank : b.m_aPlayedRanks) io.Field(rank);
    io.Pad(56);
    for (auto& card : b.m_aCribSelection) io.Field(card);
    io.Field(b.m_count.m_nFifteenPoints);
    io.Field(b.m_count.m_nPairPoints);
    io.Field(b.m_count.m_nFlushPoints);
    io.Field(b.m_count.m_nRunPoints);
    io.Field(b.m_count.m_nNobsPoints);
    io.Field(b.m_peg.m_nPegFifteen);
    io.Field(b.m_peg.m_nPegThirtyOne);
    io.Field(b.m_peg.m_nPegPairs);
    io.Field(b.m_peg.m_nPegRun);
    io.Field(b.m_peg.m_nPegLastCard);
    io.Pad(2);
    io.Field(b.m_nMugginsPegged);
    io.Field(b.m_bHandMugginsDone);
    io.Field(b.m_bCribMugginsDone);
    io.Field(b.m_bCribShown);
    io.Pad(1);
    io.Field(b.m_nStage);
    io.Field(b.m_bQuickCountMode);
    io.Pad(1);
    cribbage_block::TransferQuick(io, b.quickInfo);
    io.Field(b.m_bDealDone);
    io.Pad(3);
    for (auto& seat : b.players) cribbage_block::TransferSeat(io, seat);
    io.Field(b.m_nBoardStyle);
    for (auto& shade : b.m_aShade)
        for (auto& xy : shade) io.Field(xy);
    for (auto& priority : b.m_aShadePriority) io.Field(priority);
    for (auto& shown : b.m_aShadeShown) io.Field(shown);
}

// Transfer is a template defined only in this source file, so the block code that calls it is
// instantiated here, where its body can be seen.
template struct CardStateBlock<CribbageGameState, CRIBBAGE_STATE_SIZE>;

// Decides whether a block that was read in may become the game. Plain ranges are checked first,
// because the later steps use those numbers as indexes and lengths; the cards are then counted and
// finally matched with the stage.
bool CribbageGameState::IsUsable(const CribbageGameState& b) {
    using namespace cribbage_block;
    if (!IsStage(b.m_nStage)) return false;
    // Both numbers are used as seat indexes throughout the game, so nothing but 0 or 1 may pass.
    if (!InRange(b.m_nDealer, 0, 1) || !InRange(b.m_nCurrentPlayer, 0, 1)) return false;
    for (int32_t n : {b.m_nMatchNumber, b.m_nGameNumber, b.m_nHandNumber, b.m_nHandsThisGame})
        if (!IsSavedCount(n)) return false;
    if (!InRange(b.count, 0, 31) || !InRange(b.m_nSequenceCards, 0, CRIBBAGE_PLAY_CARDS)) return false;
    if (!InRange(b.quickInfo.finalScoreCount, 0, CRIBBAGE_QUICK_ROWS) ||
        !InRange(b.quickInfo.curGuess, 0, 4) || b.quickInfo.savedPlayer > 1)
        return false;
    // The quick count puts its start scores back; an entry has the entry box's two digits.
    for (int32_t score : b.quickInfo.startScores)
        if (!InRange(score, 0, CRIBBAGE_WINNING_SCORE)) return false;
    // -1 marks an entry that has not been made, which is how the check of the asked seats below
    // reads it.
    for (const auto& kind : b.quickInfo.entryPoints)
        for (int32_t entry : kind)
            if (!InRange(entry, -1, 99)) return false;
    // The quick count records its three counts at its totals, for the dialog that shows them.
    const bool quickCounting = b.m_nStage == CRIBBAGE_STAGE_QUICKHAND ||
                               b.m_nStage == CRIBBAGE_STAGE_QUICKCRIB ||
                               b.m_nStage == CRIBBAGE_STAGE_QUICKTOTALS;
    if (quickCounting && b.quickInfo.finalScoreCount != 0) return false;
    if (b.m_nStage == CRIBBAGE_STAGE_QUICKDIALOG && b.quickInfo.finalScoreCount != 3) return false;
    // A quick-count entry is made once its seat was asked for it (the seat marked done then).
    if (quickCounting || b.m_nStage == CRIBBAGE_STAGE_QUICKDIALOG)
        for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++)
            if ((b.quickInfo.entryPoints[CRIBBAGE_ENTRY_HAND][seat] != -1 &&
                 !b.players[seat].m_bHandMugginsDone) ||
                (b.quickInfo.entryPoints[CRIBBAGE_ENTRY_CRIB][seat] != -1 && !b.m_bCribMugginsDone))
                return false;
    for (uint8_t flag : {b.m_bMatchEndShown, b.m_bComputerReady, b.m_bHandMugginsDone, b.m_bCribMugginsDone,
                         b.m_bCribShown, b.m_bQuickCountMode, b.m_bDealDone})
        if (!IsFlag(flag)) return false;
    // One pack and one counter serve the hands, crib, tray, played cards and deck together, so a
    // card lying in two places fails at its second one. The dealt hands and the starter are left
    // out, as they repeat cards that lie elsewhere.
    CribbagePack pack(1);
    int cards = 0;
    for (const CribbagePlayerState& p : b.players) {
        // m_nOpponentMinValue runs from 1 to 32 because Go sets it to 32 less the count, and the
        // count lies between 0 and 31.
        if (!InRange(p.m_nScore, 0, CRIBBAGE_WINNING_SCORE) ||
            !InRange(p.m_nGamesWon, 0, CRIBBAGE_MAX_GAMES_WON) ||
            !InRange(p.m_nGamesWonCopy, 0, CRIBBAGE_MAX_GAMES_WON) ||
            !InRange(p.lineEventCount, 0, CRIBBAGE_LINE_EVENTS) || !InRange(p.m_nOpponentMinValue, 1, 32) ||
            !InRange(p.m_nLastPoints, 0, kMostPoints))
            return false;
        for (uint8_t flag : {p.m_bHandFaceUp, p.m_bSaidGo, p.m_bPickedCribCards, p.m_bChoosingCrib,
                             p.m_bChoosingPlay, p.m_bHandMugginsDone})
            if (!IsFlag(flag)) return false;
        // A seat that laid its crib cards is no longer choosing them.
        if (p.m_bPickedCribCards && p.m_bChoosingCrib) return false;
        // A hand is packed from the front, in the deal's six slots.
        const int held = CountPackedCards(p.m_aHand, CRIBBAGE_DEAL_SIZE);
        // With cards in slots 0, 1 and 3, the gap leaves a card behind the packed ones and the
        // hand is refused.
        if (!AreSlotsEmpty(p.m_aHand + held, CRIBBAGE_HAND_SLOTS - held)) return false;
        for (CardCode card : p.m_aHand)
            if (!TakeSlot(card, pack, cards)) return false;
    }
    // The crib's fifth slot holds the starter only while the crib is counted; the deck's first
    // card is the starter.
    for (int i = 0; i < 4; i++)
        if (!TakeSlot(b.m_aCrib[i], pack, cards)) return false;
    for (CardCode card : b.m_aCribSelection)
        if (!TakeSlot(card, pack, cards)) return false;
    for (CardCode card : b.m_aPlayed)
        if (!TakeSlot(card, pack, cards)) return false;
    for (CardCode card : b.m_aDeck)
        if (!TakeSlot(card, pack, cards)) return false;
    if (b.m_nStarter != EMPTY_CARD && b.m_nStarter != b.m_aDeck[0]) return false;
    if (b.m_aCrib[4] != EMPTY_CARD) return false;
    // The crib holds the two cards of each seat that laid its own, packed from the front; the
    // discard goes on only while a seat still has to lay them.
    const int crib = CountPackedCards(b.m_aCrib, 4);
    if (!AreSlotsEmpty(b.m_aCrib + crib, 4 - crib) ||
        crib != 2 * (b.players[0].m_bPickedCribCards + b.players[1].m_bPickedCribCards) ||
        (b.m_nStage == CRIBBAGE_STAGE_DISCARD && crib == 4))
        return false;
    // The played cards from the front, each with its rank kept beside it; the count is the value
    // of those played since the last go or 31.
    const int played = CountPackedCards(b.m_aPlayed, CRIBBAGE_PLAY_CARDS);
    // The sequence may not be longer than the played cards, or the window summed below would begin
    // before the first slot.
    if (!AreSlotsEmpty(b.m_aPlayed + played, CRIBBAGE_PLAY_CARDS - played) || b.m_nSequenceCards > played)
        return false;
    int count = 0;
    for (int i = 0; i < CRIBBAGE_PLAY_CARDS; i++) {
        // Slots with no card must hold rank 0, as ClearPlay leaves them, so an old rank cannot be
        // taken for a card in play.
        if (b.m_aPlayedRanks[i] != (i < played ? GetRank(b.m_aPlayed[i]) : 0)) return false;
        // Only the last m_nSequenceCards played cards are added. With five played and two in the
        // sequence these are slots 3 and 4; a king and a 5 there must match a count of 15.
        if (i >= played - b.m_nSequenceCards && i < played)
            count += CribbageState::GetCardValue(b.m_aPlayed[i]);
    }
    if (count != b.count) return false;
    // Dealt, the 52 cards lie in the hands, the crib tray, the crib, the played cards and the
    // pack, each once; before the deal the table holds none.
    // Before the first match the table holds nothing.
    if (b.m_nStage == CRIBBAGE_STAGE_NONE && (b.m_nMatchNumber != 0 || b.m_aDeck[0] != EMPTY_CARD))
        return false;
    // The deal finds the table cleared: no card held, laid, played or dealt, and no starter.
    if (b.m_nStage == CRIBBAGE_STAGE_DEAL) {
        if (cards != 0 || b.m_nStarter != EMPTY_CARD) return false;
        for (const auto& dealt : b.m_aDealtHands)
            if (!AreSlotsEmpty(dealt, CRIBBAGE_DEAL_SIZE)) return false;
    }
    // Past the deal the cards lie where the deal and the play put them.
    if (b.m_aDeck[0] == EMPTY_CARD)
        return cards == 0 && (b.m_nStage == CRIBBAGE_STAGE_NONE || b.m_nStage == CRIBBAGE_STAGE_DEAL);
    // A filled deck cannot get here in the NONE or DEAL stage, as both were refused above. The
    // pack proves that no card is lacking, IsDealWhole that each one lies where its own seat could
    // have put it.
    return pack.IsWhole() && IsDealWhole(b);
}

CribbageState::CribbageState(CribbageHooks* hooks) : m_pHooks(hooks) {
    gameState.m_nStage = CRIBBAGE_STAGE_NONE;
}

// Lets the other methods call hooks without testing for null. The quiet object is static and so
// shared by all states without hooks.
CribbageHooks& CribbageState::Hooks() const {
    static CribbageQuietHooks quiet;
    return m_pHooks ? *m_pHooks : quiet;
}

// Set-up.

void CribbageState::Init() {
    // Prepares the values that last beyond a match. NewMatch must follow before there is a hand to
    // deal.
    gameState.m_nMatchNumber = 0;
    ChooseRandomDealer();
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
        // Seat 0 gets track and colour 0 and seat 1 gets 1, so the seats start out different; the
        // settings page later trades these values rather than copying them.
        gameState.players[seat].m_nTrack = seat;
        gameState.players[seat].m_nPegColor = seat;
    }
    gameState.m_nBoardStyle = 0;
}

void CribbageState::ChooseRandomDealer() {
    gameState.m_nDealer = RandomInt(CRIBBAGE_NUM_PLAYERS);
}

// NewHand does not move the deal but works out the first player from the dealer, so the dealer
// must be advanced before it is called.
void CribbageState::AdvanceDealer() {
    gameState.m_nDealer = OtherSeat(gameState.m_nDealer);
}

void CribbageState::NewMatch() {
    gameState.m_nMatchNumber = StepSavedCount(gameState.m_nMatchNumber);
    // Zeroed here because NewGame steps it on, which makes the coming game the first of the match.
    gameState.m_nGameNumber = 0;
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
        gameState.players[seat].m_nGamesWonCopy = 0;
        SetGamesWon(seat, 0);
    }
    gameState.m_bMatchEndShown = 0;
    NewGame();
    Hooks().ClearRestartFlag();
}

// Clears what lasts for one game and goes straight on to its first hand. The dealer is left as it
// is, so whoever is to deal must be settled before the call.
void CribbageState::NewGame() {
    gameState.m_bDealDone = 0;
    Hooks().HidePegPoints();
    gameState.m_nGameNumber = StepSavedCount(gameState.m_nGameNumber);
    gameState.m_nReserved36 = 1;
    UpdateQuickCountMode();
    gameState.m_nHandsThisGame = 0;
    gameState.m_nHandNumber = 0;
    gameState.m_nReserved24 = 0;
    for (CribbagePlayerState& p : gameState.players) {
        p.m_nScore = 0;
        for (int32_t& hole : p.m_aPegHoles) hole = -1;
        p.m_nLastPoints = 0;
    }
    // Called once the scores and peg holes are cleared, so a room that reads them here finds the
    // new game's values.
    Hooks().ResetPegs();
    NewHand();
}

// Empties every place a card can lie, which is the table IsUsable demands at the deal stage.
// Whatever a new field keeps for one hand must be reset here as well.
void CribbageState::NewHand() {
    ClearLineEvents();
    gameState.m_count = CribbageCountParts();
    gameState.m_peg = CribbagePegParts();
    gameState.m_nHandNumber = StepSavedCount(gameState.m_nHandNumber);
    gameState.m_nHandsThisGame = StepSavedCount(gameState.m_nHandsThisGame);
    gameState.m_nRound = 0;
    // The seat that does not deal goes first: with dealer 0 the current player is seat 1.
    gameState.m_nCurrentPlayer = OtherSeat(gameState.m_nDealer);
    ClearPlay();
    ClearDealtHands();
    ClearCards(gameState.m_aCribSelection, 2);
    ClearCards(gameState.m_aCrib, CRIBBAGE_CRIB_SLOTS);
    ClearCards(gameState.m_aDeck, CRIBBAGE_DECK_SIZE);
    gameState.m_nStarter = EMPTY_CARD;
    gameState.m_nMugginsPegged = 0;
    gameState.m_bHandMugginsDone = 0;
    gameState.m_bCribMugginsDone = 0;
    gameState.m_bCribShown = 0;
    for (CribbagePlayerState& p : gameState.players) {
        // 1 is the value of an ace, so nothing is ruled out about the opponent's cards until a go
        // tells more.
        p.m_nOpponentMinValue = 1;
        p.m_bSaidGo = 0;
        p.m_bChoosingCrib = 0;
        p.m_bChoosingPlay = 0;
        p.m_bPickedCribCards = 0;
        p.m_bHandMugginsDone = 0;
        ClearCards(p.m_aHand, CRIBBAGE_HAND_SLOTS);
        p.m_nReserved68 = -1;
        p.m_nReserved72 = -1;
        p.m_aCribRanks[0] = 0;
        p.m_aCribRanks[1] = 0;
        p.m_bScoredLastCard = 0;
    }
    gameState.m_nRound++;
    gameState.m_nReserved27 = 0;
    gameState.m_bComputerReady = 0;
    Hooks().ClearTable();
    // Set last, when cards, flags and table are all cleared.
    gameState.m_nStage = CRIBBAGE_STAGE_DEAL;
}

// Cards, ranks, count and sequence length are cleared together because IsUsable checks each
// against the others.
void CribbageState::ClearPlay() {
    ClearCards(gameState.m_aPlayed, CRIBBAGE_PLAY_CARDS);
    SetCount(0);
    gameState.m_nSequenceCards = 0;
    for (int32_t& rank : gameState.m_aPlayedRanks) rank = 0;
}

// True from the deal to the cut of a match's first hand. The hand number starts over with each
// game, so the game number has to be tested too.
bool CribbageState::IsAtStart() const {
    return gameState.m_nStarter == EMPTY_CARD && gameState.m_nGameNumber == 1 && gameState.m_nHandNumber == 1;
}

// Seats.

bool CribbageState::IsHuman(int seat) const {
    // The seat is tested first, so the hook is not asked about an index such as the -1 that
    // GetComputerSeat can give.
    return IsSeat(seat) && Hooks().IsPlayerHuman(seat);
}

bool CribbageState::IsComputer(int seat) const {
    return IsSeat(seat) && Hooks().IsPlayerAI(seat);
}

// Falls back to seat 0 when nobody is human, so the result can be used as an index untested,
// unlike that of GetComputerSeat.
int CribbageState::GetFirstHumanSeat() const {
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++)
        if (IsHuman(seat)) return seat;
    return 0;
}

int CribbageState::GetComputerSeat() const {
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++)
        if (IsComputer(seat)) return seat;
    // Callers must test for -1 before they use the result as an index.
    return -1;
}

// Only a human seat depends on the room's answer; any seat that is not human gives true.
bool CribbageState::CanSeatTalk(int seat) const {
    return !IsHuman(seat) || Hooks().CanCharacterTalk(seat);
}

bool CribbageState::IsHumanChoosingCrib() const {
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++)
        if (IsHuman(seat) && gameState.players[seat].m_bChoosingCrib) return true;
    return false;
}

bool CribbageState::IsHumanChoosingPlay() const {
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++)
        if (IsHuman(seat) && gameState.players[seat].m_bChoosingPlay) return true;
    return false;
}

bool CribbageState::HasComputerPickedCrib() const {
    const int seat = GetComputerSeat();
    // Without a computer seat the answer is that of seat 0.
    return GetPickedCribCards(seat < 0 ? 0 : seat);
}

// Cards.

void CribbageState::AddCardToHand(int seat, CardCode card) {
    CardCode* hand = GetHand(seat);
    AddCard(hand, CRIBBAGE_DEAL_SIZE, card);
    SortHand(hand);
}

void CribbageState::RemoveCardFromHand(int seat, CardCode card) {
    CardCode* hand = GetHand(seat);
    RemoveCard(hand, CRIBBAGE_DEAL_SIZE, card);
    SortHand(hand);
}

// Sorting 1 is ascending and 2 descending; any other value keeps the order the cards came in.
void CribbageState::SortHand(CardCode* cards) {
    const int sorting = GetCardSorting();
    if (sorting == 1) SortCardsByRank(cards, CRIBBAGE_DEAL_SIZE);
    if (sorting == 2) SortCardsByRankDescending(cards, CRIBBAGE_DEAL_SIZE);
    // Cards to the front in their order, empty slots behind.
    int n = 0;
    // Taking out a card can leave a gap, and IsUsable refuses a hand with one. The write index n
    // never passes i, so no card is overwritten before it is read: 5, empty, 9 becomes 5, 9,
    // empty.
    for (int i = 0; i < CRIBBAGE_DEAL_SIZE; i++)
        if (cards[i] != EMPTY_CARD) cards[n++] = cards[i];
    while (n < CRIBBAGE_DEAL_SIZE) cards[n++] = EMPTY_CARD;
}

int CribbageState::CountHandCards(int seat) const {
    int n = 0;
    for (CardCode card : Player(seat).m_aHand)
        if (card != EMPTY_CARD) n++;
    return n;
}

// Points into gameState, so the caller sees later changes to the hand. It is null when no computer
// plays.
const CardCode* CribbageState::GetComputerHand() const {
    const int seat = GetComputerSeat();
    return seat < 0 ? nullptr : gameState.players[seat].m_aHand;
}

void CribbageState::AddDealtCard(int seat, CardCode card) {
    // A number outside the table goes to seat 0, which keeps the index within the array.
    AddCard(gameState.m_aDealtHands[IsSeat(seat) ? seat : 0], CRIBBAGE_DEAL_SIZE, card);
}

void CribbageState::ClearDealtHands() {
    for (auto& hand : gameState.m_aDealtHands) ClearCards(hand, CRIBBAGE_DEAL_SIZE);
}

// Looks in the record of the deal and not in the hands, so it still finds the owner of a card that
// was played or laid in the crib.
int CribbageState::GetCardOwner(CardCode card) const {
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++)
        if (card != EMPTY_CARD && HasCard(gameState.m_aDealtHands[seat], CRIBBAGE_DEAL_SIZE, card))
            return seat;
    return -1;
}

void CribbageState::AddToCribSelection(CardCode card) {
    InsertCardAscending(gameState.m_aCribSelection, 2, card);
}

void CribbageState::RemoveFromCribSelection(CardCode card) {
    RemoveCard(gameState.m_aCribSelection, 2, card);
}

// Whoever adds a seat's two cards must also set its m_bPickedCribCards, as IsUsable needs the crib
// to hold exactly two for each flag set.
void CribbageState::AddCardToCrib(CardCode card) {
    InsertCardAscending(gameState.m_aCrib, CRIBBAGE_CRIB_SLOTS, card);
}

void CribbageState::RemoveCardFromCrib(CardCode card) {
    RemoveCard(gameState.m_aCrib, CRIBBAGE_CRIB_SLOTS, card);
    SortCardsByRank(gameState.m_aCrib, CRIBBAGE_CRIB_SLOTS);
}

// Play.

void CribbageState::TurnStarter() {
    gameState.m_nStarter = gameState.m_aDeck[0];
    // Stage and player are set before the points for a jack. If those 2 points win the game,
    // AddScore moves the stage to HANDOVER, and setting PLAY afterwards would undo it.
    gameState.m_nStage = CRIBBAGE_STAGE_PLAY;
    gameState.m_nCurrentPlayer = GetNonDealer();
    // The room gets one signal to go on: a cue when there is nothing to peg, otherwise the peg
    // animation at the end.
    if (GetRank(gameState.m_nStarter) != JACK) {
        Hooks().CueRoomScript(0);
        return;
    }
    // His heels: the dealer pegs 2 before any play.
    const int dealer = gameState.m_nDealer;
    AddScore(dealer, 2);
    Hooks().ShowPegPoints(true, false, -1);
    Hooks().RefreshDisplay();
    if (IsComputer(dealer)) AddLineEvent(dealer, CRIBBAGE_EVENT_HEELS);
    Hooks().StartPegAnimation(false, true, false);
}

// At a count of 25 a 6 still fits, 25 + 6 = 31, but a 7 does not. An empty hand gives false.
bool CribbageState::CanPlay(int seat) const {
    for (CardCode card : Player(seat).m_aHand)
        if (card != EMPTY_CARD && gameState.count + GetCardValue(card) <= 31) return true;
    return false;
}

// Does not ask whether the card is in anybody's hand; the caller must know that.
bool CribbageState::CanPlayCard(CardCode card) const {
    return card != EMPTY_CARD && !HasCard(gameState.m_aPlayed, CRIBBAGE_PLAY_CARDS, card) &&
           gameState.count + GetCardValue(card) <= 31;
}

// Asserts on a count over 31 but does not clamp it, so callers test with CanPlay or CanPlayCard
// first.
void CribbageState::SetCount(int value) {
    if (value > 31) CRIBBAGE_ASSERT("count <= 31");
    gameState.count = value;
}

// Only moves the card and updates the count. It neither scores nor passes the turn; ScorePlay must
// come after it, as it scores the cards already on the table.
void CribbageState::PlayCard(int seat, CardCode card) {
    // Taken before the card is added. As played cards are packed from the front, n is the slot the
    // card will get, and its rank lands beside it.
    const int n = CountPlayedCards();
    if (n >= CRIBBAGE_PLAY_CARDS) {
        CRIBBAGE_ASSERT("false");
        return;
    }
    gameState.m_aPlayedRanks[n] = GetRank(card);
    SetCount(gameState.count + GetCardValue(card));
    gameState.m_nSequenceCards++;
    AddCard(gameState.m_aPlayed, CRIBBAGE_PLAY_CARDS, card);
    RemoveCardFromHand(seat, card);
}

int CribbageState::CountPlayedCards() const {
    int n = 0;
    for (CardCode card : gameState.m_aPlayed)
        if (card != EMPTY_CARD) n++;
    return n;
}

// A win can end the play before all the cards are down.
bool CribbageState::IsPlayOver() const {
    return IsGameWon() || CountPlayedCards() == CRIBBAGE_PLAY_CARDS;
}

// Copies the play so that it can be scored apart from the game. m_nSequenceCards covers the cards
// since the last go or 31, m_nCardsPlayed those of the whole hand.
void CribbageState::GetTrickInfo(CribbageTrickInfo& ti) const {
    for (int i = 0; i < CRIBBAGE_PLAY_CARDS; i++) {
        ti.m_aPlayed[i] = gameState.m_aPlayed[i];
        ti.m_aPlayedRanks[i] = gameState.m_aPlayedRanks[i];
    }
    ti.m_nSequenceCards = gameState.m_nSequenceCards;
    ti.count = gameState.count;
    ti.m_nCardsPlayed = CountPlayedCards();
}

// With a number that is no seat, such as -1, the points are worked out but nothing is recorded,
// which lets a play be valued without touching the game.
int CribbageState::ScoreTrick(const CribbageTrickInfo& ti, int seat) {
    CribbagePegParts parts;
    const int points = CribbageCounter::ScoreTrick(ti, &parts);
    if (IsSeat(seat)) RecordPegScore(seat, parts);
    return points;
}

// Writes only the parts that scored and leaves the others as they were, so ScorePlay has to clear
// the breakdown first.
void CribbageState::RecordPegScore(int seat, const CribbagePegParts& parts) {
    // The character remarks only on a computer seat's own plays.
    const bool speaks = IsComputer(seat);
    const auto event = [&](int e) {
        if (speaks) AddLineEvent(seat, e);
    };
    if (parts.m_nPegFifteen) {
        gameState.m_peg.m_nPegFifteen = 2;
        event(CRIBBAGE_EVENT_FIFTEEN);
    }
    if (parts.m_nPegThirtyOne) {
        gameState.m_peg.m_nPegThirtyOne = 2;
        event(CRIBBAGE_EVENT_THIRTYONE);
    }
    if (parts.m_nPegPairs) {
        gameState.m_peg.m_nPegPairs = parts.m_nPegPairs;
        // Two of a rank score 2, three score 6, and what is left is four of a rank.
        event(parts.m_nPegPairs == 2   ? CRIBBAGE_EVENT_PAIR
              : parts.m_nPegPairs == 6 ? CRIBBAGE_EVENT_PAIRROYAL
                                       : CRIBBAGE_EVENT_DOUBLEPAIRROYAL);
    }
    if (parts.m_nPegRun) {
        gameState.m_peg.m_nPegRun = parts.m_nPegRun;
        // A run of 3 gives CRIBBAGE_EVENT_RUN3 itself and a run of 5 the event two after it, so
        // the run events must be numbered without gaps.
        event(CRIBBAGE_EVENT_RUN3 + parts.m_nPegRun - 3);
    }
    if (parts.m_nPegLastCard) Player(seat).m_bScoredLastCard = 1;
}

// Works out the points of the card just played and shows them, but leaves the score alone;
// AfterPlayScored adds them later from m_nLastPoints.
int CribbageState::ScorePlay(int seat) {
    CribbageTrickInfo ti;
    GetTrickInfo(ti);
    // Old events and parts go before ScoreTrick records new ones, or an earlier play's would be
    // shown and spoken again.
    ClearLineEvents();
    ClearPegBreakdown();
    const int points = ScoreTrick(ti, seat);
    Player(seat).m_nLastPoints = points;
    if (ti.m_nCardsPlayed == CRIBBAGE_PLAY_CARDS && ScoredLastCard(seat)) {
        AddLineEvent(seat, CRIBBAGE_EVENT_LASTCARD);
        gameState.m_peg.m_nPegLastCard = 1;
    }
    Hooks().SetGoButton(true, false);
    Hooks().ShowPegPoints(false, false, -1);
    return points;
}

void CribbageState::AfterPlayScored() {
    const int a = gameState.m_nCurrentPlayer;
    // After the last card the hand goes straight to the counting and AfterPlay is skipped, so the
    // last card's point has to come from ScorePlay.
    if (CountPlayedCards() == CRIBBAGE_PLAY_CARDS) {
        // Read again here, so a setting changed during the play still decides how this hand is
        // counted.
        UpdateQuickCountMode();
        gameState.m_nStage = QuickCountMode() ? CRIBBAGE_STAGE_QUICKSTART : CRIBBAGE_STAGE_COUNTNONDEALER;
    } else {
        gameState.m_nStage = CRIBBAGE_STAGE_AFTERPLAY;
    }
    const int points = Player(a).m_nLastPoints;
    // With points, the peg animation carries the game on; without any, the room is cued at once.
    if (points != 0) {
        AddScore(a, points);
        Hooks().StartPegAnimation(false, false, false);
    } else {
        Hooks().CueRoomScript(0);
    }
}

// Settles who plays next after a card that was not the hand's last. The turn passes if the other
// seat has cards and has not said go; otherwise the current seat keeps it.
void CribbageState::AfterPlay() {
    const int a = gameState.m_nCurrentPlayer;
    const int b = OtherSeat(a);
    CribbagePlayerState& other = Player(b);
    const bool otherHolds = CountHandCards(b) > 0;
    const int pace = Hooks().GetPaceSetting(2);
    gameState.m_nStage = CRIBBAGE_STAGE_PLAY;
    // No go point is added at 31, since ScorePlay has already counted the points for reaching it.
    if (gameState.count == 31) {
        StartNewSequence();
        if (otherHolds) {
            other.m_bSaidGo = 0;
            gameState.m_nCurrentPlayer = b;
            Hooks().CueRoomScript(IsComputer(b) ? pace : 0);
        } else {
            // A seat without cards is marked as having said go, so the current seat plays on
            // alone.
            other.m_bSaidGo = 1;
            Hooks().CueRoomScript(0);
        }
        return;
    }
    if (otherHolds && !other.m_bSaidGo) {
        gameState.m_nCurrentPlayer = b;
        Hooks().CueRoomScript(IsComputer(a) ? pace : 0);
        return;
    }
    if (other.m_bSaidGo) {
        // At a count of 28 with only a 5 left, 33 would be too much, so the current seat takes 1
        // and starts again from 0. If the other seat still holds cards, the point is left to Go,
        // which can also hand over the turn.
        if (!CanPlay(a) && !otherHolds) {
            // The other seat is out of cards: the go point now.
            AddScore(a, 1);
            Hooks().ShowPegPoints(false, true, a);
            StartNewSequence();
            Hooks().StartPegAnimation(false, false, false);
            return;
        }
        Hooks().CueRoomScript(0);
        return;
    }
    other.m_bSaidGo = 1;
    Hooks().CueRoomScript(0);
}

// The current seat cannot play. The point goes to the seat that laid the last card: the current
// one if the other had already said go, otherwise the other, once it has no card left to try.
// Returns whether a point was pegged.
bool CribbageState::Go() {
    const int a = gameState.m_nCurrentPlayer;
    const int b = OtherSeat(a);
    CribbagePlayerState& other = Player(b);
    const bool otherHolds = CountHandCards(b) > 0;
    Player(a).m_bChoosingPlay = 0;
    bool pegged = false;
    bool switchPlayer = false;
    bool otherPlayer = false;
    if (other.m_bSaidGo) {
        AddScore(a, 1);
        Hooks().ShowPegPoints(false, true, a);
        if (otherHolds) {
            other.m_bSaidGo = 0;
            // The turn is not changed here; the flag hands that on to the peg animation.
            switchPlayer = true;
        }
        StartNewSequence();
        pegged = true;
    } else {
        // Every card the current seat holds is worth more than the room left.
        other.m_nOpponentMinValue = 32 - gameState.count;
        // The other seat may still have a card that fits, so it gets the turn and nothing is
        // pegged yet.
        if (otherHolds) {
            Player(a).m_bSaidGo = 1;
            gameState.m_nCurrentPlayer = b;
        } else {
            AddScore(b, 1);
            Hooks().ShowPegPoints(false, true, b);
            StartNewSequence();
            // Tells the animation that the peg to move is not the current seat's.
            otherPlayer = true;
            pegged = true;
        }
    }
    gameState.m_nStage = CRIBBAGE_STAGE_PLAY;
    // A win during the go is taken up when the peg has moved.
    if (pegged) Hooks().StartPegAnimation(switchPlayer, otherPlayer, false);
    return pegged;
}

// The played cards stay on the table; a sequence length of 0 is what keeps them out of later
// scoring. The go flags are left to the callers, who know which seat still has cards.
void CribbageState::StartNewSequence() {
    SetCount(0);
    gameState.m_nSequenceCards = 0;
    Hooks().ShadeAllCards();
}

// Scores and results.

void CribbageState::AddScore(int seat, int points) {
    // Once a seat has won, later points of the same hand (a muggins difference) are not taken.
    if (IsGameWon()) return;
    CribbagePlayerState& p = Player(seat);
    const int score = p.m_nScore + points;
    // The score stops exactly at the winning score, since GetSkunkLevel recognises the winner by
    // equality and IsUsable refuses anything higher.
    p.m_nScore = score < CRIBBAGE_WINNING_SCORE ? score : CRIBBAGE_WINNING_SCORE;
    if (!WonGame(seat)) return;
    // A plain win counts as one game, a skunk as two and a double skunk as three. This runs once
    // in a game, because later calls return at the top.
    SetGamesWon(seat, p.m_nGamesWon + GetSkunkLevel() + 1);
    gameState.m_bCribShown = 1;
    Hooks().RefreshCrib();
    // Replaces whatever stage the caller had set, so a win in the middle of the play or count
    // leads to the end of the hand.
    gameState.m_nStage = CRIBBAGE_STAGE_HANDOVER;
}

// May be called only after a win; without one it asserts and gives seat 0.
int CribbageState::GetGameWinner() const {
    if (WonGame(0)) return 0;
    if (WonGame(1)) return 1;
    CRIBBAGE_ASSERT("0");
    return 0;
}

// A loser with 60 points or fewer gives 2, with 61 to 90 gives 1, and with 91 or more 0. Either
// seat may be the winner, so both are tried; without a winner the result is 0.
int CribbageState::GetSkunkLevel() const {
    const int s = Player(gameState.m_nCurrentPlayer).m_nScore;
    const int o = Player(OtherSeat(gameState.m_nCurrentPlayer)).m_nScore;
    if (s == CRIBBAGE_WINNING_SCORE) return o < 61 ? 2 : o < 91 ? 1 : 0;
    if (o == CRIBBAGE_WINNING_SCORE) return s <= 60 ? 2 : s <= 90 ? 1 : 0;
    return 0;
}

// Keeps the count and its copy equal and within the range IsUsable accepts.
void CribbageState::SetGamesWon(int seat, int numGamesWon) {
    if (numGamesWon < 0) {
        CRIBBAGE_ASSERT("numGamesWon >= 0");
        numGamesWon = 0;
    }
    if (numGamesWon > CRIBBAGE_MAX_GAMES_WON) numGamesWon = CRIBBAGE_MAX_GAMES_WON;
    Player(seat).m_nGamesWon = numGamesWon;
    Player(seat).m_nGamesWonCopy = numGamesWon;
}

// A seven-game match ends when the games reach 7 between them and one seat is ahead: a tie
// plays on until they differ.
bool CribbageState::IsMatchOver() const {
    const int g0 = gameState.players[0].m_nGamesWon;
    const int g1 = gameState.players[1].m_nGamesWon;
    // Skunks can carry the sum past 7: at 4 to 1 a double skunk for the trailing seat makes it 4
    // to 4, and another game is needed.
    if (IsSevenGameMatch()) return g0 + g1 >= CRIBBAGE_MAX_GAMES_WON && g0 != g1;
    // A single skunk counts as two games and so wins the short match at once.
    return g0 >= 2 || g1 >= 2;
}

int CribbageState::GetMatchWinner() const {
    if (!IsMatchOver()) {
        CRIBBAGE_ASSERT("false");
        return 0;
    }
    return gameState.players[1].m_nGamesWonCopy >= gameState.players[0].m_nGamesWonCopy ? 1 : 0;
}

// Line events.

void CribbageState::AddLineEvent(int seat, int event) {
    CribbagePlayerState& p = Player(seat);
    // A full queue drops the event, so the array is never overrun.
    if (p.lineEventCount >= CRIBBAGE_LINE_EVENTS) return;
    p.m_aLineEvents[p.lineEventCount++] = event;
    // One play queues at most three: fifteen or 31, a pair or a run, and the last card.
    if (p.lineEventCount > 3) CRIBBAGE_ASSERT("gameState.players[p].lineEventCount <= 3");
}

// Takes the oldest event first, moves the rest down and fills the freed slot with -1, as
// ClearLineEvents does. -1 also means that nothing is queued.
int CribbageState::TakeLineEvent(int seat) {
    CribbagePlayerState& p = Player(seat);
    if (p.lineEventCount <= 0) return -1;
    const int event = p.m_aLineEvents[0];
    for (int i = 1; i < CRIBBAGE_LINE_EVENTS; i++) p.m_aLineEvents[i - 1] = p.m_aLineEvents[i];
    p.m_aLineEvents[CRIBBAGE_LINE_EVENTS - 1] = -1;
    p.lineEventCount--;
    return event;
}

void CribbageState::ClearLineEvents() {
    for (CribbagePlayerState& p : gameState.players) {
        for (int32_t& event : p.m_aLineEvents) event = -1;
        p.lineEventCount = 0;
    }
}

// The profile block.

CribbageGameData CribbageState::ReadGameData() const {
    // Without a profile block the caller gets the defaults of CribbageGameData.
    CribbageGameData data;
    if (const uint8_t* block = Hooks().GetGameData()) data.Read(block, CRIBBAGE_GAME_DATA_SIZE);
    return data;
}

void CribbageState::WriteGameData(const CribbageGameData& data) {
    // Without a profile block nothing is stored, and the caller is not told.
    if (uint8_t* block = Hooks().GetGameData()) data.Write(block, CRIBBAGE_GAME_DATA_SIZE);
}

// Like the setters below, changes a single field of the profile block. These settings are not part
// of gameState, so a saved game does not carry them.
void CribbageState::SetSkillLevel(int level) {
    ChangeGameData([&](CribbageGameData& d) { d.m_nSkillLevel = level; });
}

void CribbageState::SetMuggins(bool on) {
    ChangeGameData([&](CribbageGameData& d) { d.m_bMuggins = on ? 1 : 0; });
}

// Cards already held keep their order until SortHand next runs on them.
void CribbageState::SetCardSorting(int sorting) {
    ChangeGameData([&](CribbageGameData& d) { d.m_nCardSorting = static_cast<uint8_t>(sorting); });
}

void CribbageState::SetSevenGameMatch(bool on) {
    ChangeGameData([&](CribbageGameData& d) { d.m_bSevenGameMatch = on ? 1 : 0; });
}

// Changes only the setting. The game itself follows its own quick-count mode, which is brought up
// to date at a new game and after the last card of the play.
void CribbageState::SetQuickCount(bool on) {
    ChangeGameData([&](CribbageGameData& d) { d.m_bQuickCount = on ? 1 : 0; });
}

#undef CRIBBAGE_ASSERT
