// The animations of a Skat hand: the deal in packets with the two skat cards, the skat going
// into a hand and a computer's discards going back (and, at the end of a hand, the skat going to
// its receiver), a declared contract, a played card, the trick going to its winner, the pause of
// a claimed finish, the Ramsch picture fading in and out, and the end of the game. Each runs as
// the room script's child and hands back to the turn flow (SkatGame::FinishAnimation) as it ends.
#pragma once

#include <memory>

#include "Card/skat/skatstate.h"
#include "kivlib/kivscript.h"
#include "shell/card/cardcode.h"

class SkatCardDisplay;
class SkatTable;

// The deal: the flow's cards handed out again in the dealing order (three each from forehand,
// two to the skat, four each, three each). Above pace 4 each card flies from the dealer.
class SkatDealScript : public kivScript {
public:
    explicit SkatDealScript(SkatTable& table);
    ~SkatDealScript() override;
    void HandleState() override;

    SkatCardDisplay* GetFlyingCard() const { return m_pFlying.get(); }

private:
    void Finish();

    SkatTable& m_table;
    int m_nSeat = 0;
    int m_nPacket = 0;
    int m_nDealt = 0;
    int m_nDeckIndex = 0;
    std::unique_ptr<SkatCardDisplay> m_pFlying;
    CardCode m_aDeck[SKAT_DECK_SIZE] = {};
    bool m_bAnimating = false;
};

// The skat goes to its receiver (the declarer, the Schieberamsch seat, or after the hand its
// winner or each tied seat in turn); a computer declarer then lays its two discards down.
class SkatExchangeSkatScript : public kivScript {
public:
    SkatExchangeSkatScript(SkatTable& table, CardCode first, CardCode second);
    ~SkatExchangeSkatScript() override;
    void ChangeState(int32_t state) override;

    int GetReceiver() const { return m_nReceiver; }

private:
    void End();

    SkatTable& m_table;
    SkatCardDisplay* m_pMoving = nullptr;
    CardCode m_aSkat[SKAT_SKAT_SIZE] = {};
    int m_nMoved = 0;
    int m_nRemaining = 0;
    int m_nReceiver = 0;
    int m_anReceivers[SKAT_NUM_PLAYERS] = {};
    bool m_bScoring = false;
    bool m_bAnimating = false;
};

// The pause of a declared contract; the flow declares it and its speech follows.
class SkatDeclareContractScript : public kivScript {
public:
    explicit SkatDeclareContractScript(SkatTable& table) : m_table(table) {}
    void HandleState() override;

private:
    SkatTable& m_table;
};

// A card, already recorded in the trick, flies from the hand to the table (at pace 0 it is there
// at once).
class SkatPlayCardScript : public kivScript {
public:
    SkatPlayCardScript(SkatTable& table, int seat, CardCode card, SkatCardDisplay* display, bool kontraFirst)
        : m_table(table), m_bKontraFirst(kontraFirst), m_nSeat(seat), m_nCard(card), m_pDisplay(display) {}
    void HandleState() override;

private:
    SkatTable& m_table;
    bool m_bKontraFirst;
    int m_nSeat;
    CardCode m_nCard;
    SkatCardDisplay* m_pDisplay;
};

// The three trick cards go to the winner's figure; after the last trick the skat flies to its
// receiver unless the contract was Null or Schwarz was announced.
class SkatTakeTrickScript : public kivScript {
public:
    explicit SkatTakeTrickScript(SkatTable& table);
    ~SkatTakeTrickScript() override;
    void ChangeState(int32_t state) override;

private:
    SkatTable& m_table;
    SkatCardDisplay* m_apCards[SKAT_NUM_PLAYERS] = {};
    bool m_bAnimating = false;
};

// A claim accepted: every hand lies open for 300 ticks, then the hand is played out and the
// skat goes to the declarer.
class SkatFinishEarlyScript : public kivScript {
public:
    SkatFinishEarlyScript(SkatTable& table, CardCode first, CardCode second);
    ~SkatFinishEarlyScript() override;
    void ChangeState(int32_t state) override;

private:
    SkatTable& m_table;
    CardCode m_aSkat[SKAT_SKAT_SIZE] = {};
    bool m_bAnimating = false;
};

// The Ramsch picture of the key panel fades in and out; the new stage shows at the brightest.
class SkatRamschEffectScript : public kivScript {
public:
    explicit SkatRamschEffectScript(SkatTable& table) : m_table(table) {}
    ~SkatRamschEffectScript() override;
    void ChangeState(int32_t state) override;

private:
    SkatTable& m_table;
    int m_nAlphaStep = 10;
    bool m_bAnimating = false;
};

// The game's end: the last words, and the celebration for a human winner.
class SkatEndGameScript : public kivScript {
public:
    explicit SkatEndGameScript(SkatTable& table) : m_table(table) {}
    void ChangeState(int32_t state) override;

private:
    SkatTable& m_table;
};
