/*
 * Parses a script text into speakers and blocks. ReadScript goes through the file row by row: a
 * speaker row is handed to ParseSpeaker, a bracketed row opens a block, and other text that is not
 * a comment joins the block opened last, so the order of rows matters. The shared problem string
 * steers it: the first one set ends the loop and is returned with the row reached.
 */
#include "tools/speechsynth/script.h"

#include <fstream>
#include <set>
#include <sstream>

#include "shell/character/characterlines.h"

namespace speech {

namespace {

// The carriage return is trimmed too, so rows with CRLF ends read the same. A blank text returns
// early because there is no first position to cut from.
std::string Trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool ParseSpeaker(std::istringstream& in, Speaker* speaker, std::string* problem) {
    std::string name, key;
    in >> name;
    speaker->character = name == "-" ? -1 : CharacterLines::FindCharacterId(name.c_str());
    // A failed lookup and "-" both leave a negative id, so the name has to tell them apart.
    if (name != "-" && speaker->character < 0) {
        *problem = "unknown character " + name;
        return false;
    }
    while (in >> key) {
        std::string value;
        if (!(in >> value)) {
            *problem = "no value for " + key;
            return false;
        }
        if (key == "archive")
            speaker->archive = value;
        else if (key == "voice")
            speaker->voice.name = value;
        else if (key == "rate" || key == "pitch" || key == "range" || key == "gap") {
            int number = std::atoi(value.c_str());
            (key == "rate"    ? speaker->voice.rate
             : key == "pitch" ? speaker->voice.pitch
             : key == "range" ? speaker->voice.range
                              : speaker->voice.gap) = number;
        } else {
            *problem = "unknown setting " + key;
            return false;
        }
    }
    if (speaker->archive.empty()) *problem = "a speaker needs an archive";
    return !speaker->archive.empty();
}

}  // namespace

bool ReadScript(const std::string& path, Script* script, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = path + ": cannot be read";
        return false;
    }
    // Speakers and blocks are appended and nothing is cleared, so the caller passes an empty
    // Script; after a failure it can hold part of the file.
    script->file = path;
    std::set<int> seen;
    std::string raw;
    int row = 0;
    std::string problem;
    while (problem.empty() && std::getline(in, raw)) {
        ++row;
        std::string text = Trim(raw);
        if (text.empty() || text[0] == '#') continue;
        if (text.rfind("speaker ", 0) == 0) {
            std::istringstream words(text.substr(8));
            Speaker speaker;
            if (ParseSpeaker(words, &speaker, &problem)) script->speakers.push_back(speaker);
        } else if (text.front() == '[' && text.back() == ']') {
            std::string name = text.substr(1, text.size() - 2);
            Block block;
            if (!name.empty() && name[0] == '#') {
                block.number = std::atoi(name.c_str() + 1);
                if (block.number <= 0) problem = "bad resource number " + name;
            } else {
                block.situation = CharacterLines::FindSituationByName(name.c_str())->m_nId;
                if (block.situation == NO_SITUATION) problem = "unknown situation " + name;
            }
            // Both kinds share one set: situations keep their id and numbers are negated, so
            // situation 12 gives 12 and [#12] gives -12. Accepted numbers start at 1, so the two
            // cannot meet, even at situation 0.
            int key = block.situation >= 0 ? block.situation : -block.number;
            if (problem.empty() && !seen.insert(key).second) problem = "given twice: " + name;
            script->blocks.push_back(block);
        } else if (script->blocks.empty()) {
            problem = "a line before any situation";
        } else {
            Block& block = script->blocks.back();
            block.lines.push_back(text);
            if (block.situation < 0 && block.lines.size() > 1) problem = "a numbered line takes one text";
            if (static_cast<int>(block.lines.size()) > kMaxLinesPerSituation) problem = "more than 99 lines";
        }
    }
    if (problem.empty() && script->speakers.empty()) problem = "no speaker";
    // Checked after the loop because a speaker row may follow the blocks; the row reported is then
    // the last one read.
    for (const Speaker& speaker : script->speakers)
        for (const Block& block : script->blocks)
            if (problem.empty() && speaker.character < 0 && block.situation >= 0)
                problem = "situation lines need a character to speak them";
    if (!problem.empty()) {
        *error = path + ":" + std::to_string(row) + ": " + problem;
        return false;
    }
    return true;
}

}  // namespace speech
