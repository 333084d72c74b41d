// The headless platform each test runs on, and a temporary folder per test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kivlib/platform/headless/headlessplatform.h"

namespace dravo_test {

// Gives every test a fresh HeadlessPlatform, made before the fixture and gone after it.
class FreshPlatformListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;
};

// The running test's platform; the fixtures hand it to the application objects they make.
plat::HeadlessPlatform& Headless();

// A fresh empty folder, removed when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return m_path; }
    std::string Str() const { return m_path.string(); }
    // Writes bytes to a file below the folder (creating folders) and returns its path.
    std::string Write(const std::string& relative, const std::string& bytes) const;
    std::string Read(const std::string& relative) const;
    // Removes everything below the folder, which stays.
    void Empty() const;

private:
    std::filesystem::path m_path;
};

// Makes a temporary working directory for the test: the user data folder is the working
// directory and the program folder is a sibling, as at run time; restores the old
// directory and the platform's folders afterwards.
class SandboxTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string UserDir() const { return m_user; }
    std::string ProgramDir() const { return m_program; }
    // Tears the fixture down and sets it up again on empty folders: nothing the run before
    // saved (a profile, the settings, the log) changes how the next one starts.
    void StartAgain();
    TempDir m_root;

private:
    std::filesystem::path m_oldCwd;
    std::string m_user;
    std::string m_program;
};

}  // namespace dravo_test
