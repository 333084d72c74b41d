/*
 * Draws one seat of a trick review by moving and refilling a fixed set of displays instead of
 * making new ones for each trick. Init builds them hidden and has to run before ShowTrick, which
 * asks the dialog for the leader, the trick card and the shown hand and places them from the
 * seat's layout. Hand cards and their shades pair up by index. The points plate exists only after
 * AddPointsPlate, so that call must precede showing or hiding it.
 */
#include "Card/trick/trickreviewplayer.h"

#include "Card/trick/trickreviewcarddisplay.h"
#include "Card/trick/trickreviewdialog.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "shell/look/picturenumbers.h"
#include "shell/shell.h"

namespace trick_review_player {

constexpr int kNameFont = 4;
constexpr int kPlatePriority = 100;

const char* PlayerName(int seat) {
    Shell* shell = GetShell();
    const char* name = shell ? shell->GetPlayerName(seat) : nullptr;
    return name ? name : "";
}

// A plate with its text above it, the text's box the plate's: added hidden.
void AddPlate(TrickReviewDialog& dialog, int view, int font, kivView*& plate, kivText*& text) {
    // The plate comes first because the text box takes its size; the text sits one priority higher
    // so that the plate does not cover it.
    plate = dialog.AddView(nullptr, -1, view, 0, 0, kPlatePriority, 0, 255, false);
    text = dialog.AddText(nullptr, -1, "", font, plate->GetWidth(), plate->GetHeight(), 0, 0,
                          kPlatePriority + 1, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    plate->Hide();
    text->Hide();
}

void ShowPlate(kivView* plate, kivText* text, TrickPoint at, const char* words) {
    plate->SetPosition(at.x, at.y);
    text->SetPosition(at.x, at.y);
    text->SetText(words);
    plate->Show();
    text->Show();
}

}  // namespace trick_review_player

TrickReviewPlayer::~TrickReviewPlayer() {
    // Only the card displays are deleted here; the shades, plates and texts were added through the
    // dialog and are left to it.
    for (auto*& card : m_apHand) {
        delete card;
        card = nullptr;
    }
    delete m_pTrickCard;
    m_pTrickCard = nullptr;
}

const TrickReviewSeatLayout& TrickReviewPlayer::Layout() const {
    return m_dialog.GetLayout().seat[m_nSeat];
}

TrickPoint TrickReviewPlayer::RowPosition(TrickPoint first, int i) const {
    // With a step of 17, card 3 of an upright hand starting at (149, 458) lies at (200, 458).
    const int step = m_dialog.GetLayout().handStep * i;
    return Layout().upright ? TrickPoint{first.x + step, first.y} : TrickPoint{first.x, first.y + step};
}

int TrickReviewPlayer::RowPriority(int i, int count) const {
    // Both directions use the even numbers from 2 to 2 * count, leaving the odd number above each
    // card for its shade. With 13 cards, card 0 gets 2 and card 12 gets 26; reversed, card 0 gets
    // 26 and card 12 gets 2.
    return Layout().reversed ? 2 * (count - i) : 2 + 2 * i;
}

void TrickReviewPlayer::Init() {
    const int cards = m_dialog.GetTrickCount();
    for (int i = 0; i < cards; i++) m_apHand[i] = new TrickReviewCardDisplay(m_dialog, m_nSeat, m_nSeat);
    m_pTrickCard = new TrickReviewCardDisplay(m_dialog, -1, m_nSeat);
    m_pTrickCard->SetPriority(1);
    for (int i = 0; i < cards; i++) {
        m_apMarkers[i] = m_dialog.AddView(nullptr, -1, pictures::kReviewCardShade, 0, 0, 1,
                                          Layout().upright ? 0 : 1, 255, false);
        m_apMarkers[i]->Hide();
    }
    trick_review_player::AddPlate(m_dialog, pictures::kReviewNamePlate, trick_review_player::kNameFont,
                                  m_pNamePlate, m_pNameText);
}

void TrickReviewPlayer::AddPointsPlate(int font) {
    trick_review_player::AddPlate(m_dialog, pictures::kReviewPointsPlate, font, m_pPointsPlate,
                                  m_pPointsText);
}

void TrickReviewPlayer::ShowPointsPlate(TrickPoint at, const char* text) {
    trick_review_player::ShowPlate(m_pPointsPlate, m_pPointsText, at, text);
}

void TrickReviewPlayer::HidePointsPlate() {
    m_pPointsPlate->Hide();
    m_pPointsText->Hide();
}

bool TrickReviewPlayer::IsMarked(CardCode card, int trick) const {
    return m_dialog.GetTrickOfCard(card) < trick;
}

void TrickReviewPlayer::ShowTrick(bool lastTrickOnly, int trick) {
    const int tricks = m_dialog.GetTrickCount();
    // Trick 0 is the deal; a number outside 0 to the trick count leaves the seat as it was last
    // shown.
    if (trick < 0 || trick > tricks) return;
    const int seats = m_dialog.GetLayout().seats;
    const TrickReviewSeatLayout& layout = Layout();

    const TrickPoint plate = lastTrickOnly ? layout.namePlateLastTrick : layout.namePlateWholeHand;
    trick_review_player::ShowPlate(m_pNamePlate, m_pNameText, plate,
                                   trick_review_player::PlayerName(m_nSeat));

    if (trick > 0) {
        const int led = m_dialog.GetTrickLeader(trick);
        // A leader outside the seats is replaced with this seat, which gives its card priority 1.
        const int leader = led >= 0 && led < seats ? led : m_nSeat;
        const TrickPoint at = lastTrickOnly ? layout.trickCardLastTrick : layout.trickCardWholeHand;
        m_pTrickCard->m_nCard = m_dialog.GetTrickCard(trick, m_nSeat);
        m_pTrickCard->SetPosition(at.x, at.y);
        // Cards further round from the leader lie higher: with four seats and leader 2, seat 2
        // gets 1, seat 3 gets 2, seat 0 gets 3 and seat 1 gets 4. Adding seats keeps the
        // difference from going negative.
        m_pTrickCard->SetPriority(1 + (m_nSeat - leader + seats) % seats);
        m_pTrickCard->Show();
    } else {
        m_pTrickCard->Hide();
    }

    if (lastTrickOnly) {
        for (int i = 0; i < tricks; i++) {
            m_apHand[i]->Hide();
            m_apMarkers[i]->Hide();
        }
        return;
    }
    CardCode cards[kTrickReviewMaxHand] = {};
    m_dialog.GetShownHand(m_nSeat, trick, cards);
    for (int i = 0; i < tricks; i++) {
        TrickReviewCardDisplay* card = m_apHand[i];
        kivView* marker = m_apMarkers[i];
        // A gap keeps its slot, so the cards after it do not close up.
        if (cards[i] == EMPTY_CARD) {
            card->Hide();
            marker->Hide();
            continue;
        }
        const TrickPoint at = RowPosition(layout.firstHandCard, i);
        const int priority = RowPriority(i, tricks);
        card->m_nCard = cards[i];
        card->SetPosition(at.x, at.y);
        card->SetPriority(priority);
        card->Show();
        marker->SetPosition(at.x, at.y);
        marker->SetPriority(priority + 1);
        if (trick > 0 && IsMarked(cards[i], trick))
            marker->Show();
        else
            marker->Hide();
    }
}
