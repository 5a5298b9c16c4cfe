/*
 * Exercises CString as a UTF-16 string class: construction from narrow, wide and counted input,
 * conversion to and from UTF-8 and an 8-bit encoding, ordinal and case-blind comparison, searching
 * and editing, bounds-checked indexing, raw buffer access and hashing. Each TEST builds its own
 * strings, so no state is shared between tests. Many expectations pin down clamping of
 * out-of-range arguments to an empty or shortened result rather than a failure.
 */
#include "platform/core/String.h"

#include "platform/core/StringPrinter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_map>

namespace {

TEST(String, Construction)
{
    EXPECT_TRUE(CString().IsEmpty());
    // A null pointer gives an empty string instead of being dereferenced.
    EXPECT_TRUE(CString(LPCTSTR(nullptr)).IsEmpty());
    EXPECT_EQ(CString(u"abcdef", 3), u"abc");
    // A negative count gives an empty string, as a repeat count of zero does below.
    EXPECT_EQ(CString(u"ab", -1), u"");
    EXPECT_EQ(CString(u'x', 3), u"xxx");
    EXPECT_EQ(CString(u'x', 0), u"");
    // A narrow char string is decoded as UTF-8 here, the same way FromUtf8 decodes it.
    EXPECT_EQ(CString("caf\xC3\xA9"), u"café");
    EXPECT_EQ(CString(std::u16string_view(u"view")), u"view");

    // Embedded NULs given by an explicit length are kept.
    const CString withNul(u"a\0b", 3);
    EXPECT_EQ(withNul.GetLength(), 3);
    EXPECT_EQ(withNul.GetAt(1), u'\0');
}

TEST(String, LengthsCountUtf16Units)
{
    const CString s(u"a\U0001F600b");
    // Lengths count code units: 'a', the two surrogate halves and 'b' give 4.
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_EQ(CString::FromUtf8("a\xF0\x9F\x98\x80" "b").GetLength(), 4);
    // Each of these BMP characters is one unit.
    EXPECT_EQ(CString(u"中文").GetLength(), 2);
}

// UTF-8 round-trips; invalid UTF-8 and lone surrogates become replacement characters.
TEST(String, Utf8RoundTripAndReplacementCharacters)
{
    const std::string text = "Ascii, caf\xC3\xA9, \xE4\xB8\xAD\xE6\x96\x87, \xF0\x9F\x98\x80";
    // The round trip must reproduce the input byte for byte.
    EXPECT_EQ(CString::FromUtf8(text).ToUtf8(), text);
    EXPECT_EQ(CString::FromUtf8(text), u"Ascii, café, 中文, \U0001F600");
    // The bad byte yields one U+FFFD on its own, and the following 'b' is still decoded.
    EXPECT_EQ(CString::FromUtf8("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(CString::FromUtf8("\xC0\xAF"), u"\uFFFD\uFFFD");         // overlong
    EXPECT_EQ(CString::FromUtf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD"); // encoded surrogate
    EXPECT_EQ(CString::FromUtf8("x\xE4\xB8"), u"x\uFFFD\uFFFD");        // truncated at the end
    // The lead byte yields one replacement, and the ASCII byte after it is not consumed as a
    // continuation.
    EXPECT_EQ(CString::FromUtf8("\xE4" "a"), u"\uFFFDa");
    // A high surrogate with no low half is written out as the UTF-8 form of U+FFFD.
    EXPECT_EQ(CString(u"a\xD800" "b").ToUtf8(), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(CString(u"\xDC00").ToUtf8(), "\xEF\xBF\xBD");
}

TEST(String, EightBitRoundTripAndReplacement)
{
    std::string all;
    // Every byte value appears once, so index i holds byte i.
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const CString wide = CString::From8Bit(all);
    ASSERT_EQ(wide.GetLength(), 256);
    // Here byte 0xE9 becomes code unit 0xE9, and the full round trip below must also be exact.
    EXPECT_EQ(wide.GetAt(0xE9), u'\u00E9');
    EXPECT_EQ(wide.To8Bit(), all);
    // Every unit above 0xFF becomes '?': one each for the two BMP characters and one for each
    // surrogate half, so 'A' is followed by four '?'.
    EXPECT_EQ(CString(u"A中\u0100\U0001F600").To8Bit(), "A????");
}

TEST(String, ComparisonsAreOrdinalLikeWcscmp)
{
    const CString b(u"B");
    // 'B' is 0x42 and 'a' is 0x61, so no case folding takes place.
    EXPECT_LT(b, CString(u"a")); // upper case sorts before lower case
    EXPECT_LT(CString(u"ab"), CString(u"abc"));
    EXPECT_GT(CString(u"abd"), u"abc");
    // Compare returns exactly -1, 0 or 1, not the difference of the units.
    EXPECT_EQ(CString(u"abc").Compare(u"abd"), -1);
    EXPECT_EQ(CString(u"abd").Compare(u"abc"), 1);
    EXPECT_EQ(CString(u"abc").Compare(u"abc"), 0);
    // An empty string compares equal to a null pointer.
    EXPECT_EQ(CString().Compare(nullptr), 0);
    // UTF-16 unit order, not code-point order: U+FFFF sorts after a surrogate pair.
    EXPECT_GT(CString(u"\uFFFF"), CString(u"\U0001F600"));

    // The free operators let the literal stand on either side.
    EXPECT_TRUE(u"abc" == CString(u"abc"));
    EXPECT_TRUE(CString(u"abc") != u"abd");
    EXPECT_TRUE(u"a" < CString(u"b"));
    EXPECT_TRUE(u"b" > CString(u"a"));
    EXPECT_TRUE(CString(u"a") <= u"a");
    EXPECT_TRUE(u"a" >= CString(u"a"));
}

TEST(String, CompareNoCase)
{
    // Row holds two strings and the expected result of CompareNoCase.
    struct Row {
        const char16_t* a;
        const char16_t* b;
        int want;
    };
    const Row rows[] = {
        {u"Hello", u"hELLO", 0},
        {u"ÄRGER", u"ärger", 0},
        {u"ŁÓDŹ", u"łódź", 0},
        {u"ПРИВЕТ", u"привет", 0},
        {u"ΑΒΓ", u"αβγ", 0},
        {u"ＡＢＣ", u"ａｂｃ", 0},
        {u"Ÿ", u"ÿ", 0},
        {u"abc", u"ABD", -1},
        {u"_", u"A", -1}, // folded to lower case, so '_' (0x5F) is below 'a'
        {u"ab", u"AB ", -1},
        {u"abc", u"AB", 1},
    };
    // The rows cover Latin-1, Latin Extended, Cyrillic, Greek and fullwidth letters, plus prefix
    // cases where the shorter string sorts first; the UTF-8 form names any failing row.
    for (const Row& r : rows)
        EXPECT_EQ(CString(r.a).CompareNoCase(r.b), r.want) << CString(r.a).ToUtf8();
}

TEST(String, CaseAndReverse)
{
    // Digits and spaces are unchanged, and ÿ maps to Ÿ, which lies outside Latin-1.
    EXPECT_EQ(CString(u"Mixed Case ä ÿ ž Ж 1").MakeUpper(), u"MIXED CASE Ä Ÿ Ž Ж 1");
    // × has no case and stays as it is.
    EXPECT_EQ(CString(u"MIXED CASE Ä Ÿ Ž Ж ×").MakeLower(), u"mixed case ä ÿ ž ж ×");
    EXPECT_EQ(CString(u"abc").MakeReverse(), u"cba");
    // A character outside the BMP keeps its two halves in order.
    EXPECT_EQ(CString(u"a\U0001F600b").MakeReverse(), u"b\U0001F600a");
}

TEST(String, Trim)
{
    // The default set is ASCII whitespace, including \v and \f.
    EXPECT_EQ(CString(u" \t\r\n x y \v\f").Trim(), u"x y");
    EXPECT_EQ(CString(u"  x  ").TrimLeft(), u"x  ");
    EXPECT_EQ(CString(u"  x  ").TrimRight(), u"  x");
    EXPECT_EQ(CString(u" \t ").Trim(), u"");
    // The character form strips only leading and trailing runs, so the inner '*' stays.
    EXPECT_EQ(CString(u"**x*y**").Trim(u'*'), u"x*y");
    EXPECT_EQ(CString(u"**x**").TrimLeft(u'*'), u"x**");
    EXPECT_EQ(CString(u"**x**").TrimRight(u'*'), u"**x");
    // The string argument is a set of characters, not a substring to remove.
    EXPECT_EQ(CString(u"0.500").TrimRight(u"0"), u"0.5");
    EXPECT_EQ(CString(u"-+x+-").Trim(u"+-"), u"x");
    EXPECT_EQ(CString(u"-+x+-").TrimLeft(u"+-"), u"x+-");
    EXPECT_EQ(CString(u"\u3000x").Trim(), u"\u3000x"); // only ASCII whitespace is trimmed

    CString self(u"aba");
    // The set points into the string being trimmed; every character is in it, so the whole string
    // goes.
    self.Trim(self.GetString());
    EXPECT_EQ(self, u"");
}

TEST(String, LeftMidRightClamp)
{
    const CString s(u"abcdef");
    EXPECT_EQ(s.Left(2), u"ab");
    EXPECT_EQ(s.Left(99), u"abcdef");
    // A negative count clamps to zero and a count past the end clamps to the length.
    EXPECT_EQ(s.Left(-1), u"");
    EXPECT_EQ(s.Mid(2), u"cdef");
    EXPECT_EQ(s.Mid(2, 3), u"cde");
    EXPECT_EQ(s.Mid(4, 99), u"ef");
    EXPECT_EQ(s.Mid(99), u"");
    // The start clamps to 0 but the count stays 2, giving "ab".
    EXPECT_EQ(s.Mid(-3, 2), u"ab");
    EXPECT_EQ(s.Right(2), u"ef");
    EXPECT_EQ(s.Right(99), u"abcdef");
    EXPECT_EQ(s.Right(-1), u"");
    // SpanIncluding returns the longest prefix made only of characters in the set; SpanExcluding
    // stops at the first character in the set, and an empty set keeps everything.
    EXPECT_EQ(s.SpanIncluding(u"abc"), u"abc");
    EXPECT_EQ(s.SpanIncluding(u"x"), u"");
    EXPECT_EQ(s.SpanExcluding(u"dx"), u"abc");
    EXPECT_EQ(s.SpanExcluding(u""), u"abcdef");
}

TEST(String, Find)
{
    const CString s(u"a,b,,c");
    EXPECT_EQ(s.Find(u','), 1);
    // The search starts at the given index inclusive, so from 2 it finds the comma at 3.
    EXPECT_EQ(s.Find(u',', 2), 3);
    EXPECT_EQ(s.Find(u'x'), -1);
    EXPECT_EQ(s.Find(u',', 99), -1);
    // A negative start returns -1 rather than being clamped as Mid clamps it.
    EXPECT_EQ(s.Find(u',', -1), -1);
    EXPECT_EQ(s.Find(u",,"), 3);
    EXPECT_EQ(s.Find(u"b,", 2), 2);
    EXPECT_EQ(s.Find(u"b,", 3), -1);
    // An empty needle matches at the start position, even when that position is the length, 6.
    EXPECT_EQ(s.Find(u""), 0);
    EXPECT_EQ(s.Find(u"", 6), 6);
    EXPECT_EQ(s.ReverseFind(u','), 4);
    EXPECT_EQ(s.ReverseFind(u'x'), -1);
    EXPECT_EQ(s.FindOneOf(u"cb"), 2);
    // An empty set matches nothing.
    EXPECT_EQ(s.FindOneOf(u""), -1);
}

TEST(String, ReplaceRemoveInsertDelete)
{
    CString s(u"a-b-c");
    // Replace returns the number of replacements made.
    EXPECT_EQ(s.Replace(u'-', u'+'), 2);
    EXPECT_EQ(s, u"a+b+c");
    EXPECT_EQ(s.Replace(u"+", u"::"), 2);
    EXPECT_EQ(s, u"a::b::c");
    EXPECT_EQ(s.Replace(u"::", u""), 2);
    EXPECT_EQ(s, u"abc");
    // An empty search string makes no replacement and leaves the string unchanged.
    EXPECT_EQ(s.Replace(u"", u"x"), 0);
    EXPECT_EQ(s.Replace(u"zz", u"x"), 0);
    EXPECT_EQ(s, u"abc");

    CString overlap(u"aaaa");
    // In "aaaa" the scan matches 0..1, then resumes at 2 and matches 2..3, giving "aa".
    EXPECT_EQ(overlap.Replace(u"aa", u"a"), 2); // matches do not overlap
    EXPECT_EQ(overlap, u"aa");

    CString r(u"banana");
    EXPECT_EQ(r.Remove(u'a'), 3);
    EXPECT_EQ(r, u"bnn");

    CString i(u"ac");
    // Insert returns the new length; an index past the end appends and a negative index prepends.
    EXPECT_EQ(i.Insert(1, u'b'), 3);
    EXPECT_EQ(i.Insert(99, u"de"), 5);
    EXPECT_EQ(i.Insert(-5, u">"), 6);
    EXPECT_EQ(i, u">abcde");
    // The count defaults to 1; a count past the end deletes to the end, and a start past the end
    // deletes nothing.
    EXPECT_EQ(i.Delete(0), 5);
    EXPECT_EQ(i.Delete(1, 2), 3);
    EXPECT_EQ(i.Delete(2, 99), 2);
    EXPECT_EQ(i.Delete(99, 1), 2);
    EXPECT_EQ(i, u"ad");
}

TEST(String, IndexingChecksBounds)
{
    CString s(u"ab");
    EXPECT_EQ(s[0], u'a');
    EXPECT_EQ(s[std::size_t(1)], u'b');
    EXPECT_EQ(s.GetAt(2), u'\0'); // the terminator may be read
    // Indices past the terminator throw instead of reading outside the buffer.
    EXPECT_THROW(s.GetAt(3), std::out_of_range);
    EXPECT_THROW(s.GetAt(-1), std::out_of_range);
    s.SetAt(1, u'x');
    EXPECT_EQ(s, u"ax");
    // SetAt cannot overwrite the terminator.
    EXPECT_THROW(s.SetAt(2, u'y'), std::out_of_range);
}

TEST(String, Concatenation)
{
    CString s(u"a");
    s += CString(u"b");
    s += u"c";
    s += u'd';
    // Only the first 2 units of "efg" are appended.
    s.Append(u"efg", 2);
    EXPECT_EQ(s, u"abcdef");
    EXPECT_EQ(CString(u"x") + CString(u"y"), u"xy");
    EXPECT_EQ(CString(u"x") + u"y", u"xy");
    EXPECT_EQ(u"x" + CString(u"y"), u"xy");
    EXPECT_EQ(CString(u"x") + u'y', u"xy");
    EXPECT_EQ(u'x' + CString(u"y"), u"xy");

    s = s.GetString() + 2; // assigning a pointer into the string itself
    EXPECT_EQ(s, u"cdef");
    // Appending the string's own buffer doubles it to 8 units.
    s += s.GetString();
    EXPECT_EQ(s, u"cdefcdef");
}

TEST(String, BufferAccess)
{
    CString s(u"ab");
    // GetBuffer returns writable storage that already holds the current contents, with room for at
    // least 10 units.
    LPTSTR p = s.GetBuffer(10);
    EXPECT_EQ(p[0], u'a');
    p[2] = u'c';
    p[3] = u'\0';
    // With no argument, ReleaseBuffer takes the length up to the first NUL, here 3.
    s.ReleaseBuffer();
    EXPECT_EQ(s, u"abc");

    // GetBufferSetLength sets the length to 5, and ReleaseBuffer(4) then cuts it to 4.
    p = s.GetBufferSetLength(5);
    p[3] = u'd';
    p[4] = u'e';
    s.ReleaseBuffer(4);
    EXPECT_EQ(s, u"abcd");
    // Asking for less room than the current length keeps the contents.
    s.GetBuffer(2);
    s.ReleaseBuffer(99); // a length past the buffer is clamped
    EXPECT_EQ(s, u"abcd");
}

TEST(String, HashKeysUnorderedMap)
{
    std::unordered_map<CString, int> map;
    // std::hash<CString> lets CString key an unordered_map; lookup is case-sensitive, so "i1" is
    // absent.
    map[CString(u"I1")] = 100;
    map[CString(u"Q1")] = 600;
    EXPECT_EQ(map.at(CString(u"I1")), 100);
    EXPECT_EQ(map.count(CString(u"i1")), 0u);
    EXPECT_EQ(std::hash<CString>{}(CString(u"x")), std::hash<CString>{}(CString(u"x")));
}

} // namespace
