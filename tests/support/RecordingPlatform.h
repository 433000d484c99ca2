#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Platform.h"

// Records what the game asks of the operating system instead of doing it.
class RecordingPlatform : public Platform {
public:
    struct MessageBox {
        std::string title;
        std::string text;
    };
    void showMessageBox(const std::string& title, const std::string& text) override {
        messageBoxes.push_back({title, text});
    }
    void exitProcess(int status) override { exitStatuses.push_back(status); }
    bool openWebPage(const std::string& url) override {
        openedPages.push_back(url);
        pageFailurePending = openerFound && browserRefuses;
        return openerFound;
    }
    bool webPageFailed() override {
        ++pageQuestions;
        return std::exchange(pageFailurePending, false);
    }
    std::string systemLanguage() override {
        ++languageQuestions;
        return language;
    }

    long long secondsSince1970() override { return now; }

    std::vector<MessageBox> messageBoxes;
    // The calendar time the game is told: 2027-01-03 12:00 UTC unless a test sets another.
    long long now = 1798977600;
    std::vector<int> exitStatuses;
    std::vector<std::string> openedPages;
    // Whether a program that opens pages is installed, and whether the browser
    // it starts refuses to run (as Chromium does as root); how often the game asked.
    bool openerFound = true;
    bool browserRefuses = false;
    bool pageFailurePending = false;
    int pageQuestions = 0;
    // What the system is taken to speak, and how often the game asked.
    std::string language = "en";
    int languageQuestions = 0;
};
