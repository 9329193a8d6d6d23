# Compiler settings shared by every target of the suite, and the product's name and version.

# The product as users see it, "Orvelle Math 1.41": the version shown is the project's major
# number, a point, then its minor and patch numbers (1.4.1.0 shows as 1.41); every program's
# file version is the project's version. shell/product.h.in and the resource scripts take
# them from here.
set(ORVELLE_PRODUCT_NAME "Orvelle Math")
set(ORVELLE_PRODUCT_VERSION
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}${PROJECT_VERSION_PATCH}")
set(ORVELLE_FILE_VERSION ${PROJECT_VERSION})

set(ORVELLE_WINDOWS OFF)
if(WIN32)
  set(ORVELLE_WINDOWS ON)
endif()

# The x86_64 Windows build runs under Wine on Linux and the 32-bit Linux build under
# qemu-i386; the i686 release build only compiles here.
set(ORVELLE_CAN_RUN ON)
if(CMAKE_CROSSCOMPILING)
  if(ORVELLE_WINDOWS AND CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_SOURCE_DIR}/tools/wine-run.sh --test ${CMAKE_BINARY_DIR}/wine)
  elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    find_program(ORVELLE_QEMU_I386 qemu-i386 REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVELLE_QEMU_I386})
    # This is the x87 test build: the functions that count on 53-bit rounding check that the
    # unit is set so on entry (EXPECT_DOUBLE_PRECISION, real/fpu.h).
    add_compile_definitions(ORVELLE_CHECK_X87_PRECISION)
  else()
    set(ORVELLE_CAN_RUN OFF)
  endif()
endif()

if(ORVELLE_WINDOWS)
  # One self-contained .exe per program: no mingw runtime DLLs beside it. The linker writes no
  # time into the file's header (its date field is zero), so the same objects link to the same
  # bytes.
  add_link_options(-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp)
  add_compile_definitions(WINVER=0x0601 _WIN32_WINNT=0x0601 NOMINMAX WIN32_LEAN_AND_MEAN)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # The x87 unit at 53-bit precision from the first instruction of every program and of every
    # thread: mingw-w64's start-up calls _fpreset before any constructor runs, and so does the
    # start of each thread that its threads library makes, and by default that _fpreset leaves
    # the unit at 64-bit precision (control word 0x37F). CRT_fp8.o replaces it with the system
    # C library's, which sets 0x27F, the control word every thread on Windows starts with.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=CRT_fp8.o
                    OUTPUT_VARIABLE ORVELLE_CRT_FP8 OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS "${ORVELLE_CRT_FP8}")
      message(FATAL_ERROR "CRT_fp8.o of the mingw-w64 runtime not found")
    endif()
    add_link_options(${ORVELLE_CRT_FP8})
  endif()
endif()

# The release build is the 32-bit Windows one: the file users download is made from it
# (tools/release.sh), and the same commit builds to the same bytes wherever and whenever it is
# built. Its compiler writes no path of the checkout or of the build directory into an object
# (debug information, __FILE__): a source is named from the checkout's root ("shell/fonts.h"),
# the folder the compiler runs in, the build directory, is "." (so that a debugger started in
# the checkout finds the sources), and the build directory is given last since it may lie
# inside the checkout and the last match wins. Its programs are compiled with debug
# information, for the symbols kept beside the release (orvelle_release_program).
set(ORVELLE_RELEASE_BUILD OFF)
if(ORVELLE_WINDOWS AND CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(ORVELLE_RELEASE_BUILD ON)
  add_compile_options(-g -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=
                      -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)
endif()

# Static libraries are archived without dates, owners or modes (ar's D), whatever the
# binutils' default.
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcD <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qD <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_FINISH "<CMAKE_RANLIB> -D <TARGET>")
endforeach()

if(ORVELLE_FUZZ)
  # Every library is instrumented for coverage; the fuzz targets add the libFuzzer main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(ORVELLE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Plain double arithmetic everywhere, set once here for every target: every operation is
# rounded on its own, with no contraction of a product and a sum into a fused multiply-add,
# which some targets would use and others not (the x87 build has none), so that every build
# computes the same bits. The real functions' error-free sums and products count on it, and
# so do the matrix solver's results and its tests' reference expansion.
add_compile_options(-ffp-contract=off)

# Warnings are errors in the project's own code (third-party code such as GoogleTest is
# built without these flags).
set(ORVELLE_WARNINGS -Wall -Wextra -Werror -Wshadow -Wformat=2 -Wundef)

function(orvelle_project_target target)
  target_compile_options(${target} PRIVATE ${ORVELLE_WARNINGS})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# A static library of the suite's own code.
function(orvelle_library name)
  add_library(${name} STATIC ${ARGN})
  orvelle_project_target(${name})
endfunction()

# orvelle_release_program(TARGET): a program that the release carries. In the release build it
# is stripped of its symbols and debug information once linked, and the file as linked is kept
# as <build>/symbols/<file name>, for crash reports: the same code at the same addresses, which
# stripped gives the program byte for byte. The stripped file's header date is zero, as the
# linker leaves it (strip would write the time of the strip, or SOURCE_DATE_EPOCH when set).
# Other builds keep their programs as linked.
function(orvelle_release_program target)
  if(NOT ORVELLE_RELEASE_BUILD)
    return()
  endif()
  set(symbols ${CMAKE_BINARY_DIR}/symbols)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${symbols}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${symbols}/$<TARGET_FILE_NAME:${target}>
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0
            ${CMAKE_STRIP} --strip-all $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()
