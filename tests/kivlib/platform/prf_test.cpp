/*
 * Exercises the archive reader and writer on archives that are built in memory, written to the
 * user folder and opened by name. The file name decides between the ZIP and the PRF layout, and
 * entries of both are then found by type code and number through the same calls. Read is the
 * common route from an open archive to a comparable string. The damage tests change a few bytes of
 * an intact archive and separate faults that stop it from opening from those that cost a single
 * entry. Writing is covered for PRF, and its refusal for ZIP.
 */
#include "kivlib/platform/prf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "tests/kivlib/platform/resfixture.h"

namespace prf_tests {

using restest::BuildPrf;
using restest::BuildZip;
using restest::Patch32;
using restest::Zip;

const ResourceTypeCode kTXT = kResTXT;

// Fetches one entry as a string. ReadEntry hands over a malloc'd buffer that the caller frees. The
// pointer must be non-null exactly when the entry was found, even for an empty one; since ""
// stands for both empty and missing, callers that care pass ok.
std::string Read(PRF& archive, ResourceTypeCode type, int number, bool* ok = nullptr) {
    uint8_t* data = nullptr;
    int size = -1;
    bool found = archive.ReadEntry(type, number, &data, &size);
    if (ok) *ok = found;
    std::string text = found ? std::string(reinterpret_cast<char*>(data), static_cast<size_t>(size)) : "";
    EXPECT_EQ(found, data != nullptr);
    std::free(data);
    return text;
}

// Repetitive on purpose, so that deflate has something to shorten. The text is the same at each
// call, so tests can build it again for comparison.
std::string LongText() {
    std::string text;
    for (int i = 0; i < 400; ++i) text += "SID_LINE_" + std::to_string(i) + " some repeated words\n";
    return text;
}

class PrfTest : public restest::ResTest {};

TEST_F(PrfTest, ZipMembersReadBackByteExactStoredAndDeflated) {
    std::string binary;
    // 7919 is odd, so its multiples run through all 256 byte values, starting 0x00, 0xEF, 0xDE.
    // NULs and line ends are among them and would expose text handling.
    for (int i = 0; i < 3000; ++i) binary += static_cast<char>((i * 7919) & 0xFF);
    // The last field of a member chooses deflate. The archive comment moves the end record away
    // from the end of the file, so the reader has to search for it. The folder and the leading
    // zeros in "sub/00042.txt" do not count: it is TXT number 42.
    Zip zip = BuildZip({{"sub/00042.txt", "stored text", false},
                        {"43.bin", binary, true},
                        {"44.wave", LongText(), true},
                        {"45.txt", "", false}},
                       "an archive comment");
    WriteUser("a.pod", zip.bytes);
    PRF archive;
    ASSERT_TRUE(archive.Open("a.pod", "rb"));
    EXPECT_EQ(archive.GetLayout(), PRF::kLayoutZip);
    EXPECT_EQ(archive.GetEntryCount(), 4);
    EXPECT_EQ(Read(archive, kTXT, 42), "stored text");
    EXPECT_EQ(Read(archive, MakeResourceType('B', 'I', 'N', ' '), 43), binary);
    EXPECT_EQ(Read(archive, MakeResourceType('W', 'A', 'V', 'E'), 44), LongText());
    bool ok = false;
    // The empty member reads as found, the absent one below as not found. Both flags start with
    // the opposite value, so the call has to set them.
    EXPECT_EQ(Read(archive, kTXT, 45, &ok), "");
    EXPECT_TRUE(ok);
    EXPECT_FALSE(archive.HasEntry(kTXT, 46));
    bool found = true;
    EXPECT_EQ(Read(archive, kTXT, 46, &found), "");
    EXPECT_FALSE(found);
}

TEST_F(PrfTest, StreamingGivesTheDataOffsetOfStoredMembersOnly) {
    Zip zip = BuildZip({{"7.ogg", "0123456789", false}, {"8.ogg", LongText(), true}});
    WriteUser("s.zip", zip.bytes);
    PRF archive;
    ASSERT_TRUE(archive.Open("s.zip", "rb"));
    int offset = 0;
    int length = 0;
    // The returned file already stands at the entry's data: the fread below follows without a
    // seek.
    FILE* file = archive.OpenEntry(kResOGG, 7, &offset, &length);
    ASSERT_NE(file, nullptr);
    // Past the 30-byte local header, the 5-character name and the 3-byte extra field.
    EXPECT_EQ(offset, static_cast<int>(zip.local[0]) + 30 + 5 + 3);
    EXPECT_EQ(length, 10);
    char buffer[11] = {};
    ASSERT_EQ(std::fread(buffer, 1, 10, file), 10u);
    EXPECT_STREQ(buffer, "0123456789");
    // A deflated member cannot be streamed as raw bytes, so OpenEntry returns null, although
    // ReadEntry can still unpack it.
    EXPECT_EQ(archive.OpenEntry(kResOGG, 8, &offset, &length), nullptr);
    EXPECT_EQ(Read(archive, kResOGG, 8), LongText());
}

TEST_F(PrfTest, MemberNames) {
    struct Case {
        const char* name;
        bool valid;
        int number;
        const char* type;
    };
    // The folder part is dropped at either slash, and the rest must be a nonzero number and an
    // extension of at least three letters. The type is upper-cased, padded with a space to four
    // characters or cut to four: "wav" gives "WAV " and "abcdef" gives "ABCD".
    const Case cases[] = {
        {"folder/00042.wav", true, 42, "WAV "}, {"42.wave", true, 42, "WAVE"}, {"123.tex", true, 123, "TEX "},
        {"a\\b\\7.Txt", true, 7, "TXT "},       {"-5.pal", true, -5, "PAL "},  {"42.tx", false, 0, "??? "},
        {"readme.txt", false, 0, "??? "},       {"42", false, 0, "??? "},      {"0.txt", false, 0, "??? "},
        {"9.abcdef", true, 9, "ABCD"},
    };
    for (const Case& c : cases) {
        // Starts at 99 to show that a rejected name sets the number to 0 and does not leave the
        // old value.
        int number = 99;
        ResourceTypeCode type = 0;
        EXPECT_EQ(PRF::ParseMemberName(c.name, &number, &type), c.valid) << c.name;
        EXPECT_EQ(number, c.number) << c.name;
        EXPECT_EQ(type, MakeResourceType(c.type[0], c.type[1], c.type[2], c.type[3])) << c.name;
    }
}

TEST_F(PrfTest, LayoutFollowsTheExtension) {
    Zip zip = BuildZip({{"1.txt", "zip", false}});
    WriteUser("Sounds.POD", zip.bytes);
    PRF upper;
    // The extension matches without regard to case.
    ASSERT_TRUE(upper.Open("Sounds.POD", "rb"));
    EXPECT_EQ(upper.GetLayout(), PRF::kLayoutZip);
    EXPECT_EQ(Read(upper, kTXT, 1), "zip");

    // ".pod" alone is no longer than the extension: the ".prf" layout.
    WriteUser(".pod", BuildPrf({{"TXT ", 1, "prf", ""}}, false, 2, false));
    PRF bare;
    ASSERT_TRUE(bare.Open(".pod", "rb"));
    EXPECT_EQ(bare.GetLayout(), PRF::kLayoutPrf);
    EXPECT_EQ(Read(bare, kTXT, 1), "prf");
}

TEST_F(PrfTest, PrfByteOrdersAndVersionsGiveTheSameEntries) {
    // Listed out of order, with number 12 used by two types, so that both the sorting and the
    // look-up by type and number together are put to the test.
    const std::vector<restest::PrfMember> members = {{"TEX ", 300, "picture", "pic.tga"},
                                                     {"WAVE", 12, "sound bytes", "ding.wav"},
                                                     {"TXT ", 12, "", "empty"},
                                                     {"PAL ", 7, "palette", ""}};
    // Eight archives with the same content, from names on or off, two versions and two byte
    // orders, must all read alike.
    for (bool names : {false, true}) {
        for (int version : {1, 2}) {
            for (bool big : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "names " << names << " version " << version << " big " << big);
                WriteUser("x.prf", BuildPrf(members, big, version, names));
                PRF archive;
                ASSERT_TRUE(archive.Open("x.prf", "rb"));
                ASSERT_EQ(archive.GetEntryCount(), 4);
                // Sorted by number, then type.
                const int numbers[] = {7, 12, 12, 300};
                for (int i = 0; i < 4; ++i) {
                    int number = 0;
                    ResourceTypeCode type = 0;
                    ASSERT_TRUE(archive.GetEntryId(i, &type, &number));
                    EXPECT_EQ(number, numbers[i]);
                }
                // Indexes run from 0 to 3; the one just past the end is refused.
                EXPECT_FALSE(archive.GetEntryId(4, nullptr, nullptr));
                EXPECT_EQ(Read(archive, kResTEX, 300), "picture");
                EXPECT_EQ(Read(archive, MakeResourceType('W', 'A', 'V', 'E'), 12), "sound bytes");
                EXPECT_EQ(Read(archive, kResPAL, 7), "palette");
                int offset = 0;
                int length = 0;
                ASSERT_NE(archive.OpenEntry(kResTEX, 300, &offset, &length), nullptr);
                // With names, the entry's data begins after the name and its NUL.
                EXPECT_EQ(offset, 24 + (names ? 8 : 0));
                EXPECT_EQ(length, 7);
            }
        }
    }
}

TEST_F(PrfTest, WritingAddsReplacesAndDeletesEntries) {
    PRF archive;
    ASSERT_TRUE(archive.Create("w.prf"));
    ASSERT_TRUE(archive.AddFromMemory("first", 5, kTXT, 1, "one"));
    // The name may be null, and the entry is found by type and number as before.
    ASSERT_TRUE(archive.AddFromMemory("second", 6, kTXT, 2, nullptr));
    WriteUser("src.bin", "from a file");
    ASSERT_TRUE(archive.AddFile("src.bin", kResPAL, 3, "pal"));
    // A source file that cannot be opened is logged and adds nothing; the archive stays usable for
    // the calls that follow.
    EXPECT_FALSE(archive.AddFile("missing.bin", kResPAL, 4, "x"));
    EXPECT_NE(NewLog().find("Error opening file: missing.bin.\n"), std::string::npos);
    // Type and number identify an entry, so adding the same pair again takes the place of the
    // first, here with longer data.
    ASSERT_TRUE(archive.AddFromMemory("FIRST!", 6, kTXT, 1, "one"));  // replaces
    EXPECT_EQ(Read(archive, kTXT, 2), "second");
    ASSERT_TRUE(archive.DeleteEntry(kTXT, 2));
    // The log text is compared character for character, its spelling included, so changing the
    // message means changing this line.
    EXPECT_NE(NewLog().find("Deleteing resource 2 type 'TXT '.\n"), std::string::npos);
    EXPECT_FALSE(archive.DeleteEntry(kTXT, 2));
    // Closed before it is opened again, so that the second object depends on what reached the disk
    // and not on the first one's state.
    archive.Close();

    PRF again;
    ASSERT_TRUE(again.Open("w.prf", "rb"));
    EXPECT_TRUE(again.HasNames());
    EXPECT_EQ(Read(again, kTXT, 1), "FIRST!");
    EXPECT_EQ(Read(again, kResPAL, 3), "from a file");
    EXPECT_FALSE(again.HasEntry(kTXT, 2));
}

TEST_F(PrfTest, WritingAZipArchiveIsRefused) {
    WriteUser("z.pod", BuildZip({{"1.txt", "x", false}}).bytes);
    PRF archive;
    // Opening with a mode that allows writing succeeds; it is the changes that are refused. Create
    // is turned down by the ".pod" name alone, before any content exists.
    ASSERT_TRUE(archive.Open("z.pod", "rb+"));
    EXPECT_FALSE(archive.AddFromMemory("y", 1, kTXT, 2, nullptr));
    EXPECT_FALSE(archive.DeleteEntry(kTXT, 1));
    EXPECT_FALSE(archive.Create("new.pod"));
}

TEST_F(PrfTest, ExtractAllWritesKnownTypes) {
    // The explicit length of 4 fixes the size of the binary data. On extraction SYNC data has the
    // two bytes of each pair exchanged, 01 02 03 04 to 02 01 04 03, and goes to an .RLS file,
    // while TEX is written unchanged.
    WriteUser("e.prf", BuildPrf({{"SYNC", 5, std::string("\x01\x02\x03\x04", 4), ""},
                                 {"TEX ", 6, "tex", ""},
                                 {"ZZZZ", 7, "skip", ""}},
                                false, 2, false));
    PRF archive;
    ASSERT_TRUE(archive.Open("e.prf", "rb"));
    // The unknown type ZZZZ is passed over without making the whole extraction fail.
    EXPECT_TRUE(archive.ExtractAll());
    EXPECT_EQ(m_root.Read("user/5.RLS"), std::string("\x02\x01\x04\x03", 4));
    EXPECT_EQ(m_root.Read("user/6.TEX"), "tex");
    EXPECT_FALSE(std::filesystem::exists(UserDir() + "7.ZZZ"));
}

// Damaged ZIP archives: nothing crashes, nothing damaged is handed out as data.
TEST_F(PrfTest, DamagedZipArchivesAreRejected) {
    const std::string text = LongText();
    const Zip good = BuildZip({{"1.txt", "stored member", false}, {"2.txt", text, true}});
    // The three flags tell whether the archive opens and whether members 1 and 2 can still be
    // read.
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        bool opens;
        bool first;
        bool second;
    };
    // Where the two central directory records start. The patches below count from these, from the
    // local headers and from the end record.
    const size_t c0 = good.central[0];
    const size_t c1 = good.central[1];
    // Faults in the end record or in the directory's structure refuse the whole archive, while
    // faults met when a member is read cost that member alone. So a local offset beyond the
    // directory stops Open, but offset 5, which is within range, fails later for want of a
    // signature. For a stored member both sizes must agree: 5 against the 13 bytes of "stored
    // member" is rejected. The name length patch sets the high byte, turning 5 into 0x7F05, or
    // 32517.
    const Case cases[] = {
        {"intact", [](std::string&) {}, true, true, true},
        {"empty file", [](std::string& b) { b.clear(); }, false, false, false},
        {"cut in the data", [&](std::string& b) { b.resize(good.local[1] + 40); }, false, false, false},
        {"cut in the end record", [](std::string& b) { b.resize(b.size() - 3); }, false, false, false},
        {"directory offset past the end", [&](std::string& b) { Patch32(b, good.end + 16, 0x7FFFFF00); },
         false, false, false},
        {"directory size too big", [&](std::string& b) { Patch32(b, good.end + 12, 0x10000); }, false, false,
         false},
        {"more entries than records", [&](std::string& b) { b[good.end + 10] = 3; }, false, false, false},
        {"central signature", [&](std::string& b) { b[c1] = 'X'; }, false, false, false},
        {"local offset past the directory", [&](std::string& b) { Patch32(b, c1 + 42, 0x00FFFFFF); }, false,
         false, false},
        {"local offset inside other data", [&](std::string& b) { Patch32(b, c1 + 42, 5); }, true, true,
         false},
        {"local signature", [&](std::string& b) { b[good.local[0]] = 'X'; }, true, false, true},
        {"stored CRC", [&](std::string& b) { b[c0 + 16] ^= 1; }, true, false, true},
        {"deflated CRC", [&](std::string& b) { b[c1 + 16] ^= 1; }, true, true, false},
        {"deflated data", [&](std::string& b) { b[good.local[1] + 30 + 5 + 3 + 4] ^= 0x55; }, true, true,
         false},
        {"size larger than the data",
         [&](std::string& b) { Patch32(b, c1 + 24, static_cast<uint32_t>(text.size() + 1)); }, true, true,
         false},
        {"size smaller than the data",
         [&](std::string& b) { Patch32(b, c1 + 24, static_cast<uint32_t>(text.size() - 1)); }, true, true,
         false},
        {"huge size", [&](std::string& b) { Patch32(b, c1 + 24, 0x7FFFFFF0); }, true, true, false},
        {"stored sizes differ", [&](std::string& b) { Patch32(b, c0 + 24, 5); }, true, false, true},
        {"packed size past the directory", [&](std::string& b) { Patch32(b, c0 + 20, 0x00FFFFFF); }, false,
         false, false},
        {"unknown method", [&](std::string& b) { b[c1 + 10] = 12; }, true, true, false},
        {"encrypted", [&](std::string& b) { b[c0 + 8] = 1; }, true, false, true},
        {"local name length runs past the end", [&](std::string& b) { b[good.local[0] + 27] = '\x7F'; }, true,
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Damage is done to a fresh copy, so the cases do not add up.
        std::string bytes = good.bytes;
        c.damage(bytes);
        WriteUser("d.pod", bytes);
        PRF archive;
        EXPECT_EQ(archive.Open("d.pod", "rb"), c.opens);
        bool ok = false;
        // The reads run even when Open failed, so an archive that did not open must answer
        // look-ups with a plain "not found".
        std::string first = Read(archive, kTXT, 1, &ok);
        EXPECT_EQ(ok, c.first);
        if (ok) {
            EXPECT_EQ(first, "stored member");
        }
        // Reading the second member after a failed first one also shows that the failure does not
        // disturb the archive object.
        std::string second = Read(archive, kTXT, 2, &ok);
        EXPECT_EQ(ok, c.second);
        if (ok) {
            EXPECT_EQ(second, text);
        }
    }
}

TEST_F(PrfTest, DamagedPrfArchivesAreRejected) {
    const std::string good = BuildPrf({{"TXT ", 1, "one", "n1"}, {"TXT ", 2, "two", "n2"}}, false, 2, true);
    // The directory closes the file: 8 bytes that start with the entry count, then two entries of
    // 16 bytes, 40 in all.
    const size_t dir = good.size() - 8 - 32;
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        bool opens;
        bool first;
        bool second;
    };
    // The header is 24 bytes, so cutting to 10 leaves it incomplete. Within an entry the data
    // offset is at 8 and the length at 12: dir + 8 + 16 + 8 is the second entry's offset, dir + 8
    // + 12 the first one's length. Byte 24 + 2 is the NUL after "n1"; without it the name has no
    // end and entry 1 is refused.
    const Case cases[] = {
        {"intact", [](std::string&) {}, true, true, true},
        {"short header", [](std::string& b) { b.resize(10); }, false, false, false},
        {"unknown byte order", [](std::string& b) { b[0] = 7; }, false, false, false},
        {"unknown version", [](std::string& b) { b[8] = 3; }, false, false, false},
        {"directory past the end", [](std::string& b) { Patch32(b, 20, 0x01000000); }, false, false, false},
        {"directory length past the end", [](std::string& b) { Patch32(b, 16, 0x01000000); }, false, false,
         false},
        {"count too big", [&](std::string& b) { Patch32(b, dir, 1000000); }, false, false, false},
        {"entry past the end", [&](std::string& b) { Patch32(b, dir + 8 + 16 + 8, 0x00FFFFFF); }, true, true,
         false},
        {"entry length past the end", [&](std::string& b) { Patch32(b, dir + 8 + 12, 0x7FFFFFFF); }, true,
         false, true},
        {"name without its NUL", [&](std::string& b) { b[24 + 2] = 'x'; }, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        c.damage(bytes);
        WriteUser("d.prf", bytes);
        PRF archive;
        // As with ZIP, a broken header or directory stops Open, while a bad entry leaves its
        // neighbour readable.
        EXPECT_EQ(archive.Open("d.prf", "rb"), c.opens);
        bool ok = false;
        std::string first = Read(archive, kTXT, 1, &ok);
        EXPECT_EQ(ok, c.first);
        if (ok) {
            EXPECT_EQ(first, "one");
        }
        std::string second = Read(archive, kTXT, 2, &ok);
        EXPECT_EQ(ok, c.second);
        if (ok) {
            EXPECT_EQ(second, "two");
        }
    }
}

TEST_F(PrfTest, MissingFileDoesNotOpen) {
    PRF archive;
    EXPECT_FALSE(archive.Open("nothing.pod", "rb"));
    int offset = 0;
    int length = 0;
    // After a failed Open the object can still be asked; it finds nothing, and Read also checks
    // that no buffer was handed out.
    EXPECT_EQ(archive.OpenEntry(kTXT, 1, &offset, &length), nullptr);
    EXPECT_EQ(Read(archive, kTXT, 1), "");
}

}  // namespace prf_tests
