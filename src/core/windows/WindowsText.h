#pragma once

#include <filesystem>
#include <string>

// Conversions between the game's UTF-8 text and Windows' UTF-16 names.
std::wstring widen(const std::string& utf8);
std::string narrowUtf8(const std::wstring& wide);
// The local file a file:// address names, as the shell wants it:
// "file:///C:/Program%20Files/x.html" and "file://C%3A/x.html" give "C:\Program Files\x.html".
// Escaped bytes are read as UTF-8, or in the system's code page when they are not UTF-8.
std::filesystem::path localPathOfFileAddress(const std::string& address);
// A name for a file that SFML opens with the C library's narrow fopen, which reads
// names in the system's code page: the path itself when it is plain ASCII, else its
// short (8.3) form when that is, else the code page's closest spelling.
std::string nameForNarrowOpen(const std::filesystem::path& path);
// Quotes one argument so that the program's own command-line parser gets it back whole.
std::wstring quotedArgument(const std::wstring& argument);
