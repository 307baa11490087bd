// Preloaded into the tests under the sanitizers. A graphics driver that is unloaded before the leak check
// leaves its allocations with no module to name them, and they read as leaks of ours. Keeping every library
// mapped until the process ends lets the check see what the driver still holds.
extern "C" int dlclose(void*) {
    return 0;
}
