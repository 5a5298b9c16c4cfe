// What keeps a diagram from running on an older-generation controller: blocks the older
// firmware does not have, I/O points beyond its smaller modules, and settings of known blocks
// it cannot follow. Pasting into an older diagram and choosing an older controller for a newer
// diagram refuse with the same texts.
//
// The types a controller lacks are refused at every door a block enters a diagram by or leaves
// it for the controller: placing a new block, a paste, an upload, the ladder conversion, a
// change of controller and the download all ask the same rule and show the same text.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CBlockObj;
class CVetlaDoc;

// The text for a block that an older controller cannot hold; empty when it can. A reference
// the older firmware lacks names the device (strDeviceName) that refuses it.
CString OlderGenerationProblem(const CBlockObj& block, const CString& strDeviceName);
// The first block of the document, in list order, that an older controller cannot hold; empty
// when there is none.
CString FirstOlderGenerationProblem(const CVetlaDoc& doc, const CString& strDeviceName);
// The first WiFi block of the document, which only the WiFi series runs; empty when none.
CString FirstWifiBlockProblem(const CVetlaDoc& doc);

// Whether a controller of the hardware code runs blocks of the type: an older one lacks the
// types of the newer line, one of the newer line without WiFi the WiFi types. A type the table
// does not sort by generation (the connector halves) every controller has.
bool ControllerHasType(WORD wHardwareCode, int nType);
// The text that refuses the block when the document's controller lacks its type (the block
// numbered as it stands or would stand in the document); empty when the controller has it.
CString LackedTypeProblem(const CVetlaDoc& doc, const CBlockObj& block);
// The same for a new block of the type, numbered as the document would number it.
CString NewBlockLackedProblem(const CVetlaDoc& doc, int nType);
// The first block of the document, in list order, whose type its controller lacks; empty when
// there is none.
CString FirstLackedTypeProblem(const CVetlaDoc& doc);
