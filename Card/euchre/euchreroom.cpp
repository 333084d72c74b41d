/*
 * Joins the Euchre game to what the player sees and clicks. The game calls the hooks, and they
 * pass each request on to the room, its script, its table display or the shell, checking first for
 * pieces that may be absent. In the other direction the room turns bid boxes, menu commands and
 * settings into changes to the game. Both sides share the room script: its next state says where
 * the flow resumes, and its child script is the running animation. Init opens the table before it
 * builds the table display on the game, and the destructor drops that display before it closes the
 * table.
 */
#include "Card/euchre/euchreroom.h"

#include "Card/cardroomsetup.h"
#include "Card/euchre/euchrepasstakedialog.h"
#include "Card/euchre/euchrepicktrumpdialog.h"
#include "Card/euchre/euchrepictures.h"
#include "Card/euchre/euchrereviewtricksdialog.h"
#include "Card/euchre/euchrescoreboard.h"
#include "Card/euchre/euchrescoredisplay.h"
#include "Card/euchre/euchresettingspage.h"
#include "Card/euchre/euchrestandingsdialog.h"
#include "Card/euchre/euchretabledisplay.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardpictures.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/helpdialogs.h"
#include "shell/shell.h"

namespace euchre_room_detail {

// The bidding boxes' left edge: right of the up card's pile, their right edge short of East's
// hand.
constexpr int kBidBoxLeft = 411;

}  // namespace euchre_room_detail

EuchreRoomHooks::EuchreRoomHooks(CardTableRoomCore& room, int game) : CardTableRoomHooks(room, game) {}

// The cast is unchecked, so these hooks must only be made for a RoomEuchre.
RoomEuchre& EuchreRoomHooks::Room() const {
    return static_cast<RoomEuchre&>(TableRoom());
}

void EuchreRoomHooks::SetScriptState(int state, int ticks) {
    Room().SetScriptState(state, ticks);
}

// Gives the state the script will run next, not the one it is in. CueRoomScript and WaitForCue
// hand this value straight back to SetScriptState, so they change the timing and not the
// destination. Without a script the answer is the start of a hand.
int EuchreRoomHooks::GetScriptState() {
    kivScript* script = Room().GetScript();
    return script ? script->GetNextState() : EUCHRE_STATE_START_HAND;
}

// The state being run now, or -1 without a script. It can differ from GetScriptState once a step
// has already chosen its successor.
int EuchreRoomHooks::GetCurrentScriptState() {
    kivScript* script = Room().GetScript();
    return script ? script->GetState() : -1;
}

// Takes over the script it is given: with no room script to carry it, the animation is deleted
// here. The caller must therefore not use the pointer after the call unless it knows the room
// script exists.
void EuchreRoomHooks::StartAnimation(kivScript* script) {
    kivScript* room = Room().GetScript();
    if (!room) {
        delete script;
        return;
    }
    room->SetScript(script);
}

void EuchreRoomHooks::EndAnimation() {
    if (kivScript* room = Room().GetScript(); room && room->GetScript()) room->SetScript(nullptr);
}

const char* EuchreRoomHooks::GetText(const char* key) {
    return GetString(key);
}

// Any link from the shell to the plaque's text line may be missing. The text is then dropped, not
// kept for later.
void EuchreRoomHooks::SetPlaqueText(int seat, const char* text) {
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr;
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    if (kivText* line = plaque ? plaque->GetNumberText() : nullptr) line->SetText(text);
}

// A negative seat means that nobody is to move, and takes the mark away.
void EuchreRoomHooks::MarkCurrentPlayer(int seat) {
    if (seat < 0)
        Room().ClearCurrentPlayerMark();
    else
        Room().MarkCurrentPlayer(seat);
}

void EuchreRoomHooks::ShowGettingStarted() {
    Room().ShowGettingStarted(false, true);
}

// The argument is not used: the same dialog opens in mid-game and at the end.
void EuchreRoomHooks::ShowStandings(bool) {
    Room().ShowStandingsDialog();
}

void EuchreRoomHooks::UpdateScoreBoard() {
    Room().UpdateBoards();
}

void EuchreRoomHooks::ShowBidDialog(int kind) {
    Room().ShowBidDialog(kind);
}

void EuchreRoomHooks::ShowCharacter(int seat) {
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr;
    if (!character) return;
    // The characters were made before the table: they go to their seats now.
    const CardSeatPlace place = Room().GetSeatPlace(seat);
    character->SetPosition(place.x, place.y);
    character->Show(false, 0);
}

void EuchreRoomHooks::PlaySoundThenCue(int sound, int priority) {
    Shell* shell = GetShell();
    kivScript* script = Room().GetScript();
    if (!shell || !script) {
        // No sound can time the flow here, so the next state is cued with no delay instead of
        // waiting for an end that would not come.
        CueRoomScript(0);
        return;
    }
    // The script's timer runs out when the sound ends (at once when none plays).
    shell->PlayGameSound(sound, script, false, priority, false, 1.0f, 0.5f, nullptr);
}

void EuchreRoomHooks::ShowUpCardPile(CardCode card) {
    if (EuchreTableDisplay* table = Room().GetTableDisplay()) table->ShowUpCardPile(card);
}

void EuchreRoomHooks::ShowDiscardTray() {
    if (EuchreTableDisplay* table = Room().GetTableDisplay()) table->ShowDiscardTray();
}

void EuchreRoomHooks::HideDiscardTray() {
    if (EuchreTableDisplay* table = Room().GetTableDisplay()) table->HideDiscardTray();
}

void EuchreRoomHooks::EnableDiscardOkay(bool enable) {
    if (EuchreTableDisplay* table = Room().GetTableDisplay()) table->EnableDiscardOkay(enable);
}

// Without a table display no point counts as over the tray.
bool EuchreRoomHooks::IsOverDiscardTray(int x, int y) {
    EuchreTableDisplay* table = Room().GetTableDisplay();
    return table && table->IsOverDiscardTray(x, y);
}

void EuchreRoomHooks::CloseBidDialogs() {
    Room().CloseBidDialogs();
}

void EuchreRoomHooks::EnableSave(bool enable) {
    Room().EnableSaveMenu(enable);
}

void EuchreRoomHooks::RefreshTableButtons() {
    if (EuchreTableDisplay* table = Room().GetTableDisplay()) table->RefreshButtons();
}

void EuchreRoomHooks::OpenTrickReview(bool lastTrickOnly, bool keepTrick) {
    EuchreTableDisplay* table = Room().GetTableDisplay();
    if (table && table->GetReviewDialog()) table->GetReviewDialog()->Open(lastTrickOnly, keepTrick);
}

void EuchreRoomHooks::ResetCharacterAnimations() {
    if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
}

void EuchreRoomHooks::HideStandings() {
    Room().HideStandings();
}

void EuchreRoomHooks::ResetDisplay() {
    if (EuchreTableDisplay* table = Room().GetTableDisplay()) table->Reset();
    Room().HideStandings();
}

// ---- The room

RoomEuchre::RoomEuchre() : CardTableRoom(EUCHRE_GAME_NUMBER) {}

RoomEuchre::~RoomEuchre() {
    // The script's animations reach the game: they go first.
    if (kivScript* script = GetScript()) script->SetScript(nullptr);
    // This display was built with a reference to the game, so it goes before the table is closed.
    m_pTableDisplay.reset();
    CloseTable();
}

void RoomEuchre::Init() {
    CardRoom::Init();
    if (KIVshell) KIVshell->SetWindowTitle(GetString("SID_EUCHRE_EUCHRE"));
    ShowBackground();
    m_pScoreDisplay = std::make_unique<EuchreScoreDisplay>();
    m_pScoreDisplay->Setup();
    OpenTable(std::make_unique<Euchre_Game>(GetHooks()));
    // GetGame is dereferenced here, so OpenTable must have run.
    m_pTableDisplay = std::make_unique<EuchreTableDisplay>(*this, *GetGame());
    m_pTableDisplay->Init();
}

int32_t RoomEuchre::GetGameMenuId() {
    return EUCHRE_MENU_ID;
}

// The two Euchre commands are passed to the game as button clicks, so the menu and the buttons
// share one path. They return even without a game, so the base class sees only the other commands.
void RoomEuchre::DoMenuCommand(int32_t command, int32_t menu) {
    Euchre_Game* game = GetGame();
    switch (command) {
        case 100055:
            if (game) game->OnButtonClicked(EUCHRE_BUTTON_REVIEW);
            return;
        case 100057:
            if (game) game->OnButtonClicked(EUCHRE_BUTTON_END_REPLAY);
            return;
        default:
            CardTableRoom::DoMenuCommand(command, menu);
    }
}

void RoomEuchre::HideStandings() {
    if (m_pStandings) m_pStandings->Hide();
}

void RoomEuchre::UpdateGameMenuItems() {
    DisableMenuItem(EUCHRE_ROOM_ID);
}

void RoomEuchre::BuildGettingStarted(GettingStartedDialog* dialog) {
    static const CardGettingStartedParagraph kParagraphs[] = {{"SID_EUCHRE_GETTINGSTARTED1", 0},
                                                              {"SID_EUCHRE_GETTINGSTARTED2", 0},
                                                              {"SID_EUCHRE_GETTINGSTARTED3", 0}};
    BuildCardGettingStarted(dialog, kParagraphs);
}

// The character's place follows the player's table position, while the balloon's sideways offset
// follows the seat number. For seat 3 the balloon is 24 left of the character's x, for the others
// 76 or 88 to the right; its y is 86 lower for each. A seat without a player gives an empty place.
CardSeatPlace RoomEuchre::GetSeatPlace(int seat) {
    static constexpr int kBalloonDx[EUCHRE_NUM_PLAYERS] = {76, 88, 88, -24};
    const Euchre_Game* game = GetGame();
    const EuchrePlayer* player = game ? game->GetPlayer(seat) : nullptr;
    if (!player) return {};
    const EuchrePoint at = Euchre_Game::GetCharacterPosition(player->GetPosition());
    return {at.x, at.y, at.x + kBalloonDx[seat], at.y + 86};
}

// True only while a human is about to lead the trick numbered 1: trump is named, the trick holds
// no card and the script is at the request for a play. Bidding and later leads do not count.
bool RoomEuchre::IsQuietMoment() {
    const Euchre_Game* game = GetGame();
    const kivScript* script = GetScript();
    return game && script && game->GetTrump() >= 0 && game->GetTrick().Size() == 0 && game->currentPlayer &&
           game->currentPlayer->IsHuman() && game->GetTrickNumber() == 1 &&
           script->GetState() == EUCHRE_STATE_REQUEST_PLAY;
}

Character* RoomEuchre::GetActiveCharacter() {
    const Euchre_Game* game = GetGame();
    Shell* shell = GetShell();
    return game && game->currentPlayer && shell ? shell->GetPlayerCharacter(game->currentPlayer->GetIndex())
                                                : nullptr;
}

// The flow waits where it is: a cue would run its step again.
void RoomEuchre::OnPlayersChanged(int, int) {
    Euchre_Game* game = GetGame();
    if (!game) return;
    if (m_pScoreDisplay) m_pScoreDisplay->Update(*game);
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat)
        if (EuchrePlayer* player = game->GetPlayer(seat)) player->RefreshPlaqueText();
}

void RoomEuchre::OnCardDesignChanged() {
    if (Euchre_Game* game = GetGame(); game && game->HasDeck()) {
        for (int i = 0; i < EUCHRE_DECK_SIZE; ++i) {
            EuchreCard* card = game->GetDeck().GetCard(i);
            // Hidden cards take the new back too, so it is there when they next appear. Only
            // visible cards are drawn again below, each on the side it already shows.
            card->SetBackView(GetCardPictureChoices().cardBack);
            if (!card->IsVisible()) continue;
            if (card->IsFaceUp())
                card->ShowFace();
            else
                card->ShowBack();
        }
    }
    // The pile is given the card it already holds, just to draw it in the new design.
    if (m_pTableDisplay) m_pTableDisplay->ShowUpCardPile(m_pTableDisplay->GetUpCardPileCard());
    CardTableRoom::OnCardDesignChanged();
}

// The dialog is made at the first showing and then kept, since HideStandings only hides it. The
// boards are brought up to date before it refreshes.
void RoomEuchre::ShowStandingsDialog() {
    Euchre_Game* game = GetGame();
    if (!game) return;
    if (!m_pStandings) {
        m_pStandings = new EuchreStandingsDialog(*game);
        m_pStandings->Init();
    }
    UpdateBoards();
    ++m_nStandingsShown;
    m_pStandings->Refresh();
}

// The score display follows every call, but the trick board needs a declarer: it is made when
// first needed, and hidden, not deleted, while there is none.
void RoomEuchre::UpdateBoards() {
    Euchre_Game* game = GetGame();
    if (!game) return;
    if (m_pScoreDisplay) m_pScoreDisplay->Update(*game);
    if (!game->declarer) {
        if (m_pScoreBoard) m_pScoreBoard->Hide();
        return;
    }
    if (!m_pScoreBoard) {
        m_pScoreBoard = new ScoreBoard(*game);
        m_pScoreBoard->Init();
    }
    m_pScoreBoard->Update();
}

void RoomEuchre::ShowBidDialog(int kind) {
    Euchre_Game* game = GetGame();
    if (!game || !game->currentPlayer) return;
    // A box still open must go first, because its pointer is overwritten below.
    CloseBidDialogs();
    if (kind == 1) {
        // The first argument tells the box whether the bidder is the dealer, who would pick up the
        // card himself.
        m_pPassTake = new PassTakeOrAloneDialog(
            game->currentPlayer == game->dealer, [this] { PassBid(); },
            [this](bool alone) { SendBid(EUCHRE_BID_ORDERUP, alone); });
        m_pPassTake->SetPicture(euchre_pictures::kScoreBoard, 0);
        m_pPassTake->Init();
        // Between the up card's pile and East's hand (from 582).
        m_pPassTake->MoveTo(euchre_room_detail::kBidBoxLeft, 200);
        m_pPassTake->ShowDialog();
        // Saving is allowed while this box waits; PassBid and SendBid turn it off again.
        EnableSaveMenu(true);
        return;
    }
    m_pPickTrump =
        new PickTrumpDialog([this] { PassBid(); }, [this](int suit, bool alone) { SendBid(suit, alone); });
    m_pPickTrump->SetPicture(euchre_pictures::kPickTrump, 0);
    m_pPickTrump->Init();
    // Beside the turned-down card, as the first round's box: between North's and South's hands.
    m_pPickTrump->MoveTo(euchre_room_detail::kBidBoxLeft, 108);
    // With stick the dealer on, the dealer may not pass in this round, so the box's last argument
    // is false for him and true for anyone else.
    const bool stuck = game->IsStickTheDealer() && game->currentPlayer == game->dealer;
    m_pPickTrump->ShowDialog(game->upCard ? game->upCard->GetSuit() : -1, !stuck);
}

// Writes the pass straight into the game. The alone and top-five flags are cleared with it, so the
// handling step cannot pick up values from an earlier bid, and all three are set before the script
// is cued.
void RoomEuchre::PassBid() {
    Euchre_Game* game = GetGame();
    if (!game) return;
    game->bid = EUCHRE_BID_PASS;
    game->alone = false;
    game->makerHoldsTopFive = false;
    EnableSaveMenu(false);
    CloseBidDialogs();
    SetScriptState(EUCHRE_STATE_HANDLE_BID, 0);
}

// The bid is EUCHRE_BID_ORDERUP (4) from the first box or a suit from 0 to 3 from the second.
// Unlike a pass, it goes through the game's own choose-trump call, and no state is cued here.
void RoomEuchre::SendBid(int bid, bool alone) {
    Euchre_Game* game = GetGame();
    if (!game) return;
    EnableSaveMenu(false);
    CloseBidDialogs();
    game->SendChooseTrump(bid, alone);
}

// Clearing both pointers makes a second call do nothing, so the bid paths and ShowBidDialog can
// call this without checking.
void RoomEuchre::CloseBidDialogs() {
    if (m_pPassTake) m_pPassTake->Dispose();
    if (m_pPickTrump) m_pPickTrump->Dispose();
    m_pPassTake = nullptr;
    m_pPickTrump = nullptr;
}

// ---- Settings page

void RoomEuchre::BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) {
    Euchre_Game* game = GetGame();
    // Without a game the page starts from default options.
    EuchreBuildSettingsPage(dialog, game ? game->GetOptions() : EuchreGameData());
}

bool RoomEuchre::SettingsNeedRestart(SettingsDialog* dialog, int) {
    Euchre_Game* game = GetGame();
    return game && EuchreSettingsNeedRestart(dialog, game->GetOptions(), IsGameOver());
}

void RoomEuchre::ApplySettings(SettingsDialog* dialog, int) {
    Euchre_Game* game = GetGame();
    uint8_t* block = GetHooks().GetGameData();
    if (!game || !block) return;
    EuchreGameData data = game->GetOptions();
    // The old order is noted before the page's values overwrite it, so that the hands are
    // re-sorted only on a real change.
    const int sorting = data.m_nCardSorting;
    EuchreApplySettings(dialog, data);
    data.Write(block, EUCHRE_GAME_DATA_SIZE);
    if (data.m_nCardSorting != sorting) {
        // Once the game is over only seat 0, South, is re-sorted; before that all four hands are.
        const int seats = IsGameOver() ? 1 : EUCHRE_NUM_PLAYERS;
        for (int seat = 0; seat < seats; ++seat) game->GetPlayer(seat)->hand.Resort();
        game->SetHistorySorting(data.m_nCardSorting);
    }
    if (!HasActiveScript()) Refresh();
    UpdateBoards();
}

Euchre_Game* FindOpenEuchreGame() {
    return RoomEuchre::FindOpenTable();
}
