/*
 * Tests CBlockMSGTEXT: how its message settings start for each hardware model, the byte layout of
 * its stored record, loading the short schema-zero record, the stored slot range, the widget lists
 * on store, load and copy, and its scan behaviour under the enable and acknowledgement. The
 * fixture starts each test on the newer hardware. NewWidget builds a placed element. LoadWidgets
 * and BlockNumberAt let the list tests read a stream through either the current reader or the old
 * single-array reader, then check what each list holds.
 */
#include "RecordTestSupport.h"
#include "SimDriver.h"

#include "blocks/BlockComment.h"
#include "blocks/BlockMSGTEXT.h"
#include "blocks/BlockTypes.h"
#include "blocks/Widget.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

namespace {

// Tests that never change the model run against the newer hardware, because the constructor sets
// it on the shared active document.
class BlockMSGTEXTTest : public RecordTest {
protected:
    BlockMSGTEXTTest() { m_active.Doc().m_wHardwareCode = kNewHardware; }
};

// Returns a new widget whose block number identifies it in later checks; the caller takes the
// pointer and adds it to a list or array.
CWidget* NewWidget(int nBlockNumber)
{
    auto* pWidget = new CWidget(10, 10, 60, 16, RGB(128, 128, 128));
    pWidget->m_nBlockNumber = nBlockNumber;
    // A placed element: a load refuses one off the LCD.
    pWidget->m_nLine = 1;
    pWidget->m_nColumn = 1;
    // Kind, parameter and width are fixed so that only the block number differs between widgets.
    pWidget->m_nKind = 0;
    pWidget->m_nParamId = 0;
    pWidget->m_nWidth = 6;
    return pWidget;
}

// bOldStyle picks the reader: LoadOldStyleWidgets reads one CObArray, SerializeWidgets reads the
// per-list form. Any archive exception thrown inside the lambda passes through to the caller, so
// ArchiveFailure can report its cause.
void LoadWidgets(const Bytes& bytes, CVetlaDoc& doc, CBlockMSGTEXT& text, bool bOldStyle)
{
    LoadWith(bytes, &doc, [&](CArchive& ar) {
        if (bOldStyle)
            text.LoadOldStyleWidgets(ar);
        else
            text.SerializeWidgets(ar);
    });
}

// nArray runs over all eight lists: 0 to 3 are m_arrWidgets1 and 4 to 7 are m_arrWidgets2, so 7 is
// m_arrWidgets2[3]. A null entry reads as -1. There is no bounds check, so index i must exist.
int BlockNumberAt(CBlockMSGTEXT& text, int nArray, INT_PTR i)
{
    const auto* pWidget = static_cast<const CWidget*>(text.WidgetArray(nArray)[i]);
    return pWidget ? pWidget->m_nBlockNumber : -1;
}

TEST_F(BlockMSGTEXTTest, NewMessageTakesTheDefaultCharacterSetOnNewerModels)
{
    // One model and default character set, with the first three settings expected after
    // InitForDocument.
    struct Case {
        WORD wModel;
        int nDefaultSet;
        int nExpected[3];
    };
    // On the newer model, default set 2 gives {2, 0, 1} and default set 0 gives {0, 1, 0}. The
    // older model ignores a default set of 2 and also gives {0, 1, 0}.
    const Case cases[] = {{kNewHardware, 2, {2, 0, 1}}, {kNewHardware, 0, {0, 1, 0}},
                          {kOldHardware, 2, {0, 1, 0}}};
    for (const Case& c : cases) {
        m_active.Doc().m_wHardwareCode = c.wModel;
        m_active.Doc().m_nDefaultCharSet = c.nDefaultSet;
        // Each case builds a fresh block after the document is changed, so InitForDocument reads
        // that case's model and default set.
        CBlockMSGTEXT text(BT_MSGTEXT);
        text.InitForDocument(&m_active.Doc());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(text.m_nMsgSettings[i], c.nExpected[i]) << c.wModel << " " << i;
        // Setting 13 stays 0 whatever the model.
        EXPECT_EQ(text.m_nMsgSettings[13], 0);
    }
}

TEST_F(BlockMSGTEXTTest, RecordInterleavesTheTwoPlanesCellByCell)
{
    CBlockMSGTEXT text(BT_MSGTEXT);
    // Every cell of both planes is emptied first, so only the three cells set below carry a
    // character.
    for (auto& row : text.m_strCells1)
        for (CString& cell : row)
            cell.Empty();
    for (auto& row : text.m_strCells2)
        for (CString& cell : row)
            cell.Empty();
    text.m_strCells1[0][0] = _T("a");
    text.m_strCells2[0][0] = _T("b");
    text.m_strCells1[0][1] = _T("c");
    text.m_nMsgSettings[0] = 5;
    text.m_nMsgSettings[13] = 6;
    const Bytes bytes = StoreObject(&text);
    // The cells start right after the class header and the common part with its tail.
    const std::size_t n = ClassHeaderLength(&text) + kCommonShortLength + kCommonTailLength;
    // The first 18 bytes are three stored cells of six bytes each. Plane one's cell [0][0] comes
    // first, then plane two's [0][0], then plane one's [0][1], which shows the two planes
    // alternate cell by cell.
    const Bytes head(bytes.begin() + std::ptrdiff_t(n), bytes.begin() + std::ptrdiff_t(n + 18));
    const Bytes expected = {0xFF, 0xFE, 0xFF, 1, 'a', 0, 0xFF, 0xFE, 0xFF, 1, 'b', 0,
                            0xFF, 0xFE, 0xFF, 1, 'c', 0};
    EXPECT_EQ(head, expected);
    // 250 cells, three of one character, then fourteen ints.
    ASSERT_EQ(bytes.size(), n + 250 * 4 + 3 * 2 + 14 * 4);
    // The fourteen settings end the record, so setting 0 starts 14 * 4 = 56 bytes before the end
    // and setting 13 fills the last 4 bytes.
    EXPECT_EQ(ReadI32(bytes, bytes.size() - 56), 5);
    EXPECT_EQ(ReadI32(bytes, bytes.size() - 4), 6);
}

TEST_F(BlockMSGTEXTTest, SchemaZeroRecordHoldsThirteenColumnsOfPlaneOne)
{
    CBlockMSGTEXT text(BT_MSGTEXT);
    for (int nRow = 0; nRow < MSGTEXT_ROWS; ++nRow) {
        for (int nCol = 0; nCol < MSGTEXT_COLUMNS; ++nCol) {
            text.m_strCells1[nRow][nCol] = _T("x");
            text.m_strCells2[nRow][nCol] = _T("y");
        }
    }
    // The short record: the common part without its tail, then 5 x 13 cells.
    Bytes shortForm = ToSchema0(StoreObject(&text), &text, 0);
    const std::size_t nCells = ClassHeaderLength(&text) + kCommonShortLength;
    shortForm.resize(nCells);
    const Bytes cell = {0xFF, 0xFE, 0xFF, 1, 'q', 0};
    for (int i = 0; i < MSGTEXT_ROWS * MSGTEXT_OLD_COLUMNS; ++i)
        shortForm.insert(shortForm.end(), cell.begin(), cell.end());
    auto pLoaded = LoadObjectAs<CBlockMSGTEXT>(shortForm, &m_active.Doc());
    ASSERT_TRUE(pLoaded);
    // Cell [4][12] is the last of the 65 cells read, so it must hold "q".
    EXPECT_EQ(pLoaded->m_strCells1[4][12], _T("q"));
    EXPECT_EQ(pLoaded->m_strCells1[0][13], _T("W"));
    EXPECT_TRUE(pLoaded->m_strCells1[1][13].IsEmpty());
    // The short record carries no plane-two cells, so they come back empty.
    EXPECT_TRUE(pLoaded->m_strCells2[1][1].IsEmpty());
}

TEST_F(BlockMSGTEXTTest, StoredSlotOutsideTheSixteenSlotsIsRefused)
{
    // Values -1 through 15 load. Values 16, -2 and 1000 fall outside that range and must fail with
    // a generic archive exception.
    for (int nSlot : {-1, 0, 15, 16, -2, 1000}) {
        CBlockMSGTEXT text(BT_MSGTEXT);
        text.m_nParamEx[MSGTEXT_SLOT_PARAMEX] = nSlot;
        const Bytes bytes = StoreObject(&text);
        const bool bValid = nSlot >= -1 && nSlot < 16;
        // ArchiveFailure returns -1 when the load throws nothing.
        EXPECT_EQ(ArchiveFailure([&] { LoadObjectAs<CBlockMSGTEXT>(bytes, &m_active.Doc()); }),
                  bValid ? -1 : CArchiveException::generic)
            << nSlot;
    }
}

TEST_F(BlockMSGTEXTTest, ElementArraysRoundTripWithNullEntriesInPlace)
{
    CBlockMSGTEXT text(BT_MSGTEXT);
    text.m_arrWidgets1[0].Add(NewWidget(9001));
    text.m_arrWidgets1[0].Add(nullptr);
    text.m_arrWidgets1[0].Add(NewWidget(9002));
    text.m_arrWidgets2[3].Add(NewWidget(9003));
    const Bytes bytes = StoreWith([&](CArchive& ar) { text.SerializeWidgets(ar); });

    CBlockMSGTEXT loaded(BT_MSGTEXT);
    // This entry must be gone after the load: the test below expects list 1 to be empty, so
    // loading replaces a list rather than appending to it.
    loaded.m_arrWidgets1[1].Add(NewWidget(1));  // replaced by the load
    LoadWidgets(bytes, m_active.Doc(), loaded, false);
    ASSERT_EQ(loaded.m_arrWidgets1[0].GetSize(), 3);
    EXPECT_EQ(BlockNumberAt(loaded, 0, 0), 9001);
    // The null entry keeps its place between the two widgets.
    EXPECT_EQ(BlockNumberAt(loaded, 0, 1), -1);
    EXPECT_EQ(BlockNumberAt(loaded, 0, 2), 9002);
    EXPECT_TRUE(loaded.m_arrWidgets1[1].IsEmpty());
    ASSERT_EQ(loaded.m_arrWidgets2[3].GetSize(), 1);
    EXPECT_EQ(BlockNumberAt(loaded, 7, 0), 9003);
    // Storing the loaded block must give the same bytes again.
    EXPECT_EQ(StoreWith([&](CArchive& ar) { loaded.SerializeWidgets(ar); }), bytes);
}

TEST_F(BlockMSGTEXTTest, ElementArraysRefuseForeignObjectsAndSharedElements)
{
    // An element listed twice comes back as a reference to the one already read.
    CBlockMSGTEXT shared(BT_MSGTEXT);
    CWidget* pWidget = NewWidget(9001);
    // The same pointer goes into lists 0 and 2, so the second list is stored as a reference to the
    // object already written.
    shared.m_arrWidgets1[0].Add(pWidget);
    shared.m_arrWidgets1[2].Add(pWidget);
    const Bytes twice = StoreWith([&](CArchive& ar) { shared.SerializeWidgets(ar); });
    // Afterwards pWidget sits in only one list of shared.
    shared.m_arrWidgets1[2].RemoveAll();

    CBlockMSGTEXT loaded(BT_MSGTEXT);
    EXPECT_EQ(ArchiveFailure([&] { LoadWidgets(twice, m_active.Doc(), loaded, false); }),
              CArchiveException::badIndex);

    // Writes a count of one and then a CBlockComment where a widget belongs.
    const Bytes foreign = StoreWith([&](CArchive& ar) {
        CBlockComment comment;
        ar.WriteCount(1);
        ar.WriteObject(&comment);
    });
    CBlockMSGTEXT other(BT_MSGTEXT);
    EXPECT_EQ(ArchiveFailure([&] { LoadWidgets(foreign, m_active.Doc(), other, false); }),
              CArchiveException::badClass);
}

// Files of the oldest program hold one array per message: element i is line list i's only
// element. Here element i names block 9000 + i; the second is null where asked.
Bytes OldStyleArray(int nCount, bool bSecondNull)
{
    // CObArray does not delete its elements, so the loop frees every widget after the store.
    // Deleting a null entry does nothing.
    return StoreWith([&](CArchive& ar) {
        CObArray old;
        for (int i = 0; i < nCount; ++i)
            old.Add(bSecondNull && i == 1 ? nullptr : NewWidget(9000 + i));
        old.Serialize(ar);
        for (INT_PTR i = 0; i < old.GetSize(); ++i)
            delete old[i];
    });
}

TEST_F(BlockMSGTEXTTest, OldStyleArrayFillsOneListPerElement)
{
    CBlockMSGTEXT text(BT_MSGTEXT);
    // The array holds exactly eight elements, with a null second element.
    LoadWidgets(OldStyleArray(MSGTEXT_WIDGET_ARRAYS, true), m_active.Doc(), text, true);
    EXPECT_EQ(BlockNumberAt(text, 0, 0), 9000);
    // The null second element leaves list 1 empty instead of holding a null entry.
    EXPECT_TRUE(text.m_arrWidgets1[1].IsEmpty());
    EXPECT_EQ(BlockNumberAt(text, 2, 0), 9002);
    EXPECT_EQ(BlockNumberAt(text, 7, 0), 9007);
    for (int i = 0; i < MSGTEXT_WIDGET_ARRAYS; ++i)
        EXPECT_LE(text.WidgetArray(i).GetSize(), 1);
}

TEST_F(BlockMSGTEXTTest, OldStyleArrayLongerThanTheEightListsIsCutThere)
{
    CBlockMSGTEXT text(BT_MSGTEXT);
    // Ten elements are stored, and the two past the eighth list are dropped.
    LoadWidgets(OldStyleArray(MSGTEXT_WIDGET_ARRAYS + 2, false), m_active.Doc(), text, true);
    for (int i = 0; i < MSGTEXT_WIDGET_ARRAYS; ++i) {
        ASSERT_EQ(text.WidgetArray(i).GetSize(), 1) << i;
        EXPECT_EQ(BlockNumberAt(text, i, 0), 9000 + i);
    }
    // A damaged array that names a cut element twice is refused, the element freed once.
    const Bytes twice = StoreWith([](CArchive& ar) {
        CObArray old;
        for (int i = 0; i <= MSGTEXT_WIDGET_ARRAYS; ++i)
            old.Add(NewWidget(9000 + i));
        old.Add(old[MSGTEXT_WIDGET_ARRAYS]);
        old.Serialize(ar);
        // The loop stops at index 8 so that the repeated pointer in slot 9 is not deleted twice.
        for (int i = 0; i <= MSGTEXT_WIDGET_ARRAYS; ++i)
            delete old[i];
    });
    CBlockMSGTEXT damaged(BT_MSGTEXT);
    EXPECT_EQ(ArchiveFailure([&] { LoadWidgets(twice, m_active.Doc(), damaged, true); }), CArchiveException::badIndex);
}

TEST_F(BlockMSGTEXTTest, CopyDuplicatesElementsAndTakesWhatTheGenerationShows)
{
    // The source is attached to the document whose model each pass changes, so each pass copies
    // under that pass's generation.
    for (WORD wModel : {kOldHardware, kNewHardware}) {
        m_active.Doc().m_wHardwareCode = wModel;
        const bool bNew = wModel == kNewHardware;
        CBlockMSGTEXT source(BT_MSGTEXT);
        source.SetDocument(&m_active.Doc());
        source.m_arrWidgets1[1].Add(nullptr);
        source.m_arrWidgets1[1].Add(NewWidget(9001));
        source.m_arrWidgets2[0].Add(NewWidget(9002));
        source.m_strCells1[1][12] = _T("a");
        source.m_strCells1[1][13] = _T("b");
        source.m_strCells2[1][1] = _T("c");
        source.m_nMsgSettings[5] = 7;

        CBlockMSGTEXT copy(BT_MSGTEXT);
        // This entry must be gone after the copy: the test expects list 1 of the copy to hold
        // exactly the source's two entries.
        copy.m_arrWidgets1[1].Add(NewWidget(1));  // replaced by the copy
        source.CopyTo(&copy, FALSE);
        ASSERT_EQ(copy.m_arrWidgets1[1].GetSize(), 2) << wModel;
        EXPECT_EQ(copy.m_arrWidgets1[1][0], nullptr);
        // The element is a new object carrying the same block number, not the source's pointer.
        EXPECT_NE(copy.m_arrWidgets1[1][1], source.m_arrWidgets1[1][1]);
        EXPECT_EQ(BlockNumberAt(copy, 1, 1), 9001);
        EXPECT_EQ(copy.m_strCells1[1][12], _T("a"));
        // On the older model only the plain parts come across: column 12 of plane one copies, but
        // column 13, plane two, the second widget lists and the settings stay empty or 0.
        EXPECT_EQ(copy.m_strCells1[1][13], bNew ? _T("b") : _T(""));
        EXPECT_EQ(copy.m_strCells2[1][1], bNew ? _T("c") : _T(""));
        EXPECT_EQ(copy.m_arrWidgets2[0].GetSize(), bNew ? 1 : 0);
        EXPECT_EQ(copy.m_nMsgSettings[5], bNew ? 7 : 0);
    }
}

TEST(BlockMSGTEXTSim, MessageFollowsItsEnableUnlessItAwaitsAcknowledgement)
{
    SimDriver sim;
    // The input block, numbered 100, drives the message's pin 0 as its enable.
    CBlockObj* pEnable = sim.Add(new CBlockObj(BT_IN, 0), 100);
    auto* pText = sim.Add(new CBlockMSGTEXT(BT_MSGTEXT), 9000);
    SimDriver::Connect(pEnable, pText, 0);
    sim.Start();
    // Each step: the enable, whether the message awaits acknowledgement, the state after a scan.
    const auto expectStates = [&](std::initializer_list<std::array<int, 3>> steps) {
        // Each step sets the enable and the awaiting flag before the scan, then checks the state
        // the scan produced.
        for (const auto& [nEnable, nAwaitingAck, nState] : steps) {
            SimDriver::SetInput(pEnable, nEnable);
            pText->m_bAwaitingAck = nAwaitingAck;
            sim.Scan();
            EXPECT_EQ(SimDriver::State(pText), nState) << "enable " << nEnable << " awaiting " << nAwaitingAck;
        }
    };
    // Setting this parameter to 1 makes the message ask for acknowledgement.
    pText->m_nParamEx[MSGTEXT_ACK_PARAMEX] = 1;
    expectStates({{1, 0, 1}, {1, 0, 1}, {0, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(pText->m_bShown, 1) << "a message asking for acknowledgement is marked";
    EXPECT_EQ(pText->m_nParam[BLOCK_RETENTIVE_PARAM], 0) << "in the run, not in its stored words";
    // Shown and awaiting: the falling enable and the scans after it keep the message on.
    expectStates({{1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 1, 1}});
    // Acknowledged: the next scan follows the enable again.
    expectStates({{0, 0, 0}});
}

}  // namespace
