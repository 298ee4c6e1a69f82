/* Preloaded into the tests that use the display under AddressSanitizer. Mesa unloads its driver at
 * exit, and the driver's own leaks then show as "<unknown module>", which no suppression can name.
 * With dlclose doing nothing the driver stays loaded, and tools/lsan.supp suppresses exactly it. */
int dlclose(void* handle)
{
    (void)handle;
    return 0;
}
