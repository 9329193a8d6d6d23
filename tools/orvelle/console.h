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

// A stream read as lines of 8-bit text.
struct TextLines {
  FILE* in;
  const char* name;   // names the stream in messages: "standard input"
  size_t offset = 0;  // bytes read so far
  int line = 0;       // lines read so far
};

enum class LineRead { kLine, kEnd, kRefused };

// Reads the next line without its end (LF, CR LF or a lone CR), and without the UTF-8
// byte-order mark that may start the stream. kRefused, with message (size bytes) saying why,
// when the stream is not text: UTF-16, or a line that holds a NUL byte (CheckPlainText);
// the caller reads no further then.
LineRead ReadTextLine(TextLines& lines, std::string& line, char* message, size_t size);
