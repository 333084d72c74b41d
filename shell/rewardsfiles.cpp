// The rewards economy of one profile and its three files. Every file is replaced whole through
// a temporary file; a transaction writes the ledger, then the checklist, and only then changes
// the object. The ledger's entry count is its length; the checklist's counter 0 is no reward's
// and stays as the file has it. A ledger entry whose checklist write never happened is dropped
// by the next load or transaction.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "kivlib/kivshell.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/paths.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/look/picturenumbers.h"
#include "shell/look/soundnumbers.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "shell/writefailure.h"

namespace {

// The closing zero is part of the tag on disk: five bytes are written, compared and skipped, so a
// record's fields begin at offset 5.
constexpr char kChecklistTag[5] = {'R', 'E', 'W', 'C', 0};
constexpr char kLedgerTag[5] = {'R', 'E', 'W', 'L', 0};
constexpr char kDecorationTag[5] = {'R', 'E', 'W', 'S', 0};
constexpr int kPurchaseSound = sounds::kItemBought;
// A ledger longer than this is not read (about four million entries).
constexpr size_t kLedgerReadLimit = size_t(96) << 20;

// The caller passes its own __LINE__, so the assert points at the check that failed and not at
// this helper.
void ReportFailure(int line) {
    Assert("false", "shell/rewardsfiles", line);
}

// The host path of the failed write the reward files' own handler was told of.
std::string g_failedRewardWrite;

// A null path is kept as an empty string, which WriteRewardFile takes as the sign to report the
// path it was given instead.
void NoteFailedRewardWrite(const char* hostPath) {
    g_failedRewardWrite = hostPath ? hostPath : "";
}

// Writes one reward file, making its folder first: a profile made while rewards were off has
// none. A folder that refuses the files is reported once, not at every load.
bool WriteRewardFile(const char* path, const void* data, size_t size) {
    const std::string name = path;
    // For "user3\rchk3.log" the last backslash is at index 5, so the folder made is "user3". A
    // path without a backslash makes no folder.
    const size_t slash = name.find_last_of('\\');
    if (slash != std::string::npos) CreateFolders(name.substr(0, slash).c_str());
    // Cleared before the write, so a path left by an earlier failure cannot be reported for this
    // one.
    g_failedRewardWrite.clear();
    // The usual handler is swapped out for this one write and put back straight after it. A
    // failure is thereby only noted during the write, and goes through the once-only report below.
    const WriteFailureHandler report = SetWriteFailureHandler(NoteFailedRewardWrite);
    const bool written = WriteFileAtomically(path, data, size);
    SetWriteFailureHandler(report);
    // When no handler was installed before, the failure is not reported here and the caller learns
    // of it only from the result.
    if (!written && report)
        ReportWriteFailureOnce(g_failedRewardWrite.empty() ? ToHostPath(name).c_str()
                                                           : g_failedRewardWrite.c_str());
    return written;
}

// Brings a sum worked out in 64 bits back to 32 by stopping at the ends: 2147483647 + 1 stays
// 2147483647 and does not wrap to a negative number.
int32_t ClampRewardNumber(int64_t value) {
    return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Without a platform the time is 0, and an entry made then carries that 0 as its date.
int64_t Now() {
    plat::Platform* platform = GetAppPlatform();
    return platform ? platform->GetClock().CalendarSeconds() : 0;
}

// The one field list of a decoration record.
template <class IO, class Item>
void DecorationFields(IO& io, Item& item) {
    // Writing and reading both go through this list, so the two cannot drift apart. Moving or
    // resizing a field here also changes how decoration files already on disk are read.
    io.Field(item.m_nItem);
    io.Field(item.m_bPlaced);
    io.Pad(3);
    io.Field(item.m_nX);
    io.Field(item.m_nY);
    io.Field(item.m_nPriority);
    io.Field(item.state);
    io.Field(item.m_nFrame);
}

// Shared by the writer and the readers of the ledger. The bytes this list moves, padding included,
// must come to kLedgerEntrySize, because counts and offsets are worked out by dividing and
// multiplying with that size.
template <class IO, class Entry>
void LedgerFields(IO& io, Entry& entry) {
    io.Field(entry.m_nItem);
    io.Pad(4);
    io.Field(entry.m_tTime);
    io.Field(entry.m_nAmount);
    io.Pad(4);
}

// The length is tested first, so that an empty or very short file is refused without comparing
// bytes it does not have.
bool HasTag(const std::vector<uint8_t>& data, const char (&tag)[5]) {
    return data.size() >= 5 && std::memcmp(data.data(), tag, 5) == 0;
}

// A writer stopped between its ledger and checklist writes leaves the ledger one entry the
// checklist never took: the ledger then adds up to the balance and total earned only without
// its last entry. That entry is dropped; any other ledger is left as it is. True when dropped.
bool DropUntakenEntry(std::vector<uint8_t>& ledger, int32_t balance, int32_t earned) {
    // Needs at least one entry and a whole number of them. A bare tag, or a ledger with a partial
    // entry at its end, is left alone.
    if (ledger.size() < kLedgerTagSize + kLedgerEntrySize ||
        (ledger.size() - kLedgerTagSize) % kLedgerEntrySize)
        return false;
    const size_t count = (ledger.size() - kLedgerTagSize) / kLedgerEntrySize;
    ByteReader r(ledger.data() + kLedgerTagSize, count * kLedgerEntrySize);
    RewardsLedgerEntry entry;
    int64_t sum = 0, total = 0;
    // Adds up all entries but the last. With entries +500, -200 and +50 the sum is 300 and the
    // total 500; if the checklist says balance 300 and earned 500, it never took the +50.
    for (size_t i = 0; i + 1 < count; ++i) {
        LedgerFields(r, entry);
        sum += entry.m_nAmount;
        // Only gains go into the total, the same rule by which AddToBalance moves m_nTotalEarned.
        // The two must stay alike or the comparison below stops matching.
        if (entry.m_nAmount > 0) total += entry.m_nAmount;
    }
    // The last entry is read after the loop, for its amount alone; it is in neither sum.
    LedgerFields(r, entry);
    if (!r.Ok() || sum != balance || total != earned) return false;
    // An amount of 0 leaves both sums the same with or without the entry, so the numbers cannot
    // tell whether the checklist took it. It is kept.
    if (entry.m_nAmount == 0) return false;  // agrees with it too
    ledger.resize(ledger.size() - kLedgerEntrySize);
    return true;
}

}  // namespace

// Both ends belong to the range, which makes twenty ids.
bool IsPlaqueItem(int id) {
    return id >= 10148 && id <= 10167;
}

Rewards::Rewards(Player* owner) : m_pOwner(owner) {}

// Works the number out afresh from the owner's file name at each call and keeps it in m_nProfile,
// which GetFolder and the path builders read. It is set to -1 first, so every failure leaves -1. A
// name like "abc12.dat" gives 12; "abc12" gives -1, because nothing follows the digits.
int Rewards::GetProfileNumber() {
    m_nProfile = -1;
    const char* name = m_pOwner ? m_pOwner->GetFileName() : nullptr;
    if (!name) return m_nProfile;
    const char* p = name;
    while (*p && (*p < '0' || *p > '9')) ++p;
    if (!*p) return m_nProfile;
    // At most nine digits are taken, so the value cannot pass 999999999 and fits 32 bits. With a
    // tenth digit the loop stops on a digit, and the test below then rejects the name.
    long value = 0;
    const char* start = p;
    while (*p >= '0' && *p <= '9' && p - start < 9) value = value * 10 + (*p++ - '0');
    // The run counts only when a non-digit ends it.
    if (*p && (*p < '0' || *p > '9')) m_nProfile = int32_t(value);
    return m_nProfile;
}

// Uses m_nProfile as it stands, so GetProfileNumber has to run first. The result ends in a
// backslash, as in "user3\", ready for a file name to be put after it.
bool Rewards::GetFolder(char* out, size_t size) {
    if (m_nProfile < 0 || !out || size == 0) return false;
    std::snprintf(out, size, "user%d\\", m_nProfile);
    return true;
}

// The order in the condition matters: GetProfileNumber refreshes m_nProfile before GetFolder reads
// it. Profile 3 gives "user3\rchk3.log". The folder text is left in m_szFolder as a side effect,
// and on failure out is not written.
bool Rewards::GetChecklistPath(char* out, size_t size) {
    if (GetProfileNumber() < 0 || !GetFolder(m_szFolder, sizeof m_szFolder)) return false;
    std::snprintf(out, size, "%srchk%d.log", m_szFolder, m_nProfile);
    return true;
}

// Built like the checklist path; profile 3 gives "user3\rled3.log".
bool Rewards::GetLedgerPath(char* out, size_t size) {
    if (GetProfileNumber() < 0 || !GetFolder(m_szFolder, sizeof m_szFolder)) return false;
    std::snprintf(out, size, "%srled%d.log", m_szFolder, m_nProfile);
    return true;
}

// Built like the checklist path; profile 3 gives "user3\rspc3.log".
bool Rewards::GetDecorationPath(char* out, size_t size) {
    if (GetProfileNumber() < 0 || !GetFolder(m_szFolder, sizeof m_szFolder)) return false;
    std::snprintf(out, size, "%srspc%d.log", m_szFolder, m_nProfile);
    return true;
}

// The numbers come in as arguments and are not taken from the object, so AddTransaction can encode
// a state the object has not reached yet. ReadChecklistFile reads the fields in this same order.
std::vector<uint8_t> Rewards::EncodeChecklist(int32_t balance, int32_t total, const int32_t* counters) const {
    std::vector<uint8_t> out;
    GrowingByteWriter w(out);
    w.Bytes(kChecklistTag, 5);
    w.Field(balance);
    w.Field(total);
    for (int i = 0; i < REWARDS_CHECKLIST_SIZE; ++i) w.Field(counters[i]);
    return out;
}

// Empty slots are written too, so the file holds the same number of records however few
// decorations there are, and ReadDecorationFile can read it without a count.
std::vector<uint8_t> Rewards::EncodeDecorations() const {
    std::vector<uint8_t> out;
    GrowingByteWriter w(out);
    w.Bytes(kDecorationTag, 5);
    for (const SpaceMakerItem& item : spaceMakerData) DecorationFields(w, item);
    return out;
}

// AddTransaction passes the whole ledger as out and counts on the entry landing after the bytes
// already there.
void Rewards::EncodeLedgerEntry(std::vector<uint8_t>& out, const RewardsLedgerEntry& entry) {
    GrowingByteWriter w(out);
    LedgerFields(w, entry);
}

// Replaces the checklist and the ledger with fresh ones. The decoration file is not made here;
// ReadDecorationFile writes it when a load finds it absent.
bool Rewards::CreateFiles() {
    if (GetProfileNumber() < 0 || !GetFolder(m_szFolder, sizeof m_szFolder)) {
        ReportFailure(__LINE__);
        return false;
    }
    std::string folder = m_szFolder;
    // GetFolder leaves a backslash at the end, which is taken off before the folder is made.
    folder.pop_back();
    if (!CreateFolders(folder.c_str())) {
        char path[600];
        // No file has been tried yet, so the checklist's path is named in the report in place of
        // the folder.
        if (GetChecklistPath(path, sizeof path)) ReportWriteFailureOnce(ToHostPath(path).c_str());
        ReportFailure(__LINE__);
        return false;
    }
    // Both results are kept before they are combined, so a checklist that cannot be written does
    // not stop the ledger from being tried.
    const bool checklist = CreateChecklistFile();
    const bool ledger = CreateLedgerFile();
    return checklist && ledger;
}

bool Rewards::CreateChecklistFile() {
    char path[600];
    if (!GetChecklistPath(path, sizeof path)) {
        ReportFailure(__LINE__);
        return false;
    }
    // Balance and total are written as 0, while the counters are those the object holds now. The
    // object is not changed; ReadChecklistFile picks the numbers up from the file afterwards.
    std::vector<uint8_t> data = EncodeChecklist(0, 0, m_anChecklist);
    if (!WriteRewardFile(path, data.data(), data.size())) {
        ReportFailure(__LINE__);
        return false;
    }
    return true;
}

// The tag alone is a complete ledger with no entries, and CountLedgerEntries gives 0 for it.
bool Rewards::CreateLedgerFile() {
    char path[600];
    if (!GetLedgerPath(path, sizeof path) || !WriteRewardFile(path, kLedgerTag, 5)) {
        ReportFailure(__LINE__);
        return false;
    }
    return true;
}

// A missing file is created first and then read back like any other, so a new profile and an old
// one go through the same checks.
bool Rewards::ReadChecklistFile() {
    char path[600];
    if (!GetChecklistPath(path, sizeof path)) return false;
    if (!LocalFileExists(path) && !CreateChecklistFile()) return false;
    std::vector<uint8_t> data;
    if (!ReadWholeFile(path, data, kChecklistFileSize) || !HasTag(data, kChecklistTag)) return false;
    // Read into a copy; the object takes it only when the whole record is there.
    int32_t balance = 0, total = 0;
    int32_t counters[REWARDS_CHECKLIST_SIZE] = {};
    ByteReader r(data.data(), data.size());
    r.Skip(5);
    r.Field(balance);
    r.Field(total);
    for (int32_t& counter : counters) r.Field(counter);
    if (!r.Ok()) return false;
    // No transaction leaves a balance, a total or a counter below zero.
    if (balance < 0 || total < 0 ||
        std::any_of(std::begin(counters), std::end(counters), [](int32_t c) { return c < 0; }))
        return false;
    // From here on nothing can fail, so balance, total and counters always change together.
    rewBalance = balance;
    m_nTotalEarned = total;
    std::memcpy(m_anChecklist, counters, sizeof counters);
    return true;
}

// A missing file is first written from the slots as they are in memory. Reading goes into a local
// array, so a damaged or short file leaves spaceMakerData untouched.
bool Rewards::ReadDecorationFile() {
    char path[600];
    if (!GetDecorationPath(path, sizeof path)) return false;
    if (!LocalFileExists(path) && !WriteDecorationFile()) return false;
    std::vector<uint8_t> data;
    if (!ReadWholeFile(path, data, kDecorationFileSize) || !HasTag(data, kDecorationTag)) return false;
    SpaceMakerItem items[kMaxDecorations];
    ByteReader r(data.data(), data.size());
    r.Skip(5);
    for (SpaceMakerItem& item : items) DecorationFields(r, item);
    if (!r.Ok()) return false;
    // Only the first byte of the placed field counts.
    std::copy(std::begin(items), std::end(items), spaceMakerData);
    return true;
}

// Gives the ledger's bytes with the tag still in front. On success there are at least five bytes,
// so callers may take the tag's size off without going below zero. After a failure out is not to
// be used.
bool Rewards::ReadLedgerBytes(std::vector<uint8_t>& out) {
    char path[600];
    if (!GetLedgerPath(path, sizeof path)) return false;
    if (!LocalFileExists(path) && !CreateLedgerFile()) return false;
    // A ledger over the limit is refused whole and not cut. AddTransaction writes back everything
    // it read, so a cut copy would lose entries for good.
    if (!ReadWholeFile(path, out, kLedgerReadLimit) || out.size() > kLedgerReadLimit ||
        !HasTag(out, kLedgerTag))
        return false;
    return true;
}

// The checklist has to come first, because the ledger is checked against the balance and total it
// brings. When a later step fails, what was already read stays in the object.
bool Rewards::Load(Player* owner) {
    m_pOwner = owner;
    if (GetProfileNumber() < 0) {
        ReportFailure(__LINE__);
        return false;
    }
    if (!ReadChecklistFile()) {
        ReportFailure(__LINE__);
        return false;
    }
    // A transaction stopped between its two writes is taken back.
    std::vector<uint8_t> ledger;
    char ledgerPath[600];
    // A ledger that cannot be read does not fail the load; the check is just skipped. Should
    // writing the shortened ledger fail, the next AddTransaction drops the same entry from its own
    // copy.
    if (ReadLedgerBytes(ledger) && DropUntakenEntry(ledger, rewBalance, m_nTotalEarned) &&
        GetLedgerPath(ledgerPath, sizeof ledgerPath))
        WriteRewardFile(ledgerPath, ledger.data(), ledger.size());
    if (!ReadDecorationFile()) {
        ReportFailure(__LINE__);
        return false;
    }
    return true;
}

// Without a shell, or for an item with no place in the checklist, this asserts and returns 0,
// which callers read as not yet earned or bought.
int32_t Rewards::GetChecklistCount(int id) const {
    Shell* shell = GetShell();
    const int index = shell ? shell->GetRewardChecklistIndex(id) : -1;
    if (index < 0 || index >= REWARDS_CHECKLIST_SIZE) {
        Assert("index >= 0 && index < REWARDS_CHECKLIST_SIZE", "shell/rewardsfiles", __LINE__);
        return 0;
    }
    return m_anChecklist[index];
}

// Spending lowers the balance alone; m_nTotalEarned only ever grows. A balance below zero is
// asserted here but not prevented, since the refusal belongs to AddTransaction.
void Rewards::AddToBalance(int32_t amount) {
    // Worked out wide and kept within 32 bits: the stored numbers may be anything.
    rewBalance = ClampRewardNumber(int64_t(rewBalance) + amount);
    if (amount > 0) m_nTotalEarned = ClampRewardNumber(int64_t(m_nTotalEarned) + amount);
    if (rewBalance < 0) Assert("rewBalance >= 0", "shell/rewardsfiles", __LINE__);
}

// Changes the members and writes no file. AddTransaction runs it on a copy, so the new state can
// be encoded before the real object takes it.
void Rewards::ApplyTransaction(int item, bool purchase) {
    Shell* shell = GetShell();
    if (!shell) return;
    // An item that is neither bought nor a game reward changes the money and leaves its counter as
    // it was.
    if (purchase || ::IsGameReward(item)) {
        const int index = shell->GetRewardChecklistIndex(item);
        if (index >= 0 && index < REWARDS_CHECKLIST_SIZE)
            m_anChecklist[index] = ClampRewardNumber(int64_t(m_anChecklist[index]) + 1);
        else
            Assert("index >= 0 && index < REWARDS_CHECKLIST_SIZE", "shell/rewardsfiles", __LINE__);
    }
    AddToBalance(shell->GetRewardValue(item, purchase));
}

// Everything that can refuse is tried before the first write, and the members change only after
// both files are written. Any false return therefore leaves balance, total and counters as they
// were.
bool Rewards::AddTransaction(int item, int, bool purchase) {
    Shell* shell = GetShell();
    char ledgerPath[600], checklistPath[600];
    if (!shell || !GetLedgerPath(ledgerPath, sizeof ledgerPath) ||
        !GetChecklistPath(checklistPath, sizeof checklistPath)) {
        ReportFailure(__LINE__);
        return false;
    }
    const int32_t amount = shell->GetRewardValue(item, purchase);
    // A transaction that would leave the balance negative, or any number past 32 bits, is
    // refused before anything is written.
    const int index = shell->GetRewardChecklistIndex(item);
    // Mirrors the test in ApplyTransaction, so a full counter refuses the transaction only where
    // that counter would go up. The range test also guards the array access below.
    const bool counts = (purchase || ::IsGameReward(item)) && index >= 0 && index < REWARDS_CHECKLIST_SIZE;
    // The sums are made in 64 bits so they cannot overflow while being tested. With a balance of
    // 100, an amount of -150 gives -50 and is refused, while -100 gives 0 and passes.
    if ((amount < 0 && int64_t(rewBalance) + amount < 0) || int64_t(rewBalance) + amount > INT32_MAX ||
        (amount > 0 && int64_t(m_nTotalEarned) + amount > INT32_MAX) ||
        (counts && m_anChecklist[index] == INT32_MAX)) {
        ReportFailure(__LINE__);
        return false;
    }
    std::vector<uint8_t> ledger;
    if (!ReadLedgerBytes(ledger)) {
        ReportFailure(__LINE__);
        return false;
    }
    // An entry a stopped or failed transaction left is not built on.
    DropUntakenEntry(ledger, rewBalance, m_nTotalEarned);
    // Taken after the drop above, so taking the entry back also leaves out an earlier entry the
    // checklist never had.
    const size_t oldSize = ledger.size();
    RewardsLedgerEntry entry;
    entry.m_nItem = item;
    entry.m_tTime = Now();
    // ApplyTransaction asks the shell for the value again. The two answers must agree, or the
    // ledger no longer adds up to the balance and DropUntakenEntry cannot match them.
    entry.m_nAmount = amount;
    EncodeLedgerEntry(ledger, entry);

    // The state after the transaction, worked out on a copy.
    Rewards after(m_pOwner);
    // Only the counters and the two sums are copied, as applying and encoding use nothing else;
    // the decorations are left out.
    std::memcpy(after.m_anChecklist, m_anChecklist, sizeof m_anChecklist);
    after.rewBalance = rewBalance;
    after.m_nTotalEarned = m_nTotalEarned;
    after.ApplyTransaction(item, purchase);
    std::vector<uint8_t> checklist =
        EncodeChecklist(after.rewBalance, after.m_nTotalEarned, after.m_anChecklist);

    // The ledger must go first. A stop after it leaves one entry too many, which can be recognised
    // and dropped; a checklist written first would leave money with no entry to explain it.
    if (!WriteRewardFile(ledgerPath, ledger.data(), ledger.size())) {
        ReportFailure(__LINE__);
        return false;
    }
    // If taking the entry back fails as well, the ledger is again one entry ahead, and for any
    // amount but 0 the next load or transaction drops it.
    if (!WriteRewardFile(checklistPath, checklist.data(), checklist.size())) {
        // Take the entry back, so a failed transaction leaves no trace.
        WriteRewardFile(ledgerPath, ledger.data(), oldSize);
        ReportFailure(__LINE__);
        return false;
    }
    std::memcpy(m_anChecklist, after.m_anChecklist, sizeof m_anChecklist);
    rewBalance = after.rewBalance;
    m_nTotalEarned = after.m_nTotalEarned;
    // Called last, so whatever it leads to already finds the new numbers in the object.
    shell->OnRewardsChanged();
    return true;
}

// The list ends at the first slot whose item is 0, so used slots have to stay together at the
// front. SellDecoration closes its gap for this reason.
int Rewards::GetDecorationCount() const {
    int count = 0;
    while (count < kMaxDecorations && spaceMakerData[count].m_nItem != 0) ++count;
    return count;
}

// Decorations may be bought again and again while a slot is free; anything else is sold once, and
// its counter shows that it is gone. The tests run in the order sold out, price, free slot, and
// the first that applies picks the message.
bool Rewards::Purchase(int id) {
    Shell* shell = GetShell();
    if (!shell) return false;
    const int kind = shell->GetRewardItemType(id);
    const char* refusal = nullptr;
    if (kind != REWARD_ITEM_DECORATION && GetChecklistCount(id) != 0)
        refusal = "SID_SHELL_REWARDS_SOLDOUT";
    else if (rewBalance < shell->GetRewardPrice(id))
        refusal = "SID_SHELL_REWARDS_TOOEXPENSIVE";
    else if (kind == REWARD_ITEM_DECORATION && GetDecorationCount() >= kMaxDecorations)
        refusal = "SID_SHELL_REWARDS_TOOMANYITEMS";
    if (refusal) {
        ShowMessageBox(GetString(refusal), GetString("SID_SHELL_TRANSACTION_ERROR"), plat::MB_OK);
        return false;
    }
    if (kind == REWARD_ITEM_DECORATION) {
        // The record reaches the decoration file before the money goes, so a stop between the
        // two never loses a paid decoration.
        const int at = GetDecorationCount();
        // The index is in range because a full list was refused above. The slot starts from a
        // default record, so it keeps no position or state from an earlier use.
        spaceMakerData[at] = SpaceMakerItem();
        spaceMakerData[at].m_nItem = id;
        // The second call runs only if the first succeeded, so no money goes for a record that was
        // not written. On failure the slot is emptied and the file written again to match.
        if (!WriteDecorationFile() || !AddTransaction(id, 0, true)) {
            spaceMakerData[at] = SpaceMakerItem();
            WriteDecorationFile();
            ReportFailure(__LINE__);
            return false;
        }
        if (KIVshell) KIVshell->PlayOggSound(kPurchaseSound, nullptr, false, 5, true, 1.0, 0.5, nullptr);
        // Unlike WriteDecorationFile, this also shows the characters again, so the purchase
        // reaches the room.
        return SaveDecorations();
    }
    if (!AddTransaction(id, 0, true)) {
        ReportFailure(__LINE__);
        return false;
    }
    if (KIVshell) KIVshell->PlayOggSound(kPurchaseSound, nullptr, false, 5, true, 1.0, 0.5, nullptr);
    return true;
}

// The transaction comes first, while the slot still names the item; if it is refused, the list is
// unchanged.
bool Rewards::SellDecoration(int index) {
    const int count = GetDecorationCount();
    if (index < 0 || index >= count) {
        ReportFailure(__LINE__);
        return false;
    }
    if (!AddTransaction(spaceMakerData[index].m_nItem, 0, false)) {
        ReportFailure(__LINE__);
        return false;
    }
    // Selling index 1 of A, B, C gives A, C, C, and clearing the last slot then gives A, C.
    // Without the shift, GetDecorationCount would stop at the gap and lose C.
    for (int i = index; i + 1 < count; ++i) spaceMakerData[i] = spaceMakerData[i + 1];
    spaceMakerData[count - 1] = SpaceMakerItem();
    return SaveDecorations();
}

// Raises no assert of its own; its callers do that, or pass the failure on.
bool Rewards::WriteDecorationFile() {
    char path[600];
    if (!GetDecorationPath(path, sizeof path)) return false;
    std::vector<uint8_t> data = EncodeDecorations();
    return WriteRewardFile(path, data.data(), data.size());
}

bool Rewards::SaveDecorations() {
    if (!WriteDecorationFile()) {
        ReportFailure(__LINE__);
        return false;
    }
    Shell* shell = GetShell();
    if (!shell) return true;
    // Characters of human players that are visible now are shown again; hidden ones stay hidden.
    for (int slot = 0; slot < shell->GetMaxPlayersInAnyGame(); ++slot) {
        Player* player = shell->GetPlayer(slot);
        if (player && player->IsHuman() && player->m_pCharacter && !player->m_pCharacter->IsHidden())
            player->m_pCharacter->Show(false, 0);
    }
    return true;
}

// The first placed plaque in slot order that has a picture decides the view, and 0 means there is
// none. The large plaque gives the same number highlighted or not; for the others the highlighted
// picture is the next number, so 500 would become 501.
int Rewards::GetRewardPlaqueView(bool highlighted) const {
    Shell* shell = GetShell();
    if (!shell) return 0;
    for (int i = 0; i < GetDecorationCount(); ++i) {
        const SpaceMakerItem& item = spaceMakerData[i];
        if (!item.m_bPlaced || !IsPlaqueItem(item.m_nItem)) continue;
        CatalogRecord record;
        if (!shell->GetCatalogRecord(item.m_nItem, &record, 0) || record.nPicture == 0) continue;
        if (record.nPicture == pictures::kLargePlaquePicture) return record.nPicture;
        return record.nPicture + (highlighted ? 1 : 0);
    }
    return 0;
}

// Without a shell nothing is locked. One bought carrier is enough and ends the search; a piece no
// item carries is free from the start.
bool Rewards::IsFacePieceUnlocked(int piece) const {
    Shell* shell = GetShell();
    if (!shell) return true;
    // A piece that some item carries stays locked until one of those items is bought.
    bool carried = false;
    for (int id = kFirstFaceItem; id <= kLastFaceItem; ++id) {
        if (!shell->IsItemInSet(id, piece)) continue;
        if (GetChecklistCount(id) != 0) return true;
        carried = true;
    }
    return !carried;
}

// One missing reward settles it as false. A game whose list of ids is empty counts as complete,
// while an unknown game is a failure and gives false.
bool Rewards::IsGameChecklistComplete(int game) const {
    Shell* shell = GetShell();
    if (!shell || !shell->GetRoomInterface(game)) {
        ReportFailure(__LINE__);
        return false;
    }
    for (int id : shell->GetGameRewardIds(game))
        if (GetChecklistCount(id) == 0) return false;
    return true;
}

// Returns -1 when the ledger cannot be read, so that callers can tell this from an empty one. The
// division ignores a partial entry at the end.
int Rewards::CountLedgerEntries() {
    std::vector<uint8_t> data;
    if (!ReadLedgerBytes(data)) {
        ReportFailure(__LINE__);
        return -1;
    }
    return int((data.size() - kLedgerTagSize) / kLedgerEntrySize);
}

// Gives the newest entries, still in file order with the oldest of them first. Zero or negative
// pages give an empty list.
std::vector<RewardsLedgerEntry> Rewards::ReadLedger(int pages) {
    std::vector<RewardsLedgerEntry> out;
    std::vector<uint8_t> data;
    if (!ReadLedgerBytes(data)) {
        ReportFailure(__LINE__);
        return out;
    }
    const size_t available = (data.size() - kLedgerTagSize) / kLedgerEntrySize;
    const size_t wanted = pages > 0 ? size_t(pages) * kLedgerPageEntries : 0;
    const size_t count = std::min(available, wanted);
    // Reading starts past the older entries: with 2500 available and 2000 wanted, the first 500
    // are skipped.
    ByteReader r(data.data() + kLedgerTagSize + (available - count) * kLedgerEntrySize,
                 count * kLedgerEntrySize);
    out.resize(count);
    for (RewardsLedgerEntry& entry : out) LedgerFields(r, entry);
    return out;
}

// Row i belongs to entry i. A negative amount asks the shell for the purchase category, and a text
// too long for the row is cut by snprintf.
std::vector<RewardsLedgerRow> Rewards::FormatLedger(const std::vector<RewardsLedgerEntry>& entries) {
    std::vector<RewardsLedgerRow> rows(entries.size());
    Shell* shell = GetShell();
    for (size_t i = 0; i < entries.size(); ++i) {
        rows[i].time = entries[i].m_tTime;
        rows[i].amount = entries[i].m_nAmount;
        const char* category =
            shell ? shell->GetRewardCategoryName(entries[i].m_nItem, entries[i].m_nAmount < 0) : "";
        const char* name = shell ? shell->GetRewardName(entries[i].m_nItem) : "";
        std::snprintf(rows[i].text, sizeof rows[i].text, "%s %s", category ? category : "", name ? name : "");
    }
    return rows;
}

// Key 0 is the time, 1 the text and any other the amount; a later key is looked at only when the
// earlier ones are equal. The answer is whether a may stand before b, so equal rows give true and
// this cannot be handed to a sort directly. Descending turns all three keys round.
bool Rewards::CompareLedgerRows(const RewardsLedgerRow& a, const RewardsLedgerRow& b, int key0, int key1,
                                int key2, bool descending) {
    for (int key : {key0, key1, key2}) {
        int order = 0;
        if (key == 0)
            order = a.time < b.time ? -1 : a.time > b.time ? 1 : 0;
        else if (key == 1)
            order = std::strcmp(a.text, b.text);
        else
            order = a.amount < b.amount ? -1 : a.amount > b.amount ? 1 : 0;
        if (order != 0) return descending ? order > 0 : order < 0;
    }
    return true;
}

void Rewards::SortLedgerRows(std::vector<RewardsLedgerRow>& rows, int key, bool descending) {
    // The other two keys follow in rising order: 0 gives 0, 1, 2; 1 gives 1, 0, 2; 2 gives 2, 0,
    // 1.
    const int key1 = key == 0 ? 1 : 0;
    const int key2 = key == 2 ? 1 : 2;
    // A stable order over the three keys; equal rows keep their file order.
    std::stable_sort(rows.begin(), rows.end(), [&](const RewardsLedgerRow& a, const RewardsLedgerRow& b) {
        // Swapping the rows and negating makes the strict "a before b" a sort needs: for equal
        // rows the comparison is true, so this is false both ways round.
        return !CompareLedgerRows(b, a, key, key1, key2, descending);
    });
}
