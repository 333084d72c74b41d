// Golf, Bristol and Clock's adapters: one card at a time dragged (or double-clicked) onto the
// pile the model names, and the stock's turns.
#include "Card/solitaire/bristolsearchstate.h"
#include "Card/solitaire/clocksearchstate.h"
#include "Card/solitaire/golfsearchstate.h"
#include "tests/Card/solitaire/bristol/bristolkit.h"
#include "tests/Card/solitaire/certify/certify.h"
#include "tests/Card/solitaire/clock/clockkit.h"
#include "tests/Card/solitaire/golf/golfkit.h"

namespace certify {
namespace dropgames_tests {

// Golf's columns dealt across, moved to the foundation by drags and double clicks in turn. The
// model turns the rest of the stock once the columns are empty; the game is won by then.
struct GolfAdapter {
    int nTries = 50000;
    bool bAnswerNo = false;

    std::string Layout(Solitaire_Game& game, GolfSearchState& replay) {
        const int columns = replay.state.sixColumns ? 6 : 7;
        for (int i = 0; i < (replay.state.sixColumns ? 36 : 35); ++i)
            if (!SameCard(game.GetHand(i % columns)->GetCard(i / columns), replay.state.deal[i]))
                return "dealt card " + std::to_string(i);
        if (game.GetStock()->GetCount() != replay.state.stock.Size()) return "the stock's count";
        return "";
    }
    std::string Play(sol_kit::SolKitTable& table, GolfSearchState& replay, const GolfPosition& found, int i) {
        const SolSearchMove move = found.moves[i];
        Solitaire_Game& game = table.Game();
        if (move.from == GolfSearchState::kStock) {
            if (!table.ClickStock()) return "the stock did not turn";
        } else {
            SolCard* card = game.GetHand(move.from - GolfSearchState::kFirstHand)->GetTopCard();
            if (!card) return "no card to move";
            if (i % 2)
                table.DoubleClick(card);
            else
                table.Drag(card, game.GetHand(kGolfFoundation));
            if (card->GetPile() != game.GetHand(kGolfFoundation)) return "the card stayed";
        }
        replay.ApplyMove(move);
        return "";
    }
};

int BristolPile(int number) {
    if (number >= BristolSearchState::kFirstFlip)
        return kBristolFirstReserve + number - BristolSearchState::kFirstFlip;
    if (number >= BristolSearchState::kFirstFoundation)
        return kBristolFirstFoundation + number - BristolSearchState::kFirstFoundation;
    return number - BristolSearchState::kFirstHand;
}

// Bristol's columns dealt across, the stock turned onto the three reserves, top cards dragged.
struct BristolAdapter {
    int nTries = 50000;
    bool bAnswerNo = false;

    std::string Layout(Solitaire_Game& game, BristolSearchState& replay) {
        for (int h = 0; h < 8; ++h) {
            const std::string differs =
                SamePile(game.GetHand(h), replay.state.hands[h], "column " + std::to_string(h));
            if (!differs.empty()) return differs;
        }
        for (int i = 0; i < 24; ++i)
            if (!SameCard(game.GetHand(i % 8)->GetCard(i / 8), replay.state.deal[i]))
                return "dealt card " + std::to_string(i);
        if (game.GetStock()->GetCount() != replay.state.stock.Size()) return "the stock's count";
        return "";
    }
    std::string Play(sol_kit::SolKitTable& table, BristolSearchState& replay, const BristolPosition& found,
                     int i) {
        const SolSearchMove move = found.moves[i];
        Solitaire_Game& game = table.Game();
        if (move.from == BristolSearchState::kStock) {
            if (!table.ClickStock()) return "the stock did not turn";
        } else {
            SolCard* card = game.GetHand(BristolPile(move.from))->GetTopCard();
            if (!card) return "no card to move";
            if (!table.Drag(card, game.GetHand(BristolPile(move.to)))) return "the drag was refused";
        }
        replay.ApplyMove(move);
        return "";
    }
};

// Clock's forced play: each card the model plays is the game's card in play, moved to the pile
// of its rank by drags and double clicks in turn; the centre's next card comes up by itself, and
// a card turned up on its own pile goes out by itself.
struct ClockAdapter {
    int nTries = 20000;
    bool bAnswerNo = false;

    std::string Layout(Solitaire_Game& game, ClockSearchState& replay) {
        for (int h = 0; h < kClockHours; ++h) {
            const std::string differs =
                SamePile(game.GetHand(h), replay.state.hands[h], "hour " + std::to_string(h));
            if (!differs.empty()) return differs;
        }
        return "";
    }
    std::string Play(sol_kit::SolKitTable& table, ClockSearchState& replay, const ClockPosition& found,
                     int i) {
        const SolSearchMove move = found.moves[i];
        Solitaire_Game& game = table.Game();
        if (move.from != ClockSearchState::kCentre) {
            const CardCode code = move.from == ClockSearchState::kFlip
                                      ? replay.state.flip.Top()
                                      : replay.state.hands[move.from - ClockSearchState::kFirstHand].Top();
            if (move.from == move.to) {
                // A card turned up on its own pile is taken out by the game itself.
                SolCard* card = FindCard(game, code);
                if (!card || card->GetPile()) return "the card on its own pile stayed";
                replay.ApplyMove(move);
                return clock_test::CheckClock(game);
            }
            SolCard* card = clock_test::CurrentCard(game);
            if (!SameCard(card, code)) return "the card in play is not the model's";
            SolHand* target = game.GetHand(card->GetRank() == 13 ? kClockKings : card->GetRank() - 1);
            if (i % 2)
                table.DoubleClick(card);
            else
                table.Drag(card, target);
            if (card->GetPile() != target && card->IsVisible()) return "the card stayed";
        }
        replay.ApplyMove(move);
        return clock_test::CheckClock(game);
    }
};

}  // namespace dropgames_tests

void CertifyGolf(int options, uint32_t seed) {
    WinAlongTheModel<GolfSearchState>(golf_test::Variant(), options | golf_test::kWinnable, seed,
                                      dropgames_tests::GolfAdapter{});
}

void CertifyBristol(int options, uint32_t seed) {
    WinAlongTheModel<BristolSearchState>(bristol_test::Variant(), options | bristol_test::kWinnable, seed,
                                         dropgames_tests::BristolAdapter{});
}

void CertifyClock(int options, uint32_t seed) {
    // The hour piles lie face down but for the card in play, and a played card leaves the table.
    sol_kit::SolKitVariant variant = clock_test::Variant();
    variant.bTopsFaceUp = false;
    variant.bCardsLeaveTable = true;
    WinAlongTheModel<ClockSearchState>(variant, options | clock_test::kWinnable, seed,
                                       dropgames_tests::ClockAdapter{});
}

}  // namespace certify
