#include "Card/hearts/heartsplayerdisplay.h"

#include <string>

#include "Card/hearts/heartscarddisplay.h"
#include "Card/hearts/heartsdisplay.h"
#include "Card/hearts/heartsroom.h"
#include "Card/hearts/heartstutorial.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

namespace {

constexpr int kHandPriority = 10;
constexpr int kTrickPriority = 24;
constexpr int kPassedPriority = 37;
// The plate lies above the cards, as a figure's plaque would.
constexpr int kPlatePriority = 100;
constexpr int kPlateWidth = 132;
constexpr int kNameTop = 7;
constexpr int kScoreTop = 26;
constexpr int kTextHeight = 18;
constexpr int kTagOffsetX = kPlateWidth - 18;
constexpr int kTagOffsetY = -10;

kivView* NewView(int view, HeartsPoint at, int priority) {
    auto* made = new kivView;
    made->InitView(view, at.x, at.y, priority, -1);
    made->Hide();
    return made;
}

kivText* NewText(int font, HeartsPoint at, int width, int priority) {
    auto* text = new kivText;
    text->Setup("", font, width, kTextHeight, at.x, at.y, priority, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    text->Hide();
    return text;
}

}  // namespace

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
    delete m_plate.plate;
    delete m_plate.name;
    delete m_plate.score;
    delete m_plate.dealerTag;
}

void HeartsPlayerDisplay::Init(int seat) {
    m_nSeat = seat;
    for (HeartsCardDisplay*& card : m_apHand) card = new HeartsCardDisplay(seat);
    for (HeartsCardDisplay*& card : m_apPassed) card = new HeartsCardDisplay(seat);
    m_pTrickCard = new HeartsCardDisplay(seat);
    for (HeartsCardDisplay* card : m_apHand) card->m_nVariant = seat;
    for (HeartsCardDisplay* card : m_apPassed) card->m_nVariant = seat;
    m_pTrickCard->m_nVariant = seat;

    const HeartsPoint at = HeartsDisplay::GetPlatePosition(seat);
    m_plate.plate = NewView(HEARTS_SEAT_PLATE_VIEW, at, kPlatePriority);
    m_plate.name = NewText(72, {at.x, at.y + kNameTop}, kPlateWidth, kPlatePriority + 2);
    m_plate.score = NewText(31, {at.x, at.y + kScoreTop}, kPlateWidth, kPlatePriority + 3);
    m_plate.dealerTag =
        NewView(HEARTS_DEALER_TAG_VIEW, {at.x + kTagOffsetX, at.y + kTagOffsetY}, kPlatePriority + 4);
}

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

void HeartsPlayerDisplay::ShowDealerTag(bool show) {
    if (!m_plate.dealerTag) return;
    if (show)
        m_plate.dealerTag->Show();
    else
        m_plate.dealerTag->Hide();
}

void HeartsPlayerDisplay::RefreshPlate(const HeartsState& state) {
    Shell* shell = GetShell();
    const char* name = shell ? shell->GetPlayerName(m_nSeat) : "";
    m_plate.name->SetText(name ? name : "");
    const std::string score = FormatText(GetString("SID_HEARTS_SCORE_FORMAT"), {state.GetScore(m_nSeat)});
    m_plate.score->SetText(score.c_str());
    m_plate.plate->Show();
    m_plate.name->Show();
    m_plate.score->Show();
}

void HeartsPlayerDisplay::Refresh() {
    if (!g_pHeartsState || !g_pHeartsDisplay || !g_pHeartsRoom) return;
    const HeartsState& state = *g_pHeartsState;
    HideCards();
    RefreshPlate(state);

    const HeartsPlayerRecord& record = state.Live().m_aPlayers[m_nSeat];
    if (!state.Live().m_bSweepStarted && record.m_nCardPlayed != EMPTY_CARD) {
        const HeartsPoint at = HeartsDisplay::GetTrickCardPosition(m_nSeat);
        m_pTrickCard->m_nCard = record.m_nCardPlayed;
        m_pTrickCard->m_bFaceDown = false;
        m_pTrickCard->SetPosition(at.x, at.y);
        m_pTrickCard->SetPriority(kTrickPriority + (m_nSeat - state.GetLeader() + 4) % 4);
        m_pTrickCard->Show();
    }

    const bool human = g_pHeartsRoom->GetHooks().IsPlayerHuman(m_nSeat);
    bool faceUp = g_pHeartsDisplay->IsShowAllHands() || state.GetTrickNumber() >= 14;
    const bool tutorial = g_pHeartsRoom->IsTutorialRunning();
    const int tutorialStep = g_pHeartsRoom->GetTutorialStep();
    if (tutorial) faceUp = tutorialStep < HEARTS_TUTORIAL_HIDDEN_FROM_STEP;
    // The player's own hand lies face up, except while the tutorial deals it.
    if (human && !(tutorial && tutorialStep == HEARTS_TUTORIAL_DEAL_STEP)) faceUp = true;
    const bool flip = !(faceUp && m_nSeat != HEARTS_NORTH);

    CardCode cards[HEARTS_HAND_SIZE] = {};
    int handSize = 0;
    const bool ascending = state.GetSortAscending();
    for (int i = 0; i < HEARTS_HAND_SIZE; i++) {
        const CardCode card = record.m_aHand[ascending ? i : HEARTS_HAND_SIZE - 1 - i];
        if (card != EMPTY_CARD) cards[handSize++] = card;
    }
    for (int k = 0; k < handSize; k++) {
        HeartsCardDisplay* display = m_apHand[k];
        display->SetMotion(nullptr);
        display->m_bFaceDown = false;
        display->m_nCard = faceUp ? cards[k] : FACE_DOWN_CARD;
        display->m_nVariant = faceUp ? m_nSeat : (m_nSeat + 2) % HEARTS_NUM_PLAYERS;
        const HeartsPoint at = HeartsDisplay::GetHandCardPosition(m_nSeat, k, handSize, faceUp, flip);
        display->SetPosition(at.x, at.y);
        display->SetPriority(kHandPriority +
                             HeartsDisplay::GetHandCardOrder(m_nSeat, k, handSize, faceUp, flip));
        display->Show();
    }

    if (record.m_bPassed) {
        const bool hidden = tutorial || (!human && !g_pHeartsDisplay->IsShowAllHands());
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
