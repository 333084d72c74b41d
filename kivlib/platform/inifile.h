// Settings files: sections of key=value lines, read and rewritten as bytes.
#pragma once

#include <cstdint>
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

    // Changes whenever the values read may have changed: the object was made or opened, read
    // its file again or wrote a value. Never the same for two objects, so a caller may keep a
    // value it read until the revision changes.
    uint64_t GetRevision() const { return m_nRevision; }

protected:
    void NoteChange();

    std::string m_sFileName;
    std::string m_sSection;

private:
    uint64_t m_nRevision = 0;
};

class IniFile : public VIniFile {
public:
    // A settings file holds a few hundred short lines; a longer file is read up to this size,
    // cut after its last whole line within it, and a write keeps only that part.
    static constexpr size_t kMaxFileSize = 256 * 1024;

    IniFile(const char* fileName, const char* section);
    ~IniFile() override = default;

    bool Open(const char* fileName, const char* section) override;
    void SetCacheMode(bool on) override;
    // Writes every cached value through the same replace path as a direct write.
    // False when any of them could not be stored.
    bool FlushChecked();
    void Flush() override { FlushChecked(); }
    void GetString(const char* key, const char* def, char* buffer, int size) override;
    // Every value becomes one line: control characters are dropped and a value too long for
    // a line is cut, so no value can add lines of its own.
    void SetString(const char* key, const char* value) override;
    // Like SetString, and says whether the value reached the disk.
    bool SetStringChecked(const char* key, const char* value);
    bool IsOpen() const { return m_bOpen; }

private:
    void OpenForReading();
    // The file's identity, size and change time; empty when it does not open. Notes where a
    // later look can find the same file quickly.
    std::string FileStamp();
    // Whether the file read is surely still the same: found under its own name and its status
    // unchanged. False whenever it cannot tell.
    bool IsUnchangedSinceStamp() const;
    // Keeps the file's text and its first section of each name, key by key.
    void Parse(std::string text);

    bool m_bOpen = false;
    std::string m_sStamp;  // FileStamp when the text was read
    // The host path FileStamp opened when it was the name as written, with the file's status
    // then; empty when the quick look does not apply.
    std::string m_sStampPath;
    struct StatusSeen {
        unsigned long long nDevice = 0, nInode = 0, nMode = 0;
        long long nSize = 0, nModified = 0, nModifiedNs = 0, nChanged = 0, nChangedNs = 0;
        bool operator==(const StatusSeen&) const = default;
    };
    StatusSeen m_statusSeen;
    std::string m_sText;
    // Lower-cased section name -> lower-cased key -> value; the first of each counts.
    std::map<std::string, std::map<std::string, std::string>> m_values;
    bool m_bCacheMode = false;
    std::map<std::string, std::map<std::string, std::string>> m_cache;
};
