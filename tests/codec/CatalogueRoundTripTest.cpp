// The block catalogue of both generations (tests/support/BlockCatalogue.h) through an image and
// back: the decoded document holds the same blocks, settings, sources, inversions, operands,
// names and message texts, and encodes to the same image.
#include "CodecTestSupport.h"

#include "codec/ImageDecoder.h"
#include "support/BlockCatalogue.h"

#include <cstdio>
#include <memory>

namespace {

using namespace catalogue;

class CatalogueRoundTrip : public CodecDiagram, public testing::WithParamInterface<bool> {
protected:
    CatalogueRoundTrip() : CodecDiagram(GetParam() ? kNewerHardware : kOlderHardware) {}
};

TEST_P(CatalogueRoundTrip, EveryTypeWithItsSettingsComesBack)
{
    Builder builder(Doc(), GetParam());
    ASSERT_TRUE(builder.Build());
    ASSERT_TRUE(Encode().bOk);
    for (const auto& [nType, fields] : kMustCarry) {
        const auto it = builder.Probes().find(nType);
        for (const std::string& strName : fields)
            EXPECT_TRUE(it == builder.Probes().end() || it->second.Carries(strName)) << nType << " " << strName;
    }

    CVetlaDoc decoded;
    const DecodeResult result = DecodeProgramImage(Codec(), decoded);
    ASSERT_TRUE(result.bOk) << DecodeErrorText(result).ToUtf8();
    for (const std::string& strDifference : CompareDocuments(Doc(), decoded))
        ADD_FAILURE() << strDifference;

    CVetlaCoreRule again;
    again.m_pDoc = &decoded;
    ASSERT_TRUE(again.AllocImageBuffers(CODEC_MODE_DOWNLOAD, int(Codec().TextArea().size()) / IMAGE_TEXT_BLOCK_BYTES));
    ASSERT_TRUE(BuildProgramImage(again, kStamp).bOk);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(std::ranges::equal(again.Image(i), Codec().Image(i))) << "buffer " << i;
    EXPECT_TRUE(std::ranges::equal(again.TextArea(), Codec().TextArea()));
}

EncodeResult Download(CVetlaDoc& doc, CVetlaCoreRule& codec)
{
    codec.m_pDoc = &doc;
    if (!codec.AllocImageBuffers(CODEC_MODE_DOWNLOAD, doc.IsNewGenerationDoc() ? CountTexts(doc) : 0))
        return {FALSE, IDS_ENCODE_INTERNAL_ERROR, {}};
    return BuildProgramImage(codec, kStamp);
}

// An image uploaded and downloaded again: what went wrong, nothing when the second image is the
// first byte for byte.
std::string SentAgain(const CVetlaCoreRule& first)
{
    CVetlaDoc uploaded;
    if (const DecodeResult taken = DecodeProgramImage(first, uploaded); !taken.bOk)
        return "the upload refuses it: " + std::string(DecodeErrorText(taken).ToUtf8());
    CVetlaCoreRule again;
    if (!Download(uploaded, again).bOk)
        return "the second download refuses it";
    const Bytes image = WholeImage(first);
    const Bytes second = WholeImage(again);
    if (image.size() != second.size())
        return "the second image has another size";
    const auto at = std::ranges::mismatch(image, second).in1 - image.begin();
    if (std::size_t(at) == image.size())
        return "";
    char szDifference[64];
    std::snprintf(szDifference, sizeof szDifference, "byte %td: 0x%02X comes back 0x%02X", at, image[std::size_t(at)],
                  second[std::size_t(at)]);
    return szDifference;
}

// Every stored setting of every type the image keeps, alone at each edge of the fields it may
// travel in, on a block of its own: what the download sends, the upload takes back and a second
// download sends again byte for byte; or the download refuses it before sending, naming the
// block. (An image like the untouched block's comes back as that one does.)
TEST_P(CatalogueRoundTrip, EverySettingAtEachEdgeIsSentAgainOrRefused)
{
    constexpr double kEdges[] = {99999, -1, 65535, 32768, 255};
    const BYTE byGeneration = GetParam() ? GEN_NEWER_ONES : GEN_OLDER;
    int nCases = 0;
    for (const BlockTypeRow& row : FactoryTypeRows()) {
        const bool bKept = IsFunctionBlockType(row.nType) || row.family == BlockFamily::DataLog;
        if (!bKept || !(row.byGenerations & byGeneration))
            continue;
        CVetlaDoc doc;
        doc.m_wHardwareCode = Doc().m_wHardwareCode;
        CBlockObj* pBlock = CreateBlockForType(row.nType, nullptr, &doc);
        doc.AddBlock(pBlock);
        CVetlaCoreRule codec;
        ASSERT_TRUE(Download(doc, codec).bOk) << row.nType;
        const Bytes untouched = WholeImage(codec);
        EXPECT_EQ(SentAgain(codec), "") << row.nType;
        const std::unique_ptr<CBlockObj> pDefault(CreateBlockForType(row.nType, nullptr, &doc));
        for (const Field& field : FieldsOf(*pBlock)) {
            for (double dEdge : kEdges) {
                ++nCases;
                field.set(*pBlock, dEdge);
                const EncodeResult sent = Download(doc, codec);
                std::string strFault;
                if (!sent.bOk && sent.strMessage.Find(_T("block ") + doc.GetBlockLabel(pBlock) + _T(" ")) < 0)
                    strFault = "refused without naming the block";
                else if (sent.bOk && WholeImage(codec) != untouched)
                    strFault = SentAgain(codec);
                EXPECT_EQ(strFault, "") << row.nType << " " << field.strName << " = " << dEdge;
            }
            field.set(*pBlock, field.get(*pDefault));
        }
    }
    RecordProperty("cases", nCases);
}

INSTANTIATE_TEST_SUITE_P(Generations, CatalogueRoundTrip, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Newer" : "Older"; });

class OlderElementPlace : public CodecDiagram {};

// The older image names an element's column in one byte, column less 1, and the upload reads it
// as wide as its parameter: an element at column 0 or running past column 12 has no place in it.
// The download is refused, naming the block as the diagram labels it, instead of sending a line
// the upload cannot read back.
TEST_F(OlderElementPlace, ElementOffTheDisplayIsRefusedByTheBlocksLabel)
{
    for (int nBlock = 0; nBlock < 30; ++nBlock)
        Block(BT_AND);
    auto* pText = static_cast<CBlockMSGTEXT*>(Block(BT_MSGTEXT));
    for (int nColumn : {0, 12}) {
        CWidget* pWidget = PlaceParameter(*pText, 1, 2, nColumn, 2, pText->m_nNumber, 2);
        const EncodeResult result = Encode();
        EXPECT_FALSE(result.bOk) << nColumn;
        EXPECT_NE(result.strMessage.Find(_T("block B30 ")), -1) << nColumn;
        EXPECT_NE(result.strMessage.Find(CString(_T("column ")) + CString(std::to_string(nColumn).c_str())), -1);
        pText->m_arrWidgets1[1].RemoveAll();
        delete pWidget;
    }
}

// An older line names one element: a download that kept the first of two would report success
// with the second lost. It is refused by the block's label and line until one is left.
TEST_F(OlderElementPlace, ALineWithASecondElementIsRefusedByTheBlocksLabel)
{
    Block(BT_AND);
    auto* pText = static_cast<CBlockMSGTEXT*>(Block(BT_MSGTEXT));
    PlaceParameter(*pText, 1, 3, 1, 2, pText->m_nNumber, 2);
    CWidget* pSecond = PlaceParameter(*pText, 1, 3, 10, 1, pText->m_nNumber, 33);
    const EncodeResult result = Encode();
    EXPECT_FALSE(result.bOk);
    EXPECT_NE(result.strMessage.Find(_T("block B1 has 2 elements on line 3")), -1) << result.strMessage.ToUtf8();
    pText->m_arrWidgets1[2].RemoveAt(1);
    delete pSecond;
    EXPECT_TRUE(Encode().bOk);
}

// A newer screen would leave such an element out of its marks without a word.
TEST_F(NewerCodecDiagram, ElementOffTheDisplayIsRefusedByTheBlocksLabel)
{
    Block(BT_AND);
    auto* pText = static_cast<CBlockMSGTEXT*>(Block(BT_MSGTEXT));
    PlaceElement(*pText, 2, 3, 0, 2, pText->m_nNumber, g_arrParamWidth[2]);
    const EncodeResult result = Encode();
    EXPECT_FALSE(result.bOk);
    EXPECT_NE(result.strMessage.Find(_T("block B1 has an element on line 3, column 0")), -1);
}

// A damaged record is named by the label the diagram gives the block.
TEST(DecodeErrorText, NamesTheBlockByItsLabel)
{
    const CString strText = DecodeErrorText({FALSE, DecodeError::BadSetting, 30});
    EXPECT_NE(strText.Find(_T("block B30 ")), -1);
}

} // namespace
