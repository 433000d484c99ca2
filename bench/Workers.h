#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

// The benches' games spread over `workers` processes: each runs work(worker, fd)
// and writes its lines to fd. Returns every line written; `fine` says whether
// every worker ended well.
template <typename Work>
std::string gatherFromWorkers(int workers, Work work, bool& fine) {
    fine = false;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    std::vector<pid_t> children;
    for (int w = 0; w < workers; ++w) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipeEnds[0]);
            work(w, pipeEnds[1]);
            close(pipeEnds[1]);
            std::_Exit(0);
        }
        children.push_back(pid);
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    fine = true;
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        fine = fine && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return text;
}
