/*
 * Runs the rules of the game as a machine of phases kept in the state. Advance redraws the table
 * and does what the current phase asks for: start an animation, let a computer seat choose, play
 * the selected card or close the hand. Most steps set the next phase first and then call GoOn,
 * which redraws and cues the room script. Everything outside the rules, such as dialogs,
 * animations, rewards and saved data, goes through the hooks, and a computer's choice comes from
 * the AI.
 */
#include "Card/spaceflight/spaceflightgame.h"

#include "Card/spaceflight/spaceflightai.h"
#include "Card/spaceflight/spaceflightdeck.h"
#include "Card/spaceflight/spaceflightgamedata.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"

namespace space_flight_game_detail {

const CardTutorialTopic kTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_SPACE_FLIGHT_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_SPACE_FLIGHT_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_SPACE_FLIGHT_TUTORIAL_RULES", 600, -1},
};

constexpr int kSpeedLimit = 50;

}  // namespace space_flight_game_detail

void SpaceFlightGame::InitTutorialPanel() {
    m_hooks.SetTutorialContent("SID_SPACE_FLIGHT_SPACE_FLIGHT", space_flight_game_detail::kTutorialTopics);
}

void SpaceFlightGame::NewGame() {
    m_state.SetGameEndHandled(false);
    m_state.NewGame(m_hooks.CountSeatedPlayers());
    Advance();
}

// Takes one step. The deal, restart and hand-over phases return before the test for empty hands,
// since hands that are not dealt yet would otherwise be scored as a finished hand.
void SpaceFlightGame::Advance() {
    m_hooks.RefreshDisplay();
    switch (m_state.GetPhase()) {
        case PHASE_DEAL:
            m_hooks.StartDealAnimation();
            return;
        case PHASE_RESTART:
            m_state.SetPhase(PHASE_DEAL);
            GoOn();
            return;
        case PHASE_HAND_OVER:
            AdvanceHandOver();
            return;
        default:
            break;
    }
    if (m_state.IsTripComplete()) return;
    if (m_state.AreHandsEmpty()) {
        m_state.ComputeScoring();
        m_state.SetPhase(PHASE_HAND_OVER);
        m_hooks.CueRoomScript(0);
        return;
    }
    switch (m_state.GetPhase()) {
        case PHASE_DRAW_ONE:
            m_hooks.StartDrawAnimation(1);
            return;
        case PHASE_DRAW_TWO:
            m_hooks.StartDrawAnimation(2);
            return;
        case PHASE_CHOOSE:
            AdvanceChoose();
            return;
        case PHASE_PLAY:
            PlayCard();
            return;
        default:
            return;
    }
}

void SpaceFlightGame::AdvanceHandOver() {
    if (!m_state.IsGameOver()) {
        m_hooks.ShowStandings(false);
        m_state.SetPhase(PHASE_RESTART);
        m_state.NewHand();
        return;
    }
    // Rewards and statistics must count once per game, yet this phase can be entered twice. If a
    // win animation starts, the method returns with the phase unchanged; the next pass finds the
    // flag set, skips this block and goes on to the standings.
    if (!m_state.IsGameEndHandled()) {
        CheckRewardTriggers(SPACE_FLIGHT_REWARD_GAME_WON);
        UpdateStatistics();
        m_state.SetGameEndHandled(true);
        if (m_state.HasHumanWon()) {
            m_hooks.WaitForCue();
            if (m_hooks.PlayWinAnimation(m_state.FindFirstHuman())) return;
        }
    }
    m_hooks.ShowStandings(true);
    m_state.SetPhase(PHASE_RESTART);
    m_state.NewGame(m_hooks.CountSeatedPlayers());
    // Cleared again for the game just set up, so that its own end is counted too.
    m_state.SetGameEndHandled(false);
}

void SpaceFlightGame::AdvanceChoose() {
    // A seat left without a card (a Fire! call after the draw pile ran out) passes.
    if (m_state.CountCardsInHand(m_state.GetCurrentPlayer()) == 0) {
        EndTurn();
        return;
    }
    if (m_state.IsCurrentPlayerHuman()) return;
    // A computer seat takes two passes: the first selects a slot, so that the redraw can show the
    // choice, and the second finds it selected and plays it.
    if (m_state.GetSelectedSlot() >= 0) {
        m_state.SetPhase(PHASE_PLAY);
        GoOn();
        return;
    }
    SelectCard(m_ai.Think());
}

// The first choice of a slot selects it, the second plays it. Choosing slot 2 and then slot 4 only
// moves the selection; choosing 4 again starts play. Calls outside the choosing phase do nothing.
void SpaceFlightGame::SelectCard(int slot) {
    if (m_state.GetPhase() != PHASE_CHOOSE) return;
    if (slot == m_state.GetSelectedSlot())
        m_state.SetPhase(PHASE_PLAY);
    else
        m_state.SetSelectedSlot(slot);
    GoOn();
}

bool SpaceFlightGame::PlaySelectedCard() {
    if (m_state.GetPhase() != PHASE_CHOOSE || !m_state.IsCurrentPlayerHuman() ||
        m_state.GetSelectedSlot() < 0)
        return false;
    SelectCard(m_state.GetSelectedSlot());
    return true;
}

void SpaceFlightGame::PlayCard() {
    const CardCode card = m_state.GetSelectedCard();
    const int team = m_state.GetCurrentTeam();
    switch (GetSuit(card)) {
        case DISTANCE_CARD:
            PlayDistanceCard(team, card);
            return;
        case HAZARD_CARD:
            PlayHazardCard(team, card);
            return;
        case REMEDY_CARD:
            // A remedy that cures nothing can only be discarded, and a human may take the card
            // back instead.
            if (m_state.IsRemedyNeeded(team, card)) {
                m_state.PlayBattleCard(team, card);
                EndTurn();
            } else if (Ask(m_state.IsCurrentPlayerHuman(), "SID_SPACE_FLIGHT_DISCARD_REMEDY_QUERY",
                           "SID_SPACE_FLIGHT_DISCARD_REMEDY_QUERY_TITLE", true)) {
                Discard(card);
            } else {
                BackToChoosing();
            }
            return;
        case SAFETY_CARD:
            m_state.PlaySafety(team, card);
            // Must come before EndTurn, as the check looks at the team whose turn it is.
            CheckRewardTriggers(SPACE_FLIGHT_REWARD_SAFETY);
            EndTurn();
            return;
        default:
            // Nothing selected (a restored empty slot): the turn passes.
            if (card == EMPTY_CARD) EndTurn();
            return;
    }
}

void SpaceFlightGame::PlayDistanceCard(int team, CardCode card) {
    const bool human = m_state.IsCurrentPlayerHuman();
    const int value = SpaceFlightState::GetDistanceValue(card);
    if (!m_state.AreEnginesOnline(team)) {
        if (Ask(human, "SID_SPACE_FLIGHT_REQUIRES_ENGINES_ONLINE", "SID_SPACE_FLIGHT_CANNOT_PLAY_CARD", true))
            Discard(card);
        else
            BackToChoosing();
        return;
    }
    // The trip must end exactly on its length. At 950 of 1000 light years a 50 is accepted, while
    // a 75 would make 1025 and is discarded; the message has only an OK button, so the player
    // cannot keep the card.
    if (m_state.GetLightYears(team) + value > SPACE_FLIGHT_TRIP) {
        Ask(human, "SID_SPACE_FLIGHT_REQUIRES_LESS_THAN_1000_LY", "SID_SPACE_FLIGHT_CANNOT_PLAY_CARD", false);
        Discard(card);
        return;
    }
    // With the warp drive down, 25 and 50 still pass; 75 and above are refused.
    if (m_state.IsBlocked(team, HAZARD_WARP_DRIVE_DOWN) && value > space_flight_game_detail::kSpeedLimit) {
        if (Ask(human, "SID_SPACE_FLIGHT_REQUIRES_WARP_DRIVE_ONLINE", "SID_SPACE_FLIGHT_CANNOT_PLAY_CARD",
                true))
            Discard(card);
        else
            BackToChoosing();
        return;
    }
    m_state.PlayDistance(team, card);
    // Reaching the full distance ends the hand at once: it is scored and no further turn begins.
    if (m_state.GetLightYears(team) == SPACE_FLIGHT_TRIP) {
        m_state.ComputeScoring();
        m_state.SetPhase(PHASE_HAND_OVER);
        m_hooks.CueRoomScript(0);
        return;
    }
    EndTurn();
}

void SpaceFlightGame::PlayHazardCard(int team, CardCode card) {
    const int other = (team + 1) % SPACE_FLIGHT_NUM_TEAMS;
    if (m_state.IsProtected(other, GetRank(card))) {
        Ask(m_state.IsCurrentPlayerHuman(), "SID_SPACE_FLIGHT_HAZARD_DISCARD_QUERY",
            "SID_SPACE_FLIGHT_HAZARD_DISCARD_QUERY_TITLE", false);
        Discard(card);
        return;
    }
    m_state.PlayBattleCard(other, card);
    CheckFire(other, card);
}

// Gives the team just hit the chance to answer the hazard with the matching safety from a hand.
// Without a holder, or if the holder declines, the hazard stands and the turn passes as usual.
void SpaceFlightGame::CheckFire(int team, CardCode hazard) {
    const int holder = m_state.FindSafetyHolderForHazard(team, hazard);
    if (holder < 0) {
        EndTurn();
        return;
    }
    // The holder decides; a computer holder always calls.
    const bool human = !m_hooks.IsDemoRunning() && m_hooks.IsPlayerHuman(holder);
    if (!Ask(human, "SID_SPACE_FLIGHT_FIRE_QUERY", "SID_SPACE_FLIGHT_FIRE_QUERY_TITLE", true)) {
        EndTurn();
        return;
    }
    m_state.RestoreStatus(team);
    m_state.SetPhase(PHASE_DRAW_TWO);
    m_state.NextTurn();
    // Follows NextTurn on purpose: the call takes the turn out of order, and NextTurn afterwards
    // would move it on from the holder. The reward check below also relies on the holder's team
    // being the current one.
    m_state.SetCurrentPlayer(holder);
    const int safety = SpaceFlightState::GetSafetyRankForHazard(GetRank(hazard));
    m_state.PlayFire(team, MakeCard(safety, SAFETY_CARD));
    CheckRewardTriggers(SPACE_FLIGHT_REWARD_FIRE);
    GoOn();
}

void SpaceFlightGame::Discard(CardCode card) {
    m_state.DiscardCard(card);
    // Counts discards since the deal; DealAtOnce sets it back to 0.
    m_nDiscarded++;
    EndTurn();
}

void SpaceFlightGame::EndTurn() {
    m_state.SetPhase(PHASE_DRAW_ONE);
    m_state.NextTurn();
    GoOn();
}

void SpaceFlightGame::BackToChoosing() {
    m_state.SetPhase(PHASE_CHOOSE);
    GoOn();
}

void SpaceFlightGame::GoOn() {
    m_hooks.RefreshDisplay();
    m_hooks.CueRoomScript(0);
}

// Returns whether to go ahead. Computer seats always do, without a dialog; a plain OK message
// always does once closed; a yes or no question needs a yes.
bool SpaceFlightGame::Ask(bool human, const char* textKey, const char* captionKey, bool yesNo) {
    if (!human) return true;
    const int answer = m_hooks.ShowMessageBox(GetString(textKey), GetString(captionKey),
                                              yesNo ? plat::MB_YESNO : plat::MB_OK);
    return !yesNo || answer == plat::IDYES;
}

// Adds one game to the saved counts of the first human: played always, then tied or won if either
// applies, so a loss shows only in the games played. If the stored block is absent or cannot be
// read, nothing is written.
void SpaceFlightGame::UpdateStatistics() {
    const int human = m_state.FindFirstHuman();
    if (human < 0 || m_hooks.IsDemoRunning() || m_hooks.IsSaveBlocked() || m_hooks.IsTutorialRunning())
        return;
    uint8_t* block = m_hooks.GetGameData();
    SpaceFlightGameData data;
    if (!block || !data.Read(block, SPACE_FLIGHT_GAME_DATA_SIZE)) return;
    data.m_nGamesPlayed = AddStoredCount(data.m_nGamesPlayed);
    if (m_state.IsTie())
        data.m_nGamesTied = AddStoredCount(data.m_nGamesTied);
    else if (m_state.GetWinningTeam() == m_state.GetPlayerTeam(human))
        data.m_nGamesWon = AddStoredCount(data.m_nGamesWon);
    data.Write(block, SPACE_FLIGHT_GAME_DATA_SIZE);
    m_hooks.SaveCurrentPlayer();
}

void SpaceFlightGame::CheckRewardTriggers(int trigger) {
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked()) return;
    bool granted = false;
    switch (trigger) {
        case SPACE_FLIGHT_REWARD_GAME_WON:
            granted = m_state.HasHumanWon();
            break;
        case SPACE_FLIGHT_REWARD_SAFETY:
        case SPACE_FLIGHT_REWARD_FIRE:
            // The whole team counts: a safety played by a computer partner also rewards the first
            // human, provided the team has a human.
            granted = m_state.TeamHasHuman(m_state.GetCurrentTeam());
            break;
        case SPACE_FLIGHT_REWARD_ALL_SAFETIES:
        case SPACE_FLIGHT_REWARD_NEXUS:
        case SPACE_FLIGHT_REWARD_IMPULSE:
        case SPACE_FLIGHT_REWARD_KM:
            granted = true;
            break;
        default:
            break;
    }
    const int human = m_state.FindFirstHuman();
    if (granted && human >= 0) m_hooks.AwardReward(human, trigger);
}

// Deals a whole hand without animation, one card at a time round the table, starting with the seat
// after the dealer. What is left becomes the draw pile.
void SpaceFlightGame::DealAtOnce() {
    m_nDiscarded = 0;
    SpaceFlightDeck deck;
    deck.Build();
    deck.Shuffle(true);
    const int players = m_state.GetNumPlayers();
    int seat = m_state.GetNextPlayer(m_state.GetDealer());
    for (int i = 0; i < SPACE_FLIGHT_DEAL_SIZE * players; i++) {
        m_state.DealToHand(seat, deck.DealCard());
        seat = m_state.GetNextPlayer(seat);
    }
    while (!deck.IsEmpty()) m_state.DealToDrawPile(deck.DealCard());
    m_state.SetPhase(PHASE_DRAW_ONE);
}

// Draws without animation and opens the choosing phase; count is 1 on a normal turn and 2 after a
// Fire! call.
void SpaceFlightGame::DrawAtOnce(int count) {
    for (int i = 0; i < count; i++) m_state.DrawCard();
    m_state.SetPhase(PHASE_CHOOSE);
}
