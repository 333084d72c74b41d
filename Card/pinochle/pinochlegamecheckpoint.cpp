// The position record filled from the table and the table rebuilt from it; checkpoints, the
// saved game, the replay of a hand and the trick history read from the checkpoints.
#include <cstdio>
#include <cstring>

#include "Card/pinochle/pinochlegame.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"

// Turns the table into a fixed byte record and back, and builds checkpoints, saved games, hand
// replay and trick history on that one pair of operations. GetCurrentState writes the record;
// SetCurrentState rebuilds deck, hands and played cards from it and then picks the step the game
// goes on with. Every restore runs through RestoreFromSnapshot, which reads currentState, so
// callers fill that record first. The live checkpoints are the working history, the saved ones
// travel in the save block, and the kept ones hold the finished hand while a replay overwrites the
// live set. Whether saving is blocked decides which set survives a restore, so the order of that
// switch and the restore matters.
#define PINOCHLE_CHECKPOINT_ASSERT(text) Assert(text, "pinochlegame", __LINE__)

namespace pinochle_checkpoint {

constexpr int kReviewLastTrick = 100;
constexpr int kEndReplay = 101;

// Besides asserting, it returns the result, so SaveCheckpoint and RestoreCheckpoint leave before
// indexing the arrays with a bad number even where the assert lets the program go on.
bool InRange(int t) {
    if (t < 0) PINOCHLE_CHECKPOINT_ASSERT("trickNumber >= 0");
    if (t >= PINOCHLE_HISTORY_CHECKPOINTS)
        PINOCHLE_CHECKPOINT_ASSERT("trickNumber < PINOCHLE_HISTORY_CHECKPOINTS");
    return t >= 0 && t < PINOCHLE_HISTORY_CHECKPOINTS;
}

}  // namespace pinochle_checkpoint

// Filling the record.

int PinochleGame::GetCurrentState(PinochleState& state) const {
    using namespace pinochle_state;
    DebugLog("GetCurrentState():\n");
    // Zero carries meaning in the record: no card, no pending step, the end of a hand. Clearing
    // everything first gives unused seats and places that meaning without further writes.
    std::memset(state.bytes, 0, sizeof state.bytes);
    state.Put8(kDealer, static_cast<uint8_t>(dealer));
    state.Put8(kLeader, static_cast<uint8_t>(leader));
    state.Put16(kReserved, reserved);
    state.Put16(kHandNumber, handNumber);
    state.Put8(kTrickNumber, static_cast<uint8_t>(trickNumber));
    // The index may be -1, also written when there is no deck. It is stored as the byte 0xFF, and
    // SetCurrentState reads it through int8_t to get -1 back.
    state.Put8(kDealIndex, static_cast<uint8_t>(static_cast<int8_t>(deck ? deck->GetDealIndex() : -1)));
    const int n = GetNumberOfPlayers();
    const int perHand = GetCardsPerHand();
    for (int i = 0; i < n; ++i) {
        const PinochlePlayer& p = *players[i];
        const int at = PinochleState::PlayerAt(i);
        state.Put8(at + kPosition, static_cast<uint8_t>(p.position));
        state.Put16(at + kHandScore, p.handScore);
        state.Put16(at + kGameScore, p.gameScore);
        // A card drawn from the stock flies as the drawer's card but is in his hand already.
        const bool inTrick = p.cardPlayed && p.hand->IndexOf(p.cardPlayed) < 0;
        state.Put8(at + kCardPlayed, inTrick ? EncodeCard(p.cardPlayed) : 0);
        state.Put8(at + kLastTrickCard, p.lastTrickCard);
        state.Put16(at + kPlayerReserved, p.reserved);
        const PinochleHand& hand = *p.hand;
        const int held = hand.Size();
        // A hand may hold more cards than the variation deals, but only the first perHand of them
        // are stored, and never more than the record's kHandPlaces.
        const int size = held < perHand ? held : perHand;
        for (int c = 0; c < size && c < kHandPlaces; ++c) {
            const PinochleCard* card = hand.CardAt(c);
            state.Put8(at + kHand + c, EncodeCard(card));
            // Meld groups take two bytes each, so the group of card 3 lies 6 bytes after the start
            // of the field, while its code and class flags lie 3 bytes after theirs.
            state.Put16(at + kMeldGroups + 2 * c, card->meldGroup);
            state.Put8(at + kClass1 + c, card->usedInClass[0] ? 1 : 0);
            state.Put8(at + kClass2 + c, card->usedInClass[1] ? 1 : 0);
            state.Put8(at + kClass3 + c, card->usedInClass[2] ? 1 : 0);
        }
        state.Put16(at + kMeldPoints, p.meldPoints);
        state.Put16(at + kCountersTaken, p.countersTaken);
        // Suits index the player's arrays from CLUBS, but the record's places start at 0, hence
        // suit - 1. SetCurrentState must use the same shift.
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            state.Put8(at + kSignalled + suit - 1, p.signalledSuit[suit] ? 1 : 0);
            state.Put8(at + kVoid + suit - 1, p.voidInSuit[suit] ? 1 : 0);
            state.Put16(at + kHighestHeld + 2 * (suit - 1), p.highestHeld[suit]);
        }
        state.Put8(at + kDidMeld, p.didMeld ? 1 : 0);
        state.Put8(at + kHasPassed, p.hasPassed ? 1 : 0);
        state.Put8(at + kIsBidding, p.isBidding ? 1 : 0);
        state.Put8(at + kDixChecked, p.dixChecked ? 1 : 0);
        state.Put8(at + kMeldsInList, p.iMeldsInList);
        for (int m = 0; m < MELD_TILES; ++m) {
            const MeldEntry& e = p.meldList[m];
            state.Put8(at + kMeldList + 4 * m, e.reserved);
            state.Put8(at + kMeldList + 4 * m + 1, e.count);
            state.Put8(at + kMeldList + 4 * m + 2, e.suit);
            state.Put8(at + kMeldList + 4 * m + 3, e.type);
        }
        state.Put8(at + kMeldCounter, p.hand->meldCount);
    }
    state.Put16(kTrumpSuit, trumpSuit);
    state.Put16(kHighBidder, highBidder);
    state.Put16(kHighBid, highBid);
    state.Put8(kTrumpChosen, trumpChosen ? 1 : 0);
    state.Put8(kTrumpCard, EncodeCard(trumpCard));
    // Seat 0 is a real owner here, so a card without an owner is written as -1. That sign is what
    // later tells a trump card on the table from one held or played by a player.
    state.Put32(kTrumpCardOwner, trumpCard && trumpCard->owner ? IndexOf(trumpCard->owner) : -1);
    // Seat 0 reads back as none.
    state.Put8(kSaveWinner, static_cast<uint8_t>(saveWinner ? saveWinner->seat : 0));
    const int cards = deck ? deck->Size() : 0;
    // The whole deck is stored in its current order, dealt cards included. Together with the deal
    // index this fixes which cards are still to come.
    for (int i = 0; i < cards && i < 80; ++i) state.Put8(kDeck + i, EncodeCard(deck->CardAt(i)));
    // Only steps that cannot be told from the position are written. The go-on step counts as one
    // just when the trick is complete; otherwise the byte stays 0 and the restore works out the
    // step itself.
    if (IsCarriedStep(m_nNextState) || (m_nNextState == kStepGoOn && IsTrickComplete()))
        state.Put8(kPendingStep, static_cast<uint8_t>(m_nNextState));
    // The seat is stored one higher, so that 0 can mean none: seat 2 is written as 3, and the
    // restore subtracts the 1 again.
    if ((m_nNextState == kStepDix || m_nNextState == kStepDixDone) && currentPlayer >= 0 && currentPlayer < n)
        state.Put8(kPendingSeat, static_cast<uint8_t>(currentPlayer + 1));
    return n;
}

// Rebuilding the table.

void PinochleGame::PrepareDeck() {
    // The existing deck is reused when its size fits, and its cards are then overwritten in place
    // by SetCurrentState. A change of variation that alters the pack size forces a new deck.
    if (!deck || deck->Size() != GetDeckSize()) CreateDeck();
}

// Finds a free copy of the card, searching from the deck's end, and marks it with its owner. The
// pack holds equal cards, so that mark is what makes the next request for the same code take
// another copy: with two equal aces the first call gets the one nearer the end, the second call
// the other. With a null owner the card stays free and would be found again. Null is returned when
// no free copy is left.
PinochleCard* PinochleGame::TakeUnownedCard(uint8_t code, PinochlePlayer* owner) const {
    int rank = 0;
    int suit = 0;
    DecodeCard(code, &rank, &suit);
    for (int i = deck->Size() - 1; i >= 0; --i) {
        PinochleCard* card = deck->CardAt(i);
        if (card->rank == rank && card->suit == suit && !card->owner) {
            card->owner = owner;
            return card;
        }
    }
    return nullptr;
}

// Rebuilds the table by claiming cards in a fixed order: all owners are cleared, each seat takes
// its played card and its hand, then the trump card is found, and whatever dealt cards remain free
// make up the trick pile. A change in that order would put cards in the wrong place, because each
// stage relies on the owners set by the one before. The last part only schedules a step; it
// doesn't run it.
void PinochleGame::SetCurrentState(const PinochleState& state) {
    using namespace pinochle_state;
    m_nNextState = PINOCHLE_STATE_NONE;
    PrepareDeck();
    dealer = state.Get8(kDealer);
    leader = state.Get8(kLeader);
    reserved = state.Get16(kReserved);
    handNumber = state.Get16(kHandNumber);
    trickNumber = state.Get8(kTrickNumber);
    trumpSuit = state.Get16(kTrumpSuit);
    highBidder = state.Get16(kHighBidder);
    highBid = state.Get16(kHighBid);
    trumpChosen = state.Get8(kTrumpChosen) != 0;
    deck->SetDealIndex(static_cast<int8_t>(state.Get8(kDealIndex)));
    trickPile->RemoveAll();
    // Every card gets its identity back and loses its owner before any seat claims one.
    // TakeUnownedCard would otherwise skip cards still marked from the table being replaced.
    for (int i = 0; i < deck->Size(); ++i) {
        PinochleCard* card = deck->CardAt(i);
        int rank = 0;
        int suit = 0;
        DecodeCard(state.Get8(kDeck + i), &rank, &suit);
        if (!rank) PINOCHLE_CHECKPOINT_ASSERT("card");
        card->Setup(rank, suit);
        card->owner = nullptr;
        card->ClearMeld();
        card->pickedForMeld = card->keepForMeld = card->selected = false;
        card->place.shown = false;
    }
    const int n = GetNumberOfPlayers();
    for (int i = 0; i < PINOCHLE_MAX_PLAYERS; ++i) {
        PinochlePlayer& p = *players[i];
        p.hand->RemoveAll();
        p.cardPlayed = nullptr;
        // Seats beyond the variation's players are emptied of cards but otherwise left alone,
        // since the record has no valid data for them.
        if (i >= n) continue;
        const int at = PinochleState::PlayerAt(i);
        p.position = state.Get8(at + kPosition);
        p.handScore = state.Get16(at + kHandScore);
        p.gameScore = state.Get16(at + kGameScore);
        p.meldPoints = state.Get16(at + kMeldPoints);
        p.countersTaken = state.Get16(at + kCountersTaken);
        p.didMeld = state.Get8(at + kDidMeld) != 0;
        p.hasPassed = state.Get8(at + kHasPassed) != 0;
        p.isBidding = state.Get8(at + kIsBidding) != 0;
        p.dixChecked = state.Get8(at + kDixChecked) != 0;
        p.reserved = state.Get16(at + kPlayerReserved);
        p.lastTrickCard = state.Get8(at + kLastTrickCard);
        // The card in the trick is no longer in the stored hand, so it is claimed separately. Its
        // owner mark also keeps it out of the trick pile below.
        if (const uint8_t played = state.Get8(at + kCardPlayed)) {
            p.cardPlayed = TakeUnownedCard(played, &p);
            if (!p.cardPlayed) PINOCHLE_CHECKPOINT_ASSERT("players[i]->cardPlayed");
        }
        for (int c = 0; c < kHandPlaces; ++c) {
            const uint8_t code = state.Get8(at + kHand + c);
            // Hands are stored without gaps, so the first zero code ends the hand.
            if (!code) break;
            PinochleCard* card = TakeUnownedCard(code, &p);
            if (!card) {
                PINOCHLE_CHECKPOINT_ASSERT("card");
                continue;
            }
            p.hand->AddToEnd(card);
            card->meldGroup = state.Get16(at + kMeldGroups + 2 * c);
            card->usedInClass[0] = state.Get8(at + kClass1 + c) != 0;
            card->usedInClass[1] = state.Get8(at + kClass2 + c) != 0;
            card->usedInClass[2] = state.Get8(at + kClass3 + c) != 0;
        }
        p.hand->meldCount = state.Get8(at + kMeldCounter);
        p.iMeldsInList = state.Get8(at + kMeldsInList);
        // The stored count is a full byte and could exceed the list. The limit keeps it within the
        // MELD_TILES entries filled below.
        if (p.iMeldsInList > MELD_TILES) p.iMeldsInList = MELD_TILES;
        for (int m = 0; m < MELD_TILES; ++m) {
            MeldEntry& e = p.meldList[m];
            e.reserved = state.Get8(at + kMeldList + 4 * m);
            e.count = state.Get8(at + kMeldList + 4 * m + 1);
            e.suit = state.Get8(at + kMeldList + 4 * m + 2);
            e.type = state.Get8(at + kMeldList + 4 * m + 3);
        }
        for (int suit = CLUBS; suit <= SPADES; ++suit) {
            p.signalledSuit[suit] = state.Get8(at + kSignalled + suit - 1) != 0;
            p.voidInSuit[suit] = state.Get8(at + kVoid + suit - 1) != 0;
            p.highestHeld[suit] = state.Get16(at + kHighestHeld + 2 * (suit - 1));
        }
    }
    // The high bidder's bid is the high bid: the score is measured against it.
    if (PinochlePlayer* bidder = GetPlayer(highBidder); bidder && highBidder < n) bidder->bid = highBid;
    // A trick winner in seat 0 is stored as none; while his meld and draw are due he is the
    // leader.
    const int winnerSeat = state.Get8(kSaveWinner);
    saveWinner = winnerSeat > 0 && winnerSeat < n ? players[winnerSeat] : nullptr;
    // Later tricks can fall back on the leader because somebody has already won one. Trick 1 needs
    // the stricter test that follows: with dealer 1 in a four-player game, seat 2 leads by right,
    // so leader 2 proves nothing, while leader 3 with a complete trick must be its winner.
    if (!saveWinner && trickNumber > 1) saveWinner = GetPlayer(leader);
    // At the first trick too, once the whole trick is collected: its winner has the lead.
    if (!saveWinner && trickNumber == 1 && IsTrickComplete() && leader != GetNextPlayer(dealer))
        saveWinner = GetPlayer(leader);
    // The trump card: on the table, in its owner's hand or among the played cards.
    trumpCard = nullptr;
    if (const uint8_t code = state.Get8(kTrumpCard)) {
        const int owner = state.Get32(kTrumpCardOwner);
        int rank = 0;
        int suit = 0;
        DecodeCard(code, &rank, &suit);
        // The card on the table is taken with a null owner and so remains unowned. That is why the
        // loop for the trick pile has to leave it out by comparing pointers.
        if (owner < 0) {
            trumpCard = TakeUnownedCard(code, nullptr);
        } else if (PinochlePlayer* holder = GetPlayer(owner); holder && owner < n) {
            trumpCard = holder->hand->FindCard(rank, suit);
            // Played by its owner, it lies on the table as his card.
            PinochleCard* played = holder->cardPlayed;
            if (!trumpCard && played && played->rank == rank && played->suit == suit) trumpCard = played;
            if (!trumpCard) {
                // Neither in the hand nor in the trick: a free copy is given to the holder.
                // Setting the owner also keeps that copy from being counted among the played
                // cards.
                for (int i = deck->Size() - 1; i >= 0 && !trumpCard; --i) {
                    PinochleCard* card = deck->CardAt(i);
                    if (!card->owner && card->rank == rank && card->suit == suit) trumpCard = card;
                }
                if (trumpCard) trumpCard->owner = holder;
            }
        }
        if (!trumpCard) PINOCHLE_CHECKPOINT_ASSERT("trumpCard");
    }
    // The played cards: every dealt card without an owner but the trump card on the table.
    const int dealIndex = deck->GetDealIndex();
    // Places above the deal index are the dealt ones. With an index of -1 the loop covers the
    // whole deck; with 10 it starts at 11 and the cards still in stock are left out.
    for (int i = dealIndex + 1; i < deck->Size(); ++i) {
        PinochleCard* card = deck->CardAt(i);
        if (!card->owner && card != trumpCard) trickPile->AddToEnd(card);
    }
    if (trumpCard && !trumpCard->owner) PlaceTrumpCard(trumpCard);
    if (IsTwoHand()) m_hooks.UpdateStock(GetStockCount());
    for (int i = 0; i < n; ++i) {
        PinochlePlayer& p = *players[i];
        if (IsTwoHand() && GetStockCount() > 0)
            p.hand->LayOutWithMeld();
        else
            p.hand->LayOut(true);
        if (!p.cardPlayed) continue;
        const PinochlePoint place = GetPlayedCardPosition(p.position);
        p.cardPlayed->place.x = static_cast<int16_t>(place.x);
        p.cardPlayed->place.y = static_cast<int16_t>(place.y);
        // Priorities rise in order of play, counted from the leader. With leader 2, seat 2 gets
        // 151, seat 3 gets 152, seat 0 gets (0 - 2 + 4) % 4 = 2 and so 153, and seat 1 gets 154.
        // Adding 4 keeps the remainder from going negative.
        p.cardPlayed->place.priority = static_cast<int16_t>(151 + (i - leader + 4) % 4);
        ShowCardFace(p.cardPlayed, true);
    }
    UpdateScoreDisplay();
    // A scored hand waits for its standings; a hand saved before its shuffle shuffles and deals,
    // one saved before its cards went out deals them; anything else goes on from the position.
    if (trickNumber > GetTricksPerHand()) return;
    // The first test that fits decides, so order matters below: a hand not yet shuffled or still
    // dealing is settled before the stored step is looked at, and the two-hand draw before the
    // steps of a trick. A stored step is used only when the cards on the table agree with it;
    // otherwise the position alone decides.
    const int step = state.Get8(kPendingStep);
    const int seat = state.Get8(kPendingSeat);
    if (trickNumber == 0)
        SetNextState(1, Pause(2));
    else if (IsDealing())
        SetNextState(10, 0);
    else if ((step == kStepDix || step == kStepDixDone) && seat > 0 && seat <= GetNumberOfPlayers()) {
        // The dix exchange under way goes on with its seat.
        currentPlayer = static_cast<int16_t>(seat - 1);
        SetNextState(step, 0);
    } else if (!IsTwoHand() && trickNumber == 1 && trumpCard && !trumpCard->owner && AllDixChecked())
        // The dealer has checked the dix: the turned up card is his to take.
        ExchangeDixOnRestore();
    else if (IsTwoHand() && trickNumber >= 2 && trickNumber <= 13 && !GetPlayer(leader)->cardPlayed &&
             (GetStockCount() > 0 ? (23 - GetStockCount()) / 2 : 12) == trickNumber - 2)
        MeldAndDrawOnRestore(step);
    else if (step == kStepCardTalk && AnyCardOnTable())
        GoOnAfterCard();
    else if ((step == kStepTrickTalk || step == kStepCollect) && IsTrickComplete()) {
        // The trick's points are taken; its talk and its collection come.
        FindCurrentPlayer();
        SetNextState(step, 0);
    } else if (step == kStepFinishTrick && IsTrickComplete()) {
        // Collected: its winner leads (at the first trick too, in seat 0).
        currentPlayer = leader;
        if (!saveWinner) saveWinner = GetPlayer(leader);
        SetNextState(step, 0);
    } else if (step == kStepGoOn && IsTrickComplete()) {
        SetNextState(step, 0);
    } else if (IsTrickComplete() && trickNumber < PINOCHLE_HISTORY_CHECKPOINTS)
        GoOnWithCompleteTrick();
    else
        // The flow goes on at its next step: the restore itself changes nothing of the position.
        SetNextState(7, 0);
}

// The leader plays first, so his card alone tells whether the trick has begun. An invalid leader
// counts as no card.
bool PinochleGame::AnyCardOnTable() const {
    return GetPlayer(leader) && GetPlayer(leader)->cardPlayed;
}

void PinochleGame::GoOnAfterCard() {
    // The seat that played last, the talk about its card to come.
    const int n = GetNumberOfPlayers();
    // Walks the seats from the leader and stops at the first without a card. With four players,
    // leader 2 and cards from seats 2, 3 and 0, the walk passes 3 and 0, stops at 1 and leaves 0
    // as the last to play. The leader himself isn't tested, so AnyCardOnTable must hold first.
    int last = leader;
    for (int k = 1; k < n && players[(leader + k) % n]->cardPlayed; ++k) last = (leader + k) % n;
    currentPlayer = static_cast<int16_t>(last);
    SetNextState(pinochle_state::kStepCardTalk, 0);
}

void PinochleGame::ExchangeDixOnRestore() {
    // The current player isn't part of the general record, so the seat has to be set here before
    // the step runs.
    currentPlayer = dealer;
    SetNextState(17, 0);
}

// Called when one draw fewer has been made than tricks were taken. With 17 cards in stock, (23 -
// 17) / 2 gives 3 draws; at trick 5 four tricks are done, so the fourth draw is still due. A
// stored meld or draw step is taken as it stands; without one the winner's meld list decides.
void PinochleGame::MeldAndDrawOnRestore(int step) {
    if (step == pinochle_state::kStepMeld || step == pinochle_state::kStepDraw) {
        SetNextState(step, 0);
        return;
    }
    // The winner's meld is made once his list grew since the trick was collected.
    const PinochleState& collected = liveCheckpoints[trickNumber];
    // The list length now is compared with the one in the checkpoint of the current trick. A blank
    // checkpoint or an unknown winner counts as not melded, which leads to step 5 and not straight
    // to 6.
    const bool melded =
        !collected.IsBlank() && saveWinner &&
        saveWinner->iMeldsInList !=
            collected.Get8(PinochleState::PlayerAt(IndexOf(saveWinner)) + pinochle_state::kMeldsInList);
    SetNextState(melded ? 6 : 5, 0);
}

// Finds how far the end of the trick had come by comparing the table with the checkpoint of the
// same trick. The caller makes sure that trickNumber is a valid checkpoint index.
void PinochleGame::GoOnWithCompleteTrick() {
    // The trick's points are taken once the counters moved since its start; once it is
    // collected its winner leads.
    const PinochleState& start = liveCheckpoints[trickNumber];
    // If one player's counters differ from the checkpoint, say 30 at the start and 50 now, the
    // points are in. A blank checkpoint gives nothing to compare, so the flag stays false and the
    // step that takes the points is scheduled.
    bool taken = false;
    for (int i = 0; i < GetNumberOfPlayers() && !start.IsBlank(); ++i)
        taken = taken || players[i]->countersTaken !=
                             start.Get16(PinochleState::PlayerAt(i) + pinochle_state::kCountersTaken);
    if (!taken) {
        SetNextState(1, Pause(2));
    } else if (leader == start.Get8(pinochle_state::kLeader)) {
        FindCurrentPlayer();
        SetNextState(3, 0);
    } else {
        currentPlayer = leader;
        SetNextState(4, 0);
    }
}

// Snapshot, save and restore.

void PinochleGame::TakeSnapshot() {
    // currentState is a reference into saveBlock, so this writes straight into the block. The
    // checkpoints are copied along with it because a restore compares the position with them.
    GetCurrentState(currentState);
    std::memcpy(saveBlock.savedCheckpoints, liveCheckpoints, sizeof liveCheckpoints);
}

// The winner of a trick leads the next one, so the winner of trick t is the leader in checkpoint t
// + 1. He is stored at t - 1: the leader in checkpoint 5 goes to place 3 as winner of trick 4. The
// limit of 24 tricks fits the array, and tricks with a blank checkpoint keep -1.
void PinochleGame::ReadTrickWinners() {
    for (int8_t& winner : trickWinners) winner = -1;
    for (int t = 1; t < trickNumber && t < 25; ++t) {
        const PinochleState& after = liveCheckpoints[t + 1];
        if (!after.IsBlank()) trickWinners[t - 1] = static_cast<int8_t>(after.Get8(pinochle_state::kLeader));
    }
}

// Puts away what the current position has open, such as the meld box, the bidding dialog and a
// pending step, and then rebuilds from currentState. SetCurrentState has to come after the
// clearing, since it schedules the next step and a later reset would lose it.
void PinochleGame::RestoreFromSnapshot() {
    playingOut = false;
    claimChecked = false;
    m_bSaveOffered = false;
    if (!m_hooks.IsSaveBlocked()) {
        // During a replay this copy is skipped: the live checkpoints are then the history in use,
        // and the saved ones would overwrite it.
        std::memcpy(liveCheckpoints, saveBlock.savedCheckpoints, sizeof liveCheckpoints);
        ++m_nCheckpointWrites;
    }
    m_nNextState = PINOCHLE_STATE_NONE;
    m_hooks.ResetDisplay();
    meldBoxMode = 0;
    meldingPlayer = nullptr;
    m_hooks.CloseMeldBox();
    m_hooks.HideBiddingDialog();
    pendingLineState = -1;
    waitingForHuman = false;
    dealerStuck = false;
    PrepareDeck();
    SeatPlayers(true);
    for (PinochlePlayer* player : players)
        player->saidPlayLine = player->saidTrickLine = player->saidMeldLine = false;
    ReadTrickWinners();
    SetCurrentState(currentState);
    m_hooks.RefreshDisplay();
}

// Takes a fresh snapshot before copying, so the caller needn't call TakeSnapshot. A null buffer or
// a wrong size returns false and leaves the previous snapshot as it was.
bool PinochleGame::WriteSaveBlock(uint8_t* data, size_t size) {
    if (!data || size != PINOCHLE_SAVE_BLOCK_SIZE) return false;
    TakeSnapshot();
    std::memcpy(data, &saveBlock, PINOCHLE_SAVE_BLOCK_SIZE);
    return true;
}

// Nothing in the game changes until the block has passed the check, so a false result leaves the
// table as it was.
bool PinochleGame::ReadSaveBlock(const uint8_t* data, size_t size) {
    const int type = GetGameType();
    if (!IsUsablePinochleSaveBlock(data, size, type)) return false;
    PinochleState first;
    std::memcpy(first.bytes, data, PINOCHLE_STATE_SIZE);
    // The variation follows what was saved: two players are two-hand, 80 cards the double pack.
    const int wanted = PinochleVariationOf(first, type);
    // The variation must be set before the restore, because deck size, number of players and cards
    // per hand all follow from it. Restoring an 80-card record under a 48-card game would build
    // the wrong deck.
    if (wanted != type) SetPinochleGameType(m_hooks.GetGameData(), wanted);
    // A restored game ends a replay: its own checkpoints come back.
    m_hooks.SetSaveBlocked(false);
    // The block is put in place with saving already unblocked, so RestoreFromSnapshot copies its
    // checkpoints into the live ones.
    std::memcpy(&saveBlock, data, PINOCHLE_SAVE_BLOCK_SIZE);
    ReseedGenerator();
    RestoreFromSnapshot();
    humanHasActed = true;
    return true;
}

// Checkpoints and replay.

void PinochleGame::SaveCheckpoint(int t) {
    if (!pinochle_checkpoint::InRange(t)) return;
    // A replayed hand keeps the deal, the first card and the end of the hand as first played.
    if ((t == 25 || t == 0 || t == 1) && m_hooks.IsSaveBlocked()) return;
    GetCurrentState(liveCheckpoints[t]);
    ++m_nCheckpointWrites;
    // Checkpoint 25 closes the hand, so the complete set is put aside here. In a replay the method
    // has already returned for 25, which keeps the set of the hand as first played.
    if (t == 25) std::memcpy(keptCheckpoints, liveCheckpoints, sizeof liveCheckpoints);
}

void PinochleGame::RestoreCheckpoint(int t) {
    if (!pinochle_checkpoint::InRange(t)) return;
    // Going back to the hand's end brings back the whole kept set first, so that the record read
    // from place 25 and the history around it belong to the same hand.
    if (t == 25) {
        std::memcpy(liveCheckpoints, keptCheckpoints, sizeof liveCheckpoints);
        ++m_nCheckpointWrites;
    }
    currentState = liveCheckpoints[t];
    RestoreFromSnapshot();
}

void PinochleGame::EndReplay() {
    // Whatever the replayed hand had open goes.
    m_hooks.ResetDisplay();
    // Saving must still be blocked during this call. Otherwise RestoreFromSnapshot would replace
    // the kept checkpoints, just copied to the live ones, with those from the save block. Only
    // afterwards is the block lifted.
    RestoreCheckpoint(25);
    m_hooks.SetSaveBlocked(false);
    EndHand(2);
    m_hooks.OpenTrickReview(false, true);
}

void PinochleGame::HandleCommand(int command) {
    if (command == pinochle_checkpoint::kReviewLastTrick) {
        if (GetTrickNumber() < 2) PINOCHLE_CHECKPOINT_ASSERT("pinochleGame->GetTrickNumber() >= 2");
        return;
    }
    if (command != pinochle_checkpoint::kEndReplay) return;
    // Only Cancel keeps the replay going; any other answer ends it.
    if (m_hooks.ShowMessageBox(GetString("SID_CARD_CONFIRMENDREPLAY"), GetString("SID_CARD_REPLAYHAND"),
                               plat::MB_OKCANCEL) == plat::IDCANCEL)
        return;
    EndReplay();
}

// Trick history.

int PinochleGame::GetTrickLeader(int t) const {
    // An invalid trick gives -1, which GetPlayer turns into a null player.
    return t >= 0 && t < PINOCHLE_HISTORY_CHECKPOINTS ? liveCheckpoints[t].Get8(pinochle_state::kLeader) : -1;
}

// The cards of a trick are read from the checkpoint after it, where each player's last trick card
// is stored. Therefore t + 1 must be a valid index too. The record's card code differs from
// CardCode, so it is decoded and built anew.
CardCode PinochleGame::GetTrickCard(int t, int player) const {
    if (t < 0 || t + 1 >= PINOCHLE_HISTORY_CHECKPOINTS || player < 0 || player >= PINOCHLE_MAX_PLAYERS)
        return 0;
    const uint8_t code =
        liveCheckpoints[t + 1].Get8(PinochleState::PlayerAt(player) + pinochle_state::kLastTrickCard);
    if (!code) return 0;
    int rank = 0;
    int suit = 0;
    DecodeCard(code, &rank, &suit);
    return MakeCard(rank, suit);
}

int PinochleGame::FindTrickWithCard(CardCode card, int player, int n) const {
    for (int t = 1; t <= GetTricksPerHand(); ++t)
        if (GetTrickCard(t, player) == card && n-- == 0) return t;
    return 25;
}

// Two-hand play counts 11, 10, 4, 3 and 2, which makes 30 for one ace to jack of a suit. The other
// variations give 10 each for ace, ten and king, again 30 for one set.
int PinochleGame::GetTrickPoints(CardCode card) const {
    const int rank = GetRank(card);
    if (IsTwoHand()) {
        switch (rank) {
            case ACEHIGH:
                return 11;
            case TEN:
                return 10;
            case KING:
                return 4;
            case QUEEN:
                return 3;
            case JACK:
                return 2;
            default:
                return 0;
        }
    }
    return rank == ACEHIGH || rank == TEN || rank == KING ? 10 : 0;
}

int PinochleGame::GetTrickHistoryPoints(int t) const {
    if (t < 1 || t + 1 >= PINOCHLE_HISTORY_CHECKPOINTS) return 0;
    if (IsTwoHand() && t <= 12) {
        // The meld the winner made after taking the trick.
        const int at = PinochleState::PlayerAt(GetTrickLeader(t + 1)) + pinochle_state::kMeldPoints;
        // Meld points add up over the hand, so the difference between two neighbouring checkpoints
        // is what this trick's winner added: 40 before and 60 after gives 20.
        return liveCheckpoints[t + 1].Get16(at) - liveCheckpoints[t].Get16(at);
    }
    int points = 0;
    for (int p = 0; p < GetNumberOfPlayers(); ++p) points += GetTrickPoints(GetTrickCard(t, p));
    const int type = GetGameType();
    // The last trick earns a bonus on top of its cards: 20 for trick 20 of the double pack, 10 for
    // trick 12 or 24 in the variations tested below.
    if (type == PGT_DOUBLEPACK && t == 20) points += 20;
    if ((type == PGT_TEAMAUCTION || type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE) && t == 12)
        points += 10;
    if (IsTwoHand() && t == 24) points += 10;
    return points;
}

// The winner's seat is returned even without a buffer, so a caller may ask for it alone. An
// invalid trick returns -1 and leaves the text untouched.
int PinochleGame::GetTrickHistoryLine(int t, char* text, int size) const {
    if (t < 1 || t + 1 >= PINOCHLE_HISTORY_CHECKPOINTS) return -1;
    const PinochlePlayer* winner = GetPlayer(GetTrickLeader(t + 1));
    if (text && size > 0) {
        const PinochlePlayer* lead = GetPlayer(GetTrickLeader(t));
        // The localized format must take two strings and then an integer, in this order. Text too
        // long for the buffer is cut off and still ends in a zero.
        std::snprintf(text, static_cast<size_t>(size), GetString("SID_PINOCHLE_TRICKHISTORY_FORMAT"),
                      lead ? m_hooks.GetPlayerName(lead->seat) : "",
                      winner ? m_hooks.GetPlayerName(winner->seat) : "", GetTrickHistoryPoints(t));
    }
    return winner ? winner->seat : -1;
}

#undef PINOCHLE_CHECKPOINT_ASSERT
