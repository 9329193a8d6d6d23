// The `orvelle` console program: a scripting and checking front end to the suite's engines.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The streams a command reads and writes.
struct ConsoleStreams {
  FILE* in;
  FILE* out;
  FILE* err;
};

// Exit statuses shared by every command.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

using Arguments = std::vector<std::string>;

// Runs `orvelle ARGS...` (args excludes the program name); returns the exit status.
int RunConsole(const Arguments& args, ConsoleStreams& io);

// The commands; args excludes the command name.
int RunEvalCommand(const Arguments& args, ConsoleStreams& io);
int RunSolveCommand(const Arguments& args, ConsoleStreams& io);

// Reads one line without its line ending; false at the end of the stream.
bool ReadLine(FILE* in, std::string& line);
