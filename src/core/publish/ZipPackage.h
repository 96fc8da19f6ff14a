#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix::publish {

// The zip package of an export: a list of entries (a file on disk or bytes in memory, each under an
// archive name) written in one go. Media that are compressed already are stored as they are;
// everything else is deflated.
class ZipPackage {
  public:
    struct Entry {
        std::string name;     // archive name
        std::string diskPath; // source file, or empty for an in-memory entry
        std::string data;     // content of an in-memory entry
    };

    void clear() { entries_.clear(); }
    // copiaenzip: adds a file under an archive name. A file that cannot be read is left out (false).
    // A later entry of the same name replaces the earlier one in its place.
    bool addFile(const std::string& diskPath, const std::string& archiveName);
    void addData(std::string data, const std::string& archiveName);
    const std::vector<Entry>& entries() const { return entries_; }

    // Writes the archive to path (through a temporary file renamed over it). progress gets 0..1 while
    // the data are written. Returns the reason of a failure, empty on success.
    std::string write(const std::string& path, const std::function<void(double)>& progress = {}) const;

    // True for the names whose content is stored without compression (jpg, png, mp3, mp4, ...).
    static bool storedUncompressed(std::string_view name);

  private:
    Entry& slotFor(const std::string& archiveName);
    std::vector<Entry> entries_;
};

} // namespace tabrix::publish
