// Every table as a new player meets it, opened from the main menu's wheel in the real window and
// dealt: no card lies under a seat's plaque or figure, a seat's button, the tutorial tab or the
// menu bar, going by the rectangles the table draws. Screenshots are written to the build folder
// as tablecover_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/bridge/bridgegamedata.h"
#include "Card/cardtutorial.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/oldcard.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "kivlib/kivmenu.h"
#include "kivlib/platform/rect.h"
#include "shell/card/carddisplay.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "tests/support/program/solitairewindow.h"

namespace tablecover_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_TABLECOVER_XVFB_CHILD";

struct Drawn {
    std::string what;
    Rect rect;
};

Rect DrawnRect(kivView* view) {
    const int x = view->GetX() + view->GetCelOffsetX(), y = view->GetY() + view->GetCelOffsetY();
    return {x, y, x + view->GetWidth(), y + view->GetHeight()};
}

class TableCoverXvfb : public SolitaireWindowTest {
protected:
    // The cards on the table, and what a player's eye meets over them.
    void Collect(std::vector<Drawn>& cards, std::vector<Drawn>& covers) {
        kivList& cast = m_shell->GetMainPlane()->GetCast();
        for (int i = 0; i < cast.Size(); ++i) {
            auto* view = dynamic_cast<kivView*>(cast.At(i));
            if (!view || !view->IsVisible() || view->GetWidth() == 0) continue;
            if (dynamic_cast<CardDisplay*>(view) || dynamic_cast<DravoCard*>(view))
                cards.push_back({"card", DrawnRect(view)});
            else if (dynamic_cast<Plaque*>(view) || dynamic_cast<PlaqueTag*>(view))
                covers.push_back({"plaque", DrawnRect(view)});
            else if (dynamic_cast<CharacterPart*>(view))
                covers.push_back({"figure", DrawnRect(view)});
            else if (dynamic_cast<CommentButton*>(view) || dynamic_cast<RevengeButton*>(view))
                covers.push_back({"seat button", DrawnRect(view)});
            else if (dynamic_cast<kivMenuButton*>(view))
                covers.push_back({"menu bar", DrawnRect(view)});
        }
        if (CardTutorialDialog* tab = GetCardTutorialDialog(); tab && tab->IsShown())
            covers.push_back({"tutorial tab",
                              {tab->GetLeft(), tab->GetTop(), tab->GetLeft() + tab->GetWidth(),
                               tab->GetTop() + tab->GetHeight()}});
    }

    int CountCards() {
        std::vector<Drawn> cards, covers;
        Collect(cards, covers);
        return static_cast<int>(cards.size());
    }

    void ExpectNothingOverTheCards(const char* table) {
        std::vector<Drawn> cards, covers;
        Collect(cards, covers);
        ASSERT_FALSE(cards.empty()) << table;
        for (const Drawn& card : cards)
            for (const Drawn& cover : covers) {
                Rect both;
                EXPECT_FALSE(IntersectRects(both, card.rect, cover.rect))
                    << table << ": the " << cover.what << " at (" << cover.rect.left << ", " << cover.rect.top
                    << ")-(" << cover.rect.right << ", " << cover.rect.bottom << ") over a card at ("
                    << card.rect.left << ", " << card.rect.top << ")-(" << card.rect.right << ", "
                    << card.rect.bottom << ")";
            }
    }
};

TEST_F(TableCoverXvfb, EveryTableDealtFromTheMenuShowsItsCardsUncovered) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    DRAVO_SOLITAIRE_ASSETS_CHECK();
    struct Table {
        const char* name;
        int game;
        int dealt;  // cards on the table once dealt
    };
    const Table tables[] = {
        {"hearts", HEARTS_GAME_NUMBER, 52}, {"crazyeights", CRAZY_GAME_NUMBER, 29},
        {"gofish", GOFISH_GAME_NUMBER, 20}, {"oldmaid", OLDMAID_GAME_NUMBER, 20},
        {"bridge", BRIDGE_GAME_NUMBER, 52},
    };
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    StartAtMenu("Table cover probe", true);
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        if (!Menu()) {
            m_shell->GoToRoom(SHELL_ROOM_MAIN_MENU, false);
            ASSERT_TRUE(Run([&] { return Menu() != nullptr; }));
        }
        OpenFromTheMenu(table.game);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Run([&] { return !Menu() && CountCards() >= table.dealt; }, 60000))
            << table.name << ": " << CountCards() << " cards";
        RunUntilQuiet(*m_shell, 1000);
        ExpectNothingOverTheCards(table.name);
        Screenshot((std::string("tablecover_") + table.name + "_xvfb.tga").c_str());
    }
    // The solitaires: the column games, the cell games and the two-deck games.
    for (int type : {21, 17, 42, 34, 39}) {
        SCOPED_TRACE(type);
        m_shell->GoToRoom(SHELL_ROOM_MAIN_MENU, false);
        ASSERT_TRUE(Run([&] { return Menu() != nullptr; }));
        StartFromChooser(type);
        ASSERT_FALSE(HasFatalFailure());
        ExpectNothingOverTheCards(("solitaire " + std::to_string(type)).c_str());
        Screenshot(("tablecover_solitaire" + std::to_string(type) + "_xvfb.tga").c_str());
    }
}

}  // namespace tablecover_xvfb_tests
