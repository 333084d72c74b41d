/*
 * Draws a team's meld rows as picture views with digits and a caption laid over them, and fans a
 * row's cards out while it is pressed. The rack creates one display per row and passes Show and
 * Hide on to them. Init must come before a press, since ShowCards relies on the card displays it
 * creates. No meld is copied here: Show and ShowCards read the row from the table's state each
 * time, so a changed meld needs another Show before its picture and digits follow.
 */
#include "Card/canasta/canastamelddisplay.h"

#include "Card/canasta/canastacarddisplay.h"
#include "Card/canasta/canastadisplay.h"
#include "Card/canasta/canastapictures.h"
#include "Card/canasta/canastaplayerdisplay.h"
#include "Card/canasta/canastaroom.h"
#include "Card/canasta/canastastate.h"
#include "Card/canasta/canastatable.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivview.h"

namespace canasta_meld_display {

constexpr int kDigitPriority = 7;
constexpr int kDigitY = 25;
constexpr int kTensX = 4;
constexpr int kCountX = 18;
constexpr int kCountMixedX = 8;
constexpr int kCountMixedTensX = 11;
constexpr int kWildsX = 31;
constexpr int kLongMeld = 7;
constexpr int kFanPriority = 530;
constexpr int kRackPriority = 5;
constexpr int kViewPriority = 6;

// Null while there is no shell. Init then makes no digits or caption, which is why the part
// helpers accept null.
kivPlane* MainPlane() {
    return KIVshell ? KIVshell->GetMainPlane() : nullptr;
}

// The view's part at an offset from it.
void PlacePart(kivView* part, kivView& owner, int dx, int dy) {
    if (part) part->SetPosition(owner.GetX() + dx, owner.GetY() + dy);
}

void HidePart(kivView* part) {
    if (part) part->Hide();
}

void ShowPart(kivView* part) {
    if (part) part->Show();
}

}  // namespace canasta_meld_display

CanastaMeldDisplay::~CanastaMeldDisplay() {
    for (CanastaCardDisplay*& card : m_apCards) {
        delete card;
        card = nullptr;
    }
}

void CanastaMeldDisplay::Init(int team, int row) {
    using namespace canasta_meld_display;
    m_nTeam = team;
    m_nRow = row;
    m_bFree = true;
    if (kivPlane* plane = MainPlane()) {
        const int x = GetX();
        const int y = GetY();
        // Rank rows count their caption cels from 0, so row 4 takes cel 0 and row 14 cel 10. The
        // rows of threes get cel 0 too, but Show returns before it would reveal their caption.
        const int caption = row >= CANASTA_FIRST_RANK_ROW ? row - CANASTA_FIRST_RANK_ROW : 0;
        m_pCaption = plane->AddView(nullptr, -1, canasta_pictures::kRankCaption, x, y, kDigitPriority,
                                    caption, 255, false);
        m_pCount = plane->AddView(nullptr, -1, canasta_pictures::kDigits, x + kCountX, y + kDigitY,
                                  kDigitPriority, 0, 255, false);
        m_pWilds = plane->AddView(nullptr, -1, canasta_pictures::kDigits, x + kWildsX, y + kDigitY,
                                  kDigitPriority, 0, 255, false);
        // The tens digit keeps cel 1 for good. Show reveals it only from ten cards on, so a meld
        // of 12 reads as this 1 followed by a 2 from the count digit.
        m_pTens = plane->AddView(nullptr, -1, canasta_pictures::kDigits, x + kTensX, y + kDigitY,
                                 kDigitPriority, 1, 255, false);
    }
    for (CanastaCardDisplay*& card : m_apCards) card = new CanastaCardDisplay(m_table, team);
    Hide();
}

void CanastaMeldDisplay::HideParts() {
    using namespace canasta_meld_display;
    HidePart(m_pCount);
    HidePart(m_pWilds);
    HidePart(m_pTens);
    // A rank row's caption is left as it is, so Hide has to hide it separately.
    if (m_nRow < CANASTA_FIRST_RANK_ROW) HidePart(m_pCaption);
    HideCards();
}

void CanastaMeldDisplay::Show() {
    using namespace canasta_meld_display;
    const CanastaState& state = m_table.GetState();
    const CardCode* cards = state.GetMeldRow(m_nTeam, m_nRow);
    const int n = state.CountRow(m_nTeam, m_nRow);
    const int wilds = CanastaState::CountWildCards(cards, CANASTA_ROW_SIZE);
    const bool mixed = CanastaState::HasWildCard(cards, CANASTA_ROW_SIZE);
    kivButton::Show();
    // Leaves the row hidden while its picture is chosen. The early return for black threes below
    // relies on this.
    kivButton::Hide();
    HideParts();
    if (m_pCount) m_pCount->SetCel(n % 10);
    // Back to the plain place, because an earlier Show of a mixed meld may have moved the digit.
    PlacePart(m_pCount, *this, kCountX, kDigitY);
    if (m_nRow == CANASTA_ROW_BLACK_THREES) {
        SetView(n > 0 ? canasta_pictures::kBlackThrees : canasta_pictures::kBlackThreesEmpty);
        // An empty row of black threes stays off the table until the team may meld them; one that
        // holds cards is shown regardless.
        if (!state.CanMeldBlackThrees(m_nTeam) && n == 0) return;
        kivButton::Show();
        if (n > 0) ShowPart(m_pCount);
        return;
    }
    if (m_nRow == CANASTA_ROW_RED_THREES) {
        SetView(n > 0 ? canasta_pictures::kRedThrees : canasta_pictures::kRedThreesEmpty);
        kivButton::Show();
        if (n > 0) ShowPart(m_pCount);
        return;
    }
    int view = n == 0          ? canasta_pictures::kMeldEmpty
               : n < kLongMeld ? canasta_pictures::kMeldShort
                               : canasta_pictures::kMeldLong;
    if (n > 0 && mixed) {
        // The picture with a wild card has the number right after the plain one: 3115101 becomes
        // 3115102 and 3115107 becomes 3115108. Keep these pairs adjacent when renumbering
        // pictures.
        view++;
        if (m_pWilds) m_pWilds->SetCel(wilds);
        // The count moves left to make room for the wild digit at 31. Five cards put it at 8;
        // twelve put the units digit at 11, since the tens digit stands at 4.
        PlacePart(m_pCount, *this, n < 10 ? kCountMixedX : kCountMixedTensX, kDigitY);
    }
    SetView(view);
    kivButton::Show();
    ShowPart(m_pCaption);
    if (n > 0) ShowPart(m_pCount);
    if (n > 9) ShowPart(m_pTens);
    if (n > 0 && mixed) ShowPart(m_pWilds);
}

void CanastaMeldDisplay::Hide() {
    kivButton::Hide();
    canasta_meld_display::HidePart(m_pCaption);
    HideParts();
}

void CanastaMeldDisplay::SetState(int32_t state) {
    if (state == BUTTON_PRESSED)
        ShowCards();
    else
        HideCards();
    kivButton::SetState(state);
}

void CanastaMeldDisplay::ShowCards() {
    using namespace canasta_meld_display;
    const CanastaState& state = m_table.GetState();
    const CardCode* cards = state.GetMeldRow(m_nTeam, m_nRow);
    const int count = state.CountRow(m_nTeam, m_nRow);
    // Long fans are moved up or down as a whole, by an amount that depends on the team, the row
    // and the count.
    int shift = 0;
    if (m_nTeam == 0) {
        if (count > 7) shift = -70;
    } else if (m_nRow == 8 && count > 7) {
        shift = 50;
    } else if (m_nRow == 9 && count > 9) {
        shift = 40;
    } else if ((m_nRow == 13 && count > 9) || (m_nRow == 14 && count > 6)) {
        shift = -70;
    }
    for (int i = 0; i < CANASTA_ROW_SIZE; i++) {
        CanastaCardDisplay* card = m_apCards[i];
        // A longer fan may have been shown before, so the displays past the count are hidden
        // explicitly.
        if (i >= count) {
            card->Hide();
            continue;
        }
        card->m_nCard = cards[i];
        card->m_nVariant = 0;
        card->SetPriority(kFanPriority + i);
        // The 15 pixels taken off per card balance the 30 pixel step, so the fan stays centred on
        // the same height at any count. Four cards lie at -50, -20, 10 and 40 from the view's top,
        // before the shift.
        card->SetPosition(GetX() + 42, GetY() + shift + 30 * i + 10 - 15 * count);
        card->Show();
    }
}

void CanastaMeldDisplay::HideCards() {
    for (CanastaCardDisplay* card : m_apCards)
        if (card) card->Hide();
}

bool CanastaMeldDisplay::FilterEvent(kivEvent& event) {
    if (m_table.GetHooks().IsTutorialRunning() || !m_bFree) return false;
    CanastaPlayerDisplay* south = m_table.GetDisplay().GetPlayer(CANASTA_SOUTH);
    // While a card of South's hand is pressed the melds ignore the mouse, so a drag across the
    // rack does not fan them out.
    for (int slot = 0; south && slot < CANASTA_MAX_CARDS; slot++)
        if (south->GetCard(slot)->IsPressed()) return false;
    const CanastaState& state = m_table.GetState();
    if (!event.m_bClaimed) {
        // A row can be pressed only in a human's turn, with no script active and with cards to
        // show.
        if (state.IsHuman(state.GetCurrentPlayer()) && !m_table.GetRoom().HasActiveScript() &&
            state.CountRow(m_nTeam, m_nRow) > 0)
            return kivButton::FilterEvent(event);
        return false;
    }
    if (!IsHit(event)) kivButton::SetState(0);
    return false;
}

// ---- CanastaMeldRackDisplay

CanastaMeldRackDisplay::~CanastaMeldRackDisplay() {
    for (CanastaMeldDisplay*& meld : m_apMelds) {
        delete meld;
        meld = nullptr;
    }
}

void CanastaMeldRackDisplay::Init(int team) {
    using namespace canasta_meld_display;
    m_nTeam = team;
    kivPlane* plane = MainPlane();
    // Without a plane no meld displays exist. GetMeld then gives null, and Show and Hide skip the
    // gaps, as they do for the unused rows below the black threes.
    if (!plane) return;
    // Row -1 asks for the place of the rack's own picture.
    const CanastaPoint rack = CanastaDisplay::GetMeldSpot(team, -1);
    m_pPicture =
        plane->AddView(nullptr, -1, team == 0 ? canasta_pictures::kRackOurs : canasta_pictures::kRackTheirs,
                       rack.x, rack.y, kRackPriority, 0, 255, false);
    m_pPicture->Hide();
    for (int row = CANASTA_ROW_BLACK_THREES; row <= CANASTA_LAST_RANK_ROW; row++) {
        const CanastaPoint at = CanastaDisplay::GetMeldSpot(team, row);
        const int view = row == CANASTA_ROW_BLACK_THREES ? canasta_pictures::kBlackThreesEmpty
                         : row == CANASTA_ROW_RED_THREES ? canasta_pictures::kRedThreesEmpty
                                                         : canasta_pictures::kMeldEmpty;
        auto* meld = new CanastaMeldDisplay(m_table);
        meld->SetPlane(plane);
        // The view must have its position before Init runs, because Init places the digits and the
        // caption relative to it.
        meld->InitView(view, at.x, at.y, kViewPriority, -1);
        meld->Init(team, row);
        m_apMelds[row] = meld;
    }
}

void CanastaMeldRackDisplay::Show() {
    if (m_pPicture) m_pPicture->Show();
    for (CanastaMeldDisplay* meld : m_apMelds)
        if (meld) meld->Show();
}

void CanastaMeldRackDisplay::Hide() {
    if (m_pPicture) m_pPicture->Hide();
    for (CanastaMeldDisplay* meld : m_apMelds)
        if (meld) meld->Hide();
}
