/*
 * Lays out and fills the I/O status monitor's table. LayOut rebuilds the grid for one view from a
 * fixed shape, labels every header cell and paints the data columns band by band. Fill then writes
 * a polling cycle's byte areas into the data cells. The column ranges and per-row counts below
 * decide which cell each byte or word lands in, so LayOut must have run for a view before Fill
 * writes that view. The fill helpers stop at the last row the layout made. AutoSize measures
 * whatever text the cells hold when it is called.
 */
#include "controller/IOStatusGrid.h"

#include "messagetext/LcdFonts.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

// The counts include the header row and the header column, so 9 x 61 leaves 8 module rows and 60
// data columns.
struct ViewShape {
    int nRows;
    int nCols;
};
// 8 module rows (Main and Ext 1..7) plus the header row; 32 + 16 + 8 + 4 = 60 data columns plus
// the header column.
constexpr ViewShape kPointsShape = {9, 61};
// Six data rows of 100 flags cover 0..599, so all 512 flags fit and the last row holds only
// 500..511.
constexpr ViewShape kFlagsShape = {7, 101};

// A run of data columns with their background (COLORREF, 0x00BBGGRR).
struct ColumnBand {
    int nFirst;
    int nLast;
    COLORREF crBack;
};
// The bands follow the point groups: inputs in columns 1..32, outputs in 33..48, analog inputs in
// 49..56 and analog outputs in 57..60.
constexpr ColumnBand kPointBands[] = {
    {1, 32, 0xFFFF80}, {33, 48, 0x80FF00}, {49, 56, 0xFF8080}, {57, 60, 0x0080FF}};
// Each flag row is split into two colours, columns 1..50 and 51..100.
constexpr ColumnBand kFlagBands[] = {{1, 50, 0xFFFF80}, {51, 100, 0x80FF00}};

// Point columns: 32 inputs, 16 outputs, 8 analog inputs, 4 analog outputs.
constexpr int kFirstOutputCol = 33;
constexpr int kFirstAnalogInputCol = 49;
constexpr int kFirstAnalogOutputCol = 57;
// 4 bytes of 8 bits give the 32 input columns, and the 2 output bytes give the 16 output columns.
constexpr int kInputBytesPerRow = 4;
constexpr int kOutputBytesPerRow = 2;
constexpr int kAnalogInputsPerRow = 8;
constexpr int kAnalogOutputsPerRow = 4;
constexpr int kFlagsPerRow = 100;
constexpr int kFlagCount = 512;

// Every view other than IoPoints takes the flag shape, so Flags and AnalogFlags share one grid
// shape.
ViewShape ShapeOf(IOStatusView view) { return view == IOStatusView::IoPoints ? kPointsShape : kFlagsShape; }

// The number is counted from the first column of the point's group: column 1 reads I0, column 33
// reads Q0, column 49 reads " AI0  ". The padding spaces widen the analog labels, which AutoSize
// measures.
CString PointColumnLabel(int nCol)
{
    CString str;
    if (nCol < kFirstOutputCol)
        str.Format(_T("I%d"), nCol - 1);
    else if (nCol < kFirstAnalogInputCol)
        str.Format(_T("Q%d"), nCol - kFirstOutputCol);
    else if (nCol < kFirstAnalogOutputCol)
        str.Format(_T(" AI%d  "), nCol - kFirstAnalogInputCol);
    else
        str.Format(_T(" AQ%d  "), nCol - kFirstAnalogOutputCol);
    return str;
}

CString ColumnLabel(IOStatusView view, int nCol)
{
    CString str;
    switch (view) {
    case IOStatusView::Flags: str.Format(_T("M%d"), nCol - 1); break;
    // %-3d pads the number to three characters, so AM0 and AM99 take the same width.
    case IOStatusView::AnalogFlags: str.Format(_T("AM%-3d"), nCol - 1); break;
    default: return PointColumnLabel(nCol);
    }
    return str;
}

// A flag row names its range. Row 1 reads "0-99". Row 6 gives nFirst 500 and min(599, 511) = 511,
// so it reads "500-511".
CString RowLabel(IOStatusView view, int nRow, BOOL bFirstLayout)
{
    CString str;
    if (view == IOStatusView::IoPoints) {
        if (nRow == 1)
            str = _T("Main");
        else
            str.Format(bFirstLayout ? _T("Ext%d") : _T("Ext %d"), nRow - 1);
        return str;
    }
    const int nFirst = kFlagsPerRow * (nRow - 1);
    str.Format(_T("%d-%d"), nFirst, std::min(nFirst + kFlagsPerRow - 1, kFlagCount - 1));
    return str;
}

// Red, green and blue each 128 plus a random part below 128.
COLORREF RandomLightColour()
{
    // Each channel falls in 128..255, so the header colours stay light and change on every layout.
    return RGB(128 + std::rand() % 128, 128 + std::rand() % 128, 128 + std::rand() % 128);
}

// The controller keeps its analog inputs, outputs and flags as signed 16-bit words, as the
// simulation does: an AQ of -5 comes as 0xFFFB and shows -5.
int SignedWordAt(const std::vector<BYTE>& data, std::size_t i)
{
    // The high byte comes first: bytes 0xFF, 0xFB make 0xFFFB, which shows as -5. The caller must
    // make sure i + 1 is inside the data.
    return std::int16_t(std::uint16_t(data[i] << 8 | data[i + 1]));
}

}  // namespace

// The table's cells draw in the font of the message texts' LCD cells.
CIOStatusGrid::CIOStatusGrid() { SetCellFont(GridCellFont()); }

void CIOStatusGrid::LayOut(IOStatusView view, BOOL bFirstLayout)
{
    const ViewShape shape = ShapeOf(view);
    // Clearing first means a change of view keeps no text or colours from the previous one.
    DeleteAllItems();
    SetRowCount(shape.nRows);
    SetColumnCount(shape.nCols);
    SetFixedRowCount(1);
    SetFixedColumnCount(1);
    GetDefaultCell(FALSE, FALSE)->SetBackClr(kDefaultBack);
    SetEditable(FALSE);
    LabelHeaders(view, bFirstLayout);
    // Only data rows 1.. get the band colours and the red value text. Row 0 and column 0 keep the
    // colours LabelHeaders gave them.
    for (const ColumnBand& band : view == IOStatusView::IoPoints ? std::span<const ColumnBand>(kPointBands)
                                                                 : std::span<const ColumnBand>(kFlagBands)) {
        for (int c = band.nFirst; c <= band.nLast; ++c) {
            for (int r = 1; r < shape.nRows; ++r) {
                SetItemBkColour(r, c, band.crBack);
                SetItemFgColour(r, c, kValueText);
            }
        }
    }
}

// The labels follow GetColumnCount and GetRowCount, so this must run after LayOut has set the
// counts.
void CIOStatusGrid::LabelHeaders(IOStatusView view, BOOL bFirstLayout)
{
    SetItemText(0, 0, _T("Index"));
    SetItemBkColour(0, 0, RandomLightColour());
    for (int c = 1; c < GetColumnCount(); ++c) {
        SetItemText(0, c, ColumnLabel(view, c));
        SetItemBkColour(0, c, RandomLightColour());
    }
    for (int r = 1; r < GetRowCount(); ++r) {
        SetItemText(r, 0, RowLabel(view, r, bFirstLayout));
        SetItemBkColour(r, 0, RandomLightColour());
    }
}

void CIOStatusGrid::AutoSize()
{
    // The default cell measured its font on a 14-character text.
    const CGridDefaultCell* pDefault = GetDefaultCell(FALSE, FALSE);
    // Example: a default width of 112 gives 8 per character. The floor of 1 keeps a very narrow
    // default cell from making every width zero.
    const int nCharWidth = std::max(1, pDefault->GetWidth() / 14);
    const int nMargin = 2 * int(pDefault->GetMargin());
    // Every width starts at 1 and only grows, so each column takes the widest text it holds in any
    // row.
    std::vector<int> widths(std::size_t(GetColumnCount()), 1);
    for (int r = 0; r < GetRowCount(); ++r) {
        for (int c = 0; c < GetColumnCount(); ++c) {
            // Two characters more: the default cell measured a narrower letter than digits.
            const int nChars = GetItemText(r, c).GetLength() + 2;
            widths[std::size_t(c)] = std::max(widths[std::size_t(c)], nChars * nCharWidth + nMargin);
        }
    }
    for (int c = 0; c < GetColumnCount(); ++c)
        SetColumnWidth(c, widths[std::size_t(c)]);
    // All rows share the default cell's height, whatever their text.
    for (int r = 0; r < GetRowCount(); ++r)
        SetRowHeight(r, pDefault->GetHeight());
    ResetScrollBars();
}

void CIOStatusGrid::ShowValue(int nRow, int nCol, int nValue)
{
    CString str;
    str.Format(_T("%d"), nValue);
    SetItemText(nRow, nCol, str);
    // Zero shows in black and any other value in red, so set points stand out.
    SetItemFgColour(nRow, nCol, nValue != 0 ? kValueText : RGB(0, 0, 0));
}

// Byte i goes to row 1 + i / nBytesPerRow. Its bit b, low bit first, goes to column nFirstCol + 8
// * (i % nBytesPerRow) + b. Example: input byte 5 with 4 bytes per row lands in row 2, and its bit
// 0 in column 9 (I8).
void CIOStatusGrid::FillBits(const std::vector<BYTE>& data, int nBytesPerRow, int nFirstCol)
{
    for (std::size_t i = 0; i < data.size(); ++i) {
        const int nRow = 1 + int(i) / nBytesPerRow;
        const int nByte = int(i) % nBytesPerRow;
        // Data beyond the rows the layout made is dropped rather than written past the table.
        if (nRow >= GetRowCount())
            return;
        for (int b = 0; b < 8; ++b)
            ShowValue(nRow, nFirstCol + 8 * nByte + b, int((data[i] >> b) & 1U));
    }
}

void CIOStatusGrid::FillRegisters(const std::vector<BYTE>& data, int nPerRow, int nFirstCol)
{
    // A trailing odd byte is skipped. Word k goes to row 1 + k / nPerRow, column nFirstCol + k %
    // nPerRow. Example: analog flag word 150 with 100 per row lands in row 2, column 51 (AM50).
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        const int k = int(i / 2);
        const int nRow = 1 + k / nPerRow;
        if (nRow >= GetRowCount())
            return;
        ShowValue(nRow, nFirstCol + k % nPerRow, SignedWordAt(data, i));
    }
}

void CIOStatusGrid::FillFlagBits(const std::vector<BYTE>& data)
{
    // Flag k is bit k % 8 of byte k / 8 and shows in row k / 100 + 1, column k % 100 + 1. Example:
    // flag 237 is byte 29, bit 5, in row 3, column 38. The loop stops at 512 flags or at the end
    // of the data.
    for (int k = 0; k < kFlagCount && std::size_t(k / 8) < data.size(); ++k)
        ShowValue(k / kFlagsPerRow + 1, k % kFlagsPerRow + 1, int((data[std::size_t(k / 8)] >> (k % 8)) & 1U));
}

// The view decides which areas of the result are read. The points view writes four areas into
// their own column groups, and each flag view writes one area from column 1.
void CIOStatusGrid::Fill(IOStatusView view, const CIOStatusCycle::Result& result)
{
    const auto& areas = result.areas;
    switch (view) {
    case IOStatusView::Flags:
        FillFlagBits(areas[IOAREA_FLAGS]);
        break;
    case IOStatusView::AnalogFlags:
        FillRegisters(areas[IOAREA_ANALOG_FLAGS], kFlagsPerRow, 1);
        break;
    default:
        FillBits(areas[IOAREA_INPUTS], kInputBytesPerRow, 1);
        FillBits(areas[IOAREA_OUTPUTS], kOutputBytesPerRow, kFirstOutputCol);
        FillRegisters(areas[IOAREA_ANALOG_INPUTS], kAnalogInputsPerRow, kFirstAnalogInputCol);
        FillRegisters(areas[IOAREA_ANALOG_OUTPUTS], kAnalogOutputsPerRow, kFirstAnalogOutputCol);
        break;
    }
}
