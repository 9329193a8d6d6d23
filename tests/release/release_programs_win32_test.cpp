// The 32-bit release programs, run emulated, beside the 64-bit build's: both builds started
// in turn in the same Wine prefix and on the same screen, driven from outside as a user drives
// them, must show and compute the same. tools/win32-stage.sh runs this driver (a 64-bit
// program) and names the two builds' program folders in ORVELLE_RELEASE_DIR and
// ORVELLE_REFERENCE_DIR; with ORVELLE_SHOTS_DIR set, the start-up screens are saved there as
// BMP files.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/matrix/startup_report.h"
#include "tests/support/program_process_win32.h"

namespace {

// Emulated x87 code runs some fifty times slower than native code: the release's start-up
// graph and its first paint take seconds.
constexpr DWORD kSettleTimeout = 90000;
constexpr DWORD kSettleInterval = 700;

std::string Environment(const char* name) {
  char value[MAX_PATH] = "";
  DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  return length > 0 && length < sizeof value ? value : "";
}

struct Build {
  const char* name;
  const char* directoryVariable;
};

const Build kReference = {"reference", "ORVELLE_REFERENCE_DIR"};
const Build kRelease = {"release", "ORVELLE_RELEASE_DIR"};

// Writes the pixels as a 32-bit BMP file (rows bottom-up, as every reader expects).
void SaveBitmap(const ClientPixels& shot, const std::string& path) {
  BITMAPINFOHEADER info = {};
  info.biSize = sizeof info;
  info.biWidth = shot.width;
  info.biHeight = shot.height;
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  const DWORD imageSize = static_cast<DWORD>(shot.pixels.size() * sizeof(uint32_t));
  BITMAPFILEHEADER header = {};
  header.bfType = 0x4D42;  // "BM"
  header.bfOffBits = sizeof header + sizeof info;
  header.bfSize = header.bfOffBits + imageSize;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return;
  std::fwrite(&header, sizeof header, 1, file);
  std::fwrite(&info, sizeof info, 1, file);
  for (int y = shot.height - 1; y >= 0; --y) {
    std::fwrite(&shot.pixels[static_cast<size_t>(y) * shot.width], sizeof(uint32_t), shot.width,
                file);
  }
  std::fclose(file);
}

// The client area once it has stopped changing: two reads a moment apart that agree.
ClientPixels SettledClient(HWND window) {
  ClientPixels last = CaptureClientFromScreen(window);
  PumpUntil(
      [&] {
        PumpFor(kSettleInterval);
        ClientPixels now = CaptureClientFromScreen(window);
        const bool same = now.width == last.width && now.height == last.height &&
                          now.pixels == last.pixels;
        last = now;
        return same;
      },
      kSettleTimeout);
  return last;
}

// The text caret in the main window's client coordinates, empty when it is not shown: whether
// a screenshot caught it lit depends only on when it was taken.
RECT CaretInClient(HWND main) {
  RECT caret = {};
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info) || !info.hwndCaret) {
    return caret;
  }
  caret = info.rcCaret;
  MapWindowPoints(info.hwndCaret, main, reinterpret_cast<POINT*>(&caret), 2);
  return caret;
}

// Pixels that differ, but for those under either run's caret.
int DifferentPixels(const ClientPixels& a, const RECT& caretA, const ClientPixels& b,
                    const RECT& caretB) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height + 1;
  int different = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const POINT at = {x, y};
      if (PtInRect(&caretA, at) || PtInRect(&caretB, at)) continue;
      different += (a.At(x, y) & 0xFFFFFF) != (b.At(x, y) & 0xFFFFFF);
    }
  }
  return different;
}

// What one run of a program showed and answered.
struct Seen {
  std::string status;
  RECT caret = {};  // where the caret was when the screen was taken
  ClientPixels screen;
  std::vector<std::string> asked;  // what each answer answers
  std::vector<std::string> answers;
  long exitCode = -1;
};

std::string ProgramPath(const Build& build, const char* exe) {
  return Environment(build.directoryVariable) + "\\" + exe;
}

void SaveShot(const ClientPixels& shot, const char* program, const Build& build) {
  const std::string directory = Environment("ORVELLE_SHOTS_DIR");
  if (directory.empty()) return;
  SaveBitmap(shot, directory + "\\" + program + "-" + build.name + ".bmp");
}

class ReleasePrograms : public testing::Test {
 protected:
  void SetUp() override {
    if (Environment(kRelease.directoryVariable).empty() ||
        Environment(kReference.directoryVariable).empty()) {
      GTEST_SKIP() << "ORVELLE_RELEASE_DIR and ORVELLE_REFERENCE_DIR name the builds to compare";
    }
  }
};

// Lines whose answers the reduction, the power and the polar products decide (degree mode).
const char* const kCalculatorLines[] = {
    "x",  // the start-up graph's last sample of x
    "sin 100", "(3+j4)^(1/3)", "cos 2", "atan 7", "2^0.5", "sin 1e22", "tan 89.9",
    "exp(j30)", "(1+j)^(2-j)", "ln(-5)", "asin 0.3+acos 0.3",
};

// Starts a program of the build, waits for its start-up to end and its screen to settle, lets
// drive ask it what it needs, and closes it.
Seen Run(const Build& build, const char* exe, const char* arguments,
         const std::function<void(ProgramProcess&, Seen&)>& drive) {
  Seen seen;
  ProgramProcess program;
  const std::string path = ProgramPath(build, exe);
  if (!program.Start(path.c_str(), arguments)) {
    ADD_FAILURE() << "could not start " << path;
    return seen;
  }
  PumpUntil([&] { return program.Status() == "START-UP\nAll Systems GO!!"; }, kSettleTimeout);
  seen.status = program.Status();
  seen.screen = SettledClient(program.main);
  seen.caret = CaretInClient(program.main);
  drive(program, seen);
  PostMessageA(program.main, WM_CLOSE, 0, 0);
  seen.exitCode = program.WaitForExit();
  program.Close();
  return seen;
}

Seen RunCalculator(const Build& build) {
  return Run(build, "Calculator.exe", " /firstrun", [](ProgramProcess& program, Seen& seen) {
    for (const char* line : kCalculatorLines) {
      seen.asked.push_back(line);
      seen.answers.push_back(EvaluateInCalculator(program, line, kSettleTimeout));
    }
  });
}

// The release started, showed, answered and ended as the reference build did: the start-up
// screen pixel for pixel (graph, typeset line, grids and panels), every answer to the letter.
void ExpectSameAsTheReference(const char* program, const Seen& reference, const Seen& release) {
  SaveShot(reference.screen, program, kReference);
  SaveShot(release.screen, program, kRelease);
  EXPECT_EQ(reference.status, "START-UP\nAll Systems GO!!");
  EXPECT_EQ(release.status, "START-UP\nAll Systems GO!!");
  EXPECT_GT(release.screen.width, 0);
  EXPECT_EQ(DifferentPixels(reference.screen, reference.caret, release.screen, release.caret), 0);
  ASSERT_EQ(reference.answers.size(), release.answers.size());
  for (size_t k = 0; k < release.answers.size(); ++k) {
    EXPECT_EQ(reference.answers[k], release.answers[k]) << release.asked[k];
  }
  EXPECT_EQ(reference.exitCode, 0);
  EXPECT_EQ(release.exitCode, 0);
}

TEST_F(ReleasePrograms, CalculatorShowsAndAnswersAsTheReferenceBuild) {
  const Seen release = RunCalculator(kRelease);
  ExpectSameAsTheReference("calculator", RunCalculator(kReference), release);
  // And they are the right answers, not the same wrong ones.
  ASSERT_EQ(release.answers.size(), std::size(kCalculatorLines));
  EXPECT_EQ(release.answers[0], "3839.06");
  EXPECT_EQ(release.answers[1], "0.984808");
  EXPECT_EQ(release.answers[2], "1.62894+j0.520175");
}

Seen RunMatrix(const Build& build) {
  return Run(build, "Matrix.exe", "", [](ProgramProcess& program, Seen& seen) {
    seen.asked.push_back("Copy Result");
    seen.answers.push_back(CopyResult(program.main));
  });
}

TEST_F(ReleasePrograms, MatrixStartsSolvedAsTheReferenceBuild) {
  const Seen release = RunMatrix(kRelease);
  ExpectSameAsTheReference("matrix", RunMatrix(kReference), release);
  ASSERT_EQ(release.answers.size(), 1u);
  EXPECT_EQ(release.answers[0], kStartupReport);
}

}  // namespace
