/*
 * Maps a card to a picture number and a frame within that picture, under the choices the installed
 * source gives. The picture is settled first: back, then joker, then face set plus variant. The
 * frame follows from that result, since a single-card picture uses frame 0. The two kinds of face
 * set order suits and aces differently, so their offsets must not be mixed.
 */
#include "shell/card/cardpictures.h"

#include "kivlib/platform/kivassert.h"

namespace {

CardPictureChoicesSource g_pfnChoicesSource = nullptr;

bool IsJokerOfSet(CardCode card) {
    return GetRank(card) == JOKER && (GetSuit(card) == DIAMONDS || GetSuit(card) == CLUBS);
}

// The older sets whose two jokers have pictures of their own, by offset from the picture base.
int GetJokerPicture(int front, int base, int variant, bool suitTwo) {
    int offset;
    switch (front) {
        case 2800:
            offset = 0;
            break;
        case 27694:
            offset = 2;
            break;
        case 3150003:
            offset = 4;
            break;
        case 27127:
            offset = 6;
            break;
        case 3150000:
        case 3150002:
            offset = 8;
            break;
        case 3150001:
            offset = 10;
            break;
        default:
            // A whole set keeps its jokers as frames, so the set's own picture is returned and
            // GetCardCelNumber picks the joker. Sets start every 4 numbers: 3150144 with variant 2
            // gives 3150146.
            if (front >= 3150140 && front <= 3150168 && (front - 3150140) % 4 == 0) return front + variant;
            Assert("false", __FILE__, __LINE__);
            return front + variant;
    }
    // With base 27300 and front 27694 the joker of diamonds is 27302 and that of clubs 27303.
    return base + offset + (suitTwo ? 0 : 1);
}

}  // namespace

int GetSuitPictureOffset(int suit) {
    switch (suit) {
        case SPADES:
            return 0;
        case CLUBS:
            return 13;
        case DIAMONDS:
            return 26;
        case HEARTS:
            return 39;
        default:
            Assert("false", __FILE__, __LINE__);
            return 0;
    }
}

void SetCardPictureChoicesSource(CardPictureChoicesSource source) {
    g_pfnChoicesSource = source;
}

CardPictureChoices GetCardPictureChoices() {
    // Asked afresh on each call, so a changed choice shows in the next number and
    // ShowsAnotherPicture can notice it.
    return g_pfnChoicesSource ? g_pfnChoicesSource() : CardPictureChoices();
}

int GetCardFrontDesignOffset(int design) {
    switch (design) {
        case 0:
            return 0;
        case 1:
            return -4;
        case 2:
            return 20;
        default:
            return 24;
    }
}

bool IsCardBackPicture(int picture) {
    return picture > kLastSingleCardPicture;
}

int GetCardSetFrame(CardCode card) {
    int suit = GetSuit(card);
    int rank = GetRank(card);
    if (rank == JOKER) {
        if (suit == DIAMONDS) return kRedJokerFrame;
        if (suit == CLUBS) return kBlackJokerFrame;
        return -1;
    }
    if (rank == 1) rank = ACEHIGH;
    if (suit < CLUBS || suit > SPADES || rank < TWO || rank > ACEHIGH) return -1;
    // The queen of hearts gives 2 * 13 + 12 - 2 = 36.
    return (suit - 1) * 13 + rank - 2;
}

int GetCardViewNumber(CardCode card, bool faceDown, int variant, const CardPictureChoices& choices) {
    if (card == FACE_DOWN_CARD || faceDown) return choices.cardBack;
    const int front = choices.cardFrontPicture;
    // Jokers must be taken out first: below, rank 15 of diamonds would give 26 + 14 = 40, the two
    // of hearts.
    if (IsJokerOfSet(card))
        return GetJokerPicture(front, choices.cardPictureBase, variant, GetSuit(card) == DIAMONDS);
    const int view = front + variant;
    if (IsCardBackPicture(view)) return view;
    const int rank = GetRank(card);
    // The king of hearts with front 2800 and variant 0 is 2800 + 39 + 12 = 2851.
    return view + GetSuitPictureOffset(GetSuit(card)) + (rank == 1 || rank == ACEHIGH ? 0 : rank - 1);
}

int GetCardCelNumber(CardCode card, int cel, bool faceDown, const CardPictureChoices& choices) {
    if (card == FACE_DOWN_CARD || faceDown) return cel;
    // The resulting picture is tested, not the front: with front 3150000 and base 27300 the joker
    // of diamonds is 27308, a single-card picture, and needs frame 0.
    if (!IsCardBackPicture(GetCardViewNumber(card, false, 0, choices))) return 0;
    const int frame = GetCardSetFrame(card);
    // A code no set holds (an empty card, a joker of another suit) gets the first frame.
    if (frame < 0) {
        Assert("false", __FILE__, __LINE__);
        return 0;
    }
    return frame;
}

int GetCardViewNumber(CardCode card, bool faceDown, int variant) {
    return GetCardViewNumber(card, faceDown, variant, GetCardPictureChoices());
}

int GetCardCelNumber(CardCode card, int cel, bool faceDown) {
    return GetCardCelNumber(card, cel, faceDown, GetCardPictureChoices());
}
