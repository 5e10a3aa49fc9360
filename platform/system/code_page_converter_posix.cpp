// iconv to UTF-16LE; the output is assembled from bytes, so the host's byte
// order does not matter.
#include "platform/system/code_page_converter.h"

#include <iconv.h>

#include <cerrno>

namespace qorvex::system {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

struct State {
  iconv_t cd;
  // glibc's UHC converter (CP949 and its other names) refuses the pair
  // A2 E8 (U+327E, added to KS X 1001 in 2002) only after stepping past
  // both bytes: the error is then reported at the byte behind them, or with
  // no input left at all.
  bool refuses_a2e8_past_it = false;
};

State& Get(void* state) { return *static_cast<State*>(state); }

bool RefusesA2E8PastIt(iconv_t cd) {
  char pair[2] = {'\xA2', '\xE8'};
  char* in = pair;
  size_t in_left = sizeof pair;
  char buffer[16];
  char* o = buffer;
  size_t o_left = sizeof buffer;
  const bool refused = iconv(cd, &in, &in_left, &o, &o_left) == static_cast<size_t>(-1) && errno == EILSEQ;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  return refused && in_left == 0;
}

// Appends the UTF-16LE units in [begin, end).
void AppendUnits(std::u16string& out, const char* begin, const char* end) {
  const size_t old_size = out.size();
  const size_t units = static_cast<size_t>(end - begin) / 2;
  out.resize(old_size + units);
  char16_t* o = out.data() + old_size;
  for (size_t k = 0; k < units; ++k) {
    o[k] = static_cast<char16_t>(static_cast<unsigned char>(begin[2 * k]) |
                                 (static_cast<unsigned char>(begin[2 * k + 1]) << 8));
  }
}

}  // namespace

CodePageConverter::CodePageConverter(const std::string& code_page) {
  iconv_t cd = iconv_open("UTF-16LE", code_page.c_str());
  if (cd != reinterpret_cast<iconv_t>(-1)) state_ = new State{cd, RefusesA2E8PastIt(cd)};
}

CodePageConverter::~CodePageConverter() {
  if (state_ == nullptr) return;
  iconv_close(Get(state_).cd);
  delete &Get(state_);
}

std::u16string CodePageConverter::Convert(std::string_view bytes) {
  std::u16string out;
  const State& state = Get(state_);
  iconv_t cd = state.cd;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  out.reserve(bytes.size());
  char buffer[8192];
  char* in = const_cast<char*>(bytes.data());
  size_t in_left = bytes.size();
  while (in_left > 0) {
    char* o = buffer;
    size_t o_left = sizeof buffer;
    const size_t r = iconv(cd, &in, &in_left, &o, &o_left);
    AppendUnits(out, buffer, o);
    if (r != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // The pair is read as any other undefined pair: refused at its first byte.
    if (errno == EILSEQ && state.refuses_a2e8_past_it && in - bytes.data() >= 2 && in[-2] == '\xA2' &&
        in[-1] == '\xE8') {
      in -= 2;
      in_left += 2;
    }
    // A byte the code page does not define, or a sequence cut off at the
    // end: one replacement, then go on behind that byte. A converter that
    // holds a character back (waiting for a combining mark, as CP1255 and
    // CP1258 do) gives it out first, and starts afresh.
    o = buffer;
    o_left = sizeof buffer;
    iconv(cd, nullptr, nullptr, &o, &o_left);
    AppendUnits(out, buffer, o);
    out += kReplacement;
    // A converter that reports an error having taken all the input in has
    // nothing left to step over.
    if (in_left == 0) break;
    ++in;
    --in_left;
  }
  // Flush any state the converter still holds (stateful code pages).
  char* o = buffer;
  size_t o_left = sizeof buffer;
  iconv(cd, nullptr, nullptr, &o, &o_left);
  AppendUnits(out, buffer, o);
  return out;
}

CodePageConverter::ByteResult CodePageConverter::ConvertByte(unsigned char byte, char16_t* unit) {
  iconv_t cd = Get(state_).cd;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char input = static_cast<char>(byte);
  char* in = &input;
  size_t in_left = 1;
  char buffer[16];
  char* o = buffer;
  size_t o_left = sizeof buffer;
  const size_t r = iconv(cd, &in, &in_left, &o, &o_left);
  if (r == static_cast<size_t>(-1)) {
    const bool undefined = errno == EILSEQ;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return undefined ? ByteResult::kUndefined : ByteResult::kOther;
  }
  iconv(cd, nullptr, nullptr, &o, &o_left);
  if (in_left != 0 || o - buffer != 2) return ByteResult::kOther;
  *unit = static_cast<char16_t>(static_cast<unsigned char>(buffer[0]) |
                                (static_cast<unsigned char>(buffer[1]) << 8));
  return ByteResult::kUnit;
}

}  // namespace qorvex::system
