/*
 * Saves a text so that the target holds either its old content or the whole new one. The text goes
 * to a temporary file in the same folder, is flushed and closed, and only then moved over the
 * target; a failure on the way deletes the temporary file and returns false.
 */
#include "save/AtomicFile.h"

#include <windows.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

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
        name = target.native() + L".tmp-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
               std::to_wstring(++counter);
        HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        // Only a name already taken is worth another number; other errors end the search at once.
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& text) {
    const fs::path target = fs::u8path(path).make_preferred();
    std::wstring name;
    HANDLE file = createTemporaryFile(target, name);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool written = writeAll(file, text) && FlushFileBuffers(file);
    // The file was opened without sharing, so it must be closed before it can be moved.
    const bool closed = CloseHandle(file);
    // MOVEFILE_WRITE_THROUGH returns only once the new name is on the disk.
    if (!written || !closed ||
        !MoveFileExW(name.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(name.c_str());
        return false;
    }
    return true;
}

bool replaceFile(const std::string& from, const std::string& to) {
    const fs::path source = fs::u8path(from).make_preferred();
    const fs::path target = fs::u8path(to).make_preferred();
    return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
