/*
 * Parses texts of key and value lines into one table of malloc'd pairs and finds values in it by
 * bisection. A load borrows the resource's bytes, walks them with a reader that can step back,
 * copies keys and values out, sorts the whole table and then releases the resource. m_Start is set
 * while a parse runs and stops a second one from starting inside it. Look-ups depend on the sort
 * order, so adding a pair marks the table unsorted. The text helpers at the end edit the caller's
 * buffer in place and use none of this state.
 */
#include "kivlib/platform/StringManagerBase.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"

namespace {

char* CopyText(const char* text) {
    size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

bool IsTextBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

StringManagerBase::StringManagerBase() : m_pValueBuffer(new char[kMaxValue]) {}

StringManagerBase::~StringManagerBase() {
    KIV_ASSERT(!m_Start);
    KIV_ASSERT(!m_ptr);
    delete[] m_pValueBuffer;
    Clear();
}

void StringManagerBase::Clear() {
    for (StringPair& pair : m_pairs) {
        std::free(pair.key);
        std::free(pair.value);
    }
    m_pairs.clear();
    m_bSorted = true;
}

// Engine text is single-byte, so every byte is one character.
int StringManagerBase::NextChar() {
    // The text ends at its length or at an earlier NUL. The pointer stays put there, so asking
    // again gives kEnd again.
    if (!m_ptr || m_ptr >= m_Start + m_nTextLength || *m_ptr == '\0') return kEnd;
    int c = static_cast<unsigned char>(*m_ptr++);
    ++m_nColumn;
    if (c == '\n') {
        ++m_nLine;
        m_nColumn = 0;
    }
    return c;
}

void StringManagerBase::PutBack(int c) {
    // Putting back kEnd does nothing, so callers can return whatever they read last without
    // testing for the end.
    if (c == kEnd || !m_ptr || m_ptr <= m_Start) return;
    --m_ptr;
    KIV_ASSERT(c == static_cast<unsigned char>(*m_ptr));
    if (c == '\n')
        --m_nLine;
    else
        --m_nColumn;
}

void StringManagerBase::SkipBlanks() {
    int c;
    do {
        c = NextChar();
    } while (c != kEnd && IsBlank(c));
    PutBack(c);
}

int StringManagerBase::TranslateEscape(int c) {
    if (c != '\\') return c;
    c = NextChar();
    switch (c) {
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return c;
    }
}

int StringManagerBase::MatchNext(int c, int ifMatch, int ifNot) {
    int next = NextChar();
    if (next == c) return ifMatch;
    PutBack(next);
    return ifNot;
}

void StringManagerBase::SkipComment() {
    int c;
    do {
        c = NextChar();
    } while (c != kEnd && c != GetCommentEnd());
    PutBack(c);
}

void StringManagerBase::AddPair(char* key, char* value) {
    m_pairs.push_back(StringPair{key, value});
    m_bSorted = false;
}

bool StringManagerBase::ReadToken(int delimiter, char* buffer, int size) {
    int used = 0;
    bool quoted = false;
    int c = NextChar();
    if (m_bQuotesAllowed && c == '"') {
        quoted = true;
        // Blanks now belong to the token, but a line end still closes it even when the second
        // quote is absent.
        delimiter = '"';
        c = NextChar();
    }
    while (c != kEnd) {
        // A blank delimiter stands for every kind of blank, so a tab ends a key too. The ending
        // character is consumed: in "A hello", ReadKey takes the A and the blank, and ReadValue
        // starts at the h.
        bool ends = delimiter == ' ' ? IsBlank(c) : c == delimiter;
        if (ends || IsLineEnd(c)) break;
        // One byte is kept for the terminator, so a 512-byte key buffer holds 511 characters, the
        // last three turned into dots when the key is cut.
        if (used >= size - 1) {
            DebugLog("StringManagerBase: buffer length exceeded!\n");
            KIV_ASSERT(false);
            for (int i = std::max(0, used - 3); i < used; ++i) buffer[i] = '.';
            // The rest of the token is parsed as what follows.
            PutBack(c);
            break;
        }
        buffer[used++] = static_cast<char>(c);
        c = NextChar();
    }
    buffer[used] = '\0';
    return quoted;
}

char* StringManagerBase::ReadKey() {
    char key[kMaxKey];
    if (ReadToken(m_cKeyDelimiter, key, sizeof(key))) {
        // After a quoted key its delimiting blank still separates it from the value.
        int c = NextChar();
        bool delimits = m_cKeyDelimiter == ' ' ? (c == ' ' || c == '\t') : c == m_cKeyDelimiter;
        if (!delimits) PutBack(c);
    }
    return CopyText(key);
}

char* StringManagerBase::ReadValue() {
    ReadToken(m_cValueDelimiter, m_pValueBuffer, kMaxValue);
    return CopyText(m_pValueBuffer);
}

void StringManagerBase::ReadPair() {
    char* key = ReadKey();
    char* value = ReadValue();
    // When one copy could not be allocated the other is freed and the pair dropped; free accepts
    // the null one.
    if (!key || !value) {
        std::free(key);
        std::free(value);
        return;
    }
    AddPair(key, value);
}

void StringManagerBase::ParseText() {
    for (;;) {
        SkipBlanks();
        int c = NextChar();
        if (c == kEnd) return;
        if (c == '#') {
            SkipComment();
        } else if (c == '/') {
            if (MatchNext('/', 1, 0)) {
                SkipComment();
            } else {
                // MatchNext has already put back the character after the slash, so this second
                // step back makes the slash the first character of the key.
                PutBack('/');
                ReadPair();
            }
        } else {
            PutBack(c);
            ReadPair();
        }
    }
}

void StringManagerBase::Sort() {
    // Must order by the same strcmp that FindString uses. Equal keys keep their load order, but
    // the bisection returns whichever of them it probes first.
    std::stable_sort(m_pairs.begin(), m_pairs.end(),
                     [](const StringPair& a, const StringPair& b) { return std::strcmp(a.key, b.key) < 0; });
    m_bSorted = true;
}

bool StringManagerBase::LoadStrings(int number) {
    return LoadStringsFrom(LoadResource(number));
}

bool StringManagerBase::LoadNamedStrings(const char* name) {
    return LoadStringsFrom(LoadNamedResource(name));
}

bool StringManagerBase::LoadStringsFrom(Resource* resource) {
    if (!resource) return false;
    const char* data = GetResourceData(resource);
    int size = GetResourceSize(resource);
    bool ok = data && LoadStringsFromText(data, size);
    ReleaseResource(resource);
    return ok;
}

bool StringManagerBase::LoadStringsFromText(const char* text, int length) {
    if (!KIV_ASSERT(!m_Start)) return false;
    if (!text) return false;
    m_Start = m_ptr = text;
    m_nTextLength = length < 0 ? 0 : length;
    m_nLine = m_nColumn = 0;
    ParseText();
    Sort();
    m_Start = m_ptr = nullptr;
    m_nTextLength = 0;
    return true;
}

const char* StringManagerBase::FindString(const char* key) {
    if (!key || !*key) return nullptr;
    if (!m_bSorted) {
        KIV_ASSERT(false);
        Sort();
    }
    size_t low = 0;
    size_t high = m_pairs.size();
    while (low < high) {
        // The range excludes high. With keys A, B, C and a search for C, the middle is 1, low
        // becomes 2, and the next middle is 2, which matches.
        size_t middle = low + (high - low) / 2;
        int order = std::strcmp(m_pairs[middle].key, key);
        if (order == 0) return m_pairs[middle].value;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return nullptr;
}

bool StringManagerBase::CopyString(const char* key, char* buffer, int maxLen) {
    if (!buffer || maxLen <= 0) return false;
    const char* text = FindString(key);
    if (!text) {
        if (!key) key = "";
        if (maxLen > static_cast<int>(std::strlen(key)))
            Assert("maxLen <= strlen(keyName)", "kivlib/platform/StringManagerBase", __LINE__);
        text = key;
    }
    size_t n = std::min(std::strlen(text), static_cast<size_t>(maxLen - 1));
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
    return true;
}

void TrimBlanks(char* text) {
    if (!text) return;
    size_t start = 0;
    size_t end = std::strlen(text);
    while (start < end && IsTextBlank(text[start])) ++start;
    while (end > start && IsTextBlank(text[end - 1])) --end;
    // Source and target overlap, hence memmove. For "  ab " start is 2 and end is 4, so two bytes
    // move to the front.
    std::memmove(text, text + start, end - start);
    text[end - start] = '\0';
}

bool CollapseBlanks(char* text) {
    if (!text) return false;
    std::string before = text;
    size_t out = 0;
    bool pendingBlank = false;
    for (char c : before) {
        if (IsTextBlank(c)) {
            // A blank is noted once something has been written, and written when another character
            // follows, so " a  b " becomes "a b" without blanks at either end.
            pendingBlank = out > 0;
            continue;
        }
        if (pendingBlank) text[out++] = ' ';
        pendingBlank = false;
        text[out++] = c;
    }
    text[out] = '\0';
    return before != text;
}

void DeleteCharAt(char* text, int index) {
    if (!text || index < 0) return;
    size_t length = std::strlen(text);
    if (static_cast<size_t>(index) >= length) return;
    // The count takes in the terminator: deleting index 1 of "abcd" moves three bytes, c, d and
    // the NUL.
    std::memmove(text + index, text + index + 1, length - static_cast<size_t>(index));
}
