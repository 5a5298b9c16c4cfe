// Helpers of the function-block page tests: the page fixture's steps, with a click and typing
// as the function-block pages take them.
#pragma once

#include "PageFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "support/ComboLines.h"

class FunctionPageFixture : public PageFixture {
protected:
    static void Click(CWnd& page, int nID) { static_cast<CButton*>(page.GetDlgItem(nID))->Click(); }
    // Text typed with the focus in the edit, as the user types it.
    static void Type(CWnd& page, int nID, LPCTSTR lpszText)
    {
        CWnd* pEdit = page.GetDlgItem(nID);
        pEdit->SetFocus();
        pEdit->SetWindowText(lpszText);
    }
};
