/*
 * Picks a remark for the computer at north from the event and the state of the game. Each event
 * fills a situation line, a general line or both in a local request, which is then copied out. The
 * return value tells the caller whether either was filled.
 */
#include "Card/war/warai.h"

#include "kivlib/platform/random.h"

namespace war_ai_detail {

// A hand this large is worth a remark now and then.
constexpr int kBigHand = 35;

}  // namespace war_ai_detail

bool WarAI::ChooseLine(int event, LineRequest* out, bool repeatedWar, int winner, bool war,
                       bool close) const {
    WarStateHost& host = m_state.Host();
    // When north is human or `out` is null, the request is left untouched.
    if (!out || !host.IsPlayerAI(WAR_NORTH)) return false;
    LineRequest line;
    line.m_nSpeaker = WAR_NORTH;
    line.m_dGeneralChance = 0.5;
    line.m_dImportance = 1.0;
    switch (event) {
        case WAR_REMARK_GAMEOVER:
            // The tie is tested first, as it is neither side's win. Only a general line is set
            // here.
            line.m_nGeneralSituation = m_state.GetResult() == WAR_RESULT_TIE ? 1126
                                       : m_state.DidHumanWin()               ? 1167
                                                                             : 1091;
            break;
        case WAR_REMARK_WAR:
            // A first war gets 4150 without a draw; a repeated one gets either line with even
            // chances.
            line.m_nSituation = repeatedWar && RandomInt(2) != 0 ? 4149 : 4150;
            break;
        case WAR_REMARK_BATTLE:
            if (war) {
                line.m_nSituation = winner == WAR_NORTH ? 4148 : 4151;
                line.m_nGeneralSituation = winner == WAR_NORTH ? 1063 : 1046;
                // The general line is far less likely here than the 0.5 set above.
                line.m_dGeneralChance = 0.1;
            } else if (close) {
                using war_ai_detail::kBigHand;
                line.m_dImportance = 0.5;
                // One time in ten, and only from 36 cards upwards.
                if (RandomInt(10) == 0 && winner == WAR_NORTH &&
                    m_state.GetCardCount(WAR_NORTH, WAR_PILE_HAND) > kBigHand) {
                    line.m_nSituation = RandomInt(2) != 0 ? 1069 : 1151;
                    line.m_nGeneralSituation = 1069;
                }
                if (RandomInt(10) == 0 && winner == WAR_NORTH &&
                    m_state.GetCardCount(WAR_SOUTH, WAR_PILE_HAND) > kBigHand) {
                    line.m_nSituation = RandomInt(2) != 0 ? 1150 : 1070;
                    line.m_nGeneralSituation = 1070;
                }
                if (line.m_nSituation == -1) line.m_nGeneralSituation = winner == WAR_NORTH ? 1063 : 1046;
            }
            break;
        default:
            break;
    }
    *out = line;
    // -1 in both means nothing to say, as after a battle that was neither a war nor close. The
    // request has been overwritten even then.
    return line.m_nSituation != -1 || line.m_nGeneralSituation != -1;
}
