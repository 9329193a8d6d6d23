// Runs the console program in-process on temporary files and captures what it prints.
#pragma once

#include <cstdio>
#include <string>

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

// `orvelle ARGS` with the given standard input.
inline ConsoleOutcome RunOrvelle(const Arguments& args, const std::string& input = "") {
  FILE* in = std::tmpfile();
  FILE* out = std::tmpfile();
  FILE* err = std::tmpfile();
  std::fputs(input.c_str(), in);
  std::rewind(in);
  ConsoleStreams io{in, out, err};
  ConsoleOutcome r{RunConsole(args, io), FileContents(out), FileContents(err)};
  std::fclose(in);
  std::fclose(out);
  std::fclose(err);
  return r;
}
