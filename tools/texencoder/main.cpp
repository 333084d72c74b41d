// Build-time tool: turns TGA files and pictures drawn by code into one sprite (".tex" data).
//
//   texencoder OUTPUT [-l] [-m KIND] [-t] [-x X -y Y] INPUT ...
//
// Inputs are TGA files (uncompressed, 24 or 32 bits) or "draw:NAME" for a picture drawn by
// code. Each input becomes one cel of the current loop; -l starts a new loop. -m sets the record
// kind of the following cels (4 indexed with alpha, 128 direct colours, 14, 15, 16, 32, 64 blend
// records), -t trims their transparent borders, -x and -y set the origin of the last cel.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kivlib/platform/spriteimage.h"
#include "kivlib/platform/tex.h"
#include "pictures.h"

namespace {

struct Step {
    enum Kind { Loop, Cel } kind;
    int mode = 4;
    bool trim = false;
    bool origin = false;
    int x = 0, y = 0;
    Picture picture;
};

bool LoadInput(const std::string& input, Picture& out) {
    if (input.rfind("draw:", 0) == 0) {
        if (DrawPicture(input.substr(5), out)) return true;
        std::fprintf(stderr, "texencoder: no picture named %s\n", input.c_str() + 5);
        return false;
    }
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "texencoder: cannot read %s\n", input.c_str());
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!DecodeTga(bytes.data(), bytes.size(), out.width, out.height, out.pixels)) {
        std::fprintf(stderr, "texencoder: %s is not an uncompressed 24- or 32-bit TGA\n", input.c_str());
        return false;
    }
    return true;
}

int Usage() {
    std::fprintf(stderr, "usage: texencoder OUTPUT [-l] [-m KIND] [-t] [-x X -y Y] INPUT ...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string output = argv[1];
    std::vector<Step> steps;
    int mode = 4;
    bool trim = false;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](int& target) {
            if (i + 1 >= argc) return false;
            char* end = nullptr;
            long v = std::strtol(argv[++i], &end, 10);
            if (!end || *end) return false;
            target = int(v);
            return true;
        };
        if (arg == "-l") {
            steps.push_back({Step::Loop});
        } else if (arg == "-m") {
            if (!value(mode)) return Usage();
        } else if (arg == "-t") {
            trim = true;
        } else if (arg == "-x" || arg == "-y") {
            if (steps.empty() || steps.back().kind != Step::Cel) return Usage();
            Step& cel = steps.back();
            if (!value(arg == "-x" ? cel.x : cel.y)) return Usage();
            cel.origin = true;
        } else {
            Step cel{Step::Cel};
            cel.mode = mode;
            cel.trim = trim;
            if (!LoadInput(arg, cel.picture)) return 1;
            steps.push_back(std::move(cel));
        }
    }

    TEX tex;
    for (const Step& s : steps)
        if (s.kind == Step::Cel) tex.AddColors(s.picture.pixels.data(), s.picture.width, s.picture.height);
    tex.BuildPalette();
    for (const Step& s : steps) {
        if (s.kind == Step::Loop) tex.NewLoop();
        if (s.kind != Step::Cel) continue;
        tex.AddCel(s.picture.pixels.data(), s.picture.width, s.picture.height, s.mode, s.trim);
        if (s.origin) tex.SetOrigin(s.x, s.y);
    }
    std::vector<uint8_t> data = tex.ToBytes();

    // Written beside the output and renamed, so a failed build never leaves half a file.
    const std::string temp = output + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "texencoder: cannot write %s\n", temp.c_str());
            return 1;
        }
    }
    if (std::rename(temp.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "texencoder: cannot write %s\n", output.c_str());
        std::remove(temp.c_str());
        return 1;
    }
    return 0;
}
