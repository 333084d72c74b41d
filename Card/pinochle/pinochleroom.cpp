/*
 * Connects the Pinochle game to its room: dialogs, animations, plaques, characters, menus and
 * settings. The game doesn't open question dialogs itself; its hook calls leave one pending
 * question, and a later room step opens the matching dialog through RunPendingQuestion before the
 * table may advance. m_question names what is wanted and m_bAsking tells that its dialog is up;
 * Answered clears both when the human is done. Dialogs are built on first use and mostly kept,
 * then rebuilt where the game type no longer fits.
 */
#include "Card/pinochle/pinochleroom.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "Card/cardtutorial.h"
#include "Card/pinochle/pinochlecardview.h"
#include "Card/pinochle/pinochledealanimation.h"
#include "Card/pinochle/pinochlefourhandstandingdialog.h"
#include "Card/pinochle/pinochleroominterface.h"
#include "Card/pinochle/pinochlesettingspage.h"
#include "Card/trick/tricksweepscript.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace pinochle_room {

const char* const kTrumpKeys[] = {"", "SID_GENERIC_CLUBS_CAP", "SID_GENERIC_DIAMONDS_CAP",
                                  "SID_GENERIC_HEARTS_CAP", "SID_GENERIC_SPADES_CAP"};

Character* SeatCharacter(int seat) {
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

}  // namespace pinochle_room

// ---- PinochleRoomHooks

PinochleAI* PinochleRoomHooks::GetComputerPlayer() {
    PinochleTable* table = GetTable();
    return table ? &table->GetAI() : nullptr;
}

// Only records the question; RunPendingQuestion opens the dialog on a later step. There is one
// slot, so a second question before that step replaces the first.
void PinochleRoomHooks::Ask(Question question, int player) {
    m_question = question;
    m_nQuestionPlayer = player;
    // The table shows the hand before the question is asked.
    CueRoomScript(0);
}

void PinochleRoomHooks::ShowBiddingDialog(int player) {
    Ask(kBid, player);
}

void PinochleRoomHooks::HideBiddingDialog() {
    if (m_pBidding) m_pBidding->Hide();
}

void PinochleRoomHooks::ShowTrumpDialog(int player, const char* promptKey) {
    // The prompt is kept because the dialog opens later; a null key becomes an empty prompt.
    m_pszTrumpPrompt = promptKey ? promptKey : "";
    Ask(kTrump, player);
}

void PinochleRoomHooks::OpenMeldBox(int player, bool afterTrick) {
    // Both questions open the same box and differ only in the flag that RunPendingQuestion passes
    // to its Open.
    Ask(afterTrick ? kMeldAfterTrick : kMeld, player);
}

void PinochleRoomHooks::ShowStandings(bool) {
    TableRoom().ClearCurrentPlayerMark();
    // Player -1: the standings are put to no single seat.
    Ask(kStandings, -1);
}

// Drops the pending question along with what it may have opened, so no dialog comes up for a state
// the game has left. The review is hidden and not destroyed, because this also runs as its
// beforeReplay callback, called from inside it.
void PinochleRoomHooks::ResetDisplay() {
    m_question = kNoQuestion;
    m_bAsking = false;
    m_bReviewAfterStandings = false;
    if (m_pStandings) m_pStandings->Hide();
    if (m_pReview) m_pReview->Hide();
    if (m_pBidding) m_pBidding->Hide();
    if (m_pMeldBox) m_pMeldBox->Hide();
    CloseTrumpDialog();
    // The script object stays; only what it was running is taken away.
    if (kivScript* script = TableRoom().GetScript()) script->SetScript(nullptr);
    if (PinochleTable* table = GetTable()) table->GetDisplay().Reset();
}

void PinochleRoomHooks::RefreshDisplay() {
    if (PinochleTable* table = GetTable()) table->Refresh();
}

PinochleRoomHooks::~PinochleRoomHooks() {
    CloseTrumpDialog();
}

// The trump dialog is a plain pointer released through Dispose. Clearing the pointer lets the
// destructor, a reset and a new question all call this without checking first.
void PinochleRoomHooks::CloseTrumpDialog() {
    if (m_pTrump) m_pTrump->Dispose();
    m_pTrump = nullptr;
}

PinochleStandingsDialog& PinochleRoomHooks::StandingsDialog(PinochleGame& game) {
    const bool fourHand = game.GetGameType() == PGT_FOURHANDPINOCHLE;
    // The four-hand game has a dialog class of its own, so a switch to or from it replaces the
    // dialog. Other type changes keep the one at hand.
    if (!m_pStandings || m_bFourHandStandings != fourHand) {
        const auto closed = [this] { Answered(); };
        if (fourHand)
            m_pStandings = std::make_unique<PinochleFourHandStandingDialog>(game, closed);
        else
            m_pStandings = std::make_unique<PinochleStandingsDialog>(game, closed);
        m_bFourHandStandings = fourHand;
        m_pStandings->Init();
        m_pStandings->Hide();
    }
    return *m_pStandings;
}

PinochleReviewTricksDialog& PinochleRoomHooks::ReviewDialog(PinochleGame& game) {
    if (!m_pReview || !m_pReview->FitsGame()) {
        // The old review goes before the new one is built, so the two never exist together.
        m_pReview.reset();
        m_pReview = std::make_unique<PinochleReviewTricksDialog>(game, [this] { ResetDisplay(); });
        m_pReview->Init();
        m_pReview->Hide();
    }
    return *m_pReview;
}

bool PinochleSaveCheck::AcceptsWithOptions(const uint8_t* data, size_t size, const uint8_t* options,
                                           size_t optionsSize) {
    PinochleGameData read;
    // Missing or unreadable options fall back to a whole default block, so nothing from a failed
    // read decides the game type used for the check.
    if (!options || !read.Read(options, optionsSize)) read = PinochleGameData();
    return IsUsablePinochleSaveBlock(data, size, read.m_nGameType);
}

bool PinochleRoomHooks::StartDealAnimation() {
    PinochleTable* table = GetTable();
    if (!table) return false;
    StartAnimation(new PinochleDealAnimation(TableRoom(), *table));
    return true;
}

bool PinochleRoomHooks::StartSweepAnimation(int winner) {
    PinochleTable* table = GetTable();
    if (!table) return false;
    PinochleGame& game = table->GetGame();
    const int players = game.GetNumberOfPlayers();
    const PinochlePlayer* taker = game.GetPlayer(winner);
    if (!taker) return false;
    // The cards go to the winner's seat, before his figure.
    const PinochlePoint to = game.GetPlayedCardPosition(taker->position);
    // The sweep ends halfway between the played card's place and the plaque: (400, 300) and (500,
    // 400) give (450, 350).
    const PinochlePoint seat = game.GetPlaquePosition(taker->position);
    auto* sweep = new TrickSweepScript(static_cast<CardTableRoomBase&>(TableRoom()), players, winner,
                                       {(to.x + seat.x) / 2, (to.y + seat.y) / 2}, GetPaceSetting(2));
    // Each card view is handed over under its player's index, and an index without a player gets
    // none.
    for (int i = 0; i < players; ++i)
        if (const PinochlePlayer* player = game.GetPlayer(i))
            sweep->SetTrickCard(i, table->GetDisplay().FindCardView(player->cardPlayed));
    StartAnimation(sweep);
    return true;
}

void PinochleRoomHooks::OpenTrickReview(bool lastTrickOnly, bool keepTrick) {
    PinochleTable* table = GetTable();
    if (!table) return;
    // Standings that are wanted but not yet open would come up over the review. The request is
    // remembered instead, and AskStandings opens the review once the standings are shown.
    if (m_question == kStandings && !m_bAsking) {
        m_bReviewAfterStandings = true;
        return;
    }
    ReviewDialog(table->GetGame()).Open(lastTrickOnly, keepTrick);
}

// True means a question was opened in this step, and the caller then leaves the table alone. False
// covers both nothing to ask and a dialog already open; in either case the caller goes on to
// Advance.
bool PinochleRoomHooks::RunPendingQuestion() {
    PinochleTable* table = GetTable();
    if (!table || m_bAsking) return false;
    PinochleGame& game = table->GetGame();
    // Every hand is melded while the human's meld box is open: the table's melds are shown.
    if (m_question == kNoQuestion && !game.IsTwoHand() && game.meldBoxMode != 0 && game.AllPlayersMelded())
        m_question = kMeldReview;
    if (m_question == kNoQuestion) return false;
    // Drawn once before the dialog opens, so it comes up over the current table, and again after
    // it.
    table->Refresh();
    switch (m_question) {
        case kBid:
            AskBid(game);
            break;
        case kTrump:
            AskTrump(game);
            break;
        case kMeld:
        case kMeldAfterTrick:
            // Set before the box opens: if an answer came from inside Open, Answered would clear
            // the flag, and setting it afterwards would block later questions.
            m_bAsking = true;
            MeldBox(game).Open(m_question == kMeldAfterTrick);
            break;
        case kMeldReview:
            AskMeldReview(game);
            break;
        case kStandings:
            AskStandings(game);
            break;
        case kNoQuestion:
            break;
    }
    table->Refresh();
    return true;
}

void PinochleRoomHooks::AskBid(PinochleGame& game) {
    // Built for the first bid and used again for later ones; its callback does no more than end
    // the question.
    if (!m_pBidding) {
        m_pBidding = std::make_unique<PinHumanBiddingDialog>(game, [this] { Answered(); });
        m_pBidding->SetPicture(pinochle_pictures::kBiddingDialog, 0);
        m_pBidding->Init();
        m_pBidding->Center(0, -33);
    }
    m_bAsking = true;
    m_pBidding->ShowDialog();
}

void PinochleRoomHooks::AskTrump(PinochleGame& game) {
    // Unlike the bidding box, this dialog is made anew for each question, so one left from before
    // is disposed of first.
    CloseTrumpDialog();
    m_pTrump = new PinTrumpDialog(game, [this] {
        CloseTrumpDialog();
        Answered();
    });
    m_pTrump->SetPicture(pinochle_pictures::kTrumpDialog, 0);
    m_pTrump->Init();
    m_pTrump->Center(0, -45);
    m_bAsking = true;
    m_pTrump->ShowDialog(m_pszTrumpPrompt);
}

// Every dialog's closing callback comes through here. While m_bAsking stays set,
// RunPendingQuestion opens nothing and saving is withheld.
void PinochleRoomHooks::Answered() {
    m_question = kNoQuestion;
    m_bAsking = false;
}

void PinochleRoomHooks::FormatMeld(PinochleGame& game, char* text, size_t size) {
    size_t used = 0;
    text[0] = 0;
    const int players = game.GetNumberOfPlayers();
    // The loop stops when the text is full. snprintf returns the length it wanted: at 390 of 400 a
    // line of 15 makes `used` 405, which ends the loop with the text cut but still terminated.
    for (int i = 0; i < players && used < size; ++i) {
        const PinochlePlayer* player = game.GetPlayer(i);
        const int n = std::snprintf(text + used, size - used, "%s: %d\n", GetPlayerName(player->seat),
                                    player->meldPoints);
        if (n < 0) break;
        used += static_cast<size_t>(n);
    }
}

// One box serves melding, confirming and two-hand's meld after a trick, each with its own closing
// action. The actions hold the game by reference, so the game has to outlive the box.
PinMeldDialog& PinochleRoomHooks::MeldBox(PinochleGame& game) {
    if (m_pMeldBox) return *m_pMeldBox;
    PinMeldDialog::Actions actions;
    actions.findNextMeld = [this, &game](int player) {
        return PinochleComputerHooks::FindNextMeld(game, player);
    };
    actions.done = [this, &game] {
        // In all three actions Answered comes before the call into the game. The game may ask its
        // next question from that call, and clearing the slot afterwards would wipe it out.
        Answered();
        if (game.meldingPlayer) game.SendMeld(game.meldingPlayer);
        RefreshDisplay();
    };
    actions.confirmed = [this, &game] {
        Answered();
        game.CloseMeldBox();
        // Closing the melds also cues the room script, as Ask does, so the room's steps go on from
        // there.
        CueRoomScript(0);
        RefreshDisplay();
    };
    actions.twoHandDone = [this, &game] {
        Answered();
        game.FinishMeldAfterTrick();
        RefreshDisplay();
    };
    m_pMeldBox = std::make_unique<PinMeldDialog>(game, std::move(actions));
    m_pMeldBox->SetPicture(pinochle_pictures::kMeldBox, 0);
    m_pMeldBox->Init();
    m_pMeldBox->Center(0, -40);
    m_pMeldBox->Hide();
    return *m_pMeldBox;
}

void PinochleRoomHooks::EnableMeldDone(bool enabled) {
    if (m_pMeldBox) m_pMeldBox->EnableDone(enabled);
}

void PinochleRoomHooks::ShowPlayersMeld(int player) {
    PinochleTable* table = GetTable();
    const PinochlePlayer* shown = table ? table->GetGame().GetPlayer(player) : nullptr;
    // Tiles are changed only in a box that is on screen; otherwise the call has no effect.
    if (shown && m_pMeldBox && m_pMeldBox->IsShown()) m_pMeldBox->ShowMeldTiles(*shown);
}

void PinochleRoomHooks::CloseMeldBox() {
    // Hides the box without ending the question; that is left to the closing actions and
    // ResetDisplay.
    if (m_pMeldBox) m_pMeldBox->Hide();
}

void PinochleRoomHooks::AskMeldReview(PinochleGame& game) {
    char text[400];
    FormatMeld(game, text, sizeof text);
    m_bAsking = true;
    // The second argument is worked out afresh and not taken as true, although RunPendingQuestion
    // raises this question only when all have melded.
    MeldBox(game).ShowReview(text, game.AllPlayersMelded());
}

void PinochleRoomHooks::AskStandings(PinochleGame& game) {
    m_bAsking = true;
    StandingsDialog(game).ShowStandings();
    // With m_bAsking already set, a review requested from now on opens at once and no longer needs
    // this flag.
    if (!m_bReviewAfterStandings) return;
    // The end of a replay: the whole hand's review over its standings, at the trick it showed.
    m_bReviewAfterStandings = false;
    ReviewDialog(game).Open(false, true);
}

void PinochleRoomHooks::SetPlaqueText(int seat, const char* key, int value) {
    Character* character = pinochle_room::SeatCharacter(seat);
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    kivText* line = plaque ? plaque->GetNumberText() : nullptr;
    if (!line) return;
    // A null or empty key clears the line. Any other key names a string used as a format for
    // `value`, so that string may take one integer at most; the result is cut to 79 characters.
    if (!key || !*key) {
        line->SetText("");
        return;
    }
    char text[80];
    std::snprintf(text, sizeof text, GetString(key), value);
    line->SetText(text);
}

void PinochleRoomHooks::MarkCurrentPlayer(int seat) {
    // A negative seat means nobody is to move, and a seat without a character has nothing to mark;
    // both clear the old mark.
    if (seat < 0 || !pinochle_room::SeatCharacter(seat))
        TableRoom().ClearCurrentPlayerMark();
    else
        TableRoom().MarkCurrentPlayer(seat);
}

void PinochleRoomHooks::ShowCharacter(int seat, int x, int y, bool shown) {
    // The place is stored even when the seat has no character yet, because GetSeatPlace asks for
    // it later.
    if (seat >= 0 && seat < PINOCHLE_MAX_PLAYERS) m_aCharacterPlaces[seat] = {x, y};
    Character* character = pinochle_room::SeatCharacter(seat);
    if (!character) return;
    character->SetPosition(x, y);
    if (shown)
        character->Show(false, 0);
    else
        character->Hide(true);
}

PinochlePoint PinochleRoomHooks::GetCharacterPlace(int seat) const {
    // A seat out of range gives (0, 0), which GetSeatPlace takes as no place.
    return seat >= 0 && seat < PINOCHLE_MAX_PLAYERS ? m_aCharacterPlaces[seat] : PinochlePoint{};
}

void PinochleRoomHooks::UpdateScoreBoard() {
    if (PinochleTable* table = GetTable()) table->Refresh();
}

void PinochleRoomHooks::UpdateStock(int count) {
    if (PinochleTable* table = GetTable()) table->GetDisplay().UpdateStock(count);
}

// ---- PinochleRoomFlow

void PinochleRoomFlow::Run(CardTableRoomCore& room, PinochleTable* table, int state) {
    // The order matters: the room's own step state must allow a step, then a waiting question goes
    // first, and only a step that opened none advances the game. The cast relies on the table
    // having been made with the room's hooks, as Init does.
    if (!room.RunStepState(state) || !table) return;
    if (static_cast<PinochleRoomHooks&>(table->GetHooks()).RunPendingQuestion()) return;
    table->Advance();
}

// ---- PinochleRoom

PinochleRoom::PinochleRoom() : CardHintTableRoom(PINOCHLE_GAME_NUMBER) {}

void PinochleRoom::Init() {
    CardRoom::Init();
    if (KIVshell) KIVshell->SetWindowTitle(GetString("SID_PINOCHLE_PINOCHLE"));
    // The table has to be open before NewGame, which reaches it through GetTable.
    OpenTable(std::make_unique<PinochleTable>(GetHooks()));
    GetTable()->NewGame();
    CueGettingStarted();
}

void PinochleRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    // A current player whose settings name two players gets the single two-hand paragraph.
    // Everyone else, also when there is no player, gets the four paragraphs below.
    if (player && !player->IsEmpty() &&
        player->GetGameSettings()->m_anGamePlayers[PINOCHLE_GAME_NUMBER] == 2) {
        dialog->AddParagraph(GetPlatformString("SID_PINOCHLE_GETTINGSTARTED1"), 0, 4);
        return;
    }
    const char* const paragraphs[] = {"SID_PINOCHLE_GETTINGSTARTED2", "SID_PINOCHLE_GETTINGSTARTED3",
                                      "SID_PINOCHLE_GETTINGSTARTED4", "SID_PINOCHLE_GETTINGSTARTED5"};
    // Line counts that go with the paragraphs by index; the third takes five lines.
    const int lines[] = {4, 4, 5, 4};
    for (int n = 0; n < 4; ++n) dialog->AddParagraph(GetPlatformString(paragraphs[n]), n, lines[n]);
}

void PinochleRoom::BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) {
    if (PinochleTable* table = GetTable()) PinochleBuildSettingsPage(dialog, table->GetGame());
}

bool PinochleRoom::SettingsNeedRestart(SettingsDialog* dialog, int) {
    const PinochleTable* table = GetTable();
    return table && PinochleSettingsNeedRestart(dialog, table->GetGame());
}

void PinochleRoom::ApplySettings(SettingsDialog* dialog, int) {
    PinochleTable* table = GetTable();
    if (!table) return;
    PinochleApplySettings(dialog, table->GetGame());
    // A new variation may seat South where the panel was.
    if (CardTutorialDialog* panel = GetCardTutorialDialog()) {
        const CardRoomPoint at = GetCardTutorialPanelPosition();
        panel->MoveTo(at.x, at.y);
    }
    Refresh();
}

CardRoomPoint PinochleRoom::GetCardTutorialPanelPosition() {
    Shell* shell = GetShell();
    const uint8_t* block = shell ? shell->GetGameSpecificSettings(PINOCHLE_GAME_NUMBER) : nullptr;
    // Read from the stored settings and not from the table, so it also works before a table is
    // open. The double pack's panel goes to the right at x = 646, the others' to the left at x =
    // 4.
    if (block && GetPinochleGameType(block) == PGT_DOUBLEPACK) return {646, 436};
    return {4, 436};
}

void PinochleRoom::OnPlayersChanged(int, int) {
    PinochleTable* table = GetTable();
    if (!table) return;
    table->GetGame().SeatPlayers(true);
    table->GetGame().UpdateScoreDisplay();
}

void PinochleRoom::Doit() {
    CardTableRoom::Doit();
    const PinochleTable* table = GetTable();
    // Set on every pass, so the menu item follows what the table's display offers at that moment.
    SetMenuItemEnabled(PINOCHLE_CMD_REVIEW_LAST_TRICK, table && table->GetDisplay().IsReviewOffered());
}

bool PinochleRoom::IsSaveWithheld() {
    const PinochleTable* table = GetTable();
    // Saving waits while there is no table, while the game itself doesn't offer it and while a
    // question is open.
    return !table || !table->GetGame().IsSaveOffered() || GetHooks().IsAsking();
}

int32_t PinochleRoom::GetGameMenuId() {
    return PINOCHLE_ROOM_MENU;
}

void PinochleRoom::DoMenuCommand(int32_t command, int32_t menu) {
    // Menu commands go through the button handler, so the checks there hold for both ways in.
    switch (command) {
        case PINOCHLE_CMD_REVIEW_LAST_TRICK:
            OnButtonClicked(PINOCHLE_BUTTON_REVIEW);
            return;
        case CMD_END_REPLAY:
            OnButtonClicked(PINOCHLE_BUTTON_END_REPLAY);
            return;
        default:
            CardRoom::DoMenuCommand(command, menu);
    }
}

void PinochleRoom::OnButtonClicked(int32_t id) {
    PinochleTable* table = GetTable();
    if (!table) return;
    PinochleGame& game = table->GetGame();
    switch (id) {
        case PINOCHLE_BUTTON_REVIEW:
            // During trick 1 there is no earlier trick to look back on, so the review starts with
            // trick 2.
            if (game.GetTrickNumber() < 2) return;
            GetHooks().OpenTrickReview(true, false);
            return;
        case PINOCHLE_BUTTON_END_REPLAY:
            // Ending a replay counts only while saving is blocked; at other times the button and
            // the menu item do nothing.
            if (!IsSaveBlocked()) return;
            game.HandleCommand(PINOCHLE_BUTTON_END_REPLAY);
            table->Refresh();
            return;
        default:
            CardTableRoom::OnButtonClicked(id);
    }
}

CardSeatPlace PinochleRoom::GetSeatPlace(int seat) {
    const PinochlePoint at = GetHooks().GetCharacterPlace(seat);
    // (0, 0) is what a seat has before ShowCharacter has stored a place, so it gives an empty
    // result. A seat at (100, 200) gives (100, 200) and (100, 288).
    if (at.x == 0 && at.y == 0) return {};
    return {at.x, at.y, at.x, at.y + 88};
}
