// Members found in one pass over the logical lines, skipping procedure
// bodies and Type/Enum blocks.
#include "platform/vbfiles/members.h"

#include <string_view>
#include <unordered_set>

#include "platform/vbfiles/input_limits.h"
#include "platform/vbfiles/reading_text.h"
#include "source/lower_case.h"

namespace qorvex::vbfiles {

using namespace std::string_view_literals;  // keyword lengths known when compiled
namespace {

// Where members go: the table, and the lines of names that had to be cut.
struct MemberSink {
  std::vector<Member>& members;
  std::vector<int64_t>& cut_lines;

  void Add(std::u16string_view name, MemberType type, MemberScope scope, int64_t line) {
    const size_t n = BoundedNameLength(name);
    if (n < name.size()) cut_lines.push_back(line);
    members.push_back({std::u16string(name.substr(0, n)), type, scope, line});
  }
};

// Each declarator's leading identifier, without its type character, is a
// member; declarators are separated by commas outside parentheses and
// literals (`a(1 To 5, 2), b As String`, `S = "a,b"`).
void AddDeclarators(std::u16string_view list, MemberType type, MemberScope scope, int64_t line,
                    MemberSink& sink) {
  const auto add = [&](std::u16string_view piece) {
    const std::u16string_view declarator = TrimBlanksAndTabs(piece);
    const size_t n = IdentifierLength(declarator);
    if (n > 0) sink.Add(declarator.substr(0, n), type, scope, line);
  };
  int depth = 0;
  bool in_string = false;
  size_t piece = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const char16_t c = list[i];
    if (in_string) {
      if (c == u'"') in_string = false;
    } else if (c == u'"') {
      in_string = true;
    } else if (c == u'(') {
      ++depth;
    } else if (c == u')') {
      if (depth > 0) --depth;
    } else if (c == u',' && depth == 0) {
      add(list.substr(piece, i - piece));
      piece = i + 1;
    }
  }
  add(list.substr(piece));
}

bool IsOneOf(std::u16string_view word, std::initializer_list<std::u16string_view> words) {
  for (std::u16string_view w : words) {
    if (word == w) return true;
  }
  return false;
}

class MemberReader {
 public:
  explicit MemberReader(MemberSink sink) : sink_(sink) {}

  // A statement at module level, outside procedure bodies.
  void Read(std::u16string_view statement, int64_t line) {
    std::u16string_view rest;
    const std::u16string_view first = FirstWord(statement, &rest);
    std::u16string_view after_second;
    const std::u16string_view second = FirstWord(rest, &after_second);

    if (block_ != Block::kNone) {
      if (first == u"End"sv && second == (block_ == Block::kType ? u"Type"sv : u"Enum"sv)) {
        block_ = Block::kNone;
      }
      return;
    }
    const bool scoped = first == u"Public"sv || first == u"Private"sv;
    // Type and Enum blocks, and what lies inside, declare nothing.
    if (first == u"Type"sv || (scoped && second == u"Type"sv)) {
      block_ = Block::kType;
      return;
    }
    if (first == u"Enum"sv || (scoped && second == u"Enum"sv)) {
      block_ = Block::kEnum;
      return;
    }
    if (first == u"Declare"sv || (scoped && second == u"Declare"sv)) {
      std::u16string_view tail = first == u"Declare"sv ? rest : after_second;
      const std::u16string_view keyword = FirstWord(tail, &tail);
      if (keyword != u"Sub"sv && keyword != u"Function"sv) return;
      const size_t n = IdentifierLength(tail);
      if (n == 0) return;
      Add(tail.substr(0, n), kMemberMethod, first == u"Private"sv ? kScopePrivate : kScopePublic,
          line);
      return;
    }
    if (first == u"Event"sv || ((scoped || first == u"Friend"sv) && second == u"Event"sv)) {
      const std::u16string_view tail = first == u"Event"sv ? rest : after_second;
      const size_t n = IdentifierLength(tail);
      if (n > 0) Add(tail.substr(0, n), kMemberEvent, kScopePublic, line);
      return;
    }
    const bool global = first == u"Public"sv || first == u"Global"sv;
    if (first == u"Const"sv || ((scoped || first == u"Global"sv) && second == u"Const"sv)) {
      AddDeclarators(first == u"Const"sv ? rest : after_second, kMemberConstant,
                     global ? kScopePublic : kScopePrivate, line, sink_);
      return;
    }
    if (first == u"Dim"sv || scoped || first == u"Global"sv) {
      if (IsOneOf(second, {u"Sub"sv, u"Function"sv, u"Property"sv, u"Static"sv, u"Declare"sv,
                           u"Const"sv, u"Type"sv, u"Enum"sv, u"Event"sv})) {
        return;
      }
      std::u16string_view list = rest;
      if (second == u"WithEvents"sv) list = after_second;
      AddDeclarators(list, kMemberVariable, global ? kScopePublic : kScopePrivate, line, sink_);
    }
  }

  void Header(const ProcedureHeader& header, int64_t line) {
    // A property with several procedures is one member.
    if (header.property && !properties_.insert(LowerCase(header.name)).second) return;
    Add(header.name, header.property ? kMemberProperty : kMemberMethod, header.scope, line);
    block_ = Block::kNone;  // a header ends a Type or Enum block never closed
  }

 private:
  enum class Block { kNone, kType, kEnum };

  void Add(std::u16string_view name, MemberType type, MemberScope scope, int64_t line) {
    sink_.Add(name, type, scope, line);
  }

  MemberSink sink_;
  std::unordered_set<std::u16string> properties_;
  Block block_ = Block::kNone;
};

}  // namespace

std::vector<Member> FindMembers(const StructureReading& reading, const ProcedureLayout& layout,
                                std::vector<int64_t>& cut_lines) {
  std::vector<Member> members;
  MemberReader reader(MemberSink{members, cut_lines});
  size_t next = 0;  // the next procedure whose header is still ahead
  for (size_t li = 0; li < reading.lines.size(); ++li) {
    const LogicalLine& line = reading.lines[li];
    if (next < layout.entries.size() && layout.entries[next].header_index == li) {
      const ProcedureLayout::Entry& e = layout.entries[next];
      reader.Header(e.header, e.header_line);
      li = e.last_index;  // the body holds no members
      ++next;
      continue;
    }
    for (size_t s = line.first_statement; s < line.first_statement + line.statement_count; ++s) {
      reader.Read(reading.Statement(s), line.first_line);
    }
  }
  return members;
}

}  // namespace qorvex::vbfiles
