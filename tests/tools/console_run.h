// Runs the console program in-process on temporary files and captures what it prints.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include "tools/orvelle/console.h"

struct ConsoleOutcome {
  int status;
  std::string out;
  std::string err;
};

inline std::string FileContents(FILE* f) {
  std::string s;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  return s;
}

// A scratch file of this process's own, open for reading and writing, deleted when closed.
// Not std::tmpfile: the Windows C runtime names its files from a counter of the process, so
// test programs that run side by side under Wine can meet on one name, and one of them gets no
// file at all.
struct ScratchFile {
  std::string path;
  FILE* file;
  explicit ScratchFile(const char* role) {
    static int made = 0;
    path = testing::TempDir() + "orvelle_console_" + std::to_string(ProcessNumber()) + "_" +
           std::to_string(++made) + "_" + role + ".txt";
    file = std::fopen(path.c_str(), "w+b");
  }
  ~ScratchFile() {
    if (file) std::fclose(file);
    std::remove(path.c_str());
  }
  static long ProcessNumber() {
#ifdef _WIN32
    return _getpid();
#else
    return getpid();
#endif
  }
};

// `orvelle ARGS` with the given standard input.
inline ConsoleOutcome RunOrvelle(const Arguments& args, const std::string& input = "") {
  ScratchFile in("in"), out("out"), err("err");
  if (!in.file || !out.file || !err.file) {
    ADD_FAILURE() << "no scratch file in " << testing::TempDir();
    return ConsoleOutcome{-1, "", ""};
  }
  std::fwrite(input.data(), 1, input.size(), in.file);
  std::rewind(in.file);
  ConsoleStreams io{in.file, out.file, err.file};
  const int status = RunConsole(args, io);
  return ConsoleOutcome{status, FileContents(out.file), FileContents(err.file)};
}
