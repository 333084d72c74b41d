/*
 * Draws one seat of the table and takes the clicks on its character. Init builds the seat's
 * chooser, balloon, bottle and bubble around the character's priority, and must run before HideAll
 * or a full Refresh, which use the bottle and chooser without a null check. Refresh redraws the
 * seat from the game state and lays out the hand with cards taken from the display's shared pool.
 * A click on a computer seat passes the chooser's filter, sets the seat to ask in the game and
 * redraws the table. ShowRequest later words the question from that same state.
 */
#include "Card/gofish/gofishplayerdisplay.h"

#include <string>

#include "Card/gofish/gofishcarddisplay.h"
#include "Card/gofish/gofishdisplay.h"
#include "Card/gofish/gofishgame.h"
#include "Card/gofish/gofishpictures.h"
#include "Card/gofish/gofishpond.h"
#include "Card/gofish/gofishroom.h"
#include "Card/gofish/gofishtable.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/player.h"
#include "shell/shell.h"

#define PLAYER_ASSERT(text) Assert(text, "gofishdisplay", __LINE__)

namespace {

constexpr int kCharacterPriority = 100;
// Offsets added to the character's priority: with the usual 100 the chooser lies at 120 and the
// bottle at 102.
constexpr int kChooserAbove = 20;
constexpr int kBottleAbove = 2;
constexpr int kBalloonPriority = 1000;
constexpr int kBubblePriority = 5000;
constexpr int kBalloonFont = 4;
constexpr int kBalloonTextWidth = 124;
constexpr int kBalloonTextHeight = 73;
// The character whose bubbles rise from beside it rather than above it.
constexpr int kSideBubbleCharacter = 29;

// A balloon's top-left corner and the cel whose tail suits that seat.
struct BalloonPlace {
    int x, y, cel;
};
// Indexed by seat; Create falls back to entry 0 for a seat out of range.
constexpr BalloonPlace kBalloonPlaces[GOFISH_NUM_PLAYERS] = {
    {0, 0, 0}, {120, 102, 3}, {460, -33, 4}, {450, 102, 2}};
// Where a balloon's text lies, by its cel.
constexpr GoFishPoint kBalloonText[GOFISH_BALLOON_CELS] = {{54, 55}, {42, 49}, {55, 43}, {67, 42},
                                                           {76, 48}, {67, 55}, {54, 42}};
// The plural names of the ranks, two to ace.
constexpr const char* kPluralRanks[] = {
    "SID_GENERIC_PLURALRANKS2", "SID_GENERIC_PLURALRANKS3", "SID_GENERIC_PLURALRANKS4",
    "SID_GENERIC_PLURALRANKS5", "SID_GENERIC_PLURALRANKS6", "SID_GENERIC_PLURALRANKS7",
    "SID_GENERIC_PLURALRANKS8", "SID_GENERIC_PLURALRANKS9", "SID_GENERIC_PLURALRANKS10",
    "SID_GENERIC_PLURALRANKSJ", "SID_GENERIC_PLURALRANKSQ", "SID_GENERIC_PLURALRANKSK",
    "SID_GENERIC_PLURALRANKSA",
};

Character* SeatCharacter(int seat) {
    Shell* shell = GetShell();
    return shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

// Without a character the usual priority stands in, so the chooser and bottle still get sensible
// layers.
int CharacterPriority(int seat) {
    Character* character = SeatCharacter(seat);
    return character ? character->GetPriority() : kCharacterPriority;
}

bool IsDemoRunning() {
    return KIVshell && KIVshell->IsDemoRunning();
}

}  // namespace

// ---- GoFishPlayerChooser

bool GoFishPlayerChooser::FilterEvent(kivEvent& event) {
    // A true result lets the click through to the handlers. That takes a computer seat holding
    // cards, an idle game, a button press rather than a release, and an event that nothing claimed
    // earlier.
    if (IsHidden()) return false;
    const bool button = event.m_nType == EVENT_MOUSE_DOWN || event.m_nType == EVENT_MOUSE_UP;
    if (!button || !IsHit(event)) return false;
    // Presses over the character are the chooser's, whether it takes them or not.
    const bool claimedBefore = event.m_bClaimed;
    // Claimed before the tests below, so a refused press does not reach whatever lies under the
    // character. The earlier value is kept because this line overwrites it.
    event.m_bClaimed = true;
    const GoFishState& state = m_table.GetState();
    if (state.IsPlayerHuman(m_nSeat) || m_table.GetGame().IsBusy() || claimedBefore) return false;
    return event.m_nType == EVENT_MOUSE_DOWN && state.GetPlayerHandSize(m_nSeat) > 0;
}

void GoFishPlayerChooser::Clicked(kivEvent& event) {
    event.m_bClaimed = true;
    const GoFishState& state = m_table.GetState();
    // The filter does not look at the stage, so it is checked here: a seat can be chosen only
    // while a human player is asking.
    if (state.GetGoFishGameStage() != GOFISH_GS_ASKING_FOR_CARDS || !state.IsCurrentPlayerHuman()) return;
    m_table.GetDisplay().PlaySound(GOFISH_SOUND_CHOICE);
    m_table.GetGame().ChoosePlayerToAsk(m_nSeat);
    m_table.GetDisplay().Refresh();
}

// ---- GoFishPlayerChatBalloon

GoFishPlayerChatBalloon::~GoFishPlayerChatBalloon() {
    // The text is a separate object owned by the balloon, which is why PlaceAt, Show and Hide each
    // have to handle it as well.
    delete m_pText;
}

void GoFishPlayerChatBalloon::Create(int seat) {
    InitView(GOFISH_BALLOON_VIEW, 0, 0, kBalloonPriority, -1);
    m_pText = new kivText;
    // One priority above the balloon, so that the words are drawn over it.
    m_pText->Setup("", kBalloonFont, kBalloonTextWidth, kBalloonTextHeight, 0, 0, kBalloonPriority + 1,
                   ALIGN_HCENTER | ALIGN_VCENTER, -1);
    const BalloonPlace& place = kBalloonPlaces[seat >= 0 && seat < GOFISH_NUM_PLAYERS ? seat : 0];
    PlaceAt(place.x, place.y, place.cel);
    Hide();
}

void GoFishPlayerChatBalloon::PlaceAt(int x, int y, int cel) {
    // The cel also indexes kBalloonText, so a value out of range becomes 0 before it is used.
    if (cel < 0 || cel >= GOFISH_BALLOON_CELS) cel = 0;
    SetPosition(x, y);
    SetCel(cel);
    // The text area shifts with the tail. Cel 3 at (120, 102) puts the text at (120 + 67, 102 +
    // 42) = (187, 144).
    if (m_pText) m_pText->SetPosition(x + kBalloonText[cel].x, y + kBalloonText[cel].y);
}

void GoFishPlayerChatBalloon::SetText(const char* text) {
    if (m_pText) m_pText->SetText(text ? text : "");
}

const char* GoFishPlayerChatBalloon::GetText() const {
    return m_pText ? m_pText->GetText() : "";
}

void GoFishPlayerChatBalloon::ShowRequest() {
    const GoFishState& state = m_table.GetState();
    // The rank asked for comes from the chosen card, so a card must be chosen before the request
    // is shown.
    if (state.GetChosenCardIndex() < 0) {
        PLAYER_ASSERT("state.GetChosenCardIndex() >= 0");
        return;
    }
    const int rank = state.GetChosenRank();
    const int asked = state.GetChosenPlayer();
    Shell* shell = GetShell();
    const char* name = shell && asked >= 0 ? shell->GetPlayerName(asked) : "";
    // The table starts at the two, hence the subtraction: TWO reads entry 0. A rank outside two to
    // ace gives an empty word instead of reading past the table.
    const char* ranks = rank >= TWO && rank <= ACEHIGH ? GetString(kPluralRanks[rank - TWO]) : "";
    SetText(FormatText(GetString("SID_GOFISH_DOYOUHAVE_FORMAT"), {name ? name : "", ranks}).c_str());
    Show();
}

void GoFishPlayerChatBalloon::Show() {
    // This must come before the balloon's own Show, or it could be hidden again at once.
    m_table.GetDisplay().HideBalloons();
    kivView::Show();
    if (m_pText) m_pText->Show();
}

void GoFishPlayerChatBalloon::Hide() {
    kivView::Hide();
    if (m_pText) m_pText->Hide();
}

// ---- GoFishPlayerDisplay

GoFishPlayerDisplay::~GoFishPlayerDisplay() {
    // Only the four objects made in Init are deleted. The cards in m_apCards come from the
    // display's pool and are not this seat's to free.
    delete m_pBottle;
    delete m_pChooser;
    delete m_pBalloon;
    delete m_pBubble;
}

bool GoFishPlayerDisplay::IsHuman() const {
    return m_table.GetState().IsPlayerHuman(m_nSeat);
}

GoFishPoint GoFishPlayerDisplay::GetBubblePoint() const {
    const GoFishPoint at = m_table.GetDisplay().GetSeatLayout(m_nSeat).character;
    Character* character = SeatCharacter(m_nSeat);
    // For a character at (100, 100) the bubbles usually start at (130, 80). The side character's
    // start at (150, 120) when it is on the left side, otherwise at (120, 120).
    if (character && character->GetCharacterId() == kSideBubbleCharacter)
        return character->IsOnLeftSide() ? GoFishPoint{at.x + 50, at.y + 20}
                                         : GoFishPoint{at.x + 20, at.y + 20};
    return {at.x + 30, at.y - 20};
}

void GoFishPlayerDisplay::Init(int seat) {
    m_nSeat = seat;
    const GoFishSeatLayout layout = m_table.GetDisplay().GetSeatLayout(seat);
    if (Character* character = SeatCharacter(seat)) {
        character->SetPriority(kCharacterPriority);
        character->SetPosition(layout.character.x, layout.character.y);
        character->Show(false, 0);
    }
    // Read after the character's priority has been set above, since the chooser and bottle are
    // stacked on it.
    const int priority = CharacterPriority(seat);
    m_pChooser = new GoFishPlayerChooser(m_table, seat);
    m_pChooser->InitAtSized(GoFishPlayerChooser::kWidth, GoFishPlayerChooser::kHeight, layout.character.x,
                            layout.character.y, priority + kChooserAbove, -1);
    m_pChooser->Show();
    // A human seat cannot be clicked as the one to ask, so its chooser stays hidden; Refresh shows
    // it for computer seats only.
    if (IsHuman()) m_pChooser->Hide();
    m_pBalloon = new GoFishPlayerChatBalloon(m_table);
    m_pBalloon->Create(seat);
    m_pBottle = new GoFishBottle(m_table);
    m_pBottle->Create(seat, IsHuman(), priority + kBottleAbove);
    m_pBubble = new kivActor;
    const GoFishPoint bubble = GetBubblePoint();
    m_pBubble->InitView(GOFISH_BUBBLE_VIEW, bubble.x, bubble.y, kBubblePriority, -1);
    m_pBubble->Hide();
    // The script asks this object for GetBubblePoint each time a bubble starts, so the bubbles
    // follow a changed layout.
    m_pBubble->SetScript(new GoFishBubbleScript(*this));
}

// Where the n-th dealt card goes, counted from 0. In a full-size horizontal hand starting at x =
// 200, card 3 goes to 200 + 3 * 20 = 260.
GoFishPoint GoFishPlayerDisplay::GetDealTarget(int n) const {
    const GoFishSeatLayout layout = m_table.GetDisplay().GetSeatLayout(m_nSeat);
    const int step = layout.compact ? 5 : layout.vertical ? 15 : 20;
    if (layout.vertical) return {layout.firstCard.x, layout.firstCard.y + n * step};
    return {layout.firstCard.x + n * step, layout.firstCard.y};
}

GoFishPoint GoFishPlayerDisplay::GetArrivalPoint(int n) const {
    const GoFishSeatLayout layout = m_table.GetDisplay().GetSeatLayout(m_nSeat);
    // Here n counts from 1: the first card has no offset, and the third lies 20 pixels further
    // left, or further up at the side seats.
    const int k = 10 * n - 10;
    switch (GoFishState::GetPositionOfSeat(m_nSeat)) {
        case 0:
            return {292 - k, layout.firstCard.y - 10};
        case 1:
            return {layout.firstCard.x + 10, 159 - k};
        case 2:
            return {225 - k, layout.firstCard.y + 10};
        case 3:
            return {layout.firstCard.x - 10, 160 - k};
        default:
            PLAYER_ASSERT("false");
            return {0, 0};
    }
}

// Hands at positions 1 and 3 lie on their sides, and their backs and faces take opposite quarter
// turns. The other two positions are upright either way.
int GoFishPlayerDisplay::GetCardRotation(bool faceDown) const {
    switch (GoFishState::GetPositionOfSeat(m_nSeat)) {
        case 1:
            return faceDown ? 1 : 3;
        case 3:
            return faceDown ? 3 : 1;
        default:
            return 0;
    }
}

void GoFishPlayerDisplay::HideAll() {
    if (Character* character = SeatCharacter(m_nSeat)) character->Hide(true);
    for (int i = 0; i < m_nCards; i++) m_apCards[i]->Hide();
    // With the count at 0, GetHandCard returns null instead of cards that are no longer this
    // seat's.
    m_nCards = 0;
    m_pBottle->Hide();
    m_pChooser->Hide();
}

void GoFishPlayerDisplay::Refresh(bool namesOnly) {
    GoFishState& state = m_table.GetState();
    GoFishDisplay& display = m_table.GetDisplay();
    const GoFishSeatLayout layout = display.GetSeatLayout(m_nSeat);
    Shell* shell = GetShell();
    if (Character* character = SeatCharacter(m_nSeat)) {
        character->SetPriority(kCharacterPriority);
        character->SetPosition(layout.character.x, layout.character.y);
        character->Show(false, 0);
        Player* player = shell ? shell->GetPlayer(m_nSeat) : nullptr;
        // The plaque shows the number of books, so it is brought up to date even when only names
        // are refreshed.
        if (player && character->GetPlaque()) player->SetPlaqueNumber(state.GetBookCount(m_nSeat));
    }
    if (namesOnly) return;

    // Sorting changes the order in the state itself. It must come before the cards are laid out,
    // because m_nIndex and the chosen card index refer to places in the sorted hand.
    state.SortHand(m_nSeat);
    const int size = state.GetPlayerHandSize(m_nSeat);
    const int position = GoFishState::GetPositionOfSeat(m_nSeat);
    GoFishPoint start = layout.firstCard;
    // Hands of fewer than 13 cards are shifted to stay roughly centred. Five cards move 8 * 4 = 32
    // pixels down at position 1 and 32 up at position 3. At position 2 the shift left grows by 6 a
    // card and stops at 78, its value for 13 cards.
    if (position == 1 && size < 13) start.y += (13 - size) * 4;
    if (position == 3 && size < 13) start.y -= (13 - size) * 4;
    if (position == 2) start.x -= size < 13 ? size * 6 : 78;
    const int step = layout.compact ? 8 : 20;
    const int alongStep = layout.compact ? 8 : layout.vertical ? 15 : 20;
    const bool west = position == 1;
    // The west hand counts down from 124, so each card lies under the one before it; the other
    // hands count up from 20 and overlap the opposite way.
    int priority = west ? 124 : 20;
    const bool human = state.IsPlayerHuman(m_nSeat);
    // In the demo seat 0 is shown open even though no human plays it.
    const bool faceUp = human || display.IsShowAllHands() || (m_nSeat == 0 && IsDemoRunning());
    // The chosen card index belongs to the player whose turn it is, so only that player's hand may
    // lift a card.
    const bool lift = human && state.IsCurrentPlayerHuman() && m_nSeat == state.GetCurrentPlayer();
    // The asked hand is lit while the question is open, not after its answer.
    const bool chosen =
        state.GetChosenPlayer() == m_nSeat && state.GetGoFishGameStage() == GOFISH_GS_ASKING_FOR_CARDS;
    GoFishPoint at = start;
    m_nCards = 0;
    for (int i = 0; i < size; i++) {
        GoFishCardDisplay* card = display.TakeCardDisplay();
        // When the pool runs out the hand is drawn short, and m_nCards counts only the cards
        // really taken.
        if (!card) break;
        m_apCards[m_nCards++] = card;
        // A card from the pool may still carry a motion or cycle from its last use, which would
        // move it away from its new place.
        card->SetMotion(nullptr);
        card->SetCycle(nullptr);
        // A hidden card gets the face-down marker, not its real value.
        card->m_nCard = faceUp ? state.GetHandCard(m_nSeat, i) : FACE_DOWN_CARD;
        card->m_nOwnerSeat = m_nSeat;
        card->m_nIndex = i;
        card->m_bCompact = layout.compact;
        card->m_nRotation = GetCardRotation(!faceUp);
        card->SetAlpha(255);
        GoFishPoint p = at;
        if (lift && i == state.GetChosenCardIndex()) {
            // The chosen card stands out toward the table's middle.
            const int by = layout.compact ? 5 : 10;
            if (position == 0) p.y -= by;
            if (position == 1) p.x += by;
            if (position == 2) p.y += by;
            if (position == 3) p.x -= by;
        }
        card->SetPosition(p.x, p.y);
        card->SetPriority(priority);
        card->SetHighlight(chosen);
        card->Show();
        priority += west ? -2 : 2;
        if (layout.vertical)
            at.y += alongStep;
        else
            at.x += alongStep;
        // True after the 13th, 26th and later full rows, i = 12 being the first. Horizontal hands
        // start the next row higher, except at position 2, where it goes lower; vertical hands
        // start it further right.
        if (i % 13 == 12) {
            // A new row.
            if (layout.vertical) {
                at.x += step;
                at.y = start.y;
            } else {
                at.y += position == 2 ? step : -step;
                at.x = start.x;
            }
            priority = 10;
        }
    }
    // A bottle in the middle of its "Go Fish" keeps its animation, which moves a script on.
    if (!m_pBottle->GetCycle()) m_pBottle->Rest();
    // HideAll also hides the choosers, so a full refresh brings them back for computer seats.
    if (!human) m_pChooser->Show();
}

#undef PLAYER_ASSERT
