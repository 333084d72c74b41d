// Cribbage (classic table) in the real SDL window on an X server with xdotool: entered from the
// main menu's wheel, a whole game played by right clicks, drags into the crib tray and onto the
// play area, the tray's OK, the Go button and the count dialogs, saved and restored in the
// pegging, each score caption clear of the played cards; then the table full screen with its
// settings page; and a new opponent, chosen by a click on his figure and on the Players page,
// under a plaque that shows his peg colour. Screenshots in the build folder:
// cribclassic_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Card/cribbage/cribbagegamedata.h"
#include "Card/cribbage/older/cribboard.h"
#include "Card/cribbage/older/cribdialogs.h"
#include "Card/cribbage/older/cribgame.h"
#include "Card/cribbage/older/cribroom.h"
#include "Card/cribbage/older/cribtable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivtab.h"
#include "kivlib/kivview.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/settingsdialog.h"
#include "tests/support/boxwatcher.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/xvfb.h"

namespace cribclassic_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_CRIBCLASSIC_XVFB_CHILD";

// This needs an open game, which OpenMenu waits for. Tagged, which is polled while the seat
// changes, calls FindOpenCribGame itself and checks the result.
Cribbage_Game& Game() {
    return *FindOpenCribGame();
}

// The table is at rest when its script has no script of its own below it and its timer is at zero.
// The script is checked for null first, so a room without one counts as busy.
bool Idle() {
    kivScript* script = Game().GetRoom().GetScript();
    return script && !script->GetScript() && script->GetTimer() == 0;
}

class CribClassicXvfb : public CardTableWindowTest {
protected:
    void OpenMenu(bool fullScreen) {
        EnterFromWheel(fullScreen, 2029, CRIB_CLASSIC_ROOM_ID,
                       fullScreen ? nullptr : "cribclassic_wheel_xvfb.tga", [&](Player& human) {
                           // A record with default options is written to this game's own slot, so
                           // the player's stored options do not influence the run. It is the same
                           // record type that the other cribbage table uses.
                           CribbageGameData options;
                           ASSERT_TRUE(options.Write(human.GetGameData(CRIB_CLASSIC_GAME_NUMBER),
                                                     CRIBBAGE_GAME_DATA_SIZE));
                       });
        // A fatal failure inside EnterFromWheel returns only from there. Without this check the
        // method would go on to wait for a table that cannot come.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run([] { return FindOpenCribGame() != nullptr; }, 20000));
    }

    // The script state alone is not enough: the game must also let Sam act, with the tray showing
    // and no script running, or the clicks would come too early.
    bool MustDiscard() {
        return Game().GetScriptState() == CRIB_STATE_CRIB_SELECTION && Game().IsHumanMayAct() &&
               Game().GetTray()->IsVisible() && Idle();
    }
    // Sam has the turn either with a card to choose or with just the Go button enabled. Act
    // separates the two with FirstPlayable.
    bool MustPlay() {
        return Game().GetScriptState() == CRIB_STATE_PEGGING && Game().GetCurrentPlayerIndex() == 0 &&
               Idle() && (Game().IsHumanMayAct() || Game().GetGoButton()->IsEnabled());
    }
    bool StandingsShown() {
        CribStandingsDialog* standings = Game().GetStandingsDialog();
        return standings && standings->IsShown();
    }
    // The standings are included so that a wait ends with the game. Act does nothing for them, so
    // the loops test for them before they call it.
    bool HumanActs() {
        return StandingsShown() || Game().GetHandScoreDialog() || MustDiscard() || MustPlay();
    }
    void RightClick(CribCard* card) { ClickAt(card->GetX() + 8, card->GetY() + 40, 3); }
    // The card is pressed, carried to (x, y) in two steps and let go there.
    void Drag(CribCard* card, int x, int y) {
        // xdotool works in screen coordinates, so the window's position is added to each point.
        // The button is held down until the card reports that it is being dragged; moving earlier
        // could leave the card behind.
        const int fromX = card->GetX() + 8, fromY = card->GetY() + 40;
        Xdotool(
            {"mousemove", std::to_string(m_nLeft + fromX), std::to_string(m_nTop + fromY), "mousedown", "1"});
        ASSERT_TRUE(Run([&] { return card->IsDragging(); }, 20000));
        for (int step = 1; step <= 2; step++) {
            // Multiplying before dividing makes the second step land exactly on the target. From
            // 100 to 340 the steps are 100 + 240 * 1 / 2 = 220 and 100 + 240 * 2 / 2 = 340.
            const int toX = fromX + (x - fromX) * step / 2, toY = fromY + (y - fromY) * step / 2;
            Xdotool({"mousemove", std::to_string(m_nLeft + toX), std::to_string(m_nTop + toY)});
            // The card's corner stays 8 pixels left of and 40 above the pointer, where it was
            // gripped: a pointer at 340 means a card at 332. Waiting for this after each step
            // makes sure that the move was handled before the next one or the release.
            ASSERT_TRUE(Run([&] { return card->GetX() == toX - 8 && card->GetY() == toY - 40; }, 20000));
        }
        Xdotool({"mouseup", "1"});
        ASSERT_TRUE(Run([&] { return !card->IsDragging(); }, 20000));
    }
    // The first card in hand order that the trick accepts. A null result means that Sam has to say
    // Go.
    CribCard* FirstPlayable() {
        CribHand* hand = Game().GetPlayer(0)->GetHand();
        for (int i = 0; i < hand->Size(); i++)
            if (Game().GetTrick()->CanPlay(hand->GetCard(i))) return hand->GetCard(i);
        return nullptr;
    }
    // One action of Sam's by the mouse.
    void Act() {
        // The order is the dialog first, then the discard, then the play. Each branch waits until
        // the game shows its result, so that the next HumanActs judges the new state and not the
        // one just answered.
        Cribbage_Game& game = Game();
        if (CribHandScoreDialog* dialog = game.GetHandScoreDialog()) {
            ClickButton(dialog->GetOkButton());
            ASSERT_TRUE(Run([&] { return game.GetHandScoreDialog() != dialog; }));
            return;
        }
        if (MustDiscard()) {
            CribHand* hand = game.GetPlayer(0)->GetHand();
            // Both pointers are taken before any card moves, because the positions in the hand may
            // change once the first card lies in the tray.
            CribCard* first = hand->GetCard(0);
            CribCard* second = hand->GetCard(hand->Size() - 1);
            // The first discard of a test is dragged and the later ones are right clicks, so a
            // whole game covers both ways. The drop point must lie on the tray, as the wait for
            // m_bInTray shows.
            if (m_nTrayDrags == 0) {
                Drag(first, 340, 280);
                m_nTrayDrags++;
            } else {
                RightClick(first);
            }
            ASSERT_TRUE(Run([&] { return first->m_bInTray; }));
            RightClick(second);
            ASSERT_TRUE(Run([&] { return game.GetTray()->GetOkButton()->IsEnabled(); }));
            ClickButton(game.GetTray()->GetOkButton());
            // A full crib has four cards, two from each seat, so this waits for the opponent's two
            // as well as for Sam's.
            ASSERT_TRUE(Run([&] { return game.GetCrib()->Size() == 4; }));
            return;
        }
        if (MustPlay()) {
            const int played = game.GetTrick()->GetPlayedCount();
            CribCard* card = FirstPlayable();
            if (!card) {
                ClickButton(game.GetGoButton());
                m_nGoes++;
                // If Sam keeps the turn after a Go, a change in the number of played cards shows
                // that it was taken. The test is for any difference, not only for a larger number
                // as after a played card.
                ASSERT_TRUE(Run([&] { return !MustPlay() || game.GetTrick()->GetPlayedCount() != played; }));
                return;
            }
            // The first card played in a test is dragged onto the play area, the later ones are
            // right clicks. The wait below is the same for both, since either way the trick must
            // hold more cards than before.
            if (m_nPlayDrags == 0) {
                Drag(card, 420, 350);
                m_nPlayDrags++;
            } else {
                RightClick(card);
            }
            ASSERT_TRUE(Run([&] { return game.GetTrick()->GetPlayedCount() > played; }));
        }
    }

    // The score caption is up and covers none of the played cards.
    bool CaptionClearOfTheCards() {
        // True means only that the caption is up and has some width. A covered card is reported by
        // the EXPECT in the loop, so each call that finds the caption visible is also a check.
        kivView* caption = Game().GetCaption();
        if (!caption || !caption->IsVisible()) return false;
        const int left = caption->GetX() + caption->GetCelOffsetX(),
                  top = caption->GetY() + caption->GetCelOffsetY();
        const int right = left + caption->GetWidth(), bottom = top + caption->GetHeight();
        // Played cards are still found in their owner's hand, marked m_bPlayed, so both hands are
        // searched rather than the trick.
        for (int seat = 0; seat < 2; seat++) {
            CribHand* hand = Game().GetPlayer(seat)->GetHand();
            for (int i = 0; i < hand->Size(); i++) {
                CribCard* card = hand->GetCard(i);
                if (!card->m_bPlayed || !card->IsVisible()) continue;
                const int x = card->GetX() + card->GetCelOffsetX(), y = card->GetY() + card->GetCelOffsetY();
                // An overlap needs all four comparisons to hold, and edges that only touch are no
                // overlap. A caption ending at y 200 above a card starting at 200 gives 200 < 200,
                // which is false, so it passes.
                EXPECT_FALSE(left < x + card->GetWidth() && x < right && top < y + card->GetHeight() &&
                             y < bottom)
                    << "the caption covers a played card of seat " << seat;
            }
        }
        return right > left;
    }
    // Plays on until a caption shows, then takes the picture.
    void ShootCaption(const char* name) {
        for (int actions = 0; actions < 200 && !CaptionClearOfTheCards(); actions++) {
            ASSERT_TRUE(Run([&] { return HumanActs() || CaptionShown(); }, 60000));
            // A caption that is up ends the loop at its next test. If the standings come first,
            // the passes run out without a further action and the ASSERT below fails.
            if (CaptionShown() || StandingsShown()) continue;
            Act();
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(CaptionShown());
        RunUntilQuiet(*m_shell, 30);
        Screenshot(name);
    }
    // The plain question for the waits. Unlike CaptionClearOfTheCards it checks no overlap, so
    // polling it records no failures.
    bool CaptionShown() { return Game().GetCaption() && Game().GetCaption()->IsVisible(); }

    // The test framework builds a new fixture for each test, so these start at zero every time,
    // and each test that plays drags its first discard and its first card.
    int m_nTrayDrags = 0;
    int m_nPlayDrags = 0;
    int m_nGoes = 0;
};

TEST_F(CribClassicXvfb, AWholeGameFromTheMainMenuByClicksAndDrags) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false);
    ASSERT_TRUE(Run([&] { return MustDiscard(); }, 30000));
    Screenshot("cribclassic_deal_xvfb.tga");
    bool restored = false, playShot = false, scoreShot = false, captionShot = false;
    std::vector<uint8_t> saved(CRIB_SAVE_RECORD_SIZE), again(CRIB_SAVE_RECORD_SIZE);
    // The bound stops a game that hangs in a cycle of actions; the check for the standings below
    // the loop then reports it.
    for (int actions = 0; actions < 3000 && !StandingsShown(); actions++) {
        ASSERT_TRUE(Run([&] { return HumanActs(); }, 60000)) << "action " << actions;
        if (StandingsShown()) break;
        // With three cards down, the record holds a pegging in progress and not just a fresh deal.
        // playShot makes this happen once per game.
        if (!playShot && MustPlay() && Game().GetTrick()->GetPlayedCount() >= 3) {
            Screenshot("cribclassic_play_xvfb.tga");
            playShot = true;
            // Saved in the pegging; restored after Sam's card, the same record and turn come back.
            RoomCrib& room = Game().GetRoom();
            room.SaveState(saved.data());
            // One action is made on purpose after saving, so that the restored game differs from
            // the one it replaces.
            Act();
            if (HasFatalFailure()) return;
            room.RestoreState(saved.data());
            // The first record was taken while Sam had to play. The second is taken only when that
            // is so again, which makes the two comparable byte for byte.
            ASSERT_TRUE(Run([&] { return MustPlay(); }, 20000));
            room.SaveState(again.data());
            EXPECT_EQ(again, saved);
            restored = true;
            continue;
        }
        if (!captionShot && CaptionClearOfTheCards()) {
            Screenshot("cribclassic_caption_xvfb.tga");
            captionShot = true;
        }
        if (!scoreShot && Game().GetHandScoreDialog()) {
            Screenshot("cribclassic_score_xvfb.tga");
            scoreShot = true;
        }
        Act();
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(StandingsShown());
    // Showing the standings is not enough: a caption must have come up on the way, one seat must
    // have won, the restore must have run, and each kind of drag must have happened exactly once.
    EXPECT_TRUE(captionShot);
    Screenshot("cribclassic_standings_xvfb.tga");
    EXPECT_TRUE(Game().GetPlayer(0)->WonGame() || Game().GetPlayer(1)->WonGame());
    EXPECT_TRUE(restored);
    EXPECT_EQ(m_nTrayDrags, 1);
    EXPECT_EQ(m_nPlayDrags, 1);
}

// On a screen of the table's size the room runs full screen.
TEST_F(CribClassicXvfb, TheTableFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    // The screen's size has to be set before OpenMenu opens the window, and it matches the size
    // given to the X server above.
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    OpenMenu(true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    ASSERT_TRUE(Run([&] { return MustDiscard(); }, 30000));
    Act();
    ASSERT_TRUE(Run([&] { return HumanActs(); }, 30000));
    Screenshot("cribclassic_fullscreen_xvfb.tga");
    ShootCaption("cribclassic_fullscreen_caption_xvfb.tga");
    if (HasFatalFailure()) return;
    RoomCrib& room = Game().GetRoom();
    room.OpenSettingsDialog(SETTINGS_TAB_SETTINGS, false);
    ASSERT_NE(GetSettingsDialog(), nullptr);
    RunUntilQuiet(*m_shell, 30);
    Screenshot("cribclassic_settings_xvfb.tga");
    // The same dialog, still open, is turned to the players tab. The list may not exist yet, so
    // the wait checks for null before it asks whether it is visible.
    room.OpenSettingsDialog(SETTINGS_TAB_PLAYERS, false);
    ASSERT_TRUE(Run([] {
        kivDropListButton* list = GetSettingsDialog()->GetDropListButton(65);
        return list && list->IsVisible();
    }));
    RunUntilQuiet(*m_shell, 30);
    Screenshot("cribclassic_players_xvfb.tga");
    room.CloseSettingsDialog();
}

// The opponent changed by a click on his figure and its seat menu, then on the Players page: each
// new plaque shows the seat's peg colour as before.
class CribClassicSeatXvfb : public CribClassicXvfb {
protected:
    // The seat's plaque shows the seat's peg colour.
    bool Tagged(int seat) {
        Cribbage_Game* game = FindOpenCribGame();
        Character* figure = m_shell->GetPlayerCharacter(seat);
        Plaque* plaque = figure ? figure->GetPlaque() : nullptr;
        if (!game || !plaque) return false;
        // The option gives seat 0's colour, and seat 1 has the other one. With option 1, seat 0
        // uses marker view 1 and seat 1 view 0; with other values it is the other way round.
        const int colour = game->GetPegColourOption() == 1 ? 1 : 0;
        const int view = crib_board::kMarkerView[seat == 0 ? colour : 1 - colour];
        // The tag may sit in any slot of the plaque. It must have the right view and be visible; a
        // tag of the other seat's colour does not count.
        for (int slot = 0; slot < kPlaqueTagSlots; ++slot)
            if (PlaqueTag* tag = plaque->GetTag(slot); tag && tag->GetView() == view && tag->IsVisible())
                return true;
        return false;
    }
    bool MenuShown(int32_t menuId) {
        kivMenu* menu = Game().GetRoom().GetMenu(menuId);
        return menu && menu->IsShown();
    }
    // North's figure clicked where it is hit, a free character chosen in its menu; its id.
    int ChooseByFigure() {
        // An ASSERT cannot be used in a method that returns a value, so failures here are recorded
        // with EXPECT and the method returns -1.
        Character* figure = m_shell->GetPlayerCharacter(1);
        CharacterPart* part = figure ? figure->GetPortraitPart() : nullptr;
        EXPECT_NE(part, nullptr);
        if (!part) return -1;
        const Rect& r = part->GetRect();
        bool clicked = false;
        // The figure need not cover the middle of its rectangle, so points are tried in growing
        // squares around it, 3 pixels apart. Ring 0 is the middle, ring 1 the eight points around
        // it, and ring 39 lies 117 pixels out.
        for (int ring = 0; ring < 40 && !clicked; ++ring)
            for (int dy = -ring; dy <= ring && !clicked; ++dy)
                for (int dx = -ring; dx <= ring && !clicked; ++dx) {
                    // Only the edge of each square is tried, as its inside belongs to smaller
                    // rings. For ring 2 that leaves 16 of 25 points.
                    if (std::abs(dx) != ring && std::abs(dy) != ring) continue;
                    // The event is not sent; it only lets the figure judge the point by its own
                    // hit test. The first point that passes gets the real click.
                    kivEvent probe;
                    probe.m_nType = EVENT_MOUSE_DOWN;
                    probe.m_nX = (r.left + r.right) / 2 + dx * 3;
                    probe.m_nY = (r.top + r.bottom) / 2 + dy * 3;
                    if (!figure->IsHit(&probe)) continue;
                    // The probe is in the coordinates of the figure's plane, so the plane's corner
                    // is added for the click.
                    ClickAt(probe.m_nX + part->GetPlane()->GetLeft(), probe.m_nY + part->GetPlane()->GetTop(),
                            1);
                    clicked = true;
                }
        EXPECT_TRUE(clicked);
        EXPECT_TRUE(Run([&] { return MenuShown(MENU_SEAT_AT_MINIMUM); }));
        kivMenu* menu = Game().GetRoom().GetMenu(MENU_SEAT_AT_MINIMUM);
        kivMenuItem* pick = nullptr;
        for (int i = 0; menu && i < menu->ItemCount() && !pick; ++i) {
            kivMenuItem* item = menu->ItemAt(i);
            // The menu may hold other commands, so the id must lie in the character range. The
            // item must also be enabled and its character not be playing already, or seat 1 would
            // not get a new one.
            const int32_t id = item->GetItemId();
            if (id >= CMD_FIRST_CHARACTER && id <= CMD_LAST_CHARACTER && item->IsEnabled() &&
                !m_shell->IsAICharacterInUse(m_shell->GetCharacterForCommand(id)))
                pick = item;
        }
        EXPECT_NE(pick, nullptr);
        if (!pick) return -1;
        const int character = m_shell->GetCharacterForCommand(pick->GetItemId());
        ClickButton(pick);
        EXPECT_TRUE(Run([&] { return m_shell->GetPlayer(1)->GetCharacterId() == character; }));
        return character;
    }
    // The Players page's list of North, its first character, and OK; the character's id.
    int ChooseOnThePlayersPage() {
        Game().GetRoom().OpenSettingsDialog(SETTINGS_TAB_PLAYERS, false);
        SettingsDialog* dialog = GetSettingsDialog();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return -1;
        RunUntilQuiet(*m_shell, 100);
        // The lists are numbered by seat, so adding 1 gives North's.
        kivDropListButton* list = dialog->GetDropListButton(SETTINGS_SEAT_CHARACTER + 1);
        EXPECT_TRUE(list && list->IsVisible());
        if (!list) return -1;
        ClickButton(list);
        const int32_t menuId = dialog->GetCharacterMenu();
        EXPECT_TRUE(Run([&] { return MenuShown(menuId); }));
        kivMenu* menu = Game().GetRoom().GetMenu(menuId);
        kivMenuItem* first = nullptr;
        for (int i = 0; menu && i < menu->ItemCount() && !first; ++i) {
            const int32_t id = menu->ItemAt(i)->GetItemId();
            if (id >= CMD_FIRST_CHARACTER && id <= CMD_LAST_CHARACTER) first = menu->ItemAt(i);
        }
        EXPECT_NE(first, nullptr);
        if (!first) return -1;
        const int character = m_shell->GetCharacterForCommand(first->GetItemId());
        ClickButton(first);
        // The choice first reaches only the dialog's copy of the seat. The player at the table is
        // checked after OK, once the dialog has closed.
        EXPECT_TRUE(Run([&] { return dialog->GetSeatCopy(1)->GetCharacterId() == character; }));
        // A restart question, when one is asked, is answered Yes.
        BoxWatcher restart(BoxWatcher::Boxes::MessageBoxes, "y");
        // The watcher is already running at this click, because a box may come up while the click
        // is still being handled.
        ClickButton(dialog->GetButton(SETTINGS_BUTTON_OK));
        EXPECT_TRUE(Run([] { return GetSettingsDialog() == nullptr; }));
        EXPECT_TRUE(Run([&] { return m_shell->GetPlayer(1)->GetCharacterId() == character; }));
        return character;
    }
    void ReachTheDiscard(bool fullScreen) {
        OpenMenu(fullScreen);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run([&] { return MustDiscard(); }, 30000));
        // Both tags are there before anything is changed, so a tag missing later comes from the
        // change of opponent.
        ASSERT_TRUE(Tagged(0) && Tagged(1));
    }
};

TEST_F(CribClassicSeatXvfb, ANewOpponentKeepsThePegColourTagOnBothPaths) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    ReachTheDiscard(false);
    if (HasFatalFailure()) return;
    const int first = m_shell->GetPlayer(1)->GetCharacterId();
    const int clicked = ChooseByFigure();
    ASSERT_NE(clicked, first);
    EXPECT_TRUE(Run([this] { return Tagged(1); })) << "after the figure's menu";
    EXPECT_TRUE(Tagged(0));
    // Asked without a wait: changing the opponent through the figure's menu leaves Sam at the same
    // discard.
    EXPECT_TRUE(MustDiscard()) << "the game goes on";
    RunUntilQuiet(*m_shell, 200);
    Screenshot("cribclassic_figure_xvfb.tga");
    // A failed choice returns -1, hence the test for at least 0. The page may bring a restart, so
    // the next wait polls Tagged, which gives false while no game is open, and asks for both
    // seats.
    ASSERT_GE(ChooseOnThePlayersPage(), 0);
    EXPECT_TRUE(Run([this] { return Tagged(0) && Tagged(1); })) << "after the Players page";
    RunUntilQuiet(*m_shell, 200);
    Screenshot("cribclassic_playerspage_xvfb.tga");
}

TEST_F(CribClassicSeatXvfb, ANewOpponentByHisFigureKeepsTheTagFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"}, "800x600");
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    m_nScreenWidth = 800;
    m_nScreenHeight = 600;
    ReachTheDiscard(true);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    // Full screen, only the way through the figure is taken. The search for a point to click uses
    // the plane's position, so it does not depend on the window.
    ASSERT_GE(ChooseByFigure(), 0);
    EXPECT_TRUE(Run([this] { return Tagged(1); }));
    RunUntilQuiet(*m_shell, 200);
    Screenshot("cribclassic_figure_fullscreen_xvfb.tga");
}

}  // namespace cribclassic_xvfb_tests
