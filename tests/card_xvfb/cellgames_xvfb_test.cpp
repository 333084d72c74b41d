// The free-cell and building solitaires in the real SDL window on an X server, each started
// from the main menu through the chooser and played to its end with xdotool: a deal its model
// found winnable is won along the model's moves by drags, double clicks, right clicks, stock
// clicks and the stock's reset button. Penguin is also shown full screen. Screenshots are
// written to the build folder as cellgames_*_xvfb.tga. Skips where xvfb-run, xwd or xdotool is
// missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Card/cardtutorial.h"
#include "Card/solitaire/canfieldsearchstate.h"
#include "Card/solitaire/eightsearchstate.h"
#include "Card/solitaire/fourfreesearchstate.h"
#include "Card/solitaire/fourseasonssearchstate.h"
#include "Card/solitaire/penguinsearchstate.h"
#include "Card/solitaire/seahavensearchstate.h"
#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solvariant.h"
#include "tests/support/program/solitairewindow.h"

namespace cellgames_xvfb_tests {

using namespace dravo_test;

const char* kChildMarker = "DRAVO_CELLGAMES_XVFB_CHILD";
const char* kTitle = "Cell games table probe";

class CellGamesXvfb;

// A game, its options, the table pile of each of its model's pile numbers, and its player.
struct GameCase {
    int nType;
    const char* szName;
    int nOptions;
    int (*pileOf)(int number);
    void (CellGamesXvfb::*play)(const GameCase&);
};

void PrintTo(const GameCase& c, std::ostream* os) {
    *os << c.szName;
}

// A free-cell model's piles: the cells from 1, then the columns, then the foundations.
template <class Model, int FirstCell, int FirstFoundation>
int CellPile(int number) {
    if (number >= Model::kFirstFoundation) return FirstFoundation + number - Model::kFirstFoundation;
    if (number >= Model::kFirstHand) return number - Model::kFirstHand;
    return FirstCell + number - Model::kFirstReserve;
}

bool SameCard(SolCard* card, CardCode code) {
    return card && code != EMPTY_CARD && card->GetRank() == GetRank(code) &&
           card->GetSuit() == CardSuitToOldSuit(GetSuit(code));
}

// The table pile holds the model's stack: as many cards, the same top card.
bool SameTop(SolHand* pile, const SolStack& stack) {
    return pile->Size() == stack.Size() && (stack.IsEmpty() || SameCard(pile->GetTopCard(), stack.Top()));
}

template <class Model>
bool IsHand(int number) {
    return number >= Model::kFirstHand && number <= Model::kLastHand;
}

// The model's stack of a pile number; null for the stock, which the table counts.
template <class Model>
const SolStack* ModelStack(Model& model, int number) {
    auto& state = model.state;
    if (number >= Model::kFirstFoundation) return &state.foundations[number - Model::kFirstFoundation];
    if (number >= Model::kFirstHand) return &state.hands[number - Model::kFirstHand];
    if constexpr (requires { Model::kStock; }) {
        if (number == Model::kFlip) return &state.flip;
        if constexpr (requires { state.reserve; })
            if (number == Model::kReserve) return &state.reserve;
        return nullptr;
    } else {
        return &state.reserves[number - Model::kFirstReserve];
    }
}

class CellGamesXvfb : public SolitaireWindowTest {
public:
    // Starts the game from the chooser, finds a winnable deal with its model (the shortest of a
    // few, to keep the run short), deals it as the same deal and wins it along the model's moves.
    template <class Model>
    void WinAlongTheModel(const GameCase& c) {
        Start(c.nType, c.nOptions);
        ASSERT_EQ(Game().GetType(), c.nType);
        CloseTutorial();
        const std::string shot = std::string("cellgames_") + c.szName;
        SolSearchCoins coins(3);
        auto model = std::make_unique<Model>(&Game());
        model->SetCoins(&coins);
        auto found = std::make_unique<decltype(model->state)>();
        int wins = 0;
        for (int tries = 0; tries < 40000 && wins < 5; ++tries)
            if (model->Run() && (wins++ == 0 || model->state.numMoves < found->numMoves))
                *found = model->state;
        ASSERT_GT(wins, 0);
        model->state = *found;
        Game().ApplySearchDeal(model.get());
        std::vector<uint8_t> order;
        for (int i = 0; i < 52; ++i) order.push_back(Game().GetDeck()->GetCard(i)->GetPackedCard());
        Game().SetDealOrder(order);
        Game().OnNewGameChoice(SOL_SAME_DEAL);
        auto replay = std::make_unique<Model>(&Game());
        replay->SetCoins(&coins);
        replay->state = *found;
        replay->DealRecorded(found->deal);
        const auto laidOut = [&] {
            if (!IsSettled()) return false;
            for (int h = Model::kFirstHand; h <= Model::kLastHand; ++h)
                if (!SameTop(Game().GetHand(c.pileOf(h)), *ModelStack(*replay, h))) return false;
            return true;
        };
        ASSERT_TRUE(Run(laidOut, 60000)) << "the table is not the model's deal";
        Screenshot((shot + "_start_xvfb.tga").c_str());

        // A box of the room that comes up with the win waits for its answer: keys are typed
        // from the side for as long as the replay runs.
        StartAnswering();
        Counts moves;
        for (int i = 0; i < found->numMoves; ++i) {
            const SolSearchMove& move = found->moves[i];
            SCOPED_TRACE("move " + std::to_string(i) + " of " + std::to_string(found->numMoves) + " from " +
                         std::to_string(move.from) + " to " + std::to_string(move.to));
            MakeMove(*replay, c, move, moves);
            if (HasFatalFailure()) break;
            replay->ApplyMove(move);
            if (const SolStack* to = ModelStack(*replay, move.to)) {
                ASSERT_TRUE(SameTop(Game().GetHand(c.pileOf(move.to)), *to) || Game().m_bGameOver);
            } else if constexpr (requires { replay->state.stock; }) {
                ASSERT_EQ(Game().GetStock()->GetCount(), replay->state.stock.Size());
            }
            if (i == found->numMoves / 2) Screenshot((shot + "_play_xvfb.tga").c_str());
        }
        const bool over = Run([] { return Game().m_bGameOver && IsSettled(); }, 60000);
        StopAnswering();
        ASSERT_TRUE(over);
        EXPECT_TRUE(Game().IsWon());
        EXPECT_GT(moves.homed, 0);
        EXPECT_LE(moves.lost, found->numMoves / 10);
        // Most moves are made by the pointer.
        EXPECT_LE(moves.hidden, found->numMoves / 5);
        Screenshot((shot + "_won_xvfb.tga").c_str());
    }

protected:
    // Cards sent home by clicks; moves the face hid from the pointer and drags the window lost,
    // both then made by the game's own drop.
    struct Counts {
        int homed = 0;
        int hidden = 0;
        int lost = 0;
    };

    void TearDown() override {
        StopAnswering();
        SolitaireWindowTest::TearDown();
    }

    void Start(int type, int options, bool fullScreen = false) {
        if (fullScreen)
            StartFullScreenAtMenu(kTitle, WithOptions(type, options));
        else
            StartAtMenu(kTitle, false, WithOptions(type, options));
        StartFromChooser(type);
    }
    // The tutorial panel over the first columns is closed, as a player would.
    void CloseTutorial() {
        if (CardTutorialDialog* panel = GetCardTutorialDialog(); panel && panel->IsShown()) {
            Press(panel->GetCloseButton());
            ASSERT_TRUE(Run([&] { return !panel->IsShown(); }, 20000));
        }
    }

    // The model's move made on the table: a stock turn by a click on the stock, the waste
    // turned back by the reset button, a card home by a double click or a right click, any
    // other move by a drag of the card (a run's lowest card) onto the pile; where the face
    // covers the card's grip, by the game's own drop. A reserve card the game has already moved
    // into an emptied column is not moved again.
    template <class Model>
    void MakeMove(Model& replay, const GameCase& c, const SolSearchMove& move, Counts& moves) {
        if constexpr (requires { Model::kStock; }) {
            if (move.from == Model::kStock) {
                const int before = Game().GetStock()->GetCount();
                ClickStock();
                ASSERT_LT(Game().GetStock()->GetCount(), before);
                return;
            }
            if (move.from == Model::kFlip && move.to == Model::kStock) {
                kivButton* reset = dynamic_cast<SolVariant&>(Game()).GetStockResetButton();
                ASSERT_TRUE(reset && reset->IsVisible());
                Press(reset);
                return;
            }
        }
        SolHand* from = Game().GetHand(c.pileOf(move.from));
        SolHand* to = Game().GetHand(c.pileOf(move.to));
        SolCard* card = from->GetTopCard();
        if (IsHand<Model>(move.from) && IsHand<Model>(move.to)) {
            CardCode code = EMPTY_CARD;
            if constexpr (requires { replay.FindMovableCard(move.from, move.to); })
                code = replay.FindMovableCard(move.from, move.to);
            else
                code = replay.FindMovableRun(move.from, move.to);
            card = nullptr;
            for (int i = 0; i < from->Size() && !card; ++i)
                if (SameCard(from->GetCard(i), code)) card = from->GetCard(i);
        }
        if constexpr (requires { replay.state.reserve; }) {
            if (from->GetKind() == SOL_RESERVE && to->Size() == 1 &&
                SameCard(to->GetTopCard(), replay.state.reserve.Top()))
                return;
        }
        ASSERT_NE(card, nullptr);
        const int target = c.pileOf(move.to);
        int x = 0, y = 0;
        if (to->GetKind() == SOL_FOUNDATION && card == from->GetTopCard() &&
            Game().FindFoundationFor(card) == target && ClickPoint(card, x, y)) {
            if (moves.homed++ % 2 == 0)
                DoubleClickAt(x, y);
            else
                ClickAt(x, y, 3);
        } else if (Grip(card, x, y) && !UnderTheFace(x, y)) {
            DragTo(card, to);
            // A drag the window lost.
            if (card->GetPile() != to && !Game().m_bGameOver) ++moves.lost;
        } else {
            ++moves.hidden;
        }
        if (card->GetPile() != to && !Game().m_bGameOver) {
            // The same move made by the game's own drop.
            Game().PickUpCard(card, card->GetX() + 8, card->GetY() + 8);
            card->SetPosition(to->GetTopCard() ? to->GetTopCard()->GetX() : to->m_nBaseX,
                              to->GetTopCard() ? to->GetTopCard()->GetY() : to->m_nBaseY);
            Game().DropCard(card);
            Settle();
        }
        ASSERT_EQ(card->GetPile(), to);
    }

    // The face at the top left and its comment buttons below it take the clicks meant for the
    // cards under them.
    static bool UnderTheFace(int x, int y) { return x < 110 && y < 135; }
    // A point of the card's lower right where a click reaches it; false where there is none.
    bool ClickPoint(SolCard* card, int& x, int& y) {
        kivPlane* plane = m_shell->GetMainPlane();
        for (y = card->GetY() + 88; y > card->GetY() + 4; y -= 4)
            for (x = card->GetX() + 62; x > card->GetX() + 8; x -= 8)
                if (!UnderTheFace(x, y) && m_shell->FindPlaneAt(x, y, plane->GetWindow()) == plane)
                    return true;
        return false;
    }

    // Keys typed from the side, twice a second, until StopAnswering.
    void StartAnswering() {
        if (!m_answering.empty()) return;
        m_answerFolder = std::make_unique<TempDir>();
        m_answering = m_answerFolder->Str() + "/answering";
        std::fclose(std::fopen(m_answering.c_str(), "w"));
        ASSERT_EQ(std::system(("(while [ -e '" + m_answering +
                               "' ]; do xdotool key y Return; sleep 0.5; done) >/dev/null 2>&1 &")
                                  .c_str()),
                  0);
    }
    void StopAnswering() {
        if (m_answering.empty()) return;
        std::remove(m_answering.c_str());
        m_answering.clear();
    }

    std::unique_ptr<TempDir> m_answerFolder;
    std::string m_answering;
};

class CellGameFromChooser : public CellGamesXvfb, public ::testing::WithParamInterface<GameCase> {};

TEST_P(CellGameFromChooser, AWinnableDealWonAlongItsModelsMoves) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker);
    (this->*GetParam().play)(GetParam());
}

// Options: Eight Off with four cards to the cells, Penguin with the fourth base card first,
// Canfield with a reserve of thirteen; rollover help on throughout.
constexpr int kRolloverHelp = 1 << 6;

const GameCase kGames[] = {
    {17, "fourfree", kRolloverHelp, &CellPile<FourFreeSearchState, 8, 12>,
     &CellGamesXvfb::WinAlongTheModel<FourFreeSearchState>},
    {12, "eightoff", kRolloverHelp | 1 << 1, &CellPile<EightSearchState, 8, 16>,
     &CellGamesXvfb::WinAlongTheModel<EightSearchState>},
    {28, "seahaven", kRolloverHelp, &CellPile<SeahavenSearchState, 10, 14>,
     &CellGamesXvfb::WinAlongTheModel<SeahavenSearchState>},
    {24, "penguin", kRolloverHelp | 1 << 1, &CellPile<PenguinSearchState, 7, 14>,
     &CellGamesXvfb::WinAlongTheModel<PenguinSearchState>},
    // Model piles: 1 stock, 2 waste, 3..7 the cross, 8..11 the foundations.
    {18, "fourseasons", kRolloverHelp,
     [](int number) {
         return number == FourSeasonsSearchState::kFlip ? 5 : number >= 8 ? number - 2 : number - 3;
     },
     &CellGamesXvfb::WinAlongTheModel<FourSeasonsSearchState>},
    // Model piles: 1 stock, 2 reserve, 3 waste, 4..7 the columns, 8..11 the foundations.
    {8, "canfield", kRolloverHelp | 1 << 0,
     [](int number) {
         return number == CanfieldSearchState::kReserve ? 5
                : number == CanfieldSearchState::kFlip  ? 4
                : number >= 8                           ? number - 2
                                                        : number - 4;
     },
     &CellGamesXvfb::WinAlongTheModel<CanfieldSearchState>},
};

INSTANTIATE_TEST_SUITE_P(Games, CellGameFromChooser, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameCase>& param) {
                             return std::string(param.param.szName);
                         });

// On a screen of the table's size the room runs full screen.
TEST_F(CellGamesXvfb, PenguinFullScreen) {
    DRAVO_SOLITAIRE_XVFB_CHILD(kChildMarker, "800x600");
    Start(24, 1 << 1, true);
    EXPECT_TRUE(m_shell->GetMainPlane()->GetWindow()->IsFullScreen());
    Screenshot("cellgames_penguin_fullscreen_xvfb.tga");
}

}  // namespace cellgames_xvfb_tests
