/*
 * Runs a table as a chain of room script states, with MemoryState holding the rules and MemoryGame
 * turning its answers into cards, sounds, plaques and scripts. RunState does the work of one state
 * and sets the next. A click passes through OnCardClicked to OnCardTurned, which hands pairs on to
 * the match and no-match scripts; the winner check ends the game, starts a round or frees the
 * table for another turn. Cards and plaques are built from the rules state, so that state has to
 * be set first.
 */
#include "Card/memorymatch/memorygame.h"

#include <cstdio>

#include "Card/memorymatch/memoryindicator.h"
#include "Card/memorymatch/memorymatchpictures.h"
#include "Card/memorymatch/memoryplayer.h"
#include "Card/memorymatch/memoryroom.h"
#include "Card/memorymatch/memoryscripts.h"
#include "Card/memorymatch/memorystandingsdialog.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "shell/character/character.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace memorygame {

// clang-format off
const CardTutorialTopic kTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_MEMORY_TUTORIAL_SUMMARY", 600, -1, 0, 0, 0, 0},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_MEMORY_TUTORIAL_HOWTOPLAY", 600, -1, 0, 0, 0, 0},
    {"SID_TUTORIAL_RULES", "SID_MEMORY_TUTORIAL_RULES", 600, -1, 0, 0, 0, 0},
    {"SID_TUTORIAL_OPTIONS", "SID_MEMORY_TUTORIAL_OPTIONS", 600, -1, 0, 0, 0, 0},
};
// clang-format on

}  // namespace memorygame

MemoryGame::MemoryGame(MemoryRoom& room, MemoryRoomHooks& hooks) : m_room(room), m_hooks(hooks) {}

MemoryGame::~MemoryGame() {
    // The cards' scripts reach the game: the cards go first.
    m_deck.DiscardCards();
}

// Reads the profile block afresh on each call; without a block the member defaults stand, such as
// a 4 x 4 grid and medium difficulty.
MemoryGameData MemoryGame::GetSettings() const {
    MemoryGameData data;
    if (const uint8_t* block = m_hooks.GetGameData()) data.Read(block, MEMORY_GAME_DATA_SIZE);
    return data;
}

bool MemoryGame::StoreSettings(const MemoryGameData& data) {
    uint8_t* block = m_hooks.GetGameData();
    return block && data.Write(block, MEMORY_GAME_DATA_SIZE);
}

int MemoryGame::GetPlayerCount() const {
    Shell* shell = GetShell();
    return shell && shell->CountOccupiedPlayers() >= 2 ? 2 : 1;
}

MemoryOptions MemoryGame::GetOptions() const {
    const MemoryGameData data = GetSettings();
    MemoryOptions options;
    options.players = GetPlayerCount();
    options.grid = data.m_nGridSize;
    options.difficulty = data.m_nDeckDifficulty;
    options.peek = data.m_bPeek != 0;
    options.pairsToWin = data.m_nPairsToWin;
    return options;
}

MemoryPlayer* MemoryGame::GetPlayer(int seat) const {
    return seat == 0 || seat == 1 ? m_apPlayers[seat].get() : nullptr;
}

// Rebuilds the deck from the rules state, so m_state must already hold the new deal. The old cards
// are deleted first, and pointers to them die here. Faces follow the difficulty in the state's
// options, backs the colour now in the profile.
void MemoryGame::MakeCards() {
    m_deck.DiscardCards();
    DebugLog("WildCard: %d\n", m_state.HasWildPair() ? 1 : 0);
    const MemoryGameData data = GetSettings();
    const int faceView = MEMORY_FACE_VIEWS[m_state.GetOptions().difficulty];
    const int backView = MEMORY_BACK_VIEWS[data.m_nDeckColor];
    // Each card goes to the front of the deck: the last made is deck card 0.
    for (int i = m_state.GetCardCount() - 1; i >= 0; --i)
        m_deck.MakeCard(*this, i, m_state.GetRank(i), m_state.GetFaceCel(i), faceView, backView);
    // Dealing starts at the back of the deck: with 16 cards, at deck card 15.
    m_deck.SetDealIndex(m_deck.Size() - 1);
}

// Positions run row by row: in a grid of four columns, position 6 is column 2 of row 1, so the
// card lies two spacings right and one down from the grid's corner.
void MemoryGame::PlaceCard(MemoryCard& card) {
    const MemoryGrid& grid = GetMemoryGrid(m_state.GetOptions().grid);
    const int position = m_state.GetPosition(card.GetIndex());
    card.SetPosition(grid.left + MEMORY_CARD_SPACING * (position % grid.columns),
                     grid.top + MEMORY_CARD_SPACING * (position / grid.columns));
}

void MemoryGame::NewGame() {
    m_bPeekShown = false;
    m_state.NewGame(GetOptions(), m_draws);
    MakeCards();
    SetUpPlayers();
    m_hooks.ClearRestartFlag();
    m_room.EnableSaveMenu(false);
    m_hooks.SetTutorialContent("SID_MEMORY_MEMORYMATCH", memorygame::kTutorialTopics);
}

void MemoryGame::Restart() {
    m_state.Restart();
    m_bPeekShown = false;
    NewGame();
}

void MemoryGame::NewRound() {
    m_bPeekShown = false;
    m_state.NewRound(m_draws);
    MakeCards();
}

void MemoryGame::Deal() {
    m_deck.MakeAllSelectable();
    m_deck.SetDealIndex(m_deck.Size() - 1);
    const MemoryGrid& grid = GetMemoryGrid(m_state.GetOptions().grid);
    // The loop only counts out one card per grid cell; where a card lands comes from its own
    // position in the state, through PlaceCard, not from r and c.
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.columns; ++c) {
            auto* card = static_cast<MemoryCard*>(m_deck.DealCard());
            if (!card) {
                Assert("crd", "memorygame", __LINE__);
                continue;
            }
            PlaceCard(*card);
            card->TurnFaceDown();
            DebugLog("%d  ", card->GetRank());
        }
        DebugLog("\n");
    }
}

// Turning a face-up card down, as while a peek is shown, is no turn: the rules state is not told.
// Turning one up goes on to OnCardTurned, which may still take it back.
void MemoryGame::OnCardClicked(MemoryCard& card) {
    if (card.IsFaceUp()) {
        card.TurnFaceDown();
    } else {
        if (m_hooks.AreAnimationsOn())
            card.SetScript(new BackToFrontScript(card, m_hooks.GetPaceSetting(0)));
        else
            card.TurnFaceUp();
        // Blocked before the turn is counted, so the same card can't be clicked again as the
        // turn's second one; a refused turn makes it selectable again.
        card.SetSelectable(false);
        OnCardTurned(card);
    }
    m_hooks.PlaySound(MEMORY_SOUND_CARD_CLICK, 1);
}

// Passes the card to the rules state and acts out the result. The state decides on pairs, wild
// cards and rewards; a match or no-match script is then set on the room script, and without a room
// script that step is left out.
void MemoryGame::OnCardTurned(MemoryCard& card) {
    // Must be read before TurnCard changes the turn: it tells whether two cards were already up
    // when this one came.
    const bool turnFull = m_state.GetTurned(0) >= 0 && m_state.GetTurned(1) >= 0;
    const MemoryTurnResult result = m_state.TurnCard(card.GetIndex());
    if (result.startClock) m_room.GetClock().Start();
    if (result.wildSound) m_hooks.PlaySound(MEMORY_SOUND_WILD, 1);
    kivScript* roomScript = m_room.GetScript();
    switch (result.kind) {
        case MemoryTurnKind::Refused:
            if (turnFull) Assert("0", "memorygame", __LINE__);
            // Undoes what OnCardClicked did. The turning animation is dropped before the card is
            // put face down, or it would go on to show the face.
            card.SetScript(nullptr);
            card.TurnFaceDown();
            card.MakeSelectable();
            return;
        case MemoryTurnKind::First:
            m_room.EnableSaveMenu(false);
            return;
        case MemoryTurnKind::LoneWild:
            m_room.EnableSaveMenu(false);
            if (roomScript) roomScript->SetScript(new MatchScript(*this, roomScript));
            return;
        case MemoryTurnKind::Match:
            if (MemoryCard* third = GetCard(result.third)) {
                third->SetSelectable(false);
                if (m_hooks.AreAnimationsOn())
                    third->SetScript(new WildCardBackToFrontScript(*third, m_hooks.GetPaceSetting(0)));
                else
                    third->TurnFaceUp();
            }
            for (int reward : result.rewards)
                if (reward >= 0) GrantReward(0, reward);
            if (result.triplet && m_pIndicator) m_pIndicator->AddMarker(true);
            if (roomScript) roomScript->SetScript(new MatchScript(*this, roomScript));
            return;
        case MemoryTurnKind::NoMatch:
            if (roomScript) roomScript->SetScript(new NoMatchScript(*this, roomScript));
            return;
    }
}

void MemoryGame::ShowAllCards(bool faceUp) {
    for (int i = 0; i < m_state.GetCardCount(); ++i) {
        MemoryCard* card = GetCard(i);
        if (!card) {
            Assert("crd", "memorygame", __LINE__);
            continue;
        }
        if (!m_state.IsOnTable(i)) continue;
        if (faceUp)
            card->TurnFaceUp();
        else
            card->TurnFaceDown();
    }
}

void MemoryGame::TogglePeek() {
    ShowAllCards(!m_bPeekShown);
    m_bPeekShown = !m_bPeekShown;
}

// Brings seats, plaques and markers in line with the shell and the rules state, whose player count
// must be set before. An empty seat loses its MemoryPlayer after its figure is hidden; a seat
// still taken keeps the one it has.
void MemoryGame::SetUpPlayers() {
    Shell* shell = GetShell();
    for (int seat = 0; seat < 2; ++seat) {
        Player* player = shell ? shell->GetPlayer(seat) : nullptr;
        if (!player || player->IsEmpty()) {
            if (m_apPlayers[seat]) m_apPlayers[seat]->HideCharacter();
            m_apPlayers[seat].reset();
            continue;
        }
        if (!m_apPlayers[seat]) m_apPlayers[seat] = std::make_unique<MemoryPlayer>();
        m_apPlayers[seat]->SetSeat(static_cast<int16_t>(seat));
    }
    // The markers are made anew for a solo game, at the figure's place or, without a figure, at
    // seat 0's fixed spot. With two players the pointer stays null.
    m_pIndicator.reset();
    Character* character = shell ? shell->GetPlayerCharacter(0) : nullptr;
    if (m_state.IsSolo()) {
        m_pIndicator =
            std::make_unique<MemoryIndicator>(character ? character->GetX() : MemoryPlayer::kSeatX[0],
                                              character ? character->GetY() : MemoryPlayer::kSeatY);
        m_pIndicator->Reset();
        m_pIndicator->HideAll();
        if (m_apPlayers[0]) m_apPlayers[0]->ShowMatchesOfTotal(m_state.GetMatches(0), m_state.GetMisses());
    } else {
        for (int seat = 0; seat < 2; ++seat)
            if (m_apPlayers[seat]) m_apPlayers[seat]->ShowMatches(m_state.GetMatches(seat));
    }
    for (int seat = 0; seat < m_state.GetPlayerCount(); ++seat)
        if (m_apPlayers[seat]) m_apPlayers[seat]->ShowCharacter();
}

void MemoryGame::ShowCurrentPlaque() {
    MemoryPlayer* player = GetCurrentPlayer();
    if (!player) return;
    if (m_state.IsSolo())
        player->ShowMatchesOfTotal(m_state.GetMatches(0), m_state.GetMisses());
    else
        player->ShowMatches(m_state.GetMatches(m_state.GetCurrentPlayer()));
}

void MemoryGame::RemoveTurnedCards() {
    m_state.FinishMatch();
}

void MemoryGame::GrantReward(int seat, int reward) {
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked()) return;
    m_hooks.AwardReward(seat, reward);
}

void MemoryGame::GrantWinReward() {
    int seat = 0;
    int reward = 0;
    if (m_state.GetWinReward(&seat, &reward)) GrantReward(seat, reward);
}

// A solo game records a score, a two-player game a win or not for each seat. Only strictly more
// matches count as a win: at 20 to 20 both seats would be passed false.
void MemoryGame::EndGame() {
    if (m_state.IsSolo()) {
        if (m_apPlayers[0]) m_apPlayers[0]->RecordSoloScore(m_state.GetScore());
    } else {
        m_hooks.PlaySound(MEMORY_SOUND_GAME_OVER, 1);
        const int matches0 = m_state.GetMatches(0);
        const int matches1 = m_state.GetMatches(1);
        if (m_apPlayers[0]) m_apPlayers[0]->RecordTwoPlayerResult(matches0 > matches1);
        if (m_apPlayers[1]) {
            DebugLog(matches1 > matches0 ? "player 1 won--------------------------------\n"
                                         : "player 1 lost--------------------------------\n");
            m_apPlayers[1]->RecordTwoPlayerResult(matches1 > matches0);
        }
    }
    ShowStandings();
}

void MemoryGame::ShowStandings() {
    if (!m_pStandingsDialog) m_pStandingsDialog = std::make_unique<MemoryStandingsDialog>(*this);
    m_pStandingsDialog->SetPicture(m_state.IsSolo() ? MEMORY_SOLO_STANDINGS_VIEW : MEMORY_DUO_STANDINGS_VIEW,
                                   0);
    m_pStandingsDialog->Init();
    m_pStandingsDialog->Center(0, 0);
    m_pStandingsDialog->ShowContents();
}

// Turning a card to the side it already shows makes it take up the new back. Hidden cards get the
// new back too but aren't turned, since turning is what brings a card onto the table in Deal.
void MemoryGame::ShowDeckColor() {
    const int backView = MEMORY_BACK_VIEWS[GetSettings().m_nDeckColor];
    for (int i = 0; i < m_deck.Size(); ++i) {
        MemoryCard* card = GetCard(i);
        if (!card) continue;
        card->SetBackView(backView);
        if (card->IsHidden()) continue;
        if (card->IsFaceUp())
            card->TurnFaceUp();
        else
            card->TurnFaceDown();
    }
}

void MemoryGame::SetNext(int state, int ticks) {
    m_room.SetScriptState(state, ticks);
}

void MemoryGame::StartChild(kivScript* script, int state) {
    m_room.StartChildScript(script, state, 0);
}

// Does one state's work and, through SetNext or StartChild, sets what comes next. A solo game
// opens with states 0, 1, 2, 3, 4, 8, 9; a two-player game with peek goes through 5 and 6 before
// 8, but a blackout round leaves out 6.
void MemoryGame::RunState(int state) {
    MemoryPlayerStart& banner = m_room.GetStarterBanner();
    MemoryTimer& clock = m_room.GetClock();
    switch (state) {
        case MEMORY_STATE_NEW_GAME:
            NewGame();
            // Card clicks count only while the game isn't busy; READY lifts this once the cards
            // are dealt and any peek is over.
            m_state.SetBusy(true);
            SetNext(MEMORY_STATE_READY_SOUND, 10);
            if (!m_bGettingStartedShown) {
                m_bGettingStartedShown = true;
                m_room.ShowGettingStarted(false, true);
            }
            break;
        case MEMORY_STATE_READY_SOUND:
            m_hooks.PlaySound(MEMORY_SOUND_READY, 1);
            SetNext(MEMORY_STATE_CLOCK_RESET, 60);
            break;
        case MEMORY_STATE_CLOCK_RESET:
            clock.Stop();
            clock.SetTicks(0);
            SetNext(MEMORY_STATE_DEAL, 0);
            break;
        case MEMORY_STATE_DEAL:
            Deal();
            SetNext(MEMORY_STATE_OPENING, 30);
            break;
        case MEMORY_STATE_OPENING:
            // Solo games have neither banner nor peek here. Without peek the starting player's
            // banner stays up for 180 ticks, until READY hides it.
            if (m_state.IsSolo()) {
                SetNext(MEMORY_STATE_READY, 0);
            } else if (!m_state.GetOptions().peek) {
                banner.Show(m_state.GetCurrentPlayer(), true, 0);
                SetNext(MEMORY_STATE_READY, 180);
            } else if (m_state.IsBlackoutRound()) {
                SetNext(MEMORY_STATE_PEEK, 0);
            } else {
                StartChild(new PeekScreenScript(*this, m_room.GetScript()), MEMORY_STATE_PEEK);
            }
            break;
        case MEMORY_STATE_PEEK:
            banner.Hide();
            if (m_state.IsBlackoutRound()) {
                DebugLog("BLACKOUT!!!!\n");
                StartChild(new BlackOutScript(*this, m_room.GetScript()), MEMORY_STATE_READY);
            } else {
                ShowAllCards(true);
                SetNext(MEMORY_STATE_PEEK_OVER, m_state.GetPeekTicks());
            }
            break;
        case MEMORY_STATE_PEEK_OVER:
            // If the state still waits for the first card, the clock stays still here and
            // OnCardTurned starts it when a turn reports startClock.
            if (!m_state.IsWaitingForFirstCard()) clock.Start();
            ShowAllCards(false);
            m_hooks.PlaySound(MEMORY_SOUND_PEEK_OVER, 1);
            SetNext(MEMORY_STATE_READY, 0);
            break;
        case MEMORY_STATE_SWITCH_PLAYER:
            m_state.SwitchPlayer();
            SetNext(MEMORY_STATE_READY, 0);
            break;
        case MEMORY_STATE_READY:
            if (!m_state.IsSolo()) banner.Hide();
            m_state.SetBusy(false);
            m_room.EnableSaveMenu(true);
            SetNext(MEMORY_STATE_TURN, 0);
            break;
        case MEMORY_STATE_TURN:
            // The player turns cards; the match and no-match scripts go on from here.
            break;
        case MEMORY_STATE_CHECK_WINNER:
            DebugLog("checking for winner\n");
            m_room.EnableSaveMenu(false);
            // The win is checked before the end of the round: when both hold at once, the game has
            // to end instead of dealing new cards.
            if (m_state.IsGameWon()) {
                ClearPeekShown();
                DebugLog("WE HAVE A WINNER\n");
                GrantWinReward();
                SetNext(MEMORY_STATE_END_GAME, 0);
            } else if (m_state.IsRoundOver()) {
                clock.Stop();
                NewRound();
                SetNext(MEMORY_STATE_READY_SOUND, 0);
            } else {
                SetNext(MEMORY_STATE_READY, 0);
            }
            break;
        case MEMORY_STATE_END_GAME:
            // The next state is set before EndGame opens the standings, so that a cue from the
            // dialog finds it in place.
            clock.Stop();
            m_state.SetBusy(true);
            // The standings' OK button cues the script.
            SetNext(MEMORY_STATE_STANDINGS_CLOSED, -1);
            EndGame();
            break;
        case MEMORY_STATE_STANDINGS_CLOSED:
            DebugLog("winning animation\n");
            SetNext(MEMORY_STATE_NEXT_GAME, 0);
            break;
        case MEMORY_STATE_NEXT_GAME:
            SetNext(MEMORY_STATE_NEW_GAME, 30);
            break;
        default:
            break;
    }
}

bool MemoryGame::WriteSavedGame(uint8_t* data, size_t size) const {
    MemorySaveRecord record;
    m_state.Save(record, m_room.GetClock().GetTicks());
    return record.Write(data, size);
}

// The record is read before anything changes, so a failed read leaves the running game alone. The
// order after that counts: settings, player count and state come first, because MakeCards and
// SetUpPlayers build from them.
bool MemoryGame::ReadSavedGame(const uint8_t* data, size_t size) {
    MemorySaveRecord record;
    if (!record.Read(data, size)) return false;
    // A script still running would go on working on cards that MakeCards is about to delete.
    m_room.RemoveChildScript();
    // A restored game brings its options into the signed-in player's profile.
    MemoryGameData settings = GetSettings();
    settings.m_nGridSize = record.m_nGridSize;
    settings.m_nDeckDifficulty = record.m_nDeckDifficulty;
    settings.m_bPeek = record.m_bPeek;
    // Only 0 to 2 are option choices; a record with 3 falls back to 0, which is 20 pairs.
    settings.m_nPairsToWin = record.m_nPairsToWin <= 2 ? record.m_nPairsToWin : 0;
    StoreSettings(settings);
    m_state.SetPlayerCount(GetPlayerCount());
    m_state.Restore(record);
    m_bPeekShown = false;
    MakeCards();
    for (int i = 0; i < m_state.GetCardCount(); ++i) {
        MemoryCard* card = GetCard(i);
        if (!card) {
            Assert("crd", "memorygame", __LINE__);
            continue;
        }
        PlaceCard(*card);
        // Cards already matched get their place but stay hidden, as MakeCards left them.
        if (m_state.IsOnTable(i)) card->TurnFaceDown();
    }
    m_deck.MakeAllSelectable();
    m_hooks.SaveCurrentPlayer();
    for (auto& player : m_apPlayers)
        if (player) player->HideCharacter();
    SetUpPlayers();
    // SetUpPlayers has just made the markers, hidden and with a count of zero, so one is added for
    // each triplet found so far, without its sound.
    if (m_pIndicator)
        for (int n = 0; n < m_state.GetTriplets(); ++n) m_pIndicator->AddMarker(false);
    if (Shell* shell = GetShell())
        if (Player* player = shell->GetCurrentPlayer(); player && !player->IsEmpty())
            player->GetGameSettings()->m_anGamePlayers[MEMORY_GAME_NUMBER] =
                static_cast<int8_t>(m_state.GetPlayerCount());
    MemoryTimer& clock = m_room.GetClock();
    clock.Stop();
    clock.SetTicks(record.m_nClockTicks);
    // A game saved before its first card keeps the saved ticks and stays stopped until a turn
    // starts the clock.
    if (!m_state.IsWaitingForFirstCard()) clock.Start();
    m_room.GetStarterBanner().Hide();
    SetNext(MEMORY_STATE_READY, 0);
    m_room.UpdateGameMenuItems();
    return true;
}
