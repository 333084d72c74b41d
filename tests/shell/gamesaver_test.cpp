// Saved games: the file layout written and read back byte for byte, the numbering and the list,
// the save checks with their messages, restoring with the players rebuilt, a table of damaged
// files that are refused with their message while every file stays on disk, and the save and
// restore dialog driven by keys and buttons.
#include "shell/gamesaver.h"
#include "shell/saverestoredialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "kivlib/kivevent.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/bitmap.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/window.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "tests/shell/gamesaverfixture.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/shell/stubgame.h"

namespace gamesaver_tests {

using namespace saverfix;
using dravo_test::Headless;
namespace fs = std::filesystem;

TEST_F(GameSaverTest, SaveThenRestoreRoundTripsTheGameByteForByte) {
    // The character ids of all four seats are taken before the save, as one string. Seat 2 gets
    // another character later, so the comparison after the restore only holds if the players came
    // back from the file and not from the running table.
    const std::string seats = [&] {
        std::string s;
        for (int slot = 0; slot < 4; ++slot)
            s += std::to_string(m_shell->GetPlayer(slot)->GetCharacterId()) + " ";
        return s;
    }();
    SetState(40);
    const std::vector<uint8_t> saved = Table()->m_state;
    ASSERT_TRUE(SaveAs("Evening game"));
    EXPECT_EQ(m_dialog.m_nHides, 1);
    EXPECT_TRUE(Messages().empty());

    // The layout: header, four records, the option block, the state block.
    const std::vector<uint8_t> bytes = ReadBytes(SavePath(0));
    ASSERT_EQ(bytes.size(), kFileSize);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[1]), "Evening game");
    // The name field runs from byte 1 to byte 21, 20 characters and a terminator, so the thumbnail
    // begins at 22. These offsets are written as plain numbers on purpose of the check: moving a
    // field in the header breaks files that already exist, and it must fail here.
    EXPECT_EQ(std::memcmp(&bytes[22], m_dialog.m_thumbnail.data(), kThumbnailBytes), 0);
    // Within a record the type is at 0, the character at 4, the name at 8 and the profile file at
    // 60, which leaves the name 52 bytes. Other tests here patch files at these same offsets and
    // must change with them.
    const uint8_t* record = &bytes[kSaveGameHeaderSize];
    EXPECT_EQ(LoadLE<int32_t>(record), PLAYER_HUMAN);
    EXPECT_STREQ(reinterpret_cast<const char*>(record + 8), "Ann");
    EXPECT_STREQ(reinterpret_cast<const char*>(record + 60), "user0.log");
    const uint8_t* computer = record + kSavedPlayerRecordSize;
    EXPECT_EQ(LoadLE<int32_t>(computer), PLAYER_COMPUTER);
    EXPECT_EQ(LoadLE<int32_t>(computer + 4), m_shell->GetPlayer(1)->GetCharacterId());
    EXPECT_EQ(computer[60], 0) << "a computer has no profile";
    // Each block stands behind its own int32 length. The state block is the last thing in the
    // file, which is why the tests can find it by counting kStateSize back from the end.
    const uint8_t* blocks = record + 4 * kSavedPlayerRecordSize;
    EXPECT_EQ(LoadLE<int32_t>(blocks), kOptionSize);
    EXPECT_EQ(std::memcmp(blocks + 4, "OPTIONS1", kOptionSize), 0);
    EXPECT_EQ(LoadLE<int32_t>(blocks + 4 + kOptionSize), kStateSize);
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - kStateSize, bytes.end()), saved);

    // Decoding and encoding again gives the same bytes.
    SavedGameFile decoded;
    ASSERT_EQ(DecodeSavedGame(bytes.data(), bytes.size(), 4, kOptionSize, kStateSize, decoded),
              SavedGameStatus::Ok);
    EXPECT_EQ(EncodeSavedGame(decoded), bytes);

    // The game moves on, and the restore brings it back, players and all.
    SetState(90);
    m_shell->GetPlayer(2)->SetAICharacter(9);
    // The recorded figures are emptied here, so the four entries found after the restore can only
    // have been made by it.
    m_shell->m_figures.clear();
    ASSERT_TRUE(RestoreNamed("Evening game"));
    // The running game is not over, so the player is asked first. No answer is queued and the
    // restore still goes ahead: in these tests an unanswered question counts as yes, and only a No
    // has to be queued.
    EXPECT_EQ(Messages(), std::vector<std::string>{"SID_SHELL_CONFIRMRESTORE"});
    EXPECT_EQ(Table()->m_state, saved);
    EXPECT_EQ(std::string(m_shell->m_game.m_updated.begin(), m_shell->m_game.m_updated.end()), "OPTIONS1");
    std::string restoredSeats;
    for (int slot = 0; slot < 4; ++slot)
        restoredSeats += std::to_string(m_shell->GetPlayer(slot)->GetCharacterId()) + " ";
    EXPECT_EQ(restoredSeats, seats);
    EXPECT_EQ(m_shell->m_figures.size(), 4u) << "every seat gets its figure again";
    // Seat 0 holds the human and is recorded as -1. A seat played by the computer is recorded with
    // its character id instead, as the deleted player test checks.
    EXPECT_EQ(m_shell->m_figures[0], -1);
    EXPECT_TRUE(Table()->IsRestored());
    EXPECT_FALSE(Table()->IsSaveBlocked());
    EXPECT_EQ(Table()->m_nWinStops, 1);
    EXPECT_EQ(m_shell->GetCurrentPlayer()->GetGameSettings()->m_anGamePlayers[0], 4);

    // Saved again, the file is the same.
    ASSERT_TRUE(SaveAs("Evening game"));
    EXPECT_EQ(ReadBytes(SavePath(0)), bytes);
}

TEST_F(GameSaverTest, NumbersFillTheFirstGapAndAnExistingNameIsOverwrittenOnlyOnYes) {
    ASSERT_TRUE(SaveAs("A"));
    ASSERT_TRUE(SaveAs("B"));
    ASSERT_TRUE(SaveAs("D"));
    // A, B and D took the numbers 0, 1 and 2. With file 2 gone, the next new name gets 2 again and
    // not 3, so a number says nothing about the age of a save.
    fs::remove(SavePath(2));
    EXPECT_EQ(GetGameSaver()->MakeFileName(7), "heart7.sav");
    // Numbers run from 0 to 99. One past the end gives an empty name, which a caller has to check
    // for before using it as a path.
    EXPECT_EQ(GetGameSaver()->MakeFileName(100), "");
    ASSERT_TRUE(SaveAs("C"));
    EXPECT_TRUE(fs::exists(SavePath(2)));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A", "B", "C"}));

    // Same name: No keeps the old file and the dialog open; Yes rewrites the same number.
    SetState(7);
    // The snapshot covers the whole folder, so it also catches a file added under another number,
    // not just a change to B's own file.
    const auto before = Snapshot(UserDir() + "/user0");
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    EXPECT_FALSE(SaveAs("B"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"SID_SHELL_SAVEDGAMEEXISTS"});
    EXPECT_EQ(Snapshot(UserDir() + "/user0"), before);
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    EXPECT_TRUE(SaveAs("B"));
    const std::vector<uint8_t> rewritten = ReadBytes(SavePath(1));
    EXPECT_EQ(std::vector<uint8_t>(rewritten.end() - kStateSize, rewritten.end()), Table()->m_state);
    EXPECT_FALSE(fs::exists(SavePath(3)));

    // An empty name is refused.
    EXPECT_FALSE(SaveAs(""));
    // Messages hands out what was shown since the last call and starts afresh. The first entry is
    // therefore the overwrite question answered with Yes above, and only the second belongs to the
    // empty name.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"SID_SHELL_SAVEDGAMEEXISTS", "SID_SHELL_MUSTNAMEGAME"}));
}

TEST_F(GameSaverTest, ABlockTheRestoreWouldRefuseIsNotWrittenAndThePlayerIsTold) {
    SetState(3);
    ASSERT_TRUE(SaveAs("Kept"));
    const auto before = Snapshot(UserDir() + "/user0");
    // The table's rules refuse a position that starts with 0xFF: neither a new save nor one over
    // the old file is written.
    Table()->m_state[0] = 0xFF;
    EXPECT_FALSE(SaveAs("New"));
    EXPECT_TRUE(GetGameSaver()->Refused());
    // The overwrite question comes before the position is checked, so the player answers Yes and
    // is refused after that. The order of the expected messages below fixes this.
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    EXPECT_FALSE(SaveAs("Kept"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"SID_SHELL_SAVEREFUSED", "SID_SHELL_SAVEDGAMEEXISTS",
                                                    "SID_SHELL_SAVEREFUSED"}));
    EXPECT_EQ(Snapshot(UserDir() + "/user0"), before);
    EXPECT_EQ(m_dialog.m_nShows, 2) << "the dialog comes back after each refusal";

    // The position moved on: it saves again.
    Table()->m_state[0] = 0;
    EXPECT_TRUE(SaveAs("New"));
    // A good save clears the refusal again. The file gets number 1, next after Kept, because the
    // refused attempts used up no number.
    EXPECT_FALSE(GetGameSaver()->Refused());
    EXPECT_TRUE(fs::exists(SavePath(1)));
}

TEST_F(GameSaverTest, HundredFilesRefuseAnotherSaveWithoutTouchingAnyFile) {
    // Another player's saves in the same folder take every number; the list shows none of them.
    ASSERT_TRUE(SaveAs("Mine"));
    std::vector<uint8_t> bytes = ReadBytes(SavePath(0));
    // The list goes by the name in the first record. Three bytes are enough to turn Ann into Cy,
    // since the third one ends the text early.
    std::memcpy(&bytes[kSaveGameHeaderSize + 8], "Cy\0", 3);
    for (int number = 0; number < kMaxSavedGames; ++number) WriteBytes(SavePath(number), bytes);
    EXPECT_TRUE(ListedNames().empty());
    const auto before = Snapshot(UserDir() + "/user0");
    ASSERT_EQ(before.size(), 100u);
    // The path starts out filled, so the check below can tell a cleared result from one that was
    // never touched. A caller that ignores the false return then has no old path to write to.
    std::string path = "unchanged";
    EXPECT_FALSE(GetGameSaver()->FindFreeFileName(path));
    EXPECT_EQ(path, "") << "no number in use is handed out";
    EXPECT_FALSE(SaveAs("New"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"SID_SHELL_TOOMANYSAVEDGAMES"});
    EXPECT_EQ(m_dialog.m_nHides, 1) << "only the first save hid the dialog";
    EXPECT_EQ(Snapshot(UserDir() + "/user0"), before);

    // A hundred saves in the list are refused before looking for a number.
    m_dialog.m_list.assign(kMaxSavedGames, SavedGameEntry{"x", "y"});
    m_dialog.m_typed = "New";
    EXPECT_FALSE(GetGameSaver()->Save());
    EXPECT_EQ(Messages(), std::vector<std::string>{"SID_SHELL_TOOMANYSAVEDGAMES"});
}

TEST_F(GameSaverTest, TheListShowsOnlyTheSignedInPlayersSavesThatTheRoomAccepts) {
    ASSERT_TRUE(SaveAs("zeta"));
    ASSERT_TRUE(SaveAs("alpha"));
    ASSERT_TRUE(SaveAs("refused"));
    ASSERT_TRUE(SaveAs("computer first"));
    ASSERT_TRUE(SaveAs("other player"));
    // The saves above took the numbers 0 to 4 in order, so 3 is "computer first" and 4 is "other
    // player". Each file gets one change that should keep it off the list: a first seat that is
    // not human, or one with another name.
    std::vector<uint8_t> bytes = ReadBytes(SavePath(3));
    StoreLE<int32_t>(&bytes[kSaveGameHeaderSize], PLAYER_COMPUTER);
    WriteBytes(SavePath(3), bytes);
    bytes = ReadBytes(SavePath(4));
    std::memcpy(&bytes[kSaveGameHeaderSize + 8], "Bob", 4);
    WriteBytes(SavePath(4), bytes);
    // The room's refusals are looked up by the path as the saver passes it, with the profile
    // folder and a backslash, here user0\heart2.sav.
    Table()->m_refused[GetGameSaver()->MakeFileName(2).insert(0, "user0\\")] = 1;
    // A file too short for its records, and a name without a terminator.
    WriteBytes(SavePath(5), std::vector<uint8_t>(bytes.begin(), bytes.begin() + kSaveGameHeaderSize + 10));
    std::memset(&bytes[1], 'N', kSaveNameSize);
    // These bytes still come from file 4, whose owner was changed to Bob. Ann is put back so that
    // the file belongs to the signed-in player and only its unterminated name is odd.
    std::memcpy(&bytes[kSaveGameHeaderSize + 8], "Ann", 4);
    WriteBytes(SavePath(6), bytes);

    const std::vector<SavedGameEntry> list = GetGameSaver()->ListSavedGames();
    ASSERT_EQ(list.size(), 3u);
    // The order is by character code, capitals before small letters: N is 78 and a is 97, so the N
    // name comes before alpha. An order that ignored case would put it between alpha and zeta.
    EXPECT_EQ(list[0].name, std::string(kSaveNameLength, 'N')) << "cut at 20 characters";
    EXPECT_EQ(list[1].name, "alpha");
    EXPECT_EQ(list[2].name, "zeta");
    EXPECT_EQ(list[2].path, "user0\\heart0.sav") << "the list keeps the whole path";
}

// One way to damage the file written by the fixture's save.
struct Damage {
    const char* what;
    size_t keep;  // bytes kept from the start
    size_t at;    // an int32 written at this offset, when set is true
    int32_t value;
    // Each row does one kind of damage: the cut files leave this false, and the files with a
    // changed number keep their full length. A failure then points to a single cause.
    bool set;
    // With true, a state length other than kStateSize brings the changed size message. With false
    // the room takes any length, so only one that the file cannot satisfy, such as 0x7FFFFFFF or
    // -8, is refused, and then as damage.
    bool canRestore;      // the room's answer
    const char* message;  // null: no message at all
};

TEST_F(GameSaverTest, DamagedFilesAreRefusedWithTheirTextAndStayOnDisk) {
    // These three are offsets into the file, not sizes. optionSize is where the option block's
    // length stands, right after the four records, and stateSize is where the state block's length
    // stands. A cut at optionSize + 2 thus splits the length itself, while optionSize + 6 leaves
    // the length and two option bytes.
    const size_t records = kSaveGameHeaderSize;
    const size_t optionSize = records + 4 * kSavedPlayerRecordSize;
    const size_t stateSize = optionSize + 4 + kOptionSize;
    // clang-format off
    const Damage cases[] = {
        {"empty file",                  0,                 0, 0, false, true, "SID_SHELL_RESTOREDAMAGED"},
        {"cut in the thumbnail",        5000,              0, 0, false, true, "SID_SHELL_RESTOREDAMAGED"},
        {"cut in the records",          records + 100,     0, 0, false, true, "SID_SHELL_RESTOREDAMAGED"},
        {"cut before the option size",  optionSize + 2,    0, 0, false, true, "SID_SHELL_RESTOREDAMAGED"},
        {"cut in the option block",     optionSize + 6,    0, 0, false, true, "SID_SHELL_RESTOREDAMAGED"},
        {"cut in the state block",      kFileSize - 1,     0, 0, false, true, "SID_SHELL_RESTOREDAMAGED"},
        {"option block of other size",  kAll, optionSize, kOptionSize + 4, true, true, "SID_SHELL_RESTORECHANGESIZE"},
        {"negative option size",        kAll, optionSize, -1,          true, true, "SID_SHELL_RESTORECHANGESIZE"},
        {"state block of other size",   kAll, stateSize, kStateSize - 1, true, true, "SID_SHELL_RESTORECHANGESIZE"},
        {"huge state size, any size",   kAll, stateSize, 0x7FFFFFFF,   true, false, "SID_SHELL_RESTOREDAMAGED"},
        {"negative state size, any",    kAll, stateSize, -8,           true, false, "SID_SHELL_RESTOREDAMAGED"},
        {"another game's save",         kAll, 0, 0x0107,               true, true, nullptr},
    };
    // clang-format on
    SetState(3);
    ASSERT_TRUE(SaveAs("Good"));
    const std::vector<uint8_t> good = ReadBytes(SavePath(0));
    SetState(50);
    const std::vector<uint8_t> playing = Table()->m_state;
    for (const Damage& c : cases) {
        std::vector<uint8_t> bytes = good;
        // The smaller of the two is taken because resize would otherwise lengthen the vector with
        // zeros for the rows that keep the whole file.
        bytes.resize(std::min(c.keep, bytes.size()));
        // The value is stored low byte first. For the other game's save, 0x0107 at offset 0 puts 7
        // in byte 0, where the good file has 0, and spills over the first three bytes of the name.
        if (c.set) StoreLE<int32_t>(&bytes[c.at], c.value);
        WriteBytes(SavePath(1), bytes);
        Table()->m_bCanRestore = c.canRestore;
        // The entry is put into the list by hand. Listing the folder would leave out a file too
        // short for its records, and the restore could then not be tried on it.
        m_dialog.m_list = {{"Damaged", "user0\\heart1.sav"}};
        m_dialog.m_nSelected = 0;
        EXPECT_FALSE(GetGameSaver()->RestoreSelected()) << c.what;
        // The question comes first in every row, before any complaint about the file, so a player
        // may agree to give up the running game and still keep it when the file turns out bad.
        std::vector<std::string> expected = {"SID_SHELL_CONFIRMRESTORE"};
        if (c.message) expected.push_back(c.message);
        EXPECT_EQ(Messages(), expected) << c.what;
        EXPECT_EQ(ReadBytes(SavePath(1)), bytes) << c.what << ": the file stays as it was";
        EXPECT_EQ(Table()->m_state, playing) << c.what;
        EXPECT_EQ(Table()->m_nRestores, 0) << c.what;
        EXPECT_EQ(m_dialog.m_nHides, 1) << c.what << ": only the save hid the dialog";
    }
    // One entry in the log for the whole table: the other game's save is the only row that
    // asserts, and also the only one that shows the player no text of its own.
    EXPECT_EQ(CountInLog("Assert: false\tshell/gamesaver"), 1) << "the other game's save asserts";

    // A room that takes any state size restores a longer block whole.
    std::vector<uint8_t> longer = good;
    // The length and the bytes have to grow together. Raising only the length by 3 would make this
    // one more cut file.
    StoreLE<int32_t>(&longer[stateSize], kStateSize + 3);
    longer.insert(longer.end(), {1, 2, 3});
    WriteBytes(SavePath(1), longer);
    Table()->m_bCanRestore = false;
    Table()->m_bOver = true;
    m_dialog.m_nSelected = 0;
    EXPECT_TRUE(GetGameSaver()->RestoreSelected());
    EXPECT_TRUE(Messages().empty()) << "a finished game is not asked about";
    EXPECT_EQ(Table()->m_state.size(), size_t(kStateSize + 3));

    // Not confirmed: nothing changes.
    Table()->m_bOver = false;
    // The restore just done was counted, so the counter goes back to zero before the check that a
    // No restores nothing.
    Table()->m_nRestores = 0;
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    EXPECT_FALSE(GetGameSaver()->RestoreSelected());
    EXPECT_EQ(Table()->m_nRestores, 0);
    m_dialog.m_nSelected = -1;
    EXPECT_FALSE(GetGameSaver()->RestoreSelected()) << "nothing selected";
}

TEST_F(GameSaverTest, ADeletedPlayerRefusesTheRestoreKeepingTheFileOrGivesTheSeatToTheComputer) {
    SignIn(1, "Bob", "user1.log");
    ASSERT_TRUE(SaveAs("With Bob"));
    const std::vector<uint8_t> saved = ReadBytes(SavePath(0));
    fs::remove(UserDir() + "/user1.log");

    Table()->m_bNeedsPlayers = true;
    EXPECT_FALSE(RestoreNamed("With Bob"));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"SID_SHELL_CONFIRMRESTORE", "SID_SHELL_RESTOREDELETEDPLAYER"}));
    EXPECT_EQ(ReadBytes(SavePath(0)), saved) << "the saved game is kept";
    EXPECT_EQ(Table()->m_nRestores, 0);
    // The missing profile has to be noticed before any seat is changed. If seats were rebuilt one
    // by one first, a refusal would leave the running game with a mixture of old and saved
    // players.
    EXPECT_TRUE(m_shell->GetPlayer(1)->IsHuman()) << "the table is untouched";

    // A profile now holding someone else counts as deleted too; the computer takes the seat.
    Player other;
    other.Initialize(1, PLAYER_HUMAN);
    std::snprintf(other.GetGameSettings()->m_szName, 52, "Cy");
    WriteBytes("user1.log", other.Serialize());
    Table()->m_bNeedsPlayers = false;
    ASSERT_TRUE(RestoreNamed("With Bob"));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"SID_SHELL_CONFIRMRESTORE", "SID_SHELL_REPLACINGDELETEDPLAYER"}));
    Player* seat = m_shell->GetPlayer(1);
    EXPECT_EQ(seat->GetGameSettings()->m_nType, PLAYER_COMPUTER);
    EXPECT_GE(seat->GetCharacterId(), 0);
    EXPECT_EQ(m_shell->m_figures[1], seat->GetCharacterId());
    for (int slot = 2; slot < 4; ++slot)
        EXPECT_NE(m_shell->GetPlayer(slot)->GetCharacterId(), seat->GetCharacterId()) << "no character twice";
    EXPECT_TRUE(fs::exists(SavePath(0)));
}

TEST_F(GameSaverTest, RecordsAreReadWithTheirTextsEndedAndNoProfileOutsideTheProfileNames) {
    SignIn(1, "Bob", "user1.log");
    ASSERT_TRUE(SaveAs("Odd"));
    std::vector<uint8_t> bytes = ReadBytes(SavePath(0));
    uint8_t* second = &bytes[kSaveGameHeaderSize + kSavedPlayerRecordSize];
    // The text has 12 characters, and the 13th byte copied is its terminator. A record whose
    // profile name is not acceptable is treated like one of a deleted player: the seat goes to the
    // computer, with the same message.
    std::memcpy(second + 60, "../user1.log", 13);
    uint8_t* third = second + kSavedPlayerRecordSize;
    // This fills the name up to the profile field at 60 with no terminator. Read as it stands, the
    // text would run on into the next field, so the reader has to end it within its 52 bytes,
    // which leaves 51 characters.
    std::memset(third + 8, 'Z', 52);
    StoreLE<int32_t>(third + 4, 4444);  // a character this program does not have
    WriteBytes(SavePath(0), bytes);

    ASSERT_TRUE(RestoreNamed("Odd"));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"SID_SHELL_CONFIRMRESTORE", "SID_SHELL_REPLACINGDELETEDPLAYER"}));
    EXPECT_EQ(m_shell->GetPlayer(1)->GetGameSettings()->m_nType, PLAYER_COMPUTER)
        << "a profile name with a folder in it is never read";
    // The unknown character brings no message and does not stop the restore. The seat simply ends
    // up with one of the characters 0 to 9.
    const int character = m_shell->GetPlayer(2)->GetCharacterId();
    EXPECT_TRUE(character >= 0 && character < 10) << character;

    SavedGameFile file;
    ASSERT_EQ(DecodeSavedGame(bytes.data(), bytes.size(), 4, kOptionSize, kStateSize, file),
              SavedGameStatus::Ok);
    EXPECT_EQ(std::strlen(file.players[2].m_szName), 51u);
    // A profile name is user, at least one digit and .log, or guest.bin, and it must match from
    // the first character to the last. The refused names each miss one part of that: no digit, a
    // folder in front, a letter behind.
    EXPECT_TRUE(IsProfileFileName("user12.log"));
    EXPECT_TRUE(IsProfileFileName("guest.bin"));
    EXPECT_FALSE(IsProfileFileName("user.log"));
    EXPECT_FALSE(IsProfileFileName("../user1.log"));
    EXPECT_FALSE(IsProfileFileName("user1.logx"));
}

// ---- The dialog ---------------------------------------------------------------------------

class SaveDialogTest : public GameSaverTest {
protected:
    // A failed ASSERT leaves a test at once, possibly with the dialog still open. It is closed
    // here, while the shell and the room still exist, and before the fixture takes them down.
    void TearDown() override {
        if (Room* room = m_shell->GetCurrentRoom()) room->CloseSaveRestoreDialog();
        Step();
        GameSaverTest::TearDown();
    }
    // The key goes straight to the box's own handler, so these tests do not depend on which
    // feature has the focus.
    void Type(kivFeature* box, int key) {
        kivEvent event;
        event.m_nType = EVENT_KEY;
        event.m_nKey = key;
        box->HandleEvent(event);
    }
    FrameBuffer* Screen() { return KIVshell->GetMainPlane()->GetWindow()->GetFrameBuffer(); }
};

TEST_F(SaveDialogTest, TypingAnExactNameSelectsItsSaveAndOkSavesUnderTheTypedName) {
    ASSERT_TRUE(SaveAs("Beta"));
    ASSERT_TRUE(SaveAs("Alpha"));
    // The fixture's own dialog was the source for the two saves. It is taken out so that the check
    // further down shows the real dialog registering itself as the source.
    GetGameSaver()->SetSource(nullptr);
    // One colour over the whole screen makes the thumbnail predictable: however the picture is
    // scaled down, its first and last pixel must have that colour. It has to be drawn before the
    // dialog opens, because the thumbnail is taken then.
    Screen()->FillRect(0, 0, 799, 599, 0xFF336699u, BLEND_OPAQUE);
    m_shell->GetCurrentRoom()->OpenSaveDialog();
    SaveRestoreDialog* dialog = GetSaveRestoreDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(dialog->GetThumbnailFeature()->IsVisible());
    EXPECT_EQ(GetGameSaver()->GetSource(), dialog);
    ASSERT_EQ(dialog->GetSavedGameCount(), 2);
    EXPECT_STREQ(dialog->GetSavedGamesList()->GetItemText(0), "Alpha");
    // The thumbnail holds the screen as it was, in the frame buffer's pixel format.
    const uint32_t pixel = Screen()->GetPixelRow(0)[0];
    EXPECT_EQ(std::memcmp(dialog->GetThumbnail(), &pixel, 4), 0);
    EXPECT_EQ(std::memcmp(dialog->GetThumbnail() + kThumbnailBytes - 4, &pixel, 4), 0);

    FileNameEditBox* name = dialog->GetNameBox();
    ASSERT_NE(name, nullptr);
    for (char c : std::string("Beta")) Type(name, c);
    // Beta was saved first but stands second, because the list is sorted by name. The selection
    // follows the typed text key by key and needs the full name, so one more letter below drops it
    // again.
    EXPECT_EQ(dialog->GetSavedGamesList()->GetSelection(), 1);
    EXPECT_NE(std::string(dialog->GetText(SAVEDLG_TEXT_DATE)->GetText()), "");
    EXPECT_STREQ(dialog->GetText(SAVEDLG_TEXT_DATE_LABEL)->GetText(), "SID_SHELL_SAVEDON_COLON");
    EXPECT_STREQ(dialog->GetText(SAVEDLG_TEXT_SAVE_NAME)->GetText(), "Beta");
    Type(name, 'x');
    EXPECT_EQ(dialog->GetSavedGamesList()->GetSelection(), -1);
    EXPECT_STREQ(dialog->GetText(SAVEDLG_TEXT_DATE)->GetText(), "");
    EXPECT_STREQ(dialog->GetText(SAVEDLG_TEXT_SAVE_NAME)->GetText(), "");

    // Rollover help over the thumbnail, and nothing over an empty spot.
    kivEvent move;
    move.m_nType = EVENT_MOUSE_MOVE;
    move.m_nX = 400;
    move.m_nY = 120;
    dialog->GetHelpBox()->HandleEvent(move);
    EXPECT_STREQ(dialog->GetHelpBox()->GetHelpText()->GetText(), "SID_SHELL_SAVEGAME_ROLLOVER4");
    move.m_nX = 600;
    move.m_nY = 5;
    dialog->GetHelpBox()->HandleEvent(move);
    EXPECT_STREQ(dialog->GetHelpBox()->GetHelpText()->GetText(), "");

    dialog->OnButtonClicked(SAVEDLG_OK);
    EXPECT_EQ(GetSaveRestoreDialog(), nullptr) << "a good save closes the dialog";
    EXPECT_EQ(GetGameSaver()->GetSource(), nullptr);
    Step();
    // OK saves what was typed, not what was last selected. Betax is a new name, so it gets number
    // 2 and the file of Beta is not asked about or overwritten.
    const std::vector<uint8_t> bytes = ReadBytes(SavePath(2));
    ASSERT_EQ(bytes.size(), kFileSize);
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[1]), "Betax");
    EXPECT_EQ(std::memcmp(&bytes[22], &pixel, 4), 0);
}

TEST_F(SaveDialogTest, AFailingSaveKeepsTheDialogOpenWithTheNameAsTyped) {
    Table()->m_bSaves = false;
    m_shell->GetCurrentRoom()->OpenSaveDialog();
    EXPECT_EQ(GetSaveRestoreDialog(), nullptr) << "a room without saved games opens nothing";
    Table()->m_bSaves = true;
    m_shell->GetCurrentRoom()->OpenSaveDialog();
    SaveRestoreDialog* dialog = GetSaveRestoreDialog();
    ASSERT_NE(dialog, nullptr);
    // Nothing was typed, so the save fails on its missing name. The dialog has to remain the same
    // object and still be shown, ready for another try.
    dialog->OnButtonClicked(SAVEDLG_OK);
    EXPECT_EQ(Messages(), std::vector<std::string>{"SID_SHELL_MUSTNAMEGAME"});
    EXPECT_EQ(GetSaveRestoreDialog(), dialog);
    EXPECT_TRUE(dialog->IsShown());
    dialog->OnButtonClicked(SAVEDLG_CANCEL);
    EXPECT_EQ(GetSaveRestoreDialog(), nullptr);
}

TEST_F(SaveDialogTest, RestoringShowsTheSavesThumbnailAndDeletingTheLastSaveClosesTheDialog) {
    // No saves: a message and no dialog.
    GetGameSaver()->SetSource(nullptr);
    m_shell->GetCurrentRoom()->OpenRestoreDialog();
    EXPECT_EQ(GetSaveRestoreDialog(), nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{"SID_SHELL_NOSAVEDGAMES"});
    Step();

    // The fixture's dialog becomes the source again, because SaveAs needs one to take the name and
    // thumbnail from.
    GetGameSaver()->SetSource(&m_dialog);
    ASSERT_TRUE(SaveAs("Only"));
    m_shell->GetCurrentRoom()->OpenRestoreDialog();
    SaveRestoreDialog* dialog = GetSaveRestoreDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetNameBox(), nullptr);
    EXPECT_EQ(dialog->GetSavedGamesList()->GetSelection(), 0) << "the first save is selected";
    EXPECT_STREQ(dialog->GetText(SAVEDLG_TEXT_SAVE_NAME)->GetText(), "Only");
    Bitmap* thumbnail = dialog->GetThumbnailFeature()->GetBitmap();
    // The rows are compared one at a time because the bitmap may pad its rows to a stride longer
    // than kThumbnailRowBytes, while the saved thumbnail is packed without gaps.
    for (int y : {0, 80, 159})
        EXPECT_EQ(
            std::memcmp(thumbnail->GetData() + y * thumbnail->GetStride(),
                        m_dialog.m_thumbnail.data() + size_t(y) * kThumbnailRowBytes, kThumbnailRowBytes),
            0)
            << "row " << y;

    // No keeps the file; Yes deletes it, and the empty list closes the dialog.
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    dialog->OnButtonClicked(SAVEDLG_DELETE);
    EXPECT_TRUE(fs::exists(SavePath(0)));
    // The queued No was used up by the first click. This one finds nothing queued, which counts as
    // yes, so the file goes.
    dialog->OnButtonClicked(SAVEDLG_DELETE);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"SID_GENERIC_AREYOUSURE", "SID_GENERIC_AREYOUSURE"}));
    EXPECT_FALSE(fs::exists(SavePath(0)));
    EXPECT_EQ(GetSaveRestoreDialog(), nullptr);
}

TEST(SavedGameRecords, AFileFromTheFourSeatShellReadsWithItsOtherSeatsEmpty) {
    SavedGameFile four;
    four.players.assign(4, SavedPlayerRecord{});
    four.players[0].m_nType = PLAYER_HUMAN;
    std::snprintf(four.players[0].m_szName, sizeof four.players[0].m_szName, "Ann");
    four.players[3].m_nType = PLAYER_COMPUTER;
    four.players[3].m_nCharacter = 7;
    four.playerBlock.assign(16, 1);
    four.stateBlock.assign(44, 2);
    const std::vector<uint8_t> bytes = EncodeSavedGame(four);
    SavedGameFile eight;
    // After its four records this file has only 4 + 16 + 4 + 44 = 68 bytes left, fewer than four
    // more records need. The strict reader, told to expect eight, therefore cannot accept it.
    EXPECT_NE(DecodeSavedGame(bytes.data(), bytes.size(), 8, 16, 44, eight), SavedGameStatus::Ok);
    ASSERT_EQ(DecodeSavedGameOfAnySeats(bytes.data(), bytes.size(), 8, 16, 44, eight), SavedGameStatus::Ok);
    ASSERT_EQ(eight.players.size(), 8u);
    EXPECT_STREQ(eight.players[0].m_szName, "Ann");
    EXPECT_EQ(eight.players[3].m_nCharacter, 7);
    // The missing seats are filled up behind the saved ones, so seats 0 to 3 keep their places and
    // the blocks are still read from behind the fourth record.
    for (size_t slot = 4; slot < 8; ++slot) EXPECT_EQ(eight.players[slot].m_nType, PLAYER_EMPTY) << slot;
    EXPECT_EQ(eight.stateBlock, four.stateBlock);
    // A file of eight records reads as it is; a damaged one stays damaged.
    four.players.resize(8);
    const std::vector<uint8_t> full = EncodeSavedGame(four);
    SavedGameFile again;
    ASSERT_EQ(DecodeSavedGameOfAnySeats(full.data(), full.size(), 8, 16, 44, again), SavedGameStatus::Ok);
    EXPECT_EQ(EncodeSavedGame(again), full);
    // One byte short fits neither eight records nor four, so trying the smaller layout must not
    // turn a cut file into a good one.
    EXPECT_NE(DecodeSavedGameOfAnySeats(full.data(), full.size() - 1, 8, 16, 44, again), SavedGameStatus::Ok);
}

TEST(SaveDate, ReadsAsTheDialogShowsIt) {
    std::tm when = {};
    // The fields count as the C library does: years from 1900, so 110 is 2010, and months from 0,
    // so 2 is March. Hour 15 becomes 03 with PM, and single digits get a leading zero.
    when.tm_year = 110;
    when.tm_mon = 2;
    when.tm_mday = 7;
    when.tm_hour = 15;
    when.tm_min = 7;
    when.tm_wday = 0;
    EXPECT_EQ(FormatSaveDate(when), "Sun Mar 07, 2010, 03:07PM");
}

}  // namespace gamesaver_tests
