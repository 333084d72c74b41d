/*
 * Runs one solitaire game for a given type number: it orders and deals the deck, places the stock,
 * buttons and arcade displays, and answers questions about piles, score and time. NewGame rereads
 * the options, orders the deck, builds the table and then clears the per-game state. SolDealScript
 * deals card by card through DealCardTo, and the two share m_bDealing to tell when the deal is
 * over. Piles register themselves in m_apPiles, and their place there is the number GetHand takes.
 * Most differences between types are settled by switches on m_nType, which the constructor fixes.
 */
#include "Card/solitaire/solgame.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Card/cardtutorialcontent.h"
#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solplayerdisplay.h"
#include "Card/solitaire/solsearchstate.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/soltimer.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/rect.h"
#include "shell/card/cardpictures.h"
#include "shell/look/soundnumbers.h"

namespace {

constexpr const char* kSource = "Card/solitaire/solgame";
constexpr int kArcadeClockStartSound = sounds::kClockStarts;

// Where each type's stock lies ({x, y}; the stock goes to y + 100). Mount Olympus's and Spider's
// stay above the menu bar.
struct StockPlace {
    int nType, nX, nY;
};
constexpr StockPlace kStockPlaces[] = {
    {0, 72, 280},   {2, 192, 328},  {4, 164, 126},  {5, 695, -13},  {6, 132, 327},  {7, 23, 241},
    {8, 78, 300},   {9, 314, 126},  {10, 622, 41},  {11, 148, 319}, {14, 100, 60},  {18, 130, 224},
    {20, 315, 357}, {21, 316, 360}, {25, 670, -55}, {26, 547, -79}, {27, 21, 293},  {30, 618, 239},
    {31, 20, 300},  {32, 280, 295}, {34, 230, 320}, {35, 37, 282},  {36, 92, 306},  {37, 5, 334},
    {38, 319, 350}, {39, 318, 360}, {40, 15, 358},  {41, 13, 301},  {42, 10, 358},  {43, 65, 266},
    {44, 9, -78},   {45, 290, 345}, {46, 72, 168},  {47, 72, 168},  {48, 312, 332}, {49, 312, 333},
};

// A type without a row gets 0, 0. ShowRedealText therefore gives types 19 and 22, which have no
// row, a fixed text position of their own.
void GetStockPlace(int type, int& x, int& y) {
    x = y = 0;
    for (const StockPlace& place : kStockPlaces)
        if (place.nType == type) x = place.nX, y = place.nY;
}

bool HasNoUndo(int type) {
    return IsArcadeType(type) || type == 14 || type == 9;
}

// Both ace ranks count, 1 for ace low and 14 for ace high, so callers need not know which one the
// deck uses.
bool IsAce(const SolCard* card) {
    return card->GetRank() == 1 || card->GetRank() == 14;
}

}  // namespace

// An unknown type is played as type 0. The pile count is worked out from m_nType, not from the
// argument, so m_nType must stay declared before m_nPileCount.
Solitaire_Game::Solitaire_Game(SolitaireHost& host, int type)
    : m_host(host),
      m_profile(host),
      m_nType(IsSolitaireType(type) ? type : 0),
      m_nPileCount(GetSolitairePileCount(m_nType)) {
    // The argument is tested here because m_nType already holds the replacement and would pass.
    if (!IsSolitaireType(type)) Assert("false", kSource, __LINE__);
    m_pDeck = std::make_unique<Solitaire_Deck>(*this, m_nType);
}

// The views, displays, stock and clock are raw pointers owned by this object. Deleting a null
// pointer does nothing, so a game that never made a stock, clock or score display goes through the
// same steps. The deck is released after all of them.
Solitaire_Game::~Solitaire_Game() {
    m_host.HideRedealText();
    for (kivView*& view : m_apHighlights) {
        if (view) view->Hide();
        delete view;
        view = nullptr;
    }
    for (kivRect*& rect : m_apDropTargets) {
        if (rect) rect->Hide();
        delete rect;
        rect = nullptr;
    }
    delete m_pUndoButton;
    delete m_pNewGameButton;
    delete m_pStock;
    m_pStock = nullptr;
    delete m_pClock;
    m_pClock = nullptr;
    for (kivProp*& digit : m_apScoreDigits) {
        delete digit;
        digit = nullptr;
    }
    delete m_pMinusSign;
    delete m_pRoundView;
    delete m_pPlayerDisplay;
    m_pDeck.reset();
}

// For the types listed here CreateStock returns before making anything, so m_pStock can be null
// and must be tested before use, as HideTable does.
bool Solitaire_Game::HasStock() const {
    switch (m_nType) {
        case 1:
        case 3:
        case 12:
        case 13:
        case 15:
        case 16:
        case 17:
        case 19:
        case 22:
        case 23:
        case 24:
        case 28:
        case 29:
        case 33:
        case 34:
            return false;
        default:
            return true;
    }
}

bool Solitaire_Game::IsArcadeGame() const {
    return IsArcadeType(m_nType);
}

SolHand* Solitaire_Game::GetRegisteredPile(int index) const {
    return index >= 0 && index < m_nRegisteredPiles ? m_apPiles[index] : nullptr;
}

// The array does not own the piles. A pile already present or one beyond kSolMaxPiles is refused
// with false and leaves the array unchanged.
bool Solitaire_Game::RegisterPile(SolHand* pile) {
    for (int i = 0; i < m_nRegisteredPiles; ++i)
        if (m_apPiles[i] == pile) {
            Assert("false", "solhand", __LINE__);
            return false;
        }
    if (m_nRegisteredPiles >= kSolMaxPiles) {
        Assert("false", "solhand", __LINE__);
        return false;
    }
    m_apPiles[m_nRegisteredPiles++] = pile;
    return true;
}

// Later piles move down one place to close the gap, which keeps their order but lowers their
// numbers: with A, B, C registered, removing A makes B number 0. An index kept from before the
// call may then name another pile. A pile that is not registered is ignored.
void Solitaire_Game::UnregisterPile(SolHand* pile) {
    for (int i = 0; i < m_nRegisteredPiles; ++i)
        if (m_apPiles[i] == pile) {
            for (int j = i; j + 1 < m_nRegisteredPiles; ++j) m_apPiles[j] = m_apPiles[j + 1];
            m_apPiles[--m_nRegisteredPiles] = nullptr;
            return;
        }
}

SolHand* Solitaire_Game::GetHand(int index) {
    return GetRegisteredPile(index);
}

bool Solitaire_Game::GetOption(int bit) {
    return m_profile.GetSolitaireOption(m_nType, bit);
}

void Solitaire_Game::PlaySound(int sound) {
    m_host.PlaySound(sound, 0);
}

// The sound plays even when there is no clock to resume.
void Solitaire_Game::StartArcadeClock() {
    PlaySound(kArcadeClockStartSound);
    if (m_pClock) m_pClock->Resume();
}

void Solitaire_Game::ShowArcadeClock() {
    if (!m_pClock) m_pClock = new SolTimer(*this);
    m_pClock->CreateDigits();
}

// The clock must exist before it can be restarted, so it is made here if ShowArcadeClock has not
// run yet. The round view is optional and is updated only if CreateArcadeDisplays made it.
void Solitaire_Game::StartArcadeRound() {
    if (!m_pClock) ShowArcadeClock();
    m_pClock->RestartClock(GetRoundTime(m_nType));
    if (m_pRoundView) m_pRoundView->SetCel(GetRoundCel());
}

// Rounds count from 1 and cels from 0, so round 2 shows cel 1. In types 45, 48 and 49 round 3
// shows cel 3, while in type 46 it shows cel 2. A round of 0 is held at cel 0 instead of going to
// -1.
int Solitaire_Game::GetRoundCel() const {
    const bool threeRounds = m_nType == 45 || m_nType == 48 || m_nType == 49;
    return threeRounds && m_nRound == 3 ? 3 : std::max(m_nRound - 1, 0);
}

// The result is in seconds; CreateArcadeDisplays stores it straight into m_nSecondsLeft.
int Solitaire_Game::GetRoundTime(int type) {
    switch (type) {
        case 47:
        case 49:
            return 90;
        case 46:
            return 45;
        default:
            return 60;
    }
}

// With 12 seconds left, type 45 earns 1200 and type 47 earns 120. Types outside the switch earn
// nothing, and neither does a clock at or below zero.
int Solitaire_Game::GetTimeBonus() const {
    if (m_nSecondsLeft <= 0) return 0;
    switch (m_nType) {
        case 45:
        case 46:
        case 48:
        case 49:
            return 100 * m_nSecondsLeft;
        case 47:
            return 10 * m_nSecondsLeft;
        default:
            return 0;
    }
}

// Can be called again for a later game: existing props are kept and only their cels and visibility
// are set afresh.
void Solitaire_Game::CreateArcadeDisplays() {
    for (int i = 0; i < 6; ++i) {
        kivProp*& digit = m_apScoreDigits[i];
        if (!digit) {
            digit = new kivProp;
            digit->Init();
            digit->SetView(SOL_ARCADE_DIGITS_VIEW);
            // Digit 0 is the units digit at the right edge, and each higher digit lies 14 further
            // left, so digit 5 is at x 606.
            digit->SetPosition(676 - 14 * i, 132);
            digit->SetPriority(10);
        }
        digit->SetCel(0);
        i == 0 ? digit->Show() : digit->Hide();
    }
    // The minus sign has to exist before ShowScoreDigits runs, because that method tests only
    // digit 0 and then uses the sign and the other digits without a check.
    if (!m_pMinusSign) {
        m_pMinusSign = new kivProp;
        m_pMinusSign->Init();
        m_pMinusSign->SetView(SOL_ARCADE_DIGITS_VIEW);
        m_pMinusSign->SetCel(kSolMinusCel);
        m_pMinusSign->SetPriority(10);
        m_pMinusSign->Hide();
    }
    ShowScoreDigits(m_nTotalScore);
    if (!m_pRoundView) {
        m_pRoundView = new kivProp;
        m_pRoundView->Init();
        m_pRoundView->SetView(SOL_ROUND_VIEW);
        m_pRoundView->SetPriority(9);
        m_pRoundView->SetPosition(80, 100);
    }
    m_pRoundView->SetCel(GetRoundCel());
    m_pRoundView->Show();
    m_nSecondsLeft = GetRoundTime(m_nType);
    if (m_pClock) m_pClock->ShowDigits();
}

// Splits the score into decimal digits, units first, and hides the leading zeros. A score of 0
// keeps highest at 0 and so shows a single 0. Digits above the sixth are dropped: 1234567 shows as
// 234567.
void Solitaire_Game::ShowScoreDigits(int value) {
    // Done before the early return, so games without score digits refresh the tag too.
    m_host.RefreshHighScoresTag();
    if (!m_apScoreDigits[0]) return;
    // Widened before the sign is turned, since the lowest int has no positive counterpart in an
    // int.
    const int64_t magnitude = value < 0 ? -int64_t{value} : value;
    int digits[6];
    int highest = 0;
    int64_t rest = magnitude;
    for (int i = 0; i < 6; ++i, rest /= 10) {
        digits[i] = static_cast<int>(rest % 10);
        if (digits[i] != 0) highest = i;
    }
    for (int i = 0; i < 6; ++i) {
        if (i > highest) {
            m_apScoreDigits[i]->Hide();
            m_anShownDigits[i] = 0;
            continue;
        }
        m_apScoreDigits[i]->SetCel(digits[i]);
        m_apScoreDigits[i]->Show();
        m_anShownDigits[i] = digits[i];
    }
    if (value < 0) {
        // The sign goes one digit width left of the highest digit shown. For -250 highest is 2,
        // that digit is at x 648 and the sign at 634.
        m_pMinusSign->SetPosition(662 - 14 * highest, 132);
        m_pMinusSign->Show();
    } else {
        m_pMinusSign->Hide();
    }
}

// The highlight array runs parallel to the deck, so a card's deck index finds its view. A null
// card, one that is not in the deck or an index past the array gives null.
kivView* Solitaire_Game::GetHighlightOf(SolCard* card) const {
    const int index = card ? m_pDeck->IndexOf(card) : -1;
    return index >= 0 && index < kSolMaxCards ? m_apHighlights[index] : nullptr;
}

void Solitaire_Game::EnableUndoButton(bool enabled) {
    if (m_pUndoButton) m_pUndoButton->SetEnabled(enabled);
}

// The new deal.

void Solitaire_Game::NewGame(bool noSearch) {
    RereadOptions();
    ShuffleAndDeal(noSearch);
    CreateStock();
    CreatePiles();
    CreateExtras();
    PlaceButtons();
    AfterDeal();

    // IsOverOrUntouched needs this flag as well as a deck without recorded moves before it calls a
    // running game untouched.
    m_bFreshDeal = true;
    m_bMoveUnderWay = m_bRecycling = m_bGameOver = m_bUndoing = m_bLinkedMove = m_bSuitRemoval = false;
    m_bDealing = m_bStockTurned = m_bSameDeal = m_bVariantFlag = false;
    m_bWinRecorded = m_bLossRecorded = m_bUndoUsed = m_bClockStarted = m_bClaimOffered = false;
    m_nScore = 0;
    // A start tick of 0 stands for a game whose time has not begun, and the play-time getters then
    // return 0.
    m_nStartTick = m_nEndTick = m_nCarriedTicks = 0;
    m_bCanfieldOverCheck = false;
    m_nCanfieldRedealMark = INT32_MAX;
    m_nPendingPlayed = m_nPendingWon = -1;
    m_nVariantByte = 0;
    m_pPendingCard = nullptr;
    m_pPendingPile = nullptr;
    m_pTurnedByPickUp = nullptr;
    m_host.ClearRestartFlag();
    m_host.EnableSaveMenu(false);

    ShowPlayableCards();
    CreateCardMarkers(nullptr);
    m_bResultShown = false;

    const std::array<CardTutorialTopic, 4> topics = GetSolitaireTutorialTopics(m_nType);
    m_host.SetTutorialContent(GetSolitaireNameKey(m_nType), topics);
}

// Orders the deck in one of two ways: a stored order is written back card by card, or the deck is
// shuffled and, for types that have one, the winnable search runs. The search is skipped for a
// stored order because that deal must come out unchanged.
void Solitaire_Game::ShuffleAndDeal(bool noSearch) {
    for (int i = 0; i < m_pDeck->Size(); ++i) {
        SolCard* card = m_pDeck->GetCard(i);
        card->ResetState();
        card->Hide();
    }
    m_pDeck->SetDealIndex(Solitaire_Deck::GetFullDealIndex(m_nType));
    m_pDeck->m_nMoveCounter = 0;
    if (m_bSameDeal) {
        for (int i = 0; i < m_pDeck->Size() && i < kSolMaxCards; ++i)
            m_pDeck->GetCard(i)->SetPackedCard(m_anDealOrder[i]);
    } else {
        m_pDeck->Shuffle();
        if (!noSearch && HasWinnableSearch(m_nType)) RunWinnableSearch();
    }
    // Read back after the shuffle and search, so the stored order is the one really dealt and can
    // be replayed.
    for (int i = 0; i < m_pDeck->Size() && i < kSolMaxCards; ++i)
        m_anDealOrder[i] = m_pDeck->GetCard(i)->GetPackedCard();
    // The request for a repeated deal is used up by one deal; the next one shuffles unless it is
    // set again.
    m_bSameDeal = false;
}

// An order longer than the array is cut off, and a shorter one leaves the remaining entries as
// they were from the deal before.
void Solitaire_Game::SetDealOrder(std::span<const uint8_t> order) {
    for (size_t i = 0; i < order.size() && i < m_anDealOrder.size(); ++i) m_anDealOrder[i] = order[i];
    m_bSameDeal = true;
}

void Solitaire_Game::ApplyOptions() {
    for (int i = 0; i < m_nRegisteredPiles; ++i) m_apPiles[i]->Relay(-1);
    // In the middle of a game the options in force stay as they are, so the rules cannot change
    // under moves already made. Arcade types do not reread them here at all.
    if (IsOverOrUntouched() && !IsArcadeGame()) RereadOptions();
}

// The stock is made once and reused by later deals, which only place it and set its counts again.
// It is left hidden here.
void Solitaire_Game::CreateStock() {
    if (!HasStock()) return;
    int x = 0, y = 0;
    GetStockPlace(m_nType, x, y);
    if (!m_pStock) {
        m_pStock = new SolStock(*this);
        m_pStock->Init();
    }
    const int back = m_host.GetCardBack();
    // A card back of 0 means no view to set, so the stock keeps the one it has.
    if (back) m_pStock->SetView(back);
    m_pStock->SetPosition(x, y + 100);
    m_pStock->SetSize(kCardWidth, kCardHeight);
    m_pStock->SetPriority(50);
    m_pStock->SetCount(m_nStockCount);
    m_pStock->SetDrawCount(m_nDrawCount);
    m_pStock->Hide();
}

void Solitaire_Game::PlaceButtons() {
    if (!m_pUndoButton) {
        m_pUndoButton = new SolUndoButton(*this);
        m_pUndoButton->InitView(SOL_UNDO_BUTTON_VIEW, 17, 533, 1, -1);
    }
    if (IsOverOrUntouched()) {
        m_host.EnableUndoItem(false);
        m_pUndoButton->SetEnabled(false);
    }
    if (!HasNoUndo(m_nType))
        m_pUndoButton->Show();
    else
        m_pUndoButton->Hide();
    // The view and the disabled arcade state are set only when the button is first made. Later
    // calls just show it and leave its enabled state alone.
    if (!m_pNewGameButton) {
        m_pNewGameButton = new SolNewGameButton(*this);
        if (IsArcadeGame()) {
            m_pNewGameButton->InitView(SOL_ARCADE_NEW_GAME_BUTTON_VIEW, 120, 100, 3, -1);
            m_pNewGameButton->SetEnabled(false);
        } else {
            m_pNewGameButton->InitView(SOL_NEW_GAME_BUTTON_VIEW, 700, 533, 3, -1);
        }
    }
    m_pNewGameButton->Show();
}

// Counts as well as answers, so it must be called exactly once for each card dealt. With a quota
// of 3 the first three calls return false and the fourth returns true; a quota of 0 turns every
// card face up.
bool Solitaire_Game::DealFaceUp(SolHand* pile, SolCard* card) {
    if (pile->m_nFaceDownQuota != 0 && pile->m_nFaceDownDealt < pile->m_nFaceDownQuota) {
        pile->m_nFaceDownDealt++;
        return false;
    }
    return true;
}

// Returns true when the deal is over, which includes the failure case, so a caller that loops on
// the result cannot run on without cards.
bool Solitaire_Game::DealCardTo(int pileIndex, kivScript* script) {
    SolHand* pile = GetHand(pileIndex);
    auto* card = static_cast<SolCard*>(m_pDeck->DealCard());
    if (!pile || !card) {
        // No pile or no card left: the deal cannot go on.
        Assert("false", kSource, __LINE__);
        m_bDealing = false;
        if (script) script->SetTimer(0);
        return true;
    }
    pile->AddCard(card);
    PlaySound(kSolDealSound);
    card->SetPosition(300, 560);
    card->Show();
    // The target is read before AdvanceFan below moves the pile's next place on; the other way
    // round this card would land where the following one belongs.
    const int x = pile->GetNextX(), y = pile->GetNextY();
    if (m_host.GetPaceSetting(0) != 0 && script) {
        card->SetStepInterval(0);
        // The script is handed to the motion, so no timer is set on this path. Without a motion,
        // the zero timer in the other branch is what moves the script on.
        card->SetMotion(new kivMotionTo(script, x, y, false));
    } else {
        card->SetPosition(x, y);
        if (script) script->SetTimer(0);
    }
    if (pile->IsSpread()) pile->AdvanceFan();
    if (DealFaceUp(pile, card))
        card->ShowFace();
    else
        card->ShowBack();
    const bool done = IsDealDone(pile);
    if (done) m_bDealing = false;
    return done;
}

// State 0 prepares, 1 deals one card, 2 picks the next pile or ends the deal, and 3 starts play.
// States 1 and 2 alternate until DealCardTo clears m_bDealing.
void SolDealScript::ChangeState(int32_t state) {
    kivScript::ChangeState(state);
    switch (state) {
        case 0: {
            m_game.m_bDealing = true;
            const int type = m_game.GetType();
            const bool laysOwnCards =
                type == 4 || type == 5 || type == 7 || type == 10 || type == 25 || type == 46 || type == 47;
            // A type that lays its own cards deals none here: straight to the start of play,
            // unless its deck preparation says otherwise.
            if (laysOwnCards) SetNextState(3);
            // Runs between the two settings of the next state: it can replace state 3 for types
            // that lay their own cards, while for the others state 1 is set afterwards and wins.
            m_game.PrepareDeck();
            m_nPile = m_game.FirstDealPile();
            if (!laysOwnCards) SetNextState(1);
            SetTimer(0);
            break;
        }
        // The next state is chosen before the card is dealt, because DealCardTo may already set
        // the timer that leads to it.
        case 1:
            SetNextState(2);
            m_game.DealCardTo(m_nPile, this);
            break;
        // With sounds on, a short wait separates the cards; otherwise the next one follows at
        // once.
        case 2:
            if (m_game.m_bDealing) {
                m_nPile = m_game.NextDealPile(m_nPile);
                SetNextState(1);
                SetTimer(m_game.GetHost().AreSoundsOn() ? 4 : 0);
            } else {
                SetNextState(3);
                SetTimer(0);
            }
            break;
        // Setting the play state is what lets IsBusy return false, so it comes after StartPlay has
        // finished.
        case 3:
            m_game.StartPlay();
            m_game.GetHost().SetRoomScriptState(SOL_STATE_PLAY, 0);
            m_game.GetHost().DropRoomChildScript();
            break;
        default:
            Assert("false", "solgame", __LINE__);
            break;
    }
}

// Picks a text position and a number by type. The inverse format is given a limit less m_nRedeals,
// while the default case shows m_nRedeals as it is. A negative count shows nothing.
void Solitaire_Game::ShowRedealText() {
    if (!GetOption(kSolOptionRolloverHelp)) {
        m_host.HideRedealText();
        return;
    }
    if (m_nRedeals < 0 || m_nType == 41 || m_nType == 8) return;
    int stockX = 0, stockY = 0;
    GetStockPlace(m_nType, stockX, stockY);
    int x = stockX - 20, y = stockY + 100 + 90;
    if (m_nType == 19 || m_nType == 22) x = 262, y = 435;
    if (m_nType == 43) x = stockX - 10;
    const char* inverse = "SID_SOLITAIRE_KLONDIKE_REDEALS_FORMAT_INVERSE";
    switch (m_nType) {
        // The highest option set among bits 0 to 3 decides the limit. Bit 1 shows 0, bit 2 counts
        // down from 1 and bit 3 from 2, so with bit 3 set and m_nRedeals at 1 the text shows 1.
        // With bit 0 alone, or none, no text is shown.
        case 21: {
            int highest = 0;
            for (int bit = 0; bit <= 3; ++bit)
                if (GetOption(bit)) highest = bit;
            if (highest == 0) return;
            const int value = highest == 1 ? 0 : highest == 2 ? 1 - m_nRedeals : 2 - m_nRedeals;
            m_host.ShowRedealText(inverse, value, x, y);
            return;
        }
        case 4:
        case 43:
        case 36:
            m_host.ShowRedealText(inverse, 2 - m_nRedeals, x, y);
            return;
        // The limit is 3, or 2 when option 0 is set. Type 19 below works the same way but reads
        // option 1.
        case 22:
            m_host.ShowRedealText(inverse, 3 - (GetOption(0) ? 1 : 0) - m_nRedeals, x, y);
            return;
        case 19:
            m_host.ShowRedealText(inverse, 3 - (GetOption(1) ? 1 : 0) - m_nRedeals, x, y);
            return;
        default:
            m_host.ShowRedealText("SID_SOLITAIRE_REDEALS_FORMAT", m_nRedeals, x, y);
            return;
    }
}

void Solitaire_Game::RecordTime(bool start) {
    (start ? m_nStartTick : m_nEndTick) = m_host.GetGameTime();
}

// There are 60 ticks to a second, hence 3600 to a minute. Carried ticks are added to the span
// between start and end.
int Solitaire_Game::GetPlayMinutes() const {
    if (m_nStartTick == 0) return 0;
    return (m_nEndTick + m_nCarriedTicks - m_nStartTick) / 3600;
}

// Gives the seconds left over after the whole minutes. From tick 600 to 8400 with nothing carried
// is 7800 ticks: 2 minutes, then 600 ticks or 10 seconds.
int Solitaire_Game::GetPlaySeconds() const {
    if (m_nStartTick == 0) return 0;
    return (m_nEndTick + m_nCarriedTicks - m_nStartTick - GetPlayMinutes() * 3600) / 60;
}

// The first ace met counts 11 and later ones 1, so at most one ace can be lowered and a single
// correction of 10 is enough. Ace, king and 5 make 26, corrected to 16; two aces and a 9 make 21.
int Solitaire_Game::GetBlackjackCount(int pileIndex) {
    SolHand* pile = GetHand(pileIndex);
    if (!pile) return 0;
    int sum = 0;
    bool aceAsEleven = false;
    for (int i = pile->Size() - 1; i >= 0; --i) {
        SolCard* card = pile->GetCard(i);
        // Tested before the rank is capped, since an ace of rank 14 would otherwise count as 10.
        if (IsAce(card)) {
            sum += aceAsEleven ? 1 : 11;
            aceAsEleven = true;
        } else {
            sum += card->GetRank() > 10 ? 10 : card->GetRank();
        }
    }
    if (sum > 21 && aceAsEleven) sum -= 10;
    // In type 46 a hand over 21 is worth nothing; other types get the real total and must test for
    // a bust themselves.
    if (m_nType == 46 && sum > 21) sum = 0;
    return static_cast<uint16_t>(sum);
}

void Solitaire_Game::HideTable() {
    for (kivView* view : m_apHighlights)
        if (view) view->Hide();
    if (m_pStock) m_pStock->Hide();
    for (int i = 0; i < m_nRegisteredPiles; ++i)
        if (kivView* view = m_apPiles[i]->GetPileView()) view->Hide();
}

// The table also counts as busy while a result is on show, even though the room is in its play
// state.
bool Solitaire_Game::IsBusy() {
    return m_host.GetRoomScriptState() != SOL_STATE_PLAY || m_bResultShown;
}

// Groups the places in m_pileTable by pile kind for FindPileFor. It must run again whenever the
// table or a pile's kind changes, because the search follows these places without a null check. An
// empty table leaves the flag off, so the search scans instead.
void Solitaire_Game::IndexPilesByKind() {
    for (std::vector<int>& piles : m_kindPiles) piles.clear();
    for (int i = 0; i < static_cast<int>(m_pileTable.size()); ++i) {
        const SolHand* pile = m_pileTable[i];
        if (pile && pile->GetKind() >= 0 && pile->GetKind() < static_cast<int>(m_kindPiles.size()))
            m_kindPiles[pile->GetKind()].push_back(i);
    }
    m_bPilesIndexed = !m_pileTable.empty();
}

// Returns the lowest-numbered pile of the kind that accepts the card, or -1. The index lists
// places in ascending order, so an indexed search keeps the same preference for low numbers as the
// scan below.
int Solitaire_Game::FindPileFor(SolCard* card, int kind) {
    if (m_bPilesIndexed && kind >= 0 && kind < static_cast<int>(m_kindPiles.size())) {
        for (const int i : m_kindPiles[kind])
            if (m_pileTable[i]->CanAccept(card)) return i;
        return -1;
    }
    for (int i = 0, piles = GetPileCount(); i < piles; ++i)
        if (SolHand* pile = PileAt(i); pile && pile->GetKind() == kind && pile->CanAccept(card)) return i;
    return -1;
}

int Solitaire_Game::FindFoundationFor(SolCard* card) {
    return FindPileFor(card, SOL_FOUNDATION);
}

int Solitaire_Game::FindTableauFor(SolCard* card) {
    return FindPileFor(card, SOL_TABLEAU);
}

int Solitaire_Game::FindReserveFor(SolCard* card) {
    // In type 37 a card already in a reserve is not offered another one.
    if (m_nType == 37 && card->GetPile() && card->GetPile()->GetKind() == SOL_RESERVE) return -1;
    return FindPileFor(card, SOL_RESERVE);
}

// A newest move of -1 marks a card that no recorded move has touched. One card with a move is
// enough to make a running game count as touched.
bool Solitaire_Game::IsOverOrUntouched() {
    if (m_bGameOver) return true;
    for (int i = 0; i < m_pDeck->Size(); ++i)
        if (m_pDeck->GetCard(i)->GetNewestMove().nMove != -1) return false;
    return m_bFreshDeal;
}

// Moving the room to the new-deal state keeps IsBusy true although m_bResultShown is cleared here.
void Solitaire_Game::StopAnimations() {
    m_host.DropRoomChildScript();
    for (int i = 0; i < m_pDeck->Size(); ++i) m_pDeck->GetCard(i)->SetMotion(nullptr);
    m_bResultShown = false;
    m_host.HideResultPanel();
    m_host.SetRoomScriptState(SOL_STATE_NEW_DEAL, 0);
}

void Solitaire_Game::AfterMove() {
    for (int i = 0; i < m_nRegisteredPiles; ++i) m_apPiles[i]->Relay(-1);
    // This can hold right after a move, for instance when that move ended the game, and the
    // options are then taken up for what follows.
    if (IsOverOrUntouched() && !IsArcadeGame()) RereadOptions();
}

// Builds four text keys from the type's tag: a tag X gives SID_X_TUTORIAL_RULES for the third
// topic. A type without a catalogue row gets an empty tag instead of failing.
std::array<CardTutorialTopic, 4> GetSolitaireTutorialTopics(int type) {
    static const char* const kCaptions[] = {"SID_TUTORIAL_SUMMARY", "SID_TUTORIAL_HOWTOPLAY",
                                            "SID_TUTORIAL_RULES", "SID_TUTORIAL_OPTIONS"};
    static const char* const kParts[] = {"SUMMARY", "HOWTOPLAY", "RULES", "OPTIONS"};
    std::array<CardTutorialTopic, 4> topics{};
    const SolitaireTypeRow* row = GetSolitaireTypeRow(type);
    for (int i = 0; i < 4; ++i) {
        CardTutorialTopic& topic = topics[i];
        std::snprintf(topic.szCaption, sizeof(topic.szCaption), "%s", kCaptions[i]);
        std::snprintf(topic.szText, sizeof(topic.szText), "SID_%s_TUTORIAL_%s", row ? row->pszTag : "",
                      kParts[i]);
        topic.nWidth = 600;
        topic.nHeight = -1;
    }
    return topics;
}
