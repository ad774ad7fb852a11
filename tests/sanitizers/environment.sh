# Sourced by the test script for the sanitizer build: any report fails the test.
# Mesa's driver is preloaded so that it is still mapped at the leak check, which
# can then name its frames for the suppression file.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0
export LSAN_OPTIONS=suppressions=$here/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LD_PRELOAD=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
