#include "Card/spades/spadesplayer.h"

#include "Card/spades/spadesstate.h"

SpadesRandomPlayer::SpadesRandomPlayer(SpadesState& state, int32_t seed)
    : m_state(state), m_nSeed(static_cast<uint64_t>(static_cast<uint32_t>(seed)) * 2654435761u + 1) {}

// A small generator of its own, so the stand-in's choices leave the game's draws alone.
int SpadesRandomPlayer::Draw(int limit) {
    m_nSeed = m_nSeed * 6364136223846793005ull + 1442695040888963407ull;
    return limit > 0 ? static_cast<int>((m_nSeed >> 33) % static_cast<uint64_t>(limit)) : 0;
}

int SpadesRandomPlayer::ChooseBid(int seat, int) {
    // Mostly a count of the seat's likely tricks, now and then a nil or a blind double nil.
    const int roll = Draw(20);
    if (roll == 0 && m_state.IsDoubleNil(seat)) return SPADES_BID_DOUBLENIL;
    if (roll <= 2) return 0;
    if (roll == 3) return 7 + Draw(7);
    return 1 + Draw(6);
}

CardCode SpadesRandomPlayer::ChooseCard(int seat, int) {
    CardCode legal[SPADES_HAND_SIZE];
    const int count = m_state.GetLegalPlays(seat, legal);
    return count > 0 ? legal[Draw(count)] : EMPTY_CARD;
}

bool SpadesRandomPlayer::ChooseLine(int event, LineRequest& line, int seat, bool, bool) {
    if (event != SPADES_EVENT_BID || seat < 0 || seat >= SPADES_NUM_PLAYERS) return false;
    line = LineRequest();
    line.m_nSpeaker = seat;
    const int bid = m_state.GetBid(seat);
    static constexpr int kHighBids[] = {1123, 1057, 1127, 1124};  // 10 to 13
    if (bid == 0)
        line.m_nSituation = m_state.IsDoubleNil(seat) ? 4132 : 4133;
    else
        line.m_nSituation = bid <= 9 ? 1107 + bid : kHighBids[(bid > 13 ? 13 : bid) - 10];
    line.m_dGeneralChance = 0;
    line.m_dImportance = 1.0;
    return true;
}
