// The animations of a Tarot hand: the deal in packets of three with the chien's cards between,
// the chien going into the taker's hand, a computer taker's discards going back to the chien, a
// played card and the sweep of a trick. Each runs as the room script's child and ends by
// cueing the room script and removing itself, so that the turn flow takes its next step. The
// deal and the chien move cards above pace 4 and place them one by one otherwise; plays and
// sweeps move at the pace (none at 0).
#pragma once

#include <memory>

#include "Card/tarot/tarotstate.h"
#include "Card/trick/tricksweepscript.h"
#include "kivlib/kivscript.h"
#include "shell/card/cardcode.h"

class TarotCardDisplay;
class TarotTable;

// The flow's deal (TarotGame::FinishDeal) handed out again: in each of six rounds a packet of
// three to each seat from the one after the dealer, the dealer last, and one card to the chien
// after the first packet.
class TarotDealScript : public kivScript {
public:
    explicit TarotDealScript(TarotTable& table);
    // A deal cut short leaves the hands and the chien whole.
    ~TarotDealScript() override;
    void HandleState() override;

    TarotCardDisplay* GetFlyingCard() const { return m_pFlying.get(); }

private:
    void Finish();
    bool Animates() const;

    TarotTable& m_table;
    int m_nSeat = 0;
    int m_nRound = 1;
    int m_nPacketCard = 1;
    int m_anGiven[TAROT_NUM_PLAYERS + 1] = {};
    bool m_bDealt = false;
    CardCode m_aaDealt[TAROT_NUM_PLAYERS][TAROT_HAND_SLOTS] = {};
    CardCode m_aChien[TAROT_CHIEN_SIZE] = {};
    std::unique_ptr<TarotCardDisplay> m_pFlying;
};

// The six chien cards, one by one, into the taker's hand.
class TarotInputChienScript : public kivScript {
public:
    explicit TarotInputChienScript(TarotTable& table);
    ~TarotInputChienScript() override;
    void HandleState() override;

private:
    TarotTable& m_table;
    int m_nSlot = 0;
    std::unique_ptr<TarotCardDisplay> m_pFlying;
};

// A computer taker's six discards, already chosen, leave its hand of 24 one by one.
class TarotOutputChienScript : public kivScript {
public:
    explicit TarotOutputChienScript(TarotTable& table);
    // A script cut short puts the discards still in the hand into the chien.
    ~TarotOutputChienScript() override;
    void HandleState() override;

private:
    void MoveDiscard(int slot);

    TarotTable& m_table;
    int m_nTaker = 0;
    int m_nSlot = 0;
    CardCode m_aDiscards[TAROT_CHIEN_SIZE] = {};
    bool m_abMoved[TAROT_CHIEN_SIZE] = {};
    std::unique_ptr<TarotCardDisplay> m_pFlying;
};

class TarotPlayCardScript : public kivScript {
public:
    TarotPlayCardScript(TarotTable& table, int seat, CardCode card)
        : m_table(table), m_nSeat(seat), m_nCard(card) {}
    void HandleState() override;

    // The sound of a played card: the excuse, the petit and the 21 have their own.
    static int GetPlaySound(CardCode card);

private:
    TarotTable& m_table;
    int m_nSeat;
    CardCode m_nCard;
};

// The trick goes to its winner's figure; an excuse that went back to its owner goes to the
// owner's.
class TarotSweepCardsScript : public TrickSweepScript {
public:
    TarotSweepCardsScript(TarotTable& table, int winner);
    void HandleState() override;

private:
    TarotTable& m_table;
    int m_nExcuseSeat = -1;
    int m_nExcuseOwner = -1;
    int m_nWinner;
};
