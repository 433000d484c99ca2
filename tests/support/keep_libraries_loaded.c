/* Preloaded into the sanitizer run of the tests: dlclose keeps every library
 * mapped. The graphics stack (libGL, Mesa's driver) unloads libraries at exit
 * whose globals still point at their allocations; once unmapped, LeakSanitizer
 * can no longer see those pointers and reports the blocks as leaked, from an
 * address it cannot name. Keeping them mapped leaves the leak check on for all
 * of our own code. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
