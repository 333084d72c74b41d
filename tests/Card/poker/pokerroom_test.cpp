// The poker room on the headless platform with the built archives, started from the shell: the
// seats, the four betting dialogs, the standings and game over, saving, the settings and whole
// games played through the dialogs with injected clicks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Card/poker/pokerantedialog.h"
#include "Card/poker/pokerbetdialog.h"
#include "Card/poker/pokercard.h"
#include "Card/poker/pokercardactor.h"
#include "Card/poker/pokerdeck.h"
#include "Card/poker/pokerdiscarddialog.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokergameoverdialog.h"
#include "Card/poker/pokermakeplaydialog.h"
#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerroom.h"
#include "Card/poker/pokersaveblock.h"
#include "Card/poker/pokerseatdisplay.h"
#include "Card/poker/pokersettingspage.h"
#include "Card/poker/pokerstandingsdialog.h"
#include "Card/poker/pokertabledisplay.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardpictures.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/settingsdialog.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace pokerroom_tests {

// Drives the poker room the way a player would: a signed-in human, real dialogs, injected clicks
// and keys, and frames stepped by hand. StartPoker writes the seat count and win option into the
// human's stored data before the shell opens the game, then waits for the ante dialog, from which
// the tests go on. PlayUntil alternates between answering the open dialog through AnswerOpenDialog
// and stepping a frame until a condition holds. Results are read from the table, from the room's
// hooks, where each dialog leaves its answer, and from the human's stored block. Room and Table
// dereference what they find, so they need an open poker room.
class PokerRoomTest : public dravo_test::SignedInCardGameTest {
protected:
    // Signs Sam in with the seats and win option, then starts Poker from the shell and waits for
    // the ante dialog.
    void StartPoker(int seats, int winOption = 0) {
        // A fixed seed keeps the deals and the computers' choices the same from run to run. It has
        // to be set before the game starts drawing numbers.
        m_app.GetRandom()->SetSeed(4242);
        m_human = dravo_test::SignInTestHuman(*m_shell, "Sam", "user0.log");
        m_human->GetGameSettings()->m_nPace = 0;
        // The seat count is kept per game as a single signed byte, and is written here because the
        // room takes its size from it when the shell opens the game.
        m_human->m_settings.m_anGamePlayers[POKER_GAME_NUMBER] = static_cast<int8_t>(seats);
        PokerGameData data;
        // The block is read, changed in one field and written back, so the other stored poker
        // fields keep their values. A failing ASSERT leaves this helper but not the test that
        // called it, so later lines of the test would still run.
        ASSERT_TRUE(data.Read(m_human->GetGameData(POKER_GAME_NUMBER), POKER_GAME_DATA_SIZE));
        data.nWinOption = winOption;
        ASSERT_TRUE(data.Write(m_human->GetGameData(POKER_GAME_NUMBER), POKER_GAME_DATA_SIZE));
        ASSERT_TRUE(m_shell->GoToGame(POKER_GAME_NUMBER, -1, false));
        // Nothing may be clicked before this holds: the room, its table and the ante dialog come
        // up over several frames.
        ASSERT_TRUE(RunUntil([this] { return AnteUp(); }));
    }

    static RoomPoker& Room() { return *FindPokerRoom(); }
    static PokerTable& Table() { return *FindOpenPokerTable(); }
    // A dialog that has not been created yet is a null pointer and counts as not shown, so callers
    // can ask about dialogs the room has not needed so far.
    static bool Shown(const kivPlane* dialog) { return dialog && dialog->IsShown(); }
    // The two null checks come first because Room and Table dereference their result; while the
    // shell is still opening the game this answers false instead of crashing.
    bool AnteUp() { return FindPokerRoom() && FindOpenPokerTable() && Shown(Room().GetAnteDialog()); }
    // Reads the human's block afresh on each call, so a test sees what has really been written
    // there and not the table's working state. A failed read goes unreported and returns the
    // object as the read left it.
    PokerGameData Stored() {
        PokerGameData data;
        data.Read(m_human->GetGameData(POKER_GAME_NUMBER), POKER_GAME_DATA_SIZE);
        return data;
    }
    // Each kind of dialog has its own slot. Opening a bet or make-play dialog sets its slot to 0,
    // which stands for no answer yet; the bet dialog then keeps its current amount there.
    int16_t Result(int kind) { return Room().GetHooks().anDialogResult[kind]; }
    static std::string TextOf(const kivText* text) { return text ? text->GetText() : "<none>"; }

    // Answers whichever of the room's dialogs is up by clicking its buttons: ante, check or
    // call, the bet's first chip and OK, the draw's first card and OK. False when none is up.
    bool AnswerOpenDialog() {
        // At most one dialog is answered per call, the first one found shown in this order.
        RoomPoker& room = Room();
        if (Shown(room.GetAnteDialog())) {
            ClickButton(room.GetAnteDialog()->GetAnteButton());
        } else if (Shown(room.GetMakePlayDialog())) {
            ClickButton(room.GetMakePlayDialog()->GetCallCheckButton());
        } else if (Shown(room.GetBetDialog())) {
            // The chip has to come before OK, because OK refuses an amount below the minimum. One
            // press is enough: from 0 it lifts the amount straight to the minimum, or to the whole
            // bankroll if that is smaller.
            ClickButton(room.GetBetDialog()->GetChipButton(0));
            ClickButton(room.GetBetDialog()->GetOKButton());
        } else if (Shown(room.GetDiscardDialog())) {
            // Button 4 stands for the hand's card 0, the leftmost, since the buttons count from
            // the right. One card is exchanged at each draw.
            ClickButton(room.GetDiscardDialog()->GetCardButton(4));
            ClickButton(room.GetDiscardDialog()->GetOKButton());
        } else {
            // Tells PlayUntil that there was nothing to answer, so that it steps a frame instead.
            return false;
        }
        return true;
    }
    // Plays on through the dialogs until `done`, for at most `frames` frames.
    bool PlayUntil(const std::function<bool()>& done, int frames = 200000) {
        // The condition is tested before a dialog is answered, so a wait for a certain dialog
        // returns with that dialog still open. An answered dialog uses up a pass just as a stepped
        // frame does, which makes the limit a bound on passes.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            if (!AnswerOpenDialog()) Step();
        }
        // The last pass may have brought the condition about, so it is asked once more before
        // giving up.
        return done();
    }
    bool WaitsForDiscard() { return Shown(Room().GetDiscardDialog()); }
    // A key as the window types it: its character.
    void TypeChar(char key) {
        // The key goes through the display's message queue and not straight to a dialog, so the
        // test also covers how the room hands characters on to whatever is open.
        plat::WindowMessage message;
        message.kind = plat::WindowMessage::Char;
        message.key = key;
        dravo_test::Headless().m_display.QueueMessage(message);
        dravo_test::Headless().m_display.PumpEvents(nullptr);
        Step();
    }

    // Every occupied seat's plaque shows the seat's bankroll as money.
    void ExpectBankrollsOnPlaques(const std::string& what) {
        // Counts the seats really checked; without it the loop would pass silently on a table with
        // no occupied seats.
        int checked = 0;
        for (int seat = 0; seat < 8; ++seat) {
            if (!Table().IsOccupied(seat)) continue;
            ++checked;
            Character* figure = m_shell->GetPlayerCharacter(seat);
            Plaque* plaque = figure ? figure->GetPlaque() : nullptr;
            const kivText* number = plaque ? plaque->GetNumberText() : nullptr;
            // The figure, its plaque and the number text may each be missing, and all three cases
            // end here as a null number, before the text is read below.
            ASSERT_NE(number, nullptr) << what << ", seat " << seat;
            char money[32];
            // The expected text comes from the display's own formatter, so this compares the
            // amount shown and not the money format, which other tests check with literal strings.
            PokerSeatDisplay::FormatMoney(Table().GetPlayer(seat)->GetBankroll(), money, sizeof money);
            EXPECT_STREQ(number->GetText(), money) << what << ", seat " << seat;
            EXPECT_TRUE(plaque->IsVisible() && number->IsVisible()) << what << ", seat " << seat;
        }
        EXPECT_GE(checked, 2) << what;
        // The table and the shell keep separate counts of the players. They have to agree, or a
        // seat changed in the settings has reached one and not the other.
        EXPECT_EQ(checked, m_shell->CountOccupiedPlayers()) << what;
    }
    // The settings dialog on its Players page; by clicks the seat's list and in it the first
    // character it offers, then OK, answered Yes when the restart question comes. Whether the
    // question came.
    bool ChangeSeatOnThePlayersPage(int seat) {
        Room().OpenSettingsDialog(SETTINGS_TAB_PLAYERS, false);
        SettingsDialog* dialog = GetSettingsDialog();
        // EXPECT followed by a return is used in this helper because the ASSERT macros need a
        // function that returns void.
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return false;
        // The page lists four seats at a time, so seats 4 to 7 are reached through its Next button
        // first.
        if (seat >= 4) ClickButton(dialog->GetButton(SETTINGS_PAGE_NEXT));
        kivDropListButton* list = dialog->GetDropListButton(SETTINGS_SEAT_CHARACTER + seat);
        // All the seats' lists share one character menu, which belongs to the room and is looked
        // up by the id the dialog gives.
        kivMenu* menu = Room().GetMenu(dialog->GetCharacterMenu());
        EXPECT_TRUE(list && menu) << "seat " << seat;
        if (!list || !menu) return false;
        ClickButton(list);
        EXPECT_TRUE(menu->IsShown()) << "seat " << seat;
        kivMenuItem* first = nullptr;
        // The loop ends at the first match, since first is part of its condition.
        for (int i = 0; i < menu->ItemCount() && !first; ++i) {
            const int32_t id = menu->ItemAt(i)->GetItemId();
            // The menu also holds entries that are not characters; the id range leaves those out.
            if (id >= SETTINGS_ITEM_FIRST_CHARACTER && id <= SETTINGS_ITEM_LAST_CHARACTER)
                first = menu->ItemAt(i);
        }
        EXPECT_NE(first, nullptr);
        if (!first) return false;
        // Taken before the click, so the checks below need not touch the menu item again once the
        // choice has been made.
        const int character = m_shell->GetCharacterForCommand(first->GetItemId());
        ClickButton(first);
        // The choice goes into the dialog's own copy of the seat. The shell's player is compared
        // further down, after OK has carried the copy over.
        EXPECT_EQ(dialog->GetSeatCopy(seat)->GetCharacterId(), character) << "seat " << seat;
        // Emptying the record first means that a box found afterwards came from this OK. The Yes
        // has to be queued before the click, because the question is asked while the click is
        // being handled.
        dravo_test::Headless().m_boxes.Clear();
        dravo_test::Headless().m_boxes.QueueAnswer(plat::IDYES);
        ClickButton(dialog->GetButton(SETTINGS_BUTTON_OK));
        EXPECT_EQ(GetSettingsDialog(), nullptr);
        EXPECT_EQ(m_shell->GetPlayer(seat)->GetCharacterId(), character) << "seat " << seat;
        // Has to be read before the record is emptied again on the next line.
        const bool asked = !dravo_test::Headless().m_boxes.GetShown().empty();
        dravo_test::Headless().m_boxes.Clear();
        return asked;
    }

    // Null until StartPoker has signed the human in; Stored must not be called before that.
    Player* m_human = nullptr;
};

TEST_F(PokerRoomTest, SeatsForTwoAndEightPlayers) {
    StartPoker(2);
    EXPECT_EQ(Table().CountOccupiedSeats(), 2);
    EXPECT_EQ(Room().GetSeatPlace(0).x, 300);
    EXPECT_EQ(Room().GetSeatPlace(0).y, 415);
    EXPECT_EQ(Room().GetSeatPlace(1).x, 405);
    EXPECT_EQ(Room().GetSeatPlace(1).y, 55);
    // With two players the seats are 0 and 1, yet the room also answers for the numbers 8 and -1,
    // which lie outside every seat range. These two checks hold those extra places still.
    EXPECT_EQ(Room().GetSeatPlace(8).x, 119);
    EXPECT_EQ(Room().GetSeatPlace(-1).y, 105);
    // The bankrolls of a new game stand on the plaques.
    EXPECT_EQ(Table().GetPlayer(1)->GetBankroll(), POKER_STARTING_BANKROLL);

    // The seats run clockwise from the human at the bottom: 1 to 3 up the left side, 4 and 5 along
    // the top, 6 and 7 down the right.
    const struct {
        int seat, x, y;
    } eight[] = {{0, 300, 415}, {1, 35, 415}, {2, 35, 235},  {3, 52, 55},
                 {4, 287, 55},  {5, 692, 55}, {6, 692, 235}, {7, 692, 415}};
    for (const auto& e : eight) {
        // This lookup takes the seat count as an argument and needs no table of that size; the
        // room open in this test has two seats.
        EXPECT_EQ(GetPokerSeatPlace(e.seat, 8).x, e.x) << e.seat;
        EXPECT_EQ(GetPokerSeatPlace(e.seat, 8).y, e.y) << e.seat;
    }
    // A balloon's place is given as an offset from its figure: 12 to the left for seat 4, 76 to
    // the right for seat 5, which stands near the right edge, and 88 below the top of seat 1's
    // figure.
    EXPECT_EQ(GetPokerSeatPlace(4, 8).balloonX, 287 - 12);
    EXPECT_EQ(GetPokerSeatPlace(5, 8).balloonX, 692 + 76);
    EXPECT_EQ(GetPokerSeatPlace(1, 8).balloonY, 415 + 88);
}

// At every seat count, no seat's figure, plaque, row of cards (seven at the most) or caption lies
// over another seat's, and every seat stays on the 800x600 table.
TEST(PokerSeatLayout, EverySeatCountKeepsTheSeatsApart) {
    using Box = PokerSeatDisplay::Box;
    // The right and bottom edges are exclusive, so boxes that touch count as apart: one ending at
    // x = 100 and one starting at x = 100 do not overlap.
    const auto apart = [](const Box& a, const Box& b) {
        return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
    };
    const char* const parts[] = {"figure", "plaque", "cards", "caption"};
    for (int seats = 2; seats <= 8; ++seats)
        for (int a = 0; a < seats; ++a) {
            const CardSeatPlace at = GetPokerSeatPlace(a, seats);
            for (int pa = 0; pa < PokerSeatDisplay::SEAT_PARTS; ++pa) {
                const Box box = PokerSeatDisplay::GetSeatBox(at.x, at.y, PokerSeatDisplay::SeatPart(pa));
                // The edges are exclusive here too, so a box may end exactly at 800 or 600.
                EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= 800 && box.bottom <= 600)
                    << seats << " seats: seat " << a << "'s " << parts[pa];
                // Starting at a + 1 takes each pair of seats once and leaves out a seat against
                // itself, whose own parts may overlap.
                for (int b = a + 1; b < seats; ++b) {
                    const CardSeatPlace other = GetPokerSeatPlace(b, seats);
                    for (int pb = 0; pb < PokerSeatDisplay::SEAT_PARTS; ++pb)
                        EXPECT_TRUE(apart(box, PokerSeatDisplay::GetSeatBox(other.x, other.y,
                                                                            PokerSeatDisplay::SeatPart(pb))))
                            << seats << " seats: seat " << a << "'s " << parts[pa] << " and seat " << b
                            << "'s " << parts[pb];
                }
            }
        }
    // A long hand closes up to the row's width.
    for (int cards = 1; cards <= 7; ++cards)
        EXPECT_LE(PokerSeatDisplay::kCardWidth + (cards - 1) * PokerSeatDisplay::GetCardStep(cards),
                  PokerSeatDisplay::kRowWidth)
            << cards;
    // Five cards still lie at the full step; the closing up checked above must not touch the
    // ordinary hand.
    EXPECT_EQ(PokerSeatDisplay::GetCardStep(5), PokerSeatDisplay::kCardStep);
}

TEST_F(PokerRoomTest, EightSeatsFillWithSevenDifferentCharacters) {
    StartPoker(8);
    // The four regular characters are joined by four more at a table this size.
    EXPECT_EQ(m_shell->GetNumAICharacters(), 8);
    EXPECT_EQ(Room().GetTablePlayerCount(), 8);
    EXPECT_EQ(Table().CountOccupiedSeats(), 8);
    // A set drops duplicates, so a size of seven for the seven computer seats proves that no
    // character sits twice.
    std::set<int> characters;
    for (int seat = 1; seat < 8; ++seat) {
        Player* player = m_shell->GetPlayer(seat);
        ASSERT_NE(player, nullptr) << seat;
        EXPECT_EQ(player->GetGameSettings()->m_nType, PLAYER_COMPUTER) << seat;
        EXPECT_NE(m_shell->GetPlayerCharacter(seat), nullptr) << seat;
        characters.insert(player->GetCharacterId());
    }
    EXPECT_EQ(characters.size(), 7u);
    // A hand is played through at the full table; its paid pot is gone when the ante waits.
    ASSERT_TRUE(PlayUntil([this] { return Table().nHandsPlayed >= 1 && AnteUp(); }));
    // The pot's text is hidden and also set back to $0, so the last hand's amount cannot flash up
    // when the text is next shown.
    EXPECT_FALSE(Table().GetDisplay().GetPotTextFeature()->IsVisible());
    EXPECT_STREQ(Table().GetDisplay().GetPotText(), "$0");
    for (int i = 0; i < PokerTableDisplay::kChipPictures; ++i) {
        const kivView* chip = Table().GetDisplay().GetChipPicture(i);
        // A chip slot that was never used may be null; a used one has to be hidden. Both count as
        // an empty pot.
        EXPECT_TRUE(!chip || !chip->IsVisible()) << i;
    }
    EXPECT_EQ(Table().GetChipPictureCount(), 0);
    EXPECT_TRUE(Table().GetDisplay().GetHandCountText()->IsVisible());
}

TEST_F(PokerRoomTest, DealtCardsFlyFromTheDealerToTheirSeats) {
    StartPoker(3);
    ClickButton(Room().GetAnteDialog()->GetAnteButton());
    PokerDeck& deck = Table().GetDeck();
    PokerCardActor* flying = nullptr;
    // Keeps the first card found in motion. Once flying is set the search loop no longer runs, so
    // the rest of the test follows that same card even when others take off.
    auto findFlying = [&] {
        for (int i = 0; i < PokerDeck::kCardCount && !flying; ++i)
            if (PokerCardActor* actor = deck.GetCard(i)->actor; actor && actor->GetMotion()) flying = actor;
        return flying != nullptr;
    };
    ASSERT_TRUE(RunUntil(findFlying));
    // Noted before the next frame, as the only proof of movement is a position that differs from
    // this one.
    const int startX = flying->GetX(), startY = flying->GetY();
    Step();
    // On its way: the card moves, and lands where the seat's row has its place.
    EXPECT_TRUE(flying->GetX() != startX || flying->GetY() != startY);
    ASSERT_TRUE(RunUntil([&] { return flying->GetMotion() == nullptr; }));
    // Which seat the card was dealt to is not known here, so a landing in any of the three rows
    // will do. The range reaches from a row's first place to its fifth, four steps further on.
    bool inARow = false;
    for (int seat = 0; seat < 3; ++seat) {
        PokerSeatDisplay& display = Table().GetDisplay().GetSeat(seat);
        inARow |= flying->GetY() == display.GetCardsY() && flying->GetX() >= display.GetCardsX() &&
                  flying->GetX() <= display.GetCardsX() + 4 * PokerSeatDisplay::kCardStep;
    }
    EXPECT_TRUE(inARow) << flying->GetX() << "," << flying->GetY();
    // The hand goes on to the human's first decision with every card in place.
    ASSERT_TRUE(RunUntil([this] { return Shown(Room().GetMakePlayDialog()) || AnteUp(); }));
    for (int i = 0; i < PokerDeck::kCardCount; ++i) {
        // A deck card without an actor has nothing that could still be moving.
        PokerCardActor* actor = deck.GetCard(i)->actor;
        EXPECT_TRUE(!actor || actor->GetMotion() == nullptr) << i;
    }
}

// The seat's row holds these deck cards, the first given at position 0.
void GiveCards(PokerTable& table, int seat, const std::vector<std::string>& cards) {
    // The cards already in the hand are taken off first, so the row holds exactly the given ones.
    PokerPlayer& player = *table.GetPlayer(seat);
    player.hand->RemoveAll();
    // A card is written as rank and then suit, with T for ten. The deck's code for it has the
    // suit, counted from 1, in the high four bits and the rank, counted from 0, in the low four.
    // "AS" gives (3 + 1) << 4 | 12 = 76 and "KH" gives (2 + 1) << 4 | 11 = 59. A letter outside
    // the two strings is not caught here.
    const std::string ranks = "23456789TJQKA", suits = "CDHS";
    for (const std::string& card : cards)
        player.hand->AddToEnd(
            table.GetDeck().FindCard(uint8_t((suits.find(card[1]) + 1) << 4 | ranks.find(card[0]))));
}

// Builds a hand from cards named by rank and suit instead of taken from the deck. ShowTags still
// finds their counterparts in a seat's row, so the match goes by value and not by object.
PokerHand HandOf(std::initializer_list<PokerCard> cards) {
    PokerHand hand;
    for (const PokerCard& card : cards) hand.AddCard(card);
    return hand;
}

// The position must exist in the seat's hand and its card must have an actor; neither is checked.
// The reference is good for reading where the card was laid out and which side is up.
PokerCardActor& ActorAt(PokerTable& table, int seat, int i) {
    return *static_cast<PokerCard*>(table.GetPlayer(seat)->hand->At(i))->actor;
}

TEST_F(PokerRoomTest, AWidowCrossLandsInTheMiddleWithItsSplitMarkerAndTheChipsBeside) {
    StartPoker(8);
    PokerTable& table = Table();
    PokerPlayer& widow = *table.GetWidow();
    for (int k = 0; k < PokerGame::kWidowCards; ++k) table.DealToWidow(&widow, nullptr);
    // Checks every card in the widow, since they are dealt together but need not land in the same
    // frame.
    auto landed = [&] {
        for (int k = 0; k < widow.hand->Size(); ++k)
            if (static_cast<PokerCard*>(widow.hand->At(k))->actor->GetMotion()) return false;
        return true;
    };
    ASSERT_TRUE(RunUntil(landed));
    // The widow's nSeatX and nSeatY name its seat; this turns them into the point where its cards
    // begin. Each card's dx and dy are added to that point.
    const PokerSeatDisplay::Point at = PokerSeatDisplay::GetCardsPlace(widow.nSeatX, widow.nSeatY);
    for (int k = 0; k < PokerGame::kWidowCards; ++k) {
        // The first card dealt is last in the row.
        PokerCardActor& actor = *static_cast<PokerCard*>(widow.hand->At(4 - k))->actor;
        const PokerGame::WidowPlace place = PokerGame::GetWidowPlace(k);
        EXPECT_EQ(actor.GetX(), at.x + place.dx) << k;
        EXPECT_EQ(actor.GetY(), at.y + place.dy) << k;
        // For k from 0 to 4 the priorities are 100, 101, 104, 103 and 102: the third card dealt
        // has the highest, and the last two count down from it.
        EXPECT_EQ(actor.GetPriority(), 100 + (k == 4 ? 2 : k == 2 ? 4 : k)) << k;
        EXPECT_TRUE(actor.IsVisible() && !actor.bFaceUp) << k;
    }
    // Clear of every seat's five cards at the full table.
    for (int seat = 0; seat < 8; ++seat) {
        const PokerSeatDisplay& display = table.GetDisplay().GetSeat(seat);
        for (int k = 0; k < PokerGame::kWidowCards; ++k) {
            const PokerGame::WidowPlace place = PokerGame::GetWidowPlace(k);
            const int x = at.x + place.dx, y = at.y + place.dy;
            // The seat's row ends four steps and one card width after its start. Two cards are
            // clear of each other as soon as they are apart in one direction, so either test is
            // enough.
            const bool apartX = display.GetCardsX() + 4 * PokerSeatDisplay::kCardStep + kCardWidth <= x ||
                                display.GetCardsX() >= x + kCardWidth;
            const bool apartY =
                display.GetCardsY() + kCardHeight <= y || display.GetCardsY() >= y + kCardHeight;
            EXPECT_TRUE(apartX || apartY) << "seat " << seat << " widow card " << k;
        }
    }

    // The split marker stands above the widow after card 1..4; 0 shows nothing.
    kivView& marker = *table.GetDisplay().GetWidowSplitMarker();
    EXPECT_EQ(marker.GetView(), POKER_WIDOW_SPLIT_MARKER);
    table.SetSplitPosition(0);
    EXPECT_FALSE(marker.IsVisible());
    for (int split = 1; split <= 4; ++split) {
        table.SetSplitPosition(split);
        EXPECT_TRUE(marker.IsVisible()) << split;
        // Each split position moves the marker 20 to the right: 86, 106, 126 and 146 from the
        // widow's seat.
        EXPECT_EQ(marker.GetX(), PokerGame::kWidowSeatX + 86 + 20 * (split - 1)) << split;
        EXPECT_EQ(marker.GetY(), PokerGame::kWidowSeatY - 134) << split;
    }
    table.SetSplitPosition(0);
    // Position 0 hides the marker but does not move it, so it keeps the place of split 4: 86 + 60
    // = 146 from the seat.
    EXPECT_EQ(marker.GetX(), PokerGame::kWidowSeatX + 86 + 60);

    // With the widow in the middle the chips fall to its right.
    table.SetVariation(7);
    ASSERT_EQ(table.GetGameType(), 2);
    for (int i = 0; i < 30; ++i) table.AddChipPicture(25);
    for (int i = 0; i < 30; ++i) {
        kivView& chip = *table.GetDisplay().GetChipPicture(i);
        // Thirty chips are enough to show that the pile stays inside its strip as it grows. The
        // right-hand check adds the chip's width, so the whole picture has to fit and not just its
        // left edge.
        EXPECT_GE(chip.GetX(), 395) << i;
        EXPECT_LE(chip.GetX() + chip.GetWidth(), 478) << i;
    }
    // Clearing the table has to take the marker and the widow's cards along, or they would lie on
    // the next hand's table.
    table.ClearTable(true);
    EXPECT_FALSE(marker.IsVisible());
    EXPECT_EQ(widow.hand->Size(), 0);
    EXPECT_EQ(CountInLog("Assert:"), 0);
}

TEST_F(PokerRoomTest, TagsCaptionsAndStudAndBoardRowsOfASeat) {
    StartPoker(4);
    PokerTable& table = Table();
    PokerPlayer& player = *table.GetPlayer(1);
    PokerSeatDisplay& seat = table.GetDisplay().GetSeat(1);
    GiveCards(table, 1, {"AS", "KH", "2C", "3D", "4H", "5S", "9C"});
    // The seven cards lie at the closed-up step for seven. Their priorities rise from 83 for the
    // first to 89 for the last, so each card lies over its left neighbour and still below the
    // widow's 100.
    auto expectRow = [&](int i, bool faceUp, const char* where) {
        PokerCardActor& actor = ActorAt(table, 1, i);
        EXPECT_EQ(actor.GetX(), seat.GetCardsX() + PokerSeatDisplay::GetCardStep(7) * i) << where << i;
        EXPECT_EQ(actor.GetY(), seat.GetCardsY()) << where << i;
        EXPECT_EQ(actor.GetPriority(), 90 - (7 - i)) << where << i;
        EXPECT_EQ(actor.bFaceUp, faceUp) << where << i;
    };

    // Stud: the hole cards 0, 1 and 6 down, then revealed with a hole tag each.
    seat.LayOutStudCards(player, false, false);
    for (int i = 0; i < 7; ++i) expectRow(i, i >= 2 && i <= 5, "hidden ");
    for (int t = 0; t < PokerSeatDisplay::kTags; ++t) EXPECT_FALSE(seat.GetTag(t)->IsVisible()) << t;
    // The first flag turns the hole cards up. With the second one false, each of them also gets a
    // tag.
    seat.LayOutStudCards(player, true, false);
    const int holes[3] = {0, 1, 6};
    for (int t = 0; t < 3; ++t) {
        expectRow(holes[t], true, "revealed ");
        // The hole cards use tags 4 to 6, which leaves 0 to 3 for other kinds.
        kivView& tag = *seat.GetTag(4 + t);
        EXPECT_TRUE(tag.IsVisible()) << t;
        EXPECT_EQ(tag.GetView(), POKER_HOLE_TAG);
        EXPECT_EQ(tag.GetX(), seat.GetCardsX() + PokerSeatDisplay::GetCardStep(7) * holes[t] + 2) << t;
        EXPECT_EQ(tag.GetY(), seat.GetCardsY() + 23) << t;
    }
    // The second flag suppresses the hole tags, so the same revealed layout now has to hide the
    // three shown a moment ago.
    seat.LayOutStudCards(player, true, true);
    for (int t = 4; t < 7; ++t) EXPECT_FALSE(seat.GetTag(t)->IsVisible()) << t;

    // Tags of kind 3 go under the hand's three hole cards; a fourth match has none left.
    PokerHand holeCards = HandOf(
        {PokerCard(AceRank, SpadesSuit), PokerCard(KingRank, HeartsSuit), PokerCard(NineRank, ClubsSuit)});
    // The three named cards lie at positions 0, 1 and 6, the hole cards of this row, so the tags
    // must follow the cards to their places and not simply fill the row from the left.
    seat.ShowTags(player, holeCards, 3);
    for (int t = 0; t < 3; ++t) {
        kivView& tag = *seat.GetTag(4 + t);
        PokerCardActor& card = ActorAt(table, 1, holes[t]);
        EXPECT_TRUE(tag.IsVisible()) << t;
        // The picture follows the kind: cel 2 for kind 3 here, and cel 1 for kind 2 further down.
        EXPECT_EQ(tag.GetCel(), 2) << t;
        EXPECT_EQ(tag.GetX(), card.GetX()) << t;
        EXPECT_EQ(tag.GetY(), card.GetY() + 21) << t;
    }
    for (int t = 0; t < 4; ++t) EXPECT_FALSE(seat.GetTag(t)->IsVisible()) << t;
    EXPECT_EQ(CountInLog("Assert:"), 0);
    seat.HideTags();
    // The two of clubs lies at position 2, so four cards now match while kind 3 has just the tags
    // 4 to 6. The fourth match has to be reported in the log and not write past the last tag.
    holeCards.AddCard(PokerCard(TwoRank, ClubsSuit));
    seat.ShowTags(player, holeCards, 3);
    EXPECT_EQ(CountAsserts("shTagToUse < MAX_HOLE_TAGS"), 1);
    // Kind 2 uses tags 2 and 3, 37 below the card; an unknown kind is reported.
    seat.ShowTags(player, HandOf({PokerCard(ThreeRank, DiamondsSuit)}), 2);
    EXPECT_TRUE(seat.GetTag(2)->IsVisible());
    EXPECT_FALSE(seat.GetTag(3)->IsVisible());
    EXPECT_EQ(seat.GetTag(2)->GetY(), ActorAt(table, 1, 3).GetY() + 37);
    EXPECT_EQ(seat.GetTag(2)->GetCel(), 1);
    seat.ShowTags(player, holeCards, 4);
    EXPECT_EQ(CountAsserts("0"), 1);
    seat.HideTags();
    for (int t = 0; t < PokerSeatDisplay::kTags; ++t) EXPECT_FALSE(seat.GetTag(t)->IsVisible()) << t;

    // The board: two cards at the seat, the rest in the table's middle face up.
    GiveCards(table, 1, {"AS", "KH", "2C", "3D", "4H"});
    seat.LayOutBoardCards(player, false);
    for (int i = 0; i < 5; ++i) {
        PokerCardActor& actor = ActorAt(table, 1, i);
        // The first two cards are placed from the seat, but the board cards have fixed table
        // coordinates, the same for whichever seat holds them: card 2 lies two steps from x = 165,
        // and all of them lie at y = 201.
        EXPECT_EQ(actor.GetX(), i < 2 ? seat.GetCardsX() + PokerSeatDisplay::kCardStep * i
                                      : PokerSeatDisplay::kCardStep * i + 165)
            << i;
        EXPECT_EQ(actor.GetY(), i < 2 ? seat.GetCardsY() : 201) << i;
        EXPECT_EQ(actor.bFaceUp, i >= 2) << i;
        EXPECT_EQ(actor.GetPriority(), 90 - (5 - i)) << i;
    }
    // The flag reveals the two cards at the seat; the board cards were face up without it.
    seat.LayOutBoardCards(player, true);
    EXPECT_TRUE(ActorAt(table, 1, 0).bFaceUp);

    // Only a thinking caption goes when the thinking is over.
    seat.ShowAction(3, 0);
    seat.HideThinking();
    EXPECT_TRUE(seat.GetCaption(0)->IsVisible());
    EXPECT_STREQ(seat.GetCaption(0)->GetText(), GetString("SID_POKER_CALL"));
    seat.ShowAction(99, 0);
    seat.HideThinking();
    EXPECT_FALSE(seat.GetCaption(0)->IsVisible());
    EXPECT_FALSE(seat.GetCaption(1)->IsVisible());

    // Both split markers: 20 pixels apart, beside the winner marker.
    seat.ShowSplitMarker(0);
    seat.ShowSecondSplitMarker();
    EXPECT_TRUE(seat.GetSplitMarker(1)->IsVisible());
    EXPECT_EQ(seat.GetSplitMarker(1)->GetView(), POKER_SPLIT_MARKER);
    // The distance is taken without its sign, because the second marker may stand on either side
    // of the first.
    EXPECT_EQ(std::abs(seat.GetSplitMarker(1)->GetX() - seat.GetSplitMarker(0)->GetX()), 20);
    // Hiding the second marker has to leave the first one alone.
    seat.HideSecondSplitMarker();
    EXPECT_FALSE(seat.GetSplitMarker(1)->IsVisible());
    EXPECT_TRUE(seat.GetSplitMarker(0)->IsVisible());
}

TEST_F(PokerRoomTest, TheRoomMenuShowsTheCurrentStandings) {
    StartPoker(4);
    RoomInterface* descriptor = m_shell->GetRoomInterface(POKER_GAME_NUMBER);
    ASSERT_NE(descriptor, nullptr);
    // The first number of a button's definition repeats the id it was asked for, and an id the
    // room does not have gives null.
    const int* button = descriptor->GetMenuButtonDefinition(POKER_MENU);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button[0], POKER_MENU);
    EXPECT_EQ(descriptor->GetMenuButtonDefinition(POKER_MENU + 1), nullptr);
    const MenuDefinition* menus = descriptor->GetMenuDefinitions();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus[0].m_nId, POKER_MENU);
    // Both lists end with -1: the items within a menu, and the menus themselves through an entry
    // whose id is -1. Whoever walks them relies on these end marks, so they have to stay last.
    EXPECT_EQ(menus[0].m_aItems[0], POKER_STANDINGS_COMMAND);
    EXPECT_EQ(menus[0].m_aItems[1], -1);
    EXPECT_EQ(menus[1].m_nId, -1);

    // The room has no standings dialog until the command asks for one, and has none again after
    // OK. The pointer got below must not be used after that click.
    EXPECT_EQ(Room().GetStandingsDialog(), nullptr);
    Room().DoMenuCommand(POKER_STANDINGS_COMMAND, POKER_MENU);
    PokerStandingsDialog* standings = Room().GetStandingsDialog();
    ASSERT_NE(standings, nullptr);
    EXPECT_TRUE(standings->IsShown());
    // The fourth row is filled because four players sit at the table.
    EXPECT_NE(TextOf(standings->GetRow(3)), "");
    // Its OK closes it and the game goes on.
    ClickButton(standings->GetOKButton());
    EXPECT_EQ(Room().GetStandingsDialog(), nullptr);
    EXPECT_TRUE(AnteUp());
}

TEST_F(PokerRoomTest, BetDialogChipArithmetic) {
    StartPoker(3);
    RoomPoker& room = Room();
    // Makes the dialog without playing a hand up to a bet, so the arithmetic can be tested with
    // any amounts.
    room.PrepareDialog(PokerRoomHooks::BET_DIALOG);
    BetDialog& bet = *room.GetBetDialog();
    // These marks follow the amount when it stands exactly at a limit: $500 with a minimum of 500
    // carries the first, and $505 carries none.
    const std::string minMark = std::string(" (") + GetString("SID_POKER_MIN") + ")";
    const std::string maxMark = std::string(" (") + GetString("SID_POKER_MAX") + ")";
    struct Press {
        int chip;  // -1 Clear
        bool back;
        int amount;
        std::string amountText;
        std::string bankrollText;
    };
    struct Case {
        const char* what;
        int bankroll, minimum, maximum, initial;
        std::vector<Press> presses;
    };
    // A maximum of 0 means no maximum. In the first case a press from 0 gives the minimum of 500
    // whatever the chip's worth, and the next adds its 5. In the capped case 900 plus the 500 chip
    // would be 1,400 and stops at 1,000; a further press changes nothing. Taking a chip back from
    // 510 would leave less than 500, so the whole amount returns to the bankroll.
    const Case cases[] = {
        {"first press lifts to the minimum",
         2000,
         500,
         1000,
         0,
         {{0, false, 500, "$500" + minMark, "$1,500"}, {1, false, 505, "$505", "$1,495"}}},
        {"the bankroll caps below the minimum", 300, 500, 1000, 0, {{2, false, 300, "$300", "$0"}}},
        {"the maximum caps",
         3000,
         100,
         1000,
         900,
         {{4, false, 1000, "$1,000" + maxMark, "$2,000"}, {7, false, 1000, "$1,000" + maxMark, "$2,000"}}},
        {"no maximum", 30000, 100, 0, 0, {{7, false, 25000, "$25,000", "$5,000"}}},
        {"a take-back below the minimum returns all", 2000, 500, 0, 510, {{2, true, 0, "", "$2,000"}}},
        {"nothing to take back", 2000, 500, 0, 0, {{3, true, 0, "", "$2,000"}}},
        {"Clear returns the amount", 2000, 100, 0, 700, {{-1, false, 0, "", "$2,000"}}},
        {"an initial amount above the bankroll", 50, 10, 0, 80, {}},
    };
    for (const Case& c : cases) {
        // Mode and amounts are set anew for each case, since one dialog serves them all and would
        // otherwise carry the last case's chips over.
        bet.SetBetMode();
        bet.Open(c.bankroll, c.minimum, c.maximum, c.initial);
        EXPECT_EQ(Result(PokerRoomHooks::BET_DIALOG), 0) << c.what;
        for (const Press& p : c.presses) {
            ChipButton* button =
                p.chip < 0 ? static_cast<ChipButton*>(bet.GetClearButton()) : bet.GetChipButton(p.chip);
            // A right click takes the chip's worth back, a plain click adds it.
            p.back ? button->RightClick() : button->Click();
            EXPECT_EQ(bet.GetAmount(), p.amount) << c.what;
            EXPECT_EQ(TextOf(bet.GetAmountValue()), p.amountText) << c.what;
            EXPECT_EQ(TextOf(bet.GetBankrollValue()), p.bankrollText) << c.what;
            // Chips only move between the bankroll and the amount, so the two add up to the
            // opening bankroll after each press, caps included.
            EXPECT_EQ(bet.GetAmount() + bet.GetRemaining(), c.bankroll) << c.what;
        }
    }
    // Looks at the state left by the last case, which has no presses: 80 asked for, 50 there, so
    // 50 are put in. That case has to stay last in the table.
    EXPECT_EQ(bet.GetAmount(), 50);
    EXPECT_EQ(TextOf(bet.GetBankrollValue()), "$0");
    // OK refuses an amount below the minimum and stays open.
    bet.Open(300, 500, 0, 300);
    bet.GetOKButton()->Click();
    EXPECT_TRUE(bet.IsShown());
    EXPECT_EQ(Result(PokerRoomHooks::BET_DIALOG), 0);
    // The chips repeat after a second, then ten times a second; the keys 1 to 8 add them.
    EXPECT_EQ(bet.GetChipButton(0)->GetRepeatWait(0), 60);
    EXPECT_EQ(bet.GetChipButton(0)->GetRepeatWait(1), 6);
    bet.Open(100000, 1, 0, 0);
    // The key 5 is chip button 4, worth 500. With a minimum of 1 there is no lifting or capping in
    // the way, so the amount is the chip's bare value, and the result slot follows it at once
    // without OK.
    TypeChar('5');
    EXPECT_EQ(bet.GetAmount(), 500);
    EXPECT_EQ(Result(PokerRoomHooks::BET_DIALOG), 500);
    room.HideDialogs();
}

TEST_F(PokerRoomTest, MakePlayLayoutsAndTheDisabledRaise) {
    StartPoker(3);
    RoomPoker& room = Room();
    room.PrepareDialog(PokerRoomHooks::MAKEPLAY_DIALOG);
    MakePlayDialog& play = *room.GetMakePlayDialog();
    // Nothing to call: the check layout.
    play.Open(5000, 0, false, true, -1, false, false, MakePlayDialog::kHintNone);
    EXPECT_TRUE(play.IsCheckLayout());
    EXPECT_EQ(play.GetPicture(), POKER_MAKEPLAY_DIALOG);
    EXPECT_EQ(play.GetCallCheckButton()->GetY(), 84);
    EXPECT_STREQ(play.GetCallCheckButton()->GetText(), GetString("SID_POKER_CHECK"));
    EXPECT_STREQ(play.GetRaiseOpenButton()->GetText(), GetString("SID_POKER_OPEN_ELIPSIS"));
    EXPECT_FALSE(play.GetToCallValue()->IsVisible());
    EXPECT_FALSE(play.GetHintFrame()->IsVisible());
    EXPECT_EQ(Result(PokerRoomHooks::MAKEPLAY_DIALOG), 0);
    // A call of 50 with 30 in the bankroll puts the human all in.
    play.Open(30, 50, true, false, -1, false, false, MakePlayDialog::kHintNone);
    EXPECT_FALSE(play.IsCheckLayout());
    // The call layout keeps the box's height: the amount to call above the bankroll's line.
    EXPECT_EQ(play.GetHeight(), POKER_MAKEPLAY_HEIGHT);
    EXPECT_EQ(play.GetCallCheckButton()->GetY(), 84);
    EXPECT_LT(play.GetToCallValue()->GetY(), play.GetBankrollValue()->GetY());
    // The value shown is what the human can really pay, the smaller of the 50 to call and the 30
    // left.
    EXPECT_EQ(TextOf(play.GetToCallValue()), "$30");
    EXPECT_TRUE(play.GetToCallValue()->IsVisible());
    // Too little left to raise: the raise is off and its hint moves to call.
    EXPECT_FALSE(play.GetRaiseOpenButton()->IsEnabled());
    // The call of 20 can be paid, but the 10 left over are still too little for a raise. The hint
    // asked for the raise, so its frame has to move to a button that can be pressed.
    play.Open(30, 20, true, false, -1, false, false, MakePlayDialog::kHintRaise);
    EXPECT_FALSE(play.GetRaiseOpenButton()->IsEnabled());
    EXPECT_TRUE(play.GetHintFrame()->IsVisible());
    // The frame stands 2 pixels to the left of the button it surrounds, which is how the test
    // tells which button is meant.
    EXPECT_EQ(play.GetHintFrame()->GetX(), play.GetCallCheckButton()->GetX() - 2);
    // Large amounts; a bankroll of 0 gives an empty value.
    play.Open(1000, 1234567, true, false, 0, false, false, MakePlayDialog::kHintFold);
    EXPECT_EQ(TextOf(play.GetBankrollValue()), "$1,000");
    play.Open(2000000, 1234567, true, false, -1, false, false, MakePlayDialog::kHintFold);
    EXPECT_EQ(TextOf(play.GetToCallValue()), "$1,234,567");
    EXPECT_TRUE(play.GetRaiseOpenButton()->IsEnabled());
    EXPECT_EQ(play.GetHintFrame()->GetX(), play.GetFoldButton()->GetX() - 2);
    play.Open(0, 0, false, true, -1, false, false, MakePlayDialog::kHintNone);
    EXPECT_EQ(TextOf(play.GetBankrollValue()), "");
    room.HideDialogs();
}

// The Betting box in either layout, the chip box and the Ante box, at every seat count: above the human's
// cards, under the pot panel, and clear of every seat's figure, plaque, row of cards and caption.
TEST_F(PokerRoomTest, TheBettingBoxesLeaveEveryRowCaptionAndThePotInSight) {
    using Box = PokerSeatDisplay::Box;
    const auto apart = [](const Box& a, const Box& b) {
        return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
    };
    // Right and bottom are left plus width and top plus height, the same exclusive edges that the
    // seats' boxes have, so both can go through the same comparison.
    const auto boxOf = [](const kivPlane& dialog) {
        return Box{dialog.GetLeft(), dialog.GetTop(), dialog.GetLeft() + dialog.GetWidth(),
                   dialog.GetTop() + dialog.GetHeight()};
    };
    const char* const parts[] = {"figure", "plaque", "cards", "caption"};
    for (int seats = 2; seats <= 8; ++seats) {
        // Poker is started anew for each seat count, so the room and its dialogs have to be
        // fetched again in every pass; references from the pass before are no longer good.
        StartPoker(seats);
        RoomPoker& room = Room();
        kivView& pot = *Table().GetDisplay().GetPotPicture();
        // The panel's picture is drawn at an offset from the view's position, so the offset goes
        // into all four edges to get the area really covered.
        const Box potBox = {pot.GetX() + pot.GetCelOffsetX(), pot.GetY() + pot.GetCelOffsetY(),
                            pot.GetX() + pot.GetCelOffsetX() + pot.GetWidth(),
                            pot.GetY() + pot.GetCelOffsetY() + pot.GetHeight()};
        room.PrepareDialog(PokerRoomHooks::MAKEPLAY_DIALOG);
        room.PrepareDialog(PokerRoomHooks::BET_DIALOG);
        MakePlayDialog& play = *room.GetMakePlayDialog();
        BetDialog& bet = *room.GetBetDialog();
        std::vector<std::pair<std::string, Box>> boxes;
        // The two amounts bring up the check layout and the call layout. The box's edges are
        // copied into the list each time, so opening the same dialog again does not change the
        // first entry.
        for (const int toCall : {0, 50}) {
            play.Open(5000, toCall, true, toCall == 0, -1, false, false, MakePlayDialog::kHintNone);
            ASSERT_EQ(play.GetWidth(), POKER_MAKEPLAY_WIDTH);
            boxes.push_back({"the Betting box, " + std::to_string(toCall) + " to call", boxOf(play)});
        }
        bet.Open(5000, 25, 500, 0);
        boxes.push_back({"the chip box", boxOf(bet)});
        room.PrepareDialog(PokerRoomHooks::ANTE_DIALOG);
        ASSERT_NE(room.GetAnteDialog(), nullptr);
        boxes.push_back({"the Ante box", boxOf(*room.GetAnteDialog())});
        boxes.push_back({"the pot panel", potBox});
        // Seat 0 is the human's; no box may reach below the top of that row, even where it would
        // pass beside the cards.
        const int cardsTop = Table().GetDisplay().GetSeat(0).GetCardsY();
        for (const auto& [what, box] : boxes) {
            EXPECT_LE(box.bottom, cardsTop) << seats << " seats: " << what;
            // The pot panel is in the list too, to be checked against the seats, but it cannot be
            // apart from itself.
            if (what != "the pot panel") {
                EXPECT_TRUE(apart(box, potBox)) << seats << " seats: " << what << " on the pot panel";
            }
            for (int seat = 0; seat < seats; ++seat) {
                const CardSeatPlace at = room.GetSeatPlace(seat);
                for (int part = 0; part < PokerSeatDisplay::SEAT_PARTS; ++part) {
                    const Box other =
                        PokerSeatDisplay::GetSeatBox(at.x, at.y, PokerSeatDisplay::SeatPart(part));
                    EXPECT_TRUE(apart(box, other))
                        << seats << " seats: " << what << " (" << box.left << ", " << box.top << ")-("
                        << box.right << ", " << box.bottom << ") on seat " << seat << "'s " << parts[part];
                }
            }
        }
        room.HideDialogs();
    }
}

TEST_F(PokerRoomTest, DiscardMarksUpToTheLimitByKeyAndClick) {
    StartPoker(3);
    ClickButton(Room().GetAnteDialog()->GetAnteButton());
    // Stops with the discard dialog open and unanswered, after the first betting round has been
    // played by PlayUntil.
    ASSERT_TRUE(PlayUntil([this] { return WaitsForDiscard(); }));
    DiscardDialog& discard = *Room().GetDiscardDialog();
    // Points at the room's live flags, so each check below sees the latest marks without fetching
    // them again.
    uint8_t* marks = Room().GetHooks().abDiscardMarks;
    EXPECT_EQ(discard.GetMarkedCount(), 0);
    // "1" toggles the leftmost card, the hand's card 0, whose flag is the fifth.
    TypeChar('1');
    EXPECT_EQ(marks[4], 1);
    EXPECT_TRUE(discard.GetDiscardMark(4)->IsVisible());
    EXPECT_EQ(TextOf(discard.GetCardLabel(4)), GetString("SID_POKER_DISCARD"));
    // The keys count from the left and the flags from the right: key n sets flag 5 - n, so 5 sets
    // flag 0. The card buttons use the flags' numbering.
    TypeChar('5');
    EXPECT_EQ(marks[0], 1);
    discard.GetCardButton(1)->Click();
    EXPECT_EQ(discard.GetMarkedCount(), 3);
    // At the limit a fourth card changes nothing but still tells which was pressed.
    discard.GetCardButton(2)->Click();
    EXPECT_EQ(marks[2], 0);
    EXPECT_EQ(discard.GetMarkedCount(), 3);
    EXPECT_EQ(Result(PokerRoomHooks::DISCARD_DIALOG), 3);
    // Unmarking makes room; a right press toggles at once.
    discard.GetCardButton(1)->Click();
    // The handler for the press is called by itself, with no release after it, so the mark has to
    // change on the press alone.
    kivEvent right;
    discard.GetCardButton(2)->OnRightDown(right);
    EXPECT_EQ(marks[1], 0);
    EXPECT_EQ(marks[2], 1);
    EXPECT_EQ(discard.GetMarkedCount(), 3);
    // Taken before OK, because the draw removes the card from the hand. Flag 4 is still set from
    // the first key, so this card is among the three marked.
    const PokerCard* leftmost = static_cast<const PokerCard*>(Table().GetPlayer(0)->hand->At(0));
    ClickButton(discard.GetOKButton());
    EXPECT_FALSE(discard.IsShown());
    // The leftmost card is gone from the hand after the draw.
    ASSERT_TRUE(RunUntil([&] { return Table().GetPlayer(0)->nDiscardCount == 3; }));
    for (int i = 0; i < Table().GetPlayer(0)->hand->Size(); ++i)
        EXPECT_NE(Table().GetPlayer(0)->hand->At(i), leftmost);
}

TEST_F(PokerRoomTest, SittingOutNeedsThreePlayers) {
    StartPoker(2);
    dravo_test::Headless().m_boxes.m_bAnswerForRooms = true;
    ClickButton(Room().GetAnteDialog()->GetSitOutButton());
    ASSERT_EQ(dravo_test::Headless().m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(dravo_test::Headless().m_boxes.GetShown()[0].text, GetString("SID_POKER_CANNOTSITOUT_MESSAGE"));
    // The refusal has to leave everything as it was: the ante dialog still up and no hand counted.
    EXPECT_TRUE(AnteUp());
    EXPECT_EQ(Table().nHandsPlayed, 0);
}

TEST_F(PokerRoomTest, SittingOutWithThreePlayersDealsTheHandWithoutTheHuman) {
    StartPoker(3);
    TypeChar('s');
    EXPECT_FALSE(Shown(Room().GetAnteDialog()));
    EXPECT_EQ(Result(PokerRoomHooks::ANTE_DIALOG), 2);
    // The hand is counted when it begins, so the count is already 1 here although nothing has been
    // played out.
    EXPECT_EQ(Table().nHandsPlayed, 1);
    EXPECT_EQ(Table().GetPlayer(0)->GetPlayerStatus(), PokerPlayer::NOTPLAYING);
    // The hand plays out without a dialog for the human, and the ante comes back.
    ASSERT_TRUE(RunUntil([this] { return AnteUp(); }, 100000));
    // Sitting out costs nothing, not even the ante.
    EXPECT_EQ(Table().GetPlayer(0)->GetBankroll(), POKER_STARTING_BANKROLL);
}

TEST_F(PokerRoomTest, StandingsAndGameOverRankTheSeats) {
    StartPoker(3);
    PokerTable& table = Table();
    // The amounts are out of seat order on purpose: ranked, they put seat 1 first, then seat 2,
    // then the human.
    table.GetPlayer(0)->SetBankroll(3000);
    table.GetPlayer(1)->SetBankroll(7000);
    table.GetPlayer(2)->SetBankroll(5000);
    Room().ShowStandings();
    PokerStandingsDialog* standings = Room().GetStandingsDialog();
    ASSERT_NE(standings, nullptr);
    EXPECT_NE(TextOf(standings->GetRow(0)).find("$7,000"), std::string::npos);
    EXPECT_NE(TextOf(standings->GetRow(2)).find("$3,000"), std::string::npos);
    // Three players fill rows 0 to 2, and the row after them stays empty.
    EXPECT_EQ(TextOf(standings->GetRow(3)), "");
    // The leader's row is set in a font of its own; the others share theirs.
    EXPECT_EQ(standings->GetRow(0)->GetFontNumber(), 31);
    EXPECT_EQ(standings->GetRow(1)->GetFontNumber(), 4);

    Room().ShowGameOver();
    PokerGameOverDialog* over = Room().GetGameOverDialog();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->GetPicture(), POKER_GAMEOVER_MANY);
    EXPECT_EQ(over->GetRankedCount(), 3);
    // With three players the rows start at 55 and lie 54 apart.
    const int ys[3] = {55, 109, 163};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(over->GetName(i)->GetX(), 8);
        EXPECT_EQ(over->GetBankroll(i)->GetX(), 228);
        EXPECT_EQ(over->GetName(i)->GetY(), ys[i]);
    }
    EXPECT_EQ(TextOf(over->GetBankroll(0)), "$7,000");
    EXPECT_EQ(over->GetOKButton()->GetX(), 125);
    EXPECT_EQ(over->GetOKButton()->GetY(), 226);
    // Closing it during a running game starts no new game.
    over->OnButtonClicked(-1);
    EXPECT_EQ(table.GetPlayer(1)->GetBankroll(), 7000);
    const PokerGameOverDialog::RowLayout two = PokerGameOverDialog::GetRowLayout(2);
    // Two rows start at 45 with a step of 40, which gives the 45 and 85 of the smaller frame.
    EXPECT_EQ(two.firstY, 45);
    EXPECT_EQ(two.firstY + two.step, 85);
}

TEST_F(PokerRoomTest, TwoPlayersRankOnTheSmallFrame) {
    StartPoker(2);
    PokerTable& table = Table();
    // Equal bankrolls keep the seats' order.
    Room().ShowStandings();
    PokerStandingsDialog* standings = Room().GetStandingsDialog();
    ASSERT_NE(standings, nullptr);
    EXPECT_NE(TextOf(standings->GetRow(0)).find("Sam"), std::string::npos);
    EXPECT_NE(TextOf(standings->GetRow(1)).find("$5,000"), std::string::npos);
    EXPECT_EQ(TextOf(standings->GetRow(2)), "");
    // The line names the win option in force, here option 0, which StartPoker stores unless told
    // otherwise.
    EXPECT_EQ(TextOf(standings->GetLine(0)), GetString("SID_POKER_TAKEITALL"));
    table.GetPlayer(1)->SetBankroll(6000);
    Room().ShowGameOver();
    PokerGameOverDialog* over = Room().GetGameOverDialog();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->GetPicture(), POKER_GAMEOVER_TWO);
    EXPECT_EQ(over->GetName(0)->GetX(), 12);
    EXPECT_EQ(over->GetBankroll(0)->GetX(), 188);
    EXPECT_EQ(over->GetName(0)->GetY(), 45);
    EXPECT_EQ(over->GetName(1)->GetY(), 85);
    // Seat 1 has overtaken the human, so the order by bankroll now goes against the order of the
    // seats.
    EXPECT_EQ(TextOf(over->GetBankroll(0)), "$6,000");
    EXPECT_EQ(over->GetOKButton()->GetX(), 87);
}

TEST_F(PokerRoomTest, ASavedGameResumesAtTheAnte) {
    StartPoker(4, 1);
    PokerTable& table = Table();
    // None of these values is one a new game has, so finding them after the restore proves that
    // they came from the block. The bankroll of 0 checks that a broke player is kept as such.
    table.GetPlayer(0)->SetBankroll(4100);
    table.GetPlayer(3)->SetBankroll(0);
    table.nHandsPlayed = 12;
    table.SetLimitMultiplier(2);
    table.SetDealer(2);
    uint8_t saved[POKER_SAVE_BLOCK_SIZE];
    ASSERT_EQ(Room().GetSaveStateSize(), 44);
    Room().SaveState(saved);
    // Another state on the table, then the restore.
    ClickButton(Room().GetAnteDialog()->GetAnteButton());
    ASSERT_TRUE(PlayUntil([this] { return WaitsForDiscard(); }));
    saved[2] = 2;  // the saved win option is not read back
    Room().RestoreState(saved);
    EXPECT_TRUE(AnteUp());
    EXPECT_FALSE(Table().IsHandRunning());
    EXPECT_EQ(Table().nHandsPlayed, 12);
    EXPECT_EQ(Table().GetLimitMultiplier(), 2);
    EXPECT_EQ(Table().GetDealer(), 2);
    EXPECT_EQ(Table().GetPlayer(0)->GetBankroll(), 4100);
    EXPECT_EQ(Table().GetPlayer(3)->GetBankroll(), 0);
    // The human's stored option is still the 1 from the start and not the 2 put into the block.
    EXPECT_EQ(Stored().nWinOption, 1);
    EXPECT_FALSE(Shown(Room().GetDiscardDialog()));
    // The game goes on from there.
    ClickButton(Room().GetAnteDialog()->GetAnteButton());
    // The count goes on from the restored 12.
    EXPECT_EQ(Table().nHandsPlayed, 13);
    ASSERT_TRUE(PlayUntil([this] { return AnteUp(); }));
}

TEST_F(PokerRoomTest, AWinOptionChangeRestartsOnlyAGameUnderWay) {
    StartPoker(3);
    // Picks a win option as the dialog's OK would, but asks for the restart separately. That
    // question has to come before the settings are applied, since it compares the dialog's choice
    // with the game as it stands.
    auto choose = [this](int option, bool restarts) {
        Room().OpenSettingsDialog(3, false);
        SettingsDialog* dialog = GetSettingsDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->SetRadioSelection(POKER_OPTION_WINOPTIONS, option);
        EXPECT_EQ(Room().SettingsNeedRestart(dialog, 0), restarts) << option;
        Room().ApplySettings(dialog, 0);
        Room().CloseSettingsDialog();
    };
    // Before the first hand nothing is asked.
    choose(2, false);
    EXPECT_EQ(Stored().nWinOption, 2);
    ClickButton(Room().GetAnteDialog()->GetAnteButton());
    // The click has closed the ante dialog, so this waits for the next one, a whole hand later.
    ASSERT_TRUE(PlayUntil([this] { return AnteUp(); }));
    EXPECT_EQ(Table().nHandsPlayed, 1);
    choose(1, true);
    EXPECT_EQ(Stored().nWinOption, 1);
    // A restart sets the hands back to 0 and comes out at the ante again.
    EXPECT_EQ(Table().nHandsPlayed, 0);
    EXPECT_TRUE(AnteUp());
}

TEST_F(PokerRoomTest, ClosingGettingStartedBringsTheAnte) {
    StartPoker(3);
    Room().HideDialogs();
    // The ante is hidden first, so that its return can come from nothing but the closing of this
    // dialog.
    ASSERT_TRUE(Room().ShowGettingStarted(true, false));
    Step(3);
    // A few frames go by to show that the ante keeps waiting while the other dialog is up.
    EXPECT_FALSE(AnteUp());
    CloseShellDialog(SHELL_DIALOG_GETTING_STARTED);
    Step(2);
    EXPECT_TRUE(AnteUp());
}

TEST_F(PokerRoomTest, TwentyFiveHandsAgainstFiveComputersEndInTheGameOverDialog) {
    StartPoker(6, 1);
    // The shell seats as many computers as it has characters for.
    EXPECT_EQ(Table().CountOccupiedSeats(), m_shell->CountOccupiedPlayers());
    // The limit is ten times the usual one, because a whole game is played here and not a single
    // hand.
    ASSERT_TRUE(PlayUntil([] { return Shown(FindPokerRoom()->GetGameOverDialog()); }, 2000000));
    // A game under this option may also end before the 25th hand, so the count has an upper bound
    // and no exact value.
    EXPECT_EQ(Table().nHandsPlayed <= 25, true);
    const PokerGameData data = Stored();
    EXPECT_EQ(data.nGamesPlayed, 1);
    // The stored sum is the gain over the starting bankroll of 5,000: a human who ends with 6,200
    // has 1,200 there, and a losing one a negative number.
    EXPECT_EQ(data.lTotalNetMoney, Table().GetPlayer(0)->GetBankroll() - POKER_STARTING_BANKROLL);
    // The statistics are written once, however long the dialog stays.
    Step(30);
    EXPECT_EQ(Stored().nGamesPlayed, 1);
    const std::string log = LogText();
    // On a failure the message shows 300 characters of the log from the first assert on; without
    // the check for npos the substr call would throw when there is none.
    EXPECT_EQ(CountInLog("Assert:"), 0)
        << log.substr(log.find("Assert:") == std::string::npos ? 0 : log.find("Assert:"), 300);
    // OK starts the next game.
    ClickButton(Room().GetGameOverDialog()->GetOKButton());
    EXPECT_TRUE(RunUntil([this] { return AnteUp(); }));
    EXPECT_EQ(Table().nHandsPlayed, 0);
}

TEST_F(PokerRoomTest, PlaquesShowTheBankrollsAtOnceAfterThePlayersPageChangesTheSeats) {
    StartPoker(6);
    ExpectBankrollsOnPlaques("the first opening");
    // Seat 2 is taken, so this replaces a player, and before the first hand no restart question
    // comes. The plaques are checked directly after OK, before any further frame, and then again
    // some frames later.
    EXPECT_FALSE(ChangeSeatOnThePlayersPage(2));
    ExpectBankrollsOnPlaques("a Replace before the first hand");
    Step(5);
    ExpectBankrollsOnPlaques("a Replace before the first hand, frames later");
    ASSERT_TRUE(PlayUntil([this] { return Table().nHandsPlayed >= 1 && AnteUp(); }));
    // Replacing a player during a game asks nothing either, and the hand count stays at 1: the
    // newcomer takes over the seat in the running game.
    EXPECT_FALSE(ChangeSeatOnThePlayersPage(3));
    EXPECT_EQ(Table().nHandsPlayed, 1);
    ExpectBankrollsOnPlaques("a Replace in a game under way");
    // With six players the seats are 0 to 5, so choosing a character for seat 6 adds a player. In
    // a game under way that needs a restart; the queued Yes brings the hands back to 0 and the
    // table to seven.
    EXPECT_TRUE(ChangeSeatOnThePlayersPage(6));
    EXPECT_EQ(Table().nHandsPlayed, 0);
    EXPECT_EQ(Table().CountOccupiedSeats(), 7);
    ExpectBankrollsOnPlaques("an Add in a game under way, Yes to the restart");
    // The restart just made leaves no hand played, so adding the eighth player goes through
    // without a question.
    EXPECT_FALSE(ChangeSeatOnThePlayersPage(7));
    EXPECT_EQ(Table().CountOccupiedSeats(), 8);
    ExpectBankrollsOnPlaques("an Add before the first hand");
    Step(5);
    ExpectBankrollsOnPlaques("an Add before the first hand, frames later");
}

}  // namespace pokerroom_tests
