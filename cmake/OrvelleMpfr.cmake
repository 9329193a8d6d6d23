# MPFR (with GMP), the exact reference of the accuracy checks of the complex library's real
# functions. Host builds only: the cross builds check their results through the identity
# hashes, which the host build proves correct. tools/bootstrap.sh installs it.
include_guard(GLOBAL)

find_path(ORVELLE_MPFR_INCLUDE_DIR mpfr.h REQUIRED)
find_library(ORVELLE_MPFR_LIBRARY mpfr REQUIRED)
find_library(ORVELLE_GMP_LIBRARY gmp REQUIRED)
add_library(orvelle_mpfr INTERFACE)
target_include_directories(orvelle_mpfr SYSTEM INTERFACE ${ORVELLE_MPFR_INCLUDE_DIR})
target_link_libraries(orvelle_mpfr INTERFACE ${ORVELLE_MPFR_LIBRARY} ${ORVELLE_GMP_LIBRARY})
