/*
 * Builds the three dialogs that steer a Euchre hand and passes their clicks to EuchreSol. Controls
 * are made at the first showing and kept for later ones. Ordering up or picking a suit ends in
 * ChooseTrump, passing leads on to the pick-trump dialog, and the standings' button calls
 * DealNextHand. Double stakes can be ticked only in the first dialog, so the value has to reach
 * the game before the trump or together with it.
 */
#include "Card/solitaire/euchre/euchredialogs.h"

#include "Card/solitaire/euchre/euchrerules.h"
#include "Card/solitaire/euchre/euchresol.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"

namespace {

constexpr int kTitleFont = 73;
constexpr int kTitleAlignment = ALIGN_RIGHT | ALIGN_VCENTER;
constexpr int kButtonFont = 72;
constexpr int kPressedFont = 75;
constexpr int kDisabledFont = 74;
constexpr int kLabelFont = 31;
constexpr int kDisabledLabelFont = 7;
constexpr int kHighlightedLabelFont = 4;
constexpr int kDragStrip = 20;
constexpr char kEnterKey = 13;

// The pick-trump buttons' places, by suit: spades and hearts above, diamonds and clubs below.
constexpr int kSuitX[4] = {28, 88, 28, 88};
constexpr int kSuitY[4] = {30, 99, 99, 30};

}  // namespace

// ---- Pass or order up

SolPassTakeOrAloneDialog::SolPassTakeOrAloneDialog(EuchreSol& game)
    : kivDialogBox(false, nullptr), m_game(game) {}

void SolPassTakeOrAloneDialog::Init() {
    SetDragBarHeight(kDragStrip);
    // ShowVariantDialog calls Init at each showing; the null tests keep a control from being added
    // twice.
    if (!m_pTitle)
        m_pTitle = AddText(nullptr, 0, GetString("SID_SOLITAIRE_CHOOSETRUMP"), kTitleFont, 132, 25, 3, 3, 1,
                           kTitleAlignment, -1);
    if (!m_pDoubleStakesBox)
        m_pDoubleStakesBox =
            AddCheckBox(nullptr, -1, pictures::kCheckBox, 15, 34, 6, GetString("SID_SOLITAIRE_DOUBLESTAKES"),
                        kLabelFont, kLabelFont, kDisabledLabelFont, kHighlightedLabelFont, 20, 0);
    if (!m_pOrderItUpButton)
        m_pOrderItUpButton = AddButton(new SolEuchreTakeItUpButton(*this), -1, pictures::kMiddleButton, 17,
                                       58, 3, GetString("SID_SOLITAIRE_ORDERITUP"), kButtonFont, kPressedFont,
                                       kDisabledFont, kPressedFont, 0);
    if (!m_pPassButton)
        m_pPassButton = AddButton(new SolEuchrePassButton(*this), -1, pictures::kStandingsButton, 17, 88, 3,
                                  GetString("SID_GENERIC_PASS"), kButtonFont, kPressedFont, kDisabledFont,
                                  kPressedFont, 0);
}

void SolPassTakeOrAloneDialog::ShowControls() {
    Show();
    // The cast gives the list one element type, kivButton*, which the loop needs.
    for (kivButton* control :
         {static_cast<kivButton*>(m_pDoubleStakesBox), m_pPassButton, m_pOrderItUpButton}) {
        if (!control) continue;
        control->Show();
        control->SetCel(0);
    }
}

// Reading the box also clears it, so a tick counts for one hand and does not carry into the next
// showing. A missing box counts as unticked.
bool SolPassTakeOrAloneDialog::TakeDoubleStakes() {
    if (!m_pDoubleStakesBox || !m_pDoubleStakesBox->IsChecked()) return false;
    m_pDoubleStakesBox->Uncheck();
    return true;
}

void SolEuchrePassButton::Click() {
    EuchreSol& game = m_pDialog->GetGame();
    // Hiding comes first: ShowSuitIcons with this kind hides the pick-trump dialog too, so the
    // other order would close the dialog just opened. It also moves the passed card to the front
    // of the deck.
    game.ShowSuitIcons(EUCHRE_PASS_OR_ORDER);
    game.ShowVariantDialog(EUCHRE_PICK_TRUMP);
    // Stored now because the pick-trump buttons later call ChooseTrump with false, which leaves
    // the flag as it is.
    if (m_pDialog->TakeDoubleStakes()) game.m_bDoubleStakes = 1;
}

void SolEuchreTakeItUpButton::Click() {
    EuchreSol& game = m_pDialog->GetGame();
    SolCard* turnUp = game.GetHand(EuchreSol::kTurnUp)->GetTopCard();
    // The suit comes from the card on the table; without one the click does nothing and the tick
    // stays.
    if (!turnUp) return;
    game.ChooseTrump(turnUp->GetSuit(), EUCHRE_PASS_OR_ORDER, m_pDialog->TakeDoubleStakes());
}

// ---- Pick trump

SolPickTrumpDialog::SolPickTrumpDialog(EuchreSol& game) : kivDialogBox(true, nullptr), m_game(game) {}

void SolPickTrumpDialog::Init() {
    if (!m_pTitle)
        m_pTitle = AddText(nullptr, 0, GetString("SID_SOLITAIRE_CHOOSETRUMP"), kTitleFont, 156, 25, 3, 3, 1,
                           kTitleAlignment, -1);
    for (int suit = 0; suit < 4; ++suit) {
        if (m_apSuitButtons[suit]) continue;
        auto* button = new SolSuitTrumpButton(*this);
        AddButton(button, -1, GetEuchreSuitPicture(suit), kSuitX[suit], kSuitY[suit], 3, nullptr, -1, -1, -1,
                  -1, 0);
        // The slot number is the button's suit: GetSuit finds it by searching this array.
        m_apSuitButtons[suit] = button;
    }
}

void SolPickTrumpDialog::ShowSuits() {
    Show();
    // A passed card is hidden but still lies on the turn-up pile, so its suit can be read here.
    // With no card there, all four suits are enabled.
    SolCard* turnUp = m_game.GetHand(EuchreSol::kTurnUp)->GetTopCard();
    for (int suit = 0; suit < 4; ++suit) {
        SolSuitTrumpButton* button = m_apSuitButtons[suit];
        if (!button) continue;
        button->SetEnabled(!turnUp || turnUp->GetSuit() != suit);
        button->Show();
    }
}

int SolSuitTrumpButton::GetSuit() {
    for (int suit = 0; suit < 4; ++suit)
        if (m_dialog.m_apSuitButtons[suit] == this) return suit;
    return 0;
}

void SolSuitTrumpButton::Click() {
    // Keeps the passed suit from being chosen even if a click reaches its disabled button.
    if (!IsEnabled()) return;
    m_dialog.GetGame().ChooseTrump(GetSuit(), EUCHRE_PICK_TRUMP, false);
}

// ---- Standings

SolEuchreStandingsDialog::SolEuchreStandingsDialog(EuchreSol& game)
    : kivDialogBox(true, nullptr), m_game(game) {}

void SolEuchreStandingsDialog::ShowStandings(int16_t tricks, int16_t playerTotal, int16_t northTotal) {
    // The hand's points are worked out again from the tricks and stakes; the totals passed in
    // already include them, as ScoreHand has run.
    const EuchreHandPoints points = ScoreEuchreHand(tricks, m_game.m_bDoubleStakes != 0);
    if (!m_pTitle)
        m_pTitle = AddText(nullptr, 0, GetString("SID_SOLITAIRE_CURRENTSTANDINGS"), kTitleFont, 244, 25, 3, 3,
                           1, kTitleAlignment, -1);
    if (!m_pOkayButton)
        m_pOkayButton = AddButton(new SolEuchreDialogOkayButton(*this), -1, pictures::kOkButton, 87, 132, 3,
                                  GetString("SID_GENERIC_OK"), kButtonFont, kButtonFont, kButtonFont,
                                  kButtonFont, kEnterKey);
    static const char* const kColumns[3] = {"SID_SOLITAIRE_TRICKSWON", "SID_SOLITAIRE_POINTSWON",
                                            "SID_SOLITAIRE_TOTALPOINTS"};
    for (int c = 0; c < 3; ++c)
        if (!m_apColumnTitles[c])
            m_apColumnTitles[c] = AddText(nullptr, -1, GetString(kColumns[c]), kLabelFont, 60, 30,
                                          80 + 60 * c, 38, 10, ALIGN_LEFT | ALIGN_TOP, -1);
    static const char* const kRows[2] = {"SID_SOLITAIRE_YOU", "SID_SOLITAIRE_NORTH"};
    for (int r = 0; r < 2; ++r)
        if (!m_apRowTitles[r])
            m_apRowTitles[r] = AddText(nullptr, -1, GetString(kRows[r]), kLabelFont, 80, 15, 15, 73 + 27 * r,
                                       10, ALIGN_LEFT | ALIGN_TOP, -1);
    const int values[6] = {tricks, 5 - tricks, points.nPlayer, points.nNorth, playerTotal, northTotal};
    // Values run in pairs, the player then North, so v / 2 is the column and v % 2 the row: v = 3,
    // North's points, goes to x 91 + 60 = 151 and y 73 + 27 = 100.
    for (int v = 0; v < 6; ++v) {
        if (!m_apValues[v])
            m_apValues[v] = AddText(nullptr, -1, "", kLabelFont, 75, 15, 91 + 60 * (v / 2), 73 + 27 * (v % 2),
                                    10, ALIGN_LEFT | ALIGN_TOP, -1);
        m_apValues[v]->SetNumber(values[v]);
    }
}

void SolEuchreDialogOkayButton::Click() {
    // DealNextHand hides the standings itself.
    m_dialog.GetGame().DealNextHand();
}
