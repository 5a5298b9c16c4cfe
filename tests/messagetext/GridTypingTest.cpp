// Typing into LCD cells: which characters a cell takes in which host, and how a double-width
// character takes and keeps its two cells.
#include "GridTestSupport.h"

#include "blocks/Widget.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

using GridTyping = LcdGridTest;

// One character typed at a cell of a line, after others typed on it: the line afterwards, the
// pairs kept whole, and where the focus goes.
TEST_F(GridTyping, ACharacterTakesItsCellsAndKeepsThePairsWhole)
{
    struct Case {
        const char* pszName;
        std::vector<std::pair<int, WCHAR>> before;  // typed first on the line: column, character
        CCellID at;
        WCHAR ch;
        std::string line;  // as Line reads it
        int nFocusColumn;  // on the same line; 0: not asked
        bool bInputMethod = false;
    };
    const Case cases[] = {
        {"a letter writes its cell and moves on", {}, {1, 3}, 'A', "..A", 4},
        {"a Chinese character takes two cells", {}, {2, 5}, kChinese, "....Ww", 7},
        {"input method characters type like keys", {}, {1, 1}, kChinese, "Ww", 3, true},
        {"a letter on a left half keeps the pair and moves past it", {{3, kChinese}}, {1, 3}, 'x', "..Ww", 5},
        {"backspace keeps a left half", {{3, kChinese}}, {1, 3}, VK_BACK, "..Ww", 3},
        {"backspace empties a single cell without moving", {{8, 'q'}}, {1, 8}, VK_BACK, "", 8},
        {"Chinese in column 23 over two singles takes 23 and 24", {{23, 'a'}, {24, 'b'}}, {1, 23}, kChinese,
         std::string(22, '.') + "Ww", 0},
        {"Chinese before another pair is refused", {{6, kChinese}}, {1, 5}, kChinese2, ".....Ww", 0},
        {"Chinese over a right half replaces the whole old pair", {{6, kChinese}}, {1, 7}, kChinese2, "......Ww", 0},
        {"a letter over a right half removes the pair", {{6, kChinese}}, {1, 7}, 'k', "......k", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        NewGrid();
        for (const auto& [nColumn, ch] : c.before)
            TypeAt(c.at.row, nColumn, ch);
        Focus(c.at.row, c.at.col);
        c.bInputMethod ? TypeIme(c.ch) : Type(c.ch);
        EXPECT_EQ(Line(c.at.row), c.line);
        if (c.nFocusColumn) {
            EXPECT_EQ(FocusCell(), CCellID(c.at.row, c.nFocusColumn));
        }
        EXPECT_EQ(BrokenPair(Grid()), "");
    }
}

TEST_F(GridTyping, ChineseInLastColumnIsRefused)
{
    TypeAt(1, 24, 'z');
    EXPECT_EQ(TypeAt(1, 24, kChinese), "z");
    EXPECT_EQ(WideBits(1, 24), 0u);
    // The refused character ended the edit: the cell takes the next one.
    Type('y');
    EXPECT_EQ(Text(1, 24), "y");
}

// Whether a cell takes a character: a Chinese one on the newer model with a Chinese set shown,
// but not in the I/O status name's grid; an extended one on the newer model with a set of another
// language shown. The shown set decides, not the first.
TEST_F(GridTyping, TheModelTheShownSetAndTheHostDecideWhatACellTakes)
{
    using K = LcdGridHostKind;
    const struct {
        WORD wHardware;
        int nSet1, nSet2, nShownSet;
        K kind;
        WCHAR ch;
        const char* pszLine;  // as Line reads it
    } cases[] = {
        {0x4188, 0, 0, 0, K::MessageTextsNew, kChinese, ""},
        {0x5188, 2, 0, 0, K::MessageTextsNew, kChinese, ""},
        {0x5188, 0, 0, 0, K::IoStatusName, kChinese, ""},
        {0x5188, 0, 0, 0, K::MessageTextsNew, kChinese, "Ww"},
        {0x5188, 0, 2, 1, K::MessageTextsNew, kChinese, ""},
        {0x5188, 0, 2, 1, K::MessageTextsNew, kAccented, "#"},
        {0x5188, 0, 0, 0, K::MessageTextsNew, kAccented, ""},
        {0x4188, 2, 0, 0, K::MessageTextsNew, kAccented, ""},
        {0x5188, 2, 0, 0, K::MessageTextsNew, kAccented, "#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cases);
        NewGrid();
        m_doc.m_wHardwareCode = c.wHardware;
        m_doc.m_nCharSet1 = c.nSet1;
        m_doc.m_nCharSet2 = c.nSet2;
        m_host.m_nShownSet = c.nShownSet;
        m_host.m_kind = c.kind;
        TypeAt(1, 1, c.ch);
        EXPECT_EQ(Line(1), c.pszLine);
        if (*c.pszLine) {
            EXPECT_EQ(FocusCell(), CCellID(1, 1 + int(std::strlen(c.pszLine))));
        }
    }
}

TEST_F(GridTyping, CellUnderAnElementTakesNothing)
{
    auto* pWidget = new CWidget;
    pWidget->m_nLine = 2;
    pWidget->m_nColumn = 4;
    pWidget->m_nWidth = 3;
    pWidget->m_nKind = 0;
    Grid().m_arrWidgets[1].Add(pWidget);
    EXPECT_EQ(TypeAt(2, 5, 'a'), "");
    // A double-width character would take the covered cell as its right half.
    PutChinese(2, 3);
    EXPECT_EQ(Text(2, 3), "");
    EXPECT_EQ(TypeAt(2, 3, 'b'), "b");
    // The element's last cell takes no character either; beside it, one that takes one cell
    // goes in, as a paste places it.
    PutChinese(2, 6);
    EXPECT_EQ(Text(2, 6), "");
    EXPECT_EQ(WideBits(2, 7), 0u);
    m_doc.m_nCharSet1 = 2;
    for (const int nCol : {6, 3})
        TypeAt(2, nCol, kAccented);
    EXPECT_EQ(Text(2, 6), "");
    EXPECT_EQ(Text(2, 3), "#");
    TypeAt(2, 3, 'b');
    const TCHAR accented[] = {kAccented, 0};
    EXPECT_TRUE(Grid().PasteText(CCellID(2, 3), accented, TRUE));
    EXPECT_EQ(Text(2, 3), "#");
}

TEST_F(GridTyping, EndOfEditNotifiesOnlyOnChangeAndTakesRefusalBack)
{
    TypeAt(1, 2, 'a');
    m_host.m_codes.clear();
    EXPECT_TRUE(Grid().OnEndEditCell(1, 2, _T("a")));
    EXPECT_EQ(std::count(m_host.m_codes.begin(), m_host.m_codes.end(), GVN_ENDLABELEDIT), 0);

    m_host.m_nEndEditReply = -1;
    EXPECT_FALSE(Grid().OnEndEditCell(1, 2, _T("b")));
    EXPECT_EQ(Text(1, 2), "a");
    EXPECT_EQ(std::count(m_host.m_codes.begin(), m_host.m_codes.end(), GVN_ENDLABELEDIT), 1);
}

TEST_F(GridTyping, RefusedChineseLeavesNoHalfPair)
{
    m_host.m_nEndEditReply = -1;
    PutChinese(1, 4);
    EXPECT_EQ(WideBits(1, 4), 0u);
    EXPECT_EQ(BrokenPair(Grid()), "");
}

}  // namespace
