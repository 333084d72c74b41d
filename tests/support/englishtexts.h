// A shell whose texts come from the English string tables of the source tree
// (assets/strings/en/<table>.txt), for tests that read what a game writes as a player sees it.
#pragma once

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "kivlib/kivshell.h"
#include "kivlib/platform/StringManager.h"

namespace dravo_test {

class EnglishTextShell : public kivShell {
public:
    // A key no table holds: "" (Empty), or the key itself with the tables' assertion, as the
    // program's look-up answers (Asserted).
    enum class Missing { Empty, Asserted };

    EnglishTextShell(std::initializer_list<const char*> tables, Missing missing) : m_missing(missing) {
        for (const char* table : tables) {
            std::ifstream in(std::string(DRAVO_SOURCE_DIR) + "/assets/strings/en/" + table + ".txt",
                             std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // The tables keep copies of what they parse.
            const std::string bytes = text.str();
            m_strings.LoadStringsFromText(bytes.c_str(), static_cast<int>(bytes.size()));
        }
    }
    const char* GetString(const char* key) override {
        if (m_missing == Missing::Asserted) return m_strings.GetString(key);
        const char* text = m_strings.FindString(key);
        return text ? text : "";
    }
    bool Loaded() const { return m_strings.GetCount() > 0; }

private:
    Missing m_missing;
    StringManager m_strings;
};

}  // namespace dravo_test
