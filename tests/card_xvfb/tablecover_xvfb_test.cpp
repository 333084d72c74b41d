// Every table as a new player meets it, opened from the main menu's wheel in the real window and
// dealt, at each of its seat counts and variations: no card lies under a seat's plaque or figure,
// a seat's button, an open dialog, the tutorial tab or the menu bar, going by the rectangles the table draws;
// a restored Tarot deal as well. Screenshots are written to the build folder as tablecover_*_xvfb.tga. Skips
// where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Card/bridge/bridgegamedata.h"
#include "Card/bridge/bridgeroom.h"
#include "Card/bridge/bridgetable.h"
#include "Card/bridge/table/bridgeauctiondialog.h"
#include "Card/bridge/table/bridgecalldialog.h"
#include "Card/bridge/table/bridgedisplay.h"
#include "Card/canasta/canastagamedata.h"
#include "Card/cardtableroom.h"
#include "Card/cardtutorial.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/cribbage/cribbageboard.h"
#include "Card/cribbage/cribbagegamedata.h"
#include "Card/cribbage/cribbagepictures.h"
#include "Card/cribbage/older/cribclassicmodule.h"
#include "Card/crook/crookgamedata.h"
#include "Card/crook/crookroominterface.h"
#include "Card/euchre/euchrebidbutton.h"
#include "Card/euchre/euchregamedata.h"
#include "Card/euchre/euchrepasstakedialog.h"
#include "Card/euchre/euchrepicktrumpdialog.h"
#include "Card/gin/gingamedata.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/memorymatch/memorygamedata.h"
#include "Card/memorymatch/memoryroominterface.h"
#include "Card/oldcard.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pinochle/pinochleroominterface.h"
#include "Card/pitch/pitchgamedata.h"
#include "Card/poker/pokerbetdialog.h"
#include "Card/poker/pokercardactor.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokermakeplaydialog.h"
#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerseatdisplay.h"
#include "Card/rummy500/rummygamedata.h"
#include "Card/skat/skatgamedata.h"
#include "Card/spaceflight/spaceflightcarddisplay.h"
#include "Card/spaceflight/spaceflightdisplay.h"
#include "Card/spaceflight/spaceflightgamedata.h"
#include "Card/spaceflight/spaceflightroom.h"
#include "Card/spaceflight/spaceflighttable.h"
#include "Card/spades/spadesgamedata.h"
#include "Card/spite/spitegamedata.h"
#include "Card/tarot/tarotgamedata.h"
#include "Card/war/wargamedata.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/rect.h"
#include "shell/card/carddisplay.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/room.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/program/solitairewindow.h"

namespace tablecover_xvfb_tests {

using namespace dravo_test;

// Checks card tables by geometry rather than by pixels: a table is opened in the window, left to
// deal until enough cards are drawn, and then rectangles read from the shell's planes are tested
// for overlap. Collect is the shared source, sorting what is on the main plane and the open
// dialogs into cards and covers, and the Expect helpers compare those lists or walk the cast
// themselves. One fixture goes through a fixed list of tables and solitaires in a single run of
// the shell; the other is parameterized and takes one row of kSeatings per test. The helpers use
// ASSERT inside void functions, which leaves just the helper, so callers ask HasFatalFailure where
// going on would make no sense.
const char* kChildMarker = "DRAVO_TABLECOVER_XVFB_CHILD";

// One rectangle found on the table with a label for what it is. The label is more than message
// text: ExpectDialogsApart picks its boxes by comparing it, so the strings written in Collect and
// those compared there must stay the same.
struct Drawn {
    std::string what;
    Rect rect;
};

Rect DrawnRect(kivView* view) {
    // The cel offset moves the picture away from the view's own position, so it is added before
    // the size. With x 100, a cel offset of -10 and a width of 60 the rectangle runs from 90 to
    // 150; without the offset it would be 100 to 160, which is not where the picture is drawn.
    const int x = view->GetX() + view->GetCelOffsetX(), y = view->GetY() + view->GetCelOffsetY();
    return {x, y, x + view->GetWidth(), y + view->GetHeight()};
}

// The cards on the table, and what a player's eye meets over them.
void Collect(CardShell& shell, std::vector<Drawn>& cards, std::vector<Drawn>& covers, bool dialogs = true) {
    // Appends to both lists without clearing them, so callers pass empty ones. Views are sorted by
    // their class, and one that matches none of the classes below is left out of both lists.
    kivList& cast = shell.GetMainPlane()->GetCast();
    for (int i = 0; i < cast.Size(); ++i) {
        auto* view = dynamic_cast<kivView*>(cast.At(i));
        // A hidden view or one without width covers nothing the player sees, and counting it would
        // let a table pass as dealt too early.
        if (!view || !view->IsVisible() || view->GetWidth() == 0) continue;
        // Three unrelated tests because the tables do not share one card class; a table whose
        // cards are drawn by some other class would count as having none until it is added here.
        if (dynamic_cast<CardDisplay*>(view) || dynamic_cast<DravoCard*>(view) ||
            dynamic_cast<PokerCardActor*>(view))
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
    // The tutorial tab and every dialog open on the table: a bid or trump box among them.
    kivList& planes = shell.GetPlanes();
    // Dialogs are planes of their own and do not appear in the main plane's cast, so they need
    // this second walk. Their left and top are set beside the views' coordinates as they are, with
    // no shift between the two.
    for (int i = 0; i < planes.Size(); ++i) {
        auto* dialog = dynamic_cast<kivDialogBox*>(planes.At(i));
        if (!dialog || !dialog->IsShown() || dialog->GetWidth() == 0) continue;
        // The tutorial tab is a dialog too and is told apart by its address. That matters on the
        // next line: with dialogs false the other boxes are dropped, but the tab is still reported
        // as a cover.
        const bool tab = dialog == GetCardTutorialDialog();
        if (!tab && !dialogs) continue;
        covers.push_back({tab ? "tutorial tab" : "dialog",
                          {dialog->GetLeft(), dialog->GetTop(), dialog->GetLeft() + dialog->GetWidth(),
                           dialog->GetTop() + dialog->GetHeight()}});
    }
}

// Serves as the condition in the waits for a deal, so it is called again and again and takes fresh
// lists each time. It counts visible cards wherever they are, including ones still on their way to
// a seat.
int CountCards(CardShell& shell) {
    std::vector<Drawn> cards, covers;
    Collect(shell, cards, covers);
    return static_cast<int>(cards.size());
}

void ExpectNothingOverTheCards(CardShell& shell, const std::string& table, bool dialogs = true) {
    std::vector<Drawn> cards, covers;
    Collect(shell, cards, covers, dialogs);
    // With no cards the loops below would have nothing to compare and the check would pass without
    // testing anything, so an empty table is a failure.
    ASSERT_FALSE(cards.empty()) << table;
    for (const Drawn& card : cards)
        for (const Drawn& cover : covers) {
            // IntersectRects writes the shared area here and returns whether there is one. The
            // area itself is not needed in this check; EXPECT rather than ASSERT lets one run
            // report each overlapping pair.
            Rect both;
            EXPECT_FALSE(IntersectRects(both, card.rect, cover.rect))
                << table << ": the " << cover.what << " at (" << cover.rect.left << ", " << cover.rect.top
                << ")-(" << cover.rect.right << ", " << cover.rect.bottom << ") over a card at ("
                << card.rect.left << ", " << card.rect.top << ")-(" << card.rect.right << ", "
                << card.rect.bottom << ")";
        }
}

// No two boxes open on the table, the tutorial tab and Poker's pot panel among them, meet.
void ExpectDialogsApart(CardShell& shell, const std::string& table) {
    // The cards are gathered because Collect fills both lists at once; just the covers are used
    // from here on.
    std::vector<Drawn> cards, covers;
    Collect(shell, cards, covers);
    std::vector<Drawn> dialogs;
    // Plaques, figures, seat buttons and the menu bar are dropped, since this check is about boxes
    // against boxes.
    for (const Drawn& cover : covers)
        if (cover.what == "dialog" || cover.what == "tutorial tab") dialogs.push_back(cover);
    kivList& cast = shell.GetMainPlane()->GetCast();
    for (int i = 0; i < cast.Size(); ++i) {
        auto* view = dynamic_cast<kivView*>(cast.At(i));
        // Poker's pot panel is a view on the main plane and not a dialog, so Collect does not
        // report it. It is recognized by its view number and added to the same list.
        if (view && view->IsVisible() && view->GetView() == POKER_POT_PANEL)
            dialogs.push_back({"pot panel", DrawnRect(view)});
    }
    // Starting b after a takes each pair once and keeps a box from being compared with itself:
    // three boxes give the pairs 0-1, 0-2 and 1-2. With fewer than two boxes there is nothing to
    // compare and the check passes.
    for (size_t a = 0; a < dialogs.size(); ++a)
        for (size_t b = a + 1; b < dialogs.size(); ++b) {
            Rect both;
            EXPECT_FALSE(IntersectRects(both, dialogs[a].rect, dialogs[b].rect))
                << table << ": the " << dialogs[a].what << " at (" << dialogs[a].rect.left << ", "
                << dialogs[a].rect.top << ") and the " << dialogs[b].what << " at (" << dialogs[b].rect.left
                << ", " << dialogs[b].rect.top << ") meet at (" << both.left << ", " << both.top << ")-("
                << both.right << ", " << both.bottom << ")";
        }
}

// The figure a figure's part or a plaque belongs to; null for anything else.
const Character* OwnerOf(CardShell& shell, kivView* view) {
    // A figure's part carries a pointer to its character, but for a plaque the characters of all
    // the slots are searched for the one whose plaque it is. Slots without a character are passed
    // over. The result is borrowed from the shell and is used here just to compare owners.
    if (auto* part = dynamic_cast<CharacterPart*>(view)) return part->m_pCharacter;
    if (auto* plaque = dynamic_cast<Plaque*>(view))
        for (int slot = 0; slot < shell.GetMaxPlayersInAnyGame(); ++slot)
            if (Character* character = shell.GetPlayerCharacter(slot);
                character && character->GetPlaque() == plaque)
                return character;
    return nullptr;
}

// No seat's figure or plaque lies over another seat's.
void ExpectSeatsApart(CardShell& shell, const std::string& table) {
    struct Owned {
        const Character* owner;
        Rect rect;
    };
    // Filled with the visible parts and plaques that have an owner. Cards, buttons and other views
    // give null from OwnerOf and stay out.
    std::vector<Owned> parts;
    kivList& cast = shell.GetMainPlane()->GetCast();
    for (int i = 0; i < cast.Size(); ++i) {
        auto* view = dynamic_cast<kivView*>(cast.At(i));
        if (!view || !view->IsVisible() || view->GetWidth() == 0) continue;
        if (const Character* owner = OwnerOf(shell, view)) parts.push_back({owner, DrawnRect(view)});
    }
    for (size_t a = 0; a < parts.size(); ++a)
        for (size_t b = a + 1; b < parts.size(); ++b) {
            Rect both;
            // The parts of one figure, and its own plaque, may overlap freely, because together
            // they make up one seat. Only pairs with different owners are tested.
            if (parts[a].owner == parts[b].owner) continue;
            EXPECT_FALSE(IntersectRects(both, parts[a].rect, parts[b].rect))
                << table << ": two seats' figures or plaques meet at (" << both.left << ", " << both.top
                << ")-(" << both.right << ", " << both.bottom << ")";
        }
}

// Every Poker card dealt lies within its seat's row, and no two seats' rows meet: no hand lies
// over another.
void ExpectPokerRowsApart(CardShell& shell, int seats, const std::string& table) {
    auto* room = dynamic_cast<CardTableRoomBase*>(shell.GetCurrentRoom());
    // The seat places come from the room, so a room of another kind ends the check here rather
    // than at a null pointer below.
    ASSERT_NE(room, nullptr);
    std::vector<PokerSeatDisplay::Box> rows;
    for (int seat = 0; seat < seats; ++seat) {
        const CardSeatPlace at = room->GetSeatPlace(seat);
        // The row is worked out from the seat's place and not from the cards found, so it stands
        // as an independent measure for the cards checked further down. Each new row is compared
        // with the earlier ones alone, which covers each pair once. Rows that just touch count as
        // apart: one ending at 300 and the next starting at 300 passes.
        rows.push_back(PokerSeatDisplay::GetSeatBox(at.x, at.y, PokerSeatDisplay::CARDS));
        for (int other = 0; other < seat; ++other)
            EXPECT_TRUE(rows[other].right <= rows[seat].left || rows[seat].right <= rows[other].left ||
                        rows[other].bottom <= rows[seat].top || rows[seat].bottom <= rows[other].top)
                << table << ": the rows of seats " << other << " and " << seat << " meet";
    }
    kivList& cast = shell.GetMainPlane()->GetCast();
    for (int i = 0; i < cast.Size(); ++i) {
        auto* card = dynamic_cast<PokerCardActor*>(cast.At(i));
        if (!card || !card->IsVisible()) continue;
        const Rect drawn = DrawnRect(card);
        // Any seat's row will do, as a card is not traced back to its player. Sideways the card
        // may lie anywhere between the row's edges, but its top must equal the row's top exactly,
        // so a card raised or lowered by a single pixel is reported.
        bool inARow = false;
        for (const PokerSeatDisplay::Box& row : rows)
            inARow |= drawn.left >= row.left && drawn.right <= row.right && drawn.top == row.top;
        EXPECT_TRUE(inARow) << table << ": a card at (" << drawn.left << ", " << drawn.top
                            << ") outside every seat's row";
    }
}

// The Cribbage board, either table's, stands inside the table's frame.
void ExpectBoardInsideTheFrame(CardShell& shell, const std::string& table) {
    // The 800 by 600 table less 12 pixels on each side: 800 - 12 = 788 and 600 - 12 = 588. The
    // comparison below includes the edges, so a board ending exactly at 788 is still inside.
    const Rect inside = {12, 12, 788, 588};
    int boards = 0;
    kivList& cast = shell.GetMainPlane()->GetCast();
    for (int i = 0; i < cast.Size(); ++i) {
        auto* view = dynamic_cast<kivView*>(cast.At(i));
        if (!view || !view->IsVisible() || view->GetWidth() == 0) continue;
        const int number = view->GetView();
        // The two Cribbage tables draw their boards differently: one is known by its class, the
        // other by its view number. Either test is enough to count the view as a board.
        if (!dynamic_cast<CribbageBoardDisplay*>(view) && number != crib_classic_pictures::kBoardView)
            continue;
        ++boards;
        const Rect drawn = DrawnRect(view);
        EXPECT_TRUE(drawn.left >= inside.left && drawn.top >= inside.top && drawn.right <= inside.right &&
                    drawn.bottom <= inside.bottom)
            << table << ": the board at (" << drawn.left << ", " << drawn.top << ")-(" << drawn.right << ", "
            << drawn.bottom << ") crosses the frame";
    }
    // Guards the loop above: with no board found none of its checks would have run, and a second
    // board would mean that a view was wrongly matched or drawn twice.
    EXPECT_EQ(boards, 1) << table;
}

// The human's name, longer than most panels' name columns.
const char* kLongName = "Sam Newcomer";

// Every text on the table that shows the human's name shows it whole, or shortened with an
// ellipsis within its box: never a name cut at the box's edge. Returns how many texts name him.
int ExpectNamesWhole(CardShell& shell, const std::string& table) {
    int named = 0;
    kivList& planes = shell.GetPlanes();
    for (int p = 0; p < planes.Size(); ++p) {
        auto* plane = dynamic_cast<kivPlane*>(planes.At(p));
        // The main plane is searched in any case, the other planes just while they are shown, so a
        // name in a closed dialog is not held against the table.
        if (!plane || (plane != shell.GetMainPlane() && !plane->IsShown())) continue;
        kivList& cast = plane->GetCast();
        for (int i = 0; i < cast.Size(); ++i) {
            auto* text = dynamic_cast<kivText*>(cast.At(i));
            if (!text || !text->IsVisible() || !text->GetText()) continue;
            const std::string shown = text->GetText();
            // The search is for the first three letters rather than the whole name, so that a text
            // cut further on is still recognized as naming the human and can then fail below.
            if (shown.find("Sam") == std::string::npos) continue;
            ++named;
            const bool whole = shown.find(kLongName) != std::string::npos;
            const bool shortened = shown.find("...") != std::string::npos;
            // "Sam Newcomer" passes as whole and "Sam New..." as shortened, while "Sam Newc" is
            // neither and fails. The dots must be three separate full stops, as that is the string
            // searched for.
            EXPECT_TRUE(whole || shortened) << table << ": \"" << shown << "\" cuts the name";
            // One line measured against its box: the drawing clips at the box's edge.
            if (shown.find('\n') == std::string::npos) {
                // A name can be whole in the string and still be clipped when drawn, which the
                // string test cannot see, so the measured width is held against the box. Texts
                // with a line break are left out, as the comparison is meant for a single line.
                EXPECT_LE(text->GetTextWidth(), text->GetBoxWidth()) << table << ": \"" << shown << "\"";
            }
        }
    }
    return named;
}

// SpaceFlight's draw pile, and every figure, plaque and seat button, lie clear of both ships'
// status panels, whose texts fill them.
void ExpectStatusUncovered(CardShell& shell, const std::string& table) {
    auto* room = dynamic_cast<SpaceFlightRoom*>(shell.GetCurrentRoom());
    // Takes in both steps: the room must be a SpaceFlight room and its table must already exist,
    // since the display is reached through it on the next line.
    ASSERT_TRUE(room && room->GetTable());
    SpaceFlightDisplay& display = room->GetTable()->GetDisplay();
    ASSERT_NE(display.GetDrawPile(), nullptr);
    const Rect pile = DrawnRect(display.GetDrawPile());
    std::vector<Drawn> cards, covers;
    // Passing false leaves open dialogs out, because they may lie over the panels; the tutorial
    // tab is still among the covers. The cards are collected but not used, and the draw pile is
    // measured on its own above.
    Collect(shell, cards, covers, false);
    for (int team = 0; team < SPACE_FLIGHT_NUM_TEAMS; ++team)
        for (kivText* text : {display.GetEnginesText(team), display.GetWarpDriveText(team)}) {
            ASSERT_NE(text, nullptr);
            // The full width of the text's box is taken rather than the width of the words in it,
            // so the room reserved for a longer status must be free as well, whatever the text
            // says at the moment.
            const Rect box = {text->GetX(), text->GetY(), text->GetX() + text->GetBoxWidth(),
                              text->GetY() + text->GetHeight()};
            Rect both;
            EXPECT_FALSE(IntersectRects(both, pile, box))
                << table << ": the draw pile at (" << pile.left << ", " << pile.top << ")-(" << pile.right
                << ", " << pile.bottom << ") on team " << team << "'s status";
            for (const Drawn& cover : covers)
                EXPECT_FALSE(IntersectRects(both, cover.rect, box))
                    << table << ": the " << cover.what << " at (" << cover.rect.left << ", " << cover.rect.top
                    << ")-(" << cover.rect.right << ", " << cover.rect.bottom << ") on team " << team
                    << "'s status \"" << (text->GetText() ? text->GetText() : "") << "\"";
        }
}

// Written as a wait condition: it gives false while no Bridge table is open, and becomes true when
// the call dialog and the auction dialog are both shown, so the check sees the two together.
bool BridgeCallBoxUp() {
    BridgeTable* table = FindOpenBridgeTable();
    return table && table->GetDisplay().GetCallDialog()->IsShown() &&
           table->GetDisplay().GetAuctionDialog()->IsShown();
}

// The two members carry the names of the free functions they forward to. Inside the class the
// member names hide the free ones, so the calls must name the namespace; without it the compiler
// would look no further than the members and reject the arguments.
class TableCoverXvfb : public SolitaireWindowTest {
protected:
    int CountCards() { return tablecover_xvfb_tests::CountCards(*m_shell); }
    void ExpectNothingOverTheCards(const char* table) {
        tablecover_xvfb_tests::ExpectNothingOverTheCards(*m_shell, table);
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
    // The last number is the least count of visible cards that ends the wait for the deal, not an
    // exact total. Crazy Eights shows how one is made up: 29 is four hands of 7 and 1 card more,
    // just as the seatings below use 2 * 7 + 1 = 15 and 3 * 7 + 1 = 22.
    const Table tables[] = {
        {"hearts", HEARTS_GAME_NUMBER, 52}, {"crazyeights", CRAZY_GAME_NUMBER, 29},
        {"gofish", GOFISH_GAME_NUMBER, 20}, {"oldmaid", OLDMAID_GAME_NUMBER, 20},
        {"bridge", BRIDGE_GAME_NUMBER, 52},
    };
    // Set before the shell starts and equal to the screen size given to the child above.
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    StartAtMenu("Table cover probe", true);
    for (const Table& table : tables) {
        // Names the table in each failure raised inside the helpers, which do not otherwise know
        // which pass of the loop they are in.
        SCOPED_TRACE(table.name);
        // The first pass already stands at the menu; the later ones come from the table before and
        // must go back to it and wait until it is there.
        if (!Menu()) {
            m_shell->GoToRoom(SHELL_ROOM_MAIN_MENU, false);
            ASSERT_TRUE(Run([&] { return Menu() != nullptr; }));
        }
        OpenFromTheMenu(table.game);
        ASSERT_FALSE(HasFatalFailure());
        // Both halves are needed: the menu must be gone, and the cards must have come. Up to a
        // minute is allowed, and on failure the message gives the count that was reached.
        ASSERT_TRUE(Run([&] { return !Menu() && CountCards() >= table.dealt; }, 60000))
            << table.name << ": " << CountCards() << " cards";
        // Bridge is looked at when the human calls: the bidding box and the live auction up.
        if (table.game == BRIDGE_GAME_NUMBER) {
            ASSERT_TRUE(Run([] { return BridgeCallBoxUp(); }, 60000));
        }
        // The count is met as soon as enough cards are visible, wherever they are, so the table is
        // given time to come to rest before rectangles are compared.
        RunUntilQuiet(*m_shell, 1000);
        ExpectNothingOverTheCards(table.name);
        ExpectDialogsApart(*m_shell, table.name);
        Screenshot((std::string("tablecover_") + table.name + "_xvfb.tga").c_str());
    }
    // The solitaires: the column games, the cell games and the two-deck games.
    for (int type : {21, 17, 42, 34, 39}) {
        SCOPED_TRACE(type);
        // Unconditional here, since each pass starts from a dealt table: the last of the tables
        // above or the solitaire before.
        m_shell->GoToRoom(SHELL_ROOM_MAIN_MENU, false);
        ASSERT_TRUE(Run([&] { return Menu() != nullptr; }));
        StartFromChooser(type);
        ASSERT_FALSE(HasFatalFailure());
        ExpectNothingOverTheCards(("solitaire " + std::to_string(type)).c_str());
        Screenshot(("tablecover_solitaire" + std::to_string(type) + "_xvfb.tga").c_str());
    }
}

// One table of the collection at one seat count and variation: no card under a figure, plaque
// or button, no seat's figure or plaque over another's, and no Poker hand over another.
struct Seating {
    // Also the test's name in gtest and part of the screenshot's file name, so it must be unique
    // in kSeatings and hold just letters, digits and underscores.
    const char* name;
    int roomId;
    // Index of the game's entry in the player's seat counts, which is separate from the room that
    // is entered.
    int game;
    int players;    // seats at the table; 0 keeps the game's own count
    // Pinochle has no such dialog here and uses the value to choose from its list on the wheel: 1
    // takes the two-player game, any other value the four-player one.
    int variation;  // the variation dialog's button clicked; -1 where the game asks none
    int type;       // Pinochle's game type; 0 keeps the default
    // A lower limit for the wait, not an exact total. For Poker it is five cards a seat, so eight
    // seats give 40.
    int dealt;      // cards on the table once dealt
    bool restore;   // the deal saved and restored, then looked at again
};

// The open dialog of the class, if one is up.
template <class Dialog>
Dialog* ShownDialog(CardShell& shell) {
    // Returns the first shown dialog of the class in the order of the planes, or null. The pointer
    // is borrowed, so the callers look the dialog up again after letting the program run instead
    // of keeping an old one.
    kivList& planes = shell.GetPlanes();
    for (int i = 0; i < planes.Size(); ++i)
        if (auto* dialog = dynamic_cast<Dialog*>(planes.At(i)); dialog && dialog->IsShown()) return dialog;
    return nullptr;
}

kivDialogBox* VariationDialog(int roomId) {
    if (roomId == CROOK_ROOM_ID) return GetCrookVariationDialog();
    if (roomId == MEMORY_ROOM_ID) return GetMemoryVariationDialog();
    // A seating of another room must therefore have variation -1, Pinochle aside: with 0 or more,
    // Enter would wait for a dialog that this function does not know, and fail.
    return nullptr;
}

class TableSeatingCoverXvfb : public CardTableWindowTest, public ::testing::WithParamInterface<Seating> {
protected:
    void ClickDialogButton(kivButton* button) {
        ASSERT_NE(button, nullptr);
        kivPlane* plane = button->GetPlane();
        // The button's place is relative to its plane, so the plane's corner is added first, then
        // the cel offset, then half the size to reach the middle. With a plane at 200, a button at
        // 20, no offset and a width of 60, the click lands at 200 + 20 + 30 = 250.
        ClickAt(plane->GetLeft() + button->GetX() + button->GetCelOffsetX() + button->GetWidth() / 2,
                plane->GetTop() + button->GetY() + button->GetCelOffsetY() + button->GetHeight() / 2, 1);
    }
    // The human's Betting box, and the chip box behind its Open or Raise, each looked at when it
    // shows: clear of every card, of the pot panel and of each other.
    void ExpectPokerBettingClear(const std::string& table) {
        ASSERT_TRUE(Run([&] { return ShownDialog<MakePlayDialog>(*m_shell); }, 60000)) << table;
        RunUntilQuiet(*m_shell, 300);
        ExpectNothingOverTheCards(*m_shell, table + " betting");
        ExpectDialogsApart(*m_shell, table + " betting");
        Screenshot(("tablecover_" + table + "_betting_xvfb.tga").c_str());
        MakePlayDialog* play = ShownDialog<MakePlayDialog>(*m_shell);
        ASSERT_NE(play, nullptr);
        // When the human cannot open or raise, the chip box cannot be reached by this button. The
        // Betting box has been checked by then, so the helper ends without a failure.
        if (!play->GetRaiseOpenButton()->IsEnabled()) return;
        ClickDialogButton(play->GetRaiseOpenButton());
        ASSERT_TRUE(Run([&] { return ShownDialog<BetDialog>(*m_shell); })) << table;
        RunUntilQuiet(*m_shell, 300);
        ExpectNothingOverTheCards(*m_shell, table + " chips");
        ExpectDialogsApart(*m_shell, table + " chips");
        Screenshot(("tablecover_" + table + "_chips_xvfb.tga").c_str());
    }
    // Euchre's first-round box when the human bids, passed; then the second round's box, when
    // every seat passes and the human is asked to name trump.
    void ExpectEuchreBiddingClear(const std::string& table) {
        ASSERT_TRUE(Run([&] { return ShownDialog<PassTakeOrAloneDialog>(*m_shell); }, 60000)) << table;
        RunUntilQuiet(*m_shell, 300);
        ExpectNothingOverTheCards(*m_shell, table + " first round");
        ExpectDialogsApart(*m_shell, table + " first round");
        // Passing is what can lead to the second round. The click comes after the checks, because
        // the first box is what they look at.
        ClickDialogButton(ShownDialog<PassTakeOrAloneDialog>(*m_shell)->GetPassButton());
        if (HasFatalFailure()) return;
        // A computer may order the card up: then the hand is played and there is no second round.
        if (!Run([&] { return ShownDialog<PickTrumpDialog>(*m_shell); }, 20000)) return;
        RunUntilQuiet(*m_shell, 300);
        ExpectNothingOverTheCards(*m_shell, table + " second round");
        ExpectDialogsApart(*m_shell, table + " second round");
        Screenshot(("tablecover_" + table + "_trump_xvfb.tga").c_str());
    }
    // Entered from the wheel with the seats and the variation, past Poker's ante, dealt.
    void Enter(const Seating& at) {
        m_nScreenWidth = 800;
        m_nScreenHeight = 600;
        // The function passed in changes the human's settings as part of the entry, so that the
        // name, seat count and game type are in place when the table is opened.
        EnterFromWheel(true, 2026, at.roomId, nullptr, [&](Player& human) {
            std::snprintf(human.GetGameSettings()->m_szName, sizeof human.GetGameSettings()->m_szName, "%s",
                          kLongName);
            // Zero leaves the stored seat count untouched; a count is narrowed to the one-byte
            // entry the settings use, which the values 2 to 8 in kSeatings fit.
            if (at.players)
                human.GetGameSettings()->m_anGamePlayers[at.game] = static_cast<int8_t>(at.players);
            if (at.type) SetPinochleGameType(human.GetGameData(PINOCHLE_GAME_NUMBER), at.type);
        });
        if (HasFatalFailure()) return;
        if (at.roomId == PINOCHLE_ROOM_ID) {
            // Pinochle's place on the wheel lists four players and two.
            ChooseFromWheelList(PINOCHLE_ROOM_ID,
                                at.variation == 1 ? PINOCHLE_CMD_TWO_PLAYERS : PINOCHLE_CMD_FOUR_PLAYERS);
            if (HasFatalFailure()) return;
        } else if (at.variation >= 0) {
            // The dialog is asked for anew at each poll, since it may not exist yet, and once more
            // for the click after the short wait.
            ASSERT_TRUE(
                Run([&] { return VariationDialog(at.roomId) && VariationDialog(at.roomId)->IsShown(); }));
            RunUntilQuiet(*m_shell, 200);
            ClickDialogButton(VariationDialog(at.roomId)->GetButton(at.variation));
            if (HasFatalFailure()) return;
        }
        // Poker's ante, by its key, until the table deals.
        for (int tries = 0; at.roomId == POKER_ROOM_ID && tries < 20 && CountCards(*m_shell) < at.dealt;
             ++tries) {
            // One try lets the table settle, presses Return and waits up to two seconds for the
            // cards. The result of that wait is ignored because the loop's own condition counts
            // again; after 20 tries without a deal the assertion below reports it.
            RunUntilQuiet(*m_shell, 500);
            Xdotool({"key", "Return"});
            Run([&] { return CountCards(*m_shell) >= at.dealt; }, 2000);
        }
        ASSERT_TRUE(Run([&] { return CountCards(*m_shell) >= at.dealt; }, 60000))
            << at.name << ": " << CountCards(*m_shell) << " cards";
        RunUntilQuiet(*m_shell, 1000);
    }
};

TEST_P(TableSeatingCoverXvfb, DealtFromTheMenuItsCardsLieUncovered) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    const Seating& at = GetParam();
    Enter(at);
    // Enter can stop early at several points, and measuring a table that was not dealt would just
    // add misleading failures.
    ASSERT_FALSE(HasFatalFailure());
    ExpectNothingOverTheCards(*m_shell, at.name);
    ExpectDialogsApart(*m_shell, at.name);
    ExpectSeatsApart(*m_shell, at.name);
    // At least one text must name the human; otherwise the name check would have compared nothing
    // and passed.
    EXPECT_GT(ExpectNamesWhole(*m_shell, at.name), 0) << at.name;
    if (at.roomId == EUCHRE_ROOM_ID) {
        ExpectEuchreBiddingClear(at.name);
        if (HasFatalFailure()) return;
    }
    if (at.roomId == POKER_ROOM_ID) {
        // Comes before the betting, while the cards lie as dealt. It needs the seat count written
        // out in the seating: with 0 there would be no rows, and each card would be reported as
        // outside them.
        ExpectPokerRowsApart(*m_shell, at.players, at.name);
        ExpectPokerBettingClear(at.name);
        if (HasFatalFailure()) return;
    }
    if (at.roomId == CRIBBAGE_ROOM_ID || at.roomId == kCribbageClassicModule.nRoomId)
        ExpectBoardInsideTheFrame(*m_shell, at.name);
    if (at.roomId == SPACE_FLIGHT_ROOM_ID) ExpectStatusUncovered(*m_shell, at.name);
    Screenshot((std::string("tablecover_") + at.name + "_xvfb.tga").c_str());
    if (!at.restore) return;
    Room* room = m_shell->GetCurrentRoom();
    ASSERT_NE(room, nullptr);
    // The room states how many bytes its state takes, so the buffer must be sized before SaveState
    // writes into it. The same room then reads the bytes back, without leaving the table.
    std::vector<uint8_t> saved(static_cast<size_t>(room->GetSaveStateSize()));
    room->SaveState(saved.data());
    room->RestoreState(saved.data());
    ASSERT_TRUE(Run([&] { return CountCards(*m_shell) >= at.dealt; }, 60000));
    RunUntilQuiet(*m_shell, 1000);
    // After the restore just the cover check is repeated. The changed name marks its failures, and
    // the screenshot gets its own file so that the first one is kept.
    ExpectNothingOverTheCards(*m_shell, std::string(at.name) + " restored");
    Screenshot((std::string("tablecover_") + at.name + "_restored_xvfb.tga").c_str());
}

// clang-format off
const Seating kSeatings[] = {
    {"spades",        SPADES_ROOM_ID,        SPADES_GAME_NUMBER,       0, -1, 0,              52, false},
    {"pitch",         PITCH_ROOM_ID,         PITCH_GAME_NUMBER,        0, -1, 0,              24, false},
    {"euchre",        EUCHRE_ROOM_ID,        EUCHRE_GAME_NUMBER,       0, -1, 0,              21, false},
    {"tarot",         TAROT_ROOM_ID,         TAROT_GAME_NUMBER,        0, -1, 0,              72, true},
    {"skat",          SKAT_ROOM_ID,          SKAT_GAME_NUMBER,         0, -1, 0,              30, false},
    {"pinochle",      PINOCHLE_ROOM_ID,      PINOCHLE_GAME_NUMBER,     0, 0,  0,              48, false},
    {"pinochle_double", PINOCHLE_ROOM_ID,    PINOCHLE_GAME_NUMBER,     0, 0,  PGT_DOUBLEPACK, 80, false},
    {"pinochle_two",  PINOCHLE_ROOM_ID,      PINOCHLE_GAME_NUMBER,     0, 1,  0,              24, false},
    {"canasta",       CANASTA_ROOM_ID,       CANASTA_GAME_NUMBER,      0, -1, 0,              44, false},
    {"rummy500",      RUMMY_ROOM_ID,         RUMMY_GAME_NUMBER,        0, -1, 0,              26, false},
    {"gin",           GIN_ROOM_ID,           GIN_GAME_NUMBER,          0, -1, 0,              20, false},
    {"cribbage",      CRIBBAGE_ROOM_ID,      CRIBBAGE_GAME_NUMBER,     0, -1, 0,              12, false},
    {"cribclassic",   kCribbageClassicModule.nRoomId, kCribbageClassicModule.nGame, 0, -1, 0,   12, false},
    {"spite",         SPITE_ROOM_ID,         SPITE_GAME_NUMBER,        0, -1, 0,              12, false},
    {"war",           WAR_ROOM_ID,           WAR_GAME_NUMBER,          0, -1, 0,              2,  false},
    {"memorymatch",   MEMORY_ROOM_ID,        MEMORY_GAME_NUMBER,       0, 0,  0,              8,  false},
    {"crook2",        CROOK_ROOM_ID,         CROOK_GAME_NUMBER,        2, 0,  0,              8,  false},
    {"crook3",        CROOK_ROOM_ID,         CROOK_GAME_NUMBER,        3, 0,  0,              12, false},
    {"crook4",        CROOK_ROOM_ID,         CROOK_GAME_NUMBER,        4, 0,  0,              16, false},
    {"spaceflight2",  SPACE_FLIGHT_ROOM_ID,  SPACE_FLIGHT_GAME_NUMBER, 2, -1, 0,              12, false},
    {"spaceflight3",  SPACE_FLIGHT_ROOM_ID,  SPACE_FLIGHT_GAME_NUMBER, 3, -1, 0,              18, false},
    {"spaceflight4",  SPACE_FLIGHT_ROOM_ID,  SPACE_FLIGHT_GAME_NUMBER, 4, -1, 0,              24, false},
    {"crazyeights2",  CRAZY_ROOM_ID,         CRAZY_GAME_NUMBER,        2, -1, 0,              15, false},
    {"crazyeights3",  CRAZY_ROOM_ID,         CRAZY_GAME_NUMBER,        3, -1, 0,              22, false},
    {"poker2",        POKER_ROOM_ID,         POKER_GAME_NUMBER,        2, -1, 0,              10, false},
    {"poker3",        POKER_ROOM_ID,         POKER_GAME_NUMBER,        3, -1, 0,              15, false},
    {"poker4",        POKER_ROOM_ID,         POKER_GAME_NUMBER,        4, -1, 0,              20, false},
    {"poker5",        POKER_ROOM_ID,         POKER_GAME_NUMBER,        5, -1, 0,              25, false},
    {"poker6",        POKER_ROOM_ID,         POKER_GAME_NUMBER,        6, -1, 0,              30, false},
    {"poker7",        POKER_ROOM_ID,         POKER_GAME_NUMBER,        7, -1, 0,              35, false},
    {"poker8",        POKER_ROOM_ID,         POKER_GAME_NUMBER,        8, -1, 0,              40, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Tables, TableSeatingCoverXvfb, ::testing::ValuesIn(kSeatings),
                         [](const ::testing::TestParamInfo<Seating>& param) {
                             // Replaces gtest's default numbering, so a single table can be picked
                             // by name with a test filter and a failure shows which one it was.
                             return std::string(param.param.name);
                         });

}  // namespace tablecover_xvfb_tests
