// A player's seat: its computer character, preferred opponents and card-face picture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Card/cardshell.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "tests/support/apptestfixture.h"

namespace player_seat_tests {

// A game whose row fixes its faces, as Tarot's will.
const CardGameModule kFixedFacesGame{.nGame = 24, .nRoomId = 3124000, .bFixedFaces = true};
const CardGameModule* const kSeatGames[] = {&kFixedFacesGame};

// Card shell whose characters have known names, with a signed-in player and a room base to set.
class SeatShell : public CardShell {
public:
    SeatShell() : CardShell(kSeatGames) {}
    const char* GetCharacterName(int character) override {
        if (character == 4) return m_longName.c_str();
        return character == 7 ? "Hollis" : "";
    }
    Player* GetCurrentPlayer() override { return m_pSignedIn; }
    int GetCurrentRoomCardFrontBase() override { return m_nCardFrontBase; }

    std::string m_longName = std::string(60, 'x');
    Player* m_pSignedIn = nullptr;
    int m_nCardFrontBase = 3150144;
};

class PlayerSeatTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        ResetGameDataRegistry();
        m_player.Initialize(1, PLAYER_COMPUTER);
    }
    void TearDown() override {
        delete m_shell;
        ResetGameDataRegistry();
        AppSandboxTest::TearDown();
    }

    SeatShell* m_shell = new SeatShell;
    Player m_player;
};

TEST_F(PlayerSeatTest, ComputerCharacterPositionsAndNames) {
    // The card shell's selectable characters are 3, 1, 4 and 7.
    struct Case {
        int id;
        int slot;
        int asserts;
    } cases[] = {{3, 0, 0}, {1, 1, 0}, {4, 2, 0}, {7, 3, 0}, {33, 0, 1}, {-1, 0, 1}, {0, 0, 1}};
    for (const Case& c : cases) {
        int before = CountAsserts("false");
        EXPECT_EQ(m_shell->FindAICharacterSlot(c.id), c.slot) << c.id;
        EXPECT_EQ(CountAsserts("false") - before, c.asserts) << c.id;
    }

    char buffer[8];
    m_shell->CopyCharacterName(7, buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "Hollis");
    m_shell->CopyCharacterName(4, buffer, sizeof(buffer));
    EXPECT_EQ(std::string(buffer), std::string(7, 'x'));  // cut to fit
    m_shell->CopyCharacterName(99, buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "");
}

TEST_F(PlayerSeatTest, SetAICharacterStoresTheIdAndCopiesTheName) {
    m_player.SetAICharacter(7);
    EXPECT_EQ(m_player.GetCharacterId(), 7);
    EXPECT_STREQ(m_player.GetGameSettings()->m_szName, "Hollis");

    // With -1 the id is cleared and the name stays.
    m_player.SetAICharacter(-1);
    EXPECT_EQ(m_player.GetCharacterId(), -1);
    EXPECT_STREQ(m_player.GetGameSettings()->m_szName, "Hollis");

    // A long name keeps 51 characters and its terminator.
    m_player.SetAICharacter(4);
    EXPECT_EQ(std::string(m_player.GetGameSettings()->m_szName), std::string(51, 'x'));
}

TEST_F(PlayerSeatTest, PreferredOpponentsLiveAtTheCharactersPosition) {
    m_player.SetPreferredCharacter(4, true);
    EXPECT_EQ(m_player.GetGameSettings()->m_abPreferredOpponent[2], 1);
    EXPECT_TRUE(m_player.IsPreferredCharacter(4));
    EXPECT_FALSE(m_player.IsPreferredCharacter(3));
    m_player.SetPreferredCharacter(4, false);
    EXPECT_FALSE(m_player.IsPreferredCharacter(4));

    // An unknown character is reported and never stands for the first one.
    m_player.SetPreferredCharacter(3, true);
    GameSettings before = *m_player.GetGameSettings();
    m_player.SetPreferredCharacter(33, false);
    EXPECT_EQ(std::memcmp(&before, m_player.GetGameSettings(), sizeof(GameSettings)), 0);
    EXPECT_FALSE(m_player.IsPreferredCharacter(33));
    EXPECT_TRUE(m_player.IsPreferredCharacter(3));
    EXPECT_EQ(CountAsserts("false"), 2);

    // Only the reader needs an occupied seat.
    Player open;
    open.Initialize(2, PLAYER_EMPTY);
    open.SetPreferredCharacter(1, true);
    EXPECT_EQ(CountAsserts("!IsEmpty()"), 0);
    EXPECT_TRUE(open.IsPreferredCharacter(1));
    EXPECT_EQ(CountAsserts("!IsEmpty()"), 1);
}

TEST_F(PlayerSeatTest, SeatWithoutAFigureIsSilent) {
    m_player.SetAICharacter(7);
    EXPECT_EQ(m_player.m_pCharacter, nullptr);
    EXPECT_FALSE(m_player.IsTalking());
    EXPECT_FALSE(m_player.IsAboutToTalk());
}

TEST_F(PlayerSeatTest, CardFrontPictureFollowsTheRoomAndTheSignedInDesign) {
    Player signedIn;
    signedIn.Initialize(0, PLAYER_HUMAN);
    m_shell->m_pSignedIn = &signedIn;
    // This seat's own design is never the one used.
    m_player.GetGameSettings()->m_nCardFront = 0;

    // clang-format off
    struct Case {
        int room;
        int base;
        int design;
        int picture;
    } cases[] = {
        {1, 3406032, 2, 3406032 + 20},  // Crazy Eights
        {1, 3406032, 0, 3406032},
        {1, 3406032, 1, 3406032 - 4},
        {1, 3406032, 3, 3406032 + 24},
        {1, 3406032, 7, 3406032 + 24},  // any other design
        {0, 3150144, 2, 3150144 + 20},  // Hearts: the design chosen, as the Cards dialog shows it
        {0, 3150144, 0, 3150144},
        {0, 3150144, 1, 3150144 - 4},
        {24, 3406032, 2, 0},            // no choices where the row fixes the faces
    };
    // clang-format on
    for (const Case& c : cases) {
        m_shell->SetCurrentRoomNum(c.room);
        m_shell->m_nCardFrontBase = c.base;
        signedIn.GetGameSettings()->m_nCardFront = static_cast<int16_t>(c.design);
        EXPECT_EQ(m_player.GetCardFrontPicture(), c.picture) << c.room << " design " << c.design;
    }

    // Nobody signed in: the default design.
    m_shell->m_pSignedIn = nullptr;
    m_shell->SetCurrentRoomNum(1);
    EXPECT_EQ(m_player.GetCardFrontPicture(), 3406032 - 4);
    EXPECT_EQ(CountAsserts("!IsEmpty()"), 0);
}

TEST_F(PlayerSeatTest, PlainShellOffersNoCardChoices) {
    delete m_shell;
    m_shell = nullptr;
    Shell shell(800, 600);
    shell.SetCurrentRoomNum(1);
    EXPECT_FALSE(shell.HasCardChoices());
    EXPECT_EQ(m_player.GetCardFrontPicture(), 0);
}

}  // namespace player_seat_tests
