/*
 * Draws what belongs to one seat of the poker table: the bankroll on the plaque, the action
 * caption, hand names, winner and split markers, card tags and the row of cards. LayOut comes
 * first, since it fixes the coordinates and makes the sprites; until then most show and hide calls
 * do nothing. The sprites belong to the display and are shown and hidden rather than remade, while
 * the card actors are reached through the player's hand. Dealt cards fly in on a motion that cues
 * the waiting hand script when it lands.
 */
#include "Card/poker/pokerseatdisplay.h"

#include <cstdio>
#include <cstring>

#include "Card/poker/pokercard.h"
#include "Card/poker/pokercardactor.h"
#include "Card/poker/pokerhand.h"
#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerplayer.h"
#include "Card/poker/pokerscript.h"
#include "kivlib/kivfont.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/shell.h"

namespace poker_seat_detail {

// A dealt card's flight; the hand's script waiting for it goes on when it lands.
class PokerDealMotion : public kivMotionToTimed {
public:
    // Takes only the target; the flight starts where the actor stands when the motion is set, so
    // FlyCard positions the actor first.
    PokerDealMotion(int x, int y, int ticks, PokerScript* cue)
        : kivMotionToTimed(nullptr, x, y, ticks, false), m_pCue(cue) {}
    // The cue is taken out of the member before use, so it is given at most once. Cue only zeroes
    // the script's timer: the next state runs at the script's next step, not inside this call.
    void MoveDone() override {
        PokerScript* cue = m_pCue;
        m_pCue = nullptr;
        if (cue) cue->Cue();
        // Deletes this motion.
        kivMotionToTimed::MoveDone();
    }

private:
    PokerScript* m_pCue;
};

constexpr int kCentred = ALIGN_HCENTER | ALIGN_VCENTER;

// The view is hidden before it is placed, so it stays unseen until a Show call. The caller owns
// it.
kivView* MakeView(int view, int x, int y, int priority) {
    auto* v = new kivView;
    v->SetView(view);
    v->Hide();
    v->InitAt(x, y, priority, -1);
    return v;
}

// Makes a hidden, centred text, 20 high, which the caller owns. Its 401 is one above the caption
// panel's 400.
kivText* MakeText(int width, int x, int y) {
    auto* t = new kivText;
    t->Hide();
    t->Setup("", PokerSeatDisplay::kFont, width, 20, x, y, 401, kCentred, -1);
    return t;
}

// Null without a shell, so each caller checks the result before using it.
Character* SeatCharacter(int seat) {
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

}  // namespace poker_seat_detail

// Deleting null is harmless, so a display that was never laid out needs no special case. The card
// actors are not deleted here.
PokerSeatDisplay::~PokerSeatDisplay() {
    delete pCaptionPanel;
    delete pCaption1;
    delete pCaption2;
    delete pHandName1;
    delete pHandName2;
    delete pWinnerMarker;
    delete pSplitMarker1;
    delete pSplitMarker2;
    for (kivView* tag : apTags) delete tag;
}

// Takes the corner from GetSeatBox, so that the card row's geometry is worked out in one place.
PokerSeatDisplay::Point PokerSeatDisplay::GetCardsPlace(int x, int y) {
    const Box cards = GetSeatBox(x, y, CARDS);
    return {cards.left, cards.top};
}

// Boxes are left, top, right, bottom. Seats with x above 400 are mirrored, their cards and caption
// lying to the left. For a seat at (600, 300) the plaque is (592, 375) to (708, 430), the cards
// run from y 254 to 349 and the caption starts at (461, 379).
PokerSeatDisplay::Box PokerSeatDisplay::GetSeatBox(int x, int y, SeatPart part) {
    // The plaque lies under the figure; the cards beside the figure, right of its frame or
    // ending left of it, their top 121 above the plaque; the caption beside the plaque.
    constexpr int kPlaqueWidth = 116;
    constexpr int kPlaqueHeight = 55;
    constexpr int kFigureHeight = 75;
    constexpr int kRowHeight = 95;
    const bool right = x > 400;
    const int px = x - 8, py = y + kFigureHeight;
    switch (part) {
        case FIGURE:
            return {x + kFigureLeft, y, x + kFigureRight, py};
        case PLAQUE:
            return {px, py, px + kPlaqueWidth, py + kPlaqueHeight};
        case CARDS: {
            const int left = right ? x + kFigureLeft - kRowWidth : x + kFigureRight;
            return {left, py - 121, left + kRowWidth, py - 121 + kRowHeight};
        }
        default: {
            const int left = right ? px - 131 : px + 112;
            return {left, py + 4, left + kCaptionWidth, py + 4 + kCaptionHeight};
        }
    }
}

// May be called again when the seat moves: the coordinates are worked out anew, while the sprites
// are made on the first call only. The offsets 8 and 75 must match those in GetSeatBox, which
// places the panel and the cards.
void PokerSeatDisplay::LayOut(int x, int y) {
    using namespace poker_seat_detail;
    nSeatX = x;
    nSeatY = y;
    if (Character* character = SeatCharacter(nSeat)) character->SetPosition(x, y);
    // The plaque lies under the figure.
    const int px = x - 8;
    const int py = y + 75;
    const bool right = x > 400;
    const Point cards = GetCardsPlace(x, y);
    nCardsX = cards.x;
    // At a right-hand seat the text starts 5 inside the panel, whose left edge is px - 131; at a
    // left-hand seat both start at px + 112.
    nCaptionX = right ? px - 126 : px + 112;
    nMarkerX = right ? px - 5 : px + 103;
    // The split markers step from the winner marker towards the plaque's middle. A seat at x 100
    // has its winner marker at 195 and the split places at 175 and 155.
    nSplitX[0] = right ? nMarkerX + 20 : nMarkerX - 20;
    nSplitX[1] = right ? nMarkerX + 40 : nMarkerX - 40;
    nCardsY = cards.y;
    nCaptionY = py + 10;
    nMarkerY = py - 5;
    // pCaption1 stands for the whole set: other methods test it to learn whether the sprites, tags
    // included, exist.
    if (!pCaption1) {
        pHandName1 = MakeText(94, 0, 0);
        pHandName2 = MakeText(94, 0, 0);
        pWinnerMarker = MakeView(POKER_WINNER_MARKER, 0, 0, 500);
        pSplitMarker1 = MakeView(POKER_SPLIT_HALF_MARKER, nSplitX[0], nMarkerY, 500);
        pSplitMarker2 = MakeView(POKER_SPLIT_MARKER, 0, 0, 500);
        pCaptionPanel = MakeView(POKER_CAPTION_LEFT, 0, 0, 400);
        pCaption1 = MakeText(83, 0, 0);
        pCaption2 = MakeText(80, 0, 0);
        // Tags 0 to 3 are card tags and those from 4 on are hole tags. Their priorities, 101 and
        // 121, lie above the highest a laid-out card gets, 89.
        for (int i = 0; i < kTags; ++i)
            apTags[i] = MakeView(i < 4 ? POKER_CARD_TAG : POKER_HOLE_TAG, 0, 0, i < 4 ? 101 : 121);
    }
    pHandName1->SetPosition(nCaptionX, nCaptionY - 4);
    pHandName2->SetPosition(nCaptionX, nCaptionY + 10);
    pWinnerMarker->SetPosition(nMarkerX, nMarkerY);
    pSplitMarker2->SetPosition(nSplitX[1], nMarkerY);
    pCaptionPanel->SetView(right ? POKER_CAPTION_RIGHT : POKER_CAPTION_LEFT);
    const Box panel = GetSeatBox(x, y, CAPTION);
    pCaptionPanel->SetPosition(panel.left, panel.top);
    pCaption1->SetPosition(nCaptionX, nCaptionY - 4);
    pCaption2->SetPosition(nCaptionX, nCaptionY + 15);
}

// The groups after the first are padded with zeros to three digits: 1005 gives "$1,005" and
// 2000005 gives "$2,000,005".
void PokerSeatDisplay::FormatMoney(int m, char* text, int size) {
    const auto n = static_cast<size_t>(size);
    if (m >= 1000000)
        std::snprintf(text, n, "$%d,%.3d,%.3d", m / 1000000, m % 1000000 / 1000, m % 1000);
    else if (m >= 1000)
        std::snprintf(text, n, "$%d,%.3d", m / 1000, m % 1000);
    else
        std::snprintf(text, n, "$%d", m);
}

void PokerSeatDisplay::ShowBankroll(const PokerPlayer& player, bool allInText) {
    if (player.GetPlayerType() == 0) return;
    Character* character = poker_seat_detail::SeatCharacter(nSeat);
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    kivText* number = plaque ? plaque->GetNumberText() : nullptr;
    if (!number) return;
    char text[64];
    if (player.GetBankroll() == -1)
        std::snprintf(text, sizeof text, "???");
    else if (allInText && player.GetBankroll() == 0)
        std::snprintf(text, sizeof text, "%s", GetString("SID_POKER_ALLIN_MONEY"));
    else
        FormatMoney(player.GetBankroll(), text, sizeof text);
    number->SetText(text);
}

void PokerSeatDisplay::ClearBankrollText() {
    Character* character = poker_seat_detail::SeatCharacter(nSeat);
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    if (kivText* number = plaque ? plaque->GetNumberText() : nullptr) number->SetText("");
}

// Each row says whether its first line is a string key or literal text, and whether the second
// line is the amount. Codes from 1007 to 1022 caption the name of a game instead of a betting
// action.
PokerSeatDisplay::ActionText PokerSeatDisplay::GetActionText(int action) {
    struct Row {
        int code;
        ActionText text;
    };
    // clang-format off
    static constexpr Row kRows[] = {
        {2, {"SID_POKER_RAISE_COLON", true, "", false, true}},
        {3, {"SID_POKER_CALL", true, "", false, false}},
        {4, {"SID_POKER_FOLD", true, "", false, false}},
        {5, {"SID_POKER_CHECK", true, "", false, false}},
        {6, {"SID_POKER_BLINDOPEN_COLON", true, "", false, true}},
        {7, {"SID_POKER_BLINDRAISE_COLON", true, "", false, true}},
        {9, {"SID_POKER_ALLIN", true, "", false, false}},
        {10, {"SID_POKER_MATCHPOT", true, "", false, false}},
        {99, {"SID_POKER_THINKING_ELLIPSIS", true, "", false, false}},
        {100, {"SID_POKER_STANDPAT", true, "", false, false}},
        {101, {"SID_POKER_DRAW1", true, "", false, false}},
        {102, {"SID_POKER_DRAW2", true, "", false, false}},
        {103, {"SID_POKER_DRAW3", true, "", false, false}},
        {104, {"SID_POKER_DRAW4", true, "", false, false}},
        {105, {"SID_POKER_DRAW5", true, "", false, false}},
        {200, {"SID_POKER_IAMIN", true, "", false, false}},
        {201, {"SID_POKER_SITOUT", true, "", false, false}},
        {1007, {"Texas", false, "Hold'em", false, false}},
        {1008, {"Omaha", false, "Hold'em", false, false}},
        {1009, {"Omaha", false, "Hi-Lo", false, false}},
        {1010, {"7 Card Stud", false, "", false, false}},
        {1011, {"7 Card Stud", false, "Hi-Lo", false, false}},
        {1012, {"SID_POKER_5CARDDRAW", true, "", false, false}},
        {1013, {"5 Card Draw", false, "Lowball", false, false}},
        {1014, {"5 Card Draw", false, "Jacks...", false, false}},
        {1015, {"5 Card Stud", false, "", false, false}},
        {1016, {"Baseball", false, "", false, false}},
        {1017, {"High", false, "Chicago", false, false}},
        {1018, {"Murder", false, "", false, false}},
        {1019, {"The Bitch", false, "", false, false}},
        {1020, {"Cincinnati", false, "", false, false}},
        {1021, {"Criss Cross", false, "", false, false}},
        {1022, {"Pass The", false, "Trash", false, false}},
    };
    // clang-format on
    for (const Row& row : kRows)
        if (row.code == action) return row.text;
    // A code without a row, such as 1, is captioned as an open with its amount.
    return {"SID_POKER_OPEN_COLON", true, "", false, true};
}

// The hand names share the caption's place, so they are hidden before the caption appears. Code 2
// with 250 puts the raise text on the first line and "$250" on the second; an action without money
// leaves the amount unused.
void PokerSeatDisplay::ShowAction(int action, int amount) {
    if (!pCaption1) return;
    const ActionText text = GetActionText(action);
    char money[32] = "";
    if (text.moneyOnLine2) FormatMoney(amount, money, sizeof money);
    pCaption1->SetFont(kFont, -1, kDefaultFontColor);
    pHandName1->Hide();
    pHandName2->Hide();
    pCaption1->SetText(text.line1IsKey ? GetString(text.line1) : text.line1);
    pCaption2->SetText(text.moneyOnLine2 ? money : text.line2IsKey ? GetString(text.line2) : text.line2);
    pCaption1->Show();
    pCaption2->Show();
}

void PokerSeatDisplay::HideAction() {
    if (!pCaption1) return;
    pCaption1->Hide();
    pCaption2->Hide();
}

// Compares the text itself, so that a real action which has already replaced the thinking caption
// stays up.
void PokerSeatDisplay::HideThinking() {
    if (pCaption1 && std::strcmp(pCaption1->GetText(), GetString("SID_POKER_THINKING_ELLIPSIS")) == 0)
        HideAction();
}

// The rows take their numbers from the category objects, so the table does not depend on how those
// are numbered. The result is null for a category without a row, and ShowHandCategory tests for
// that before looking up the string.
const char* PokerSeatDisplay::GetCategoryKey(uint8_t category) {
    struct Row {
        uint8_t category;
        const char* key;
    };
    static const Row kRows[] = {
        {NoPair.ucCategory, "SID_POKER_HIGHCARD"},
        {OnePair.ucCategory, "SID_POKER_PAIR"},
        {FourFlush.ucCategory, "SID_POKER_FOURFLUSH"},
        {TwoPair.ucCategory, "SID_POKER_TWOPAIR"},
        {ThreeOfAKind.ucCategory, "SID_POKER_3OFAKIND"},
        {Straight.ucCategory, "SID_POKER_STRAIGHT"},
        {Dog.ucCategory, "SID_POKER_DOG"},
        {Tiger.ucCategory, "SID_POKER_TIGER"},
        {Flush.ucCategory, "SID_POKER_FLUSH"},
        {FullHouse.ucCategory, "SID_POKER_FULLHOUSE"},
        {FourOfAKind.ucCategory, "SID_POKER_4OFAKIND"},
        {StraightFlush.ucCategory, "SID_POKER_STRAIGHTFLUSH"},
        {RoyalFlush.ucCategory, "SID_POKER_ROYALFLUSH"},
        {DogFlush.ucCategory, "SID_POKER_DOGFLUSH"},
        {TigerFlush.ucCategory, "SID_POKER_TIGERFLUSH"},
        {FiveOfAKind.ucCategory, "SID_POKER_5OFAKIND"},
    };
    for (const Row& row : kRows)
        if (row.category == category) return row.key;
    return nullptr;
}

// Uses the display category, whereas FormatLowName works mainly from the plain one. The action
// caption gives way because the name stands in the same place.
void PokerSeatDisplay::ShowHandCategory(const PokerHandValue& value) {
    if (!pHandName1) return;
    if (const char* key = GetCategoryKey(value.GetDisplayCategory().ucCategory))
        pHandName1->SetText(GetString(key));
    HideAction();
    pHandName1->Show();
}

// The ace is accepted as 1 or 14, so low and high aces both read 'A'. Rank 0 gives 'x', and
// anything else outside 1 to 14 gives '?'.
char PokerSeatDisplay::GetRankLetter(int rank) {
    if (rank == 0) return 'x';
    if (rank >= 2 && rank <= 9) return static_cast<char>('0' + rank);
    switch (rank) {
        case 10:
            return 'T';
        case 11:
            return 'J';
        case 12:
            return 'Q';
        case 13:
            return 'K';
        case 1:
        case 14:
            return 'A';
        default:
            return '?';
    }
}

// Spells out a hand without a pair card by card and names any other by its category. Strength 8
// with kickers 6, 4, 3 and 1 gives "8-6-4-3-A".
void PokerSeatDisplay::FormatLowName(const PokerHandValue& value, char* text, int size) {
    const auto n = static_cast<size_t>(size);
    const uint8_t category = value.GetCategory().ucCategory;
    struct Row {
        uint8_t category;
        const char* name;
    };
    static const Row kRows[] = {
        {OnePair.ucCategory, "Pair"},
        {FourFlush.ucCategory, "Four Flush"},
        {TwoPair.ucCategory, "Two Pair"},
        {ThreeOfAKind.ucCategory, "3 Of A Kind"},
        {Straight.ucCategory, "Straight"},
        {Dog.ucCategory, "Dog"},
        {Tiger.ucCategory, "Tiger"},
        {Flush.ucCategory, "Flush"},
        {FullHouse.ucCategory, "Full House"},
        {FourOfAKind.ucCategory, "4 Of A Kind"},
        {DogFlush.ucCategory, "Dog Flush"},
        {TigerFlush.ucCategory, "Tiger Flush"},
        {FiveOfAKind.ucCategory, "5 Of A Kind"},
    };
    if (category == NoPair.ucCategory) {
        std::snprintf(text, n, "%c-%c-%c-%c-%c", GetRankLetter(value.GetStrength().ucValue),
                      GetRankLetter(value.GetKicker1().ucValue), GetRankLetter(value.GetKicker2().ucValue),
                      GetRankLetter(value.GetKicker3().ucValue), GetRankLetter(value.GetKicker4().ucValue));
        return;
    }
    // Must come before the straight flush test: a royal flush is told apart by its display
    // category, and one whose plain category is StraightFlush would be caught there first.
    if (value.GetDisplayCategory().ucCategory == RoyalFlush.ucCategory) {
        std::snprintf(text, n, "Royal Flush");
        return;
    }
    if (category == StraightFlush.ucCategory) {
        std::snprintf(text, n, "Straight Flush");
        return;
    }
    for (const Row& row : kRows)
        if (row.category == category) {
            std::snprintf(text, n, "%s", row.name);
            return;
        }
    // A category without a name gives an empty string, so the caller never shows an unset buffer.
    if (size > 0) text[0] = '\0';
}

// Clears the action caption first, as both use the same place beside the plaque.
void PokerSeatDisplay::ShowHandName(const PokerHandValue& value) {
    if (!pHandName1) return;
    char text[64];
    FormatLowName(value, text, sizeof text);
    HideAction();
    pHandName1->SetText(text);
    pHandName1->Show();
}

// Does not hide the action caption, which overlaps this line. ShowHandName or ShowHandCategory,
// which do hide it, should therefore come first.
void PokerSeatDisplay::ShowSecondHandName(const PokerHandValue& value) {
    if (!pHandName2) return;
    char text[64];
    FormatLowName(value, text, sizeof text);
    pHandName2->SetText(text);
    pHandName2->Show();
}

void PokerSeatDisplay::HideSecondHandName() {
    if (pHandName2) pHandName2->Hide();
}

// Hides the first name only; the second has its own call, and HideAll makes both.
void PokerSeatDisplay::HideHandName() {
    if (pHandName1) pHandName1->Hide();
}

void PokerSeatDisplay::ShowWinnerMarker() {
    if (pWinnerMarker) pWinnerMarker->Show();
}

void PokerSeatDisplay::HideWinnerMarker() {
    if (pWinnerMarker) pWinnerMarker->Hide();
}

// One sprite serves both pictures, so the view is chosen again on each call: type 0 is the half
// marker, 1 to 4 the ordinary split marker.
void PokerSeatDisplay::ShowSplitMarker(int type) {
    if (!pSplitMarker1) return;
    if (type < 0) Assert("shType >= 0", "..\\Card\\PKRPLYR", __LINE__);
    if (type > 4) Assert("shType <= 4", "..\\Card\\PKRPLYR", __LINE__);
    pSplitMarker1->SetView(type == 0 ? POKER_SPLIT_HALF_MARKER : POKER_SPLIT_MARKER);
    pSplitMarker1->Show();
}

void PokerSeatDisplay::ShowSecondSplitMarker() {
    if (pSplitMarker2) pSplitMarker2->Show();
}

void PokerSeatDisplay::HideSecondSplitMarker() {
    if (pSplitMarker2) pSplitMarker2->Hide();
}

void PokerSeatDisplay::HideSplitMarkers() {
    if (pSplitMarker1) pSplitMarker1->Hide();
    HideSecondSplitMarker();
}

// The index is not checked and the tag must exist, so callers first make sure that LayOut has run.
void PokerSeatDisplay::ShowTag(int index, int x, int y, int cel) {
    kivView* tag = apTags[index];
    tag->SetCel(cel);
    tag->SetPosition(x, y);
    tag->Show();
}

// Walks the hand in order and gives a tag to each card that is also in `cards` and has an actor.
// The kind picks the first tag, how many may be used, the cel and the distance below the card's
// top: the second match of kind 2 gets tag 3 with cel 1, 37 below. Positions are read from the
// actors as they stand, so the cards should have landed and been laid out before this.
void PokerSeatDisplay::ShowTags(const PokerPlayer& player, const PokerHand& cards, int kind) {
    struct Kind {
        int first;
        int count;
        int cel;
        int offset;
        const char* full;
    };
    static constexpr Kind kKinds[] = {{0, MAX_TAGS, 2, 21, "shTagToUse < MAX_TAGS"},
                                      {0, MAX_TAGS, 0, 19, "shTagToUse < MAX_TAGS"},
                                      {2, MAX_TAGS, 1, 37, "shTagToUse < MAX_TAGS"},
                                      {4, MAX_HOLE_TAGS, 2, 21, "shTagToUse < MAX_HOLE_TAGS"}};
    if (kind < 0 || kind > 3) {
        Assert("0", "..\\Card\\PKRPLYR", __LINE__);
        return;
    }
    if (!pCaption1 || !player.hand) return;
    const Kind& k = kKinds[kind];
    int used = 0;
    for (int i = 0; i < player.hand->Size(); ++i) {
        auto* card = static_cast<PokerCard*>(player.hand->At(i));
        if (!card || !card->actor || !cards.ContainsCard(*card)) continue;
        // A further match has no tag left: it is reported and goes without.
        if (used >= k.count) {
            Assert(k.full, "..\\Card\\PKRPLYR", __LINE__);
            continue;
        }
        ShowTag(k.first + used++, card->actor->GetX(), card->actor->GetY() + k.offset, k.cel);
    }
}

void PokerSeatDisplay::HideTags() {
    for (kivView* tag : apTags)
        if (tag) tag->Hide();
}

// Lays the row from left to right in hand order, each card above the one before it. Five cards get
// priorities 85 to 89 face up and 8 to 12 face down, so turned rows lie above unturned ones.
void PokerSeatDisplay::LayOutCards(const PokerPlayer& player, bool faceUp) {
    if (!player.hand) return;
    // Turned cards need no hole tags.
    if (faceUp)
        for (int i = 4; i < kTags; ++i)
            if (apTags[i]) apTags[i]->Hide();
    const int n = player.hand->Size();
    const int step = GetCardStep(n);
    for (int i = 0; i < n; ++i) {
        auto* card = static_cast<PokerCard*>(player.hand->At(i));
        PokerCardActor* actor = card ? card->actor : nullptr;
        if (!actor) continue;
        // A card still flying lands at its new place.
        if (kivMotion* motion = actor->GetMotion())
            motion->SetTarget(nCardsX + step * i, nCardsY);
        else
            actor->SetPosition(nCardsX + step * i, nCardsY);
        actor->SetPriority(faceUp ? 90 - (n - i) : 13 - (n - i));
        faceUp ? actor->ShowFace() : actor->ShowBack();
    }
}

// The caller must have checked that the player has a hand and that i lies within it. Priorities
// follow the face-up rule of LayOutCards even for a card showing its back.
void PokerSeatDisplay::PlaceCard(const PokerPlayer& player, int i, int x, int y, bool faceUp) {
    auto* card = static_cast<PokerCard*>(player.hand->At(i));
    PokerCardActor* actor = card ? card->actor : nullptr;
    if (!actor) return;
    // A card still flying lands at its new place.
    if (kivMotion* motion = actor->GetMotion())
        motion->SetTarget(x, y);
    else
        actor->SetPosition(x, y);
    actor->SetPriority(90 - (player.hand->Size() - i));
    faceUp ? actor->ShowFace() : actor->ShowBack();
}

// Cards 0, 1 and 6 of the row are the hole cards and the rest always lie face up. With revealHoles
// the holes are turned too and marked with tags 4, 5 and 6 in turn.
void PokerSeatDisplay::LayOutStudCards(const PokerPlayer& player, bool revealHoles, bool hideHoleTags) {
    if (!player.hand) return;
    int holeTag = 4;
    const int step = GetCardStep(player.hand->Size());
    for (int i = 0; i < player.hand->Size(); ++i) {
        const int x = nCardsX + step * i;
        const bool hole = i < 2 || i == 6;
        PlaceCard(player, i, x, nCardsY, !hole || revealHoles);
        if (hole && revealHoles && pCaption1) ShowTag(holeTag++, x + 2, nCardsY + 23, 0);
    }
    // Runs after the loop, so hideHoleTags wins over tags that were shown just now.
    if (hideHoleTags)
        for (int i = 4; i < kTags; ++i)
            if (apTags[i]) apTags[i]->Hide();
}

// The first two cards lie at the seat and follow showFaces; the others go to the common board,
// always face up. Board places count from the card's index in the hand, so the first of them,
// index 2, lies two steps right of kBoardX. The board does not depend on the seat's own
// coordinates.
void PokerSeatDisplay::LayOutBoardCards(const PokerPlayer& player, bool showFaces) {
    if (!player.hand) return;
    for (int i = 0; i < player.hand->Size(); ++i) {
        if (i < 2)
            PlaceCard(player, i, nCardsX + kCardStep * i, nCardsY, showFaces);
        else
            PlaceCard(player, i, kCardStep * i + kBoardX, kBoardY, true);
    }
}

// Expects the new card at the front of the hand already. It flies to the right end of the row, so
// card i belongs in place n - 1 - i, the mirror of LayOutCards: of six cards the newest goes to
// place 5 and the oldest stays at place 0.
void PokerSeatDisplay::DealCard(const PokerPlayer& player, bool faceUp, int fromX, int fromY,
                                PokerScript* cue) {
    auto* card =
        player.hand && player.hand->Size() > 0 ? static_cast<PokerCard*>(player.hand->At(0)) : nullptr;
    PokerCardActor* actor = card ? card->actor : nullptr;
    // With nothing to fly there is no landing to give the cue, so it is given here; otherwise the
    // script would wait on.
    if (!actor) {
        if (cue) cue->Cue();
        return;
    }
    const int n = player.hand->Size();
    const int step = GetCardStep(n);
    // A long hand closes up: the cards dealt before, the newest at the front, move to their
    // new places.
    if (step != kCardStep)
        for (int i = 1; i < n; ++i) {
            auto* landed = static_cast<PokerCard*>(player.hand->At(i));
            if (landed && landed->actor && !landed->actor->GetMotion())
                landed->actor->SetPosition(nCardsX + step * (n - 1 - i), nCardsY);
        }
    // The priority grows with the hand, 51 for the first card and 52 for the second, so each new
    // card lands on top of the earlier ones.
    FlyCard(*actor, faceUp, fromX, fromY, nCardsX + step * (n - 1), nCardsY, n + 50, cue);
}

// The start position is set before the motion, which knows only its target. The cue may be null,
// in which case the landing wakes nobody.
void PokerSeatDisplay::FlyCard(PokerCardActor& actor, bool faceUp, int fromX, int fromY, int x, int y,
                               int priority, PokerScript* cue) {
    actor.SetPosition(fromX, fromY);
    actor.SetPriority(priority);
    faceUp ? actor.ShowFace() : actor.ShowBack();
    actor.SetMotion(new poker_seat_detail::PokerDealMotion(x, y, kDealTicks, cue));
}

// The tags go before the hand is checked, so a player without a hand loses them too.
void PokerSeatDisplay::HideCards(const PokerPlayer& player) {
    HideTags();
    if (!player.hand) return;
    for (int i = 0; i < player.hand->Size(); ++i) {
        auto* card = static_cast<PokerCard*>(player.hand->At(i));
        if (!card || !card->actor) continue;
        // A card still flying stops: nothing waits for it any more.
        card->actor->SetMotion(nullptr);
        card->actor->Hide();
    }
}

// Does nothing before the first LayOut, when there is no panel yet.
void PokerSeatDisplay::ShowCaptionPanel(bool show) {
    if (pCaptionPanel) show ? pCaptionPanel->Show() : pCaptionPanel->Hide();
}

// Empties the seat without deleting anything, so the same sprites can be shown again later. The
// bankroll text is blanked as well as the figure hidden, which leaves no old amount on the plaque.
void PokerSeatDisplay::HideAll(const PokerPlayer& player) {
    ClearBankrollText();
    if (Character* character = poker_seat_detail::SeatCharacter(nSeat)) character->Hide(true);
    HideAction();
    HideHandName();
    HideSecondHandName();
    HideWinnerMarker();
    HideSplitMarkers();
    HideCards(player);
    ShowCaptionPanel(false);
}
