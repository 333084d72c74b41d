// The moves of the solitaire base: picking up and dropping, the drop target, the automatic
// move, undo, the end-of-move test, the stock tests, the playable cards and the statistics.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/rect.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardpictures.h"
#include "shell/look/picturenumbers.h"

namespace {

constexpr const char* kMovesSource = "solgame";
constexpr int kAutoMovePriority = 100;

// For these types Undo returns at once and CheckGameOver leaves the undo controls alone.
bool MovesHaveNoUndo(int type) {
    return IsArcadeType(type) || type == 14 || type == 9;
}

// AutoMoveCard tries a reserve for these types, and only after foundation and tableau have both
// failed.
bool UsesReserveForAutoMove(int type) {
    return type == 12 || type == 17 || type == 24 || type == 28 || type == 37;
}

// The arcade games, Bowling and Euchre test a card against state of their own (a round, a
// frame, a trick), and Fast 21 counts a bust as it tests: their playable cards are not kept.
bool KeepsSolPlayableCards(int type) {
    return !IsArcadeType(type) && type != 5 && type != 14;
}

// Each half goes through uint32_t first, so a negative low value does not spread its sign into the
// high half: (-1, 2) gives 0x00000002FFFFFFFF.
uint64_t SolKeyWord(int low, int high) {
    return static_cast<uint64_t>(static_cast<uint32_t>(low)) |
           static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32;
}

uint64_t SolKeyPointer(const void* pointer) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer));
}

}  // namespace

// A run starts below the top of a tableau pile, so the top card itself, a null card and cards in
// other kinds of pile give false. Types 34 and 27 let any such card lead; the rest need a run rule
// on the pile and its consent.
bool Solitaire_Game::IsRunMove(SolCard* card) {
    SolHand* pile = card ? card->GetPile() : nullptr;
    if (!pile || pile->GetKind() != SOL_TABLEAU || pile->GetTopCard() == card) return false;
    if (m_nType == 34 || m_nType == 27) return true;
    return pile->m_nRunRule != 0 && pile->CanMoveRunFrom(card);
}

void Solitaire_Game::PickUpCard(SolCard* card, int x, int y) {
    SolHand* pile = card->GetPile();
    // Read before CanPickUp runs, so that the test below sees the state from before this pick-up.
    const bool wasMoving = m_bMoveUnderWay;
    if (!card->CanPickUp(x, y)) {
        ShowPlayableCards();
        return;
    }
    if (!wasMoving && pile) {
        SolCard* below = pile->GetCard(pile->Size() - 2);
        // A face-down card under the top is noted before the pile is laid again, so that DropCard
        // can show its back if the dragged card returns.
        m_pTurnedByPickUp = below && !below->IsFaceUp() ? below : nullptr;
        pile->Relay(pile->Size() - 1);
    }
    card->SetDragged(true);
}

// Ends a drag: either FindDropTarget has put the card on a new pile and the old one lets go of it,
// or the card and the run it carries go back to where the drag began. The room script is set to
// the play state in both cases.
void Solitaire_Game::DropCard(SolCard* card) {
    card->SetDragged(false);
    if (card->GetX() != card->GetDragX() || card->GetY() != card->GetDragY()) PlaySound(kSolMoveSound);
    if (m_bMoveUnderWay) {
        if (FindDropTarget(card)) {
            // The card has already joined its new pile here, so the pile it left is taken from its
            // newest move and not from GetPile.
            if (SolHand* source = GetHand(card->GetNewestMove().nPile)) source->RemoveCard(card);
        } else {
            // Position and priority are both restored, for the card and then for each carried
            // card; the run is let go only afterwards, since the loop still reads it.
            card->SetPosition(card->GetDragX(), card->GetDragY());
            card->SetPriority(card->GetDragPriority());
            if (kivList* run = card->GetCarriedRun())
                for (int i = 0; i < run->Size(); ++i) {
                    auto* carried = static_cast<SolCard*>(run->At(i));
                    carried->SetPosition(carried->GetDragX(), carried->GetDragY());
                    carried->SetPriority(carried->GetDragPriority());
                }
            card->DropCarriedRun();
            // The card the pick-up turned over stays hidden when nothing moved.
            if (m_pTurnedByPickUp && m_pTurnedByPickUp->GetPile() == card->GetPile())
                m_pTurnedByPickUp->ShowBack();
            if (SolHand* pile = card->GetPile(); pile && pile->GetPileView()) pile->Relay(-1);
        }
        m_pTurnedByPickUp = nullptr;
        m_bMoveUnderWay = false;
    }
    m_host.SetRoomScriptState(SOL_STATE_PLAY, 5);
}

// Picks the pile whose top card, or base when empty, overlaps the card most, and asks only that
// one. With overlaps of 300 and 900 the second pile is asked, and if it refuses, the drop fails
// even if the first would have accepted. A tie goes to the lower pile index, and no overlap means
// no target. On success the card is added here, but the caller must remove it from its source.
bool Solitaire_Game::FindDropTarget(SolCard* card) {
    const Rect cardRect(card->GetX(), card->GetY(), card->GetX() + kCardWidth - 1,
                        card->GetY() + kCardHeight - 1);
    SolHand* winner = nullptr;
    int best = 0;
    for (int i = 0; i < GetPileCount(); ++i) {
        SolHand* pile = PileAt(i);
        // The pile that owns the card is no target, though it may well overlap it most.
        if (!pile || pile->GetId() == card->GetOwner()) continue;
        int x = pile->m_nBaseX, y = pile->m_nBaseY;
        if (SolCard* top = pile->GetTopCard()) x = top->GetX(), y = top->GetY();
        const Rect pileRect(x, y, x + kCardWidth - 1, y + kCardHeight - 1);
        const int score = GetIntersectionArea(cardRect, pileRect);
        if (score > best) best = score, winner = pile;
    }
    if (!winner || !winner->CanAccept(card)) return false;
    winner->AddCard(card);
    return true;
}

// Chooses a target and starts the move; FinishMove completes it later from the pending card and
// pile. A single card tries foundation, tableau and, for some types, reserve, while a run tries
// the tableau only. When no target is found, just the highlights are refreshed.
void Solitaire_Game::AutoMoveCard(SolCard* card, int x, int y) {
    SolHand* source = card->GetPile();
    const bool belowTop = source && source->GetKind() == SOL_TABLEAU && source->GetTopCard() != card;
    const bool run = IsRunMove(card);
    if (belowTop && !run) {
        ShowPlayableCards();
        return;
    }
    // A second request during a move would overwrite the pending card and pile that FinishMove
    // still needs.
    if (m_bMoveUnderWay) return;
    int target = -1;
    if (run) {
        target = FindTableauFor(card);
    } else {
        target = FindFoundationFor(card);
        if (target < 0) target = FindTableauFor(card);
        if (target < 0 && UsesReserveForAutoMove(m_nType)) target = FindReserveFor(card);
    }
    SolHand* pile = target >= 0 ? GetHand(target) : nullptr;
    if (!pile || !source) {
        ShowPlayableCards();
        return;
    }
    const int pace = m_host.GetPaceSetting(0);
    m_bMoveUnderWay = true;
    m_pPendingCard = card;
    m_pPendingPile = pile;
    m_host.EnableSaveMenu(false);
    PlaySound(!run && pile->GetKind() == SOL_FOUNDATION ? kSolFoundationSound : kSolMoveSound);
    if (!run) source->Relay(source->Size() - 1);
    // At a pace other than 0 the state gets -1, and the leading card's motion below receives the
    // room script as its cue. At pace 0 no motion is created and the state gets 0.
    m_host.SetRoomScriptState(SOL_STATE_FINISH_MOVE, pace != 0 ? -1 : 0);
    const int from = source->IndexOfCard(card);
    // A run takes in the cards from the chosen one up to the pile's top; a single move handles
    // exactly one card.
    for (int i = from; i < (run ? source->Size() : from + 1); ++i) {
        SolCard* moving = source->GetCard(i);
        // Adding the index keeps a run's cards in their stacking order while they travel: cards 4,
        // 5 and 6 get 104, 105 and 106.
        moving->SetPriority(kAutoMovePriority + (run ? i : 0));
        if (pace == 0) continue;
        moving->SetStepInterval(pace);
        kivScript* cue = i == from ? m_host.GetRoomScript() : nullptr;
        // Cards of a run land 17 pixels apart, so the third ends 34 below the first. Only the
        // leading card carries a cue, so the run signals the script once.
        moving->SetMotion(new kivMotionTo(cue, pile->GetNextX(), pile->GetNextY() + 17 * (i - from), false));
    }
    if (run) {
        // The flag is lowered just for the CanPickUp call and raised again, so that the move
        // counts as under way until FinishMove clears it.
        m_bMoveUnderWay = false;
        if (card->CanPickUp(x, y)) source->Relay(source->Size() - 1);
        m_bMoveUnderWay = true;
    }
    if (GetOption(kSolOptionShowPlayable)) HideDropTargets();
}

// Adds the pending card to its target before removing it from the source, because the source is
// looked up in the move that adding records. Without a pending move it only resets the state.
void Solitaire_Game::FinishMove() {
    if (m_pPendingCard && m_pPendingPile) {
        SolCard* card = m_pPendingCard;
        m_pPendingPile->AddCard(card);
        // For type 8 this makes StockHasPlay true again, so a completed move gives the stock
        // another turn before the game can be judged over.
        if (m_nType == 8 || m_nType == 21) m_bStockTurned = false;
        if (SolHand* source = GetHand(card->GetNewestMove().nPile)) source->RemoveCard(card);
    }
    m_bMoveUnderWay = false;
    m_pPendingCard = nullptr;
    m_pPendingPile = nullptr;
    m_host.SetRoomScriptState(SOL_STATE_PLAY, 0);
}

// Takes back the newest move, and further moves as long as they are linked. With nothing to undo
// the counter stays at 0 and the undo controls are switched off.
void Solitaire_Game::Undo() {
    if (MovesHaveNoUndo(m_nType)) return;
    m_bUndoing = true;
    do {
        // Cleared before each step; the loop goes round again only if the flag is set once more
        // while that step is undone.
        m_bLinkedMove = false;
        Solitaire_Deck& deck = *m_pDeck;
        // The counter is one past the newest move: at 7, the cards whose newest move is 6 are
        // taken back and the counter drops to 6.
        const int last = deck.m_nMoveCounter - 1;
        if (deck.m_nMoveCounter != 0) {
            std::array<SolCard*, kSolMaxCards> cards;
            size_t count = 0;
            bool recycled = false;
            // The cards are gathered before any is undone, because the order of undoing depends on
            // the whole set.
            for (int i = 0; i < deck.Size() && count < cards.size(); ++i) {
                SolCard* card = deck.GetCard(i);
                if (card->GetNewestMove().nMove != last) continue;
                cards[count++] = card;
                // No owner, yet moved from a pile and not from the stock: the card went back to
                // the stock when the waste was recycled.
                if (card->GetOwner() == -1 && card->GetNewestMove().nPile != kSolFromStock) recycled = true;
            }
            // A recycled waste comes back in the order it lay: highest deck index at the bottom.
            if (recycled) std::reverse(cards.begin(), cards.begin() + count);
            for (size_t i = 0; i < count; ++i) cards[i]->UndoMove();
        }
        if (m_pStock) m_pStock->Refresh();
        // With the counter already at 0 this gives -1, which the test below sets back to 0.
        deck.m_nMoveCounter--;
        if (deck.m_nMoveCounter <= 0) {
            deck.m_nMoveCounter = 0;
            m_host.EnableUndoItem(false);
            EnableUndoButton(false);
        }
    } while (m_bLinkedMove && m_pDeck->m_nMoveCounter > 0);
    ShowPlayableCards();
    m_bUndoing = false;
    m_bResultShown = false;
    m_host.HideResultPanel();
}

// Asks for confirmation until the first undo has been accepted. If the game was over, the result
// already counted is taken back as well, so that the resumed game can be recorded afresh.
void Solitaire_Game::PressUndo() {
    if (!m_bUndoUsed && !m_host.ConfirmFirstUndo()) return;
    m_bUndoUsed = true;
    const bool wasOver = m_bGameOver;
    Undo();
    PlaySound(kSolMoveSound);
    m_host.SetRoomScriptState(SOL_STATE_PLAY, 0);
    if (wasOver) CommitPendingStatistics();
    m_bGameOver = false;
}

// Runs the checks that end a move: stock and redeal, the undo controls, then whether the game is
// over. The win and the remaining moves are determined first, before the redeal calls below.
void Solitaire_Game::CheckGameOver() {
    const bool won = IsWon();
    const bool moves = HasMovesLeft();
    SolHand* waste = GetWastePile();
    // Most types call Redeal once stock and waste are both empty, and a missing waste counts as
    // empty. Type 36 calls OnStockEmpty instead while m_nRedeals is at most 1 and the waste or
    // pile 9 still holds cards.
    if (m_nType != 36) {
        if (m_pStock && m_pStock->GetCount() == 0 && (!waste || waste->Size() == 0)) Redeal();
    } else if (m_pStock && m_pStock->GetCount() == 0) {
        SolHand* pile9 = GetHand(9);
        if (m_nRedeals <= 1 && ((waste && waste->Size() > 0) || (pile9 && pile9->Size() > 0)))
            OnStockEmpty();
        else
            Redeal();
    }
    if (m_nType != 5) m_host.EnableSaveMenu(true);
    if (IsOverOrUntouched() || m_pDeck->m_nMoveCounter <= 0) {
        m_host.EnableUndoItem(false);
        EnableUndoButton(false);
    } else if (!MovesHaveNoUndo(m_nType)) {
        m_host.EnableUndoItem(true);
        EnableUndoButton(true);
    }
    // Having no moves is not enough while the stock holds cards: StockHasPlay must also be false,
    // which only type 8 can report. Type 5 can also end through its own game-over flag.
    const bool over = won || (m_nType == 5 && m_bGameOver) ||
                      (!moves && (!m_pStock || m_pStock->GetCount() == 0 || !StockHasPlay()));
    if (over) {
        if (m_nType == 8) {
            // The redeal count at which the game was last judged over is kept as a mark. With mark
            // 3 and a count of 2 the check is reset and play goes on; with a count of 3 the game
            // ends and the mark stays 3.
            if (m_bCanfieldOverCheck && m_nRedeals < m_nCanfieldRedealMark) {
                m_bStockTurned = false;
                m_bCanfieldOverCheck = false;
                ShowPlayableCards();
                return;
            }
            m_nCanfieldRedealMark = m_nRedeals;
            m_bCanfieldOverCheck = true;
        }
        RecordTime(false);
        m_bGameOver = true;
        // Redeal may raise the count by one though no redeal was played. A rise from 2 to 3 is
        // therefore put back to 2, except for types 11 and 41.
        const int redeals = m_nRedeals;
        Redeal();
        HideRedealButton();
        if (m_nType != 11 && m_nType != 41 && m_nRedeals == redeals + 1) m_nRedeals = redeals;
        // A win already recorded goes to the plain result state, so the winning state is not
        // entered for it again.
        m_host.SetRoomScriptState(won && !m_bWinRecorded ? SOL_STATE_WON : SOL_STATE_RESULT, 0);
    }
    ShowPlayableCards();
}

// For type 8 a stock not yet turned through still counts as a chance. Every other type answers
// true, so CheckGameOver does not end those games for lack of moves while cards remain in the
// stock.
bool Solitaire_Game::StockHasPlay() {
    if (m_nType == 8) return StockCycleHasPlay() || !m_bStockTurned;
    return true;
}

bool Solitaire_Game::HasPlayFor(SolCard* card) {
    return FindFoundationFor(card) >= 0 || FindTableauFor(card) >= 0;
}

// Looks for a playable card among those that drawing in groups would bring to the top, without
// changing the stock. The deck is walked down from the deal index, counting unplaced cards.
bool Solitaire_Game::StockCycleHasPlay() {
    if (!m_pStock || !m_pStock->CanDraw() || m_pDeck->GetDealIndex() < 0) return false;
    const int draw = m_pStock->GetDrawCount();
    // Also keeps the remainders below from dividing by zero.
    if (draw <= 0) return false;
    if (m_pStock->GetCount() >= draw) {
        int unplaced = 0;
        for (int i = std::min(m_pDeck->GetDealIndex(), m_pDeck->Size() - 1); i >= 0; --i) {
            SolCard* card = m_pDeck->GetCard(i);
            if (card->IsPlaced()) continue;
            // Only the last card of each group is exposed: with a draw of 3, the third, sixth and
            // ninth unplaced cards are tested.
            if (++unplaced % draw == 0 && HasPlayFor(card)) return true;
        }
    }
    // An incomplete last group still exposes its final card, the unplaced one with the lowest deck
    // index. With 8 cards and a draw of 3, two are left over and that card is tested; with 9 there
    // is no remainder and the search ends.
    if (m_pStock->GetCount() % draw == 0) return false;
    for (int i = 0; i < m_pDeck->Size(); ++i) {
        SolCard* card = m_pDeck->GetCard(i);
        if (!card->IsPlaced()) return HasPlayFor(card);
    }
    Assert("lastCard", kMovesSource, __LINE__);
    return false;
}

// Decides whether a card counts as playable, without moving anything. It must be face up, except
// in type 10, and have a place on a foundation or tableau; a run may go to a tableau only.
bool Solitaire_Game::CanDragCard(SolCard* card) {
    if (!card->IsFaceUp() && m_nType != 10) return false;
    SolHand* pile = card->GetPile();
    const bool belowTop = pile && pile->GetKind() == SOL_TABLEAU && pile->GetTopCard() != card;
    // Only a card below a tableau pile's top can lead a run.
    const bool run = belowTop && IsRunMove(card);
    if (belowTop && !run) return false;
    int target = run ? -1 : FindFoundationFor(card);
    if (target < 0) target = FindTableauFor(card);
    if (target < 0) return false;
    return !run || PileAt(target)->GetKind() == SOL_TABLEAU;
}

// True for a card buried in a pile that is not a tableau; a card in no pile gives false.
bool Solitaire_Game::IsCoveredOffTableau(const SolCard* card) {
    const SolHand* pile = card->GetPile();
    return pile && pile->GetKind() != SOL_TABLEAU && pile->GetTopCard() != card;
}

bool SolPlayableCards::AskGame(SolCard* card) const {
    return m_pGame && card && m_pGame->CanDragCard(card);
}

// The count is part of the playable key, so each reading of the options makes the kept set stale
// even when the option bits are unchanged.
void Solitaire_Game::RereadOptions() {
    ReadOptions();
    ++m_nOptionReads;
}

// Writes the state that the kept playable cards depend on and returns the number of words, or 0 if
// the key is too small. A new field that CanDragCard comes to depend on must be added here, or
// FindPlayableCards will return an outdated set.
size_t Solitaire_Game::WritePlayableKey(PlayableKey& key) {
    size_t n = 0;
    int options = 0;
    for (int bit = 0; bit <= kSolOptionRolloverHelp; ++bit) options |= GetOption(bit) ? 1 << bit : 0;
    const int piles = GetPileCount();
    // The type fills the low byte and the options start at bit 8: type 12 with option bit 1 set
    // gives 12 + 512 = 524.
    key[n++] = SolKeyWord(m_nType | options << 8, piles);
    key[n++] = SolKeyWord(static_cast<int>(m_nOptionReads), static_cast<int>(m_pileTable.size()));
    key[n++] = SolKeyWord(m_pStock ? m_pStock->GetCount() : -1, m_pDeck->GetDealIndex());
    key[n++] = SolKeyWord(m_pDeck->m_nMoveCounter, m_nRedeals);
    const bool flags[] = {m_bGameOver,   m_bMoveUnderWay, m_bDealing,   m_bRecycling,        m_bStockTurned,
                          m_bLinkedMove, m_bSuitRemoval,  m_bGroupMove, m_bVariantFlag,      m_bFreshDeal,
                          m_bSameDeal,   m_bClaimOffered, m_bUndoUsed,  m_bCanfieldOverCheck};
    int packed = 0;
    for (size_t i = 0; i < std::size(flags); ++i) packed |= flags[i] ? 1 << i : 0;
    key[n++] = SolKeyWord(packed, m_nVariantByte);
    key[n++] = SolKeyWord(m_nScore, m_nDrawCount);
    key[n++] = SolKeyWord(m_nStockCount, m_nCanfieldRedealMark);
    key[n++] = SolKeyPointer(m_pSelectedCard);
    key[n++] = SolKeyPointer(m_pSecondSelectedCard);
    key[n++] = SolKeyPointer(m_pPendingCard);
    key[n++] = SolKeyPointer(m_pPendingPile);
    for (int i = 0; i < piles; ++i) {
        SolHand* pile = PileAt(i);
        // Four words are the pile's pointer and the three fixed words its own writer adds without
        // checking. A missing pile leaves just a zero word, which holds its place.
        if (n + 4 > key.size()) return 0;
        key[n++] = SolKeyPointer(pile);
        if (!pile) continue;
        n = pile->WritePlayableKey(key.data(), n, key.size());
        if (n == 0) return 0;
    }
    return n;
}

// The pile's and the card's words are written by their own members, which read their fields
// straight rather than through the accessors.
size_t SolHand::WritePlayableKey(uint64_t* key, size_t n, size_t size) const {
    key[n++] = SolKeyWord(GetKind() | m_nBuildRule << 8 | m_nEmptyRule << 16 | m_nRunRule << 24,
                          m_nLock | (m_bWrapRanks ? 1 << 8 : 0) | GetId() << 16);
    key[n++] = SolKeyWord(m_nBaseRank, m_nRankStep);
    const int count = Size();
    // The card count marks where this pile's words end, so that the same cards split differently
    // between piles give a different key.
    key[n++] = SolKeyWord(m_nMaxCards, count);
    for (int c = 0; c < count; ++c) {
        const SolCard* card = GetCard(c);
        if (n + 1 > size) return 0;
        key[n++] = card ? card->PlayableKeyWord() : 0;
    }
    return n;
}

uint64_t SolCard::PlayableKeyWord() const {
    // The serial names the card among the deck's; the rest fits the bits given it.
    const kivList* run = GetCarriedRun();
    // Bit 32 is set for every card, so a card's word differs from the 0 written for a null one.
    const int marks = (IsFaceUp() ? 1 : 0) | (IsDragged() ? 2 : 0) | (IsPlaced() ? 4 : 0) |
                      (m_pLeftCover ? 8 : 0) | (m_pRightCover ? 16 : 0) | 32;
    // Serial, rank, suit and marks start at bits 0, 8, 12 and 16: serial 5, rank 3, suit 2 give 5
    // + 768 + 8192 = 8965 before the marks. An owner of -1 is cut to 0xFFFF, so it stays within
    // its half.
    return SolKeyWord(GetSerial() | GetRank() << 8 | GetSuit() << 12 | marks << 16,
                      (run ? run->Size() : 0) | (GetOwner() & 0xFFFF) << 16);
}

// Returns the kept set while the key is unchanged; otherwise every card in the piles is asked
// again through CanDragCard. Types whose tests depend on state of their own get a set marked as
// not kept.
const SolPlayableCards& Solitaire_Game::FindPlayableCards() {
    m_playable.m_pGame = this;
    m_playable.m_bKept = KeepsSolPlayableCards(m_nType);
    if (!m_playable.m_bKept) return m_playable;
    // A size of 0 means the key did not fit. It fails the comparison below, so the set is then
    // worked out anew on every call.
    const size_t size = WritePlayableKey(m_scratchKey);
    if (size != 0 && size == m_nPlayableKeySize &&
        std::equal(m_scratchKey.begin(), m_scratchKey.begin() + static_cast<ptrdiff_t>(size),
                   m_playableKey.begin()))
        return m_playable;
    m_playable.m_cards.reset();
    for (int i = 0, piles = GetPileCount(); i < piles; ++i) {
        SolHand* pile = PileAt(i);
        if (!pile) continue;
        for (int c = pile->Size() - 1; c >= 0; --c) {
            SolCard* card = pile->GetCard(c);
            const int serial = card ? card->GetSerial() : -1;
            if (serial >= 0 && serial < kSolMaxCards && CanDragCard(card))
                m_playable.m_cards.set(static_cast<size_t>(serial));
        }
    }
    std::copy(m_scratchKey.begin(), m_scratchKey.begin() + static_cast<ptrdiff_t>(size),
              m_playableKey.begin());
    m_nPlayableKeySize = size;
    return m_playable;
}

void Solitaire_Game::ShowPlayableCards() {
    // Hiding a hidden highlight does nothing, and only a highlight shown here can show.
    if (m_shownHighlights.any())
        for (size_t i = 0; i < m_apHighlights.size(); ++i)
            if (kivView* view = m_apHighlights[i]; m_shownHighlights[i] && view && view->IsVisible())
                view->Hide();
    // The old highlights are cleared before the option is read, so switching the option off also
    // removes those on screen.
    m_shownHighlights.reset();
    if (!GetOption(kSolOptionShowPlayable)) return;
    const SolPlayableCards& playable = FindPlayableCards();
    for (int i = 0, piles = GetPileCount(); i < piles; ++i) {
        SolHand* pile = PileAt(i);
        if (!pile) continue;
        for (int c = pile->Size() - 1; c >= 0; --c) {
            SolCard* card = pile->GetCard(c);
            if (!playable.Has(card)) continue;
            // Highlights are indexed by the card's place in the deck, while the kept set is
            // indexed by serial.
            const int index = m_pDeck->IndexOf(card);
            if (index < 0 || index >= kSolMaxCards) continue;
            if (kivView* view = m_apHighlights[static_cast<size_t>(index)]) {
                view->SetPosition(card->GetX(), card->GetY());
                // One above the card, so that the highlight is drawn over it.
                view->SetPriority(card->GetPriority() + 1);
                view->Show();
                m_shownHighlights.set(static_cast<size_t>(index));
            }
        }
    }
}

void Solitaire_Game::HideDropTargets() {
    for (kivRect* rect : m_apDropTargets)
        if (rect) rect->Hide();
}

// Creates the highlight and drop-target views that do not exist yet, then shows the targets for
// the given card. A null card, or the option being off, hides every target.
void Solitaire_Game::CreateCardMarkers(SolCard* card) {
    for (int i = 0; i < kSolMaxCards; ++i) {
        if (m_apHighlights[i]) continue;
        auto* view = new kivView;
        view->InitView(pictures::kSolPlayableHighlight, 0, 0, 5, 1001100 + i);
        view->SetCel(1);
        view->SetAlpha(255);
        view->Hide();
        m_apHighlights[i] = view;
    }
    for (int i = 0; i < kSolMaxPiles; ++i) {
        if (m_apDropTargets[i]) continue;
        auto* rect = new kivRect;
        rect->InitAtSized(100, 100, 0, 0, 0, 1001205 + i);
        rect->SetFillColor(0, 255, 0);
        rect->SetBorderColor(0, 0, 0);
        rect->SetAlpha(128);
        rect->Hide();
        m_apDropTargets[i] = rect;
    }
    const bool show = card && GetOption(kSolOptionShowPlayable);
    // Whether the card can be dragged at all: asked once, at the first pile that takes it.
    int draggable = -1;
    for (int i = 0; i < kSolMaxPiles; ++i) {
        SolHand* pile = show && i < GetPileCount() ? PileAt(i) : nullptr;
        // The order of the tests saves work: CanDragCard is asked only once a pile accepts the
        // card, and its answer serves the remaining piles. The card's own pile counts in type 9
        // only, and during a move only a dragged card has targets.
        const bool target = pile && pile->CanAccept(card) &&
                            (draggable < 0 ? (draggable = CanDragCard(card) ? 1 : 0) : draggable) != 0 &&
                            (pile != card->GetPile() || m_nType == 9) &&
                            (!m_bMoveUnderWay || card->IsDragged());
        if (!target) {
            m_apDropTargets[i]->Hide();
            continue;
        }
        int width = kCardWidth + 8, height = kCardHeight + 8;
        if (pile->IsSpread() && pile->Size() > 1) {
            const int x = pile->GetNextX(), y = pile->GetNextY();
            // The fan is advanced one step merely to measure it, and the next position is put back
            // at once. Five cards with a step of 17 down add 4 * 17 = 68 to the height.
            pile->AdvanceFan();
            const int stepX = pile->GetNextX() - x, stepY = pile->GetNextY() - y;
            pile->SetNextX(x);
            pile->SetNextY(y);
            width += (pile->Size() - 1) * stepX;
            height += (pile->Size() - 1) * stepY;
        }
        kivRect* rect = m_apDropTargets[i];
        // Starting 4 pixels up and left, with 8 added to each size, leaves a margin of 4 on every
        // side.
        rect->SetPosition(pile->m_nBaseX - 4, pile->m_nBaseY - 4);
        rect->SetPriority(0);
        rect->SetSize(width, height);
        rect->Show();
    }
}

// Shows the result of a finished game and records it once. Ordinary games end with the result
// panel; arcade games go on to the score digits and standings, which they also show in mid-game
// when end is false.
void Solitaire_Game::ShowGameOver(bool end, bool offerNewGame) {
    if (m_nType == 14 && end) m_bGameOver = true;
    const bool arcade = IsArcadeGame();
    if (!arcade && end && !m_bGameOver) RecordTime(false);
    if (end || m_bGameOver) {
        // The score is set before IsWon and GetScore are asked.
        if (m_nType == 5) m_nScore = GetLastFrameScore();
        const bool won = IsWon();
        // Win and loss have separate flags, so showing the same result again does not count it
        // twice. CommitPendingStatistics clears both.
        bool& recorded = won ? m_bWinRecorded : m_bLossRecorded;
        if (!recorded) {
            UpdateStatistics(m_nType, won, GetScore());
            recorded = true;
            AwardWinReward(won);
        }
        if (m_nType == 10) ShowScoringSummary();
        if (!arcade) {
            const std::string title = GetString(won ? "SID_SOLITAIRE_WINNER" : "SID_GENERIC_GAMEOVER");
            const bool euchre = m_nType == 14;
            const std::string score = FormatText(
                GetString(euchre ? "SID_SOLITAIRE_YOU_FORMAT" : "SID_SOLITAIRE_SCORE_FORMAT"), {GetScore()});
            const std::string time =
                euchre ? FormatText(GetString("SID_SOLITAIRE_NORTH_FORMAT"), {GetVariantValue()})
                       : FormatText(GetString("SID_SOLITAIRE_TIME_FORMAT"),
                                    {GetPlayMinutes(), GetPlaySeconds()});
            PlaySound(won ? kSolWinSound : kSolLossSound);
            m_host.ShowResultPanel(title.c_str(), score.c_str(), time.c_str());
            m_bResultShown = true;
            if (offerNewGame) m_host.OfferNewGame();
            return;
        }
    } else if (!arcade) {
        // The standings of a deal still in play: an ordinary game has none to show.
        return;
    }
    m_bGameOver = true;
    ShowScoreDigits(m_nTotalScore);
    m_host.ShowArcadeStandings(end);
}

void Solitaire_Game::OnNewGameChoice(int choice) {
    switch (choice) {
        case SOL_SAME_DEAL:
            // The same deal differs from a new one only in this flag; both then stop the
            // animations.
            m_bSameDeal = true;
            [[fallthrough]];
        case SOL_NEW_DEAL:
            StopAnimations();
            break;
        case SOL_NEW_GAME_CANCEL:
            // Before a real game over the deal goes on and its recorded loss is taken back.
            if (!m_bGameOver) {
                CommitPendingStatistics();
                m_bResultShown = false;
                m_host.HideResultPanel();
            }
            break;
        default:
            break;
    }
}

// A loss earns nothing, and neither does a win during the tutorial or while rewards are off or
// saving is blocked.
void Solitaire_Game::AwardWinReward(bool won) {
    if (!won || !m_host.AreRewardsEnabled() || m_host.IsTutorialRunning() || m_host.IsSaveBlocked()) return;
    m_host.AwardReward(0, GetSolitaireRewardId(m_nType));
}

// Counts one finished game and keeps the counters' earlier values, so that CommitPendingStatistics
// can take it back.
void Solitaire_Game::UpdateStatistics(int type, bool won, int score) {
    const int played = m_profile.GetSolitaireGamesPlayed(type);
    m_profile.SetSolitaireGamesPlayed(type, played + 1);
    const int value = m_profile.GetSolitaireGamesWon(type);
    if (IsArcadeType(type)) {
        m_host.RecordHighScore(type, m_nTotalScore);
        if (m_nTotalScore > m_profile.GetArcadeBest(type)) m_profile.SetArcadeBest(type, m_nTotalScore);
    }
    // The sum of the scores passes an int at the counters' limits; the average does not.
    const int updated = KeepsAverageScore(type)
                            ? static_cast<int>((score + int64_t{played} * value) / (played + 1))
                            : value + (won ? 1 : 0);
    m_profile.SetSolitaireGamesWon(type, updated);
    m_nPendingWon = value;
    m_nPendingPlayed = played;
    m_profile.Save();
}

// Writes back the counters from before the last recorded game, which removes that game: if 12
// became 13, it is 12 again. A value of -1 means nothing is pending, so a second call changes
// nothing.
void Solitaire_Game::CommitPendingStatistics() {
    bool wrote = false;
    if (m_nPendingPlayed >= 0) {
        m_profile.SetSolitaireGamesPlayed(m_nType, m_nPendingPlayed);
        m_nPendingPlayed = -1;
        m_bGameOver = false;
        wrote = true;
    }
    if (m_nPendingWon >= 0) {
        m_profile.SetSolitaireGamesWon(m_nType, m_nPendingWon);
        m_nPendingWon = -1;
        m_bGameOver = false;
        wrote = true;
    }
    if (wrote) {
        // With both flags cleared, the next end of this game is recorded again.
        m_bWinRecorded = false;
        m_bLossRecorded = false;
        m_profile.Save();
    }
}
