/*
 * Holds the POSIX file helpers. readFile reads a whole file through a descriptor: it sizes the
 * buffer from fstat but keeps reading until end of file, so a file that grows or reports no size
 * is still read in full. writeFileAtomic writes to a uniquely named temporary file beside the
 * target, syncs it, copies the target's permission bits and renames it over the target, removing
 * the temporary file on any failure after it was created.
 */
#include "util/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tabrix {

std::optional<std::string> readFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // open with O_RDONLY succeeds on a directory, so the directory is refused here, before any
    // read.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string data;
    // Pipes and many special files report a size of 0, so the buffer starts empty and all data
    // arrives through the probe branch.
    data.resize(st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0);
    size_t got = 0;
    for (;;) {
        if (got == data.size()) {
            // Usually the end of the file: confirm it without growing (and zero-filling) the buffer.
            char probe[4096];
            ssize_t n = ::read(fd, probe, sizeof probe);
            if (n < 0) {
                if (errno == EINTR) continue;
                ::close(fd);
                return std::nullopt;
            }
            if (n == 0) break;
            data.append(probe, static_cast<size_t>(n)); // the file grew, or its size was unknown
            got += static_cast<size_t>(n);
            // After an extra chunk, 64 KiB more room is added so that following reads go straight
            // into the buffer; the resize at the end trims the unused tail.
            data.resize(got + 65536);
            continue;
        }
        ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    data.resize(got);
    return data;
}

std::string writeFileAtomic(const std::string& path, std::string_view data) {
    // Each thread has its own generator, seeded once, and the pid keeps separate processes apart
    // in the temporary name.
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    const std::string temp =
        path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(rng() % 1000000);
    // O_EXCL makes open fail on a name that is already taken; that error is returned like any
    // other, with no retry.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return std::strerror(errno);
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        return std::string(std::strerror(err));
    };
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return fail(errno);
    // Keep the permissions of a file that is being replaced.
    struct stat st {};
    // The bits are copied only when the target already exists; a new file keeps 0666 less the
    // umask. The result of fchmod is not checked.
    if (::stat(path.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return std::strerror(err);
    }
    // The rename replaces the target in one step only within one filesystem, which is why the
    // temporary file sits in the same folder.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return std::strerror(err);
    }
    return {};
}

} // namespace tabrix
