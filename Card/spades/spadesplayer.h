// What the Spades turn flow asks of whoever decides for a computer seat: its bid, its card and
// the characters' remarks. The computer player answers it; until it lands, and in tests, a
// seeded stand-in does.
#pragma once

#include <cstdint>

#include "shell/card/cardcode.h"
#include "shell/linerequest.h"

class SpadesState;

// The events a remark is asked for.
enum SpadesRemarkEvent {
    SPADES_EVENT_BID = 1,
    SPADES_EVENT_CARDPLAYED = 2,
    SPADES_EVENT_TRICKDONE = 3,
    SPADES_EVENT_HANDSCORED = 4,
};

class SpadesPlayer {
public:
    virtual ~SpadesPlayer() = default;

    // 0 nil, 1..13, or SPADES_BID_DOUBLENIL.
    virtual int ChooseBid(int seat, int skill) = 0;
    virtual CardCode ChooseCard(int seat, int skill) = 0;
    // Fills `line` and answers true when someone remarks on the event; a computer's bid is
    // always announced. The flags tell, after a scored hand, whose score went down.
    virtual bool ChooseLine(int event, LineRequest& line, int seat, bool firstDown, bool secondDown) = 0;
};

// Random legal bids and cards from its own generator, and an announcement of every bid; no
// other remark.
class SpadesRandomPlayer : public SpadesPlayer {
public:
    SpadesRandomPlayer(SpadesState& state, int32_t seed);

    int ChooseBid(int seat, int skill) override;
    CardCode ChooseCard(int seat, int skill) override;
    bool ChooseLine(int event, LineRequest& line, int seat, bool firstDown, bool secondDown) override;

    // The generator's position, to carry the stand-in over to a restored game.
    uint64_t GetStream() const { return m_nSeed; }
    void SetStream(uint64_t stream) { m_nSeed = stream; }

private:
    int Draw(int limit);

    SpadesState& m_state;
    uint64_t m_nSeed;
};
