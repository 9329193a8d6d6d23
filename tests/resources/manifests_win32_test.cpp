// Every program the build makes carries its application manifest as resource 1 of type
// RT_MANIFEST, read back here from the built files as data: its identity, execution level,
// supported systems, common controls and per-monitor DPI awareness (ManifestProblems). Wine
// treats every process as per-monitor aware whatever its manifest says, so what Windows will
// do with a program is seen only here.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/support/program_process_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

// The manifest of a program file of the build (a build machine path), "" when it has none.
std::string ManifestOfFile(const char* path) { return ManifestOf(WindowsPathOf(path)); }

TEST(Manifests, EveryProgramDeclaresItselfPerMonitorDpiAware) {
  const struct {
    const char* file;
    const char* name;
    const char* level;
  } programs[] = {
      {CALCULATOR_EXE, "Calculator", "asInvoker"},
      {MATRIX_EXE, "Matrix", "asInvoker"},
      {SETUP_EXE, "Setup", "requireAdministrator"},
      {SHELL_DEMO_EXE, "ShellDemo", "asInvoker"},
      {SETUP_SHOTS_EXE, "SetupShots", "asInvoker"},
      {CALCULATOR_SHOTS_EXE, "CalculatorShots", "asInvoker"},
      {MATRIX_SHOTS_EXE, "MatrixShots", "asInvoker"},
      {MATRIX_BENCH_EXE, "MatrixBench", "asInvoker"},
  };
  for (const auto& program : programs) {
    const std::string manifest = ManifestOfFile(program.file);
    ASSERT_FALSE(manifest.empty()) << program.file;
    EXPECT_EQ(ManifestProblems(manifest, program.name, program.level), "") << program.file;
  }
}

// The check itself finds a manifest without the DPI settings, or with them outside the
// application's Windows settings, wanting.
TEST(Manifests, AManifestWithoutPerMonitorAwarenessIsFound) {
  std::string manifest = ManifestOfFile(CALCULATOR_EXE);
  const std::string awareness = "PerMonitorV2, PerMonitor";
  const size_t at = manifest.find(awareness);
  ASSERT_NE(at, std::string::npos);
  std::string unaware = manifest;
  unaware.replace(at, awareness.size(), "unaware");
  EXPECT_NE(ManifestProblems(unaware, "Calculator", "asInvoker").find("dpiAwareness"),
            std::string::npos);
  std::string outside = manifest;
  const size_t settings = outside.find("<windowsSettings>");
  ASSERT_NE(settings, std::string::npos);
  outside.replace(settings, std::string("<windowsSettings>").size(), "<otherSettings>");
  EXPECT_NE(ManifestProblems(outside, "Calculator", "asInvoker"), "");
}

}  // namespace
