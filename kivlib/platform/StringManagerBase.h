// String tables: texts of "key value" lines parsed into one table of pairs, sorted by key and
// searched by bisection. Every loaded table adds to the same table.
#pragma once

#include <vector>

class Resource;

class StringManagerBase {
public:
    struct StringPair {
        char* key;    // owned
        char* value;  // owned
    };

    enum { kEnd = -1, kMaxKey = 512, kMaxValue = 4096 };

    StringManagerBase();
    StringManagerBase(const StringManagerBase&) = delete;
    StringManagerBase& operator=(const StringManagerBase&) = delete;

    virtual Resource* LoadResource(int number) = 0;
    virtual Resource* LoadNamedResource(const char* name) = 0;
    virtual void ReleaseResource(Resource* resource) = 0;
    virtual const char* GetResourceData(Resource* resource) = 0;
    virtual int GetResourceSize(Resource* resource) = 0;
    virtual int GetCommentEnd() { return '\n'; }
    virtual bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    virtual bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }
    // A backslash and the next character as the control character they name.
    virtual int TranslateEscape(int c);
    virtual int MatchNext(int c, int ifMatch, int ifNot);
    virtual void SkipComment();
    virtual ~StringManagerBase();
    // The table takes both texts (malloc blocks).
    virtual void AddPair(char* key, char* value);
    // True when the token was quoted.
    virtual bool ReadToken(int delimiter, char* buffer, int size);
    virtual char* ReadKey();
    virtual char* ReadValue();
    virtual void ReadPair();
    virtual void ParseText();
    virtual void Sort();
    virtual bool LoadStrings(int number);
    virtual bool LoadNamedStrings(const char* name);
    virtual bool LoadStringsFrom(Resource* resource);
    // Copies the value, or the key when it is missing, cut to fit maxLen bytes with the terminator.
    virtual bool CopyString(const char* key, char* buffer, int maxLen);
    virtual const char* FindString(const char* key);

    // Parses one table text (up to a NUL or length bytes) into the table and sorts it.
    bool LoadStringsFromText(const char* text, int length);
    // Forgets every loaded table.
    void Clear();
    int GetCount() const { return static_cast<int>(m_pairs.size()); }
    bool IsSorted() const { return m_bSorted; }

protected:
    int NextChar();
    void PutBack(int c);
    void SkipBlanks();

    std::vector<StringPair> m_pairs;
    const char* m_Start = nullptr;
    const char* m_ptr = nullptr;
    int m_nTextLength = 0;
    char* m_pValueBuffer;
    int m_nLine = 0;
    int m_nColumn = 0;
    char m_cKeyDelimiter = ',';
    char m_cValueDelimiter = '\n';
    bool m_bSorted = true;
    bool m_bQuotesAllowed = true;
};

// Text helpers of the editing controls.
void TrimBlanks(char* text);
// True when anything changed.
bool CollapseBlanks(char* text);
void DeleteCharAt(char* text, int index);
