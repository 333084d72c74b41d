// The product's web addresses: the identification from "tarvik.inf" follows a "#".
#include "shell/webpages.h"

#include <gtest/gtest.h>

#include "kivlib/platform/application.h"
#include "kivlib/platform/webpage.h"
#include "tests/support/testplatform.h"

namespace webpages_tests {

class WebPagesTest : public dravo_test::SandboxTest {
protected:
    VApplication m_app{dravo_test::Headless()};
};

TEST_F(WebPagesTest, AddressCarriesTheProductIdent) {
    EXPECT_EQ(ComposeProductWebAddress("http://example.com/play"), "http://example.com/play#2000");
    EXPECT_EQ(ComposeProductWebAddress(""), "");
    EXPECT_EQ(ComposeProductWebAddress(nullptr), "");

    // The program folder's file is found; the working folder's one wins over it.
    m_root.Write("program/tarvik.inf", "[Ident]\r\nProductID=77\r\n");
    EXPECT_EQ(GetProductIdent(), "77");
    m_root.Write("user/tarvik.inf", "[Ident]\r\nSubProductID=5150\r\nProductID=77\r\n");
    EXPECT_EQ(GetProductIdent(), "5150");
    m_root.Write("user/tarvik.inf", "[Ident]\r\nSubProductID=\r\nProductID=\r\n");
    EXPECT_EQ(GetProductIdent(), "2000");
}

}  // namespace webpages_tests
