// A window that counts its paints, read from the worker thread as well, and the test message
// posted to it: what the busy wait's tests watch on either backend.
#pragma once

#include "platform/ui/PaintDC.h"
#include "platform/ui/WndMessageMap.h"

#include <atomic>

namespace {

constexpr UINT WM_BUSY_TEST = WM_USER + 31;

class CPaintCounter : public CWnd {
public:
    std::atomic<int> m_nPaints{0};
    std::atomic<int> m_nPosted{0};

protected:
    void OnPaint() override
    {
        CPaintDC dc(this);
        ++m_nPaints;
    }
    LRESULT OnBusyTest(WPARAM, LPARAM)
    {
        ++m_nPosted;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintCounter, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_BUSY_TEST, OnBusyTest)
END_MESSAGE_MAP()

}  // namespace
