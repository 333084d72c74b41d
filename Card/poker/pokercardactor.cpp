/*
 * Translates a poker card's byte into the shell's card code and draws the sprite from that code's
 * view and cel.
 */
#include "Card/poker/pokercardactor.h"

#include "Card/poker/pokercard.h"
#include "shell/card/cardpictures.h"

// The card must be stored before UpdateFace, which reads its byte through pcCard.
PokerCardActor::PokerCardActor(PokerCard* card) {
    Init();
    Hide();
    pcCard = card;
    UpdateFace();
    bFaceUp = false;
}

// Byte 0x1C gives rank 1 of clubs, and 0x23 gives rank 5 of diamonds. Without a card the byte
// counts as 0, which draws the two of spades.
CardCode PokerCardActor::GetFaceCode() const {
    const uint8_t byte = pcCard ? pcCard->GetSuitAndRank() : 0;
    const int rank = (byte & 0x0F) == AceRank.ucRank ? 1 : (byte & 0x0F) + 2;
    int suit = SPADES;
    switch (byte & 0xF0) {
        case ClubsSuit.ucSuit:
            suit = CLUBS;
            break;
        case DiamondsSuit.ucSuit:
            suit = DIAMONDS;
            break;
        case HeartsSuit.ucSuit:
            suit = HEARTS;
            break;
        default:
            break;
    }
    return MakeCard(rank, suit);
}

void PokerCardActor::UpdateFace() {
    const CardCode code = GetFaceCode();
    SetView(GetCardViewNumber(code, false, 0));
    SetCel(GetCardCelNumber(code, 0, false));
}

void PokerCardActor::ShowFace() {
    bFaceUp = true;
    UpdateFace();
    Show();
}

void PokerCardActor::ShowBack() {
    SetView(GetCardPictureChoices().cardBack);
    SetCel(0);
    Show();
    bFaceUp = false;
}
