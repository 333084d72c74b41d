/*
 * Gives the trick family's review its Tarot content: the layout, the seats, the cards and winners
 * of each trick, and a right-hand column with the taker's bid and the chien. Everything is read
 * from the table's state when asked for, so no copy of the hand can go stale. The one switch kept
 * here is m_bShowOriginal, which changes the chien and the taker's hand together. A replay resets
 * the display, takes the state back to the trick and draws the result.
 */
#include "Card/tarot/tarotreviewtricksdialog.h"

#include <algorithm>

#include "Card/tarot/tarotcarddisplay.h"
#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotpictures.h"
#include "Card/tarot/tarotreviewtricksplayer.h"
#include "Card/tarot/tarotroom.h"
#include "Card/tarot/tarotstate.h"
#include "Card/tarot/tarottable.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"
#include "shell/shell.h"

namespace tarot_review_dialog {

// The four seats; the hands run 18 cards 15 apart, east's column upward, its name above it.
// East's column ends left of the right-hand panel and south's row left of east's column.
// clang-format off
constexpr TrickReviewLayout kLayout = {4, {
    {{287, 504}, {157, 334}, {285, 309}, {154, 204}, {150, 448}, true,  false, {0, 109},  {0, 87}},
    {{37, 291},  {6, 184},   {187, 267}, {54, 159},  {2, 160},   false, false, {0, 0},    {0, 22}},
    {{287, 84},  {157, 39},  {285, 169}, {154, 59},  {149, 30},  true,  false, {51, 0},   {51, 22}},
    {{491, 136}, {308, 184}, {327, 267}, {199, 159}, {477, 160}, false, true,  {109, 51}, {109, 29}},
}, 15};
// clang-format on

// The right column below the trick board: the taker's bid, the chien and the button.
constexpr int kColumnX = 591;
constexpr int kColumnWidth = 170;
constexpr int kBidBoxY = 262;
constexpr int kChienBoxY = 360;
constexpr int kChienCardY = 380;
constexpr int kChienStep = 18;
constexpr int kOriginalY = 490;
constexpr int kMiddleButtonWidth = 124;
constexpr int kRuleRed = 35, kRuleGreen = 60, kRuleBlue = 71;

// There is no entry for a pass, since a taker has always bid; the index is therefore the bid less
// 1, and garde, bid 2, is entry 1.
const char* const kBidKeys[] = {"SID_TAROT_PETITE_NO_MULTIPLIER", "SID_TAROT_GARDE_NO_MULTIPLIER",
                                "SID_TAROT_GARDESANS_NO_MULTIPLIER", "SID_TAROT_GARDECONTRE_NO_MULTIPLIER"};

}  // namespace tarot_review_dialog

TarotReviewTricksDialog::TarotReviewTricksDialog(TarotTable& table)
    : TrickReviewDialog(table.GetHooks(), tarot_review_dialog::kLayout, TAROT_NUM_TRICKS), m_table(table) {}

TrickReviewPlayer* TarotReviewTricksDialog::MakePlayer(int seat) {
    return new TarotReviewTricksPlayer(*this, seat);
}

// Only creates the controls; ShowGameControls fills them and decides whether they are seen.
void TarotReviewTricksDialog::AddGameControls() {
    using namespace tarot_review_dialog;
    m_pBidBox = AddGroupBox(nullptr, -1, GetString("SID_TAROT_BID"), 72, kColumnWidth, 92, kColumnX, kBidBoxY,
                            1, kRuleRed, kRuleGreen, kRuleBlue, kRuleRed, kRuleGreen, kRuleBlue, false);
    m_pTaker = AddText(nullptr, -1, "", 31, kColumnWidth - 6, 18, kColumnX + 3, kBidBoxY + 24, 1,
                       ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pBid = AddText(nullptr, -1, "", 31, kColumnWidth - 6, 18, kColumnX + 3, kBidBoxY + 46, 1,
                     ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pChienBox =
        AddGroupBox(nullptr, -1, GetString("SID_TAROT_CHIEN"), 72, kColumnWidth, 122, kColumnX, kChienBoxY, 1,
                    kRuleRed, kRuleGreen, kRuleBlue, kRuleRed, kRuleGreen, kRuleBlue, false);
    for (int n = 0; n < TAROT_CHIEN_SIZE; n++) {
        m_apChien[n] = new TrickReviewCardDisplay(*this, -1, 0);
        // The six cards overlap, with left edges from 596 to 686 in steps of 18. Their priorities
        // rise from 2, so each covers the one before and all lie above the box at 1.
        m_apChien[n]->SetPosition(kColumnX + 5 + kChienStep * n, kChienCardY);
        m_apChien[n]->SetPriority(n + 2);
    }
    // Wide enough for its caption, in the middle of the column.
    m_pOriginal = new TrickHoldButton([this](bool held) { ShowOriginal(held); });
    // Centred at 591 + (170 - 124) / 2 = 614. The button's callback holds a pointer to this
    // dialog, so it must not be called after the dialog is gone.
    AddButton(m_pOriginal, -1, pictures::kMiddleButton, kColumnX + (kColumnWidth - kMiddleButtonWidth) / 2,
              kOriginalY, 1, GetString("SID_TAROT_SHOWORIGINALCHIEN"), 72, 72, 72, -1, 0);
}

void TarotReviewTricksDialog::ShowGameControls(bool wholeHand) {
    const TarotState& state = m_table.GetState();
    const int taker = state.GetTaker();
    // The column belongs to the review of the whole hand and needs a taker; a negative seat means
    // there is none.
    const bool shown = wholeHand && taker >= 0;
    for (kivFeature* feature : {static_cast<kivFeature*>(m_pBidBox), static_cast<kivFeature*>(m_pChienBox),
                                static_cast<kivFeature*>(m_pTaker), static_cast<kivFeature*>(m_pBid),
                                static_cast<kivFeature*>(m_pOriginal)})
        feature->SetVisible(shown);
    if (!shown) {
        // The chien cards are not in the list of features above and have to be hidden separately.
        for (TrickReviewCardDisplay* card : m_apChien) card->Hide();
        return;
    }
    Shell* shell = GetShell();
    const char* name = shell ? shell->GetPlayerName(taker) : nullptr;
    m_pTaker->SetTextClipped(name ? name : "");
    int bid = state.GetTakerBid();
    // The bid indexes kBidKeys below, so one out of range is asserted and shown as petite.
    if (bid < TAROT_BID_PETITE || bid > TAROT_BID_GARDECONTRE) {
        Assert("false", "tarotdisplay", __LINE__);
        bid = TAROT_BID_PETITE;
    }
    m_pBid->SetText(GetString(tarot_review_dialog::kBidKeys[bid - 1]));
    // The chien now holds the taker's discards if it made any, so the cards as dealt come from
    // their own record.
    const CardCode* chien = m_bShowOriginal ? state.Live().m_awOriginalChien : state.GetChien();
    for (int n = 0; n < TAROT_CHIEN_SIZE; n++) {
        // An empty place is drawn as a card back, which keeps the row at six cards.
        m_apChien[n]->m_nCard = chien[n] == EMPTY_CARD ? FACE_DOWN_CARD : chien[n];
        m_apChien[n]->m_nVariant = 0;
        m_apChien[n]->Show();
    }
}

void TarotReviewTricksDialog::ShowOriginal(bool on) {
    // Nothing is redrawn when the button reports the same state again. On a closed dialog only the
    // flag changes.
    if (m_bShowOriginal == on) return;
    m_bShowOriginal = on;
    if (IsShown()) Update();
}

int TarotReviewTricksDialog::GetTrickNumber() const {
    return m_table.GetState().GetTrickNumber();
}

int TarotReviewTricksDialog::GetTrickLeader(int trick) const {
    // Tricks count from 1 but their records from 0, hence the range test and the trick - 1 below.
    if (trick < 1 || trick > TAROT_NUM_TRICKS) return -1;
    return m_table.GetState().Live().m_aTricks[trick - 1].m_nLeader;
}

CardCode TarotReviewTricksDialog::GetTrickCard(int trick, int seat) const {
    if (trick < 1 || trick > TAROT_NUM_TRICKS || !TarotState::IsSeat(seat)) return EMPTY_CARD;
    return m_table.GetState().Live().m_aTricks[trick - 1].m_awCards[seat];
}

int TarotReviewTricksDialog::GetTrickWinner(int trick, char* text, size_t textSize) const {
    const TarotState& state = m_table.GetState();
    // Only finished tricks have a winner. While trick 5 is being played, tricks 1 to 4 answer and
    // trick 5 gives -1, leaving `text` untouched.
    if (trick < 1 || trick >= state.GetTrickNumber()) return -1;
    return state.GetTrickSummary(trick, text, textSize);
}

// Rebuilds a seat's hand from the card it laid in each trick, because the real hand shrinks during
// play. The taker's recorded hand replaces it while the original is shown. `cards` must have room
// for TAROT_HAND_SIZE entries.
void TarotReviewTricksDialog::GetShownHand(int seat, int trick, CardCode* cards) const {
    const TarotState& state = m_table.GetState();
    const bool original = m_bShowOriginal && seat == state.GetTaker();
    for (int i = 0; i < TAROT_HAND_SIZE; i++)
        cards[i] = original ? state.Live().m_awTakerHand[i] : GetTrickCard(i + 1, seat);
    // The cards arrive in trick order, so they are sorted before the direction is chosen. For east
    // in descending order the two reversals cancel out and the sorted order stands.
    TarotState::SortTarotCards(cards, TAROT_HAND_SIZE);
    // Descending shows the sorted hand the other way; east's column runs the other way again.
    if (!state.GetSortAscending() != (seat == TAROT_EAST)) std::reverse(cards, cards + TAROT_HAND_SIZE);
}

// Each variant of the deck has its own view, numbered upward from kFaces; anything that is not a
// tarot card gets 0.
int TarotReviewTricksDialog::GetFaceView(CardCode card, int variant) const {
    return TarotState::IsTarotCard(card) ? tarot_pictures::kFaces + variant : 0;
}

int TarotReviewTricksDialog::GetFaceCel(CardCode card) const {
    return TarotState::IsTarotCard(card) ? TarotCardDisplay::GetFaceCel(card) : -1;
}

void TarotReviewTricksDialog::BeforeReplay() {
    m_table.GetDisplay().HideStandings();
}

void TarotReviewTricksDialog::StartReplay(int trick, bool again) {
    // The display is cleared before the state goes back, and drawn again only once the state
    // stands at the chosen trick.
    m_table.GetDisplay().Reset();
    m_table.GetState().ReplayToTrick(trick, again);
    m_table.GetDisplay().Refresh();
}
