/*
 * Tests the byte layout of the common block record written through MFC archives, and how loading
 * treats it. It covers the full and short forms, reference numbers, a missing schema-1 tail, later
 * schemas, bad pin counts, truncation, and whole round trips for every factory type. FillDistinct
 * gives each field a value of its own, and ExpectedRecord writes the same values in the record's
 * order. RecordOf drops the class header from StoreObject's bytes, so the two can be compared byte
 * for byte. LoadCause turns a failed load into its archive cause, so each refusal is checked by
 * its code.
 */
#include "RecordTestSupport.h"

#include "blocks/BlockAnalog.h"
#include "blocks/BlockComment.h"
#include "blocks/BlockFactory.h"
#include "blocks/BlockTypeTable.h"
#include "blocks/BlockTypes.h"
#include "blocks/MessageTextClasses.h"
#include "blocks/Widget.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// A subclass without fields of its own, declared like every block class (versionable,
// schema 1), so that the common record's full form and its schema handling can be tested on
// their own.
class CRecordTestBlock : public CBlockObj {
    DECLARE_SERIAL(CRecordTestBlock)
public:
    CRecordTestBlock() = default;
    explicit CRecordTestBlock(int nType) : CBlockObj(nType, 4) {}
};
// VERSIONABLE_SCHEMA makes MFC hand the stored schema to the loader instead of refusing a
// mismatch, which lets the schema-0 test load a short record into this schema-1 class.
IMPLEMENT_SERIAL(CRecordTestBlock, CBlockObj, VERSIONABLE_SCHEMA | 1)

void FillDistinct(CBlockObj& block)
{
    // Each field gets a value found nowhere else in the record, so a field written at the wrong
    // place or width shows up in the comparison with ExpectedRecord.
    block.m_nType = 812;
    block.m_ptPos = CPoint(1, 2);
    block.m_ptPos2 = CPoint(3, 4);
    block.m_nWidth = 25;
    block.m_nHeight = 40;
    block.m_nNumber = 9003;
    block.m_bShowComment = 1;
    for (int i = 0; i < 20; ++i) {
        block.m_nPinSource[i] = 1000 + i;
        block.m_bPinInvert[i] = i % 2;
        block.m_nPinKind[i] = i % 4;
    }
    block.m_strText = _T("ab");
    block.m_nOperand = 77;
    block.m_strLabelSuffix = _T("x");
    block.m_wProgramBytes = 16;
    // The CR LF pair inside the comment is written as it stands, as ExpectedRecord's matching
    // string shows.
    block.m_strComment = _T("c\r\nd");
    block.m_nContactState = 1;
    block.m_nInputs = 4;
    block.m_nOutputs = 1;
    block.m_nEditorInput[0] = 5;
    block.m_nEditorInput[1] = 6;
    for (int i = 0; i < 17; ++i)
        block.m_nParam[i] = 100 + i;
    for (int i = 0; i < 15; ++i)
        block.m_nParamEx[i] = 200 + i;
    block.m_nPinSlots = 7;
    for (int i = 0; i < 4; ++i)
        block.m_nAux[i] = 8 + i;
    block.m_strParamText = _T("mask");
    block.m_dParam = 1.5;
}

// The record of FillDistinct's block as the format lays it out; bTail adds the schema-1 part.
Bytes ExpectedRecord(bool bTail)
{
    ByteWriter w;
    w.I32(812);
    w.I32(1), w.I32(2), w.I32(3), w.I32(4);
    w.I32(25), w.I32(40), w.I32(9003);
    // m_bShowComment is written as a 16-bit word, as are m_wProgramBytes and m_nContactState
    // below; every other number takes four bytes.
    w.W16(1);
    for (int i = 0; i < 20; ++i)
        w.I32(1000 + i);
    w.Str(u"ab");
    w.I32(77);
    w.Str(u"x");
    w.W16(16);
    w.Str(u"c\r\nd");
    w.W16(1);
    w.I32(4), w.I32(1), w.I32(5), w.I32(6);
    // Only m_nParam 2, 0, 1, 8 to 11 and 13 go here, in that order; the other entries are spread
    // over the four-int group and the schema-1 tail.
    for (int p : {2, 0, 1, 8, 9, 10, 11, 13})
        w.I32(100 + p);
    // m_nParamEx 0 to 9, then 11 to 13; index 10 is left for the tail.
    for (int p = 0; p < 10; ++p)
        w.I32(200 + p);
    for (int p : {11, 12, 13})
        w.I32(200 + p);
    // m_nRefBlock[0], m_nParam[14], m_nRefBlock[1] and m_nPinSlots; the references are -1 because
    // FillDistinct resolves none, and an unresolved reference is written as -1, as the reference
    // test shows.
    w.I32(-1), w.I32(114), w.I32(-1), w.I32(7);
    for (int i = 0; i < 4; ++i)
        w.I32(8 + i);
    // The pin invert flags and pin kinds close the short form, each widened to four bytes; up to
    // here a record is 414 bytes plus 4 per string when the strings are empty.
    for (int i = 0; i < 20; ++i)
        w.I32(i % 2);
    for (int i = 0; i < 20; ++i)
        w.I32(i % 4);
    if (bTail) {
        // The tail holds m_nParam 12, 3, 6, 5, 4, the param text, then m_nParam[7], m_nParam[15],
        // m_nRefBlock[2], m_nParam[16], m_nRefBlock[3], m_nParamEx[10] and m_dParam: 52 fixed
        // bytes plus the text.
        for (int p : {12, 3, 6, 5, 4})
            w.I32(100 + p);
        w.Str(u"mask");
        w.I32(107), w.I32(115), w.I32(-1), w.I32(116), w.I32(-1), w.I32(210);
        w.F64(1.5);
    }
    return w.b;
}

// The header length is taken from ClassHeaderLength for the same object, so the returned bytes
// begin exactly at the record.
Bytes RecordOf(const Bytes& object, const CObject* pObject)
{
    return Bytes(object.begin() + std::ptrdiff_t(ClassHeaderLength(pObject)), object.end());
}

// The archive error a load ends with; -1 when it succeeds.
int LoadCause(const Bytes& bytes)
{
    return ArchiveFailure([&] { LoadObject(bytes); });
}

// The full record byte for byte; its size, and the short form's, fixed apart from the strings.
TEST(BlockRecord, FullRecordIsByteExactAndSizesAreFixedApartFromTheStrings)
{
    CRecordTestBlock block(812);
    FillDistinct(block);
    const Bytes stored = StoreObject(&block);
    EXPECT_EQ(RecordOf(stored, &block), ExpectedRecord(true));

    CRecordTestBlock full(300);
    // A fresh block with empty strings gives 466 fixed bytes plus four empty strings of 4 bytes
    // each, 482 in all.
    EXPECT_EQ(RecordOf(StoreObject(&full), &full).size(), 466u + 4 * 4);
    CBlockObj plain(811, 4);
    // A plain CBlockObj writes only the short form: 414 plus three empty strings, 426.
    EXPECT_EQ(RecordOf(StoreObject(&plain), &plain).size(), 414u + 3 * 4);
}

TEST(BlockRecord, ReferencesAreWrittenWithTheReferencedBlocksCurrentNumbers)
{
    CRecordTestBlock target(300);
    target.m_nNumber = 9005;
    CRecordTestBlock block(812);
    // References 0 and 3 resolve to a block numbered 9005, while reference 1 has only a number and
    // no block behind it.
    block.m_pRefBlock[0] = &target;
    block.m_nRefBlock[0] = 9007;
    block.m_nRefBlock[1] = 9010;  // stale number without a resolved block
    block.m_pRefBlock[3] = &target;
    const Bytes record = RecordOf(StoreObject(&block), &block);
    auto intAt = [&](std::size_t offset) {
        int v = 0;
        std::memcpy(&v, record.data() + offset, 4);
        return v;
    };
    // Offsets with the three strings of the common part empty (4 bytes each).
    EXPECT_EQ(intAt(222 + 12), 9005);
    // Offset 234 holds reference 0 and 242 holds reference 1, whose stale 9010 is written as -1;
    // in the tail, 458 and 466 hold references 2 and 3, after the five params and the empty text.
    EXPECT_EQ(intAt(222 + 12 + 8), -1);
    EXPECT_EQ(intAt(426 + 20 + 4 + 8), -1);
    EXPECT_EQ(intAt(426 + 20 + 4 + 16), 9005);
    // Storing also rewrites the block's own numbers from its resolved blocks, and sets the stale
    // one to -1.
    EXPECT_EQ(block.m_nRefBlock[0], 9005);
    EXPECT_EQ(block.m_nRefBlock[1], -1);
}

TEST(BlockRecord, SchemaZeroRecordLoadsWithTheDefaultsOfTheMissingFields)
{
    CRecordTestBlock block(812);
    FillDistinct(block);
    Bytes stored = StoreObject(&block);
    stored[2] = 0;  // the class header's schema word
    stored[3] = 0;
    // Cutting to the header plus the short record drops the whole tail, as a schema-0 writer
    // leaves it.
    stored.resize(ClassHeaderLength(&block) + ExpectedRecord(false).size());
    auto pLoaded = LoadObject(stored);
    auto* pBlock = dynamic_cast<CBlockObj*>(pLoaded.get());
    ASSERT_NE(pBlock, nullptr);
    EXPECT_EQ(pBlock->m_nSchema, 0);
    // Fields of the short form keep FillDistinct's values: 1 % 2 = 1 and 3 % 4 = 3.
    EXPECT_EQ(pBlock->m_bPinInvert[1], 1);
    EXPECT_EQ(pBlock->m_nPinKind[3], 3);
    // m_nParam 3 to 7 take these defaults when the tail is absent; the other tail fields come back
    // zero, empty or -1.
    const int defaults[] = {0, 1, 2099, 2000, 0};
    for (int p = 3; p <= 7; ++p)
        EXPECT_EQ(pBlock->m_nParam[p], defaults[p - 3]) << p;
    EXPECT_EQ(pBlock->m_nParam[12], 0);
    EXPECT_EQ(pBlock->m_nParam[15], 0);
    EXPECT_EQ(pBlock->m_nParam[16], 0);
    EXPECT_EQ(pBlock->m_nRefBlock[2], -1);
    EXPECT_EQ(pBlock->m_nRefBlock[3], -1);
    EXPECT_EQ(pBlock->m_nParamEx[10], 0);
    EXPECT_TRUE(pBlock->m_strParamText.IsEmpty());
    EXPECT_EQ(pBlock->m_dParam, 0.0);
}

// A record of a later schema than its class writes is refused: the common record's, an analog
// block's, a comment box's and a message-text element's.
TEST(BlockRecord, ALaterSchemaRaisesBadSchema)
{
    // The analog, comment and widget classes are registered before their records are loaded.
    RegisterBlockClasses();
    RegisterMessageTextClasses();
    const CRecordTestBlock block(300);
    const CBlockAMUX analog(BT_AMUX);
    const CBlockComment comment;
    const CWidget widget;
    for (const CObject* pObject : std::initializer_list<const CObject*>{&block, &analog, &comment, &widget})
        EXPECT_EQ(LoadCause(WithSchema(StoreObject(pObject), 2)), CArchiveException::badSchema)
            << pObject->GetRuntimeClass()->m_lpszClassName;
}

TEST(BlockRecord, PinCountsBeyondThePinArraysAreRefused)
{
    // -1, 11 and the largest int are each written over one count in turn, and every one must end
    // the load with a generic error.
    for (int nField : {0, 1}) {  // m_nInputs, then m_nOutputs
        for (int nValue : {-1, 11, 0x7FFFFFFF}) {
            CRecordTestBlock block(300);
            Bytes stored = StoreObject(&block);
            // m_nInputs sits 122 fixed bytes plus the three empty strings' 12 into the record, and
            // m_nOutputs lies four bytes later.
            const std::size_t offset = ClassHeaderLength(&block) + 122 + 12 + 4 * nField;
            std::memcpy(stored.data() + offset, &nValue, 4);
            EXPECT_EQ(LoadCause(stored), CArchiveException::generic) << nField << " " << nValue;
        }
    }
}

TEST(BlockRecord, TruncatedRecordEndsWithEndOfFile)
{
    CRecordTestBlock block(812);
    FillDistinct(block);
    const Bytes stored = StoreObject(&block);
    // Every cut, from the bare class header up to one byte short of the whole object, must fail
    // with endOfFile and no other cause.
    for (std::size_t n = ClassHeaderLength(&block); n < stored.size(); ++n) {
        const Bytes cut(stored.begin(), stored.begin() + std::ptrdiff_t(n));
        EXPECT_EQ(LoadCause(cut), CArchiveException::endOfFile) << n;
    }
}

// A plain block has class schema 0 and is read in the short form, so it must be written so.
TEST(BlockRecord, SoftkeyBlockIsStoredAndLoadedInTheShortForm)
{
    std::unique_ptr<CBlockObj> pSoftkey(CreateBlockForType(BT_SOFTKEY, nullptr, nullptr));
    // The softkey must come from the factory as a plain CBlockObj, whose class schema 0 picks the
    // short form.
    ASSERT_EQ(pSoftkey->GetRuntimeClass(), RUNTIME_CLASS(CBlockObj));
    pSoftkey->m_nNumber = 9001;
    pSoftkey->m_nParamEx[12] = 1;
    pSoftkey->m_nParamEx[13] = 0;
    pSoftkey->m_strComment = _T("softkey");
    const Bytes stored = StoreObject(pSoftkey.get());
    // This is the 426-byte short form with empty strings; the seven-character comment adds 14
    // bytes.
    EXPECT_EQ(RecordOf(stored, pSoftkey.get()).size(), 414u + 3 * 4 + 14);

    auto pLoaded = LoadObject(stored);
    auto* pBlock = dynamic_cast<CBlockObj*>(pLoaded.get());
    ASSERT_NE(pBlock, nullptr);
    EXPECT_EQ(pBlock->m_nSchema, 0);
    EXPECT_EQ(pBlock->m_nType, BT_SOFTKEY);
    EXPECT_EQ(pBlock->m_nNumber, 9001);
    EXPECT_EQ(pBlock->m_nParamEx[12], 1);
    EXPECT_EQ(pBlock->m_strComment, CString(_T("softkey")));
    // The input count and pin kinds the factory set come back from the record.
    EXPECT_EQ(pBlock->m_nInputs, 4);
    EXPECT_EQ(pBlock->m_nPinKind[1], 1);
    // Storing the loaded block again must give the same bytes, so the short form is chosen on
    // store as well as on load.
    EXPECT_EQ(StoreObject(pBlock), stored);
}

// A softkey followed by another object in the same archive: the reader must stop exactly
// where the writer stopped, or the next record is misread.
TEST(BlockRecord, ObjectAfterAPlainBlockLoads)
{
    std::unique_ptr<CBlockObj> pSoftkey(CreateBlockForType(BT_SOFTKEY, nullptr, nullptr));
    CRecordTestBlock next(300);
    next.m_nNumber = 9002;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(pSoftkey.get());
        ar.WriteObject(&next);
        ar.Close();
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    // The first read accepts any class; the second names the class it expects, so a first read
    // that stops early or late makes the second fail.
    std::unique_ptr<CObject> pFirst(ar.ReadObject(nullptr));
    std::unique_ptr<CObject> pSecond(ar.ReadObject(RUNTIME_CLASS(CRecordTestBlock)));
    ar.Close();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(static_cast<CBlockObj*>(pSecond.get())->m_nNumber, 9002);
}

class CatalogueRoundTrip : public ::testing::TestWithParam<int> {};

// Runs once for each document type in the instantiation below.
TEST_P(CatalogueRoundTrip, EveryCodeRoundTripsByteIdentically)
{
    RegisterBlockClasses();
    TestDocument active(GetParam());
    for (const BlockTypeRow& entry : FactoryTypeRows()) {
        // Each factory type is made for the test document, given values in its common fields,
        // stored, loaded and stored again, and both stores must match.
        std::unique_ptr<CBlockObj> pBlock(CreateBlockForType(entry.nType, nullptr, &active.Doc()));
        pBlock->m_nNumber = 9000;
        pBlock->m_ptPos = CPoint(40, 60);
        pBlock->m_ptPos2 = CPoint(-3, 7);
        pBlock->m_strComment = _T("comment\r\nline two");
        pBlock->m_strText = _T("text");
        pBlock->m_strLabelSuffix = _T("a");
        pBlock->m_nOperand = 100;
        // An open first input gets a block number instead, so the record carries at least one
        // linked pin.
        if (pBlock->m_nInputs > 0 && pBlock->m_nPinSource[0] == LINK_OPEN)
            pBlock->m_nPinSource[0] = 9001;
        const Bytes first = StoreObject(pBlock.get());
        std::unique_ptr<CObject> pLoaded;
        // MFC throws CException pointers; this one is deleted, the type is reported, and the loop
        // moves on to the next type.
        try {
            pLoaded = LoadObject(first);
        } catch (CException* e) {
            e->Delete();
            ADD_FAILURE() << "type " << entry.nType << " does not load";
            continue;
        }
        ASSERT_NE(pLoaded, nullptr);
        EXPECT_EQ(pLoaded->GetRuntimeClass(), pBlock->GetRuntimeClass()) << entry.nType;
        EXPECT_EQ(StoreObject(pLoaded.get()), first) << "type " << entry.nType;
    }
}

INSTANTIATE_TEST_SUITE_P(FbdAndLad, CatalogueRoundTrip,
                         ::testing::Values(DOC_TYPE_FBD, DOC_TYPE_LAD));

}  // namespace
