/*
 * Turns a resource's bytes into drawable cels, converting loose TGA images first when the bytes
 * are not sprite data. Every constructor ends in ParseData, which may call ConvertSource; that
 * reads the images twice, once for the shared palette and once to add the cels, then replaces the
 * resource's data, which is parsed like any other. The image search takes a plain Resource, so the
 * resource manager's hook can use it too.
 */
#include "kivlib/platform/tsprite.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/tex.h"

namespace {

constexpr int kMaxSourceLoops = 100;
constexpr int kMaxSourceCels = 100;

// False has two meanings, told apart by found: no such image, which is how a loop normally ends,
// or an image that was opened but could not be read, which stops the conversion.
bool ReadSource(TSprite& sprite, int loop, int cel, int& width, int& height, std::vector<uint8_t>& pixels,
                bool& found) {
    std::string path;
    FILE* file = sprite.FindSourceImage(path, loop, cel);
    found = file != nullptr;
    if (!file) return false;
    bool ok = ReadTgaFile(file, width, height, pixels);
    CloseStream(file);
    if (!ok) DebugLog("Unsupported TGA image for sprite: %s\n", path.c_str());
    return ok;
}

}  // namespace

TSprite::TSprite(ResourceTypeCode type, int number, ResourceManager* manager)
    : Resource(type, number, manager, kModeMemory) {
    ParseData();
}

TSprite::TSprite(ResourceTypeCode type, const char* name, ResourceManager* manager)
    : Resource(type, name, manager, kModeMemory) {
    ParseData();
}

TSprite::TSprite(ResourceTypeCode type, int number, const void* data, int size, ResourceManager* manager)
    : Resource(type, number, data, size, manager) {
    ParseData();
}

TSprite::~TSprite() = default;

void TSprite::ParseData() {
    m_image.Clear();
    const uint8_t* data = GetData();
    // The size test comes first so that memcmp never reads past the end of a shorter block.
    if (!data || GetSize() < 4 || std::memcmp(data, "tex ", 4) != 0) ConvertSource();
    // Fetched again because a conversion replaces the block the first pointer referred to.
    data = GetData();
    if (data && GetSize() > 0) m_image.Parse(data, static_cast<size_t>(GetSize()));
}

FILE* TSprite::FindSourceImage(std::string& path, int loop, int cel) {
    return FindSpriteSourceImage(*this, path, loop, cel);
}

// Tries the resource's name first, then its number in the debug folder. For loop 1, cel 3, the
// name art\120-l2c5.tga with number 0 is cut to art\120.tga and gives art\120-l1c3.tga, then
// debug\120-l1c3.tga. The caller must close the stream returned.
FILE* FindSpriteSourceImage(const Resource& resource, std::string& path, int loop, int cel) {
    int number = resource.GetNumber();
    char buffer[64];
    if (resource.GetName()[0]) {
        std::string name = resource.GetName();
        NormalizePath(name);
        // Drop any loop-and-cel suffix of the name itself.
        for (;;) {
            // Each pass removes at least the two characters found, so the loop ends. A match
            // before the last backslash belongs to a folder and stops it.
            size_t dash = name.find("-l");
            size_t slash = name.rfind('\\');
            if (dash == std::string::npos || (slash != std::string::npos && dash < slash)) break;
            size_t dot = name.rfind('.');
            if (dot != std::string::npos && dot > dash) {
                name.erase(dash, dot - dash);
            } else {
                name.erase(dash);
            }
        }
        size_t fileStart = name.rfind('\\');
        fileStart = fileStart == std::string::npos ? 0 : fileStart + 1;
        size_t dot = name.rfind('.');
        std::string stem = name, ext;
        if (dot != std::string::npos && dot >= fileStart) {
            stem = name.substr(0, dot);
            ext = name.substr(dot);
        }
        // atoi reads leading digits: 120.tga gives 120, while hero.tga gives 0, which skips the
        // debug folder.
        if (number == 0) number = std::atoi(name.c_str() + fileStart);
        std::snprintf(buffer, sizeof buffer, "-l%dc%d", loop, cel);
        path = stem + buffer + ext;
        if (FILE* file = OpenStream(path.c_str(), "rb")) return file;
        // Only the first cel may go without a suffix. If others could, the same file would answer
        // for each of them and no loop would end before the limit.
        if (loop == 0 && cel == 0) {
            path = name;
            if (FILE* file = OpenStream(path.c_str(), "rb")) return file;
        }
    }
    if (number != 0) {
        std::snprintf(buffer, sizeof buffer, "debug\\%d-l%dc%d.tga", number, loop, cel);
        path = buffer;
        NormalizePath(path);
        if (FILE* file = OpenStream(path.c_str(), "rb")) return file;
        if (loop == 0 && cel == 0) {
            std::snprintf(buffer, sizeof buffer, "debug\\%d.tga", number);
            path = buffer;
            if (FILE* file = OpenStream(path.c_str(), "rb")) return file;
        }
    }
    return nullptr;
}

// The data is replaced only after both passes have succeeded, so every early return leaves the
// resource as it was.
bool TSprite::ConvertSource() {
    TEX tex;
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    bool any = false;
    // First pass, colours only: the format has one palette for all loops, so every image is seen
    // before a cel is added. A missing cel ends just its own loop here; later loop numbers are
    // still tried.
    for (int l = 0; l < kMaxSourceLoops; ++l) {
        for (int c = 0; c < kMaxSourceCels; ++c) {
            bool found;
            if (!ReadSource(*this, l, c, width, height, pixels, found)) {
                if (found) return false;
                break;
            }
            any = true;
            tex.AddColors(pixels.data(), width, height);
        }
    }
    if (!any) return false;
    tex.BuildPalette();

    // Per-cel settings: the first candidate file with a non-zero "exists" in section "exists".
    int number = GetNumber();
    std::string name = GetName();
    NormalizePath(name);
    size_t fileStart = name.rfind('\\');
    fileStart = fileStart == std::string::npos ? 0 : fileStart + 1;
    if (number == 0 && !name.empty()) number = std::atoi(name.c_str() + fileStart);
    // With number 120, art\120.tga gives, in order, art\120.ini, art\TEX.ini, debug\120.ini and
    // debug\TEX.ini.
    std::vector<std::string> candidates;
    if (!name.empty()) {
        size_t dot = name.rfind('.');
        candidates.push_back((dot != std::string::npos && dot >= fileStart ? name.substr(0, dot) : name) +
                             ".ini");
        candidates.push_back(name.substr(0, fileStart) + "TEX.ini");
    }
    if (number != 0) {
        candidates.push_back("debug\\" + std::to_string(number) + ".ini");
        candidates.push_back("debug\\TEX.ini");
    }
    std::unique_ptr<IniFile> settings;
    for (const std::string& candidate : candidates) {
        auto ini = std::make_unique<IniFile>(candidate.c_str(), "exists");
        if (ini->GetInt("exists", 0) != 0) {
            settings = std::move(ini);
            break;
        }
    }
    // The section is the sprite's number, so one TEX.ini can serve many sprites.
    if (settings) settings->SetSection(std::to_string(number).c_str());

    char key[32];
    bool loopsEnded = false;
    for (int l = 0; l < kMaxSourceLoops && !loopsEnded; ++l) {
        bool found;
        for (int c = 0; c < kMaxSourceCels; ++c) {
            if (!ReadSource(*this, l, c, width, height, pixels, found)) {
                if (found) return false;
                // Loops are numbered without gaps: a missing cel 0 ends the conversion.
                loopsEnded = c == 0;
                break;
            }
            // Called only once the loop's first image has been read, so the missing loop that ends
            // this pass does not leave an empty one behind.
            if (c == 0 && l > 0) tex.NewLoop();
            std::snprintf(key, sizeof key, "l%dc%d-mode", l, c);
            int mode = settings ? settings->GetInt(key, 4) : 4;
            tex.AddCel(pixels.data(), width, height, mode, false);
            std::snprintf(key, sizeof key, "l%dc%d-x", l, c);
            int x = settings ? settings->GetInt(key, 0) : 0;
            std::snprintf(key, sizeof key, "l%dc%d-y", l, c);
            int y = settings ? settings->GetInt(key, 0) : 0;
            tex.SetOrigin(x, y);
        }
    }
    int size = tex.GetSize();
    auto* data = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size)));
    if (!data) return false;
    tex.Write(data);
    ReplaceData(data, size);
    return true;
}

void InstallSpriteResources() {
    // A name wins over a number when both are given.
    SetSpriteFactory([](int number, const char* name, ResourceManager* manager) -> Resource* {
        if (name) return new TSprite(kResTEX, name, manager);
        return new TSprite(kResTEX, number, manager);
    });
    SetSourceImageFinder([](Resource& resource, int loop, int cel) -> FILE* {
        std::string path;
        return FindSpriteSourceImage(resource, path, loop, cel);
    });
}
