// Preloaded into the game (LD_PRELOAD, a build without sanitizers) by `soak renames`: counts
// the successful renames, the step that makes each file change durable, and
//   SNAPTONGUE_KILL_AFTER_RENAME=K   kills the process (SIGKILL) right after the K-th;
//   SNAPTONGUE_RENAME_LOG=FILE       writes each rename's target to FILE, one a line, and
//                                    copies the save after each of its renames to FILE.N.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void Copy(const char* from, const char* to) {
    int in = open(from, O_RDONLY), out = open(to, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char buffer[65536];
    ssize_t n;
    while (in >= 0 && out >= 0 && (n = read(in, buffer, sizeof buffer)) > 0)
        if (write(out, buffer, (size_t)n) != n) break;
    if (in >= 0) close(in);
    if (out >= 0) close(out);
}

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    static long count, killAfter = -1, saves;
    static const char* logName;
    if (!real) {
        real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
        const char* k = getenv("SNAPTONGUE_KILL_AFTER_RENAME");
        killAfter = k ? atol(k) : -1;
        logName = getenv("SNAPTONGUE_RENAME_LOG");
    }
    const int result = real(from, to);
    if (result != 0) return result;
    ++count;
    if (logName) {
        FILE* log = fopen(logName, "a");
        if (log) {
            fprintf(log, "%s\n", to);
            fclose(log);
        }
        const size_t length = strlen(to);
        if (length >= 13 && strcmp(to + length - 13, "/gamesave.sav") == 0) {
            char copy[4096];
            snprintf(copy, sizeof copy, "%s.%ld", logName, ++saves);
            Copy(to, copy);
        }
    }
    if (count == killAfter) raise(SIGKILL);
    return result;
}
