/*
 * Owns what is seen on the Go Fish table: the seats' displays, a shared pool of cards, the pond's
 * fish, the book effects, the standings and the next-game button. Init builds them and must run
 * before the other drawing calls. Refresh then redraws the hands from the rules state by dealing
 * the pool out from its start, and Reset stops whatever is still moving so that a new position can
 * be shown. The last part turns hint ids into messages, pointer places and demonstrated clicks.
 */
#include "Card/gofish/gofishdisplay.h"

#include <algorithm>

#include "Card/cardtablesound.h"
#include "Card/gofish/gofishcarddisplay.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishpictures.h"
#include "Card/gofish/gofishroom.h"
#include "Card/gofish/gofishstandingsdialog.h"
#include "Card/gofish/gofishtable.h"
#include "kivlib/kivcycle.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/shell.h"

// Where this is used, a fallback follows (position 0, seat 0 or a null card), so the code still
// has a defined result if Assert returns.
#define DISPLAY_ASSERT(text) Assert(text, "gofishdisplay", __LINE__)

namespace {

// clang-format off
// Each hand lies beside its seat's figure and plaque, not behind them, whatever its size and
// with every hand shown.
constexpr GoFishSeatLayout kLayouts[GOFISH_NUM_PLAYERS] = {
    {{258, 401}, {368, 400}, false, false},
    {{55, 199},  {167, 154}, true,  true},
    {{590, 10},  {346, 25},  false, true},
    {{645, 199}, {520, 217}, true,  true},
};
// clang-format on
constexpr int kPoolPriority = 15;
constexpr int kBookEffectPriority = 200;
constexpr int kFishPriority = 3;
constexpr int kStarfishX = 210;
constexpr int kStarfishY = 520;
constexpr int kStarfishPriority = 10;
constexpr int kCrabX = 355;
constexpr int kCrabY = 540;
constexpr int kCrabAbove = 50;
// In the pond, which stands still once the game is over.
constexpr int kNextGameButton = 1100;
constexpr int kNextGameX = 338;
constexpr int kNextGameY = 260;
constexpr int kNextGamePriority = 1000;

}  // namespace

GoFishDisplay::~GoFishDisplay() {
    for (GoFishPlayerDisplay*& player : m_apPlayers) {
        delete player;
        player = nullptr;
    }
    for (kivProp*& effect : m_apBookEffects) {
        delete effect;
        effect = nullptr;
    }
    delete m_pStandings;
    for (GoFishCardDisplay*& card : m_apPool) {
        delete card;
        card = nullptr;
    }
    for (GoFishFish*& fish : m_apFish) {
        delete fish;
        fish = nullptr;
    }
    delete m_pStarfish;
    delete m_pCrab;
}

// A position out of range falls back to position 0. With all hands shown, the compact flag is
// cleared in the returned copy only: positions 1 to 3 then get full-size cards, while the table of
// layouts keeps its values.
GoFishSeatLayout GoFishDisplay::GetPositionLayout(int position, bool showAllHands) {
    if (position < 0 || position >= GOFISH_NUM_PLAYERS) {
        DISPLAY_ASSERT("false");
        position = 0;
    }
    GoFishSeatLayout layout = kLayouts[position];
    if (showAllHands) layout.compact = false;
    return layout;
}

// Layouts are stored by place on the screen, not by seat, so the seat is mapped to its position
// first.
GoFishSeatLayout GoFishDisplay::GetSeatLayout(int seat) const {
    return GetPositionLayout(GoFishState::GetPositionOfSeat(seat), m_bShowAllHands);
}

GoFishPlayerDisplay* GoFishDisplay::GetPlayer(int seat) const {
    if (seat < 0 || seat >= GOFISH_NUM_PLAYERS) {
        DISPLAY_ASSERT("false");
        seat = 0;
    }
    return m_apPlayers[seat];
}

int GoFishDisplay::FindFish(const GoFishFish* fish) const {
    for (int f = 0; f < GOFISH_POND_FISH; f++)
        if (m_apFish[f] == fish) return f;
    return -1;
}

int GoFishDisplay::CountSoundsPlayed(int sound) const {
    const auto found = m_soundsPlayed.find(sound);
    return found == m_soundsPlayed.end() ? 0 : found->second;
}

// The count goes up before the sound is started and whatever becomes of it, so CountSoundsPlayed
// tells how often a sound was requested.
void GoFishDisplay::PlaySound(int sound, kivScript* cue) {
    m_soundsPlayed[sound]++;
    PlayCardTableSound(sound, cue);
}

void GoFishDisplay::Init() {
    Shell* shell = GetShell();
    if (shell) shell->SetWindowTitle(GetString("SID_GOFISH_GOFISH"));
    m_table.GetRoom().SetPicture(GOFISH_TABLE_PICTURE);
    // Without a shell the hands of the other seats stay compact, as if the option were off.
    m_bShowAllHands = shell && shell->IsShowAllHands();
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) {
        m_apPlayers[seat] = new GoFishPlayerDisplay(m_table);
        m_apPlayers[seat]->Init(seat);
        m_apBookEffects[seat] = new kivProp;
        m_apBookEffects[seat]->InitView(GOFISH_BOOK_EFFECT_VIEW, 0, 0, kBookEffectPriority, -1);
        m_apBookEffects[seat]->Hide();
    }
    m_pStandings = new GoFishStandingsDialog(m_table);
    m_pStandings->Init();
    m_pStandings->Hide();
    for (GoFishCardDisplay*& card : m_apPool) {
        card = new GoFishCardDisplay(m_table);
        card->SetPriority(kPoolPriority);
        card->Hide();
    }
    for (int f = 0; f < GOFISH_POND_FISH; f++) {
        m_apFish[f] = new GoFishFish(m_table);
        m_apFish[f]->Create(f);
    }
    m_pStarfish = new GoFishStarfish;
    m_pStarfish->Create(kStarfishX, kStarfishY, kStarfishPriority);
    Character* south = shell ? shell->GetPlayerCharacter(0) : nullptr;
    m_pCrab = new GoFishCrab(m_table.GetState());
    // The crab stands 50 above the south character's priority, or at 150 (100 + 50) when there is
    // no such character to measure from.
    m_pCrab->Create(kCrabX, kCrabY, (south ? south->GetPriority() : 100) + kCrabAbove);
    m_nextGame.Init(kNextGameButton, kNextGameX, kNextGameY, kNextGamePriority,
                    GetString("SID_GENERIC_NEXTGAME"));
}

// Hands out the pool in order and never takes a card back; only Refresh rewinds the counter. A
// caller must be ready for null once the pool is used up.
GoFishCardDisplay* GoFishDisplay::TakeCardDisplay() {
    if (m_nNextFree >= GOFISH_CARD_POOL) {
        DISPLAY_ASSERT("card");
        return nullptr;
    }
    return m_apPool[m_nNextFree++];
}

// Rewinds the pool, lets the seats take their cards, then clears what is left over. If the hands
// take 28 of the 52 displays, entries 28 to 51 lose their highlight and are hidden. A display may
// stand for a different card afterwards, so a pointer kept across a refresh can't be relied on to
// show the same one.
void GoFishDisplay::Refresh() {
    m_nNextFree = 0;
    for (GoFishPlayerDisplay* player : m_apPlayers) player->Refresh(false);
    for (int i = m_nNextFree; i < GOFISH_CARD_POOL; i++) {
        m_apPool[i]->SetHighlight(false);
        m_apPool[i]->Hide();
    }
    // The starfish stays out of this game.
    m_pStarfish->Hide();
    m_pCrab->Show();
}

// Returns the table to rest from any point of an animation. The room script's child and timer are
// stopped first, so that they don't go on driving the cards and effects that are cleared after
// them.
void GoFishDisplay::Reset() {
    m_nextGame.Hide();
    if (GoFishRoomScript* script = m_table.GetRoom().GetRoomScript()) {
        script->RetireChild();
        script->ClearTimer();
    }
    for (GoFishPlayerDisplay* player : m_apPlayers) {
        player->GetBottle()->SetBlinking(false);
        player->GetBottle()->Rest();
    }
    for (GoFishCardDisplay* card : m_apPool) {
        // Motion and cycle are dropped before the alpha is restored, so a half-finished fade can't
        // lower it again. Without the 255, a card that had faded out would come back almost
        // invisible at its next use.
        card->SetMotion(nullptr);
        card->SetCycle(nullptr);
        card->SetAlpha(255);
    }
    if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
    for (kivProp* effect : m_apBookEffects) {
        effect->SetCycle(nullptr);
        effect->Hide();
    }
    StopPond();
    HideBalloons();
    m_pCrab->Reset();
    m_pStarfish->RestartScript();
    // Cards refuse clicks while the game is busy, so the table would stay dead to the player if a
    // stopped animation left the flag set.
    m_table.GetGame().SetBusy(false);
}

// Undoes StopPond: the fish swim again at full alpha, and each fish's script is scheduled anew,
// since StopPond had cleared its timer.
void GoFishDisplay::StartPond() {
    for (GoFishFish* fish : m_apFish) {
        fish->SetSwimming(true);
        fish->SetAlpha(255);
        if (kivScript* script = fish->GetScript()) script->SetNextStateTicks(1, 0);
    }
}

// The scripts are stopped before the fish are hidden, and each fish is made uncatchable, so a
// hidden one can't be caught. StartPond is needed to set them going again.
void GoFishDisplay::StopPond() {
    for (GoFishFish* fish : m_apFish) {
        if (kivScript* script = fish->GetScript()) {
            script->SetNextStateTicks(0, -1);
            script->ClearTimer();
        }
        fish->SetCatchable(false);
        fish->Hide();
    }
}

// The pond is stopped whether or not the game is over, so play that goes on after the standings
// has to call StartPond.
void GoFishDisplay::ShowStandings(bool gameOver) {
    m_pStandings->SetGameOver(gameOver);
    m_pStandings->Fill();
    StopPond();
}

// The game advances by one of two ways: from the click that OnButtonClicked receives, or right
// here when Show returns false and no click could come.
void GoFishDisplay::ShowNextGameButton() {
    // No table to wait on: the game goes on.
    if (!m_nextGame.Show()) m_table.GetGame().Advance();
}

void GoFishDisplay::OnButtonClicked(int32_t id) {
    // Other buttons' ids may arrive here too; TakeClick decides whether this click belongs to the
    // next-game button.
    if (m_nextGame.TakeClick(id)) m_table.GetGame().Advance();
}

void GoFishDisplay::HideBalloons() {
    for (GoFishPlayerDisplay* player : m_apPlayers)
        if (player) player->GetBalloon()->Hide();
}

// ---- Hints

namespace {

// Hint ids: a card of the hand, the bottle on hover; the hint ids of the state and what their
// hints say.
constexpr int kHintBottle = 1000265;
constexpr int kHintChoosePlayer = 1000258;
constexpr int kHintChooseCard = 1000259;
constexpr int kHintAskedHasNone = 1000260;
constexpr int kHintMustFish = 1000261;
constexpr int kHintClickBottle = 1000262;
constexpr int kHintFish = 1000263;
constexpr int kHintShowBottle = 1000264;
// The bottle's pictures are placed from the table's corner.
constexpr GoFishPoint kBottleOffset = {165, 394};
constexpr GoFishPoint kCharacterPointerOffset = {44, 35};

}  // namespace

// Gives 0, meaning no hint, unless a human is to play. Cards are matched by their display's
// address, seat by seat, and an opponent's card gives the room's hint for that seat. Of the
// bottles, only the current player's has a hint.
int GoFishDisplay::GetHoverHint(kivFeature* feature) const {
    const GoFishState& state = m_table.GetState();
    if (!feature || !state.IsCurrentPlayerHuman()) return 0;
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) {
        const int cards = state.GetPlayerHandSize(seat);
        for (int i = 0; i < cards; i++) {
            if (m_apPlayers[seat]->GetHandCard(i) != feature) continue;
            return state.IsPlayerHuman(seat) ? kHintHumanCard : m_table.GetRoom().GetSeatHint(seat);
        }
    }
    GoFishPlayerDisplay* current = GetPlayer(state.GetCurrentPlayer());
    if (current && feature == current->GetBottle()) return kHintBottle;
    return 0;
}

GoFishCardDisplay* GoFishDisplay::GetRandomHandCard() const {
    const GoFishState& state = m_table.GetState();
    GoFishPlayerDisplay* player = GetPlayer(state.GetCurrentPlayer());
    // The hand on screen and the hand in the rules state can differ in size until the next
    // refresh. The smaller count keeps the index valid in both: with 5 cards shown and 4 held, the
    // pick is from 0 to 3.
    const int cards =
        player ? std::min(player->GetHandCount(), state.GetPlayerHandSize(player->GetSeat())) : 0;
    return cards > 0 ? player->GetHandCard(RandomInt(cards)) : nullptr;
}

Character* GoFishDisplay::GetRandomAskableCharacter() const {
    // Collects seats 1 and up that still hold cards, leaving out seat 0. If seats 1 and 3 qualify,
    // n is 2 and the random index picks between those two; with none, the result is null.
    int seats[GOFISH_NUM_PLAYERS];
    int n = 0;
    for (int seat = 1; seat < GOFISH_NUM_PLAYERS; seat++)
        if (m_table.GetState().GetPlayerHandSize(seat) > 0) seats[n++] = seat;
    Shell* shell = GetShell();
    return n > 0 && shell ? shell->GetPlayerCharacter(seats[RandomInt(n)]) : nullptr;
}

namespace {

// The message a hint of the id shows with its pointers, or in its demonstration.
int HintMessageOf(int hintId, bool demonstration) {
    // Two ids stand for a situation rather than a message. 1000261 shows 1000263; 1000260 shows
    // 1000262, or 1000264 in a demonstration. Other ids are their own message.
    switch (hintId) {
        case kHintMustFish:
            return kHintFish;
        case kHintAskedHasNone:
            return demonstration ? kHintShowBottle : kHintClickBottle;
        default:
            return hintId;
    }
}

}  // namespace

// Finds where a hint points. On false, picture and at are left untouched, so the caller must not
// use them. Cards and characters are picked at random, so two calls with the same id may give
// different places.
bool GoFishDisplay::GetHintPlace(int hintId, bool demonstration, int* picture, GoFishPoint* at) const {
    switch (hintId) {
        case kHintAskedHasNone: {
            // The asked human's bottle, the one a click takes.
            GoFishPlayerDisplay* asked = GetPlayer(m_table.GetState().GetChosenPlayer());
            if (!asked) return false;
            GoFishBottle* bottle = asked->GetBottle();
            // A pointer is set from the bottle's corner, a demonstrated click from its middle. For
            // a bottle at (100, 50) that measures 40 by 60, the pointer goes to (265, 444) and the
            // click to (285, 474), table offset included.
            const int dx = demonstration ? bottle->GetWidth() / 2 : 0;
            const int dy = demonstration ? bottle->GetHeight() / 2 : 0;
            *picture = kHintBottlePointer;
            *at = {bottle->GetX() + dx + kBottleOffset.x, bottle->GetY() + dy + kBottleOffset.y};
            return true;
        }
        case kHintChooseCard: {
            // For a card at (300, 400) the pointer picture is placed at (276, 381), up and left of
            // the corner, while the demonstrated click lands at (303, 403), just inside the card.
            GoFishCardDisplay* card = GetRandomHandCard();
            if (!card) return false;
            *picture = kHintCardPointer;
            *at = demonstration ? GoFishPoint{card->GetX() + 3, card->GetY() + 3}
                                : GoFishPoint{card->GetX() - 24, card->GetY() - 19};
            return true;
        }
        case kHintChoosePlayer: {
            Character* character = GetRandomAskableCharacter();
            if (!character) return false;
            *picture = kHintPlacePointer;
            *at = {character->GetX() + kCharacterPointerOffset.x,
                   character->GetY() + kCharacterPointerOffset.y};
            return true;
        }
        // Hints without a place, such as the one to fish, end here and are shown as a message
        // alone.
        default:
            return false;
    }
}

// The message appears even when no place is found, so a hint is not lost because a hand is empty
// or a character is missing. Id 0 means there is no hint.
void GoFishDisplay::ShowHint(int hintId) {
    if (hintId == 0) return;
    GoFishRoom& room = m_table.GetRoom();
    int picture = 0;
    GoFishPoint at = {0, 0};
    if (GetHintPlace(hintId, false, &picture, &at)) room.ShowHintPointerAt(picture, at.x, at.y);
    room.ShowHintMessageOf(HintMessageOf(hintId, false));
}

void GoFishDisplay::ShowHintPointer(int hintId) {
    if (hintId == 0) return;
    GoFishRoom& room = m_table.GetRoom();
    // The demonstration's message is put up before the click is played out. The picture is still
    // passed because GetHintPlace writes to it, but only the place is used.
    room.ShowHintMessageOf(HintMessageOf(hintId, true));
    int picture = 0;
    GoFishPoint at = {0, 0};
    if (GetHintPlace(hintId, true, &picture, &at)) room.DemonstrateClick(at.x, at.y);
}

#undef DISPLAY_ASSERT
