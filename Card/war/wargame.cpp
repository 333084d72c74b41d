/*
 * Drives a game of War one step per call of Advance: a step redraws the table, takes a snapshot,
 * then pauses, plays a card or runs game-over stages. A step with more to follow leaves a cue or
 * an animation behind it, while a human turn leaves neither, so the flow rests until
 * PlayHumanCard. Progress between calls lives in flags of the live record, not in this object.
 */
#include "Card/war/wargame.h"

#include <algorithm>
#include <string>

#include "Card/carddebugdeal.h"
#include "Card/war/warai.h"
#include "Card/war/wargamedata.h"
#include "kivlib/platform/debuglog.h"

namespace war_game_detail {

const CardTutorialTopic kTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_WAR_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_WAR_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_WAR_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_WAR_TUTORIAL_OPTIONS", 600, -1},
};

constexpr const char* kPresetKeys[WAR_NUM_PLAYERS] = {"WarSouthHand", "WarNorthHand"};

// The longest wait before the computer seat turns up its card.
constexpr int kComputerWaitLimit = 15;

}  // namespace war_game_detail

void WarGame::InitTutorialPanel() {
    m_hooks.SetTutorialContent("SID_WAR_WAR", war_game_detail::kTutorialTopics);
}

void WarGame::NewGame() {
    m_state.NewGame();
    LoadPresetDeal();
    Advance();
}

void WarGame::RestartGame() {
    m_hooks.ResetDisplay();
    NewGame();
}

void WarGame::Advance() {
    m_hooks.RefreshDisplay();
    m_state.TakeSnapshot();
    if (m_state.IsGameOver()) {
        AdvanceGameOver();
        return;
    }
    const int seat = m_state.GetCurrentPlayer();
    // A human seat waits for its click or the space bar.
    if (m_hooks.IsPlayerHuman(seat)) return;
    WarRecord& live = m_state.Live();
    // The computer's turn takes two calls: the first sets the flag and cues the room script, the
    // second clears it and plays. The wait is capped, so a pause setting of 40 gives 15 and one of
    // 10 stays 10.
    if (!live.m_bComputerWaited) {
        live.m_bComputerWaited = 1;
        m_hooks.CueRoomScript(
            std::min(m_hooks.GetPaceSetting(WAR_PACE_PAUSE), war_game_detail::kComputerWaitLimit));
        return;
    }
    live.m_bComputerWaited = 0;
    const WarPlay play = m_state.PlayCard();
    // PlayCard has settled the result before the animation begins, so the game is counted here, on
    // the play that ended it; the game-over stages do no counting.
    if (m_state.IsGameOver()) UpdateStatistics();
    m_hooks.StartPlayCardAnimation(play);
}

void WarGame::PlayHumanCard() {
    if (m_state.IsGameOver()) return;
    const WarPlay play = m_state.PlayCard();
    if (m_state.IsGameOver()) UpdateStatistics();
    m_hooks.StartPlayCardAnimation(play);
}

void WarGame::AdvanceGameOver() {
    WarRecord& live = m_state.Live();
    // A flag is raised before its stage runs, so the next call moves on: remark and reward,
    // celebration, then message and new deal.
    if (!live.m_bGameOverTalked) {
        live.m_bGameOverTalked = 1;
        m_hooks.RefreshDisplay();
        LineRequest line;
        bool said = false;
        if (m_ai.ChooseLine(WAR_REMARK_GAMEOVER, &line, false, -1, false, false)) {
            m_hooks.WaitForCue();
            said = m_hooks.SayLine(line, m_hooks.GetRoomScript(), m_hooks.GetPaceSetting(WAR_PACE_PAUSE));
        }
        // With no line spoken, the script has to be cued by hand or the flow would stop at this
        // stage.
        if (!said) m_hooks.CueRoomScript(0);
        CheckRewardTriggers(WAR_REWARDS_GAMEOVER, -1);
        return;
    }
    if (!live.m_bGameOverShown) {
        live.m_bGameOverShown = 1;
        if (m_state.DidHumanWin()) {
            m_hooks.WaitForCue();
            // A celebration that starts ends this step; otherwise the message follows in the same
            // call.
            if (m_hooks.PlayWinAnimation(m_state.GetWinner())) return;
        }
    }
    live.m_bGameOverTalked = live.m_bGameOverShown = 0;
    m_hooks.ShowGameOver();
    m_state.NewGame();
    LoadPresetDeal();
    m_hooks.CueRoomScript(0);
}

void WarGame::UpdateStatistics() {
    const int result = m_state.GetResult();
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++) {
        if (!m_hooks.IsPlayerHuman(seat)) continue;
        uint8_t* block = m_hooks.GetSeatGameData(seat);
        WarGameData data;
        // A seat whose block is absent or unreadable is skipped before anything is written back.
        // For the rest, a loss adds to games played alone, a tie or a win to one more counter.
        if (!block || !data.Read(block, WAR_GAME_DATA_SIZE)) continue;
        data.m_nGamesPlayed = AddStoredCount(data.m_nGamesPlayed);
        if (result == WAR_RESULT_TIE) data.m_nGamesTied = AddStoredCount(data.m_nGamesTied);
        if ((seat == WAR_SOUTH && result == WAR_RESULT_SOUTH) ||
            (seat == WAR_NORTH && result == WAR_RESULT_NORTH))
            data.m_nGamesWon = AddStoredCount(data.m_nGamesWon);
        data.Write(block, WAR_GAME_DATA_SIZE);
        m_hooks.SaveSeatPlayer(seat);
    }
}

void WarGame::CheckRewardTriggers(int event, int battleWinner) {
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked()) return;
    WarRecord& live = m_state.Live();
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++) {
        if (m_hooks.IsPlayerAI(seat)) continue;
        if (event == WAR_REWARDS_GAMEOVER) {
            if (seat == m_state.GetWinner()) m_hooks.AwardReward(seat, 281);
            continue;
        }
        if (event != WAR_REWARDS_BATTLE || seat != battleWinner) continue;
        if (live.m_nMargin == 1)
            m_hooks.AwardReward(seat, 282);
        else if (live.m_nMargin > 8)
            m_hooks.AwardReward(seat, 283);
        // One tie earns nothing here, two give 282 + 2 = 284, and four or more stop at 286.
        const int ties = std::min(live.m_nTies, 4);
        if (ties > 1) m_hooks.AwardReward(seat, 282 + ties);
        if (live.m_bAceCaptured) m_hooks.AwardReward(seat, 287);
    }
    // Zeroed after both seats have been looked at, so one battle's counts cannot earn twice.
    live.m_nMargin = live.m_nTies = 0;
    live.m_bAceCaptured = 0;
}

void WarGame::LoadPresetDeal() {
    const CardDebugDeal deal("War");
    CardSet named;
    if (deal.HasSettings())
        for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++)
            ReadPresetHand(seat, war_game_detail::kPresetKeys[seat], &named);
    CardDebugDeal::LogTitle();
    for (int seat = 0; seat < WAR_NUM_PLAYERS; seat++)
        deal.LogCards(war_game_detail::kPresetKeys[seat], m_state.Live().m_aSeats[seat].m_aHand,
                      WAR_HAND_AT_DEAL);
}

void WarGame::ReadPresetHand(int seat, const char* key, CardSet* named) {
    const std::string text = CardDebugDeal("War").ReadText(key);
    if (text.empty()) return;
    CardCode cards[WAR_HAND_AT_DEAL] = {};
    CardDebugDeal::ReadCards(text, cards, WAR_HAND_AT_DEAL, named);
    WarRecord& live = m_state.Live();
    for (int i = 0; i < WAR_HAND_AT_DEAL; i++) {
        const CardCode card = cards[i];
        if (card == EMPTY_CARD) break;
        CardCode* target = &live.m_aSeats[seat].m_aHand[i];
        // The named card leaves its place for the card that was here, so the deck stays whole.
        for (WarSeatRecord& other : live.m_aSeats)
            for (CardCode& slot : other.m_aHand)
                if (slot == card && &slot != target) {
                    // Example: slot 0 holds A and the named card B lies in slot 7 of the other
                    // hand; B goes to slot 0 and A to slot 7. A card already in place stays there,
                    // and one found in neither hand changes nothing.
                    slot = *target;
                    *target = card;
                }
    }
}
