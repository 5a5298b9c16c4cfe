#include "document/SimInputStore.h"

#include "blocks/BlockIn.h"
#include "blocks/BlockLadder.h"
#include "document/VetlaDoc.h"

#include <algorithm>
#include <utility>

namespace {

// The blocks whose words hold a simulated input: input blocks, function keys, analog inputs and
// the ladder contacts that stand for an input.
bool IsSimulatedInput(const CBlockObj& block)
{
    return IsAnyOf(block, {RUNTIME_CLASS(CBlockIn), RUNTIME_CLASS(CBlockFKey), RUNTIME_CLASS(CBlockAnalogIn),
                           RUNTIME_CLASS(CBlockMake), RUNTIME_CLASS(CBlockAContact)});
}

} // namespace

SimInputStore::HeldWords SimInputStore::WordsOf(const CBlockObj& block)
{
    return {&block,
            IsSimulatedInput(block),
            block.m_nContactState,
            block.m_nParamEx[INPUT_SIM_AUTO_RANGE_PARAMEX],
            block.m_nAux[INPUT_SIM_VALUE_AUX],
            block.m_nAux[BLOCK_VALUE_MIN_AUX],
            block.m_nAux[BLOCK_VALUE_MAX_AUX]};
}

void SimInputStore::SwapWords(CBlockObj& block, HeldWords& held)
{
    std::swap(block.m_nContactState, held.nContactState);
    if (!held.bInput)
        return;
    std::swap(block.m_nParamEx[INPUT_SIM_AUTO_RANGE_PARAMEX], held.nAuto);
    std::swap(block.m_nAux[INPUT_SIM_VALUE_AUX], held.nValue);
    std::swap(block.m_nAux[BLOCK_VALUE_MIN_AUX], held.nMin);
    std::swap(block.m_nAux[BLOCK_VALUE_MAX_AUX], held.nMax);
}

SimInputStore::HeldWords* SimInputStore::Find(const CBlockObj& block)
{
    const auto it = std::find_if(m_blocks.begin(), m_blocks.end(),
                                 [&block](const HeldWords& held) { return held.pBlock == &block; });
    return it == m_blocks.end() ? nullptr : &*it;
}

// A run refuses edits, so its list holds the blocks held in the order held: each listed block is
// the next one. A list changed otherwise is still served, each block then looked for.
bool SimInputStore::SwapListed(CVetlaDoc& doc)
{
    std::size_t nNext = 0;
    bool bAsHeld = true;
    for (POSITION pos = doc.m_blockList.GetHeadPosition(); pos;) {
        auto* pBlock = static_cast<CBlockObj*>(doc.m_blockList.GetNext(pos));
        HeldWords* pHeld = nNext < m_blocks.size() && m_blocks[nNext].pBlock == pBlock ? &m_blocks[nNext] : nullptr;
        if (!pHeld) {
            bAsHeld = false;
            pHeld = Find(*pBlock);
        }
        if (!pHeld)
            continue;
        SwapWords(*pBlock, *pHeld);
        nNext = std::size_t(pHeld - m_blocks.data()) + 1;
    }
    return bAsHeld && nNext == m_blocks.size();
}

void SimInputStore::Hold(const CVetlaDoc& doc)
{
    m_blocks.clear();
    m_blocks.reserve(std::size_t(doc.m_blockList.GetCount()));
    for (POSITION pos = doc.m_blockList.GetHeadPosition(); pos;)
        m_blocks.push_back(WordsOf(*static_cast<const CBlockObj*>(doc.m_blockList.GetNext(pos))));
    m_operands.clear();
    for (POSITION pos = doc.m_mapOperandSim.GetStartPosition(); pos;) {
        int nOperand = 0;
        OperandSimRecord record;
        doc.m_mapOperandSim.GetNextAssoc(pos, nOperand, record);
        m_operands[nOperand] = record;
    }
    m_bHeld = TRUE;
}

void SimInputStore::Release(CVetlaDoc& doc)
{
    if (!m_bHeld)
        return;
    if (m_bExchanged)
        Exchange(doc);
    SwapListed(doc);
    // A record goes in place, so that the map keeps the order the file gives it.
    std::vector<int> runOnly;
    for (POSITION pos = doc.m_mapOperandSim.GetStartPosition(); pos;) {
        int nOperand = 0;
        OperandSimRecord record;
        doc.m_mapOperandSim.GetNextAssoc(pos, nOperand, record);
        if (!m_operands.contains(nOperand))
            runOnly.push_back(nOperand);
    }
    for (int nOperand : runOnly)
        doc.m_mapOperandSim.RemoveKey(nOperand);
    for (const auto& [nOperand, record] : m_operands)
        doc.m_mapOperandSim.SetAt(nOperand, record);
    *this = {};
}

void SimInputStore::KeepEdit(const CVetlaDoc& doc, const CBlockObj& input)
{
    HeldWords* pHeld = m_bHeld ? Find(input) : nullptr;
    if (!pHeld || !pHeld->bInput)
        return;
    const HeldWords edited = WordsOf(input);
    pHeld->nAuto = edited.nAuto;
    pHeld->nValue = edited.nValue;
    pHeld->nMin = edited.nMin;
    pHeld->nMax = edited.nMax;
    OperandSimRecord record;
    if (dynamic_cast<const CLadderElement*>(&input) && doc.m_mapOperandSim.Lookup(input.m_nOperand, record))
        m_operands[input.m_nOperand] = record;
}

// Held and run words change places: the words of every block held, the records held, and the
// records only the run made out of the map (and back in).
bool SimInputStore::Exchange(CVetlaDoc& doc)
{
    const bool bListAsHeld = SwapListed(doc);
    if (m_bExchanged) {
        for (const auto& [nOperand, record] : m_runOnly)
            doc.m_mapOperandSim.SetAt(nOperand, record);
        m_runOnly.clear();
    } else {
        for (POSITION pos = doc.m_mapOperandSim.GetStartPosition(); pos;) {
            int nOperand = 0;
            OperandSimRecord record;
            doc.m_mapOperandSim.GetNextAssoc(pos, nOperand, record);
            if (!m_operands.contains(nOperand))
                m_runOnly[nOperand] = record;
        }
        for (const auto& [nOperand, record] : m_runOnly)
            doc.m_mapOperandSim.RemoveKey(nOperand);
    }
    for (auto& [nOperand, record] : m_operands) {
        OperandSimRecord& inDoc = doc.m_mapOperandSim[nOperand];
        std::swap(inDoc, record);
    }
    m_bExchanged = !m_bExchanged;
    return bListAsHeld;
}

SimInputStore::Exchanged::Exchanged(CVetlaDoc& doc) : m_doc(doc)
{
    if (m_doc.m_simInputs.IsHeld())
        m_bListAsHeld = m_doc.m_simInputs.Exchange(m_doc);
}

SimInputStore::Exchanged::~Exchanged()
{
    if (m_doc.m_simInputs.IsHeld())
        m_doc.m_simInputs.Exchange(m_doc);
}
