#include "save/AtomicFile.h"

#include <windows.h>

#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

thread_local WriteProblem lastProblem = WriteProblem::None;

// Notes why the call that just failed did, from its error code; false, for the caller to return.
bool failedWith(DWORD error) {
    switch (error) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: lastProblem = WriteProblem::DiskFull; break;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT: lastProblem = WriteProblem::ReadOnly; break;
        default: lastProblem = WriteProblem::Other; break;
    }
    return false;
}

// The code of the step that just failed; a WriteFile that wrote nothing may leave none.
DWORD errorOfFailure() {
    const DWORD error = GetLastError();
    return error == ERROR_SUCCESS ? ERROR_WRITE_FAULT : error;
}

const wchar_t* const temporaryMark = L".tmp-";

bool writeAll(HANDLE file, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // WriteFile takes a 32-bit count, so long text goes in pieces of at most 256 MiB: 600 MiB
        // is asked for as 256, 256 and 88.
        const DWORD chunk = left > 0x10000000 ? 0x10000000 : static_cast<DWORD>(left);
        DWORD written = 0;
        // A write of nothing counts as failure, or the loop might never end.
        if (!WriteFile(file, data, chunk, &written, nullptr) || written == 0) return false;
        data += written;
        left -= written;
    }
    return true;
}

// A new file beside the target that no one else uses; INVALID_HANDLE_VALUE when
// the folder cannot take one.
HANDLE createTemporaryFile(const fs::path& target, std::wstring& name) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target.native() + temporaryMark + std::to_wstring(GetCurrentProcessId()) + L"-" +
               std::to_wstring(++counter);
        HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& text) {
    const fs::path target = fs::u8path(path).make_preferred();
    std::wstring name;
    HANDLE file = createTemporaryFile(target, name);
    if (file == INVALID_HANDLE_VALUE) return failedWith(GetLastError());
    // The first step that fails says why; later ones would only say it again or less well.
    DWORD error = ERROR_SUCCESS;
    if (!writeAll(file, text) || !FlushFileBuffers(file)) error = errorOfFailure();
    if (!CloseHandle(file) && error == ERROR_SUCCESS) error = errorOfFailure();
    // MOVEFILE_WRITE_THROUGH returns only once the new name is on the disk.
    if (error == ERROR_SUCCESS &&
        !MoveFileExW(name.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = errorOfFailure();
    if (error != ERROR_SUCCESS) {
        DeleteFileW(name.c_str());
        return failedWith(error);
    }
    lastProblem = WriteProblem::None;
    return true;
}

bool replaceFile(const std::string& from, const std::string& to) {
    const fs::path source = fs::u8path(from).make_preferred();
    const fs::path target = fs::u8path(to).make_preferred();
    if (!MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return failedWith(GetLastError());
    lastProblem = WriteProblem::None;
    return true;
}

WriteProblem lastWriteProblem() { return lastProblem; }

WriteProblem writeProblemOf(int error) {
    switch (error) {
        case ENOSPC: return WriteProblem::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return WriteProblem::ReadOnly;
        default: return WriteProblem::Other;
    }
}

// The temporary names are target.tmp-<process>-<counter>, both in decimal.
bool isTemporaryFileOf(const std::string& fileName, const std::string& target) {
    const std::string prefix = target + ".tmp-";
    if (fileName.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string rest = fileName.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) return false;
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (i != dash && (rest[i] < '0' || rest[i] > '9')) return false;
    return true;
}
