# Cross build for the GP2X console: Debian's armel cross compiler (32-bit ARM,
# soft float, EABI) and a sysroot of Debian's armel SDL 1.2 packages made by
# scripts/console-sysroot.sh. Give the sysroot with -DTARVOLIN_SYSROOT=<dir>.
#
# The game runs on an ARM920T (ARMv4T, no floating-point unit); the project's
# own code is compiled for it. The libraries come from Debian's armel port,
# which is built for ARMv5TE.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabi-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabi-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabi)

# The toolchain file is read again for every compiler check, where only the
# variables named here are set.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TARVOLIN_SYSROOT)
if(NOT TARVOLIN_SYSROOT)
  message(FATAL_ERROR "The console build needs -DTARVOLIN_SYSROOT=<dir> (see scripts/console-sysroot.sh)")
endif()

# Libraries, headers and CMake packages come from the sysroot only; the
# compiler's own C and C++ libraries come with the cross compiler.
set(CMAKE_FIND_ROOT_PATH ${TARVOLIN_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} ${TARVOLIN_SYSROOT}/usr/lib/arm-linux-gnueabi/pkgconfig:${TARVOLIN_SYSROOT}/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${TARVOLIN_SYSROOT})

set(CMAKE_C_FLAGS_INIT "-march=armv4t -mtune=arm920t")
set(CMAKE_CXX_FLAGS_INIT "-march=armv4t -mtune=arm920t")
# The console's firmware has no C++ runtime of this compiler: libstdc++ and
# libgcc go into the program. --as-needed keeps the list of shared libraries
# to those the program calls; -rpath-link lets the linker follow the SDL
# libraries' own dependencies inside the sysroot.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-static-libstdc++ -static-libgcc -Wl,--as-needed -Wl,-rpath-link,${TARVOLIN_SYSROOT}/lib/arm-linux-gnueabi:${TARVOLIN_SYSROOT}/usr/lib/arm-linux-gnueabi:${TARVOLIN_SYSROOT}/usr/lib/arm-linux-gnueabi/pulseaudio")

# Programs of this build run on the build machine through the user-mode
# emulator, which loads their libraries from the sysroot.
find_program(TARVOLIN_QEMU_ARM NAMES qemu-arm qemu-arm-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVOLIN_QEMU_ARM} -L ${TARVOLIN_SYSROOT})
