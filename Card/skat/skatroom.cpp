/*
 * Joins the Skat turn flow to the table on screen, in both directions. The hooks take what the
 * flow asks for (an animation, a dialog, a spoken line, a question) and pass it to the display or
 * the room script, while the room takes buttons, menu commands and settings and passes them to the
 * game, its state or the display. The flow moves on when the room script runs, so an animation
 * request that starts nothing must cue that script itself or the hand would stand still. The table
 * exists only once Init has opened it, which is why the callbacks test for it.
 */
#include "Card/skat/skatroom.h"

#include "Card/skat/skatai.h"
#include "Card/skat/skatanimations.h"
#include "Card/skat/skatdisplay.h"
#include "Card/skat/skatgame.h"
#include "Card/skat/skatgamedata.h"
#include "Card/skat/skatreviewtricksdialog.h"
#include "Card/skat/skatsettingspage.h"
#include "Card/skat/skattray.h"
#include "kivlib/kivbutton.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/analytics.h"
#include "shell/helpdialogs.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"

namespace skat_room {

// The constructor and the destructor must use the same key, so that the feature timer spans the
// life of the room and not a single hand.
constexpr const char* kFeature = "Games.Skat";
constexpr int kSkatMenu = 3118001;
constexpr int kEndReplay = 100057;

}  // namespace skat_room

// ---- SkatRoomHooks

bool SkatRoomHooks::IsPlayerHuman(int seat) {
    return !IsDemoRunning() && CardRoomHost::IsPlayerHuman(seat);
}

bool SkatRoomHooks::IsPlayerAI(int seat) {
    // The seat check keeps the demonstration from claiming a number that is no seat as a computer
    // player.
    return CardRoomHost::IsPlayerAI(seat) || (IsDemoRunning() && SkatState::IsSeat(seat));
}

void SkatRoomHooks::CueAdvance(int ticks) {
    m_room.CueRoomScript(ticks);
}

// Each path either hands the room a new script, which the room deletes when it ends, or cues the
// room script with 0 ticks. The flow therefore gets its next step even without a table or for an
// unknown animation.
void SkatRoomHooks::StartAnimation(int animation) {
    SkatTable* table = GetTable();
    if (!table) {
        m_room.CueRoomScript(0);
        return;
    }
    SkatState& state = table->GetState();
    CardCode first = EMPTY_CARD, second = EMPTY_CARD;
    kivScript* script = nullptr;
    switch (animation) {
        case SKAT_ANIM_DEAL:
            script = new SkatDealScript(*table);
            break;
        case SKAT_ANIM_EXCHANGE_SKAT:
            state.GetPassedSkat(&first, &second);
            script = new SkatExchangeSkatScript(*table, first, second);
            break;
        case SKAT_ANIM_DECLARE_CONTRACT:
            script = new SkatDeclareContractScript(*table);
            break;
        case SKAT_ANIM_PLAY_CARD: {
            // Seat and card are both read from the state at this moment, so the current player
            // must still be the one whose card is to move.
            const int seat = state.GetCurrentPlayer();
            script = new SkatPlayCardScript(*table, seat, state.GetPlayedCard(seat, 0), nullptr,
                                            table->GetGame().TakeKontraWithCard());
            break;
        }
        case SKAT_ANIM_TAKE_TRICK:
            script = new SkatTakeTrickScript(*table);
            break;
        case SKAT_ANIM_FINISH_EARLY:
            state.GetSkat(&first, &second);
            script = new SkatFinishEarlyScript(*table, first, second);
            break;
        case SKAT_ANIM_RAMSCH_EFFECT:
            script = new SkatRamschEffectScript(*table);
            break;
        case SKAT_ANIM_END_GAME:
            script = new SkatEndGameScript(*table);
            break;
        default:
            Assert("false", "skatroom", __LINE__);
            m_room.CueRoomScript(0);
            return;
    }
    m_room.StartAnimation(script);
}

// Nothing here cues the room script, unlike StartAnimation: opening a dialog is not itself a step
// of the flow.
void SkatRoomHooks::ShowDialog(int dialog) {
    SkatTable* table = GetTable();
    if (!table) return;
    SkatDisplay& display = table->GetDisplay();
    switch (dialog) {
        case SKAT_DIALOG_BID:
            display.ShowBidDialog();
            break;
        case SKAT_DIALOG_RAMSCH_GRAND:
            display.ShowRamschBidGrandDialog();
            break;
        case SKAT_DIALOG_PICKUP_SKAT:
            display.ShowPickupSkatDialog();
            break;
        case SKAT_DIALOG_CONTRACT:
            display.ShowContractDialog();
            break;
        case SKAT_DIALOG_SCORE:
            display.ShowScoreDialog();
            break;
        default:
            Assert("false", "skatroom", __LINE__);
            break;
    }
}

bool SkatRoomHooks::AskYesNo(const char* textKey) {
    // Any result other than Yes counts as a no.
    return ShowMessageBox(GetString(textKey), GetString("SID_SKAT_SKAT"), plat::MB_YESNO) == plat::IDYES;
}

void SkatRoomHooks::SaySituation(int seat, int specific, int general, float chance, float importance) {
    LineRequest request;
    request.m_nSpeaker = seat;
    request.m_nSituation = specific;
    request.m_nGeneralSituation = general;
    request.m_dGeneralChance = chance;
    request.m_dImportance = importance;
    // Only the first line spoken between BeginEventLine and EndEventLine carries the room script.
    // If three seats react to one event, the first line cues the flow and the other two pass
    // nullptr, so the flow is not advanced three times. When SayLine returns false no speech will
    // cue the script, so it is cued here at once.
    if (m_bEventLine && !m_bEventCued) {
        m_bEventCued = true;
        if (!SayLine(request, m_room.GetScript(), 0)) m_room.CueRoomScript(0);
        return;
    }
    SayLine(request, nullptr, 0);
}

bool SkatRoomHooks::IsSpeechOrSoundOn() {
    Shell* shell = GetShell();
    // Without a shell the answer is yes.
    return !shell || shell->IsSpeechOn(true) || shell->AreSoundsOn();
}

bool SkatRoomHooks::GetSettingBool(const char* key) {
    VIniFile* settings = pApp ? pApp->GetSettings() : nullptr;
    // No application, no settings file and a missing key all read as false.
    return settings && settings->GetBool(key, false);
}

void SkatRoomHooks::EndReplayAfter(int ticks) {
    // Goes through the table's room because m_room is held as the base type, which does not
    // declare CueEndOfReplay.
    if (SkatTable* table = GetTable()) table->GetRoom().CueEndOfReplay(ticks);
}

void SkatRoomHooks::RefreshTable(bool reveal) {
    if (SkatTable* table = GetTable()) table->GetDisplay().Refresh(reveal);
}

void SkatRoomHooks::RefreshDisplay() {
    RefreshTable(false);
}

int SkatRoomHooks::GetRandomAIPlayer() {
    Shell* shell = GetShell();
    return shell ? shell->GetRandomAIPlayer() : SkatHooks::GetRandomAIPlayer();
}

bool SkatRoomHooks::CanCharacterTalk(int seat) {
    // In the demonstration this already answers for all three seats, since IsPlayerAI then covers
    // them. Otherwise a human seat talks only if the shell gives it a character that can.
    if (IsPlayerAI(seat)) return true;
    Shell* shell = GetShell();
    Character* character = shell && IsPlayerHuman(seat) ? shell->GetPlayerCharacter(seat) : nullptr;
    return character && character->CanTalk();
}

void SkatRoomHooks::ResetDisplay() {
    if (SkatTable* table = GetTable()) table->GetDisplay().Reset();
}

// ---- SkatRoom

SkatTable* FindOpenSkatTable() {
    return SkatRoom::FindOpenTable();
}

SkatRoom::SkatRoom() : CardTableRoom(SKAT_GAME_NUMBER) {
    Analytics::BeginFeature(skat_room::kFeature);
    Analytics::StartFeatureTimer(skat_room::kFeature);
}

SkatRoom::~SkatRoom() {
    Analytics::EndFeature(skat_room::kFeature);
}

void SkatRoom::Init() {
    CardRoom::Init();
    // Must come before StartGame, which is reached through GetTable without a null test. The room
    // takes ownership of the table.
    OpenTable(std::make_unique<SkatTable>(*this, GetHooks()));
    ShowBackground();
    GetTable()->GetGame().StartGame();
    // Getting Started comes before the first step.
    CueGettingStarted();
}

void SkatRoom::RunTableState(int state) {
    // EndReplay puts the state back first; the cue with 0 ticks then lets the flow continue from
    // the restored hand.
    if (state == kEndOfReplayState) {
        EndReplay();
        CueRoomScript(0);
        return;
    }
    CardTableRoom::RunTableState(state);
}

void SkatRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    // Each paragraph takes the lines its text wraps to.
    dialog->AddParagraph(GetPlatformString("SID_SKAT_GETTINGSTARTED1"), 0, 0);
    dialog->AddParagraph(GetPlatformString("SID_SKAT_GETTINGSTARTED2"), 1, 0);
}

int32_t SkatRoom::GetGameMenuId() {
    return skat_room::kSkatMenu;
}

void SkatRoom::DoMenuCommand(int32_t command, int32_t menu) {
    switch (command) {
        case SKAT_CMD_REVIEW_LAST_TRICK:
            if (GetTable()) GetTable()->GetDisplay().ShowReview(true, false);
            return;
        // Takes the button's path, so the menu gets the same replay test and the same
        // confirmation.
        case skat_room::kEndReplay:
            OnTableButton(SKAT_BUTTON_END_REPLAY);
            return;
        default:
            CardRoom::DoMenuCommand(command, menu);
    }
}

void SkatRoom::UpdateGameMenuItems() {
    DisableMenuItem(SKAT_ROOM_ID);
}

CardSeatPlace SkatRoom::GetSeatPlace(int seat) {
    if (!GetTable() || !SkatState::IsSeat(seat)) return {};
    // The seat is first turned into its side of the table, and the position found there is the top
    // left corner of an area 86 wide and 88 high. A position of 100, 200 gives 100, 200, 186, 288.
    const TrickPoint at = SkatDisplay::GetCharacterPosition(SkatState::MapIndex2(seat));
    return {at.x, at.y, at.x + 86, at.y + 88};
}

Character* SkatRoom::GetActiveCharacter() {
    if (!GetTable()) return nullptr;
    const SkatState& state = GetTable()->GetState();
    const int stage = state.GetGameStage();
    if (state.GetCurrentPlayer() < 0 || state.IsGameOver() || stage == SKAT_GS_DEAL_CARDS) return nullptr;
    // From the first auction stage to the Ramsch grand bid the seat to act is the active player;
    // in the other stages it is the current player. The range test relies on the order of the
    // stage constants.
    const int seat = stage >= SKAT_GS_AUCTION_FM && stage <= SKAT_GS_RAMSCH_GRAND_BID
                         ? state.GetActivePlayer()
                         : state.GetCurrentPlayer();
    Shell* shell = GetShell();
    return SkatState::IsSeat(seat) && shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

int SkatRoom::GetPartnerSeat(int seat) {
    if (!GetTable()) return -1;
    const SkatState& state = GetTable()->GetState();
    // Only the two defenders are partners. With seat 1 as declarer, seat 0 skips itself and the
    // declarer and gets 2, while seat 1 gets -1. Ramsch and the stages outside the hand also give
    // -1.
    const int stage = state.GetGameStage();
    if (stage <= SKAT_GS_NO_BIDS_YET || stage >= SKAT_GS_SCORING || state.GetContract() == SKATCT_RAMSCH ||
        seat == state.GetDeclarer() || !SkatState::IsSeat(seat))
        return -1;
    for (int other = 0; other < SKAT_NUM_PLAYERS; other++)
        if (other != seat && other != state.GetDeclarer()) return other;
    Assert("false", "skatroom", __LINE__);
    return -1;
}

void SkatRoom::OnCardDesignChanged() {
    // A refresh during an animation would redraw the table underneath the running script.
    if (!IsBusy()) Refresh();
}

bool SkatRoom::IsBusy() {
    // Both tests are needed: the flag is set by BeginAnimation, while a script can be active
    // without it.
    return (GetTable() && GetTable()->GetGame().IsAnimating()) || HasActiveScript();
}

void SkatRoom::BeginAnimation() {
    SkatTable* table = GetTable();
    if (!table) return;
    table->GetGame().SetAnimating(true);
    const SkatState& state = table->GetState();
    SkatDisplay& display = table->GetDisplay();
    if (kivButton* schenken = display.GetSchenkenButton()) {
        // During play with Schenken allowed the button stays in sight but disabled; otherwise it
        // is hidden. EndAnimation clears only the flag and does not bring the buttons back.
        if (state.GetAllowSchenken() && state.GetGameStage() == SKAT_GS_PLAYING)
            schenken->Disable();
        else
            schenken->Hide();
    }
    display.HideKontraButton();
}

void SkatRoom::EndAnimation() {
    if (GetTable()) GetTable()->GetGame().SetAnimating(false);
}

void SkatRoom::OnTableButton(int id) {
    SkatTable* table = GetTable();
    if (!table) return;
    SkatState& state = table->GetState();
    SkatDisplay& display = table->GetDisplay();
    // The tray's OK shares the Schenken id, so this test has to come before the switch; otherwise
    // confirming the exchange would reach the case that concedes the hand.
    if (state.GetGameStage() == SKAT_GS_EXCHANGE_SKAT && id == SKAT_BUTTON_SCHENKEN && display.GetTray()) {
        display.GetTray()->OnOkay(id);
        return;
    }
    switch (id) {
        case SKAT_BUTTON_SCHENKEN:
            if (state.GetGameStage() != SKAT_GS_PLAYING || !state.CanSchenkenNow())
                Assert("skatState->GetGameStage() == SKAT_GS_PLAYING && skatState->CanSchenkenNow()",
                       "skatroom", __LINE__);
            table->GetGame().Concede(true);
            break;
        case SKAT_BUTTON_KONTRA:
            if (state.GetGameStage() != SKAT_GS_PLAYING || !state.CanKontraNow(false))
                Assert("skatState->GetGameStage() == SKAT_GS_PLAYING && skatState->CanKontraNow()",
                       "skatroom", __LINE__);
            // The button goes first so that it cannot be pressed again, and the cue afterwards
            // returns control to the flow.
            display.HideKontraButton();
            table->GetGame().SayKontra();
            CueRoomScript(0);
            break;
        case SKAT_BUTTON_LAST_TRICK:
            if (state.GetGameStage() < SKAT_GS_PLAYING)
                Assert("skatState->GetGameStage() >= SKAT_GS_PLAYING", "skatroom", __LINE__);
            display.ShowReview(true, false);
            break;
        case SKAT_BUTTON_END_REPLAY: {
            // Blocked saving serves as the sign of a running replay. EndReplay lifts it, so a
            // further press does nothing.
            if (!IsSaveBlocked()) break;
            if (ShowMessageBox(GetString("SID_CARD_CONFIRMENDREPLAY"), GetString("SID_CARD_REPLAYHAND"),
                               plat::MB_OKCANCEL) != plat::IDOK)
                break;
            // Whatever runs on the display is stopped before EndReplay replaces the state beneath
            // it.
            display.Reset();
            EndReplay();
            break;
        }
        default:
            break;
    }
}

bool SkatRoom::IsSaveWithheld() {
    const SkatTable* table = GetTable();
    return !table || !table->GetGame().IsSaveOffered();
}

void SkatRoom::EndReplay() {
    SkatTable* table = GetTable();
    if (!table) return;
    SetSaveBlocked(false);
    // The backup must be restored before the calls below, which show the hand from the state. The
    // review comes last and covers the whole hand, staying at its trick instead of returning to
    // trick 1.
    table->GetState().RestoreReviewBackup();
    table->GetDisplay().Refresh(false);
    table->GetDisplay().ShowScoreDialog();
    table->GetDisplay().ShowReview(false, true);
}

void SkatRoom::BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) {
    // The returned game length choice is kept because SettingsNeedRestart needs it later. Without
    // a table the page is built with a null state.
    m_nGameLengthChoice = SkatBuildSettingsPage(dialog, GetTable() ? &GetTable()->GetState() : nullptr);
}

void SkatRoom::OnSettingsCheckBox(SettingsDialog* dialog, int, int id) {
    SkatSettingsControlChanged(dialog, SettingsDialog::GetOptionOfControlId(id));
}

void SkatRoom::OnSettingsButton(SettingsDialog* dialog, int, int id) {
    SkatSettingsControlChanged(dialog, SettingsDialog::GetOptionOfControlId(id));
}

bool SkatRoom::SettingsNeedRestart(SettingsDialog* dialog, int) {
    return SkatSettingsNeedRestart(dialog, GetTable() ? &GetTable()->GetState() : nullptr, IsGameOver(),
                                   m_nGameLengthChoice);
}

void SkatRoom::ApplySettings(SettingsDialog* dialog, int) {
    if (!GetTable()) return;
    SkatApplySettings(dialog, &GetTable()->GetState());
    // The settings are already in the state here; only the redraw depends on the animation. While
    // one runs just the players are updated, otherwise the whole table is refreshed.
    if (IsBusy())
        GetTable()->GetDisplay().UpdatePlayers(true, false);
    else
        Refresh();
}
