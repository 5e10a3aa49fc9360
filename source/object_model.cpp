// The object model's collections and code-module look-ups.
#include "source/object_model.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "source/lower_case.h"

namespace qorvex {
namespace {

// The index key of a procedure: its name lower-cased, a NUL and its kind.
void WriteProcKey(std::u16string_view name, ProcKind kind, char16_t* out) {
  // The lowered name has as many units as the original because the mapping is unit for unit, so
  // the kind digit lands exactly at name.size() + 1. "Foo" with kProcGet gives f, o, o, NUL, '3':
  // five units, and `out` needs room for all of them.
  LowerCaseTo(name, out);
  out += name.size();
  *out++ = u'\0';
  *out = static_cast<char16_t>(u'0' + kind);
}

std::u16string ProcKey(std::u16string_view name, ProcKind kind) {
  std::u16string key(name.size() + 2, u'\0');
  WriteProcKey(name, kind, key.data());
  return key;
}

}  // namespace

CodeModule::CodeModule(CodeModuleContent content) : content_(std::move(content)) {
  content_.lines.shrink_to_fit();
  const std::vector<Procedure>& procedures = content_.procedures;
  size_t units = 0;
  // The 2 covers the NUL and the kind digit, and must match what WriteProcKey writes.
  for (const Procedure& p : procedures) units += p.Name.size() + 2;
  keys_.resize(units);  // not to grow again: the index views it
  index_.Reserve(procedures.size());
  size_t at = 0;
  for (size_t i = 0; i < procedures.size(); ++i) {
    WriteProcKey(procedures[i].Name, procedures[i].Kind, keys_.data() + at);
    const std::u16string_view key =
        std::u16string_view(keys_).substr(at, procedures[i].Name.size() + 2);
    // The value is the position in procedures, not a pointer. A duplicate's key still takes up its
    // stretch of keys_, so `at` moves on either way.
    index_.Insert(key, HashName(key), i);  // keeps the first of two equal keys
    at += key.size();
  }
}

// A count of zero or less gives an empty string without checking `start`. Otherwise one line out
// of range makes Line throw, and no partial text is returned.
std::u16string CodeModule::Lines(int64_t start, int64_t count) const {
  std::u16string out;
  for (int64_t l = start; l < start + count; ++l) {
    if (l != start) out += u"\r\n";
    out += Line(l);
  }
  return out;
}

void CodeModule::ThrowLineOutOfRange() { throw ObjectModelError("line number out of range"); }

const Procedure* CodeModule::FindProcedure(std::u16string_view name, ProcKind kind) const {
  // A look-up for every measured procedure: the key of a name of usual
  // length is built on the stack.
  char16_t buffer[64];
  std::u16string long_key;
  std::u16string_view key;
  // Names of up to 62 units fit the buffer along with the two extra units.
  if (name.size() + 2 <= std::size(buffer)) {
    WriteProcKey(name, kind, buffer);
    key = std::u16string_view(buffer, name.size() + 2);
  } else {
    long_key = ProcKey(name, kind);
    key = long_key;
  }
  const size_t* const index = index_.Find(key, HashName(key));
  // The result points into content_, so it is valid only as long as this module.
  return index == nullptr ? nullptr : &content_.procedures[*index];
}

const Procedure& CodeModule::Require(std::u16string_view name, ProcKind kind) const {
  const Procedure* p = FindProcedure(name, kind);
  if (p == nullptr) throw ObjectModelError("procedure not found");
  return *p;
}

int64_t CodeModule::ProcStartLine(std::u16string_view name, ProcKind kind) const {
  return Require(name, kind).StartLine;
}
int64_t CodeModule::ProcCountLines(std::u16string_view name, ProcKind kind) const {
  return Require(name, kind).CountLines;
}
int64_t CodeModule::ProcBodyLine(std::u16string_view name, ProcKind kind) const {
  return Require(name, kind).BodyLine;
}

std::shared_ptr<qorvex::CodePane> CodeModule::CodePane() const {
  // A module built outside a component has no owner, and so no pane.
  if (owner_ == nullptr || owner_->Host() == nullptr) return nullptr;
  return owner_->Host()->CodePaneFor(*owner_);
}

int64_t CodeModule::FileLineOf(int64_t line) const {
  if (line < 1 || line > CountOfLines()) return 0;
  return content_.file_lines.Of(line);
}

VBComponent::VBComponent(std::u16string name, ComponentType type, CodeModuleContent content,
                         std::string file)
    : name_(std::move(name)),
      type_(type),
      code_module_(std::move(content)),
      file_(std::move(file)) {
  // The back pointer stays right because a component can be neither copied nor moved.
  code_module_.owner_ = this;
}

VBProject::VBProject(std::u16string name, std::string file)
    : name_(std::move(name)), file_(std::move(file)) {}

template <class T>
void ObjectCollection<T>::Add(std::shared_ptr<T> item) {
  // The host is attached before the event, so handlers already see it on the item.
  item->SetHost(host_);
  items_.push_back(item);
  events_.RaiseItemAdded(*item);
}

template <class T>
void ObjectCollection<T>::Remove(int64_t k) {
  // A copy of the pointer, not a reference into items_: it keeps the object alive and valid if a
  // handler changes the collection. A bad k throws here, before any event.
  std::shared_ptr<T> item = Item(k);
  events_.RaiseItemRemoved(*item);
  // A handler may have changed the collection; remove this very object.
  const auto it = std::find(items_.begin(), items_.end(), item);
  if (it != items_.end()) items_.erase(it);
}

template <class T>
void ObjectCollection<T>::Rename(int64_t k, std::u16string new_name) {
  std::shared_ptr<T> item = Item(k);
  // Handlers run after the change: the item already has its new name, and the old one is passed
  // beside it.
  const std::u16string old_name = std::exchange(item->name_, std::move(new_name));
  events_.RaiseItemRenamed(*item, old_name);
}

template <class T>
void ObjectCollection<T>::SetHost(const std::shared_ptr<HostServices>& host) {
  // Kept for items added later. In a collection of projects, each item hands the host on to its
  // own components.
  host_ = host;
  for (auto& item : items_) item->SetHost(host);
}

// The member templates are defined only in this file, so both instantiations that the header
// declares extern must be made here.
template class ObjectCollection<VBComponent>;
template class ObjectCollection<VBProject>;

namespace {
template <class T>
T& RequireService(T* service) {
  // Reached both without a host and with a host that lacks the service.
  if (service == nullptr) throw ObjectModelError("object variable not set");
  return *service;
}
}  // namespace

Windows& VBE::Windows() const { return RequireService(host_ ? host_->Windows() : nullptr); }
CommandBars& VBE::CommandBars() const {
  return RequireService(host_ ? host_->CommandBars() : nullptr);
}
Events& VBE::Events() const { return RequireService(host_ ? host_->Events() : nullptr); }

}  // namespace qorvex
