#include "Card/solitaire/solroom.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "Card/cardroomhost.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solitairehost.h"
#include "Card/solitaire/solitaireroominterface.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solnewgamedialog.h"
#include "Card/solitaire/solscoredisplay.h"
#include "Card/solitaire/solstandingsdialog.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/soltimer.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/roominterface.h"
#include "shell/roommenus.h"
#include "shell/shell.h"

#define ROOM_ASSERT(text) Assert(text, "solroom", __LINE__)

namespace {

constexpr int kHelpTextId = 1001002;
constexpr int kHelpWidth = 57;
constexpr int kSolitaireMenu = 3101001;
constexpr int kViewMenu = 100037;
constexpr int kRestartCommand = 100010;
constexpr int kStandingsCommand = 3100000;
constexpr int kFirstTypeItem = 3101008;
constexpr int kAttractState = 7;
constexpr uint32_t kHelpColour = 0x00C4EEFF;  // cream, as 0x00BBGGRR

std::array<SolVariantFactory, 50> g_variants{};

// A room that keeps nothing, with the signed-in player's block: a variant made only to check a
// saved record shows nothing on the table.
class SolRecordCheckHost final : public SolitaireShellHost, public SolitaireHost {};

// The record in a block of `size` bytes (negative: as long as the record); a shorter block is
// copied into `padded` and zero-filled to the record's size.
const uint8_t* WholeSolRecord(const void* block, int size, int need, std::vector<uint8_t>& padded) {
    if (size < 0 || size >= need) return static_cast<const uint8_t*>(block);
    padded.assign(static_cast<size_t>(need), 0);
    std::memcpy(padded.data(), block, static_cast<size_t>(size));
    return padded.data();
}

// What the solitaire game asks of the room it is played in.
class SolRoomHost final : public SolitaireHost, public CardRoomHost {
public:
    explicit SolRoomHost(RoomSol& room) : CardRoomHost(room, SOLITAIRE_GAME_NUMBER), m_room(room) {}

    int GetRoomScriptState() override {
        kivScript* script = m_room.GetScript();
        return script ? script->GetState() : SOL_STATE_PLAY;
    }
    void SetRoomScriptState(int state, int ticks) override { m_room.SetScriptState(state, ticks); }
    void StartRoomChildScript(kivScript* script) override {
        if (kivScript* room = m_room.GetScript())
            room->SetScript(script);
        else
            delete script;
    }
    void DropRoomChildScript() override { m_room.DropChildScript(); }
    void EnableSaveMenu(bool enabled) override { m_room.SetMenuItemEnabled(CMD_SAVE, enabled); }
    void EnableUndoItem(bool enabled) override { m_room.SetMenuItemEnabled(kSolUndoCommand, enabled); }
    bool IsUndoItemEnabled() override { return m_room.IsMenuItemEnabled(kSolUndoCommand); }
    bool AreSoundsOn() override {
        Shell* shell = GetShell();
        return shell && shell->AreSoundsOn();
    }
    int32_t GetGameTime() override { return KIVshell ? KIVshell->GetGameTime() : 0; }
    int GetCardBack() override {
        Shell* shell = GetShell();
        return shell ? shell->GetCardBack() : 0;
    }
    void ShowStockHelp(int x, int y, int count) override { m_room.ShowStockHelp(x, y, count); }
    void ShowRedealText(const char* formatKey, int value, int x, int y) override {
        m_room.ShowRedealText(formatKey, value, x, y);
    }
    void HideRedealText() override { m_room.HideRedealText(); }
    // The rewards warning's 2 keeps the move.
    bool ConfirmFirstUndo() override { return m_room.ShowRewardsWarning(false) != 2; }
    void ShowResultPanel(const char* title, const char* scoreLine, const char* timeLine) override {
        if (SolScoreDisplay* panel = m_room.GetScoreDisplay()) panel->ShowResult(title, scoreLine, timeLine);
    }
    void HideResultPanel() override {
        if (SolScoreDisplay* panel = m_room.GetScoreDisplay()) panel->Hide();
    }
    void OfferNewGame() override { m_room.OfferNewGame(); }
    void ShowArcadeStandings(bool end) override { m_room.ShowArcadeStandings(end); }
    void RefreshHighScoresTag() override { m_room.ShowHighScoresTag(true); }
    void RecordHighScore(int type, int score) override {
        if (Shell* shell = GetShell()) shell->RecordHighScore();
    }

private:
    RoomSol& m_room;
};

// A hidden text of the plane, one line of `width` pixels, centred; found by its id or made.
kivText* MakeText(kivPlane* plane, int id, int width) {
    kivText* text = plane && id >= 0 ? plane->GetText(id) : nullptr;
    if (!text) {
        text = new kivText;
        text->SetFont(4, -1, kHelpColour);
        text->Setup("", 4, width, 14, -1, -1, 1000, 5, id);
    }
    text->SetFont(4, -1, kHelpColour);
    text->SetAlignment(48);
    text->Hide();
    return text;
}

// Where the pile help goes below a pile's top edge instead of above it: y + 1, 2, 3 or 5.
int GetPileHelpDrop(int type, int kind) {
    struct Row {
        int kind, drop;
        std::initializer_list<int> types;
    };
    static const Row rows[] = {
        {SOL_TABLEAU, 1, {25, 30, 37}},
        {SOL_TABLEAU, 2, {20, 21}},
        {SOL_TABLEAU, 3, {0, 1, 6, 7, 15, 31, 32, 34, 42}},
        {SOL_TABLEAU, 5, {9, 12, 16, 22, 24, 27}},
        {SOL_FOUNDATION, 2, {1}},
        {SOL_FOUNDATION, 3, {2, 28, 40, 41}},
        {SOL_FOUNDATION, 5, {8, 17, 39}},
        {SOL_RESERVE, 3, {28, 44}},
        {SOL_RESERVE, 5, {17}},
    };
    for (const Row& row : rows)
        if (row.kind == kind)
            for (int t : row.types)
                if (t == type) return row.drop;
    return 0;
}

}  // namespace

void SetSolitaireVariant(int type, SolVariantFactory factory) {
    if (type < 0 || type >= static_cast<int>(g_variants.size())) {
        ROOM_ASSERT("false");
        return;
    }
    g_variants[type] = factory;
}

SolVariantFactory GetSolitaireVariant(int type) {
    return type >= 0 && type < static_cast<int>(g_variants.size()) ? g_variants[type] : nullptr;
}

namespace {

bool KeepsHighScores() {
    Shell* shell = GetShell();
    RoomInterface* descriptor = shell ? shell->GetCurrentRoomInterface() : nullptr;
    return descriptor && descriptor->HasHighScores();
}

}  // namespace

RoomSol* FindOpenSolitaireRoom() {
    Shell* shell = GetShell();
    return shell ? dynamic_cast<RoomSol*>(shell->GetCurrentRoom()) : nullptr;
}

// ---- Room script

void RoomSolScript::ChangeState(int32_t state) {
    kivScript::ChangeState(state);
    m_room.RunState(state);
}

void RoomSol::RunState(int state) {
    Solitaire_Game* game = m_pGame;
    kivScript* script = GetScript();
    if (!game || !script) return;
    switch (state) {
        case SOL_STATE_SAME_DEAL:
            game->NewGame(true);
            if (!m_bGettingStartedShown) {
                m_bGettingStartedShown = true;
                ShowGettingStarted(false, true);
            }
            // The game may have gone with the room while the dialog was up.
            if (m_pGame) SetScriptState(game->IsArcadeGame() ? SOL_STATE_START_DEAL : SOL_STATE_NEW_DEAL, 10);
            break;
        case SOL_STATE_NEW_DEAL:
            game->NewGame(false);
            if (game->m_nRound == 1 && !m_bResigned && KeepsHighScores())
                SetScriptState(kAttractState, 0);
            else
                SetScriptState(SOL_STATE_START_DEAL, 10);
            break;
        case SOL_STATE_START_DEAL:
            m_bResigned = false;
            SetScriptState(3, 0);
            break;
        case 3:
            script->SetNextStateTicks(3, -1);
            script->SetScript(new SolDealScript(*game));
            break;
        case SOL_STATE_PLAY:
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
            PlayWinAnimation(script, 0, -1);
            break;
        case kAttractState:
            SetHighScoresAttractMode(true, 0);
            ShowHighScoresTag(false);
            SetScriptState(SOL_STATE_START_DEAL, 10);
            break;
        case SOL_STATE_RESULT:
            game->ShowGameOver(false, false);
            break;
        default:
            ROOM_ASSERT("false");
            break;
    }
}

// ---- The room

RoomSol::RoomSol() : m_pHost(std::make_unique<SolRoomHost>(*this)) {
    kivPlane* main = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    m_pHelpText = MakeText(main, kHelpTextId, kHelpWidth);
    m_pRedealText = MakeText(main, -1, 118);
    SolitaireProfile profile(*m_pHost);
    if (KIVshell) KIVshell->SetWindowTitle(GetString(GetSolitaireNameKey(profile.GetSolitaireType())));
}

RoomSol::~RoomSol() {
    // The deal script reaches the game: it goes first.
    if (kivScript* script = GetScript()) script->SetScript(nullptr);
    DropDialogs(false);
    delete m_pGame;
    m_pGame = nullptr;
    delete m_pScoreDisplay;
    if (m_pHelpText) m_pHelpText->Hide();
    delete m_pRedealText;
}

SolitaireHost& RoomSol::GetHost() {
    return *m_pHost;
}

Solitaire_Game* RoomSol::CreateSolitaireGame(int type) {
    if (!IsSolitaireType(type)) {
        ROOM_ASSERT("false");
        return nullptr;
    }
    SolVariantFactory factory = GetSolitaireVariant(type);
    m_pGame = factory ? factory(*m_pHost) : nullptr;
    if (KIVshell) KIVshell->SetWindowTitle(GetString(GetSolitaireNameKey(type)));
    SolitaireProfile(*m_pHost).SetSolitaireType(type);
    return m_pGame;
}

void RoomSol::DisableUndoWhereNone(int type) {
    if (IsArcadeType(type) || type == 14 || type == 9) DisableMenuItem(kSolUndoCommand);
}

void RoomSol::Init() {
    CardRoom::Init();
    if (kivMenuItem* undo = GetMenuItem(kSolUndoCommand, 0)) undo->SetShortcutText("Ctrl+Z");
    const int type = SolitaireProfile(*m_pHost).GetSolitaireType();
    m_pScoreDisplay = new SolScoreDisplay;
    m_pScoreDisplay->Init();
    m_pScoreDisplay->Hide();
    CreateSolitaireGame(type);
    DisableUndoWhereNone(type);
    if (IsArcadeType(type)) {
        DisableMenuItem(kStandingsCommand);
        SetPicture(SOL_ARCADE_TABLE_PICTURE);
    }
    SetScript(new RoomSolScript(*this));
}

void RoomSol::SetScriptState(int state, int ticks) {
    if (kivScript* script = GetScript()) script->SetNextStateTicks(state, ticks);
}

void RoomSol::DropChildScript() {
    kivScript* script = GetScript();
    if (!script) return;
    if (m_bStepping)
        m_bDropChild = true;
    else
        script->SetScript(nullptr);
}

void RoomSol::Doit() {
    m_bStepping = true;
    CardRoom::Doit();
    m_bStepping = false;
    if (m_bDropChild) {
        m_bDropChild = false;
        if (kivScript* script = GetScript()) script->SetScript(nullptr);
    }
    // A dialog goes once its button has been handled.
    DropDialogs(true);
    if (m_pGame && m_pGame->GetType() == 5) m_pGame->HandleTimedClick();
}

void RoomSol::ModalDoit() {
    // The arcade clock runs on under dialogs.
    if (m_pGame && m_pGame->IsArcadeGame())
        if (SolTimer* clock = m_pGame->GetClock()) clock->Doit();
}

bool RoomSol::OnMenuBarCreated() {
    if (Shell* shell = GetShell())
        InsertMenuButton(kSolitaireMenu, shell->GetMenuButtonGap(shell->GetMenuButtonView()), kViewMenu);
    return CardRoom::OnMenuBarCreated();
}

void RoomSol::DoMenuCommand(int32_t command, int32_t menu) {
    Solitaire_Game* game = m_pGame;
    switch (command) {
        case kRestartCommand:
            if (!game) return;
            if (game->IsArcadeGame()) {
                if (m_pHost->ShowMessageBox(GetString("SID_GENERIC_CONFIRMRESTART"),
                                            GetString("SID_SOLITAIRE_RESIGN"), plat::MB_YESNO) != plat::IDYES)
                    return;
                if (kivScript* script = GetScript()) script->SetScript(nullptr);
                for (int i = 0; i < game->GetDeck()->Size(); ++i)
                    game->GetDeck()->GetCard(i)->SetMotion(nullptr);
                game->EndArcadeRound(true);
                m_bResigned = true;
            } else if (kivButton* button = game->GetNewGameButton()) {
                button->Click();
            }
            return;
        case kSolUndoCommand:
            if (game && !game->m_bUndoing)
                if (kivButton* button = game->GetUndoButton()) button->Click();
            return;
        case kStandingsCommand:
            if (game) game->ShowGameOver(false, false);
            return;
        default:
            CardRoom::DoMenuCommand(command, menu);
    }
}

void RoomSol::UpdateGameMenuItems() {
    DisableMenuItem(SOLITAIRE_ROOM_ID);
}

bool RoomSol::IsGameOver() {
    return !m_pGame || m_pGame->IsOverOrUntouched();
}

void RoomSol::NewGame(bool keepSettings) {
    if (!m_pGame) return;
    if (m_pGame->IsArcadeGame())
        m_pGame->EndArcadeRound(true);
    else
        m_pGame->StopAnimations();
}

int RoomSol::GetSaveStateSize() {
    return m_pGame ? m_pGame->GetSaveRecordSize() : 0;
}

void RoomSol::SaveState(void* block) {
    if (block && m_pGame) m_pGame->WriteSaveRecord(static_cast<uint8_t*>(block));
}

void RoomSol::RestoreState(const void* block) {
    RestoreRecord(block, -1);
}

void RoomSol::RestoreSavedState(const void* block, int size) {
    RestoreRecord(block, size);
}

void RoomSol::RestoreRecord(const void* block, int size) {
    if (!block) return;
    if (m_pGame) m_pGame->CreateCardMarkers(nullptr);
    if (kivScript* script = GetScript()) script->SetScript(nullptr);
    DropDialogs(false);
    if (m_pScoreDisplay) m_pScoreDisplay->Hide();
    delete m_pGame;
    m_pGame = nullptr;
    const int type = SolitaireProfile(*m_pHost).GetSolitaireType();
    CreateSolitaireGame(type);
    EnableTypeMenuItems();
    DisableMenuItem(kFirstTypeItem + type);
    DisableUndoWhereNone(type);
    if (!m_pGame) return;
    // A short block never reads past its end.
    std::vector<uint8_t> padded;
    m_pGame->RestoreSaveRecord(WholeSolRecord(block, size, m_pGame->GetSaveRecordSize(), padded));
}

bool RoomSol::AcceptsSavedState(const void* block, int size) {
    return AcceptsSavedGameState(block, size, nullptr, 0);
}

bool RoomSol::AcceptsSavedGameState(const void* block, int size, const void* gameBlock, int gameSize) {
    if (!block || size < 0) return false;
    const int type = gameBlock && gameSize >= SOLITAIRE_GAME_DATA_SIZE
                         ? LoadLE<int32_t>(static_cast<const uint8_t*>(gameBlock) + kSolCurrentTypeOffset)
                         : SolitaireProfile(*m_pHost).GetSolitaireType();
    if (!IsSolitaireType(type)) return false;
    const SolVariantFactory factory = GetSolitaireVariant(type);
    // A type without a class restores no game: nothing to check.
    if (!factory) return true;
    SolRecordCheckHost host;
    std::unique_ptr<Solitaire_Game> other;
    Solitaire_Game* game = m_pGame;
    if (!game || game->GetType() != type) {
        other.reset(factory(host));
        game = other.get();
    }
    std::vector<uint8_t> padded;
    return game->IsSaveRecordSound(WholeSolRecord(block, size, game->GetSaveRecordSize(), padded));
}

void RoomSol::OpenSaveDialog() {
    if (IsMenuItemEnabled(CMD_SAVE)) ShowSaveRestoreDialog(true);
}

bool RoomSol::HasOwnBackground() {
    return IsArcadeType(SolitaireProfile(*m_pHost).GetSolitaireType());
}

void RoomSol::OnCardDesignChanged() {
    if (!m_pGame) return;
    Solitaire_Deck& deck = *m_pGame->GetDeck();
    const int back = m_pHost->GetCardBack();
    for (int i = 0; i < deck.Size(); ++i) {
        SolCard* card = deck.GetCard(i);
        if (back) card->SetBackView(back);
        if (!card->IsVisible()) continue;
        if (!card->IsFaceUp()) {
            card->ShowBack();
        } else {
            const int rank = card->GetRank();
            if (m_pGame->GetType() != 19 || (rank != 1 && rank != 14)) card->ShowFace();
        }
    }
    if (SolStock* stock = m_pGame->GetStock(); stock && deck.GetDealIndex() >= 0) {
        if (back) stock->SetView(back);
        stock->Refresh();
    }
}

void RoomSol::OfferNewGame() {
    if (!m_pGame || m_pNewGameDialog) return;
    m_pNewGameDialog = new SolNewGameDialog(*m_pGame);
    m_pNewGameDialog->Init();
    m_pNewGameDialog->Show();
}

void RoomSol::ShowArcadeStandings(bool end) {
    if (!m_pGame) return;
    delete m_pStandingsDialog;
    m_pStandingsDialog = new SolArcadeStandingsDialog(*m_pGame);
    m_pStandingsDialog->SetEnd(end);
    m_pStandingsDialog->Init();
    m_pStandingsDialog->Center(0, 0);
    m_pStandingsDialog->ShowWithTexts();
}

void RoomSol::DropDialogs(bool doneOnly) {
    if (m_pNewGameDialog && (!doneOnly || m_pNewGameDialog->IsDone())) {
        delete m_pNewGameDialog;
        m_pNewGameDialog = nullptr;
    }
    if (m_pStandingsDialog && (!doneOnly || m_pStandingsDialog->IsDone())) {
        delete m_pStandingsDialog;
        m_pStandingsDialog = nullptr;
    }
}

void RoomSol::EnableTypeMenuItems() {
    for (int type = 0; type < 50; ++type) SetMenuItemEnabled(kFirstTypeItem + type, true);
}

bool RoomSol::IsWastePile(int type, int pile) {
    static constexpr int pairs[][2] = {{21, 11}, {36, 9}, {4, 0},   {8, 4},  {43, 8},  {45, 1},
                                       {18, 5},  {44, 9}, {39, 10}, {35, 4}, {37, 10}, {41, 8}};
    for (const auto& pair : pairs)
        if (pair[0] == type && pair[1] == pile) return true;
    return false;
}

// ---- Rollover help

SolRolloverHit FindSolRolloverHit(Solitaire_Game& game, int x, int y) {
    SolRolloverHit found;
    for (int i = 0; i < game.GetPileCount(); ++i) {
        SolHand* pile = game.GetHand(i);
        if (!pile) continue;
        bool hit = (pile->GetOutline() && pile->GetOutline()->ContainsPoint(x, y)) ||
                   (pile->GetPileView() && pile->GetPileView()->ContainsPoint(x, y));
        for (int c = pile->Size() - 1; c >= 0; --c) {
            SolCard* card = pile->GetCard(c);
            if (card->IsVisible() && card->ContainsPoint(x, y)) {
                hit = true;
                found.pCard = card;
                break;
            }
        }
        if (hit) {
            found.pPile = pile;
            found.bPileHelp = !RoomSol::IsWastePile(game.GetType(), i);
        }
    }
    return found;
}

bool RoomSol::IsRolloverHelpOn() {
    return m_pGame && m_pGame->GetOption(kSolOptionRolloverHelp);
}

void RoomSol::HandleEvent(kivEvent& event) {
    kivPlane* main = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    Solitaire_Game* game = m_pGame;
    if (event.m_nType == EVENT_MOUSE_MOVE && game && main && KIVshell && !KIVshell->GetModalPlane() &&
        event.m_pPlane == main) {
        const int x = event.m_nX, y = event.m_nY;
        const SolRolloverHit hit = FindSolRolloverHit(*game, x, y);
        SolHand* hovered = hit.pPile;
        SolCard* hoveredCard = hit.pCard;
        const bool pileHelp = hit.bPileHelp;
        SolStock* stock = game->GetStock();
        const bool stockHelp = !pileHelp && stock && stock->IsVisible() && stock->ContainsPoint(x, y);
        const bool countHelp =
            hovered && !pileHelp && hovered->GetOutline() && hovered->GetOutline()->ContainsPoint(x, y);
        if (pileHelp) {
            ShowPileHelp(hovered->m_nBaseX, hovered->m_nBaseY, hovered->GetKind());
        } else if (stockHelp) {
            ShowStockHelp(stock->GetX(), stock->GetY(), stock->GetCount());
            game->ShowRedealText();
        } else if (countHelp) {
            ShowCountHelp(hovered->m_nBaseX, hovered->m_nBaseY, hovered->Size());
        } else {
            HideHelp();
            HideRedealText();
        }
        const int type = game->GetType();
        if ((type == 19 || type == 22) && !pileHelp && game->IsRedealButtonShown() && x >= 283 && x <= 362 &&
            y >= 406 && y <= 426)
            game->ShowRedealText();
        if (type != 26 && type != 33 && !game->m_bGameOver && !game->m_bDealing)
            game->CreateCardMarkers(hoveredCard);
    }
    CardRoom::HandleEvent(event);
}

void RoomSol::ShowPileHelp(int x, int y, int kind) {
    if (!IsRolloverHelpOn() || !m_pHelpText) return;
    static const char* const keys[] = {"SID_SOLITAIRE_TABLEAU", "SID_SOLITAIRE_FOUNDATION",
                                       "SID_SOLITAIRE_WASTE", "SID_SOLITAIRE_FLIP", "SID_SOLITAIRE_RESERVE"};
    if (kind < 0 || kind > 4) return;
    const int type = m_pGame->GetType();
    if (type == kKlondikeType && kind == SOL_WASTE) return;
    m_pHelpText->SetText(GetString(keys[kind]));
    const int drop = GetPileHelpDrop(type, kind);
    ShowHelpAt(x - 2, drop ? y + drop : y - 15);
}

void RoomSol::ShowStockHelp(int x, int y, int count) {
    if (!IsRolloverHelpOn() || !m_pHelpText) return;
    int hx = x - 8, hy = y - 15;
    switch (m_pGame->GetType()) {
        case 46:
        case 47:
            hx = x - 3, hy = y - 26;
            break;
        case 49:
            hx = x, hy = y - 21;
            break;
        case 48:
            hx = x, hy = y - 19;
            break;
        case 45:
            hx = x - 1, hy = y - 21;
            break;
        case 43:
            hx = x, hy = y - 15;
            break;
        default:
            break;
    }
    PlaceHelp(hx, hy, count);
}

void RoomSol::ShowCountHelp(int x, int y, int count) {
    if (!IsRolloverHelpOn() || !m_pHelpText) return;
    PlaceHelp(x - 2, y - 19, count);
}

void RoomSol::PlaceHelp(int x, int y, int count) {
    m_pHelpText->SetText(FormatText(GetString("SID_SOLITAIRE_CARDS_FORMAT"), {count}).c_str());
    ShowHelpAt(x, y);
}

void RoomSol::ShowHelpAt(int x, int y) {
    // A word wider than the box widens it about the same centre, within the table.
    const int width = std::max(kHelpWidth, m_pHelpText->GetTextWidth() + 2);
    x -= (width - kHelpWidth) / 2;
    if (kivPlane* plane = m_pHelpText->GetPlane()) x = std::min(x, plane->GetWidth() - width);
    m_pHelpText->SetWidth(width);
    m_pHelpText->SetPosition(std::max(x, 0), y);
    m_pHelpText->Show();
}

void RoomSol::HideHelp() {
    if (m_pHelpText) m_pHelpText->Hide();
}

void RoomSol::ShowRedealText(const char* formatKey, int value, int x, int y) {
    if (!m_pRedealText) return;
    m_pRedealText->SetText(FormatText(GetString(formatKey), {value}).c_str());
    m_pRedealText->SetPosition(x, y);
    m_pRedealText->Show();
}

void RoomSol::HideRedealText() {
    if (m_pRedealText) m_pRedealText->Hide();
}
