/*
 * These tests pin down how a Resource finds its data: loose files in the added folders come first,
 * then archives, and a lookup by text name stays out of the archives. The fixture adds dirA, dirB
 * and an archive directory to the search. A test then writes files into the sandbox, builds a
 * ResourceManager and constructs a Resource, whose constructor does the search and load. Results
 * are read back through the data pointer, the stream calls or the log. The later tests cover
 * memory handed over directly, lock counts and attachments.
 */
#include "kivlib/platform/resource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "kivlib/platform/resman.h"
#include "tests/kivlib/platform/resfixture.h"

namespace resource_tests {

using restest::BuildZip;

// Takes the length from GetSize, so the data needs no terminating zero. A resource without data
// gives an empty string, so a failed load shows up as a text mismatch and not as a crash.
std::string Text(Resource& r) {
    return r.GetData() ? std::string(reinterpret_cast<char*>(r.GetData()), static_cast<size_t>(r.GetSize()))
                       : "";
}

// Resumes one character after each hit, so overlapping matches count: "aa" occurs twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class ResourceTest : public restest::ResTest {
protected:
    // The base set-up runs first, before the search paths are added. The order of the two folders
    // matters, because the tests rely on dirA being searched before dirB.
    void SetUp() override {
        restest::ResTest::SetUp();
        g_bListPrfsFound = false;
        AddResourceDirectory("dirA");
        AddResourceDirectory("dirB");
        AddArchiveDirectory(".");
    }
};

TEST(ResourceTypeCode, TextIsPaddedAndUpperCased) {
    ResourceTypeCode code = 1;
    EXPECT_TRUE(TypeCodeFromText("tex", &code));
    EXPECT_EQ(code, kResTEX);
    EXPECT_TRUE(TypeCodeFromText("Song", &code));
    EXPECT_EQ(code, kResSONG);
    // Five characters do not fit a four-byte code. The output is reset to 0 on failure, so the
    // code from the previous call does not survive.
    EXPECT_FALSE(TypeCodeFromText("waves", &code));
    EXPECT_EQ(code, 0u);
    // The first character is in the lowest byte.
    EXPECT_EQ(kResTEX & 0xFF, static_cast<uint32_t>('T'));
}

TEST_F(ResourceTest, LooseFilesAreFoundFolderByFolderWithOptionalSubFolders) {
    ResourceManager manager;
    WriteUser("dirB/42.TXT", "B");
    // Both folders now hold number 42. The optional copy in dirA beats the direct one in dirB, so
    // a folder is finished, optional part included, before the next one is tried.
    WriteUser("dirA/optional/42.txt", "A optional");  // found whatever the letter case
    {
        Resource r(kResTXT, 42, &manager, Resource::kModeMemory);
        EXPECT_EQ(Text(r), "A optional");
    }
    // With a direct file in the same folder as the optional one, the direct file wins. The file is
    // written after the first load, so this also shows that a new Resource searches again.
    WriteUser("dirA/42.TXT", "A");
    Resource direct(kResTXT, 42, &manager, Resource::kModeMemory);
    EXPECT_EQ(Text(direct), "A");
    // Found beside the program too (relative folders are tried there second).
    m_root.Write("program/dirB/43.TXT", "program");
    Resource program(kResTXT, 43, &manager, Resource::kModeMemory);
    EXPECT_EQ(Text(program), "program");
}

TEST_F(ResourceTest, NamedManagerLooksInItsSubFolderAndOpensItsArchive) {
    // Number 5 exists twice in dirA. The copy in the subfolder named after the manager must win
    // over the shared one.
    WriteUser("dirA/chars.pod/5.TXT", "own");
    WriteUser("dirA/5.TXT", "shared");
    WriteUser("chars.pod", BuildZip({{"6.txt", "from archive", false}}).bytes);
    // The archive must be on disk before this line: the manager opens it while being constructed,
    // and the count is checked straight afterwards.
    ResourceManager named("chars.pod");
    EXPECT_STREQ(named.GetName(), "chars.pod");
    EXPECT_EQ(named.GetArchives()->GetCount(), 1);
    Resource own(kResTXT, 5, &named, Resource::kModeMemory);
    EXPECT_EQ(Text(own), "own");
    Resource packed(kResTXT, 6, &named, Resource::kModeMemory);
    EXPECT_EQ(Text(packed), "from archive");
}

TEST_F(ResourceTest, ArchivesAreSearchedWhenNoLooseFileExists) {
    // The last field of a member chooses deflated (true) or stored (false), so 7 also exercises
    // decompression.
    WriteUser("main.pod", BuildZip({{"7.txt", "packed", true}, {"8.txt", "packed 8", false}}).bytes);
    AddArchiveName("main.pod");
    ResourceManager manager;
    // Number 8 now exists both loose and packed, which lets the same number show the normal order
    // and the archive-only order.
    WriteUser("dirB/8.TXT", "loose 8");
    Resource packed(kResTXT, 7, &manager, Resource::kModeMemory);
    EXPECT_EQ(Text(packed), "packed");
    Resource loose(kResTXT, 8, &manager, Resource::kModeMemory);
    EXPECT_EQ(Text(loose), "loose 8");

    // With this flag set, the loose 8.TXT is passed over and the packed one is returned.
    g_bLookInPrfsOnly = true;
    Resource prfsOnly(kResTXT, 8, &manager, Resource::kModeMemory);
    EXPECT_EQ(Text(prfsOnly), "packed 8");
    // NewLog hands back what was logged since its previous call. Calling it here drops the earlier
    // text, so the check below sees just the failed lookup.
    NewLog();
    WriteUser("dirA/named.TXT", "named");
    Resource named(kResTXT, "named", &manager, Resource::kModeMemory);
    EXPECT_EQ(named.GetData(), nullptr);
    EXPECT_NE(NewLog().find("Cannot Find Resource named.TXT  while looking in Prfs only!"),
              std::string::npos);
}

TEST_F(ResourceTest, NamedResourcesAreNeverLookedUpInArchives) {
    WriteUser("main.pod", BuildZip({{"7.txt", "packed", false}}).bytes);
    AddArchiveName("main.pod");
    ResourceManager manager;
    // The name is the text "7", not the number. The archive member 7.txt would match the number,
    // yet the lookup must come back empty until a loose file exists.
    Resource named(kResTXT, "7", &manager, Resource::kModeMemory);
    EXPECT_EQ(named.GetData(), nullptr);
    WriteUser("dirB/7.TXT", "loose by name");
    Resource loose(kResTXT, "7", &manager, Resource::kModeMemory);
    EXPECT_EQ(Text(loose), "loose by name");
}

TEST_F(ResourceTest, StreamModeOpensFilesAndStoredMembers) {
    WriteUser("main.pod",
              BuildZip({{"7.ogg", "stored stream", false}, {"8.ogg", std::string(500, 'z'), true}}).bytes);
    AddArchiveName("main.pod");
    ResourceManager manager;
    WriteUser("dirA/9.OGG", "loose stream");

    Resource loose(kResOGG, 9, &manager, Resource::kModeStream);
    ASSERT_NE(loose.GetStreamFile(), nullptr);
    EXPECT_EQ(loose.GetData(), nullptr);
    // "loose stream" is 12 bytes long; the stored member below, "stored stream", is 13.
    EXPECT_EQ(loose.GetStreamSize(), 12);

    Resource stored(kResOGG, 7, &manager, Resource::kModeStream);
    ASSERT_NE(stored.GetStreamFile(), nullptr);
    EXPECT_EQ(stored.GetStreamSize(), 13);
    char buffer[32] = {};
    EXPECT_EQ(stored.ReadStream(buffer, 6), 6);
    // Position 7 skips "stored" and the space. From there 13 - 7 = 6 bytes remain, so the request
    // for 100 returns 6. The zeroed buffer supplies the terminator after the 12 joined characters.
    EXPECT_TRUE(stored.SeekStream(7));
    EXPECT_EQ(stored.ReadStream(buffer + 6, 100), 6);
    EXPECT_STREQ(buffer, "storedstream");
    // The archive's handle is shared: reading elsewhere does not disturb the stream.
    Resource other(kResOGG, 8, &manager, Resource::kModeMemory);
    // Loading member 8 in between read from the same archive, so the stream has to find its own
    // place again before it reads.
    EXPECT_TRUE(stored.SeekStream(0));
    EXPECT_EQ(stored.ReadStream(buffer, 6), 6);
    EXPECT_EQ(std::string(buffer, 6), "stored");

    // A deflated member cannot be streamed: it comes into memory and reads the same way.
    Resource deflated(kResOGG, 8, &manager, Resource::kModeStream);
    EXPECT_EQ(deflated.GetStreamFile(), nullptr);
    ASSERT_NE(deflated.GetData(), nullptr);
    std::string all(500, '\0');
    // The request is larger than the data, so the read stops at the 500 bytes held in memory.
    EXPECT_EQ(deflated.ReadStream(all.data(), 1000), 500);
    EXPECT_EQ(all, std::string(500, 'z'));
}

TEST_F(ResourceTest, FailureLogging) {
    ResourceManager manager;
    NewLog();
    { Resource missing(kResTXT, 77, &manager, Resource::kModeMemory); }
    std::string log = NewLog();
    // Exactly one line is expected: a miss that passes through several search places must not be
    // reported once per place.
    EXPECT_EQ(Count(log, "failed to load!"), 1u);
    EXPECT_NE(log.find("Resource 77.TXT  failed to load!\r\n"), std::string::npos);
    // A presence check asks quietly.
    {
        // The silence is tied to this object's lifetime and ends with the block, so the lookups
        // after it log again.
        QuietResourceMisses quiet;
        Resource missing(kResTXT, 77, &manager, Resource::kModeMemory);
    }
    EXPECT_EQ(NewLog().find("failed to load!"), std::string::npos);

    // Listing changes the wording of a miss: the "not found" messages take the place of "failed to
    // load!".
    g_bListResources = true;
    { Resource missing(kResTXT, 77, &manager, Resource::kModeMemory); }
    log = NewLog();
    EXPECT_EQ(log.find("failed to load!"), std::string::npos);
    EXPECT_NE(log.find("Resource 77.TXT  not found!  "), std::string::npos);
    EXPECT_NE(log.find("Resource 77.TXT  not found in .prf!\r\n"), std::string::npos);

    // No number and no name: nothing is searched and nothing logged.
    { Resource empty(kResTXT, 0, &manager, Resource::kModeMemory); }
    // A type text of five characters gives an empty resource.
    { Resource bad("WAVES", 3, &manager, Resource::kModeMemory); }
    // One check covers both blocks above, since the log was last emptied before them.
    EXPECT_EQ(NewLog(), "");
}

TEST_F(ResourceTest, DataHandedOverIsCopiedAndCounted) {
    // The byte count is global, so the test compares against its starting value instead of
    // assuming zero.
    int64_t before = GetResourceBytesInUse();
    char bytes[] = "abcdef";
    {
        Resource r(kResPAL, 5, bytes, 6, nullptr);
        // Changing the source after construction proves that the resource holds its own copy.
        bytes[0] = 'X';
        EXPECT_EQ(Text(r), "abcdef");
        EXPECT_EQ(GetResourceBytesInUse(), before + 6);
        EXPECT_EQ(r.Lock(), r.GetData());
        EXPECT_EQ(r.GetLockCount(), 1);
        r.Unlock();
        // One Unlock more than there were Locks: the count stays at 0 and does not go negative.
        r.Unlock();
        EXPECT_EQ(r.GetLockCount(), 0);
        // Number 0 without a name identifies nothing, so the bytes are ignored and the resource
        // stays empty. Locking it returns null and logs an assertion.
        Resource none(kResPAL, 0, bytes, 6, nullptr);
        EXPECT_EQ(none.GetData(), nullptr);
        NewLog();
        EXPECT_EQ(none.Lock(), nullptr);
        EXPECT_NE(NewLog().find("Assert: data\t"), std::string::npos);
    }
    // Leaving the block destroyed the resource, which must give back the 6 bytes it had added.
    EXPECT_EQ(GetResourceBytesInUse(), before);
}

TEST_F(ResourceTest, Attachments) {
    Resource r(kResPAL, 5, "x", 1, nullptr);
    int value = 42;
    // Index 5 is out of range, while index 4 is accepted further down.
    EXPECT_FALSE(r.SetAttachment(5, &value, false, 0, false, false));
    // Asking for a copy of zero bytes is refused; the next call gives the size and succeeds.
    EXPECT_FALSE(r.SetAttachment(0, &value, true, 0, false, false));
    EXPECT_TRUE(r.SetAttachment(0, &value, true, sizeof(value), false, false));
    ASSERT_NE(r.GetAttachment(0), nullptr);
    EXPECT_NE(r.GetAttachment(0), &value);
    EXPECT_EQ(*static_cast<int*>(r.GetAttachment(0)), 42);
    // Replacing an owned copy frees it (the sanitizer would report a leak otherwise).
    EXPECT_TRUE(r.SetAttachment(0, &value, false, 0, false, false));
    EXPECT_EQ(r.GetAttachment(0), &value);
    EXPECT_TRUE(r.ClearAttachment(0));
    // The slot was emptied by the call before, so there is nothing left to clear and the result is
    // false.
    EXPECT_FALSE(r.ClearAttachment(0));
    EXPECT_EQ(r.GetAttachment(0), nullptr);
    EXPECT_EQ(r.GetAttachment(-1), nullptr);
    void* owned = std::malloc(16);
    // The fifth argument passes ownership to the resource, so the test must not free the block
    // itself. FreeAttachment then empties the slot, which is why its second call fails.
    EXPECT_TRUE(r.SetAttachment(4, owned, false, 0, true, false));
    EXPECT_TRUE(r.FreeAttachment(4));
    EXPECT_FALSE(r.FreeAttachment(4));
    // An owned attachment left in place goes with the resource.
    EXPECT_TRUE(r.SetAttachment(3, std::malloc(8), false, 0, true, false));
}

}  // namespace resource_tests
