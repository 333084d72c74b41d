#include "Card/solitaire/euchre/soleuchrescript.h"

#include "Card/solitaire/euchre/euchresol.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/platform/kivassert.h"

void SolEuchreScript::ChangeState(int32_t state) {
    kivScript::ChangeState(state);
    switch (state) {
        case 0:
            m_game.m_bDealing = true;
            m_game.m_bMoveUnderWay = true;
            SetNextState(1);
            SetTimer(kFirstWait);
            break;
        case 1: {
            SetNextState(2);
            SolHand* turnUp = m_game.GetHand(EuchreSol::kTurnUp);
            SolCard* card = turnUp->GetTopCard();
            if (card && card->GetSuit() == m_game.m_nTrumpSuit) {
                m_game.PlayTurnUpTo(EuchreSol::kNorthTrick, this);
            } else if (m_game.HasStockCard()) {
                m_game.TurnStockCard(this);
            } else {
                // Neither a trump turn-up nor a stock card: the hand ends as if the stock were spent.
                m_game.m_bDealing = false;
                SetTimer(0);
            }
            break;
        }
        case 2:
            // The card has arrived: North's pile lies as a restore would lay it.
            m_game.GetHand(EuchreSol::kNorthTrick)->Relay(-1);
            if (m_game.m_bDealing) {
                SetNextState(1);
                SetTimer(kNextWait);
            } else {
                SetNextState(3);
                SetTimer(0);
            }
            break;
        case 3:
            m_game.EndNorthTurn();
            break;
        default:
            Assert("false", "soleuchrescript", __LINE__);
            break;
    }
}
