/*
 * Draws one seat of the table from the game state: its figure and score plaque, its card in the
 * current trick, its hand and its passed cards. Init creates a fixed pool of card displays, which
 * later calls re-use and the destructor deletes. Refresh hides the pool, then sets and shows just
 * the displays that the seat's record calls for, so nothing from an earlier position stays on
 * screen. Init has to run before Refresh or HideCards, since both use the pool without null
 * checks.
 */
#include "Card/hearts/heartsplayerdisplay.h"

#include <string>

#include "Card/hearts/heartscarddisplay.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartstable.h"
#include "Card/hearts/heartstutorial.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace {

// Base layers for the seat's cards, with a small offset added for each card: a trick card lies at
// 24 to 27, and passed cards start at 37, above the trick.
constexpr int kHandPriority = 10;
constexpr int kTrickPriority = 24;
constexpr int kPassedPriority = 37;
// The seat's figure, under the plaque (which lies 300 above it).
constexpr int kCharacterPriority = 100;

}  // namespace

// The card displays are owned here and deleted with the seat. The figure comes from the shell and
// is left alone.
HeartsPlayerDisplay::~HeartsPlayerDisplay() {
    for (HeartsCardDisplay*& card : m_apHand) {
        delete card;
        card = nullptr;
    }
    for (HeartsCardDisplay*& card : m_apPassed) {
        delete card;
        card = nullptr;
    }
    delete m_pTrickCard;
}

void HeartsPlayerDisplay::Init(int seat) {
    m_nSeat = seat;
    for (HeartsCardDisplay*& card : m_apHand) card = new HeartsCardDisplay(m_table, seat);
    for (HeartsCardDisplay*& card : m_apPassed) card = new HeartsCardDisplay(m_table, seat);
    m_pTrickCard = new HeartsCardDisplay(m_table, seat);
    for (HeartsCardDisplay* card : m_apHand) card->m_nVariant = seat;
    for (HeartsCardDisplay* card : m_apPassed) card->m_nVariant = seat;
    m_pTrickCard->m_nVariant = seat;

    // A missing shell or figure is accepted: the cards are already made, and the seat then works
    // without a figure.
    Shell* shell = GetShell();
    if (Character* character = shell ? shell->GetPlayerCharacter(seat) : nullptr) {
        const HeartsPoint at = HeartsDisplay::GetSeatPosition(seat);
        character->SetPriority(kCharacterPriority);
        character->SetPosition(at.x, at.y);
    }
}

// Compares the code being displayed, not the one in the state. A face-down card holds
// FACE_DOWN_CARD, so asking for a real card of a concealed hand gives null. Hidden displays are
// skipped because they keep the code they last showed.
HeartsCardDisplay* HeartsPlayerDisplay::FindHandCard(CardCode card) const {
    for (HeartsCardDisplay* display : m_apHand)
        if (display && display->IsVisible() && display->m_nCard == card) return display;
    return nullptr;
}

void HeartsPlayerDisplay::HideCards() {
    for (HeartsCardDisplay* card : m_apHand) card->Hide();
    for (HeartsCardDisplay* card : m_apPassed) card->Hide();
    m_pTrickCard->Hide();
}

void HeartsPlayerDisplay::RefreshCharacter(const HeartsState& state) {
    Shell* shell = GetShell();
    Character* character = shell ? shell->GetPlayerCharacter(m_nSeat) : nullptr;
    if (!character) return;
    // The figure is shown before the plaque is checked, so a seat without a player or plaque still
    // gets its figure and lacks only the score.
    character->Show(false, 0);
    Player* player = shell->GetPlayer(m_nSeat);
    if (!player || !character->GetPlaque()) return;
    const std::string score = FormatText(GetString("SID_HEARTS_SCORE_FORMAT"), {state.GetScore(m_nSeat)});
    player->SetPlaqueText(score.c_str());
}

void HeartsPlayerDisplay::Refresh() {
    const HeartsState& state = m_table.GetState();
    HeartsRoom& room = m_table.GetRoom();
    const bool showAllHands = m_table.GetDisplay().IsShowAllHands();
    RefreshCharacter(state);
    // Everything is hidden first because the steps below only show cards. A hand that shrank from
    // 5 to 4 would otherwise leave its fifth display on screen.
    HideCards();

    const HeartsPlayerRecord& record = state.Live().m_aPlayers[m_nSeat];
    // Once the sweep has started, the record may still hold the played card, but this display
    // stays hidden.
    if (!state.Live().m_bSweepStarted && record.m_nCardPlayed != EMPTY_CARD) {
        const HeartsPoint at = HeartsDisplay::GetTrickCardPosition(m_nSeat);
        m_pTrickCard->m_nCard = record.m_nCardPlayed;
        m_pTrickCard->m_bFaceDown = false;
        m_pTrickCard->SetPosition(at.x, at.y);
        // Later cards of the trick lie above earlier ones. With leader 2, seat 2 gets offset 0 and
        // seat 1 gets (1 - 2 + 4) % 4 = 3, so priorities 24 and 27. The added 4 keeps the
        // remainder from going negative.
        m_pTrickCard->SetPriority(kTrickPriority + (m_nSeat - state.GetLeader() + 4) % 4);
        m_pTrickCard->Show();
    }

    const bool human = m_table.GetHooks().IsPlayerHuman(m_nSeat);
    // Trick number 14 means that all 13 tricks are finished, when every hand may be seen.
    bool faceUp = showAllHands || state.GetTrickNumber() >= 14;
    const bool tutorial = room.IsTutorialRunning();
    const int tutorialStep = room.GetTutorialStep();
    // A running tutorial replaces the rule above, the show-all-hands setting included: its step
    // alone decides here.
    if (tutorial) faceUp = tutorialStep < HEARTS_TUTORIAL_HIDDEN_FROM_STEP;
    // The player's own hand lies face up, except while the tutorial deals it.
    if (human && !(tutorial && tutorialStep == HEARTS_TUTORIAL_DEAL_STEP)) faceUp = true;
    // Flip is false only for a face-up hand at a seat other than North. North's hand and every
    // face-down hand use the flipped layout.
    const bool flip = !(faceUp && m_nSeat != HEARTS_NORTH);

    CardCode cards[HEARTS_HAND_SIZE] = {};
    int handSize = 0;
    const bool ascending = state.GetSortAscending();
    // Packs the hand in display order and drops the empty slots, so positions are worked out from
    // the cards still held and the fan closes up as cards are played.
    for (int i = 0; i < HEARTS_HAND_SIZE; i++) {
        const CardCode card = record.m_aHand[ascending ? i : HEARTS_HAND_SIZE - 1 - i];
        if (card != EMPTY_CARD) cards[handSize++] = card;
    }
    for (int k = 0; k < handSize; k++) {
        HeartsCardDisplay* display = m_apHand[k];
        // A motion left from an animation would keep moving the card away from the position set
        // below.
        display->SetMotion(nullptr);
        display->m_bFaceDown = false;
        // Concealment is done through the card code, not through m_bFaceDown, which stays false.
        // The variant of a concealed card is that of the seat opposite: seat 1 uses 3, seat 3 uses
        // 1.
        display->m_nCard = faceUp ? cards[k] : FACE_DOWN_CARD;
        display->m_nVariant = faceUp ? m_nSeat : (m_nSeat + 2) % HEARTS_NUM_PLAYERS;
        const HeartsPoint at = HeartsDisplay::GetHandCardPosition(m_nSeat, k, handSize, faceUp, flip);
        display->SetPosition(at.x, at.y);
        display->SetPriority(kHandPriority +
                             HeartsDisplay::GetHandCardOrder(m_nSeat, k, handSize, faceUp, flip));
        display->Show();
    }

    if (record.m_bPassed) {
        // During a tutorial even the human's passed cards are face down, unlike the hand, which
        // the rule above can turn up.
        const bool hidden = tutorial || (!human && !showAllHands);
        int shown = 0;
        for (CardCode card : record.m_aPassCards) {
            if (card == EMPTY_CARD) continue;
            HeartsCardDisplay* display = m_apPassed[shown];
            const HeartsPoint at = HeartsDisplay::GetPassCardPosition(m_nSeat, shown);
            display->m_nCard = hidden ? FACE_DOWN_CARD : card;
            display->m_nVariant = hidden ? (m_nSeat + 2) % HEARTS_NUM_PLAYERS : m_nSeat;
            display->SetPosition(at.x, at.y);
            display->SetPriority(kPassedPriority + shown);
            display->Show();
            shown++;
        }
    }
}
