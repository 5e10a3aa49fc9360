// The system's code pages through MultiByteToWideChar, byte by byte where
// it matters, so that an undefined byte costs one U+FFFD and decoding goes
// on behind it (the call itself would fail the whole text, or replace
// silently). Names are those iconv gives the same code pages, so that an
// --encoding that works on Linux works here with the same result.
#include "platform/system/code_page_converter.h"

#include <windows.h>

#include <array>
#include <cstring>
#include <string_view>

namespace qorvex::system {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

struct NamedCodePage {
  const char* name;
  unsigned code_page;
};

constexpr NamedCodePage kCodePages[] = {
    {"WINDOWS-1250", 1250}, {"CP1250", 1250},    {"WINDOWS-1251", 1251}, {"CP1251", 1251},
    {"WINDOWS-1252", 1252}, {"CP1252", 1252},    {"WINDOWS-1253", 1253}, {"CP1253", 1253},
    {"WINDOWS-1254", 1254}, {"CP1254", 1254},    {"WINDOWS-1255", 1255}, {"CP1255", 1255},
    {"WINDOWS-1256", 1256}, {"CP1256", 1256},    {"WINDOWS-1257", 1257}, {"CP1257", 1257},
    {"WINDOWS-1258", 1258}, {"CP1258", 1258},    {"WINDOWS-874", 874},   {"CP874", 874},
    {"CP932", 932},         {"WINDOWS-31J", 932}, {"SHIFT_JIS", 932},    {"SJIS", 932},
    {"CP936", 936},         {"GBK", 936},        {"CP949", 949},         {"UHC", 949},
    {"CP950", 950},         {"BIG5", 950},       {"ISO-8859-1", 28591},  {"LATIN1", 28591},
    {"ISO-8859-2", 28592},  {"ISO-8859-3", 28593}, {"ISO-8859-4", 28594}, {"ISO-8859-5", 28595},
    {"ISO-8859-6", 28596},  {"ISO-8859-7", 28597}, {"ISO-8859-8", 28598}, {"ISO-8859-9", 28599},
    {"ISO-8859-13", 28603}, {"ISO-8859-15", 28605}, {"KOI8-R", 20866},   {"KOI8-U", 21866},
    {"CP437", 437},         {"CP737", 737},      {"CP775", 775},         {"CP850", 850},
    {"CP852", 852},         {"CP855", 855},      {"CP857", 857},         {"CP860", 860},
    {"CP861", 861},         {"CP862", 862},      {"CP863", 863},         {"CP864", 864},
    {"CP865", 865},         {"CP866", 866},      {"CP869", 869},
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

// Whether the system's reading of a byte is its way of saying "undefined":
// the Windows-125x tables give the C1 control of the same number to bytes
// they leave open, where iconv reports them.
bool StandsForUndefined(UINT code_page, unsigned char byte, char16_t unit) {
  const bool windows_page = (code_page >= 1250 && code_page <= 1258) || code_page == 874;
  return windows_page && byte >= 0x80 && byte <= 0x9F && unit == byte;
}

}  // namespace

CodePageConverter::CodePageConverter(const std::string& name) {
  for (const NamedCodePage& entry : kCodePages) {
    if (!SameIgnoringAsciiCase(name, entry.name)) continue;
    CPINFO info{};
    if (!GetCPInfo(entry.code_page, &info)) return;
    auto* state = new State;
    state->code_page = entry.code_page;
    for (int k = 0; k + 1 < MAX_LEADBYTES && info.LeadByte[k] != 0; k += 2) {
      for (int b = info.LeadByte[k]; b <= info.LeadByte[k + 1]; ++b) state->lead[b] = true;
    }
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      char16_t units[4];
      int count = 0;
      const bool defined = !state->lead[b] && Character(entry.code_page, &byte, 1, units, count) &&
                           count == 1 && !StandsForUndefined(entry.code_page, b, units[0]);
      state->single[b] = defined ? units[0] : kReplacement;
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
  for (size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (!state.lead[byte]) {
      out += state.single[byte];
      ++i;
      continue;
    }
    char16_t units[4];
    int count = 0;
    if (i + 1 < bytes.size() && Character(state.code_page, bytes.data() + i, 2, units, count)) {
      out.append(units, static_cast<size_t>(count));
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
  if (state.lead[byte]) return ByteResult::kOther;
  if (state.single[byte] == kReplacement) return ByteResult::kUndefined;
  *unit = state.single[byte];
  return ByteResult::kUnit;
}

}  // namespace qorvex::system
