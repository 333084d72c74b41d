// The deal of a two-seat rummy table: the whole deck dealt one card at a time from the
// non-dealer, each card flown from the dealer's plaque to its place in the hand, then the rest of
// the deck laid out by the game. The moving card's step interval is the pace; 0 moves nothing.
// Runs as the room script's child and ends by cueing it, so a reset in mid-flight drops the deal.
#pragma once

#include <memory>

#include "Card/cardmovingcard.h"
#include "Card/cardroom.h"
#include "Card/cardtablesound.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivscript.h"
#include "kivlib/platform/kivassert.h"
#include "shell/card/cardcode.h"
#include "shell/character/character.h"
#include "shell/look/soundnumbers.h"
#include "shell/shell.h"

constexpr int kPairDealDeckSize = 52;

// The deck of a deal: the deck text's cards in dealing order (its aces read as rank 1 when
// `acesLow`), or without a text a shuffled deck, its aces low or high likewise.
void FillPairDealDeck(CardCode (&deck)[kPairDealDeckSize], const char* deckText, bool acesLow);

// Table answers GetState() (GetDealer(), Player(seat).m_aHand, static Opponent(seat)),
// GetDisplay() (Refresh()) and GetRoom() (EndAnimation()); View is its card display; Point its
// {x, y}. The game says where the cards go and lays out the rest of the deck.
template <class Table, class View, class Point, int DealSize>
class CardPairDealScript : public kivScript {
public:
    void HandleState() final {
        auto& state = m_table.GetState();
        auto& display = m_table.GetDisplay();
        const int dealer = state.GetDealer();
        switch (GetState()) {
            case 0:
                OnDealStart();
                SetNextStateTicks(1, kStartTicks);
                break;
            case 1:
                m_nSeat = state.Opponent(dealer);
                m_nCardNumber = 1;
                SetNextStateTicks(2, -1);
                PlayCardTableSound(sounds::kShuffleBeforeDeal, this);
                break;
            case 2: {
                if (m_nSeat == 0) PlayCardTableSound(sounds::kCardDealt);
                if (m_pMoving->GetStepInterval() == 0) {
                    SetNextStateTicks(3, 0);
                    break;
                }
                Shell* shell = GetShell();
                Character* character = shell ? shell->GetPlayerCharacter(dealer) : nullptr;
                const Point from = character ? Point{character->GetPlaqueX(), character->GetPlaqueY()}
                                             : GetDealerPlace(dealer);
                const Point to = GetHandCardPlace(m_nSeat, m_nCardNumber - 1);
                m_pMoving->SetPosition(from.x, from.y);
                m_pMoving->SetPriority(m_nPriority);
                m_pMoving->Show();
                SetNextStateTicks(3, -1);
                m_pMoving->SetMotion(new kivMotionTo(this, to.x, to.y, false));
                break;
            }
            case 3: {
                m_pMoving->SetMotion(nullptr);
                m_pMoving->Hide();
                if (m_nNext < kPairDealDeckSize)
                    AddCard(state.Player(m_nSeat).m_aHand, DealSize, m_aDeck[m_nNext++]);
                if (m_nSeat == 0 || m_pMoving->GetStepInterval() != 0) display.Refresh();
                SetNextStateTicks(2, kStepTicks);
                if (m_nSeat == dealer && ++m_nCardNumber > DealSize) {
                    FinishDeal(m_aDeck, m_nNext);
                    display.Refresh();
                    m_table.GetRoom().EndAnimation();
                    return;
                }
                m_nSeat = state.Opponent(m_nSeat);
                break;
            }
            default:
                Assert("false", "cardpairdeal", __LINE__);
                break;
        }
    }

    View* GetMovingCard() const { return m_pMoving.get(); }

protected:
    // A deck text stacks the deck; the moving card flies at `priority`.
    CardPairDealScript(Table& table, std::unique_ptr<View> moving, const char* deckText, bool acesLow,
                       int priority)
        : m_table(table), m_nPriority(priority) {
        FillPairDealDeck(m_aDeck, deckText, acesLow);
        m_pMoving = std::move(moving);
    }

    // Before the pause that opens the deal.
    virtual void OnDealStart() {}
    // Where the dealer's cards come from when the dealer shows no figure.
    virtual Point GetDealerPlace(int dealer) const = 0;
    // Where the index-th card dealt to the seat lands.
    virtual Point GetHandCardPlace(int seat, int index) const = 0;
    // Every hand is dealt: the deck from `next` on is the game's to lay out.
    virtual void FinishDeal(const CardCode* deck, int next) = 0;

    Table& m_table;

private:
    static constexpr int kStartTicks = 60;
    static constexpr int kStepTicks = 2;

    int m_nPriority;
    int m_nSeat = 0;
    int m_nCardNumber = 1;
    int m_nNext = 0;  // the deck's next card
    CardCode m_aDeck[kPairDealDeckSize] = {};
    std::unique_ptr<View> m_pMoving;
};
