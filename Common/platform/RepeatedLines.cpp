/*
 * Holds back standard error between begin and end by pointing its descriptor at a temporary file,
 * then prints each captured line unless the set shown, which lasts across rounds, already has it.
 */
#include "Common/platform/RepeatedLines.h"

#include <cstdlib>
#include <unistd.h>

void RepeatedLines::begin() {
    end();
    // Without a scratch file everything goes out as it comes.
    scratch = std::tmpfile();
    if (!scratch)
        return;
    std::fflush(stderr);
    saved = dup(STDERR_FILENO);
    if (saved < 0 || dup2(fileno(scratch), STDERR_FILENO) < 0) {
        if (saved >= 0)
            close(saved);
        saved = -1;
        std::fclose(scratch);
        scratch = nullptr;
    }
}

void RepeatedLines::end() {
    if (!scratch)
        return;
    // Text still buffered must reach the scratch file before the descriptor is switched back.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    saved = -1;
    std::rewind(scratch);
    char* line = nullptr;
    size_t capacity = 0;
    while (getline(&line, &capacity, scratch) > 0)
        if (shown.insert(line).second)
            std::fputs(line, stderr);
    std::free(line);
    std::fclose(scratch);
    scratch = nullptr;
}
