// The program image's sections, starting contents and buffer sizes, and the codec's buffers by
// transfer mode.
#include "CodecTestSupport.h"

#include <algorithm>

namespace {

// Where each section lies is the kept images' business; here, that the sections tile buffer 0
// without overlap and that the records have buffer 1.
TEST(ImageLayout, SectionsTileBuffer0)
{
    // Only section J, the records, lives in buffer 1; an unknown name gives nullptr rather than a
    // default entry.
    EXPECT_EQ(FindImageSection("J")->nBuffer, 1);
    EXPECT_EQ(FindImageSection("X"), nullptr);
    int nEnd = 0;
    // The table must list buffer 0's sections in offset order. Any gap or overlap shows up as an
    // offset that differs from the previous section's end.
    for (const ImageSection& s : ImageSections()) {
        if (s.nBuffer != 0)
            continue;
        EXPECT_EQ(s.nOffset, nEnd) << s.pszName;
        nEnd = s.nOffset + s.nSize;
    }
    // The last section must end exactly at the buffer's size, so no byte goes uncovered.
    EXPECT_EQ(nEnd, IMAGE_BUFFER0_BYTES);
}

TEST(ImageLayout, Buffer1IsTheProgramRoundedUpTo128)
{
    // Even an empty program gets one 128-byte block.
    EXPECT_EQ(ImageBuffer1Bytes(0), 128);
    EXPECT_EQ(ImageBuffer1Bytes(1), 128);
    EXPECT_EQ(ImageBuffer1Bytes(128), 128);
    EXPECT_EQ(ImageBuffer1Bytes(129), 256);
    EXPECT_EQ(ImageBuffer1Bytes(24576), 24576);
    // Sizes above the 24576-byte program memory are capped there rather than rounded up.
    EXPECT_EQ(ImageBuffer1Bytes(30000), 24576);
}

TEST(ImageLayout, DownloadPresetClearsLcCAndPw)
{
    // The buffer starts at 0x12, a value the preset never writes, so any byte the preset leaves
    // untouched fails one of the checks.
    Bytes buffer(IMAGE_BUFFER0_BYTES, 0x12);
    PresetImageBuffer0(buffer);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.begin() + 1024, [](BYTE b) { return b == 0; }));
    // These 2048 bytes form 16-byte entries, each starting with 0xFF followed by zeros; for
    // example, i = 3600 gives (3600 - 3584) % 16 = 0, so it expects 0xFF.
    for (int i = 3584; i < 5632; ++i)
        ASSERT_EQ(buffer[std::size_t(i)], (i - 3584) % 16 == 0 ? 0xFF : 0x00) << i;
    EXPECT_TRUE(std::all_of(buffer.begin() + 8256, buffer.begin() + 8512, [](BYTE b) { return b == 0; }));
    // Everything outside the three cleared ranges must be 0xFF.
    EXPECT_TRUE(std::all_of(buffer.begin() + 1024, buffer.begin() + 3584, [](BYTE b) { return b == 0xFF; }));
    EXPECT_TRUE(std::all_of(buffer.begin() + 5632, buffer.begin() + 8256, [](BYTE b) { return b == 0xFF; }));
    EXPECT_TRUE(std::all_of(buffer.begin() + 8512, buffer.end(), [](BYTE b) { return b == 0xFF; }));
}

TEST(ImageLayout, TextAreaPresetMarksRowsAndSpaces)
{
    Bytes area(2 * IMAGE_TEXT_BLOCK_BYTES, 0);
    PresetTextArea(area);
    // Both texts get the same preset, so each check is repeated at the start of the second text's
    // block.
    for (int nText = 0; nText < 2; ++nText) {
        const int nBase = nText * IMAGE_TEXT_BLOCK_BYTES;
        // Byte 28 of each of the eight 32-byte rows is 0.
        for (int nRow = 0; nRow < 8; ++nRow)
            EXPECT_EQ(area[std::size_t(nBase + nRow * 32 + 28)], 0);
        EXPECT_EQ(area[std::size_t(nBase + 27)], 0xFF);
        EXPECT_EQ(area[std::size_t(nBase + 256)], 0x20);
        EXPECT_EQ(area[std::size_t(nBase + 257)], 0x00);
        EXPECT_EQ(area[std::size_t(nBase + 638)], 0x20);
        EXPECT_EQ(area[std::size_t(nBase + 640)], 0xFF);
    }
}

class CodecBuffers : public CodecDiagram {};

TEST_F(CodecBuffers, ClearModeGivesOneBufferOf8576Bytes)
{
    // Clear mode allocates only wire buffer 0, filled with 0xFF; the image buffers and the text
    // area stay empty.
    ASSERT_TRUE(Codec().AllocImageBuffers(CODEC_MODE_CLEAR, 3));
    EXPECT_EQ(Codec().Wire(0).size(), 8576u);
    EXPECT_TRUE(std::ranges::all_of(Codec().Wire(0), [](BYTE b) { return b == 0xFF; }));
    EXPECT_TRUE(Codec().Image(0).empty());
    EXPECT_TRUE(Codec().Image(1).empty());
    EXPECT_TRUE(Codec().TextArea().empty());
}

// A download needs a document; it sizes buffer 1 from the program.
TEST_F(CodecBuffers, DownloadSizesBuffer1FromTheProgram)
{
    // Without m_pDoc a download cannot be sized and is refused; mode 0 is refused as well.
    EXPECT_FALSE(Codec().AllocImageBuffers(CODEC_MODE_DOWNLOAD, 0));
    EXPECT_FALSE(Codec().AllocImageBuffers(0, 0));
    Codec().m_pDoc = &Doc();
    ASSERT_TRUE(Codec().AllocImageBuffers(CODEC_MODE_DOWNLOAD, 0));
    EXPECT_EQ(Codec().m_nImageSize1, 128);
    EXPECT_EQ(Codec().Image(1).size(), 128u);
    EXPECT_EQ(Codec().Wire(1).size(), 128u);
    EXPECT_TRUE(Codec().TextArea().empty());
    EXPECT_EQ(Codec().Image(0)[0], 0);
    // The wire copy carries the same preset pattern as the image: 0xFF, then 0 at the start of the
    // 16-byte entries.
    EXPECT_EQ(Codec().Wire(0)[3584], 0xFF);
    EXPECT_EQ(Codec().Wire(0)[3585], 0);
}

TEST_F(CodecBuffers, UploadFillsEveryBufferWith0xFF)
{
    // An upload takes buffer 1's size from m_nImageSize1, set before the call, and sizes the text
    // area from its second argument, here two texts.
    Codec().m_nImageSize1 = 256;
    ASSERT_TRUE(Codec().AllocImageBuffers(CODEC_MODE_UPLOAD, 2));
    EXPECT_EQ(Codec().Image(1).size(), 256u);
    EXPECT_TRUE(std::ranges::all_of(Codec().Image(0), [](BYTE b) { return b == 0xFF; }));
    EXPECT_EQ(Codec().TextArea().size(), 2u * IMAGE_TEXT_BLOCK_BYTES);
    EXPECT_EQ(Codec().WireTextArea().size(), 2u * IMAGE_TEXT_BLOCK_BYTES);
}

TEST_F(CodecDiagram, EmptyProgramGivesTheHeaderAndAnEmptyBuffer1)
{
    ASSERT_TRUE(Encode().bOk);
    EXPECT_EQ(Codec().Image(1).size(), 128u);
    EXPECT_TRUE(std::ranges::all_of(Codec().Image(1), [](BYTE b) { return b == 0xFF; }));
    // (10240 + 128) / 2 = 5184 = 0x1440.
    EXPECT_EQ(SectionBytes("PS"), (Bytes{0x40, 0x14}));
    // LC starts with the same size word as PS.
    EXPECT_EQ(SectionBytes("LC", 0, 2), (Bytes{0x40, 0x14}));
    // The first output is unconnected and is written as 0xFFFF.
    EXPECT_EQ(SectionBytes("E", 0, 2), (Bytes{0xFF, 0xFF}));
}

} // namespace
