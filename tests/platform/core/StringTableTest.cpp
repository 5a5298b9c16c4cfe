/*
 * Tests the string table: lookup by id that prefers the interface language and falls back to the
 * other one, the compile-time check that entries are sorted by unique id, mapping of language
 * codes, and numbered-marker substitution in the format-string helpers. LanguageGuard sets a
 * language for one scope and restores the earlier one on destruction, so no test leaks its
 * language into the next.
 */
#include "platform/core/StringTable.h"

#include "platform/core/StringPrinter.h"

#include <gtest/gtest.h>

namespace {

// Restores the interface language a test changes.
class LanguageGuard {
public:
    // Saves the current language before setting the new one, so the destructor can restore it.
    explicit LanguageGuard(UiLanguage language) : m_previous(GetUiLanguage()) { SetUiLanguage(language); }
    ~LanguageGuard() { SetUiLanguage(m_previous); }

private:
    UiLanguage m_previous;
};

// Each entry holds an id, its English text and its Chinese text, either of which may be null. Ids
// ascend.
constexpr StringTableEntry kTestEntries[] = {
    {10, u"English only", nullptr},
    {20, nullptr, u"只有中文"},
    {30, u"Both", u"两者"},
};
// Checked at compile time, so an unsorted or repeated id fails the build rather than a test.
static_assert(IsSortedUniqueById(kTestEntries));

TEST(StringTable, LookupPrefersTheLanguageAndFallsBack)
{
    const CStringTable table(kTestEntries);
    struct Row {
        UINT id;
        UiLanguage language;
        const char16_t* want;
    };
    const Row rows[] = {
        {10, UiLanguage::English, u"English only"},
        {10, UiLanguage::SimplifiedChinese, u"English only"},
        {20, UiLanguage::English, u"只有中文"},
        {20, UiLanguage::SimplifiedChinese, u"只有中文"},
        {30, UiLanguage::English, u"Both"},
        {30, UiLanguage::SimplifiedChinese, u"两者"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CString(table.Lookup(r.id, r.language)), r.want) << r.id;
    // Ids below the first entry, between two entries, past the last entry and at the largest value
    // all return null.
    for (const UINT unknown : {0u, 15u, 31u, 0xFFFFFFFFu})
        EXPECT_EQ(table.Lookup(unknown, UiLanguage::English), nullptr) << unknown;
    // A string loaded by an id the program's table does not have fails and is left empty.
    CString s(u"previous");
    // Id 1 is not in the program's table, so loading fails and also clears the old text.
    EXPECT_FALSE(s.LoadString(1));
    EXPECT_TRUE(s.IsEmpty());
}

TEST(StringTable, SortedCheckRejectsDisorderAndRepeats)
{
    constexpr StringTableEntry unsorted[] = {{2, u"b", nullptr}, {1, u"a", nullptr}};
    constexpr StringTableEntry repeated[] = {{1, u"a", nullptr}, {1, u"b", nullptr}};
    EXPECT_FALSE(IsSortedUniqueById(unsorted));
    EXPECT_FALSE(IsSortedUniqueById(repeated));
    // An empty table counts as sorted.
    EXPECT_TRUE(IsSortedUniqueById({}));
}

TEST(StringTable, LanguageCodes)
{
    EXPECT_EQ(UiLanguageFromCode(u"zh_CN"), UiLanguage::SimplifiedChinese);
    EXPECT_EQ(UiLanguageFromCode(u"en_US"), UiLanguage::English);
    EXPECT_EQ(UiLanguageFromCode(u""), UiLanguage::English);
    // Of these codes only zh_CN selects Chinese; the empty code and zh_TW both give English.
    EXPECT_EQ(UiLanguageFromCode(u"zh_TW"), UiLanguage::English);
}

TEST(StringTable, FrameworkPromptsAreEnglishInEitherLanguage)
{
    CString s;
    for (UiLanguage language : {UiLanguage::English, UiLanguage::SimplifiedChinese}) {
        LanguageGuard guard(language);
        EXPECT_TRUE(s.LoadString(AFX_IDP_PARSE_REAL));
        EXPECT_EQ(s, u"Please enter a number.");
    }
}

TEST(StringTable, FormatStringSubstitutesNumberedMarkers)
{
    LanguageGuard english(UiLanguage::English);
    CString s;
    AfxFormatString2(s, AFX_IDP_PARSE_INT_RANGE, u"-32768", u"32767");
    EXPECT_EQ(s, u"Please enter an integer between -32768 and 32767.");
    AfxFormatString1(s, AFX_IDP_PARSE_STRING_SIZE, u"8");
    EXPECT_EQ(s, u"Enter no more than 8 characters.");
    // An id with no entry gives an empty result.
    AfxFormatString1(s, 1, u"x");
    EXPECT_EQ(s, u"");

    const LPCTSTR args[] = {u"A", u"B"};
    // %1 and %2 take the first and second argument. %3 has no argument, and %x, a lone percent and
    // a trailing one are not markers, so all of them stay as written.
    AfxFormatStrings(s, u"%2%1 %3 %x 100% %", args);
    EXPECT_EQ(s, u"BA %3 %x 100% %");
    // A marker may repeat, and each copy is replaced by the same argument.
    AfxFormatStrings(s, u"%1%1", std::span<const LPCTSTR>(args, 1));
    EXPECT_EQ(s, u"AA");
}

} // namespace
