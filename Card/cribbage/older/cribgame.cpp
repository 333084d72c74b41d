/*
 * Runs a two-seat cribbage table as a numbered state machine on the room's script: RunState queues
 * a following state, does one step of the hand, and a timer or child script carries play onward.
 * Deals, discards, played cards and goes are packed as byte moves by SendMove and carried out by
 * ProcessMove, which may queue a different state. The current and other player pointers, the
 * shared deck and a set of flags tie input, dealing and scoring together. Settings live in a block
 * owned by the hooks, so changes are made on a copy and stored back. Saving records cards as deck
 * positions, and restoring must rebuild the deck before any of those positions can be used.
 */
#include "Card/cribbage/older/cribgame.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Card/cardtablesound.h"
#include "Card/cribbage/cribbagepictures.h"
#include "Card/cribbage/older/cribdialogs.h"
#include "Card/cribbage/older/cribroom.h"
#include "Card/cribbage/older/cribtable.h"
#include "Card/cribbage/older/movecardstocribscript.h"
#include "Card/cribbage/older/movepegscript.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/card/carddisplay.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/shell.h"

namespace crib_game {

constexpr int kShuffleSound = 4001;
constexpr int kGoSound = 4014;
constexpr int kStockX = 78;
constexpr int kStockY = 236;
constexpr int kStockCards = 40;
constexpr int kStarterPriority = 105;
constexpr int kGoButtonX = 193;
constexpr int kGoButtonY = 299;

}  // namespace crib_game

Cribbage_Game* FindOpenCribGame() {
    return RoomCrib::FindOpenTable();
}

// Registers the new game as the global current one; the destructor takes that registration back.
Cribbage_Game::Cribbage_Game(RoomCrib& room, CribRoomHooks& hooks) : m_room(room), m_hooks(hooks) {
    SetCribGame(this);
}

// Disposes the four dialogs that live only while open. Their pointers are left set, so a caller
// that goes on using the game has to null them afterwards, as RestoreState does.
void Cribbage_Game::DisposeOpenDialogs() {
    for (kivDialogBox* dialog :
         {static_cast<kivDialogBox*>(m_pMugginsDialog), static_cast<kivDialogBox*>(m_pHandScoreDialog),
          static_cast<kivDialogBox*>(m_pQuickCountsDialog),
          static_cast<kivDialogBox*>(m_pQuickMugginsDialog)})
        if (dialog) dialog->Dispose();
}

Cribbage_Game::~Cribbage_Game() {
    // Motions are stopped while the deck and the seats still exist, because StopMotions walks
    // both.
    StopMotions();
    // Dialogs still open belong to the shell's planes; the standings dialog is the game's.
    DisposeOpenDialogs();
    delete m_pStandingsDialog;
    delete m_pStock;
    delete m_pTray;
    delete m_pGoButton;
    delete m_pCountText;
    delete m_pCaption;
    delete m_pCountPicture;
    for (kivText* text : m_pCaptionTexts) delete text;
    delete m_pBoard;
    // The seats, the crib and the trick refer to cards held by the deck, so the deck is released
    // after them.
    for (auto& player : players) player.reset();
    m_pCrib.reset();
    m_pTrick.reset();
    m_pDeck.reset();
    // Cleared only if this game is still the registered one, so a game registered since then keeps
    // its place.
    if (GetCribGame() == this) SetCribGame(nullptr);
}

// ---- Options

CribbageGameData Cribbage_Game::GetSettings() const {
    // Returns a copy, with the default settings when the hooks have no data block. Changing the
    // copy has no effect until it goes through StoreSettings.
    CribbageGameData data;
    if (const uint8_t* block = m_hooks.GetGameData()) data.Read(block, CRIBBAGE_GAME_DATA_SIZE);
    return data;
}

void Cribbage_Game::StoreSettings(const CribbageGameData& data) {
    // Without a data block the change is dropped silently. Writing the block does not save the
    // profile; SaveProfile is a separate step.
    if (uint8_t* block = m_hooks.GetGameData()) data.Write(block, CRIBBAGE_GAME_DATA_SIZE);
}

void Cribbage_Game::SaveProfile() {
    m_hooks.SaveCurrentPlayer();
}

void Cribbage_Game::SetPegColourOption(int colour) {
    // Reads the whole record, changes one field and writes it all back, so the other options
    // survive. The pegs on the table are not touched here.
    CribbageGameData data = GetSettings();
    data.m_nOlderPegColor = static_cast<uint8_t>(colour);
    StoreSettings(data);
}

void Cribbage_Game::SetTrackOption(int track) {
    CribbageGameData data = GetSettings();
    data.m_nOlderTrack = static_cast<uint8_t>(track);
    StoreSettings(data);
}

int Cribbage_Game::GetSkillLevel() {
    const int skill = GetSettings().m_nSkillLevel;
    // Levels run from 1 to 3; anything else, such as 0 or 4, is read as the middle level 2.
    return skill < 1 || skill > 3 ? 2 : skill;
}

// ---- Seats

CribPlayer* Cribbage_Game::GetPlayer(int seat) {
    // Null for a seat other than 0 or 1, and also before the first hand or a restore has created
    // the seats.
    return seat == 0 || seat == 1 ? players[seat].get() : nullptr;
}

int Cribbage_Game::GetDealer() const {
    for (int seat = 0; seat < 2; seat++)
        if (players[seat] && players[seat]->m_bDealer) return seat;
    // No dealer yet; callers test for a negative seat before using the result.
    return -1;
}

bool Cribbage_Game::AreBothHuman() const {
    return players[0] && players[1] && players[0]->IsHuman() && players[1]->IsHuman();
}

bool Cribbage_Game::AreBothHumanOrNone() const {
    // Both seats are created together, so testing seat 0 is enough to tell that there are none
    // yet.
    return !players[0] || AreBothHuman();
}

void Cribbage_Game::SwitchCurrentPlayerTo(int index) {
    // Any index but 1 counts as seat 0. The index, both player pointers and the room's active seat
    // have to change together, so a change of turn should go through here and not set them one by
    // one.
    m_nCurPlayerIndex = index == 1 ? 1 : 0;
    m_pCurPlayer = players[m_nCurPlayerIndex].get();
    m_pOtherPlayer = players[1 - m_nCurPlayerIndex].get();
    m_room.SetActiveSeat(m_nCurPlayerIndex);
}

void Cribbage_Game::SwitchCurrentPlayer() {
    SwitchCurrentPlayerTo(1 - m_nCurPlayerIndex);
}

// ---- The room script

kivScript* Cribbage_Game::GetRoomScript() {
    return m_room.GetScript();
}

int Cribbage_Game::GetScriptState() {
    kivScript* script = GetRoomScript();
    // With no room script the result is -1.
    return script ? script->GetState() : -1;
}

void Cribbage_Game::SetNext(int state, int ticks) {
    if (kivScript* script = GetRoomScript()) script->SetNextStateTicks(state, ticks);
}

void Cribbage_Game::CueAfter(int ticks) {
    if (kivScript* script = GetRoomScript()) script->SetTimer(ticks);
}

void Cribbage_Game::ThinkTime() {
    CueAfter(m_hooks.GetPaceSetting(2));
}

void Cribbage_Game::RunChild(kivScript* script) {
    kivScript* room = GetRoomScript();
    // The caller hands over ownership of the script. With no room script to take it, it is deleted
    // here so that it does not leak.
    if (!room) {
        delete script;
        return;
    }
    room->SetScript(script);
}

void Cribbage_Game::DropChildScript() {
    if (kivScript* script = GetRoomScript()) script->SetScript(nullptr);
}

void Cribbage_Game::RunState(int state) {
    // The next state is queued before the step's work, so the work can replace it. In the deal
    // state, SetNext(2) comes first and SendDeal follows; when the deal move reaches ProcessMove,
    // that queues CRIB_STATE_DEAL instead. Calling SetNext after the work would overwrite such a
    // choice.
    switch (state) {
        case CRIB_STATE_START_HAND:
            SetNext(1);
            StartHand();
            // Shown once in the lifetime of this game object, not once per game.
            if (!m_bGettingStartedShown) {
                m_room.ShowGettingStarted(false, true);
                m_bGettingStartedShown = true;
            }
            CueAfter(10);
            return;
        case CRIB_STATE_DEAL_MOVE:
            SetNext(2);
            SendDeal();
            return;
        case CRIB_STATE_DEAL:
            SetNext(3);
            RunChild(new CribDealScript);
            return;
        case CRIB_STATE_AFTER_CRIB:
            SetNext(4);
            ContinueHand();
            return;
        case CRIB_STATE_COMPUTER_DISCARDS:
            SetNext(5);
            ComputerDiscards();
            return;
        case CRIB_STATE_CRIB_SELECTION:
            SetNext(6);
            HumanDiscards();
            return;
        case CRIB_STATE_CUT:
            SetNext(7);
            CutStarter();
            return;
        case CRIB_STATE_PEGGING:
            SetNext(8);
            PeggingTurn();
            return;
        case CRIB_STATE_GO: {
            SetNext(9);
            // A go carries no card, so its one data byte is just the kind of play.
            const uint8_t go = CRIB_PLAY_GO;
            SendMove(CRIB_MOVE_PLAY, &go, 1);
            return;
        }
        case CRIB_STATE_SCORE_PLAY:
            SetNext(10);
            AfterPlay();
            return;
        case CRIB_STATE_NEXT_TURN:
            SetNext(16);
            UpdateQuickCountMode();
            NextPeggingTurn();
            return;
        case CRIB_STATE_COUNT_START:
            // The mode is read again here, as it decides which of two chains of counting states
            // follows: the quick one or the hand-by-hand one.
            UpdateQuickCountMode();
            if (m_bQuickCountMode) {
                SetNext(CRIB_STATE_QUICK_HAND);
                QuickStart();
            } else {
                SetNext(CRIB_STATE_COUNT_HAND);
            }
            CueAfter(0);
            return;
        case CRIB_STATE_QUICK_HAND:
            SetNext(13);
            QuickHandPoints();
            return;
        case CRIB_STATE_QUICK_CRIB:
            SetNext(14);
            QuickCribPoints();
            return;
        case CRIB_STATE_QUICK_COUNTS:
            SetNext(15);
            ShowCrib();
            ShowQuickCounts();
            return;
        case CRIB_STATE_QUICK_END:
            SetNext(16);
            QuickEnd();
            CueAfter(0);
            return;
        case CRIB_STATE_COUNT_HAND:
            SetNext(17);
            CountHand();
            return;
        case CRIB_STATE_COUNT_CRIB:
            SetNext(18);
            CountCrib();
            return;
        case CRIB_STATE_HAND_DONE:
            SetNext(19);
            CueAfter(50);
            return;
        case CRIB_STATE_NEXT_HAND:
            SetNext(0);
            CueAfter(50);
            return;
        case CRIB_STATE_NORTH_WON: {
            SetNext(21);
            // The winner is the current player if their score has won, otherwise the other seat:
            // with seat 0 current and not the winner, 1 - 0 gives seat 1. Rewards are given before
            // NewGame resets the hand number and possibly the tally of games won.
            const int winner =
                m_pCurPlayer && m_pCurPlayer->WonGame() ? m_nCurPlayerIndex : 1 - m_nCurPlayerIndex;
            AwardCribRewards(2, winner, 0, false);
            NewGame(false);
            return;
        }
        case CRIB_STATE_RESTART:
            SetNext(0);
            CueAfter(60);
            return;
        case CRIB_STATE_SOUTH_WON:
            SetNext(20);
            m_room.PlayWinAnimation(GetRoomScript(), 0, -1);
            return;
        default:
            Assert("false", "cribroom", 472);
            return;
    }
}

// ---- Hand set-up

void Cribbage_Game::StartHand() {
    using namespace crib_game;
    // Flags left by the previous hand are cleared before anything is built. A bWonGame left true
    // would make a later NewGame record a win instead of asking about a restart.
    m_bCardPending = false;
    m_bHandDealt = false;
    m_bFirstHandCounted = false;
    m_bHumanMayAct = false;
    bWonGame = false;
    m_bMatchWon = false;
    m_bLastCardPending = false;
    // The starter points at a card of the deck that is about to be reset and shuffled, so it must
    // not outlive the old deal.
    m_pStarter = nullptr;
    m_hooks.ClearRestartFlag();
    if (!m_pStock) {
        m_pStock = new StockDisplay(0, 0);
        m_pStock->Init();
        m_pStock->SetPriority(2);
    }
    m_pStock->SetPosition(kStockX, kStockY);
    // The stock is filled here, but SetUpHand hides it again further down.
    m_pStock->ShowCards(kStockCards, FACE_DOWN_CARD);
    m_room.EnableSaveMenu(false);
    // The order matters from here on: SetUpHand uses the seats without checking them, and
    // ChooseDealer needs the current player and the crib that SetUpHand prepares.
    NewDeal();
    if (!players[0])
        for (int seat = 0; seat < 2; seat++) {
            players[seat] = std::make_unique<CribPlayer>();
            players[seat]->Init(seat);
        }
    SetUpHand();
    ChooseDealer();
}

void Cribbage_Game::NewDeal() {
    if (!m_pDeck) {
        m_pDeck = std::make_unique<Cribbage_Deck>();
    } else {
        // The same card objects serve for the whole life of the game, so each one is reset, and
        // the trick's markers are hidden, before the shuffle.
        for (int i = 0; i < m_pDeck->Size(); i++) m_pDeck->GetCard(i)->Reset();
        if (m_pTrick)
            for (int i = 0; i < CRIB_MARKERS; i++)
                if (kivView* marker = m_pTrick->GetMarker(i)) marker->Hide();
    }
    m_pDeck->Shuffle();
    // Index 51 is the last card of a 52-card deck. RestoreState replaces it after calling this
    // method.
    m_pDeck->SetDealIndex(51);
}

void Cribbage_Game::SetUpHand() {
    m_bQuickCountMode = IsQuickCountOn();
    // NewGame sets the number to 0, so the first hand of a game arrives here as 1 and triggers the
    // once-per-game work below.
    m_nHandNumber++;
    if (m_nHandNumber == 1) {
        // While this is set, ApplyDisplaySettings sets up the pegs again; RestoreState clears it
        // when it brings back a hand already under way.
        m_bGameOver = true;
        // The table views are kept from game to game, so they are built for the first game or when
        // there is no board.
        if (m_nGameNumber == 1 || !m_pBoard) BuildTable();
    }
    ResetHands();
    if (m_nHandNumber == 1) {
        for (auto& player : players) player->NewGame();
        ClearPendingEvents();
        ClearPeggingItems();
        HideScoreTexts();
        // Sets the player pointers before ChooseDealer runs. SetDealer's default case hands the
        // deal to the seat that is not current, so it depends on a known starting seat.
        SwitchCurrentPlayerTo(0);
    }
    m_nPegPoints = 0;
    m_pGoButton->Disable();
    m_pGoButton->Hide();
    m_pStock->Hide();
    m_pBoard->Show();
    m_pTray->Init();
    m_pTrick->Reset();
    m_played.RemoveAll();
    m_pCountPicture->Hide();
    m_pCountText->Hide();
}

void Cribbage_Game::ResetHands() {
    if (!m_pCrib) {
        m_pCrib = std::make_unique<CribHand>();
        m_pCrib->SetUp(CRIB_HAND_CRIB);
    }
    m_pCrib->Reset();
    for (auto& player : players) {
        // Hand positions start at 0, so -1 stands for no card chosen for the crib.
        player->m_bCribCardsGiven = false;
        player->cribPassCard1 = -1;
        player->cribPassCard2 = -1;
        player->GetHand()->Reset();
    }
}

void Cribbage_Game::BuildTable() {
    using namespace crib_game;
    // Each piece is created only if it is missing, so SetUpHand and RestoreState can both call
    // this without replacing or leaking what is already on the table.
    if (!m_pBoard) {
        m_pBoard = new kivView;
        m_pBoard->SetView(crib_board::kBoardView);
        m_pBoard->Init();
        m_pBoard->SetPosition(crib_board::kBoardX, crib_board::kBoardY);
        m_pBoard->SetPriority(1);
    }
    if (!m_pGoButton) {
        m_pGoButton = new GoButton;
        m_pGoButton->SetView(CRIBBAGE_GO_BUTTON);
        m_pGoButton->Init();
        m_pGoButton->SetPriority(5);
        m_pGoButton->SetPosition(kGoButtonX, kGoButtonY);
        m_pGoButton->SetHotKey('g');
    }
    if (!m_pCountPicture) {
        m_pCountPicture = new kivView;
        m_pCountPicture->SetView(CRIBBAGE_COUNT_BOX);
        m_pCountPicture->Init();
        m_pCountPicture->SetPosition(186, 256);
        m_pCountPicture->SetPriority(1);
    }
    if (!m_pCountText) {
        m_pCountText = new kivText;
        m_pCountText->Setup("", 31, 75, 15, 202, 265, 2, ALIGN_LEFT | ALIGN_VCENTER, -1);
        m_pCountText->SetFont(31, -1, kDefaultFontColor);
    }
    if (!m_pTray) m_pTray = new CribTray;
    if (!m_pTrick) m_pTrick = std::make_unique<CribTrick>();
}

void Cribbage_Game::ChooseDealer() {
    // The first-dealer option is used once per game: NewGame raises the flag and it is dropped
    // here. Later hands pass -1, which reaches SetDealer's default case.
    if (m_nHandNumber == 1 && m_bChooseFirstDealer) {
        SetDealer(GetFirstDealerOption());
        m_bChooseFirstDealer = false;
    } else {
        SetDealer(-1);
    }
}

void Cribbage_Game::SetDealer(int choice) {
    switch (choice) {
        case 0:
            // Choices 0 and 1 alternate by game number. With choice 0, game 1 is odd and seat 0
            // deals, and in game 2 seat 1 deals; choice 1 is the mirror image.
            SwitchCurrentPlayerTo(m_nGameNumber % 2 == 1 ? 0 : 1);
            break;
        case 1:
            SwitchCurrentPlayerTo(m_nGameNumber % 2 == 1 ? 1 : 0);
            break;
        case 2:
            SwitchCurrentPlayerTo(RandomInt(2));
            break;
        default:
            // The deal goes to whichever seat is not current when the hand starts, so the result
            // depends on who was left current at the end of the previous hand.
            SwitchCurrentPlayer();
            break;
    }
    m_pCurPlayer->m_bDealer = true;
    m_pOtherPlayer->m_bDealer = false;
    m_pCrib->Reset();
    CribHand* hand = m_pCurPlayer->GetHand();
    // The crib lies at a fixed offset from the dealer's hand: a hand at home (100, 300) gives a
    // crib at (300, 285). RestoreState repeats this sum, so both places must change together.
    m_pCrib->SetHomeX(hand->GetHomeX() + 200);
    m_pCrib->SetHomeY(hand->GetHomeY() - 15);
    m_pCrib->SetNextX(m_pCrib->GetHomeX());
    m_pCrib->SetNextY(m_pCrib->GetHomeY());
    m_room.MarkCurrentPlayer(m_nCurPlayerIndex);
}

// ---- Moves

void Cribbage_Game::SendMove(uint8_t kind, const uint8_t* data, size_t length) {
    CribMove move;
    move.bytes[0] = kind;
    // Byte 0 is the kind, so the data is cut to CRIB_MOVE_SIZE - 1 bytes and the rest is dropped
    // without notice.
    if (data && length > 0)
        std::memcpy(move.bytes + 1, data, length < CRIB_MOVE_SIZE ? length : CRIB_MOVE_SIZE - 1);
    // The move is carried out at once, so the queued state, the hands or the trick may already
    // have changed when SendMove returns.
    ProcessMove(move);
}

void Cribbage_Game::DescribeMove(const CribMove& move, char* text, size_t size) {
    // With no buffer nothing is written. Otherwise the text is cut to fit, as snprintf stops at
    // the given size.
    if (!text || size == 0) return;
    const uint8_t* b = move.bytes;
    // Bytes are read as signed, so a card index stored as 255 prints as -1.
    const auto s = [&](int i) { return static_cast<short>(static_cast<int8_t>(b[i])); };
    switch (b[0]) {
        case CRIB_MOVE_NONE:
            std::snprintf(text, size, "NONE");
            return;
        case CRIB_MOVE_SEEDAI:
            std::snprintf(text, size, "SEEDAI: seed = %hd", s(13));
            return;
        case CRIB_MOVE_DEAL:
            std::snprintf(text, size, "DEAL: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd, ...", s(1),
                          s(2), s(3), s(4));
            return;
        case CRIB_MOVE_PLAY:
            if (b[1] == CRIB_PLAY_CRIB)
                std::snprintf(text, size, "PLAY TO CRIB: card1 = %hd, card2 = %hd", s(2), s(3));
            else if (b[1] == CRIB_PLAY_CARD)
                std::snprintf(text, size, "PLAY TO TRICK: card = %hd", s(2));
            else
                std::snprintf(text, size, "GO!");
            return;
        default:
            // An unknown kind gives an empty string, so the caller can still print the buffer.
            text[0] = 0;
            return;
    }
}

void Cribbage_Game::ProcessMove(const CribMove& move) {
    // The latest move is kept whatever its kind, including one that is rejected further down.
    m_lastMove = move;
    const uint8_t* b = move.bytes;
    switch (b[0]) {
        case CRIB_MOVE_NONE:
        case CRIB_MOVE_SEEDAI:
            return;
        case CRIB_MOVE_DEAL:
            // Byte 1 + i holds the packed value for deck position i, so byte 1 goes to card 0 and
            // byte 52 to card 51. The card objects stay where they are and just take new values.
            for (int i = 0; i < 52 && m_pDeck && i < m_pDeck->Size(); i++)
                m_pDeck->GetCard(i)->SetPackedCard(b[1 + i]);
            // Replaces the state that RunState queued before it asked for the deal.
            SetNext(CRIB_STATE_DEAL);
            PlayCardTableSound(crib_game::kShuffleSound, GetRoomScript());
            return;
        case CRIB_MOVE_PLAY:
            break;
        default:
            Assert("false", "cribgame", 2152);
            return;
    }
    CribPlayer* current = m_pCurPlayer;
    // Plays need a current player; before the seats are set up they are ignored.
    if (!current) return;
    switch (b[1]) {
        case CRIB_PLAY_CRIB: {
            // The seat comes from the move and not from the current player, so cards can be laid
            // away for either seat.
            const int seat = b[4] == 1 ? 1 : 0;
            CribPlayer* player = players[seat].get();
            // The cast to a signed byte turns 255 back into -1, the mark for no card.
            player->cribPassCard1 = static_cast<int8_t>(b[2]);
            player->cribPassCard2 = static_cast<int8_t>(b[3]);
            RunChild(new MoveCardsToCribScript(seat));
            return;
        }
        case CRIB_PLAY_CARD: {
            CribCard* card = current->GetHand()->GetCard(static_cast<int8_t>(b[2]));
            // An index that matches no card leaves the table and the queued state as they were.
            if (!card) return;
            m_room.EnableSaveMenu(false);
            // While this is set CanActOnCard refuses every card, so a second one cannot be played
            // during the move.
            m_bCardPending = true;
            SetNext(CRIB_STATE_SCORE_PLAY);
            if (current->IsHuman()) {
                HideScoreTexts();
                m_bHumanMayAct = false;
            }
            // When AddCard returns false the script is cued at once, so the scoring state queued
            // above is still reached.
            if (!m_pTrick->AddCard(card)) CueAfter(0);
            return;
        }
        case CRIB_PLAY_GO:
            // The sound and the button belong to a human's go; HandleGo runs for both kinds of
            // player.
            if (current->IsHuman()) {
                PlayCardTableSound(crib_game::kGoSound);
                m_pGoButton->Disable();
            }
            HandleGo();
            return;
        default:
            return;
    }
}

void Cribbage_Game::SendCribCards(int seat, int index1, int index2) {
    // The order must match what ProcessMove reads, one place further on because of the kind byte.
    // For seat 1 giving cards 2 and 5, bytes 2 and 3 hold 2 and 5, and byte 4 holds 1.
    const uint8_t data[4] = {CRIB_PLAY_CRIB, static_cast<uint8_t>(index1), static_cast<uint8_t>(index2),
                             static_cast<uint8_t>(seat)};
    SendMove(CRIB_MOVE_PLAY, data, sizeof data);
}

void Cribbage_Game::SendCribCardsOf(int seat) {
    CribPlayer* player = GetPlayer(seat);
    // Sends the choice already stored in the seat, so both pass cards must be set before this is
    // called.
    if (player) SendCribCards(seat, player->cribPassCard1, player->cribPassCard2);
}

void Cribbage_Game::SendPlayCard(CribCard* card) {
    if (!card || !m_pCurPlayer) return;
    // The move carries the card's position in the current hand, and ProcessMove looks it up in
    // that same hand. A card that is not in it gives a negative index and is ignored.
    const int index = m_pCurPlayer->GetHand()->IndexOf(card);
    if (index < 0) return;
    const uint8_t data[2] = {CRIB_PLAY_CARD, static_cast<uint8_t>(index)};
    SendMove(CRIB_MOVE_PLAY, data, sizeof data);
    m_room.EnableSaveMenu(false);
}

// ---- Human input

bool Cribbage_Game::CanActOnCard(CribCard* card) {
    // A card answers to input only on a human's turn, when it belongs to the current seat, is
    // neither in the crib nor played, and no other card is pending.
    return card && m_bHumanMayAct && m_pCurPlayer && card->GetOwner() == m_nCurPlayerIndex &&
           !card->m_bInCrib && !card->m_bPlayed && !m_bCardPending;
}

void Cribbage_Game::OnCardClicked(CribCard* card) {
    const int state = GetScriptState();
    if (state == CRIB_STATE_CRIB_SELECTION) {
        // During crib selection a click works as a switch: a card in the tray goes back, another
        // goes in. With two cards in the tray, a click on a third does nothing.
        if (card->m_bInTray) {
            m_pTray->RemoveCard(card);
        } else if (m_pTray->GetCount() < 2) {
            m_bCardPending = true;
            // Priority and position are saved before the tray takes the card, as they are what it
            // needs to go back to its old place.
            card->SavePriority();
            card->SavePosition();
            m_pTray->AddCard(card);
        }
    } else if (state == CRIB_STATE_PEGGING && m_pTrick->CanPlay(card)) {
        SendPlayCard(card);
    }
}

void Cribbage_Game::OnCardDragStart(CribCard* card) {
    if (GetScriptState() == CRIB_STATE_CRIB_SELECTION && card->m_bInTray) {
        // Dragging a card out undoes its selection. The count, the button and the stored choice
        // must agree, or a card no longer in the tray could still be sent to the crib.
        card->m_bInTray = false;
        m_pTray->SetCount(m_pTray->GetCount() - 1);
        m_pTray->GetOkButton()->Disable();
        // Clears whichever slot held the card: with choices 2 and 4, dragging out card 4 resets
        // the second slot and its rank and leaves the first alone.
        const int index = m_pCurPlayer->GetHand()->IndexOf(card);
        if (m_pCurPlayer->cribPassCard1 == index) {
            m_pCurPlayer->cribPassCard1 = -1;
            m_pCurPlayer->m_nCribRank1 = 0;
        } else if (m_pCurPlayer->cribPassCard2 == index) {
            m_pCurPlayer->cribPassCard2 = -1;
            m_pCurPlayer->m_nCribRank2 = 0;
        }
    }
    // Done for every drag, from the hand as well as from the tray, so there is a place to return
    // to.
    card->SavePriority();
    card->SavePosition();
}

int Cribbage_Game::GetTrayCount() {
    return m_pTray ? m_pTray->GetCount() : 0;
}

bool Cribbage_Game::IsOverTray(int x, int y) {
    // The left and top edges count as inside, the right and bottom ones do not: a tray at x 100
    // with width 50 covers 100 to 149.
    return m_pTray && x >= m_pTray->GetX() && x < m_pTray->GetX() + m_pTray->GetWidth() &&
           y >= m_pTray->GetY() && y < m_pTray->GetY() + m_pTray->GetHeight();
}

void Cribbage_Game::AddCardToTray(CribCard* card) {
    if (m_pTray) m_pTray->AddCard(card);
}

// ---- Small services

bool Cribbage_Game::TakeLastCardPending() {
    // Reading the flag also clears it, so a second call returns false until it is set again.
    const bool pending = m_bLastCardPending;
    m_bLastCardPending = false;
    return pending;
}

int Cribbage_Game::GetSkunkLevel() {
    if (!m_pCurPlayer || !m_pOtherPlayer) return 0;
    for (CribPlayer* winner : {m_pCurPlayer, m_pOtherPlayer}) {
        // The winner is recognised by holding exactly the winning score, so scoring has to stop at
        // that value. If neither seat has it, the level is 0.
        if (winner->GetScore() != CRIB_WINNING_SCORE) continue;
        const int other = (winner == m_pCurPlayer ? m_pOtherPlayer : m_pCurPlayer)->GetScore();
        // The loser's score sets the level: 60 gives 2, 61 and 90 give 1, and 91 gives 0.
        return other <= 60 ? 2 : other <= 90 ? 1 : 0;
    }
    return 0;
}

void Cribbage_Game::ShowCrib() {
    if (!m_pCrib) return;
    for (int i = 0; i < m_pCrib->Size() && i < 4; i++) m_pCrib->GetCard(i)->ShowFace();
}

void Cribbage_Game::ShowMessage(const char* textKey, const char* captionKey) {
    m_hooks.ShowMessageBox(GetString(textKey), GetString(captionKey), plat::MB_OK);
}

void Cribbage_Game::SetPlaqueTag(int seat, int view) {
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr;
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    if (!plaque) return;
    // Both possible markers are taken off first, so switching from one to the other does not leave
    // two on the plaque.
    plaque->RemoveTag(crib_board::kMarkerView[0]);
    plaque->RemoveTag(crib_board::kMarkerView[1]);
    plaque->AddTag(view, 0, nullptr);
}

void Cribbage_Game::Refresh() {
    for (auto& player : players)
        if (player && player->GetPeg(CRIB_MARKER_PEG)) player->ShowColourTag();
    if (const int dealer = GetDealer(); dealer >= 0) m_room.MarkCurrentPlayer(dealer);
}

void Cribbage_Game::SetCountText(int count) {
    if (!m_pCountText) return;
    m_pCountText->SetText(FormatText(GetString("SID_CRIBBAGE_COUNT_FORMAT"), {count}).c_str());
}

bool Cribbage_Game::IsPlayerHuman(int seat) {
    return m_hooks.IsPlayerHuman(seat);
}

bool Cribbage_Game::IsDemoRunning() {
    return m_hooks.IsDemoRunning();
}

bool Cribbage_Game::CanTalk(int seat) {
    return m_hooks.CanCharacterTalk(seat);
}

int Cribbage_Game::GetPace() {
    return m_hooks.GetPaceSetting(4);
}

bool Cribbage_Game::AreAnimationsOn() {
    Shell* shell = GetShell();
    return shell && shell->AreAnimationsOn();
}

void Cribbage_Game::PlaySound(int sound, kivScript* cue) {
    PlayCardTableSound(sound, cue);
}

int Cribbage_Game::RandomInt(int limit) {
    return ::RandomInt(limit);
}

bool Cribbage_Game::IsDialogOpen() const {
    // The first four dialogs count as open as long as their pointer is set, so the pointer must be
    // nulled when one closes. The standings dialog is kept after it is hidden, so it is asked
    // whether it is shown.
    return m_pMugginsDialog || m_pHandScoreDialog || m_pQuickCountsDialog || m_pQuickMugginsDialog ||
           (m_pStandingsDialog && m_pStandingsDialog->IsShown());
}

void Cribbage_Game::StopMotions() {
    if (m_pDeck)
        for (int i = 0; i < m_pDeck->Size(); i++) m_pDeck->GetCard(i)->SetMotion(nullptr);
    for (auto& player : players) {
        if (!player) continue;
        for (int i = 0; i < CRIB_PEGS; i++)
            if (Peg* peg = player->GetPeg(i)) {
                // Pegs can have a cycle as well as a motion, and both have to go for a peg to come
                // to rest.
                peg->SetCycle(nullptr);
                peg->SetMotion(nullptr);
            }
    }
}

// ---- Game end

void Cribbage_Game::NewGame(bool silent) {
    // Two uses share this method: recording a game just won, and giving up one still being played.
    // Both end by preparing a fresh first hand.
    if (bWonGame) {
        if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
        m_nGameNumber++;
        CribbageGameData data = GetSettings();
        const bool match = data.m_bSevenGameMatch != 0;
        // Seven wins end a series, so both tallies return to zero. The match is counted as played
        // only when the seven-game option is on.
        if (m_pCurPlayer && m_pCurPlayer->m_nGamesWon == 7) {
            if (match) data.m_nMatchesPlayed++;
            for (auto& player : players) player->m_nGamesWon = 0;
        }
        if (match && m_bMatchWon) {
            if (m_pCurPlayer && m_pCurPlayer->IsHuman()) data.m_nMatchesWon++;
            m_bMatchWon = false;
        }
        // Reads the final scores, which are still on the board here; the seats are started afresh
        // later, in SetUpHand.
        const int skunk = GetSkunkLevel();
        if (skunk == 1) data.m_nSkunks++;
        if (skunk == 2) data.m_nDoubleSkunks++;
        data.m_nGamesPlayed++;
        if (m_pCurPlayer && m_pCurPlayer->IsHuman()) data.m_nGamesWonStat++;
        // All the counters above were changed on a local copy, so they are lost unless they are
        // stored before the profile is saved.
        StoreSettings(data);
        SaveProfile();
        ShowStandings();
    } else {
        // Answering no leaves before anything has changed, and play goes on. A silent call skips
        // the question.
        if (!silent &&
            m_hooks.ShowMessageBox(GetString("SID_GENERIC_CONFIRMRESTART"),
                                   GetString("SID_CRIBBAGE_CRIBBAGE"), plat::MB_YESNO) != plat::IDYES)
            return;
        SetNext(CRIB_STATE_RESTART, 0);
        // Giving up a game also gives up the series, so the games won so far by both seats are
        // cleared.
        for (auto& player : players)
            if (player) player->m_nGamesWon = 0;
    }
    m_bChooseFirstDealer = true;
    // SetUpHand adds one to this, which makes the next hand the first of a game.
    m_nHandNumber = 0;
    DropChildScript();
    StopMotions();
}

void Cribbage_Game::ShowStandings() {
    if (!m_pStandingsDialog) {
        // Created on first use and then shown and hidden again; the destructor deletes it.
        m_pStandingsDialog = new CribStandingsDialog;
        m_pStandingsDialog->Init();
    }
    m_pStandingsDialog->ShowStandings();
}

void Cribbage_Game::ShowQuickCounts() {
    // A pointer that is still set means the dialog is open, so a second call does not stack
    // another one on top.
    if (m_pQuickCountsDialog) return;
    m_pQuickCountsDialog = new CribQuickCountsDialog;
    m_pQuickCountsDialog->SetPicture(pictures::kSmallDialogFrame, 0);
    m_pQuickCountsDialog->Init();
    m_pQuickCountsDialog->MoveTo(435, 215);
    m_pQuickCountsDialog->ShowDialog();
}

void Cribbage_Game::ApplyDisplaySettings() {
    if (!m_pDeck) return;
    for (int i = 0; i < m_pDeck->Size(); i++) {
        CribCard* card = m_pDeck->GetCard(i);
        // Showing the side that is already up redraws the card with the current settings without
        // turning it over. Hidden cards are left alone, so they do not appear.
        if (!card->IsVisible()) continue;
        if (card->IsFaceUp())
            card->ShowFace();
        else
            card->ShowBack();
    }
    if (m_pStock && m_pStock->IsVisible()) m_pStock->ShowCards(crib_game::kStockCards, FACE_DOWN_CARD);
    if (m_bGameOver)
        for (auto& player : players)
            if (player) player->SetUpPegs();
}

// ---- Saving

int8_t Cribbage_Game::DeckIndexOf(const CribCard* card) const {
    // A missing card is stored as -1, which RestoreState's range checks skip.
    if (!card || !m_pDeck) return -1;
    return static_cast<int8_t>(m_pDeck->IndexOf(const_cast<CribCard*>(card)));
}

bool Cribbage_Game::IsSaveOffered() const {
    if (!m_pStarter) return true;
    for (const auto& p : players) {
        if (!p) continue;
        const CribHand* hand = p->GetHand();
        // No save is offered while the starter is among a player's cards. Without a starter, or
        // with it lying apart from both hands, saving is possible.
        for (int i = 0; i < hand->Size(); i++)
            if (hand->GetCard(i) == m_pStarter) return false;
    }
    return true;
}

void Cribbage_Game::SaveState() {
    CribSaveRecord& s = m_save;
    // Starting from a fresh record keeps entries of an earlier save out of slots that are not
    // filled this time.
    s = CribSaveRecord();
    s.nGameNumber = m_nGameNumber;
    s.nHandNumber = m_nHandNumber;
    s.nDealer = static_cast<int8_t>(GetDealer());
    s.nCurPlayer = static_cast<int8_t>(m_nCurPlayerIndex);
    s.nStarter = DeckIndexOf(m_pStarter);
    s.bGoEnabled = m_pGoButton && m_pGoButton->IsEnabled() ? 1 : 0;
    if (m_pDeck) {
        int tray = 0;
        for (int i = 0; i < m_pDeck->Size() && i < 52; i++) {
            CribCard* card = m_pDeck->GetCard(i);
            // Values are stored by deck position, which is what gives meaning to the indexes saved
            // for hands, crib, tray and played cards.
            s.cards[i] = card->GetPackedCard();
            if (card->m_bInTray && tray < 2) s.trayCards[tray++] = static_cast<int8_t>(i);
        }
    }
    for (int i = 0; i < m_played.Size() && i < 10; i++)
        s.playedCards[i] = DeckIndexOf(static_cast<CribCard*>(m_played.At(i)));
    for (int i = 0; m_pCrib && i < m_pCrib->Size() && i < 4; i++)
        s.cribCards[i] = DeckIndexOf(m_pCrib->GetCard(i));
    for (int seat = 0; seat < 2; seat++) {
        CribPlayer* p = players[seat].get();
        if (!p) continue;
        CribHand* hand = p->GetHand();
        for (int i = 0; i < hand->Size() && i < 6; i++) s.handCards[seat][i] = DeckIndexOf(hand->GetCard(i));
        s.saidGo[seat] = p->m_bSaidGo;
        s.cribGiven[seat] = p->m_bCribCardsGiven;
        s.unplayed[seat] = static_cast<int8_t>(p->m_nUnplayed);
        s.curPeg[seat] = static_cast<int8_t>(p->curPeg);
        s.passCard1[seat] = static_cast<int8_t>(p->cribPassCard1);
        s.passCard2[seat] = static_cast<int8_t>(p->cribPassCard2);
        s.track[seat] = static_cast<int8_t>(p->GetTrack());
        s.side[seat] = static_cast<int8_t>(p->GetSide());
        // Scores and counters are narrowed to signed bytes, so a value above 127 would not come
        // back unchanged.
        s.score[seat] = static_cast<int8_t>(p->GetScore());
        s.cribRank1[seat] = static_cast<int8_t>(p->m_nCribRank1);
        s.cribRank2[seat] = static_cast<int8_t>(p->m_nCribRank2);
        s.gamesWon[seat] = static_cast<int8_t>(p->m_nGamesWon);
        for (int i = 0; i < CRIB_PEGS; i++) {
            Peg* peg = p->GetPeg(i);
            s.pegValue[seat][i] = static_cast<int8_t>(peg ? peg->value : 0);
            s.pegPriority[seat][i] = static_cast<int8_t>(peg ? peg->GetPriority() : 0);
        }
        s.minValue[seat] = static_cast<int8_t>(hand->GetMinValue());
        s.pegPoints[seat] = static_cast<int8_t>(hand->GetPlayPoints());
        s.lastCardPoint[seat] = static_cast<int8_t>(hand->GetLastCardPoint());
    }
    if (m_pTrick) {
        s.count = static_cast<int8_t>(m_pTrick->GetCount());
        s.series = static_cast<int8_t>(m_pTrick->GetSeries());
    }
    const CribbageGameData data = GetSettings();
    s.nSkillLevel = data.m_nSkillLevel;
    // The order of these seven bytes is part of the record: RestoreState reads options[0] to
    // options[6] back into the same fields.
    const uint8_t options[7] = {data.m_bMuggins,       data.m_nFirstDealer, data.m_nCardSorting,
                                data.m_nOlderPegColor, data.m_nOlderTrack,  data.m_bSevenGameMatch,
                                data.m_bQuickCount};
    for (int i = 0; i < 7; i++) s.options[i] = static_cast<int8_t>(options[i]);
}

bool Cribbage_Game::WriteSavedGame(uint8_t* data, size_t size) const {
    if (!data || size < CRIB_SAVE_RECORD_SIZE) return false;
    // Writing is const for callers, yet it has to refresh m_save first, hence the cast. A missing
    // or short buffer returns false before either is touched.
    auto* self = const_cast<Cribbage_Game*>(this);
    self->SaveState();
    m_save.Write(data);
    return true;
}

bool Cribbage_Game::ReadSavedGame(const uint8_t* data, size_t size) {
    // A record that is not accepted is turned away before m_save or the table changes, so the
    // current game carries on.
    if (!CribSaveRecord::Accepts(data, size)) return false;
    m_save.Read(data);
    RestoreState();
    return true;
}

void Cribbage_Game::RestoreState() {
    // This is a reference to m_save, not a copy: a call to SaveState during the restore would
    // replace the values still being read.
    const CribSaveRecord& s = m_save;
    m_bRestoring = true;
    if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
    DropChildScript();
    DisposeOpenDialogs();
    // DisposeOpenDialogs leaves its pointers set, and IsDialogOpen would go on reporting these
    // dialogs as open.
    m_pMugginsDialog = nullptr;
    m_pHandScoreDialog = nullptr;
    m_pQuickCountsDialog = nullptr;
    m_pQuickMugginsDialog = nullptr;
    if (m_pStandingsDialog) m_pStandingsDialog->HideStandings();
    StopMotions();
    if (m_pDeck)
        for (int i = 0; i < m_pDeck->Size(); i++) m_pDeck->GetCard(i)->Hide();
    // These flags are not in the record, so they start from their idle values; m_bHandDealt is
    // raised again below if the hand was under way.
    m_bCardPending = false;
    m_bHandDealt = false;
    m_bFirstHandCounted = false;
    m_bHumanMayAct = false;
    bWonGame = false;
    m_bMatchWon = false;
    m_bLastCardPending = false;
    m_pStarter = nullptr;
    // The table and the seats, when the saved game comes before any hand.
    m_nGameNumber = s.nGameNumber;
    BuildTable();
    if (!players[0])
        for (int seat = 0; seat < 2; seat++) {
            players[seat] = std::make_unique<CribPlayer>();
            players[seat]->Init(seat);
        }
    if (!m_pStock) {
        m_pStock = new StockDisplay(0, 0);
        m_pStock->Init();
        m_pStock->SetPriority(2);
        m_pStock->SetPosition(crib_game::kStockX, crib_game::kStockY);
    }
    if (!m_pCrib) {
        m_pCrib = std::make_unique<CribHand>();
        m_pCrib->SetUp(CRIB_HAND_CRIB);
    }
    // Creates the deck if there is none and resets its cards. The shuffled values do not matter,
    // as the saved ones replace them below.
    NewDeal();
    // Must follow NewDeal, which sets 51. The index is 12 lower, matching two hands of six cards
    // already dealt.
    m_pDeck->SetDealIndex(39);
    HideScoreTexts();
    // The game resumes under the options it was saved with, and these replace the player's present
    // settings in the profile too. Validate runs before they are stored because the values come
    // from the record.
    CribbageGameData data = GetSettings();
    data.m_nSkillLevel = s.nSkillLevel;
    data.m_bMuggins = static_cast<uint8_t>(s.options[0]);
    data.m_nFirstDealer = static_cast<uint8_t>(s.options[1]);
    data.m_nCardSorting = static_cast<uint8_t>(s.options[2]);
    data.m_nOlderPegColor = static_cast<uint8_t>(s.options[3]);
    data.m_nOlderTrack = static_cast<uint8_t>(s.options[4]);
    data.m_bSevenGameMatch = static_cast<uint8_t>(s.options[5]);
    data.m_bQuickCount = static_cast<uint8_t>(s.options[6]);
    data.Validate();
    StoreSettings(data);
    SaveProfile();
    // Every deck position gets its saved value before any saved index is turned into a card.
    for (int i = 0; i < m_pDeck->Size() && i < 52; i++) m_pDeck->GetCard(i)->SetPackedCard(s.cards[i]);
    for (int seat = 0; seat < 2; seat++) {
        CribPlayer* p = players[seat].get();
        p->m_nGamesWon = s.gamesWon[seat];
        // Only 0 and 1 are accepted; any other saved value becomes 0.
        p->curPeg = s.curPeg[seat] == 1 ? 1 : 0;
        p->SetScore(s.score[seat]);
        p->ChooseTrack();
        p->m_bSaidGo = s.saidGo[seat] != 0;
        p->m_bCribCardsGiven = s.cribGiven[seat] != 0;
        p->m_nUnplayed = s.unplayed[seat];
        p->cribPassCard1 = s.passCard1[seat];
        p->cribPassCard2 = s.passCard2[seat];
        p->m_nCribRank1 = s.cribRank1[seat];
        p->m_nCribRank2 = s.cribRank2[seat];
        // The pegs must exist before the loop below, which uses them without a null check.
        p->SetUpPegs();
        for (int i = 0; i < CRIB_PEGS; i++) {
            Peg* peg = p->GetPeg(i);
            peg->value = s.pegValue[seat][i];
            // The marker peg's 500 does not fit the record's signed byte and would come back as
            // -12, so it is set here and not read from the record.
            peg->SetPriority(i == CRIB_MARKER_PEG ? 500 : s.pegPriority[seat][i]);
        }
    }
    m_nGameNumber = s.nGameNumber;
    m_nHandNumber = s.nHandNumber;
    // A saved index of -1 means no starter had been cut, and m_pStarter stays null.
    if (s.nStarter >= 0 && s.nStarter < m_pDeck->Size()) {
        m_pStarter = m_pDeck->GetCard(s.nStarter);
        m_pStarter->SetPosition(m_pStock->GetNextCardX(), m_pStock->GetNextCardY());
        m_pStarter->SetPriority(crib_game::kStarterPriority);
        m_pStarter->ShowFace();
        m_pStarter->Show();
    }
    for (int seat = 0; seat < 2; seat++) {
        CribPlayer* p = players[seat].get();
        CribHand* hand = p->GetHand();
        // The hand is emptied before its saved points are set and its cards are added further
        // down.
        hand->Reset();
        hand->SetMinValue(s.minValue[seat]);
        hand->SetPlayPoints(s.pegPoints[seat]);
        hand->SetLastCardPoint(s.lastCardPoint[seat]);
        for (int i = 0; i < CRIB_PEGS; i++) {
            p->PlacePeg(i);
            // The marker peg is placed like the others but is not shown by this loop.
            if (i != CRIB_MARKER_PEG) p->GetPeg(i)->Show();
        }
    }
    m_pGoButton->Disable();
    m_pGoButton->Hide();
    m_pStock->Hide();
    // The tray is set up again before the saved tray cards are put into it.
    m_pTray->Init();
    m_pCountPicture->Hide();
    m_pCountText->Hide();
    SwitchCurrentPlayerTo(s.nCurPlayer == 1 ? 1 : 0);
    // With a saved dealer of -1 neither seat gets the flag, and the room's marker is left as it
    // is.
    for (int seat = 0; seat < 2; seat++) players[seat]->m_bDealer = seat == s.nDealer;
    if (s.nDealer == 0 || s.nDealer == 1) m_room.MarkCurrentPlayer(s.nDealer);
    for (int seat = 0; seat < 2; seat++) {
        CribPlayer* p = players[seat].get();
        CribHand* hand = p->GetHand();
        for (int i = 0; i < 6; i++) {
            const int at = s.handCards[seat][i];
            if (at < 0 || at >= m_pDeck->Size()) continue;
            CribCard* card = m_pDeck->GetCard(at);
            card->SetOwner(seat);
            // The hand's next place is read before AddCard puts the card into the hand.
            card->SetPosition(hand->GetNextX(), hand->GetNextY());
            // A human's cards are turned up only when the other seat is not human, so two people
            // at one screen do not see each other's hands.
            if (p->IsHuman() && !AreBothHuman())
                card->ShowFace();
            else
                card->ShowBack();
            card->Show();
            hand->AddCard(card);
        }
    }
    // Tray cards are still part of a hand, where their index is looked up, so the hands have to be
    // filled first.
    for (int k = 0; k < 2; k++) {
        const int at = s.trayCards[k];
        if (at >= 0 && at < m_pDeck->Size()) AddCardToTray(m_pDeck->GetCard(at));
    }
    m_pCrib->Reset();
    if (s.nDealer == 0 || s.nDealer == 1) {
        CribHand* hand = players[s.nDealer]->GetHand();
        // The same offset from the dealer's hand as in SetDealer; without a valid dealer the crib
        // keeps the place it had.
        m_pCrib->SetHomeX(hand->GetHomeX() + 200);
        m_pCrib->SetHomeY(hand->GetHomeY() - 15);
        m_pCrib->SetNextX(m_pCrib->GetHomeX());
        m_pCrib->SetNextY(m_pCrib->GetHomeY());
    }
    for (int i = 0; i < 4; i++) {
        const int at = s.cribCards[i];
        if (at < 0 || at >= m_pDeck->Size()) continue;
        CribCard* card = m_pDeck->GetCard(at);
        // Owner -1 matches neither seat, so CanActOnCard refuses a crib card.
        card->SetOwner(-1);
        card->SetPosition(m_pCrib->GetNextX(), m_pCrib->GetNextY());
        card->Show();
        m_pCrib->AddCard(card);
    }
    m_pTrick->Reset();
    m_played.RemoveAll();
    int played = 0;
    // The cards are played again in their saved order, since the trick builds its count from them.
    // Empty slots are skipped and not counted in played.
    for (int i = 0; i < 10; i++) {
        const int at = s.playedCards[i];
        if (at < 0 || at >= m_pDeck->Size()) continue;
        CribCard* card = m_pDeck->GetCard(at);
        card->Show();
        m_pTrick->AddCard(card);
        played++;
    }
    // The count and its series as saved: a count a Go reset comes back from them.
    if (played > 0 && (m_pTrick->GetCount() != s.count || m_pTrick->GetSeries() != s.series))
        m_pTrick->RestoreCount(s.count, s.series);
    // The usual point to resume from; the branch below replaces it when pegging had already begun.
    SetNext(CRIB_STATE_AFTER_CRIB);
    // Four crib cards and at least one played card mean the hand was being pegged, so the stock,
    // the go button and the count are brought back and play resumes there.
    if (m_pCrib->Size() == 4 && played > 0) {
        m_pStock->SetPosition(crib_game::kStockX, crib_game::kStockY);
        m_pStock->ShowCards(crib_game::kStockCards, FACE_DOWN_CARD);
        m_pGoButton->Show();
        // The button was disabled above, so it is enabled only if it was when the game was saved.
        if (s.bGoEnabled) m_pGoButton->Enable();
        m_pCountPicture->Show();
        SetCountText(m_pTrick->GetCount());
        m_pCountText->Show();
        m_bGameOver = false;
        m_bHandDealt = true;
        SetNext(CRIB_STATE_PEGGING);
    } else if (m_pStarter) {
        // The starter is cut but the pegging condition is not met: the hand counts as dealt, while
        // the script still resumes at CRIB_STATE_AFTER_CRIB.
        m_bGameOver = false;
        m_bHandDealt = true;
    }
    // Dropping the child script took away whatever the room script was waiting for, so it is cued
    // here to enter the state just queued.
    CueAfter(0);
    m_bRestoring = false;
}
