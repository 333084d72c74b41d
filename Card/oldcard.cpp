/*
 * Provides playing cards for the screen, the decks that hold them, and their dragging, fanning and
 * flight. A DravoCard is itself the thing drawn, while a Card holds data and makes a CardView when
 * it is first shown. The decks add cards at the front and deal by an index that counts down, so an
 * unshuffled deck deals in the order it was filled. Suits are kept as 0 to 3 in a numbering of
 * their own and must pass through OldSuitToCardSuit before a picture is looked up.
 */
#include "Card/oldcard.h"

#include <cstdint>

#include "Card/handfan.h"

#include "kivlib/kivevent.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardpictures.h"

namespace {

// The room of the game played alone, which fans its piles the same with or without the debug
// switch; -1 for none.
int g_nSoloGameRoom = -1;
constexpr int kDragPriority = 100;
// Far above the drag priority, so a card in flight also outranks one being dragged.
constexpr int kFlightPriority = 1000;
constexpr int kShufflePasses = 5;

// The "ShowAllHands" debug switch: computer players' cards are shown face up. Every card turned
// and every fan step asks it, so it is read again only when the settings change.
bool IsShowAllHands() {
    // Without an application or settings the answer is no, and the cached value is left for later.
    VIniFile* settings = pApp ? pApp->GetSettings() : nullptr;
    if (!settings) return false;
    static uint64_t s_nRevision = 0;
    static bool s_bShowAllHands = false;
    if (settings->GetRevision() != s_nRevision) {
        s_bShowAllHands = settings->GetInt("ShowAllHands", 0) != 0;
        // Read after the value: reading may have taken the file in again.
        s_nRevision = settings->GetRevision();
    }
    return s_bShowAllHands;
}

int GetCardBack() {
    return GetCardPictureChoices().cardBack;
}

// Rank 14 is allowed for an ace counted high. The function returns nothing, so callers carry on
// with the same values after a failed check.
void CheckRankAndSuit(int rank, int suit) {
    if (rank < 1 || rank > 14) Assert("newRank >= 1 && newRank <= 14", __FILE__, __LINE__);
    if (suit < 0 || suit > 3) Assert("newSuit >= 0 && newSuit <= 3", __FILE__, __LINE__);
}

template <class List>
void SwapAt(List& list, int a, int b) {
    kivObject* first = list.At(a);
    list.SetAt(a, list.At(b));
    list.SetAt(b, first);
}

template <class List>
void ShuffleList(List& list) {
    // Position n is swapped with one from 0 to n; a list of one card or none draws no number.
    for (int pass = 0; pass < kShufflePasses; ++pass)
        for (int n = list.Size() - 1; n >= 1; --n) SwapAt(list, n, RandomInt(n + 1));
}

template <class List>
void ShuffleListWith(List& list, Random* generator, int count) {
    // Without a generator, or past the list's end, there is nothing safe to swap.
    if (!KIV_ASSERT(generator) || !KIV_ASSERT(count >= 0 && count <= list.Size())) return;
    for (int pass = 0; pass < kShufflePasses; ++pass)
        for (int j = 0; j < count; ++j) SwapAt(list, j, int(generator->GetRandom(uint32_t(count - 1))));
}

}  // namespace

// The inverse of CardSuitToOldSuit for the four suits. On a bad value this one falls back to
// spades, while the other returns 4, which is outside the valid 0 to 3.
CardSuit OldSuitToCardSuit(int oldSuit) {
    switch (oldSuit) {
        case 0:
            return SPADES;
        case 1:
            return CLUBS;
        case 2:
            return DIAMONDS;
        case 3:
            return HEARTS;
        default:
            Assert("false", __FILE__, __LINE__);
            return SPADES;
    }
}

int CardSuitToOldSuit(int suit) {
    switch (suit) {
        case CLUBS:
            return 1;
        case DIAMONDS:
            return 2;
        case HEARTS:
            return 3;
        case SPADES:
            return 0;
        default:
            Assert("false", __FILE__, __LINE__);
            return 4;
    }
}

// ---- DravoCard

DravoCard::DravoCard() = default;
DravoCard::~DravoCard() = default;

void DravoCard::Init() {
    kivProp::Init();
}

// Changes the record alone; the picture stays as it is until ShowFace or ShowBack.
void DravoCard::ClearFlags() {
    m_nFlag = 0;
    m_bFaceUp = false;
}

void DravoCard::SavePosition() {
    m_nSavedX = GetX();
    m_nSavedY = GetY();
}

// Rank in the low four bits, suit above them: rank 12 of suit 3 gives 12 + 48 = 60, and
// SetPackedCard gets 12 and 3 back. A rank above 15 would spill into the suit.
uint8_t DravoCard::GetPackedCard() const {
    return uint8_t(m_nRank | m_nSuit << 4);
}

// Prepares the face view number but does not touch the picture on screen, so a card already
// showing needs ShowFace afterwards. The upper half must be a suit from 0 to 3, or the suit
// conversion asserts.
void DravoCard::SetPackedCard(uint8_t packed) {
    m_nRank = packed & 0x0F;
    m_nSuit = (packed >> 4) & 0x0F;
    m_nFaceView = GetCardViewNumber(MakeCard(m_nRank, OldSuitToCardSuit(m_nSuit)), false, m_nVariant);
}

void DravoCard::ShowFace() {
    m_bFaceUp = true;
    // A card with the blank view keeps it and is merely marked face up and shown. For others the
    // view is worked out afresh, so a rank, suit or variant set since the last call is picked up.
    if (GetView() != kBlankCardView) {
        const CardCode code = MakeCard(m_nRank, OldSuitToCardSuit(m_nSuit));
        const int view = GetCardViewNumber(code, false, m_nVariant);
        const int cel = GetCardCelNumber(code, m_nVariant, false);
        if (view != m_nFaceView || view != GetView()) {
            m_nFaceView = view;
            SetView(view);
        }
        // Compared after the view is set, because the cel number belongs to that view.
        if (cel != GetCel()) SetCel(cel);
    }
    Show();
}

void DravoCard::ShowBack() {
    // With the debug switch on, the card ends up marked face up although its back was asked for,
    // so callers cannot take m_bFaceUp to be false after this call.
    if (IsShowAllHands()) {
        ShowFace();
        return;
    }
    m_bFaceUp = false;
    if (GetView() != m_nBackView) SetView(m_nBackView);
    SetCel(m_nVariant);
    Show();
}

// Left press takes hold of the card, moves carry it along, and release drops it. While dragging
// the hit test is waived, so a quick pointer that leaves the card does not lose it. A right press
// is claimed but does nothing else.
void DravoCard::HandleEvent(kivEvent& event) {
    if (event.m_bClaimed || (!IsHit(event) && !IsDragging())) return;
    const int x = event.m_nX, y = event.m_nY;
    switch (event.m_nType) {
        case EVENT_MOUSE_DOWN:
            if (event.m_nModifiers & MOD_RIGHT_BUTTON) {
                event.m_bClaimed = true;
            } else if ((event.m_nModifiers & MOD_LEFT_BUTTON) && !IsDragging()) {
                // Saved before the drag priority is set; the other way round, release would
                // restore the drag priority.
                SavePriority();
                SavePosition();
                SetPriority(kDragPriority);
                m_bLeftPressed = true;
                // Where in the card it was grabbed. A card at (100, 50) pressed at (110, 65) keeps
                // the offset (10, 15), so a pointer at (210, 165) puts it at (200, 150) without a
                // jump.
                m_nGrabX = x - GetX();
                m_nGrabY = y - GetY();
                event.m_bClaimed = true;
            }
            break;
        case EVENT_MOUSE_UP:
            if ((event.m_nModifiers & MOD_LEFT_BUTTON) && IsDragging()) {
                SetPriority(m_nSavedPriority);
                SetPosition(x - m_nGrabX, y - m_nGrabY);
                m_bLeftPressed = false;
                event.m_bClaimed = true;
            }
            break;
        case EVENT_MOUSE_MOVE:
            if (IsDragging()) SetPosition(x - m_nGrabX, y - m_nGrabY);
            break;
        default:
            break;
    }
}

// ---- Hand

void SetSoloGameRoom(int room) {
    g_nSoloGameRoom = room;
}

Hand::Hand() = default;
Hand::~Hand() = default;

void Hand::AdvancePosition() {
    // Direction 0 fans downward and 1 to the right; with other values the position stays. The
    // downward step widens from 17 to 20 when all hands are shown, except in the room set by
    // SetSoloGameRoom.
    if (m_nDirection == 0) {
        const bool wide = IsShowAllHands() && !(KIVshell && g_nSoloGameRoom >= 0 &&
                                                KIVshell->GetCurrentRoomNum() == g_nSoloGameRoom);
        m_nNextY += wide ? 20 : 17;
    } else if (m_nDirection == 1) {
        m_nNextX += 20;
    }
}

void Hand::RetreatPosition() {
    if (m_nDirection == 0)
        m_nNextY -= 17;
    else if (m_nDirection == 1)
        m_nNextX -= 20;
}

// ---- Card and CardView

Card::Card() = default;

// The card owns its view, so a pointer to the view must not be used after the card is gone.
Card::~Card() {
    delete m_pView;
}

void Card::Reset() {
    m_nData1 = 0;
    m_nData2 = 0;
    m_nOwner = -1;
    m_bMarked = false;
}

// Makes the view on first need; later calls return at once. It stays hidden while it is being set
// up, and the Show methods reveal it.
void Card::CreateView() {
    if (m_pView) return;
    m_pView = new CardView();
    m_pView->Hide();
    m_pView->SetView(m_nFaceView);
    m_pView->SetCel(0);
    m_pView->Init();
}

void Card::ShowFace(int cel) {
    CreateView();
    m_pView->SetView(m_nFaceView);
    m_pView->SetPriority(100);
    // A cel of -1 stands for the default, cel 0.
    m_pView->SetCel(cel == -1 ? 0 : cel);
    m_pView->Show();
}

// Asks for the card back on every call, so a changed choice shows the next time. Unlike DravoCard
// it ignores the debug switch.
void Card::ShowBack(bool raised) {
    CreateView();
    m_pView->SetView(GetCardBack());
    m_pView->SetPriority(raised ? 100 : 9);
    m_pView->SetCel(0);
    m_pView->Show();
}

CardView::CardView() {
    SetDraggable(true);
}

// Drags in the same way as DravoCard, with the hit test waived while the left button is held.
void CardView::HandleEvent(kivEvent& event) {
    if (event.m_bClaimed || (!IsHit(event) && !m_bLeftPressed)) return;
    const int x = event.m_nX, y = event.m_nY;
    switch (event.m_nType) {
        case EVENT_MOUSE_DOWN:
            if (event.m_nModifiers & MOD_RIGHT_BUTTON) {
                // A right press throws the card to a random place, x below 580 and y below 380.
                SetPosition(RandomInt(580), RandomInt(380));
                event.m_bClaimed = true;
            } else if ((event.m_nModifiers & MOD_LEFT_BUTTON) && !m_bLeftPressed) {
                m_nSavedPriority = GetPriority();
                m_nSavedX = GetX();
                m_nSavedY = GetY();
                SetPriority(kDragPriority);
                m_bLeftPressed = true;
                m_nGrabX = x - GetX();
                m_nGrabY = y - GetY();
                event.m_bClaimed = true;
            }
            break;
        case EVENT_MOUSE_UP:
            if ((event.m_nModifiers & MOD_LEFT_BUTTON) && m_bLeftPressed) {
                SetPriority(m_nSavedPriority);
                SetPosition(x - m_nGrabX, y - m_nGrabY);
                m_bLeftPressed = false;
                event.m_bClaimed = true;
            }
            break;
        case EVENT_MOUSE_MOVE:
            if (m_bLeftPressed) SetPosition(x - m_nGrabX, y - m_nGrabY);
            break;
        default:
            break;
    }
}

// ---- The decks

DealingDeck::~DealingDeck() {
    DeleteAll();
}

void DealingDeck::Shuffle() {
    ShuffleList(*this);
}

void DealingDeck::ShuffleWithGenerator(int count) {
    ShuffleListWith(*this, m_pGenerator, count);
}

// The card stays in the list; only the index moves. Starting at 51 in a deck of 52, the calls give
// positions 51 down to 0 and then null. The index drops even when nothing is dealt, so it must be
// set again before another deal.
kivObject* DealingDeck::DealNext() {
    kivObject* card = m_nDealIndex >= 0 && m_nDealIndex < Size() ? At(m_nDealIndex) : nullptr;
    --m_nDealIndex;
    return card;
}

void Deck::AddCard(Card* card, int rank, int suit, bool aceHigh) {
    CheckRankAndSuit(rank, suit);
    if (!KIV_ASSERT(card)) return;
    AddToFront(card);
    card->SetRank(rank);
    card->SetSuit(suit);
    // The value is one below the rank, 0 for an ace to 12 for a king. An ace counted high becomes
    // rank 14 with value 13, just above the king, while its face view is still looked up with rank
    // 1.
    card->SetValue(rank - 1);
    if (aceHigh && rank == 1) {
        card->SetRank(14);
        card->SetValue(13);
    }
    card->SetFaceView(GetCardViewNumber(MakeCard(rank, OldSuitToCardSuit(suit)), false, 0));
    card->Reset();
}

// An unchanged count returns at once. Otherwise the old jokers go and new ones are made at the
// front; a negative count is stored as 0.
void Deck::SetJokerCount(int n) {
    if (n == m_nJokers) return;
    RemoveJokers();
    for (int i = 0; i < n; ++i) {
        Card* joker = new Card();
        joker->SetRank(JOKER);
        AddToFront(joker);
    }
    m_nJokers = n < 0 ? 0 : n;
}

void Deck::RemoveJokers() {
    // The deck made its jokers, so it deletes them rather than losing them.
    for (int i = 0; i < m_nJokers && !IsEmpty(); ++i) {
        // Takes whatever card is at the front, so the jokers must still lie there: change their
        // number before shuffling or adding other cards.
        kivObject* joker = At(0);
        Delete(joker);
        delete joker;
    }
    m_nJokers = 0;
}

// The back is stored when the card joins the deck, whereas Card looks it up each time it is shown.
// The variant must be set beforehand, since the face view depends on it.
void DravoDeck::AddCard(DravoCard* card, int rank, int suit, bool aceHigh) {
    CheckRankAndSuit(rank, suit);
    if (!KIV_ASSERT(card)) return;
    AddToFront(card);
    card->SetRank(aceHigh && rank == 1 ? 14 : rank);
    card->SetSuit(suit);
    card->SetFaceView(GetCardViewNumber(MakeCard(rank, OldSuitToCardSuit(suit)), false, card->GetVariant()));
    card->SetBackView(GetCardBack());
    card->Init();
}

// ---- CardMotion

CardMotion::CardMotion(kivScript* caller) : kivMotion(caller) {}

void CardMotion::Init(kivActor* actor) {
    kivMotion::Init(actor);
    if (!actor) return;
    // Read before the priority is raised, so that MoveDone can put the old one back.
    m_nSavedPriority = actor->GetPriority();
    actor->SetPriority(kFlightPriority);
}

// Cues the caller, then puts the actor exactly on the target, whatever the last step left, and
// gives back its priority. All members are read before the motion is detached.
void CardMotion::MoveDone() {
    if (m_poCaller && m_bCueCaller) m_poCaller->SetTimer(0);
    m_bMoving = false;
    // Kept in a local because the last line still needs the actor while this motion is being
    // removed. The test there spares a different motion the actor may have been given meanwhile.
    kivActor* actor = m_poClient;
    if (!actor) return;
    actor->SetPosition(m_nTargetX, m_nTargetY);
    actor->SetPriority(m_nSavedPriority);
    // Deletes this motion: nothing may touch it afterwards.
    if (actor->GetMotion() == this) actor->SetMotion(nullptr);
}

// ---- Rectangles

bool RectanglesOverlap(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2,
                       int bottom2) {
    // Both ends count, so rectangles that merely share an edge overlap. The tests expect left no
    // greater than right and top no greater than bottom.
    auto within = [](int v, int low, int high) { return v >= low && v <= high; };
    const bool x1In2 = within(left1, left2, right2) || within(right1, left2, right2);
    const bool y1In2 = within(top1, top2, bottom2) || within(bottom1, top2, bottom2);
    // A corner of rectangle 1 inside rectangle 2.
    if (x1In2 && y1In2) return true;
    // Covers rectangle 2 lying between the sides of rectangle 1, where no side of 1 falls inside
    // 2. With rectangle 1 from (0, 0) to (100, 100) and rectangle 2 from (20, -10) to (40, 50),
    // the horizontal test holds and the top edge 0 lies between -10 and 50, so they overlap.
    const bool twoWithinVertically = top2 >= top1 && bottom2 <= bottom1;
    const bool twoWithinHorizontally = left2 >= left1 && right2 <= right1;
    // Rectangle 2 lying across rectangle 1.
    if (twoWithinVertically && x1In2) return true;
    if (twoWithinHorizontally && (y1In2 || twoWithinVertically)) return true;
    const int cx = left2 + (right2 - left2) / 2, cy = top2 + (bottom2 - top2) / 2;
    return within(cx, left1, right1) && within(cy, top1, bottom1);
}
