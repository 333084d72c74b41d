/*
 * Runs the meld box through its two phases, entering melds and reviewing them, by showing and
 * hiding one fixed set of buttons, texts and tiles made in Init. Open and ShowReview choose the
 * controls for a phase, and button clicks go out through the Actions callbacks, which may be
 * empty. ShowMeldTiles turns the player's meld list into tiles and remembers which entry each tile
 * stands for, so that HandleEvent can explain the tile under the pointer. Init must come before
 * the rest, since the texts and tiles are used without null tests.
 */
#include "Card/pinochle/pinmelddialog.h"

#include <cstdio>
#include <utility>

#include "Card/pinochle/pinochlegame.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/look/picturenumbers.h"

namespace pinochle_meld_dialog {

constexpr int kTilesX = 8;
constexpr int kTilesY = 30;
constexpr int kButtonsX = 226;
constexpr char kEnterKey = 13;

// The kind's cel: run, marriage, around, pinochle, dix; -1 for none.
int KindCel(int type) {
    switch (type) {
        case mtDix:
        case mtDixTraded:
            return 12;
        case mtPinochle:
            return 11;
        case mtAcesAround:
        case mtKingsAround:
        case mtQueensAround:
        case mtJacksAround:
            return 10;
        case mtMarriage:
        case mtRoyalMarriage:
            return 9;
        case mtRun:
        case mtRunOverMarriage:
            return 8;
        // Types without a picture give -1, which makes ShowMeldTiles pass over the entry.
        default:
            return -1;
    }
}

// Accepts null, so the result of a button getter can be passed straight in.
void ShowControl(kivFeature* control, bool shown) {
    if (!control) return;
    if (shown)
        control->Show();
    else
        control->Hide();
}

}  // namespace pinochle_meld_dialog

PinMeldDialog::PinMeldDialog(PinochleGame& game, Actions actions)
    : kivDialogBox(false, nullptr), m_game(game), m_actions(std::move(actions)) {}

void PinMeldDialog::Init() {
    using namespace pinochle_meld_dialog;
    SetDragBarHeight(25);
    m_pTitle = dialoglook::AddTitle(*this, -1, "", 3);
    m_pHelp = AddText(nullptr, -1, "", 35, 212, 56, 10, 88, 3, ALIGN_LEFT | ALIGN_TOP, 12);
    // Enter presses the one of add, OK and two-hand done that is shown.
    AddButton(nullptr, kAdd, pictures::kMessageBoxButton, kButtonsX, 89, 3, GetString("SID_PINOCHLE_ADD"), 72,
              75, 74, -1, kEnterKey);
    AddButton(nullptr, kDone, pictures::kMessageBoxButton, kButtonsX, 117, 3, GetString("SID_PINOCHLE_DONE"),
              72, 75, 74, -1, 0);
    AddButton(nullptr, kOk, pictures::kMessageBoxButton, kButtonsX, 89, 3, GetString("SID_GENERIC_OK"), 72,
              75, 74, -1, kEnterKey);
    // Add and OK share one position, and so do the two done buttons. Each phase must therefore
    // show at most one of each pair.
    AddButton(nullptr, kTwoHandDone, pictures::kMessageBoxButton, kButtonsX, 117, 3,
              GetString("SID_PINOCHLE_DONE"), 72, 75, 74, -1, kEnterKey);
    // Tiles fill rows of six, 48 apart across and 28 down. Tile 7 is in column 1 of row 1, so x is
    // 8 + 48 = 56 and y is 30 + 28 = 58. The kind, its overlay and the copy count are separate
    // views at the same spot.
    for (int i = 0; i < MELD_TILES; ++i) {
        const int x = kTilesX + 48 * (i % 6);
        const int y = kTilesY + 28 * (i / 6);
        m_apTiles[i] = AddView(nullptr, -1, pinochle_pictures::kMeldTiles, x, y, 4, 8, 255, false);
        m_apOverlays[i] = AddView(nullptr, -1, pinochle_pictures::kMeldTiles, x, y, 5, 0, 255, false);
        m_apMultiples[i] = AddView(nullptr, -1, pinochle_pictures::kMeldTiles, x, y, 6, 13, 255, false);
    }
    // HideTiles touches every view, so it can run only after the loop has created them all.
    HideTiles();
    for (int32_t id : {kAdd, kDone, kOk, kTwoHandDone}) ShowControl(GetButton(id), false);
}

void PinMeldDialog::Open(bool twoHand) {
    using namespace pinochle_meld_dialog;
    Show();
    ShowControl(GetAddButton(), !twoHand);
    ShowControl(GetDoneButton(), !twoHand);
    ShowControl(GetOkButton(), false);
    ShowControl(GetTwoHandDoneButton(), twoHand);
    EnableDone(true);
    if (GetTwoHandDoneButton()) GetTwoHandDoneButton()->SetEnabled(true);
    // Ends any explanation before the new help is set. Otherwise the next pointer move off the
    // tiles would put the old covered help back over it.
    m_bExplaining = false;
    m_pHelp->SetText(GetString(twoHand ? "SID_PINOCHLE_MELDHELPTWOHAND" : "SID_PINOCHLE_MELDHELP"));
    m_pHelp->Show();
    m_pTitle->Show();
    const PinochlePlayer* player = m_game.meldingPlayer;
    HideTiles();
    if (player && !twoHand) ShowMeldTiles(*player);
    // ShowMeldTiles has already set the title outside two-hand; in two-hand no tiles are shown, so
    // the title depends on this call.
    if (player) UpdateMeldTitle(*player);
}

void PinMeldDialog::ShowReview(const char* lines, bool everyoneMelded) {
    using pinochle_meld_dialog::ShowControl;
    Show();
    ShowControl(GetAddButton(), false);
    ShowControl(GetDoneButton(), false);
    ShowControl(GetTwoHandDoneButton(), false);
    ShowControl(GetOkButton(), true);
    // OK is visible from the start of the review but can be pressed only when everyone has melded.
    if (GetOkButton()) GetOkButton()->SetEnabled(everyoneMelded);
    m_bExplaining = false;
    m_pHelp->SetText(lines);
    if (const PinochlePlayer* player = m_game.meldingPlayer) {
        ShowMeldTiles(*player);
        UpdateMeldTitle(*player);
    }
}

void PinMeldDialog::EnableDone(bool enabled) {
    if (kivButton* done = GetDoneButton()) done->SetEnabled(enabled);
}

void PinMeldDialog::HideTiles() {
    for (int i = 0; i < MELD_TILES; ++i) {
        m_apTiles[i]->Hide();
        m_apOverlays[i]->Hide();
        m_apMultiples[i]->Hide();
    }
}

// Walks the list with j and the tiles with k, so a skipped entry leaves no gap. If entry 1 of
// three has no picture, tiles 0 and 1 show entries 0 and 2. Entries beyond MELD_TILES are not
// shown.
void PinMeldDialog::ShowMeldTiles(const PinochlePlayer& player) {
    using namespace pinochle_meld_dialog;
    HideTiles();
    int k = 0;
    for (int j = 0; j < player.iMeldsInList && k < MELD_TILES; ++j) {
        const MeldEntry& entry = player.meldList[j];
        const int kind = KindCel(entry.type);
        if (kind < 0) continue;
        m_apTiles[k]->SetCel(kind);
        m_apTiles[k]->Show();
        m_aTileEntries[k] = j;
        if (entry.type != mtPinochle) {
            m_apOverlays[k]->SetCel(player.GetMeldPictureColumn(j));
            m_apOverlays[k]->Show();
        }
        // Counts 2, 3 and 4 select cels 13, 14 and 15. A single meld gets no mark.
        if (entry.count > 1 && entry.count <= 4) {
            m_apMultiples[k]->SetCel(entry.count + 11);
            m_apMultiples[k]->Show();
        }
        ++k;
    }
    // Only a pointer is kept, and HandleEvent reads the meld list through it later, so the player
    // must outlive the shown tiles.
    m_pShownPlayer = &player;
    UpdateMeldTitle(player);
}

// Points take precedence: the "still melding" wording appears only while the player has 0 points,
// has not melded and the box is in mode 2.
void PinMeldDialog::UpdateMeldTitle(const PinochlePlayer& player) {
    const bool still = !player.didMeld && m_game.meldBoxMode == 2;
    std::string title;
    if (player.IsHuman()) {
        title = player.meldPoints != 0
                    ? FormatText(GetString("SID_PINOCHLE_YOURMELD_FORMAT"), {player.meldPoints})
                    : GetString(still ? "SID_PINOCHLE_YOURMELD_STILLMELDING" : "SID_PINOCHLE_YOURMELD");
    } else {
        const char* name = m_game.GetHooks().GetPlayerName(player.seat);
        if (!name) name = "";
        title = player.meldPoints != 0
                    ? FormatText(GetString("SID_PINOCHLE_PLAYERMELD_FORMAT"), {name, player.meldPoints})
                : still ? FormatText(GetString("SID_PINOCHLE_PLAYERMELD_STILLMELDING"), {name})
                        : FormatText(GetString("SID_PINOCHLE_MELD_FORMAT3"), {name});
    }
    m_pTitle->SetText(title.c_str());
}

// An index outside the list gives an empty string, while an entry without a valid type gives the
// empty-meld text.
std::string PinMeldDialog::DescribeMeld(const PinochlePlayer& player, int j, bool twoHand) {
    if (j < 0 || j >= player.iMeldsInList) return std::string();
    const MeldEntry& entry = player.meldList[j];
    if (entry.type == mtNone || entry.type >= mtLast) return GetString("SID_PINOCHLE_EMPTYMELD");
    // The count is held to 1 to 4 because it picks the indexed strings and the value: 0 is
    // described as 1, and 6 as 4.
    const int count = entry.count < 1 ? 1 : entry.count > 4 ? 4 : entry.count;
    const char* counted = GetIndexedString("SID_PINOCHLE_MELDCOUNTTEXT_", count);
    const char* emphasis = GetIndexedString("SID_PINOCHLE_EMPHASISTEXT_", count);
    const int value = GetPinochleMeldValue(entry.type, count, twoHand);
    const char* format = GetIndexedString("SID_PINOCHLE_MELDFORMAT_", entry.type);
    // This relies on the enum order: types from mtMarriage on have a suit and pass four arguments,
    // earlier ones pass three. Each format string must match its type's list.
    if (entry.type >= mtMarriage)
        return FormatText(format,
                          {counted, GetIndexedString("SID_PINOCHLE_SUITTEXT_", entry.suit), value, emphasis});
    return FormatText(format, {counted, value, emphasis});
}

void PinMeldDialog::HandleEvent(kivEvent& event) {
    kivDialogBox::HandleEvent(event);
    constexpr int kMouseMove = 3;
    if (event.m_nType != kMouseMove || m_game.meldBoxMode == 0 || m_game.IsTwoHand() || !IsShown()) return;
    const PinochlePlayer* player = m_pShownPlayer;
    int tile = -1;
    // Stops at the first visible tile containing the pointer. The right and bottom edges are
    // exclusive, and without a shown player no tile is found.
    for (int k = 0; player && k < MELD_TILES && tile < 0; ++k) {
        kivView* view = m_apTiles[k];
        if (view->IsVisible() && event.m_nX >= view->GetX() && event.m_nX < view->GetX() + view->GetWidth() &&
            event.m_nY >= view->GetY() && event.m_nY < view->GetY() + view->GetHeight())
            tile = k;
    }
    if (tile < 0) {
        if (m_bExplaining) m_pHelp->SetText(m_coveredHelp.c_str());
        m_bExplaining = false;
        return;
    }
    // The help is saved only on entering the first tile. Moving straight from tile to tile would
    // otherwise save an explanation as the help to restore.
    if (!m_bExplaining) m_coveredHelp = m_pHelp->GetText();
    m_bExplaining = true;
    // Two-hand play has already returned above, so the value is always the one for the other
    // games.
    m_pHelp->SetText(DescribeMeld(*player, m_aTileEntries[tile], false).c_str());
}

void PinMeldDialog::OnButtonClicked(int32_t id) {
    using pinochle_meld_dialog::ShowControl;
    PinochlePlayer* player = m_game.meldingPlayer;
    if (!player) return;
    PinochleHooks& hooks = m_game.GetHooks();
    switch (id) {
        case kAdd: {
            const int points = m_actions.findNextMeld ? m_actions.findNextMeld(m_game.IndexOf(player)) : 0;
            // Scoring follows the callback because that is what adds the meld to the list.
            player->meldPoints = static_cast<int16_t>(m_game.ScoreMeldListForPlayer(player));
            if (points == 0)
                hooks.ShowMessageBox(GetString("SID_PINOCHLE_BADMELD"), GetString("SID_GENERIC_INVALIDPLAY"),
                                     plat::MB_OK);
            // The picks are dropped whether or not they formed a meld, so the next one starts from
            // an empty selection.
            player->ClearCardSelection();
            EnableDone(true);
            ShowMeldTiles(*player);
            break;
        }
        case kDone:
            // Mode 2 is set before the title is refreshed, since UpdateMeldTitle reads it. The
            // refresh comes after the done callback, so it picks up any change made there to the
            // player's points or didMeld.
            m_game.meldBoxMode = 2;
            player->ClearCardSelection();
            ShowControl(GetAddButton(), false);
            ShowControl(GetDoneButton(), false);
            ShowControl(GetOkButton(), true);
            // OK stays disabled until ShowReview is called with everyoneMelded true.
            if (GetOkButton()) GetOkButton()->SetEnabled(false);
            m_bExplaining = false;
            m_pHelp->SetText(GetString("SID_PINOCHLE_REVIEWMELDHELP"));
            if (m_actions.done) m_actions.done();
            UpdateMeldTitle(*player);
            break;
        case kOk:
            if (m_actions.confirmed) m_actions.confirmed();
            break;
        case kTwoHandDone: {
            // Counted before the callback runs, so the test below reflects what was picked at the
            // click.
            const int selected = player->CountSelected();
            const int points = m_actions.findNextMeld ? m_actions.findNextMeld(m_game.IndexOf(player)) : 0;
            // Zero points with nothing picked means the player declines to meld, and the turn goes
            // on. Zero points with, say, two cards picked is a bad meld: the picks are cleared and
            // the box stays open.
            if (points == 0 && selected > 0) {
                hooks.ShowMessageBox(GetString("SID_PINOCHLE_BADMELD_TWOPLAYER"),
                                     GetString("SID_GENERIC_INVALIDPLAY"), plat::MB_OK);
                player->ClearCardSelection();
                break;
            }
            if (m_actions.twoHandDone) m_actions.twoHandDone();
            break;
        }
        default:
            break;
    }
}
