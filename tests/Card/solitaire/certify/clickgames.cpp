// The click-played games' adapters: Baroness, Nestor and Pyramid, whose cards are removed by
// clicks on them (a pair by two clicks) and whose stock deals by a click.
#include "Card/solitaire/baronsearchstate.h"
#include "Card/solitaire/nestorsearchstate.h"
#include "Card/solitaire/pyramidsearchstate.h"
#include "tests/Card/solitaire/baroness/baronesskit.h"
#include "tests/Card/solitaire/certify/certify.h"
#include "tests/Card/solitaire/nestor/nestorkit.h"
#include "tests/Card/solitaire/pyramid/pyramidkit.h"

namespace certify {
namespace clickgames_tests {

// Replays a model's recorded moves as clicks on the real table. A recorded move names a place, not
// a card, so each Play reads the card from the replaying model, finds the same card in the game's
// deck and clicks it. The replay must therefore stand exactly where the table does: it is advanced
// after the clicks, never before. WinAlongTheModel calls Layout once after the deal, then Play
// until the moves run out or the game is over.
struct BaronessAdapter {
    int nTries = 50000;
    bool bAnswerNo = false;

    std::string Layout(Solitaire_Game& game, BaronSearchState& replay) {
        for (int c = 0; c < 5; ++c)
            if (!SameCard(game.GetHand(c)->GetCard(0), replay.state.deal[c]))
                return "column " + std::to_string(c);
        return "";
    }
    std::string Play(sol_kit::SolKitTable& table, BaronSearchState& replay, const BaronPosition& found,
                     int i) {
        const SolSearchMove move = found.moves[i];
        if (move.from == BaronSearchState::kStock) {
            // The replay's stock is read before the move is applied, so a size of 7 still counts
            // the five cards of this click and the two of the extra one.
            if (!table.ClickStock()) return "the stock did not deal";
            // The model lays the last two cards with the ninth click; here they take a tenth.
            if (replay.state.stock.Size() == 7 && !table.ClickStock()) return "the stock's last click";
        } else {
            // The top must be looked up before ApplyMove, which changes the replay's piles.
            SolCard* card =
                FindCard(table.Game(), replay.state.hands[move.from - BaronSearchState::kFirstHand].Top());
            if (!card) return "no card to click";
            table.Click(card);
        }
        replay.ApplyMove(move);
        return "";
    }
};

// Each of the model's moves is a click on its pile's top card.
struct NestorAdapter {
    int nTries = 50000;
    bool bAnswerNo = false;

    std::string Layout(Solitaire_Game& game, NestorSearchState& replay) {
        const PositionOf<NestorSearchState>& dealt = replay.state;
        for (int c = 0; c < 6; ++c) {
            // Eight rows of six take 48 cards and seven rows take 42; the option decides how many
            // cards are left for the reserves.
            if (game.GetHand(c)->Size() != (dealt.fourReserves ? 8 : 7)) return "column " + std::to_string(c);
            // The deal is recorded row by row across the six columns: row 2 of column 3 is entry 2
            // * 6 + 3 = 15.
            for (int i = 0; i < game.GetHand(c)->Size(); ++i)
                if (!SameCard(game.GetHand(c)->GetCard(i), dealt.deal[i * 6 + c]))
                    return "column " + std::to_string(c) + " card " + std::to_string(i);
        }
        return "";
    }
    std::string Play(sol_kit::SolKitTable& table, NestorSearchState& replay, const NestorPosition& found,
                     int i) {
        const SolSearchMove move = found.moves[i];
        // The model numbers its hands below its reserves, so one comparison picks the array. The
        // reference points into the replay, so its top is read before the move is applied.
        const SolStack& stack = move.from <= NestorSearchState::kLastHand
                                    ? replay.state.hands[move.from - NestorSearchState::kFirstHand]
                                    : replay.state.reserves[move.from - NestorSearchState::kFirstReserve];
        SolCard* card = FindCard(table.Game(), stack.Top());
        if (!card) return "no card to click";
        table.Click(card);
        replay.ApplyMove(move);
        return "";
    }
};

// A stock turn, a king alone, else a pair: the model's next entry is the pair's second card.
struct PyramidAdapter {
    // The rarest mix wins about once in two hundred thousand tries, so this cap leaves room for
    // about ten wins.
    int nTries = 2000000;
    bool bAnswerNo = false;

    std::string Layout(Solitaire_Game& game, PyramidSearchState& replay) {
        SolHand* pyramid = game.GetHand(kPyramidPile);
        for (int k = 0; k < PyramidSearchState::kSlots; ++k)
            if (!SameCard(pyramid->GetCard(k), replay.state.pyramid.cards[k]))
                return "slot " + std::to_string(k);
        for (int r = 0; r < PyramidSearchState::kReserveSlots; ++r) {
            SolHand* reserve = game.GetHand(kPyramidFirstReserve + r);
            const CardCode code = replay.state.reserve.cards[r];
            // An empty code asks for an empty pile; a card is compared only where the model has
            // one.
            if (code == EMPTY_CARD ? reserve->Size() != 0 : !SameCard(reserve->GetTopCard(), code))
                return "reserve " + std::to_string(r);
        }
        return "";
    }
    // The slot counts only for the pyramid and the reserve; the flip and the waste give their top
    // card. Play handles a stock turn before it gets here, as the default would read it as the
    // waste.
    static CardCode CodeOf(PyramidSearchState& replay, const PyramidSearchMove& move) {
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
    }
    // The index is taken by reference because a pair uses two entries: entered with 4, Play leaves
    // 5, and the caller's loop goes on at 6.
    std::string Play(sol_kit::SolKitTable& table, PyramidSearchState& replay, const PyramidPosition& found,
                     int& i) {
        Solitaire_Game& game = table.Game();
        const PyramidSearchMove first = found.moves[i];
        // Stays zeroed for a stock turn or a king, where ApplyStep gets no second card.
        PyramidSearchMove second{};
        if (first.from == PS_STOCK) {
            if (!table.ClickStock()) return "the stock did not turn";
        } else {
            const CardCode code = CodeOf(replay, first);
            const bool king = GetRank(code) == KING;
            // Counted before the first click, so that the growth of the foundation shows whether
            // the removal went through: from 10 cards, a king must leave 11 and a pair 12.
            const int home = game.GetHand(kPyramidFoundation)->Size();
            table.Click(FindCard(game, code));
            if (!king) {
                // Keeps the read of the next entry within the recorded moves.
                if (i + 1 >= found.numMoves) return "half a pair recorded";
                second = found.moves[++i];
                table.Click(FindCard(game, CodeOf(replay, second)));
            }
            if (game.GetHand(kPyramidFoundation)->Size() != home + (king ? 1 : 2))
                return "the removal was refused";
        }
        // Both halves of a pair are applied together, so the second card was looked up in a replay
        // that still held the first.
        replay.ApplyStep(first, second);
        return "";
    }
};

}  // namespace clickgames_tests

void CertifyBaroness(int options, uint32_t seed) {
    WinAlongTheModel<BaronSearchState>(baroness_test::Variant(), options | baroness_test::kWinnable, seed,
                                       clickgames_tests::BaronessAdapter{});
}

void CertifyNestor(int options, uint32_t seed) {
    WinAlongTheModel<NestorSearchState>(nestor_test::Variant(), options | nestor_test::kWinnable, seed,
                                        clickgames_tests::NestorAdapter{});
}

void CertifyPyramid(int options, uint32_t seed) {
    // The variant and the winnable bit come from the game's own kit; the adapter needs no pile
    // numbers, as it uses the kit's constants directly.
    WinAlongTheModel<PyramidSearchState>(pyramid_test::Variant(), options | pyramid_test::kWinnable, seed,
                                         clickgames_tests::PyramidAdapter{});
}

}  // namespace certify
