#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/KeyTables.h"

namespace velkor {
namespace {

// The key table written out the way a keyboard reference lists it: a run of
// consecutive codes maps its n-th virtual-key code to its n-th usage and name.
// It is kept independent of the lookup tables so that a slip in either shows.
struct KeyRun {
    int firstVirtualKey;
    int firstUsage;
    int count;
    std::string (*name)(int n);  // name of the n-th key of the run
};

std::string Letter(int n) { return std::string(1, static_cast<char>('A' + n)); }
std::string DigitFrom1(int n) { return std::to_string(n + 1); }
std::string FunctionKey(int n) { return "F" + std::to_string(n + 1); }
std::string KeypadFrom1(int n) { return "Num" + std::to_string(n + 1); }

constexpr KeyRun kRuns[] = {
    {0x41, 0x04, 26, Letter},
    {0x31, 0x1E, 9, DigitFrom1},
    {0x70, 0x3A, 12, FunctionKey},
    {0x61, 0x59, 9, KeypadFrom1},
};

struct SingleKey {
    int virtualKey;
    int usage;
    const char* name;
};

constexpr SingleKey kSingleKeys[] = {
    {0x30, 0x27, "0"},     {0x60, 0x62, "Num0"},  {0x08, 0x2A, "Bspc"},  {0x09, 0x2B, "Tab"},
    {0x0D, 0x28, "Enter"}, {0x13, 0x48, "Pause"}, {0x14, 0x39, "CapL"},  {0x1B, 0x29, "Esc"},
    {0x20, 0x2C, "Spc"},   {0x21, 0x4B, "PgUp"},  {0x22, 0x4E, "PgDn"},  {0x23, 0x4D, "End"},
    {0x24, 0x4A, "Home"},  {0x25, 0x50, "Left"},  {0x26, 0x52, "Up"},    {0x27, 0x4F, "Right"},
    {0x28, 0x51, "Down"},  {0x2D, 0x49, "Ins"},   {0x2E, 0x4C, "Del"},   {0x6A, 0x55, "Num*"},
    {0x6B, 0x57, "Num+"},  {0x6D, 0x56, "Num-"},  {0x6E, 0x63, "Num."},  {0x6F, 0x54, "Num/"},
    {0x90, 0x53, "NumL"},  {0x91, 0x47, "ScrL"},  {0xBA, 0x33, ";key"},  {0xBB, 0x2E, "=+key"},
    {0xBC, 0x36, ",<key"}, {0xBD, 0x2D, "-_key"}, {0xBE, 0x37, ".>key"}, {0xBF, 0x38, "/?key"},
    {0xC0, 0x34, "'@key"}, {0xDB, 0x2F, "[key"},  {0xDD, 0x30, "]key"},  {0xDE, 0x32, "#~key"},
};

// The modifier keys: a capture knows their names, a stored usage shows none.
constexpr SingleKey kModifierKeys[] = {
    {0x10, 0xE1, "Shift"},
    {0x11, 0xE0, "Ctrl"},
    {0x12, 0xE2, "Alt"},
};

// Usages that only a board or a file brings: no key press produces them.
constexpr SingleKey kUsageOnly[] = {
    {-1, 0x31, "\\key"},
    {-1, 0x35, "^key"},
    {-1, 0x58, "Enter"},
};

struct NamedKey {
    int virtualKey;
    int usage;
    std::string name;
};

// Every key with a virtual-key code, a usage and a name, runs expanded.
std::vector<NamedKey> NamedKeys() {
    std::vector<NamedKey> keys;
    for (const SingleKey& key : kSingleKeys) keys.push_back({key.virtualKey, key.usage, key.name});
    for (const KeyRun& run : kRuns)
        for (int n = 0; n < run.count; ++n) keys.push_back({run.firstVirtualKey + n, run.firstUsage + n, run.name(n)});
    return keys;
}

std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value); }

TEST(KeyTables, EveryKeyMapsToItsUsageAndNameAndBack) {
    for (const NamedKey& key : NamedKeys()) {
        SCOPED_TRACE(key.name);
        EXPECT_EQ(UsageForVirtualKey(Byte(key.virtualKey)), key.usage);
        EXPECT_EQ(NameForVirtualKey(Byte(key.virtualKey)), key.name);
        EXPECT_EQ(NameForUsage(Byte(key.usage)), key.name);
    }
}

TEST(KeyTables, ModifierKeysHaveNamesButTheirUsagesHaveNone) {
    for (const SingleKey& key : kModifierKeys) {
        SCOPED_TRACE(key.name);
        EXPECT_EQ(UsageForVirtualKey(Byte(key.virtualKey)), key.usage);
        EXPECT_EQ(NameForVirtualKey(Byte(key.virtualKey)), key.name);
        EXPECT_EQ(NameForUsage(Byte(key.usage)), "");
    }
}

TEST(KeyTables, UsagesThatNoKeyProducesStillHaveNames) {
    for (const SingleKey& key : kUsageOnly) EXPECT_EQ(NameForUsage(Byte(key.usage)), key.name);
    // Both Enter keys send the same virtual-key code, so a capture stores 0x28.
    EXPECT_EQ(UsageForVirtualKey(0x0D), 0x28);
}

// Every code the list above does not name has usage 0 and the empty name;
// together with the list this pins all 248 + 248 + 256 entries.
TEST(KeyTables, EveryOtherEntryIsEmpty) {
    std::set<int> virtualKeys;
    std::set<int> namedUsages;
    for (const NamedKey& key : NamedKeys()) {
        virtualKeys.insert(key.virtualKey);
        namedUsages.insert(key.usage);
    }
    for (const SingleKey& key : kModifierKeys) virtualKeys.insert(key.virtualKey);
    for (const SingleKey& key : kUsageOnly) namedUsages.insert(key.usage);
    ASSERT_EQ(virtualKeys.size(), 95u);
    ASSERT_EQ(namedUsages.size(), 95u);

    for (int code = 0; code <= 255; ++code) {
        SCOPED_TRACE(code);
        if (!virtualKeys.count(code)) {
            EXPECT_EQ(UsageForVirtualKey(Byte(code)), 0);
            EXPECT_EQ(NameForVirtualKey(Byte(code)), "");
        }
        if (!namedUsages.count(code)) {
            EXPECT_EQ(NameForUsage(Byte(code)), "");
        }
    }
}

TEST(KeyTables, KeysWithoutUsage) {
    // Windows keys, application key, Print Screen, OEM keys the board has no
    // usage for, and the codes beyond the 248-entry tables.
    const int codes[] = {0x00, 0x5B, 0x5C, 0x5D, 0x2C, 0xDC, 0xDF, 0xE2, 0xF7, 0xF8, 0xFF};
    for (int code : codes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(UsageForVirtualKey(Byte(code)), 0);
        EXPECT_EQ(NameForVirtualKey(Byte(code)), "");
    }
    // 0xDC has no usage although usage 0x31 has a name.
    EXPECT_EQ(NameForUsage(0x31), "\\key");
}

TEST(KeyTables, UnnamedUsages) {
    const int usages[] = {0x00, 0x01, 0x03, 0x46, 0x64, 0x65, 0xE0, 0xE3, 0xE7, 0xFF};
    for (int usage : usages) EXPECT_EQ(NameForUsage(Byte(usage)), "") << usage;
}

// A key captured and later shown from its stored usage carries the same name,
// checked over every code rather than the list above.
TEST(KeyTables, CapturedKeyReadsTheSameFromItsUsage) {
    for (int code = 0; code <= 255; ++code) {
        const std::string_view name = NameForVirtualKey(Byte(code));
        if (name.empty() || (code >= 0x10 && code <= 0x12)) continue;
        EXPECT_EQ(NameForUsage(UsageForVirtualKey(Byte(code))), name) << code;
    }
}

}  // namespace
}  // namespace velkor
