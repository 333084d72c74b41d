// What a player sees at a solitaire table in the real SDL window on an X server: no figure of
// the signed-in player over the cards, the Undo button clear of the menu bar, and the pile help
// wide enough for its word. Screenshots are written to the build folder as soltable_*_xvfb.tga.
// Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/cardtutorial.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/character/plaque.h"
#include "tests/support/program/solitairewindow.h"

namespace soltable_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_SOLTABLE_XVFB_CHILD";
const char* kTitle = "Solitaire table probe";
constexpr int kRolloverHelp = 1 << 6;

// A view's rectangle on its plane, with its cel's offset.
Rect DrawnRect(kivView* view) {
    const int x = view->GetX() + view->GetCelOffsetX(), y = view->GetY() + view->GetCelOffsetY();
    return {x, y, x + view->GetWidth(), y + view->GetHeight()};
}

bool Overlap(const Rect& a, const Rect& b) {
    Rect both;
    return IntersectRects(both, a, b);
}

class SolTableXvfb : public SolitaireWindowTest {
protected:
    void Start(int type) {
        StartAtMenu(kTitle, false, WithOptions(type, kRolloverHelp));
        StartFromChooser(type);
    }
    void CloseTutorial() {
        if (CardTutorialDialog* panel = GetCardTutorialDialog(); panel && panel->IsShown()) {
            Press(panel->GetCloseButton());
            ASSERT_TRUE(Run([&] { return !panel->IsShown(); }, 20000));
        }
    }
    // The shown pieces of any seat's figure on the table's plane: its pictures, its plaque and
    // its buttons.
    std::vector<kivFeature*> ShownFigureParts() {
        std::vector<kivFeature*> shown;
        kivList& cast = m_shell->GetMainPlane()->GetCast();
        for (int i = 0; i < cast.Size(); ++i) {
            auto* feature = static_cast<kivFeature*>(cast.At(i));
            const bool figure = dynamic_cast<CharacterPart*>(feature) ||
                                dynamic_cast<CommentButton*>(feature) ||
                                dynamic_cast<RevengeButton*>(feature) || dynamic_cast<Plaque*>(feature);
            if (figure && feature->IsVisible()) shown.push_back(feature);
        }
        return shown;
    }
    // The pointer rests over the pile; true once the help names it.
    bool Hover(SolHand* pile, const char* key) {
        const int x = pile->m_nBaseX + 30, y = pile->m_nBaseY + 40;
        Xdotool({"mousemove", std::to_string(m_nLeft + x), std::to_string(m_nTop + y)});
        kivText* help = FindOpenSolitaireRoom()->GetHelpText();
        return Run([&] { return help->IsVisible() && std::string(help->GetText()) == GetString(key); }, 5000);
    }
};

// Eight Off puts its first column and foundation at the table's top left, where the human's
// figure would stand, and its buttons low; its foundations carry the longest pile name.
TEST_F(SolTableXvfb, EightOffShowsNoFigureItsUndoClearsTheMenuBarAndItsHelpFits) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(12);
    EXPECT_TRUE(ShownFigureParts().empty()) << "a figure is shown with the tutorial panel up";
    CloseTutorial();
    Screenshot("soltable_eightoff_xvfb.tga");
    EXPECT_TRUE(ShownFigureParts().empty()) << "a figure is shown over the table";

    kivButton* undo = Game().GetUndoButton();
    ASSERT_TRUE(undo && undo->IsVisible());
    kivList& bar = FindOpenSolitaireRoom()->GetMenuButtons();
    ASSERT_GT(bar.Size(), 0);
    for (int i = 0; i < bar.Size(); ++i) {
        auto* button = static_cast<kivMenuButton*>(bar.At(i));
        EXPECT_FALSE(button->IsVisible() && Overlap(DrawnRect(undo), DrawnRect(button)))
            << "the menu bar covers the Undo button at y " << undo->GetY();
    }

    SolHand* foundation = nullptr;
    for (int i = 0; i < Game().GetRegisteredPileCount() && !foundation; ++i)
        if (SolHand* pile = Game().GetRegisteredPile(i); pile && pile->GetKind() == SOL_FOUNDATION)
            foundation = pile;
    ASSERT_NE(foundation, nullptr);
    ASSERT_TRUE(Hover(foundation, "SID_SOLITAIRE_FOUNDATION"));
    kivText* help = FindOpenSolitaireRoom()->GetHelpText();
    EXPECT_LE(help->GetTextWidth(), help->GetBoxWidth()) << help->GetText();
    Screenshot("soltable_eightoff_help_xvfb.tga");
}

}  // namespace soltable_xvfb_tests
