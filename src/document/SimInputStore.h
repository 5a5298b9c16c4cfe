// The words of the blocks that a run moves and a file keeps, held while the run moves them. A
// run starts its inputs from its own values and moves them (the Inputs bar, the value popup,
// the start of the run, the fitting of a range to the blocks fed), opens and closes the ladder
// contacts (and the inverted outputs' own state), all in the blocks' own words, and moves the
// ladder operands' records. One rule holds for all of them: what a save or an undo snapshot
// writes during the run, and what the end of the run leaves, are the held words, which only
// an edit made in the run changes.
#pragma once

#include "platform/core/Types.h"

#include <map>
#include <vector>

class CBlockObj;
class CVetlaDoc;

// One simulated-input setting of a ladder operand: stored as its 20 raw bytes.
struct OperandSimRecord {
    int nKind = 0;
    int nValue = 0;
    int nMin = 0;
    int nMax = 0;
    int nMode = 0;
};
static_assert(sizeof(OperandSimRecord) == 20);

class SimInputStore {
public:
    // The start of a run: the document's words as they are become the held ones.
    void Hold(const CVetlaDoc& doc);
    // The end of a run: the held words go back into the document; the records only the run
    // made go.
    void Release(CVetlaDoc& doc);
    // An edit in the run wrote the input's settings (and its operand's record): those are held.
    // The contact state is never the edit's.
    void KeepEdit(const CVetlaDoc& doc, const CBlockObj& input);
    BOOL IsHeld() const { return m_bHeld; }

    // The held words in the document for as long as it lives, and the run's back after it:
    // what a save or a snapshot during a run writes.
    class Exchanged {
    public:
        explicit Exchanged(CVetlaDoc& doc);
        ~Exchanged();
        Exchanged(const Exchanged&) = delete;
        Exchanged& operator=(const Exchanged&) = delete;

        // Whether the document lists the very blocks the run started with, in the run's order.
        bool ListAsHeld() const { return m_bListAsHeld; }

    private:
        CVetlaDoc& m_doc;
        bool m_bListAsHeld = false;
    };

private:
    // A block's words that a run writes and the file keeps: every block's contact state (a run
    // of a ladder diagram writes each), a simulated input's settings. The block is only
    // compared by address, as one deleted since is simply not listed.
    struct HeldWords {
        const CBlockObj* pBlock;
        bool bInput;
        int nContactState;
        int nAuto;
        int nValue;
        int nMin;
        int nMax;
    };
    static HeldWords WordsOf(const CBlockObj& block);
    static void SwapWords(CBlockObj& block, HeldWords& held);
    HeldWords* Find(const CBlockObj& block);
    // Swaps every listed block's words with the held ones; whether the list was the held one.
    bool SwapListed(CVetlaDoc& doc);
    bool Exchange(CVetlaDoc& doc);

    // Every block of the run, in the order its list had when the run started.
    std::vector<HeldWords> m_blocks;
    std::map<int, OperandSimRecord> m_operands;
    // While exchanged: the records the run made, out of the document's map.
    std::map<int, OperandSimRecord> m_runOnly;
    BOOL m_bHeld = FALSE;
    BOOL m_bExchanged = FALSE;
};
