// Pasting text into the LCD grid, and the pair rule kept by every editing operation over long
// random sequences and by every paste of the clipboard texts the LCD paste's fuzzer kept,
// replayed through the same paste (support/LcdPasteRun.h).
#include "GridTestSupport.h"

#include "support/CorpusReplay.h"
#include "support/LcdPasteRun.h"

#include <random>
#include <string>

namespace {

using GridPaste = LcdGridTest;

TEST_F(GridPaste, TwoLettersGoCharacterByCharacter)
{
    // Each character takes one cell from the anchor, and the pasted span becomes the selection.
    EXPECT_TRUE(Grid().PasteText(CCellID(1, 3), _T("ab"), TRUE));
    EXPECT_EQ(Text(1, 3) + Text(1, 4), "ab");
    EXPECT_EQ(Grid().GetSelectedCellRange(), CCellRange(1, 3, 1, 4));
}

TEST_F(GridPaste, TabsSplitFieldsAndBlankFieldsLeaveEmptyCells)
{
    TypeAt(1, 2, 'x');
    // A tab steps one column, the blank field clears the 'x' already at (1, 2), and CR LF starts
    // row 2 back at column 1.
    EXPECT_TRUE(Grid().PasteText(CCellID(1, 1), _T("a\t \tc\r\nd"), TRUE));
    EXPECT_EQ(Text(1, 1) + "|" + Text(1, 2) + "|" + Text(1, 3) + "|" + Text(2, 1), "a||c|d");
}

TEST_F(GridPaste, ChineseTakesTwoCellsAndAdvancesTwo)
{
    const TCHAR text[] = {kChinese, 'a', 0};
    EXPECT_TRUE(Grid().PasteText(CCellID(1, 5), text, TRUE));
    // The pair fills columns 5 and 6, so the 'a' after it lands at 7.
    EXPECT_EQ(Line(1), "....Wwa");
}

// As when it is typed, a Chinese character needs both of its cells.
TEST_F(GridPaste, ChineseInLastColumnIsRefusedAndPastTheGridDropped)
{
    const TCHAR text[] = {kChinese, kChinese2, 0};
    // The first character fits in 23 and 24; the second has no column left and is dropped while
    // the result stays TRUE.
    EXPECT_TRUE(Grid().PasteText(CCellID(1, 23), text, TRUE));
    EXPECT_EQ(Line(1), std::string(22, '.') + "Ww");
    // At column 24 the first character cannot have both cells, so nothing is written and the paste
    // fails.
    EXPECT_FALSE(Grid().PasteText(CCellID(2, 24), text, TRUE));
    const TCHAR field[] = {kChinese, '\t', 0};
    EXPECT_FALSE(Grid().PasteText(CCellID(3, 24), field, TRUE));
    EXPECT_EQ(Line(2) + Line(3), "");
}

TEST_F(GridPaste, OlderModelStopsAtTheFirstWideCharacterButTakesSpecials)
{
    // Switches the document's hardware code; the results below are those expected for it.
    m_doc.m_wHardwareCode = 0x4188;
    const TCHAR specials[] = {0x00B0, 0x20AC, 0x2103, 0x25A0, 0x2551, 0};
    EXPECT_TRUE(Grid().PasteText(CCellID(1, 1), specials, TRUE));
    // Each special takes a single cell, shown as '#' in the expected text.
    EXPECT_EQ(Text(1, 1) + Text(1, 2) + Text(1, 3) + Text(1, 4) + Text(1, 5), "#####");
    const TCHAR text[] = {'a', kChinese, 'b', 0};
    EXPECT_FALSE(Grid().PasteText(CCellID(2, 1), text, TRUE));
    // 'a' is written, the paste stops at the wide character and 'b' is never placed.
    EXPECT_EQ(Text(2, 1) + "|" + Text(2, 2) + "|" + Text(2, 3), "a||");
}

TEST_F(GridPaste, NarrowCharacterOnALeftHalfStopsThePaste)
{
    PutChinese(1, 4);
    // 'x' goes to column 3, but 'y' would land on the pair's left half at 4, so the paste stops
    // and the pair stays.
    EXPECT_FALSE(Grid().PasteText(CCellID(1, 3), _T("xyz"), TRUE));
    EXPECT_EQ(Line(1), "..xWw");
}

TEST_F(GridPaste, CopiedPairPastesBackAsAPair)
{
    PutChinese(1, 4);
    Press(1, 4);
    // Pressing the left half selects both halves, so the copied text holds the whole pair.
    const CString strCopied = Grid().GetSelectionText();
    EXPECT_TRUE(Grid().PasteText(CCellID(3, 10), strCopied, TRUE));
    EXPECT_EQ(Line(3), ".........Ww");
    EXPECT_EQ(BrokenPair(Grid()), "");
}

// Random typing (Latin, accented, Chinese), Delete, Backspace, paste and selections, with the
// pair rule checked after every step, in both kinds of character set.
class GridPairProperty : public LcdGridTest, public testing::WithParamInterface<int> {};

TEST_P(GridPairProperty, NoOperationBreaksAPair)
{
    m_doc.m_nCharSet1 = GetParam();
    // A fixed seed plus the parameter makes each run repeat exactly, so a failing step can be
    // replayed.
    std::mt19937 random(20261207u + unsigned(GetParam()));
    auto pick = [&](int nLow, int nHigh) { return std::uniform_int_distribution<int>(nLow, nHigh)(random); };
    const WCHAR typed[] = {'a', 'Z', '5', ' ', kAccented, 0x00FC, kChinese, kChinese2, VK_BACK};
    const WCHAR pasted[] = {'q', kChinese, kAccented, '\t', '\n', 0x00B0, kChinese2};
    int nStepsWithPairs = 0;
    for (int nStep = 0; nStep < 3000; ++nStep) {
        // Ops 0 to 3 type, so typing is four times as likely as each other operation.
        const int nOp = pick(0, 9);
        std::string what;
        if (nOp <= 3) {
            const WCHAR ch = typed[pick(0, int(std::size(typed)) - 1)];
            (pick(0, 1) ? Type(ch) : TypeIme(ch));
            what = "type " + std::to_string(int(ch));
        } else if (nOp == 4) {
            Key(VK_DELETE);
            what = "delete";
        } else if (nOp == 5) {
            Key(pick(0, 1) ? VK_BACK : VK_LEFT);
            what = "backspace or left";
        } else if (nOp == 6) {
            const int nKeys[] = {VK_RIGHT, VK_LEFT, VK_UP, VK_DOWN, VK_END, VK_HOME};
            Key(nKeys[pick(0, 5)], pick(0, 1) != 0);
            what = "key";
        } else if (nOp == 7) {
            Press(pick(1, 4), pick(1, kLcdColumns), pick(0, 2) == 0 ? MK_SHIFT : 0);
            what = "press";
        } else if (nOp == 8) {
            CString str;
            for (int n = pick(1, 6); n > 0; --n)
                str += pasted[pick(0, int(std::size(pasted)) - 1)];
            const CCellID at(pick(1, 4), pick(1, kLcdColumns));
            Grid().PasteText(at, str, pick(0, 1));
            what = "paste";
        } else {
            Grid().CutSelectedText();
            what = "cut";
        }
        // BrokenPair returns an empty string while every pair is whole; the message names the step
        // and the operation that broke one.
        ASSERT_EQ(BrokenPair(Grid()), "") << "step " << nStep << ": " << what;
        bool bAnyPair = false;
        // Counts steps where any pair exists, to show the check had pairs to test.
        for (int r = 1; r <= LCD_LINE_COUNT; ++r)
            for (int c = 1; c <= kLcdColumns; ++c)
                bAnyPair = bAnyPair || WidePairs::IsFirst(Grid(), r, c);
        nStepsWithPairs += bAnyPair ? 1 : 0;
    }
    // The Chinese sets must really have had pairs to keep.
    if (GetParam() != 2)
        EXPECT_GT(nStepsWithPairs, 1000);
    else
        EXPECT_EQ(nStepsWithPairs, 0);
}

INSTANTIATE_TEST_SUITE_P(ChineseAndOtherLanguages, GridPairProperty, testing::Values(0, 1, 2));

TEST(LcdPasteCorpus, EveryPasteLeavesThePairsWhole)
{
    // An empty corpus fails the expectation below, so a missing directory cannot pass quietly.
    const auto inputs = corpus_replay::ReadCorpus(std::string(QARVO_FUZZ_CORPUS_DIR) + "/lcd-paste-corpus");
    EXPECT_FALSE(inputs.empty());
    // Each input's bytes go through the same paste run the fuzzer uses; a false result is reported
    // with the input's name.
    for (const auto& input : inputs)
        EXPECT_TRUE(lcd_paste_run::Run(input.bytes.data(), input.bytes.size())) << input.name;
}

}  // namespace
