// The solitaire table as the room lays it out, headless with the real variants: the signed-in
// player's figure stays off the table, every type's Undo button clears the menu bar, and the
// help text over a pile or a stock holds its whole word.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "Card/cardtutorial.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solroom.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/rect.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardpictures.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "tests/Card/solitaire/kit/solkitroom.h"

namespace soltable_tests {

using sol_kit::SolKitRoomTest;

// Enters the real solitaire room through the shell and measures what ends up on the table. The
// sweeping tests enter the room once, then for each type that has a variant write that type into
// the player's settings, re-enter, and wait for the deal before comparing rectangles. Positions
// read before the deal has placed things would mean nothing, so the waits come before the
// measurements. The remaining tests follow the player's figure, the tutorial panel's timing and
// its move after a restored game, and the help text's box.
constexpr int kEightOff = 12;
constexpr int kRolloverHelp = 1 << 6;

class SolTableTest : public SolKitRoomTest {
protected:
    // The room entered anew on the type with its options off, once the player is in a solitaire
    // room; true once the first deal has placed the buttons.
    bool EnterAgain(int type) {
        // The room picks its type from the player's saved settings, so the type is changed by
        // reading the block, editing it and writing it back before the room is entered. The other
        // types' options and the statistics stay as they were read.
        SolitaireSettings settings;
        Player* human = m_shell->GetPlayer(0);
        if (!settings.Read(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE)) return false;
        settings.m_nCurrentType = type;
        settings.m_anOptions[type] = 0;
        if (!settings.Write(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE))
            return false;
        if (!m_shell->GoToGame(SOLITAIRE_GAME_NUMBER, -1, false)) return false;
        return RunUntil([type] {
            // The lookup is repeated on each poll, as the room and its game may not exist yet
            // during the change. Comparing the type keeps a game of another type that is still
            // open from ending the wait too early.
            RoomSol* room = FindOpenSolitaireRoom();
            Solitaire_Game* game = room ? room->GetGame() : nullptr;
            return game && game->GetType() == type && game->GetNewGameButton();
        });
    }
};

TEST_F(SolTableTest, TheSignedInPlayersFigureStaysOffTheTableButShowsAtHearts) {
    ASSERT_TRUE(Enter(kEightOff, 0));
    Character* figure = m_shell->GetPlayer(0)->m_pCharacter;
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->IsHidden());
    // A figure may lack either comment button, so a missing one is passed over.
    for (bool positive : {true, false})
        if (CommentButton* button = figure->GetCommentButton(positive)) {
            EXPECT_FALSE(button->IsVisible()) << positive;
        }

    ASSERT_TRUE(m_shell->GoToGame(HEARTS_GAME_NUMBER, -1, false));
    ASSERT_TRUE(RunUntil([this] {
        Player* human = m_shell->GetPlayer(0);
        // Both halves matter: the solitaire room must be gone, and the figure, which may still be
        // null while the rooms change, must exist before it is asked whether it is hidden.
        return !FindOpenSolitaireRoom() && human->m_pCharacter && !human->m_pCharacter->IsHidden();
    }));
}

// A button's rectangle on the table, with its picture's offset.
Rect DrawnRect(kivView* view) {
    // A view's position alone is not where its picture appears; the cel offset shifts it. A view
    // at x 100 with an offset of 3 and a width of 50 covers 103 to 153.
    const int x = view->GetX() + view->GetCelOffsetX(), y = view->GetY() + view->GetCelOffsetY();
    return {x, y, x + view->GetWidth(), y + view->GetHeight()};
}

TEST_F(SolTableTest, NoTypePutsItsUndoButtonUnderTheMenuBarSlow) {
    ASSERT_TRUE(Enter(0, 0));
    for (int type = 0; type < 50; ++type) {
        // Numbers without a variant are skipped, so gaps in the range 0 to 49 do no harm.
        if (!GetSolitaireVariant(type)) continue;
        ASSERT_TRUE(EnterAgain(type)) << type;
        kivButton* undo = Game().GetUndoButton();
        // A type may have no Undo button or keep it hidden, and then there is nothing to overlap.
        if (!undo || !undo->IsVisible()) continue;
        kivList& bar = Room().GetMenuButtons();
        // With an empty bar the loop below would pass without comparing anything.
        ASSERT_GT(bar.Size(), 0);
        for (int i = 0; i < bar.Size(); ++i) {
            auto* button = static_cast<kivMenuButton*>(bar.At(i));
            Rect both;
            // The first argument receives the overlap, which is not used; the return value alone
            // decides.
            EXPECT_FALSE(button->IsVisible() && IntersectRects(both, DrawnRect(undo), DrawnRect(button)))
                << "type " << type << ": Undo at (" << undo->GetX() << ", " << undo->GetY() << ")";
        }
    }
}

// The tutorial panel's strip lies at the table's top or bottom edge clear of every dealt card,
// pile outline, button and the menu bar; the menu bar lies on no card and not on the stock.
TEST_F(SolTableTest, TheTutorialPanelLiesInACornerNoCardOrButtonReachesSlow) {
    ASSERT_TRUE(Enter(0, 0));
    for (int type = 0; type < 50; ++type) {
        if (!GetSolitaireVariant(type)) continue;
        ASSERT_TRUE(EnterAgain(type)) << type;
        // EnterAgain returns once the buttons are placed; settling lets the table come to rest
        // before cards and panel are measured.
        Settle();
        CardTutorialDialog* panel = GetCardTutorialDialog();
        ASSERT_NE(panel, nullptr);
        const Rect strip{panel->GetLeft(), panel->GetTop(), panel->GetLeft() + panel->GetWidth(),
                         panel->GetTop() + panel->GetHeight()};
        // The table is 600 high, so the strip must touch its top or bottom edge exactly.
        EXPECT_TRUE(strip.top == 0 || strip.bottom == 600) << type;
        Rect both;
        kivList& bar = Room().GetMenuButtons();
        for (int i = 0; i < bar.Size(); ++i) {
            auto* button = static_cast<kivMenuButton*>(bar.At(i));
            // Hidden menu buttons take up no room on the table, so neither the panel nor the cards
            // are tested against them.
            if (!button->IsVisible()) continue;
            EXPECT_FALSE(IntersectRects(both, strip, DrawnRect(button))) << type;
            // Nor does the menu bar lie on a card or the stock.
            for (int p = 0; p < Game().GetRegisteredPileCount(); ++p) {
                SolHand* pile = Game().GetRegisteredPile(p);
                for (int c = 0; c < pile->Size(); ++c) {
                    EXPECT_FALSE(pile->GetCard(c)->IsVisible() &&
                                 IntersectRects(both, DrawnRect(button), DrawnRect(pile->GetCard(c))))
                        << "type " << type << ": the menu bar on card " << c << " of pile " << p;
                }
            }
            if (SolStock* stock = Game().GetStock(); stock && stock->IsVisible()) {
                EXPECT_FALSE(IntersectRects(both, DrawnRect(button), DrawnRect(stock)))
                    << "type " << type << ": the menu bar on the stock at (" << DrawnRect(stock).left << ", "
                    << DrawnRect(stock).top << ")-(" << DrawnRect(stock).right << ", "
                    << DrawnRect(stock).bottom << ")";
            }
        }
        for (int i = 0; i < Game().GetRegisteredPileCount(); ++i) {
            SolHand* pile = Game().GetRegisteredPile(i);
            const int x = pile->GetHomeX(), y = pile->GetHomeY();
            // The home position is tested as well as the cards, so an empty pile keeps its place
            // clear too. The margin of 5 stands for the outline: a pile at (100, 50) is guarded
            // from (95, 45).
            EXPECT_FALSE(IntersectRects(both, strip, {x - 5, y - 5, x + kCardWidth + 5, y + kCardHeight + 5}))
                << "type " << type << ": pile " << i << " at (" << x << ", " << y << ")";
            for (int c = 0; c < pile->Size(); ++c) {
                kivView* card = pile->GetCard(c);
                EXPECT_FALSE(card && card->IsVisible() && IntersectRects(both, strip, DrawnRect(card)))
                    << "type " << type << ": card " << c << " of pile " << i;
            }
        }
        // Either button may be null, so each is checked before its rectangle is taken.
        for (kivButton* button : {Game().GetUndoButton(), Game().GetNewGameButton()})
            EXPECT_FALSE(button && button->IsVisible() && IntersectRects(both, strip, DrawnRect(button)))
                << type;
    }
}

TEST_F(SolTableTest, TheTutorialPanelWaitsOutOfSightUntilTheFirstDealIsLaid) {
    SignIn("Sam", "sam.plr")->Save();
    ASSERT_TRUE(m_shell->GoToGame(SOLITAIRE_GAME_NUMBER, -1, false));
    // Waits only until the game exists, not until it is dealt; a longer wait would miss the moment
    // when the panel must still be hidden.
    ASSERT_TRUE(RunUntil([] { return FindOpenSolitaireRoom() && FindOpenSolitaireRoom()->GetGame(); }));
    CardTutorialDialog* panel = GetCardTutorialDialog();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShown()) << "shown over the deal";
    Settle();
    EXPECT_TRUE(panel->IsShown());
}

TEST_F(SolTableTest, ARestoredGameOfAnotherTypeMovesTheTutorialPanelToThatTypesCorner) {
    const auto panelAt = [] {
        const CardTutorialDialog* panel = GetCardTutorialDialog();
        // A missing panel reads as (-1, -1), so the lambda can be called at any time without a
        // null check.
        return panel ? std::pair{panel->GetLeft(), panel->GetTop()} : std::pair{-1, -1};
    };
    ASSERT_TRUE(Enter(0, 0));
    Settle();
    const std::pair first = panelAt();
    // The block is sized by the room itself and filled while type 0 is on the table, so it holds a
    // game of type 0.
    std::vector<uint8_t> block(Room().GetSaveStateSize());
    Room().SaveState(block.data());
    // A type whose first deal puts the panel elsewhere.
    int other = -1;
    // The search ends at the first type whose panel lies elsewhere and leaves the room open on it,
    // which is the starting point the restore needs.
    for (int type = 1; type < 50 && other < 0; ++type) {
        if (!GetSolitaireVariant(type)) continue;
        ASSERT_TRUE(EnterAgain(type)) << type;
        Settle();
        if (panelAt() != first) other = type;
    }
    // Without such a type the panel would have nowhere to move from, and the final comparison
    // would prove nothing.
    ASSERT_GE(other, 0);
    // The profile is put back to type 0, the type of the saved block, before the room restores it.
    Game().GetProfile().SetSolitaireType(0);
    Room().RestoreState(block.data());
    // The game pointer is tested before Game() is used, since it may be null while the room
    // changes games. Waiting for the table to settle gives the panel time to reach its place.
    ASSERT_TRUE(RunUntil([&] { return Room().GetGame() && Game().GetType() == 0 && IsSettled(); }));
    EXPECT_EQ(panelAt(), first) << "after a game of type " << other;
}

TEST_F(SolTableTest, TheHelpTextHoldsItsWholeWordAboutItsUsualCentre) {
    ASSERT_TRUE(Enter(kEightOff, kRolloverHelp));
    kivText* help = Room().GetHelpText();
    // The usual box is 57 wide and starts 2 left of the given x, so for x = 100 the centre is 98 +
    // 28 = 126.
    const int usualCentre = 100 - 2 + 57 / 2;
    for (int kind = 0; kind <= 4; ++kind) {
        Room().ShowPileHelp(100, 200, kind);
        ASSERT_TRUE(help->IsVisible()) << kind;
        EXPECT_LE(help->GetTextWidth(), help->GetBoxWidth()) << help->GetText();
        // A short word does not shrink the box below its usual width; a long one widens it.
        EXPECT_GE(help->GetBoxWidth(), 57);
        // Halving an odd width loses half a pixel, so the centre may be off by 1.
        EXPECT_LE(std::abs(help->GetX() + help->GetBoxWidth() / 2 - usualCentre), 1) << help->GetText();
    }
    // A count has to fit the same way as a pile's name; 104 gives it three digits.
    Room().ShowCountHelp(100, 200, 104);
    EXPECT_STREQ(help->GetText(), "104 cards");
    EXPECT_LE(help->GetTextWidth(), help->GetBoxWidth());

    // At the table's edges the box stays on the table.
    Room().ShowPileHelp(0, 200, SOL_FOUNDATION);
    EXPECT_GE(help->GetX(), 0);
    // Here the usual box would span 788 to 845 on a table 800 wide, so it has to move left.
    Room().ShowPileHelp(790, 200, SOL_FOUNDATION);
    EXPECT_LE(help->GetX() + help->GetBoxWidth(), 800);
}

}  // namespace soltable_tests
