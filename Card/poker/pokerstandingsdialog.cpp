/*
 * Fills a dialog with the hand count, the three betting limits and the seats in bankroll order,
 * all read from the table on each Init. The text rows and the OK button are created only while
 * their pointers are null, so a repeated Init updates the ones it has. The OK button closes the
 * dialog, makes the room forget it and starts a new game if the last one has ended.
 */
#include "Card/poker/pokerstandingsdialog.h"

#include <string>

#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerroom.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/shell.h"

void PokerStandingsOKButton::Click() {
    // The table is fetched before Dispose, because nothing after that call may rely on owner still
    // existing.
    PokerTable& table = owner->GetTable();
    owner->Dispose();
    // The room drops its dialog before StartNewGame prepares the ante dialog.
    table.GetRoom().ForgetStandingsDialog();
    if (table.IsGameOver(nullptr, nullptr)) table.StartNewGame();
}

void PokerStandingsDialog::Init() {
    short order[8];
    m_table.SortSeatsByBankroll(order);
    SetTitle(GetString("SID_GENERIC_CURRENTSTANDINGS"), 31, 0, 0);
    // Zero selects the take-it-all line. Option 1 gives a limit of 25 hands and other non-zero
    // options give 50. A count of 0 is printed as 1, so a fresh game reads as hand 1.
    const int option = GetPokerWinOption();
    char money[32];
    std::string lines[4];
    if (option != 0)
        lines[0] = FormatText(GetString("SID_POKER_HANDCOUNT_FORMAT"),
                              {m_table.nHandsPlayed ? m_table.nHandsPlayed : 1, option == 1 ? 25 : 50});
    else
        lines[0] = GetString("SID_POKER_TAKEITALL");
    const char* keys[3] = {"SID_POKER_MINIMUMBET_FORMAT", "SID_POKER_MAXIMUMBEFORE_FORMAT",
                           "SID_POKER_MAXIMUMAFTER_FORMAT"};
    // Paired with keys by index, so both arrays must keep the same order. Entry i lands in lines[i
    // + 1], because lines[0] holds the hand count.
    const int amounts[3] = {m_table.GetMinimumBet(), m_table.GetMaximumBeforeDraw(),
                            m_table.GetMaximumAfterDraw()};
    for (int i = 0; i < 3; ++i) {
        // Each pass overwrites the one money buffer, so the amount is formatted into its own line
        // before the next pass.
        PokerGame::FormatMoney(amounts[i], money);
        lines[i + 1] = FormatText(GetString(keys[i]), {static_cast<const char*>(money)});
    }
    for (int i = 0; i < 4; ++i) {
        if (!apLines[i])
            apLines[i] = AddText(nullptr, -1, "", 4, 200, 15, 33, 35 + 16 * i, 3, ALIGN_LEFT | ALIGN_TOP, -1);
        apLines[i]->SetText(lines[i].c_str());
    }
    if (!pOKButton) {
        pOKButton = new PokerStandingsOKButton(this);
        AddButton(pOKButton, -1, POKER_STANDINGS_BUTTON, 153, 293, 3, GetString("SID_GENERIC_OK"), 31, 69, 66,
                  -1, 13);
        pOKButton->Enable();
    }
    AddGroupBox(nullptr, -1, GetString("SID_GENERIC_PLAYERS"), 31, 200, 165, 22, 110, 3, 35, 60, 71, 127, 127,
                127, false);
    Shell* shell = GetShell();
    for (int i = 0; i < 8; ++i) {
        std::string row;
        // An order entry of -1 is a place without a seat. Its row stays empty but is still written
        // below, which clears a name left by an earlier Init.
        if (order[i] != -1) {
            PokerGame::FormatMoney(m_table.GetPlayer(order[i])->GetBankroll(), money);
            const char* name = shell ? shell->GetPlayerName(order[i]) : "";
            row = FormatText(GetString("SID_POKER_COLON_FORMAT"), {name, static_cast<const char*>(money)});
        }
        // Font 31 marks the leader, and only when there is one. It is set again on existing rows
        // because the first place may have been empty before.
        const int font = i == 0 && order[0] != -1 ? 31 : 4;
        if (!apRows[i])
            apRows[i] =
                AddText(nullptr, -1, "", font, 175, 15, 33, 125 + 18 * i, 5, ALIGN_LEFT | ALIGN_TOP, -1);
        apRows[i]->SetFont(font);
        apRows[i]->SetText(row.c_str());
    }
}

void PokerStandingsDialog::Show(const char* title) {
    // A null title keeps the one set by Init.
    if (title) SetTitle(title, 31, 0, 0);
    kivPlane::Show();
}
