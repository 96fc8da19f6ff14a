#pragma once
#include <string>
#include <vector>

namespace tabrix {

// tabrix-cli publish BOOK --target DIR [options]: publishes a book for the web player. args are the
// words after "publish". Returns the process exit code.
int runPublish(const std::vector<std::string>& args);

} // namespace tabrix
