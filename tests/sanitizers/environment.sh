# Sourced by the test script for the sanitizer build: any report fails the test.
# Mesa's driver is preloaded so that it is still mapped at the leak check, which
# can then name its frames for the suppression file. It lies in the multiarch
# folder of the machine's own architecture, so its package says where.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mesa_driver=$(dpkg-query -L "libgl1-mesa-dri:$(dpkg --print-architecture)" | grep '/dri/swrast_dri\.so$') || {
    echo "Mesa's software driver (swrast_dri.so, package libgl1-mesa-dri) is not installed" >&2
    return 1
}
export ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0
export LSAN_OPTIONS=suppressions=$here/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LD_PRELOAD=$mesa_driver
unset mesa_driver
