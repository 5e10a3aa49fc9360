// Follows the environment's projects and the components of every project,
// not only of a selected one: each change reaches the handlers together
// with the project it concerns. Projects already loaded are followed from
// the start (their handlers are not called for them).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "source/object_model.h"

namespace qorvex::qt {

class EnvironmentWatcher {
 public:
  struct Handlers {
    std::function<void(VBProject&)> ProjectAdded;
    std::function<void(VBProject&)> ProjectRemoved;  // still in the collection
    std::function<void(VBProject&, const std::u16string& old_name)> ProjectRenamed;
    std::function<void(VBProject&, VBComponent&)> ComponentAdded;
    std::function<void(VBProject&, VBComponent&)> ComponentRemoved;
    std::function<void(VBProject&, VBComponent&, const std::u16string& old_name)> ComponentRenamed;
  };

  EnvironmentWatcher(VBProjects& projects, Handlers handlers);
  EnvironmentWatcher(const EnvironmentWatcher&) = delete;
  EnvironmentWatcher& operator=(const EnvironmentWatcher&) = delete;

 private:
  void Follow(VBProject& project);

  Handlers handlers_;
  CollectionEvents<VBProject>::Connection projects_;
  std::map<const VBProject*, CollectionEvents<VBComponent>::Connection> components_;
};

}  // namespace qorvex::qt
