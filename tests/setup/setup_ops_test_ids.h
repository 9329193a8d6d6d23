// Resource ids of Setup's operation tests.
#pragma once

#define IDR_TEST_CARRIED_FILE 201   // FILE_DATA: carried_sample.txt
#define IDR_TEST_MISSING_FILE 202   // not present
