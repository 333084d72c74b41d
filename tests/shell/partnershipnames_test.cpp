// A partnership's names in two text controls: the first name and the ampersand in the first when
// they fit on its line, else clipped there and the ampersand before the second name in the other.
#include <gtest/gtest.h>

#include <string>

#include "kivlib/kivfont.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "tests/kivlib/scene/textfixture.h"
#include "tests/shell/shellscene.h"

namespace partnershipnames_tests {

class PartnershipNamesTest : public shellscene::ShellSceneTest {
protected:
    void SetUp() override {
        ShellSceneTest::SetUp();
        const spritefix::Bytes font = textfix::BlockFont();
        pApp->m_poResourceManager->AddResource(new TSprite(kResTEX, GetFontInfo(kFont).nResource, font.data(),
                                                           static_cast<int>(font.size()),
                                                           pApp->m_poResourceManager));
    }
    kivText* NewText(int width, const char* text) {
        auto* t = new kivText();
        t->SetPlane(m_main);
        t->Setup(text, kFont, width, 14, 0, 0, 10, ALIGN_LEFT | ALIGN_TOP, -1);
        t->Show();
        return t;
    }
    // The width of a text in the block font.
    static int Width(const std::string& text) {
        int width = 0;
        for (const char c : text) width += textfix::BlockWidth(static_cast<unsigned char>(c));
        return width;
    }

    static constexpr int kFont = 31;
};

TEST_F(PartnershipNamesTest, TheAmpersandGoesWithTheFirstNameWhenItFitsElseBeforeTheSecond) {
    const std::string ampersand = GetString("SID_GENERIC_AMPERSAND");
    const std::string joined = std::string("Ann ") + ampersand;
    const struct {
        const char* what;
        int width;
        const char* second;
        std::string first;
        std::string other;
    } cases[] = {
        {"both fit", Width(joined) + 20, "Bob", joined, "Bob"},
        {"the first line too narrow", Width("Ann") + 1, "Bob", "Ann", ampersand + " Bob"},
        {"no second name", Width(joined) + 20, nullptr, joined, ""},
    };
    for (const auto& c : cases) {
        kivText* first = NewText(c.width, "before");
        kivText* second = NewText(200, "before");
        m_shell->ShowPartnershipNamesIn("Ann", c.second, first, second);
        EXPECT_EQ(std::string(first->GetText()), c.first) << c.what;
        EXPECT_EQ(std::string(second->GetText()), c.other) << c.what;
        delete first;
        delete second;
    }
    // Without its second control nothing is set.
    kivText* only = NewText(200, "before");
    m_shell->ShowPartnershipNamesIn("Ann", "Bob", only, nullptr);
    EXPECT_STREQ(only->GetText(), "before");
    delete only;
}

}  // namespace partnershipnames_tests
