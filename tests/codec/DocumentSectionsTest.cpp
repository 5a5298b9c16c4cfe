// The sections written from the document: names, program name and password, the ports, the
// download stamp, the settings of the newer generation, outputs, inputs, the data log and the
// checksums.
#include "CodecTestSupport.h"

#include "blocks/BlockDataLog.h"
#include "blocks/BlockIn.h"

#include <cstdint>

namespace {

TEST_F(CodecDiagram, OlderNamesAreLcdCodesPaddedWith5B)
{
    // Three NOT blocks, the middle one unlabelled; only labelled blocks take an eight-byte slot in
    // section B, so B holds two names.
    Block(BT_NOT)->m_strLabelSuffix = _T("PUMP 1.A");
    Block(BT_NOT);
    Block(BT_NOT)->m_strLabelSuffix = _T("a(b");
    ASSERT_TRUE(Encode().bOk);
    EXPECT_EQ(SectionBytes("A", 0, 6), (Bytes{0x00, 0x00, 0x02, 0x00, 0xFF, 0xFF}));
    // Older names go as display codes rather than ASCII; here a space becomes 91, '.' becomes 92
    // and '(' becomes 95. "PUMP 1.A" fills its eight bytes exactly, and "a(b" is padded with five
    // 0x5B to reach eight.
    EXPECT_EQ(SectionBytes("B", 0, 16),
              (Bytes{'P', 'U', 'M', 'P', 91, '1', 92, 'A', 'a', 95, 'b', 0x5B, 0x5B, 0x5B, 0x5B, 0x5B}));
    // Byte 16, just past the two names, keeps the section's starting 0xFF.
    EXPECT_EQ(SectionBytes("B", 16, 1), Bytes{0xFF});
}

TEST_F(NewerCodecDiagram, NewerNamesAreLowBytesPaddedWithSpaces)
{
    Block(BT_NOT)->m_strLabelSuffix = _T("a(b");
    ASSERT_TRUE(Encode().bOk);
    // The newer generation keeps each character's low byte, so '(' stays '(', and it pads the
    // eight-byte slot with spaces instead of 0x5B.
    EXPECT_EQ(SectionBytes("B", 0, 8), (Bytes{'a', '(', 'b', 0x20, 0x20, 0x20, 0x20, 0x20}));
}

TEST_F(CodecDiagram, ProgramNameAndPassword)
{
    Doc().m_settings.strProgramName = _T("Hall");
    Doc().m_settings.strPassword = _T("AB");
    ASSERT_TRUE(Encode().bOk);
    // Sections K and L are 16 bytes each: the characters first, then 0xFF to the end.
    EXPECT_EQ(SectionBytes("K"), Cat(Bytes{'H', 'a', 'l', 'l'}, Bytes(12, 0xFF)));
    EXPECT_EQ(SectionBytes("L"), Cat(Bytes{'A', 'B'}, Bytes(14, 0xFF)));
    // A long password keeps eight characters.
    Doc().m_settings.strPassword = _T("123456789");
    // Re-encoding the same codec has to overwrite the earlier password bytes: the ninth character
    // is dropped and bytes 8 to 15 go back to 0xFF.
    ASSERT_TRUE(Encode().bOk);
    EXPECT_EQ(SectionBytes("L"), Cat(Bytes{'1', '2', '3', '4', '5', '6', '7', '8'}, Bytes(8, 0xFF)));
}

TEST_F(CodecDiagram, StampSwapsEachPairOfCharacters)
{
    ASSERT_TRUE(Encode().bOk);
    // "DL20260314092653".
    const std::string strStamp = "LD02623041906235";
    // The stamp is written two characters at a time, with each pair swapped: "DL" becomes "LD",
    // and so on through all sixteen bytes.
    EXPECT_EQ(SectionBytes("ID"), Bytes(strStamp.begin(), strStamp.end()));
}

TEST_F(CodecDiagram, PortsAreThreeRecordsOfElevenWords)
{
    ComPortSettings& port0 = Doc().m_settings.com[0];
    port0.nModel = 2;  // the text panel is sent as 0
    port0.nAddress = 7;
    port0.nParityDataStop = 5;  // not sent
    port0.nTimeout = 70000;     // truncated to 16 bits
    Doc().m_settings.com[2].nSpare = 9;
    ASSERT_TRUE(Encode().bOk);
    // Each port record is 11 little-endian words. Port 0's word 2 is the address 7 and word 7 is
    // the timeout. The 3 in word 3 and the 1 in word 5 come from the settings' starting values.
    const Bytes port = SectionBytes("CM", 0, 22);
    // 70000 - 65536 = 4464 = 0x1170, so only the low 16 bits, 0x70 0x11, reach the image.
    EXPECT_EQ(port, (Bytes{0, 0, 0, 0, 7, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0x70, 0x11, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(SectionBytes("CM", 22, 2), (Bytes{1, 0}));
    // Offset 64 is 2 x 22 + 20, the last word of port 2's record, so the spare value ends each
    // record.
    EXPECT_EQ(SectionBytes("CM", 64, 2), (Bytes{9, 0}));
    // After the three records (66 bytes), the other 110 bytes of CM keep 0xFF.
    EXPECT_EQ(SectionBytes("CM", 66), Bytes(110, 0xFF));
}

TEST_F(CodecDiagram, SettingsWordsOfEveryGeneration)
{
    Doc().m_settings.bCopyProtect = 1;
    Doc().m_settings.nRedundancy = 2;
    Doc().m_settings.nSyncTime = 70000;
    Doc().m_settings.nTempHigh = 90;
    Doc().m_settings.nTempLow = -20;
    Doc().m_wFirmwareWord = 0x0203;
    ASSERT_TRUE(Encode().bOk);
    EXPECT_EQ(SectionBytes("PR"), (Bytes{1, 0}));
    EXPECT_EQ(SectionBytes("RD"), (Bytes{2, 0, 0x70, 0x11, 0x01, 0x00}));
    EXPECT_EQ(SectionBytes("HT"), (Bytes{90, 0}));
    // -20 is sent as the 16-bit two's complement 0xFFEC.
    EXPECT_EQ(SectionBytes("LT"), (Bytes{0xEC, 0xFF}));
    EXPECT_EQ(SectionBytes("M1"), (Bytes{0x88, 0x11}));
    // The firmware word goes low byte first, like every other word here.
    EXPECT_EQ(SectionBytes("V1"), (Bytes{0x03, 0x02}));
    // The older generation gets none of the newer sections and C keeps its starting contents.
    EXPECT_EQ(SectionBytes("KV"), Bytes(2, 0xFF));
    EXPECT_EQ(SectionBytes("RV", 0, 4), Bytes(4, 0xFF));
    EXPECT_EQ(SectionBytes("C", 0, 2), (Bytes{0xFF, 0x00}));
}

TEST_F(NewerCodecDiagram, NewerSettingsFillCKvQtFvAndRv)
{
    Doc().m_nAiFilter = 2;
    Doc().m_nTickerCharTime = 300;
    Doc().m_nCharSet1 = 1;
    Doc().m_settings.analog.bKeepAqValues = 0;
    Doc().m_settings.analog.byAqRangeType[1] = 3;
    Doc().m_settings.analog.dAqFixedValue[0] = 2.5;
    Doc().m_settings.analog.dAqFixedValue[1] = 0.57;  // the hundredths shown, not 56.99.. truncated
    Doc().m_settings.lcd.nLanguage = 1;
    Doc().m_settings.lcd.nContrast = 4;
    Doc().m_settings.analog.nAiRangeType[1] = 2;
    ASSERT_TRUE(Encode().bOk);
    EXPECT_EQ(SectionBytes("C", 0, 10), (Bytes{0x90, 0x01, 0x2C, 0x01, 1, 0, 0, 0, 0, 0}));
    // KV is set from bKeepAqValues; here that is 0.
    EXPECT_EQ(SectionBytes("KV"), (Bytes{0, 0}));
    // QT holds one byte per analog output's range type: index 0 keeps 0, index 1 has 3.
    EXPECT_EQ(SectionBytes("QT", 0, 2), (Bytes{0, 3}));
    // Fixed values go as 16-bit hundredths: 2.5 becomes 250 and 0.57 becomes 57.
    EXPECT_EQ(SectionBytes("FV", 0, 4), (Bytes{250, 0, 57, 0}));
    EXPECT_EQ(SectionBytes("RV", 6, 12), (Bytes{1, 0, 44, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 2}));
}

TEST_F(CodecDiagram, OutputsTakeTheirSourceAtTheirIndex)
{
    CBlockObj* pInput = Point(BT_IN, NUM_INPUT + 1);
    Feed(pInput, Point(BT_OUT, NUM_OUTPUT + 3), 0, TRUE);  // never negated in an output section
    Point(BT_OUT, NUM_OUTPUT);                            // open
    Feed(Point(BT_ANALOG_IN, NUM_ANALOG_IN), Point(BT_ANALOG_OUT, NUM_ANALOG_OUT + 2), 0);
    Feed(pInput, Point(BT_OPENX, NUM_OPENX + 1), 0);
    ASSERT_TRUE(Encode().bOk);
    // Section E has one word per output. Output 3 holds input index 1, with no negation bit even
    // though the feed asked for one. Outputs 0 to 2 stay 0xFFFF, including output 0, which is
    // placed but unconnected.
    EXPECT_EQ(SectionBytes("E", 0, 8), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00}));
    // Analog output 2 is fed by analog input 0, whose source word is 0x8000.
    EXPECT_EQ(SectionBytes("G1", 4, 2), (Bytes{0x00, 0x80}));
    EXPECT_EQ(SectionBytes("H", 2, 2), (Bytes{0x01, 0x00}));
}

TEST_F(CodecDiagram, InputSettingsGoToPw)
{
    static_cast<CBlockIn*>(Point(BT_IN, NUM_INPUT + 4))->m_bHighSpeed = 1;
    Point(BT_IN, NUM_INPUT + 5);
    ASSERT_TRUE(Encode().bOk);
    // PW holds one byte per input: input 4's high-speed flag is byte 4, and input 5, placed
    // without the flag, stays 0.
    EXPECT_EQ(SectionBytes("PW", 3, 4), (Bytes{0, 1, 0, 0}));
}

TEST_F(NewerCodecDiagram, DataLogListsItsItems)
{
    CBlockObj* pCounter = Block(BT_COUNTER);
    auto* pLog = static_cast<CBlockDataLog*>(Block(BT_DATALOG));
    Feed(Point(BT_IN, NUM_INPUT + 1), pLog, 0);
    pLog->m_nParam[BLOCK_PROTECTION_PARAM] = 1;
    DataLogItem block;
    block.strItem = _T("B001");
    block.nValue1 = pCounter->m_nNumber;
    block.nValue2 = 2;
    DataLogItem flags;
    flags.strItem = _T("M3-M10");
    flags.nValue1 = NUM_FLAG + 2;
    pLog->m_arrLogItems.Add(block);
    pLog->m_arrLogItems.Add(flags);
    ASSERT_TRUE(Encode().bOk);
    // The offset of the log's items is derived from m_nInputs rather than fixed, so the test
    // follows the block's input count.
    const int nInputWords = 2 * (pLog->m_nInputs - 1);
    // The first word names input index 1, the block that feeds the log.
    EXPECT_EQ(SectionBytes("DL", 0, 2), (Bytes{0x01, 0x00}));
    EXPECT_EQ(SectionBytes("DL", nInputWords, 4), (Bytes{1, 0, 2, 0}));
    EXPECT_EQ(SectionBytes("DL", nInputWords + 4, 10), Bytes(10, 0xFF));
    EXPECT_EQ(SectionBytes("DL", nInputWords + 14, 8), (Bytes{0x07, 0x2B, 0x00, 0x20, 0x06, 0xFF, 0x02, 0x00}));
}

// The little-endian 32-bit words of the bytes added up; of four bytes, the word they hold.
std::uint32_t Sum(std::span<const BYTE> bytes)
{
    std::uint32_t nSum = 0;
    // Four bytes are read at every step, so the span's length must be a multiple of four. The
    // total wraps modulo 2^32, the same way on both sides of the comparison.
    for (std::size_t i = 0; i < bytes.size(); i += 4)
        nSum += std::uint32_t(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16) | std::uint32_t(bytes[i + 3]) << 24;
    return nSum;
}

TEST_F(CodecDiagram, ChecksumCoversTheImageAndTheErasedRest)
{
    Block(BT_AND);
    ASSERT_TRUE(Encode().bOk);
    WriteImageChecksums(Codec(), FALSE);
    // The first 1024 bytes of buffer 0 hold LC, which carries the checksum, so they are left out.
    // The program memory beyond buffer 1's 128 bytes counts as erased: (24576 - 128) / 4 = 6112
    // words of 0xFFFFFFFF.
    const std::uint32_t nExpected = Sum(Codec().Image(0).subspan(1024)) + Sum(Codec().Image(1)) +
                                    std::uint32_t((24576 - 128) / 4) * 0xFFFFFFFFu;
    EXPECT_EQ(Sum(SectionBytes("LC", 1016, 4)), nExpected);
    // With no text area, its word count at 1010 stays 0.
    EXPECT_EQ(SectionBytes("LC", 1010, 2), (Bytes{0, 0}));
}

TEST_F(NewerCodecDiagram, ChecksumOfTheTextArea)
{
    Block(BT_MSGTEXT);
    Block(BT_MSGTEXT);
    ASSERT_TRUE(Encode().bOk);
    WriteImageChecksums(Codec(), TRUE);
    EXPECT_EQ(SectionBytes("LC", 1010, 2), (Bytes{0x00, 0x05}));  // 2 x 1280 / 2 words
    // The text area's own sum is written at 1012, separately from the image checksum.
    EXPECT_EQ(Sum(SectionBytes("LC", 1012, 4)), Sum(Codec().TextArea()));
}

} // namespace
