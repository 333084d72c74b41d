/*
 * Draws the table from the rules state and turns the human's presses into moves. Refresh lays
 * every hand out anew from the state, while Reset stops running animations and hides the cards. A
 * press on a card reaches OnCardPressed, which either starts the script that takes a card from the
 * previous seat or lets OnPairCardPressed build up a pair; the scripts, not this code, then change
 * the hands. The tutorial switch, the standings dialog, the next game button and the hints work on
 * the same state and game objects, reached through the table. Init has to run before anything is
 * shown.
 */
#include "Card/oldmaid/oldmaiddisplay.h"

#include <algorithm>
#include <string>

#include "Card/cardtablesound.h"
#include "Card/oldmaid/oldmaidanimations.h"
#include "Card/oldmaid/oldmaidcarddisplay.h"
#include "Card/oldmaid/oldmaidgame.h"
#include "Card/oldmaid/oldmaidpictures.h"
#include "Card/oldmaid/oldmaidroom.h"
#include "Card/oldmaid/oldmaidtable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"
#include "shell/shell.h"

#define DISPLAY_ASSERT(text) Assert(text, "oldmaiddisplay", __LINE__)

namespace {

// clang-format off
// Each hand lies beside its seat's figure and plaque, not behind them.
constexpr OldMaidSeatLayout kLayouts[OLDMAID_NUM_PLAYERS] = {
    {{150, 416}, {268, 418}, true},
    {{15, 215},  {127, 160}, false},
    {{235, 10},  {347, 10},  true},
    {{685, 215}, {578, 370}, false},
};
// Where the loser's lone troll moves at the end of the game.
constexpr OldMaidPoint kLoneTrollOffsets[OLDMAID_NUM_PLAYERS] = {{0, -30}, {30, 0}, {50, 40}, {-52, 0}};
// clang-format on

constexpr int kCharacterPriority = 100;
// Turned seats lay their first card on top.
constexpr int kTurnedTopPriority = 52;
// Above the characters at 100 and the turned seats' cards at 52 and below, so the effect is not
// hidden by them.
constexpr int kPairEffectPriority = 200;
constexpr int kSwitchX = 735;
constexpr int kSwitchY = 15;
constexpr int kSwitchPriority = 10;
// The middle of the table, clear of every hand.
constexpr int kNextGameX = 338;
constexpr int kNextGameY = 290;
// Higher than the cards, the characters and the pair effects at 200, so that the button can be
// seen and pressed.
constexpr int kNextGamePriority = 1000;
constexpr int kNextGameButton = 1100;
constexpr int kDisplaySoundPriority = 5;
// Hands are centred for this many cards.
constexpr int kCentredCards = 13;
// Dealt cards lie closer together than in a refreshed hand, where the step is 15 to 25 pixels; the
// next Refresh spreads them.
constexpr int kDealStep = 10;

// The standings dialog's controls.
constexpr int kStandingsDragBar = 30;
constexpr int kEnterKey = 13;

// The result is used as an array index, so a seat out of range asserts and falls back to south
// instead of reading past the table.
int ValidSeat(int seat) {
    if (seat >= 0 && seat < OLDMAID_NUM_PLAYERS) return seat;
    DISPLAY_ASSERT("false");
    return OLDMAID_SOUTH;
}

Character* DisplaySeatCharacter(int seat) {
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

}  // namespace

// ---- OldMaidPlayerDisplay

OldMaidPlayerDisplay::~OldMaidPlayerDisplay() {
    for (OldMaidCardDisplay*& card : m_apCards) {
        delete card;
        card = nullptr;
    }
}

// Creates one view for every hand slot up front; later refreshes only reuse, move and hide them,
// so pointers to the views stay valid until the destructor.
void OldMaidPlayerDisplay::Init(int seat) {
    m_nSeat = ValidSeat(seat);
    for (OldMaidCardDisplay*& card : m_apCards) card = new OldMaidCardDisplay(m_nSeat, &m_display);
    if (Character* character = DisplaySeatCharacter(m_nSeat)) {
        const OldMaidPoint at = OldMaidDisplay::GetSeatLayout(m_nSeat).character;
        character->SetPriority(kCharacterPriority);
        character->SetPosition(at.x, at.y);
    }
}

OldMaidCardDisplay* OldMaidPlayerDisplay::GetCard(int slot) const {
    return slot >= 0 && slot < OLDMAID_HAND_SLOTS ? m_apCards[slot] : nullptr;
}

// Gives -1 for a card of another seat as well, which is how the press handlers tell whose card was
// pressed.
int OldMaidPlayerDisplay::FindCard(const OldMaidCardDisplay* card) const {
    for (int slot = 0; slot < OLDMAID_HAND_SLOTS; slot++)
        if (m_apCards[slot] == card) return slot;
    return -1;
}

// A lone troll is turned half round from the seat's usual orientation: west goes from 3 quarter
// turns to 1, east from 1 to 3. The other seats stay upright.
int OldMaidPlayerDisplay::GetCardOrientation(bool loneTroll) const {
    switch (m_nSeat) {
        case OLDMAID_WEST:
            return loneTroll ? 1 : 3;
        case OLDMAID_EAST:
            return loneTroll ? 3 : 1;
        default:
            return 0;
    }
}

// The place of the k-th dealt card, counted from 0. At south, card 3 goes to x 268 + 10 * 3 = 298
// with y unchanged at 418; a turned seat moves along y instead.
OldMaidPoint OldMaidPlayerDisplay::GetDealTarget(int k) const {
    const OldMaidSeatLayout layout = OldMaidDisplay::GetSeatLayout(m_nSeat);
    if (layout.horizontal) return {layout.firstCard.x + kDealStep * k, layout.firstCard.y};
    return {layout.firstCard.x, layout.firstCard.y + kDealStep * k};
}

void OldMaidPlayerDisplay::HideAll() {
    if (Character* character = DisplaySeatCharacter(m_nSeat)) character->Hide(true);
    for (OldMaidCardDisplay* card : m_apCards) card->Hide();
}

// The given script is both the parent of the troll change and the caller it reports to, so it must
// stay alive until the change is over.
void OldMaidPlayerDisplay::StartTrollChange(kivScript* script) {
    if (!script) return;
    script->SetScript(new OldMaidChangeToTrollScript(m_display.Table(), m_nSeat, script));
    script->SetTimer(0);
}

// Places the character and, unless only characters are wanted, rebuilds the hand's views from the
// state. It drops motions and moves cards to their resting places, so calling it while a card is
// flying would cut the flight short.
void OldMaidPlayerDisplay::Refresh(bool charactersOnly) {
    if (Character* character = DisplaySeatCharacter(m_nSeat)) {
        const OldMaidPoint at = OldMaidDisplay::GetSeatLayout(m_nSeat).character;
        character->SetPriority(kCharacterPriority);
        character->SetPosition(at.x, at.y);
        character->Show(false, 0);
    }
    if (charactersOnly) return;
    // A fade leaves its card almost transparent, and these views are reused for other cards, so
    // the opacity is restored first.
    for (OldMaidCardDisplay* card : m_apCards) card->SetAlpha(255);
    const OldMaidState& state = m_display.State();
    const OldMaidGame& game = m_display.Game();
    const int n = state.CountCards(m_nSeat);
    OldMaidPoint at = OldMaidDisplay::GetFirstCardPosition(m_nSeat, n);
    const OldMaidPoint step = OldMaidDisplay::GetCardStep(m_nSeat, m_display.IsShowAllHands());
    const bool human = state.IsPlayerHuman(m_nSeat);
    const bool showSelection = human && state.IsCurrentPlayerHuman();
    // The other hands are opened when the show-all-hands option is on, and also once the game's
    // statistics are recorded.
    const bool faceUp = human || m_display.IsShowAllHands() || game.IsStatisticsRecorded();
    const bool turned = !OldMaidDisplay::GetSeatLayout(m_nSeat).horizontal;
    int j = 0;
    for (int i = 0; i < OLDMAID_HAND_SLOTS; i++) {
        const CardCode card = state.GetCard(m_nSeat, i);
        if (card == EMPTY_CARD) continue;
        // Views are filled without gaps: cards in slots 0 and 2 would use views 0 and 1. The press
        // and hint code takes a view's index for a hand slot, so it relies on the hand in the
        // state having no gap before a card.
        OldMaidCardDisplay* display = m_apCards[j++];
        display->m_nCard = faceUp ? card : FACE_DOWN_CARD;
        display->m_bFaceDown = false;
        const bool loneTroll = n == 1 && GetRank(card) == OLDMAID_TROLL_RANK;
        display->m_nOrientation = GetCardOrientation(loneTroll);
        // A card that shows another picture is taken off first, as one shown anew; one that
        // keeps its picture only moves where it lies, and is not drawn again where it stays.
        const bool orientationKnown =
            display->m_nOrientation >= 0 && display->m_nOrientation < OLDMAID_ORIENTATIONS;
        if (display->IsVisible() && (!orientationKnown || display->ShowsAnotherPicture())) display->Hide();
        OldMaidPoint offset = {0, 0};
        // The table of offsets is in screen order, hence the mapped seat. A lone troll at south,
        // for example, ends 30 pixels higher than its normal place.
        if (loneTroll && state.IsGameOver()) offset = kLoneTrollOffsets[OldMaidState::ToScreenSeat(m_nSeat)];
        // A motion still attached would go on moving the card away from the position set next.
        display->SetMotion(nullptr);
        display->SetPosition(at.x + offset.x, at.y + offset.y);
        at.x += step.x;
        at.y += step.y;
        // In a turned hand slot 0 gets 52, slot 1 gets 51 and so on, so earlier cards cover later
        // ones. In a horizontal hand slot 0 gets 1 and later cards cover earlier ones.
        display->SetPriority(turned ? kTurnedTopPriority - i : i + 1);
        display->Show();
        // Comes after the position and priority are set, because the frame copies both from the
        // card. Only frames that already exist are updated; a refresh makes none.
        if (display->GetHighlight()) display->SetHighlight(showSelection && state.IsSelected(i));
    }
    // Views beyond the number of cards held still show what they had before, so they are hidden.
    for (; j < OLDMAID_HAND_SLOTS; j++) m_apCards[j]->Hide();
}

// ---- OldMaidTutorialSwitch

bool OldMaidTutorialSwitch::FilterEvent(kivEvent& event) {
    return IsVisible() && event.m_nType == EVENT_MOUSE_DOWN && !event.m_bClaimed &&
           (event.m_nModifiers & MOD_LEFT_BUTTON) && IsHit(event);
}

void OldMaidTutorialSwitch::OnLeftDown(kivEvent& event) {
    event.m_bClaimed = true;
    m_display.OnSwitchPressed();
}

// The cel is chosen anew on each call, so calling Show again is enough to make the switch follow a
// changed mode.
void OldMaidTutorialSwitch::Show() {
    SetCel(m_display.Game().IsTutorialMode() ? OLDMAID_SWITCH_CEL_ON : OLDMAID_SWITCH_CEL_OFF);
    kivView::Show();
}

// ---- OldMaidStandingsDialog

OldMaidStandingsDialog::OldMaidStandingsDialog(OldMaidDisplay& display)
    : kivDialogBox(true, nullptr), m_display(display) {}

// The title and the sentence set here are placeholders that ShowLoser replaces before the box is
// shown.
void OldMaidStandingsDialog::Init() {
    SetDragBarHeight(kStandingsDragBar);
    SetPicture(pictures::kSmallDialogFrame, 0);
    dialoglook::AddTitle(*this, kTitleText, "x loses", 1);
    Center(0, 0);
    // Enter or Esc: OK is the box's one answer.
    AddButton(nullptr, kOkButton, pictures::kBiographyOkButton, 97, 132, 3, GetString("SID_GENERIC_OK"), 72,
              75, 74, -1, kEnterKey)
        ->SetAltHotKey(dialoglook::kKeyEscape);
    AddText(nullptr, kTurnedText, "x turned into the troll!", 31, 225, 30, 20, 61, 3,
            ALIGN_HCENTER | ALIGN_VCENTER, -1);
    AddHorizontalRule(2, 124, 252);
}

kivButton* OldMaidStandingsDialog::GetOkButton() {
    return GetButton(kOkButton);
}

// With no shell, no loser yet (a negative seat) or no name, the texts are formatted with an empty
// name and the box still opens.
void OldMaidStandingsDialog::ShowLoser() {
    Shell* shell = GetShell();
    const int loser = m_display.State().GetLoser();
    const char* name = shell && loser >= 0 ? shell->GetPlayerName(loser) : nullptr;
    if (!name) name = "";
    SetTextString(kTurnedText, FormatText(GetString("SID_OLDMAID_BECAMETROLL_FORMAT"), {name}).c_str());
    if (kivText* title = GetText(kTitleText))
        title->SetTextClipped(FormatText(GetString("SID_OLDMAID_LOSES_FORMAT"), {name}).c_str());
    Show();
}

void OldMaidStandingsDialog::OnButtonClicked(int32_t id) {
    if (id != kOkButton) return;
    Hide();
    // OK moves the game on only when the box was opened at the end of a game; opened at another
    // time it just closes.
    if (m_bAtGameOver) m_display.Game().Advance();
}

void OldMaidStandingsDialog::HandleEvent(kivEvent& event) {
    // Has to come before the base handler, where Esc is also a hot key of OK and would advance the
    // game. At game over Esc closes the box and leaves the next game button in its place, so the
    // player can look at the table first.
    if (m_bAtGameOver && IsShown() && ClaimEscapeKey(event)) {
        Hide();
        m_display.ShowNextGameButton();
        return;
    }
    kivDialogBox::HandleEvent(event);
}

// ---- OldMaidDisplay

OldMaidDisplay::~OldMaidDisplay() {
    for (OldMaidPlayerDisplay*& player : m_apPlayers) {
        delete player;
        player = nullptr;
    }
    delete m_pStandings;
    for (kivProp*& effect : m_apPairEffects) {
        delete effect;
        effect = nullptr;
    }
    delete m_pSwitch;
}

OldMaidRoom& OldMaidDisplay::Room() const {
    return m_table.GetRoom();
}

OldMaidState& OldMaidDisplay::State() const {
    return m_table.GetState();
}

OldMaidGame& OldMaidDisplay::Game() const {
    return m_table.GetGame();
}

OldMaidRoomHooks& OldMaidDisplay::Hooks() const {
    return m_table.GetHooks();
}

// The only place besides the card position and step functions where a seat becomes a screen place,
// so callers pass game seats and must not map them beforehand.
OldMaidSeatLayout OldMaidDisplay::GetSeatLayout(int seat) {
    return kLayouts[ValidSeat(OldMaidState::ToScreenSeat(seat))];
}

// Moves the first card by a fixed amount for each card short of 13. South with 5 cards has 8
// missing and starts at x 268 + 72 = 340; west starts at y 160 + 40 = 200. East lays its cards
// upwards, so it shifts the other way, to 370 - 40 = 330. North stays where it is, and more than
// 13 cards shift the start backwards.
OldMaidPoint OldMaidDisplay::GetFirstCardPosition(int seat, int n) {
    seat = ValidSeat(OldMaidState::ToScreenSeat(seat));
    OldMaidPoint at = kLayouts[seat].firstCard;
    const int missing = kCentredCards - n;
    switch (seat) {
        case OLDMAID_SOUTH:
            at.x += missing * 9;
            break;
        case OLDMAID_WEST:
            at.y += missing * 5;
            break;
        case OLDMAID_EAST:
            at.y -= missing * 5;
            break;
        default:
            break;
    }
    return at;
}

OldMaidPoint OldMaidDisplay::GetCardStep(int seat, bool showAllHands) {
    // Turned hands are spread from 15 to 20 pixels a card when all hands are open, so more of each
    // face can be seen.
    const int turnedStep = showAllHands ? 20 : 15;
    switch (ValidSeat(OldMaidState::ToScreenSeat(seat))) {
        case OLDMAID_SOUTH:
            return {25, 0};
        case OLDMAID_WEST:
            return {0, turnedStep};
        case OLDMAID_NORTH:
            return {20, 0};
        default:
            return {0, -turnedStep};
    }
}

OldMaidPlayerDisplay* OldMaidDisplay::GetPlayer(int seat) const {
    return m_apPlayers[ValidSeat(seat)];
}

void OldMaidDisplay::Init() {
    Shell* shell = GetShell();
    if (KIVshell) KIVshell->SetWindowTitle(GetString("SID_OLDMAID_OLDMAID"));
    Room().SetPicture(OLDMAID_TABLE_VIEW);
    // The option is read from the shell once here, and the refreshes use this copy.
    m_bShowAllHands = shell && shell->IsShowAllHands();
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++) {
        m_apPlayers[seat] = new OldMaidPlayerDisplay(*this);
        m_apPlayers[seat]->Init(seat);
    }
    m_pStandings = new OldMaidStandingsDialog(*this);
    m_pStandings->Init();
    m_pStandings->Hide();
    for (kivProp*& effect : m_apPairEffects) {
        effect = new kivProp;
        effect->InitView(OLDMAID_PAIR_EFFECT_VIEW, 0, 0, kPairEffectPriority, -1);
        effect->Hide();
    }
    m_pSwitch = new OldMaidTutorialSwitch(*this);
    m_pSwitch->InitView(OLDMAID_SWITCH_VIEW, kSwitchX, kSwitchY, kSwitchPriority, -1);
    m_pSwitch->Show();
    m_nextGame.Init(kNextGameButton, kNextGameX, kNextGameY, kNextGamePriority,
                    GetString("SID_GENERIC_NEXTGAME"));
}

void OldMaidDisplay::Refresh() {
    for (OldMaidPlayerDisplay* player : m_apPlayers)
        if (player) player->Refresh(false);
    const int dealer = State().GetDealer();
    // A negative dealer means that there is none, so no seat is marked.
    if (dealer < 0)
        Room().ClearCurrentPlayerMark();
    else
        Room().MarkCurrentPlayer(dealer);
    if (m_pSwitch) m_pSwitch->Show();
}

void OldMaidDisplay::RefreshCharacters() {
    for (OldMaidPlayerDisplay* player : m_apPlayers)
        if (player) player->Refresh(true);
}

// Brings the display to rest at any moment, even in the middle of an animation. The cards end up
// hidden, so a Refresh is needed to see the hands again.
void OldMaidDisplay::Reset() {
    m_nextGame.Hide();
    if (kivScript* script = Room().GetScript()) {
        // The running animation is the room script's child. It goes first, so that it does not act
        // on the views being cleaned up below, and the timer is cleared so that the room script
        // does not wake from an old wait.
        if (script->GetScript()) script->SetScript(nullptr);
        script->ClearTimer();
    }
    // An animation that is cut off does not reach the end of its own work, so the busy state is
    // lifted here; while it is set, presses are refused.
    Game().SetBusy(false);
    for (OldMaidPlayerDisplay* player : m_apPlayers) {
        if (!player) continue;
        for (int slot = 0; slot < OLDMAID_HAND_SLOTS; slot++) {
            OldMaidCardDisplay* card = player->GetCard(slot);
            // A fade may have been stopped halfway, and a hidden view keeps its opacity, so it is
            // reset along with dropping the cycle and the motion.
            card->SetAlpha(255);
            card->SetCycle(nullptr);
            card->SetMotion(nullptr);
            card->Hide();
        }
    }
    for (kivProp* effect : m_apPairEffects) {
        if (!effect) continue;
        effect->SetAlpha(255);
        effect->SetCycle(nullptr);
        effect->Hide();
    }
}

void OldMaidDisplay::ShowStandings(bool atGameOver) {
    if (!m_pStandings) return;
    m_pStandings->SetAtGameOver(atGameOver);
    m_pStandings->ShowLoser();
}

void OldMaidDisplay::HideStandings() {
    if (m_pStandings) m_pStandings->Hide();
}

void OldMaidDisplay::ShowNextGameButton() {
    // No table to wait on: the game goes on.
    if (!m_nextGame.Show()) Game().Advance();
}

void OldMaidDisplay::OnButtonClicked(int32_t id) {
    if (m_nextGame.TakeClick(id)) Game().Advance();
}

void OldMaidDisplay::HideAll() {
    for (OldMaidPlayerDisplay* player : m_apPlayers)
        if (player) player->HideAll();
}

// An animal's sound is the base number plus its rank, while the troll has two neighbouring laughs,
// one of which is drawn at random. The cue, which may be null, is passed on to the sound player.
void OldMaidDisplay::PlayCardSound(CardCode card, kivScript* cue) {
    const int rank = GetRank(card);
    const int sound =
        rank == OLDMAID_TROLL_RANK ? OLDMAID_SOUND_TROLL_LAUGH + RandomInt(2) : OLDMAID_SOUND_ANIMAL + rank;
    PlayCardTableSound(sound, cue);
}

void OldMaidDisplay::ShowSwitchCel(int cel) {
    if (m_pSwitch) m_pSwitch->SetCel(cel);
}

// ---- The human's presses

bool OldMaidDisplay::AcceptsCardPresses() {
    // The deal and the end of a game run as the room's animations too: a move then would
    // replace them half done.
    return !Game().IsBusy() && !State().IsDealPending() && !Room().HasActiveScript();
}

// Decides what a press means. The event is claimed before any check, so a press that turns out to
// be no move does not reach anything behind the card.
void OldMaidDisplay::OnCardPressed(OldMaidCardDisplay* card, kivEvent& event) {
    OldMaidState& state = State();
    OldMaidRoomHooks& hooks = Hooks();
    event.m_bClaimed = true;
    state.SetFreshGame(0);
    const int seat = state.GetCurrentPlayer();
    if (!state.IsPlayerHuman(seat)) return;
    hooks.StopSound(OLDMAID_SOUND_PAIR_HINT);
    hooks.StopSound(OLDMAID_SOUND_PICK_HINT);
    const int giver = OldMaidState::PreviousSeat(seat);
    // No card can be taken while pairs are being matched, after this turn's pick, or when the
    // previous seat has an empty hand; then the press can only choose a pair.
    const bool pairsOnly =
        state.IsPairMatchingPhase() || state.HasPickedThisTurn() || state.CountCards(giver) == 0;
    if (pairsOnly) {
        // With no pair left in the hand every card is refused, so a player cannot start a
        // selection that could not be completed.
        if (state.FindPair(nullptr, nullptr))
            OnPairCardPressed(card, seat);
        else
            hooks.PlaySound(OLDMAID_SOUND_REFUSED, kDisplaySoundPriority);
        return;
    }
    // A picking turn: any card of the giver's hand takes a random one of them.
    const int count = state.CountCards(giver);
    const int slot = GetPlayer(giver)->FindCard(card);
    // Covers the human's own cards and the other seats' cards, for which FindCard gives -1, as
    // well as views past the end of the giver's hand.
    if (slot < 0 || slot >= count) {
        hooks.PlaySound(OLDMAID_SOUND_REFUSED, kDisplaySoundPriority);
        return;
    }
    // The pressed view is the one that flies, but the card is drawn separately: with 5 cards, a
    // press on view 2 may take any of slots 0 to 4. Where the player clicks therefore has no
    // effect on the chance of getting the troll.
    Room().StartAnimation(new OldMaidPickCardScript(m_table, slot, RandomInt(count)));
}

// At most one card is selected between presses. A press on that card clears it, a press on its
// partner lays the pair down, and a press on another animal moves the selection. Cards outside the
// current seat's hand are refused with a sound.
void OldMaidDisplay::OnPairCardPressed(OldMaidCardDisplay* card, int seat) {
    OldMaidState& state = State();
    OldMaidPlayerDisplay* player = GetPlayer(seat);
    const int slot = player->FindCard(card);
    if (slot < 0 || slot >= state.CountCards(seat)) {
        Hooks().PlaySound(OLDMAID_SOUND_REFUSED, kDisplaySoundPriority);
        return;
    }
    const bool tutorial = Game().IsTutorialMode();
    // In tutorial mode a card without a partner is not taken at all.
    if (tutorial && state.FindMatch(slot) < 0) return;
    if (state.IsSelected(slot)) {
        state.ToggleSelection(slot);
        card->SetHighlight(false);
        return;
    }
    PlayCardSound(state.GetCard(seat, slot), nullptr);
    // The loop ends at OLDMAID_HAND_SLOTS when nothing is selected, and that value is tested below
    // as "no first card yet".
    int selected = 0;
    while (selected < OLDMAID_HAND_SLOTS && !state.IsSelected(selected)) selected++;
    if (tutorial) {
        // The hint's blinking frames go, the selection's stays.
        for (int other = 0; other < OLDMAID_HAND_SLOTS; other++)
            if (other != selected && player->GetCard(other)->IsHighlighted())
                player->GetCard(other)->SetHighlight(false);
    }
    if (selected == OLDMAID_HAND_SLOTS) {
        state.ToggleSelection(slot);
        card->SetHighlight(true);
        return;
    }
    if (GetRank(state.GetCard(seat, selected)) == GetRank(state.GetCard(seat, slot))) {
        // The selection is cleared before the script starts, so that it does not stay on a slot
        // whose card is about to leave. Both frames remain lit.
        state.ToggleSelection(selected);
        card->SetHighlight(true);
        // The script requires its slots in rising order, whichever card was pressed first: slot 7
        // and then slot 3 gives 3 and 7.
        Room().StartAnimation(
            new OldMaidRemoveSinglePairScript(m_table, std::min(selected, slot), std::max(selected, slot)));
        return;
    }
    // Another animal: the selection moves to this card.
    state.ToggleSelection(slot);
    state.ToggleSelection(selected);
    player->GetCard(selected)->SetHighlight(false);
    card->SetHighlight(true);
}

void OldMaidDisplay::OnSwitchPressed() {
    OldMaidState& state = State();
    OldMaidGame& game = Game();
    OldMaidRoomHooks& hooks = Hooks();
    hooks.StopSound(OLDMAID_SOUND_PAIR_HINT);
    hooks.StopSound(OLDMAID_SOUND_PICK_HINT);
    hooks.StopSound(OLDMAID_SOUND_SWITCH);
    const bool turningOn = !game.IsTutorialMode();
    // Tutorial mode ignores cards without a partner, so a lone choice could never be undone.
    if (turningOn && state.IsCurrentPlayerHuman() && state.FindPair(nullptr, nullptr))
        state.ToggleSelection(-1);
    game.SetTutorialMode(turningOn);
    hooks.SaveCurrentPlayer();
    // A full refresh would put flying cards in their resting places, so while the game is busy or
    // another seat is playing only the switch itself is redrawn.
    if (game.IsBusy() || !state.IsCurrentPlayerHuman())
        m_pSwitch->Show();
    else
        Refresh();
}

// ---- Hints

namespace {

// What the hints say: the troll of the human's hand on hover, the pair to choose, the pick, and
// the two steps of a pair shown.
constexpr int kHintTroll = 1000323;
constexpr int kHintChoosePair = 1000319;
constexpr int kHintShowFirstOfPair = 1000320;
constexpr int kHintShowSecondOfPair = 1000321;
constexpr int kHintShowPick = 1000322;

}  // namespace

// Finds the card under the pointer by comparing views and gives 0 for no hint. Another seat's card
// gives that seat's own hint, so hovering reveals nothing about the card; only in the human's hand
// is the troll told apart.
int OldMaidDisplay::GetHoverHint(kivFeature* feature) const {
    const OldMaidState& state = State();
    if (!feature || !state.IsCurrentPlayerHuman()) return 0;
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++) {
        const int cards = state.CountCards(seat);
        for (int slot = 0; slot < cards; slot++) {
            if (m_apPlayers[seat]->GetCard(slot) != feature) continue;
            if (!state.IsPlayerHuman(seat)) return Room().GetSeatHint(seat);
            return GetRank(state.GetCard(seat, slot)) == OLDMAID_TROLL_RANK ? kHintTroll : kHintHumanCard;
        }
    }
    return 0;
}

// Points at the cards concerned and then shows the message. An id of 0 does nothing.
void OldMaidDisplay::ShowHint(int hintId) {
    const OldMaidState& state = State();
    OldMaidRoom& room = Room();
    if (hintId == 0) return;
    if (hintId == OLDMAID_HINT_PAIR) {
        int first = -1;
        int second = -1;
        // The pair hint may only be asked for while the hand holds a pair, since the pointers need
        // two slots to stand at.
        if (!state.FindPair(&first, &second)) {
            DISPLAY_ASSERT("false");
            room.ShowHintMessageOf(0);
            return;
        }
        OldMaidPlayerDisplay* player = m_apPlayers[state.GetCurrentPlayer()];
        for (int slot : {first, second}) {
            OldMaidCardDisplay* card = player->GetCard(slot);
            room.ShowHintPointerAt(kHintCardPointer, card->GetX() - 24, card->GetY() - 19);
        }
        room.ShowHintMessageOf(kHintChoosePair);
        return;
    }
    const int giver = OldMaidState::PreviousSeat(state.GetCurrentPlayer());
    const int cards = state.CountCards(giver);
    // An empty hand has no last card to point at; the message is shown all the same.
    if (OldMaidState::IsCharacterPickHint(hintId) && cards > 0) {
        OldMaidCardDisplay* last = m_apPlayers[giver]->GetCard(cards - 1);
        room.ShowHintPointerAt(kHintPlacePointer, last->GetX() + 24, last->GetY() + 35);
    }
    room.ShowHintMessageOf(hintId);
}

// Acts out the next move: both cards of a pair if there is one, otherwise a pick from the previous
// seat. It only demonstrates, and says why when it is not the human's turn or the game is over.
void OldMaidDisplay::ShowHintPointer() {
    const OldMaidState& state = State();
    OldMaidRoom& room = Room();
    if (!state.IsCurrentPlayerHuman()) {
        room.ShowHintMessageOf(kHintNotYourTurn);
        return;
    }
    if (state.IsGameOver()) {
        room.ShowHintMessageOf(kHintGameOver);
        return;
    }
    if (Game().IsBusy()) return;
    const int seat = state.GetCurrentPlayer();
    int first = -1;
    int second = -1;
    if (state.FindPair(&first, &second)) {
        const int messages[2] = {kHintShowFirstOfPair, kHintShowSecondOfPair};
        const int slots[2] = {first, second};
        for (int i = 0; i < 2; i++) {
            OldMaidCardDisplay* card = m_apPlayers[seat]->GetCard(slots[i]);
            room.ShowHintMessageOf(messages[i]);
            // Cards overlap, and at south the next one begins 25 pixels to the right, so a point 5
            // pixels in lies on the strip that stays uncovered.
            room.DemonstrateClick(card->GetX() + 5, card->GetY() + card->GetHeight() / 4);
        }
        return;
    }
    // After the pick, with no pair to lay down, there is no move left to demonstrate.
    if (state.HasPickedThisTurn()) return;
    const int giver = OldMaidState::PreviousSeat(seat);
    const int cards = state.CountCards(giver);
    room.ShowHintMessageOf(kHintShowPick);
    if (cards <= 0) return;
    // Any card of the giver will do, as the pick is random anyway. The count was checked above, so
    // the draw is from at least one card.
    OldMaidCardDisplay* card = m_apPlayers[giver]->GetCard(RandomInt(cards));
    room.DemonstrateClick(card->GetX() + card->GetWidth() / 2, card->GetY() + 3);
}

#undef DISPLAY_ASSERT
