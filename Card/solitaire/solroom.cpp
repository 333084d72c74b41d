/*
 * Runs the screen side of a solitaire game: it opens a table for the player's type, steps it each
 * frame, turns menu commands into clicks on the game's buttons, keeps the tutorial panel off the
 * cards and shows the hover texts. The game calls back through SolRoomHost, which passes requests
 * on to the room, its parts or the shell. Variant factories sit in one process-wide table, which
 * has to be filled before a type can be created or its saved record tried. While a step runs, the
 * room puts off ending the child script until that step is over.
 */
#include "Card/solitaire/solroom.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "Card/cardtutorial.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solitairehost.h"
#include "Card/solitaire/solitaireroominterface.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solnewgamedialog.h"
#include "Card/solitaire/solplayon.h"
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
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/platform/wakesources.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardpictures.h"
#include "shell/roominterface.h"
#include "shell/roommenus.h"
#include "shell/shell.h"

#define ROOM_ASSERT(text) Assert(text, "solroom", __LINE__)

namespace {

constexpr int kHelpTextId = 1001002;
constexpr int kHelpWidth = 57;
constexpr int kSolitaireMenu = 3101001;
constexpr int kRestartCommand = 100010;
constexpr int kStandingsCommand = 3100000;
constexpr int kFirstTypeItem = 3101008;
constexpr uint32_t kHelpColour = 0x00C4EEFF;  // cream, as 0x00BBGGRR

// Indexed by type number. An entry is null until SetSolitaireVariant fills it, and null is read as
// a type without a class.
std::array<SolVariantFactory, 50> g_variants{};

// A room that keeps nothing, with the signed-in player's block: a variant made only to check a
// saved record shows nothing on the table.
class SolRecordCheckHost final : public SolitaireShellHost, public SolitaireHost {};

// A hidden text of the plane, one line of `width` pixels, centred; found by its id or made.
kivText* MakeText(kivPlane* plane, int id, int width) {
    // A negative id skips the lookup, so a text made with -1 is always a new one. The room's
    // destructor relies on the difference: it deletes the redeal text, made with -1, but only
    // hides the help text, which a later room can find again by its id.
    kivText* text = plane && id >= 0 ? plane->GetText(id) : nullptr;
    if (!text) {
        text = new kivText;
        text->SetFont(4, -1, kHelpColour);
        text->Setup("", 4, width, 14, -1, -1, 1000, 5, id);
    }
    // A text found by its id skipped the block above, so its font is set here as well.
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
    // No type stands twice under one kind, so the order of the rows does not matter; keep it so
    // when adding one, since the first match wins. A type that is not listed gets 0, which
    // ShowPileHelp takes as "above the pile".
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

namespace solroom_panel {

constexpr int kTableWidth = 800;
constexpr int kTableHeight = 600;
// The collapsed panel's strip, before the panel is made.
constexpr int kPanelWidth = 150;
constexpr int kPanelHeight = 33;
// A pile's outline reaches this far round its card.
constexpr int kOutline = 5;
// How far a fanned pile's cards reach in play: a run of thirteen, or fewer where the pile
// holds fewer.
constexpr int kReachSteps = 12;
constexpr int kSlideStep = 10;

struct Box {
    int left, top, right, bottom;
    // The area two boxes share; 0 when they do not meet.
    int Shared(const Box& o) const {
        // Boxes that lie apart give a negative width or height. Both are tested before
        // multiplying, because two negative values would otherwise yield a positive area: boxes
        // 0..10 and 20..30 on both axes give w = h = -10.
        const int w = std::min(right, o.right) - std::max(left, o.left);
        const int h = std::min(bottom, o.bottom) - std::max(top, o.top);
        return w > 0 && h > 0 ? w * h : 0;
    }
};

Box DrawnBox(kivView* view) {
    // The cel offset is added so that the box follows the picture as drawn, which may start away
    // from the view's own position.
    const int x = view->GetX() + view->GetCelOffsetX(), y = view->GetY() + view->GetCelOffsetY();
    return {x, y, x + view->GetWidth(), y + view->GetHeight()};
}

// How much of the panel's strip would lie on a pile, a card, a button or the menu bar.
int Covered(const Solitaire_Game& game, kivList& menuBar, const Box& panel) {
    // Overlapping cards and reaches are added separately, so the sum can count the same pixels
    // more than once. It serves to compare places with each other; only 0 has an exact meaning,
    // that nothing is touched.
    int covered = 0;
    for (int i = 0; i < game.GetRegisteredPileCount(); ++i) {
        SolHand* pile = game.GetRegisteredPile(i);
        if (!pile) continue;
        const int x = pile->GetHomeX(), y = pile->GetHomeY();
        Box reach{x - kOutline, y - kOutline, x + kCardWidth + kOutline, y + kCardHeight + kOutline};
        // A pile that holds one card reaches no further than its card.
        const int steps = std::clamp(pile->m_nMaxCards - 1, 0, kReachSteps);
        // A fan grows 17 pixels a card downward or 20 to the right. A pile that may hold thirteen
        // or more cards reserves 12 steps, 204 or 240 pixels; one limited to four cards reserves 3
        // steps, 51 or 60.
        if (pile->IsSpread() && pile->GetDirection() == 0) reach.bottom += steps * 17;
        if (pile->IsSpread() && pile->GetDirection() == 1) reach.right += steps * 20;
        covered += panel.Shared(reach);
        // Cards also count where they are drawn at this moment, so a run longer than the reach
        // allowed for above still pushes the panel away.
        for (int c = 0; c < pile->Size(); ++c)
            if (kivView* card = pile->GetCard(c); card && card->IsVisible())
                covered += panel.Shared(DrawnBox(card));
    }
    for (kivButton* button : {game.GetUndoButton(), game.GetNewGameButton()})
        if (button && button->IsVisible()) covered += panel.Shared(DrawnBox(button));
    for (int i = 0; i < menuBar.Size(); ++i)
        if (auto* button = static_cast<kivView*>(menuBar.At(i)); button && button->IsVisible())
            covered += panel.Shared(DrawnBox(button));
    return covered;
}

}  // namespace solroom_panel

CardRoomPoint RoomSol::GetCardTutorialPanelPosition() {
    using namespace solroom_panel;
    const Solitaire_Game* game = GetGame();
    if (!game) return {0, 0};
    const CardTutorialDialog* panel = GetCardTutorialDialog();
    const int w = panel ? panel->GetWidth() : kPanelWidth, h = panel ? panel->GetHeight() : kPanelHeight;
    // The top corners, where the panel opens downward onto the table, then the bottom ones, then
    // the bottom edge beside the buttons; the least covered corner when nothing is clear.
    const CardRoomPoint corners[] = {
        {0, 0}, {kTableWidth - w, 0}, {kTableWidth - w, kTableHeight - h}, {0, kTableHeight - h}};
    CardRoomPoint best = corners[0];
    // -1 means that no corner has been measured yet. The comparison below is strict, so of two
    // equally covered corners the earlier one in the list stays the best.
    int least = -1;
    for (const CardRoomPoint& at : corners) {
        const int covered = Covered(*game, GetMenuButtons(), {at.x, at.y, at.x + w, at.y + h});
        if (covered == 0) return at;
        if (least < 0 || covered < least) least = covered, best = at;
    }
    // Along the bottom edge, left of the buttons in the bottom right corner.
    for (int x = kTableWidth - w - kSlideStep; x >= 0; x -= kSlideStep) {
        // The bottom right corner was tried above, so the slide starts one step left of it: a
        // panel 150 wide is tried at x = 640, 630 and so on down to 0. The rightmost clear place
        // wins.
        const int covered = Covered(*game, GetMenuButtons(), {x, kTableHeight - h, x + w, kTableHeight});
        if (covered == 0) return {x, kTableHeight - h};
    }
    return best;
}

void RoomSol::PlaceCardTutorialPanel() {
    if (CardTutorialDialog* panel = GetCardTutorialDialog()) {
        const CardRoomPoint at = GetCardTutorialPanelPosition();
        panel->MoveTo(at.x, at.y);
        // Until the first deal has laid the piles the panel keeps clear of, it waits out of
        // sight: the deal's cards fly where it would lie.
        if (m_bPanelPlaced)
            ShowCardTutorialPanel();
        else
            panel->Hide();
    }
}

void SetSolitaireVariant(int type, SolVariantFactory factory) {
    // A type outside the table asserts and changes nothing. GetSolitaireVariant answers such a
    // type with null, just as it does for a type without a class.
    if (type < 0 || type >= static_cast<int>(g_variants.size())) {
        ROOM_ASSERT("false");
        return;
    }
    g_variants[type] = factory;
}

SolVariantFactory GetSolitaireVariant(int type) {
    return type >= 0 && type < static_cast<int>(g_variants.size()) ? g_variants[type] : nullptr;
}

SolitaireVariantScope::SolitaireVariantScope() {
    // The header gives the saved array its own count. The build stops if that differs from the
    // table's size, because one of the two copies would then run past the end of the shorter
    // array.
    static_assert(kTypes == std::tuple_size_v<decltype(g_variants)>);
    std::copy(g_variants.begin(), g_variants.end(), m_apSaved);
}

SolitaireVariantScope::~SolitaireVariantScope() {
    std::copy(std::begin(m_apSaved), std::end(m_apSaved), g_variants.begin());
}

RoomSol* FindOpenSolitaireRoom() {
    Shell* shell = GetShell();
    // The cast gives null both when there is no current room and when the current room is of
    // another kind.
    return shell ? dynamic_cast<RoomSol*>(shell->GetCurrentRoom()) : nullptr;
}

// ---- The room's host

RoomSol& SolRoomHost::SolRoom() const {
    // The cast is unchecked. It holds as long as this host is created only as part of a RoomSol,
    // so it must not be set over any other room.
    return static_cast<RoomSol&>(m_core);
}

int SolRoomHost::GetRoomScriptState() {
    kivScript* script = m_core.GetScript();
    // Without a room script the game is told that it is in play.
    return script ? script->GetState() : SOL_STATE_PLAY;
}

void SolRoomHost::SetRoomScriptState(int state, int ticks) {
    SolRoom().SetScriptState(state, ticks);
}

// The caller gives the script up in either case: it is hung on the room script or, when there is
// none, deleted here so that it does not leak. The pointer must not be used afterwards on the
// assumption that the script runs.
void SolRoomHost::StartRoomChildScript(kivScript* script) {
    if (kivScript* room = m_core.GetScript())
        room->SetScript(script);
    else
        delete script;
}

void SolRoomHost::DropRoomChildScript() {
    SolRoom().DropChildScript();
}

void SolRoomHost::EnableSaveMenu(bool enabled) {
    m_core.SetMenuItemEnabled(CMD_SAVE, enabled);
}

void SolRoomHost::EnableUndoItem(bool enabled) {
    m_core.SetMenuItemEnabled(kSolUndoCommand, enabled);
}

bool SolRoomHost::IsUndoItemEnabled() {
    return m_core.IsMenuItemEnabled(kSolUndoCommand);
}

bool SolRoomHost::AreSoundsOn() {
    Shell* shell = GetShell();
    return shell && shell->AreSoundsOn();
}

int32_t SolRoomHost::GetGameTime() {
    return KIVshell ? KIVshell->GetGameTime() : 0;
}

int SolRoomHost::GetCardBack() {
    Shell* shell = GetShell();
    return shell ? shell->GetCardBack() : 0;
}

void SolRoomHost::ShowStockHelp(int x, int y, int count) {
    SolRoom().ShowStockHelp(x, y, count);
}

void SolRoomHost::ShowRedealText(const char* formatKey, int value, int x, int y) {
    SolRoom().ShowRedealText(formatKey, value, x, y);
}

void SolRoomHost::HideRedealText() {
    SolRoom().HideRedealText();
}

bool SolRoomHost::ConfirmFirstUndo() {
    return m_core.ShowRewardsWarning(false) != 2;
}

void SolRoomHost::ShowResultPanel(const char* title, const char* scoreLine, const char* timeLine) {
    if (SolScoreDisplay* panel = SolRoom().GetScoreDisplay()) panel->ShowResult(title, scoreLine, timeLine);
}

void SolRoomHost::HideResultPanel() {
    if (SolScoreDisplay* panel = SolRoom().GetScoreDisplay()) panel->Hide();
}

void SolRoomHost::OfferNewGame() {
    SolRoom().OfferNewGame();
}

void SolRoomHost::ShowArcadeStandings(bool end) {
    SolRoom().ShowArcadeStandings(end);
}

void SolRoomHost::RefreshHighScoresTag() {
    m_core.ShowHighScoresTag(true);
}

void SolRoomHost::RecordHighScore(int type, int score) {
    if (Shell* shell = GetShell()) shell->RecordHighScore();
}

void SolRoomHost::ResetDisplay() {
    if (SolTable* table = GetTable())
        if (Solitaire_Game* game = table->GetGame()) game->CreateCardMarkers(nullptr);
    if (kivScript* script = m_core.GetScript()) script->SetScript(nullptr);
    RoomSol& room = SolRoom();
    room.DropDialogs(false);
    HideResultPanel();
}

// ---- The room

RoomSol::RoomSol() : CardTableRoom(SOLITAIRE_GAME_NUMBER) {
    // Without a shell the plane is null. MakeText then skips its lookup and still makes both
    // texts.
    kivPlane* main = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    m_pHelpText = MakeText(main, kHelpTextId, kHelpWidth);
    m_pRedealText = MakeText(main, -1, 118);
    // The title is taken from the profile because the game itself is not made until Init.
    SolitaireProfile profile(GetHooks());
    if (KIVshell) KIVshell->SetWindowTitle(GetString(GetSolitaireNameKey(profile.GetSolitaireType())));
}

RoomSol::~RoomSol() {
    // The deal script reaches the game: it goes first.
    if (kivScript* script = GetScript()) script->SetScript(nullptr);
    DropDialogs(false);
    // The game still reaches the room's parts as it goes.
    CloseTable();
    delete m_pScoreDisplay;
    m_pScoreDisplay = nullptr;
    if (m_pHelpText) m_pHelpText->Hide();
    delete m_pRedealText;
}

void RoomSol::DisableUndoWhereNone(int type) {
    // This only ever disables the item. For other types it is left to the game, which switches it
    // both ways through EnableUndoItem.
    if (IsArcadeType(type) || type == 14 || type == 9) DisableMenuItem(kSolUndoCommand);
}

void RoomSol::Init() {
    CardRoom::Init();
    if (kivMenuItem* undo = GetMenuItem(kSolUndoCommand, 0)) undo->SetShortcutText("Ctrl+Z");
    const int type = SolitaireProfile(GetHooks()).GetSolitaireType();
    // The score panel is made before the game, which reaches it through the host to show and hide
    // results.
    m_pScoreDisplay = new SolScoreDisplay;
    m_pScoreDisplay->Init();
    m_pScoreDisplay->Hide();
    auto table = std::make_unique<SolTable>(*this, GetHooks());
    table->CreateGame(type);
    DisableUndoWhereNone(type);
    if (IsArcadeType(type)) {
        DisableMenuItem(kStandingsCommand);
        SetPicture(SOL_ARCADE_TABLE_PICTURE);
    }
    // The room script deals the first game in the next frame.
    OpenTable(std::move(table));
    // This has to follow OpenTable, since the place is worked out from the piles of the game on
    // the table; without a game it would be the top left corner. The panel stays hidden for now,
    // as m_bPanelPlaced is still false.
    PlaceCardTutorialPanel();
}

void RoomSol::SetScriptState(int state, int ticks) {
    CueScriptState(state, ticks);
}

void RoomSol::DropChildScript() {
    kivScript* script = GetScript();
    if (!script) return;
    // The request may come from the very child script that is being stepped, and deleting it then
    // would pull the object away under its own running code. Only a flag is set, and Doit ends the
    // script after the step.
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
        // The flag is cleared first, so one request ends one script and does not carry over to a
        // child started in a later frame.
        m_bDropChild = false;
        if (kivScript* script = GetScript()) script->SetScript(nullptr);
    }
    // A dialog goes once its button has been handled.
    DropDialogs(true);
    Solitaire_Game* game = GetGame();
    // Type 5 has to change on screen while the player does nothing, so each pass asks for polling
    // again.
    if (game && game->GetType() == 5) {
        // The bowler's marker blinks by the clock.
        stepwake::RequestPolling();
        game->HandleTimedClick();
    }
}

// Only the clock is stepped here, not the game's scripts or cards.
void RoomSol::ModalDoit() {
    // The arcade clock runs on under dialogs.
    Solitaire_Game* game = GetGame();
    if (game && game->IsArcadeGame())
        if (SolTimer* clock = game->GetClock()) clock->Doit();
}

int32_t RoomSol::GetGameMenuId() {
    return kSolitaireMenu;
}

void RoomSol::DoMenuCommand(int32_t command, int32_t menu) {
    Solitaire_Game* game = GetGame();
    switch (command) {
        case kRestartCommand:
            if (!game) return;
            // An arcade round is given up after a question, and any answer but yes leaves it
            // untouched. Other types have their New Game button clicked, so the menu takes the
            // same path as the button and does nothing when the button is missing.
            if (game->IsArcadeGame()) {
                if (GetHooks().ShowMessageBox(GetString("SID_GENERIC_CONFIRMRESTART"),
                                              GetString("SID_SOLITAIRE_RESIGN"),
                                              plat::MB_YESNO) != plat::IDYES)
                    return;
                // The deal script and every card's motion are stopped before the round ends, so
                // that no card still on its way arrives on a table whose round is already over.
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
            // A command that comes while an undo is still running is dropped, so two undos never
            // overlap from the menu.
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

void RoomSol::NewGame(bool keepSettings) {
    if (SolTable* table = GetTable()) table->NewGame();
}

bool RoomSol::AcceptsSavedState(const void* block, int size) {
    return AcceptsSavedGameState(block, size, nullptr, 0);
}

// Checks in stages, the cheaper ones first: the type must be known, the record must pass the
// game's own test, and then it is played on by PlaySolitaireOn. A null block or a negative size is
// refused at once.
bool RoomSol::AcceptsSavedGameState(const void* block, int size, const void* gameBlock, int gameSize) {
    if (!block || size < 0) return false;
    // A game block too short to be whole is treated as if none were given, and the type comes from
    // the player's profile. The options below are chosen by the same test, so type and options
    // always come from the same source.
    const int type = gameBlock && gameSize >= SOLITAIRE_GAME_DATA_SIZE
                         ? LoadLE<int32_t>(static_cast<const uint8_t*>(gameBlock) + kSolCurrentTypeOffset)
                         : SolitaireProfile(GetHooks()).GetSolitaireType();
    if (!IsSolitaireType(type)) return false;
    const SolVariantFactory factory = GetSolitaireVariant(type);
    // A type without a class restores no game: nothing to check.
    if (!factory) return true;
    // Declared before `other`, so the game made on this host is destroyed first and never outlives
    // it.
    SolRecordCheckHost host;
    std::unique_ptr<Solitaire_Game> other;
    Solitaire_Game* game = GetGame();
    // The game on the table can answer for its own type. For another type a game is made just for
    // the check and goes when the function returns.
    if (!game || game->GetType() != type) {
        other.reset(factory(host));
        game = other.get();
    }
    std::vector<uint8_t> padded;
    // `record` may point into `padded`, so the vector has to live until the last use of the record
    // below.
    const uint8_t* record = WholeSolRecord(static_cast<const uint8_t*>(block), static_cast<size_t>(size),
                                           static_cast<size_t>(game->GetSaveRecordSize()), padded);
    if (!game->IsSaveRecordSound(record)) return false;
    // The record plays on with the options the restore puts in place: the saved block, else the
    // player's.
    const uint8_t* options = gameBlock && gameSize >= SOLITAIRE_GAME_DATA_SIZE
                                 ? static_cast<const uint8_t*>(gameBlock)
                                 : GetHooks().GetGameData();
    const SolPlayOnResult run = PlaySolitaireOn(factory, record, options);
    // A record can pass the test above and still fail here; the reason goes to the debug log and
    // the block is refused.
    if (!run.bPlaysOn) DebugLog("The saved solitaire does not play on: %s\n", run.error.c_str());
    return run.bPlaysOn;
}

void RoomSol::OpenSaveDialog() {
    if (IsMenuItemEnabled(CMD_SAVE)) ShowSaveRestoreDialog(true);
}

bool RoomSol::HasOwnBackground() {
    // The profile is asked and not the game, so the answer is available even before a table has
    // been opened.
    return IsArcadeType(SolitaireProfile(GetHooks()).GetSolitaireType());
}

void RoomSol::OnCardDesignChanged() {
    if (SolTable* table = GetTable()) table->ShowCardDesign();
}

void RoomSol::OfferNewGame() {
    Solitaire_Game* game = GetGame();
    // A second offer is ignored while the dialog exists. DropDialogs sets the pointer back to
    // null, which lets the next offer through.
    if (!game || m_pNewGameDialog) return;
    m_pNewGameDialog = new SolNewGameDialog(*game);
    m_pNewGameDialog->Init();
    m_pNewGameDialog->Show();
}

void RoomSol::ShowArcadeStandings(bool end) {
    Solitaire_Game* game = GetGame();
    if (!game) return;
    // Unlike the New Game dialog, standings that are already open are replaced, so the latest
    // `end` counts. Deleting null is harmless when none are up.
    delete m_pStandingsDialog;
    m_pStandingsDialog = new SolArcadeStandingsDialog(*game);
    m_pStandingsDialog->SetEnd(end);
    m_pStandingsDialog->Init();
    m_pStandingsDialog->Center(0, 0);
    m_pStandingsDialog->ShowWithTexts();
}

void RoomSol::DropDialogs(bool doneOnly) {
    // With `doneOnly` a dialog stays until it reports itself done, which suits the call made every
    // frame; without it both go whatever their state. The pointers are nulled because other
    // methods test them to see whether a dialog is up.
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
    // Menu items follow the type numbers without gaps: types 0 to 49 are items 3101008 to 3101057,
    // so type 12 is 3101020.
    for (int type = 0; type < 50; ++type) SetMenuItemEnabled(kFirstTypeItem + type, true);
}

void RoomSol::ShowTypeInMenus(int type) {
    // All items are enabled first, so that the item of the type shown before becomes available
    // again.
    EnableTypeMenuItems();
    DisableMenuItem(kFirstTypeItem + type);
    DisableUndoWhereNone(type);
}

bool RoomSol::IsWastePile(int type, int pile) {
    // Each pair is a type and the index of a pile in it, with one pair at most for a type. Type 21
    // with pile 11 gives true, type 21 with pile 10 false.
    static constexpr int pairs[][2] = {{21, 11}, {36, 9}, {4, 0},   {8, 4},  {43, 8},  {45, 1},
                                       {18, 5},  {44, 9}, {39, 10}, {35, 4}, {37, 10}, {41, 8}};
    for (const auto& pair : pairs)
        if (pair[0] == type && pair[1] == pile) return true;
    return false;
}

// ---- Rollover help

SolRolloverHit FindSolRolloverHit(Solitaire_Game& game, int x, int y) {
    SolRolloverHit found;
    // The loop does not stop at a hit, so a later pile replaces an earlier one. The card is
    // replaced only when a later pile has a visible card under the pointer, so it can belong to a
    // lower pile than pPile when the higher one is met only by its outline.
    for (int i = 0; i < game.GetPileCount(); ++i) {
        SolHand* pile = game.GetHand(i);
        if (!pile) continue;
        bool hit = (pile->GetOutline() && pile->GetOutline()->ContainsPoint(x, y)) ||
                   (pile->GetPileView() && pile->GetPileView()->ContainsPoint(x, y));
        // Cards are searched from the top of the pile down, so the first one hit is the one seen
        // at that point.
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
    Solitaire_Game* game = GetGame();
    return game && game->GetOption(kSolOptionRolloverHelp);
}

void RoomSol::HandleEvent(kivEvent& event) {
    kivPlane* main = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    Solitaire_Game* game = GetGame();
    // Hover texts follow only moves on the main plane with no modal plane open; other events go
    // straight to the base class at the end.
    if (event.m_nType == EVENT_MOUSE_MOVE && game && main && KIVshell && !KIVshell->GetModalPlane() &&
        event.m_pPlane == main) {
        const int x = event.m_nX, y = event.m_nY;
        const SolRolloverHit hit = FindSolRolloverHit(*game, x, y);
        SolHand* hovered = hit.pPile;
        SolCard* hoveredCard = hit.pCard;
        const bool pileHelp = hit.bPileHelp;
        SolStock* stock = game->GetStock();
        // A pile's name goes before the stock's count, and that before a waste pile's count, so
        // one help text at most is chosen for a point.
        const bool stockHelp = !pileHelp && stock && stock->IsVisible() && stock->ContainsPoint(x, y);
        // A hovered pile without name help is a waste pile. Its count needs the pointer inside the
        // outline; touching a card that lies beyond it is not enough.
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
        // For types 19 and 22 the redeal text also belongs to a fixed area of 80 by 21 pixels,
        // both edges included. The test comes after the choice above because that choice's last
        // branch hides the text.
        if ((type == 19 || type == 22) && !pileHelp && game->IsRedealButtonShown() && x >= 283 && x <= 362 &&
            y >= 406 && y <= 426)
            game->ShowRedealText();
        // A null card is passed on too, so that the marking follows the pointer when it leaves the
        // cards.
        if (type != 26 && type != 33 && !game->m_bGameOver && !game->m_bDealing)
            game->CreateCardMarkers(hoveredCard);
    }
    CardRoom::HandleEvent(event);
}

void RoomSol::ShowPileHelp(int x, int y, int kind) {
    if (!IsRolloverHelpOn() || !m_pHelpText) return;
    static const char* const keys[] = {"SID_SOLITAIRE_TABLEAU", "SID_SOLITAIRE_FOUNDATION",
                                       "SID_SOLITAIRE_WASTE", "SID_SOLITAIRE_FLIP", "SID_SOLITAIRE_RESERVE"};
    // The kind is the index into `keys`, so the order of the names has to match the values of the
    // kinds, and anything outside 0 to 4 shows nothing.
    if (kind < 0 || kind > 4) return;
    // GetGame needs no test here, because IsRolloverHelpOn has already returned false when there
    // is no game.
    const int type = GetGame()->GetType();
    if (type == kKlondikeType && kind == SOL_WASTE) return;
    m_pHelpText->SetText(GetString(keys[kind]));
    const int drop = GetPileHelpDrop(type, kind);
    // For a pile at y = 100 the text stands at 85, or at 103 where the table gives a drop of 3.
    ShowHelpAt(x - 2, drop ? y + drop : y - 15);
}

void RoomSol::ShowStockHelp(int x, int y, int count) {
    if (!IsRolloverHelpOn() || !m_pHelpText) return;
    // The usual place is up and to the left of the stock, and the types below have their own
    // offsets. A stock at (100, 50) has its help at (92, 35), but at (97, 24) for type 46.
    int hx = x - 8, hy = y - 15;
    switch (GetGame()->GetType()) {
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
    // A text needing 77 pixels is 20 wider than the usual 57, so x moves 10 to the left and the
    // centre stays where it was.
    x -= (width - kHelpWidth) / 2;
    if (kivPlane* plane = m_pHelpText->GetPlane()) x = std::min(x, plane->GetWidth() - width);
    m_pHelpText->SetWidth(width);
    // The limit at the right edge is applied first and the one at 0 last, so a text wider than the
    // plane starts at the left edge.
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

#undef ROOM_ASSERT
