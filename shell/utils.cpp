/*
 * Offers stand-alone helpers for the rest of the program: random draws, message boxes, string
 * look-ups, text formatting, rectangle and polygon tests, and the loading of the dialog text. The
 * random helpers all end in GetRandomUnchecked and differ in the range they ask for and the
 * arguments they reject. The message box calls meet in ShowMessageBoxEx, and the string look-ups
 * need pShell to be set. The one piece of changing state kept here is the dialog text buffer,
 * which a load replaces and a free clears.
 */
#include "shell/utils.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kivlib/kivshell.h"
#include "kivlib/ossvc.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"

namespace {

// Owned by this module and null-terminated; null before the first successful load and after
// FreeDialogResources.
char* g_pDialogResources = nullptr;

}  // namespace

// Zero and negative limits must leave first: cast to unsigned, -1 would become a limit of over
// four billion. Callers here count on a result from 0 to limit - 1.
int GetRandomUnchecked(int limit) {
    if (limit <= 0) return 0;
    if (pApp && pApp->GetRandom())
        return static_cast<int>(pApp->GetRandom()->GetRandom(static_cast<uint32_t>(limit)));
    return static_cast<int>(kivrandom::uniform(static_cast<uint32_t>(limit)));
}

int RandomInt(int limit) {
    // A limit of 0 passes without an assertion and yields 0, as the helper below returns 0 for it.
    if (limit < 0) Assert("limit >= 0", "shell/utils", 30);
    return GetRandomUnchecked(limit);
}

int RandomRange(int a, int b) {
    int low = a < b ? a : b;
    // Counted in 64 bits because the distance between two ints can exceed an int. For 3 and 7 the
    // span is 5, so a draw of 0 to 4 gives 3 to 7, both ends included.
    int64_t span = std::llabs(static_cast<int64_t>(a) - b) + 1;
    if (span > 0x7fffffff) span = 0x7fffffff;
    return low + GetRandomUnchecked(static_cast<int>(span));
}

int RandomExcept(int a, int b, int c) {
    int low = a < b ? a : b;
    int high = a < b ? b : a;
    // An excluded value outside the range counts as a caller's mistake and gives 0, even where 0
    // is not in the range.
    if (c < low || c > high) {
        Assert("false", "shell/utils", 52);
        return 0;
    }
    int value = RandomRange(a, b);
    // When a equals b, c is the one value there is, and the loop below would never end.
    if (a >= b) return value;
    while (value == c) value = RandomRange(a, b);
    return value;
}

// Walks from the last item down and swaps each with one at 0 to i, itself included. Items are
// exchanged as raw bytes, so they must be types that memcpy may copy.
bool ShuffleArray(void* items, int count, int itemSize) {
    if (!items || count <= 0 || itemSize <= 0) return false;
    unsigned char* bytes = static_cast<unsigned char*>(items);
    std::vector<unsigned char> temp(static_cast<size_t>(itemSize));
    for (int i = count - 1; i >= 1; --i) {
        int j = RandomRange(0, i);
        // Widened before multiplying, so the offset into a large array is not computed in int.
        unsigned char* pi = bytes + static_cast<size_t>(i) * itemSize;
        unsigned char* pj = bytes + static_cast<size_t>(j) * itemSize;
        std::memcpy(temp.data(), pi, itemSize);
        std::memcpy(pi, pj, itemSize);
        std::memcpy(pj, temp.data(), itemSize);
    }
    return true;
}

// The first -1 ends the list, so -1 cannot be a choice: for 4, 7, 9 the count is 3 and index 0, 1
// or 2 is drawn.
int RandomChoice(int v0, int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8, int v9) {
    const int values[10] = {v0, v1, v2, v3, v4, v5, v6, v7, v8, v9};
    int i = 0;
    while (i < 10 && values[i] != -1) ++i;
    if (i == 0) {
        Assert("i", "shell/utils", 80);
        return -1;
    }
    return values[RandomInt(i)];
}

int ShowMessageBox(const char* text, const char* caption, unsigned style) {
    return ShowMessageBoxEx(text, caption, style, -1);
}

int ShowMessageBoxWithPicture(const char* text, const char* caption, unsigned style, int picture) {
    return ShowMessageBoxEx(text, caption, style, picture);
}

// The shell may show the box in the room and fill in the result; if it declines, the platform's
// own box is used. With neither, the answer is IDCANCEL, so a question nobody saw is not taken as
// agreed.
int ShowMessageBoxEx(const char* text, const char* caption, unsigned style, int picture) {
    if (!text) text = "";
    if (!caption) caption = "";
    int result = 0;
    // The room that asked must still be there when the box returns.
    NestedLoopScope nested;
    if (pShell && pShell->ShowRoomMessageBox(text, caption, style, picture, &result)) return result;
    plat::Platform* platform = GetPlatform();
    if (!platform) return plat::IDCANCEL;
    return platform->GetMessageBoxes().Show(text, caption, style);
}

const char* GetString(const char* key) {
    if (!pShell) {
        Assert("shell", "shell/utils", 150);
        return "";
    }
    return pShell->GetString(key);
}

const char* GetIndexedString(const char* keyBase, int n) {
    std::string key = std::string(keyBase ? keyBase : "") + std::to_string(n);
    return GetString(key.c_str());
}

const char* GetPlatformString(const char* keyBase) {
    std::string key = std::string(keyBase ? keyBase : "") + "_WIN";
    return GetString(key.c_str());
}

int GetStringCopyFor(const char* key, char* buffer, int maxChars) {
    if (!pShell) {
        Assert("shell", "shell/utils", 170);
        // The caller gets a readable empty string even when there is no shell.
        if (buffer && maxChars > 0) buffer[0] = '\0';
        return 0;
    }
    return pShell->GetStringCopy(key, buffer, maxChars);
}

// The buffer needs at least 6 characters, for "SOUTH" or "Error" and the terminator.
char* GetDirectionName(char* buffer, int seat) {
    static const char* const names[4] = {"SOUTH", "WEST", "NORTH", "EAST"};
    std::strcpy(buffer, seat >= 0 && seat < 4 ? names[seat] : "Error");
    return buffer;
}

// The precision .3 pads the lower groups with zeros, so 1005 becomes "$1,005" and 1234567 becomes
// "$1,234,567". Negative amounts fall in the first branch and get no commas. The longest result,
// "$2,147,483,647", takes 15 bytes with its terminator.
char* FormatMoney(int amount, char* buffer) {
    // Callers pass a buffer of at least 16 characters.
    if (amount < 1000)
        std::snprintf(buffer, 16, "$%d", amount);
    else if (amount < 1000000)
        std::snprintf(buffer, 16, "$%d,%.3d", amount / 1000, amount % 1000);
    else if (amount < 1000000000)
        std::snprintf(buffer, 16, "$%d,%.3d,%.3d", amount / 1000000, amount / 1000 % 1000, amount % 1000);
    else
        std::snprintf(buffer, 16, "$%d,%.3d,%.3d,%.3d", amount / 1000000000, amount / 1000000 % 1000,
                      amount / 1000 % 1000, amount % 1000);
    return buffer;
}

const char* GetStringEnd(const char* text) {
    return text + std::strlen(text);
}

double RoundHalfAwayFromZero(double value) {
    return std::round(value);
}

bool RectsIntersect(const Rect& a, const Rect& b) {
    return GetIntersectionArea(a, b) > 0;
}

// Rectangles that merely touch share no area. For 0..10 and 5..20 on both axes the overlap is
// 5..10 each way, which gives 25. The 64-bit product lets an overlap of 100000 by 50000 be capped
// instead of overflowing.
int GetIntersectionArea(const Rect& a, const Rect& b) {
    int64_t left = a.left > b.left ? a.left : b.left;
    int64_t right = a.right < b.right ? a.right : b.right;
    int64_t top = a.top > b.top ? a.top : b.top;
    int64_t bottom = a.bottom < b.bottom ? a.bottom : b.bottom;
    if (left >= right || top >= bottom) return 0;
    int64_t area = (right - left) * (bottom - top);
    return area > 0x7fffffff ? 0x7fffffff : static_cast<int>(area);
}

// Counts the edges crossed by a ray going right from the point; an odd count means inside. The
// vertices are x, y pairs, and j starts at the last one so that the closing edge is tested too.
bool PointInPolygon(int x, int y, const int* vertices, int count) {
    if (!vertices || count < 3) return false;
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        double xi = vertices[2 * i], yi = vertices[2 * i + 1];
        double xj = vertices[2 * j], yj = vertices[2 * j + 1];
        // The first test passes only edges that cross the height y, so yj - yi is not zero in the
        // division. In a square from 0 to 10, the point 5,5 crosses the edge at x 10 but not the
        // one at 0: one flip, inside.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

// Replaces one byte by one byte, so a text keeps its length. Codes in none of the ranges or cases,
// such as 198, come back unchanged.
unsigned char FoldAccentedLetter(unsigned char c) {
    if (c >= 192 && c <= 197) return 'A';
    if (c >= 224 && c <= 229) return 'a';
    if (c >= 200 && c <= 203) return 'E';
    if (c >= 232 && c <= 235) return 'e';
    if (c >= 204 && c <= 207) return 'I';
    if (c >= 236 && c <= 239) return 'i';
    if (c >= 210 && c <= 214) return 'O';
    if (c >= 242 && c <= 246) return 'o';
    if (c >= 217 && c <= 220) return 'U';
    if (c >= 249 && c <= 252) return 'u';
    switch (c) {
        case 138:
            return 'S';
        case 154:
            return 's';
        case 142:
            return 'Z';
        case 158:
            return 'z';
        case 159:
        case 221:
            return 'Y';
        case 253:
        case 255:
            return 'y';
        case 199:
            return 'C';
        case 231:
            return 'c';
        case 209:
            return 'N';
        case 241:
            return 'n';
        default:
            return c;
    }
}

bool IsModalPlaneUp() {
    return pShell && pShell->GetModalPlane() != nullptr;
}

void LoadDialogResources() {
    FILE* file = OpenStream("dialogs.txt", "rb");
    if (!file) {
        ShowMessageBox("Dialog Resource file (dialogs.txt) not found.  Unable to run.", "Error", plat::MB_OK);
        return;
    }
    int length = GetFileLength(file);
    if (length < 0) length = 0;
    // The old text is freed once the new file is open, so a missing file leaves an earlier text in
    // place.
    FreeDialogResources();
    g_pDialogResources = new char[static_cast<size_t>(length) + 1];
    size_t got = std::fread(g_pDialogResources, 1, static_cast<size_t>(length), file);
    // Placed after the bytes actually read, so a short read still ends in a terminator.
    g_pDialogResources[got] = '\0';
    CloseStream(file);
}

void FreeDialogResources() {
    delete[] g_pDialogResources;
    g_pDialogResources = nullptr;
}
