// Opening, adding, removing and reloading the environment's projects. Every
// change goes through the project collection, so that its ItemAdded and
// ItemRemoved events are raised as the IDE raises them; a new project is
// always placed last, which the lists that follow the environment rely on.
#pragma once

#include <string>
#include <vector>

#include "platform/vbfiles/loader.h"
#include "source/object_model.h"

namespace qorvex::qt {

// Adds the projects of the inputs behind the open ones. A project file that
// is open already is not loaded again (a warning says so).
std::vector<LoadMessage> AddProjects(VBE& vbe, const std::vector<std::string>& inputs,
                                     const LoadOptions& options);
// Replaces the open projects (removed from the last to the first) by those
// of the inputs. When none of them loads, the open ones stay.
std::vector<LoadMessage> OpenProjects(VBE& vbe, const std::vector<std::string>& inputs,
                                      const LoadOptions& options);
void RemoveProject(VBE& vbe, const VBProject& project);
// Reads the project's file again and replaces the project: the old one is
// removed, the new one added at the end. When the file no longer loads, the
// project stays as it was.
std::vector<LoadMessage> ReloadProject(VBE& vbe, const VBProject& project,
                                       const LoadOptions& options);

}  // namespace qorvex::qt
