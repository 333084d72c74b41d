// Yukon, Scorpion, Spiderette, Spider, Fortress and Shamrocks in the real SDL window on an X
// server, each started from the chooser and played for a few moves by drags, double clicks and
// stock clicks while a player's move is left; in Spider a column cleared and its clear undone,
// and Spider full screen. Screenshots are written to the build folder as spiders_*_xvfb.tga.
// Skips where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/program/solitairewindow.h"

namespace {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_SPIDERS_XVFB_CHILD";
const char* kTitle = "Column games table probe";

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

class SpidersXvfb : public SolitaireWindowTest {
protected:
    static bool IsColumn(SolHand* pile) { return pile && pile->GetKind() == SOL_TABLEAU; }

    // A column other than the card's own that takes it with the cards on it; null when none.
    static SolHand* ColumnFor(SolCard* card) {
        Solitaire_Game& game = Game();
        for (int p = 0; p < game.GetPileCount(); ++p)
            if (SolHand* pile = game.GetHand(p);
                IsColumn(pile) && pile != card->GetPile() && pile->CanAccept(card))
                return pile;
        return nullptr;
    }

    // A move a player would make: a card home by a double click, a card or group that turns a
    // face-down card, empties a column onto another or frees a card for home, else the stock;
    // false when there is none.
    bool PlayOne(int& doubles, int& drags, int& stocks) {
        Solitaire_Game& game = Game();
        for (int p = 0; p < game.GetPileCount(); ++p) {
            SolHand* pile = game.GetHand(p);
            SolCard* top = IsColumn(pile) ? pile->GetTopCard() : nullptr;
            if (top && game.FindFoundationFor(top) >= 0 && CanGrip(top)) {
                DoubleClick(top);
                ++doubles;
                return true;
            }
        }
        for (int p = 0; p < game.GetPileCount(); ++p) {
            SolHand* pile = game.GetHand(p);
            if (!IsColumn(pile)) continue;
            for (int i = 0; i < pile->Size(); ++i) {
                SolCard* card = pile->GetCard(i);
                if (!card->IsFaceUp() || !CanGrip(card)) continue;
                if (card != pile->GetTopCard() && !game.IsRunMove(card)) continue;
                SolCard* below = pile->GetCard(i - 1);
                const bool useful = below ? !below->IsFaceUp() || game.FindFoundationFor(below) >= 0 : true;
                SolHand* target = useful ? ColumnFor(card) : nullptr;
                if (!target || (!below && target->Size() == 0)) continue;
                DragTo(card, target);
                ++drags;
                return true;
            }
        }
        if (SolStock* stock = game.GetStock(); stock && stock->IsVisible() && stock->CanDraw()) {
            const int count = stock->GetCount();
            ClickStock();
            ++stocks;
            return stock->GetCount() != count;
        }
        return false;
    }

    void PlayTheDeal(int type, const char* name, int moveCap) {
        StartAtMenu(kTitle, false, WithOptions(type, 1 << 5));
        StartFromChooser(type);
        ASSERT_EQ(Game().GetType(), type);
        Screenshot((std::string("spiders_") + name + "_start_xvfb.tga").c_str());
        int doubles = 0, drags = 0, stocks = 0, moves = 0;
        for (; moves < moveCap && !Game().m_bGameOver; ++moves) {
            if (!PlayOne(doubles, drags, stocks)) break;
            if (moves == moveCap / 2) Screenshot((std::string("spiders_") + name + "_play_xvfb.tga").c_str());
            ASSERT_FALSE(HasFailure()) << "move " << moves;
        }
        EXPECT_GT(doubles + drags, 0);
        Screenshot((std::string("spiders_") + name + "_end_xvfb.tga").c_str());
    }
};

TEST_F(SpidersXvfb, YukonPlayedFromTheChooser) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    PlayTheDeal(34, "yukon", 12);
}

TEST_F(SpidersXvfb, ScorpionPlayedFromTheChooser) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    PlayTheDeal(27, "scorpion", 4);
}

TEST_F(SpidersXvfb, SpiderettePlayedFromTheChooser) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    PlayTheDeal(31, "spiderette", 12);
}

TEST_F(SpidersXvfb, SpiderPlayedFromTheChooser) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    PlayTheDeal(42, "spider", 4);
}

TEST_F(SpidersXvfb, FortressPlayedFromTheChooser) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    PlayTheDeal(16, "fortress", 12);
}

TEST_F(SpidersXvfb, ShamrocksPlayedFromTheChooser) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    PlayTheDeal(29, "shamrocks", 12);
}

// A column of king to two and an ace to finish it: the ace dragged on clears the column, and
// the undo button brings it back with the ace.
TEST_F(SpidersXvfb, SpiderClearsAColumnAndItsUndoBringsItBack) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    StartAtMenu(kTitle, false);
    StartFromChooser(42);
    Solitaire_Game& game = Game();
    std::vector<uint8_t> kingToTwo;
    for (int rank = 13; rank >= 2; --rank) kingToTwo.push_back(Packed(rank, 0));
    LayColumns(game, {{1, kingToTwo}, {3, {Packed(7, 2), Packed(1, 3)}}});
    m_run.Settle(300);
    SolCard* ace = game.GetHand(3)->GetTopCard();
    DragTo(ace, game.GetHand(1));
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
TEST_F(SpidersXvfb, SpiderFullScreen) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    StartFullScreenAtMenu(kTitle);
    StartFromChooser(42);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    Screenshot("spiders_spider_fullscreen_xvfb.tga");
}

}  // namespace
