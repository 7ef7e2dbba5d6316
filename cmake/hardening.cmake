# Debian's hardening flags (what `dpkg-buildflags` gives with hardening=+all) for every
# optimised build, so that a Release build and the package are built alike on any system:
# stack protector, fortified calls of the C library, format checks, full RELRO (relocations
# made read-only after start, all symbols bound at once) and a position-independent
# executable. A Debug build has no optimiser, which _FORTIFY_SOURCE needs; the sanitizer and
# fuzz builds check memory themselves, and AddressSanitizer stands in for the fortified
# calls there.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" OR SUITE_SANITIZE OR SUITE_FUZZ)
  return()
endif()
# -U first: a compiler that defines _FORTIFY_SOURCE itself would warn of a redefinition.
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time
                    -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
add_link_options(LINKER:-z,relro LINKER:-z,now)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
