// Every block class, table by table over their type codes: the class and constructor settings
// of a new block (and what the factory gives the codes without a class and the message texts'
// slots), the record with each class's own fields, and the copy a block makes of itself.
#include "RecordTestSupport.h"

#include "blocks/BlockAnalog.h"
#include "blocks/BlockClock.h"
#include "blocks/BlockConnector.h"
#include "blocks/BlockCounter.h"
#include "blocks/BlockDataLog.h"
#include "blocks/BlockFactory.h"
#include "blocks/BlockIn.h"
#include "blocks/BlockLadder.h"
#include "blocks/BlockLogic.h"
#include "blocks/BlockMR.h"
#include "blocks/BlockMSGTEXT.h"
#include "blocks/BlockRelay.h"
#include "blocks/BlockTime.h"
#include "blocks/BlockTypeTable.h"
#include "blocks/BlockTypes.h"
#include "blocks/BlockWIFI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The catalogue: the class, the input count, the program size, the pin-slot count, the
// capability bits, the first pin slot holding the end marker (-1: none) and the output count.
// Program bytes and pin slots size the controller program; the capability bits decide what
// message texts may show.
struct FamilyRow {
    int nType;
    const char* pszClass;
    int nInputs;
    int nProgramBytes;
    int nPinSlots;
    int nCapFlags;
    // The index of the first pin slot whose source is LINK_END, searching up to BLOCK_PIN_COUNT;
    // -1 when no slot holds it, as for 307 and the I/O codes.
    int nEndPin;
    // 0 for blocks with no output, such as 606, the relay coil, the inverted output, the WiFi
    // outputs, the male connector and the data log.
    int nOutputs;
};

// The I/O, logic, timer, counter, relay, word and math families: the common record and a tail
// of a known length.
constexpr FamilyRow kFamilies[] = {
    {300, "CBlockLogic", 4, 12, 0, 0x00, 4, 1},      {301, "CBlockLogic", 4, 12, 0, 0x00, 4, 1},
    {302, "CBlockLogic", 4, 12, 0, 0x00, 4, 1},      {303, "CBlockLogic", 4, 12, 0, 0x00, 4, 1},
    {304, "CBlockLogic", 4, 12, 0, 0x00, 4, 1},      {305, "CBlockLogic", 4, 12, 0, 0x00, 4, 1},
    {306, "CBlockLogic", 2, 8, 0, 0x00, 2, 1},       {307, "CBlockLogic", 1, 4, 0, 0x00, -1, 1},
    {400, "CBlockDPR", 2, 8, 0, 0x0F, 2, 1},         {401, "CBlockDDR", 3, 12, 0, 0x0F, 3, 1},
    {402, "CBlockMPLR", 2, 12, 0, 0x0F, 3, 1},       {403, "CBlockPLR", 3, 12, 0, 0x0F, 3, 1},
    {404, "CBlockCPG", 2, 8, 0, 0x0F, 2, 1},         {405, "CBlockRPR", 3, 16, 0, 0x0F, 5, 1},
    {406, "CBlockAPG", 3, 12, 0, 0x0F, 4, 1},        {407, "CBlockRG", 2, 12, 0, 0x06, 3, 1},
    {408, "CBlockSLS", 2, 12, 0, 0x0F, 4, 1},        {409, "CBlockMFS", 3, 16, 0, 0x0F, 6, 1},
    {410, "CBlockWT", 3, 20, 0, 0x06, -1, 1},        {411, "CBlockYT", 1, 8, 0, 0x06, 4, 1},
    {412, "CBlockAC", 1, 16, 0, 0x0E, 11, 1},        {413, "CBlockSW", 4, 16, 5, 0x3F, 4, 1},
    {600, "CBlockIn", 0, 0, 0, 0x0F, -1, 1},         {602, "CBlockShift", 0, 0, 0, 0x0F, -1, 1},
    {603, "CBlockLow", 0, 0, 0, 0x0F, -1, 1},        {604, "CBlockHigh", 0, 0, 0, 0x0F, -1, 1},
    {605, "CBlockOut", 1, 0, 0, 0x0F, -1, 1},        {606, "CBlockOpenX", 1, 0, 0, 0x0F, -1, 0},
    {607, "CBlockFlag", 1, 0, 0, 0x0F, -1, 1},       {608, "CBlockAnalogIn", 0, 0, 0, 0x2F, -1, 1},
    {609, "CBlockAnalogOut", 1, 0, 0, 0x2F, -1, 1},  {610, "CBlockAnalogFlag", 1, 0, 0, 0x2F, -1, 1},
    {611, "CBlockFKey", 0, 0, 0, 0x0F, -1, 1},       {800, "CBlockCOUNTER", 4, 24, 6, 0x1F, 5, 1},
    {801, "CBlockHCOUNTER", 4, 24, 7, 0x1E, 6, 1},   {802, "CBlockTHTRG", 2, 16, 5, 0x1F, 4, 1},
    {808, "CBlockLR", 3, 8, 3, 0x00, -1, 1},         {809, "CBlockPR", 4, 12, 5, 0x04, 4, 1},
    {812, "CBlockSREG", 4, 12, 5, 0x04, 4, 1},       {823, "CBlockMATHERR", 3, 16, 6, 0x1E, 5, 1},
    {830, "CBlockBoolean", 4, 16, 7, 0x06, 5, 1},    {831, "CBlockTDT", 2, 8, 3, 0x00, 2, 1},
    {832, "CBlockBCD", 1, 8, 3, 0x39, 1, 1},         {833, "CBlockBIN", 1, 8, 3, 0x39, 1, 1},
    {834, "CBlockROL", 2, 8, 3, 0x3F, 2, 1},         {835, "CBlockROR", 2, 8, 3, 0x3F, 2, 1},
    {836, "CBlockSHL", 2, 8, 3, 0x3F, 2, 1},         {837, "CBlockSHR", 2, 8, 3, 0x3F, 2, 1},
    {838, "CBlockANDM", 2, 8, 3, 0x3F, 2, 1},        {839, "CBlockORM", 2, 8, 3, 0x3F, 2, 1},
    {840, "CBlockNOTM", 2, 8, 3, 0x3D, 1, 1},        {841, "CBlockNANDM", 2, 8, 3, 0x3F, 2, 1},
    {842, "CBlockNORM", 2, 8, 3, 0x3F, 2, 1},        {843, "CBlockXORM", 2, 8, 3, 0x3F, 2, 1},
    {844, "CBlockARRMXIV", 1, 12, 5, 0x3F, 3, 1},    {845, "CBlockACMXIV", 3, 12, 5, 0x3F, 3, 1},
    {846, "CBlockRAND", 1, 8, 3, 0x3F, 1, 1},        {860, "CBlockODD", 1, 8, 3, 0x04, 1, 1},
    {861, "CBlockEVEN", 1, 8, 3, 0x04, 1, 1},        {862, "CBlockMOD", 2, 8, 3, 0x3F, 2, 1},
    {863, "CBlockREM", 2, 8, 3, 0x3F, 2, 1},         {864, "CBlockLOG", 2, 12, 4, 0x3F, 3, 1},
    {865, "CBlockSQRT", 2, 12, 4, 0x3F, 2, 1},       {866, "CBlockABS", 1, 8, 3, 0x3D, 1, 1},
    {867, "CBlockGCD", 2, 8, 3, 0x3D, 2, 1},         {868, "CBlockLCM", 2, 8, 3, 0x3D, 2, 1},
    {869, "CBlockPOW2", 2, 12, 4, 0x3F, 2, 1},       {870, "CBlockEXP", 2, 12, 4, 0x3F, 2, 1},
    {871, "CBlockFIX", 2, 8, 3, 0x3F, 2, 1},         {872, "CBlockROUND", 2, 8, 3, 0x3F, 2, 1},
    {873, "CBlockSIN", 2, 12, 4, 0x3F, 2, 1},        {874, "CBlockCOS", 2, 12, 4, 0x3F, 2, 1},
    {875, "CBlockTAN", 2, 12, 4, 0x3F, 2, 1},        {876, "CBlockCOT", 2, 12, 4, 0x3F, 2, 1},
    {877, "CBlockSEC", 2, 12, 4, 0x3F, 2, 1},        {878, "CBlockCSC", 2, 12, 4, 0x3F, 2, 1},
    {879, "CBlockQUAD", 3, 20, 8, 0x3F, 7, 1},
};

// The analog, special, message-text, Modbus, WiFi, data-log, ladder and connector classes, whose
// records carry fields of their own.
constexpr FamilyRow kOwnFieldFamilies[] = {
    {BT_MAKE, "CBlockMake", 1, 0, 0, 0x0F, -1, 1},            {BT_BREAK, "CBlockBreak", 1, 0, 0, 0x0F, -1, 1},
    {BT_ACONTACT, "CBlockAContact", 1, 0, 0, 0x2F, -1, 1},    {BT_RELAY_COIL, "CBlockRelayCoil", 1, 0, 0, 0x0F, -1, 0},
    {BT_INV_OUT, "CBlockInvOut", 1, 0, 0, 0x0F, -1, 0},       {BT_AOUT_LAD, "CBlockAOutLAD", 1, 0, 0, 0x2F, -1, 1},
    {BT_ACOMP, "CBlockACOMP", 3, 24, 8, 0x1F, 7, 1},          {BT_ATHTRG, "CBlockATHTRG", 2, 16, 7, 0x1F, 6, 1},
    {BT_AAMP, "CBlockAAMP", 2, 12, 5, 0x3F, 4, 1},            {BT_AWDOG, "CBlockAWDOG", 3, 20, 7, 0x1E, 6, 1},
    {BT_ADTRG, "CBlockADTRG", 2, 16, 7, 0x1E, 6, 1},          {BT_MSGTEXT, "CBlockMSGTEXT", 3, 8, 4, 0x04, 3, 1},
    {BT_MR, "CBlockMR", 3, 18, 8, 0x00, 9, 1},                {BT_MW, "CBlockMW", 3, 18, 8, 0x00, 9, 1},
    {BT_AMATH, "CBlockAMATH", 2, 20, 11, 0x3F, 11, 1},        {BT_AMUX, "CBlockAMUX", 4, 20, 9, 0x3F, 8, 1},
    {BT_ARAMP, "CBlockARAMP", 4, 28, 12, 0x3F, 12, 1},        {BT_PI, "CBlockPI", 4, 28, 14, 0x3F, 14, 1},
    {BT_PWM, "CBlockPWM", 3, 24, 11, 0x1E, 11, 1},            {BT_AFILTER, "CBlockAFILTER", 2, 8, 4, 0x3F, 3, 1},
    {BT_MAXMIN, "CBlockMAXMIN", 4, 16, 6, 0x3F, 5, 1},        {BT_AVGVAL, "CBlockAVGVAL", 4, 16, 6, 0x3F, 5, 1},
    {BT_WIFI_IN, "CBlockWIFIIn", 2, 12, 8, 0x00, 7, 1},       {BT_WIFI_OUT, "CBlockWIFIOut", 3, 12, 7, 0x00, 6, 0},
    {BT_WIFI_AI, "CBlockWIFIAI", 2, 12, 7, 0x00, 5, 1},       {BT_WIFI_AOUT, "CBlockWIFIAOut", 3, 12, 7, 0x00, 6, 0},
    {BT_MEM, "CBlockMEM", 2, 12, 6, 0x21, 4, 1},              {BT_ENCODER, "CBlockENCODER", 2, 24, 8, 0x0F, 5, 1},
    {BT_SMC, "CBlockSMC", 3, 16, 6, 0x0E, 5, 1},              {BT_SMCE, "CBlockSMCE", 4, 22, 8, 0x0E, 7, 1},
    {BT_PTO, "CBlockPTO", 2, 12, 4, 0x0E, 3, 1},              {BT_PTOE, "CBlockPTOE", 3, 18, 6, 0x0E, 5, 1},
    {BT_SEG, "CBlockSEG", 2, 10, 4, 0x3C, 2, 1},              {BT_WORD2BIT, "CBlockWORD2BIT", 2, 10, 4, 0x0E, 2, 1},
    {BT_UDC, "CBlockUDC", 2, 24, 15, 0x08, -1, 1},            {BT_CRC16, "CBlockCRC16", 2, 12, 5, 0x2E, 4, 1},
    {BT_MALE, "CBlockMale", 1, 0, 0, 0x0F, -1, 0},            {BT_FEMALE, "CBlockFemale", 0, 0, 0, 0x0F, -1, 1},
    {BT_DATALOG, "CBlockDataLog", 2, 0, 0, 0x00, -1, 0},
};

// Passes no document, unlike CreateFor; pSlots goes through so message texts can claim a slot.
std::unique_ptr<CBlockObj> FromFactory(int nType, int* pSlots = nullptr)
{
    return std::unique_ptr<CBlockObj>(CreateBlockForType(nType, pSlots, nullptr));
}

// The factory gives plain blocks for the connector codes; the view makes the real pair.
std::unique_ptr<CBlockObj> Create(int nType)
{
    // Building these two classes directly is how the tables reach CBlockMale and CBlockFemale,
    // whose settings are listed in kOwnFieldFamilies.
    if (nType == BT_MALE)
        return std::make_unique<CBlockMale>(nType);
    if (nType == BT_FEMALE)
        return std::make_unique<CBlockFemale>(nType);
    return FromFactory(nType);
}

// A block made for the document (its generation, its registers), not added to it.
std::unique_ptr<CBlockObj> CreateFor(TestDocument& doc, int nType)
{
    // Passing the document lets the factory look at it; the shift-register test relies on this to
    // pick a free register index.
    return std::unique_ptr<CBlockObj>(CreateBlockForType(nType, nullptr, &doc.Doc()));
}

bool IsTimer(int nType)
{
    // An inclusive range by code value, so any code between the two constants counts.
    // OwnRecordBytes uses it to add the timer tail to the expected record size.
    return nType >= BT_DPR && nType <= BT_SW;
}

// The catalogued settings of a new block. A used input is open for wiring, a parameter pin, or
// (NOT mask) the end marker; with bRoleCodes, any role code of its class.
void ExpectCatalogued(const FamilyRow& row, bool bRoleCodes)
{
    // One call checks a whole row, so every failure below is tagged with the code and class name.
    SCOPED_TRACE(testing::Message() << row.nType << " " << row.pszClass);
    auto pBlock = Create(row.nType);
    ASSERT_NE(pBlock, nullptr);
    EXPECT_STREQ(pBlock->GetRuntimeClass()->m_lpszClassName, row.pszClass);
    EXPECT_EQ(pBlock->m_nType, row.nType);
    EXPECT_EQ(pBlock->m_nInputs, row.nInputs);
    EXPECT_EQ(pBlock->m_nOutputs, row.nOutputs);
    EXPECT_EQ(pBlock->m_wProgramBytes, row.nProgramBytes);
    EXPECT_EQ(pBlock->m_nPinSlots, row.nPinSlots);
    EXPECT_EQ(pBlock->m_nCapFlags, row.nCapFlags);
    int nEndPin = -1;
    // The loop condition stops at the first LINK_END, so a later marker in another slot is not
    // compared with the catalogue.
    for (int nPin = 0; nPin < BLOCK_PIN_COUNT && nEndPin < 0; ++nPin) {
        if (pBlock->m_nPinSource[nPin] == LINK_END)
            nEndPin = nPin;
    }
    EXPECT_EQ(nEndPin, row.nEndPin);
    // Only the catalogued inputs are checked, and each must be unwired. Role codes are accepted
    // only for the own-field families, which pass bRoleCodes as true.
    for (int nPin = 0; nPin < row.nInputs; ++nPin) {
        const int nLink = pBlock->m_nPinSource[nPin];
        EXPECT_TRUE(nLink == LINK_OPEN || nLink == LINK_PARAM || nLink == LINK_END || (bRoleCodes && IsRoleCode(nLink)))
            << "pin " << nPin << ": " << nLink;
    }
    // A loaded block gets back the capability bits, which the record does not carry.
    CRuntimeClass* pClass = CRuntimeClass::FromName(row.pszClass);
    ASSERT_NE(pClass, nullptr);
    std::unique_ptr<CObject> pObject(pClass->CreateObject());
    EXPECT_EQ(static_cast<CBlockObj*>(pObject.get())->m_nCapFlags, row.nCapFlags);
}

TEST(BlockFamily, FactoryGivesEachCodeItsClassAndSettings)
{
    // Registers the block classes before the lookups by name in ExpectCatalogued.
    RegisterBlockClasses();
    // Keeps a test document alive while the rows are built; Create itself does not pass it to the
    // factory.
    TestDocument active;
    for (const FamilyRow& row : kFamilies)
        ExpectCatalogued(row, false);
    for (const FamilyRow& row : kOwnFieldFamilies)
        ExpectCatalogued(row, true);
}

// These are the same checks as the factory test file, made through FromFactory. The connector
// codes therefore reach the factory and come back as plain blocks, not through Create's direct
// construction.
TEST(BlockFactory, CodesWithoutAClassGivePlainFourInputBlocks)
{
    for (int nType : {BT_CURSOR_KEY, BT_SOFTKEY, BT_MALE, BT_FEMALE, 828, 829, 857, 859, 880, 899,
                      902, 910, 951, 0, -3, 5000}) {
        auto pBlock = FromFactory(nType);
        EXPECT_EQ(pBlock->GetRuntimeClass(), RUNTIME_CLASS(CBlockObj)) << nType;
        EXPECT_EQ(pBlock->m_nType, nType);
        EXPECT_EQ(pBlock->m_nInputs, 4);
        EXPECT_EQ(pBlock->m_nHeight, 40);
    }
    // The type table's entry for 911 carries the runtime class, whose name must be CBlockDataLog.
    ASSERT_NE(FindBlockType(911), nullptr);
    EXPECT_STREQ(FindBlockType(911)->cls.pClass->m_lpszClassName, "CBlockDataLog");
}

TEST(BlockFactory, MessageTextsClaimTheLowestFreeSlot)
{
    int slots[MSGTEXT_SLOT_COUNT] = {};
    std::vector<std::unique_ptr<CBlockObj>> blocks;
    for (int i = 0; i < MSGTEXT_SLOT_COUNT; ++i) {
        // Each new message text takes index i in turn, and the array keeps that entry marked, so
        // the next call moves on.
        blocks.push_back(FromFactory(BT_MSGTEXT, slots));
        EXPECT_EQ(blocks.back()->m_nParamEx[MSGTEXT_SLOT_PARAMEX], i);
    }
    // One call more than there are slots: with none free, the slot word keeps the value the
    // constructor gave it.
    auto pSeventeenth = FromFactory(BT_MSGTEXT, slots);
    EXPECT_EQ(pSeventeenth->m_nParamEx[MSGTEXT_SLOT_PARAMEX], -1) << "all taken: the constructor's -1 stays";
    slots[3] = 0;
    EXPECT_EQ(FromFactory(BT_MSGTEXT, slots)->m_nParamEx[MSGTEXT_SLOT_PARAMEX], 3);
    EXPECT_EQ(slots[3], 1);

    // Other codes leave the slots alone.
    slots[5] = 0;
    // BT_AND is given the array too, but only message texts claim a slot.
    FromFactory(BT_AND, slots);
    EXPECT_EQ(slots[5], 0);
}

// The parameter words and other fields whose defaults differ from the typed constructor's.
enum class Field { Param, ParamEx, Aux, OutputInvert, State, Outputs, Operand };

// One expected constructor value: which field, the index within that array (ignored for the
// single-value kinds) and the value.
struct DefaultRow {
    int nType;
    Field field;
    int nIndex;
    int nValue;
};

// Each row is checked on its own new block. For example, 408 expects m_nParam[10] = 1 and
// m_nParamEx[2], [5], [7] = 1, 15, 1. The rows for 300 and 306 expect 0, which keeps their outputs
// uninverted beside the inverted ones of 302, 303, 305 and 307.
constexpr DefaultRow kDefaults[] = {
    {302, Field::OutputInvert, 0, 1}, {303, Field::OutputInvert, 0, 1},
    {305, Field::OutputInvert, 0, 1}, {307, Field::OutputInvert, 0, 1},
    {300, Field::OutputInvert, 0, 0}, {306, Field::OutputInvert, 0, 0},
    {400, Field::Aux, 3, 99},         {413, Field::Aux, 3, 99},
    {408, Field::Param, 10, 1},       {408, Field::ParamEx, 2, 1},
    {408, Field::ParamEx, 5, 15},     {408, Field::ParamEx, 7, 1},
    {411, Field::Param, 9, 1},
    {411, Field::Param, 8, 1},        {411, Field::ParamEx, 1, 1},
    {411, Field::ParamEx, 0, 1},      {412, Field::Param, 10, 0},
    {412, Field::ParamEx, 2, 0},      {413, Field::Param, 10, 1},
    {604, Field::State, 0, 1},        {603, Field::State, 0, 0},
    {606, Field::Outputs, 0, 0},      {605, Field::Operand, 0, 0},
    {608, Field::Aux, 3, 1000},       {800, Field::Aux, 3, 999999},
    {801, Field::Param, 0, 1},        {801, Field::Param, 10, 0},
    {801, Field::ParamEx, 4, 0},      {801, Field::Aux, 3, 1023},
    {802, Field::ParamEx, 1, 1},      {802, Field::Aux, 3, 9999},
    {808, Field::Param, 1, 1},        {809, Field::Param, 1, 1},
    {812, Field::Param, 1, 1},        {823, Field::ParamEx, 4, 0},
    {832, Field::Aux, 3, 9999},       {833, Field::Aux, 3, 0x9999},
    {834, Field::Param, 9, 1},        {834, Field::Aux, 2, 1},
    {837, Field::Aux, 3, 15},         {838, Field::Aux, 2, -32768},
    {843, Field::Aux, 3, 32767},      {840, Field::Aux, 3, 9999},
    {844, Field::ParamEx, 1, 1},      {844, Field::Aux, 3, 32},
    {845, Field::Aux, 3, 2},          {846, Field::Param, 9, 1},
    {846, Field::Aux, 3, 32767},      {862, Field::Param, 9, 10},
    {863, Field::Aux, 2, -32767},     {864, Field::Param, 10, 2},
    {864, Field::Aux, 2, -10000},     {871, Field::Param, 10, 0},
    {872, Field::Param, 10, 0},       {879, Field::Param, 9, 1},
    {879, Field::Param, 10, 0},       {879, Field::Aux, 3, 10000},
};

// Reads the field a row names. OutputInvert and State read the first output pin and ignore nIndex;
// Outputs and Operand are single members. The final return 0 is reached only by a value outside
// the enum.
int FieldOf(const CBlockObj& block, Field field, int nIndex)
{
    switch (field) {
    case Field::Param:
        return block.m_nParam[nIndex];
    case Field::ParamEx:
        return block.m_nParamEx[nIndex];
    case Field::Aux:
        return block.m_nAux[nIndex];
    case Field::OutputInvert:
        return block.m_bPinInvert[BLOCK_FIRST_OUTPUT];
    case Field::State:
        return block.m_nPinValue[BLOCK_FIRST_OUTPUT];
    case Field::Outputs:
        return block.m_nOutputs;
    case Field::Operand:
        return block.m_nOperand;
    }
    return 0;
}

TEST(BlockFamily, ConstructorDefaultsOfTheParameters)
{
    TestDocument active;
    for (const DefaultRow& row : kDefaults) {
        // The field is printed as its enum index, so a failure shows the code, the field kind and
        // the array index.
        SCOPED_TRACE(testing::Message() << row.nType << " field " << int(row.field) << "["
                                        << row.nIndex << "]");
        // A new block for every row means a value checked in one row cannot come from another
        // row's block.
        auto pBlock = Create(row.nType);
        EXPECT_EQ(FieldOf(*pBlock, row.field, row.nIndex), row.nValue);
    }
}

TEST(BlockFamily, FactorTextAndCountDefaults)
{
    TestDocument active;
    // These math codes start with a factor of 1.0, while 862, 866 and 871 start at 0.0.
    for (int nType : {864, 865, 869, 870, 873, 874, 875, 876, 877, 878, 879})
        EXPECT_EQ(Create(nType)->m_dParam, 1.0) << nType;
    for (int nType : {862, 866, 871})
        EXPECT_EQ(Create(nType)->m_dParam, 0.0) << nType;
    // 838's mask text starts as four zero digits; 839's starts empty.
    EXPECT_EQ(Create(838)->m_strParamText, CString(_T("0000")));
    EXPECT_TRUE(Create(839)->m_strParamText.IsEmpty());

    auto pCounter = Create(800);
    EXPECT_EQ(pCounter->m_dRunTime, pCounter->m_nParam[COUNTER_START_PARAM]) << "the count starts at the start value";

    // Create returns a CBlockObj, so the released pointer is cast to CBlockTime to reach the
    // timer's own fields, then owned again.
    auto* pTimer = dynamic_cast<CBlockTime*>(Create(410).release());
    ASSERT_NE(pTimer, nullptr);
    std::unique_ptr<CBlockTime> owner(pTimer);
    // The weekly timer starts with m_nSetpointChanged at -1 and both disable flags set for every
    // cam.
    EXPECT_EQ(pTimer->m_nSetpointChanged, -1);
    for (int nCam = 0; nCam < TIMER_CAM_COUNT; ++nCam) {
        EXPECT_EQ(pTimer->m_bOnDisabled[nCam], 1);
        EXPECT_EQ(pTimer->m_bOffDisabled[nCam], 1);
    }
}

// A new shift register on the newer generation takes the lowest register index that no other
// register of the document uses.
TEST(BlockFamily, ShiftRegisterTakesTheFirstFreeIndex)
{
    TestDocument active;
    active.Doc().m_wHardwareCode = kNewHardware;
    // Indexes 0, 1 and 3 are used, so the lowest free index is 2.
    for (int nIndex : {0, 1, 3}) {
        auto* pRegister = active.Add(CreateBlockForType(BT_SREG, nullptr, nullptr));
        pRegister->m_nParamEx[SREG_INDEX_PARAMEX] = nIndex;
    }
    EXPECT_EQ(CreateFor(active, BT_SREG)->m_nParamEx[SREG_INDEX_PARAMEX], 2);
    // With 0 to 3 all in use, no index is free and the new register gets 0.
    active.Add(CreateBlockForType(BT_SREG, nullptr, nullptr))->m_nParamEx[SREG_INDEX_PARAMEX] = 2;
    EXPECT_EQ(CreateFor(active, BT_SREG)->m_nParamEx[SREG_INDEX_PARAMEX], 0) << "all four taken";

    TestDocument older;
    older.Doc().m_wHardwareCode = kOldHardware;
    // On the older hardware the new register gets 0 even though another register already uses 0.
    older.Add(CreateBlockForType(BT_SREG, nullptr, nullptr))->m_nParamEx[SREG_INDEX_PARAMEX] = 0;
    EXPECT_EQ(CreateFor(older, BT_SREG)->m_nParamEx[SREG_INDEX_PARAMEX], 0) << "the older generation has one register";
}

// Distinct values in every stored field a family may use; time-base words stay in range.
void FillStored(CBlockObj& block)
{
    block.m_ptPos = CPoint(40, 60);
    block.m_ptPos2 = CPoint(41, 61);
    block.m_nWidth = 25;
    block.m_nHeight = 36;
    block.m_nNumber = 9004;
    block.m_strText = _T("t");
    block.m_strComment = _T("note");
    block.m_strLabelSuffix = _T("s");
    block.m_strParamText = _T("00FF");
    // The sequential values (50 + i and 70 + i) make a word read back from the wrong index show up
    // as a mismatch.
    for (int i = 0; i < BLOCK_PARAM_COUNT; ++i)
        block.m_nParam[i] = 50 + i;
    for (int i = 0; i < BLOCK_PARAMEX_COUNT; ++i)
        block.m_nParamEx[i] = 70 + i;
    // These four words are overwritten with 1, 2, 0 and 2 in place of 60, 61, 62 and 72, the
    // values the loops gave them.
    block.m_nParam[10] = 1;
    block.m_nParam[11] = 2;
    block.m_nParam[12] = 0;
    block.m_nParamEx[2] = 2;
    block.m_nAux[1] = 33;
    // 2.5 is exact in binary floating point, so equality after a round trip does not depend on
    // rounding.
    block.m_dParam = 2.5;
    // Class-only fields are reached through dynamic_cast, so one filler serves every family; for
    // any other class the pointer is null and the step is skipped.
    if (auto* pIn = dynamic_cast<CBlockIn*>(&block))
        pIn->m_bHighSpeed = 1;
    if (auto* pLogic = dynamic_cast<CBlockLogic*>(&block))
        pLogic->m_nLogicAttr = 7;
    if (auto* pTimer = dynamic_cast<CBlockTime*>(&block)) {
        pTimer->m_bDay[1][3] = 1;
        pTimer->m_nOnTime[2][0] = 22;
        pTimer->m_nOffTime[0][1] = 45;
        pTimer->m_bOnDisabled[1] = 0;
        pTimer->m_bOffDisabled[2] = 0;
    }
}

// Bytes that a class appends to the common record.
std::size_t OwnRecordBytes(int nType)
{
    // The input block and the logic codes from BT_AND to BT_NOT append one 4-byte int. Codes in
    // the timer range append 39 ints (156 bytes), and every other family appends nothing.
    if (nType == BT_IN || (nType >= BT_AND && nType <= BT_NOT))
        return 4;
    return IsTimer(nType) ? 39 * 4 : 0;
}

TEST(BlockFamily, RecordsCarryTheOwnFieldsAndRoundTrip)
{
    TestDocument active;
    // The four strings of FillStored: "t", "s", "note", "00FF".
    const std::size_t nStrings = (4 + 2) + (4 + 2) + (4 + 8) + (4 + 8);
    // Each string costs a 4-byte length plus 2 bytes per character: 6 + 6 + 12 + 12 = 36 bytes.
    for (const FamilyRow& row : kFamilies) {
        SCOPED_TRACE(row.nType);
        auto pBlock = Create(row.nType);
        FillStored(*pBlock);
        const Bytes stored = StoreObject(pBlock.get());
        // For a logic row the expected size is the class header + 466 + 36 + 4; for a timer row
        // the last term is 156.
        EXPECT_EQ(stored.size(),
                  ClassHeaderLength(pBlock.get()) + 466 + nStrings + OwnRecordBytes(row.nType));

        auto pLoaded = LoadObject(stored);
        auto* pBlockLoaded = static_cast<CBlockObj*>(pLoaded.get());
        // LoadObject picks the class from the record's header, so the class that comes back must
        // be the row's.
        EXPECT_STREQ(pLoaded->GetRuntimeClass()->m_lpszClassName, row.pszClass);
        // A record written now loads as schema 1, the form that still has the tail AsSchemaZero
        // removes.
        EXPECT_EQ(pBlockLoaded->m_nSchema, 1);
        // Storing the loaded block must give identical bytes, so every field the record carries
        // survives the load.
        EXPECT_EQ(StoreObject(pLoaded.get()), stored);
        if (auto* pIn = dynamic_cast<CBlockIn*>(pBlockLoaded)) {
            EXPECT_EQ(pIn->m_bHighSpeed, 1);
        }
        if (auto* pLogic = dynamic_cast<CBlockLogic*>(pBlockLoaded)) {
            EXPECT_EQ(pLogic->m_nLogicAttr, 7);
            EXPECT_EQ(ReadI32(stored, stored.size() - 4), 7) << "the attribute ends the record";
        }
        if (auto* pTimer = dynamic_cast<CBlockTime*>(pBlockLoaded)) {
            EXPECT_EQ(pTimer->m_bDay[1][3], 1);
            EXPECT_EQ(pTimer->m_nOnTime[2][0], 22);
            EXPECT_EQ(pTimer->m_nOffTime[0][1], 45);
            EXPECT_EQ(pTimer->m_bOnDisabled[1], 0);
            EXPECT_EQ(pTimer->m_bOffDisabled[2], 0);
            // m_bOffDisabled[0] was never changed, so it must still hold the constructor's 1 after
            // the round trip.
            EXPECT_EQ(pTimer->m_bOffDisabled[0], 1);
        }
    }
}

// An older file's record lacks the schema-1 tail; the classes' own defaults of those fields
// fill the gap (the factor of the math functions, the mask text of ANDM).
Bytes AsSchemaZero(const CBlockObj& block)
{
    Bytes bytes = StoreObject(&block);
    // The removed tail is 52 bytes, then the mask text as a 4-byte length and 2 bytes per
    // character; for "1234" that is 52 + 4 + 8 = 64 bytes.
    const std::size_t nTail = 52 + 4 + 2 * std::size_t(block.m_strParamText.GetLength());
    bytes.resize(bytes.size() - nTail);
    bytes[2] = 0;  // the class header's schema word
    bytes[3] = 0;
    return bytes;
}

TEST(BlockFamily, SchemaZeroRecordsKeepTheClassDefaultsOfTheTail)
{
    TestDocument active;
    // The factor 4.0 is written into the tail, which is cut off, so the loaded block must show the
    // class default of 1.0.
    for (int nType : {864, 873, 879}) {
        auto pBlock = Create(nType);
        pBlock->m_dParam = 4.0;
        auto pLoaded = LoadObject(AsSchemaZero(*pBlock));
        EXPECT_EQ(static_cast<CBlockObj*>(pLoaded.get())->m_dParam, 1.0) << nType;
    }
    // ANDM works the same way: "1234" goes with the tail, and the loaded block keeps its default
    // "0000".
    auto pMask = Create(838);
    pMask->m_strParamText = _T("1234");
    auto pLoaded = LoadObject(AsSchemaZero(*pMask));
    EXPECT_EQ(static_cast<CBlockObj*>(pLoaded.get())->m_strParamText, CString(_T("0000")));
}

// What CopyTo carries on the newer generation beyond the fields every block copies, by class.
enum Extra : unsigned {
    kExtraNone = 0,
    kExtraRefs23 = 1 << 0,      // m_nParam[15], [16], references 2 and 3
    kExtraParam3 = 1 << 1,      // m_nParam[3]
    kExtraParam3to6 = 1 << 2,   // m_nParam[3] .. [6]
    kExtraParam7 = 1 << 3,      // m_nParam[7]
    kExtraParamEx10 = 1 << 4,   // m_nParamEx[10]
    kExtraText = 1 << 5,        // m_strParamText
    kExtraFactor = 1 << 6,      // m_dParam
    kExtraCams = 1 << 7,        // the weekly timer's cam table
};

// Codes not listed here copy only the common fields, so FillCopied leaves their extra fields at
// the values both blocks' constructors gave them.
unsigned ExtrasOf(int nType)
{
    switch (nType) {
    case BT_SLS:
        return kExtraRefs23;
    case BT_WT:
        return kExtraParam3 | kExtraCams;
    case BT_YT:
        return kExtraParam3to6;
    case BT_COUNTER:
        return kExtraParam7;
    case BT_SREG:
    case BT_BOOLEAN:
        return kExtraParamEx10;
    case BT_AC:
    case BT_ANDM: case BT_ORM: case BT_NOTM: case BT_NANDM: case BT_NORM: case BT_XORM:
        return kExtraText;
    case BT_LOG: case BT_SQRT: case BT_POW2: case BT_EXP: case BT_FIX: case BT_ROUND:
    case BT_SIN: case BT_COS: case BT_TAN: case BT_COT: case BT_SEC: case BT_CSC: case BT_QUAD:
        return kExtraFactor;
    default:
        return kExtraNone;
    }
}

// Writes distinct values into exactly the fields CopyTo carries for the block's class.
void FillCopied(CBlockObj& block, unsigned nExtras, CBlockObj* pReference)
{
    // These common fields are set for every class, so each must be one that every class copies, or
    // the records compared later would differ.
    block.m_nNumber = 9006;
    block.m_bShowComment = 0;
    block.m_strComment = _T("c");
    block.m_strText = _T("t");
    block.m_nOperand = 321;
    block.m_strLabelSuffix = _T("x");
    // Only these m_nParam indexes are common. Indexes 3 to 7 and 15, 16 are written only when the
    // class's extra bits say it copies them; otherwise the copy would keep its default and the
    // records would differ.
    for (int i : {0, 1, 2, 8, 9, 13, 14})
        block.m_nParam[i] = 40 + i;
    block.m_nParam[10] = 0;
    block.m_nParam[11] = 1;
    // Reference pointers 0 and 1 are common; 2 and 3 are set only with kExtraRefs23.
    block.m_pRefBlock[0] = pReference;
    block.m_pRefBlock[1] = pReference;
    // m_nParamEx[10] is skipped here because it belongs to kExtraParamEx10; [2] gets 1 and the
    // rest get 60 plus their index.
    for (int i = 0; i < 10; ++i)
        block.m_nParamEx[i] = i == 2 ? 1 : 60 + i;
    for (int i = 11; i < 14; ++i)
        block.m_nParamEx[i] = 60 + i;
    block.m_ptPos = CPoint(7, 8);
    block.m_ptPos2 = CPoint(9, 10);
    block.m_nWidth = 30;
    block.m_nHeight = 44;
    // Only open inputs get a source (100 + pin). Parameter pins and the end marker keep the layout
    // that the copy's own constructor also sets.
    for (int nPin = 0; nPin < block.m_nInputs; ++nPin) {
        if (block.m_nPinSource[nPin] == LINK_OPEN)
            block.m_nPinSource[nPin] = 100 + nPin;
    }
    if (nExtras & kExtraRefs23) {
        block.m_nParam[15] = 91;
        block.m_nParam[16] = 92;
        block.m_pRefBlock[2] = pReference;
        block.m_pRefBlock[3] = pReference;
    }
    if (nExtras & kExtraParam3)
        block.m_nParam[3] = 93;
    if (nExtras & kExtraParam3to6) {
        for (int i = 3; i <= 6; ++i)
            block.m_nParam[i] = 90 + i;
    }
    if (nExtras & kExtraParam7)
        block.m_nParam[7] = 97;
    if (nExtras & kExtraParamEx10)
        block.m_nParamEx[10] = 3;
    if (nExtras & kExtraText)
        block.m_strParamText = _T("ABCD");
    if (nExtras & kExtraFactor)
        block.m_dParam = -3.5;
    if (nExtras & kExtraCams) {
        // kExtraCams comes only with BT_WT, the one code cast here to CBlockTime.
        auto& timer = static_cast<CBlockTime&>(block);
        timer.m_bDay[2][6] = 1;
        timer.m_nOnTime[1][0] = 6;
        timer.m_nOffTime[1][1] = 30;
        timer.m_bOnDisabled[1] = 0;
        timer.m_bOffDisabled[1] = 0;
    }
}

// Copying a block into a new block of its class gives the same record: every field that the
// class copies arrives, and nothing else was changed.
TEST(BlockFamily, CopyIntoANewBlockOfTheClassReproducesTheRecord)
{
    TestDocument active;
    active.Doc().m_wHardwareCode = kNewHardware;
    // A plain CBlockObj of code 300 with number 9001, which the copied reference pointers point
    // at.
    CBlockObj reference(300, 4);
    reference.m_nNumber = 9001;
    for (const FamilyRow& row : kFamilies) {
        SCOPED_TRACE(row.nType);
        // The source comes from the document-aware factory on the newer hardware, so its class's
        // newer-generation extras are copied; the destination is a plain new block of the same
        // class.
        auto pSource = CreateFor(active, row.nType);
        auto pCopy = Create(row.nType);
        FillCopied(*pSource, ExtrasOf(row.nType), &reference);
        // TRUE also carries position and size. Equal records then show that each filled field
        // arrived and that nothing else in the copy differs from the source.
        pSource->CopyTo(pCopy.get(), TRUE);
        EXPECT_EQ(StoreObject(pCopy.get()), StoreObject(pSource.get()));
    }
}

TEST(BlockFamily, OlderGenerationCopiesLeaveTheNewerFieldsAlone)
{
    TestDocument active;
    active.Doc().m_wHardwareCode = kOldHardware;
    auto pSource = CreateFor(active, BT_WT);
    auto pCopy = Create(BT_WT);
    FillCopied(*pSource, ExtrasOf(BT_WT), nullptr);
    // FALSE leaves geometry behind. On the older hardware m_nParam[3] is not copied and stays 0,
    // while the cam table still arrives.
    pSource->CopyTo(pCopy.get(), FALSE);
    EXPECT_EQ(pCopy->m_nParam[3], 0);
    EXPECT_EQ(static_cast<CBlockTime*>(pCopy.get())->m_nOnTime[1][0], 6)
        << "the cam table belongs to the weekly timer's own copy";
    EXPECT_EQ(pCopy->m_ptPos, CPoint()) << "no geometry without bGeometry";
}

TEST(BlockFamily, WeeklyTimerCopyIgnoresANullDestination)
{
    TestDocument active;
    auto pSource = CreateFor(active, BT_WT);
    FillCopied(*pSource, ExtrasOf(BT_WT), nullptr);
    const Bytes before = StoreObject(pSource.get());
    // A null destination must return without writing into the source, which the byte comparison
    // checks.
    pSource->CopyTo(nullptr, TRUE);
    EXPECT_EQ(StoreObject(pSource.get()), before) << "the source must not be touched";
}

// Distinct values in common fields that every copy takes.
void FillCommon(CBlockObj& block)
{
    // Only four values, and every class copies all of them, so an expected block can be built by
    // filling a new block the same way.
    block.m_nNumber = 9001;
    block.m_nOperand = 1316;
    block.m_strText = _T("text");
    block.m_nParam[8] = 7;
}

// Distinct values in the class's own fields.
void FillOwn(CBlockObj& block)
{
    // Groups are matched by dynamic_cast, so a class under CBlockAnalog gets the analog fields,
    // plus the PI or PWM fields when it is one of those.
    if (auto* pAnalog = dynamic_cast<CBlockAnalog*>(&block)) {
        pAnalog->m_nSensor = 11;
        pAnalog->m_nRangeMin = 12;
        pAnalog->m_nRangeMax = 13;
        pAnalog->m_dGain = 2.5;
        pAnalog->m_nOffset = -7;
        pAnalog->m_nThreshold1 = 300;
        pAnalog->m_nThreshold2 = -300;
        pAnalog->m_nDecimals = 2;
        pAnalog->m_nUnit = 14;
        pAnalog->m_nResolution = 15;
        if (dynamic_cast<CBlockPI*>(&block)) {
            pAnalog->m_nPiParamSet = 21;
            pAnalog->m_dPiKC = 0.25;
            pAnalog->m_bPiUseTI = 23;
            pAnalog->m_nPiTIMinutes = 24;
            pAnalog->m_nPiTISeconds = 25;
        }
        // m_nPwmOpt is filled for both PI and PWM blocks.
        if (dynamic_cast<CBlockPI*>(&block) || dynamic_cast<CBlockPWM*>(&block))
            pAnalog->m_nPwmOpt = 9;
    }
    if (auto* pWifi = dynamic_cast<CBlockWIFI*>(&block)) {
        pWifi->m_nWifiMode = 1;
        pWifi->m_nWifiId = 2;
        pWifi->m_nRemoteKind = 3;
        pWifi->m_nRemoteNumber = 4;
    }
    if (auto* pModbus = dynamic_cast<CBlockMR*>(&block)) {
        pModbus->m_bySlave = 17;
        pModbus->m_byCommand = 3;
        pModbus->m_byFunction = 16;
        pModbus->m_byMode = 1;
        pModbus->m_nPort = 2;
        pModbus->m_wRegister = 40001;
        pModbus->m_wCount = 2;
        pModbus->m_wFirstData = 596;
        pModbus->m_wSecondData = 0xABCD;
        pModbus->m_wDataNumber = 5;
        pModbus->m_nDataKind = 1;
        pModbus->m_strFirstData = _T("FFFF");
        pModbus->m_strSecondData = _T("FF");
    }
    // Two items: the second sets a parameter name and a negative second value, so those fields go
    // through the record as well as the first item's name and first value.
    if (auto* pLog = dynamic_cast<CBlockDataLog*>(&block)) {
        pLog->m_arrLogItems.SetSize(2);
        pLog->m_arrLogItems[0].strItem = _T("B001");
        pLog->m_arrLogItems[0].nValue1 = 9001;
        pLog->m_arrLogItems[1].strItem = _T("I3");
        pLog->m_arrLogItems[1].strParam = _T("State");
        pLog->m_arrLogItems[1].nValue2 = -4;
    }
    // Far cells of the two text grids and one setting word.
    if (auto* pText = dynamic_cast<CBlockMSGTEXT*>(&block)) {
        pText->m_strCells1[2][20] = _T("a");
        pText->m_strCells2[4][24] = _T("z");
        pText->m_nMsgSettings[13] = 99;
    }
}

void Fill(CBlockObj& block)
{
    // The two fillers set different members, so their order does not change the result.
    FillCommon(block);
    FillOwn(block);
}

// The data-log items are not part of a block copy: whoever copies a data log copies them.
bool CopiesOwnFields(int nType) { return nType != BT_DATALOG; }

// A copy into a new block of the class takes what the class copies; store, load and store give
// the same bytes.
TEST(BlockFamily, OwnFieldsCopyAndRoundTrip)
{
    RegisterBlockClasses();
    TestDocument active;
    active.Doc().m_wHardwareCode = kNewHardware;
    for (const FamilyRow& row : kOwnFieldFamilies) {
        SCOPED_TRACE(testing::Message() << row.nType << " " << row.pszClass);
        auto pBlock = Create(row.nType);
        Fill(*pBlock);
        auto pCopy = Create(row.nType);
        pBlock->CopyTo(pCopy.get(), TRUE);
        // The expected block holds only what a copy should carry: the common values, and the
        // class's own values unless the class is the data log, whose items stay behind.
        auto pExpected = Create(row.nType);
        FillCommon(*pExpected);
        if (CopiesOwnFields(row.nType))
            FillOwn(*pExpected);
        EXPECT_EQ(StoreObject(pCopy.get()), StoreObject(pExpected.get())) << "the copy";

        const Bytes first = StoreObject(pBlock.get());
        auto pLoaded = LoadObjectAs<CBlockObj>(first, &active.Doc());
        ASSERT_TRUE(pLoaded);
        EXPECT_STREQ(pLoaded->GetRuntimeClass()->m_lpszClassName, row.pszClass);
        // Store, load and store again must give identical bytes for each own-field class.
        EXPECT_EQ(StoreObject(pLoaded.get()), first);
        // The capability bits are not stored: a loaded block has its class's own.
        EXPECT_EQ(pLoaded->m_nCapFlags, row.nCapFlags);
    }
}

} // namespace
