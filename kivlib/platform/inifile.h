// Settings files: sections of key=value lines, read and rewritten as bytes.
#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "kivlib/platform/object.h"

class VIniFile : public Object {
public:
    VIniFile();
    VIniFile(const char* fileName, const char* section);
    ~VIniFile() override = default;

    virtual bool Open(const char* fileName, const char* section);
    virtual void SetCacheMode(bool on) {}
    virtual void Flush() {}
    virtual void GetString(const char* key, const char* def, char* buffer, int size) = 0;
    virtual void SetString(const char* key, const char* value) = 0;

    void SetSection(const char* section);
    const std::string& GetFileName() const { return m_sFileName; }
    const std::string& GetSection() const { return m_sSection; }

    int GetInt(const char* key, int def);
    void SetInt(const char* key, int value);
    bool GetBool(const char* key, bool def);
    void SetBool(const char* key, bool value);
    float GetFloat(const char* key, float def);
    void SetFloat(const char* key, float value);
    long GetLong(const char* key, long def);
    void SetLong(const char* key, long value);
    int GetWord(const char* key, int def);
    void SetWord(const char* key, int value);
    int GetByte(const char* key, int def);
    void SetByte(const char* key, int value);

protected:
    std::string m_sFileName;
    std::string m_sSection;
};

class IniFile : public VIniFile {
public:
    IniFile(const char* fileName, const char* section);
    ~IniFile() override;

    bool Open(const char* fileName, const char* section) override;
    void SetCacheMode(bool on) override;
    // Writes every cached value through the same replace path as a direct write.
    // False when any of them could not be stored.
    bool FlushChecked();
    void Flush() override { FlushChecked(); }
    void GetString(const char* key, const char* def, char* buffer, int size) override;
    void SetString(const char* key, const char* value) override;
    // Like SetString, and says whether the value reached the disk.
    bool SetStringChecked(const char* key, const char* value);
    bool IsOpen() const { return m_pFile != nullptr; }

private:
    void OpenForReading();

    FILE* m_pFile = nullptr;
    bool m_bCacheMode = false;
    std::map<std::string, std::map<std::string, std::string>> m_cache;
};
