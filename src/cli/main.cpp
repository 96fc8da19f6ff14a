// tabrix-cli: headless commands on book files.
#include "Commands.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#ifndef TABRIX_VERSION
#define TABRIX_VERSION "0"
#endif

namespace {

const char* const kUsage =
    "usage: tabrix-cli COMMAND ARGS\n"
    "       tabrix-cli --help | --version\n"
    "\n"
    "  check BOOK          read BOOK and list its pages (record, type, identifier)\n"
    "  resave IN OUT       read IN as the editor opens it and write it again as OUT\n"
    "  dump BOOK           print the book as one JSON object\n"
    "  publish BOOK --target DIR [options]\n"
    "                      publish BOOK for the web player (tabrix-cli publish --help)\n";

using namespace tabrix;

// Pairs a command word with the function that runs it.
struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>&);
};

const Command kCommands[] = {
    {"check", runCheck},
    {"resave", runResave},
    {"dump", runDump},
    {"publish", runPublish},
};

} // namespace

int main(int argc, char** argv) {
    // No command at all is a usage error: usage on stderr, exit 2. An explicit -h or --help prints
    // the same text on stdout with exit 0.
    if (argc < 2 || !std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help")) {
        std::fputs(kUsage, argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    if (!std::strcmp(argv[1], "-v") || !std::strcmp(argv[1], "--version")) {
        std::puts("tabrix-cli " TABRIX_VERSION);
        return 0;
    }
    // Only the words after the command name reach the command.
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const Command& c : kCommands) {
        if (std::strcmp(argv[1], c.name) != 0) continue;
        // An exception leaving a command becomes one line naming the command, with exit 1.
        try {
            return c.run(args);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tabrix-cli %s: %s\n", c.name, e.what());
            return 1;
        }
    }
    // A first word starting with '-' is reported as an unknown option, anything else as an unknown
    // command; both exit 2.
    std::fprintf(stderr, "tabrix-cli: unknown %s '%s'\n\n%s", argv[1][0] == '-' ? "option" : "command",
                 argv[1], kUsage);
    return 2;
}
