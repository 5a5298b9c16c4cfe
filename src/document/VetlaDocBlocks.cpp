// The block-list services: numbering new and pasted blocks within their ranges, lookups by
// number, operand and position, the counts the pages and the codec ask for, and the capacity
// limits of the controller generations.
#include "document/VetlaDoc.h"

#include "blocks/BlockIn.h"
#include "blocks/BlockLadder.h"
#include "blocks/BlockObj.h"
#include "blocks/BlockTypeTable.h"
#include "blocks/BlockTypes.h"
#include "document/RangeNumbering.h"

#include <unordered_set>
#include <vector>

namespace {

// Block types that are numbered within a range of their own; every other block is a function
// block. The cursor key has a range row but is numbered as a function block.
BOOL IsRangeNumbered(int nType) { return nType != BT_CURSOR_KEY && FindNumberRange(nType) != nullptr; }

// The I/O and ladder blocks a paste keeps the number of, when it is free.
BOOL KeepsPastedNumber(int nType)
{
    return IsRangeNumbered(nType) && GetBlockCategory(nType) == BLOCK_CATEGORY_IO;
}

BOOL IsConnector(int nType) { return nType == BT_MALE || nType == BT_FEMALE; }

} // namespace

// Builds the block list reordered by m_editOrder. Blocks named there come first, in that order,
// then blocks not named there, in list order. For example, list {A,B,C} with kept order {C,X,A}
// gives {C,A,B}, and X, no longer listed, is skipped.
std::vector<CBlockObj*> CVetlaDoc::BlocksInEditOrder() const
{
    std::vector<CBlockObj*> listed;
    for (POSITION pos = m_blockList.GetHeadPosition(); pos;)
        listed.push_back(static_cast<CBlockObj*>(m_blockList.GetNext(pos)));
    if (m_editOrder.empty())
        return listed;
    // The kept order is only compared by address: a block deleted since is simply not listed.
    std::unordered_set<const CBlockObj*> unplaced(listed.begin(), listed.end());
    std::vector<CBlockObj*> ordered;
    ordered.reserve(listed.size());
    for (CBlockObj* pBlock : m_editOrder) {
        // erase succeeds only the first time a block is met, so a block named twice in the kept
        // order is placed once.
        if (unplaced.erase(pBlock))
            ordered.push_back(pBlock);
    }
    for (CBlockObj* pBlock : listed) {
        if (unplaced.contains(pBlock))
            ordered.push_back(pBlock);
    }
    return ordered;
}

void CVetlaDoc::SetClickPoint(int x, int y) { m_ptClick = {x, y}; }

// The block is numbered before the append, so the function-block count it gets its number from
// does not see the block itself.
void CVetlaDoc::AddBlock(CBlockObj* pBlock)
{
    if (!pBlock)
        return;
    NumberNewBlock(*pBlock);
    AppendBlock(pBlock);
}

// Range-numbered types get a number from a fresh RangeNumbering over this document, without
// keeping the operand. Every other block takes NUM_FUNCTION_BLOCK plus the count, so with three
// function-numbered blocks present it gets NUM_FUNCTION_BLOCK + 3.
void CVetlaDoc::NumberNewBlock(CBlockObj& block) const
{
    if (IsRangeNumbered(block.m_nType))
        RangeNumbering(*this, block.m_nType).Number(block, FALSE);
    else
        block.m_nNumber = NUM_FUNCTION_BLOCK + CountFunctionBlocks();
}

// Unlike the other overload, the caller's RangeNumbering is used for every block, whatever its
// type, and each numbered block is passed to Take before the next call.
void CVetlaDoc::AddBlock(CBlockObj* pBlock, RangeNumbering& numbering)
{
    if (!pBlock)
        return;
    numbering.Number(*pBlock, FALSE);
    numbering.Take(*pBlock);
    AppendBlock(pBlock);
}

// Each addition path ends here: the block is given this document and put at the list's tail, which
// places it after every kept-order block in BlocksInEditOrder.
void CVetlaDoc::AppendBlock(CBlockObj* pBlock)
{
    pBlock->SetDocument(this);
    m_blockList.AddTail(pBlock);
    SetModifiedFlag(TRUE);
}

void CVetlaDoc::NumberInRange(CBlockObj* pBlock, BOOL bKeepOperand)
{
    RangeNumbering(*this, pBlock->m_nType).Number(*pBlock, bKeepOperand);
}

// A connector is paired through NumberPastedConnector. A range-numbered I/O block or a data log
// keeps its copied number unless another block holds it, in which case it is renumbered in its
// range. Anything else takes the next function number.
void CVetlaDoc::AddPastedBlock(CBlockObj* pBlock)
{
    if (!pBlock)
        return;
    const int nType = pBlock->m_nType;
    // Kept to tell afterwards whether the paste changed the number, which decides the high-speed
    // reset below.
    const int nCopiedNumber = pBlock->m_nNumber;
    if (IsConnector(nType)) {
        NumberPastedConnector(pBlock);
    } else if (KeepsPastedNumber(nType) || nType == BT_DATALOG) {
        // Contacts pasted into a ladder document keep the operand they were copied with.
        if (FindBlockByNumber(pBlock->m_nNumber))
            NumberInRange(pBlock, IsLadder() && IsLadderContactType(nType));
    } else {
        pBlock->m_nNumber = NUM_FUNCTION_BLOCK + CountFunctionBlocks();
    }
    // The high-speed attribute belongs to the input point: a pasted input that keeps its point
    // keeps it, one that takes another point starts without.
    if (pBlock->IsKindOf(RUNTIME_CLASS(CBlockIn)) && pBlock->m_nNumber != nCopiedNumber)
        static_cast<CBlockIn*>(pBlock)->m_bHighSpeed = 0;
    AppendBlock(pBlock);
}

// m_mapPastedConnectors outlives this call and maps each pasted connector's copied number to the
// number it got. Example: a male copied as n gets m, so map[n]=m. Its female, copied as n+offset,
// looks up n and takes m+offset.
void CVetlaDoc::NumberPastedConnector(CBlockObj* pBlock)
{
    // A male and its female stay a pair: the female's number is the male's + 2000.
    const BOOL bMale = pBlock->m_nType == BT_MALE;
    const int nPartnerOffset = bMale ? NUM_FEMALE_OFFSET : -NUM_FEMALE_OFFSET;
    const int nOldNumber = pBlock->m_nNumber;

    // The partner was pasted first: take the number that matches its new one.
    const auto itPartner = m_mapPastedConnectors.find(nOldNumber + nPartnerOffset);
    if (itPartner != m_mapPastedConnectors.end()) {
        const int nNumber = itPartner->second - nPartnerOffset;
        // The entry is used up, so another pasted pair carrying the same copied numbers is matched
        // afresh.
        m_mapPastedConnectors.erase(itPartner);
        // When the partner's matching number is already taken, the connector is placed as if it
        // were the first of a pair.
        if (!FindBlockByNumber(nNumber)) {
            pBlock->m_nNumber = nNumber;
            return;
        }
    }

    // The first of a pair: its own number when both it and the partner's are free, else the
    // lowest pair of free numbers.
    const auto pairIsFree = [&](int nNumber) {
        return !FindBlockByNumber(nNumber) && !FindBlockByNumber(nNumber + nPartnerOffset);
    };
    const int nBase = bMale ? NUM_MALE : NUM_FEMALE;
    const NumberRange* pRange = FindNumberRange(pBlock->m_nType);
    // The copied number stays when it lies in [nBase, nBase+nSizeNew) and both it and the
    // partner's number are free. Otherwise the lowest free pair from nBase is taken. When none is
    // free, the block keeps its copied number.
    if (!(nOldNumber >= nBase && nOldNumber < nBase + pRange->nSizeNew && pairIsFree(nOldNumber))) {
        for (int i = 0; i < pRange->nSizeNew; ++i) {
            if (pairIsFree(nBase + i)) {
                pBlock->m_nNumber = nBase + i;
                break;
            }
        }
    }
    // Reached only when no partner was matched, so the partner pasted later can find this block's
    // new number.
    m_mapPastedConnectors[nOldNumber] = pBlock->m_nNumber;
}

CBlockObj* CVetlaDoc::FindBlockInList(int nNumber) const
{
    // In a ladder, only the head of the power bus list is compared, and it is checked before any
    // block, so it wins a shared number.
    if (IsLadder() && !m_powerBusList.IsEmpty()) {
        CBlockObj* pRail = AsBlock(m_powerBusList.GetHead());
        if (pRail && pRail->m_nNumber == nNumber)
            return pRail;
    }
    for (POSITION pos = m_blockList.GetHeadPosition(); pos;) {
        CBlockObj* pBlock = AsBlock(m_blockList.GetNext(pos));
        if (pBlock && pBlock->m_nNumber == nNumber)
            return pBlock;
    }
    return nullptr;
}

std::vector<CBlockObj*> CVetlaDoc::FindBlocksInNumberRange(int nFirst, int nLast) const
{
    // Bounds are inclusive on both paths. The index is used when built; otherwise the block list
    // is walked.
    return m_pNumberIndex ? m_pNumberIndex->FindInNumberRange(nFirst, nLast) : FindBlocksInList(nFirst, nLast);
}

std::vector<CBlockObj*> CVetlaDoc::FindBlocksInList(int nFirst, int nLast) const
{
    std::vector<CBlockObj*> blocks;
    for (POSITION pos = m_blockList.GetHeadPosition(); pos;) {
        auto* pBlock = static_cast<CBlockObj*>(m_blockList.GetNext(pos));
        if (pBlock->m_nNumber >= nFirst && pBlock->m_nNumber <= nLast)
            blocks.push_back(pBlock);
    }
    return blocks;
}

// The first block in list order whose operand and type both match; null when none does.
CBlockObj* CVetlaDoc::FindBlockByOperand(int nOperand, int nType) const
{
    for (POSITION pos = m_blockList.GetHeadPosition(); pos;) {
        CBlockObj* pBlock = AsBlock(m_blockList.GetNext(pos));
        if (pBlock && pBlock->m_nOperand == nOperand && pBlock->m_nType == nType)
            return pBlock;
    }
    return nullptr;
}

// Blocks are tried in list order, so where blocks overlap, the earlier one wins. PtInRect leaves
// out the right and bottom edges.
CBlockObj* CVetlaDoc::BlockAtPoint(int x, int y) const
{
    for (POSITION pos = m_blockList.GetHeadPosition(); pos;) {
        auto* pBlock = static_cast<CBlockObj*>(m_blockList.GetNext(pos));
        CRect rect;
        pBlock->GetRect(&rect);
        if (rect.PtInRect(CPoint(x, y)))
            return pBlock;
    }
    return nullptr;
}

CBlockObj* CVetlaDoc::BlockAtPointWithPins(int x, int y) const
{
    constexpr int PIN_STUB_REACH = 9;
    for (POSITION pos = m_blockList.GetHeadPosition(); pos;) {
        auto* pBlock = static_cast<CBlockObj*>(m_blockList.GetNext(pos));
        CRect rect;
        pBlock->GetRect(&rect);
        // Only the width grows, 9 on each side. A block spanning x 100 to 140 is hit for x 91 to
        // 148, since the right edge stays outside.
        rect.InflateRect(PIN_STUB_REACH, 0);
        if (rect.PtInRect(CPoint(x, y)))
            return pBlock;
    }
    return nullptr;
}

// Counts by number, not type: any block numbered within [NUM_FUNCTION_BLOCK, FUNCTION_BLOCK_LAST]
// counts.
int CVetlaDoc::CountFunctionBlocks() const
{
    int nCount = 0;
    for (POSITION pos = m_blockList.GetHeadPosition(); pos;) {
        const int nNumber = static_cast<const CBlockObj*>(m_blockList.GetNext(pos))->m_nNumber;
        if (nNumber >= NUM_FUNCTION_BLOCK && nNumber <= FUNCTION_BLOCK_LAST)
            ++nCount;
    }
    return nCount;
}

int CVetlaDoc::CountNonConnectorBlocks() const
{
    int nCount = 0;
    for (POSITION pos = m_blockList.GetHeadPosition(); pos;) {
        if (!IsConnector(static_cast<const CBlockObj*>(m_blockList.GetNext(pos))->m_nType))
            ++nCount;
    }
    return nCount;
}

// The block numbered nExcludeNumber is skipped. A newer-generation document counts
// function-category blocks outside the Logic family whose m_nCapFlags has bit 0 set. An older one
// counts types carrying BTF_OLDER_REFERENCE.
int CVetlaDoc::CountReferenceBlocks(int nExcludeNumber) const
{
    const BOOL bNew = IsNewGenerationDoc();
    int nCount = 0;
    for (POSITION pos = m_blockList.GetHeadPosition(); pos;) {
        const auto* pBlock = static_cast<const CBlockObj*>(m_blockList.GetNext(pos));
        if (pBlock->m_nNumber == nExcludeNumber)
            continue;
        const int nType = pBlock->m_nType;
        const BOOL bOffers =
            bNew ? GetBlockCategory(nType) == BLOCK_CATEGORY_FUNCTION && BlockFamilyOf(nType) != BlockFamily::Logic &&
                       (pBlock->m_nCapFlags & 0x01)
                 : HasTypeFlag(nType, BTF_OLDER_REFERENCE);
        if (bOffers)
            ++nCount;
    }
    return nCount;
}

// Sums m_wProgramBytes over function-category blocks; blocks of other categories add nothing.
int CVetlaDoc::GetProgramSize() const
{
    int nSize = 0;
    for (POSITION pos = m_blockList.GetHeadPosition(); pos;) {
        const auto* pBlock = static_cast<const CBlockObj*>(m_blockList.GetNext(pos));
        if (GetBlockCategory(pBlock->m_nType) == BLOCK_CATEGORY_FUNCTION)
            nSize += pBlock->m_wProgramBytes;
    }
    return nSize;
}

int CVetlaDoc::CountNamedBlocks() const
{
    int nCount = 0;
    for (POSITION pos = m_blockList.GetHeadPosition(); pos;) {
        const auto* pBlock = static_cast<const CBlockObj*>(m_blockList.GetNext(pos));
        if (GetBlockCategory(pBlock->m_nType) == BLOCK_CATEGORY_FUNCTION && !pBlock->m_strLabelSuffix.IsEmpty())
            ++nCount;
    }
    return nCount;
}

// FALSE for a type with no capacity limit. Otherwise there is room when the current count is below
// the generation's maximum and, with a request, count plus requested is at most the maximum. With
// max 10, count 8 and a request of 3, this gives FALSE.
BOOL CVetlaDoc::HasRoomForBlock(int nType, BlockRoomRequest* pRequest) const
{
    const CapacityLimit* pLimit = FindCapacityLimit(nType);
    if (!pLimit)
        return FALSE;
    int nCount = 0;
    int nOutCount[3] = {};
    for (POSITION pos = m_blockList.GetHeadPosition(); pos;) {
        const auto* pBlock = static_cast<const CBlockObj*>(m_blockList.GetNext(pos));
        if (!CountsToward(nType, pBlock->m_nType))
            continue;
        ++nCount;
        const int nOperand = pBlock->m_nOperand;
        // Coil operands go to bucket 2 at or above OPERANDS_X.nBase, bucket 1 at or above
        // OPERANDS_M.nBase, else 0. An operand below OPERANDS_Q.nBase joins no bucket but still
        // adds to nCount.
        if (IsCoil(nType) && nOperand >= OPERANDS_Q.nBase)
            ++nOutCount[nOperand >= OPERANDS_X.nBase ? 2 : nOperand >= OPERANDS_M.nBase ? 1 : 0];
        else if (nType == BT_AOUT_LAD && nOperand >= OPERANDS_AQ.nBase)
            ++nOutCount[nOperand >= OPERANDS_AM.nBase ? 1 : 0];
    }
    // The buckets are copied into the request only for coils (three) and BT_AOUT_LAD (two); for
    // other types the request's buckets are left as they were.
    if (pRequest && IsCoil(nType)) {
        for (int i = 0; i < 3; ++i)
            pRequest->nOutCount[i] = nOutCount[i];
    } else if (pRequest && nType == BT_AOUT_LAD) {
        pRequest->nOutCount[0] = nOutCount[0];
        pRequest->nOutCount[1] = nOutCount[1];
    }
    const int nMax = pLimit->Limit(IsNewGenerationDoc());
    return nCount < nMax && (!pRequest || nCount + pRequest->nCount <= nMax);
}

void CVetlaDoc::UpdateSpecialBlockSizes()
{
    for (POSITION pos = m_blockList.GetHeadPosition(); pos;) {
        auto* pBlock = static_cast<CBlockObj*>(m_blockList.GetNext(pos));
        const WORD wBytes = GetSpecialProgramBytes(pBlock->m_nType, m_wHardwareCode);
        // A zero from GetSpecialProgramBytes leaves the block's size unchanged, so only types with
        // a special size for m_wHardwareCode are rewritten.
        if (wBytes != 0)
            pBlock->m_wProgramBytes = wBytes;
    }
}

BOOL GetBlockPinRect(CRect* pRect, CBlockObj* pBlock, int nPin)
{
    // FALSE for a null block, a pin index outside [0, BLOCK_PIN_COUNT) or a pin of kind
    // PINKIND_NONE; otherwise the block's own GetPinRect result.
    if (!pBlock || nPin < 0 || nPin >= BLOCK_PIN_COUNT || pBlock->m_nPinKind[nPin] == PINKIND_NONE)
        return FALSE;
    return pBlock->GetPinRect(pRect, nPin, 5);
}
