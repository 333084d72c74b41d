// The built speech: every line the line counts number has its sound and mouth cue list in the
// character's archive, the sounds decode through the engine, the mouth follows the sound, and
// the situations the games ask for are spoken by every character of the product.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kivlib/platform/VSoundManager.h"
#include "kivlib/platform/prf.h"
#include "kivlib/platform/resman.h"
#include "shell/character/characterlines.h"
#include "shell/character/lipsync.h"
#include "shell/shell.h"
#include "tests/support/apptestfixture.h"

namespace speech_archive_tests {

const std::string kProgramDir = DRAVO_PROGRAM_DIR;

// The card shell's characters: eight computer characters and the ten human voices.
const int kComputerCharacters[] = {HOLLIS, ELOISE, JONAH, OSWALD, NAOMI, GRETA, ZENITH, VINCE};
const int kProductCharacters[] = {HOLLIS, ELOISE, JONAH, OSWALD, NAOMI, GRETA, ZENITH, VINCE, 33,
                                  34,     35,     36,    37,     38,    39,    40,     41,    42};

class ProductShell : public Shell {
public:
    ProductShell() : Shell(800, 600) {}
    int GetNumAICharacters() override { return 8; }
    int GetNumCharacters() override { return 18; }
    int GetAICharacterId(int n) override { return n >= 0 && n < 18 ? kProductCharacters[n] : -1; }
};

// The archive of a character: the last word of its display name in the string table.
std::string ArchiveName(int character) {
    std::ifstream in(std::string(DRAVO_SOURCE_DIR) + "/assets/strings/en/3504000.txt");
    std::string key = std::string("SID_SHELL_") + CharacterLines::GetCharacterIdName(character) + " ";
    for (std::string row; std::getline(in, row);)
        if (row.rfind(key, 0) == 0) return row.substr(row.rfind(' ') + 1) + ".pod";
    return "";
}

struct PodContents {
    std::map<int, int> counts;  // line-count record number -> lines
    std::map<int, std::vector<uint8_t>> cues;
    std::set<int> sounds;
};

bool ReadPod(const std::string& path, PodContents* pod) {
    PRF prf;
    if (!prf.Open(path.c_str(), "rb")) return false;
    for (int i = 0; i < prf.GetEntryCount(); ++i) {
        ResourceTypeCode type = 0;
        int number = 0;
        if (!prf.GetEntryId(i, &type, &number)) return false;
        uint8_t* data = nullptr;
        int size = 0;
        if (!prf.ReadEntry(type, number, &data, &size)) return false;
        if (type == kResCLC)
            pod->counts[number] = size == 4 ? data[0] | data[1] << 8 | data[2] << 16 | data[3] << 24 : -1;
        if (type == kResCDS) pod->cues[number].assign(data, data + size);
        if (type == kResOGG) pod->sounds.insert(number);
        std::free(data);
    }
    return true;
}

class SpeechArchiveTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        m_shell = std::make_unique<ProductShell>();
        ASSERT_TRUE(m_shell->GetCharacterLines().Initialize());
        ClearArchiveDirectories();
        ClearArchiveNames();
        AddArchiveDirectory(kProgramDir.c_str());
        m_app.m_poSoundManager = new VSoundManager;
        m_app.m_poSoundManager->Activate();
    }
    void TearDown() override {
        delete m_app.m_poSoundManager;
        m_app.m_poSoundManager = nullptr;
        ClearArchiveDirectories();
        ClearArchiveNames();
        m_shell.reset();
        AppSandboxTest::TearDown();
    }
    // Plays a sound through the engine; its length in ms, -1 when it does not play.
    int PlayedLength(int number) {
        VSoundManager& sounds = *m_app.m_poSoundManager;
        int channel = sounds.PlayOggSound(number, 11, true, 1.0f, 0.5f, nullptr);
        if (channel < 0) return -1;
        int length = sounds.GetChannelDuration(channel);
        sounds.StopChannel(channel, true);
        return length;
    }
    // The mouth ends with the sound: the cue list's length is the sound's, to a tick or two.
    void CheckLine(int number, const std::vector<uint8_t>& bytes) {
        SCOPED_TRACE(number);
        CueList cues;
        ASSERT_TRUE(cues.Assign(bytes.data(), static_cast<int>(bytes.size())));
        ASSERT_GE(cues.PairCount(), 2);
        ASSERT_EQ(bytes.size() % 2, 0u);
        for (int i = 0; i < cues.PairCount(); ++i) {
            EXPECT_LT(cues.Cel(i), MOUTH_SHAPES);
            EXPECT_GT(cues.Ticks(i), 0);
        }
        EXPECT_EQ(cues.Cel(cues.PairCount() - 1), MOUTH_REST) << "the mouth closes at the end";
        std::set<int> shapes;
        for (int i = 0; i < cues.PairCount(); ++i) shapes.insert(cues.Cel(i));
        EXPECT_GE(shapes.size(), 2u) << "the mouth opens for the words";
        int length = PlayedLength(number);
        ASSERT_GT(length, 200) << "the sound decodes";
        EXPECT_NEAR(cues.TotalTicks(), ElapsedTicks(length), 2);
    }

    std::unique_ptr<ProductShell> m_shell;
};

TEST_F(SpeechArchiveTest, EveryNumberedLineHasItsSoundAndCueList) {
    CharacterLines& lines = m_shell->GetCharacterLines();
    for (int character : kProductCharacters) {
        std::string archive = ArchiveName(character);
        SCOPED_TRACE(archive);
        ASSERT_FALSE(archive.empty());
        PodContents pod;
        ASSERT_TRUE(ReadPod(kProgramDir + "/" + archive, &pod)) << "the build writes " << archive;
        ASSERT_FALSE(pod.counts.empty());
        AddArchiveName(archive.c_str());
        m_app.m_poResourceManager->ScanArchives();

        std::set<int> numbered;
        for (auto [base, count] : pod.counts) {
            int cid = -1, situation = -1, line = -1;
            CharacterLines::SplitLineResource(base, &cid, &situation, &line);
            SCOPED_TRACE(base);
            EXPECT_EQ(cid, character);
            EXPECT_EQ(line, 0);
            EXPECT_EQ(CharacterLines::FindSituation(situation)->m_nId, situation) << "a known situation";
            ASSERT_GE(count, 1);
            ASSERT_LE(count, kMaxLinesPerSituation);
            // The engine's resource lookups find the same through the line tables.
            EXPECT_EQ(lines.GetLineCount(cid, situation), count);
            EXPECT_TRUE(lines.HasUnusedLine(cid, situation));
            for (int i = 0; i < count; ++i) {
                int number = base + i;
                numbered.insert(number);
                ASSERT_TRUE(pod.sounds.count(number)) << number;
                ASSERT_TRUE(pod.cues.count(number)) << number;
                EXPECT_TRUE(lines.LineExists(number));
                CheckLine(number, pod.cues[number]);
            }
        }
        EXPECT_EQ(numbered, pod.sounds) << "no sound outside the counted lines";
        EXPECT_EQ(pod.cues.size(), pod.sounds.size());
    }
}

TEST_F(SpeechArchiveTest, TheGamesSituationsAreSpokenByEveryCharacter) {
    // Hearts, Go Fish, Crazy Eights and Old Maid, the general remarks, and the answers to the
    // player's comments and reactions.
    std::vector<int> computer;
    for (int s = 4079; s <= 4085; ++s) computer.push_back(s);
    for (int s = 4060; s <= 4078; ++s) computer.push_back(s);
    for (int s : {4024, 4025, 4026, 4027, 4028, 4032, 4035}) computer.push_back(s);
    for (int s = 4093; s <= 4100; ++s) computer.push_back(s);
    // Canasta: its own remarks, the answers to the go-out question and the game's end.
    for (int s : {4017, 4018, 4019, 4020, 4021, 4022, 4023, 1106, 1149, 1138, 1139, 1140, 1144, 1145, 1146})
        computer.push_back(s);
    for (int s : {1046, 1047, 1048, 1060, 1061, 1063, 1064, 1065, 1068, 1069, 1070, 1078, 1084, 1088, 1089,
                  1090, 1091, 1117, 1119, 1126, 1148, 1150, 1151, 1167, 1179, 1180, 1181, 1182, 1183, 1184})
        computer.push_back(s);
    std::vector<int> human = {GENERIC_CHOOSE_VOICE,
                              GENERIC_POSITIVE_HAPPY,
                              GENERIC_NEGATIVE_SAD,
                              1047,
                              1118,
                              1160,
                              1164,
                              1165,
                              1166,
                              1167,
                              4029,
                              4034,
                              4077,
                              4078};
    for (int s = 4060; s <= 4072; ++s) human.push_back(s);

    for (int character : kProductCharacters) {
        PodContents pod;
        ASSERT_TRUE(ReadPod(kProgramDir + "/" + ArchiveName(character), &pod));
        bool isHuman = character >= HUMAN_VOICE_MALE_1;
        std::vector<int> wanted = isHuman ? human : computer;
        for (int other : kComputerCharacters) {
            if (other == character) continue;
            // Addressing the other computer players (Go Fish's asks).
            wanted.push_back(
                CharacterLines::FindSituationByName(
                    (std::string("GENERIC_I_ADDRESS_") + CharacterLines::GetCharacterIdName(other)).c_str())
                    ->m_nId);
            // Another computer player answering a good or bad result of this one.
            if (!isHuman)
                for (const char* answer :
                     {"GENERIC_GOOD_RESULT_FOR_OPPONENT_", "GENERIC_BAD_RESULT_FOR_OPPONENT_"})
                    wanted.push_back(
                        CharacterLines::FindSituationByName(
                            (std::string(answer) + CharacterLines::GetCharacterIdName(other)).c_str())
                            ->m_nId);
            // The player's comments on them.
            if (isHuman)
                for (int comment : {GENERIC_USER_AI_I_LOVE_MYSELF_DUMMY, GENERIC_USER_AI_I_HATE_MYSELF_DUMMY})
                    wanted.push_back(m_shell->GetSituationLineSlot(comment, other));
        }
        for (int situation : wanted) {
            int base = CharacterLines::GetLineBase(character, situation);
            EXPECT_GE(pod.counts[base], isHuman ? 1 : 2)
                << CharacterLines::GetCharacterIdName(character) << " "
                << CharacterLines::GetSituationName(situation);
        }
        // Bridge: the calls announced and commented, and the remarks at a hand's end.
        if (!isHuman) {
            std::vector<int> bridge = {1046, 1051, 1052, 1054, 1055, 1063, 1066,
                                       1067, 1084, 1120, 1121, 1140, 1146};
            for (int s = 1108; s <= 1114; ++s) bridge.push_back(s);
            for (int s = 4004; s <= 4016; ++s) bridge.push_back(s);
            for (int situation : bridge)
                EXPECT_GE(pod.counts[CharacterLines::GetLineBase(character, situation)], 1)
                    << CharacterLines::GetCharacterIdName(character) << " "
                    << CharacterLines::GetSituationName(situation);
        }
        // Pitch: the bids and the trump named, which a talking player's seat says too, and the
        // computer players' remarks on the hand and the game.
        std::vector<int> pitch = {1084, 1109, 1110, 1111, 4107, 1052, 1055, 1067, 1121};
        if (!isHuman)
            for (int s : {1046, 1047, 1063, 1064, 1069, 1070, 1076, 1081, 1091, 1104, 1107, 1118, 1119, 1150,
                          1151, 1156, 1158, 1167, 1176})
                pitch.push_back(s);
        for (int situation : pitch)
            EXPECT_GE(pod.counts[CharacterLines::GetLineBase(character, situation)], 1)
                << CharacterLines::GetCharacterIdName(character) << " "
                << CharacterLines::GetSituationName(situation);
    }
}

TEST_F(SpeechArchiveTest, TheSpadesSituationsAreSpokenByEveryCharacter) {
    // A computer's bids, remarks on tricks and hands; a talking human face's bids.
    std::vector<int> bids = {1123, 1057, 1127, 1124, 4132, 4133};
    for (int s = 1108; s <= 1116; ++s) bids.push_back(s);
    std::vector<int> computer = bids;
    for (int s : {1046, 1050, 1063, 1064, 1087, 1163}) computer.push_back(s);
    for (int s = 1135; s <= 1146; ++s) computer.push_back(s);
    for (int s = 4134; s <= 4140; ++s) computer.push_back(s);
    for (int character : kProductCharacters) {
        PodContents pod;
        ASSERT_TRUE(ReadPod(kProgramDir + "/" + ArchiveName(character), &pod));
        const bool isHuman = character >= HUMAN_VOICE_MALE_1;
        for (int situation : isHuman ? bids : computer)
            EXPECT_GE(pod.counts[CharacterLines::GetLineBase(character, situation)], 1)
                << CharacterLines::GetCharacterIdName(character) << " "
                << CharacterLines::GetSituationName(situation);
    }
}

TEST_F(SpeechArchiveTest, TheTarotSituationsAreSpokenByEveryCharacter) {
    // The bids and declarations, which a talking player's seat says too; a computer's remarks on
    // the chien, the tricks, the hand and the game.
    std::vector<int> bids;
    for (int s = 4141; s <= 4147; ++s) bids.push_back(s);
    std::vector<int> computer = bids;
    for (int s : {1025, 1026, 1027, 1028, 1047, 1063, 1064, 1084, 1118, 1119}) computer.push_back(s);
    for (int character : kProductCharacters) {
        PodContents pod;
        ASSERT_TRUE(ReadPod(kProgramDir + "/" + ArchiveName(character), &pod));
        const bool isHuman = character >= HUMAN_VOICE_MALE_1;
        for (int situation : isHuman ? bids : computer)
            EXPECT_GE(pod.counts[CharacterLines::GetLineBase(character, situation)], 1)
                << CharacterLines::GetCharacterIdName(character) << " "
                << CharacterLines::GetSituationName(situation);
    }
}

TEST_F(SpeechArchiveTest, TheSkatSituationsAreSpokenByEveryCharacter) {
    // The bids, holding, the contract and announcements, the hand game, Kontra and Re, which a
    // talking player's seat says too.
    for (int character : kProductCharacters) {
        PodContents pod;
        ASSERT_TRUE(ReadPod(kProgramDir + "/" + ArchiveName(character), &pod));
        for (int situation = 4108; situation <= 4131; ++situation)
            EXPECT_GE(pod.counts[CharacterLines::GetLineBase(character, situation)], 1)
                << CharacterLines::GetCharacterIdName(character) << " "
                << CharacterLines::GetSituationName(situation);
    }
}

TEST_F(SpeechArchiveTest, TheNarratorsLinesAreSpoken) {
    PodContents pod;
    ASSERT_TRUE(ReadPod(kProgramDir + "/Dravo Card Games.pod", &pod));
    AddArchiveName("Dravo Card Games.pod");
    m_app.m_poResourceManager->ScanArchives();
    // The Old Maid tutorial's two prompts, then the Hearts tutorial's lines 0 to 34.
    std::vector<int> numbers = {4054, 4055};
    for (int k = 0; k <= 34; ++k) numbers.push_back(1003103800 + 2 * k);
    for (int number : numbers) {
        ASSERT_TRUE(pod.sounds.count(number)) << number;
        ASSERT_TRUE(pod.cues.count(number)) << number;
        CheckLine(number, pod.cues[number]);
    }
    EXPECT_GT(PlayedLength(4054), 2000) << "a sentence, not a chime";
}

}  // namespace speech_archive_tests
