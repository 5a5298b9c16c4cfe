// The sheet fixture with the steps the page tests of the blocks share: typing into a control,
// clicking it, asking whether it shows, and a modal OK that is followed by Cancel when the page
// refused it.
#pragma once

#include "SheetFixture.h"

#include "platform/ui/Button.h"

#include <functional>
#include <string>
#include <utility>

class PageFixture : public SheetFixture {
protected:
    // The keys typed into the control with the focus; its text after them.
    static CString Type(CWnd& page, int nID, const std::u16string& keys)
    {
        CWnd* pEdit = page.GetDlgItem(nID);
        pEdit->SetFocus();
        for (char16_t ch : keys)
            pEdit->SendMessage(WM_CHAR, WPARAM(ch), 1);
        return Text(page, nID);
    }
    static bool Shown(CWnd& page, int nID)
    {
        CWnd* pControl = page.GetDlgItem(nID);
        return pControl && (pControl->GetStyle() & WS_VISIBLE) != 0;
    }
    static void Click(CWnd& page, int nID) { page.GetDlgItem(nID)->SendMessage(BM_CLICK); }
    // EditModal with act run on the page the sheet shows first.
    void EditShown(CBlockObj* pBlock, std::function<void(CPropertyPage&)> act, int nButton = IDOK)
    {
        EditModal(pBlock, [act = std::move(act)](CPropertySheet& sheet) { act(*sheet.GetActivePage()); }, nButton);
    }
    // The block's sheet: act runs on its main page, then OK; a sheet that stays open (a value
    // was refused, which the page says in a box) is cancelled. TRUE when OK closed it.
    BOOL RunOK(CBlockObj* pBlock, const std::function<void(CPropertyPage&)>& act, int nButton = IDOK)
    {
        BOOL bClosed = FALSE;
        bool bShown = false;
        CDialog::SetDialogHook([&](CDialog& dlg) {
            bShown = true;
            auto& sheet = static_cast<CPropertySheet&>(dlg);
            act(*sheet.GetActivePage());
            bClosed = PressOrCancel(dlg, nButton);
        });
        Properties(pBlock);
        CDialog::SetDialogHook(nullptr);
        EXPECT_TRUE(bShown) << "the block's sheet opened";
        return bClosed;
    }
};
