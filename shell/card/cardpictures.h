// Which picture and frame draw a card: the card-face sets (one picture, a frame per card), the
// older one-picture-per-card sets, the joker pictures and the card backs.
#pragma once

#include "shell/card/cardcode.h"

// Picture numbers above this one are whole card sets (a frame per card) or card backs.
constexpr int kLastSingleCardPicture = 3149999;
// The face set every room but Crazy Eights shows, and the base of the four designs' sets.
constexpr int kPlainCardFrontPicture = 3150116;
constexpr int kStandardCardFrontPicture = 3150144;
// A face set holds 52 cards (clubs, diamonds, hearts, spades, two to ace) and two jokers.
constexpr int kCardSetFrames = 54;
constexpr int kRedJokerFrame = 52;
constexpr int kBlackJokerFrame = 53;
// The four seat sides a face set or a back is drawn for (South, West, North, East).
constexpr int kCardVariants = 4;
// Card-face designs: each adds its offset to the room's card-face base.
constexpr int kNumCardFrontDesigns = 4;
constexpr int kDefaultCardFrontDesign = 1;
// 0 for design 0, -4 for 1, 20 for 2, 24 for any other.
int GetCardFrontDesignOffset(int design);
// Card backs: design k is picture 3150640 + k and its twin 3150740 + k.
constexpr int kFirstCardBack = 3150640;
constexpr int kNumCardBacks = 35;
constexpr int kCardBackTwinOffset = 100;
constexpr int kDefaultCardBack = 3150654;
// The thin edge a stacked pile shows beside each card.
constexpr int kCardEdgeView = 3150701;
// The card shell's base of the one-card joker pictures.
constexpr int kCardPictureBase = 27300;
// Card size in pixels, upright (South and North); West and East lie on their side.
constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;

// What the card pictures ask of the shell and the current room.
struct CardPictureChoices {
    int cardBack = kDefaultCardBack;                // the player's (or the room's) card back
    int cardFrontPicture = kPlainCardFrontPicture;  // the room's card-face picture
    int cardPictureBase = kCardPictureBase;         // the product's joker picture base
};

// The shell installs the source of its answers; until then (and with null) the card shell's
// defaults stand.
using CardPictureChoicesSource = CardPictureChoices (*)();
void SetCardPictureChoicesSource(CardPictureChoicesSource source);
CardPictureChoices GetCardPictureChoices();

// True for whole card sets and backs: the number is above 3149999.
bool IsCardBackPicture(int picture);

// The picture that draws a card: the back for FACE_DOWN_CARD or faceDown, else the face set
// plus variant (a joker of some older sets has a picture of its own).
int GetCardViewNumber(CardCode card, bool faceDown, int variant);
// The frame of that picture: cel for a back, the card's frame in a whole set, else 0.
int GetCardCelNumber(CardCode card, int cel, bool faceDown);
// The same with the choices given.
int GetCardViewNumber(CardCode card, bool faceDown, int variant, const CardPictureChoices& choices);
int GetCardCelNumber(CardCode card, int cel, bool faceDown, const CardPictureChoices& choices);
// The frame of a card in a whole set: clubs 0..12 from two to ace, diamonds 13..25, hearts
// 26..38, spades 39..51; the joker of suit 2 is 52, of suit 1 is 53. -1 for anything else.
int GetCardSetFrame(CardCode card);
// The first of a suit's thirteen pictures or cels in the one-picture-per-card sets and the games'
// own face sets: spades 0, clubs 13, diamonds 26, hearts 39, each ace first.
int GetSuitPictureOffset(int suit);
