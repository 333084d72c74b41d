// The course of a hand up to the tricks: who acts, the deal, the auction, trump, the dix, the
// meld, and in two-hand the meld after a trick and the draw.
#include <algorithm>

#include "Card/pinochle/pinochlegame.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"

// This has to be a macro so that __LINE__ gives the line of the failing check.
#define PINOCHLE_FLOW_ASSERT(text) Assert(text, "pinochlegame", __LINE__)

// Walks through the phases of a hand in order (deal, bids, dix, trump, meld, play) and stops at
// the first one in which somebody still has to act. Nothing stores the phase: it follows from the
// players' flags, so a step that fails to set its flag would be offered to the same player again.
void PinochleGame::FindCurrentPlayer() {
    const bool twoHand = IsTwoHand();
    const int n = twoHand ? 2 : 4;
    // Two-hand play keeps a stock, so its deal index stays at 0 or above long after the hands are
    // dealt; only trickNumber can mark its deal.
    if ((deck->GetDealIndex() >= 0 && !twoHand) || trickNumber == 0) {
        currentPlayer = dealer;
        return;
    }
    const int type = GetGameType();
    if (IsAuctionGame()) {
        // Bidding resumes after the highest bidder, or at the leader while there is no bid. The
        // highest bidder is skipped, so once the others have passed the loop finds nobody and the
        // later phases get their turn.
        int p = highBidder >= 0 ? NextPlayer(highBidder, twoHand) : leader;
        for (int i = 0; i < n; ++i, p = NextPlayer(p, twoHand)) {
            if (!players[p]->hasPassed && p != highBidder) {
                currentPlayer = static_cast<int16_t>(p);
                return;
            }
        }
    }
    if (type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE) {
        int p = leader;
        for (int i = 0; i < n; ++i, p = NextPlayer(p, twoHand))
            if (!players[p]->dixChecked) {
                currentPlayer = static_cast<int16_t>(p);
                return;
            }
    }
    // The range check relies on the enum order: types 1 to 4 meld before the first trick, while
    // two-hand (5) melds after tricks.
    if (type >= PGT_TEAMAUCTION && type <= PGT_FOURHANDPINOCHLE) {
        if (IsAuctionGame() && !trumpChosen) {
            currentPlayer = highBidder;
            return;
        }
        int p = leader;
        for (int i = 0; i < n; ++i, p = NextPlayer(p, twoHand))
            if (!players[p]->didMeld) {
                currentPlayer = static_cast<int16_t>(p);
                return;
            }
    }
    int p = leader;
    for (int i = 0; i < n; ++i, p = NextPlayer(p, twoHand))
        if (!players[p]->cardPlayed) {
            currentPlayer = static_cast<int16_t>(p);
            return;
        }
    // Everyone has played, so the trick's winner is current. Without a winner currentPlayer keeps
    // its value.
    const PinochlePlayer* winner = GetTrickWinner();
    if (winner) currentPlayer = static_cast<int16_t>(IndexOf(winner));
}

// Starts the one step that is due and returns; later steps are reached by calling this again once
// the flags have changed. The order of the tests matches FindCurrentPlayer, which must run first
// because the requests below act on currentPlayer. Messages are held off here and turned on again
// by the requests that wait for a human.
void PinochleGame::Continue() {
    SetReadyForMessages(false);
    FindCurrentPlayer();
    PinochlePlayer* q = GetPlayer(currentPlayer);
    if (!q) return;
    const int type = GetGameType();
    if (IsAuctionGame()) {
        if (!BiddingDone()) {
            // BiddingDone may have just ordered a redeal, which sets trickNumber to 0; asking for
            // a bid then would override the state it scheduled.
            if (trickNumber != 0) RequestBid(true);
            return;
        }
        if (!trumpChosen) {
            for (int i = 0; i < GetNumberOfPlayers(); ++i) m_hooks.SetPlaqueText(players[i]->seat, "", 0);
            // The auction's winner leads, so the meld and play scans in FindCurrentPlayer start
            // from this player.
            leader = highBidder;
            RequestTrump();
            return;
        }
    }
    if ((type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE) && !AllDixChecked()) {
        CheckDix();
        return;
    }
    if (!IsTwoHand() && !q->cardPlayed && trickNumber > 0) {
        if (!q->didMeld) {
            RequestMeld(true);
            return;
        }
        // Play waits while a meld box is open; CloseMeldBox sets the mode back to 0.
        if (meldBoxMode != 0) {
            SetNextState(7, Pause(2));
            return;
        }
        SaveFirstTrickCheckpoint();
        RequestPlay(true);
        return;
    }
    // In the play phase FindCurrentPlayer settles on a player with a card on the table only when
    // all have played, so cardPlayed here means that the trick is complete.
    if (!IsTwoHand() || q->cardPlayed) {
        SetNextState(1, Pause(2));
        return;
    }
    SaveFirstTrickCheckpoint();
    RequestPlay(true);
}

void PinochleGame::SaveFirstTrickCheckpoint() {
    const PinochlePlayer* lead = GetPlayer(leader);
    // Continue asks before each play, but the leader's empty cardPlayed limits the save to the
    // moment before the first card of trick 1.
    if (trickNumber == 1 && lead && !lead->cardPlayed) SaveCheckpoint(1);
}

// Deal.

void PinochleGame::FinishTrickOrDeal(bool shuffle) {
    // trickNumber picks the half: above 0 a trick has ended and is scored, at 0 a new hand is set
    // up below. BiddingDone relies on this when it sets 0 for a redeal.
    if (trickNumber > 0) {
        // The trick half: the points of the finished trick.
        FindCurrentPlayer();
        PinochlePlayer* winner = GetTrickWinner();
        if (winner) AddTrickPoints(winner);
        SetNextState(2, 0);
        return;
    }
    playingOut = false;
    claimChecked = false;
    for (PinochlePlayer* player : players) {
        // Game scores carry over from hand to hand and are cleared just for the first one.
        if (handNumber == 1) player->gameScore = 0;
        player->ResetForHand();
    }
    dealerStuck = false;
    trumpCard = nullptr;
    trumpSuit = 0;
    trickPile->RemoveAll();
    for (int8_t& winner : trickWinners) winner = -1;
    // The deal index points at the next card to deal and counts down, so 48 cards start at 47 and
    // an empty deck is at -1.
    deck->SetDealIndex(GetDeckSize() - 1);
    if (shuffle) {
        deck->ShuffleWithGenerator(deck->Size());
        ApplyPresetDeal();
    }
    // Stacking comes last so that it works on the final order, shuffled or not.
    if (stackedDeck) StackDeck();
    // The deal goes out as a move holding the encoded card order. Slots beyond the deck's size
    // stay 0, so a real card must never encode to 0, which the loop asserts. The same loop clears
    // what the last hand left on the cards.
    uint8_t values[PINOCHLE_MOVE_VALUES] = {};
    for (int i = 0; i < deck->Size(); ++i) {
        PinochleCard* card = deck->CardAt(i);
        card->ClearMeld();
        card->owner = nullptr;
        card->pickedForMeld = card->selected = card->keepForMeld = false;
        values[i] = EncodeCard(card);
        if (!values[i]) PINOCHLE_FLOW_ASSERT("cards[i]");
    }
    SendMove128(GMPI_DEAL, values);
}

bool PinochleGame::IsDealing() const {
    // With 48 cards the two-hand index runs from 47 down to 22: 25 cards leave the deck and 23
    // remain as stock. The other games deal until the deck is empty.
    return IsTwoHand() ? deck->GetDealIndex() > 22 : deck->GetDealIndex() >= 0;
}

void PinochleGame::DealScript() {
    // A new hand: the last one's tricks leave the history (a replay keeps it).
    if (!m_hooks.IsSaveBlocked()) {
        // Slot 0 is left out because it is written just below, before the deal and again after it.
        for (int t = 1; t < PINOCHLE_HISTORY_CHECKPOINTS; ++t) liveCheckpoints[t] = PinochleState();
        ++m_nCheckpointWrites;
    }
    SaveCheckpoint(0);
    // Cards go out one at a time, starting after the dealer. DealCard counts on this order to know
    // which card is turned up.
    int receiver = GetNextPlayer(dealer);
    while (IsDealing()) {
        DealCard(players[receiver]);
        receiver = GetNextPlayer(receiver);
    }
    LayOutAllHands();
    if (IsTwoHand()) m_hooks.UpdateStock(GetStockCount());
    SaveCheckpoint(0);
    const int type = GetGameType();
    const bool turnUp = type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE;
    // While a hand is being played out no animation is started, and the flow goes on through the
    // state set below.
    if (!playingOut && m_hooks.StartDealAnimation()) {
        // The animation's end goes on.
        m_nNextState = 7;
        return;
    }
    SetNextState(7, turnUp ? std::max(Pause(2), Pause(3)) : 0);
}

// Gives the next card to the receiver, or turns it up as trump in the games that do so. The hand's
// size before the insert tells which card this is, so the check has to come before InsertSorted.
void PinochleGame::DealCard(PinochlePlayer* receiver) {
    PinochleCard* card = deck->DealCard();
    if (!card) return;
    if (card->owner) PINOCHLE_FLOW_ASSERT("!card->owner");
    card->owner = receiver;
    const int type = GetGameType();
    const int perHand = GetCardsPerHand();
    PinochlePlayer* dealerPlayer = players[dealer];
    // Both hands are full and the card after them falls to the non-dealer. With 12 cards each,
    // this is the 25th card, which is turned up instead of joining the hand.
    if (IsTwoHand() && receiver->hand->Size() == perHand && receiver != dealerPlayer) {
        TurnUpTrumpTwoHand(card);
        m_hooks.PlaySound(4002, 0);
        return;
    }
    // Here the dealer's own last card is turned up. The dealer stays one card short, 11 instead of
    // 12 for example, until ExchangeDix hands over trumpCard.
    if ((type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE) && receiver == dealerPlayer &&
        receiver->hand->Size() == perHand - 1) {
        TurnUpTrump(card);
        m_hooks.PlaySound(4002, 0);
        return;
    }
    receiver->hand->InsertSorted(card);
    if (receiver->seat == 0) m_hooks.PlaySound(4002, 0);
}

void PinochleGame::TurnUpTrump(PinochleCard* card) {
    PinochlePlayer* d = players[dealer];
    // DealCard has already made the receiver the owner; a turned-up card belongs to nobody until
    // it is taken.
    card->owner = nullptr;
    PlaceTrumpCard(card);
    trumpSuit = card->suit;
    trumpCard = card;
    // A turned-up nine is the dix itself and earns the dealer 10 points at once. Marking it as
    // used in PIN_SPECIAL records that it has been counted.
    if (card->rank == NINE) {
        d->hasDix = true;
        d->AddMeld(mtDixTraded, trumpSuit, true);
        d->meldPoints = static_cast<int16_t>(d->meldPoints + 10);
        card->SetUsedInClass(PIN_SPECIAL, true);
    }
}

void PinochleGame::TurnUpTrumpTwoHand(PinochleCard* card) {
    PinochlePlayer* d = players[dealer];
    card->owner = nullptr;
    PlaceTrumpCard(card);
    trumpSuit = card->suit;
    trumpCard = card;
    if (card->rank == NINE) {
        d->AddMeld(mtDix, trumpSuit, true);
        // The increment comes first, so the dix gets a meld group of its own: with no melds yet,
        // the count goes from 0 to 1 and the card is in group 1.
        card->meldGroup = ++d->hand->meldCount;
        d->meldPoints = static_cast<int16_t>(d->meldPoints + 10);
        card->SetUsedInClass(PIN_SPECIAL, true);
    }
}

void PinochleGame::PlaceTrumpCard(PinochleCard* card) const {
    const PinochlePoint at = GetTrumpCardPosition();
    card->place.x = static_cast<int16_t>(at.x);
    card->place.y = static_cast<int16_t>(at.y);
    card->place.priority = static_cast<int16_t>(IsTwoHand() ? 90 : 150);
    ShowCardFace(card, true);
}

// Auction.

void PinochleGame::RequestBid(bool delay) {
    PinochlePlayer* player = GetPlayer(currentPlayer);
    if (!player) return;
    waitingForHuman = true;
    m_hooks.MarkCurrentPlayer(player->seat);
    if (player->IsHuman()) {
        // The dialog starts from the lowest raise: a high bid of 200 gives 210.
        player->bid = static_cast<int16_t>(highBid + 10);
        m_hooks.ShowBiddingDialog(currentPlayer);
        SetReadyForMessages(true);
        return;
    }
    // With a delay the computer's bid is left to state 12; without one it is made within this
    // call.
    if (delay)
        SetNextState(12, Pause(2));
    else
        MakeComputerBid(player);
}

void PinochleGame::MakeComputerBid(PinochlePlayer* player) {
    player->bid = static_cast<int16_t>(m_hooks.ChooseBid(*this, IndexOf(player)));
    // A choice that does not beat the high bid is sent as 0. At a high bid of 200, a choice of 210
    // is sent as it is and 190 becomes 0.
    SendBid(player->bid > highBid ? player->bid : 0);
}

// Tells whether the auction is settled, but also acts: it picks the trump prompt, and when nobody
// has bid it either makes the dealer bid or orders a redeal. Call it once per step, after
// FindCurrentPlayer.
bool PinochleGame::BiddingDone() {
    int bidding = 0;
    int passed = 0;
    for (int i = 0; i < GetNumberOfPlayers(); ++i) {
        bidding += players[i]->isBidding ? 1 : 0;
        passed += players[i]->hasPassed ? 1 : 0;
    }
    // One bidder and three passes settle the auction. No bidder and three or four passes leave the
    // dealer stuck, which is handled below. Anything else, such as one bidder and two passes,
    // means that bidding goes on.
    if (!(bidding == 0 && (passed == 3 || passed == 4))) {
        trumpPrompt = "SID_PINOCHLE_SELECTTRUMP";
        return bidding == 1 && passed == 3;
    }
    if (dealer != currentPlayer) PINOCHLE_FLOW_ASSERT("dealer == currentPlayer");
    PinochlePlayer* d = players[dealer];
    // In double pack the stuck dealer must hold a king and queen of one suit. Without them the
    // hand is dealt again, and the false result together with trickNumber 0 keeps Continue from
    // asking for a bid.
    if (GetGameType() == PGT_DOUBLEPACK) {
        bool marriage = false;
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            if (d->hand->FindCard(KING, suit) && d->hand->FindCard(QUEEN, suit)) marriage = true;
        if (!marriage) {
            m_hooks.ShowMessageBox(GetString("SID_PINOCHLE_MARRIAGEREQUIRED"),
                                   GetString("SID_PINOCHLE_REDEAL"), plat::MB_OK);
            trickNumber = 0;
            handNumber = pinochle_state::StepHandNumber(handNumber);
            SetNextState(1, 0);
            return false;
        }
    }
    trumpPrompt = "SID_PINOCHLE_PASSDUMP";
    dealerStuck = true;
    // SendBid takes only an amount, so the dealer is made current before the forced bid.
    currentPlayer = dealer;
    SendBid(highBid + 10);
    return true;
}

// Trump.

void PinochleGame::RequestTrump() {
    PinochlePlayer* bidder = GetPlayer(highBidder);
    if (!bidder) return;
    currentPlayer = highBidder;
    m_hooks.MarkCurrentPlayer(bidder->seat);
    // A human answers through the dialog and messages must be on for that; a computer's choice is
    // sent as a move straight away.
    if (bidder->IsHuman()) {
        m_hooks.ShowTrumpDialog(highBidder, trumpPrompt);
        SetReadyForMessages(true);
        return;
    }
    bidder->trumpChoice = static_cast<int16_t>(m_hooks.ChooseTrump(*this, highBidder));
    SendMove(GMPI_CHOOSETRUMP, bidder->trumpChoice);
}

// Dix.

void PinochleGame::CheckDix() {
    PinochlePlayer* q = GetPlayer(currentPlayer);
    if (!q) return;
    // Set before any decision, so a player who has no dix or declines the trade is not asked
    // again.
    q->dixChecked = true;
    // The dealer has nothing to trade but still has to pick up the turned-up card, which
    // ExchangeDix handles as a separate case.
    if (currentPlayer == dealer) {
        SetNextState(17, Pause(2));
        return;
    }
    // If the turned-up card is already a nine, by the deal or by an earlier trade, there is
    // nothing to gain by trading.
    if (trumpCard && trumpCard->rank != NINE && q->hand->FindCard(NINE, trumpSuit)) {
        if (q->IsHuman())
            OfferDixTrade();
        else
            AnnounceDixTrade();
        return;
    }
    SetNextState(7, Pause(2));
}

bool PinochleGame::AllDixChecked() const {
    int checked = 0;
    for (const PinochlePlayer* player : players) checked += player->dixChecked ? 1 : 0;
    return checked == 4;
}

void PinochleGame::OfferDixTrade() {
    const int answer = m_hooks.ShowMessageBox(GetString("SID_PINOCHLE_TRADEDIXQUERY"),
                                              GetString("SID_PINOCHLE_TRADEDIX"), plat::MB_YESNO);
    if (answer == plat::IDYES) {
        AnnounceDixTrade();
        AwardRewards(0);
        return;
    }
    SetNextState(IsTwoHand() ? 5 : 7, 0);
}

// Only shows and speaks the trade; the cards change places in ExchangeDix. The trader is the
// current player in the four-player games and the last trick's winner in two-hand.
void PinochleGame::AnnounceDixTrade() {
    const int type = GetGameType();
    PinochlePlayer* trader = nullptr;
    if (type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE)
        trader = GetPlayer(currentPlayer);
    else if (IsTwoHand())
        trader = saveWinner;
    if (!trader) {
        PINOCHLE_FLOW_ASSERT("false");
        return;
    }
    m_hooks.SetPlaqueText(trader->seat, "SID_PINOCHLE_EXCHANGING", 0);
    ChooseLine(PSL_DIX, true, 17, 120, -1);
}

void PinochleGame::ExchangeDix() {
    PinochlePlayer* w = IsTwoHand() ? saveWinner : GetPlayer(currentPlayer);
    // Scheduled first so that the early returns below still leave the flow a next state.
    SetNextState(22, 0);
    if (!w || !trumpCard) return;
    // The dealer takes the turned-up card to complete the hand. After a trade this is the other
    // player's nine. No points are added here, since TurnUpTrump or the trade has already credited
    // them.
    if (!IsTwoHand() && currentPlayer == dealer) {
        trumpCard->owner = w;
        w->hand->InsertSorted(trumpCard);
        if (trumpCard->rank == NINE) trumpCard->SetUsedInClass(PIN_SPECIAL, true);
        m_hooks.PlaySound(4002, 0);
        return;
    }
    PinochleCard* dix = w->hand->FindUnmeldedCard(NINE, trumpSuit);
    if (!dix) {
        PINOCHLE_FLOW_ASSERT("dixCard");
        return;
    }
    w->hand->RemoveCard(dix);
    // The old trump card must reach the hand before trumpCard is pointed at the nine, or it would
    // be lost. The hand keeps its size, and trumpSuit stays valid because both cards are of that
    // suit.
    trumpCard->owner = w;
    w->hand->InsertSorted(trumpCard);
    m_hooks.PlaySound(4011, 0);
    dix->owner = nullptr;
    trumpCard = dix;
    PlaceTrumpCard(dix);
    w->hasDix = true;
    w->meldPoints = static_cast<int16_t>(w->meldPoints + 10);
    w->AddMeld(mtDixTraded, trumpSuit, true);
}

void PinochleGame::FinishDixExchange() {
    const int type = GetGameType();
    UpdateScoreDisplay();
    PinochlePlayer* w = IsTwoHand() ? saveWinner : GetPlayer(currentPlayer);
    if (w && IsTwoHand())
        w->hand->LayOutWithMeld();
    else if (w)
        w->hand->LayOut(true);
    if (IsTwoHand())
        SetNextState(5, Pause(2));
    else if (type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE)
        SetNextState(7, Pause(2));
    else
        PINOCHLE_FLOW_ASSERT("false");
}

// Meld.

void PinochleGame::RequestMeld(bool delay) {
    PinochlePlayer* player = GetPlayer(currentPlayer);
    if (!player) return;
    waitingForHuman = true;
    SetReadyForMessages(true);
    if (player->didMeld) {
        PINOCHLE_FLOW_ASSERT("!player->didMeld");
        return;
    }
    m_hooks.SetPlaqueText(player->seat, "SID_PINOCHLE_MELDING", 0);
    m_hooks.MarkCurrentPlayer(player->seat);
    if (player->IsHuman()) {
        // The non-zero mode makes Continue hold back play until the box is closed.
        meldBoxMode = 1;
        meldingPlayer = player;
        m_hooks.OpenMeldBox(currentPlayer, false);
        return;
    }
    if (delay)
        SetNextState(11, Pause(2));
    else
        MeldForComputer(player);
}

void PinochleGame::MeldForComputer(PinochlePlayer* player) {
    if (!player || player->IsHuman()) {
        PINOCHLE_FLOW_ASSERT("player != NULL");
        return;
    }
    // The meld has to be counted before SendMeld, which is given nothing but the player.
    m_hooks.CountMeld(*this, IndexOf(player));
    SendMeld(player);
}

bool PinochleGame::AllPlayersMelded() const {
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        if (!players[i]->didMeld) return false;
    return true;
}

void PinochleGame::CloseMeldBox() {
    meldBoxMode = 0;
    m_hooks.CloseMeldBox();
    // The selection is cleared and rewards are given only if a human was melding, so closing with
    // no melding player just resets the box and the layout.
    if (meldingPlayer) {
        meldingPlayer->ClearCardSelection();
        AwardRewards(3);
    }
    meldingPlayer = nullptr;
    LayOutAllHands();
}

void PinochleGame::MeldForTrickWinner() {
    MeldAfterTrick();
}

// In two-hand, lets the winner of the trick meld. A human gets the meld box and the step ends in
// FinishMeldAfterTrick; a computer looks for one meld and finishes here. Both paths go on to state
// 6.
void PinochleGame::MeldAfterTrick() {
    PinochlePlayer* w = saveWinner;
    if (!w) return;
    if (w->IsHuman()) {
        waitingForHuman = true;
        meldBoxMode = 1;
        meldingPlayer = w;
        m_hooks.OpenMeldBox(IndexOf(w), true);
        return;
    }
    // All cards are selected as candidates for the search and released again afterwards.
    w->SelectAllCards(true);
    const int points = m_hooks.FindNextMeld(*this, IndexOf(w));
    const int total = ScoreMeldListForPlayer(w);
    // The meld list is scored afresh and must agree with the running sum: 40 points before and a
    // new meld of 20 have to give 60.
    if (total != w->meldPoints + points)
        PINOCHLE_FLOW_ASSERT("ScoreMeldListForPlayer(saveWinner) == (saveWinner->meldPoints + points)");
    w->meldPoints = static_cast<int16_t>(total);
    w->SelectAllCards(false);
    LayOutAllHands();
    ChooseLine(PSL_MELD, true, 6, Pause(2), -1);
}

void PinochleGame::FinishMeldAfterTrick() {
    PinochlePlayer* w = saveWinner;
    meldBoxMode = 0;
    meldingPlayer = nullptr;
    // The box is closed before the winner is checked, so it goes away even when there is none.
    m_hooks.CloseMeldBox();
    if (!w) return;
    // The total is recomputed from the meld list instead of being added to, so repeating this step
    // cannot count a meld twice.
    w->meldPoints = static_cast<int16_t>(ScoreMeldListForPlayer(w));
    w->ClearCardSelection();
    LayOutAllHands();
    ChooseLine(PSL_MELD, true, 6, Pause(2), -1);
}

// Two-hand draw.

int PinochleGame::GetStockCount() const {
    // The index is that of the top card, so 22 means 23 cards and -1 means none.
    return deck ? deck->GetDealIndex() + 1 : 0;
}

// The trick's winner draws first, then the other player. The stock starts at 23, an odd number,
// and loses two cards per draw, so the winner finally takes its last card and the other player
// gets the turned-up trump card.
void PinochleGame::DrawFromStock() {
    PinochlePlayer* w = saveWinner;
    if (!w) return;
    PinochlePlayer* other = players[IndexOf(w) == 0 ? 1 : 0];
    PinochleCard* card = deck->DealCard();
    if (card) {
        card->owner = w;
        w->hand->InsertSorted(card);
        // cardPlayed holds the drawn card for the time being. PlaceDrawnCards must clear it before
        // play resumes, or FindCurrentPlayer would take the player as having played.
        w->cardPlayed = card;
        PlaceDrawnCard(card, w, false);
        if (DebugLogIsOn()) {
            char text[8];
            FormatCard(text, sizeof text, card->rank, card->suit);
            DebugLog("%s picked %s from the deck at %d\n", GetPositionName(w->position), text,
                     deck->GetDealIndex() + 1);
        }
    }
    // Must be read after the winner's draw, because that draw may be the one that empties the
    // stock.
    const bool last = deck->GetDealIndex() < 0;
    SetNextState(19, 0);
    PinochleCard* second = last ? trumpCard : deck->DealCard();
    if (second) {
        second->owner = other;
        other->hand->InsertSorted(second);
        other->cardPlayed = second;
        PlaceDrawnCard(second, other, last);
    }
    DebugLog("deck updating size: %d\n", GetStockCount());
    m_hooks.UpdateStock(GetStockCount());
    SaveCheckpoint(trickNumber);
    m_hooks.PlaySound(4002, 0);
}

void PinochleGame::PlaceDrawnCard(PinochleCard* card, PinochlePlayer* drawer, bool last) const {
    const PinochlePoint at = GetDrawnCardPosition(drawer->position);
    card->place.x = static_cast<int16_t>(at.x);
    card->place.y = static_cast<int16_t>(at.y);
    card->place.priority = static_cast<int16_t>(drawer == saveWinner ? 151 : 150);
    // A computer's card flies face down, but for the last draw's trump card.
    ShowCardFace(card, drawer->IsHuman() || last || showAllHands);
}

void PinochleGame::WaitForDraw() {
    // An emptied stock goes through state 20 first. FinishLastDraw also ends in state 21, so both
    // ways meet there.
    SetNextState(GetStockCount() > 0 ? 21 : 20, std::max(Pause(2), Pause(3)));
}

void PinochleGame::FinishLastDraw() {
    AwardRewards(3);
    SetNextState(21, 0);
}

void PinochleGame::PlaceDrawnCards() {
    for (int i = 0; i < 2; ++i) players[i]->cardPlayed = nullptr;
    LayOutAllHands();
    SetNextState(18, 0);
}

void PinochleGame::FinishDraw() {
    // DrawFromStock saved this same slot with the drawn cards still in cardPlayed; this save has
    // them settled in the hands.
    SaveCheckpoint(trickNumber);
    SetNextState(7, Pause(2));
}

#undef PINOCHLE_FLOW_ASSERT
