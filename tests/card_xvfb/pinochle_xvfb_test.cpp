// Pinochle in the real SDL window on an X server with xdotool: entered from the main menu's wheel
// by a click and the variation dialog's four players, then a partnership-auction hand played by
// clicks (a bid, passes, the trump suit when the human names it, the tricks by clicks and a drag)
// to the standings, whose review shows the hand's second trick and whose OK deals the next hand; a
// game saved through File while South is to play is restored through File while his trick flies,
// every card at its place; the first tricks, melds and draws of a two-handed game in full screen; and
// two runs of the program dealing different first hands.
// Screenshots in the build folder: pinochle_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Card/cardroom.h"
#include "Card/pinochle/pinochlecardview.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pinochle/pinochleroom.h"
#include "Card/pinochle/pinochleroominterface.h"
#include "Shared/mainnavigation.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kiveditbox.h"
#include "kivlib/kivmenu.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/saverestoredialog.h"
#include "tests/support/boxwatcher.h"
#include "tests/support/program/cardtablewindow.h"
#include "tests/support/shell/dialogtitles.h"
#include "tests/support/xvfb.h"

namespace pinochle_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_PINOCHLE_XVFB_CHILD";

PinochleTable* OpenTable() {
    return PinochleRoom::FindOpenTable();
}
PinochleGame& Game() {
    return OpenTable()->GetGame();
}
PinochleRoomHooks& Hooks() {
    return static_cast<PinochleRoomHooks&>(OpenTable()->GetHooks());
}
PinochleRoom& Room() {
    return *dynamic_cast<PinochleRoom*>(GetShell()->GetCurrentRoom());
}

bool Idle() {
    return OpenTable() && !Room().HasActiveScript();
}
bool Shown(kivPlane* dialog) {
    return dialog && dialog->IsShown();
}
bool Asks() {
    return Idle() && Hooks().IsAsking() &&
           (Shown(Hooks().GetStandingsDialog()) || Shown(Hooks().GetBiddingDialog()) ||
            Shown(Hooks().GetTrumpDialog()) || Shown(Hooks().GetMeldBox()));
}
// A card of South's hand that may be played now, null when none.
PinochleCardView* PlayableCard() {
    if (!Idle() || Hooks().IsAsking()) return nullptr;
    PinochleGame& game = Game();
    if ((!game.IsTwoHand() && !game.AllPlayersMelded()) || game.meldBoxMode != 0 || game.currentPlayer != 0)
        return nullptr;
    for (int i = 0; i < game.GetDeckSize(); ++i) {
        PinochleCardView* view = OpenTable()->GetDisplay().GetCardView(i);
        PinochleCard* card = view ? view->GetCard() : nullptr;
        int reason = 0;
        if (card && card->owner == game.GetPlayer(0) && game.IsCardActive(card) &&
            game.MayPlay(card, &reason))
            return view;
    }
    return nullptr;
}

// A card of the table in flight.
bool CardsFlying() {
    PinochleDisplay& display = OpenTable()->GetDisplay();
    for (int i = 0; i < Game().GetDeckSize(); ++i)
        if (PinochleCardView* view = display.GetCardView(i); view && view->GetMotion()) return true;
    return false;
}
// The cards drawn elsewhere than their place, height or face say, or not drawn while shown.
int CardsAwayFromTheirPlaces() {
    PinochleDisplay& display = OpenTable()->GetDisplay();
    int away = 0;
    for (int i = 0; i < Game().GetDeckSize(); ++i) {
        PinochleCardView* view = display.GetCardView(i);
        PinochleCard* card = view ? view->GetCard() : nullptr;
        if (!card) continue;
        if (view->IsVisible() != card->place.shown)
            ++away;
        else if (card->place.shown &&
                 (view->GetX() != card->place.x || view->GetY() != card->place.y ||
                  view->GetPriority() != card->place.priority || view->m_nCard != card->GetCode() ||
                  view->m_bFaceDown != !card->faceUp))
            ++away;
    }
    return away;
}

// The turn tag shown on South's plaque.
bool SouthTagged() {
    Character* south = GetShell()->GetPlayerCharacter(0);
    Plaque* plaque = south ? south->GetPlaque() : nullptr;
    for (int slot = 0; plaque && slot < kPlaqueTagSlots; ++slot)
        if (PlaqueTag* tag = plaque->GetTag(slot);
            tag && tag->GetView() == kTurnTagPicture && tag->IsVisible())
            return true;
    return false;
}

std::string Describe() {
    PinochleGame& game = Game();
    return "player " + std::to_string(game.currentPlayer) + " trick " + std::to_string(game.trickNumber) +
           " state " + std::to_string(game.GetNextState()) + " meld box " + std::to_string(game.meldBoxMode) +
           " melded " + std::to_string(game.AllPlayersMelded()) + " trump " +
           std::to_string(game.trumpChosen) + " script " + std::to_string(Room().HasActiveScript()) +
           " asking " + std::to_string(Hooks().IsAsking()) + " tutorial " +
           std::to_string(Room().IsTutorialRunning()) + " talking " +
           std::to_string(GetShell()->IsAnyCharacterTalking()) + " timer " +
           std::to_string(Room().GetScript()->GetTimer()) + " next " +
           std::to_string(Room().GetScript()->GetNextState()) + " now " + std::to_string(GetEngineGameTime());
}

class PinochleXvfb : public CardTableWindowTest {
protected:
    // Signs Sam in, waits for the main menu and turns its wheel to Pinochle, clicks it and
    // chooses four players or two. Unseeded, the generator goes on as the program seeded it.
    void OpenMenu(bool fullScreen, bool twoPlayers = false, bool seeded = true) {
        CardShellWindowOptions window;
        window.fullScreen = fullScreen;
        ASSERT_TRUE(m_run.Start(window));
        m_shell = m_run.GetShell();
        if (seeded) pApp->GetRandom()->SetSeed(2026);
        Player* human = SignInTestHuman(*m_shell, "Sam");
        human->GetGameSettings()->m_nPace = 0;
        // A claim's box would wait for an answer these runs do not give.
        SetPinochleFinishEarly(human->GetGameData(PINOCHLE_GAME_NUMBER), false);
        g_bWindowHasBeenActive = true;
        ASSERT_TRUE(Run([&] { return dynamic_cast<MainNavigation*>(m_shell->GetCurrentRoom()) != nullptr; }));
        auto* menu = dynamic_cast<MainNavigation*>(m_shell->GetCurrentRoom());
        Xdotool({"search", "--name", m_shell->GetMainPlane()->GetWindow()->GetTitle(), "windowfocus",
                 "--sync", "%1"});
        m_nLeft = (m_nScreenWidth - 800) / 2;
        m_nTop = (m_nScreenHeight - 600) / 2;
        // The wheel's place of the game is a list: four players or two.
        TurnWheelUntil(
            [&] { return menu->GetMainButton(menu->GetMainIndex())->GetId() == -PINOCHLE_ROOM_ID; });
        if (HasFatalFailure()) return;
        kivButton* entry = menu->GetMainButton(menu->GetMainIndex());
        ASSERT_EQ(entry->GetId(), -PINOCHLE_ROOM_ID);
        RunUntilQuiet(*m_shell, 300);
        if (!fullScreen) Screenshot("pinochle_wheel_xvfb.tga");
        ClickButton(entry);
        ASSERT_TRUE(Run([&] { return m_shell->GetCurrentRoom()->IsMenuShown(PINOCHLE_ROOM_ID); }));
        RunUntilQuiet(*m_shell, 200);
        if (!fullScreen) Screenshot("pinochle_variation_xvfb.tga");
        kivMenuItem* choice = m_shell->GetCurrentRoom()->GetMenuItem(
            twoPlayers ? PINOCHLE_CMD_TWO_PLAYERS : PINOCHLE_CMD_FOUR_PLAYERS, 0);
        ASSERT_NE(choice, nullptr);
        ClickButton(choice);
        EXPECT_EQ(GetPinochleVariationDialog(), nullptr);
        ASSERT_TRUE(Run([] { return OpenTable() != nullptr; }, 20000));
        EXPECT_EQ(Game().GetGameType() == PGT_TWOHANDPINOCHLE, twoPlayers);
    }
    // Saved through File, Save Game while South is to play into a led trick, played on at a pace
    // whose cards fly, and restored through File, Restore Game as soon as the trick flies: the
    // same cards lie on the table, each at its place, and South is asked again.
    void RestoreWhileTheTrickFlies(PinochleCardView* view, const char* shot) {
        const int trick = Game().trickNumber;
        ASSERT_TRUE(Game().IsSaveOffered());
        Player* human = m_shell->GetPlayer(0);
        // The profile on disk, in the child's own folder: the saves go beside it.
        std::snprintf(human->m_szFileName, sizeof human->m_szFileName, "user0.log");
        ASSERT_TRUE(human->Save());
        PickMenuItem(MENU_FILE_GAME, CMD_SAVE);
        ASSERT_TRUE(Run([] { return GetSaveRestoreDialog() && GetSaveRestoreDialog()->IsSaving(); }, 20000));
        GetSaveRestoreDialog()->GetNameBox()->SetText("flight");
        ClickButton(GetSaveRestoreDialog()->GetButton(SAVEDLG_OK));
        ASSERT_TRUE(Run([] { return GetSaveRestoreDialog() == nullptr; }, 20000)) << "the save dialog stays";
        PinochleState before;
        Game().GetCurrentState(before);
        GameSettings& settings = *m_shell->GetCurrentPlayer()->GetGameSettings();
        settings.m_nPace = 4;
        ClickAt(view->GetX() + 5, view->GetY() + 40, 1);
        ASSERT_TRUE(Run([&] { return CardsFlying() || Game().trickNumber != trick || Asks(); }, 30000));
        EXPECT_TRUE(CardsFlying()) << "the trick's sweep";
        PickMenuItem(MENU_FILE_GAME, CMD_RESTORE);
        ASSERT_TRUE(Run([] { return GetSaveRestoreDialog() && !GetSaveRestoreDialog()->IsSaving(); }, 20000));
        ASSERT_EQ(GetSaveRestoreDialog()->GetSavedGameCount(), 1);
        {
            // "Restore over the game in progress?"
            BoxWatcher answer(BoxWatcher::Boxes::MessageBoxes, "Return");
            ClickButton(GetSaveRestoreDialog()->GetButton(SAVEDLG_OK));
            ASSERT_TRUE(Run([] { return GetSaveRestoreDialog() == nullptr; }, 30000));
            // The saved position comes back (the table's other watcher may answer the box).
            ASSERT_TRUE(Run(
                [&] {
                    PinochleState now;
                    Game().GetCurrentState(now);
                    return std::memcmp(before.bytes, now.bytes, sizeof before.bytes) == 0;
                },
                30000));
        }
        settings.m_nPace = 0;
        ASSERT_TRUE(Run([] { return PlayableCard() != nullptr; }, 30000)) << Describe();
        PinochleState after;
        Game().GetCurrentState(after);
        EXPECT_EQ(std::memcmp(before.bytes, after.bytes, sizeof before.bytes), 0);
        PinochleCard* led = Game().GetPlayer(Game().leader)->cardPlayed;
        ASSERT_NE(led, nullptr);
        EXPECT_TRUE(led->place.shown);
        EXPECT_EQ(CardsAwayFromTheirPlaces(), 0);
        RunUntilQuiet(*m_shell, 200);
        Screenshot(shot);
    }
};

TEST_F(PinochleXvfb, AnAuctionHandFromTheMainMenuByClicks) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false);
    const auto acts = [] { return Asks() || PlayableCard() != nullptr; };
    ASSERT_TRUE(Run(acts, 30000));
    Screenshot("pinochle_start_xvfb.tga");
    const int hand = Game().handNumber;
    bool bid = false, named = false, saved = false;
    int plays = 0;
    for (int steps = 0; steps < 200; ++steps) {
        ASSERT_TRUE(Run(acts, 30000)) << "step " << steps << ": " << Describe();
        if (Asks()) {
            if (Shown(Hooks().GetTrumpDialog())) {
                // The trump suit: hearts, by its key.
                Screenshot("pinochle_trump_xvfb.tga");
                EXPECT_GT(ExpectDialogTitlesCentred(m_shell->GetPlanes(), "pinochle trump", true), 0);
                Xdotool({"key", "h"});
                ASSERT_TRUE(Run([] { return Game().trumpChosen; }));
                EXPECT_EQ(Game().trumpSuit, HEARTS);
                named = true;
                continue;
            }
            if (Shown(Hooks().GetBiddingDialog())) {
                // The first bid is made, every later one passed.
                PinHumanBiddingDialog& dialog = *Hooks().GetBiddingDialog();
                EXPECT_TRUE(SouthTagged()) << "the bid";
                if (!bid) {
                    Screenshot("pinochle_bid_xvfb.tga");
                    EXPECT_GT(ExpectDialogTitlesCentred(m_shell->GetPlanes(), "pinochle bid", true), 0);
                }
                ClickButton(bid ? dialog.GetPassButton() : dialog.GetBidButton());
                ASSERT_TRUE(Run([] { return !Asks(); }));
                bid = true;
                continue;
            }
            if (Shown(Hooks().GetMeldBox())) {
                PinMeldDialog& meld = *Hooks().GetMeldBox();
                if (Game().meldBoxMode == 1) {
                    // South's meld: a marriage, or else a pinochle, picked by clicks and added;
                    // then Done.
                    PinochlePlayer& south = *Game().GetPlayer(0);
                    PinochleCard* picks[2] = {};
                    for (int suit = CLUBS; suit <= SPADES && !picks[0]; ++suit)
                        if (south.hand->FindCard(KING, suit) && south.hand->FindCard(QUEEN, suit)) {
                            picks[0] = south.hand->FindCard(KING, suit);
                            picks[1] = south.hand->FindCard(QUEEN, suit);
                        }
                    if (!picks[0] && south.hand->FindCard(JACK, DIAMONDS) &&
                        south.hand->FindCard(QUEEN, SPADES)) {
                        picks[0] = south.hand->FindCard(JACK, DIAMONDS);
                        picks[1] = south.hand->FindCard(QUEEN, SPADES);
                    }
                    for (int i = 0; picks[0] && i < Game().GetDeckSize(); ++i) {
                        PinochleCardView* card = OpenTable()->GetDisplay().GetCardView(i);
                        if (!card || (card->GetCard() != picks[0] && card->GetCard() != picks[1])) continue;
                        ClickAt(card->GetX() + 5, card->GetY() + 40, 1);
                        ASSERT_TRUE(Run([&] { return card->GetCard()->selected; }));
                    }
                    if (picks[0]) {
                        Screenshot("pinochle_meldpicks_xvfb.tga");
                        const int before = south.meldPoints;
                        ClickButton(meld.GetAddButton());
                        ASSERT_TRUE(Run([&] { return south.CountSelected() == 0; }));
                        EXPECT_GT(south.meldPoints, before);
                        Screenshot("pinochle_meldbox_xvfb.tga");
                    }
                    ClickButton(meld.GetDoneButton());
                    ASSERT_TRUE(Run([] { return Game().GetPlayer(0)->didMeld; }));
                    continue;
                }
                // The table's melds; OK starts the play.
                ASSERT_TRUE(Run([&] { return meld.GetOkButton()->IsEnabled(); }));
                RunUntilQuiet(*m_shell, 200);
                Screenshot("pinochle_meld_xvfb.tga");
                EXPECT_GT(ExpectDialogTitlesCentred(m_shell->GetPlanes(), "pinochle meld", true), 0);
                // South's whole hand stays drawn under the meld totals, clear of the box.
                int southCards = 0;
                for (int i = 0; i < Game().GetDeckSize(); ++i) {
                    PinochleCardView* card = OpenTable()->GetDisplay().GetCardView(i);
                    if (!card || !card->GetCard() || card->GetCard()->owner != Game().GetPlayer(0)) continue;
                    ++southCards;
                    EXPECT_TRUE(card->IsVisible()) << i;
                    const int left = card->GetX() + card->GetCelOffsetX(),
                              top = card->GetY() + card->GetCelOffsetY();
                    EXPECT_TRUE(left >= meld.GetLeft() + meld.GetWidth() ||
                                left + card->GetWidth() <= meld.GetLeft() ||
                                top >= meld.GetTop() + meld.GetHeight() ||
                                top + card->GetHeight() <= meld.GetTop())
                        << "card " << i << " under the meld box";
                }
                EXPECT_EQ(southCards, Game().GetCardsPerHand());
                ClickButton(meld.GetOkButton());
                ASSERT_TRUE(Run([] { return Game().meldBoxMode == 0; }));
                continue;
            }
            PinochleStandingsDialog& standings = *Hooks().GetStandingsDialog();
            // The standings after the hand, and the review of its tricks over them.
            Screenshot("pinochle_standings_xvfb.tga");
            EXPECT_GT(ExpectDialogTitlesCentred(m_shell->GetPlanes(), "pinochle standings", true), 0);
            ClickButton(standings.GetReviewButton());
            ASSERT_TRUE(Run([] { return Shown(Hooks().GetReviewDialog()); }));
            PinochleReviewTricksDialog& review = *Hooks().GetReviewDialog();
            ClickButton(review.GetButton(TRICK_REVIEW_NEXT));
            ASSERT_TRUE(Run([&] { return review.GetShownTrick() == 2; }));
            Screenshot("pinochle_review_xvfb.tga");
            ClickButton(review.GetButton(TRICK_REVIEW_DONE));
            ASSERT_TRUE(
                Run([] { return !Shown(Hooks().GetReviewDialog()) && Shown(Hooks().GetStandingsDialog()); }));
            ClickButton(standings.GetOkButton());
            ASSERT_TRUE(Run([&] { return Game().handNumber != hand || Game().IsGameOver(); }, 30000));
            break;
        }
        PinochleCardView* view = PlayableCard();
        ASSERT_NE(view, nullptr);
        const int trick = Game().trickNumber;
        if (!saved && trick >= 3 && Game().leader != 0) {
            RestoreWhileTheTrickFlies(view, "pinochle_restored_xvfb.tga");
            if (HasFatalFailure()) return;
            saved = true;
            continue;
        }
        PinochleCard* card = view->GetCard();
        // South's turn lights South's plaque, as at the other tables.
        EXPECT_TRUE(SouthTagged()) << "play " << plays;
        if (plays == 0) Screenshot("pinochle_play_xvfb.tga");
        // South's hand lies each card over the one before it: a card shows its left edge. His
        // second card is dragged into the middle of the table, the others clicked.
        const int grabX = view->GetX() + 5, grabY = view->GetY() + 40;
        if (plays == 1)
            DragTo(view, grabX, grabY, 430, 260);
        else
            ClickAt(grabX, grabY, 1);
        ASSERT_TRUE(Run(
            [&] { return Game().GetPlayer(0)->cardPlayed == card || Game().trickNumber != trick || Asks(); },
            30000))
            << "play " << plays;
        plays++;
    }
    EXPECT_TRUE(bid);
    EXPECT_TRUE(saved);
    EXPECT_GE(plays, 12);
    (void)named;
    ASSERT_TRUE(Run(acts, 30000));
    Screenshot("pinochle_nexthand_xvfb.tga");
}

// Each run of the program deals its own first hand: the parent runs the child twice, each child
// opens Pinochle with the generator as the program seeded it and writes South's first hand to
// the file it is given.
TEST_F(PinochleXvfb, TwoRunsDealDifferentFirstHands) {
    const char* kHandFile = "DRAVO_PINOCHLE_FIRST_HAND";
    if (!std::getenv(kChildMarker)) {
        const std::string base = ::testing::TempDir() + "pinochle_first_hand_" + std::to_string(getpid());
        std::string hands[2];
        for (int run = 0; run < 2; ++run) {
            const std::string file = base + "_" + std::to_string(run);
            std::remove(file.c_str());
            setenv(kHandFile, file.c_str(), 1);
            const XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
            unsetenv(kHandFile);
            if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
            std::ifstream in(file);
            std::getline(in, hands[run]);
            std::remove(file.c_str());
        }
        if (hands[0] == "skipped") GTEST_SKIP() << "the archives are not built";
        ASSERT_FALSE(hands[0].empty());
        ASSERT_FALSE(hands[1].empty());
        EXPECT_NE(hands[0], hands[1]);
        return;
    }
    const char* file = std::getenv(kHandFile);
    ASSERT_NE(file, nullptr);
    std::ofstream out(file);
#ifndef DRAVO_ASSETS_BUILT
    out << "skipped\n";
    GTEST_SKIP() << "the archives are not built";
#endif
    OpenMenu(false, false, false);
    ASSERT_TRUE(Run([] { return Asks() || PlayableCard() != nullptr; }, 30000)) << Describe();
    const PinochlePlayer* south = Game().GetPlayer(0);
    ASSERT_GT(south->hand->Size(), 0);
    for (int k = 0; k < south->hand->Size(); ++k)
        out << PinochleGame::EncodeCard(south->hand->CardAt(k)) << ' ';
    out << '\n';
}

TEST_F(PinochleXvfb, TwoHandedFirstTricksAndDrawsFullScreen) {
    XvfbWhere where = RunCurrentTestBelowXvfb(kChildMarker, {"xwd", "xdotool"});
    if (where == XvfbWhere::Skip) GTEST_SKIP() << "xvfb-run, xwd or xdotool is missing";
    if (where == XvfbWhere::Parent) return;
#ifndef DRAVO_ASSETS_BUILT
    GTEST_SKIP() << "the archives are not built";
#endif
    // South may hold the dix: the Yes/No trade question runs a loop of its own.
    BoxWatcher dixTrade(BoxWatcher::Boxes::MessageBoxes);
    OpenMenu(true, true);
    const auto acts = [] { return Asks() || PlayableCard() != nullptr; };
    ASSERT_TRUE(Run(acts, 30000));
    PinochleGame& game = Game();
    const int stock = game.GetStockCount();
    EXPECT_GT(stock, 0);
    int melds = 0, plays = 0;
    bool restored = false;
    // South plays by clicks; after each trick he won, Enter closes his meld box; once, with a trick
    // led to him, the game is saved and restored while the trick flies.
    for (int steps = 0; steps < 60 && game.trickNumber <= 4; ++steps) {
        ASSERT_TRUE(Run(acts, 30000)) << "step " << steps << ": " << Describe();
        if (Asks()) {
            ASSERT_TRUE(Shown(Hooks().GetMeldBox())) << Describe();
            if (melds == 0) Screenshot("pinochle_twohand_meld_xvfb.tga");
            Xdotool({"key", "Return"});
            ASSERT_TRUE(Run([] { return Game().meldBoxMode == 0; })) << Describe();
            melds++;
            continue;
        }
        PinochleCardView* view = PlayableCard();
        ASSERT_NE(view, nullptr);
        const int trick = game.trickNumber;
        if (!restored && trick >= 2 && game.leader != 0) {
            RestoreWhileTheTrickFlies(view, "pinochle_twohand_restored_xvfb.tga");
            if (HasFatalFailure()) return;
            restored = true;
            continue;
        }
        PinochleCard* card = view->GetCard();
        ClickAt(view->GetX() + 5, view->GetY() + 40, 1);
        ASSERT_TRUE(
            Run([&] { return game.GetPlayer(0)->cardPlayed == card || game.trickNumber != trick || Asks(); },
                30000))
            << "play " << plays;
        plays++;
    }
    // Each trick drew two cards from the stock, the last once its winner's meld box is closed.
    ASSERT_TRUE(Run(acts, 30000));
    if (Asks()) {
        Xdotool({"key", "Return"});
        ASSERT_TRUE(Run([] { return Game().meldBoxMode == 0; })) << Describe();
    }
    ASSERT_TRUE(Run([] { return PlayableCard() != nullptr; }, 30000)) << Describe();
    EXPECT_GT(game.trickNumber, 4);
    EXPECT_EQ(game.GetStockCount(), stock - 2 * (game.trickNumber - 1));
    EXPECT_TRUE(restored);
    Screenshot("pinochle_twohand_fullscreen_xvfb.tga");
}

}  // namespace pinochle_xvfb_tests
