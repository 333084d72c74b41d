/*
 * Creates the Euchre table's extra views once and afterwards only shows, hides or enables them as
 * the game asks. Init must run before the other calls have any effect, and without a main plane it
 * leaves the discard tray out. The tray, its OK button and its caption are shown and hidden
 * together, while the review button and its menu item follow one shared condition.
 */
#include "Card/euchre/euchretabledisplay.h"

#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchrereviewtricksdialog.h"
#include "Card/euchre/euchreroom.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/card/carddisplay.h"
#include "shell/look/picturenumbers.h"

namespace euchre_table {

constexpr int kPilePriority = 2;
constexpr int kTrayPriority = 1;
constexpr int kOkayX = 360;
constexpr int kOkayY = 349;
constexpr int kReviewLastTrick = 100055;

}  // namespace euchre_table

EuchreTableDisplay::EuchreTableDisplay(RoomEuchre& room, Euchre_Game& game) : m_room(room), m_game(game) {}

EuchreTableDisplay::~EuchreTableDisplay() {
    // Only the pile and the review dialog are deleted here. The tray, its button and its caption
    // were added through the plane.
    delete m_pPile;
    delete m_pReview;
}

void EuchreTableDisplay::Init() {
    using namespace euchre_table;
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    m_pPile = new StockDisplay(-1, 0);
    m_pPile->SetPlane(plane);
    m_pPile->Init();
    m_pPile->SetPriority(kPilePriority);
    m_pPile->SetPosition(EUCHRE_UP_PILE_X, EUCHRE_UP_PILE_Y);
    m_pPile->Hide();
    // Without a plane the tray pointers stay null. The three are made together, so showing and
    // hiding test the tray alone.
    if (plane) {
        m_pTray = plane->AddView(nullptr, -1, pictures::kPassPanel, EUCHRE_TRAY_VIEW_X, EUCHRE_TRAY_VIEW_Y,
                                 kTrayPriority, 0, 255, false);
        m_pTrayOkay = plane->AddButton(nullptr, EUCHRE_BUTTON_DISCARD_OK, pictures::kOkButton, kOkayX, kOkayY,
                                       2, GetString("SID_GENERIC_OK"), 72, 75, 74, -1, 'o');
        m_pTrayCaption =
            plane->AddText(nullptr, -1, GetString("SID_EUCHRE_DISCARD"), 72, 256, 20, EUCHRE_TRAY_VIEW_X + 6,
                           EUCHRE_TRAY_VIEW_Y + 6, kTrayPriority + 1, ALIGN_HCENTER | ALIGN_VCENTER, -1);
        m_pTrayOkay->Disable();
        HideDiscardTray();
    }
    AddTableButtons(m_room, EUCHRE_BUTTON_REVIEW, EUCHRE_BUTTON_END_REPLAY);
    m_pReview = MakeHiddenDialog<EuchreReviewTricksDialog>(m_game);
}

void EuchreTableDisplay::ShowUpCardPile(CardCode card) {
    // The card is stored before the pile is tested, so GetUpCardPileCard answers correctly even
    // when there is no pile to draw.
    m_nPileCard = card;
    if (!m_pPile) return;
    if (card == EMPTY_CARD) {
        m_pPile->Hide();
        return;
    }
    m_pPile->ShowCards(4, card);
}

void EuchreTableDisplay::ShowDiscardTray() {
    if (!m_pTray) return;
    m_pTray->Show();
    m_pTrayOkay->Show();
    // OK is disabled at each showing, so that an enabled state from an earlier discard doesn't
    // carry over. EnableDiscardOkay has to be called after this.
    m_pTrayOkay->Disable();
    m_pTrayCaption->Show();
}

void EuchreTableDisplay::HideDiscardTray() {
    if (!m_pTray) return;
    m_pTray->Hide();
    m_pTrayOkay->Hide();
    m_pTrayCaption->Hide();
}

void EuchreTableDisplay::EnableDiscardOkay(bool enable) {
    if (m_pTrayOkay) m_pTrayOkay->SetEnabled(enable);
}

bool EuchreTableDisplay::IsOverDiscardTray(int x, int y) const {
    // The left and top edges count as inside, the right and bottom ones as outside: a tray at x
    // 100 with width 50 covers 100 to 149. A hidden tray is never hit.
    return m_pTray && m_pTray->IsVisible() && x >= m_pTray->GetX() && y >= m_pTray->GetY() &&
           x < m_pTray->GetX() + m_pTray->GetWidth() && y < m_pTray->GetY() + m_pTray->GetHeight();
}

void EuchreTableDisplay::RefreshButtons() {
    // There must be a declarer and a trick number above 1, so that an earlier trick exists to look
    // back on.
    const bool review = m_game.declarer && m_game.GetTrickNumber() > 1 && !m_room.IsTutorialRunning();
    if (GetReviewTrickButton()) GetReviewTrickButton()->SetVisible(review);
    m_room.SetMenuItemEnabled(euchre_table::kReviewLastTrick, review);
    if (GetEndReplayButton()) GetEndReplayButton()->SetVisible(m_room.IsSaveBlocked());
}

void EuchreTableDisplay::Reset() {
    StopAnimations(m_room);
    if (m_pReview) m_pReview->Hide();
}
