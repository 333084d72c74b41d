// A stand-in for the computer player: random legal bids, discards, declarations and cards from
// a seeded generator of its own, and no remarks.
#pragma once

#include <cstdint>

#include "Card/tarot/tarotplayer.h"

class TarotRandomPlayer : public TarotPlayer {
public:
    TarotRandomPlayer(const TarotState& state, uint64_t seed) : m_state(state), m_nStream(seed) {}

    int ChooseBid(int seat, int skill) override;
    void ChooseDiscards(int seat, int skill, CardCode discards[TAROT_CHIEN_SIZE]) override;
    TarotDeclaration Declare(int seat, int skill) override;
    CardCode ChooseCard(int seat, int skill) override;
    bool ChooseLine(int, LineRequest&) override { return false; }

    // The generator's position, kept with a saved game so that a restored one draws the same.
    uint64_t GetStream() const { return m_nStream; }
    void SetStream(uint64_t stream) { m_nStream = stream; }
    // A draw below limit (0 for a limit below 1).
    int Draw(int limit);

private:
    const TarotState& m_state;
    uint64_t m_nStream;
};
