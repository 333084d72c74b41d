/*
 * Gives the shared trick review its Skat content: the overrides here supply leaders, cards,
 * winners and hands. Their answers are read from the host's SkatState at each call; the display
 * choice remembered here is m_bDealtSkat, which switches hands and skat between the deal and the
 * played state. A hand given up follows its own path, with no trick cards and a notice in place of
 * the trick. StartReplay changes the game itself, by loading a snapshot.
 */
#include "Card/skat/skatreviewtricksdialog.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Card/skat/skatreviewtrickscarddisplay.h"
#include "Card/skat/skatreviewtricksplayer.h"
#include "Card/skat/skatstate.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"

namespace skat_review_dialog {

// South, West and East; the hands of ten run across for South and down for the others. The
// trick area stands in the middle at the top, the bid and the skat in a column at the right.
// clang-format off
constexpr TrickReviewLayout kLayout = {3, {
    {{249, 523}, {157, 313}, {250, 312}, {152, 199}, {165, 458}, true,  false, {0, 90},  {0, 68}},
    {{18, 284},  {4, 180},   {169, 267}, {71, 154},  {23, 164},  false, false, {0, 0},   {0, 22}},
    {{495, 284}, {312, 180}, {295, 267}, {197, 154}, {443, 164}, false, true,  {90, 55}, {90, 33}},
}, 19, {200, 33}, {671, 544}, 657};
// clang-format on

// The right column: the bid, the skat and the dealt-skat button, with a rule under them; it
// ends inside the frame's border, so nothing is left behind when the dialog closes.
constexpr int kColumnX = 664;
constexpr int kColumnWidth = 91;
// The heights have to leave room for what stands below: the bid box ends at 46 + 98 = 144, 22
// above the skat box, which ends at 166 + 173 = 339, 6 above the button at 345.
constexpr int kBidBoxY = 46;
constexpr int kBidBoxHeight = 98;
constexpr int kSkatBoxY = 166;
constexpr int kSkatBoxHeight = 173;
constexpr int kSkatCardX = 678;
constexpr int kSkatCardY[2] = {180, 218};
constexpr int kDealtSkatX = 670;
constexpr int kDealtSkatY = 345;
constexpr int kColumnRuleY = 514;

}  // namespace skat_review_dialog

// The base constructor runs before m_tableHooks is built, so it may store the reference but not
// call through it.
SkatReviewTricksDialog::SkatReviewTricksDialog(SkatDialogHost& host)
    : TrickReviewDialog(m_tableHooks, skat_review_dialog::kLayout, SKAT_NUM_TRICKS),
      m_host(host),
      m_tableHooks(host) {}

SkatReviewTricksDialog::~SkatReviewTricksDialog() {
    for (SkatReviewTricksCardDisplay*& card : m_apSkat) {
        delete card;
        card = nullptr;
    }
}

SkatState& SkatReviewTricksDialog::GetState() const {
    return m_host.GetSkatState();
}

TrickReviewPlayer* SkatReviewTricksDialog::MakePlayer(int seat) {
    return new SkatReviewTricksPlayer(*this, seat);
}

void SkatReviewTricksDialog::AddGameControls() {
    using namespace skat_review_dialog;
    using namespace dialoglook;
    m_pBidBox = AddGroupBox(nullptr, -1, GetString("SID_SKAT_BID"), kHeadingFont, kColumnWidth, kBidBoxHeight,
                            kColumnX, kBidBoxY, 1, kRuleRed, kRuleGreen, kRuleBlue, kRuleRed, kRuleGreen,
                            kRuleBlue, false);
    m_pBidText = AddText(nullptr, -1, "", kRowFont, kColumnWidth - 8, 88, kColumnX + 4, kBidBoxY + 6, 1,
                         ALIGN_HCENTER | ALIGN_VCENTER, 14);
    m_pSkatBox = AddGroupBox(nullptr, -1, GetString("SID_SKAT_SKAT"), kHeadingFont, kColumnWidth,
                             kSkatBoxHeight, kColumnX, kSkatBoxY, 1, kRuleRed, kRuleGreen, kRuleBlue,
                             kRuleRed, kRuleGreen, kRuleBlue, false);
    for (int n = 0; n < SKAT_SKAT_SIZE; n++) {
        m_apSkat[n] = new SkatReviewTricksCardDisplay(*this, GetState(), -1, 0);
        m_apSkat[n]->SetPosition(kSkatCardX, kSkatCardY[n]);
        m_apSkat[n]->SetPriority(n + 1);
    }
    // The held flag goes straight to ShowTrick: true puts the dealt hands and skat on view, false
    // brings back the played ones.
    m_pDealtSkat = new TrickHoldButton([this](bool held) { ShowTrick(held); });
    AddButton(m_pDealtSkat, -1, pictures::kPushButton, kDealtSkatX, kDealtSkatY, 1,
              GetString("SID_SKAT_ORIGINALSKAT"), kButtonFont, kButtonPressedFont, kButtonDisabledFont, -1,
              0);
    for (int i = 0; i < 2; i++) {
        m_apColumnRule[i] = AddRect(nullptr, -1, kColumnWidth, 1, kColumnX + i, kColumnRuleY + i, 1, kRuleRed,
                                    kRuleGreen, kRuleBlue, 0, 0, 0);
        m_apColumnRule[i]->Hide();
    }
    m_pConceded = AddText(nullptr, -1, GetString("SID_SKAT_HAND_CONCEDED"), kRowFont, 122, 18, 0, 0, 2,
                          ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pConceded->Hide();
}

// The flag is reset before the base opens, so the review starts from the played hands.
// ShowConceded comes last because ShowGameControls hides its notice.
void SkatReviewTricksDialog::Open(bool lastTrickOnly, bool keepTrick) {
    m_bDealtSkat = false;
    TrickReviewDialog::Open(lastTrickOnly, keepTrick);
    if (IsDealOnly() && !lastTrickOnly) ShowConceded();
}

void SkatReviewTricksDialog::ShowTrick(bool dealtSkat) {
    m_bDealtSkat = dealtSkat;
    Update();
    if (IsDealOnly() && !IsLastTrickOnly()) ShowConceded();
}

// A hand given up has no tricks to step through: the board says so, its arrows stay disabled.
void SkatReviewTricksDialog::ShowConceded() {
    using namespace skat_review_dialog;
    const TrickPoint area = kLayout.wholeHandTrickArea;
    kivView* board = GetTrickArea();
    board->SetPosition(area.x, area.y);
    board->Show();
    kivButton* previous = GetButton(TRICK_REVIEW_PREVIOUS);
    kivButton* next = GetButton(TRICK_REVIEW_NEXT);
    previous->SetPosition(area.x + 6, area.y + 6);
    next->SetPosition(area.x + 146, area.y + 6);
    for (kivButton* arrow : {previous, next}) {
        arrow->Show();
        arrow->Disable();
    }
    // The notice fits between the arrows: it starts 22 from the board's left edge and is 122 wide,
    // so it ends at 144, just short of the right arrow at 146.
    m_pConceded->SetPosition(area.x + 22, area.y + 3);
    m_pConceded->Show();
    GetTrickResult()->SetText("");
}

// The current trick number is one ahead of the last complete trick, so 4 gives 3. The lower bound
// keeps a trick number of 1 from giving 0, which is no trick.
int SkatReviewTricksDialog::GetLastPlayedTrick() const {
    return std::clamp(GetState().GetTrickNumber() - 1, 1, SKAT_NUM_TRICKS);
}

int SkatReviewTricksDialog::GetTrickNumber() const {
    return GetState().GetTrickNumber();
}

// For a trick outside 1 to the current number, forehand, who leads the first trick, stands in as
// leader.
int SkatReviewTricksDialog::GetTrickLeader(int trick) const {
    const SkatState& state = GetState();
    if (trick < 1 || trick > state.GetTrickNumber()) return state.GetForehand();
    return state.GetLeader(trick);
}

CardCode SkatReviewTricksDialog::GetTrickCard(int trick, int seat) const {
    const SkatState& state = GetState();
    if (state.GetConcedingPlayer() >= 0 || trick < 1 || trick > SKAT_NUM_TRICKS || !SkatState::IsSeat(seat))
        return EMPTY_CARD;
    return state.GetPlayedCard(seat, trick);
}

// Returns the winning seat and fills text with leader, winner and points, one to a line. A trick
// without a valid winner falls back to its leader, so the name lookup still gets a seat. Text
// longer than textSize allows is cut off.
int SkatReviewTricksDialog::GetTrickWinner(int trick, char* text, size_t textSize) const {
    const SkatState& state = GetState();
    const int leader = GetTrickLeader(trick);
    int winner = trick >= 1 && trick <= SKAT_NUM_TRICKS ? state.GetTrickWinner(trick) : -1;
    if (!SkatState::IsSeat(winner)) winner = leader;
    SkatHooks& hooks = m_host.GetSkatHooks();
    std::string info = FormatText(GetString("SID_SKAT_LEADER_FORMAT"), {hooks.GetPlayerName(leader)});
    info += "\n" + FormatText(GetString("SID_SKAT_WINNER_FORMAT"), {hooks.GetPlayerName(winner)});
    info += "\n" + FormatText(GetString("SID_SKAT_TRICKVALUE_FORMAT"), {state.GetTrickPoints(trick)});
    const int kontra = state.GetKontraPlayer();
    // Kontra, like Re below, gets a line just in the trick in which it was said.
    if (SkatState::IsSeat(kontra) && state.GetKontraTrick(kontra) == trick)
        info += "\n" + FormatText(GetString("SID_SKAT_KONTRASAID_FORMAT"), {hooks.GetPlayerName(kontra)});
    const int re = state.GetRePlayer();
    if (SkatState::IsSeat(re) && state.GetKontraTrick(re) == trick)
        info += "\n" + FormatText(GetString("SID_SKAT_RESAID_FORMAT"), {hooks.GetPlayerName(re)});
    std::snprintf(text, textSize, "%s", info.c_str());
    return winner;
}

// Writes SKAT_HAND_SIZE entries, so the caller's array needs that much room. The full hand is put
// together again by case: from the stored deal, from held and then played cards after a hand is
// given up, or from played and then held cards otherwise.
void SkatReviewTricksDialog::GetShownHand(int seat, int trick, CardCode* cards) const {
    const SkatState& state = GetState();
    CardCode hand[SKAT_HAND_SIZE] = {};
    const int played = std::clamp(state.GetTrickNumber() - 1, 0, SKAT_NUM_TRICKS);
    if (m_bDealtSkat) {
        for (int i = 0; i < SKAT_HAND_SIZE; i++) hand[i] = state.GetOriginalHandCard(seat, i);
    } else if (state.GetConcedingPlayer() >= 0) {
        // The cards still held, then those played from trick 1 on.
        int n = 0;
        // Empty slots are skipped here, and n stops both loops at the size of the array.
        for (int slot = 0; slot < SKAT_HAND_SLOTS && n < SKAT_HAND_SIZE; slot++)
            if (state.GetHandCard(seat, slot) != EMPTY_CARD) hand[n++] = state.GetHandCard(seat, slot);
        for (int t = 1; t <= SKAT_NUM_TRICKS && n < SKAT_HAND_SIZE; t++)
            if (state.GetPlayedCard(seat, t) != EMPTY_CARD) hand[n++] = state.GetPlayedCard(seat, t);
    } else {
        // With trick number 4, played is 3: entries 0 to 2 are the cards of tricks 1 to 3, and
        // entry 3 onwards reads the held slots from 0.
        for (int i = 0; i < SKAT_HAND_SIZE; i++)
            hand[i] = i < played ? state.GetPlayedCard(seat, i + 1) : state.GetHandCard(seat, i - played);
    }
    SkatState::SortCards(hand, SKAT_HAND_SIZE, state.GetContract());
    // Unsorted hands lie the other way; East's column runs the other way again.
    if (!state.GetCardSorting() != (seat == 2)) std::reverse(hand, hand + SKAT_HAND_SIZE);
    std::copy(hand, hand + SKAT_HAND_SIZE, cards);
}

bool SkatReviewTricksDialog::IsDealOnly() const {
    return GetState().GetConcedingPlayer() >= 0;
}

// Shows or hides the right column as a whole and refills it for the whole-hand view. The notice is
// hidden on each call, so ShowConceded has to follow again where it applies.
void SkatReviewTricksDialog::ShowGameControls(bool wholeHand) {
    const SkatState& state = GetState();
    m_pConceded->Hide();
    for (kivFeature* feature : {static_cast<kivFeature*>(m_pBidBox), static_cast<kivFeature*>(m_pBidText),
                                static_cast<kivFeature*>(m_pSkatBox), static_cast<kivFeature*>(m_pDealtSkat)})
        feature->SetVisible(wholeHand);
    for (SkatReviewTricksCardDisplay* card : m_apSkat) card->SetVisible(wholeHand);
    for (kivRect* rule : m_apColumnRule) rule->SetVisible(wholeHand);
    if (!wholeHand) return;
    // A hand given up is left out because ShowConceded disables both arrows.
    if (!IsDealOnly()) GetButton(TRICK_REVIEW_NEXT)->SetEnabled(GetShownTrick() < GetLastPlayedTrick());

    const bool ramsch = state.GetContract() == SKATCT_RAMSCH;
    std::string bid;
    if (ramsch) {
        bid = GetString("SID_SKAT_RAMSCHROUND");
    } else {
        const int conceding = state.GetConcedingPlayer();
        // A player who gave up is named ahead of the declarer, so that the name matches the text
        // about resigning or conceding.
        const int named = conceding >= 0 ? conceding : state.GetDeclarer();
        char contract[SKAT_TEXT_SIZE] = {};
        if (state.DidDeclarerResign())
            std::snprintf(contract, sizeof contract, "%s", GetString("SID_SKAT_RESIGNED"));
        else if (state.DidDefendersConcede())
            std::snprintf(contract, sizeof contract, "%s", GetString("SID_SKAT_DECLAREDSCHENKEN"));
        else
            state.GetContractText(contract, true);
        bid = std::string(m_host.GetSkatHooks().GetPlayerName(named)) + "\n\n" + contract;
    }
    m_pBidText->SetText(bid.c_str());
    // The button is left out in plain Ramsch and in hand games, where the skat is not taken up,
    // and also after a hand is given up. This overrides the visibility set above.
    const bool dealtSkatShown = !(ramsch && state.GetRamschVersion() == SKATR_RAMSCH) &&
                                !state.IsHandGame() && state.GetConcedingPlayer() < 0;
    m_pDealtSkat->SetVisible(dealtSkatShown);
    CardCode skat[SKAT_SKAT_SIZE] = {};
    if (m_bDealtSkat)
        state.GetOriginalSkat(&skat[0], &skat[1]);
    else
        state.GetSkat(&skat[0], &skat[1]);
    // Shown again so each draws the card it now holds.
    for (int n = 0; n < SKAT_SKAT_SIZE; n++) {
        // A place with no card shows a card back.
        m_apSkat[n]->m_nCard = skat[n] == EMPTY_CARD ? FACE_DOWN_CARD : skat[n];
        m_apSkat[n]->Show();
    }
}

void SkatReviewTricksDialog::BeforeReplay() {
    m_host.HideScoreDialogs();
}

// A trick below 1 loads the snapshot of trick 1 with the flag set, whatever again says. The table
// is refreshed after the load so that it draws the restored state.
void SkatReviewTricksDialog::StartReplay(int trick, bool again) {
    SkatState& state = GetState();
    // A hand given up is played again from the deal.
    if (trick < 1)
        state.LoadTrickSnapshot(1, true);
    else
        state.LoadTrickSnapshot(trick, again);
    m_host.GetSkatHooks().RefreshTable(false);
}
