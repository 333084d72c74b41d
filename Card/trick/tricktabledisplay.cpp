/*
 * Keeps the shared controls of a trick table in step with the card room. InitTable reads the
 * shell's setting, AddTableButtons makes the controls hidden, and RefreshTable then shows the
 * buttons that fit the state of play. Without a main plane the control pointers stay null, which
 * is why RefreshTable tests them.
 */
#include "Card/trick/tricktabledisplay.h"

#include "Card/cardroom.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"
#include "shell/shell.h"

namespace trick_table {

// The area spans x 175 to 625 and y 125 to 445.
constexpr int kDropLeft = 175;
constexpr int kDropTop = 125;
constexpr int kDropWidth = 450;
constexpr int kDropHeight = 320;
constexpr int kDropPriority = 1000;

}  // namespace trick_table

void TrickTableDisplay::InitTable(const char* titleKey) {
    Shell* shell = GetShell();
    if (shell) shell->SetWindowTitle(GetString(titleKey));
    // Read once here: a later change of the setting is seen only after another InitTable. Without
    // a shell the flag is false.
    m_bShowAllHands = shell && shell->IsShowAllHands();
}

void TrickTableDisplay::AddTableButtons(const CardRoom& room, int32_t reviewId, int32_t endReplayId) {
    using namespace trick_table;
    kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (!plane) return;
    const CardRoomPoint review = room.GetReviewTrickButtonPosition();
    const CardRoomPoint endReplay = room.GetEndReplayButtonPosition();
    m_pReviewTrickButton = plane->AddButton(nullptr, reviewId, pictures::kLastTrickButton, review.x, review.y,
                                            1, nullptr, -1, -1, -1, -1, 0);
    m_pEndReplayButton = plane->AddButton(nullptr, endReplayId, pictures::kEndReplayButton, endReplay.x,
                                          endReplay.y, 1, nullptr, -1, -1, -1, -1, 0);
    m_pReviewTrickButton->Hide();
    m_pEndReplayButton->Hide();
    m_pDropArea = plane->AddRect(nullptr, 0, kDropWidth, kDropHeight, kDropLeft, kDropTop, kDropPriority, 0,
                                 0, 0, 0, 0, 0);
    m_pDropArea->Hide();
}

void TrickTableDisplay::RefreshTable(CardRoom& room, int dealer, int trickNumber, int32_t reviewItem) {
    // The dealer's plaque carries the tag.
    if (dealer < 0)
        room.ClearCurrentPlayerMark();
    else
        room.MarkCurrentPlayer(dealer);
    // During trick 1 there is no finished trick to look back on; from trick 2 there is. The button
    // and the menu item take the same value so that they agree.
    const bool review = trickNumber > 1 && !room.IsTutorialRunning();
    if (m_pReviewTrickButton) m_pReviewTrickButton->SetVisible(review);
    room.SetMenuItemEnabled(reviewItem, review);
    if (m_pEndReplayButton) m_pEndReplayButton->SetVisible(room.IsSaveBlocked());
}

void TrickTableDisplay::StopAnimations(CardRoom& room) {
    if (kivScript* script = room.GetScript()) {
        if (room.HasActiveScript()) script->SetScript(nullptr);
        // Dropping the child script is not enough: the room script's own timer could still move it
        // to its next state.
        script->ClearTimer();
    }
    if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
}
