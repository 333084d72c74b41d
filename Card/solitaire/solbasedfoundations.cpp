/*
 * Keeps one base rank mirrored in the m_nBaseRank of four neighbouring foundations, where 0 means
 * unset. A pile's AddCard calls SetFoundationBase while its own copy is 0, and Undo puts the zeros
 * back once no foundation holds a card. HasFoundationMove reads the same field to judge a row's
 * top card against an empty foundation.
 */
#include "Card/solitaire/solbasedfoundations.h"

#include "Card/solitaire/solcard.h"

namespace {

constexpr int kFoundations = 4;
constexpr int kEmptyTakesAce = 1;
constexpr int kEmptyTakesBase = 3;

}  // namespace

void SolBaseSettingHand::AddCard(SolCard* card) {
    // Cards put back by an undo must not set a base, because Undo decides afterwards whether the
    // rank stays.
    if (card && !m_game.m_bUndoing && GetKind() == SOL_FOUNDATION && m_nBaseRank == 0)
        SetFoundationBase(card);
    SolHand::AddCard(card);
}

void SolBasedFoundationGame::Undo() {
    Solitaire_Game::Undo();
    for (int f = m_nFirstFoundation; f < m_nFirstFoundation + kFoundations; ++f)
        if (GetHand(f)->Size() > 0) return;
    SetBaseRank(0);
}

int SolBasedFoundationGame::GetBaseRank() {
    for (int f = m_nFirstFoundation; f < m_nFirstFoundation + kFoundations; ++f)
        if (GetHand(f)->m_nBaseRank > 0) return GetHand(f)->m_nBaseRank;
    return 0;
}

void SolBasedFoundationGame::SetBaseRank(int rank) {
    for (int f = m_nFirstFoundation; f < m_nFirstFoundation + kFoundations; ++f)
        GetHand(f)->m_nBaseRank = rank;
}

void SolBasedFoundationGame::SetFoundationEmptyRule() {
    for (int f = m_nFirstFoundation; f < m_nFirstFoundation + kFoundations; ++f)
        GetHand(f)->m_nEmptyRule = m_bOnlyAces ? kEmptyTakesAce : kEmptyTakesBase;
}

bool SolBasedFoundationGame::HasFoundationMove() {
    for (int r = 0; r < m_nRows; ++r) {
        const SolCard* card = GetHand(r)->GetTopCard();
        if (!card) continue;
        for (int f = m_nFirstFoundation; f < m_nFirstFoundation + kFoundations; ++f) {
            SolHand* foundation = GetHand(f);
            if (const SolCard* top = foundation->GetTopCard()) {
                // The modulo wraps the king to the ace: a top rank of 13 asks for 13 % 13 + 1 = 1,
                // a top rank of 12 for 13.
                if (card->GetSuit() == top->GetSuit() && card->GetRank() == top->GetRank() % 13 + 1)
                    return true;
            } else if (m_bOnlyAces
                           ? card->GetRank() == 1
                           : foundation->m_nBaseRank == 0 || card->GetRank() == foundation->m_nBaseRank) {
                return true;
            }
        }
    }
    return false;
}

bool SolBasedFoundationGame::AreAdjacent(const SolCard* a, const SolCard* b) {
    // Adding 13 keeps the difference from going negative: king and ace give 25 % 13 = 12, ace and
    // king give 1, and equal ranks give 0, which fails.
    const int step = (a->GetRank() - b->GetRank() + 13) % 13;
    return step == 1 || step == 12;
}
