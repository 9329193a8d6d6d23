// The text form of a whole system, which `orvelle solve` reads and which files dropped onto
// Matrix and text pasted into it hold: the order, then for every row its n coefficients
// followed by its element of [b]. Values are separated by blanks of any kind, so rows may wrap
// or share a line, and the tabs and line ends of cells copied from a spreadsheet do too.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "matrix/matrix_model.h"

// Texts beyond this size are refused unread: an order-32 system fits many times over.
constexpr size_t kSystemTextLimit = 1024 * 1024;
// Room for the reason a text was refused, terminator included.
constexpr size_t kSystemMessageSize = 512;

// Reads an order written as a whole number from kMinOrder to kMaxOrder, digits only.
bool ReadOrderText(const std::string& word, int& order);

// Reads the system of text into model: chosenOrder and the orders become n, [A] and the first
// n elements of [b] take the values read, the solution is dropped, and the rest of the model
// stays as ResetForOrder leaves it. A UTF-8 byte-order mark at the start is skipped; UTF-16
// text and text holding a NUL byte are refused (CheckPlainText). Each value must be a complex
// number as the suite writes one, within the range of numbers (ReadWrittenComplex: '3', '-j4',
// '2.5+j1e-003'); words, '1,5', 'pi', 'inf', '1e309', '1e-400' and the like are refused rather
// than read as typed text would be. An imaginary coefficient written as zero ('3+j0', '0j') is
// refused too: typing reads it as 1.
// On failure model is unchanged and message says why, naming the value, its row and column.
bool ReadSystemText(const std::string& text, MatrixModel& model, char* message);

// Reads the whole stream into text; name says in the message what could not be read ("standard
// input", "'C:\\systems\\a.txt'"). False with a message when reading fails or the text is
// larger than kSystemTextLimit.
bool ReadSystemStream(FILE* from, const char* name, std::string& text, char* message);

// The same for the file at path, opened for reading in binary.
bool ReadSystemFile(const char* path, std::string& text, char* message);
