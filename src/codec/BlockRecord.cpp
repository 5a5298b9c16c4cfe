// A function block's record: the header (record code and flag byte) and the body by family.
#include "blocks/BlockObj.h"
#include "blocks/BlockTypeTable.h"
#include "blocks/BlockTypes.h"
#include "blocks/SendableValues.h"
#include "codec/EncodeContext.h"
#include "codec/RecordEncoders.h"
#include "codec/RecordWriter.h"

namespace {

using FamilyEncoder = void (*)(EncodeContext&, const CBlockObj&, RecordWriter&);

// Pairs an image family with the function that writes the body of that family's records.
struct FamilyRow {
    ImageFamily family;
    FamilyEncoder pfnEncode;
};

// EncoderOf searches this table from the top, so the first row for a family wins, and a family
// with no row gets no encoder.
constexpr FamilyRow kEncoders[] = {
    {ImageFamily::Logic, &record::EncodeLogic},
    {ImageFamily::Timer, &record::EncodeTimer},
    {ImageFamily::WeeklyTimer, &record::EncodeWeeklyTimer},
    {ImageFamily::YearlyTimer, &record::EncodeYearlyTimer},
    {ImageFamily::AstroClock, &record::EncodeAstroClock},
    {ImageFamily::Stopwatch, &record::EncodeStopwatch},
    {ImageFamily::Counter, &record::EncodeCounter},
    {ImageFamily::HoursCounter, &record::EncodeHoursCounter},
    {ImageFamily::ThresholdTrigger, &record::EncodeThresholdTrigger},
    {ImageFamily::AnalogMux, &record::EncodeAnalogMux},
    {ImageFamily::AnalogFilter, &record::EncodeAnalogFilter},
    {ImageFamily::Average, &record::EncodeAverage},
    {ImageFamily::MaxMin, &record::EncodeMaxMin},
    {ImageFamily::AnalogWatchdog, &record::EncodeAnalogWatchdog},
    {ImageFamily::AnalogRamp, &record::EncodeAnalogRamp},
    {ImageFamily::PiController, &record::EncodePiController},
    {ImageFamily::Pwm, &record::EncodePwm},
    {ImageFamily::Analog, &record::EncodeAnalog},
    {ImageFamily::Relay, &record::EncodeRelay},
    {ImageFamily::MathError, &record::EncodeMathError},
    {ImageFamily::MessageText, &record::EncodeMessageTextRecord},
    {ImageFamily::Modbus, &record::EncodeModbus},
    {ImageFamily::Math, &record::EncodeMath},
    {ImageFamily::Udc, &record::EncodeUdc},
    {ImageFamily::Quad, &record::EncodeQuad},
    {ImageFamily::Encoder, &record::EncodeEncoder},
    {ImageFamily::Wifi, &record::EncodeWifi},
};

FamilyEncoder EncoderOf(ImageFamily family)
{
    for (const FamilyRow& row : kEncoders) {
        if (row.family == family)
            return row.pfnEncode;
    }
    // A null result makes EncodeBlockRecord fail the pass with the internal error before writing
    // anything.
    return nullptr;
}

// The reference flags of the header, in the layout of the type's record.
int ReferenceFlags(const CBlockObj& block, RefFlagLayout layout)
{
    // Each layout puts a used reference on a bit of its own. FirstOnly puts reference 0 on 0x20.
    // SecondThenFirst puts reference 1 on 0x20 and reference 0 on 0x10.
    switch (layout) {
    case RefFlagLayout::FirstOnly:
        return record::RefUsed(block, 0) ? 0x20 : 0;
    case RefFlagLayout::SecondThenFirst:
        return (record::RefUsed(block, 1) ? 0x20 : 0) | (record::RefUsed(block, 0) ? 0x10 : 0);
    case RefFlagLayout::FourParams:
        break;
    }
    // Reached for FourParams and for any layout value the switch does not name. Reference k sets
    // 0x20 >> k, so references 0 and 2 in use give 0x20 | 0x08 = 0x28.
    int nFlags = 0;
    for (int k = 0; k < BLOCK_REF_COUNT; ++k)
        nFlags |= record::RefUsed(block, k) ? 0x20 >> k : 0;
    return nFlags;
}

} // namespace

BYTE RecordCodeOf(int nType)
{
    const ImageRecord* pRecord = FindImageRecord(nType);
    // The record code is the high byte of the type's record word. A type without an image record
    // gets 0.
    return pRecord ? HIBYTE(pRecord->wRecordWord) : 0;
}

WORD BlockHeaderFlags(const CBlockObj& block)
{
    // The code goes in the high byte and the flags in the low byte. 0x80 marks a retentive block.
    // 0x40 is set when the protection parameter is zero. For example, code 0x12, retentive,
    // unprotected and FirstOnly with reference 0 used gives 0x12E0.
    int nFlags = block.m_nParam[BLOCK_RETENTIVE_PARAM] ? 0x80 : 0;
    nFlags |= block.m_nParam[BLOCK_PROTECTION_PARAM] ? 0 : 0x40;
    const ImageRecord* pRecord = FindImageRecord(block.m_nType);
    // A type without an image record falls back to the FourParams bits, with code 0.
    nFlags |= ReferenceFlags(block, pRecord ? pRecord->refFlags : RefFlagLayout::FourParams);
    return WORD(RecordCodeOf(block.m_nType) << 8 | nFlags);
}

namespace {

// The encoders read a block as the class its code makes; a damaged file can pair a code with
// another class.
bool IsOfItsCodesClass(const CBlockObj& block)
{
    const BlockTypeRow* pRow = FindBlockType(block.m_nType);
    // Compares the exact runtime class, so a subclass of the expected class does not pass.
    return pRow && pRow->cls.pClass == block.GetRuntimeClass();
}

} // namespace

void EncodeBlockRecord(EncodeContext& ctx, const CBlockObj& block, std::span<BYTE> record)
{
    const ImageRecord* pRecord = FindImageRecord(block.m_nType);
    FamilyEncoder pfnEncode = pRecord ? EncoderOf(pRecord->family) : nullptr;
    // Both checks, like the value check below, return before the writer touches the record.
    if (!pfnEncode || !IsOfItsCodesClass(block)) {
        ctx.Fail(IDS_ENCODE_INTERNAL_ERROR);
        return;
    }
    // A value its field cannot carry would reach the controller as another value.
    if (!HasSendableValues(block)) {
        ctx.RefuseSetting(block);
        return;
    }
    RecordWriter w(record);
    w.WordHighFirst(BlockHeaderFlags(block));
    pfnEncode(ctx, block, w);
    // An overrun of the record's span fails the pass with the internal error.
    if (w.Overrun())
        ctx.Fail(IDS_ENCODE_INTERNAL_ERROR);
}
