// The headless host's services.
#include "platform/headless/headless_host.h"

namespace qorvex::headless {

HeadlessHost::HeadlessHost(const ClassRegistry& registry, HeadlessHostOptions options)
    : windows_(registry) {
  if (options.view_bar) command_bars_.Add(u"View");
}

}  // namespace qorvex::headless
