// The decisions of a computer seat, which the turn flow asks for. The computer player
// implements them; SkatRandomPlayer stands in, deciding at random within the rules.
#pragma once

#include <cstdint>

#include "shell/card/cardcode.h"

class SkatState;
class Random;

class SkatPlayer {
public:
    virtual ~SkatPlayer() = default;
    // The highest bid the seat will name or hold; 0 to pass.
    virtual int GetBid(const SkatState& s, int seat, int skill) = 0;
    virtual bool WantsRamschGrandBid(const SkatState& s, int seat) = 0;
    virtual bool WantsHandGame(const SkatState& s, int seat) = 0;
    virtual void ChooseSkatDiscards(const SkatState& s, int seat, CardCode* first, CardCode* second) = 0;
    virtual int ChooseContract(const SkatState& s, int seat) = 0;
    virtual int ChooseAnnouncement(const SkatState& s, int seat) = 0;
    virtual bool WantsToResign(const SkatState& s, int seat) = 0;
    virtual bool WantsKontra(const SkatState& s, int seat, int skill) = 0;
    // The declarer's answer to a Kontra.
    virtual bool WantsRe(const SkatState& s, int seat, int skill) = 0;
    virtual CardCode ChooseCard(const SkatState& s, int seat, int skill) = 0;
};

class SkatRandomPlayer : public SkatPlayer {
public:
    explicit SkatRandomPlayer(Random& random) : m_random(random) {}

    int GetBid(const SkatState& s, int seat, int skill) override;
    bool WantsRamschGrandBid(const SkatState& s, int seat) override;
    bool WantsHandGame(const SkatState& s, int seat) override;
    void ChooseSkatDiscards(const SkatState& s, int seat, CardCode* first, CardCode* second) override;
    int ChooseContract(const SkatState& s, int seat) override;
    int ChooseAnnouncement(const SkatState& s, int seat) override;
    bool WantsToResign(const SkatState& s, int seat) override { return false; }
    bool WantsKontra(const SkatState& s, int seat, int skill) override;
    bool WantsRe(const SkatState& s, int seat, int skill) override { return WantsKontra(s, seat, skill); }
    CardCode ChooseCard(const SkatState& s, int seat, int skill) override;

private:
    int Draw(int limit);
    Random& m_random;
};
