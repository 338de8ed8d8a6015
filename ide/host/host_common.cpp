// Host services that are the same on every host.
#include "host/host.h"

namespace host {

std::vector<std::string> split_params(const std::string& params) {
  std::vector<std::string> args;
  std::string arg;
  bool in_arg = false, quoted = false;
  for (char c : params) {
    if (c == '"') {
      quoted = !quoted;
      in_arg = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (in_arg) args.push_back(arg);
      arg.clear();
      in_arg = false;
    } else {
      arg += c;
      in_arg = true;
    }
  }
  if (in_arg) args.push_back(arg);
  return args;
}

}  // namespace host
