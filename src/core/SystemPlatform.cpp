/*
 * Showing a message box or opening a page does nothing here, while exiting ends the process
 * through std::exit.
 */
#include "core/SystemPlatform.h"
#include <cstdlib>
void SystemPlatform::showMessageBox(const std::string&, const std::string&) {}
void SystemPlatform::exitProcess(int status) { std::exit(status); }
void SystemPlatform::openWebPage(const std::string&) {}
bool displayAvailable() { return true; }
bool isOpenableAddress(const std::string&) { return false; }
