// The system's code pages through MultiByteToWideChar, byte by byte where
// it matters, so that an undefined byte costs one U+FFFD and decoding goes
// on behind it (the call itself would fail the whole text, or replace
// silently); UTF-8 is read by its own rules, as iconv reads it. Names are
// those iconv gives the same code pages, so that an --encoding that works on
// Linux works here with the same result.
#include "platform/system/code_page_converter.h"

#include <windows.h>

#include <array>
#include <cstring>
#include <optional>
#include <string_view>

namespace qorvex::system {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Where the system's table differs from iconv's for the same name, the
// reading is brought to iconv's, so that a file reads the same on Linux and
// on Windows. Code pages whose tables differ in more than a rule can mend
// (ISO-8859-7 and -8, KOI8-U, CP864, CP869; CP1255 and CP1258, where iconv
// joins a letter and its accent) are left out, so --encoding refuses them.
enum class Mending {
  kNone,
  kWindowsSingle,  // Windows-125x and 874: bytes left open read as C1 controls
  kCp932,          // 0x80 alone reads as U+0080
  kShiftJis,       // CP932 less its extensions, and JIS's own readings
  kGbk,            // the user-defined areas read as private use
  kBig5,           // the same, in the rows before and after the standard ones
  kUhc,            // 0x80 alone is undefined; the user-defined rows too
  kUtf8,           // read here, not by the system: see Utf8Character
};

struct NamedCodePage {
  const char* name;
  unsigned code_page;
  Mending mending;
};

constexpr Mending kW = Mending::kWindowsSingle;
constexpr Mending kN = Mending::kNone;
constexpr NamedCodePage kCodePages[] = {
    {"WINDOWS-1250", 1250, kW}, {"CP1250", 1250, kW}, {"WINDOWS-1251", 1251, kW},
    {"CP1251", 1251, kW},       {"WINDOWS-1252", 1252, kW}, {"CP1252", 1252, kW},
    {"WINDOWS-1253", 1253, kW}, {"CP1253", 1253, kW}, {"WINDOWS-1254", 1254, kW},
    {"CP1254", 1254, kW},       {"WINDOWS-1256", 1256, kW}, {"CP1256", 1256, kW},
    {"WINDOWS-1257", 1257, kW}, {"CP1257", 1257, kW}, {"WINDOWS-874", 874, kW},
    {"CP874", 874, kW},         {"CP932", 932, Mending::kCp932},
    {"WINDOWS-31J", 932, Mending::kCp932},            {"SHIFT_JIS", 932, Mending::kShiftJis},
    {"SJIS", 932, Mending::kShiftJis},                {"CP936", 936, Mending::kGbk},
    {"GBK", 936, Mending::kGbk},                      {"CP950", 950, Mending::kBig5},
    {"BIG5", 950, Mending::kBig5},                    {"ISO-8859-1", 28591, kN},
    {"LATIN1", 28591, kN},      {"ISO-8859-2", 28592, kN}, {"ISO-8859-3", 28593, kN},
    {"ISO-8859-4", 28594, kN},  {"ISO-8859-5", 28595, kN}, {"ISO-8859-6", 28596, kN},
    {"ISO-8859-9", 28599, kN},  {"ISO-8859-13", 28603, kN}, {"ISO-8859-15", 28605, kN},
    {"KOI8-R", 20866, kN},      {"CP437", 437, kN},     {"CP737", 737, kN},
    {"CP775", 775, kN},         {"CP850", 850, kN},     {"CP852", 852, kN},
    {"CP855", 855, kN},         {"CP857", 857, kN},     {"CP860", 860, kN},
    {"CP861", 861, kN},         {"CP862", 862, kN},     {"CP863", 863, kN},
    {"CP865", 865, kN},         {"CP866", 866, kN},     {"CP949", 949, Mending::kUhc},
    {"UHC", 949, Mending::kUhc},   {"UTF-8", CP_UTF8, Mending::kUtf8},
    {"UTF8", CP_UTF8, Mending::kUtf8},
};

// JIS X 0208's readings of the characters CP932 reads otherwise.
struct PairReading {
  unsigned short bytes;
  char16_t unit;
};
constexpr PairReading kShiftJisReadings[] = {
    {0x8160, 0x301C}, {0x8161, 0x2016}, {0x817C, 0x2212},
    {0x8191, 0x00A2}, {0x8192, 0x00A3}, {0x81CA, 0x00AC},
};

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

struct State {
  UINT code_page = 0;
  Mending mending = Mending::kNone;
  std::array<bool, 256> lead{};        // starts a two-byte character
  std::array<char16_t, 256> single{};  // a byte's unit, U+FFFD when undefined
};

State* Get(void* state) { return static_cast<State*>(state); }

// The units of one character of `bytes`, or none when the code page does
// not define it.
bool Character(UINT code_page, const char* bytes, int size, char16_t* units, int& count) {
  wchar_t wide[4];
  count = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes, size, wide, 4);
  for (int i = 0; i < count; ++i) units[i] = static_cast<char16_t>(wide[i]);
  return count > 0;
}

// A byte alone as iconv reads it, from the system's reading `unit`.
char16_t MendedByte(Mending mending, unsigned char byte, char16_t unit) {
  switch (mending) {
    case Mending::kWindowsSingle:
      return byte >= 0x80 && byte <= 0x9F && unit == byte ? kReplacement : unit;
    case Mending::kShiftJis:
      if (byte == 0x5C) return 0x00A5;
      if (byte == 0x7E) return 0x203E;
      [[fallthrough]];
    case Mending::kCp932:
    case Mending::kUhc:
      return byte == 0x80 ? kReplacement : unit;
    default:
      return unit;
  }
}

bool IsPrivateUse(char16_t unit) { return unit >= 0xE000 && unit <= 0xF8FF; }

// Whether `lead` starts a character for iconv too: Shift_JIS has no NEC and
// IBM rows and no user-defined ones.
bool MendedLead(Mending mending, unsigned char lead) {
  if (mending != Mending::kShiftJis) return true;
  return lead != 0x87 && lead != 0xED && lead != 0xEE && !(lead >= 0xF0 && lead <= 0xFC);
}

// A pair's one unit as iconv reads it, or none when iconv does not define it.
std::optional<char16_t> MendedPair(Mending mending, unsigned char lead, unsigned char trail,
                                   char16_t unit) {
  switch (mending) {
    case Mending::kShiftJis:
      for (const PairReading& r : kShiftJisReadings) {
        if (r.bytes == (lead << 8 | trail)) return r.unit;
      }
      return unit;
    case Mending::kGbk:
    case Mending::kUhc:
      if (IsPrivateUse(unit)) return std::nullopt;
      return unit;
    case Mending::kBig5:
      if (IsPrivateUse(unit) && (lead <= 0xA0 || lead >= 0xFA)) return std::nullopt;
      return unit;
    default:
      return unit;
  }
}

// The length of the well-formed UTF-8 sequence at `bytes` (no overlong
// forms, no surrogates, nothing above U+10FFFF) and its code point; 0 when
// there is none, and then the byte is one U+FFFD, as iconv reads it.
int Utf8Character(const unsigned char* bytes, size_t left, char32_t& code_point) {
  const unsigned char b = bytes[0];
  int length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
  if (b < 0x80) {
    code_point = b;
    return 1;
  } else if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
    code_point = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    code_point = b & 0x0F;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    code_point = b & 0x07;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (left < static_cast<size_t>(length)) return 0;
  for (int k = 1; k < length; ++k) {
    const unsigned char c = bytes[k];
    if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return 0;
    code_point = code_point << 6 | (c & 0x3F);
  }
  return length;
}

void AppendUtf16(std::u16string& out, char32_t code_point) {
  if (code_point < 0x10000) {
    out += static_cast<char16_t>(code_point);
    return;
  }
  code_point -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (code_point >> 10));
  out += static_cast<char16_t>(0xDC00 + (code_point & 0x3FF));
}

}  // namespace

CodePageConverter::CodePageConverter(const std::string& name) {
  for (const NamedCodePage& entry : kCodePages) {
    if (!SameIgnoringAsciiCase(name, entry.name)) continue;
    if (entry.mending == Mending::kUtf8) {
      auto* state = new State;
      state->mending = Mending::kUtf8;
      state_ = state;
      return;
    }
    CPINFO info{};
    if (!GetCPInfo(entry.code_page, &info)) return;
    auto* state = new State;
    state->code_page = entry.code_page;
    state->mending = entry.mending;
    for (int k = 0; k + 1 < MAX_LEADBYTES && info.LeadByte[k] != 0; k += 2) {
      for (int b = info.LeadByte[k]; b <= info.LeadByte[k + 1]; ++b) state->lead[b] = true;
    }
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      char16_t units[4];
      int count = 0;
      const bool defined =
          !state->lead[b] && Character(entry.code_page, &byte, 1, units, count) && count == 1;
      state->single[b] =
          defined ? MendedByte(entry.mending, static_cast<unsigned char>(b), units[0]) : kReplacement;
    }
    state_ = state;
    return;
  }
}

CodePageConverter::~CodePageConverter() { delete Get(state_); }

std::u16string CodePageConverter::Convert(std::string_view bytes) {
  const State& state = *Get(state_);
  std::u16string out;
  out.reserve(bytes.size());
  if (state.mending == Mending::kUtf8) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (size_t i = 0; i < bytes.size();) {
      char32_t code_point = 0;
      const int length = Utf8Character(data + i, bytes.size() - i, code_point);
      if (length == 0) {
        out += kReplacement;
        ++i;
      } else {
        AppendUtf16(out, code_point);
        i += static_cast<size_t>(length);
      }
    }
    return out;
  }
  for (size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (!state.lead[byte]) {
      out += state.single[byte];
      ++i;
      continue;
    }
    char16_t units[4];
    int count = 0;
    std::optional<char16_t> unit;
    if (i + 1 < bytes.size() && MendedLead(state.mending, byte) &&
        Character(state.code_page, bytes.data() + i, 2, units, count) && count == 1) {
      unit = MendedPair(state.mending, byte, static_cast<unsigned char>(bytes[i + 1]), units[0]);
    }
    if (unit) {
      out += *unit;
      i += 2;
    } else {
      out += kReplacement;  // a lead byte without a valid second byte: go on behind it
      ++i;
    }
  }
  return out;
}

CodePageConverter::ByteResult CodePageConverter::ConvertByte(unsigned char byte, char16_t* unit) {
  const State& state = *Get(state_);
  if (state.mending == Mending::kUtf8) {
    if (byte < 0x80) *unit = byte;
    return byte < 0x80 ? ByteResult::kUnit
                       : byte >= 0xC2 && byte <= 0xF4 ? ByteResult::kOther : ByteResult::kUndefined;
  }
  if (state.lead[byte]) return ByteResult::kOther;
  if (state.single[byte] == kReplacement) return ByteResult::kUndefined;
  *unit = state.single[byte];
  return ByteResult::kUnit;
}

}  // namespace qorvex::system
