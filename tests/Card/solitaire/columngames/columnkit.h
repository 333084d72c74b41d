// Shared helpers of the column games' tests (Yukon, Scorpion, Spiderette, Spider, Fortress,
// Shamrocks): each game's kit row with its own invariants, an independent count of the run
// points, crafted tables with face-down cards, and a seeded player that plays deals to their
// end, leaning to the moves that build runs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "Card/solitaire/fortress/fortress.h"
#include "Card/solitaire/scorpion/scorpion.h"
#include "Card/solitaire/shamrocks/shamrock.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/spider/twopkspider.h"
#include "Card/solitaire/spiderette/spider.h"
#include "Card/solitaire/yukon/yukon.h"
#include "kivlib/kivbutton.h"
#include "kivlib/platform/bytefields.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"

namespace column_kit {

using cell_kit::LaidPile;
using cell_kit::Packed;

constexpr int S = 0, C = 1, D = 2, H = 3;
constexpr int kShowPlayable = 1 << 5;
constexpr int kRolloverHelp = 1 << 6;

inline std::string TooLong(Solitaire_Game& game, int columns, int most) {
    for (int c = 0; c < columns; ++c)
        if (game.GetHand(c)->Size() > most)
            return "column " + std::to_string(c) + " past " + std::to_string(most);
    return "";
}

// The run points counted another way: the face-up part of each column split into maximal runs,
// each run of two or more cards scoring its length.
inline int RecountRunPoints(Solitaire_Game& game, int columns, bool inSuit) {
    int points = 0;
    for (int c = 0; c < columns; ++c) {
        SolHand* column = game.GetHand(c);
        int length = 1;
        bool started = false;
        for (int i = 0; i < column->Size(); ++i) {
            SolCard* card = column->GetCard(i);
            if (!card->IsFaceUp()) continue;
            if (!started) {
                started = true;
                continue;
            }
            SolCard* below = column->GetCard(i - 1);
            const bool follows =
                card->GetRank() + 1 == below->GetRank() && (!inSuit || card->GetSuit() == below->GetSuit());
            if (follows) {
                ++length;
            } else {
                if (length > 1) points += length;
                length = 1;
            }
        }
        if (length > 1) points += length;
    }
    return points;
}

// The cards that left the table: placed, hidden and on no pile.
inline std::vector<SolCard*> ClearedCards(Solitaire_Game& game) {
    std::vector<SolCard*> cleared;
    for (int i = 0; i < game.GetDeck()->Size(); ++i) {
        SolCard* card = game.GetDeck()->GetCard(i);
        if (card->IsPlaced() && !card->GetPile() && !card->IsVisible()) cleared.push_back(card);
    }
    return cleared;
}

// The cleared cards are whole king-to-ace groups, 13 points each, and the score adds the runs.
// (The stock may deal a column past its most cards.)
inline std::string CheckSpiderGame(Solitaire_Game& game, int columns) {
    const std::vector<SolCard*> cleared = ClearedCards(game);
    if (cleared.size() % 13 != 0) return std::to_string(cleared.size()) + " cards cleared";
    for (int rank = 1; rank <= 13; ++rank)
        if (13 * std::count_if(cleared.begin(), cleared.end(),
                               [rank](SolCard* c) { return c->GetRank() == rank; }) !=
            static_cast<long>(cleared.size()))
            return "the cleared cards are no king-to-ace groups";
    if (game.m_nScore != static_cast<int>(cleared.size()))
        return "score " + std::to_string(game.m_nScore) + " with " + std::to_string(cleared.size()) +
               " cleared";
    if (game.IsOverOrUntouched() && !game.m_bGameOver)
        return game.GetScore() == 0 ? "" : "an untouched deal scores";
    const int expected = game.m_nScore + RecountRunPoints(game, columns, false);
    if (game.GetScore() != expected)
        return "score " + std::to_string(game.GetScore()) + ", recounted " + std::to_string(expected);
    return "";
}

// The foundations go up in suit from the base rank (none while it is free), wrapping.
inline std::string CheckBasedFoundations(Solitaire_Game& game, int first, int baseRank, bool onlyAces) {
    const int base = onlyAces ? 1 : baseRank;
    if (base == 0) {
        for (int f = first; f < first + 4; ++f)
            if (game.GetHand(f)->Size() > 0) return "a foundation holds cards with no base rank";
        return game.m_nScore == 0 ? "" : "a score with no card home";
    }
    for (int f = first; f < first + 4; ++f)
        if (game.GetHand(f)->m_nBaseRank != baseRank) return "the foundations' base ranks differ";
    return cell_kit::CheckFoundations(game, first, 4, base, true);
}

// The stock deals nothing while the column its next card goes to is full.
inline bool StockDeals(Solitaire_Game& game) {
    return game.GetWastePile()->Size() < game.GetWastePile()->m_nMaxCards;
}

inline sol_kit::SolKitVariant YukonVariant() {
    sol_kit::SolKitVariant variant;
    variant.nType = 34;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Yukon(host); };
    variant.check = [](Solitaire_Game& game) {
        if (std::string broken = TooLong(game, 7, 27); !broken.empty()) return broken;
        return cell_kit::CheckFoundations(game, 7, 4, 1, false);
    };
    return variant;
}

inline sol_kit::SolKitVariant ScorpionVariant() {
    sol_kit::SolKitVariant variant;
    variant.nType = 27;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Scorpion(host); };
    variant.stockDeals = &StockDeals;
    variant.check = [](Solitaire_Game& game) -> std::string {
        if (std::string broken = TooLong(game, 7, 25); !broken.empty()) return broken;
        const int expected =
            game.IsOverOrUntouched() && !game.m_bGameOver ? 0 : RecountRunPoints(game, 7, true);
        if (game.GetScore() != expected)
            return "score " + std::to_string(game.GetScore()) + ", recounted " + std::to_string(expected);
        return "";
    };
    return variant;
}

inline sol_kit::SolKitVariant SpideretteVariant() {
    sol_kit::SolKitVariant variant;
    variant.nType = 31;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Spider(host); };
    variant.check = [](Solitaire_Game& game) { return CheckSpiderGame(game, 7); };
    variant.stockDeals = &StockDeals;
    variant.bCardsLeaveTable = true;
    return variant;
}

inline sol_kit::SolKitVariant SpiderVariant() {
    sol_kit::SolKitVariant variant;
    variant.nType = 42;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new TwoPkSpider(host); };
    variant.check = [](Solitaire_Game& game) { return CheckSpiderGame(game, 10); };
    variant.stockDeals = &StockDeals;
    variant.bCardsLeaveTable = true;
    return variant;
}

inline sol_kit::SolKitVariant FortressVariant() {
    sol_kit::SolKitVariant variant;
    variant.nType = 16;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Fortress(host); };
    variant.check = [](Solitaire_Game& game) {
        auto& fortress = static_cast<Fortress&>(game);
        if (std::string broken = TooLong(game, 10, 13); !broken.empty()) return broken;
        return CheckBasedFoundations(game, 10, fortress.GetBaseRank(), fortress.m_bOnlyAces != 0);
    };
    return variant;
}

inline sol_kit::SolKitVariant ShamrocksVariant() {
    sol_kit::SolKitVariant variant;
    variant.nType = 29;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Shamrock(host); };
    variant.check = [](Solitaire_Game& game) {
        auto& shamrock = static_cast<Shamrock&>(game);
        if (std::string broken = TooLong(game, 18, 3); !broken.empty()) return broken;
        return CheckBasedFoundations(game, 18, shamrock.GetBaseRank(), shamrock.m_bOnlyAces != 0);
    };
    return variant;
}

// Empties the table and lays it out anew, face up but for the named cards, as a deal would
// (nothing recorded); a card named twice takes the second pack's copy. The cards left out go to
// the stock when there is one; the score counts the cards on the foundations.
inline void Lay(Solitaire_Game& game, const std::vector<LaidPile>& piles,
                const std::vector<uint8_t>& faceDown = {}) {
    Solitaire_Deck& deck = *game.GetDeck();
    for (int p = 0; p < game.GetPileCount(); ++p) {
        SolHand* pile = game.GetHand(p);
        pile->RemoveAll();
        pile->SetNextX(pile->m_nBaseX);
        pile->SetNextY(pile->m_nBaseY);
    }
    for (int i = 0; i < deck.Size(); ++i) {
        deck.GetCard(i)->ResetState();
        deck.GetCard(i)->Hide();
    }
    int placed = 0;
    game.m_bDealing = true;
    for (const LaidPile& laid : piles) {
        SolHand* pile = game.GetHand(laid.nPile);
        for (uint8_t packed : laid.cards) {
            SolCard* card = nullptr;
            for (int i = 0; i < deck.Size() && !card; ++i)
                if (deck.GetCard(i)->GetPackedCard() == packed && !deck.GetCard(i)->IsPlaced())
                    card = deck.GetCard(i);
            pile->AddCard(card);
            card->SetPosition(pile->GetNextX(), pile->GetNextY());
            card->Show();
            if (pile->IsSpread())
                pile->AdvanceFan();
            else
                pile->RelayFanTable();
            if (std::find(faceDown.begin(), faceDown.end(), packed) != faceDown.end())
                card->ShowBack();
            else
                card->ShowFace();
            ++placed;
        }
    }
    game.m_bDealing = false;
    game.m_nScore = 0;
    for (int p = 0; p < game.GetPileCount(); ++p)
        if (game.GetHand(p)->GetKind() == SOL_FOUNDATION) game.m_nScore += game.GetHand(p)->Size();
    deck.SetDealIndex(deck.Size() - 1);
    if (game.GetStock()) {
        game.GetStock()->SetCount(deck.Size() - placed);
        game.GetStock()->Refresh();
    }
}

inline int32_t At32(const std::vector<uint8_t>& record, size_t offset) {
    return LoadLE<int32_t>(record.data() + offset);
}

inline SolCard* Find(Solitaire_Game& game, uint8_t packed, int skip = 0) {
    for (int i = 0; i < game.GetDeck()->Size(); ++i)
        if (game.GetDeck()->GetCard(i)->GetPackedCard() == packed && skip-- == 0)
            return game.GetDeck()->GetCard(i);
    return nullptr;
}

// King down to `lowest` of one suit, bottom first.
inline std::vector<uint8_t> RunDown(int suit, int lowest, int highest = 13) {
    std::vector<uint8_t> run;
    for (int rank = highest; rank >= lowest; --rank) run.push_back(Packed(rank, suit));
    return run;
}

// A seeded player that leans to the drags building the longest run on their target. After every
// action the table's invariants hold; after a move that clears a column, an undo gives back the
// record of before it, and the move is made again.
class BuildingPlayer {
public:
    BuildingPlayer(sol_kit::SolKitTable& table, uint32_t seed) : m_table(table), m_random(seed) {}

    // Plays to the end or the cap; the number of clears seen.
    int Play(int actionCap) {
        int clears = 0;
        for (int n = 0; n < actionCap && !m_table.Game().m_bGameOver; ++n) {
            std::vector<sol_kit::SolKitAction> actions = m_table.LegalActions();
            std::erase_if(actions, [](const sol_kit::SolKitAction& a) {
                return a.eKind == sol_kit::SolKitAction::UNDO;
            });
            if (actions.empty()) break;
            const sol_kit::SolKitAction action = Choose(actions);
            m_table.Game().m_bUndoUsed = true;
            const std::vector<uint8_t> before = m_table.Save();
            const sol_kit::SolKitLayout layout = m_table.Layout();
            const int score = m_table.Game().m_nScore;
            m_table.Act(action);
            EXPECT_EQ(m_table.Check(), "") << "action " << n;
            if (m_table.Game().m_nScore > score && !m_table.Game().m_bGameOver) {
                ++clears;
                m_table.Undo();
                // A stock click undone leaves its cards' hidden places and the deal index as
                // the stock's undo sets them.
                if (action.eKind == sol_kit::SolKitAction::STOCK)
                    EXPECT_EQ(m_table.Layout(), layout) << "the undo of a clear, action " << n;
                else
                    EXPECT_EQ(m_table.Save(), before) << "the undo of a clear, action " << n;
                EXPECT_EQ(m_table.Check(), "");
                m_table.Act(action);
                EXPECT_EQ(m_table.Game().m_nScore, score + 13 * ((m_table.Game().m_nScore - score) / 13));
            }
            if (::testing::Test::HasFailure()) return clears;
        }
        return clears;
    }

private:
    // The run a card would top on the pile, counted down from the pile's top.
    static int RunOnTop(SolHand* pile) {
        int length = pile->Size() > 0 ? 1 : 0;
        for (int i = pile->Size() - 1; i > 0; --i) {
            SolCard* card = pile->GetCard(i);
            SolCard* below = pile->GetCard(i - 1);
            if (!below->IsFaceUp() || card->GetRank() + 1 != below->GetRank()) break;
            ++length;
        }
        return length;
    }

    sol_kit::SolKitAction Choose(const std::vector<sol_kit::SolKitAction>& actions) {
        if (m_random() % 5 != 0) {
            int best = -1;
            std::vector<size_t> bests;
            for (size_t i = 0; i < actions.size(); ++i) {
                const sol_kit::SolKitAction& a = actions[i];
                if (a.eKind != sol_kit::SolKitAction::DRAG) continue;
                SolHand* from = a.pCard->GetPile();
                // Moving a whole column onto nothing gains nothing.
                if (a.pTarget->Size() == 0 && from->IndexOfCard(a.pCard) == 0) continue;
                const int carried = from->Size() - from->IndexOfCard(a.pCard);
                const int run = RunOnTop(a.pTarget) + carried;
                if (run > best) best = run, bests.clear();
                if (run == best) bests.push_back(i);
            }
            if (!bests.empty()) return actions[bests[m_random() % bests.size()]];
        }
        return actions[m_random() % actions.size()];
    }

    sol_kit::SolKitTable& m_table;
    std::mt19937 m_random;
};

// The deals of the seeds from first on, each played to its end or the cap by the kit's player or
// the one that builds runs, seed bit i turning on optionBits[i]; the clears seen.
inline int PlaySeeds(const sol_kit::SolKitVariant& variant, uint32_t first, uint32_t seeds,
                     std::initializer_list<int> optionBits, bool building, int actionCap) {
    int clears = 0;
    for (uint32_t seed = first; seed < first + seeds; ++seed) {
        sol_kit::SolKitTable table(variant);
        int options = 0, bit = 0;
        for (int option : optionBits) options |= (seed >> bit++ & 1) ? option : 0;
        table.SetOptions(options);
        if (!table.Deal(sol_kit::ShuffledOrder(table.Game(), seed))) {
            ADD_FAILURE() << "no deal, seed " << seed;
            return clears;
        }
        if (building)
            clears += BuildingPlayer(table, seed).Play(actionCap);
        else
            sol_kit::SolKitPlayer(table, seed).Play(actionCap);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "seed " << seed;
            return clears;
        }
    }
    return clears;
}

}  // namespace column_kit
