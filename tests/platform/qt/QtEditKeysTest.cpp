// The editing keys as Qt delivers them (Delete with its DEL text, Backspace, Home, End and the
// arrows, with and without Shift) reaching each kind of edit box: the text and the caret after
// them, read back from the control the program reads. The date field's typed digits and arrows
// edit the date the program reads, Right stepping from one part to the next.
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtPeerWidget.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Edit.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WinThread.h"
#include "support/QtTestInput.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>

#include <string>
#include <vector>

namespace {

// A plain x with its text, typed after other keys to show where they left the caret: the x goes in
// at the caret or over the selection.
constexpr QtKey kX{Qt::Key_X, Qt::NoModifier, u"x"};

using QtEditKeysTest = QtControlsSuite;

// Each case builds a new edit, sets its text and caret, types the keys into the widget that takes
// the keyboard, and reads text and selection back through CEdit, not Qt. So the positions checked
// are the program's, where a line break counts as the two characters \r\n.
TEST_F(QtEditKeysTest, EditingKeysEditTheTextAndMoveTheCaretOfEveryEdit)
{
    constexpr DWORD kSingle = ES_AUTOHSCROLL;
    constexpr DWORD kMulti = ES_MULTILINE | ES_WANTRETURN;
    // nCaret is the empty selection set before typing. Example: "abcd" with the caret at 2 and
    // Backspace removes the b, giving "acd" with the caret at 1.
    const struct {
        DWORD dwStyle;
        const char16_t* before;
        int nCaret;
        std::vector<QtKey> keys;
        const char16_t* after;
        int nSelStart;
        int nSelEnd;
    } cases[] = {
        {kSingle, u"abcd", 2, {kQtDelete}, u"abd", 2, 2},
        {kSingle, u"abcd", 2, {kQtBackspace}, u"acd", 1, 1},
        {kSingle, u"abcd", 2, {kQtHome, kQtDelete}, u"bcd", 0, 0},
        {kSingle, u"abcd", 2, {kQtEnd, kQtBackspace, kX}, u"abcx", 4, 4},
        {kSingle, u"abcd", 2, {kQtLeft, kQtRight, kQtRight, kQtDelete}, u"abc", 3, 3},
        {kSingle, u"abcd", 2, {kQtShiftHome}, u"abcd", 0, 2},
        {kSingle, u"abcd", 2, {kQtShiftEnd, kQtDelete}, u"ab", 2, 2},
        {kSingle, u"abcd", 2, {kQtShiftLeft, kQtShiftLeft, kQtDelete}, u"cd", 0, 0},
        {ES_NUMBER, u"1234", 1, {kQtDelete, kQtDelete}, u"14", 1, 1},
        // A line break is one step for the caret, Delete and Backspace.
        {kMulti, u"ab\r\ncd", 2, {kQtDelete}, u"abcd", 2, 2},
        {kMulti, u"ab\r\ncd", 4, {kQtBackspace}, u"abcd", 2, 2},
        {kMulti, u"ab\r\ncd", 2, {kQtRight, kX}, u"ab\r\nxcd", 5, 5},
        {kMulti, u"ab\r\ncd", 4, {kQtLeft, kX}, u"abx\r\ncd", 3, 3},
        // Home, End, Up and Down keep to the lines.
        {kMulti, u"ab\r\ncd", 5, {kQtHome}, u"ab\r\ncd", 4, 4},
        {kMulti, u"ab\r\ncd", 1, {kQtEnd}, u"ab\r\ncd", 2, 2},
        {kMulti, u"ab\r\ncd", 5, {kQtUp}, u"ab\r\ncd", 1, 1},
        {kMulti, u"abc\r\nd", 2, {kQtDown}, u"abc\r\nd", 6, 6},
        {kMulti, u"ab\r\ncd", 6, {kQtShiftHome, kQtDelete}, u"ab\r\n", 4, 4},
    };
    // Example for a line break: in "ab\r\ncd" with the caret at 2, Right skips the \r\n to 4, and
    // the x typed there leaves the caret at 5. In "abc\r\nd" with the caret at 2, Down lands on a
    // line holding only d, so the caret stops at its end, 6.
    for (const auto& c : cases) {
        // The label names the text, the style and how many keys were typed, because the keys
        // themselves have no printable form.
        const std::string strCase = CString(c.before).ToUtf8() + " style " + std::to_string(c.dwStyle) +
                                    " keys " + std::to_string(c.keys.size());
        CEdit edit;
        ASSERT_TRUE(edit.Create(c.dwStyle | WS_VISIBLE | WS_BORDER, CRect(10, 10, 200, 80), &m_top, 5));
        edit.SetWindowText(c.before);
        edit.SetSel(c.nCaret, c.nCaret);
        edit.SetFocus();
        QWidget* pPeer = QtWidgetOf(edit);
        ASSERT_NE(pPeer, nullptr);
        // The keys go to the peer's focus proxy, not the peer itself, and the test stops when
        // either is missing.
        QWidget* pView = pPeer->focusProxy();
        ASSERT_NE(pView, nullptr);
        for (const QtKey& key : c.keys)
            key.TypeInto(pView);
        CString strText;
        edit.GetWindowText(strText);
        EXPECT_EQ(strText, CString(c.after)) << strCase;
        int nStart = -1, nEnd = -1;
        edit.GetSel(nStart, nEnd);
        EXPECT_EQ(nStart, c.nSelStart) << strCase;
        EXPECT_EQ(nEnd, c.nSelEnd) << strCase;
        // Each edit is destroyed, so the next case can create another with the same ID 5.
        edit.DestroyWindow();
    }
}

// Both items are added and the second is selected, so the field holds "/dev/ttyS1" (10 characters)
// before each case.
TEST_F(QtEditKeysTest, TheComboBoxsEditFieldMovesItsCaretAndDeletesWithoutAGlyph)
{
    const struct {
        std::vector<QtKey> keys;
        const char16_t* after;
        int nCursor;
    } cases[] = {
        {{kQtHome, kQtDelete}, u"dev/ttyS1", 0},
        {{kQtHome, kQtRight, kQtDelete}, u"/ev/ttyS1", 1},
        {{kQtShiftHome, kX}, u"x", 1},
        {{kQtLeft, kQtBackspace}, u"/dev/tty1", 8},
        {{kQtEnd, kQtDelete, kX}, u"/dev/ttyS1x", 11},
        // Up and Down still choose from the list.
        {{kQtUp}, u"/dev/ttyS0", 10},
    };
    for (const auto& c : cases) {
        const std::string strCase = CString(c.after).ToUtf8();
        CComboBox combo;
        ASSERT_TRUE(combo.Create(CBS_DROPDOWN | WS_VISIBLE, CRect(10, 10, 200, 120), &m_top, 6));
        combo.AddString(_T("/dev/ttyS0"));
        combo.AddString(_T("/dev/ttyS1"));
        combo.SetCurSel(1);
        combo.SetFocus();
        auto* pBox = QtWidgetOf(combo)->findChild<QComboBox*>();
        ASSERT_NE(pBox, nullptr);
        // Moves the cursor to 10, the end, with nothing selected, so every case starts there.
        // Example: Left moves to 9, and Backspace removes the S, giving "/dev/tty1" with the
        // cursor at 8.
        pBox->lineEdit()->end(false);
        for (const QtKey& key : c.keys)
            key.TypeInto(pBox);
        CString strText;
        combo.GetWindowText(strText);
        EXPECT_EQ(strText, CString(c.after)) << strCase;
        // The text is checked both as the program reads it and in Qt's line edit, along with Qt's
        // cursor position.
        EXPECT_EQ(pBox->lineEdit()->text(), QString::fromUtf16(c.after)) << strCase;
        EXPECT_EQ(pBox->lineEdit()->cursorPosition(), c.nCursor) << strCase;
        combo.DestroyWindow();
    }
}

using QtDateTimeKeysTest = QtControlsSuite;

// Builds the key for a digit character, with its text taken from a static table so the text
// outlives the call. Only '0' to '9' index the table.
QtKey Digit(char16_t ch)
{
    static const char16_t* const kDigits[] = {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"};
    return {Qt::Key(Qt::Key_0 + (ch - u'0')), Qt::NoModifier, kDigits[ch - u'0']};
}

// Each case starts from 5 January 2020. Up on the first part gives 6.1, Right then Up gives 5.2,
// and the two digits typed over the selection give 17.1.
TEST_F(QtDateTimeKeysTest, DigitsAndArrowsEditTheDate)
{
    const struct {
        std::vector<QtKey> keys;
        const char* after;   // day.month.year
    } cases[] = {
        {{kQtHome, kQtUp}, "6.1.2020"},
        {{kQtHome, kQtDown, kQtDown}, "3.1.2020"},
        {{kQtHome, kQtRight, kQtUp}, "5.2.2020"},
        {{kQtHome, kQtShiftRight, kQtShiftRight, Digit(u'1'), Digit(u'7')}, "17.1.2020"},
    };
    for (const auto& c : cases) {
        CDateTimeCtrl picker;
        ASSERT_TRUE(picker.Create(WS_VISIBLE | WS_TABSTOP | DTS_SHORTDATEFORMAT, CRect(10, 10, 150, 34), &m_top, 7));
        // Fields in order: year 2020, month 1, day of week 0, day 5, and zero time.
        SYSTEMTIME st = {2020, 1, 0, 5, 0, 0, 0, 0};
        picker.SetTime(&st);
        picker.SetFocus();
        auto* pEdit = QtWidgetOf(picker)->findChild<QDateTimeEdit*>();
        ASSERT_NE(pEdit, nullptr);
        for (const QtKey& key : c.keys)
            key.TypeInto(pEdit);
        // The date is read only once the control reports a valid time.
        ASSERT_EQ(picker.GetTime(&st), GDT_VALID);
        EXPECT_EQ(std::to_string(st.wDay) + "." + std::to_string(st.wMonth) + "." + std::to_string(st.wYear), c.after)
            << c.keys.size() << " keys: " << pEdit->text().toStdString();
        picker.DestroyWindow();
    }
}

}  // namespace
