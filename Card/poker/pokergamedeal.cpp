/*
 * Deals cards to the seats and the widow from a running position in the shuffled deck and, once
 * that is used up, from the discard pile. PrepareDeck starts a deal by putting the deck position
 * back to 0; dealing then moves counters forward and takes no card out of either list. The script
 * that asked for a card passes a cue, which goes on to the room or is given at once when there is
 * nothing to show. Pot total, chip pictures, widow split and hand count are worked out here and
 * shown through the room.
 */
#include <cstdio>
#include <cstring>

#include "Card/poker/pokergame.h"
#include "Card/poker/pokerseatdisplay.h"
#include "shell/card/cardcode.h"

// The debug deal comes last because a deck order from the settings has to replace the shuffled
// one.
void PokerGame::PrepareDeck() {
    theDeck->Shuffle();
    ResetDeckCounter();
    Room().PlaySound(4019);
    ApplyDebugDeal();
}

// Returns null when the deck is used up and the pile has no undealt card left.
PokerCard* PokerGame::NextCardToDeal() {
    PokerCard* card = nullptr;
    if (nDeckCounter < theDeck->Size()) {
        card = theDeck->GetCard(nDeckCounter);
        // Dealing the last deck card shuffles the pile at once, so the next call finds it ready.
        if (++nDeckCounter == theDeck->Size()) ShuffleDiscardPile();
    } else if (KIV_ASSERT(nDiscardPileCounter < discardPile.Size())) {
        card = static_cast<PokerCard*>(discardPile.At(nDiscardPileCounter));
        // Cards discarded since the last shuffle lie past the limit. With a limit of 10 and 4
        // later discards, the tenth card dealt triggers a shuffle of positions 10 to 13 and the
        // limit becomes 14.
        if (++nDiscardPileCounter == nDiscardPileLimit) ShuffleDiscardPile();
    }
    return card;
}

void PokerGame::DealCards(PokerPlayer* player, int count, bool faceUp, PokerScript* cue) {
    // The room is called once, with one cue, however many cards the loop adds.
    KIV_ASSERT(count == 1);
    if (!player || player->GetPlayerType() == 0) {
        // An empty seat still has to cue, or the waiting script would not go on.
        if (cue) cue->Cue();
        return;
    }
    for (int i = 0; i < count; ++i) {
        Room().PlaySound(4002);
        PokerCard* card = NextCardToDeal();
        if (card) player->hand->AddToFront(card);
    }
    if (player->GetSeatNumber() >= 0)
        Room().DealCard(player->GetSeatNumber(), faceUp, cue);
    else if (cue)
        cue->Cue();
}

PokerGame::WidowPlace PokerGame::GetWidowPlace(int k) {
    static constexpr WidowPlace kCross[kWidowCards] = {
        {20, -29, 100}, {0, -7, 101}, {20, 15, 104}, {40, -7, 103}, {20, -7, 102}};
    // An index outside 0..4 is clamped to the nearest end.
    return kCross[k < 0 ? 0 : k < kWidowCards ? k : kWidowCards - 1];
}

void PokerGame::DealToWidow(PokerPlayer* holder, PokerScript* cue) {
    PokerCard* card = nullptr;
    if (holder) {
        Room().PlaySound(4002);
        card = NextCardToDeal();
    }
    if (!card) {
        if (cue) cue->Cue();
        return;
    }
    holder->hand->AddToFront(card);
    if (holder->GetSeatNumber() != -1)
        Assert("dealToPlayer->GetSeatNumber() == -1", "..\\Card\\PKRGAME", __LINE__);
    // The new card is already counted, so the first one gets place 0, the top of the cross.
    const int k = holder->hand->Size() - 1;
    if (k >= kWidowCards) Assert("nCurrentHandSize < 5", "..\\Card\\PKRGAME", __LINE__);
    // A card past the fifth has no place of its own: it lies on the middle one.
    const WidowPlace place = GetWidowPlace(k);
    const PokerSeatDisplay::Point cards = PokerSeatDisplay::GetCardsPlace(holder->nSeatX, holder->nSeatY);
    Room().DealWidowCard(*card, cards.x + place.dx, cards.y + place.dy, place.priority, cue);
}

// Seat -1 stands for all eight seats.
void PokerGame::ArrangeHand(int seat, bool sort) {
    for (int s = 0; s < 8; ++s) {
        if (seat != -1 && s != seat) continue;
        PokerPlayer& p = *thePlayers[s];
        if (!p.hand) continue;
        if (sort) p.SortCards();
    }
}

// Only positions from nDiscardPileCounter on are swapped, since the cards before it have been
// dealt and may be in a hand.
void PokerGame::ShuffleDiscardPile() {
    Room().PlaySound(4019);
    const int size = discardPile.Size();
    for (int pass = 0; pass < 5; ++pass) {
        for (int j = nDiscardPileCounter; j < size; ++j) {
            const int r = RandomInt(size - 1 - nDiscardPileCounter);
            kivObject* a = discardPile.At(j);
            kivObject* b = discardPile.At(nDiscardPileCounter + r);
            discardPile.SetAt(j, b);
            discardPile.SetAt(nDiscardPileCounter + r, a);
        }
    }
    nDiscardPileLimit = size;
}

void PokerGame::ClearDiscardPile() {
    discardPile.RemoveAll();
    nDiscardPileCounter = 0;
    nDiscardPileLimit = 0;
}

PokerCardSuit PokerGame::SuitFromCardCode(int suit) {
    switch (suit) {
        case 1:
            return ClubsSuit;
        case 2:
            return DiamondsSuit;
        case 3:
            return HeartsSuit;
        default:
            return SpadesSuit;
    }
}

// An absent or empty setting returns false without a log line.
bool PokerGame::ApplyDebugDeckOrder(const char* key) {
    char text[512];
    if (!Room().GetSettingString(key, text, sizeof text) || !text[0]) return false;
    uint8_t codes[PokerDeck::kCardCount];
    bool seen[0x50] = {};
    for (int i = 0; i < PokerDeck::kCardCount; ++i) {
        // Zero fails the range check below, so a place the parser leaves unset rejects the whole
        // order.
        int rank = 0;
        int suit = 0;
        ParseCardText(text, i, &rank, &suit);
        if (rank < 2 || rank > 14 || suit < 1 || suit > 4) {
            Room().WriteLog("PokerDeck ignored: it does not name 52 cards\n");
            return false;
        }
        // The suit sits in the high four bits and the rank, 0 to 12, in the low ones: rank 14
        // becomes 12.
        const uint8_t code = uint8_t(SuitFromCardCode(suit).ucSuit | RankFromCardCode(rank));
        if (seen[code]) {
            Room().WriteLog("PokerDeck ignored: a card is named twice\n");
            return false;
        }
        seen[code] = true;
        codes[i] = code;
    }
    // The deck is touched only after all 52 codes have passed, so a rejected order leaves the
    // shuffle intact.
    for (int i = 0; i < PokerDeck::kCardCount; ++i) theDeck->GetCard(i)->SetSuitAndRank(codes[i]);
    return true;
}

void PokerGame::ApplyDebugDeal() {
    ApplyDebugDeckOrder("PokerDeck");
    // Without the setting the present dealer stays. The search for the first seat to act starts
    // from the dealer, so this must come before it.
    SetDealer(Room().GetSettingInt("PokerDealer", nDealer));
    nCurrentPlayer = nDealer;
    AdvanceToPlayingSeat();
    char line[64];
    char text[PokerDeck::kCardCount * 4 + 64];
    // The order and the dealer are logged under the same names the settings are read by.
    std::snprintf(text, sizeof text, "\nSUMMARY: POKER DECK ORDER:\nPokerDeck=");
    for (int i = 0; i < PokerDeck::kCardCount; ++i) {
        const PokerCard& card = *theDeck->GetCard(i);
        const int suit = (card.GetSuit().ucSuit >> 4);
        GetCardText(line, card.GetRank().ucRank + 2, suit, false);
        std::strncat(text, line, sizeof text - std::strlen(text) - 2);
        std::strncat(text, " ", sizeof text - std::strlen(text) - 1);
    }
    Room().WriteLog(text);
    std::snprintf(line, sizeof line, "\nPokerDealer=%d\n\n", nDealer);
    Room().WriteLog(line);
}

void PokerGame::UpdatePotText() {
    // The pot is counted in chips: 12 chips worth 5 each show as 60.
    Room().ShowPot(thePot.GetTotalPot() * nChipValue);
}

void PokerGame::UpdatePotDisplay(int dollars) {
    UpdatePotText();
    if (dollars > 0 && nChipPictures < kChipPictureLimit) AddChipPicture(dollars);
}

void PokerGame::ClearPotDisplay() {
    Room().ShowPot(-1);
    Room().HideChipPictures();
    // The count is also the next picture's slot, so the next chip starts again at slot 0.
    nChipPictures = 0;
}

int PokerGame::ChipViewForAmount(int dollars) {
    // The steps must run from high to low because the first match wins: 600 passes over 1000 and
    // gives 31030, while 4 matches none and gives 31026.
    static constexpr int kSteps[][2] = {{25000, 31033}, {5000, 31032}, {1000, 31031}, {500, 31030},
                                        {100, 31029},   {25, 31028},   {5, 31027}};
    for (const auto& step : kSteps)
        if (dollars >= step[0]) return step[1];
    return 31026;
}

void PokerGame::AddChipPicture(int dollars) {
    if (nChipPictures >= kChipPictureLimit || dollars == 0) return;
    Room().ShowChipPicture(nChipPictures, ChipViewForAmount(dollars));
    ++nChipPictures;
}

void PokerGame::SetSplitPosition(int nCardIndex) {
    if (nCardIndex < 0) Assert("nCardIndex >= 0", "..\\Card\\PKRGAME", __LINE__);
    if (nCardIndex > 4) Assert("nCardIndex <= 4", "..\\Card\\PKRGAME", __LINE__);
    // Zero passes both checks above but keeps the old split and marker.
    if (nCardIndex < 1 || nCardIndex > 4) return;
    suitSplitPosition = nCardIndex;
    // With the widow at 186, 326, a split after card 3 puts the marker at 312, 192.
    Room().ShowWidowSplitMarker(theWidow->nSeatX + 86 + 20 * (nCardIndex - 1), theWidow->nSeatY - 134);
}

const PokerCard* PokerGame::GetSplitCard() const {
    const bool split = suitSplitPosition > 0;
    if (!split) Assert("suitSplitPosition > 0", "..\\Card\\PKRGAME", __LINE__);
    const bool four = theWidow->hand->Size() == 4;
    if (!four) Assert("theWidow->hand->Size() == 4", "..\\Card\\PKRGAME", __LINE__);
    // Cards are added at the front, so the first one dealt lies last: split 1 reads index 3 and
    // split 4 index 0.
    return split && four ? static_cast<const PokerCard*>(theWidow->hand->At(4 - suitSplitPosition)) : nullptr;
}

bool PokerGame::GetSplitSuit(PokerCardSuit& suit) const {
    const PokerCard* card = GetSplitCard();
    if (card) suit = card->GetSuit();
    return card != nullptr;
}

// False also means that there is no split card, not just a low one.
bool PokerGame::IsSplitCardHigh() const {
    const PokerCard* card = GetSplitCard();
    return card && card->GetRank().ucRank >= EightRank.ucRank;
}

void PokerGame::UpdateHandCountText() {
    if (IsCasinoTournamentInProgress()) {
        Room().ShowTournamentTitle(szTournamentTitle);
        return;
    }
    const int option = Room().GetWinOption();
    // Before any hand is counted the display shows 1. A limit of 0 goes with option 0, which has
    // no fixed number of hands.
    Room().ShowHandCount(nHandsPlayed ? nHandsPlayed : 1, option == 0 ? 0 : option == 1 ? 25 : 50);
}
