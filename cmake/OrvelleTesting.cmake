# GoogleTest (without GoogleMock, which no test uses) for every build: Debian's prebuilt library
# natively, and its source package compiled with the cross compiler for Windows and for 32-bit
# Linux.
include(GoogleTest)

if(CMAKE_CROSSCOMPILING)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  add_library(orvelle_gtest INTERFACE)
  target_link_libraries(orvelle_gtest INTERFACE gtest)
else()
  find_package(GTest REQUIRED)
  add_library(orvelle_gtest INTERFACE)
  target_link_libraries(orvelle_gtest INTERFACE GTest::gtest)
endif()

# Seconds a single test may take: more under qemu-i386, which emulates the x87 unit in software.
set(ORVELLE_TEST_TIMEOUT 120)
if(ORVELLE_QEMU_I386)
  set(ORVELLE_TEST_TIMEOUT 600)
endif()

# orvelle_gtest(NAME SOURCES files... LIBS libs... [OWN_MAIN] [SERIAL] [DRIVER])
# A GoogleTest program registered with CTest (run under Wine by the cross-compiling emulator
# in the Windows build). Without OWN_MAIN it links the suite's test main (tests/test_main.cpp).
# SERIAL: the program runs as one test that never runs beside others (windows that need the
# focus, timing-bound tests). DRIVER: built, not registered: a script runs it (the release
# stage, tools/win32-stage.sh).
function(orvelle_gtest name)
  cmake_parse_arguments(T "OWN_MAIN;SERIAL;DRIVER" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  orvelle_project_target(${name})
  if(T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${T_LIBS} orvelle_gtest)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} orvelle_test_main)
  endif()
  if(NOT ORVELLE_CAN_RUN OR T_DRIVER)
    return()
  endif()
  if(T_SERIAL)
    # One process for the whole program: under Wine every GUI process that finds no desktop
    # running starts one, which costs seconds, so its tests share one start.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE TIMEOUT 1200)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST
                         PROPERTIES TIMEOUT ${ORVELLE_TEST_TIMEOUT})
  endif()
endfunction()

# orvelle_fresh_prefix_test(NAME PROGRAM target [FILTER pattern] [DPI n] [LOCALE name]
#                           [TIMEOUT seconds])
# A test that runs the Windows test program target (only the tests of the GoogleTest filter
# pattern, when given) in a Wine prefix of its own (tests/support/in_fresh_prefix.sh): a copy
# of one template prefix made once per build, with its own Wine server, as on a machine where
# the suite was never installed. With DPI the copy's screen has n dots per inch and the program
# finds n in ORVELLE_TEST_DPI (tests/support/win32_test_support.h, TestDpi); with LOCALE it
# runs in that locale (ja_JP.UTF-8: code page 932). Each such test costs a prefix copy and a
# server start, a few seconds: keep them few. They run alone (windows of separate servers
# would take each other's focus on the one display).
function(orvelle_fresh_prefix_test name)
  cmake_parse_arguments(T "" "PROGRAM;FILTER;DPI;LOCALE;TIMEOUT" "" ${ARGN})
  if(NOT ORVELLE_CAN_RUN OR NOT WIN32)
    return()
  endif()
  set(options "")
  if(T_DPI)
    list(APPEND options --dpi ${T_DPI})
  endif()
  if(T_LOCALE)
    list(APPEND options --locale ${T_LOCALE})
  endif()
  set(filter "")
  if(T_FILTER)
    set(filter --gtest_filter=${T_FILTER})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  set(prefixes ${CMAKE_BINARY_DIR}/fresh-prefixes)
  add_test(NAME ${name}
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/in_fresh_prefix.sh ${options}
            ${prefixes}/template ${prefixes}/${name} $<TARGET_FILE:${T_PROGRAM}> ${filter})
  set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE TIMEOUT ${T_TIMEOUT})
endfunction()
