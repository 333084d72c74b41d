// Klondike in the real SDL window on an X server, played with xdotool from the main menu
// through the chooser: a draw-one deal by drags, right clicks and stock clicks to its end, a
// money game found winnable played along its model's moves, winnable deals turned on in the
// options page and the deal the search found won along its moves with the win in the
// statistics, and the table full screen.
// Screenshots are written to the build folder as klondike_*_xvfb.tga. Skips where xvfb-run,
// xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <cstring>
#include <filesystem>
#include <memory>

#include "Card/cardgamedescriptor.h"
#include "Card/solitaire/collection/solitairemodule.h"
#include "Card/solitaire/klondike/klondike.h"
#include "Card/solitaire/klondikesearchstate.h"
#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solitairestatisticspage.h"
#include "Card/solitaire/solscoredisplay.h"
#include "Card/solitaire/solsearchdialog.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "tests/support/bytes.h"
#include "tests/support/program/solitairewindow.h"

namespace klondike_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_KLONDIKE_XVFB_CHILD";
const char* kTitle = "Klondike table probe";
constexpr int kKlondike = 21;

// What the room's winnable-deal search showed: the count at each try, the found message, and the
// position the model won.
struct SearchSeen {
    int nTries = 0;
    int nShown = 0;
    bool bCounted = true;
    std::string foundText;
    std::unique_ptr<KlondikePosition> found;
};
SearchSeen g_seen;

void Photograph(const char* name) {
    TempDir folder;
    XwdImage image;
    if (!ReadWindow(kTitle, folder.Str() + "/search.xwd", image)) return;
    WriteTga((std::filesystem::path(DRAVO_TOOLS_DIR).parent_path() / name).string(), image.width,
             image.height, image.rgb);
}

// Klondike's own model, watched: the dialog counts the tries.
class WatchedModel : public KlondikeSearchState {
public:
    using KlondikeSearchState::KlondikeSearchState;
    bool Run() override {
        ++g_seen.nTries;
        SolSearchDialog* dialog = SolSearchDialog::GetCurrent();
        // The count goes up once a frame: it shows tries already made and never goes back.
        const int shown = dialog ? std::atoi(dialog->GetCountText()->GetText()) : -1;
        g_seen.bCounted = g_seen.bCounted && shown >= g_seen.nShown && shown < g_seen.nTries;
        g_seen.nShown = shown;
        if (g_seen.nTries == 1) Photograph("klondike_road_counting_xvfb.tga");
        return KlondikeSearchState::Run();
    }
};

// The real Klondike with its search watched; the found message is still up while the deal goes
// into the deck.
class WatchedKlondike : public Klondike {
public:
    using Klondike::Klondike;
    SolitaireSearchState* NewSearchState() override { return new WatchedModel(this); }
    void ApplySearchDeal(SolitaireSearchState* state) override {
        if (SolSearchDialog* dialog = SolSearchDialog::GetCurrent())
            g_seen.foundText = dialog->GetCountText()->GetText();
        Photograph("klondike_road_found_xvfb.tga");
        if (auto* model = dynamic_cast<KlondikeSearchState*>(state))
            g_seen.found = std::make_unique<KlondikePosition>(model->state);
        Klondike::ApplySearchDeal(state);
    }
};

Solitaire_Game* NewWatchedKlondike(SolitaireHost& host) {
    return new WatchedKlondike(host);
}

class KlondikeXvfb : public SolitaireWindowTest {
protected:
    static Klondike& Game() { return static_cast<Klondike&>(SolitaireWindowTest::Game()); }
    void Start(bool fullScreen, int options, bool watched = false) {
        if (fullScreen)
            StartFullScreenAtMenu(kTitle, WithOptions(kKlondike, options));
        else
            StartAtMenu(kTitle, false, WithOptions(kKlondike, options));
        if (watched) SetSolitaireVariant(kKlondike, &NewWatchedKlondike);
        StartFromChooser(kKlondike);
    }
    void TearDown() override {
        SolitaireWindowTest::TearDown();
        InstallSolitaireVariants();
        g_seen = SearchSeen();
    }

    // A claim question may come up in a box of the room once every card lies face up with the
    // stock and waste spent, maybe while the next move is being made; the box waits for its
    // answer, so a Yes is typed from the side for as long as the file exists.
    static void AnswerYesWhile(const std::string& file) {
        std::fclose(std::fopen(file.c_str(), "w"));
        ASSERT_EQ(
            std::system(("(while [ -e '" + file + "' ]; do xdotool key y; sleep 0.5; done) >/dev/null 2>&1 &")
                            .c_str()),
            0);
    }

    // A model dealt the found deal with its options, to replay its moves on.
    static std::unique_ptr<KlondikeSearchState> Replay(const KlondikePosition& found) {
        auto replay = std::make_unique<KlondikeSearchState>(&Game());
        replay->state.numDraw = found.numDraw;
        replay->state.maxResets = found.maxResets;
        replay->DealRecorded(found.deal);
        return replay;
    }
    // Whether the model's moves pass a position where the claim comes up: every column card
    // face up, the stock and the waste spent, and cards still out of the foundations.
    static bool PassesClaim(const KlondikePosition& found) {
        const auto replay = Replay(found);
        for (int i = 0; i < found.numMoves; ++i) {
            replay->ApplyMove(found.moves[i]);
            const KlondikePosition& now = replay->state;
            if (!now.stock.IsEmpty() || !now.waste.IsEmpty()) continue;
            bool faceUp = true;
            int out = 0;
            for (const SolStack& column : now.hands) {
                for (int c = 0; c < column.Size(); ++c) faceUp = faceUp && column.IsFaceUp(c);
                out += column.Size();
            }
            if (faceUp && out > 0) return true;
        }
        return false;
    }

    // The model's moves made on the table: stock clicks, the reset button, cards home by right
    // clicks and cards onto columns by drags, until the game is over or offers its claim.
    void PlayAlong(const KlondikePosition& found, const char* resetShot, const char* halfShot) {
        const auto replay = Replay(found);
        bool shotReset = false;
        const auto pile = [](int number) {
            if (number == KlondikeSearchState::kWaste) return 11;
            if (number >= KlondikeSearchState::kFirstFoundation)
                return 7 + number - KlondikeSearchState::kFirstFoundation;
            return number - KlondikeSearchState::kFirstHand;
        };
        for (int i = 0; i < found.numMoves && !Game().m_bGameOver && !Game().m_bClaimOffered; ++i) {
            const SolSearchMove& move = found.moves[i];
            if (move.from == KlondikeSearchState::kStock) {
                ClickStock();
            } else if (move.to == KlondikeSearchState::kStock) {
                ASSERT_TRUE(Game().GetStockResetButton()->IsVisible()) << "move " << i;
                if (!shotReset && resetShot) Screenshot(resetShot);
                shotReset = true;
                Press(Game().GetStockResetButton());
            } else {
                SolHand* from = Game().GetHand(pile(move.from));
                SolCard* card = from->GetTopCard();
                if (move.from <= KlondikeSearchState::kLastHand &&
                    move.from >= KlondikeSearchState::kFirstHand &&
                    move.to <= KlondikeSearchState::kLastHand) {
                    const CardCode code = replay->FindMovableCard(move.from, move.to);
                    for (int c = 0; c < from->Size(); ++c)
                        if (from->GetCard(c)->GetRank() == GetRank(code) &&
                            from->GetCard(c)->GetSuit() == CardSuitToOldSuit(GetSuit(code)))
                            card = from->GetCard(c);
                }
                ASSERT_NE(card, nullptr);
                SolHand* to = Game().GetHand(pile(move.to));
                const bool home = move.to >= KlondikeSearchState::kFirstFoundation;
                if (!CanGrip(card)) {
                    // Under the menu bar: the same move made by the game's own drop.
                    Game().PickUpCard(card, card->GetX() + 8, card->GetY() + 8);
                    card->SetPosition(to->GetTopCard() ? to->GetTopCard()->GetX() : to->m_nBaseX,
                                      to->GetTopCard() ? to->GetTopCard()->GetY() : to->m_nBaseY);
                    Game().DropCard(card);
                    SettleAfterChange();
                } else if (home) {
                    RightClick(card);
                } else {
                    DragTo(card, to);
                }
                // A claim answered on the way finishes the game by itself.
                if (Game().m_bClaimOffered) break;
                // A right click sends the card to the foundation of its suit, whichever the model used.
                const bool landed = home ? card->GetPile() && card->GetPile()->GetKind() == SOL_FOUNDATION
                                         : card->GetPile() == to;
                ASSERT_TRUE(landed) << "move " << i << " from " << move.from << " to " << move.to << " card "
                                    << card->GetRank() << "/" << card->GetSuit() << " now on pile "
                                    << (card->GetPile() ? card->GetPile()->GetId() : -1) << " at "
                                    << card->GetX() << "," << card->GetY() << " target size " << to->Size();
            }
            replay->ApplyMove(move);
            if (i == found.numMoves / 2 && halfShot) Screenshot(halfShot);
        }
    }

    static bool GoesHome(SolCard* card) {
        for (int f = 7; f <= 10; ++f) {
            SolCard* top = Game().GetHand(f)->GetTopCard();
            if (top ? top->GetSuit() == card->GetSuit() && top->GetRank() + 1 == card->GetRank()
                    : card->GetRank() == 1)
                return true;
        }
        return false;
    }

    // A move a player would make: a card home, a card or run that uncovers something onto a
    // column, else the stock; false when there is none.
    bool PlayOne(int& drags, int& rights, int& stocks) {
        Klondike& game = Game();
        std::vector<SolHand*> sources;
        for (int p = 0; p < 7; ++p) sources.push_back(game.GetHand(p));
        sources.push_back(game.GetHand(11));
        for (SolHand* pile : sources) {
            SolCard* top = pile->GetTopCard();
            if (top && game.FindFoundationFor(top) >= 0 && CanGrip(top)) {
                RightClick(top);
                ++rights;
                return true;
            }
        }
        for (SolHand* pile : sources) {
            for (int i = 0; i < pile->Size(); ++i) {
                SolCard* card = pile->GetCard(i);
                if (!card->IsFaceUp() || !CanGrip(card)) continue;
                if (pile->GetKind() == SOL_WASTE && card != pile->GetTopCard()) continue;
                if (pile->GetKind() == SOL_TABLEAU &&
                    ((i == 0 && card->GetRank() == 13) ||
                     (i > 0 && pile->GetCard(i - 1)->IsFaceUp() && !GoesHome(pile->GetCard(i - 1)))))
                    continue;
                if (card != pile->GetTopCard() && !pile->CanMoveRunFrom(card)) continue;
                const int target = game.FindTableauFor(card);
                if (target < 0) continue;
                DragTo(card, game.GetHand(target));
                ++drags;
                return true;
            }
        }
        if (game.GetStock()->IsVisible() && game.GetStock()->CanDraw()) {
            ClickStock();
            ++stocks;
            return true;
        }
        if (game.GetStockResetButton()->IsVisible()) {
            Press(game.GetStockResetButton());
            return true;
        }
        return false;
    }
};

TEST_F(KlondikeXvfb, ADrawOneDealPlayedToItsEnd) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(false, 1 << 1 | 1 << 5 | 1 << 6);
    ASSERT_EQ(Game().GetStock()->GetDrawCount(), 1);
    Screenshot("klondike_start_xvfb.tga");
    // A lucky deal may turn every card face up: its claim question is answered Yes.
    TempDir folder;
    const std::string answering = folder.Str() + "/answering";
    AnswerYesWhile(answering);
    int drags = 0, rights = 0, stocks = 0, moves = 0;
    for (; moves < 300 && !Game().m_bGameOver; ++moves) {
        if (!PlayOne(drags, rights, stocks)) break;
        if (moves == 12) Screenshot("klondike_play_xvfb.tga");
    }
    const bool over = Run([] { return Game().m_bGameOver && IsSettled(); }, 20000);
    std::remove(answering.c_str());
    EXPECT_TRUE(over) << "after " << moves << " moves";
    EXPECT_GT(drags + rights, 0);
    EXPECT_GT(stocks, 0);
    // Draw one never turns the stock.
    EXPECT_FALSE(Game().GetStockResetButton()->IsVisible());
    Screenshot("klondike_end_xvfb.tga");
}

TEST_F(KlondikeXvfb, AWinnableMoneyGameWonAlongItsModelsMoves) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(false, 1 << 3 | 1 << 6);
    ASSERT_TRUE(Game().GetMoneyView()->IsVisible());
    // The model finds a won money game; the room deals it as the same deal.
    SolSearchCoins coins(5);
    KlondikeSearchState model(&Game());
    model.SetCoins(&coins);
    // The deal is the room's own shuffle; one whose moves send the last waste card home after
    // the columns never offers the claim, so the search goes on to one that does.
    bool won = false;
    for (int tries = 0; tries < 20000 && !won; ++tries) won = model.Run() && PassesClaim(model.state);
    ASSERT_TRUE(won);
    Game().ApplySearchDeal(&model);
    std::vector<uint8_t> order;
    for (int i = 0; i < 52; ++i) order.push_back(Game().GetDeck()->GetCard(i)->GetPackedCard());
    Game().SetDealOrder(order);
    Game().OnNewGameChoice(SOL_SAME_DEAL);
    SettleAfterChange();
    const KlondikePosition found = model.state;
    Screenshot("klondike_money_start_xvfb.tga");
    TempDir folder;
    const std::string answering = folder.Str() + "/answering";
    AnswerYesWhile(answering);
    PlayAlong(found, "klondike_money_reset_xvfb.tga", "klondike_money_play_xvfb.tga");
    if (HasFatalFailure()) std::remove(answering.c_str());
    ASSERT_FALSE(HasFatalFailure());
    // The claim question came up once every card lay face up, and Yes finished the game.
    ASSERT_TRUE(Run([] { return Game().m_bGameOver && IsSettled(); }, 60000));
    std::remove(answering.c_str());
    EXPECT_TRUE(Game().m_bClaimOffered);
    EXPECT_TRUE(Game().IsWon());
    EXPECT_EQ(Game().GetMoney(), 208);
    Screenshot("klondike_money_won_xvfb.tga");
}

// The road a new player takes: the main menu, Solitaire, the chooser, Klondike; the options page
// turns on winnable deals, so the untouched game deals again with the search dialog counting and
// then showing its found message; the found deal is won along the model's moves, the result says
// so and the statistics page counts the win.
TEST_F(KlondikeXvfb, WinnableDealsTurnedOnFoundAndWonAlongTheModelsMoves) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(false, 1 << 1, true);
    ASSERT_EQ(g_seen.nTries, 0);
    FindOpenSolitaireRoom()->OpenSettingsDialog(3, false);
    SettingsDialog* settings = GetSettingsDialog();
    ASSERT_NE(settings, nullptr);
    kivCheckBox* box = settings->GetCheckBox(SettingsDialog::GetControlId(4, -1));
    ASSERT_NE(box, nullptr);
    ClickAt(settings->GetLeft() + box->GetX() + 8, settings->GetTop() + box->GetY() + 8);
    ASSERT_TRUE(Run([&] { return settings->IsCheckBoxChecked(4); }));
    Screenshot("klondike_road_options_xvfb.tga");
    kivButton* ok = settings->GetButton(SETTINGS_BUTTON_OK);
    ASSERT_NE(ok, nullptr);
    // A question about starting a new game may come up in a box; Yes answers it.
    TempDir folder;
    const std::string answering = folder.Str() + "/answering";
    AnswerYesWhile(answering);
    ClickAt(settings->GetLeft() + ok->GetX() + ok->GetWidth() / 2,
            settings->GetTop() + ok->GetY() + ok->GetHeight() / 2);
    const bool searched =
        Run([] { return GetSettingsDialog() == nullptr && g_seen.found && IsSettled(); }, 60000);
    if (!searched) std::remove(answering.c_str());
    ASSERT_TRUE(searched);
    EXPECT_GT(g_seen.nTries, 0);
    EXPECT_TRUE(g_seen.bCounted);
    const std::string tries = std::to_string(g_seen.nTries);
    EXPECT_EQ(g_seen.foundText, FormatText(GetString("SID_SOLITIARE_FOUND_FORMAT"), {tries.c_str()}));
    // The table holds the found deal as the model dealt it.
    auto dealt = std::make_unique<KlondikeSearchState>(&Game());
    dealt->state.numDraw = g_seen.found->numDraw;
    dealt->state.maxResets = g_seen.found->maxResets;
    dealt->DealRecorded(g_seen.found->deal);
    for (int c = 0; c < 7; ++c) {
        ASSERT_EQ(Game().GetHand(c)->Size(), dealt->state.hands[c].Size());
        SolCard* top = Game().GetHand(c)->GetTopCard();
        const CardCode code = dealt->state.hands[c].Top();
        EXPECT_TRUE(top->GetRank() == GetRank(code) && top->GetSuit() == CardSuitToOldSuit(GetSuit(code)))
            << c;
    }
    Screenshot("klondike_road_start_xvfb.tga");
    PlayAlong(*g_seen.found, nullptr, "klondike_road_play_xvfb.tga");
    if (HasFatalFailure()) std::remove(answering.c_str());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Run([] { return Game().m_bGameOver && IsSettled(); }, 60000));
    std::remove(answering.c_str());
    EXPECT_TRUE(Game().IsWon());
    SolScoreDisplay* result = FindOpenSolitaireRoom()->GetScoreDisplay();
    ASSERT_TRUE(Run([&] { return result->IsVisible(); }));
    EXPECT_STREQ(result->GetTitle()->GetText(), GetString("SID_SOLITAIRE_WINNER"));
    Screenshot("klondike_road_won_xvfb.tga");
    // The statistics page of the room's type counts the win.
    const uint8_t* block = m_shell->GetCurrentPlayer()->GetGameData(SOLITAIRE_GAME_NUMBER);
    EXPECT_EQ(GetBlockGamesWon(block, kKlondike), 1);
    // The dialog lists the profiles on disk: the player's, in a folder of the test's own.
    TempDir profiles;
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(profiles.Path());
    Player* human = m_shell->GetCurrentPlayer();
    std::snprintf(human->m_szFileName, sizeof human->m_szFileName, "user0.log");
    ASSERT_TRUE(human->Save());
    FindOpenSolitaireRoom()->OpenStatisticsDialog();
    StatisticsDialog* stats = GetStatisticsDialog();
    ASSERT_NE(stats, nullptr);
    const std::string won =
        FormatWonText(1, GetBlockGamesPlayed(block, kKlondike), CardWonShare::DoubleDivideFirst);
    bool shown = false;
    for (int id = 0; id < 40 && !shown; ++id)
        shown = stats->GetText(id) && won == stats->GetText(id)->GetText();
    EXPECT_TRUE(shown) << won;
    Screenshot("klondike_road_statistics_xvfb.tga");
    stats->Close();
    Run([] { return GetStatisticsDialog() == nullptr; }, 2000);
    std::filesystem::current_path(home);
}

// On a screen of the table's size the room runs full screen.
TEST_F(KlondikeXvfb, TheTableFullScreen) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    Start(true, 1 << 3);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    Screenshot("klondike_fullscreen_xvfb.tga");
}

}  // namespace klondike_xvfb_tests
