// How the host names projects and components where several of one
// collection carry the same name (a folder of samples full of "Project1"):
// the name with the item's file, so that the user can tell them apart.
#pragma once

#include <QString>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/qt/qt_text.h"
#include "source/object_model.h"

namespace qorvex::qt {

// The names of `items` in collection order, each with its file behind a
// dash where the name repeats: the part of the file below the folder that
// the files of that name share. `ignored` (on its way out) counts for no
// repetition.
template <class T>
std::vector<QString> ShownNames(const ObjectCollection<T>& items, const T* ignored = nullptr) {
  std::unordered_map<std::u16string, std::vector<size_t>> by_name;
  std::vector<QString> shown;
  shown.reserve(static_cast<size_t>(items.Count()));
  size_t k = 0;
  for (const auto& item : items) {
    shown.push_back(ToQString(item->Name()));
    if (item.get() != ignored) by_name[item->Name()].push_back(k);
    ++k;
  }
  const auto file = [&items](size_t at) -> const std::string& {
    return items.Item(static_cast<int64_t>(at) + 1)->File();
  };
  for (const auto& [name, at] : by_name) {
    if (at.size() < 2) continue;
    std::string shared = file(at.front());
    for (size_t i : at) {
      size_t n = 0;
      while (n < shared.size() && n < file(i).size() && shared[n] == file(i)[n]) ++n;
      shared.resize(n);
    }
    const size_t folder = shared.rfind('/');
    for (size_t i : at) {
      if (file(i).empty()) continue;
      shown[i] +=
          QStringLiteral(" \u2014 ") +
          QString::fromStdString(file(i).substr(folder == std::string::npos ? 0 : folder + 1));
    }
  }
  return shown;
}

}  // namespace qorvex::qt
