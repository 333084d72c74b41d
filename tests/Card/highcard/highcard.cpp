/*
 * Plays a whole game of High Card from a seed and offers it to the card shell as one module row.
 * The row's self-play entry builds a short-lived host with a default profile block and passes it
 * to the general play routine, which takes its round count from that block.
 */
#include "tests/Card/highcard/highcard.h"

#include <string>

namespace highcard_tests {

// A small generator of its own, so the game's results depend on the seed only.
uint32_t Next(uint32_t& state) {
    // The low bits of such a generator repeat after few steps, so only the top 24 are returned.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

CardSelfPlaySummary PlaySelf(int32_t seed) {
    struct Table : CardGameHost {
        uint8_t* GetGameData() override { return block; }
        uint8_t block[HIGHCARD_GAME_DATA_SIZE] = {};
    } table;
    HighCardGameData().Write(table.block, sizeof table.block);
    return PlayHighCard(table, seed);
}

}  // namespace highcard_tests

CardSelfPlaySummary PlayHighCard(CardGameHost& host, int32_t seed) {
    CardSelfPlaySummary summary;
    HighCardGameData data;
    if (!data.Read(host.GetGameData(), HIGHCARD_GAME_DATA_SIZE)) {
        summary.error = "no profile block";
        return summary;
    }
    uint32_t random = static_cast<uint32_t>(seed);
    int won[HIGHCARD_SEATS] = {};
    for (int round = 0; round < data.m_nRounds; ++round) {
        int pack[52];
        for (int i = 0; i < 52; ++i) pack[i] = i;
        int best = -1, winner = 0;
        for (int seat = 0; seat < HIGHCARD_SEATS; ++seat) {
            const int pick =
                static_cast<int>(highcard_tests::Next(random) % static_cast<uint32_t>(52 - seat));
            const int card = pack[pick];
            // The last undrawn card fills the gap, so no card comes twice in a round: seat 0 picks
            // among 52, seat 1 among slots 0 to 50.
            pack[pick] = pack[51 - seat];
            summary.transcript = summary.transcript * 1099511628211ull + static_cast<uint64_t>(card + 1);
            // Only a higher rank takes over, so on a tie the earlier seat keeps the round: cards
            // 12 and 25 both rank 12.
            if (card % 13 > best) best = card % 13, winner = seat;
        }
        won[winner]++;
    }
    int champion = 0;
    for (int seat = 1; seat < HIGHCARD_SEATS; ++seat)
        if (won[seat] > won[champion]) champion = seat;
    LineRequest line;
    line.m_nSpeaker = champion;
    line.m_nSituation = 1091;
    host.SayLine(line, host.GetRoomScript(), host.GetPaceSetting(2));
    data.m_nGamesPlayed++;
    // The block is written first so that the save finds the new count in it.
    data.Write(host.GetGameData(), HIGHCARD_GAME_DATA_SIZE);
    host.SaveCurrentPlayer();
    summary.finished = true;
    return summary;
}

const CardGameModule kHighCardModule = {
    .nGame = HIGHCARD_GAME_NUMBER,
    .nRoomId = HIGHCARD_ROOM_ID,
    .pszNameKey = "SID_HIGHCARD_HIGHCARD",
    .nDataSize = HIGHCARD_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &HighCardGameData::InitGameDataBlock,
    .pfnInitStatistics = &HighCardGameData::InitStatisticsBlock,
    .bRoomLanded = false,
    .pfnSelfPlay = &highcard_tests::PlaySelf,
};
