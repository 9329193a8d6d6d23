# 32-bit x86 Linux with the floating point of the i686 Windows release build: the same GCC,
# the same target (i686, x87 arithmetic, no SSE2 unless a function asks for it). This kernel
# cannot run 32-bit programs, so the tests run under qemu-i386 (user-mode emulation, which
# honours the x87 precision control). It shows that the portable code computes the same
# numbers and pixels with x87 arithmetic as with SSE2.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT "-m32 -march=i686 -mfpmath=387")
set(CMAKE_CXX_FLAGS_INIT "-m32 -march=i686 -mfpmath=387")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
