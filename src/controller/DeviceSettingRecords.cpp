/*
 * Converts device settings to and from the byte layouts that the controller and a remote WiFi
 * module hold: the clock, calibration and summer-time records, the WiFi register block and the
 * remote module image. Each Build function fills the caller's buffer, and each Decode function
 * reads values back out of one. Register data uses big-endian words. The remote image keeps its
 * own little-endian fields, and RemoteImageToWire and RemoteImageFromWire swap each byte pair to
 * move it between image order and wire order. No state is shared, so the functions can be called
 * in any order.
 */
#include "controller/DeviceSettingRecords.h"

#include <algorithm>
#include <cstring>

namespace {

// Model thresholds for the clock record: below 0x11 no record is built, from 0x11 it has six
// words, and from 0x51 a weekday word comes first.
constexpr BYTE kModelTwelveByteClock = 0x11;
constexpr BYTE kModelFourteenByteClock = 0x51;

// Summer/winter-time mode bytes: 0 off, 1 freely adjustable, rule + 2 for the fixed rules.
constexpr BYTE kDstModeOff = 0;
constexpr BYTE kDstModeFree = 1;
constexpr int kDstModeRuleBase = 2;

// WiFi register block: register 9160 + k.
constexpr int kWifiMode = 0;
constexpr int kWifiEncryption = 1;
constexpr int kWifiSsid = 2;
constexpr int kWifiPassword = 34;
constexpr int kWifiChannel = 98;
constexpr int kWifiIp = 99;
constexpr int kWifiMask = 103;
constexpr int kWifiDeviceId = 107;
constexpr int kWifiLocalPort = 108;
constexpr int kWifiRemotePort = 109;
constexpr int kWifiAddressMode = 110;
constexpr int kWifiTxPower = 112;
constexpr int kWifiMac = 113;
constexpr WORD kWifiTextEnd = 0xFFFF;

// Remote image P.
constexpr int kRemoteSsid = 0;
constexpr int kRemotePassword = 33;
constexpr int kRemoteDeviceId = 98;
constexpr int kRemoteTxPower = 99;
constexpr int kRemoteMac = 100;
constexpr int kRemoteMode = 112;
constexpr int kRemoteLedOn = 114;
constexpr int kRemoteLedOff = 116;
constexpr int kRemoteSleep = 118;
constexpr int kRemoteKey = 120;
// The two text fields lie end to end before the device ID.
static_assert(kRemotePassword == kRemoteSsid + REMOTE_SSID_FIELD && kRemoteDeviceId == kRemotePassword + REMOTE_PASSWORD_FIELD);
constexpr int kRemoteKeyEntries = 7;
constexpr BYTE kRemoteTextEnd = 0x0A;
constexpr DWORD kKeyDigitFlag = 0x80000000;
constexpr DWORD kKeyEnd = 0x0000000A;
// Sleep time in units of 100 ms for each index of the sleep list.
constexpr WORD kSleepTimes[REMOTE_SLEEP_COUNT] = {0, 300, 600, 1200, 3000, 6000};

// Big-endian register word: bytes 0x12, 0x34 give 0x1234.
WORD WordAt(const BYTE* p) { return WORD((p[0] << 8) | p[1]); }
void PutWordBE(BYTE* p, int nValue)
{
    p[0] = BYTE((nValue >> 8) & 0xFF);
    p[1] = BYTE(nValue & 0xFF);
}
// Little-endian field of the remote image, low byte first.
WORD WordLE(const RemoteWifiImage& image, int nAt) { return WORD(image[std::size_t(nAt)] | (image[std::size_t(nAt) + 1] << 8)); }
void PutWordLE(RemoteWifiImage& image, int nAt, int nValue)
{
    image[std::size_t(nAt)] = BYTE(nValue & 0xFF);
    image[std::size_t(nAt) + 1] = BYTE((nValue >> 8) & 0xFF);
}
// Low word first: 0x80000004 becomes bytes 04 00 00 80.
void PutDwordLE(RemoteWifiImage& image, int nAt, DWORD dwValue)
{
    PutWordLE(image, nAt, int(dwValue & 0xFFFF));
    PutWordLE(image, nAt + 2, int(dwValue >> 16));
}

// One text into registers, one character per register, the rest of the field 0.
void PutTextRegisters(WifiRegisters& regs, int nFirst, int nMax, const CString& strText)
{
    // A longer text is cut to nMax, and each character takes a whole register. The rest of the
    // field is 0 only because BuildWifiRegisters starts from zeroed registers.
    const int nLength = std::min(strText.GetLength(), nMax);
    for (int i = 0; i < nLength; ++i)
        regs[std::size_t(nFirst + i)] = WORD(strText.GetAt(i));
}

// Register k sits at byte 2k. The text ends at a 0 or 0xFFFF register, or after nMax registers.
CString TextFromRegisters(const BYTE* pData, int nFirst, int nMax)
{
    CString strText;
    for (int i = 0; i < nMax; ++i) {
        const WORD w = WordAt(pData + 2 * (nFirst + i));
        if (w == 0 || w == kWifiTextEnd)
            break;
        strText += TCHAR(w);
    }
    return strText;
}

// A MAC address byte as the module stores it: a character of the hexadecimal text. Anything
// unprintable (an unset module) shows as '?' rather than cutting the text short.
TCHAR MacCharacter(BYTE by) { return by >= 0x20 && by < 0x7F ? TCHAR(by) : TCHAR('?'); }

// Pairs the 12 characters with dashes, so "AABBCCDDEEFF" gives "AA-BB-CC-DD-EE-FF".
CString FormatMac(const BYTE (&chars)[12])
{
    CString strMac;
    for (int i = 0; i < 12; ++i) {
        if (i > 0 && i % 2 == 0)
            strMac += TCHAR('-');
        strMac += MacCharacter(chars[i]);
    }
    return strMac;
}

// The text closed by a line feed; a text that fills the whole field, as a module may hold one
// and the dialog hands back untouched, goes without it, exactly as it was read, rather than cut.
void PutImageText(RemoteWifiImage& image, int nAt, int nField, const CString& strText)
{
    // Only the low 8 bits of each character are kept.
    const int nLength = std::min(strText.GetLength(), nField);
    for (int i = 0; i < nLength; ++i)
        image[std::size_t(nAt + i)] = BYTE(strText.GetAt(i) & 0xFF);
    if (nLength < nField)
        image[std::size_t(nAt + nLength)] = kRemoteTextEnd;
}

// The bytes up to the line feed; a 0 ends the text too, as an erased module holds no text.
CString ImageText(const RemoteWifiImage& image, int nAt, int nMax)
{
    CString strText;
    // Also stops at the end of the image, so a field near the end cannot read past it.
    for (int i = 0; i < nMax && nAt + i < REMOTE_IMAGE_SIZE; ++i) {
        const BYTE by = image[std::size_t(nAt + i)];
        if (by == kRemoteTextEnd || by == 0)
            break;
        strText += TCHAR(by);
    }
    return strText;
}

// Maps a sleep time in 100 ms units back to a sleep-list index. For example 6000 gives q=20 and
// index 5, 3000 gives index 4, 1200 gives q=4 and index 3, and 300 gives 1. A quotient below 4 is
// returned as it is, so 900 gives 3.
int SleepIndexOf(int nTime)
{
    const int q = nTime / 300;
    if (q >= 20)
        return 5;
    if (q >= 10)
        return 4;
    if (q >= 4)
        return 3;
    return q;
}

// The key digit an entry stands for (1..6), 0 when it names none.
int KeyDigitOf(DWORD dwEntry)
{
    // Takes the lowest set bit among the digit bits and ignores the flag bit 31, so 0x80000004
    // gives bit 2 and digit 3.
    for (int nBit = 0; nBit < REMOTE_KEY_DIGITS_MAX; ++nBit) {
        if (dwEntry & (1U << nBit))
            return nBit + 1;
    }
    return 0;
}

}  // namespace

int BuildClockRecord(const DeviceClockValues& values, BYTE byModel, BYTE* pOut)
{
    // The whole maximum record is zeroed, even when the model gets no record and 0 bytes are
    // returned.
    std::memset(pOut, 0, CLOCK_RECORD_MAX);
    if (byModel < kModelTwelveByteClock)
        return 0;
    const bool bWithWeekday = byModel >= kModelFourteenByteClock;
    BYTE* p = pOut;
    if (bWithWeekday) {
        PutWordBE(p, values.m_nDayOfWeek);
        p += 2;
    }
    // With a model of 0x20, six words are written and the record is 12 bytes. With 0x51 or higher
    // the weekday comes first and it is 14 bytes.
    for (int nField : {values.m_nYear, values.m_nMonth, values.m_nDay, values.m_nHour, values.m_nMinute, values.m_nSecond}) {
        PutWordBE(p, nField);
        p += 2;
    }
    return int(p - pOut);
}

void DecodeClockRegisters(const BYTE* pData, DeviceClockValues& values)
{
    // The registers read here hold no weekday: the first word is the year.
    int* fields[] = {&values.m_nYear, &values.m_nMonth, &values.m_nDay, &values.m_nHour, &values.m_nMinute, &values.m_nSecond};
    for (int i = 0; i < 6; ++i)
        *fields[i] = WordAt(pData + 2 * i);
}

// Sign and magnitude: byte 1 flags a negative value and bytes 2-3 hold the size, so -5 gives 00 01
// 00 05.
void BuildCalibrationRecord(int nCalibration, BYTE* pOut)
{
    pOut[0] = 0;
    pOut[1] = nCalibration < 0 ? 1 : 0;
    PutWordBE(pOut + 2, nCalibration < 0 ? -nCalibration : nCalibration);
}

int DecodeCalibration(const BYTE* pData)
{
    const int nMagnitude = WordAt(pData + 2);
    return pData[1] != 0 ? -nMagnitude : nMagnitude;
}

void BuildSummerTimeRecord(const SummerTimeValues& values, BYTE* pOut)
{
    // An inactive record keeps mode byte 0, but the dates and the time difference are still
    // written.
    std::memset(pOut, 0, DST_RECORD_SIZE);
    if (values.m_bActive)
        pOut[0] = values.m_nRule == DST_RULE_FREE ? kDstModeFree : BYTE(values.m_nRule + kDstModeRuleBase);
    pOut[4] = BYTE(values.m_nEndMonth);
    pOut[5] = BYTE(values.m_nEndDay);
    pOut[6] = BYTE(values.m_nStartMonth);
    pOut[7] = BYTE(values.m_nStartDay);
    pOut[8] = BYTE(values.m_nTimeDiff);
}

void DecodeSummerTimeRecord(const BYTE* pData, SummerTimeValues& values)
{
    const BYTE byMode = pData[0];
    values.m_bActive = byMode != kDstModeOff;
    // When the mode is off, m_nRule keeps whatever value it had before.
    if (byMode == kDstModeFree)
        values.m_nRule = DST_RULE_FREE;
    else if (byMode != kDstModeOff)
        values.m_nRule = byMode - kDstModeRuleBase;
    values.m_nEndMonth = pData[2];
    values.m_nEndDay = pData[4];
    values.m_nStartMonth = pData[6];
    values.m_nStartDay = pData[8];
    values.m_nTimeDiff = pData[10];
}

WifiRegisters BuildWifiRegisters(const WifiValues& values)
{
    // Zero-initialised, so the register gaps, the ends of the text fields and the MAC registers,
    // which are never written here, go out as 0.
    WifiRegisters regs{};
    regs[kWifiMode] = WORD(values.m_nDeviceMode);
    regs[kWifiEncryption] = values.m_bEncryption ? 1 : 0;
    PutTextRegisters(regs, kWifiSsid, WIFI_SSID_MAX, values.m_strSSID);
    PutTextRegisters(regs, kWifiPassword, WIFI_PASSWORD_MAX, values.m_strPassword);
    regs[kWifiChannel] = WORD(values.m_nChannel);
    for (std::size_t i = 0; i < 4; ++i) {
        regs[kWifiIp + i] = values.m_ip[i];
        regs[kWifiMask + i] = values.m_mask[i];
    }
    regs[kWifiDeviceId] = WORD(values.m_nDeviceID);
    regs[kWifiLocalPort] = WORD(values.m_nLocalPort);
    regs[kWifiRemotePort] = WORD(values.m_nRemotePort);
    regs[kWifiAddressMode] = WORD(values.m_nAddressMode);
    regs[kWifiTxPower] = WORD(values.m_nTxPower);
    return regs;
}

void DecodeWifiRegisters(const BYTE* pData, WifiValues& values)
{
    // Reads register k as a big-endian word from byte 2k.
    auto reg = [pData](int k) { return WordAt(pData + 2 * k); };
    values.m_nDeviceMode = reg(kWifiMode);
    values.m_bEncryption = reg(kWifiEncryption);
    values.m_strSSID = TextFromRegisters(pData, kWifiSsid, WIFI_SSID_MAX);
    values.m_strPassword = TextFromRegisters(pData, kWifiPassword, WIFI_PASSWORD_MAX);
    values.m_nChannel = reg(kWifiChannel);
    for (int i = 0; i < 4; ++i) {
        // Only the low byte of each address register is kept.
        values.m_ip[std::size_t(i)] = BYTE(reg(kWifiIp + i) & 0xFF);
        values.m_mask[std::size_t(i)] = BYTE(reg(kWifiMask + i) & 0xFF);
    }
    values.m_nDeviceID = reg(kWifiDeviceId);
    values.m_nLocalPort = reg(kWifiLocalPort);
    values.m_nRemotePort = reg(kWifiRemotePort);
    values.m_nAddressMode = reg(kWifiAddressMode);
    values.m_nTxPower = reg(kWifiTxPower);
    // Each MAC register holds two characters, low byte first: the word 0x4241 gives 'A' then 'B'.
    BYTE chars[12];
    for (int i = 0; i < 6; ++i) {
        const WORD w = reg(kWifiMac + i);
        chars[2 * i] = BYTE(w & 0xFF);
        chars[2 * i + 1] = BYTE(w >> 8);
    }
    values.m_strMac = FormatMac(chars);
}

// An empty key passes. Otherwise it may have at most REMOTE_KEY_DIGITS_MAX characters, each one
// from '1' to '6'.
bool IsValidKeyPassword(const CString& strKey)
{
    if (strKey.GetLength() > REMOTE_KEY_DIGITS_MAX)
        return false;
    for (int i = 0; i < strKey.GetLength(); ++i) {
        if (strKey.GetAt(i) < '1' || strKey.GetAt(i) > '6')
            return false;
    }
    return true;
}

BOOL BuildRemoteImage(const RemoteWifiValues& values, RemoteWifiImage& image)
{
    // The image is cleared before the key is checked, so a refused key leaves a zeroed image and
    // the function returns FALSE.
    image.fill(0);
    if (!IsValidKeyPassword(values.m_strKeyPassword))
        return FALSE;
    PutImageText(image, kRemoteSsid, REMOTE_SSID_FIELD, values.m_strSSID);
    PutImageText(image, kRemotePassword, REMOTE_PASSWORD_FIELD, values.m_strPassword);
    image[kRemoteDeviceId] = BYTE(values.m_nDeviceID);
    // Stored as the value plus one, and DecodeRemoteImage subtracts it again: a power of 0 is
    // written as 1.
    image[kRemoteTxPower] = BYTE(values.m_nTxPower + 1);
    for (int i = 0; i < 6; ++i)
        PutWordLE(image, kRemoteMac + 2 * i, values.m_wMac[std::size_t(i)]);
    PutWordLE(image, kRemoteMode, values.m_nMode);
    PutWordLE(image, kRemoteLedOn, values.m_nLedOnTime);
    PutWordLE(image, kRemoteLedOff, values.m_nLedOffTime);
    // A sleep index outside the list falls back to entry 0, a time of 0.
    const int nSleep = values.m_nSleepMode >= 0 && values.m_nSleepMode < REMOTE_SLEEP_COUNT ? values.m_nSleepMode : 0;
    PutWordLE(image, kRemoteSleep, kSleepTimes[nSleep]);
    // Each digit d is a flagged entry with bit d - 1 set, the list closed by the end entry.
    int nAt = kRemoteKey;
    // The key "14" writes 0x80000001 and 0x80000008, then the end entry at kRemoteKey + 8. An
    // empty key writes only the end entry.
    for (int i = 0; i < values.m_strKeyPassword.GetLength(); ++i, nAt += 4)
        PutDwordLE(image, nAt, kKeyDigitFlag | (1U << (values.m_strKeyPassword.GetAt(i) - '1')));
    PutDwordLE(image, nAt, kKeyEnd);
    return TRUE;
}

void DecodeRemoteImage(const RemoteWifiImage& image, RemoteWifiValues& values)
{
    values.m_strSSID = ImageText(image, kRemoteSsid, REMOTE_SSID_FIELD);
    values.m_strPassword = ImageText(image, kRemotePassword, REMOTE_PASSWORD_FIELD);
    values.m_nDeviceID = image[kRemoteDeviceId];
    values.m_nTxPower = image[kRemoteTxPower] - 1;
    // The MAC text takes the raw bytes in image order, while m_wMac takes them as little-endian
    // words.
    BYTE chars[12];
    for (int i = 0; i < 12; ++i)
        chars[i] = image[std::size_t(kRemoteMac + i)];
    for (int i = 0; i < 6; ++i)
        values.m_wMac[std::size_t(i)] = WordLE(image, kRemoteMac + 2 * i);
    values.m_strMac = FormatMac(chars);
    values.m_nMode = WordLE(image, kRemoteMode);
    values.m_nLedOnTime = WordLE(image, kRemoteLedOn);
    values.m_nLedOffTime = WordLE(image, kRemoteLedOff);
    values.m_nSleepMode = SleepIndexOf(WordLE(image, kRemoteSleep));
    // Only digits 1..6 and at most six of them: an entry that names no digit ends the list as
    // the end entry does, so that a damaged image never gives a key the module cannot take.
    CString strKey;
    // At most kRemoteKeyEntries entries are read, and reading also stops once the key reaches its
    // maximum length.
    for (int i = 0; i < kRemoteKeyEntries && strKey.GetLength() < REMOTE_KEY_DIGITS_MAX; ++i) {
        const int nAt = kRemoteKey + 4 * i;
        // Each 4-byte entry is put together low word first, mirroring PutDwordLE.
        const DWORD dwEntry = DWORD(WordLE(image, nAt)) | (DWORD(WordLE(image, nAt + 2)) << 16);
        const int nDigit = dwEntry == kKeyEnd ? 0 : KeyDigitOf(dwEntry);
        if (nDigit == 0)
            break;
        strKey += TCHAR('0' + nDigit);
    }
    values.m_strKeyPassword = strKey;
}

void RemoteImageToWire(const RemoteWifiImage& image, BYTE* pWire)
{
    for (int k = 0; k < REMOTE_IMAGE_REGISTERS; ++k) {
        // Swaps the bytes within each register, so the wire's high byte of register k is image
        // byte 2k + 1.
        pWire[2 * k] = image[std::size_t(2 * k + 1)];
        pWire[2 * k + 1] = image[std::size_t(2 * k)];
    }
}

void RemoteImageFromWire(const BYTE* pWire, RemoteWifiImage& image)
{
    // The exact inverse of RemoteImageToWire: each wire byte pair is swapped back into image
    // order.
    for (int k = 0; k < REMOTE_IMAGE_REGISTERS; ++k) {
        image[std::size_t(2 * k)] = pWire[2 * k + 1];
        image[std::size_t(2 * k + 1)] = pWire[2 * k];
    }
}
