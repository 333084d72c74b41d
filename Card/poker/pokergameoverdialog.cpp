/*
 * Builds and runs the closing ranking of a poker game. Init gets the outcome message and the seats
 * in bankroll order from the table, and the number of ranked seats then decides the picture, the
 * button's place, the separator and the row spacing. One order array drives the rows, so the name
 * and money on a row belong to the same seat. Pressing OK hides the dialog and has the table start
 * a new game if the last one is over.
 */
#include "Card/poker/pokergameoverdialog.h"

#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerroom.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivtextfit.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/shell.h"

PokerGameOverDialog::RowLayout PokerGameOverDialog::GetRowLayout(int ranked) {
    static constexpr RowLayout kRows[7] = {{12, 188, 45, 40}, {8, 228, 55, 54}, {8, 228, 45, 44},
                                           {8, 228, 43, 35},  {8, 228, 37, 30}, {8, 228, 37, 25},
                                           {8, 228, 35, 22}};
    // The clamp keeps the index inside the table. Five ranked seats give index 3, so the rows
    // start at y 43 and step by 35 down to 183, above the separator at 218.
    const int index = ranked < 2 ? 0 : ranked > 8 ? 6 : ranked - 2;
    return kRows[index];
}

void PokerGameOverDialog::OnButtonClicked(int32_t) {
    Hide();
    if (m_table.IsGameOver(nullptr, nullptr)) m_table.StartNewGame();
}

void PokerGameOverDialog::Init() {
    const char* message = "";
    m_table.IsGameOver(&message, nullptr);
    short order[8];
    // Unused places hold -1 and must come after the ranked seats, because the rows below read the
    // first nRanked places without testing for -1.
    m_table.SortSeatsByBankroll(order);
    nRanked = 0;
    for (short seat : order)
        if (seat != -1) ++nRanked;
    const int theBackground = nRanked - 2;
    if (!(0 <= theBackground && theBackground < 7))
        Assert("0<=theBackground && theBackground<7", "..\\Card\\PKRSTAND", __LINE__);
    const bool two = nRanked <= 2;
    SetPicture(two ? POKER_GAMEOVER_TWO : POKER_GAMEOVER_MANY, 0);
    Center(0, 0);
    const int okX = two ? 87 : 125;
    const int okY = two ? 132 : 226;
    const int separatorY = two ? 125 : 218;
    const int separatorWidth = two ? 251 : 328;
    pOKButton = AddButton(nullptr, -1, pictures::kOkButton, okX, okY, 3, GetString("SID_GENERIC_OK"), 31, 31,
                          31, 31, 0);
    pOKButton->SetHotKey(13);
    pMessage = dialoglook::AddTitle(*this, 0, message, 1);
    const RowLayout rows = GetRowLayout(nRanked);
    Shell* shell = GetShell();
    char money[32];
    for (int i = 0; i < nRanked && i < 8; ++i) {
        const int seat = order[i];
        const int y = rows.firstY + i * rows.step;
        apNames[i] = AddText(nullptr, -1, "", 31, 175, 20, rows.nameX, y, 1, ALIGN_LEFT | ALIGN_VCENTER, -1);
        SetTextFitted(*apNames[i], shell ? shell->GetPlayerName(seat) : "");
        PokerGame::FormatMoney(m_table.GetPlayer(seat)->GetBankroll(), money);
        apBankrolls[i] =
            AddText(nullptr, -1, money, 31, 55, 20, rows.moneyX, y, 1, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    }
    AddRect(nullptr, 0, separatorWidth, 1, 3, separatorY, 1, 35, 60, 71, 0, 0, 0);
    AddRect(nullptr, 0, separatorWidth, 1, 4, separatorY + 1, 1, 35, 60, 71, 0, 0, 0);
}

void PokerGameOverDialog::Show() {
    kivPlane::Show();
    // The button is shown apart from the plane, and its pointer is null until Init has run.
    if (pOKButton) pOKButton->Show();
}

void PokerGameOverDialog::Hide() {
    kivPlane::Hide();
    if (pOKButton) pOKButton->Hide();
}
