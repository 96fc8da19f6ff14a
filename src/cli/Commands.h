#pragma once
#include <string>
#include <vector>

namespace tabrix {

// Each command takes the words that follow its name and returns the process exit code.

int runCheck(const std::vector<std::string>& args);  // check BOOK
int runResave(const std::vector<std::string>& args); // resave IN OUT
int runDump(const std::vector<std::string>& args);   // dump BOOK
// publish BOOK --target DIR [options]: publishes a book for the web player.
int runPublish(const std::vector<std::string>& args);

} // namespace tabrix
