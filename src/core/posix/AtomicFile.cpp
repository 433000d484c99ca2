#include "save/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

thread_local WriteProblem lastProblem = WriteProblem::None;

// Notes why the call that just failed did, from its errno; false, for the caller to return.
bool failedWith(int error) {
    lastProblem = writeProblemOf(error);
    return false;
}

// The errno of the call that just failed, never 0.
int errnoOfFailure() { return errno != 0 ? errno : EIO; }

// mkstemp's six characters.
constexpr std::size_t uniqueLength = 6;
const char* const temporaryMark = ".tmp-";

bool writeAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The permissions an ordinary new file would get (mkstemp makes it private).
mode_t newFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself durable. The new file is complete by now, so a
// folder that cannot be flushed does not undo the save.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& text) {
    std::string pattern = path + temporaryMark + std::string(uniqueLength, 'X');
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) return failedWith(errno);

    // The first step that fails says why; later ones would only say it again or less well.
    int error = 0;
    if (::fchmod(fd, newFileMode()) != 0 || !writeAll(fd, text) || ::fsync(fd) != 0) error = errnoOfFailure();
    if (::close(fd) != 0 && error == 0) error = errnoOfFailure();
    if (error == 0 && ::rename(name.data(), path.c_str()) != 0) error = errnoOfFailure();
    if (error != 0) {
        ::unlink(name.data());
        return failedWith(error);
    }
    syncFolder(folderOf(path));
    lastProblem = WriteProblem::None;
    return true;
}

bool replaceFile(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return failedWith(errno);
    lastProblem = WriteProblem::None;
    return true;
}

WriteProblem lastWriteProblem() { return lastProblem; }

WriteProblem writeProblemOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return WriteProblem::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return WriteProblem::ReadOnly;
        default: return WriteProblem::Other;
    }
}

bool isTemporaryFileOf(const std::string& fileName, const std::string& target) {
    const std::string prefix = target + temporaryMark;
    if (fileName.size() != prefix.size() + uniqueLength || fileName.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < fileName.size(); ++i) {
        const char c = fileName[i];
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) return false;
    }
    return true;
}
