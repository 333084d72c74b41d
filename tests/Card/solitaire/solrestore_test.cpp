// A damaged solitaire save, restored through the shell's restore in the real room, is refused
// whole for every variant: one message, the restore false, and the table, the players and the
// player's solitaire block as they were. The good save then restores as it was written.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Card/solitaire/solroom.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/gamesaver.h"
#include "shell/player.h"
#include "tests/Card/solitaire/kit/solkitroom.h"
#include "tests/support/shell/savedialogstandin.h"

namespace solrestore_tests {

using sol_kit::SolKitLayout;
using sol_kit::SolKitTable;
using sol_kit::SolKitVariant;

// What a refused restore must leave as it was.
struct Kept {
    const Solitaire_Game* pGame;
    SolKitLayout layout;
    std::vector<uint8_t> profile;
    std::vector<int> seats;
    // The main plane's features and props, in order.
    std::vector<const void*> screen;

    bool operator==(const Kept&) const = default;
};

// The kit's solitaire row with the collection's tag for its save files.
class SavingDescriptor final : public sol_kit::SolKitDescriptor {
public:
    using SolKitDescriptor::SolKitDescriptor;
    const char* GetShortName() const override { return "sol"; }
};

RoomInterface* CreateSavingDescriptor();

const CardGameModule& SavingRow() {
    static const CardGameModule row = [] {
        CardGameModule made = sol_kit::SolKitRow();
        made.pfnCreateDescriptor = &CreateSavingDescriptor;
        return made;
    }();
    return row;
}

RoomInterface* CreateSavingDescriptor() {
    return new SavingDescriptor(SavingRow());
}

class SolRestoreTest : public sol_kit::SolKitRoomTest {
protected:
    CardGameList Games() override {
        m_games.clear();
        for (const CardGameModule* row : GetCardGames())
            m_games.push_back(row->nGame == SOLITAIRE_GAME_NUMBER ? &SavingRow() : row);
        return m_games;
    }
    void SetUp() override {
        SolKitRoomTest::SetUp();
        GetGameSaver()->SetSource(&m_source);
    }
    void TearDown() override {
        GetGameSaver()->SetSource(nullptr);
        SolKitRoomTest::TearDown();
    }

    // The room with the type's fresh deal, its options all off.
    bool EnterType(int type) {
        Player* human = m_shell->GetPlayer(0);
        SolitaireSettings settings;
        if (!settings.Read(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE)) return false;
        settings.m_nCurrentType = type;
        settings.m_anOptions[type] = 0;
        if (!settings.Write(human->GetGameData(SOLITAIRE_GAME_NUMBER), SOLITAIRE_GAME_DATA_SIZE))
            return false;
        if (!m_shell->GoToGame(SOLITAIRE_GAME_NUMBER, -1, false)) return false;
        // The room opens again in a later frame, whatever type it shows now.
        if (!RunUntil([this, type] {
                if (m_shell->GetNewRoomNum() != -1) return false;
                RoomSol* room = FindOpenSolitaireRoom();
                return room && room->GetGame() && room->GetGame()->GetType() == type;
            }))
            return false;
        return RunUntil([] { return IsSettled(); });
    }

    // The game saved by the shell over the last save and listed: the file's bytes and its fields.
    ::testing::AssertionResult SaveAndRead(std::vector<uint8_t>& bytes, SavedGameFile& file) {
        m_source.Refill();
        if (!GetGameSaver()->Save()) return ::testing::AssertionFailure() << "the save failed";
        m_source.Refill();
        if (!m_source.SelectSavedGame("Damage"))
            return ::testing::AssertionFailure() << "the save is not listed";
        m_path = m_source.GetSelectedPath();
        if (!ReadWholeFile(m_path, bytes, size_t(1) << 20))
            return ::testing::AssertionFailure() << "the save cannot be read";
        if (DecodeSavedGame(bytes.data(), bytes.size(), m_shell->GetMaxPlayersInAnyGame(),
                            SOLITAIRE_GAME_DATA_SIZE, -1, file) != SavedGameStatus::Ok)
            return ::testing::AssertionFailure() << "the save does not decode";
        return ::testing::AssertionSuccess();
    }

    Kept Snapshot() {
        Kept kept{&Game(), SolKitTable(SolKitVariant{.nType = Game().GetType()}, Ops()).Layout(), {}, {}};
        const uint8_t* block = m_shell->GetPlayer(0)->GetGameData(SOLITAIRE_GAME_NUMBER);
        kept.profile.assign(block, block + SOLITAIRE_GAME_DATA_SIZE);
        for (int slot = 0; slot < m_shell->GetPlayerSlotCount(); ++slot) {
            Player* player = m_shell->GetPlayer(slot);
            kept.seats.push_back(player ? player->GetGameSettings()->m_nType : -2);
            kept.seats.push_back(player ? player->GetCharacterId() : -2);
        }
        if (kivPlane* plane = KIVshell ? KIVshell->GetMainPlane() : nullptr)
            for (kivList* list : {&plane->GetCast(), &plane->GetProps()})
                for (int i = 0; i < list->Size(); ++i) kept.screen.push_back(list->At(i));
        return kept;
    }

    // The room's record with the first card of the first pile that holds cards put first on the
    // next pile too (in place of its first card, or alone on an empty pile, or again on its own
    // pile); the table then back as it was saved.
    std::vector<uint8_t> RecordNamingACardTwice(const std::vector<uint8_t>& saved) {
        Solitaire_Game& game = Game();
        SolHand* first = nullptr;
        SolHand* second = nullptr;
        SolHand* empty = nullptr;
        for (int i = 0; i < game.GetPileCount() && !second; ++i) {
            SolHand* pile = game.GetHand(i);
            if (!pile) continue;
            if (pile->Size() == 0)
                empty = empty ? empty : pile;
            else if (first)
                second = pile;
            else
                first = pile;
        }
        // With one pile only, the card goes on its own pile a second time.
        second = second ? second : empty ? empty : first;
        // No card lies on a pile before the first play (Bowling, Calculation): no record.
        if (!first) return {};
        std::vector<uint8_t> record(saved.size());
        std::vector<SolCard*> rest;
        for (int c = second == first ? 0 : 1; c < second->Size(); ++c) rest.push_back(second->GetCard(c));
        SolCard* twice = first->GetCard(0);
        game.m_bDealing = true;
        second->RemoveAll();
        second->AddCard(twice);
        for (SolCard* card : rest) second->AddCard(card);
        game.m_bDealing = false;
        Room().SaveState(record.data());
        Room().RestoreState(saved.data());
        Settle();
        return record;
    }

    // Restores the file of these bytes through the shell: false when refused.
    bool RestoreFile(const std::vector<uint8_t>& bytes) {
        EXPECT_TRUE(WriteFileAtomically(m_path.c_str(), bytes.data(), bytes.size()));
        dravo_test::Headless().m_boxes.Clear();
        return GetGameSaver()->RestoreSelected();
    }

    // The save and restore dialog as the saver sees it: one name, and its save once listed.
    dravo_test::SaveDialogStandIn m_source{"Damage"};
    std::string m_path;
};

TEST_F(SolRestoreTest, EveryVariantRefusesADamagedSaveWholeSlow) {
    // A profile under a profile file's name: a save of its player restores with the player.
    SignIn("Sam", "user1.log");
    for (int type = 0; type < kSolitaireTypes; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        ASSERT_TRUE(EnterType(type));
        // The save, written by the shell over the last type's and listed.
        const Kept asSaved = Snapshot();
        std::vector<uint8_t> good;
        SavedGameFile file;
        ASSERT_TRUE(SaveAndRead(good, file));
        const std::vector<uint8_t> saved = file.stateBlock;

        // A card named in two piles' slots.
        file.stateBlock = RecordNamingACardTwice(saved);
        const std::vector<uint8_t> twice =
            file.stateBlock.empty() ? std::vector<uint8_t>{} : EncodeSavedGame(file);
        // The file cut inside the record.
        const std::vector<uint8_t> truncated(good.begin(), good.end() - static_cast<long>(saved.size() / 2));
        // The first card's position near INT32_MIN (the common part ends the record).
        file.stateBlock = saved;
        StoreLE(file.stateBlock.data() + saved.size() - kSolCardRecordSize + 4 * kSolRecordCards,
                int32_t{INT32_MIN + 3});
        const std::vector<uint8_t> outOfRange = EncodeSavedGame(file);
        // The first card's identity made rank 15, a rank no pack holds.
        file.stateBlock = saved;
        file.stateBlock[saved.size() - kSolCardRecordSize] |= 0x0F;
        const std::vector<uint8_t> noSuchRank = EncodeSavedGame(file);
        // The undo-used flag neither 0 nor 1.
        file.stateBlock = saved;
        file.stateBlock[saved.size() - kSolCardRecordSize + 1358] = 2;
        const std::vector<uint8_t> badFlag = EncodeSavedGame(file);

        const Kept before = Snapshot();
        for (const auto* damaged : {&twice, &truncated, &outOfRange, &noSuchRank, &badFlag}) {
            if (damaged->empty()) continue;
            EXPECT_FALSE(RestoreFile(*damaged));
            const auto& shown = dravo_test::Headless().m_boxes.GetShown();
            const std::string text = GetString("SID_SHELL_RESTOREDAMAGED");
            EXPECT_EQ(
                std::count_if(shown.begin(), shown.end(), [&](const auto& box) { return box.text == text; }),
                1);
            Step(3);
            EXPECT_TRUE(Snapshot() == before);
        }

        // The good save restores: a new game of the type, the table and the profile as saved.
        EXPECT_TRUE(RestoreFile(good));
        for (const auto& box : dravo_test::Headless().m_boxes.GetShown())
            EXPECT_NE(box.text, GetString("SID_SHELL_RESTOREDAMAGED"));
        ASSERT_TRUE(RunUntil([] { return IsSettled(); }));
        const Kept after = Snapshot();
        EXPECT_EQ(after.layout, asSaved.layout);
        EXPECT_EQ(after.profile, asSaved.profile);
        EXPECT_EQ(after.seats, asSaved.seats);
    }
}

TEST_F(SolRestoreTest, ARecordTheCheckTakesButThatBreaksInPlayIsRefusedWhole) {
    SignIn("Sam", "user1.log");
    // A stock-turn count at the top of its range: the check takes it, and the next stock turn
    // saves a record it refuses.
    struct Case {
        int nType;
        size_t nOffset;
        int32_t nValue;
    };
    for (const Case& c : {Case{45, 420, 104}, Case{49, 316, 1 << 20}}) {
        SCOPED_TRACE("type " + std::to_string(c.nType));
        ASSERT_TRUE(EnterType(c.nType));
        std::vector<uint8_t> good;
        SavedGameFile file;
        ASSERT_TRUE(SaveAndRead(good, file));
        ASSERT_GT(file.stateBlock.size(), c.nOffset + 4);
        StoreLE(file.stateBlock.data() + c.nOffset, c.nValue);
        ASSERT_TRUE(Game().IsSaveRecordSound(file.stateBlock.data()));
        const std::vector<uint8_t> damaged = EncodeSavedGame(file);

        const Kept before = Snapshot();
        EXPECT_FALSE(RestoreFile(damaged));
        const auto& shown = dravo_test::Headless().m_boxes.GetShown();
        const std::string text = GetString("SID_SHELL_RESTOREDAMAGED");
        EXPECT_EQ(
            std::count_if(shown.begin(), shown.end(), [&](const auto& box) { return box.text == text; }), 1);
        Step(3);
        EXPECT_TRUE(Snapshot() == before);

        // The table itself at that count: Save refuses what the restore would, the file as it was.
        Game().m_nStockTurns = c.nValue;
        dravo_test::Headless().m_boxes.Clear();
        dravo_test::Headless().m_boxes.QueueAnswer(plat::IDYES);  // the name is taken: overwrite
        m_source.Refill();
        EXPECT_FALSE(GetGameSaver()->Save());
        const std::string refused = GetString("SID_SHELL_SAVEREFUSED");
        const auto& told = dravo_test::Headless().m_boxes.GetShown();
        EXPECT_EQ(
            std::count_if(told.begin(), told.end(), [&](const auto& box) { return box.text == refused; }), 1);
        std::vector<uint8_t> onDisk;
        ASSERT_TRUE(ReadWholeFile(m_path, onDisk, size_t(1) << 20));
        EXPECT_EQ(onDisk, damaged);  // as the restore test left it

        // The save as written plays on and restores.
        EXPECT_TRUE(RestoreFile(good));
        ASSERT_TRUE(RunUntil([] { return IsSettled(); }));
        EXPECT_EQ(Game().GetType(), c.nType);
    }
}

TEST_F(SolRestoreTest, ACardInPlayThatNoSlotNamesNeedsAFullPile) {
    SignIn("Sam", "user1.log");
    // Pyramid's fresh deal; its record holds the pyramid's slots at 296, the flip pile's at 347
    // and the reserve row's at 348.
    ASSERT_TRUE(EnterType(26));
    std::vector<uint8_t> good;
    SavedGameFile file;
    ASSERT_TRUE(SaveAndRead(good, file));
    // The pyramid's last slot, the flip pile's and the reserve row's cleared, their cards still
    // in play where they lie: no pile is left full to hold them.
    ASSERT_EQ(file.stateBlock.size(), 1772u);
    file.stateBlock[296 + 27] = 0xFF;
    for (size_t slot = 347; slot < 355; ++slot) file.stateBlock[slot] = 0xFF;
    const std::vector<uint8_t> damaged = EncodeSavedGame(file);

    const Kept before = Snapshot();
    EXPECT_FALSE(RestoreFile(damaged));
    const auto& shown = dravo_test::Headless().m_boxes.GetShown();
    const std::string text = GetString("SID_SHELL_RESTOREDAMAGED");
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [&](const auto& box) { return box.text == text; }),
              1);
    Step(3);
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_TRUE(RestoreFile(good));
}

}  // namespace solrestore_tests
