# Sourced by the fuzz scripts: the environment the fuzz targets run in.
# The targets' files live in a temporary folder, and saves are flushed to disk at every
# input: in memory that costs nothing.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
# Stack traces with names, when a symbolizer is there (the runtime does not find it alone).
if [ -z "${ASAN_SYMBOLIZER_PATH:-}" ]; then
    for name in llvm-symbolizer-19 llvm-symbolizer; do
        if command -v "$name" >/dev/null; then export ASAN_SYMBOLIZER_PATH=$(command -v "$name"); break; fi
    done
fi
# Every reader, by the names of fuzz/<reader>_fuzz.cpp, when none is named.
fuzz_readers() {
    if [ $# -gt 0 ]; then printf '%s\n' "$@"; return; fi
    for source in fuzz/*_fuzz.cpp; do basename "$source" _fuzz.cpp; done
}
