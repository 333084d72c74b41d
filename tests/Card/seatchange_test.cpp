// A computer seat changed the way a player changes it, by a click on its figure and a character
// from the seat's menu, while a game is under way: the table goes on with the same cards, bids
// and scores, no step of its flow runs again and no box of the old moment stays open.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Card/demoroom.h"
#include "Card/euchre/euchrebidbutton.h"
#include "Card/euchre/euchregame.h"
#include "Card/euchre/euchrepasstakedialog.h"
#include "Card/euchre/euchrepicktrumpdialog.h"
#include "Card/euchre/euchreroom.h"
#include "Card/pinochle/pinochlegame.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pinochle/pinochleplayer.h"
#include "Card/pinochle/pinochleroom.h"
#include "Card/pinochle/pinochletable.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roommenus.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace seatchange_tests {

using Bytes = std::vector<uint8_t>;

class SeatChangeTest : public dravo_test::SignedInCardGameTest {
protected:
    // Sam at seat 0, speech off, at the game's table.
    void Enter(int game) {
        Player* human = SignIn("Sam", "sam.plr");
        human->GetGameSettings()->m_bSpeech = 0;
        ASSERT_TRUE(human->Save());
        ASSERT_TRUE(m_shell->GoToGame(game, -1, false));
        ASSERT_TRUE(
            RunUntil([&] { return m_shell->GetCurrentRoomNum() == game && m_shell->GetCurrentRoom(); }));
    }
    Room* Table() { return m_shell->GetCurrentRoom(); }
    // The demonstration's way: every seat plays as a computer, and the demonstration does not
    // move on to another game.
    void PlayHumanAsComputer() {
        m_shell->SetDemoRunning(true);
        GetDemoState().nextStepTime = 1 << 30;
    }
    Bytes Saved() {
        Bytes block(static_cast<size_t>(Table()->GetSaveStateSize()));
        Table()->SaveState(block.data());
        return block;
    }
    // A point of the seat's figure where a press lands on it, in window coordinates.
    bool FigurePoint(int seat, int& x, int& y) {
        Character* figure = m_shell->GetPlayerCharacter(seat);
        CharacterPart* part = figure ? figure->GetPortraitPart() : nullptr;
        if (!part || !part->GetPlane()) return false;
        const Rect& r = part->GetRect();
        const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        for (int ring = 0; ring < 40; ++ring)
            for (int dy = -ring; dy <= ring; ++dy)
                for (int dx = -ring; dx <= ring; ++dx) {
                    if (std::abs(dx) != ring && std::abs(dy) != ring) continue;
                    kivEvent probe;
                    probe.m_nType = EVENT_MOUSE_DOWN;
                    probe.m_nX = cx + dx * 3;
                    probe.m_nY = cy + dy * 3;
                    if (!figure->IsHit(&probe)) continue;
                    x = probe.m_nX + part->GetPlane()->GetLeft();
                    y = probe.m_nY + part->GetPlane()->GetTop();
                    return true;
                }
        return false;
    }
    // The seat's menu open now; null when none is.
    kivMenu* OpenSeatMenu() {
        for (int32_t id = MENU_SEAT_FULL; id <= MENU_SEAT_AT_MINIMUM_NO_HUMANS; ++id)
            if (kivMenu* menu = Table()->GetMenu(id); menu && menu->IsShown()) return menu;
        return nullptr;
    }
    // A click on the seat's figure, then on the first character its menu offers that sits in no
    // seat; the character chosen, -1 when the change could not be made.
    int ChangeSeat(int seat) {
        int x = 0, y = 0;
        EXPECT_TRUE(FigurePoint(seat, x, y)) << "seat " << seat;
        if (HasFailure()) return -1;
        Click(x, y);
        kivMenu* menu = OpenSeatMenu();
        EXPECT_TRUE(menu && Table()->IsSeatMenuOpen()) << "seat " << seat;
        if (!menu) return -1;
        for (int i = 0; i < menu->ItemCount(); ++i) {
            kivMenuItem* item = menu->ItemAt(i);
            const int32_t command = item->GetItemId();
            if (command < CMD_FIRST_CHARACTER || command > CMD_LAST_CHARACTER) continue;
            const int character = m_shell->GetCharacterForCommand(command);
            if (m_shell->IsAICharacterInUse(character)) continue;
            ClickButton(item);
            EXPECT_FALSE(Table()->IsSeatMenuOpen());
            EXPECT_EQ(m_shell->GetPlayer(seat)->GetCharacterId(), character) << "seat " << seat;
            return character;
        }
        ADD_FAILURE() << "no free character offered";
        return -1;
    }
};

// Euchre: the human's bid box is open; a change of West's character leaves the deal, the up card,
// the box and the flow's step as they were, the new figure's plaque shows West's bid text, and
// the hand plays on from the human's pass.
TEST_F(SeatChangeTest, EuchreAChangeWhileTheHumanBidsKeepsTheHandTheUpCardAndTheBox) {
    ASSERT_NO_FATAL_FAILURE(Enter(EUCHRE_GAME_NUMBER));
    auto game = [] { return FindOpenEuchreGame(); };
    auto room = [&] { return static_cast<RoomEuchre*>(Table()); };
    auto bidding = [&] {
        return game() && room()->GetPassTakeDialog() && room()->GetPassTakeDialog()->IsShown();
    };
    ASSERT_TRUE(RunUntil(bidding, 40000));
    Step(30);
    ASSERT_TRUE(bidding());
    const Bytes before = Saved();
    const int state = room()->GetScript()->GetState();
    const EuchreCard* up = game()->upCard;
    ASSERT_NE(up, nullptr);
    const auto upCard = up->GetPackedCard();
    PassTakeOrAloneDialog* box = room()->GetPassTakeDialog();
    char westPlaque[64] = "";
    std::snprintf(westPlaque, sizeof westPlaque, "%s", game()->GetPlayer(EUCHRE_WEST)->GetPlaqueText());

    ASSERT_GE(ChangeSeat(EUCHRE_WEST), 0);
    Step(120);
    EXPECT_EQ(Saved(), before) << "the deal, the bids and the scores are as they were";
    EXPECT_EQ(game()->upCard, up);
    EXPECT_EQ(game()->upCard->GetPackedCard(), upCard);
    EXPECT_EQ(room()->GetScript()->GetState(), state) << "no step of the flow ran again";
    EXPECT_EQ(room()->GetPassTakeDialog(), box);
    EXPECT_TRUE(box->IsShown());
    EXPECT_TRUE(!room()->GetPickTrumpDialog() || !room()->GetPickTrumpDialog()->IsShown());
    Character* west = m_shell->GetPlayerCharacter(EUCHRE_WEST);
    ASSERT_NE(west, nullptr);
    EXPECT_FALSE(west->IsHidden());
    const CardSeatPlace place = room()->GetSeatPlace(EUCHRE_WEST);
    EXPECT_EQ(west->GetX(), place.x);
    EXPECT_EQ(west->GetY(), place.y);
    ASSERT_NE(west->GetPlaque(), nullptr);
    EXPECT_STREQ(west->GetPlaque()->GetNumberText()->GetText(), westPlaque);
    EXPECT_TRUE(game()->IsPositionUsable(false));

    // The human passes through the box; the computer plays the human's turns from then on, and
    // the hand goes on to its end with the position whole at every step.
    ClickButton(box->GetPassButton());
    PlayHumanAsComputer();
    bool whole = true;
    ASSERT_TRUE(RunUntil(
        [&] {
            whole = whole && game()->IsPositionUsable(false);
            return room()->GetStandingsShown() > 0 || !whole;
        },
        200000));
    EXPECT_TRUE(whole);
}

// Two-handed Pinochle: the opponent's plaque shows its score; a new opponent's plaque shows it
// at once, not from the next trick on.
TEST_F(SeatChangeTest, PinochleTwoHandedANewOpponentsPlaqueShowsItsScoreAtOnce) {
    Player* human = SignIn("Sam", "sam.plr");
    human->GetGameSettings()->m_bSpeech = 0;
    SetPinochleGameType(human->GetGameData(PINOCHLE_GAME_NUMBER), PGT_TWOHANDPINOCHLE);
    ASSERT_TRUE(human->Save());
    ASSERT_TRUE(m_shell->GoToGame(PINOCHLE_GAME_NUMBER, 2, false));
    ASSERT_TRUE(RunUntil([] { return PinochleRoom::FindOpenTable() != nullptr; }));
    PlayHumanAsComputer();
    PinochleGame& game = PinochleRoom::FindOpenTable()->GetGame();
    ASSERT_TRUE(game.IsTwoHand());
    auto plaqueLine = [&](int seat) -> std::string {
        Character* figure = m_shell->GetPlayerCharacter(seat);
        Plaque* plaque = figure ? figure->GetPlaque() : nullptr;
        kivText* line = plaque ? plaque->GetNumberText() : nullptr;
        return line && line->GetText() ? line->GetText() : "";
    };
    auto scoreLine = [&](int seat) {
        char text[80];
        std::snprintf(text, sizeof text, GetString("SID_PINOCHLE_SCORE_FORMAT"),
                      game.GetPlayer(seat)->gameScore);
        return std::string(text);
    };
    ASSERT_TRUE(
        RunUntil([&] { return game.GetTrickNumber() >= 2 && plaqueLine(1) == scoreLine(1); }, 100000));
    ASSERT_GE(ChangeSeat(1), 0);
    EXPECT_EQ(plaqueLine(1), scoreLine(1));
    Step();
    EXPECT_EQ(plaqueLine(1), scoreLine(1));
}

}  // namespace seatchange_tests
