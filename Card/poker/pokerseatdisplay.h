// What one seat shows beside its character: the bankroll on the plaque, a two-line caption of
// its last action on a panel, the name of its hand, the winner and split markers, and its cards
// in a row. Every place follows from the seat's plaque, on the side away from the table's edge.
#pragma once

#include <cstdint>

#include "Card/poker/pokerhandvalue.h"

class PokerCardActor;
class PokerHand;
class PokerPlayer;
class PokerScript;
class kivText;
class kivView;

class PokerSeatDisplay {
public:
    static constexpr int kFont = 31;
    // The step between the cards of a hand of up to five; longer hands close up to stay within
    // the row's width.
    static constexpr int kCardStep = 18;
    // A figure's frame from its place, a card's width and the width of a row of cards.
    static constexpr int kFigureLeft = 12;
    static constexpr int kFigureRight = 98;
    static constexpr int kCardWidth = 71;
    static constexpr int kRowWidth = 149;
    // A caption panel's size.
    static constexpr int kCaptionWidth = 96;
    static constexpr int kCaptionHeight = 42;
    // Tags 0..3 point at cards of a hand (two per kind), tags 4..6 at hole cards.
    static constexpr int kTags = 7;
    static constexpr int MAX_TAGS = 2;
    static constexpr int MAX_HOLE_TAGS = 3;
    // The table's middle, where board cards from the third on lie.
    static constexpr int kBoardX = 165;
    static constexpr int kBoardY = 201;

    struct Point {
        int x;
        int y;
    };
    // Where the first card of a seat laid out at (x, y) lies.
    static Point GetCardsPlace(int x, int y);
    // The step between the cards of a row of `cards`.
    static int GetCardStep(int cards) {
        return cards <= 5 ? kCardStep : (kRowWidth - kCardWidth) / (cards - 1);
    }
    // What a seat laid out at (x, y) covers: its figure, its plaque, its row of cards and its
    // caption panel, each as left, top, right, bottom.
    struct Box {
        int left;
        int top;
        int right;
        int bottom;
    };
    enum SeatPart { FIGURE, PLAQUE, CARDS, CAPTION, SEAT_PARTS };
    static Box GetSeatBox(int x, int y, SeatPart part);

    explicit PokerSeatDisplay(int seat) : nSeat(seat) {}
    ~PokerSeatDisplay();
    PokerSeatDisplay(const PokerSeatDisplay&) = delete;
    PokerSeatDisplay& operator=(const PokerSeatDisplay&) = delete;

    // Places everything for a seat at (x, y); the objects are made on the first call.
    void LayOut(int x, int y);
    bool IsLaidOut() const { return pCaption1 != nullptr; }

    // The bankroll on the plaque: the money text, "???" for -1, the all-in text for 0 when asked.
    void ShowBankroll(const PokerPlayer& player, bool allInText);
    void ClearBankrollText();
    void ShowAction(int action, int amount);
    void HideAction();
    // Hides the caption only while it tells that the player is thinking.
    void HideThinking();
    void ShowHandCategory(const PokerHandValue& value);
    void ShowHandName(const PokerHandValue& value);
    void HideHandName();
    // The second hand of a high-low declare, under the first.
    void ShowSecondHandName(const PokerHandValue& value);
    void HideSecondHandName();
    void ShowWinnerMarker();
    void HideWinnerMarker();
    void ShowSplitMarker(int type);
    void ShowSecondSplitMarker();
    void HideSecondSplitMarker();
    void HideSplitMarkers();
    // The next tags of a kind (0..3) go under the cards of the player's row that `cards` holds.
    void ShowTags(const PokerPlayer& player, const PokerHand& cards, int kind);
    void HideTags();
    // The cards of the player's hand in a row, face up or down.
    void LayOutCards(const PokerPlayer& player, bool faceUp);
    // A stud row: positions 2..5 face up, the hole cards 0, 1 and 6 face down unless revealed,
    // when each gets a hole tag; the hole tags hidden afterwards when asked.
    void LayOutStudCards(const PokerPlayer& player, bool revealHoles, bool hideHoleTags);
    // Positions 0 and 1 at the seat, the rest in the table's middle and face up; the first two
    // face up only with showFaces.
    void LayOutBoardCards(const PokerPlayer& player, bool showFaces);
    // The card at the front of the row flies from (fromX, fromY) to the row's next place; the
    // others stay. `cue` goes on when it has arrived.
    void DealCard(const PokerPlayer& player, bool faceUp, int fromX, int fromY, PokerScript* cue);
    // The card flies from (fromX, fromY) to (x, y) at that priority; `cue` goes on when it has
    // arrived.
    static void FlyCard(PokerCardActor& actor, bool faceUp, int fromX, int fromY, int x, int y, int priority,
                        PokerScript* cue);
    // The ticks a dealt card flies.
    static constexpr int kDealTicks = 8;
    void HideCards(const PokerPlayer& player);
    void ShowCaptionPanel(bool show);
    // Everything of the seat hidden, the character too.
    void HideAll(const PokerPlayer& player);

    int GetCardsX() const { return nCardsX; }
    int GetCardsY() const { return nCardsY; }
    int GetCaptionX() const { return nCaptionX; }
    int GetCaptionY() const { return nCaptionY; }
    int GetMarkerX() const { return nMarkerX; }
    kivText* GetCaption(int line) const { return line == 0 ? pCaption1 : pCaption2; }
    kivText* GetHandName() const { return pHandName1; }
    kivView* GetCaptionPanel() const { return pCaptionPanel; }
    kivView* GetWinnerMarker() const { return pWinnerMarker; }
    kivView* GetSplitMarker(int which) const { return which == 0 ? pSplitMarker1 : pSplitMarker2; }
    kivView* GetTag(int index) const { return index >= 0 && index < kTags ? apTags[index] : nullptr; }

    // The caption lines of an action code: a string key or a plain text, and whether the second
    // line is the money text of the amount.
    struct ActionText {
        const char* line1;
        bool line1IsKey;
        const char* line2;
        bool line2IsKey;
        bool moneyOnLine2;
    };
    static ActionText GetActionText(int action);
    // The rank letter of a hand value's nibble: 'x', '2'..'9', 'T', 'J', 'Q', 'K', 'A', '?'.
    static char GetRankLetter(int rank);
    // The lowball name of a hand: "9-8-6-4-3", "Pair", ...
    static void FormatLowName(const PokerHandValue& value, char* text, int size);
    // The string key naming a high hand's display category; null for another byte.
    static const char* GetCategoryKey(uint8_t category);
    // "$%d", "$%d,%.3d", "$%d,%.3d,%.3d"; negatives as "$%d".
    static void FormatMoney(int dollars, char* text, int size);

private:
    // Card i of n at (x, y): its place and priority 90 - (n - i), face up or down.
    static void PlaceCard(const PokerPlayer& player, int i, int x, int y, bool faceUp);
    // The tag at (x, y) with the cel, shown.
    void ShowTag(int index, int x, int y, int cel);

    int nSeat;
    int nSeatX = 0;
    int nSeatY = 0;
    int nCardsX = 0;
    int nCardsY = 0;
    int nCaptionX = 0;
    int nCaptionY = 0;
    int nMarkerX = 0;
    int nMarkerY = 0;
    int nSplitX[2] = {};
    kivView* pCaptionPanel = nullptr;
    kivText* pCaption1 = nullptr;
    kivText* pCaption2 = nullptr;
    kivText* pHandName1 = nullptr;
    kivText* pHandName2 = nullptr;
    kivView* pWinnerMarker = nullptr;
    kivView* pSplitMarker1 = nullptr;
    kivView* pSplitMarker2 = nullptr;
    kivView* apTags[kTags] = {};
};
