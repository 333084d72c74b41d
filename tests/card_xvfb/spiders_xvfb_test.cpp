// Yukon, Scorpion, Spiderette, Spider, Fortress and Shamrocks in the real SDL window on an X
// server, each started from the chooser and played through a whole deal by one move chooser:
// moves by drags, double clicks and right clicks, the stock by clicks; in Spider a column cleared
// and its clear undone, and Spider full screen. Screenshots are written to the build folder as
// spiders_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Card/cardtutorial.h"
#include "kivlib/kivfeature.h"
#include "kivlib/kivlib.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "shell/character/character.h"
#include "tests/support/program/solitairewindow.h"

namespace spiders_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_SPIDERS_XVFB_CHILD";
const char* kTitle = "Column games table probe";
constexpr int kShowPlayable = 1 << 5;

uint8_t Packed(int rank, int suit) {
    return static_cast<uint8_t>(rank | suit << 4);
}

// Empties the columns and lays them out anew, face up, as a deal would (nothing recorded); the
// cards left out go to the stock.
void LayColumns(Solitaire_Game& game, const std::vector<std::pair<int, std::vector<uint8_t>>>& columns) {
    Solitaire_Deck& deck = *game.GetDeck();
    for (int p = 0; p < game.GetPileCount(); ++p) {
        SolHand* pile = game.GetHand(p);
        pile->RemoveAll();
        pile->SetNextX(pile->m_nBaseX);
        pile->SetNextY(pile->m_nBaseY);
    }
    for (int i = 0; i < deck.Size(); ++i) deck.GetCard(i)->ResetState();
    int placed = 0;
    game.m_bDealing = true;
    for (const auto& [index, cards] : columns) {
        SolHand* pile = game.GetHand(index);
        for (uint8_t packed : cards) {
            SolCard* card = nullptr;
            for (int i = 0; i < deck.Size() && !card; ++i)
                if (deck.GetCard(i)->GetPackedCard() == packed && !deck.GetCard(i)->IsPlaced())
                    card = deck.GetCard(i);
            pile->AddCard(card);
            card->SetPosition(pile->GetNextX(), pile->GetNextY());
            pile->AdvanceFan();
            card->ShowFace();
            ++placed;
        }
    }
    game.m_bDealing = false;
    deck.SetDealIndex(deck.Size() - 1);
    game.GetStock()->SetCount(deck.Size() - placed);
    game.GetStock()->Refresh();
}

// A move of a card, with the cards on it, to a pile.
struct Move {
    SolCard* card = nullptr;
    SolHand* target = nullptr;
};

// The same chooser for every game. A move must gain something, so the deal always ends: a card
// home first; else a card or group that turns a face-down card, frees a card for home, leaves a
// card it does not build on, or empties a column onto another; else the stock; else the deal is
// over for the player.
class ColumnGamesXvfb : public SolitaireWindowTest {
protected:
    // The tutorial panel lies over the first columns: closed, as a player would.
    void CloseTutorial() {
        if (CardTutorialDialog* panel = GetCardTutorialDialog(); panel && panel->IsShown()) {
            Press(panel->GetCloseButton());
            EXPECT_TRUE(Run([&] { return !panel->IsShown(); }, 20000));
        }
    }

    // Whether the point the fixture grips the card at is the card's: no figure, button or other
    // card above it takes the press there (the highlights of show-playable take none).
    bool Reachable(SolCard* card) {
        int x = 0, y = 0;
        if (!Grip(card, x, y)) return false;
        kivList& cast = m_shell->GetMainPlane()->GetCast();
        for (int i = 0; i < cast.Size(); ++i) {
            auto* feature = static_cast<kivFeature*>(cast.At(i));
            const bool takesPresses = dynamic_cast<SolCard*>(feature) || dynamic_cast<kivButton*>(feature) ||
                                      dynamic_cast<CharacterPart*>(feature);
            if (takesPresses && feature != card && feature->GetPriority() > card->GetPriority() &&
                feature->ContainsPoint(x, y))
                return false;
        }
        return true;
    }

    // What the move gains, 0 for nothing: 5 home, 4 a face-down card turned, 3 a card freed for
    // home, 2 a card no longer on one it does not build on, 1 a column emptied.
    static int Worth(const Move& move) {
        Solitaire_Game& game = Game();
        SolHand* from = move.card->GetPile();
        if (move.target->GetKind() == SOL_FOUNDATION) return 5;
        SolCard* below = from->GetCard(from->IndexOfCard(move.card) - 1);
        if (!below) return move.target->Size() > 0 ? 1 : 0;
        if (!below->IsFaceUp()) return 4;
        if (game.FindFoundationFor(below) >= 0) return 3;
        return from->FollowsRule(below, move.card) ? 0 : 2;
    }

    // The move of most worth among the cards a player can pick up and reach; none when nothing
    // gains.
    Move Choose() {
        Solitaire_Game& game = Game();
        Move best;
        int bestWorth = 0;
        for (int p = 0; p < game.GetPileCount(); ++p) {
            SolHand* from = game.GetHand(p);
            if (from->GetKind() != SOL_TABLEAU) continue;
            for (int i = 0; i < from->Size(); ++i) {
                SolCard* card = from->GetCard(i);
                const bool top = card == from->GetTopCard();
                if (!card->IsFaceUp() || (!top && !game.IsRunMove(card)) || !Reachable(card)) continue;
                for (int t = 0; t < game.GetPileCount(); ++t) {
                    SolHand* target = game.GetHand(t);
                    const bool home = target->GetKind() == SOL_FOUNDATION;
                    if (target == from || (!home && target->GetKind() != SOL_TABLEAU) || (home && !top) ||
                        !target->CanAccept(card))
                        continue;
                    const Move move{card, target};
                    if (const int worth = Worth(move); worth > bestWorth) bestWorth = worth, best = move;
                }
            }
        }
        return best;
    }

    // The move in words, for a failure's message.
    static std::string Describe(const Move& move) {
        Solitaire_Game& game = Game();
        auto index = [&game](SolHand* pile) {
            for (int p = 0; p < game.GetPileCount(); ++p)
                if (game.GetHand(p) == pile) return p;
            return -1;
        };
        return "card " + std::to_string(move.card->GetPackedCard()) + " on pile " +
               std::to_string(index(move.card->GetPile())) + ", meant for pile " +
               std::to_string(index(move.target));
    }

    // Where a double or right click sends the card: home, else the first column that takes it.
    static SolHand* AutoTarget(SolCard* card) {
        Solitaire_Game& game = Game();
        int pile = game.IsRunMove(card) ? -1 : game.FindFoundationFor(card);
        if (pile < 0) pile = game.FindTableauFor(card);
        return pile >= 0 ? game.GetHand(pile) : nullptr;
    }

    // Whether the move finishes a king-to-ace column, which then leaves the table.
    static bool Finishes(const Move& move) {
        SolHand* from = move.card->GetPile();
        const int carried = from->Size() - from->IndexOfCard(move.card);
        SolCard* bottom = move.target->GetCard(0);
        return move.target->Size() + carried == 13 && bottom && bottom->IsFaceUp() &&
               bottom->GetRank() == 13 && from->GetTopCard()->GetRank() == 1;
    }

    // Makes the move by a double click or a right click where that sends the card there (every
    // third move a drag all the same, unless the move clears a column: a drag is made again while
    // its card is not on the target), else by a drag; the card lands there, or leaves the table
    // with a cleared column.
    void Make(const Move& move) {
        const bool automatic = AutoTarget(move.card) == move.target && (m_nMoves % 3 != 2 || Finishes(move));
        if (automatic && m_nMoves % 2 == 0) {
            DoubleClick(move.card);
            ++m_nDoubles;
        } else if (automatic) {
            RightClick(move.card);
            ++m_nRights;
        } else {
            DragTo(move.card, move.target);
            ++m_nDrags;
        }
        ASSERT_TRUE(move.card->GetPile() == move.target || !move.card->GetPile())
            << "move " << m_nMoves << ": " << Describe(move) << (automatic ? " by a click" : " by a drag");
    }

    // The deal played to its end: won, lost, or no move left that gains and the stock dealt out.
    void PlayTheDeal(const std::string& name) {
        Solitaire_Game& game = Game();
        for (m_nMoves = 0; m_nMoves < 300 && !game.m_bGameOver; ++m_nMoves) {
            if (m_nMoves == 12) Screenshot(("spiders_" + name + "_play_xvfb.tga").c_str());
            if (const Move move = Choose(); move.card) {
                Make(move);
                ASSERT_FALSE(HasFatalFailure());
                continue;
            }
            SolStock* stock = game.GetStock();
            if (!stock || !stock->IsVisible() || !stock->CanDraw()) break;
            const int count = stock->GetCount();
            ClickStock();
            ASSERT_LT(stock->GetCount(), count) << "move " << m_nMoves;
            ++m_nStocks;
        }
        ASSERT_LT(m_nMoves, 300) << name << " never ended";
        if (!game.m_bGameOver && game.GetStock()) {
            EXPECT_EQ(game.GetStock()->GetCount(), 0) << name;
        }
        EXPECT_GT(m_nDrags, 0) << name;
        EXPECT_GT(m_nDoubles + m_nRights, 0) << name;
        Screenshot(("spiders_" + name + "_end_xvfb.tga").c_str());
    }

    int m_nMoves = 0, m_nDoubles = 0, m_nRights = 0, m_nDrags = 0, m_nStocks = 0;
};

struct Deal {
    int nType;
    const char* name;
    int nOptions;
    int32_t nSeed;
};

class SpidersXvfb : public ColumnGamesXvfb, public ::testing::WithParamInterface<Deal> {};

TEST_P(SpidersXvfb, ADealStartedFromTheChooserAndPlayedToItsEnd) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    const Deal& deal = GetParam();
    StartAtMenu(kTitle, false, WithOptions(deal.nType, deal.nOptions));
    // The same deal each run.
    pApp->GetRandom()->SetSeed(deal.nSeed);
    StartFromChooser(deal.nType);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Game().GetType(), deal.nType);
    CloseTutorial();
    Screenshot((std::string("spiders_") + deal.name + "_start_xvfb.tga").c_str());
    PlayTheDeal(deal.name);
}

// Each game with one of its own options, most with show-playable, and the seed of its deal.
const Deal kDeals[] = {
    {16, "fortress", kShowPlayable | 1 << 1, 1},
    {27, "scorpion", kShowPlayable | 1 << 0, 1},
    {29, "shamrocks", 1 << 0, 1},
    {31, "spiderette", kShowPlayable | 1 << 0, 1},
    {34, "yukon", kShowPlayable | 1 << 0, 2},
    {42, "spider", kShowPlayable, 1},
};

INSTANTIATE_TEST_SUITE_P(ColumnGames, SpidersXvfb, ::testing::ValuesIn(kDeals),
                         [](const ::testing::TestParamInfo<Deal>& param) {
                             return std::string(param.param.name);
                         });

class SpiderXvfb : public ColumnGamesXvfb {};

// A column of king to two and an ace to finish it: the ace sent on by a double click clears the
// column, and the undo button brings it back with the ace.
TEST_F(SpiderXvfb, SpiderClearsAColumnAndItsUndoBringsItBack) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    StartAtMenu(kTitle, false);
    StartFromChooser(42);
    CloseTutorial();
    Solitaire_Game& game = Game();
    std::vector<uint8_t> kingToTwo;
    for (int rank = 13; rank >= 2; --rank) kingToTwo.push_back(Packed(rank, 0));
    // Column 0 takes no ace: the double click sends it to column 1.
    LayColumns(game, {{0, {Packed(13, 1)}}, {1, kingToTwo}, {3, {Packed(7, 2), Packed(1, 3)}}});
    SettleAfterChange();
    SolCard* ace = game.GetHand(3)->GetTopCard();
    DoubleClick(ace);
    ASSERT_TRUE(Run([&] { return game.GetHand(1)->Size() == 0; }));
    EXPECT_EQ(game.m_nScore, 13);
    EXPECT_FALSE(ace->IsVisible());
    Screenshot("spiders_spider_cleared_xvfb.tga");
    game.m_bUndoUsed = true;
    Press(game.GetUndoButton());
    ASSERT_TRUE(Run([&] { return game.GetHand(1)->Size() == 12; }));
    EXPECT_EQ(game.GetHand(3)->GetTopCard(), ace);
    EXPECT_EQ(game.m_nScore, 0);
    Screenshot("spiders_spider_undone_xvfb.tga");
}

// On a screen of the table's size the room runs full screen.
TEST_F(SpiderXvfb, SpiderFullScreen) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    StartFullScreenAtMenu(kTitle);
    StartFromChooser(42);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    Screenshot("spiders_spider_fullscreen_xvfb.tga");
}

}  // namespace spiders_xvfb_tests
