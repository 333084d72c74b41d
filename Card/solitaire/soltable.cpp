/*
 * Keeps the room's current game object and turns the room script's state numbers into calls on it.
 * CreateGame must have made a game before RunState does anything; a state then does its step and
 * often queues the next one on the room, so a deal walks through several states. Saving passes
 * straight to the game, while restoring first replaces it with a game of the type stored in the
 * profile. Having no game is a normal condition, which the methods test for.
 */
#include "Card/solitaire/soltable.h"

#include <cstring>

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solitairehost.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solroom.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/roominterface.h"
#include "shell/shell.h"

namespace soltable {

constexpr int kAttractState = 7;

bool KeepsHighScores() {
    Shell* shell = GetShell();
    RoomInterface* descriptor = shell ? shell->GetCurrentRoomInterface() : nullptr;
    return descriptor && descriptor->HasHighScores();
}

}  // namespace soltable

// The result points either into block or into padded, so both must outlive its use. With 1500
// bytes given and 1524 needed, padded gets the 1500 and then 24 zero bytes; a block that is long
// enough is not copied.
const uint8_t* WholeSolRecord(const uint8_t* block, size_t size, size_t need, std::vector<uint8_t>& padded) {
    if (size >= need) return block;
    padded.assign(need, 0);
    std::memcpy(padded.data(), block, size);
    return padded.data();
}

SolTable::SolTable(RoomSol& room, SolitaireHost& host) : m_room(room), m_host(host) {}

SolTable::~SolTable() = default;

Solitaire_Game* SolTable::CreateGame(int type) {
    if (!IsSolitaireType(type)) {
        Assert("false", "soltable", __LINE__);
        return nullptr;
    }
    SolVariantFactory factory = GetSolitaireVariant(type);
    // The new game is built before reset deletes the old one, so both exist for a moment. A type
    // without a factory leaves no game, yet the title and the stored type below still change.
    m_pGame.reset(factory ? factory(m_host) : nullptr);
    if (KIVshell) KIVshell->SetWindowTitle(GetString(GetSolitaireNameKey(type)));
    SolitaireProfile(m_host).SetSolitaireType(type);
    return m_pGame.get();
}

void SolTable::RunState(int state) {
    Solitaire_Game* game = m_pGame.get();
    kivScript* script = m_room.GetScript();
    if (!game || !script) return;
    switch (state) {
        case SOL_STATE_SAME_DEAL:
            game->NewGame(true);
            if (!m_room.m_bGettingStartedShown) {
                // Set before the dialog opens, so that this state run again meanwhile does not
                // open it twice.
                m_room.m_bGettingStartedShown = true;
                m_room.ShowGettingStarted(false, true);
            }
            // The game may have gone with the room while the dialog was up.
            if (m_pGame)
                m_room.SetScriptState(game->IsArcadeGame() ? SOL_STATE_START_DEAL : SOL_STATE_NEW_DEAL, 10);
            break;
        case SOL_STATE_NEW_DEAL:
            game->NewGame(false);
            // Only a first round that does not follow a resignation passes through the high-score
            // state, which then goes on to SOL_STATE_START_DEAL itself; other deals go there
            // directly. SOL_STATE_START_DEAL clears m_bResigned, so a resignation holds for one
            // deal.
            if (game->m_nRound == 1 && !m_room.m_bResigned && soltable::KeepsHighScores())
                m_room.SetScriptState(soltable::kAttractState, 0);
            else
                m_room.SetScriptState(SOL_STATE_START_DEAL, 10);
            break;
        case SOL_STATE_START_DEAL:
            m_room.m_bResigned = false;
            m_room.SetScriptState(3, 0);
            break;
        case 3:
            script->SetNextStateTicks(3, -1);
            script->SetScript(new SolDealScript(*game));
            break;
        case SOL_STATE_PLAY:
            // The first deal has placed the cards and buttons the tutorial panel keeps clear of.
            if (!m_room.m_bPanelPlaced) {
                m_room.m_bPanelPlaced = true;
                m_room.PlaceCardTutorialPanel();
            }
            // A deal, a move or an undo may have set or cleared the foundations' base rank.
            for (int i = 0; i < game->GetRegisteredPileCount(); ++i)
                if (SolHand* pile = game->GetRegisteredPile(i)) pile->ShowBaseRankOutline();
            game->CheckGameOver();
            break;
        case SOL_STATE_FINISH_MOVE:
            game->FinishMove();
            break;
        case SOL_STATE_WON:
            script->SetNextStateTicks(SOL_STATE_RESULT, -1);
            m_room.PlayWinAnimation(script, 0, -1);
            break;
        case soltable::kAttractState:
            m_room.SetHighScoresAttractMode(true, 0);
            m_room.ShowHighScoresTag(false);
            m_room.SetScriptState(SOL_STATE_START_DEAL, 10);
            break;
        case SOL_STATE_RESULT:
            game->ShowGameOver(false, false);
            break;
        default:
            Assert("false", "soltable", __LINE__);
            break;
    }
}

void SolTable::NewGame() {
    if (!m_pGame) return;
    if (m_pGame->IsArcadeGame())
        m_pGame->EndArcadeRound(true);
    else
        m_pGame->StopAnimations();
}

bool SolTable::IsGameOver() const {
    return !m_pGame || m_pGame->IsOverOrUntouched();
}

size_t SolTable::GetSavedGameSize() const {
    return m_pGame ? static_cast<size_t>(m_pGame->GetSaveRecordSize()) : 0;
}

bool SolTable::WriteSavedGame(uint8_t* data, size_t size) const {
    if (!m_pGame) return false;
    m_pGame->WriteSaveRecord(data);
    return true;
}

bool SolTable::ReadSavedGame(const uint8_t* data, size_t size) {
    // The old game goes before its successor is built. The type comes from the profile, not from
    // the block, and has to be known first because the record size depends on it.
    m_pGame.reset();
    const int type = SolitaireProfile(m_host).GetSolitaireType();
    CreateGame(type);
    m_room.ShowTypeInMenus(type);
    if (!m_pGame) return false;
    // A short block never reads past its end.
    std::vector<uint8_t> padded;
    m_pGame->RestoreSaveRecord(
        WholeSolRecord(data, size, static_cast<size_t>(m_pGame->GetSaveRecordSize()), padded));
    // The restored game may lay out another type: the tutorial panel finds its corner again.
    m_room.m_bPanelPlaced = true;
    m_room.PlaceCardTutorialPanel();
    return true;
}

void SolTable::ShowCardDesign() {
    if (!m_pGame) return;
    Solitaire_Deck& deck = *m_pGame->GetDeck();
    const int back = m_host.GetCardBack();
    for (int i = 0; i < deck.Size(); ++i) {
        SolCard* card = deck.GetCard(i);
        // A back of 0 leaves the present back views alone.
        if (back) card->SetBackView(back);
        if (!card->IsVisible()) continue;
        if (!card->IsFaceUp()) {
            card->ShowBack();
        } else {
            const int rank = card->GetRank();
            // In type 19 a face-up card of rank 1 or 14 is left as it is drawn.
            if (m_pGame->GetType() != 19 || (rank != 1 && rank != 14)) card->ShowFace();
        }
    }
    if (SolStock* stock = m_pGame->GetStock(); stock && deck.GetDealIndex() >= 0) {
        // The view goes in first, since Refresh draws the backs.
        if (back) stock->SetView(back);
        stock->Refresh();
    }
}
