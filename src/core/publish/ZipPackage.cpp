/*
 * Keeps the entries of an export package in a list and writes them all in one call through libzip.
 * addFile and addData fill or replace a slot by archive name, so each name appears once and keeps
 * the position of its first addition. write hands each entry to libzip as a file or memory source,
 * chooses store or deflate by extension, and produces the archive in zip_close.
 */
#include "publish/ZipPackage.h"

#include "util/FileIO.h"
#include "util/Paths.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <unistd.h>
#include <zip.h>

namespace tabrix::publish {

namespace {

// Formats whose data are compressed already: deflating them costs time and gains nothing.
constexpr std::array<std::string_view, 11> kStoredExtensions{".jpg", ".jpeg", ".png", ".gif", ".mp3", ".ogg",
                                                             ".mp4", ".webm", ".flv", ".f4v", ".swf"};

// The user pointer is the caller's std::function set in write. It stays valid because zip_close,
// which calls this function, runs inside write.
void progressThunk(zip_t*, double value, void* ud) {
    const auto* progress = static_cast<const std::function<void(double)>*>(ud);
    (*progress)(value);
}

} // namespace

bool ZipPackage::storedUncompressed(std::string_view name) {
    // The extension is lower-cased first, so "PHOTO.JPG" matches ".jpg".
    const std::string ext = asciiLower(extensionOf(name));
    for (std::string_view e : kStoredExtensions)
        if (ext == e) return true;
    return false;
}

ZipPackage::Entry& ZipPackage::slotFor(const std::string& archiveName) {
    // The search is linear. A name that is added again keeps its earlier position in the list.
    for (Entry& e : entries_)
        if (e.name == archiveName) return e;
    entries_.push_back(Entry{archiveName, {}, {}});
    return entries_.back();
}

bool ZipPackage::addFile(const std::string& diskPath, const std::string& archiveName) {
    // A rejected file leaves any existing entry of that name unchanged.
    if (archiveName.empty() || !fileExists(diskPath) || ::access(diskPath.c_str(), R_OK) != 0) return false;
    Entry& e = slotFor(archiveName);
    e.diskPath = diskPath;
    // Clearing data makes this a disk entry; write chooses the source by whether diskPath is
    // empty.
    e.data.clear();
    return true;
}

void ZipPackage::addData(std::string data, const std::string& archiveName) {
    Entry& e = slotFor(archiveName);
    // An empty diskPath is what marks an in-memory entry.
    e.diskPath.clear();
    e.data = std::move(data);
}

std::string ZipPackage::write(const std::string& path, const std::function<void(double)>& progress) const {
    if (entries_.empty()) {
        // libzip deletes an archive left without entries; an empty package is still a package.
        static constexpr char kEmptyZip[22] = {'P', 'K', 5, 6};
        // A fixed 22-byte buffer is written directly, without going through libzip.
        return writeFileAtomic(path, std::string_view(kEmptyZip, sizeof kEmptyZip));
    }
    int err = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!zip) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        std::string reason = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return reason;
    }
    // zip_discard drops the archive without writing it. The reason is read before that, because
    // the handle is gone afterwards.
    auto failWith = [&](zip_t* z) {
        std::string reason = zip_strerror(z);
        zip_discard(z);
        return reason;
    };
    for (const Entry& e : entries_) {
        // libzip reads these sources only in zip_close. The entries' data and the disk files must
        // therefore stay as they are until write returns.
        zip_source_t* src = e.diskPath.empty() ? zip_source_buffer(zip, e.data.data(), e.data.size(), 0)
                                               : zip_source_file(zip, e.diskPath.c_str(), 0, -1);
        if (!src) return failWith(zip);
        const zip_int64_t index = zip_file_add(zip, e.name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // After a failed zip_file_add, the source still belongs to the caller and must be
            // freed here.
            zip_source_free(src);
            return failWith(zip);
        }
        const bool store = storedUncompressed(e.name);
        if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(index),
                                     store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) != 0)
            return failWith(zip);
    }
    // The callback fires during zip_close, at steps of about one hundredth.
    if (progress)
        zip_register_progress_callback_with_state(zip, 0.01, progressThunk, nullptr,
                                                  const_cast<std::function<void(double)>*>(&progress));
    if (zip_close(zip) != 0) return failWith(zip);
    return {};
}

} // namespace tabrix::publish
