// The numeric and masked boxes by keystroke tables: digits, sign, the locale's decimal point,
// the digit budget, paste, text set by the program, leaving the box, and the "##:##" mask with
// Backspace; on Qt, the editing keys as the widgets deliver them.
#include "SheetFixture.h"

#include "pages/controls/MaskedEdit.h"
#include "pages/controls/NumericEdit.h"
#include "platform/qt/QtPeerWidget.h"
#include "platform/ui/Clipboard.h"
#include "support/QtTestInput.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>

#include <string>
#include <vector>

namespace {

// Fixture for the edit-box tests: each box is created as a child of the frame, fed keys as WM_CHAR
// messages, and read back through its window text and selection.
class EditControls : public SheetFixture {
protected:
    template <class TEdit>
    void Make(TEdit& edit)
    {
        // Every box gets the same rectangle and id 4001, and the Qt tests make four at once, so
        // the tests reach a box through its object, never through its id.
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 150, 30), Frame(), 4001));
    }
    // The keys typed into the box; the box's text after them.
    static CString Type(CEdit& edit, const std::u16string& keys)
    {
        // One WM_CHAR per character, so the box's filter judges each key against the text the
        // previous key left behind.
        for (char16_t ch : keys)
            edit.SendMessage(WM_CHAR, WPARAM(ch), 1);
        return Text(edit);
    }
    static CString Text(const CEdit& edit)
    {
        CString str;
        edit.GetWindowText(str);
        return str;
    }
    // With nothing selected, the end of the selection is the caret position.
    static int Caret(const CEdit& edit)
    {
        int nStart = 0;
        int nEnd = 0;
        edit.GetSel(nStart, nEnd);
        return nEnd;
    }
};

TEST_F(EditControls, AnIntegerBoxKeepsItsDigitBudgetRefusesWhatIsNoDigitAndTogglesItsSign)
{
    CIntegerEdit edit(9);
    Make(edit);
    edit.AllowNegative(false);
    // With negatives refused, "-" and "." (an integer box has no point) and "a" are dropped,
    // leaving the digits 1, 2 and 5.
    EXPECT_EQ(Type(edit, u"-12.5a"), CString(_T("125")));
    edit.SetWindowText(_T("123456789"));
    edit.SetSel(9, 9);
    // The budget of nine digits comes from the constructor argument.
    EXPECT_EQ(Type(edit, u"7"), CString(_T("123456789"))) << "a tenth digit at the end is dropped";
    edit.SetSel(2, 2);
    // The caret sits before the "3", and with the box full the typed "0" replaces it: 123456789
    // becomes 120456789.
    EXPECT_EQ(Type(edit, u"0"), CString(_T("120456789"))) << "inside a full box a digit overwrites";
    edit.SetWindowText(_T("12a"));
    EXPECT_EQ(Text(edit), CString(_T("12"))) << "text set by the program is filtered too";
    // Where negatives are allowed, a minus typed away from the start toggles the sign.
    edit.AllowNegative(true);
    edit.SetSel(1, 1);
    // The caret is after the "1", not at the start, yet the minus still lands in front of the
    // number.
    EXPECT_EQ(Type(edit, u"-"), CString(_T("-12")));
    EXPECT_EQ(Type(edit, u"-"), CString(_T("12")));
}

TEST_F(EditControls, ADecimalBoxPutsThePointBeforeADigitTheWholePartHasNoRoomFor)
{
    // As the later steps show, the second argument is the decimal budget: a fifth decimal is
    // refused.
    CNumericEdit edit(9, 4);
    Make(edit);
    edit.SetLocaleMarks('-', '.', ',');
    edit.SetMaxWholeDigits(3);
    edit.ModifyFlags(NUM_POINT_BEFORE_EXTRA_DIGIT, 0);
    // Only three whole digits fit, so the fourth digit "4" gets a point placed before it: "123.4".
    EXPECT_EQ(Type(edit, u"1234"), CString(_T("123.4")));
    EXPECT_EQ(Type(edit, u"567"), CString(_T("123.4567")));
    EXPECT_EQ(Type(edit, u"8"), CString(_T("123.4567"))) << "a fifth decimal at the end is dropped";
    // Position 5 lies just after "123.4", so the "9" overwrites the "5" that follows.
    edit.SetSel(5, 5);
    EXPECT_EQ(Type(edit, u"9"), CString(_T("123.4967"))) << "inside the decimals it overwrites";
}

TEST_F(EditControls, TheLocalesDecimalPointAndADoubleBackAndForth)
{
    CNumericEdit edit(9, 4);
    Make(edit);
    // The point and the group mark are both ",", so grouping has to choose; the expected "1.234,5"
    // shows the group mark becoming ".".
    edit.SetLocaleMarks('-', ',', ',');
    edit.SetGrouping(3);
    edit.SetDouble(1234.5);
    EXPECT_EQ(Text(edit), CString(_T("1.234,5"))) << "the group separator gave way to the point";
    EXPECT_DOUBLE_EQ(edit.GetDouble(), 1234.5);
    edit.SetGrouping(0);
    edit.SetDouble(2.5);
    EXPECT_EQ(Text(edit), CString(_T("2,5")));
    edit.SetDouble(3.0);
    EXPECT_EQ(Text(edit), CString(_T("3")));
    // With false, trailing zeros are padded out to the four-decimal budget instead of trimmed as
    // at the call above.
    edit.SetDouble(3.0, false);
    EXPECT_EQ(Text(edit), CString(_T("3,0000"))) << "six decimals cut to the budget";
}

TEST_F(EditControls, PasteIsCutToTheValidText)
{
    CIntegerEdit edit(4);
    Make(edit);
    // Empties the clipboard so that text left over from an earlier test cannot be pasted.
    CClipboard::Empty();
    CClipboard::SetText(_T("9x8"));
    edit.SendMessage(WM_PASTE);
    EXPECT_EQ(Text(edit), CString(_T("98"))) << "the letter dropped";
    CClipboard::SetText(_T("98x7654"));
    // Selecting everything makes the paste replace "98" instead of being inserted next to it.
    edit.SendMessage(EM_SETSEL, 0, -1);
    edit.SendMessage(WM_PASTE);
    EXPECT_EQ(Text(edit), CString(_T("9876"))) << "past the four digits: cut to them, as typing them would";
}

TEST_F(EditControls, LeavingTheBoxClampsIntoTheRangeOrReportsIt)
{
    CIntegerEdit edit(9);
    Make(edit);
    edit.SetRange(0, 100);
    // Going by the call further down, the first argument sets flags and the second clears them;
    // here only clamping is on.
    edit.ModifyFlags(NUM_CLAMP_INVALID, 0);
    edit.SetWindowText(_T("150"));
    // Sending WM_KILLFOCUS directly runs the leave-the-box check without moving focus to another
    // window.
    edit.SendMessage(WM_KILLFOCUS);
    EXPECT_EQ(Text(edit), CString(_T("100")));
    edit.SetWindowText(_T(""));
    edit.SendMessage(WM_KILLFOCUS);
    EXPECT_EQ(Text(edit), CString()) << "an empty box is left alone without NUM_CLAMP_EMPTY";
    edit.ModifyFlags(NUM_FOCUS_INVALID | NUM_MESSAGE_INVALID, NUM_CLAMP_INVALID);
    edit.SetWindowText(_T("-5"));
    edit.SendMessage(WM_KILLFOCUS);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, CString(_T("Please specify a numeric value between 0 and 100.")));
    // NUM_FOCUS_INVALID sends focus back to the box after the range message.
    EXPECT_EQ(CWnd::GetFocus(), &edit);
}

TEST_F(EditControls, ATimeMaskStepsOverItsColonAndBackspaceClearsToZero)
{
    CMaskedEdit edit(_T("##:##"));
    Make(edit);
    edit.SetWindowText(_T("01:00"));
    // The caret stands just before the colon; the typed "2" skips the colon and writes the first
    // minute digit: "01:00" becomes "01:20".
    edit.SetSel(2, 2);
    EXPECT_EQ(Type(edit, u"2"), CString(_T("01:20")));
    EXPECT_EQ(Type(edit, u"3"), CString(_T("01:23")));
    // Backspace at the end writes "0" over the last digit rather than shortening the text, so the
    // mask keeps its five places.
    EXPECT_EQ(Type(edit, u"\b"), CString(_T("01:20")));
    EXPECT_EQ(Caret(edit), 4);
    edit.SetSel(3, 3);
    EXPECT_EQ(Type(edit, u"\b"), CString(_T("01:20"))) << "behind the colon Backspace only moves";
    EXPECT_EQ(Caret(edit), 2);
    // A letter never fits a "#" place, so the text stays as it was.
    EXPECT_EQ(Type(edit, u"x"), CString(_T("01:20")));
    edit.SetWindowText(_T("1234567"));
    EXPECT_EQ(Text(edit), CString(_T("12:34"))) << "literals put in, the rest cut";
    EXPECT_EQ(edit.GetNumericText(), CString(_T("1234")));
}

TEST_F(EditControls, EditingKeysFromTheWidgetsKeepTheBoxesWellFormed)
{
    if (!RunningApp::OnQt())
        GTEST_SKIP() << "keys through the Qt widgets";
    // Called before the boxes are made, so that the keys below reach them through the Qt widgets.
    InitQtControls();
    CIntegerEdit number(9);
    CIntegerEdit five(5);
    CNumericEdit decimal(2, 2);
    decimal.SetLocaleMarks('-', '.', ',');
    CMaskedEdit time(_T("##:##"));
    // A QtKey holds the key, its modifiers and the text it carries; Ctrl+X carries control
    // character 0x18 as its text.
    constexpr QtKey kCut{Qt::Key_X, Qt::ControlModifier, u"\x18"};
    constexpr QtKey kShiftDelete{Qt::Key_Delete, Qt::ShiftModifier, u"\x7f"};
    constexpr QtKey kNine{Qt::Key_9, Qt::NoModifier, u"9"};
    // A cut copies the selection and then removes it as Delete would, or leaves it as Delete does.
    const struct {
        CFilterEdit* pEdit;
        const char16_t* before;
        std::vector<QtKey> keys;
        const char16_t* after;
        int nCaret;
        // The clipboard is emptied before each case, so only cases that cut expect any text there.
        const char16_t* clipboard = u"";
    } cases[] = {
        {&number, u"1234", {kQtHome, kQtRight, kQtDelete}, u"134", 1},
        {&number, u"1234", {kQtEnd, kQtBackspace, kQtBackspace}, u"12", 2},
        {&number, u"1234", {kQtEnd, kQtShiftHome, kQtDelete}, u"", 0},
        {&time, u"01:23", {kQtEnd, kQtLeft, kQtDelete}, u"01:2", 4},
        {&time, u"01:23", {kQtEnd, kQtBackspace}, u"01:20", 4},
        {&time, u"01:23", {kQtHome, kQtDelete}, u"01:23", 0},
        {&decimal, u"12.34", {kQtHome, kQtRight, kQtRight, kQtShiftRight, kCut}, u"12", 2, u"."},
        {&decimal, u"12.34", {kQtHome, kQtRight, kQtRight, kQtShiftRight, kShiftDelete}, u"12", 2, u"."},
        {&time, u"12:34", {kQtHome, kQtRight, kQtShiftRight, kQtShiftRight, kQtShiftRight, kCut}, u"12:34", 4, u"2:3"},
        {&time, u"12:34", {kQtEnd, kQtShiftLeft, kQtShiftLeft, kShiftDelete}, u"12:", 3, u"34"},
        {&five, u"-12345", {kQtHome, kNine}, u"-92345", 2},
    };
    Make(number);
    Make(five);
    Make(decimal);
    Make(time);
    // Example: "12.34", Home, two Rights, then Shift+Right selects the point; cutting it copies
    // "." and also drops the decimals, leaving "12" with the caret at 2.
    for (const auto& c : cases) {
        CClipboard::Empty();
        c.pEdit->SetWindowText(c.before);
        c.pEdit->SetFocus();
        for (const QtKey& key : c.keys)
            key.TypeInto(QtWidgetOf(*c.pEdit));
        // The starting text and the key count tell the cases apart in a failure.
        EXPECT_EQ(Text(*c.pEdit), CString(c.after)) << CString(c.before).ToUtf8() << " " << c.keys.size();
        EXPECT_EQ(Caret(*c.pEdit), c.nCaret) << CString(c.before).ToUtf8() << " " << c.keys.size();
        CString strClipboard;
        CClipboard::GetText(strClipboard);
        EXPECT_EQ(strClipboard, CString(c.clipboard)) << CString(c.before).ToUtf8() << " " << c.keys.size();
    }
}

// The line's own menu and an input method's committed text go through the box's rules as keys do.
TEST_F(EditControls, TheLinesMenuAndAnInputMethodKeepTheBoxesRules)
{
    if (!RunningApp::OnQt())
        GTEST_SKIP() << "the Qt widgets' menu and input method";
    InitQtControls();
    CNumericEdit decimal(2, 2);
    decimal.SetLocaleMarks('-', '.', ',');
    CMaskedEdit time(_T("##:##"));
    Make(decimal);
    Make(time);
    const struct {
        CFilterEdit* pEdit;
        const char16_t* before;
        int nStart;
        int nEnd;
        // Null means the case commits text through the input method instead of using the menu.
        const char* menuEntry;   // else the committed text
        const char16_t* commit;
        const char16_t* after;
    } cases[] = {
        {&decimal, u"12.34", 2, 3, "Cu&t", nullptr, u"12"},
        {&decimal, u"12.34", 2, 3, "Delete", nullptr, u"12"},
        {&time, u"12:34", 1, 4, "Cu&t", nullptr, u"12:34"},
        {&time, u"12:34", 1, 4, "Delete", nullptr, u"12:34"},
        {&decimal, u"", 0, 0, nullptr, u"1x2.345", u"12.34"},
        {&time, u"12:34", 0, 0, nullptr, u"9a", u"92:34"},
    };
    for (const auto& c : cases) {
        c.pEdit->SetWindowText(c.before);
        c.pEdit->SetFocus();
        c.pEdit->SetSel(c.nStart, c.nEnd);
        // Menu and input-method events go to the QLineEdit inside the box's widget, the object
        // that handles them.
        QLineEdit* pLine = QtWidgetOf(*c.pEdit)->findChild<QLineEdit*>();
        if (c.menuEntry) {
            // The context-menu event makes the line build its own menu as a child; the entry is
            // matched by its prefix, mnemonic "&" included.
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), pLine->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(pLine, &event);
            auto* pMenu = pLine->findChild<QMenu*>();
            ASSERT_NE(pMenu, nullptr);
            for (QAction* pAction : pMenu->actions()) {
                if (pAction->text().startsWith(QLatin1String(c.menuEntry)))
                    pAction->trigger();
            }
            // Deleting the menu stops the next case's findChild from returning this stale one.
            delete pMenu;
        } else {
            // Example: "1x2.345" committed into an empty box with two decimals loses the "x" and
            // the third decimal, leaving "12.34".
            QInputMethodEvent event;
            event.setCommitString(QString::fromUtf16(c.commit));
            QApplication::sendEvent(pLine, &event);
        }
        EXPECT_EQ(Text(*c.pEdit), CString(c.after)) << CString(c.before).ToUtf8() << " " << c.nStart;
    }
}

TEST_F(EditControls, ASecondPointTypedTakesTheCaretToTheDecimals)
{
    if (!RunningApp::OnQt())
        GTEST_SKIP() << "keys through the Qt widgets";
    CNumericEdit edit(9, 4);
    Make(edit);
    edit.SetLocaleMarks('-', '.', ',');
    // In "3.5.7" the second point moves the caret to just after the existing point, so the "7"
    // goes in before the "5": "3.75", caret at 3.
    const struct {
        const char* keys;
        const char16_t* after;
        int nCaret;
    } cases[] = {
        {"3.5.7", u"3.75", 3},
        {"12.34<<<<>.", u"12.34", 3},
        {"12.34<<<<>.5", u"12.534", 4},
    };
    for (const auto& c : cases) {
        // Every case starts from an empty box, so earlier text cannot affect the result.
        edit.SetWindowText(_T(""));
        edit.SetFocus();
        QtTypeText(QtWidgetOf(edit), c.keys);
        EXPECT_EQ(Text(edit), CString(c.after)) << c.keys;
        EXPECT_EQ(Caret(edit), c.nCaret) << c.keys;
    }
}

}  // namespace
