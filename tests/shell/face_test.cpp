// Face files, the face list, the face maker's start-up and catalogue, and the layered face.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/prf.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/resource.h"
#include "kivlib/platform/tsprite.h"
#include "kivlib/platform/userfolder.h"
#include "kivlib/platform/window.h"
#include "shell/characterfigures.h"
#include "shell/face.h"
#include "shell/facemakerresource.h"
#include "shell/player.h"
#include "shell/shell.h"
#include "tests/kivlib/scene/scenefixture.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/bytes.h"

namespace fs = std::filesystem;

namespace face_tests {

using Bytes = std::string;

// A face written byte by byte: pieces, skin tone 2, offsets, reserved bytes kept as they stand.
Bytes FixtureBytes() {
    // A face file is 76 bytes: twelve 4-byte piece numbers at 0 to 47, the skin tone at 48, twelve
    // signed X offsets at 49 to 60, twelve signed Y offsets at 61 to 72, and three reserved bytes
    // at 73 to 75. Tests that patch a single byte or number rely on these positions.
    Bytes b(76, '\0');
    const int32_t pieces[12] = {1021000, 1022010, 1023020, 1024000, 1025000, 1026030,
                                1027000, 1028010, 1029000, 1030000, 0,       1032050};
    for (int c = 0; c < 12; ++c) dravo_test::SetValueAt(b, size_t(4 * c), uint32_t(pieces[c]), 4);
    b[48] = 2;
    for (int c = 0; c < 12; ++c) {
        // The X offsets run from -6 to 5 and the Y offsets from -20 to 13. Both signs occur and no
        // X equals its Y, so reading a byte as unsigned or swapping the two arrays shows up.
        b[size_t(49 + c)] = char(c - 6);
        b[size_t(61 + c)] = char(3 * c - 20);
    }
    // The reserved bytes are non-zero on purpose: a writer that cleared them would still produce a
    // readable face, but the byte-for-byte comparison would fail.
    b[73] = 'x';
    b[74] = 'y';
    b[75] = 'z';
    return b;
}

// Gives each test an existing face folder inside the sandbox's user directory. Files are planted
// as raw bytes and not through WriteFaceFile, so a test can also set up contents that the writer
// would never produce.
class FaceFiles : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        // The base set-up comes first because UserDir belongs to the sandbox. The folder set here
        // and the "user/Faces/" path in WriteFace must name the same place, or the planted files
        // are not found.
        SetFaceFolder(UserDir() + "Faces");
        fs::create_directories(GetFaceFolder());
    }
    std::string WriteFace(const std::string& name, const Bytes& bytes) {
        return m_root.Write("user/Faces/" + name, bytes);
    }
    bool Exists(const std::string& name) const { return fs::exists(GetFaceFolder() + "/" + name); }
};

// Decodes the hand-made bytes, checks single fields, then writes the record under a second name
// and compares the raw bytes, so reader and writer are checked against the layout and not just
// against each other.
TEST_F(FaceFiles, TheFixtureRoundTripsByteForByte) {
    WriteFace("0000005.fac", FixtureBytes());
    FaceRecord face = {};
    ASSERT_EQ(ReadFaceFile("0000005.fac", face), FaceFileStatus::Ok);
    EXPECT_EQ(face.m_anPiece[HAIR], 1026030);
    EXPECT_EQ(face.m_anPiece[FACIALHAIR], 0);
    EXPECT_EQ(face.m_anPiece[GLASSES], 1032050);
    EXPECT_EQ(face.m_nSkinTone, 2);
    EXPECT_EQ(face.m_anOffsetX[0], -6);
    // Category 11 has 3 * 11 - 20 = 13 and category 0 has -20, so the first and last entries of
    // the Y array are both pinned down.
    EXPECT_EQ(face.m_anOffsetY[11], 13);
    EXPECT_EQ(face.m_anOffsetY[0], -20);

    ASSERT_TRUE(WriteFaceFile("0000006.fac", face));
    EXPECT_EQ(m_root.Read("user/Faces/0000006.fac"), FixtureBytes());
    // The encoder must give the same 76 bytes in memory as the file on disk, including the
    // reserved x, y and z.
    const std::vector<uint8_t> encoded = EncodeFaceRecord(face);
    EXPECT_EQ(Bytes(encoded.begin(), encoded.end()), FixtureBytes());
    // Nothing but the face file is left behind by the write.
    EXPECT_EQ(std::distance(fs::directory_iterator(GetFaceFolder()), fs::directory_iterator()), 2);
}

// Runs each kind of damage through ReadFaceFile and FaceCreatorFace::Load. A refusal has to name
// its reason, leave the caller's record untouched and leave a trace in the log.
TEST_F(FaceFiles, DamagedFilesAreRefusedWithTheirReason) {
    struct Case {
        const char* what;
        Bytes bytes;
        FaceFileStatus status;
    };
    Bytes negativePiece = FixtureBytes();
    // Byte 8 is where category 2 starts (4 * 2). All bits set reads as -1 in a signed 32-bit
    // number.
    dravo_test::SetValueAt(negativePiece, 8, 0xFFFFFFFFu, 4);
    // A piece's pictures are numbered upward from it: a number near the top would overflow.
    Bytes topPiece = FixtureBytes();
    dravo_test::SetValueAt(topPiece, 8, 0x7FFFFFFFu, 4);
    Bytes pastLastPiece = FixtureBytes();
    // Byte 44 holds category 11, the last one (4 * 11), so this also shows that the piece check
    // reaches the end of the array. LAST_FACE_PIECE itself is still allowed; one more is not.
    dravo_test::SetValueAt(pastLastPiece, 44, uint32_t(LAST_FACE_PIECE) + 1, 4);
    Bytes toneFour = FixtureBytes();
    // Tones 4 and -1 lie just outside the accepted 0 to 3. The tone is one signed byte, so -1 is
    // stored as 0xFF.
    toneFour[48] = 4;
    Bytes toneNegative = FixtureBytes();
    toneNegative[48] = char(-1);
    const Case cases[] = {
        {"empty", Bytes(), FaceFileStatus::WrongSize},
        {"one short", FixtureBytes().substr(0, 75), FaceFileStatus::WrongSize},
        {"one long", FixtureBytes() + "!", FaceFileStatus::WrongSize},
        {"far too long", Bytes(100000, '\x7f'), FaceFileStatus::WrongSize},
        {"negative piece", negativePiece, FaceFileStatus::BadPiece},
        {"piece at the top of 32 bits", topPiece, FaceFileStatus::BadPiece},
        {"piece one past the last", pastLastPiece, FaceFileStatus::BadPiece},
        {"skin tone 4", toneFour, FaceFileStatus::BadSkinTone},
        {"skin tone -1", toneNegative, FaceFileStatus::BadSkinTone},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so the expected status depends on the bytes alone.
        WriteFace("0000001.fac", c.bytes);
        FaceRecord face = {};
        // 77 is a marker that no fixture contains. If the reader filled the record before it
        // finished checking, the marker would be gone.
        face.m_anPiece[0] = 77;
        EXPECT_EQ(ReadFaceFile("0000001.fac", face), c.status) << c.what;
        EXPECT_EQ(face.m_anPiece[0], 77) << c.what << ": a refused face changes nothing";
        FaceCreatorFace drawn;
        drawn.m_oFace.m_anPiece[0] = 5;
        EXPECT_FALSE(drawn.Load("0000001.fac")) << c.what;
        EXPECT_EQ(drawn.m_oFace.m_anPiece[0], 5) << c.what;
    }
    EXPECT_GT(CountInLog("Face file 0000001.fac refused"), 0);

    FaceRecord face = {};
    EXPECT_EQ(ReadFaceFile("0000002.fac", face), FaceFileStatus::Missing);
    // Names that would leave the face folder are never opened.
    m_root.Write("user/outside.fac", FixtureBytes());
    // A complete, valid face lies one level above the face folder, so Missing for "../outside.fac"
    // comes from refusing the name and not from a file that isn't there. The last name is 32
    // characters long, for the length limit. Reading, writing and the existence check must all
    // refuse the same names.
    for (const char* name : {"../outside.fac", "..\\outside.fac", "/etc/passwd", "", "..", "a/b.fac",
                             "0123456789012345678901234567.fac"}) {
        EXPECT_EQ(ReadFaceFile(name, face), FaceFileStatus::Missing) << name;
        EXPECT_FALSE(WriteFaceFile(name, face)) << name;
        EXPECT_FALSE(FaceFileExists(name)) << name;
    }
    EXPECT_EQ(ReadFaceFile(nullptr, face), FaceFileStatus::Missing);
}

// The accepted form is exact: seven digits followed by a lower-case ".fac". Six or eight digits, a
// letter, another case or another extension each fail.
TEST_F(FaceFiles, AProfileNamesItsFaceAsSevenDigits) {
    EXPECT_TRUE(IsProfileFaceFileName("0000000.fac"));
    EXPECT_TRUE(IsProfileFaceFileName("0000999.fac"));
    for (const char* name :
         {"000000.fac", "00000000.fac", "000000a.fac", "0000001.FAC", "0000001.voc", "../00001.fac", ""})
        EXPECT_FALSE(IsProfileFaceFileName(name)) << name;
    EXPECT_FALSE(IsProfileFaceFileName(nullptr));
}

// The stored name comes from the profile, so GetFaceFile hands out an empty string for a name that
// isn't in the seven-digit form. Callers never see the raw field.
TEST_F(FaceFiles, AProfileFaceNameIsTakenOnlyInItsPlainForm) {
    Player player;
    player.m_settings.m_nType = PLAYER_HUMAN_CUSTOM_FACE;
    const struct {
        const char* stored;
        const char* given;
    } cases[] = {
        {"0000012.fac", "0000012.fac"}, {"../../x.fac", ""}, {"/etc/passwd", ""}, {"12.fac", ""}, {"", ""}};
    for (const auto& c : cases) {
        // snprintf cuts at the size of the field and terminates it, so these cases test only the
        // form of the name. The field without a terminator is tested separately below.
        std::snprintf(player.m_settings.m_szFaceFile, sizeof player.m_settings.m_szFaceFile, "%s", c.stored);
        EXPECT_STREQ(player.GetFaceFile(), c.given) << c.stored;
    }
    // A name that fills the field without its terminating zero is no name.
    std::memset(player.m_settings.m_szFaceFile, '1', sizeof player.m_settings.m_szFaceFile);
    EXPECT_STREQ(player.GetFaceFile(), "");
}

// Checks which files reach the list, in what order, and the difference between files that are
// ignored quietly and faces that set m_bSkippedFaces.
TEST_F(FaceFiles, TheListSkipsOddSizesAndOlderPiecesAndKeepsNameOrder) {
    FaceSettings settings;
    EXPECT_FALSE(settings.LoadFaces(false)) << "no face file at all";

    // Number 10 is written before number 9 so that the order in the list can't simply be the order
    // of creation.
    WriteFace("0000010.fac", FixtureBytes());
    WriteFace("0000009.fac", FixtureBytes());
    WriteFace("ABC.fac", FixtureBytes());
    WriteFace("abd.fac", FixtureBytes());
    WriteFace("short.fac", FixtureBytes().substr(0, 75));
    WriteFace("long.fac", FixtureBytes() + "!");
    WriteFace("notaface.txt", FixtureBytes());
    ASSERT_TRUE(settings.LoadFaces(false));
    EXPECT_FALSE(settings.m_bSkippedFaces) << "75- and 77-byte files are ignored quietly";
    // Seven files were written and four remain: the two of odd size and the one with another
    // extension drop out.
    ASSERT_EQ(settings.GetCount(), 4);
    EXPECT_STREQ(settings.GetFileName(0), "0000009.fac");
    EXPECT_STREQ(settings.GetFileName(1), "0000010.fac");
    EXPECT_STREQ(settings.GetFileName(2), "ABC.fac");
    EXPECT_STREQ(settings.GetFileName(3), "abd.fac");
    // Both ends are checked: with four entries, index 4 is one past the last, and a negative index
    // also gives a null pointer.
    EXPECT_EQ(settings.GetFileName(4), nullptr);
    EXPECT_EQ(settings.GetFileName(-1), nullptr);
    EXPECT_EQ(settings.FindFace("abc.fac"), -1) << "finding is case-sensitive";

    // A second add of a listed name replaces its record.
    Bytes changed = FixtureBytes();
    // The tone goes from 2 to 3, which makes the new record distinguishable from the one already
    // listed.
    changed[48] = 3;
    WriteFace("0000010.fac", changed);
    // AddFace reads the file again. The count staying at 4 shows that the entry was replaced and
    // not listed twice.
    EXPECT_TRUE(settings.AddFace("0000010.fac", false));
    EXPECT_EQ(settings.GetCount(), 4);
    FaceRecord face = {};
    ASSERT_TRUE(settings.GetFaceByName("0000010.fac", face));
    EXPECT_EQ(face.m_nSkinTone, 3);

    // A face of older pieces is not listed and is reported.
    Bytes older = FixtureBytes();
    // The file has the right size and can be decoded; only its nose number belongs to the older
    // pieces. One such piece is enough to keep the whole face off the list.
    dravo_test::SetValueAt(older, 4 * NOSE, 1000020u, 4);
    WriteFace("0000011.fac", older);
    ASSERT_TRUE(settings.LoadFaces(false));
    EXPECT_TRUE(settings.m_bSkippedFaces);
    EXPECT_EQ(settings.FindFace("0000011.fac"), -1);
    EXPECT_EQ(settings.GetCount(), 4);
}

// A face can own two files, the .fac and a .voc with the same stem. Deletion has to take both,
// otherwise a later face given the same number would inherit the old voice.
TEST_F(FaceFiles, DeletingAFaceRemovesBothFilesAndTheEntry) {
    WriteFace("0000003.fac", FixtureBytes());
    SetFaceVoice("0000003.fac", 37);
    // The list is created after the file is written, because this test calls no LoadFaces and yet
    // expects one entry.
    FaceSettings settings;
    ASSERT_EQ(settings.GetCount(), 1);
    ASSERT_TRUE(Exists("0000003.voc"));
    EXPECT_TRUE(settings.DeleteFace("0000003.fac"));
    EXPECT_EQ(settings.GetCount(), 0);
    EXPECT_FALSE(Exists("0000003.fac"));
    EXPECT_FALSE(Exists("0000003.voc"));
    // The list is empty by now, so index 0 is out of range and the call reports failure.
    EXPECT_FALSE(settings.DeleteFaceAt(0));
}

TEST_F(FaceFiles, VoicesAreReadWithoutCreatingFiles) {
    WriteFace("0000004.fac", FixtureBytes());
    EXPECT_EQ(GetFaceVoice("0000004.fac"), DEFAULT_FACE_VOICE);
    EXPECT_FALSE(Exists("0000004.voc")) << "reading a voice never writes one";

    SetFaceVoice("0000004.fac", 41);
    // A voice file is one 4-byte number with the lowest byte first: 41 is 0x29, followed by three
    // zeros.
    EXPECT_EQ(m_root.Read("user/Faces/0000004.voc"), Bytes("\x29\0\0\0", 4));
    EXPECT_EQ(GetFaceVoice("0000004.fac"), 41);

    // Damaged or foreign voices fall back to the default.
    for (const Bytes& bytes : {Bytes("\x29\0\0", 3), Bytes("\x29\0\0\0\0", 5), Bytes("\x05\0\0\0", 4),
                               Bytes("\xff\xff\xff\xff", 4)}) {
        // The first two cases are one byte short and one byte long. The other two have the right
        // size but hold 5 and -1, which are not accepted voices.
        m_root.Write("user/Faces/0000004.voc", bytes);
        EXPECT_EQ(GetFaceVoice("0000004.fac"), DEFAULT_FACE_VOICE) << bytes.size();
    }
    EXPECT_EQ(GetFaceVoice(nullptr), DEFAULT_FACE_VOICE);
    EXPECT_EQ(GetFaceVoice(""), DEFAULT_FACE_VOICE);
    EXPECT_EQ(GetFaceVoice("face.bmp"), DEFAULT_FACE_VOICE);
    // The voice path is derived from a ".fac" name. For another extension it stays empty, which
    // raises the assert and writes nothing.
    SetFaceVoice("face.bmp", 35);
    EXPECT_GT(CountAsserts("!path.empty()"), 0);
    EXPECT_FALSE(Exists("face.voc"));
}

TEST_F(FaceFiles, NewFacesTakeTheFirstFreeNumber) {
    EXPECT_EQ(FindFreeFaceFileName(), "0000000.fac");
    WriteFace("0000000.fac", FixtureBytes());
    WriteFace("0000001.fac", FixtureBytes());
    WriteFace("0000003.fac", FixtureBytes());
    // Numbers 0, 1 and 3 are taken, so the gap at 2 is used and not the number after the highest.
    EXPECT_EQ(FindFreeFaceFileName(), "0000002.fac");
}

// An empty category (0) doesn't stop a face from talking, and TALKING_PIECE_BASE is itself a
// talking piece. A single number below it is enough to rule the face out.
TEST_F(FaceFiles, TalkingFacesUseOnlyNewerPieces) {
    int32_t pieces[12] = {};
    EXPECT_TRUE(AreAllPiecesTalking(pieces));
    pieces[MOUTH] = TALKING_PIECE_BASE;
    EXPECT_TRUE(AreAllPiecesTalking(pieces));
    pieces[GLASSES] = TALKING_PIECE_BASE - 1;
    EXPECT_FALSE(AreAllPiecesTalking(pieces));
}

// Start-up: the face folder below the user data folder, the default faces copied in.
class FaceMakerStartup : public dravo_test::AppSandboxTest {
protected:
    // The archive directories and names are shared by the whole process, so they are cleared here
    // or the next test would start with this test's archives.
    void TearDown() override {
        ClearArchiveDirectories();
        ClearArchiveNames();
        AppSandboxTest::TearDown();
    }
};

// Default 0 has a voice file and default 1 has none, while the user already owns a face 1. This
// covers copying a new face with its voice and keeping an existing one.
TEST_F(FaceMakerStartup, DefaultFacesAreCopiedButNeverOverwritten) {
    m_root.Write("program/FaceCreator/0000000.fac", FixtureBytes());
    m_root.Write("program/FaceCreator/0000000.voc", Bytes("\x22\0\0\0", 4));
    m_root.Write("program/FaceCreator/0000001.fac", FixtureBytes());
    SetFaceFolder(UserDir() + "MyFaces");
    Bytes mine = FixtureBytes();
    // Tone 0 instead of 2 makes the user's file differ from the default by one byte, so
    // overwriting it would be noticed.
    mine[48] = 0;
    m_root.Write("user/MyFaces/0000001.fac", mine);
    InstallDefaultFaces();
    EXPECT_EQ(m_root.Read("user/MyFaces/0000000.fac"), FixtureBytes());
    // 0x22 is 34, so the voice was copied along with the face.
    EXPECT_EQ(GetFaceVoice("0000000.fac"), 34);
    EXPECT_EQ(m_root.Read("user/MyFaces/0000001.fac"), mine) << "the user's changed face survives";
}

TEST_F(FaceMakerStartup, LoadingSetsTheFolderAndTheArchiveNames) {
    LoadFaceMakerResources();
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the face folder's path starts with the user data folder.
    EXPECT_EQ(GetFaceFolder().rfind(GetUserDataFolder(), 0), 0u) << GetFaceFolder();
    EXPECT_TRUE(fs::is_directory(GetFaceFolder()));
    std::vector<std::string> names;
    for (int i = 0; GetArchiveName(i); ++i) names.push_back(GetArchiveName(i));
    // Positions are counted back from the end, so names registered earlier don't matter. The size
    // must be checked first: subtracting 22 from a smaller unsigned size would wrap to a huge
    // index.
    ASSERT_GE(names.size(), 22u);
    EXPECT_EQ(names[names.size() - 22], "1020010.prf");
    EXPECT_EQ(names[names.size() - 12], "1020000.prf");
    EXPECT_EQ(names.back(), "1000000.prf");
}

#ifdef DRAVO_ASSETS_BUILT
TEST_F(FaceMakerStartup, TheBuiltDefaultFacesAreInstalledAndTalk) {
    std::error_code error;
    // The error-code form reports a missing source folder through the assert below and its
    // message, where the other form would throw.
    fs::copy(fs::path(DRAVO_PROGRAM_DIR) / "FaceCreator", fs::path(ProgramDir()) / "FaceCreator", error);
    ASSERT_FALSE(error) << "the build writes FaceCreator into " << DRAVO_PROGRAM_DIR;
    SetFaceFolder(UserDir() + "Faces");
    InstallDefaultFaces();
    FaceSettings settings;
    ASSERT_GE(settings.GetCount(), 4);
    EXPECT_FALSE(settings.m_bSkippedFaces);
    for (int i = 0; i < settings.GetCount(); ++i) {
        FaceRecord face = {};
        ASSERT_TRUE(settings.GetFace(i, face));
        EXPECT_TRUE(AreAllPiecesTalking(face.m_anPiece)) << settings.GetFileName(i);
        EXPECT_NE(face.m_anPiece[HEAD], 0) << settings.GetFileName(i);
        const int voice = GetFaceVoice(settings.GetFileName(i));
        EXPECT_GE(voice, FIRST_FACE_VOICE);
        EXPECT_LE(voice, LAST_FACE_VOICE);
    }
}
#endif

// The catalogue, from an archive the test writes.
class FaceCatalogue : public FaceMakerStartup {
protected:
    // Builds an archive holding the same text twice, as the catalogue and as the copy meant for
    // export, then makes it findable. Archive directory and name have to be registered before the
    // scan. An ASSERT in here leaves only this helper, so the calling test would still run on.
    void Install(const std::string& ini) {
        const std::string path = ProgramDir() + "catalogue.prf";
        PRF prf;
        ASSERT_TRUE(prf.Create(path.c_str()));
        ASSERT_TRUE(prf.AddFromMemory(ini.data(), int(ini.size()), kResINI, FACE_CATALOGUE_INI, "catalogue"));
        ASSERT_TRUE(prf.AddFromMemory(ini.data(), int(ini.size()), kResINI, FACE_EXPORT_INI, "export"));
        // The archive is closed before the scan has to open it by name.
        prf.Close();
        AddArchiveDirectory(ProgramDir().c_str());
        AddArchiveName("catalogue.prf");
        m_app.ScanArchives();
        // The face folder has to exist because the manager writes its exported copy there.
        SetFaceFolder(UserDir() + "Faces");
        fs::create_directories(GetFaceFolder());
    }
};

// Keys are read upward from 1 and the list stops at the first one that is missing, zero, negative
// or not a number. Good keys after that point are lost: NOSE has a valid key 3, yet its count is
// 1.
TEST_F(FaceCatalogue, SectionsEndAtTheFirstMissingOrZeroKey) {
    Install(
        "[TORSO]\n1=1021000\n2=1021010\n3=1021020\n4=1021030\n"
        "[CLOTHING]\n1=1022000\n2=1022010\n3=1022020\n4=1022030\n5=1022040\n6=1022050\n7=1022060\n8=1022070\n"
        "9=1022080\n10=1022090\n11=1022100\n12=1022110\n13=1022120\n"
        "[HEAD]\n1=1023000\n2=1023010\n4=1023030\n"
        "[NOSE]\n1=1027000\n2=0\n3=1027020\n"
        "[MOUTH]\n1=abc\n2=1028010\n"
        "[HAIR]\n1=-5\n");
    FMResourceManager manager;
    EXPECT_TRUE(manager.HasResources());
    EXPECT_EQ(manager.GetPieceCount(TORSO), 4);
    EXPECT_EQ(manager.GetPieceCount(HEAD), 2) << "keys 1, 2, 4 give two pieces";
    EXPECT_EQ(manager.GetPieceCount(NOSE), 1);
    EXPECT_EQ(manager.GetPieceCount(MOUTH), 0) << "text that is not a number ends the list";
    EXPECT_EQ(manager.GetPieceCount(HAIR), 0);
    EXPECT_EQ(manager.GetPieceCount(GLASSES), 0) << "a missing section is an empty list";
    EXPECT_EQ(manager.GetPieceCount(12), 0);
    // Keys count from 1 but indices from 0, so key 2 of HEAD is index 1. Index 2 doesn't exist
    // because the list ended at the missing key 3.
    EXPECT_EQ(manager.GetPiece(HEAD, 1), 1023010);
    EXPECT_EQ(manager.GetPiece(HEAD, 2), -1);
    EXPECT_EQ(manager.GetPiece(-1, 0), -1);
    EXPECT_EQ(manager.FindPiece(CLOTHING, 1022070), 7);

    // Clothing runs in groups of six: torsos 0 and 1, then 2 and 3.
    EXPECT_EQ(manager.GetTorsoForClothing(1022070), 1021030) << "index 7 goes with torso 3";
    // Index 12 opens the third group (12 / 6 = 2), and the torso pairs start over there, so it
    // gets torso 0 again and not a torso 4, which the list doesn't have.
    EXPECT_EQ(manager.GetTorsoForClothing(1022120), 1021000) << "index 12 goes with torso 0";
    EXPECT_EQ(manager.GetTorsoForClothing(1022000), 1021000);
    EXPECT_EQ(manager.GetTorsoForClothing(1022010), 1021010);
    // Unknown clothing gives 0, which means no piece, unlike GetPiece, where -1 marks a failure.
    EXPECT_EQ(manager.GetTorsoForClothing(1099999), 0);
    // 2021020 is not in the section. It differs from 1021020, the torso at index 2, by exactly one
    // million, and the search still matches it.
    EXPECT_EQ(manager.FindTorsoIndex(2021020), 2);

    // The exported copy is written once, for the user's eyes.
    EXPECT_TRUE(fs::exists(GetFaceFolder() + "/facecreator.ini"));

    ResNumberList list;
    // The words stand for keys 1, 2, 3, 12 and 9, in that order, which gives five pieces: 12 is
    // 1022110 and 9 is 1022080. The part up to the colon and the unreadable word add nothing, and
    // a range with equal ends gives one piece.
    manager.AddClothingPieces(&list, "5:1-3 12  nonsense 9-9");
    ASSERT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.GetNumber(0), 1022000);
    EXPECT_EQ(list.GetNumber(3), 1022110);
    EXPECT_EQ(list.GetNumber(4), 1022080);
    EXPECT_EQ(list.GetNumber(5), -1);
    EXPECT_EQ(FMResourceManager::ParsePieceList("7 1-1000000").size(), 1000u) << "a hostile range is cut";
}

TEST_F(FaceCatalogue, RandomPiecesComeOnlyFromAvailablePieces) {
    Install("[TORSO]\n1=1021000\n2=1021010\n3=1021020\n4=1021030\n");
    FMResourceManager manager;
    // Nobody is signed in: no piece is available, and the draw gives up instead of looping.
    EXPECT_EQ(manager.GetRandomPiece(TORSO), -1);
    Player player;
    // With a player the first torso is available, so the failed draw above came from having no
    // player and not from an empty catalogue.
    EXPECT_TRUE(manager.IsPieceAvailable(TORSO, 0, &player, 0));
    EXPECT_EQ(manager.GetRandomPiece(GLASSES), -1);
    EXPECT_EQ(manager.GetRandomPiece(-3), -1);
}

TEST_F(FaceCatalogue, WithoutTheCatalogueEveryListIsEmpty) {
    // Only the directory is registered, with no archive name, so the manager finds no catalogue.
    // It must report that and stay usable.
    AddArchiveDirectory(ProgramDir().c_str());
    FMResourceManager manager;
    EXPECT_FALSE(manager.HasResources());
    EXPECT_GT(CountAsserts("false"), 0);
}

// The layered face, over hand-made sprites.
class LayeredFace : public scenefix::SceneTest {
protected:
    // A piece: views p, p+1, p+2 (and p+3 for a head) of the given cel counts, all of one size,
    // placed at the origin given.
    void AddPiece(int piece, std::initializer_list<int> celsPerView, int w, int h, int x, int y) {
        int view = piece;
        for (int cels : celsPerView) AddSprite(view++, scenefix::SolidSprite({cels}, w, h, x, y));
    }
    // The pieces are placed inside the face's 100 by 84 box, and their cel counts drive the tests:
    // five skin tones for torso and head, fifteen mouth shapes, three brow shapes. The glasses
    // come with one cel and with three, to compare still and animated ones.
    void SetUp() override {
        SceneTest::SetUp();
        m_plane = MainPlane(200, 150);
        AddPiece(kTorso, {5}, 60, 20, 20, 64);
        AddPiece(kClothing, {1}, 60, 20, 20, 64);
        AddPiece(kHead, {5, 5, 5, 5}, 40, 46, 30, 12);
        AddPiece(kEye, {5, 5, 5}, 8, 6, 38, 30);
        AddPiece(kHair, {2}, 44, 20, 28, 6);
        AddPiece(kNose, {1, 1, 1}, 6, 8, 47, 36);
        AddPiece(kMouth, {15, 15, 1}, 12, 6, 44, 46);
        AddPiece(kBrow, {3, 1, 3}, 10, 3, 37, 24);
        AddPiece(kGlasses, {1}, 40, 10, 30, 28);
        AddPiece(kGlasses + 100, {3}, 40, 10, 30, 28);
        m_face.Init(m_plane, nullptr);
        m_face.SetPosition(50, 40);
    }
    // The face deletes its pictures, so it goes before the plane that holds them.
    void TearDown() override {
        m_owned.reset();
        SceneTest::TearDown();
    }
    // Fills ten of the twelve categories and leaves facial hair and glasses empty, so tests can
    // compare both states. It starts from a reset record, which clears pieces and offsets left by
    // an earlier step; Refresh then brings the pictures in line with the record.
    void FullFace() {
        m_face.Reset();
        FaceRecord face = m_face.m_oFace;
        face.m_anPiece[TORSO] = kTorso;
        face.m_anPiece[CLOTHING] = kClothing;
        face.m_anPiece[HEAD] = kHead;
        face.m_anPiece[LEYE] = kEye;
        face.m_anPiece[REYE] = kEye;
        face.m_anPiece[HAIR] = kHair;
        face.m_anPiece[NOSE] = kNose;
        face.m_anPiece[MOUTH] = kMouth;
        face.m_anPiece[LBROW] = kBrow;
        face.m_anPiece[RBROW] = kBrow;
        face.m_nSkinTone = 2;
        m_face.SetFace(face);
        m_face.Refresh();
    }
    // Pictures are numbered across the categories: 0 and 1 torso, 2 clothing, 3 and 4 head, 5 to 7
    // left eye, 8 to 10 right eye, 11 and 12 hair, 13 to 15 nose, 16 to 18 mouth, 19 to 21 left
    // brow, 22 to 24 right brow, and 26 glasses.
    FacialFeature* F(int picture) { return m_face.GetFeature(picture); }

    static constexpr int kTorso = 1021000, kClothing = 1022000, kHead = 1023000, kEye = 1024000,
                         kHair = 1026000, kNose = 1027000, kMouth = 1028000, kBrow = 1029000,
                         kGlasses = 1032000;
    kivPlane* m_plane = nullptr;
    std::unique_ptr<FaceCreatorFace> m_owned = std::make_unique<FaceCreatorFace>();
    // Bound to the object in m_owned, so it must be declared after it, and it must not be used
    // once TearDown has reset the pointer.
    FaceCreatorFace& m_face = *m_owned;
};

TEST_F(LayeredFace, EachPictureTakesItsViewCelAndPriority) {
    FullFace();
    // Each expected priority is this base plus a fixed step for the picture: 110 + 7 = 117 for
    // picture 0, 110 + 45 = 155 for the front hair. The second hair picture, at 115, stays below
    // the head's 121. Pictures 0 and 3 take the skin tone as their cel, while 1 and 4 use cel 4
    // whatever the tone.
    m_face.SetPriority(110);
    // clang-format off
    const struct { int picture, view, cel, priority; } expected[] = {
        {0,  kTorso,    2, 117}, {1,  kTorso, 4, 111}, {2,  kClothing, 0, 119},
        {3,  kHead,     2, 121}, {4,  kHead,  4, 113},
        {5,  kEye,      0, 151}, {6,  kEye + 1, 0, 149}, {7, kEye + 2, 0, 147},
        {11, kHair,     0, 155}, {12, kHair, 1, 115},
        {13, kNose,     0, 127}, {14, kNose + 1, 0, 125}, {15, kNose + 2, 0, 123},
        {16, kMouth,    0, 145}, {17, kMouth + 1, 0, 143}, {18, kMouth + 2, 0, 141},
        {19, kBrow,     0, 139}, {22, kBrow, 0, 133}, {24, kBrow + 2, 0, 129},
    };
    // clang-format on
    for (const auto& e : expected) {
        ASSERT_NE(F(e.picture), nullptr);
        EXPECT_EQ(F(e.picture)->GetView(), e.view) << e.picture;
        EXPECT_EQ(F(e.picture)->GetCel(), e.cel) << e.picture;
        EXPECT_EQ(F(e.picture)->GetPriority(), e.priority) << e.picture;
        EXPECT_TRUE(F(e.picture)->IsVisible()) << e.picture;
        // All pictures stand at the face's own position; the place of an eye or a nose within the
        // box comes from its sprite's origin.
        EXPECT_EQ(F(e.picture)->GetX(), 50) << e.picture;
    }
    // Categories without a piece are hidden with view 0 and no cycle.
    for (int picture : {25, 26}) {
        EXPECT_FALSE(F(picture)->IsVisible()) << picture;
        EXPECT_EQ(F(picture)->GetView(), 0) << picture;
        EXPECT_EQ(F(picture)->GetCycle(), nullptr) << picture;
    }
    EXPECT_TRUE(m_face.IsAnyFeatureVisible());
    m_face.Hide();
    EXPECT_TRUE(m_face.AreAllFeaturesHidden());
}

TEST_F(LayeredFace, SpeechShapesMoveJawMouthEyesAndBrows) {
    FullFace();
    // clang-format off
    const struct { int mouth, brow, headView, mouthCel, eyeCel; } cases[] = {
        {0,  0, kHead,     0,  0}, {2,  1, kHead,     2,  0}, {6,  2, kHead + 3, 6,  0},
        {5,  0, kHead + 2, 5,  0}, {14, 0, kHead + 2, 14, 0}, {15, 0, kHead,     0,  1},
        {16, 0, kHead,     0,  2}, {18, 0, kHead,     0,  3}, {20, 0, kHead,     0,  4},
        {21, 0, kHead,     0,  0}, {-1, 0, kHead,     0,  0},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The cases run on one face without a reset, so each also shows that the previous shape is
        // undone: shape 15 follows 14 and must bring jaw and mouth back to rest while it moves the
        // eyes. Shapes outside the known ones, such as 21 and -1, give the resting face.
        m_face.SetExpression(c.mouth, c.brow);
        EXPECT_EQ(F(3)->GetView(), c.headView) << c.mouth;
        // The jaw drops by switching the head to a later view. The cel must survive that switch,
        // or the skin would change colour during speech.
        EXPECT_EQ(F(3)->GetCel(), 2) << "the skin tone stays, shape " << c.mouth;
        EXPECT_EQ(F(4)->GetView(), kHead) << c.mouth;
        EXPECT_EQ(F(16)->GetCel(), c.mouthCel) << c.mouth;
        EXPECT_EQ(F(17)->GetCel(), c.mouthCel) << c.mouth;
        EXPECT_EQ(F(5)->GetCel(), c.eyeCel) << c.mouth;
        EXPECT_EQ(F(8)->GetCel(), c.eyeCel) << c.mouth;
        EXPECT_EQ(F(19)->GetCel(), c.brow) << c.mouth;
        EXPECT_EQ(F(22)->GetCel(), c.brow) << c.mouth;
    }
    // A picture moves only when its loop has a cel for its place in the category: the mouth's
    // one-cel third picture and the brows' one-cel second picture stay at cel 0.
    m_face.SetExpression(6, 2);
    EXPECT_EQ(F(18)->GetCel(), 0);
    EXPECT_EQ(F(20)->GetCel(), 0);
    EXPECT_EQ(F(21)->GetCel(), 2);
    // A brow shape outside 0..2 is reported and taken as 0.
    m_face.SetExpression(0, 3);
    EXPECT_EQ(F(19)->GetCel(), 0);
}

TEST_F(LayeredFace, TheLastPieceNumberLeavesRoomForItsPicturesAndJaw) {
    FaceRecord face = {};
    for (int32_t& piece : face.m_anPiece) piece = LAST_FACE_PIECE;
    m_face.SetFace(face);
    m_face.Refresh();
    m_face.SetExpression(6, 2);  // the jaw's widest shape, three views on
    // An eye needs views up to two past its piece and the head up to three. The file reader
    // refuses numbers above LAST_FACE_PIECE, so LAST_FACE_PIECE + 3 is the highest view a loaded
    // face can lead to here.
    EXPECT_EQ(F(7)->GetView(), LAST_FACE_PIECE + 2);
    EXPECT_EQ(F(3)->GetView(), LAST_FACE_PIECE + 3);
}

TEST_F(LayeredFace, OffsetsWrapAndClampIntoTheFaceBox) {
    FullFace();
    // The eye is 8 wide at x 38: it may move from -38 to 100 - 38 - 8 = 54.
    EXPECT_EQ(m_face.GetMinOffsetX(LEYE), -38);
    EXPECT_EQ(m_face.GetMaxOffsetX(LEYE), 54);
    // The same rule applies downward: the eye is 6 high at y 30 in a box 84 high, so it may move
    // from -30 to 48.
    EXPECT_EQ(m_face.GetMinOffsetY(LEYE), -30);
    EXPECT_EQ(m_face.GetMaxOffsetY(LEYE), 84 - 30 - 6);
    m_face.MoveCategory(LEYE, true, 50);
    EXPECT_EQ(m_face.GetOffsetX(LEYE), 50);
    m_face.MoveCategory(LEYE, true, 100);
    // 150 wraps to -106 as an 8-bit value, and the refresh clamps it to the lower limit.
    EXPECT_EQ(m_face.GetOffsetX(LEYE), -38);
    // 120 still fits into a signed byte, so nothing wraps here and the upper limit of 48 alone
    // decides.
    m_face.MoveCategory(LEYE, false, 120);
    EXPECT_EQ(m_face.GetOffsetY(LEYE), 48);
    // A picture's position is the face's position plus the category's offset: 50 - 38 = 12 across
    // and 40 + 48 = 88 down. The eye's third picture has to move along with its first.
    EXPECT_EQ(F(5)->GetX(), 50 - 38);
    EXPECT_EQ(F(7)->GetY(), 40 + 48);

    // Torso and clothing are never clamped; a category without a piece keeps its offsets.
    m_face.MoveCategory(TORSO, true, 120);
    // With clamping, a torso 60 wide at x 20 could move only to 100 - 20 - 60 = 20, so 120 shows
    // that no limit is applied.
    EXPECT_EQ(m_face.GetOffsetX(TORSO), 120);
    m_face.MoveCategory(GLASSES, false, -90);
    EXPECT_EQ(m_face.GetOffsetY(GLASSES), -90);
    EXPECT_TRUE(m_face.ResetOffsets(LEYE));
    EXPECT_EQ(m_face.GetOffsetX(LEYE), 0);
    EXPECT_EQ(m_face.GetOffsetY(LEYE), 0);
}

TEST_F(LayeredFace, GlassesCycleOnlyWithSeveralCels) {
    FullFace();
    // SetPiece updates the picture by itself; no Refresh is needed before the cycle is checked.
    m_face.SetPiece(GLASSES, kGlasses);
    EXPECT_EQ(F(26)->GetCycle(), nullptr);
    EXPECT_EQ(F(26)->GetCycleSpeed(), 4);
    m_face.SetPiece(GLASSES, kGlasses + 100);
    EXPECT_NE(F(26)->GetCycle(), nullptr);
    EXPECT_EQ(F(26)->GetCycleSpeed(), 10);
    m_face.ClearPiece(GLASSES);
    EXPECT_EQ(F(26)->GetCycle(), nullptr);
    EXPECT_FALSE(F(26)->IsVisible());
}

TEST_F(LayeredFace, ResetAndSkinTone) {
    FullFace();
    m_face.SetSkinTone(3);
    EXPECT_EQ(F(0)->GetCel(), 3);
    EXPECT_EQ(F(3)->GetCel(), 3);
    m_face.SetSkinTone(9);
    // A tone out of range is ignored and not clamped, so the earlier 3 stays.
    EXPECT_EQ(m_face.GetSkinTone(), 3);
    m_face.Reset();
    // The default tone is 1, not 0, although all pieces are cleared to 0.
    EXPECT_EQ(m_face.GetSkinTone(), 1);
    for (int c = 0; c < FACE_CATEGORY_COUNT; ++c) EXPECT_EQ(m_face.GetPiece(c), 0);
    EXPECT_TRUE(m_face.CanTalk());
    m_face.SetPiece(NOSE, 1000020);
    EXPECT_FALSE(m_face.CanTalk());
}

TEST_F(LayeredFace, AHitOnAnyPictureHitsTheFace) {
    FullFace();
    // The point is (40, 32) within the face, which lies in the left eye's area from (38, 30) to
    // (46, 36). The other event lies outside the face box altogether.
    kivEvent inside = scenefix::Event(EVENT_MOUSE_DOWN, 50 + 40, 40 + 32, MOD_LEFT_BUTTON);
    kivEvent outside = scenefix::Event(EVENT_MOUSE_DOWN, 5, 5, MOD_LEFT_BUTTON);
    EXPECT_TRUE(m_face.IsHit(inside));
    EXPECT_FALSE(m_face.IsHit(outside));
    // A picture that is hit passes the event on to its face, and the event ends up claimed.
    F(5)->HandleEvent(inside);
    EXPECT_TRUE(inside.m_bClaimed);
}

#ifdef DRAVO_ASSETS_BUILT
// A built default face drawn from the face archive: the layers that matter lie over each other
// the right way round, and speech and blinks change what is drawn.
class BuiltFace : public scenefix::SceneTest {
protected:
    // The archive directory and name are registered before the scene's set-up, and the scan
    // follows once m_resources exists. Without a found archive the test stops here, before it
    // compares empty pictures.
    void SetUp() override {
        AddArchiveDirectory(DRAVO_PROGRAM_DIR);
        AddArchiveName("1020000.prf");
        InstallSpriteResources();
        SceneTest::SetUp();
        m_resources->ScanArchives();
        ASSERT_GT(m_resources->GetArchives()->GetCount(), 0) << "the build writes 1020000.prf";
        m_plane = new kivPlane(false, nullptr, 200, 150);
        m_shell->SetMainPlane(m_plane);
        m_plane->SetBackgroundColor(0, 0, 0);
        m_plane->Show();
    }
    void TearDown() override {
        // The face deletes its pictures, so it has to go while the plane that holds them still
        // exists.
        m_face.reset();
        SceneTest::TearDown();
        ClearArchiveDirectories();
        ClearArchiveNames();
    }
    std::vector<uint32_t> Frame() {
        VWindow* window = m_plane->GetWindow();
        // Changes only mark areas as dirty; without this flush the frame buffer would still hold
        // the previous picture and comparisons would find no difference.
        window->FlushDirtyRects();
        FrameBuffer* fb = window->GetFrameBuffer();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x) pixels.push_back(fb->GetPixelRow(y)[x]);
        return pixels;
    }
    // Pixels that differ inside a rectangle of the face box.
    static int Changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int left, int top,
                       int right, int bottom) {
        // The rectangle is given relative to the face, and kX and kY shift it into the frame. The
        // index y * 200 + x must match the row order and width used in Frame.
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += a[size_t((kY + y) * 200 + kX + x)] != b[size_t((kY + y) * 200 + kX + x)];
        return n;
    }

    static constexpr int kX = 50, kY = 30;
    kivPlane* m_plane = nullptr;
    std::unique_ptr<FaceCreatorFace> m_face = std::make_unique<FaceCreatorFace>();
};

TEST_F(BuiltFace, LayersSpeechAndBlinksShow) {
    const std::string path = std::string(DRAVO_PROGRAM_DIR) + "/FaceCreator/0000001.fac";
    std::ifstream in(path, std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    FaceRecord record = {};
    // The file is read directly and decoded from memory, so this test needs neither a face folder
    // nor an installed copy.
    ASSERT_EQ(DecodeFaceRecord(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), record),
              FaceFileStatus::Ok);
    m_face->SetFace(record);
    m_face->Init(m_plane, nullptr);
    m_face->SetPosition(kX, kY);
    m_face->Refresh();
    for (int c = 0; c < FACE_CATEGORY_COUNT; ++c) {
        // An empty category has no sprite to look for. For the others a missing sprite has to stop
        // the test, since the pixel comparisons below would mean little.
        if (record.m_anPiece[c]) {
            ASSERT_NE(m_face->GetCategoryPicture(c)->GetSprite(), nullptr) << c;
        }
    }
    const std::vector<uint32_t> rest = Frame();

    // The eyes, nose, mouth and front hair are drawn over the head: hiding one uncovers head.
    for (int c : {LEYE, REYE, MOUTH, HAIR, LBROW}) {
        m_face->HideCategory(c);
        EXPECT_GT(Changed(rest, Frame(), 0, 0, 100, 84), 10) << c;
        // Refresh shows the hidden category again. The frame must then equal the resting one
        // exactly, which also gives the next category a clean start.
        m_face->Refresh();
        EXPECT_EQ(Changed(rest, Frame(), 0, 0, 100, 84), 0) << c;
    }
    // An open mouth changes the mouth and drops the jaw; a blink closes both eyes.
    m_face->SetExpression(MOUTH_AA, 0);
    EXPECT_EQ(m_face->GetCategoryPicture(HEAD)->GetView(), record.m_anPiece[HEAD] + 3);
    EXPECT_GT(Changed(rest, Frame(), 38, 44, 62, 62), 20);
    m_face->SetExpression(BLINK_CLOSED, 0);
    const std::vector<uint32_t> blink = Frame();
    // The two rectangles lie mirrored around the middle of the box at x 50, one for each eye, so a
    // blink that closed only one eye would fail.
    EXPECT_GT(Changed(rest, blink, 36, 28, 48, 40), 8);
    EXPECT_GT(Changed(rest, blink, 52, 28, 64, 40), 8);
    EXPECT_EQ(Changed(rest, blink, 0, 60, 100, 84), 0) << "a blink leaves the clothes alone";

    // A full redraw equals the updates.
    m_plane->Redraw();
    EXPECT_EQ(Changed(blink, Frame(), 0, 0, 100, 84), 0);
}
#endif

}  // namespace face_tests
