#include "shell/appmain.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/prf.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/platform/userfolder.h"
#include "kivlib/stringlookup.h"
#include "shell/facemakerresource.h"
#include "shell/shell.h"

std::string g_sHelpFilePath;

namespace {

bool g_bAppInitialised = false;

constexpr uint64_t kLowMemoryBytes = 0xF00000;
constexpr uint64_t kPurgeReserve = 0x400000;
constexpr uint64_t kMinPurgeLimit = 0x800000;

}  // namespace

void ResetAppGlobals() {
    ResetEngineGlobals();
    PurgeLimit = kDefaultPurgeLimit;
    LowMemory = false;
    g_sHelpFilePath.clear();
    g_bConfirmQuit = true;
    g_bAppInitialised = false;
    ResetBlockAllocLogging();
}

std::string GetInstanceLockFileName(const char* archiveName) {
    return GetUserDataFolder() + "/" + (archiveName ? archiveName : "") + ".lock";
}

bool WantsCrashGuard(int argc, char** argv) {
    std::string commandLine;
    for (int i = 0; i < argc; ++i) {
        if (i) commandLine += ' ';
        if (argv[i]) commandLine += argv[i];
    }
    return commandLine.find("-noexceptiondump") == std::string::npos;
}

void MeasureMemory(uint64_t physicalBytes) {
    uint64_t limit = physicalBytes > kPurgeReserve ? physicalBytes - kPurgeReserve : 0;
    limit = std::max(limit, kMinPurgeLimit);
    PurgeLimit = static_cast<int>(std::min<uint64_t>(limit, INT_MAX));
    LowMemory = physicalBytes < kLowMemoryBytes;
}

namespace {

void FindHelpFile() {
    Shell* shell = GetShell();
    const char* name = shell ? shell->GetHelpFileName() : nullptr;
    std::string bare = name ? name : "";
    std::string path = GetProgramFolder() + bare;
    if (FILE* file = OpenStream(path.c_str(), "rb")) {
        CloseStream(file);
        g_sHelpFilePath = path;
    } else {
        g_sHelpFilePath = bare;
    }
}

// What saves a stopped run left half-written in the data folder and the folders in it.
void RemoveStaleSaveTemporaries() {
    namespace fs = std::filesystem;
    const std::string data = GetUserDataFolder();
    RemoveStaleTemporaries(data.c_str());
    std::error_code error;
    for (fs::directory_iterator it(data, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->symlink_status(typeError).type() == fs::file_type::directory)
            RemoveStaleTemporaries(it->path().c_str());
    }
}

// Folders: program folder known, user data folder made and made the working folder.
bool InitFolders(plat::Platform& platform) {
    std::string program = platform.GetFolders().ProgramFolder();
    if (program.empty()) return false;
    SetProgramFolder(program);
    ResetUserDataFolderForTests();  // worked out afresh from the platform for every run
    std::error_code error;
    std::filesystem::create_directories(GetUserDataFolder(), error);
    std::filesystem::current_path(GetUserDataFolder(), error);
    return true;
}

Shell* CreateApplicationAndShell(ShellFactory createShell) {
    pApp->Init();
    g_bAppInitialised = true;
    Shell* shell = createShell();
    std::string settingsFile = shell->GetIniFileName() ? shell->GetIniFileName() : "";
    pApp->InitSettings(settingsFile.c_str());
    return shell;
}

void InitSearchPathsAndStrings(Shell* shell) {
    shell->AddResourceFolders();
    shell->AddArchiveFolders();
    shell->AddLanguageArchives();
    pApp->ScanArchives();
    shell->LoadStringSets();
    shell->InitProductStrings();
}

void InitArchiveLists(Shell* shell) {
    shell->AddArchiveNames();
    pApp->ScanArchives();
    shell->InitExtra();
    shell->AddCharacterArchives();
    pApp->ScanArchives();
}

// The file name of an archive the program cannot run without (the main archive or a string
// archive) that was found but whose directory cannot be read; empty when there is none.
std::string FindDamagedArchive(Shell* shell) {
    ResourceManager* resources = pApp ? pApp->m_poResourceManager : nullptr;
    if (!resources) return {};
    const std::string mainArchive = shell->GetArchiveName() ? shell->GetArchiveName() : "";
    const std::string stringPrefix = shell->GetLocalizationPrefix() ? shell->GetLocalizationPrefix() : "";
    List* archives = resources->GetArchives();
    for (int i = 0; i < archives->GetCount(); ++i) {
        const PRF* archive = static_cast<const PRF*>(archives->At(i));
        if (archive->IsReadable()) continue;
        std::string name = archive->GetPath();
        const size_t slash = name.find_last_of("/\\");
        if (slash != std::string::npos) name.erase(0, slash + 1);
        if (name == mainArchive || (!stringPrefix.empty() && name.rfind(stringPrefix, 0) == 0)) return name;
    }
    return {};
}

// Said without the string tables, which may be what is damaged.
void ReportDamagedArchive(plat::Platform& platform, const std::string& name) {
    const std::string text = "The file \"" + name +
                             "\" is damaged and cannot be read.\n\nInstall the program again to repair it. "
                             "The program ends now.";
    DebugLog("Start-up failed: %s cannot be read.\n", name.c_str());
    std::fprintf(stderr, "%s\n", text.c_str());
    platform.GetMessageBoxes().Show(text, "Cannot start", plat::MB_OK | plat::MB_ICONERROR);
}

}  // namespace

bool CheckSystem(plat::Platform& platform) {
    FindHelpFile();
    plat::SystemInfo& system = platform.GetSystemInfo();
    const char* appName = g_sAppName.c_str();
    // Each failing check replaces the text of the one before.
    std::string failure;
    bool failed = false;
    auto fail = [&](const char* key, const char* text) {
        failure = text ? FormatText(GetString(key), {text}) : GetString(key);
        failed = true;
    };
    if (system.HasSynchronousSoundDriver()) fail("SID_SHELL_BADSOUNDDRIVER", nullptr);
    int width = 0, height = 0, depth = 0;
    // A display that does not answer gives nothing to judge; the window reports it later.
    if (system.GetDesktopMode(width, height, depth)) {
        DesktopColorDepth = depth;
        if (width < 640 || height < 480) fail("SID_SHELL_BADSCREENRESOLUTION_FORMAT", appName);
        if (DesktopColorDepth < 16) fail("SID_SHELL_BADBITDEPTH_FORMAT", appName);
    }
    if (uint64_t memory = system.GetPhysicalMemory()) MeasureMemory(memory);
    if (!failed) return true;
    std::string message = failure + GetString("SID_SHELL_SERIOUSWARNING");
    std::string caption = FormatText(GetString("SID_SHELL_ERROR_FORMAT"), {appName});
    return platform.GetMessageBoxes().Show(message, caption, plat::MB_YESNO | plat::MB_ICONQUESTION) ==
           plat::IDYES;
}

void ShutdownProgram(plat::Platform& platform) {
    bool report = false;
    if (Shell* shell = GetShell()) {
        shell->Shutdown();
        report = shell->ShouldReportMemory();
        delete shell;
    } else {
        delete pShell;
    }
    if (pApp) {
        if (g_bAppInitialised) pApp->Shutdown();
        delete pApp;
        pApp = nullptr;
    }
    g_bAppInitialised = false;
    if (report) WriteMemoryReport(platform.GetClock());
}

int AppMain(int argc, char** argv, plat::Platform& platform, ShellFactory createShell) {
    ResetAppGlobals();
    if (!createShell) return 0;
    // The engine's services reach the platform through the application from here on.
    pApp = new VApplication(platform);
    if (!InitFolders(platform)) {
        ShutdownProgram(platform);
        return 0;
    }
    Shell* shell = CreateApplicationAndShell(createShell);
    InitSearchPathsAndStrings(shell);
    InitArchiveLists(shell);
    // A damaged install ends here, before anything in the data folder is touched, as a failed run.
    if (std::string damaged = FindDamagedArchive(shell); !damaged.empty()) {
        ReportDamagedArchive(platform, damaged);
        ShutdownProgram(platform);
        return 1;
    }
    RemoveStaleSaveTemporaries();

    plat::InstanceLock* lock = nullptr;
    if (shell->WantsSingleInstance()) {
        plat::InstanceLock& instanceLock = platform.GetInstanceLock();
        if (!instanceLock.Acquire(GetInstanceLockFileName(shell->GetArchiveName()))) {
            ShutdownProgram(platform);
            return 0;
        }
        lock = &instanceLock;
    }
    // Only the copy that runs touches the face folder.
    LoadFaceMakerResources();
    if (CheckSystem(platform)) {
        // The main plane's window is the system window; it opens the display.
        SetPlaneWindowFactory([]() -> VWindow* { return new Window; });
        shell->Init();
        shell->Play();
    }
    // The lock is held until everything is written, so a new copy never meets a half-closed one.
    ShutdownProgram(platform);
    SetPlaneWindowFactory(nullptr);
    if (lock) lock->Release();
    return 0;
}
