// How the host names a project or component where several of one
// collection carry the same name (a folder of samples full of "Project1"):
// the name with the item's file, so that the user can tell them apart.
#pragma once

#include <QString>
#include <string>

#include "platform/qt/qt_text.h"
#include "source/object_model.h"

namespace qorvex::qt {

// Whether an item of `items` other than `item` and `ignored` has its name.
template <class T>
bool NameRepeats(const ObjectCollection<T>& items, const T& item, const T* ignored = nullptr) {
  for (const auto& other : items) {
    if (other.get() != &item && other.get() != ignored && other->Name() == item.Name()) {
      return true;
    }
  }
  return false;
}

// The item's name, and where it repeats, its file behind a dash: the part
// of it below the folder that the files of that name share.
template <class T>
QString ShownName(const ObjectCollection<T>& items, const T& item, const T* ignored = nullptr) {
  const QString name = ToQString(item.Name());
  if (item.File().empty() || !NameRepeats(items, item, ignored)) return name;
  std::string shared = item.File();
  for (const auto& other : items) {
    if (other.get() == ignored || other->Name() != item.Name()) continue;
    size_t n = 0;
    while (n < shared.size() && n < other->File().size() && shared[n] == other->File()[n]) ++n;
    shared.resize(n);
  }
  const size_t folder = shared.rfind('/');
  const std::string below = item.File().substr(folder == std::string::npos ? 0 : folder + 1);
  return name + QStringLiteral(" \u2014 ") + QString::fromStdString(below);
}

}  // namespace qorvex::qt
