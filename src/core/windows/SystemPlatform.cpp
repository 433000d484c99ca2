#include "core/SystemPlatform.h"

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/Language.h"
#include "core/windows/WindowsText.h"

namespace fs = std::filesystem;

namespace {

// Set for the copy of the game that the first start runs, so that it does not
// run another copy in turn.
const wchar_t* const firstStartVariable = L"SHOREWATCH_FIRST_START";

fs::path executablePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length < buffer.size()) return fs::path(std::wstring(buffer.data(), length));
        buffer.resize(buffer.size() * 2);
    }
}

fs::path roamingFolder() {
    PWSTR roaming = nullptr;
    fs::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &roaming))) {
        folder = roaming;
    }
    CoTaskMemFree(roaming);
    return folder;
}

// Runs another copy of this game and waits for it; -1 when it could not start.
int runCopyAndWait() {
    const fs::path self = executablePath();
    std::wstring commandLine = quotedArgument(self.native());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(self.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return -1;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

}  // namespace

std::string defaultOpener() { return std::string(); }

// The player's files live in %APPDATA%\Shorewatch, so that the game also runs from
// a read-only Program Files. The very first start writes the default game.cfg,
// says so in a box and ends; as the Linux launcher does, that start is a copy of
// the game run from here, and the game then goes on into the main menu.
bool enterPlayerFolder(int& status) {
    const fs::path roaming = roamingFolder();
    const fs::path folder = roaming / L"Shorewatch";
    std::error_code error;
    fs::create_directories(folder, error);
    if (roaming.empty() || !SetCurrentDirectoryW(folder.c_str())) {
        SystemPlatform().showMessageBox("Error", "Shorewatch cannot use its folder " + narrowUtf8(folder.native()));
        status = 1;
        return false;
    }
    if (fs::exists(L"game.cfg", error) || GetEnvironmentVariableW(firstStartVariable, nullptr, 0) != 0) {
        return true;
    }
    SetEnvironmentVariableW(firstStartVariable, L"1");
    const int copyStatus = runCopyAndWait();
    SetEnvironmentVariableW(firstStartVariable, nullptr);
    if (copyStatus == -1) return true;  // this start writes game.cfg itself, as without a launcher
    if (copyStatus != 0 || !fs::exists(L"game.cfg", error)) {
        status = copyStatus;
        return false;
    }
    return true;
}

std::string assetPath(const std::string& name) {
    const bool folder = !name.empty() && name.back() == '/';
    fs::path path = (executablePath().parent_path() / fs::path(widen(name))).make_preferred();
    std::string narrow = nameForNarrowOpen(path);
    if (folder && !narrow.empty() && narrow.back() != '\\') narrow += '\\';
    return narrow;
}

std::vector<std::string> commandLineArguments(int, char**) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i) arguments.push_back(narrowUtf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

void attachToParentConsole() {
    // Output sent to a file or a pipe already has its way out.
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE) return;
    // A windowed program starts without a console; the one it was started from shows its lines.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

std::string openablePath(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(fs::path(widen(path)), error);
    return error ? std::string() : nameForNarrowOpen(absolute);
}

void SystemPlatform::showMessageBox(const std::string& title, const std::string& text) {
    MessageBoxW(nullptr, widen(text).c_str(), widen(title).c_str(), MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
}

void SystemPlatform::exitProcess(int status) {
    std::fflush(nullptr);
    ExitProcess(static_cast<UINT>(status));
}

bool SystemPlatform::openWebPage(const std::string& url) {
    pageOpener.reset();
    if (!isOpenableAddress(url)) return false;
    if (!opener.empty()) {
        pageOpener = launchDetached({opener, url});
        return pageOpener.has_value();
    }
    // The shell opens a local page in the default browser given its path, and
    // says at once whether it could: a value above 32 is success.
    const std::wstring target =
        url.compare(0, 7, "file://") == 0 ? localPathOfFileAddress(url).native() : widen(url);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const HINSTANCE result = ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

// The language of the user's interface, as the user chose it.
std::string SystemPlatform::systemLanguage() { return languageOfWindowsLanguage(GetUserDefaultUILanguage()); }

// SFML reads pads through DirectInput, or the older joystick API when it is missing.
JoystickDriver joystickDriver() { return JoystickDriver::Windows; }

// A Windows program always has a desktop to draw on.
bool displayAvailable() { return true; }

std::optional<StartedProgram> launchDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return std::nullopt;
    std::wstring commandLine;
    for (const std::string& argument : arguments) {
        if (!commandLine.empty()) commandLine += L' ';
        commandLine += quotedArgument(widen(argument));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr,
                        &startup, &process)) {
        return std::nullopt;
    }
    CloseHandle(process.hThread);
    return StartedProgram(reinterpret_cast<std::intptr_t>(process.hProcess));
}

StartedProgram::~StartedProgram() {
    if (handle != none) CloseHandle(reinterpret_cast<HANDLE>(handle));
}

void StartedProgram::waitForEnd() {
    if (handle != none) WaitForSingleObject(reinterpret_cast<HANDLE>(handle), INFINITE);
}

StartedProgram::End StartedProgram::end() {
    if (handle == none) return End::Succeeded;
    const HANDLE process = reinterpret_cast<HANDLE>(handle);
    if (WaitForSingleObject(process, 0) != WAIT_OBJECT_0) return End::NotYet;
    DWORD status = 1;
    const bool known = GetExitCodeProcess(process, &status);
    CloseHandle(process);
    handle = none;
    return known && status != 0 ? End::Failed : End::Succeeded;
}
