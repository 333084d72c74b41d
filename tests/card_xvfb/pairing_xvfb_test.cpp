// Pyramid, Nestor, Baroness, Golf, Bristol and Clock in the real SDL window on an X server,
// each started from the main menu through the chooser and played through a whole deal with
// xdotool: the click-played games by clicks and stock clicks, the others by drags, double
// clicks and stock clicks; the winnable deals of Pyramid, Golf and Bristol won along their
// model's moves. Screenshots are written to the build folder as pairing_*_xvfb.tga. Skips
// where xvfb-run, xwd or xdotool is missing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Card/solitaire/baroness/baronesshand.h"
#include "Card/solitaire/bristol/bristolhand.h"
#include "Card/solitaire/bristolsearchstate.h"
#include "Card/solitaire/clock/clockhand.h"
#include "Card/solitaire/golf/golfhand.h"
#include "Card/solitaire/golfsearchstate.h"
#include "Card/solitaire/nestor/nestorhand.h"
#include "Card/solitaire/pyramid/pyramidhand.h"
#include "Card/solitaire/pyramidsearchstate.h"
#include "tests/support/program/solitairewindow.h"

namespace pairing_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_PAIRING_XVFB_CHILD";
const char* kTitle = "Pairing table probe";
constexpr int kBaroness = 2, kBristol = 6, kClock = 9, kGolf = 20, kNestor = 23, kPyramid = 26;

bool SameCard(const SolCard* card, CardCode code) {
    return card && card->GetRank() == GetRank(code) && card->GetSuit() == CardSuitToOldSuit(GetSuit(code));
}

// The deal as the model takes it: the first card dealt first.
std::vector<CardCode> DealOf(Solitaire_Game& game) {
    std::vector<CardCode> deal;
    for (int i = 0; i < 52; ++i) {
        const SolCard* card = game.GetDeck()->GetCard(51 - i);
        deal.push_back(MakeCard(card->GetRank(), OldSuitToCardSuit(card->GetSuit())));
    }
    return deal;
}

// Plays the model from the dealt layout with one coin stream after another until a try wins;
// the model then holds the won try's moves.
template <class Model>
bool SolveDeal(Model& model, const std::vector<CardCode>& deal) {
    for (uint64_t seed = 1; seed <= 20000; ++seed) {
        SolSearchCoins coins(seed);
        model.SetCoins(&coins);
        model.DealRecorded(deal.data());
        for (int step = 0; step < 2000 && !model.IsWon() && !model.IsLost(); ++step) {
            SolSearchMove move{};
            model.ChooseMove(move);
            if (move.from == 0) break;
            model.ApplyMove(move);
        }
        if (model.IsWon()) {
            model.SetCoins(nullptr);
            return true;
        }
    }
    model.SetCoins(nullptr);
    return false;
}

class PairingXvfb : public SolitaireWindowTest {
protected:
    void Start(int type, int options, bool fullScreen = false) {
        if (fullScreen)
            StartFullScreenAtMenu(kTitle, WithOptions(type, options));
        else
            StartAtMenu(kTitle, false, WithOptions(type, options));
        StartFromChooser(type);
        // The tutorial panel's close button: the panel lies over the first column.
        ClickAt(133, 12);
    }
    SolCard* FindCard(CardCode code) {
        for (int i = 0; i < Game().GetDeck()->Size(); ++i)
            if (SameCard(Game().GetDeck()->GetCard(i), code)) return Game().GetDeck()->GetCard(i);
        return nullptr;
    }
    // The first removal among the cards: a card that goes alone, else a pair; false when none.
    bool ClickARemoval(const std::vector<SolCard*>& cards,
                       const std::function<bool(SolCard*, SolCard*)>& pairs, bool kingsAlone) {
        for (SolCard* a : cards) {
            if (kingsAlone && a->GetRank() == 13 && CanGrip(a)) {
                ClickTop(a);
                return true;
            }
            for (SolCard* b : cards)
                if (a != b && pairs(a, b) && CanGrip(a) && CanGrip(b)) {
                    ClickTop(a);
                    ClickTop(b);
                    return true;
                }
        }
        return false;
    }
    // Each pile's cards, face-down ones in brackets, for a failure's message.
    std::string Describe() {
        std::string text;
        for (int p = 0; p < Game().GetPileCount(); ++p) {
            text += "\n" + std::to_string(p) + ":";
            for (int c = 0; c < Game().GetHand(p)->Size(); ++c) {
                const SolCard* card = Game().GetHand(p)->GetCard(c);
                const std::string name =
                    std::to_string(card->GetRank()) + "/" + std::to_string(card->GetSuit());
                text += card->IsFaceUp() ? " " + name : " [" + name + "]";
            }
        }
        return text + "\nstock " + std::to_string(Game().GetStock() ? Game().GetStock()->GetCount() : -1);
    }
    // The player's picture at the top left lies over the top of a card there: such a card is
    // taken by its lower part (a top card shows all of it).
    static bool UnderPicture(SolCard* card) { return card->GetX() < 100 && card->GetY() < 90; }
    static int LowX(SolCard* card) { return card->GetX() + 20; }
    static int LowY(SolCard* card) { return card->GetY() + 88; }
    // A click on a pile's top card.
    void ClickTop(SolCard* card) {
        if (UnderPicture(card))
            ClickAt(LowX(card), LowY(card));
        else
            Click(card);
    }
    // A double click; on a loaded machine the two presses may come too far apart to make one,
    // and then the right click that a double click stands for is given.
    void MoveByDoubleClick(SolCard* card) {
        SolHand* from = card->GetPile();
        if (UnderPicture(card))
            DoubleClickAt(LowX(card), LowY(card));
        else
            DoubleClick(card);
        if (card->GetPile() != from || Game().m_bGameOver) return;
        if (UnderPicture(card))
            ClickAt(LowX(card), LowY(card), 3);
        else
            RightClick(card);
    }
    // A drag of a top card; one under the picture is held by its lower part.
    void MoveByDrag(SolCard* card, SolHand* target) {
        if (!UnderPicture(card)) return DragTo(card, target);
        SolCard* top = target->GetTopCard();
        const int x = top ? top->GetX() : target->m_nBaseX, y = top ? top->GetY() : target->m_nBaseY;
        const int grabX = LowX(card), grabY = LowY(card), dx = grabX - card->GetX(),
                  dy = grabY - card->GetY();
        Xdotool(
            {"mousemove", std::to_string(m_nLeft + grabX), std::to_string(m_nTop + grabY), "mousedown", "1"});
        ASSERT_TRUE(Run([&] { return card->IsDragged(); }, 20000));
        for (int step = 1; step <= 2; step++) {
            const int px = grabX + (x + dx - grabX) * step / 2, py = grabY + (y + dy - grabY) * step / 2;
            Xdotool({"mousemove", std::to_string(m_nLeft + px), std::to_string(m_nTop + py)});
            Run([&] { return card->GetX() == px - dx && card->GetY() == py - dy; }, 3000);
        }
        Xdotool({"mouseup", "1"});
        ASSERT_TRUE(Run([&] { return !card->IsDragged(); }, 20000));
        SettleAfterChange();
    }
    std::vector<SolCard*> Tops(int first, int last, int skip = -1) {
        std::vector<SolCard*> tops;
        for (int p = first; p <= last; ++p)
            if (p != skip)
                if (SolCard* top = Game().GetHand(p)->GetTopCard()) tops.push_back(top);
        return tops;
    }
};

TEST_F(PairingXvfb, AWinnablePyramidWonAlongItsModelsMovesByClicks) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kPyramid, 1 << 4);
    Screenshot("pairing_pyramid_dealt_xvfb.tga");
    PyramidSearchState model(nullptr);
    model.state.allToWin = model.state.noReserve = model.state.noWaste = false;
    const std::vector<CardCode> deal = DealOf(Game());
    ASSERT_TRUE(SolveDeal(model, deal));
    SolHand* pyramid = Game().GetHand(kPyramidPile);
    for (int k = 0; k < PyramidSearchState::kSlots; ++k)
        ASSERT_TRUE(SameCard(pyramid->GetCard(k), deal[7 + k]));
    const PyramidPosition found = model.state;
    PyramidSearchState replay(nullptr);
    replay.state = found;
    replay.DealRecorded(found.deal);
    auto codeOf = [&replay](const PyramidSearchMove& move) {
        switch (move.from) {
            case PS_PYRAMID:
                return replay.state.pyramid.cards[move.slot];
            case PS_RESERVE:
                return replay.state.reserve.cards[move.slot];
            case PS_FLIP:
                return replay.state.flip.Top();
            default:
                return replay.state.waste.Top();
        }
    };
    for (int i = 0; i < found.numMoves && !Game().m_bGameOver; ++i) {
        const PyramidSearchMove first = found.moves[i];
        PyramidSearchMove second{};
        const int home = Game().GetHand(kPyramidFoundation)->Size();
        if (first.from == PS_STOCK) {
            ClickStock();
        } else {
            const CardCode code = codeOf(first);
            Click(FindCard(code));
            if (GetRank(code) != KING) {
                second = found.moves[++i];
                Click(FindCard(codeOf(second)));
            }
            ASSERT_EQ(Game().GetHand(kPyramidFoundation)->Size(), home + (GetRank(code) == KING ? 1 : 2))
                << "move " << i;
        }
        replay.ApplyStep(first, second);
        if (i == found.numMoves / 2) Screenshot("pairing_pyramid_play_xvfb.tga");
    }
    EXPECT_TRUE(Game().IsWon());
    EXPECT_TRUE(Game().m_bGameOver);
    Screenshot("pairing_pyramid_won_xvfb.tga");
}

TEST_F(PairingXvfb, NestorPlayedThroughByClicks) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kNestor, 0);
    Screenshot("pairing_nestor_dealt_xvfb.tga");
    auto equal = [](SolCard* a, SolCard* b) { return a->GetRank() == b->GetRank(); };
    for (int move = 0; move < 30 && !Game().m_bGameOver; ++move) {
        const int home = Game().GetHand(kNestorFoundation)->Size();
        ASSERT_TRUE(ClickARemoval(Tops(0, kNestorLastReserve), equal, false));
        ASSERT_EQ(Game().GetHand(kNestorFoundation)->Size(), home + 2);
        if (move == 3) Screenshot("pairing_nestor_play_xvfb.tga");
    }
    EXPECT_TRUE(Game().m_bGameOver);
    Screenshot("pairing_nestor_over_xvfb.tga");
}

TEST_F(PairingXvfb, BaronessPlayedThroughByClicksAndStockClicks) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kBaroness, 0);
    auto thirteen = [](SolCard* a, SolCard* b) { return a->GetRank() + b->GetRank() == 13; };
    for (int move = 0; move < 80 && !Game().m_bGameOver; ++move) {
        if (ClickARemoval(Tops(0, kBaronessLastExtra, kBaronessDiscards), thirteen, true)) continue;
        const int stock = Game().GetStock()->GetCount();
        ASSERT_GT(stock, 0);
        ClickStock();
        ASSERT_LT(Game().GetStock()->GetCount(), stock);
        if (stock == 2) Screenshot("pairing_baroness_play_xvfb.tga");
    }
    EXPECT_TRUE(Game().m_bGameOver);
    Screenshot("pairing_baroness_over_xvfb.tga");
}

TEST_F(PairingXvfb, AWinnableGolfWonByDragsDoubleClicksAndStockClicks) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kGolf, 1 << 2);
    GolfSearchState model(nullptr);
    model.state.sixColumns = model.state.noKings = false;
    ASSERT_TRUE(SolveDeal(model, DealOf(Game())));
    const GolfPosition found = model.state;
    for (int i = 0; i < found.numMoves && !Game().m_bGameOver; ++i) {
        const SolSearchMove move = found.moves[i];
        if (move.from == GolfSearchState::kStock) {
            ClickStock();
            continue;
        }
        SolCard* card = Game().GetHand(move.from - GolfSearchState::kFirstHand)->GetTopCard();
        if (i % 2)
            MoveByDoubleClick(card);
        else
            MoveByDrag(card, Game().GetHand(kGolfFoundation));
        ASSERT_EQ(card->GetPile(), Game().GetHand(kGolfFoundation)) << "move " << i;
        if (i == 10) Screenshot("pairing_golf_play_xvfb.tga");
    }
    EXPECT_TRUE(Game().IsWon());
    EXPECT_TRUE(Game().m_bGameOver);
}

TEST_F(PairingXvfb, AWinnableBristolWonByDragsDoubleClicksAndStockClicks) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kBristol, 1 << 2);
    BristolSearchState model(nullptr);
    model.state.inSuit = model.state.kingsFill = false;
    ASSERT_TRUE(SolveDeal(model, DealOf(Game())));
    const BristolPosition found = model.state;
    auto tablePile = [](int number) {
        if (number >= BristolSearchState::kFirstFlip)
            return kBristolFirstReserve + number - BristolSearchState::kFirstFlip;
        if (number >= BristolSearchState::kFirstFoundation)
            return kBristolFirstFoundation + number - BristolSearchState::kFirstFoundation;
        return number - BristolSearchState::kFirstHand;
    };
    for (int i = 0; i < found.numMoves && !Game().m_bGameOver; ++i) {
        const SolSearchMove move = found.moves[i];
        if (move.from == BristolSearchState::kStock) {
            ClickStock();
            continue;
        }
        SolCard* card = Game().GetHand(tablePile(move.from))->GetTopCard();
        SolHand* target = Game().GetHand(tablePile(move.to));
        // Home by a double click where it finds the same foundation, else by a drag.
        if (target->GetKind() == SOL_FOUNDATION && Game().FindFoundationFor(card) == target->GetId())
            MoveByDoubleClick(card);
        else
            MoveByDrag(card, target);
        ASSERT_EQ(card->GetPile(), target)
            << "move " << i << " from " << move.from << " to " << move.to << ": " << Describe();
        if (i == 30) Screenshot("pairing_bristol_play_xvfb.tga");
    }
    EXPECT_TRUE(Game().IsWon());
    EXPECT_TRUE(Game().m_bGameOver);
}

TEST_F(PairingXvfb, ClockPlayedThroughByDragsAndDoubleClicks) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    Start(kClock, 0);
    Screenshot("pairing_clock_dealt_xvfb.tga");
    for (int move = 0; move < 60 && !Game().m_bGameOver; ++move) {
        SolCard* card = Game().GetHand(kClockCurrent)->GetTopCard();
        for (int h = 0; h < kClockHours && !card; ++h)
            if (SolCard* top = Game().GetHand(h)->GetTopCard(); top && top->IsFaceUp()) card = top;
        ASSERT_NE(card, nullptr) << Describe();
        SolHand* target = Game().GetHand(card->GetRank() == 13 ? kClockKings : card->GetRank() - 1);
        SolHand* from = card->GetPile();
        // A card that lands on its own pile leaves play at once, so only kings are dragged.
        if (target->GetId() == kClockKings)
            MoveByDrag(card, target);
        else
            MoveByDoubleClick(card);
        if (card->GetPile() == from) Screenshot("pairing_clock_stuck_xvfb.tga");
        ASSERT_NE(card->GetPile(), from)
            << "move " << move << " of " << card->GetRank() << "/" << card->GetSuit() << " busy "
            << Game().IsBusy() << " moving " << Game().m_bMoveUnderWay << " dragged " << card->IsDragged()
            << Describe();
        if (move == 8) Screenshot("pairing_clock_play_xvfb.tga");
    }
    EXPECT_TRUE(Game().m_bGameOver);
    Screenshot("pairing_clock_over_xvfb.tga");
}

TEST_F(PairingXvfb, AClockFullScreen) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    Start(kClock, 0, true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    Screenshot("pairing_clock_full_xvfb.tga");
}

TEST_F(PairingXvfb, APyramidFullScreen) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    Start(kPyramid, 1 << 0, true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    Screenshot("pairing_pyramid_full_xvfb.tga");
}

}  // namespace pairing_xvfb_tests
