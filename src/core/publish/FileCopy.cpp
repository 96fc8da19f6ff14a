/*
 * Copies files for publishing on Linux. copyFile opens the source and refuses anything but a
 * regular file. It then writes the data through transfer into a uniquely named temporary beside
 * the target and renames that over the target, so the target is either the old file or the whole
 * new one. copyFolderFiles calls copyFile for each relative path that listFilesRecursive returns.
 * Failures come back as strerror text, not exceptions.
 */
#include "publish/FileCopy.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tabrix::publish {

namespace fs = std::filesystem;

namespace {

// Owns one descriptor. release hands it back so that close's own result can be checked.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

// Moves `size` bytes from in to out: copy_file_range first (reflink or in-kernel copy), then sendfile,
// then plain reads and writes for file systems that support neither.
bool transfer(int in, int out, off_t size) {
    off_t done = 0;
    bool useCopyRange = true, useSendfile = true;
    while (done < size) {
        // Each request is at most 1 GiB; a 3 GiB file, for example, takes at least three calls.
        const size_t chunk = static_cast<size_t>(std::min<off_t>(size - done, off_t{1} << 30));
        ssize_t n = -1;
        if (useCopyRange) {
            n = ::copy_file_range(in, nullptr, out, nullptr, chunk, 0);
            // These errors mean the method does not work for this pair of files. The same chunk is
            // retried with the next method, and since null offsets move the file positions, bytes
            // already moved are not sent again.
            if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                useCopyRange = false;
                continue;
            }
        } else if (useSendfile) {
            n = ::sendfile(out, in, nullptr, chunk);
            if (n < 0 && (errno == EINVAL || errno == ENOSYS)) {
                useSendfile = false;
                continue;
            }
        } else {
            char buf[1 << 16];
            n = ::read(in, buf, std::min(chunk, sizeof buf));
            if (n > 0) {
                ssize_t w = 0;
                while (w < n) {
                    ssize_t m = ::write(out, buf + w, static_cast<size_t>(n - w));
                    if (m < 0 && errno == EINTR) continue;
                    if (m < 0) return false;
                    w += m;
                }
            }
        }
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break; // the file shrank while we copied: keep what was there
        done += n;
    }
    return true;
}

} // namespace

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

std::string copyFile(const std::string& from, const std::string& to) {
    Fd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) return std::strerror(errno);
    struct stat st {};
    if (::fstat(in.get(), &st) != 0) return std::strerror(errno);
    if (!S_ISREG(st.st_mode)) return "not a file";
    struct stat target {};
    if (::stat(to.c_str(), &target) == 0 && target.st_dev == st.st_dev && target.st_ino == st.st_ino)
        return {}; // copying a file onto itself would only risk truncating it

    // The pid and a random number keep concurrent copies to one target on separate temporaries,
    // and O_EXCL makes any clash fail rather than share a file.
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    const std::string temp =
        to + ".part" + std::to_string(::getpid()) + "-" + std::to_string(rng() % 1000000);
    Fd out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (out.get() < 0) return std::strerror(errno);
    auto fail = [&](int err) {
        ::close(out.release());
        ::unlink(temp.c_str());
        return std::string(std::strerror(err));
    };
    // EIO is reported when errno holds no code.
    if (!transfer(in.get(), out.get(), st.st_size)) return fail(errno ? errno : EIO);
    // close can report a delayed write error, so the temporary replaces the target only after it
    // succeeds.
    if (::close(out.release()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return std::strerror(err);
    }
    // On failure the old target stays as it was and the temporary is removed.
    if (::rename(temp.c_str(), to.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return std::strerror(err);
    }
    return {};
}

std::vector<std::string> listFilesRecursive(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    const fs::path root(folder);
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code e2;
        if (it->is_regular_file(e2)) out.push_back(fs::relative(it->path(), root, e2).generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string copyFolderFiles(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) return "missing folder " + from;
    std::string firstError;
    for (const std::string& rel : listFilesRecursive(from)) {
        const fs::path target = fs::path(to) / rel;
        // Errors here are not checked. A missing folder then makes copyFile fail for that file.
        fs::create_directories(target.parent_path(), ec);
        std::string err = copyFile((fs::path(from) / rel).string(), target.string());
        if (!err.empty() && firstError.empty()) firstError = rel + ": " + err;
    }
    return firstError;
}

bool createFolder(const std::string& path) {
    // mkdir fails when the folder already exists, and the stat check counts that as success. A
    // plain file of that name gives false.
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace tabrix::publish
