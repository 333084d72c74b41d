// The solitaire harness's first corpus: the save record of every solitaire type under each of
// several option mixes, taken at many steps of a seeded random game played through the game's
// own operations (stock clicks, double clicks and drags onto other piles, as a player makes
// them). In a file of its own: the solitaire headers share names with the other games'.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Card/solitaire/collection/solitairemodule.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairehost.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solplayon.h"
#include "Card/solitaire/solroom.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivevent.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"

namespace fs = std::filesystem;

namespace fuzzseeds_sol {

// A room that runs nothing: it notes the state the game asks for and when the deal's script
// is done.
class SeedHost final : public SolitaireHost {
public:
    SeedHost() {
        SolitaireSettings defaults;
        defaults.InitOptions();
        defaults.InitStatistics();
        defaults.Write(m_block, sizeof(m_block));
    }
    uint8_t* GetGameData() override { return m_block; }
    int ShowMessageBox(const char*, const char*, unsigned) override { return 1; }
    int GetRoomScriptState() override { return m_nState; }
    void SetRoomScriptState(int state, int) override { m_nNext = state; }
    void DropRoomChildScript() override { m_bDealt = true; }

    uint8_t m_block[SOLITAIRE_GAME_DATA_SIZE] = {};
    int m_nState = SOL_STATE_PLAY;
    int m_nNext = -1;
    bool m_bDealt = false;
};

// The states the game asked for, run as the room runs them.
void Settle(Solitaire_Game& game, SeedHost& host) {
    for (int guard = 0; guard < 64 && host.m_nNext >= 0; ++guard) {
        const int state = host.m_nNext;
        host.m_nNext = -1;
        host.m_nState = state;
        if (state == SOL_STATE_FINISH_MOVE)
            game.FinishMove();
        else if (state == SOL_STATE_PLAY)
            game.CheckGameOver();
        else
            return;
    }
}

bool Deal(Solitaire_Game& game, SeedHost& host) {
    game.NewGame(true);
    host.m_bDealt = false;
    SolDealScript script(game);
    script.Init(nullptr);
    for (int step = 0; step < 1000 && !host.m_bDealt; ++step) script.Cue();
    Settle(game, host);
    return host.m_bDealt;
}

void ClickStock(Solitaire_Game& game) {
    SolStock* stock = game.GetStock();
    if (!stock) return;
    ClickSolitaireStock(*stock);
}

// A face-up card on top of a pile, picked at random; null when none is found.
SolCard* SomeTopCard(Solitaire_Game& game, std::mt19937& random) {
    const int piles = game.GetPileCount();
    for (int tries = 0; tries < 8 && piles > 0; ++tries) {
        SolHand* pile = game.GetHand(static_cast<int>(random() % static_cast<unsigned>(piles)));
        SolCard* card = pile && pile->Size() > 0 ? pile->GetTopCard() : nullptr;
        if (card && card->IsFaceUp()) return card;
    }
    return nullptr;
}

void Act(Solitaire_Game& game, SeedHost& host, std::mt19937& random) {
    const unsigned kind = random() % 4;
    if (kind == 0) {
        ClickStock(game);
    } else if (SolCard* card = SomeTopCard(game, random); card && kind == 1) {
        game.AutoMoveCard(card, card->GetX() + 2, card->GetY() + 2);
    } else if (card && !game.m_bMoveUnderWay) {
        SolHand* target =
            game.GetHand(static_cast<int>(random() % static_cast<unsigned>(game.GetPileCount())));
        game.PickUpCard(card, card->GetX() + 4, card->GetY() + 4);
        if (game.m_bMoveUnderWay && target) {
            SolCard* top = target->GetTopCard();
            card->SetPosition(top ? top->GetX() : target->m_nBaseX, top ? top->GetY() : target->m_nBaseY);
            game.DropCard(card);
        } else if (card->IsDragged()) {
            game.DropCard(card);
        }
    }
    Settle(game, host);
}

}  // namespace fuzzseeds_sol

// Writes <out>/solitaire/type<T>-opt<M>-step<S>: the harness's selector (the type) and the record;
// and beside-type<T>-opt<M>-step<S>: the selector 0x80, the profile block and the record.
// Gives how many records the game's own check refused (none is expected).
int SeedSolitaire(const fs::path& out) {
    using namespace fuzzseeds_sol;
    InstallSolitaireVariants();
    const fs::path folder = out / "solitaire";
    fs::create_directories(folder);
    int refused = 0;
    for (int type = 0; type < kSolitaireTypes; ++type) {
        const SolVariantFactory factory = GetSolitaireVariant(type);
        if (!factory) continue;
        for (int mix : {0, 1, 2, 4, 8, 16, 32, 64, 0x7F}) {
            SeedHost host;
            std::unique_ptr<Solitaire_Game> game(factory(host));
            for (int bit = 0; bit <= 6; ++bit)
                game->GetProfile().SetSolitaireOption(type, bit, (mix >> bit) & 1);
            game->ReadOptions();
            pApp->GetRandom()->SetSeed(100 + type * 7 + mix);
            if (!Deal(*game, host)) continue;
            std::mt19937 random(static_cast<uint32_t>(type * 131 + mix));
            int next = 0;
            for (int step = 0; step <= 600; ++step) {
                if (step == next) {
                    std::vector<uint8_t> record(static_cast<size_t>(game->GetSaveRecordSize()), 0);
                    game->WriteSaveRecord(record.data());
                    if (!game->IsSaveRecordSound(record.data())) {
                        std::fprintf(stderr, "solitaire type %d, options %d: the record at step %d refused\n",
                                     type, mix, step);
                        refused++;
                    } else {
                        std::ofstream file(folder / ("type" + std::to_string(type) + "-opt" +
                                                     std::to_string(mix) + "-step" + std::to_string(step)),
                                           std::ios::binary);
                        file.put(static_cast<char>(type));
                        file.write(reinterpret_cast<const char*>(record.data()),
                                   static_cast<std::streamsize>(record.size()));
                        // The same with the options saved beside it, its type the block's.
                        std::vector<uint8_t> options(host.m_block, host.m_block + sizeof(host.m_block));
                        StoreLE(options.data() + kSolCurrentTypeOffset, static_cast<int32_t>(type));
                        std::ofstream beside(folder / ("beside-type" + std::to_string(type) + "-opt" +
                                                       std::to_string(mix) + "-step" + std::to_string(step)),
                                             std::ios::binary);
                        beside.put(static_cast<char>(0x80));
                        beside.write(reinterpret_cast<const char*>(options.data()),
                                     static_cast<std::streamsize>(options.size()));
                        beside.write(reinterpret_cast<const char*>(record.data()),
                                     static_cast<std::streamsize>(record.size()));
                    }
                    next = next < 4 ? next + 1 : next * 2;
                }
                if (game->m_bMoveUnderWay) Settle(*game, host);
                Act(*game, host, random);
            }
        }
    }
    return refused;
}
