// The texts of a seat's name plaque and the anchors beside it.
#include "kivlib/kivfeature.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

// Places up to three texts on a seat's name plaque and gives the anchor points beside it. All
// positions are offsets from the plaque's own corner, so the texts follow wherever the plaque is
// when they are laid out.
constexpr uint32_t kPlaqueTextColor = 0x7F7F7F;  // RGB 127, 127, 127

kivFeature* SeatPlaque(int seat) {
    Shell* shell = GetShell();
    if (!shell) return nullptr;
    // The seat is checked against the largest table of any game, not the current one.
    if (seat < 0 || seat >= shell->GetMaxPlayersInAnyGame()) {
        Assert("playerIndex >= 0 && playerIndex < shell->GetMaxPlayersInAnyGame()", "shell/room", __LINE__);
        return nullptr;
    }
    Player* player = shell->GetPlayer(seat);
    // An empty seat or one without a figure has no plaque, and the anchors then report -1.
    return player && player->m_pCharacter ? player->m_pCharacter->GetPlaque() : nullptr;
}

}  // namespace

void Room::LayOutPlaqueText(kivFeature* plaque, kivText* text) {
    if (!plaque || !text) return;
    Shell* shell = GetShell();
    const bool buttons = shell && shell->HasCommentButtons();
    const bool first = GetPlaqueLayout() == 1;
    // With comment buttons the text sits higher: 13 instead of 19 in layout 1, and 7 instead of 15
    // otherwise.
    const int32_t dy = buttons ? (first ? 13 : 7) : (first ? 19 : 15);
    text->SetWidth(111);
    text->SetHeight(19);
    text->SetFont(145, -1, kPlaqueTextColor);
    text->SetPosition(plaque->GetX(), plaque->GetY() + dy);
}

void Room::LayOutPlaqueSecondText(kivFeature* plaque, kivText* text) {
    if (!plaque || !text) return;
    Shell* shell = GetShell();
    const bool buttons = shell && shell->HasCommentButtons();
    text->SetWidth(108);
    text->SetHeight(15);
    text->SetFont(77, -1, kPlaqueTextColor);
    if (buttons)
        text->SetPosition(plaque->GetX() + 3, plaque->GetY() + 21);
    else
        text->SetPosition(plaque->GetX() + 6, plaque->GetY() + 29);
}

void Room::LayOutPlaqueThirdText(kivFeature* plaque, kivText* text) {
    if (!plaque || !text) return;
    text->SetWidth(108);
    text->SetHeight(15);
    text->SetFont(77, -1, kPlaqueTextColor);
    // This text ignores the comment buttons and keeps one offset.
    text->SetPosition(plaque->GetX() + 6, plaque->GetY() + 41);
}

int Room::GetPlaqueX(int seat, bool left) {
    kivFeature* plaque = SeatPlaque(seat);
    if (!plaque) return -1;
    // For a plaque at x 200 the left anchor is 198 and the right one 292.
    return left ? plaque->GetX() - 2 : plaque->GetX() + 92;
}

int Room::GetPlaqueY(int seat) {
    kivFeature* plaque = SeatPlaque(seat);
    return plaque ? plaque->GetY() + 37 : -1;
}
