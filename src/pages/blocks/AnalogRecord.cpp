/*
 * Converts between an analog block and its AnalogRecord. Reading fills every group and every
 * reference from the block. Writing stores the decimals, only the groups flagged in nGroups, and
 * the first nReferences references. Because the page builds one record and the same write serves
 * the modal OK and Apply, both store the same fields.
 */
#include "pages/blocks/AnalogRecord.h"

#include "blocks/BlockAnalog.h"
#include "document/VetlaDoc.h"

// Only a move between zero and non-zero counts as the user's choice. Shown 1 with held 3 gives 3,
// shown 0 with held 3 gives 0, and shown 1 with held 0 gives 1.
int KeptChoiceWord(int nShown, int nHeld) { return (nShown != 0) == (nHeld != 0) ? nHeld : nShown; }

AnalogRecord ReadAnalogRecord(const CBlockAnalog& block)
{
    AnalogRecord r;
    r.nGroups = ANALOG_GROUP_SCALING | ANALOG_GROUP_LIMITS | ANALOG_GROUP_PI | ANALOG_GROUP_PWM;
    // Every reference slot is read, so a record taken straight from a block writes all of them
    // back.
    r.nReferences = BLOCK_REF_COUNT;
    for (int i = 0; i < BLOCK_REF_COUNT; ++i) {
        const CBlockObj* pRef = block.m_pRefBlock[i];
        r.refs[i].bUse = pRef != nullptr;
        r.refs[i].nBlockNumber = pRef ? pRef->m_nNumber : -1;
    }
    r.nDecimals = block.m_nDecimals;
    r.nSensor = block.m_nSensor;
    r.nRangeMin = block.m_nRangeMin;
    r.nRangeMax = block.m_nRangeMax;
    r.dGain = block.m_dGain;
    r.nOffset = block.m_nOffset;
    r.nUnit = block.m_nUnit;
    r.nResolution = block.m_nResolution;
    r.nLimit1 = block.m_nThreshold1;
    r.nLimit2 = block.m_nThreshold2;
    r.nParamSet = block.m_nPiParamSet;
    r.dKC = block.m_dPiKC;
    r.bUseTI = block.m_bPiUseTI;
    r.nTIMinutes = block.m_nPiTIMinutes;
    r.nTISeconds = block.m_nPiTISeconds;
    // The PI controller keeps its direction where the PWM block keeps its output.
    r.nDirection = block.m_nPwmOpt;
    r.nFastOutput = block.m_nPwmOpt;
    return r;
}

void WriteAnalogRecord(const AnalogRecord& r, CBlockAnalog& block)
{
    const CVetlaDoc* pDoc = AsVetlaDoc(block.GetDocument());
    // The bound on BLOCK_REF_COUNT keeps a larger nReferences from indexing past the block's
    // arrays. Without a document every written reference becomes none. The used-flag word follows
    // whether a block was found, not bUse.
    for (int i = 0; i < r.nReferences && i < BLOCK_REF_COUNT; ++i) {
        CBlockObj* pRef = r.refs[i].bUse && pDoc ? pDoc->FindBlockByNumber(r.refs[i].nBlockNumber) : nullptr;
        block.m_pRefBlock[i] = pRef;
        block.m_nParam[BLOCK_REF_USED_PARAM + i] = pRef ? 1 : 0;
    }
    block.m_nDecimals = r.nDecimals;
    if (r.nGroups & ANALOG_GROUP_SCALING) {
        block.m_nSensor = r.nSensor;
        block.m_nRangeMin = r.nRangeMin;
        block.m_nRangeMax = r.nRangeMax;
        block.m_dGain = r.dGain;
        block.m_nOffset = r.nOffset;
        block.m_nUnit = r.nUnit;
        block.m_nResolution = r.nResolution;
    }
    if (r.nGroups & ANALOG_GROUP_LIMITS) {
        block.m_nThreshold1 = r.nLimit1;
        block.m_nThreshold2 = r.nLimit2;
    }
    if (r.nGroups & ANALOG_GROUP_PI) {
        block.m_nPiParamSet = r.nParamSet;
        block.m_dPiKC = r.dKC;
        block.m_bPiUseTI = r.bUseTI;
        block.m_nPiTIMinutes = r.nTIMinutes;
        block.m_nPiTISeconds = r.nTISeconds;
        block.m_nPwmOpt = r.nDirection;
    }
    // This is written after the PI group, so when both groups are flagged, m_nPwmOpt ends up
    // holding the fast output.
    if (r.nGroups & ANALOG_GROUP_PWM)
        block.m_nPwmOpt = r.nFastOutput;
}

