// The "Internal Error Report" box for the exception the fault guard caught last.
#pragma once

#include <windows.h>

constexpr int kExceptionTextLimit = 127;  // characters of a description
constexpr int kFaultReportLimit = 255;    // characters of the report text

// Writes the plain-words description of the record into buffer (256 bytes). Returns true.
bool DescribeException(const EXCEPTION_RECORD* record, char* buffer);

// Formats the report text for the record into buffer (256 bytes); returns whether the
// exception was noncontinuable.
bool FormatFaultReport(const EXCEPTION_RECORD* record, char* buffer);

// Shows the report for lastException over mainWindow; returns when the user has closed the
// box.
void ReportFault(HWND mainWindow);
