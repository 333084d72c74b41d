/*
 * Builds the second-round bidding dialog: four suit buttons, a check box for playing alone and a
 * pass button. Init creates the controls, and ShowDialog then decides which buttons can be used
 * for this bid. A suit button passes its own suit number and the state of the check box to one
 * callback; pass has its own.
 */
#include "Card/euchre/euchrepicktrumpdialog.h"

#include <utility>

#include "Card/euchre/euchrebidbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"

namespace euchre_pick_trump {

// By suit: spades, clubs, diamonds, hearts.
constexpr int kSuitPictures[4] = {3100003, 3100000, 3100001, 3100002};
// A two-by-two grid indexed by suit: spades and hearts share the row at 82, diamonds and clubs the
// row at 152.
constexpr int kSuitPlaces[4][2] = {{28, 82}, {82, 152}, {28, 152}, {82, 82}};
constexpr char kSuitKeys[4] = {'s', 'c', 'd', 'h'};

}  // namespace euchre_pick_trump

PickTrumpDialog::PickTrumpDialog(std::function<void()> pass, std::function<void(int, bool)> name)
    : kivDialogBox(true, nullptr), m_pass(std::move(pass)), m_name(std::move(name)) {}

void PickTrumpDialog::Init() {
    using namespace euchre_pick_trump;
    SetDragBarHeight(25);
    dialoglook::AddTitle(*this, -1, GetString("SID_EUCHRE_CHOOSTRUMP"), 1);
    AddGroupBox(nullptr, 0, GetString("SID_EUCHRE_SUITS"), 72, 154, 177, 7, 48, 3, 35, 60, 71, 35, 60, 71,
                false);
    if (!m_pAloneCheckBox)
        m_pAloneCheckBox = AddCheckBox(nullptr, -1, pictures::kCheckBox, 16, 58, 6,
                                       GetString("SID_EUCHRE_PLAYALONE"), 31, -1, 7, 4, 20, 0);
    for (int suit = 0; suit < 4; ++suit) {
        if (m_apSuitButtons[suit]) continue;
        // The suit is captured by value, so each button keeps its own number after the loop has
        // moved on.
        m_apSuitButtons[suit] = new EuchreBidButton([this, suit] {
            if (m_name) m_name(suit, m_pAloneCheckBox && m_pAloneCheckBox->IsChecked());
        });
        AddButton(m_apSuitButtons[suit], -1, kSuitPictures[suit], kSuitPlaces[suit][0], kSuitPlaces[suit][1],
                  5, nullptr, -1, -1, -1, -1, kSuitKeys[suit]);
    }
    if (!m_pPassButton) {
        m_pPassButton = new EuchreBidButton([this] {
            if (m_pass) m_pass();
        });
        AddButton(m_pPassButton, -1, pictures::kOkButton, 43, 239, 3, GetString("SID_GENERIC_PASS"), 72, 75,
                  74, -1, 13);
    }
    AddRect(nullptr, -1, 162, 1, 3, 233, 1, 35, 60, 71, 0, 0, 0);
    AddRect(nullptr, -1, 162, 1, 4, 234, 1, 35, 60, 71, 0, 0, 0);
}

// Init must have run first, since the controls are used here without null checks.
void PickTrumpDialog::ShowDialog(int turnedDownSuit, bool passAllowed) {
    Show();
    m_pPassButton->Show();
    m_pPassButton->SetEnabled(passAllowed);
    m_pAloneCheckBox->Show();
    for (int suit = 0; suit < 4; ++suit) {
        m_apSuitButtons[suit]->Show();
        // Set both ways on every showing, so a suit disabled earlier comes back; a value outside 0
        // to 3 leaves all four enabled.
        m_apSuitButtons[suit]->SetEnabled(suit != turnedDownSuit);
    }
}
