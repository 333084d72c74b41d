/*
 * Gives the engine its system services on top of the platform object: keys, clock, paths, files,
 * child programs, links and the cursor. Engine paths may use backslashes and differ in letter case
 * from the disk; NormalizePath tidies them and ToHostPath turns them into names the host can open.
 * Opening for reading tries the path as given and then the program folder, while writing uses only
 * the path as given. The program folder override, the cached user data folder and the table of
 * tracked streams are shared state. Without a platform, calls do nothing or give a neutral answer.
 */
#include "kivlib/ossvc.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "kivlib/kivinput.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/initext.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/window.h"
#include "shell/utils.h"

namespace fs = std::filesystem;

namespace {

std::string g_programFolder;
std::string g_userDataFolder;
bool g_userDataFolderKnown = false;

constexpr int kTrackedSlots = 32;
FILE* g_tracked[kTrackedSlots] = {};

// A number that pairs an opening line with its closing line in the log; it is not turned back into
// a pointer.
int HandleValue(FILE* file) {
    return static_cast<int>(reinterpret_cast<intptr_t>(file));
}

bool KeyHeld(int virtualKey) {
    plat::Platform* platform = GetPlatform();
    return platform && platform->GetKeyboard().IsKeyDown(virtualKey);
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool IsWriteMode(const char* mode) {
    return mode[0] != 'r' || std::strchr(mode, 'w') != nullptr;
}

bool IsAbsoluteHost(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

using initext::EqualNoCase;

bool IsTrackedName(const char* name) {
    return std::strstr(name, "rchk") || std::strstr(name, "rled") || std::strstr(name, "rspc");
}

// Takes the first free slot, so slot numbers are reused after CloseStream; with all 32 taken the
// stream stays open but unrecorded.
void Track(const char* name, FILE* file) {
    for (int slot = 0; slot < kTrackedSlots; ++slot) {
        if (!g_tracked[slot]) {
            g_tracked[slot] = file;
            DebugLog("Opening(slot%d): %s [%d]\n", slot, name, HandleValue(file));
            return;
        }
    }
}

// Folders do not open as files, as on the system the engine was written for.
FILE* OpenHost(const std::string& enginePath, const char* mode) {
    std::string host = ToHostPath(enginePath);
    std::error_code ec;
    if (fs::is_directory(host, ec)) return nullptr;
    return std::fopen(host.c_str(), mode);
}

}  // namespace

int IsControlKeyDown() {
    return KeyHeld(plat::VK_CONTROL) ? 0x8001 : 0;
}
int IsShiftKeyDown() {
    return KeyHeld(plat::VK_SHIFT) ? 0x8001 : 0;
}
int IsEscapeKeyDown() {
    return KeyHeld(plat::VK_ESCAPE) ? 0x8001 : 0;
}
int IsAltKeyDown() {
    return KeyHeld(plat::VK_MENU) ? 0x8001 : 0;
}
bool IsKeyDown(int virtualKey) {
    return KeyHeld(virtualKey);
}

void SleepMilliseconds(int ms) {
    if (plat::Platform* platform = GetPlatform()) platform->GetClock().Sleep(ms);
}

unsigned GetDoubleClickTimeMs() {
    return 500;
}

// Returns true on every path, so the caller carries on after the log line. The box also needs a
// nonzero ShowAsserts setting.
bool Assert(const char* expression, const char* sourceFile, int line) {
    if (!expression) expression = "";
    if (!sourceFile) sourceFile = "";
    DebugLog("Assert: %s\t%s\t%i\n", expression, sourceFile, line);
    if (pApp && pApp->GetSettings() && pApp->GetSettings()->GetInt("ShowAsserts", 0) != 0) {
        if (plat::Platform* platform = GetPlatform()) {
            std::string text =
                std::string(expression) + "\n" + sourceFile + "\nLine: " + std::to_string(line);
            platform->GetMessageBoxes().Show(text, "Assert", plat::MB_OK);
        }
    }
    return true;
}

// Edits in place and returns the same string. A leading pair of backslashes is kept, while a pair
// further on shrinks to one. Spaces at the end are cut, so a path of spaces alone comes back
// empty, and callers must check before taking its last character.
std::string& NormalizePath(std::string& path) {
    if (path.empty()) return path;
    size_t i = 0;
    if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') i = 2;
    std::string out = path.substr(0, i);
    while (i < path.size()) {
        char c = path[i];
        out += c;
        if (c == '\\' && i + 1 < path.size() && path[i + 1] == '\\')
            i += 2;  // the second of a pair goes; scanning resumes after it
        else
            ++i;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    path = out;
    return path;
}

// Returns a path whether or not the file exists. With a folder Data holding Cards.ini on a
// case-sensitive host, "data\cards.ini" becomes "data/cards.ini", which is missing, and the walk
// rebuilds it as "Data/Cards.ini".
std::string ToHostPath(const std::string& path) {
    std::string host = path;
    for (char& c : host)
        if (c == '\\') c = '/';
    if (host.empty()) return host;
    std::error_code ec;
    if (fs::exists(fs::path(host), ec)) return host;

    // Walk the parts, matching each one without regard to case where the exact name is missing.
    std::vector<std::string> parts;
    size_t start = 0;
    // The bound is inclusive so that a trailing slash yields an empty last part: "a/" splits into
    // "a" and "", and the rebuild restores the slash. An absolute path begins with an empty part,
    // skipped later because built already holds its slash.
    while (start <= host.size()) {
        size_t end = host.find('/', start);
        if (end == std::string::npos) end = host.size();
        parts.push_back(host.substr(start, end - start));
        start = end + 1;
    }
    bool absolute = IsAbsoluteHost(host);
    std::string built = absolute ? "/" : "";
    bool matching = true;
    for (size_t n = absolute ? 1 : 0; n < parts.size(); ++n) {
        const std::string& part = parts[n];
        std::string name = part;
        if (matching && !part.empty() && part != "." && part != "..") {
            fs::path folder = built.empty() ? fs::path(".") : fs::path(built);
            if (!fs::exists(folder / part, ec)) {
                bool found = false;
                for (fs::directory_iterator it(folder, ec), last; !ec && it != last; it.increment(ec)) {
                    std::string candidate = it->path().filename().string();
                    if (EqualNoCase(candidate, part)) {
                        name = candidate;
                        found = true;
                        break;
                    }
                }
                // Nothing can be looked up below a part that was not found, so the remaining parts
                // stay as spelled. A new file still lands in the existing folder, even if that
                // folder's case was written differently.
                if (!found) matching = false;
            }
        }
        built += name;
        if (n + 1 < parts.size()) built += '/';
    }
    return built;
}

// With name and mode given, triedPath receives the last path tried even when the open fails, which
// ResolvePath relies on. It is the engine's form of the path, before ToHostPath.
FILE* OpenStreamResolved(const char* name, const char* mode, std::string* triedPath) {
    if (!name || !mode) return nullptr;
    std::string path = name;
    NormalizePath(path);
    std::string tried = path;
    FILE* file = nullptr;
    if (IsWriteMode(mode) || IsAbsoluteHost(path)) {
        file = OpenHost(path, mode);
    } else {
        file = OpenHost(path, mode);
        if (file) {
            if (triedPath) *triedPath = tried;
            return file;
        }
        tried = GetProgramFolder() + path;
        file = OpenHost(tried, mode);
    }
    if (file && IsTrackedName(name)) Track(name, file);
    if (triedPath) *triedPath = tried;
    return file;
}

FILE* OpenStream(const char* name, const char* mode) {
    return OpenStreamResolved(name, mode, nullptr);
}

int CloseStream(FILE* file) {
    if (!file) return EOF;
    for (int slot = 0; slot < kTrackedSlots; ++slot) {
        if (g_tracked[slot] == file) {
            // The slot is freed before fclose, as the same pointer value may be handed out again
            // for a later stream.
            g_tracked[slot] = nullptr;
            DebugLog("Closing(slot%d): [%d]\n", slot, HandleValue(file));
            break;
        }
    }
    return std::fclose(file);
}

// Finds the location by opening the file for reading. If neither attempt opens, a relative path
// still comes back with the program folder in front.
void ResolvePath(std::string& path) {
    std::string tried;
    FILE* file = OpenStreamResolved(path.c_str(), "rb", &tried);
    if (file) CloseStream(file);
    path = tried;
}

// Puts the position back after seeking to the end, so it can be called in the middle of reading.
int GetFileLength(FILE* file) {
    if (!file) return -1;
    long here = std::ftell(file);
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    long length = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return static_cast<int>(length);
}

int GetFileSizeByPath(const char* path) {
    FILE* file = OpenStream(path, "rb");
    if (!file) return -1;
    int length = GetFileLength(file);
    CloseStream(file);
    return length;
}

// The source may be found in the program folder, but a relative destination is taken from the
// current directory. With failIfExists, an existing destination makes the copy fail and the result
// false.
bool CopyFileTo(const char* source, const char* destination, bool failIfExists) {
    if (!source || !destination) return false;
    std::string from = source;
    ResolvePath(from);
    std::string to = destination;
    NormalizePath(to);
    std::error_code ec;
    auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    return fs::copy_file(ToHostPath(from), ToHostPath(to), options, ec) && !ec;
}

bool FileExists(const char* path) {
    if (!path) return false;
    std::string resolved = path;
    ResolvePath(resolved);
    std::error_code ec;
    return fs::exists(ToHostPath(resolved), ec);
}

std::string& AddTrailingBackslash(std::string& path) {
    if (path.empty()) return path;
    NormalizePath(path);
    // NormalizePath may have stripped a path of spaces down to nothing, and back() on an empty
    // string is undefined, hence the second test.
    if (path.empty())
        path = "\\";
    else if (!IsSeparator(path.back()))
        path += '\\';
    return path;
}

std::string& MakeProgramPath(std::string& path) {
    NormalizePath(path);
    path = GetProgramFolder() + path;
    return path;
}

std::string GetProgramFolder() {
    if (!g_programFolder.empty()) return g_programFolder;
    plat::Platform* platform = GetPlatform();
    return platform ? platform->GetFolders().ProgramFolder() : std::string();
}

// The slash matters because callers join GetProgramFolder's result to names by plain
// concatenation. An empty folder drops the override, and the platform's folder is used again.
void SetProgramFolder(const std::string& folder) {
    g_programFolder = folder;
    if (!g_programFolder.empty() && !IsSeparator(g_programFolder.back())) g_programFolder += '/';
}

const char* GetUserDataFolderName() {
    return "Dravo Card Games Vol. 2";
}

// The first answer is kept, so the platform must be in place before the first call for its folder
// to be used. The result has no trailing separator.
std::string GetUserDataFolder() {
    if (g_userDataFolderKnown) return g_userDataFolder;
    plat::Platform* platform = GetPlatform();
    std::string base = platform ? platform->GetFolders().AppDataFolder() : std::string("./");
    if (!base.empty() && !IsSeparator(base.back())) base += '/';
    g_userDataFolder = base + GetUserDataFolderName();
    g_userDataFolderKnown = true;
    DebugLog("User data path: %s\n", g_userDataFolder.c_str());
    return g_userDataFolder;
}

void ResetUserDataFolderForTests() {
    g_userDataFolder.clear();
    g_userDataFolderKnown = false;
}

// Quotes group and are dropped wherever they stand: a "b c" d"e f" gives three arguments, a, b c
// and de f. An empty pair of quotes still counts as an argument, because the quote itself sets
// inArg; an unclosed quote runs to the end.
std::vector<std::string> SplitCommandLine(const char* commandLine) {
    std::vector<std::string> args;
    if (!commandLine) return args;
    std::string current;
    bool inArg = false;
    bool quoted = false;
    for (const char* p = commandLine; *p; ++p) {
        char c = *p;
        if (c == '"') {
            quoted = !quoted;
            inArg = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) {
            if (inArg) args.push_back(current);
            current.clear();
            inArg = false;
        } else {
            current += c;
            inArg = true;
        }
    }
    if (inArg) args.push_back(current);
    return args;
}

bool RunProgram(const char* programPath, const char* commandLine) {
    if (!programPath || !*programPath) return false;
    std::string name = programPath;
    NormalizePath(name);
    // Only programs below the program folder: no absolute paths, drive letters or "..".
    if (name.empty() || IsSeparator(name[0]) || name.find(':') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("\\/", start);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(start, end - start);
        if (part == "..") return false;
        start = end + 1;
    }
    if (IsSeparator(name.back())) return false;
    plat::Platform* platform = GetPlatform();
    if (!platform) return false;
    std::string host = ToHostPath(GetProgramFolder() + name);
    // The program starts in its own folder: for host "/opt/g/bin/tool" that is "/opt/g/bin". A
    // lone "/" keeps its slash, since dropping it would leave no folder.
    std::string folder = host.substr(0, host.find_last_of('/') + 1);
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return platform->GetProcess().Spawn(host, SplitCommandLine(commandLine), folder);
}

bool ShellOpenFile(const char* address) {
    if (!address) return false;
    std::string url = address;
    auto startsWith = [&](const char* prefix) {
        size_t n = std::strlen(prefix);
        return url.size() > n && EqualNoCase(url.substr(0, n), prefix);
    };
    if (!startsWith("http:") && !startsWith("https:")) return false;
    // The cast keeps bytes from 128 up from turning negative where char is signed; they would
    // otherwise be refused along with the control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 32) return false;
    plat::Platform* platform = GetPlatform();
    return platform && platform->GetProcess().OpenUrl(url);
}

namespace {

plat::Display* CursorDisplay() {
    plat::Platform* platform = GetPlatform();
    return platform ? &platform->GetDisplay() : nullptr;
}

VWindow* MainWindow() {
    return pApp ? pApp->m_poWindow : nullptr;
}

}  // namespace

bool IsAppWindowForeground() {
    plat::Display* display = CursorDisplay();
    return MainWindow() && display && display->IsOpen() && display->HasFocus();
}

CursorPoint GetCursorScreenPos() {
    CursorPoint point;
    if (plat::Display* display = CursorDisplay())
        if (!display->GetCursorScreenPos(point.x, point.y)) point = CursorPoint{};
    return point;
}

void SetCursorScreenPos(int x, int y) {
    if (plat::Display* display = CursorDisplay()) display->SetCursorScreenPos(x, y);
}

void ScreenToClientPoint(CursorPoint& point) {
    plat::Display* display = CursorDisplay();
    if (MainWindow() && display) display->ScreenToClient(point.x, point.y);
}

void ClientToScreenPoint(CursorPoint& point) {
    plat::Display* display = CursorDisplay();
    if (MainWindow() && display) display->ClientToScreen(point.x, point.y);
}

void ShowCursorNow() {
    if (plat::Display* display = CursorDisplay()) display->ShowCursor(true);
}

void HideCursorNow() {
    if (plat::Display* display = CursorDisplay()) display->ShowCursor(false);
}

// Posts a mouse move for where the cursor already is. If the client point is (110, 70) and
// m_rcClient starts at (10, 20), the event carries (100, 50).
void RepostCursorPosition() {
    VWindow* window = MainWindow();
    plat::Display* display = CursorDisplay();
    if (!window || !display) return;
    CursorPoint point = GetCursorScreenPos();
    // Without a window to map into, a screen point would pass for a client one.
    if (!display->ScreenToClient(point.x, point.y)) return;
    // Relative to the area where the window shows the frame buffer.
    PostMouseMoveEvent(point.x - window->m_rcClient.left, point.y - window->m_rcClient.top);
}

// The data goes to a ".tmp" file beside the target, which takes the target's name only once
// written, flushed and closed, so a failed write leaves the old file as it was. A null data
// pointer is accepted with size 0 and gives an empty file.
bool WriteFileAtomically(const char* name, const void* data, size_t size) {
    if (!name || (!data && size > 0)) return false;
    std::string path = name;
    NormalizePath(path);
    if (path.empty()) return false;
    std::string host = ToHostPath(path);
    std::string temp = host + ".tmp";
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return false;
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    // The library call stands first so that it runs even after a failed write; with ok in front,
    // fclose would be skipped and the stream left open.
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), host.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}
