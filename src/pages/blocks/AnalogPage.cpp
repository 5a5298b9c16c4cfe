/*
 * Edits an analog block on a property page. CopyFromBlock loads the block's record into page
 * state, mainly the shared m_scaling. DoDataExchange, ShowScaling and the Put helpers move that
 * state into the controls, and OnCommand and OnNotify feed the user's edits back into m_scaling.
 * Any write the page makes to a control runs under WritingScope, which sets m_bWriting so that the
 * notification it raises is not taken as an edit. Before OK or Apply, PrepareApply settles gain
 * and offset and reads the reference choices; MakeRecord then builds the record that CopyToBlock
 * or a queued writer stores into the block.
 */
#include "pages/blocks/AnalogPage.h"

#include "blocks/BlockAnalog.h"
#include "document/VetlaDoc.h"
#include "pages/blocks/AnalogPageIds.h"
#include "pages/controls/NumericEdit.h"
#include "pages/sheet/PageIds.h"
#include "pages/sheet/PageTexts.h"
#include "pages/sheet/SheetApplyRecord.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SpinButtonCtrl.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNAMIC(CAnalogPage, CBlockPage)

namespace {

// The range controls, and the parameter controls that take their places for "No sensor".
constexpr int kRangeIds[] = {IDC_RANGE_GROUP,     IDC_RANGE_MIN_LABEL, IDC_RANGE_MIN,     IDC_RANGE_MIN_SPIN,
                             IDC_RANGE_MAX_LABEL, IDC_RANGE_MAX,       IDC_RANGE_MAX_SPIN};
// Both loops index kRangeIds and kParameterIds with the same i, so entry i of each array must name
// matching controls and the two arrays must stay in the same order.
constexpr int kParameterIds[] = {IDC_PARAM_GROUP,  IDC_GAIN_LABEL, IDC_GAIN,       IDC_GAIN_SPIN,
                                 IDC_OFFSET_LABEL, IDC_OFFSET,     IDC_OFFSET_SPIN};

// The hints of value boxes.
constexpr const TCHAR* kIntegerRangeTip = _T("Number between %d and %d");
// Takes hundredths divided by 100, so a range of -150 to 999 reads as "Number between -1.50 and
// 9.99".
constexpr const TCHAR* kDecimalRangeTip = _T("Number between %.2f and %.2f");
// The boxes of hundredths: two whole digits and two decimals.
constexpr int kHundredthsWhole = 2;
constexpr int kHundredthsDecimals = 2;

// Two decimals and no padding: the box holds the number alone, as a copy takes it.
CString GainText(double dGain)
{
    CString str;
    // A gain of 1.5 gives "1.50", and 2 gives "2.00".
    str.Format(_T("%.2f"), dGain);
    return str;
}

// Sets the referenced flag to TRUE for the scope's lifetime and puts back the earlier value on
// exit, so a nested scope leaves an outer TRUE in place. It is not copyable because it holds a
// reference.
class WritingScope {
public:
    explicit WritingScope(BOOL& bFlag) : m_bFlag(bFlag), m_bOld(bFlag) { m_bFlag = TRUE; }
    ~WritingScope() { m_bFlag = m_bOld; }
    WritingScope(const WritingScope&) = delete;
    WritingScope& operator=(const WritingScope&) = delete;

private:
    BOOL& m_bFlag;
    BOOL m_bOld;
};

}  // namespace

// bHasScaling decides whether the scaling controls, their number boxes and the scaling group of
// the record are handled at all.
CAnalogPage::CAnalogPage(UINT nIDTemplate, int nType, BOOL bHasScaling)
    : CBlockPage(nIDTemplate, nType), m_bHasScaling(bHasScaling)
{
}

CAnalogPage::~CAnalogPage() = default;

// m_nModelByte is the high byte of the document's hardware code, taken in CopyFromBlock; a code of
// 0x0312, for example, gives 0x03.
BOOL CAnalogPage::OffersReferences() const { return m_nModelByte >= MODEL_BYTE_REFERENCES; }

// ---- the block's fields ----

void CAnalogPage::CopyFromBlock(const CBlockObj& block)
{
    m_nBlockNumber = block.m_nNumber;
    // If the block's document is not a CVetlaDoc, m_bCanRef and m_nModelByte keep their earlier
    // values.
    if (const CVetlaDoc* pDoc = AsVetlaDoc(block.GetDocument())) {
        m_bCanRef = pDoc->CountReferenceBlocks(block.m_nNumber) > 0;
        m_nModelByte = pDoc->m_wHardwareCode >> 8;
    }
    // A block that is not analog leaves everything but the block number untouched.
    const auto* pAnalog = dynamic_cast<const CBlockAnalog*>(&block);
    if (!pAnalog)
        return;
    const AnalogRecord record = ReadAnalogRecord(*pAnalog);
    // m_given keeps the block's record as read, so MakeRecord can later compare against the
    // block's own resolution word.
    m_given = record;
    m_scaling.m_nDecimals = record.nDecimals;
    m_scaling.m_nSensor = record.nSensor;
    m_scaling.m_nRangeMin = record.nRangeMin;
    m_scaling.m_nRangeMax = record.nRangeMax;
    m_scaling.m_dGain = record.dGain;
    m_scaling.m_nOffset = record.nOffset;
    m_scaling.m_nUnit = record.nUnit;
    m_scaling.m_nResolution = record.nResolution;
    // Runs on the full set copied above, so m_scaling may end up differing from m_given.
    m_scaling.HoldWithinLimits();
    ReadRecord(record);
}

void CAnalogPage::CopyToBlock(CBlockObj& block) const
{
    // A block that is not analog is left unchanged.
    if (auto* pAnalog = dynamic_cast<CBlockAnalog*>(&block))
        WriteAnalogRecord(MakeRecord(), *pAnalog);
}

AnalogRecord CAnalogPage::MakeRecord() const
{
    // Without scaling, only the decimals and whatever FillRecord adds are set, and
    // ANALOG_GROUP_SCALING stays clear.
    AnalogRecord record;
    record.nDecimals = m_scaling.m_nDecimals;
    if (m_bHasScaling) {
        record.nGroups |= ANALOG_GROUP_SCALING;
        record.nSensor = m_scaling.m_nSensor;
        record.nRangeMin = m_scaling.m_nRangeMin;
        record.nRangeMax = m_scaling.m_nRangeMax;
        record.dGain = m_scaling.m_dGain;
        record.nOffset = m_scaling.m_nOffset;
        record.nUnit = m_scaling.m_nUnit;
        // The scaling holds the resolution as a choice; the block's word is kept while it reads
        // as the choice shown, even where no control shows it.
        record.nResolution = KeptChoiceWord(m_scaling.m_nResolution, m_given.nResolution);
    }
    FillRecord(record);
    return record;
}

void CAnalogPage::AddToApplyRecord(SheetApplyRecord& record)
{
    // Must run before MakeRecord so that the recomputed gain and offset and the read reference
    // choices go into the captured record.
    PrepareApply();
    // The record is captured by value now; edits made on the page afterwards do not change what
    // this writer stores. The block type is checked again when the writer runs.
    record.writers.push_back([analog = MakeRecord()](CBlockObj& block) {
        if (auto* pAnalog = dynamic_cast<CBlockAnalog*>(&block))
            WriteAnalogRecord(analog, *pAnalog);
    });
}

void CAnalogPage::PrepareApply()
{
    SettleScaling();
    for (CReferenceRow& row : m_limitRefs)
        row.ReadChoice();
}

void CAnalogPage::SettleScaling()
{
    // Does nothing without scaling or with no sensor, where gain and offset are entered directly.
    if (!m_bHasScaling || m_scaling.m_nSensor == SENSOR_NONE)
        return;
    m_scaling.ComputeGainOffset();
    // The page may be applied before its window exists; in that case only the state is updated.
    if (GetSafeHwnd())
        ShowScaling();
}

// ---- the window ----

BOOL CAnalogPage::OnInitDialog()
{
    // Runs before the base initialisation, so the markers are reset before anything is shown.
    m_scaling.ResetMarkers();
    CBlockPage::OnInitDialog();
    // The tip control is created only after the base initialisation; PreTranslateMessage relays to
    // it only once it has a window.
    m_tips.Create(this);
    AddRangeTips({{IDC_DECIMALS, 0, SCALING_DECIMALS_MAX}});
    SetSpinRange(IDC_DECIMALS_SPIN, 0, SCALING_DECIMALS_MAX);
    FillDecimalsCombo(m_scaling.m_nDecimals);
    // Boxes ruled Own are skipped there. Decimals get their range and tip just above, and the
    // range and offset boxes get theirs in InitScaling and LayOutForSensor.
    SetUpIntegerBoxes();
    if (m_bHasScaling)
        InitScaling();
    return TRUE;
}

void CAnalogPage::DoDataExchange(CDataExchange* pDX)
{
    // While loading, m_bWriting stays TRUE so that the controls' change notifications are ignored.
    // Saving clears it inside the scope, and the destructor restores the value it had before.
    WritingScope scope(m_bWriting);
    if (pDX->m_bSaveAndValidate)
        m_bWriting = FALSE;
    // The numeric boxes are subclassed on the first exchange that finds none, which is the initial
    // load.
    if (m_numberBoxes.empty())
        MakeNumberBoxes(pDX);
    CBlockPage::DoDataExchange(pDX);
    if (GetDlgItem(IDC_PROTECTION))
        DDX_Check(pDX, IDC_PROTECTION, m_bProtection);
    if (m_bHasScaling) {
        ExchangeChoice(pDX, IDC_SENSOR, m_scaling.m_nSensor);
        DDX_Text(pDX, IDC_RANGE_MIN, m_scaling.m_nRangeMin);
        DDX_Text(pDX, IDC_RANGE_MAX, m_scaling.m_nRangeMax);
        DDX_Text(pDX, IDC_GAIN_X100, m_scaling.m_nGainX100);
        // A value out of range fails validation here, before the decimal gain is read.
        DDV_MinMaxInt(pDX, m_scaling.m_nGainX100, -SCALING_GAIN_X100_LIMIT, SCALING_GAIN_X100_LIMIT);
        DDX_Text(pDX, IDC_GAIN, m_scaling.m_dGain);
        DDX_Text(pDX, IDC_OFFSET, m_scaling.m_nOffset);
        DDX_Radio(pDX, IDC_CELSIUS, m_scaling.m_nUnit);
        DDX_Radio(pDX, IDC_RESOLUTION_X1, m_scaling.m_nResolution);
        // Replaces the text that DDX_Text wrote for the double with the two-decimal form from
        // GainText.
        if (!pDX->m_bSaveAndValidate)
            PutText(IDC_GAIN, GainText(m_scaling.m_dGain));
    }
    // The decimals are exchanged and validated whether or not the page has scaling.
    DDX_Text(pDX, IDC_DECIMALS, m_scaling.m_nDecimals);
    DDV_MinMaxInt(pDX, m_scaling.m_nDecimals, 0, SCALING_DECIMALS_MAX);
    ExchangeFields(pDX);
}

void CAnalogPage::InitScaling()
{
    SetSpinRange(IDC_RANGE_MIN_SPIN, SCALING_RANGE_MIN, SCALING_RANGE_MAX);
    SetSpinRange(IDC_RANGE_MAX_SPIN, SCALING_RANGE_MIN, SCALING_RANGE_MAX);
    // The gain's own range, in hundredths.
    SetSpinRange(IDC_GAIN_SPIN, TruncScaled(m_scaling.m_dGainFloor * 100), SCALING_GAIN_X100_LIMIT);
    SetSpinRange(IDC_OFFSET_SPIN, -SCALING_OFFSET_LIMIT, SCALING_OFFSET_LIMIT);
    // Keeps both rows' rectangles in client coordinates so that LayOutForSensor can move the
    // parameter rows into the range rows' places. A row with a missing control keeps no rectangle.
    for (int i = 0; i < kLayoutRows; ++i) {
        CWnd* pRange = GetDlgItem(kRangeIds[i]);
        CWnd* pParameter = GetDlgItem(kParameterIds[i]);
        if (!pRange || !pParameter)
            continue;
        pRange->GetWindowRect(m_rcRange[i]);
        ScreenToClient(m_rcRange[i]);
        pParameter->GetWindowRect(m_rcParameter[i]);
        ScreenToClient(m_rcParameter[i]);
    }
    // Only after this can LayOutForSensor move anything.
    m_bRectsKept = TRUE;
    // A PT100 sensor takes its preset values before anything is shown.
    if (m_scaling.m_nSensor == SENSOR_PT100)
        m_scaling.SetTemperatureDefaults();
    ShowScaling();
    ShowSensorControls();
    LayOutForSensor();
}

// nTypedID names the box the user is typing in. That box is rewritten only if its text does not
// parse to the stored value, so partial text and the caret survive. Typing "1.5" in the gain,
// which parses to the stored 1.5, keeps "1.5" rather than becoming "1.50"; a gain that GainTyped
// changed is rewritten.
void CAnalogPage::ShowScaling(int nTypedID)
{
    WritingScope scope(m_bWriting);
    const CSensorScaling& s = m_scaling;
    // The sensor selection is set only when it differs from the stored sensor.
    if (auto* pSensor = static_cast<CComboBox*>(GetDlgItem(IDC_SENSOR)); pSensor && pSensor->GetCurSel() != s.m_nSensor)
        pSensor->SetCurSel(s.m_nSensor);
    int nTyped = 0;
    if (nTypedID != IDC_RANGE_MIN || !ReadInt(IDC_RANGE_MIN, nTyped) || nTyped != s.m_nRangeMin)
        PutInt(IDC_RANGE_MIN, s.m_nRangeMin);
    if (nTypedID != IDC_RANGE_MAX || !ReadInt(IDC_RANGE_MAX, nTyped) || nTyped != s.m_nRangeMax)
        PutInt(IDC_RANGE_MAX, s.m_nRangeMax);
    if (nTypedID != IDC_OFFSET || !ReadInt(IDC_OFFSET, nTyped) || nTyped != s.m_nOffset)
        PutInt(IDC_OFFSET, s.m_nOffset);
    CString strGain;
    GetDlgItemText(IDC_GAIN, strGain);
    double dTyped = 0;
    if (nTypedID != IDC_GAIN || !AfxParseDouble(strGain, dTyped) || dTyped != s.m_dGain)
        PutText(IDC_GAIN, GainText(s.m_dGain));
    // Always written, though PutText skips the write when the text is unchanged.
    PutInt(IDC_GAIN_X100, s.m_nGainX100);
    // Any nonzero unit selects Fahrenheit, and any nonzero resolution selects the x0.1 button.
    CheckRadioButton(IDC_CELSIUS, IDC_FAHRENHEIT, s.m_nUnit ? IDC_FAHRENHEIT : IDC_CELSIUS);
    CheckRadioButton(IDC_RESOLUTION_X1, IDC_RESOLUTION_X01, s.m_nResolution ? IDC_RESOLUTION_X01 : IDC_RESOLUTION_X1);
}

// The temperature sensor's values come from its presets: its range and parameter edits are
// disabled and its unit and resolution show instead.
void CAnalogPage::ShowSensorControls()
{
    // Editable ranges enable the range and parameter edits and hide the unit and resolution
    // groups; otherwise the edits are disabled and the groups shown.
    const BOOL bEditable = m_scaling.IsRangeEditable();
    EnableControls({IDC_RANGE_MIN_LABEL, IDC_RANGE_MIN, IDC_RANGE_MIN_SPIN, IDC_RANGE_MAX_LABEL, IDC_RANGE_MAX,
                    IDC_RANGE_MAX_SPIN, IDC_GAIN_LABEL, IDC_GAIN, IDC_GAIN_SPIN, IDC_OFFSET_LABEL, IDC_OFFSET,
                    IDC_OFFSET_SPIN},
                   bEditable);
    ShowControls({IDC_UNIT_GROUP, IDC_CELSIUS, IDC_FAHRENHEIT, IDC_RESOLUTION_GROUP, IDC_RESOLUTION_X1,
                  IDC_RESOLUTION_X01},
                 !bEditable);
}

// Without a sensor there is no range: the parameter rows move up into its place.
void CAnalogPage::LayOutForSensor()
{
    // Before InitScaling has kept the rectangles, there is nothing to move to.
    if (!m_bRectsKept)
        return;
    const BOOL bRange = m_scaling.ShowsRange();
    for (int i = 0; i < kLayoutRows; ++i) {
        if (CWnd* pRange = GetDlgItem(kRangeIds[i]))
            pRange->ShowWindow(bRange ? SW_SHOW : SW_HIDE);
        if (CWnd* pParameter = GetDlgItem(kParameterIds[i]))
            pParameter->MoveWindow(bRange ? &m_rcParameter[i] : &m_rcRange[i]);
    }
    // The hints follow: none over hidden range boxes, and the moved boxes' over their new places.
    for (int nID : {IDC_RANGE_MIN, IDC_RANGE_MAX})
        m_tips.RemoveTool(GetDlgItem(nID), 0);
    // Range boxes lose their tips unconditionally and get them back only while the range is shown.
    if (bRange)
        AddRangeTips({{IDC_RANGE_MIN, SCALING_RANGE_MIN, SCALING_RANGE_MAX},
                      {IDC_RANGE_MAX, SCALING_RANGE_MIN, SCALING_RANGE_MAX}});
    ReplaceRangeTip(IDC_OFFSET, -SCALING_OFFSET_LIMIT, SCALING_OFFSET_LIMIT);
    m_tips.RemoveTool(GetDlgItem(IDC_GAIN), 0);
    // A floor of -1.50 and a limit of 999 read as "Number between -1.50 and 9.99".
    AddHundredthsTip(IDC_GAIN, TruncScaled(m_scaling.m_dGainFloor * 100), SCALING_GAIN_X100_LIMIT);
}

// ---- the user's edits ----

BOOL CAnalogPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The control id and the notification code come from the low and high words of wParam.
    const int nID = LOWORD(DWORD(wParam));
    const int nCode = HIWORD(DWORD(wParam));
    // The page's own writes notify as the user's edits do; they are no edits.
    if (m_bWriting && (nCode == EN_CHANGE || nCode == EN_UPDATE || nCode == BN_CLICKED || nCode == CBN_SELCHANGE))
        return TRUE;
    // The decimals box is handled before the integer boxes and never reaches the base class.
    if (nID == IDC_DECIMALS && nCode == EN_CHANGE) {
        OnDecimalsChanged();
        return TRUE;
    }
    if (nCode == EN_CHANGE && OnIntegerBoxChanged(nID))
        return TRUE;
    // A protection click marks the page modified and then still passes on to the base class.
    if (nID == IDC_PROTECTION && nCode == BN_CLICKED)
        SetModified(TRUE);
    if (m_bHasScaling && OnScalingCommand(nID, nCode))
        return TRUE;
    return CBlockPage::OnCommand(wParam, lParam);
}

BOOL CAnalogPage::OnScalingCommand(int nID, int nCode)
{
    int nValue = 0;
    // SensorChosen reports whether the choice took effect; only then is the page re-shown and
    // marked modified. The command is consumed either way.
    if (nCode == CBN_SELCHANGE && nID == IDC_SENSOR) {
        const auto* pSensor = static_cast<CComboBox*>(GetDlgItem(IDC_SENSOR));
        if (pSensor && m_scaling.SensorChosen(pSensor->GetCurSel())) {
            ShowScaling();
            ShowSensorControls();
            LayOutForSensor();
            SetModified(TRUE);
        }
        return TRUE;
    }
    // The span check takes any id between IDC_CELSIUS and IDC_RESOLUTION_X01 other than the two
    // unit ids as a resolution button.
    if (nCode == BN_CLICKED && nID >= IDC_CELSIUS && nID <= IDC_RESOLUTION_X01) {
        if (nID == IDC_CELSIUS || nID == IDC_FAHRENHEIT)
            m_scaling.UnitChosen(nID == IDC_FAHRENHEIT);
        else
            m_scaling.ResolutionChosen(nID == IDC_RESOLUTION_X01);
        ShowScaling();
        SetModified(TRUE);
        return TRUE;
    }
    // A range end left with a gain the limits cut or rounded shows at once the end that OK
    // stores, the one the gain allows.
    if (nCode == EN_KILLFOCUS && (nID == IDC_RANGE_MIN || nID == IDC_RANGE_MAX)) {
        SettleScaling();
        return TRUE;
    }
    // Only text changes remain; other notifications go on to the base class.
    if (nCode != EN_CHANGE)
        return FALSE;
    switch (nID) {
    case IDC_GAIN:
        OnGainChanged();
        return TRUE;
    case IDC_OFFSET:
        // Text that does not parse, such as a lone "-", leaves the state unchanged. Typed offsets
        // are ignored for a PT100 sensor.
        if (ReadInt(IDC_OFFSET, nValue) && m_scaling.m_nSensor != SENSOR_PT100) {
            m_scaling.OffsetTyped(nValue);
            ShowScaling(IDC_OFFSET);
            SetModified(TRUE);
        }
        return TRUE;
    case IDC_RANGE_MIN:
        if (ReadInt(IDC_RANGE_MIN, nValue)) {
            m_scaling.MinimumTyped(nValue);
            ShowScaling(IDC_RANGE_MIN);
            // The minimum marks the page modified only while the range can be edited and is shown;
            // the maximum always does.
            if (m_scaling.IsRangeEditable() && m_scaling.ShowsRange())
                SetModified(TRUE);
        }
        return TRUE;
    case IDC_RANGE_MAX:
        if (ReadInt(IDC_RANGE_MAX, nValue)) {
            m_scaling.MaximumTyped(nValue);
            ShowScaling(IDC_RANGE_MAX);
            SetModified(TRUE);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

void CAnalogPage::OnGainChanged()
{
    CString strText;
    GetDlgItemText(IDC_GAIN, strText);
    double dGain = 0;
    // Partial text that does not parse leaves the gain as it was until the text reads as a number.
    if (!AfxParseDouble(strText, dGain))
        return;
    m_scaling.GainTyped(dGain);
    ShowScaling(IDC_GAIN);
    SetModified(TRUE);
}

void CAnalogPage::OnDecimalsChanged()
{
    int nDecimals = 0;
    // An out-of-range value is clamped and written back, so typing -1 becomes 0. Unreadable text
    // leaves m_scaling unchanged.
    if (ClampTyped(IDC_DECIMALS, 0, SCALING_DECIMALS_MAX, nDecimals))
        m_scaling.m_nDecimals = nDecimals;
    FillDecimalsCombo(nDecimals);
    SetModified(TRUE);
}

void CAnalogPage::FillDecimalsCombo(int nDecimals) { PutText(IDC_DECIMALS_SAMPLE, CSensorScaling::DecimalsSample(nDecimals)); }

// The gain's spin steps the gain itself by tenths; its own position is not used.
BOOL CAnalogPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    // A nonzero result cancels the spin's own position change, so the spin never moves by itself.
    // iDelta is passed to GainStepped only while the range can be edited.
    if (m_bHasScaling && pHeader && pHeader->idFrom == UINT_PTR(IDC_GAIN_SPIN) && pHeader->code == UDN_DELTAPOS) {
        const auto* pUpDown = reinterpret_cast<const NMUPDOWN*>(lParam);
        if (m_scaling.IsRangeEditable()) {
            m_scaling.GainStepped(pUpDown->iDelta);
            ShowScaling();
            SetModified(TRUE);
        }
        *pResult = 1;
        return TRUE;
    }
    return CBlockPage::OnNotify(wParam, lParam, pResult);
}

// ---- whole-number boxes ----

std::vector<CAnalogPage::IntegerBox> CAnalogPage::GetIntegerBoxes() const
{
    // Each entry gives the edit, its spin, the digit count, the low and high limits, and the rule.
    // Every entry here is ruled Own, which leaves these boxes to their own handlers.
    std::vector<IntegerBox> boxes = {{IDC_DECIMALS, IDC_DECIMALS_SPIN, 1, 0, SCALING_DECIMALS_MAX, BoxRule::Own}};
    if (m_bHasScaling) {
        boxes.insert(boxes.end(),
                     {{IDC_RANGE_MIN, IDC_RANGE_MIN_SPIN, 5, SCALING_RANGE_MIN, SCALING_RANGE_MAX, BoxRule::Own},
                      {IDC_RANGE_MAX, IDC_RANGE_MAX_SPIN, 5, SCALING_RANGE_MIN, SCALING_RANGE_MAX, BoxRule::Own},
                      {IDC_OFFSET, IDC_OFFSET_SPIN, 5, -SCALING_OFFSET_LIMIT, SCALING_OFFSET_LIMIT, BoxRule::Own}});
    }
    return boxes;
}

void CAnalogPage::SetUpIntegerBoxes()
{
    for (const IntegerBox& box : GetIntegerBoxes()) {
        // Boxes ruled Own get their spin range and tip from their own code.
        if (box.rule == BoxRule::Own)
            continue;
        SetSpinRange(box.nSpinID, box.nLow, box.nHigh);
        AddRangeTips({{box.nEditID, box.nLow, box.nHigh}});
    }
}

BOOL CAnalogPage::OnIntegerBoxChanged(int nID)
{
    for (const IntegerBox& box : GetIntegerBoxes()) {
        // Returning FALSE for Own boxes lets OnCommand go on to the scaling handlers.
        if (box.nEditID != nID || box.rule == BoxRule::Own)
            continue;
        int nValue = 0;
        // Only the Clamped rule corrects the typed value; any other rule that is not Own just
        // marks the page modified.
        if (box.rule == BoxRule::Clamped)
            ClampTyped(nID, box.nLow, box.nHigh, nValue);
        SetModified(TRUE);
        return TRUE;
    }
    return FALSE;
}

std::vector<CAnalogPage::HundredthsBox> CAnalogPage::GetHundredthsBoxes() const
{
    if (!m_bHasScaling)
        return {};
    // The gain takes a sign only where it may be below zero.
    return {{IDC_GAIN, IDC_GAIN_SPIN, m_scaling.m_dGainFloor < 0, TRUE}};
}

void CAnalogPage::MakeNumberBoxes(CDataExchange* pDX)
{
    for (const IntegerBox& box : GetIntegerBoxes()) {
        // nDigits is the box's digit count: 1 for decimals and 5 for the range and offset boxes.
        auto pEdit = std::make_unique<CIntegerEdit>(box.nDigits);
        pEdit->ModifyFlags(NUM_POINT_BEFORE_EXTRA_DIGIT, 0);
        AddNumberBox(pDX, std::move(pEdit), box.nEditID, box.nSpinID);
    }
    for (const HundredthsBox& box : GetHundredthsBoxes()) {
        // A negative count of whole digits keeps the sign out.
        auto pEdit = std::make_unique<CNumericEdit>(box.bNegative ? kHundredthsWhole : -kHundredthsWhole,
                                                    kHundredthsDecimals);
        if (box.bPointBeforeExtraDigit)
            pEdit->ModifyFlags(NUM_POINT_BEFORE_EXTRA_DIGIT, 0);
        AddNumberBox(pDX, std::move(pEdit), box.nEditID, box.nSpinID);
    }
}

void CAnalogPage::AddNumberBox(CDataExchange* pDX, std::unique_ptr<CNumericEdit> pEdit, int nEditID, int nSpinID)
{
    // Without the edit window, the new box is destroyed here and nothing is kept.
    if (!GetDlgItem(nEditID))
        return;
    // Subclasses the dialog's existing edit window with this object.
    DDX_Control(pDX, nEditID, *pEdit);
    // The spin's buddy was the window the numeric box replaced.
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(nSpinID)))
        pSpin->SetBuddy(pEdit.get());
    // The page owns the box from here on, keeping it alive for as long as the window stays
    // subclassed.
    m_numberBoxes.push_back(std::move(pEdit));
}

// ---- hints ----

BOOL CAnalogPage::PreTranslateMessage(MSG* pMsg)
{
    // The tip control only sees the mouse messages relayed here; before it has a window, relaying
    // is skipped.
    if (m_tips.GetSafeHwnd())
        m_tips.RelayEvent(pMsg);
    return CBlockPage::PreTranslateMessage(pMsg);
}

void CAnalogPage::AddRangeTips(std::initializer_list<RangeTip> tips)
{
    for (const RangeTip& tip : tips) {
        CString strText;
        // A low of -100 and a high of 100 give "Number between -100 and 100".
        strText.Format(kIntegerRangeTip, tip.nLow, tip.nHigh);
        m_tips.AddTool(GetDlgItem(tip.nID), strText);
    }
}

void CAnalogPage::AddHundredthsTip(int nID, int nLow, int nHigh)
{
    CString strText;
    strText.Format(kDecimalRangeTip, nLow / 100.0, nHigh / 100.0);
    m_tips.AddTool(GetDlgItem(nID), strText);
}

void CAnalogPage::ReplaceRangeTip(int nID, int nLow, int nHigh)
{
    // The old tool is removed first so the control does not hold two tips.
    m_tips.RemoveTool(GetDlgItem(nID), 0);
    AddRangeTips({{nID, nLow, nHigh}});
}

// ---- helpers ----

void CAnalogPage::ShowControls(std::initializer_list<int> ids, BOOL bShow)
{
    for (int nID : ids) {
        if (CWnd* pControl = GetDlgItem(nID))
            pControl->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    }
}

void CAnalogPage::EnableControls(std::initializer_list<int> ids, BOOL bEnable)
{
    for (int nID : ids) {
        if (CWnd* pControl = GetDlgItem(nID))
            pControl->EnableWindow(bEnable);
    }
}

// A new range puts the spin's position into its buddy; the buddy keeps the value it shows.
void CAnalogPage::SetSpinRange(int nSpinID, int nLow, int nHigh)
{
    auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(nSpinID));
    if (!pSpin)
        return;
    // Restoring the buddy's text is a write of the page's own, not an edit.
    WritingScope scope(m_bWriting);
    CWnd* pBuddy = pSpin->GetBuddy();
    CString strShown;
    if (pBuddy)
        pBuddy->GetWindowText(strShown);
    pSpin->SetRange32(nLow, nHigh);
    if (pBuddy)
        pBuddy->SetWindowText(strShown);
}

void CAnalogPage::PutText(int nID, const CString& strText)
{
    CWnd* pControl = GetDlgItem(nID);
    if (!pControl)
        return;
    CString strOld;
    pControl->GetWindowText(strOld);
    // Equal text is not rewritten, so no change notification is raised and the caret stays where
    // it is.
    if (strOld == strText)
        return;
    WritingScope scope(m_bWriting);
    pControl->SetWindowText(strText);
}

void CAnalogPage::PutInt(int nID, int nValue)
{
    CString str;
    str.Format(_T("%d"), nValue);
    PutText(nID, str);
}

BOOL CAnalogPage::ReadInt(int nID, int& nValue) const
{
    CString strText;
    GetDlgItemText(nID, strText);
    long long nRead = 0;
    // Parsing is bounded to the int range so the cast below is exact; on failure nValue is left
    // untouched.
    if (!AfxParseInteger(strText, INT_MIN, INT_MAX, nRead))
        return FALSE;
    nValue = int(nRead);
    return TRUE;
}

BOOL CAnalogPage::ClampTyped(int nID, int nLow, int nHigh, int& nValue)
{
    if (!ReadInt(nID, nValue))
        return FALSE;
    if (nValue < nLow || nValue > nHigh) {
        // With limits of 0 and 5, a typed 7 becomes 5 and the box is rewritten. The method returns
        // TRUE even when it clamps.
        nValue = nValue < nLow ? nLow : nHigh;
        PutInt(nID, nValue);
    }
    return TRUE;
}

void CAnalogPage::SetComboItem(int nID, int nIndex, LPCTSTR lpszText)
{
    auto* pCombo = static_cast<CComboBox*>(GetDlgItem(nID));
    // An index past the last item is ignored.
    if (!pCombo || nIndex >= pCombo->GetCount())
        return;
    // The selection index is saved so it can be set again after the item is replaced.
    const int nSel = pCombo->GetCurSel();
    pCombo->DeleteString(UINT(nIndex));
    pCombo->InsertString(nIndex, lpszText);
    pCombo->SetCurSel(nSel);
}

// ---- OK and Apply ----

void CAnalogPage::OnOK()
{
    // Gain, offset and reference choices are settled before the base OK handling runs.
    PrepareApply();
    CBlockPage::OnOK();
}

// ---- the two parameter rows ----

namespace {

// Control ids of one limit row: label, edit, spin, reference check box and reference list.
struct LimitRowIds {
    int nLabel;
    int nEdit;
    int nSpin;
    int nCheck;
    UINT nList;
};
constexpr LimitRowIds kLimitRows[2] = {
    {IDC_LIMIT1_LABEL, IDC_LIMIT1, IDC_LIMIT1_SPIN, IDC_LIMIT1_REF, IDC_LIMIT1_LIST},
    {IDC_LIMIT2_LABEL, IDC_LIMIT2, IDC_LIMIT2_SPIN, IDC_LIMIT2_REF, IDC_LIMIT2_LIST},
};

}  // namespace

void CAnalogPage::ReadLimitRows(const AnalogRecord& record)
{
    for (int i = 0; i < 2; ++i) {
        // A reference without its block is no reference.
        m_limitRefs[i].m_bUse = record.refs[i].bUse && record.refs[i].nBlockNumber >= 0;
        // An unused reference stores -1 as its block number.
        m_limitRefs[i].m_nBlockNumber = m_limitRefs[i].m_bUse ? record.refs[i].nBlockNumber : -1;
    }
}

void CAnalogPage::FillLimitReferences(AnalogRecord& record) const
{
    // Raises the count to at least two so both limit references are included, keeping any larger
    // count; 0 becomes 2, and 3 stays 3.
    record.nReferences = std::max(record.nReferences, 2);
    for (int i = 0; i < 2; ++i) {
        record.refs[i].bUse = m_limitRefs[i].m_bUse && m_limitRefs[i].m_nBlockNumber >= 0;
        record.refs[i].nBlockNumber = record.refs[i].bUse ? m_limitRefs[i].m_nBlockNumber : -1;
    }
}

void CAnalogPage::CreateLimitRows()
{
    for (int i = 0; i < 2; ++i) {
        // The check boxes are enabled only when the document counted reference blocks for this
        // block in CopyFromBlock.
        m_limitRefs[i].Create(*this, m_pDocument, m_nBlockNumber);
        if (CWnd* pCheck = GetDlgItem(kLimitRows[i].nCheck))
            pCheck->EnableWindow(m_bCanRef);
    }
}

void CAnalogPage::ShowLimitRow(int nRow, BOOL bShown, LPCTSTR lpszCaption, WORD nKey)
{
    const LimitRowIds& ids = kLimitRows[nRow];
    // A shown row that uses a reference shows its list in place of the label, edit and spin; a
    // hidden row hides all of them.
    const BOOL bRef = bShown && m_limitRefs[nRow].m_bUse;
    if (lpszCaption)
        SetDlgItemText(ids.nLabel, lpszCaption);
    // A caption is translated only when a text key is given too.
    if (lpszCaption && nKey) {
        const ControlTextKey key = {ids.nLabel, nKey};
        TranslateControls(*this, {&key, 1});
    }
    ShowControls({ids.nLabel}, bShown && !bRef);
    ShowControls({ids.nEdit, ids.nSpin}, bShown && !bRef);
    ShowControls({int(ids.nList)}, bRef);
}

BOOL CAnalogPage::OnLimitRowCommand(int nID, int nCode)
{
    for (int i = 0; i < 2; ++i) {
        CReferenceRow& row = m_limitRefs[i];
        // A check click toggles the row, reads its choice and reports the change. A list selection
        // only reads the choice again.
        if (nID == kLimitRows[i].nCheck && nCode == BN_CLICKED) {
            row.OnCheckClicked(*this);
            row.ReadChoice();
            OnLimitReferenceChanged();
            SetModified(TRUE);
            return TRUE;
        }
        if (nID == int(kLimitRows[i].nList) && nCode == CBN_SELCHANGE) {
            row.ReadChoice();
            SetModified(TRUE);
            return TRUE;
        }
    }
    return FALSE;
}
