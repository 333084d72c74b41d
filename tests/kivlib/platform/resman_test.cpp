/*
 * Exercises the resource manager from its search lists to its cache. Tests write loose files or
 * archives into the sandbox, register directories and names, and then ask a ResourceManager for
 * resources. A request is answered from the cache if its key is known, and otherwise a resource is
 * made and cached even when nothing was found. Reference counts decide what a purge may delete,
 * and archives opened later take precedence over earlier ones. Search lists have to be filled
 * before a manager is constructed or rescanned, because that is when archives are opened.
 */
#include "kivlib/platform/resman.h"

#include <gtest/gtest.h>

#include <string>

#include "kivlib/platform/prf.h"
#include "tests/kivlib/platform/resfixture.h"

namespace resman_tests {

using restest::BuildPrf;
using restest::BuildZip;

// Returns an empty string for a null resource as well as for one without data, so tests of a
// missing resource check the pointer and GetData themselves. The length comes from GetSize, not
// from a terminator.
std::string Text(Resource* r) {
    return r && r->GetData()
               ? std::string(reinterpret_cast<char*>(r->GetData()), static_cast<size_t>(r->GetSize()))
               : "";
}

class ResManTest : public restest::ResTest {
protected:
    void SetUp() override {
        restest::ResTest::SetUp();
        // Has to follow the base SetUp, which clears the resource directories.
        AddResourceDirectory("res");
    }
    // Lists the open archives in search order, first searched first; ZIP and ".prf" archives alike
    // are held as PRF objects.
    std::vector<std::string> ArchivePaths(ResourceManager& manager) {
        std::vector<std::string> paths;
        for (int i = 0; i < manager.GetArchives()->GetCount(); ++i)
            paths.push_back(static_cast<PRF*>(manager.GetArchives()->At(i))->GetPath());
        return paths;
    }
};

TEST_F(ResManTest, SearchLists) {
    AddArchiveName("a.pod");
    // Archive names are kept once, and empty or null ones are ignored. Directories differ: adding
    // "x" twice below fills two slots.
    AddArchiveName("a.pod");
    AddArchiveName("");
    AddArchiveName(nullptr);
    EXPECT_STREQ(GetArchiveName(0), "a.pod");
    EXPECT_EQ(GetArchiveName(1), nullptr);
    AddArchiveDirectory("x");
    AddArchiveDirectory("x");
    EXPECT_STREQ(GetArchiveDirectory(1), "x");
    // Slots 0 and 1 are taken, so this fills the list to its last slot.
    for (int i = 2; i < kMaxSearchEntries; ++i) AddArchiveDirectory("y");
    NewLog();
    // An entry beyond the limit is dropped with an assertion in the log, and the last slot keeps
    // its value.
    AddArchiveDirectory("one too many");
    EXPECT_NE(NewLog().find("Assert: false\t"), std::string::npos);
    EXPECT_STREQ(GetArchiveDirectory(kMaxSearchEntries - 1), "y");
    EXPECT_EQ(GetArchiveDirectory(kMaxSearchEntries), nullptr);
    ClearArchiveDirectories();
    EXPECT_EQ(GetArchiveDirectory(0), nullptr);
}

TEST_F(ResManTest, ReferenceCountsAndPurge) {
    WriteUser("res/1.TXT", "one");
    ResourceManager manager;
    Resource* a = manager.GetResource(kResTXT, 1, Resource::kModeMemory);
    Resource* b =
        manager.GetResource(kResTXT, 1, Resource::kModeStream);  // cached: the mode is not asked again
    ASSERT_EQ(a, b);
    EXPECT_EQ(Text(a), "one");
    EXPECT_EQ(manager.FindNode(a)->m_nRefCount, 2);
    // Two requests returned the same object, so two releases are due. At zero it stays cached
    // until a purge.
    manager.ReleaseResource(a);
    manager.ReleaseResource(a);
    EXPECT_EQ(manager.FindNode(a)->m_nRefCount, 0);
    NewLog();
    manager.ReleaseResource(a);
    EXPECT_EQ(NewLog(), "Freeing an invalid resource!\n");
    EXPECT_EQ(manager.FindNode(a)->m_nRefCount, 0);
    // This one was never added to the manager, so releasing it is reported like a release too
    // many.
    Resource stranger(kResTXT, 1, "x", 1, nullptr);
    manager.ReleaseResource(&stranger);
    EXPECT_EQ(NewLog(), "Freeing an invalid resource!\n");

    // A target above the bytes in use deletes nothing; target 0 deletes what nobody holds.
    Resource* held = manager.GetResource(kResTXT, 2, Resource::kModeMemory);
    NewLog();
    manager.Purge(GetResourceBytesInUse() + 1);
    EXPECT_NE(manager.FindNode(a), nullptr);
    manager.Purge(0);
    EXPECT_EQ(manager.FindByNumber(kResTXT, 1), nullptr);
    EXPECT_NE(manager.FindNode(held), nullptr);
    EXPECT_EQ(NewLog(), "");  // only purges towards a non-zero target log
}

TEST_F(ResManTest, PurgeCountsResourceBytesAndStopsAtTheTarget) {
    WriteUser("res/1.TXT", std::string(100, 'a'));
    WriteUser("res/2.TXT", std::string(100, 'b'));
    ResourceManager manager;
    // Preloading takes no reference, so both entries can be purged without a release.
    manager.PreloadResource(kResTXT, 1, Resource::kModeMemory);
    manager.PreloadResource(kResTXT, 2, Resource::kModeMemory);
    int64_t before = GetResourceBytesInUse();
    NewLog();
    // The target lies 50 bytes down but whole resources go: deleting one of 100 bytes ends at 100
    // below, already under the target.
    manager.Purge(before - 50);
    // The oldest goes first, and one is enough to reach the target.
    EXPECT_EQ(manager.FindByNumber(kResTXT, 1), nullptr);
    EXPECT_NE(manager.FindByNumber(kResTXT, 2), nullptr);
    EXPECT_EQ(GetResourceBytesInUse(), before - 100);
    EXPECT_EQ(NewLog(), "Purging a resource.\n");

    // With no resource bytes held, a purge deletes nothing (a missing resource holds none).
    manager.Purge(0);
    Resource* missing = manager.GetResource(kResTXT, 3, Resource::kModeMemory);
    manager.ReleaseResource(missing);
    // The byte count comes from a free function, not from this manager, so a resource left alive
    // elsewhere would break this precondition.
    ASSERT_EQ(GetResourceBytesInUse(), 0);
    manager.Purge(0);
    EXPECT_NE(manager.FindByNumber(kResTXT, 3), nullptr);
}

TEST_F(ResManTest, CacheKeysAndCreation) {
    WriteUser("res/4.WAV", "wave data");
    WriteUser("res/pic.TXT", "named");
    ResourceManager manager;
    // A "SONG" is a streamed "WAV " of that number, found again under "SONG".
    Resource* song = manager.GetResource(kResSONG, 4, Resource::kModeMemory);
    // The request was for kModeMemory, yet the song has a stream file: the type decides here, not
    // the mode.
    EXPECT_EQ(song->GetType(), kResWAV);
    EXPECT_NE(song->GetStreamFile(), nullptr);
    EXPECT_EQ(manager.GetResource(kResSONG, 4, Resource::kModeMemory), song);
    EXPECT_EQ(manager.FindNode(song)->m_nRefCount, 2);

    Resource* named = manager.GetNamedResource(kResTXT, "pic");
    EXPECT_EQ(Text(named), "named");
    EXPECT_EQ(manager.GetNamedResource(kResTXT, "pic"), named);
    // Names are compared with case in the cache, so "Pic" gets an entry of its own.
    EXPECT_NE(manager.GetNamedResource(kResTXT, "Pic"), named);

    // An unknown type name gives null, unlike a known type whose file is missing.
    EXPECT_EQ(manager.GetResourceByTypeName("waves", 4, 1), nullptr);
    Resource* byText = manager.GetResourceByTypeName("wav", 4, 1);
    EXPECT_EQ(Text(byText), "wave data");
    // Both are of type WAV and number 4, but the cache goes by the type asked for, so the song is
    // not reused.
    EXPECT_NE(byText, song);

    // A missing resource is still cached and handed out, with no data.
    Resource* missing = manager.GetResource(kResTXT, 99, Resource::kModeMemory);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetData(), nullptr);

    // A resource built from bytes in memory is found by type and number once added, with no file
    // behind it. Adding null is accepted.
    Resource* made = new Resource(kResPAL, 8, "pal", 3, &manager);
    manager.AddResource(made);
    manager.AddResource(nullptr);
    EXPECT_EQ(manager.GetResource(kResPAL, 8, 1), made);
    manager.RemoveResource(made);
    EXPECT_EQ(manager.FindByNumber(kResPAL, 8), nullptr);
}

TEST_F(ResManTest, LaterArchivesAreSearchedFirst) {
    WriteUser("resource/main.pod", BuildZip({{"1.txt", "main 1", false}, {"2.txt", "main 2", true}}).bytes);
    WriteUser("patch1.prf", BuildPrf({{"TXT ", 1, "patched 1", ""}}, false, 2, false));
    WriteUser("later.pod", BuildZip({{"2.txt", "later 2", false}}).bytes);
    AddArchiveDirectory(".\\resource");
    AddArchiveDirectory(".\\");
    AddArchiveDirectory(".");  // the same folder again: its archives are opened once
    AddArchiveName("main.pod");
    AddArchiveName("patch1.prf");
    NewLog();
    ResourceManager manager;
    // Directories are walked in order and each archive opened goes to the front, so this list is
    // the reverse of the log below.
    EXPECT_EQ(ArchivePaths(manager), (std::vector<std::string>{".\\patch1.prf", ".\\resource\\main.pod"}));
    EXPECT_EQ(NewLog(), "Found .\\resource\\main.pod\r\nFound .\\patch1.prf\r\n");
    // Both archives hold number 1 and the patch wins; number 2 is only in main.pod and is read
    // from there, through deflate.
    EXPECT_EQ(Text(manager.GetResource(kResTXT, 1, 1)), "patched 1");
    EXPECT_EQ(Text(manager.GetResource(kResTXT, 2, 1)), "main 2");

    // A rescan opens only what is new, in front of everything found before.
    EXPECT_FALSE(manager.ScanArchives());
    AddArchiveName("later.pod");
    g_bListPrfsFound = false;
    EXPECT_TRUE(manager.ScanArchives());
    EXPECT_EQ(NewLog(), "");
    EXPECT_EQ(ArchivePaths(manager),
              (std::vector<std::string>{".\\later.pod", ".\\patch1.prf", ".\\resource\\main.pod"}));
    EXPECT_EQ(Text(manager.GetResource(kResTXT, 2, 1)), "main 2");  // cached before the rescan
    // Constructed directly, this resource bypasses the manager's cache and searches the archives,
    // so it shows the new order that the cached one hides.
    Resource fresh(kResTXT, 2, &manager, Resource::kModeMemory);
    EXPECT_EQ(Text(&fresh), "later 2");
}

TEST_F(ResManTest, ApplicationKeepsItsManagersListed) {
    // The test provides the list itself; the manager then enters itself on construction and leaves
    // on destruction, hence the inner scope.
    m_app->m_poResourceManagers = new List;
    {
        ResourceManager manager;
        EXPECT_EQ(m_app->m_poResourceManagers->GetCount(), 1);
        EXPECT_EQ(m_app->m_poResourceManagers->At(0), &manager);
    }
    EXPECT_EQ(m_app->m_poResourceManagers->GetCount(), 0);
}

}  // namespace resman_tests
