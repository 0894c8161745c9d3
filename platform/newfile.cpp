// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/newfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio> // renameat2

namespace platform {
namespace {

// base_2 up to base_9999: past that the folder is taken as having no free name.
constexpr int MaxNumber = 9999;

// A temporary name of this process's own: hidden, and apart from every finished picture's name.
int createTemporary(const std::string &folder, const std::string &base, std::string &temporary)
{
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "/." + base + "." + std::to_string(getpid()) + "-"
                    + std::to_string(serial++) + ".part";
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1; // errno is EEXIST
}

// Returns 0 or the errno of the write that failed.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Gives the complete temporary file the name `path` unless a file has that name already.
// Returns 0 (the temporary name is gone), EEXIST, or the errno of the step that failed.
int claim(const std::string &temporary, const std::string &path)
{
    if (link(temporary.c_str(), path.c_str()) == 0) {
        unlink(temporary.c_str());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    // A file system without hard links (FAT on a USB stick): a rename that never replaces ...
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    // ... or, where there is none, the name taken by an empty file that the rename replaces.
    const int placeholder = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (placeholder < 0)
        return errno;
    close(placeholder);
    if (rename(temporary.c_str(), path.c_str()) == 0)
        return 0;
    const int error = errno;
    unlink(path.c_str());
    return error;
}

} // namespace

NewFile WriteNewFile(const std::string &folder, const std::string &base,
                     const std::string &extension, std::string_view bytes)
{
    std::string temporary;
    const int fd = createTemporary(folder, base, temporary);
    if (fd < 0)
        return {{}, errno};
    int error = writeAll(fd, bytes);
    if (error == 0 && fsync(fd) != 0) // a full disk may first show here
        error = errno;
    if (close(fd) != 0 && error == 0)
        error = errno;
    for (int n = 1; error == 0 && n <= MaxNumber; ++n) {
        const std::string path =
            folder + "/" + base + (n == 1 ? "" : "_" + std::to_string(n)) + extension;
        const int claimed = claim(temporary, path);
        if (claimed == 0)
            return {path, 0};
        if (claimed != EEXIST)
            error = claimed;
        else if (n == MaxNumber)
            error = EEXIST;
    }
    unlink(temporary.c_str());
    return {{}, error};
}

} // namespace platform
